/*
 * Counts move sequences recursively, playing and taking back each move so the game object ends in
 * the position it started from.
 */
#include "oyun_cekirdegi/satranc/perft.h"

namespace satranc {

std::uint64_t perft(Oyun& oyun, int derinlik)
{
    // Depth zero or below counts the position itself once.
    if (derinlik <= 0)
        return 1;
    const HamleListesi hamleler = oyun.yasalHamleler();
    // The last ply is counted, not played.
    if (derinlik == 1)
        return static_cast<std::uint64_t>(hamleler.size());
    std::uint64_t toplam = 0;
    for (const Hamle& h : hamleler) {
        oyun.oyna(h);
        toplam += perft(oyun, derinlik - 1);
        oyun.geriAl();
    }
    return toplam;
}

}  // namespace satranc

/*
 * Sends one action for a game by its id: a table from the game list maps each id to its chooser,
 * built on first use and only read after that. A finished view or an unknown id sends nothing.
 */
#include "hamle_secici.h"

#include <unordered_map>

namespace hamle_secici {

namespace {

const std::unordered_map<QString, Secici>& seciciler()
{
#define KOVIRTA_SECICI(id) {QStringLiteral(#id), secici_##id},
    // Each game of the list adds one entry, its id as text mapped to its secici_ chooser.
    static const std::unordered_map<QString, Secici> tablo{KOVIRTA_OYUNLARI(KOVIRTA_SECICI)};
#undef KOVIRTA_SECICI
    return tablo;
}

}  // namespace

bool hamleYap(const QString& oyunId, OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele)
{
    if (gorunum.bitti())
        return false;
    const auto& tablo = seciciler();
    const auto yer = tablo.find(oyunId);
    return yer != tablo.end() && yer->second(gorunum, koltuk, rastgele);
}

bool sirada(const OyunGorunumu& gorunum, int koltuk)
{
    return gorunum.benimSiram() && gorunum.sira() == koltuk;
}

}  // namespace hamle_secici

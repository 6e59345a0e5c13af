#pragma once

// Tables the rules module computes at compile time: where knights, kings and
// pawns reach from each square, the rays of the sliding pieces, which squares
// share a line, and the position keys. Only the module's own files read them.

#include "oyun_cekirdegi/satranc/turler.h"

#include <array>
#include <cstdint>

namespace satranc::tablolar {

// A square's content: 0 empty, else 1 + type, plus 8 for black.
using Kod = std::uint8_t;

constexpr Kod bos = 0;

constexpr Kod kod(TasTuru tur, Renk renk)
{
    return static_cast<Kod>(1 + static_cast<int>(tur) + (renk == Renk::siyah ? 8 : 0));
}

constexpr TasTuru turu(Kod k)
{
    return static_cast<TasTuru>((k & 7) - 1);
}

constexpr Renk rengi(Kod k)
{
    return (k & 8) != 0 ? Renk::siyah : Renk::beyaz;
}

struct Hedefler {
    std::uint8_t n = 0;
    std::array<std::uint8_t, 8> kare{};
};

struct Isin {
    std::uint8_t n = 0;
    std::array<std::uint8_t, 7> kare{};
};

// Rook directions first, then bishop directions; (file, rank) steps.
constexpr int kaleYonleri = 4;
constexpr std::array<std::array<int, 2>, 8> yonler{{
    {0, 1}, {0, -1}, {1, 0}, {-1, 0},
    {1, 1}, {-1, 1}, {1, -1}, {-1, -1},
}};

constexpr bool tahtada(int s, int y)
{
    return s >= 0 && s < 8 && y >= 0 && y < 8;
}

template <std::size_t N>
constexpr std::array<Hedefler, 64> sicramalar(const std::array<std::array<int, 2>, N>& adimlar)
{
    std::array<Hedefler, 64> tablo{};
    for (int k = 0; k < 64; ++k) {
        for (const auto& [ds, dy] : adimlar) {
            const int s = sutun(k) + ds;
            const int y = yatay(k) + dy;
            if (tahtada(s, y))
                tablo[k].kare[tablo[k].n++] = static_cast<std::uint8_t>(y * 8 + s);
        }
    }
    return tablo;
}

inline constexpr auto atHedefleri = sicramalar<8>({{{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}});
inline constexpr auto sahHedefleri = sicramalar<8>(yonler);
// The squares a pawn of each colour attacks from a square.
inline constexpr std::array<std::array<Hedefler, 64>, 2> piyonSaldirisi{
    sicramalar<2>({{{-1, 1}, {1, 1}}}),
    sicramalar<2>({{{-1, -1}, {1, -1}}}),
};

// isinlar[square][direction]: the squares outward from the square, nearest first.
inline constexpr auto isinlar = [] {
    std::array<std::array<Isin, 8>, 64> tablo{};
    for (int k = 0; k < 64; ++k) {
        for (std::size_t d = 0; d < yonler.size(); ++d) {
            int s = sutun(k) + yonler[d][0];
            int y = yatay(k) + yonler[d][1];
            while (tahtada(s, y)) {
                tablo[k][d].kare[tablo[k][d].n++] = static_cast<std::uint8_t>(y * 8 + s);
                s += yonler[d][0];
                y += yonler[d][1];
            }
        }
    }
    return tablo;
}();

// Two squares on one rank, file or diagonal: only a piece on a line with its
// own king can uncover a check by moving.
inline constexpr auto ayniHatta = [] {
    std::array<std::array<bool, 64>, 64> tablo{};
    for (int k = 0; k < 64; ++k) {
        for (const auto& yon : isinlar[k]) {
            for (int i = 0; i < yon.n; ++i)
                tablo[k][yon.kare[i]] = true;
        }
    }
    return tablo;
}();

// Castling rights: 1 white king side, 2 white queen side, 4 and 8 black.
constexpr std::uint8_t beyazKisa = 1;
constexpr std::uint8_t beyazUzun = 2;
constexpr std::uint8_t siyahKisa = 4;
constexpr std::uint8_t siyahUzun = 8;

// The rights that survive a move from or to a square.
inline constexpr auto rokMaskesi = [] {
    std::array<std::uint8_t, 64> tablo{};
    tablo.fill(15);
    tablo[4] = static_cast<std::uint8_t>(15 & ~(beyazKisa | beyazUzun));
    tablo[7] = static_cast<std::uint8_t>(15 & ~beyazKisa);
    tablo[0] = static_cast<std::uint8_t>(15 & ~beyazUzun);
    tablo[60] = static_cast<std::uint8_t>(15 & ~(siyahKisa | siyahUzun));
    tablo[63] = static_cast<std::uint8_t>(15 & ~siyahKisa);
    tablo[56] = static_cast<std::uint8_t>(15 & ~siyahUzun);
    return tablo;
}();

// Position keys: one random number per piece on a square, for black to move,
// for each set of castling rights and for each en-passant file.
struct Anahtarlar {
    std::array<std::array<std::uint64_t, 64>, 16> tas{};
    std::uint64_t siyahOynar = 0;
    std::array<std::uint64_t, 16> rok{};
    std::array<std::uint64_t, 8> gecerken{};
};

inline constexpr Anahtarlar anahtarlar = [] {
    std::uint64_t durum = 0x6b6f766972746121ULL;
    const auto sonraki = [&durum] {  // splitmix64
        durum += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = durum;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    Anahtarlar a;
    for (auto& kareler : a.tas) {
        for (auto& k : kareler)
            k = sonraki();
    }
    a.siyahOynar = sonraki();
    for (auto& k : a.rok)
        k = sonraki();
    for (auto& k : a.gecerken)
        k = sonraki();
    return a;
}();

}  // namespace satranc::tablolar

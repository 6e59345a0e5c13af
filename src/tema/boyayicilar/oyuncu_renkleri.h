#pragma once

#include "ortak/renk_paletleri.h"
#include "tema/stil/tema.h"

#include <QtGlobal>

#include <array>
#include <cmath>

// The six player colours, chosen by a player's colour index 0..5, and the grey
// of a seat without a player. ARGB, usable as QRgb or QColor::fromRgba.
inline constexpr const std::array<quint32, 6>& oyuncuRenkleri = renk_paletleri::oyuncu;

inline constexpr quint32 bosKoltukRengi = tema::griMurekkep;

// The entry for a colour index; an index outside 0..5 (never expected, since
// loaders clamp it) gives the empty-seat grey instead of reading past the end.
constexpr quint32 oyuncuRengi(int renkIndeksi)
{
    return renkIndeksi >= 0 && renkIndeksi < int(oyuncuRenkleri.size()) ? oyuncuRenkleri[std::size_t(renkIndeksi)]
                                                                         : bosKoltukRengi;
}

// The text written on a fill: white on a dark colour, 0xFF1B1B1B on a light
// one, judged by the fill's relative luminance (sRGB) as Material judges it.
inline quint32 renkUstuYazi(quint32 zemin)
{
    const auto kanal = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * kanal(int(zemin >> 16 & 0xFF)) + 0.7152 * kanal(int(zemin >> 8 & 0xFF)) +
                     0.0722 * kanal(int(zemin & 0xFF));
    return (l + 0.05) * (l + 0.05) > 0.15 ? 0xFF1B1B1B : 0xFFFFFFFF;
}

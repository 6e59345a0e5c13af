#pragma once

#include <QtGlobal>

#include <array>

// The six player colours, chosen by a player's colour index 0..5, and the grey
// of a seat without a player. ARGB, usable as QRgb or QColor::fromRgba.
inline constexpr std::array<quint32, 6> oyuncuRenkleri = {
    0xFFE8453C,  // red
    0xFF2F7FD1,  // blue
    0xFF2FA85A,  // green
    0xFFF0A21B,  // orange
    0xFF8A4FC7,  // purple
    0xFFE0559A,  // pink
};

inline constexpr quint32 bosKoltukRengi = 0xFF7A7366;

// The entry for a colour index; an index outside 0..5 (never expected, since
// loaders clamp it) gives the empty-seat grey instead of reading past the end.
constexpr quint32 oyuncuRengi(int renkIndeksi)
{
    return renkIndeksi >= 0 && renkIndeksi < int(oyuncuRenkleri.size()) ? oyuncuRenkleri[std::size_t(renkIndeksi)]
                                                                         : bosKoltukRengi;
}

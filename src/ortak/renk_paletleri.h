#pragma once

#include <QtGlobal>

#include <array>

// The colours a character and a seat are drawn in, ARGB (usable as QRgb or
// QColor::fromRgba). The head's SVG text, the figure's body and every painter
// of a seat read them from here.
namespace renk_paletleri {

// The six player colours, chosen by a player's colour index 0..5; also the
// backgrounds of a character's head.
inline constexpr std::array<quint32, 6> oyuncu = {
    0xFFE8453C,  // red
    0xFF2F7FD1,  // blue
    0xFF2FA85A,  // green
    0xFFF0A21B,  // orange
    0xFF8A4FC7,  // purple
    0xFFE0559A,  // pink
};

// Skin tones, light to dark.
inline constexpr std::array<quint32, 8> ten = {0xFFFFE8D2, 0xFFF7D3B2, 0xFFE8B88C, 0xFFD29A6A,
                                               0xFFB87848, 0xFF8D5A35, 0xFF6B3F24, 0xFF4A2A18};
inline constexpr std::array<quint32, 8> sac = {0xFF2B2118, 0xFF5A3A1E, 0xFF8B5A2B, 0xFFC9A24A,
                                               0xFFE8D28A, 0xFFB5412A, 0xFF9AA0A6, 0xFF3A6EA5};
// Hats, headscarves and tops share one palette.
inline constexpr std::array<quint32, 6> kumas = {0xFFE63946, 0xFF2AA198, 0xFF3A6EA5,
                                                 0xFFF4C542, 0xFF7B5EA7, 0xFF2B2B2B};
// Trousers and skirts.
inline constexpr std::array<quint32, 6> alt = {0xFF34495E, 0xFF2B2B2B, 0xFF7A5A3A,
                                               0xFF3A6EA5, 0xFF6B8E4E, 0xFFC9A24A};

// The entry for a feature's value, a value outside the palette clamped to its ends.
template <std::size_t N>
constexpr quint32 sec(const std::array<quint32, N>& palet, int deger)
{
    return palet[std::size_t(deger < 0 ? 0 : deger >= int(N) ? int(N) - 1 : deger)];
}

}  // namespace renk_paletleri

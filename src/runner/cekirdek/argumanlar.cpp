/*
 * Converts command-line text to UTF-8 for the runner. UTF-16 units are joined into code points and
 * encoded, while POSIX byte strings are checked and blanked when malformed. Any invalid input
 * gives an empty string rather than a partial one, so each argument keeps its index.
 */
#include "runner/cekirdek/argumanlar.h"

namespace kosucu {

namespace {

// Encodes one code point as 1 to 4 bytes chosen by its range. For example, U+00E7 is below 0x800
// and gives 0xC3 0xA7.
void ekle(std::string& hedef, char32_t kod)
{
    if (kod < 0x80) {
        hedef += static_cast<char>(kod);
    } else if (kod < 0x800) {
        hedef += static_cast<char>(0xC0 | (kod >> 6));
        hedef += static_cast<char>(0x80 | (kod & 0x3F));
    } else if (kod < 0x10000) {
        hedef += static_cast<char>(0xE0 | (kod >> 12));
        hedef += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        hedef += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
        hedef += static_cast<char>(0xF0 | (kod >> 18));
        hedef += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
        hedef += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        hedef += static_cast<char>(0x80 | (kod & 0x3F));
    }
}

}  // namespace

std::string utf16dan(std::u16string_view metin)
{
    std::string sonuc;
    // Three bytes per unit is the worst case: a single unit needs at most 3, and a surrogate pair
    // needs 4 for its 2 units.
    sonuc.reserve(metin.size() * 3);
    for (std::size_t i = 0; i < metin.size(); ++i) {
        char32_t kod = metin[i];
        // A low half with no high half before it makes the whole text invalid.
        if (dusukYari(kod))
            return {};
        if (yuksekYari(kod)) {
            if (i + 1 == metin.size() || !dusukYari(metin[i + 1]))
                return {};
            // Joins the pair and consumes the low half. For example, D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            kod = 0x10000 + ((kod - 0xD800) << 10) + (metin[++i] - 0xDC00);
        }
        ekle(sonuc, kod);
    }
    return sonuc;
}

bool gecerliUtf8(std::string_view metin)
{
    std::size_t i = 0;
    while (i < metin.size()) {
        const auto b = static_cast<unsigned char>(metin[i]);
        std::size_t uzunluk;
        char32_t kod;
        char32_t enAz;
        // The lead byte fixes the sequence length and the lowest code point that length may carry.
        // Stray continuation bytes and leads from 0xF8 up are rejected.
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            uzunluk = 2, kod = b & 0x1F, enAz = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            uzunluk = 3, kod = b & 0x0F, enAz = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            uzunluk = 4, kod = b & 0x07, enAz = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid.
        if (metin.size() - i < uzunluk)
            return false;
        for (std::size_t k = 1; k < uzunluk; ++k) {
            const auto devam = static_cast<unsigned char>(metin[i + k]);
            if ((devam & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (devam & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), surrogates, and anything past
        // U+10FFFF, such as F4 90 80 80.
        if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        i += uzunluk;
    }
    return true;
}

std::vector<std::string> utf8Argumanlar(int sayi, const char* const* argv)
{
    std::vector<std::string> liste;
    for (int i = 1; i < sayi; ++i) {
        // A null entry counts as empty, and an invalid one becomes "", so list index i-1 always
        // matches argv[i].
        std::string arguman = argv[i] ? argv[i] : "";
        liste.push_back(gecerliUtf8(arguman) ? std::move(arguman) : std::string());
    }
    return liste;
}

}  // namespace kosucu

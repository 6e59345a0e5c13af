#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kosucu {

// The longest text Windows keeps in one string, in UTF-16 units.
inline constexpr std::size_t enUzunMetin = 32767;

constexpr bool yuksekYari(char32_t birim) { return birim >= 0xD800 && birim <= 0xDBFF; }
constexpr bool dusukYari(char32_t birim) { return birim >= 0xDC00 && birim <= 0xDFFF; }

// UTF-16 to UTF-8 with Windows' strict rule: a text with an unpaired
// surrogate is invalid as a whole and gives "".
std::string utf16dan(std::u16string_view metin);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool gecerliUtf8(std::string_view metin);

// How many units of a zero-terminated text are converted: up to the zero and
// at most enUzunMetin, but never between the halves of a surrogate pair,
// which would spoil an otherwise valid text.
template <typename Birim>
std::size_t kesimUzunlugu(const Birim* metin)
{
    std::size_t n = 0;
    while (n < enUzunMetin && metin[n] != 0)
        ++n;
    // Reading metin[n] is safe: no zero came before it.
    if (n == enUzunMetin && yuksekYari(static_cast<char16_t>(metin[n - 1])) &&
        dusukYari(static_cast<char16_t>(metin[n])))
        --n;
    return n;
}

// A command-line text (wchar_t on Windows, char16_t elsewhere) as UTF-8:
// none gives "", the text is cut as kesimUzunlugu says, and invalid UTF-16
// gives "".
template <typename Birim>
std::string ToUtf8(const Birim* metin)
{
    static_assert(sizeof(Birim) == 2, "UTF-16 units");
    if (!metin)
        return {};
    const std::size_t n = kesimUzunlugu(metin);
    std::u16string birimler(n, u'\0');
    for (std::size_t i = 0; i < n; ++i)
        birimler[i] = static_cast<char16_t>(metin[i]);
    return utf16dan(birimler);
}

// The arguments after the program path (index 0), each through ToUtf8; an
// invalid one becomes "" and keeps its place.
template <typename Birim>
std::vector<std::string> argumanlariCevir(int sayi, const Birim* const* argv)
{
    std::vector<std::string> liste;
    for (int i = 1; i < sayi; ++i)
        liste.push_back(ToUtf8(argv[i]));
    return liste;
}

// The same list from the byte strings a POSIX system hands over: they are
// meant as UTF-8, and one that isn't becomes "".
std::vector<std::string> utf8Argumanlar(int sayi, const char* const* argv);

}  // namespace kosucu

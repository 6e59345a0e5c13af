// The command line as UTF-8: the conversion, its cut at the Windows string
// limit, and the argument lists of both systems.

#include "runner/cekirdek/argumanlar.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr char16_t yuksek = 0xD83D;  // the halves of U+1F600
constexpr char16_t dusuk = 0xDE00;
const std::string gulen = "\xF0\x9F\x98\x80";

struct Donusum {
    const char* ad;
    std::u16string girdi;
    std::string beklenen;
};

class ToUtf8Testi : public ::testing::TestWithParam<Donusum> {};

TEST_P(ToUtf8Testi, Donusturur)
{
    EXPECT_EQ(kosucu::ToUtf8(GetParam().girdi.c_str()), GetParam().beklenen);
}

std::u16string birimler(std::size_t sayi, char16_t birim)
{
    return std::u16string(sayi, birim);
}

const std::size_t sinir = kosucu::enUzunMetin;

INSTANTIATE_TEST_SUITE_P(
    Tablo, ToUtf8Testi,
    ::testing::Values(
        Donusum{"bos", u"", ""}, Donusum{"ascii", u"a b", "a b"},
        Donusum{"turkce", u"çğıİöşüÇĞÖŞÜ", "çğıİöşüÇĞÖŞÜ"},
        Donusum{"emoji", std::u16string{u'x', yuksek, dusuk, u'y'}, "x" + gulen + "y"},
        Donusum{"tekYuksekYari", std::u16string{u'a', yuksek, u'b'}, ""},
        Donusum{"sondaYuksekYari", std::u16string{u'a', yuksek}, ""},
        Donusum{"tekDusukYari", std::u16string{u'a', dusuk}, ""},
        Donusum{"terslenmisCift", std::u16string{dusuk, yuksek}, ""},
        // Longer than a Windows string: cut to the limit.
        Donusum{"uzun", birimler(sinir + 100, u'a'), std::string(sinir, 'a')},
        // A pair across the limit goes whole; cutting it would spoil the text.
        Donusum{"sinirdaCift", birimler(sinir - 1, u'a') + std::u16string{yuksek, dusuk, u'b'},
                std::string(sinir - 1, 'a')},
        // A pair that ends exactly at the limit stays.
        Donusum{"sinirdaBitenCift", birimler(sinir - 2, u'a') + std::u16string{yuksek, dusuk, u'b'},
                std::string(sinir - 2, 'a') + gulen},
        // A half without its pair at the limit is the text's own fault.
        Donusum{"sinirdaTekYari", birimler(sinir - 1, u'a') + std::u16string{yuksek, u'b'}, ""},
        // Past the limit nothing is read, not even a bad unit.
        Donusum{"sinirdanSonraBozuk", birimler(sinir, u'a') + std::u16string{dusuk}, std::string(sinir, 'a')}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(ToUtf8, MetinYoksaBos)
{
    EXPECT_EQ(kosucu::ToUtf8(static_cast<const char16_t*>(nullptr)), "");
}

TEST(KomutSatiri, ProgramYoluAtlanirGecersizOlanYeriniKorur)
{
    const std::u16string program = u"C:\\Kovirta\\kovirta.exe";
    const std::u16string a = u"a";
    const std::u16string turkce = u"çığ";
    const std::u16string bozuk{u'x', yuksek};
    const std::u16string emoji{yuksek, dusuk};
    const char16_t* argv[] = {program.c_str(), a.c_str(), turkce.c_str(), bozuk.c_str(), emoji.c_str()};

    EXPECT_EQ(kosucu::argumanlariCevir(5, argv), (std::vector<std::string>{"a", "çığ", "", gulen}));
    EXPECT_TRUE(kosucu::argumanlariCevir(1, argv).empty());
    EXPECT_TRUE(kosucu::argumanlariCevir(0, argv).empty());
}

TEST(KomutSatiri, PosixArgumanlariUtf8OlarakGecerBozukOlanBosalir)
{
    const char* argv[] = {"kovirta",      "a",
                          "çğışöüİ",      "\xF0\x9F\x98\x80",
                          "\xFF",         "\xC0\xAF",          // overlong '/'
                          "\xED\xA0\x80",                      // an encoded surrogate
                          "\xF4\x90\x80\x80",                  // above U+10FFFF
                          "\xE2\x82",                          // cut short
                          ""};
    EXPECT_EQ(kosucu::utf8Argumanlar(std::size(argv), argv),
              (std::vector<std::string>{"a", "çğışöüİ", gulen, "", "", "", "", "", ""}));
}

}  // namespace

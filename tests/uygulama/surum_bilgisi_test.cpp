/*
 * Tests two pieces of the update code: how SurumBilgisi::coz accepts or refuses an update
 * manifest, and how windowsKomutSatiri joins arguments into a Windows command line. Each Kural row
 * holds a manifest text and the outcome the test expects. The text is first parsed with jsonOku,
 * then handed to coz together with the allowed host. Most rows are built by manifest(), which
 * changes one field and keeps the others valid, so each row tests one rule.
 */
#include "uygulama/guncelleme_ortami.h"
#include "uygulama/surum_bilgisi.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

const QString sunucu = QStringLiteral("indir.kovirta.test");
// 64 lowercase hex characters, the length of a SHA-256 digest written in hex; every accepted row
// must give back exactly this text.
const std::string ozet(64, 'a');

struct Kural {
    const char* ad;
    std::string manifest;
    // The expected build number; none means coz must refuse the manifest. adi and notlar are the
    // expected name and notes and default to empty.
    std::optional<qint64> surum;  // none: refused
    QString adi = {};
    QString notlar = {};

    friend void PrintTo(const Kural& k, std::ostream* os) { *os << k.ad; }
};

// A manifest of the fields given, the rest valid.
std::string manifest(const std::string& surum, const std::string& url = "\"https://indir.kovirta.test/k.exe\"",
                     const std::string& sha = "\"" + ozet + "\"", const std::string& digerleri = "")
{
    // The arguments are raw JSON text, so string values must carry their own quotes, and digerleri
    // must start with a comma, since it is pasted inside the top-level object.
    return "{\"surum\":" + surum + ",\"windows\":{\"url\":" + url + ",\"sha256\":" + sha + "}" + digerleri + "}";
}

class SurumKurallari : public ::testing::TestWithParam<Kural> {};

TEST_P(SurumKurallari, Coz)
{
    const Kural& k = GetParam();
    const std::optional<Json> json = jsonOku(k.manifest);
    ASSERT_TRUE(json) << k.manifest;
    const std::optional<SurumBilgisi> bilgi = SurumBilgisi::coz(*json, sunucu);
    // A refused row only checks that no result came back; none of the fields below apply to it.
    if (!k.surum) {
        EXPECT_FALSE(bilgi) << k.manifest;
        return;
    }
    ASSERT_TRUE(bilgi) << k.manifest;
    EXPECT_EQ(bilgi->surum, *k.surum);
    EXPECT_EQ(bilgi->ad, k.adi);
    EXPECT_EQ(bilgi->notlar, k.notlar);
    // Checked for every accepted row, including buyuk_harf_ozet: a digest of 64 'A' must come back
    // as the lowercase ozet.
    EXPECT_EQ(bilgi->dosya.sha256, QString::fromStdString(ozet));
}

// The rows expect these results: a name of "beta <build>" when ad is missing or null; notes empty
// when notlar is not an object or has no "tr" key; a numeric note turned into text.
// 9223372036854775807 is the qint64 maximum, so one more is refused. "9007199254740993.0" is
// refused because, as a double, it can't hold that value. The lambda names each case after its ad,
// so every ad must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Manifest, SurumKurallari,
    ::testing::Values(
        Kural{"tam", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + ozet + "\"",
                              ",\"notlar\":{\"tr\":\"Yeni oyunlar\",\"en\":\"x\"},\"ad\":\"1.4\",\"fazla\":1"),
              58, "1.4", "Yeni oyunlar"},
        Kural{"butun_kesirli_yazim", manifest("58.0"), 58, "beta 58"},
        Kural{"kesirli_kesilir", manifest("58.7"), 58, "beta 58"},
        Kural{"kesirli_ustel", manifest("5.87e1"), 58, "beta 58"},
        Kural{"sifir", manifest("0"), std::nullopt},
        Kural{"kesirli_sifira_kesilir", manifest("0.9"), std::nullopt},
        Kural{"negatif", manifest("-3"), std::nullopt},
        Kural{"negatif_kesirli", manifest("-0.5"), std::nullopt},
        Kural{"iki_uzeri_53", manifest("9007199254740992"), qint64(1) << 53, "beta 9007199254740992"},
        // Written as integers, build numbers are exact up to 2^63 - 1; with a
        // fraction they are doubles, exact below 2^53 only.
        Kural{"iki_uzeri_53_ustu", manifest("9007199254740993"), (qint64(1) << 53) + 1, "beta 9007199254740993"},
        Kural{"iki_uzeri_63_alti", manifest("9223372036854775807"), std::numeric_limits<qint64>::max(),
              "beta 9223372036854775807"},
        Kural{"iki_uzeri_63", manifest("9223372036854775808"), std::nullopt},
        Kural{"iki_uzeri_64", manifest("18446744073709551616"), std::nullopt},
        Kural{"kesirli_iki_uzeri_53_alti", manifest("9007199254740991.0"), (qint64(1) << 53) - 1,
              "beta 9007199254740991"},
        Kural{"kesirli_iki_uzeri_53_ustu", manifest("9007199254740993.0"), std::nullopt},
        Kural{"dev", manifest("1e300"), std::nullopt},
        Kural{"metin", manifest("\"58\""), std::nullopt},
        Kural{"surumsuz", "{\"windows\":{\"url\":\"https://indir.kovirta.test/k.exe\",\"sha256\":\"" + ozet + "\"}}",
              std::nullopt},
        Kural{"http", manifest("58", "\"http://indir.kovirta.test/k.exe\""), std::nullopt},
        Kural{"baska_sunucu", manifest("58", "\"https://kotu.test/k.exe\""), std::nullopt},
        Kural{"alt_alan", manifest("58", "\"https://indir.kovirta.test.kotu.test/k.exe\""), std::nullopt},
        Kural{"kullanici_hilesi", manifest("58", "\"https://indir.kovirta.test@kotu.test/k.exe\""), std::nullopt},
        Kural{"adres_metin_degil", manifest("58", "5"), std::nullopt},
        Kural{"windows_yok", "{\"surum\":58}", std::nullopt},
        Kural{"buyuk_harf_ozet", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + std::string(64, 'A') + "\""),
              58, "beta 58"},
        Kural{"kisa_ozet", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + std::string(63, 'a') + "\""),
              std::nullopt},
        Kural{"onaltilik_degil", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + std::string(63, 'a') + "g\""),
              std::nullopt},
        Kural{"satir_sonlu_ozet", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + ozet + "\\n\""),
              std::nullopt},
        Kural{"adsiz", manifest("58"), 58, "beta 58"},
        Kural{"ad_null", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + ozet + "\"", ",\"ad\":null"), 58,
              "beta 58"},
        Kural{"ad_sayi", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + ozet + "\"", ",\"ad\":5"),
              std::nullopt},
        Kural{"notlar_nesne_degil", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + ozet + "\"",
                                             ",\"notlar\":\"x\""),
              58, "beta 58", ""},
        Kural{"notlar_trsiz", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + ozet + "\"",
                                       ",\"notlar\":{\"en\":\"x\"}"),
              58, "beta 58", ""},
        Kural{"notlar_sayi", manifest("58", "\"https://indir.kovirta.test/k.exe\"", "\"" + ozet + "\"",
                                      ",\"notlar\":{\"tr\":3}"),
              58, "beta 58", "3"},
        Kural{"nesne_degil", "[58]", std::nullopt}),
    [](const ::testing::TestParamInfo<Kural>& bilgi) { return std::string(bilgi.param.ad); });

TEST(WindowsKomutSatiri, CalisanOrtaminAyirdigiGibiTirnaklar)
{
    // Each row pairs the arguments with the expected command line. An argument is quoted if it is
    // empty or contains a space. Backslashes that come just before a quote, or before the closing
    // quote, are doubled, and a quote inside is escaped. "a\\b" has neither a space nor a quote,
    // so it passes through unchanged.
    const std::vector<std::pair<QStringList, QString>> tablo{
        {{"/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART"}, "/SILENT /SUPPRESSMSGBOXES /NORESTART"},
        {{"a b", ""}, "\"a b\" \"\""},
        {{"C:\\Program Files\\"}, "\"C:\\Program Files\\\\\""},
        {{"x\\\"y z"}, "\"x\\\\\\\"y z\""},
        {{"a\\\\b"}, "a\\\\b"},
    };
    // The arguments are joined with '|' so a failure shows which row broke.
    for (const auto& [argumanlar, beklenen] : tablo)
        EXPECT_EQ(windowsKomutSatiri(argumanlar), beklenen) << argumanlar.join('|').toStdString();
}

}  // namespace

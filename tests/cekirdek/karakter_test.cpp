/*
 * Tests the avatar character, whose sixteen feature values pack into one code as a mixed-radix
 * number offset by 100. The file also covers the clamping constructor, the normalisation of stored
 * avatar codes, and the gender rules that limit which values a feature may take. Features 0 to 12
 * form the base digits, with feature 0 the most significant. Features 13 to 15 form an extra digit
 * group whose weight is the whole base range, with feature 13 the least significant. koddan
 * unpacks a code into an optional character and kod packs it back, while izinliDegerler lists, per
 * gender, the values the random generator and the fitting methods keep to.
 */
#include "ortak/karakter.h"

#include "altyapi/rastgele.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// 8·4·6·5·12·10·8·9·6·5·5·6·6 head combinations, 2·4·6 = 48 extras.
constexpr qint64 toplamTemel = 44'789'760'000LL;
// Codes run from 100, with every feature at 0, up to this value, with every feature at its
// highest: 100 + 44,789,760,000 · 48 − 1 = 2,149,908,480,099, which the first test pins.
constexpr qint64 enBuyuk = 100 + toplamTemel * 48 - 1;

// The number of values per feature, index-aligned with karakterOzellikleri(); each digit of a code
// ranges over 0..count−1.
const std::vector<int> sayilar{8, 4, 6, 5, 12, 10, 8, 9, 6, 5, 5, 6, 6, 2, 4, 6};

// A character with every feature at 0 except one, used to read off the weight of a single digit.
std::vector<int> tekDeger(int ozellik, int deger)
{
    std::vector<int> d(16, 0);
    d[static_cast<std::size_t>(ozellik)] = deger;
    return d;
}

bool izinli(int ozellik, int deger, int cinsiyet)
{
    const auto liste = izinliDegerler(ozellik, cinsiyet);
    return std::find(liste.begin(), liste.end(), deger) != liste.end();
}

}  // namespace

TEST(Karakter, FeatureTableMatchesTheCodeRadix)
{
    const auto& ozellikler = karakterOzellikleri();
    ASSERT_EQ(ozellikler.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(ozellikler[i].sayi, sayilar[i]) << i;
        // Colour features carry a count but no option names, so their option list is empty.
        const bool renk = i == 0 || i == 6 || i == 8 || i == 11 || i == 12 || i == 15;
        EXPECT_EQ(ozellikler[i].secenekler.size(), renk ? 0 : sayilar[i]) << i;
    }
    EXPECT_EQ(ozellikler[13].ad.toStdString(), "Cinsiyet");
    EXPECT_EQ(ozellikler[13].secenekler.join(',').toStdString(), "Kadın,Erkek");
    EXPECT_EQ(ozellikler[7].secenekler.last().toStdString(), "Başörtüsü");
    EXPECT_EQ(enBuyukAvatarKodu(), enBuyuk);
    EXPECT_EQ(enBuyuk, 2'149'908'480'099LL);
}

TEST(Karakter, CodesAtTheExtremesPackAndUnpack)
{
    EXPECT_EQ(Karakter().kod(), 100);
    EXPECT_EQ(Karakter::koddan(100)->degerler, std::vector<int>(16, 0));
    EXPECT_EQ(Karakter::koddan(101)->degerler, tekDeger(12, 1));
    EXPECT_EQ(Karakter::koddan(100 + toplamTemel)->degerler, tekDeger(13, 1));
    // Feature 0 is the most significant digit of the base part, 12 the least.
    EXPECT_EQ(Karakter(tekDeger(0, 1)).kod(), 100 + toplamTemel / 8);
    // Feature 11's weight is the count of feature 12, which is 6, giving 106; feature 10's weight
    // is 6 · 6 = 36, giving 136.
    EXPECT_EQ(Karakter(tekDeger(11, 1)).kod(), 106);
    EXPECT_EQ(Karakter(tekDeger(10, 1)).kod(), 136);
    // Feature 14's weight is 2, the count of feature 13, and feature 15's is 2 · 4 = 8, each times
    // the base range.
    EXPECT_EQ(Karakter(tekDeger(14, 1)).kod(), 100 + 2 * toplamTemel);
    EXPECT_EQ(Karakter(tekDeger(15, 1)).kod(), 100 + 8 * toplamTemel);

    std::vector<int> enYuksek;
    for (int s : sayilar)
        enYuksek.push_back(s - 1);
    EXPECT_EQ(Karakter(enYuksek).kod(), enBuyuk);
    EXPECT_EQ(Karakter::koddan(enBuyuk)->degerler, enYuksek);

    // koddan rejects every code below 100.
    EXPECT_FALSE(Karakter::koddan(99));
    EXPECT_FALSE(Karakter::koddan(1));
    EXPECT_FALSE(Karakter::koddan(-1));
    // Above the range the extra part wraps instead of failing.
    EXPECT_EQ(Karakter::koddan(enBuyuk + 1)->degerler, std::vector<int>(16, 0));
    // Even the largest qint64 decodes to in-range digits, not only codes just past the top.
    const auto enUc = Karakter::koddan(std::numeric_limits<qint64>::max());
    ASSERT_TRUE(enUc);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_GE(enUc->degerler[i], 0);
        EXPECT_LT(enUc->degerler[i], sayilar[i]);
    }
}

TEST(Karakter, RandomCodesRoundTrip)
{
    Rastgele r(2024);
    for (int i = 0; i < 5000; ++i) {
        // enBuyuk − 99 equals 48 · toplamTemel, the number of valid codes, so the modulo spans
        // exactly 100..enBuyuk.
        const qint64 kod = 100 + static_cast<qint64>(r.ham() % static_cast<quint64>(enBuyuk - 99));
        const auto k = Karakter::koddan(kod);
        ASSERT_TRUE(k);
        ASSERT_EQ(k->kod(), kod);
    }
}

TEST(Karakter, RandomCharactersObeyTheGenderRules)
{
    int sapkali = 0;
    int erkek = 0;
    constexpr int adet = 3000;
    for (int i = 0; i < adet; ++i) {
        const Karakter k = Karakter::rastgele();
        ASSERT_EQ(k.degerler.size(), 16u);
        // Feature 13 is the gender, 0 for "Kadın" and 1 for "Erkek" by the option list, so summing
        // it counts the men.
        const int g = k.degerler[13];
        for (int ozellik = 0; ozellik < 16; ++ozellik)
            ASSERT_TRUE(izinli(ozellik, k.degerler[static_cast<std::size_t>(ozellik)], g))
                << "ozellik " << ozellik << " cinsiyet " << g;
        const qint64 kod = k.kod();
        ASSERT_EQ(avatarKodu(kod), kod);
        ASSERT_EQ(Karakter::koddan(kod)->degerler, k.degerler);
        sapkali += k.degerler[7] != 0;
        erkek += g;
    }
    // A hat is drawn 8 times in 9 (7 for a man, whose headscarf goes) and kept
    // one time in three.
    EXPECT_NEAR(sapkali, adet * 5 / 18, adet / 20);
    EXPECT_NEAR(erkek, adet / 2, adet / 20);
}

TEST(Karakter, ConstructorFillsAndClamps)
{
    // Short input is padded with zeros to 16 values and long input is cut to 16. Each value is
    // clamped to 0..count−1, so 20 on feature 4 (12 values) becomes 11 and −4 becomes 0.
    EXPECT_EQ(Karakter({1, 2, 3}).degerler, (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Karakter({0, 0, 0, 0, 20}).degerler[4], 11);
    EXPECT_EQ(Karakter({-4}).degerler[0], 0);
    std::vector<int> uzun(20, 1);
    EXPECT_EQ(Karakter(uzun).degerler, std::vector<int>(16, 1));

    Karakter k;
    // zeminRengi sets feature 12 with the same clamp: 9 becomes 5, the last of six values.
    k.zeminRengi(9);
    EXPECT_EQ(k.degerler[12], 5);
    k.zeminRengi(-1);
    EXPECT_EQ(k.degerler[12], 0);
}

TEST(Karakter, AvatarCodeNormalisation)
{
    struct Durum {
        std::optional<qint64> girdi;
        qint64 beklenen;
    };
    // Only 1..16 and 100..enBuyuk survive unchanged; everything else, an absent value included,
    // turns into 1.
    const Durum durumlar[] = {
        {std::nullopt, 1}, {-5, 1}, {0, 1}, {17, 1}, {99, 1}, {enBuyuk + 1, 1},
        {std::numeric_limits<qint64>::min(), 1}, {std::numeric_limits<qint64>::max(), 1},
        {1, 1}, {7, 7}, {16, 16}, {100, 100}, {enBuyuk, enBuyuk},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(avatarKodu(d.girdi), d.beklenen) << (d.girdi ? *d.girdi : -999);

    // A Json number loses its fractional part before the range check, so 7.9 gives 7 and 16.99
    // gives 16; strings, booleans, null and numbers far out of range give 1.
    EXPECT_EQ(avatarKodu(Json(7.9)), 7);
    EXPECT_EQ(avatarKodu(Json(16.99)), 16);
    EXPECT_EQ(avatarKodu(Json(enBuyuk)), enBuyuk);
    EXPECT_EQ(avatarKodu(Json(1e300)), 1);
    EXPECT_EQ(avatarKodu(Json(nullptr)), 1);
    EXPECT_EQ(avatarKodu(Json("5")), 1);
    EXPECT_EQ(avatarKodu(Json(true)), 1);
}

TEST(Karakter, GenderDefaultsAndFaceVariants)
{
    Karakter erkek;
    // Both gender defaults set fixed values on features 2, 3 and 5 and record the gender in
    // feature 13; a woman also gets 3 on feature 14.
    erkek.cinsiyetVarsayilani(1);
    std::vector<int> beklenenErkek(16, 0);
    beklenenErkek[2] = 2;
    beklenenErkek[3] = 3;
    beklenenErkek[5] = 9;
    beklenenErkek[13] = 1;
    EXPECT_EQ(erkek.degerler, beklenenErkek);

    Karakter kadin;
    kadin.cinsiyetVarsayilani(0);
    std::vector<int> beklenenKadin(16, 0);
    beklenenKadin[2] = 2;
    beklenenKadin[3] = 3;
    beklenenKadin[5] = 2;
    beklenenKadin[14] = 3;
    EXPECT_EQ(kadin.degerler, beklenenKadin);

    Karakter bes;
    // Gender values above 1 act as 1, and values below 0 act as 0.
    bes.cinsiyetVarsayilani(5);
    EXPECT_EQ(bes.degerler, beklenenErkek);
    Karakter eksi;
    eksi.cinsiyetVarsayilani(-3);
    EXPECT_EQ(eksi.degerler, beklenenKadin);

    // Colours and face shape survive a change of gender.
    Karakter renkli({3, 2, 0, 0, 7, 0, 5, 4, 2, 1, 3, 4, 1, 1, 1, 5});
    // Features 0, 1, 6, 8, 11, 12 and 15 keep their values, features 4, 7, 9 and 10 return to 0,
    // and the gender defaults replace features 2, 3, 5, 13 and 14.
    renkli.cinsiyetVarsayilani(0);
    EXPECT_EQ(renkli.degerler, (std::vector<int>{3, 2, 2, 3, 0, 2, 5, 0, 2, 0, 0, 4, 1, 0, 3, 5}));

    auto saskin = beklenenErkek;
    saskin[2] = 1;
    saskin[3] = 3;
    saskin[4] = 3;
    auto uzgun = beklenenErkek;
    uzgun[4] = 6;
    // saskinKod and uzgunKod return the codes of variants with features 2 to 4, or feature 4
    // alone, changed; the character itself stays as it was, as the last check shows.
    EXPECT_EQ(erkek.saskinKod(), Karakter(saskin).kod());
    EXPECT_EQ(erkek.uzgunKod(), Karakter(uzgun).kod());
    EXPECT_EQ(erkek.degerler, beklenenErkek);
}

TEST(Karakter, FittingToGender)
{
    struct Durum {
        std::vector<int> once;
        std::vector<int> sonra;
    };
    //                                   sac          sapka    sakal     cins alt
    const Durum durumlar[] = {
        // a man's long hair becomes short, his headscarf and skirt go
        {{0, 0, 0, 0, 0, 2, 0, 8, 0, 0, 3, 0, 0, 1, 3, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 1, 0, 0}},
        {{0, 0, 0, 0, 0, 5, 0, 8, 0, 0, 0, 0, 0, 1, 3, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        // a woman's mohawk becomes short, her beard goes, headscarf and skirt stay
        {{0, 0, 0, 0, 0, 6, 0, 8, 0, 0, 4, 0, 0, 0, 3, 0}, {0, 0, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0, 0, 3, 0}},
        {{0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& d : durumlar) {
        Karakter k(d.once);
        // In these cases every value the gender disallows is replaced: hair with 1, and hat, beard
        // and feature 14 with 0, matching the lists in the last test.
        k.cinsiyeteUydur();
        EXPECT_EQ(k.degerler, d.sonra);
    }
}

TEST(Karakter, GenderGuess)
{
    struct Durum {
        int sac, sapka, sakal, cinsiyet;
        int beklenen;
    };
    const Durum durumlar[] = {
        {4, 0, 0, 1, 0},  // ponytail, nothing else: a woman
        {4, 0, 1, 1, 1},  // ponytail and a moustache fit neither: kept
        {1, 0, 2, 0, 1},  // a woman with a goatee: a man
        {0, 8, 0, 1, 0},  // headscarf
        {6, 8, 0, 0, 0},  // mohawk with headscarf fits neither: kept
        {9, 0, 0, 1, 1},  // already fits
    };
    for (const auto& d : durumlar) {
        std::vector<int> v(16, 0);
        v[5] = d.sac;
        v[7] = d.sapka;
        v[10] = d.sakal;
        v[13] = d.cinsiyet;
        v[14] = 3;  // a skirt plays no part in the guess
        Karakter k(v);
        // cinsiyetTahmin changes feature 13 only when hair, hat and beard fit the other gender
        // alone; it keeps the gender when they fit neither or already fit, and it changes no other
        // feature.
        k.cinsiyetTahmin();
        EXPECT_EQ(k.degerler[13], d.beklenen) << d.sac << "/" << d.sapka << "/" << d.sakal;
        v[13] = d.beklenen;
        EXPECT_EQ(k.degerler, v);
    }
}

TEST(Karakter, AllowedValuesPerGender)
{
    EXPECT_EQ(izinliDegerler(5, 1), (std::vector<int>{0, 1, 3, 6, 8, 9}));
    EXPECT_EQ(izinliDegerler(5, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 9}));
    EXPECT_EQ(izinliDegerler(10, 0), (std::vector<int>{0}));
    EXPECT_EQ(izinliDegerler(10, 1), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(izinliDegerler(7, 1), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(izinliDegerler(14, 1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(izinliDegerler(0, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // A gender outside 0..1 leaves hair unrestricted, with all ten values; a feature index past 15
    // gives an empty list.
    EXPECT_EQ(izinliDegerler(5, 2).size(), 10u);
    EXPECT_TRUE(izinliDegerler(16, 0).empty());
}

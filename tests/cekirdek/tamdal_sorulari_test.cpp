// Tamdal's bank choice, category tree and multiple-choice builder.
#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "metin_yazimi.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "soru_bankasi/banka.h"

#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

using namespace tamdal_sorulari;

namespace {

// Points the device locale at Turkish (Turkey). The bank, the category tree and the generators
// read the locale again at each call, as the first test checks, so a test may switch language
// between two calls without rebuilding anything.
void turkce()
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
}

void ingilizce()
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::English, QLocale::UnitedKingdom); });
}

// Chooses the language by flag: true installs Turkish (Turkey), false installs English (United
// Kingdom).
void dil(bool tr)
{
    tr ? turkce() : ingilizce();
}

// Gives the top level of a category path, the text before the first '›' (U+203A). For example,
// "Kimya›Lise" gives "Kimya", and a path without the mark comes back whole.
QString ust(const QString& yol)
{
    return yol.section(QChar(0x203A), 0, 0);
}

// Collects the question texts of a list into a set, the form the used-question arguments of
// tamdalRastgeleSoru and tamdalCoktanSoru take.
QSet<QString> sorulari(const std::vector<TamdalSorusu>& liste)
{
    QSet<QString> sonuc;
    for (const TamdalSorusu& s : liste)
        sonuc.insert(s.soru);
    return sonuc;
}

// Looks for the first bank question, in the current language, with exactly this answer and
// category. It copies that question into a function-local static vector and returns a reference to
// the copy. On a miss it records a non-fatal gtest failure and returns a question with an empty
// text and the given answer and category, so the calling test can go on.
const TamdalSorusu& bankadan(const QString& cevap, const QString& kategori)
{
    static std::vector<TamdalSorusu> bulunanlar;
    for (const TamdalSorusu& s : tamdalBanka()) {
        if (s.cevap == cevap && s.kategori == kategori) {
            bulunanlar.push_back(s);
            return bulunanlar.back();
        }
    }
    ADD_FAILURE() << "no bank question answers " << cevap << " in " << kategori;
    bulunanlar.push_back({QString(), cevap, kategori});
    return bulunanlar.back();
}

// Every wrong option a base question can get over many draws.
std::set<QString> yanlisBirlesimi(const TamdalSorusu& temel, const SoruUretici* uretici, bool tr,
                                  const std::vector<TamdalSorusu>& banka, int tekrar = 400)
{
    std::set<QString> sonuc;
    for (int tohum = 0; tohum < tekrar; ++tohum) {
        // Each seed from 0 to tekrar−1 gets its own generator, so the union comes out the same on
        // every run.
        Rastgele r(static_cast<quint64>(tohum));
        const QStringList yanlis = yanlisSecenekler(temel, uretici, tr, banka, r);
        EXPECT_EQ(yanlis.size(), 3) << temel.cevap;
        // The right answer's key goes in first. Four distinct keys means no wrong option
        // normalizes to the answer or to another option; for example, "3,5 kg" and "35 KG" both
        // key to "35kg" and would count as one.
        QSet<QString> anahtarlar{secenekAnahtari(temel.cevap)};
        for (const QString& y : yanlis)
            anahtarlar.insert(secenekAnahtari(y));
        EXPECT_EQ(anahtarlar.size(), 4) << temel.cevap << ": " << yanlis.join(QStringLiteral(" | "));
        // Only the union of the wrong texts is returned. The per-draw checks above report through
        // gtest and do not stop the loop.
        sonuc.insert(yanlis.cbegin(), yanlis.cend());
    }
    return sonuc;
}

// Builds an ordered set of texts to compare with what yanlisBirlesimi returns.
std::set<QString> kume(std::initializer_list<const char*> metinler)
{
    std::set<QString> sonuc;
    for (const char* m : metinler)
        sonuc.insert(q(m));
    return sonuc;
}

}  // namespace

TEST(TamdalSorulari, LanguageFollowsTheDeviceLocaleAtEveryCall)
{
    struct Durum {
        QLocale yerel;
        bool tr;
    };
    // Any Turkish locale counts as Turkish, whatever its country, as the Cyprus case shows. Every
    // other language, the C locale included, counts as English.
    for (const Durum& d :
         {Durum{QLocale(QLocale::Turkish, QLocale::Turkey), true},
          Durum{QLocale(QLocale::Turkish, QLocale::Cyprus), true},
          Durum{QLocale(QLocale::German, QLocale::Germany), false},
          Durum{QLocale(QLocale::English, QLocale::UnitedStates), false}, Durum{QLocale::c(), false}}) {
        CihazDili::yerelAyar.kur([&] { return d.yerel; });
        EXPECT_EQ(tamdalTurkce(), d.tr) << d.yerel.name().toStdString();
    }

    // The order Turkish, English, Turkish checks that the bank and the tree follow the language of
    // the moment and are not kept from the first call. The Turkish bank has 400 questions and the
    // English one 326, and a nullopt category gives the whole bank.
    for (const bool tr : {true, false, true}) {
        dil(tr);
        const auto banka = tamdalBanka();
        ASSERT_EQ(banka.size(), tr ? 400u : 326u);
        EXPECT_EQ(banka.front().soru, tr ? q("Sabah dört ayakla yürür, öğle iki ayakla, akşam üç ayakla. Bu ne?")
                                         : q("The more you take, the more you leave behind. What am I?"));
        EXPECT_EQ(tamdalKategoriSorulari(std::nullopt).size(), banka.size());
        EXPECT_EQ(tamdalKategoriAgaci().front().ad, tr ? q("Bilmece") : q("Riddle"));
    }
}

TEST(TamdalSorulari, CategoryFilterTakesTheLevelsBelowAPathInBankOrder)
{
    struct Durum {
        bool tr;
        const char* kategori;
        std::size_t adet;
    };
    // Each case gives a language, a path and the expected count. A bare prefix of a name such as
    // "Fen" matches nothing, and neither does a path in the other language or the empty path. A
    // level that only generators serve, such as "Matematik›İlkokul", has no bank questions.
    const Durum durumlar[] = {
        {true, "Matematik", 30},
        {true, "Matematik›İlkokul", 0},
        {true, "Fen Bilgisi", 32},
        {true, "Fen", 0},
        {true, "Kimya", 32},
        {true, "Coğrafya›Lise", 10},
        {true, "Math", 0},
        {false, "Math", 15},
        {false, "Science", 32},
        {false, "Riddle", 30},
        {false, "Silly Joke", 26},
        {false, "Geography›High school", 10},
        {true, "Bilmece", 33},
        {true, "Dini Bilgiler", 44},
        {true, "", 0},
    };
    for (const Durum& d : durumlar) {
        dil(d.tr);
        const QString kategori = q(d.kategori);
        const auto banka = tamdalBanka();
        const auto sorular = tamdalKategoriSorulari(kategori);
        EXPECT_EQ(sorular.size(), d.adet) << kategori;
        // Bank order: each question is found after the one before it.
        std::size_t i = 0;
        for (const TamdalSorusu& s : sorular) {
            // A question belongs to the filter if its path equals the filter or continues it after
            // a '›'. So "Kimya" takes both the Ortaokul and the Lise questions, while "Fen" does
            // not take "Fen Bilgisi".
            EXPECT_TRUE(s.kategori == kategori || s.kategori.startsWith(kategori + QChar(0x203A))) << s.kategori;
            // The index i only moves forward across the results. A question that stands earlier in
            // the bank than the one before it runs i to the end, and the check below fails.
            while (i < banka.size() && banka[i].soru != s.soru)
                ++i;
            EXPECT_LT(i, banka.size()) << "out of bank order: " << s.soru;
        }
    }
}

TEST(TamdalSorulari, RandomQuestionFromTheBankDependsOnTheSeedAlone)
{
    turkce();
    const auto bilmeceler = tamdalKategoriSorulari(q("Bilmece"));
    ASSERT_EQ(bilmeceler.size(), 33u);
    QSet<QString> kullanilan;
    // Marks the even positions 0, 2, …, 32 as used: 17 of the 33 riddles are marked, leaving 16 in
    // kalan.
    for (std::size_t i = 0; i < bilmeceler.size(); i += 2)
        kullanilan.insert(bilmeceler[i].soru);
    std::vector<TamdalSorusu> kalan;
    for (const TamdalSorusu& s : bilmeceler) {
        if (!kullanilan.contains(s.soru))
            kalan.push_back(s);
    }
    for (const qint64 tohum : {qint64(0), qint64(7), qint64(1000), qint64(123456789), qint64(-77)}) {
        // The expected index is |seed| mod count, so −77 picks the same question as 77. For
        // example, seed 1000 gives 1000 mod 33 = 10 over the whole category and 1000 mod 16 = 8
        // among the unused riddles.
        const auto mod = [&](std::size_t n) { return static_cast<std::size_t>(std::llabs(tohum)) % n; };
        // "Bilmece" has no generator, so the bank answers.
        EXPECT_EQ(tamdalRastgeleSoru(tohum, q("Bilmece")).soru, bilmeceler[mod(33)].soru) << tohum;
        EXPECT_EQ(tamdalRastgeleSoru(tohum, q("Bilmece"), kullanilan).soru, kalan[mod(kalan.size())].soru) << tohum;
        // Once the whole category is used it starts over on its own questions.
        EXPECT_EQ(tamdalRastgeleSoru(tohum, q("Bilmece"), sorulari(bilmeceler)).soru, bilmeceler[mod(33)].soru);
    }

    // A category nobody serves falls back on the whole bank: 1000 mod 400.
    EXPECT_EQ(tamdalRastgeleSoru(1000, q("Yok")).soru, tamdalBanka()[200].soru);
    // A negative seed is taken by its absolute value, so −1000 lands on index 200 as well.
    EXPECT_EQ(tamdalRastgeleSoru(-1000, q("Yok")).soru, tamdalBanka()[200].soru);
    ingilizce();
    // The English bank has 326 questions, so the same seed lands on index 1000 − 3·326 = 22.
    EXPECT_EQ(tamdalRastgeleSoru(1000, q("Yok")).soru, tamdalBanka()[1000 % 326].soru);

    // Without a seed the wall clock gives it, in microseconds.
    turkce();
    // A call without a seed must pick exactly what an explicit seed of the virtual clock's
    // duvarSaati() times 1000 picks.
    SanalSaat saat;
    EXPECT_EQ(tamdalRastgeleSoru(std::nullopt, q("Bilmece")).soru,
              tamdalRastgeleSoru(saat.duvarSaati() * 1000, q("Bilmece")).soru);
}

TEST(TamdalSorulari, RandomQuestionMixesGeneratorsInByTheirShare)
{
    turkce();
    // Matematik: 20 generators beside 30 bank questions, then beside 10 unused ones.
    const auto matematik = tamdalKategoriSorulari(q("Matematik"));
    // Marks the first 20 Matematik bank questions as used, leaving 10 unused bank questions beside
    // the generators.
    QSet<QString> yirmisi;
    for (std::size_t i = 0; i < 20; ++i)
        yirmisi.insert(matematik[i].soru);
    struct Durum {
        QSet<QString> kullanilan;
        double pay;
    };
    // The expected generated share is generators over generators plus unused bank questions. That
    // is 20/50 = 0.4 with nothing used, and 20/30 ≈ 0.67 with twenty used.
    for (const Durum& d : {Durum{{}, 20.0 / 50}, Durum{yirmisi, 20.0 / 30}}) {
        int uretilen = 0;
        const int deneme = 4000;
        for (int tohum = 0; tohum < deneme; ++tohum) {
            const TamdalSorusu s = tamdalRastgeleSoru(tohum, q("Matematik"), d.kullanilan);
            ASSERT_TRUE(s.kategori.startsWith(q("Matematik"))) << s.kategori;
            // Bank questions carry exactly "Matematik", and generated ones carry a level below it;
            // that difference is how the test tells the two apart.
            if (s.kategori != q("Matematik"))
                ++uretilen;
            else
                EXPECT_FALSE(d.kullanilan.contains(s.soru)) << s.soru;
        }
        // Over 4000 seeds, the observed share must fall within 0.03 of the expected one.
        EXPECT_NEAR(static_cast<double>(uretilen) / deneme, d.pay, 0.03);
    }

    // A level that only generators serve always generates, from its five generators.
    const QRegularExpression ilkokul(q(R"(^(\d+ [+−×÷] \d+ = \?|Örüntüyü tamamla: .*)$)"));
    QSet<QString> islemler;
    for (int tohum = 0; tohum < 300; ++tohum) {
        const TamdalSorusu s = tamdalRastgeleSoru(tohum, q("Matematik›İlkokul"));
        EXPECT_EQ(s.kategori, q("Matematik›İlkokul"));
        const auto e = ilkokul.match(s.soru);
        EXPECT_TRUE(e.hasMatch()) << s.soru;
        // The operator is the second space-separated word, and every pattern question counts as
        // one kind. All five kinds must show up within 300 seeds.
        islemler.insert(s.soru.startsWith(q("Örüntü")) ? q("örüntü") : s.soru.section(u' ', 1, 1));
    }
    EXPECT_EQ(islemler, (QSet<QString>{q("+"), q("−"), q("×"), q("÷"), q("örüntü")}));
}

TEST(TamdalSorulari, CategoryTreeListsTheBankThenTheGeneratorLevels)
{
    struct Dal {
        const char* ad;
        std::vector<const char*> alt;
    };
    // The order and the levels must match exactly in each language. The English tree has thirteen
    // branches, one fewer than the Turkish tree, with nothing in place of "Dini Bilgiler".
    const std::vector<Dal> tr{
        {"Bilmece", {}},
        {"Genel Kültür", {}},
        {"Matematik", {"İlkokul", "Ortaokul", "Lise"}},
        {"Hayat Bilgisi", {}},
        {"Canlılar Dünyası", {}},
        {"Dini Bilgiler", {}},
        {"Soğuk Espri", {}},
        {"Fen Bilgisi", {"İlkokul", "Ortaokul"}},
        {"Sosyal Bilgiler", {"İlkokul", "Ortaokul"}},
        {"Coğrafya", {"İlkokul", "Ortaokul", "Lise"}},
        {"Biyoloji", {"Ortaokul", "Lise"}},
        {"Kimya", {"Ortaokul", "Lise"}},
        {"Fizik", {"Ortaokul", "Lise"}},
        {"Kelime Çevirme", {"İlkokul", "Ortaokul", "Lise"}},
    };
    const std::vector<Dal> en{
        {"Riddle", {}},
        {"General Knowledge", {}},
        {"Math", {"Primary", "Middle school", "High school"}},
        {"Everyday Life", {}},
        {"Animals", {}},
        {"Silly Joke", {}},
        {"Science", {"Primary", "Middle school"}},
        {"Social Studies", {"Primary", "Middle school"}},
        {"Geography", {"Primary", "Middle school", "High school"}},
        {"Biology", {"Middle school", "High school"}},
        {"Chemistry", {"Middle school", "High school"}},
        {"Physics", {"Middle school", "High school"}},
        {"Word Translation", {"Primary", "Middle school", "High school"}},
    };
    for (const bool t : {true, false}) {
        dil(t);
        const auto agac = tamdalKategoriAgaci();
        const auto& beklenen = t ? tr : en;
        ASSERT_EQ(agac.size(), beklenen.size()) << (t ? "tr" : "en");
        for (std::size_t i = 0; i < agac.size(); ++i) {
            EXPECT_EQ(agac[i].ad, q(beklenen[i].ad));
            QStringList alt;
            for (const char* a : beklenen[i].alt)
                alt << q(a);
            EXPECT_EQ(agac[i].alt, alt) << beklenen[i].ad;
        }
    }
}

TEST(TamdalSorulari, OptionKeysThousandsAndPatterns)
{
    struct Binlik {
        qint64 n;
        const char* yazi;
    };
    // binlikYaz groups digits by three with '.' and keeps a leading '-'. It also handles the
    // smallest qint64, whose magnitude does not fit in a positive qint64.
    for (const Binlik& b : {Binlik{0, "0"}, Binlik{100, "100"}, Binlik{999, "999"}, Binlik{1000, "1.000"},
                            Binlik{1234567, "1.234.567"}, Binlik{-1234, "-1.234"}, Binlik{-7, "-7"},
                            Binlik{std::numeric_limits<qint64>::min(), "-9.223.372.036.854.775.808"}})
        EXPECT_EQ(binlikYaz(b.n), q(b.yazi)) << b.n;

    struct Anahtar {
        const char* metin;
        const char* anahtar;
    };
    for (const Anahtar& a :
         {Anahtar{"3,5 kg", "35kg"}, Anahtar{"35 KG", "35kg"}, Anahtar{"Ankara", "ankara"},
          Anahtar{"İSTANBUL", "istanbul"}, Anahtar{"IĞDIR", "ığdır"}, Anahtar{"?! …", ""}, Anahtar{"−273,15", "27315"},
          Anahtar{"Washington, D.C.", "washingtondc"}, Anahtar{"Bogotá", "bogot"}})
        EXPECT_EQ(secenekAnahtari(q(a.metin)), q(a.anahtar)) << a.metin;

    struct Desen {
        const char* metin;
        bool binlik;
        std::optional<std::array<const char*, 3>> parcalar;
    };
    // binlikDesen takes only 1 to 3 digits followed by whole ".ddd" groups, so "1000.000" fails
    // it. sayiIcerenDesen captures a prefix, one number and a suffix. It fails on two numbers
    // ("6,02 × 10^23"), on no digit ("Mum") and on more than one dot ("1.234.567").
    const Desen desenler[] = {
        {"40.000", true, std::array<const char*, 3>{"", "40.000", ""}},
        {"1.234.567", true, std::nullopt},
        {"144", false, std::array<const char*, 3>{"", "144", ""}},
        {"9.8", false, std::array<const char*, 3>{"", "9.8", ""}},
        {"1.5000", false, std::array<const char*, 3>{"", "1.5000", ""}},
        {"20 cm", false, std::array<const char*, 3>{"", "20", " cm"}},
        {"−273,15", false, std::array<const char*, 3>{"−", "273,15", ""}},
        {"0 (sıfır)", false, std::array<const char*, 3>{"", "0", " (sıfır)"}},
        {"6,02 × 10^23", false, std::nullopt},
        {"Mum", false, std::nullopt},
        {"1000.000", false, std::array<const char*, 3>{"", "1000.000", ""}},
    };
    for (const Desen& d : desenler) {
        const QString metin = q(d.metin);
        EXPECT_EQ(binlikDesen().match(metin).hasMatch(), d.binlik) << metin;
        const auto e = sayiIcerenDesen().match(metin);
        EXPECT_EQ(e.hasMatch(), d.parcalar.has_value()) << metin;
        // Captures 1 to 3 are compared in order; for example, "−273,15" splits into "−", "273,15"
        // and "".
        if (d.parcalar && e.hasMatch()) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(e.captured(i + 1), q((*d.parcalar)[static_cast<std::size_t>(i)])) << metin;
        }
    }
}

TEST(TamdalSorulari, NumberAnswersGetNearbyNumbersInTheirOwnForm)
{
    struct Durum {
        const char* cevap;
        bool tr;
        std::set<QString> yanlislar;  // every option the rules allow
    };
    // The expected sets read as the answer plus multiples of a step: ±1 to ±5, ±7, ±10, and for
    // the plain integers also ±20. For example, 144 has a step of 14: 144+14 = 158, 144−10·14 = 4
    // and 144+20·14 = 424, while 144−20·14 is negative and absent. The answer −7 has a step of 1
    // and keeps −27.
    const Durum durumlar[] = {
        // |n| ≥ 100: step |n| / 10 rounded; below zero is skipped for a positive answer.
        {"144", true,
         kume({"158", "130", "172", "116", "186", "102", "200", "88", "214", "74", "242", "46", "284", "4", "424"})},
        {"40.000", true,
         kume({"44.000", "36.000", "48.000", "32.000", "52.000", "28.000", "56.000", "24.000", "60.000", "20.000",
               "68.000", "12.000", "80.000", "0", "120.000"})},
        {"1.000", false,
         kume({"1.100", "900", "1.200", "800", "1.300", "700", "1.400", "600", "1.500", "500", "1.700", "300", "2.000",
               "0", "3.000"})},
        {"-7", true,
         kume({"-6", "-8", "-5", "-9", "-4", "-10", "-3", "-11", "-2", "-12", "0", "-14", "3", "-17", "13", "-27"})},
        // The mended case: an English decimal point is a decimal, not a thousands point.
        {"9.8", false,
         kume({"10.3", "9.3", "10.8", "8.8", "11.3", "8.3", "11.8", "7.8", "12.3", "7.3", "13.3", "6.3", "14.8",
               "4.8"})},
        {"3,14", true, kume({"3,6", "2,6", "4,1", "2,1", "4,6", "1,6", "5,1", "1,1", "5,6", "0,6", "6,6", "8,1"})},
        {"20 cm", true,
         kume({"21 cm", "19 cm", "22 cm", "18 cm", "23 cm", "17 cm", "24 cm", "16 cm", "25 cm", "15 cm", "27 cm",
               "13 cm", "30 cm", "10 cm"})},
        {"0 (sıfır)", true,
         kume({"1 (sıfır)", "2 (sıfır)", "3 (sıfır)", "4 (sıfır)", "5 (sıfır)", "7 (sıfır)", "10 (sıfır)"})},
        {"250 km", false,
         kume({"275 km", "225 km", "300 km", "200 km", "325 km", "175 km", "350 km", "150 km", "375 km", "125 km",
               "425 km", "75 km", "500 km", "0 km"})},
    };
    // Each case runs with no generator and an empty bank, so every option must come from the
    // number rules. Decimals step by 0.5 and show the answer's comma and one digit: 3,14 + 0.5 =
    // 3.64 is shown as "3,6".
    for (const Durum& d : durumlar) {
        const TamdalSorusu temel{q("?"), q(d.cevap), d.tr ? q("Matematik") : q("Math")};
        EXPECT_EQ(yanlisBirlesimi(temel, nullptr, d.tr, {}), d.yanlislar) << d.cevap;
    }
}

TEST(TamdalSorulari, DecimalsWithASignCharacterKeepItAndStepByAHalf)
{
    const TamdalSorusu temel{q("Suyun donma noktası Kelvin'de kaç derece eksi?"), q("−273,15"), q("Fizik›Lise")};
    // Every option must keep the leading "−" and exactly one digit after a comma.
    const QRegularExpression bicim(q(R"(^−(\d+,\d)$)"));
    const auto yanlislar = yanlisBirlesimi(temel, nullptr, true, {});
    // There are fourteen options: the answer moved by ±1 to ±5, ±7 and ±10 steps of 0.5.
    EXPECT_EQ(yanlislar.size(), 14u);
    for (const QString& y : yanlislar) {
        const auto e = bicim.match(y);
        ASSERT_TRUE(e.hasMatch()) << y;
        const double deger = e.captured(1).replace(u',', u'.').toDouble();
        // Options show one decimal, so the offset from 273.15 is a multiple of 0.5 up to 0.05 off.
        // For example, "−273,6" gives (273.6 − 273.15)/0.5 = 0.9, hence the 0.11 tolerance.
        const double adim = (deger - 273.15) / 0.5;
        EXPECT_NEAR(adim, std::round(adim), 0.11) << y;
        EXPECT_TRUE(std::set<int>({1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 7, -7, 10, -10})
                        .count(static_cast<int>(std::round(adim))))
            << y;
    }
}

TEST(TamdalSorulari, TextAnswersTakeOptionsFromTheirCategoryOrTheirGenerator)
{
    turkce();
    const auto banka = tamdalBanka();
    // Gives the answers of every bank question, in the current language, whose path the predicate
    // accepts.
    const auto cevaplari = [&](const std::function<bool(const QString&)>& yolSecimi) {
        std::set<QString> sonuc;
        for (const TamdalSorusu& s : banka) {
            if (yolSecimi(s.kategori))
                sonuc.insert(s.cevap);
        }
        return sonuc;
    };
    // std::includes on the two sorted sets holds when every element of parca is also in butun.
    const auto altinda = [](const std::set<QString>& parca, const std::set<QString>& butun) {
        return std::includes(butun.begin(), butun.end(), parca.begin(), parca.end());
    };

    const TamdalSorusu& mum = bankadan(q("Mum"), q("Bilmece"));
    const auto bilmece = cevaplari([](const QString& yol) { return yol == q("Bilmece"); });
    const auto mumYanlis = yanlisBirlesimi(mum, nullptr, true, banka);
    // A text answer in a category without a generator draws its options only from its own
    // category's answers, and more than ten different ones over 400 seeds.
    EXPECT_TRUE(altinda(mumYanlis, bilmece));
    EXPECT_GT(mumYanlis.size(), 10u);

    // Two numbers make it text: options come from both Kimya levels.
    const TamdalSorusu& avogadro = bankadan(q("6,02 × 10^23"), q("Kimya›Lise"));
    const auto kimya = cevaplari([](const QString& yol) { return ust(yol) == q("Kimya"); });
    const auto avogadroYanlis = yanlisBirlesimi(avogadro, nullptr, true, banka);
    EXPECT_TRUE(altinda(avogadroYanlis, kimya));
    // Some options must come from Kimya›Ortaokul, so the pool is the top-level category, not the
    // question's own level.
    EXPECT_FALSE(altinda(avogadroYanlis, cevaplari([](const QString& yol) { return yol == q("Kimya›Lise"); })));

    // A capital from a generator gets the capitals of further runs.
    const SoruUretici& baskent = tamdalUreticiler()[20];
    std::set<QString> baskentler;
    for (const TamdalUlke& u : tamdalUlkeler(0))
        baskentler.insert(u.trBaskent);
    for (int tohum = 0; tohum < 100; ++tohum) {
        Rastgele r(static_cast<quint64>(tohum));
        const TamdalSorusu s = tamdalUret(baskent, true, r);
        // Five seeds per generated question keep the hundred questions quick.
        const auto yanlis = yanlisBirlesimi(s, &baskent, true, banka, 5);
        EXPECT_TRUE(altinda(yanlis, baskentler)) << s.soru;
    }

    // Too few answers in the category: the rest comes from the whole bank.
    const std::vector<TamdalSorusu> kucukBanka{
        {q("a"), q("Mum"), q("Bilmece")},       {q("b"), q("mum!"), q("Bilmece")},
        {q("c"), q("Ayna"), q("Bilmece")},      {q("d"), q("Ankara"), q("Genel Kültür")},
        {q("e"), q("Dur"), q("Hayat Bilgisi")}, {q("f"), q("Ayı"), q("Canlılar Dünyası")},
        {q("g"), q("..."), q("Soğuk Espri")},
    };
    const auto dolgu = yanlisBirlesimi(kucukBanka[0], nullptr, true, kucukBanka, 200);
    EXPECT_EQ(dolgu, kume({"Ayna", "Ankara", "Dur", "Ayı"}));
}

TEST(TamdalSorulari, ManyMultipleChoiceQuestionsInBothLanguages)
{
    // Both dictionary banks are prepared and awaited before any draw, since tamdalCoktanSoru can
    // hand a draw to them.
    ASSERT_TRUE(Banka::al(QStringLiteral("tr")).hazirla().result());
    ASSERT_TRUE(Banka::al(QStringLiteral("en")).hazirla().result());
    // The allowed top levels are the tree's branches in each language plus "Türkçe" or "English",
    // the top of the dictionary paths.
    QSet<QString> trUstler{q("Türkçe")}, enUstler{q("English")};
    for (const bool tr : {true, false}) {
        dil(tr);
        for (const TamdalKategoriDali& d : tamdalKategoriAgaci())
            (tr ? trUstler : enUstler).insert(d.ad);
    }
    const QRegularExpression tamSayi(q(R"(^-?\d+$)"));
    const QRegularExpression binlik(q(R"(^\d{1,3}(\.\d{3})+$)"));
    const QRegularExpression binlikYazi(q(R"(^\d{1,3}(\.\d{3})*$)"));
    const QRegularExpression tekSayi(q(R"(^([^0-9]*)(\d+)([.,]\d+)?([^0-9]*)$)"));

    Rastgele r(2024);
    QSet<QString> kullanilan;
    int sozluk = 0, sayili = 0, ondalikli = 0;
    std::array<int, 4> dogrular{};
    const int tur = 8000;
    for (int i = 0; i < tur; ++i) {
        // The language may change between two questions.
        const bool tr = i % 3 != 0;
        dil(tr);
        // Every 50 questions the used set starts empty again.
        if (i % 50 == 0)
            kullanilan.clear();
        const TamdalCoktanSorusu s = tamdalCoktanSoru(r, kullanilan);
        kullanilan.insert(s.soru);
        const QString yer = s.soru + QStringLiteral(" → ") + s.secenekler.join(QStringLiteral(" | "));

        ASSERT_EQ(s.secenekler.size(), 4) << yer;
        ASSERT_TRUE(s.dogru >= 0 && s.dogru < 4) << yer;
        EXPECT_EQ(s.secenekler[s.dogru], s.cevap) << yer;
        ++dogrular[static_cast<std::size_t>(s.dogru)];
        EXPECT_TRUE((tr ? trUstler : enUstler).contains(ust(s.kategori))) << s.kategori;
        // Dictionary questions only need four different texts, not four different keys.
        if (s.kategori == (tr ? q("Türkçe›Sözlük") : q("English›Dictionary"))) {
            ++sozluk;
            EXPECT_EQ(QSet<QString>(s.secenekler.cbegin(), s.secenekler.cend()).size(), 4) << yer;
            continue;
        }
        QSet<QString> anahtarlar;
        for (const QString& secenek : s.secenekler)
            anahtarlar.insert(secenekAnahtari(secenek));
        // Every other question needs four distinct, non-empty option keys.
        EXPECT_EQ(anahtarlar.size(), 4) << yer;
        EXPECT_FALSE(anahtarlar.contains(QString())) << yer;

        // Numbers keep their form.
        QStringList yanlis = s.secenekler;
        yanlis.removeAt(s.dogru);
        const auto e = tekSayi.match(s.cevap);
        for (const QString& y : yanlis) {
            // For an integer answer, each wrong option is an integer too, and none is negative
            // unless the answer is.
            if (tamSayi.match(s.cevap).hasMatch()) {
                EXPECT_TRUE(tamSayi.match(y).hasMatch()) << yer;
                EXPECT_TRUE(s.cevap.startsWith(u'-') || !y.startsWith(u'-')) << yer;
            } else if (binlik.match(s.cevap).hasMatch()) {
                EXPECT_TRUE(binlikYazi.match(y).hasMatch()) << yer;
            } else if (e.hasMatch()) {
                const QString ondalik = e.captured(3).isEmpty() ? QString() : e.captured(3).left(1);
                const QString bicim =
                    QRegularExpression::escape(e.captured(1)) + QStringLiteral("\\d+") +
                    (ondalik.isEmpty() ? QString() : QRegularExpression::escape(ondalik) + QStringLiteral("\\d")) +
                    QRegularExpression::escape(e.captured(4));
                EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + bicim + QLatin1Char('$')).match(y).hasMatch()) << yer;
            }
        }
        if (e.hasMatch() || tamSayi.match(s.cevap).hasMatch())
            ++sayili;
        if (e.hasMatch() && !e.captured(3).isEmpty())
            ++ondalikli;
    }
    // Every kind of question came up often.
    EXPECT_GT(sozluk, tur / 5);
    EXPECT_GT(sayili, tur / 5);
    EXPECT_GT(ondalikli, 10);
    // The right answer can stand at any place.
    for (const int adet : dogrular)
        EXPECT_NEAR(static_cast<double>(adet) / tur, 0.25, 0.03);
}

TEST(TamdalSorulari, EnglishGravityGetsDecimalOptions)
{
    ingilizce();
    const auto banka = tamdalBanka();
    const TamdalSorusu& yercekimi = bankadan(q("9.8"), q("Physics›High school"));
    // Every other question is used, so the bank can only offer this one.
    QSet<QString> kullanilan = sorulari(banka);
    kullanilan.remove(yercekimi.soru);
    // English options must use a point and one decimal, such as "10.3", never a comma.
    const QRegularExpression ondalik(q(R"(^\d+\.\d$)"));
    int gorulen = 0;
    for (quint64 tohum = 0; tohum < 200; ++tohum) {
        Rastgele r(tohum);
        const TamdalCoktanSorusu s = tamdalCoktanSoru(r, kullanilan);
        if (s.soru != yercekimi.soru)
            continue;
        ++gorulen;
        EXPECT_EQ(s.secenekler[s.dogru], q("9.8"));
        for (const QString& secenek : s.secenekler)
            EXPECT_TRUE(secenek == q("9.8") || ondalik.match(secenek).hasMatch()) << secenek;
    }
    // The gravity question must come up in more than 50 of the 200 seeds.
    EXPECT_GT(gorulen, 50);
}

TEST(TamdalSorulari, DictionaryQuestionsComeUnchangedAndGeneratedOnesMayRepeat)
{
    turkce();
    ASSERT_TRUE(Banka::al(QStringLiteral("tr")).hazirla().result());
    const QSet<QString> butunBanka = sorulari(tamdalBanka());
    int sozluk = 0, uretilen = 0;
    for (quint64 tohum = 0; tohum < 300; ++tohum) {
        Rastgele r(tohum);
        // The whole bank is passed as used, so only dictionary and generated questions remain.
        const TamdalCoktanSorusu s = tamdalCoktanSoru(r, butunBanka);
        if (s.kategori == q("Türkçe›Sözlük")) {
            // The same draws straight from the definition bank.
            Rastgele tekrar(tohum);
            tekrar.sayi(100);
            const auto b = Banka::al(QStringLiteral("tr")).soruUret(tekrar, butunBanka);
            ASSERT_TRUE(b);
            EXPECT_EQ(s.soru, b->soru);
            EXPECT_EQ(s.cevap, b->cevap);
            EXPECT_EQ(s.secenekler, b->secenekler);
            EXPECT_EQ(s.dogru, b->dogru);
            ++sozluk;
            continue;
        }
        // With the bank used up every other question is generated, and a used
        // generated text does not keep it from coming again.
        EXPECT_FALSE(butunBanka.contains(s.soru)) << s.soru;
        // After the generated text is added to the used set, rerunning the seed must give it
        // again: the used set filters the bank only.
        QSet<QString> ileri = butunBanka;
        ileri.insert(s.soru);
        Rastgele ayni(tohum);
        EXPECT_EQ(tamdalCoktanSoru(ayni, ileri).soru, s.soru);
        ++uretilen;
    }
    EXPECT_GT(sozluk, 50);
    EXPECT_GT(uretilen, 100);
}

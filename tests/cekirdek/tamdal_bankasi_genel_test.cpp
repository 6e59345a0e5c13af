/*
 * Checks the two general Tamdal lists, trGenel and enGenel, and also uses both school lists for
 * the uniqueness check. It tests the exact order and size of each category run, checks a few
 * witness rows letter for letter, and requires filled, trimmed fields with no question repeated
 * across all four lists. It also checks the written form of numbers in answers. bloklariniAyir
 * compresses a list into runs of equal category, so order and counts compare as one vector.
 * genelListeler pairs each general list with a trace label and its language for the number test.
 */
#include "oyun_cekirdegi/tamdal/tamdal_sorusu.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using tamdal_bankasi::enGenel;
using tamdal_bankasi::enOkul;
using tamdal_bankasi::trGenel;
using tamdal_bankasi::trOkul;

namespace {

using Bloklar = std::vector<std::pair<QString, int>>;

// Consecutive runs of one category, in list order.
Bloklar bloklariniAyir(const std::vector<TamdalSorusu>& liste)
{
    // Example: categories A, A, B, A give {(A,2), (B,1), (A,1)}. A category that returns later
    // starts a new run, which is why enBeklenen names Riddle twice.
    Bloklar sonuc;
    for (const auto& s : liste) {
        if (sonuc.empty() || sonuc.back().first != s.kategori)
            sonuc.emplace_back(s.kategori, 0);
        ++sonuc.back().second;
    }
    return sonuc;
}

bool rakamIcerir(const QString& metin)
{
    // Static, so the pattern is compiled once and reused on every call.
    static const QRegularExpression rakam(QStringLiteral("[0-9]"));
    return metin.contains(rakam);
}

// ad labels failures through SCOPED_TRACE, and turkce selects the Turkish or English number rules.
struct Liste {
    const char* ad;
    const std::vector<TamdalSorusu>* sorular;
    bool turkce;
};

std::vector<Liste> genelListeler()
{
    // The addresses are taken from the references returned by trGenel and enGenel, so the entries
    // point at the lists themselves.
    return {{"tr", &trGenel(), true}, {"en", &enGenel(), false}};
}

}  // namespace

TEST(TamdalGenelListeler, BloklarSiraylaVeSayilariTam)
{
    // The run sizes add up to 33+30+30+30+30+44+15 = 212, the size asserted below.
    const Bloklar trBeklenen{
        {QStringLiteral("Bilmece"), 33},       {QStringLiteral("Genel Kültür"), 30},
        {QStringLiteral("Matematik"), 30},     {QStringLiteral("Hayat Bilgisi"), 30},
        {QStringLiteral("Canlılar Dünyası"), 30}, {QStringLiteral("Dini Bilgiler"), 44},
        {QStringLiteral("Soğuk Espri"), 15},
    };
    // The first six runs hold 97 rows and the second five hold 41, so the total is 138.
    const Bloklar enBeklenen{
        {QStringLiteral("Riddle"), 20},        {QStringLiteral("General Knowledge"), 18},
        {QStringLiteral("Math"), 15},          {QStringLiteral("Everyday Life"), 12},
        {QStringLiteral("Animals"), 14},       {QStringLiteral("Silly Joke"), 18},
        {QStringLiteral("Riddle"), 10},        {QStringLiteral("General Knowledge"), 8},
        {QStringLiteral("Animals"), 9},        {QStringLiteral("Everyday Life"), 6},
        {QStringLiteral("Silly Joke"), 8},
    };
    EXPECT_EQ(bloklariniAyir(trGenel()), trBeklenen);
    EXPECT_EQ(bloklariniAyir(enGenel()), enBeklenen);
    // A row added inside a run breaks both the run check and this size check.
    EXPECT_EQ(trGenel().size(), 212u);
    EXPECT_EQ(enGenel().size(), 138u);
}

TEST(TamdalGenelListeler, TanikSatirlarYerindeVeHarfiHarfine)
{
    // The asserts stop the test before front() or back() is called on an empty list.
    ASSERT_FALSE(trGenel().empty());
    ASSERT_FALSE(enGenel().empty());
    const TamdalSorusu& trIlk = trGenel().front();
    EXPECT_EQ(trIlk.soru, QStringLiteral("Sabah dört ayakla yürür, öğle iki ayakla, akşam üç ayakla. Bu ne?"));
    EXPECT_EQ(trIlk.cevap, QStringLiteral("İnsan"));
    EXPECT_EQ(trIlk.kategori, QStringLiteral("Bilmece"));
    const TamdalSorusu& enIlk = enGenel().front();
    EXPECT_EQ(enIlk.soru, QStringLiteral("The more you take, the more you leave behind. What am I?"));
    EXPECT_EQ(enIlk.cevap, QStringLiteral("Footsteps"));
    EXPECT_EQ(enIlk.kategori, QStringLiteral("Riddle"));
    const TamdalSorusu& enSon = enGenel().back();
    EXPECT_EQ(enSon.soru, QStringLiteral("What do you call a pig that knows karate?"));
    EXPECT_EQ(enSon.cevap, QStringLiteral("A pork chop"));
    EXPECT_EQ(enSon.kategori, QStringLiteral("Silly Joke"));

    // These rows may sit anywhere in the Turkish list; the search below finds them by question
    // text.
    const std::vector<TamdalSorusu> taniklar{
        {QStringLiteral("Ne kadar yanarsa o kadar kısalır?"), QStringLiteral("Mum"), QStringLiteral("Bilmece")},
        {QStringLiteral("Türkiye'nin başkenti neresidir?"), QStringLiteral("Ankara"), QStringLiteral("Genel Kültür")},
        {QStringLiteral("Trafik ışıklarında kırmızı renk ne anlama gelir?"), QStringLiteral("Dur"),
         QStringLiteral("Hayat Bilgisi")},
        {QStringLiteral("Hangi hayvan en uzun süre uyur (kış uykusu)?"), QStringLiteral("Ayı"),
         QStringLiteral("Canlılar Dünyası")},
        {QStringLiteral("Kur'an-ı Kerim kaç sureden oluşur?"), QStringLiteral("114 sure"),
         QStringLiteral("Dini Bilgiler")},
        {QStringLiteral("Saat ne zaman durur?"), QStringLiteral("Pili bitince"), QStringLiteral("Soğuk Espri")},
        {QStringLiteral("12 × 12 kaçtır?"), QStringLiteral("144"), QStringLiteral("Matematik")},
        {QStringLiteral("Bir dairenin pi sayısı yaklaşık kaçtır?"), QStringLiteral("3,14"), QStringLiteral("Matematik")},
        {QStringLiteral("Bir dikdörtgenin uzun kenarı 8 cm, kısa kenarı 5 cm. Alanı kaçtır?"),
         QStringLiteral("40 cm²"), QStringLiteral("Matematik")},
    };
    // Each witness question must appear exactly once and carry the listed answer and category;
    // zero or two matches both fail.
    for (const auto& t : taniklar) {
        SCOPED_TRACE(t.soru.toStdString());
        int bulunan = 0;
        for (const auto& s : trGenel()) {
            if (s.soru != t.soru)
                continue;
            ++bulunan;
            EXPECT_EQ(s.cevap, t.cevap);
            EXPECT_EQ(s.kategori, t.kategori);
        }
        EXPECT_EQ(bulunan, 1);
    }
}

TEST(TamdalGenelListeler, AlanlarDoluVeSorularDortListedeTekrarsiz)
{
    QSet<QString> gorulen;
    // One set is shared by all four lists, so a question text may not repeat across languages or
    // between the general and school lists either.
    for (const auto* liste : {&trGenel(), &enGenel(), &trOkul(), &enOkul()}) {
        for (const auto& s : *liste) {
            SCOPED_TRACE(s.soru.toStdString());
            EXPECT_FALSE(s.soru.trimmed().isEmpty());
            EXPECT_FALSE(s.cevap.trimmed().isEmpty());
            // The category is only required to be non-empty; unlike the question and answer, it is
            // not checked for surrounding spaces.
            EXPECT_FALSE(s.kategori.isEmpty());
            EXPECT_EQ(s.soru, s.soru.trimmed());
            EXPECT_EQ(s.cevap, s.cevap.trimmed());
            EXPECT_FALSE(gorulen.contains(s.soru)) << "question appears twice";
            gorulen.insert(s.soru);
        }
    }
    // 212 + 138 + 188 + 188 = 726. The set reaches that size only if every row's question is
    // distinct.
    EXPECT_EQ(gorulen.size(), 212 + 138 + 188 + 188);
}

// The multiple-choice builder makes number options only from an answer with a
// single number, so every answer with digits holds exactly one, in its
// language's form.
TEST(TamdalGenelListeler, SayiliCevaplarBesteBirVeDilininBiciminde)
{
    // Matches a digit run with any number of dot- or comma-joined digit groups, so "3,14" and
    // "40.000" each count as one number.
    static const QRegularExpression sayi(QStringLiteral("\\d+(?:[.,]\\d+)*"));
    // Matches dot-grouped thousands only, such as "40.000": one to three digits followed by groups
    // of exactly three.
    static const QRegularExpression binlik(QStringLiteral("^\\d{1,3}(?:\\.\\d{3})+$"));
    for (const auto& liste : genelListeler()) {
        SCOPED_TRACE(liste.ad);
        int rakamli = 0;
        int ondalik = 0;
        for (const auto& s : *liste.sorular) {
            // Only answers with an ASCII digit are checked and counted; answers without digits are
            // skipped.
            if (!rakamIcerir(s.cevap))
                continue;
            SCOPED_TRACE(s.cevap.toStdString());
            ++rakamli;
            QStringList sayilar;
            auto it = sayi.globalMatch(s.cevap);
            while (it.hasNext())
                sayilar << it.next().captured();
            // ASSERT ends the test at the first answer that holds two or more numbers.
            ASSERT_EQ(sayilar.size(), 1);
            const QString& n = sayilar.front();
            if (liste.turkce) {
                // A Turkish thousands form such as "40.000" is accepted as written and is not
                // counted as a decimal.
                if (binlik.match(n).hasMatch())
                    continue;
                EXPECT_FALSE(n.contains(QLatin1Char('.'))) << "Turkish decimal with a point";
                // The part before any comma may have at most four digits, so "1914" passes but
                // "40000" fails because it lacks thousands points.
                EXPECT_LE(n.section(QLatin1Char(','), 0, 0).size(), 4) << "Turkish thousands without points";
                // Turkish decimals use a comma, so "3,14" adds one to the decimal count.
                ondalik += n.contains(QLatin1Char(',')) ? 1 : 0;
            } else {
                EXPECT_FALSE(n.contains(QLatin1Char(','))) << "English number with a comma";
                ondalik += n.contains(QLatin1Char('.')) ? 1 : 0;
            }
        }
        const int toplam = static_cast<int>(liste.sorular->size());
        // Between 15% and 25% of rows must have digits. For 212 Turkish rows that is 32 to 53; for
        // 138 English rows it is 21 to 34.
        EXPECT_GE(rakamli * 100, 15 * toplam);
        EXPECT_LE(rakamli * 100, 25 * toplam);
        // Each list must hold at least two decimal answers.
        EXPECT_GE(ondalik, 2);
    }
}

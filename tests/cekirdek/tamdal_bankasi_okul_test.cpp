/*
 * Checks the Turkish and English school lists, trOkul and enOkul, as row-by-row translations of
 * each other. Both must hold the same thirteen subject›level runs in the same order and sizes, and
 * row i in both must belong to the matching category. A few witness rows must be exact, and fields
 * must be filled and trimmed with no question repeated within a list. The numbers in each answer
 * pair must agree once normalised. beklenenBloklar is the shared table: it supplies the expected
 * runs for each language and the Turkish-to-English name map. sayilar brings both languages'
 * numbers to one form and reports badly written ones.
 */
#include "oyun_cekirdegi/tamdal/tamdal_sorusu.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using tamdal_bankasi::enOkul;
using tamdal_bankasi::trOkul;

namespace {

// One category run named in both languages, with the number of rows it holds in each.
struct BeklenenBlok {
    QString tr;
    QString en;
    int adet;
};

const std::vector<BeklenenBlok>& beklenenBloklar()
{
    // The counts add up to 188 (nine runs of 16, plus 15, 10, 9 and 10), which matches the list
    // sizes asserted in the first test.
    static const std::vector<BeklenenBlok> bloklar{
        {QStringLiteral("Fen Bilgisi›İlkokul"), QStringLiteral("Science›Primary"), 16},
        {QStringLiteral("Fen Bilgisi›Ortaokul"), QStringLiteral("Science›Middle school"), 16},
        {QStringLiteral("Sosyal Bilgiler›İlkokul"), QStringLiteral("Social Studies›Primary"), 16},
        {QStringLiteral("Sosyal Bilgiler›Ortaokul"), QStringLiteral("Social Studies›Middle school"), 15},
        {QStringLiteral("Coğrafya›İlkokul"), QStringLiteral("Geography›Primary"), 10},
        {QStringLiteral("Coğrafya›Ortaokul"), QStringLiteral("Geography›Middle school"), 9},
        {QStringLiteral("Coğrafya›Lise"), QStringLiteral("Geography›High school"), 10},
        {QStringLiteral("Biyoloji›Ortaokul"), QStringLiteral("Biology›Middle school"), 16},
        {QStringLiteral("Biyoloji›Lise"), QStringLiteral("Biology›High school"), 16},
        {QStringLiteral("Kimya›Ortaokul"), QStringLiteral("Chemistry›Middle school"), 16},
        {QStringLiteral("Kimya›Lise"), QStringLiteral("Chemistry›High school"), 16},
        {QStringLiteral("Fizik›Ortaokul"), QStringLiteral("Physics›Middle school"), 16},
        {QStringLiteral("Fizik›Lise"), QStringLiteral("Physics›High school"), 16},
    };
    // The table is a function-local static, so the returned reference stays valid for the whole
    // run.
    return bloklar;
}

// Consecutive runs of one category, in list order.
std::vector<std::pair<QString, int>> bloklar(const std::vector<TamdalSorusu>& liste)
{
    // Example: categories A, A, B give {(A,2), (B,1)}. A category that comes back later starts a
    // new pair.
    std::vector<std::pair<QString, int>> sonuc;
    for (const auto& s : liste) {
        if (sonuc.empty() || sonuc.back().first != s.kategori)
            sonuc.emplace_back(s.kategori, 0);
        ++sonuc.back().second;
    }
    return sonuc;
}

bool rakamli(const QString& metin)
{
    // Static, so the pattern is compiled once.
    static const QRegularExpression rakam(QStringLiteral("[0-9]"));
    return metin.contains(rakam);
}

// The numbers of an answer in one neutral form (decimal point, no thousands
// separators), or an error text when a number is written in the wrong form
// for its language.
QStringList sayilar(const QString& cevap, bool turkce, QString* hata)
{
    // A number may start with a hyphen-minus or a U+2212 minus sign, followed by digit groups
    // joined by dots or commas.
    static const QRegularExpression sayi(QStringLiteral("[−-]?\\d+(?:[.,]\\d+)*"));
    // Accepts dot-grouped thousands only, with the same optional sign, such as "40.000".
    static const QRegularExpression binlik(QStringLiteral("^[−-]?\\d{1,3}(?:\\.\\d{3})+$"));
    QStringList sonuc;
    auto it = sayi.globalMatch(cevap);
    while (it.hasNext()) {
        QString s = it.next().captured();
        if (turkce) {
            // "40.000" becomes "40000". Any other dot is reported as a Turkish decimal with a
            // point. A number with no comma and more than four characters, not counting a leading
            // U+2212, is reported as thousands without points. Each error overwrites *hata.
            if (binlik.match(s).hasMatch())
                s.remove(QLatin1Char('.'));
            else if (s.contains(QLatin1Char('.')))
                *hata = QStringLiteral("Turkish decimal with a point: ") + cevap;
            else if (!s.contains(QLatin1Char(',')) && s.size() > 4 + (s.startsWith(QChar(0x2212)) ? 1 : 0))
                *hata = QStringLiteral("Turkish thousands without points: ") + cevap;
            // The comma turns into a point, so the Turkish "9,8" yields "9.8" and matches the
            // English answer.
            s.replace(QLatin1Char(','), QLatin1Char('.'));
        } else if (s.contains(QLatin1Char(','))) {
            *hata = QStringLiteral("English number with a comma: ") + cevap;
        }
        // Each match is appended even after an error, so the two lists can still be compared.
        sonuc << s;
    }
    return sonuc;
}

}  // namespace

TEST(TamdalOkulListeleri, IkiDildeAyniBloklarAyniSiraVeSayida)
{
    // Builds the expected run list for the current language from the same table, so both lists
    // must share the order and sizes.
    for (const bool turkce : {true, false}) {
        SCOPED_TRACE(turkce ? "tr" : "en");
        std::vector<std::pair<QString, int>> beklenen;
        for (const auto& b : beklenenBloklar())
            beklenen.emplace_back(turkce ? b.tr : b.en, b.adet);
        EXPECT_EQ(bloklar(turkce ? trOkul() : enOkul()), beklenen);
    }

    // Equal sizes keep the index i below in range for both lists.
    ASSERT_EQ(trOkul().size(), 188u);
    ASSERT_EQ(enOkul().size(), 188u);
    // Maps each Turkish run name to its English name. A category missing from the map yields an
    // empty string and fails the comparison.
    QHash<QString, QString> karsilik;
    for (const auto& b : beklenenBloklar())
        karsilik.insert(b.tr, b.en);
    // Row i of the English list must lie in the translation of row i's Turkish category, which
    // keeps the two lists aligned row by row.
    for (size_t i = 0; i < trOkul().size(); ++i)
        EXPECT_EQ(karsilik.value(trOkul()[i].kategori), enOkul()[i].kategori) << "row " << i;
}

TEST(TamdalOkulListeleri, TanikSatirlarYerindeVeHarfiHarfine)
{
    const auto& tr = trOkul();
    const auto& en = enOkul();
    ASSERT_FALSE(tr.empty());
    EXPECT_EQ(tr.front().soru, QStringLiteral("Güneş'e en yakın gezegen hangisidir?"));
    EXPECT_EQ(tr.front().cevap, QStringLiteral("Merkür"));
    EXPECT_EQ(tr.front().kategori, QStringLiteral("Fen Bilgisi›İlkokul"));

    struct Tanik {
        const std::vector<TamdalSorusu>* liste;
        QString soru, cevap, kategori;
    };
    // These witnesses cover a Turkish decimal comma ("6,02"), Turkish thousands points ("40.000")
    // and an English decimal point ("9.8").
    const std::vector<Tanik> taniklar{
        {&tr, QStringLiteral("Avogadro sayısı yaklaşık kaçtır?"), QStringLiteral("6,02 × 10^23"),
         QStringLiteral("Kimya›Lise")},
        {&tr, QStringLiteral("Ekvator'un uzunluğu yaklaşık kaç km'dir?"), QStringLiteral("40.000"),
         QStringLiteral("Coğrafya›Lise")},
        {&en, QStringLiteral("Roughly what is the acceleration due to gravity on Earth (m/s²)?"),
         QStringLiteral("9.8"), QStringLiteral("Physics›High school")},
    };
    for (const auto& t : taniklar) {
        SCOPED_TRACE(t.soru.toStdString());
        int bulunan = 0;
        for (const auto& s : *t.liste) {
            if (s.soru == t.soru) {
                ++bulunan;
                EXPECT_EQ(s.cevap, t.cevap);
                EXPECT_EQ(s.kategori, t.kategori);
            }
        }
        EXPECT_EQ(bulunan, 1);
    }

    // The Turkish row that the English gravity row translates.
    size_t i = 0;
    // Finds the first English row whose answer is "9.8"; ASSERT_LT stops the test if no such row
    // exists.
    while (i < en.size() && en[i].cevap != QStringLiteral("9.8"))
        ++i;
    ASSERT_LT(i, en.size());
    // Because the rows are aligned, the same index must hold the Turkish version, with the comma
    // form "9,8".
    EXPECT_EQ(tr[i].cevap, QStringLiteral("9,8"));
    EXPECT_EQ(tr[i].kategori, QStringLiteral("Fizik›Lise"));
    EXPECT_TRUE(tr[i].soru.contains(QStringLiteral("yer çekimi ivmesi"))) << tr[i].soru.toStdString();
}

TEST(TamdalOkulListeleri, AlanlarDoluVeSorularTekrarsiz)
{
    // The set is rebuilt for each list, so the same text may appear in both languages; categories
    // are not checked here.
    for (const auto* liste : {&trOkul(), &enOkul()}) {
        QSet<QString> gorulen;
        for (const auto& s : *liste) {
            SCOPED_TRACE(s.soru.toStdString());
            EXPECT_FALSE(s.soru.trimmed().isEmpty());
            EXPECT_FALSE(s.cevap.trimmed().isEmpty());
            EXPECT_EQ(s.soru, s.soru.trimmed());
            EXPECT_EQ(s.cevap, s.cevap.trimmed());
            EXPECT_FALSE(gorulen.contains(s.soru)) << "question appears twice";
            gorulen.insert(s.soru);
        }
    }
}

TEST(TamdalOkulListeleri, SayilarIkiDildeAyniBicimdeVeCevaplarinBesteBiri)
{
    const auto& tr = trOkul();
    const auto& en = enOkul();
    // Equal sizes let tr[i] and en[i] be read with one index.
    ASSERT_EQ(tr.size(), en.size());
    int rakamliCevap = 0;
    for (size_t i = 0; i < tr.size(); ++i) {
        SCOPED_TRACE(tr[i].soru.toStdString());
        // A fresh hata for each row means an error reported on one row does not carry over to the
        // next.
        QString hata;
        const QStringList trSayilari = sayilar(tr[i].cevap, true, &hata);
        const QStringList enSayilari = sayilar(en[i].cevap, false, &hata);
        EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
        // Joined with spaces, "6,02 × 10^23" gives "6.02 10 23" and must match its English row
        // exactly.
        EXPECT_EQ(trSayilari.join(u' ').toStdString(), enSayilari.join(u' ').toStdString());
        EXPECT_EQ(rakamli(tr[i].cevap), rakamli(en[i].cevap));
        rakamliCevap += rakamli(tr[i].cevap) ? 1 : 0;
    }
    // For 188 rows, between 15% and 25% means 29 to 47 answers with digits.
    EXPECT_GE(rakamliCevap * 100, 15 * static_cast<int>(tr.size()));
    EXPECT_LE(rakamliCevap * 100, 25 * static_cast<int>(tr.size()));
}

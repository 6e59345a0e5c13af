/*
 * Checks the question bank against small word files written into a scratch asset folder, with no
 * real data involved. A fixture writes the Turkish files from one table of rows, each tagged with
 * whether the word should be askable. The tests call `hazirla` before reading lists or drawing
 * questions, and one test checks that a failed load can be retried. Other tests cover how
 * `Banka::al` picks a language and how the English banned-word check matches text.
 */
#include "altyapi/rastgele.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/metin.h"
#include "varlik_klasoru.h"

#include <gtest/gtest.h>

namespace {

// Prefix for the English asset files, used only by the English test; the Turkish tests use `tr`
// instead.
const QString en = QStringLiteral("packages/soru_bankasi/assets/en/");

// A meaning of exactly n characters.
QString uzunAnlam(int n)
{
    // Grows the text one " tatlı" at a time until it reaches at least n characters, then `left(n)`
    // cuts it to exactly n, so 140 and 141 fall on either side of a length limit.
    QString anlam = QStringLiteral("Sarı tüylü kabuklu bir meyve");
    while (anlam.size() < n)
        anlam += QStringLiteral(" tatlı");
    return anlam.left(n);
}

// One row per rule of who can be asked; the pool of wrong options is
// elma, armut, kiraz, incir.
struct Satir {
    QString kelime;
    QString anlam;
    // Comma-separated close words, written as the third column of yakin.tsv.
    QString yakin;
    bool sorulur;
    // Label shown by SCOPED_TRACE when this row's expectation fails.
    const char* neden;
};

std::vector<Satir> satirlar()
{
    const QString havuz = QStringLiteral("elma,armut,kiraz,incir");
    // The length rows set the bounds the test expects: 12 characters is askable and 11 is not, 140
    // is askable and 141 is not.
    return {
        {QStringLiteral("kavun"), QStringLiteral("Yazın yenen."), havuz, true, "12 characters"},
        {QStringLiteral("karpuz"), QStringLiteral("Yazın yenir"), havuz, false, "11 characters"},
        {QStringLiteral("ayva"), uzunAnlam(140), havuz, true, "140 characters"},
        {QStringLiteral("erik"), uzunAnlam(141), havuz, false, "141 characters"},
        {QStringLiteral("ağaç"), QStringLiteral("Dalları olan, Ağa boyunda bir bitki"), havuz, false, "stem of 3 in capitals"},
        {QStringLiteral("patlıcan"), QStringLiteral("Mor bir sebze, patlıcangillerden"), havuz, false, "stem of 6"},
        {QStringLiteral("maydanoz"), QStringLiteral("Mayda yaprakları olan bir ot"), havuz, true, "a shorter piece of the stem"},
        {QStringLiteral("dut"), QStringLiteral("Ak ya da kara, küçük bir meyve"), havuz, false, "3 letters"},
        {QStringLiteral("limon"), QStringLiteral("Ekşi suyu olan sarı bir meyve"), havuz, false, "merged with a place"},
        {QStringLiteral("çilek"), QStringLiteral("Kırmızı, küçük, kokulu bir meyve"), QStringLiteral("elma,,armut"), false, "2 close words"},
        {QStringLiteral("pislik"), QStringLiteral("Kaba, kirli ve bakımsız olma"), havuz, false, "banned word in the meaning"},
        {QStringLiteral("kayısı"), QStringLiteral("Turuncu meyve, bkz. zerdali"), havuz, false, "cross-reference"},
        {QStringLiteral("pancar"), QStringLiteral("Çürük kökü olan bir sebze"), havuz, false, "barred meaning pattern"},
        {QStringLiteral("avokado"), QStringLiteral("Yeşil kabuklu yağlı bir meyve"), havuz, true, "pattern after an invalid one"},
        {QStringLiteral("vişne"), QStringLiteral("Ekşi, koyu kırmızı bir meyve"), QStringLiteral("elma,dut,armut"), true, "3 close words"},
        {QStringLiteral("elma"), QStringLiteral("Gülgillerden bir ağacın yuvarlak meyvesi"), QStringLiteral("armut,kiraz,incir"), true, "pool"},
        {QStringLiteral("armut"), QStringLiteral("Sulu ve tatlı, sapına doğru daralan bir meyve"), QStringLiteral("elma,kiraz,incir"), true, "pool"},
        {QStringLiteral("kiraz"), QStringLiteral("Kırmızı renkli, sapı uzun, küçük bir meyve"), QStringLiteral("elma,armut,incir"), true, "pool"},
        {QStringLiteral("incir"), QStringLiteral("İçi küçük tanelerle dolu, tatlı bir meyve"), QStringLiteral("elma,armut,kiraz"), true, "pool"},
    };
}

class BankaTest : public ::testing::Test {
protected:
    // Builds the three per-word files from the same rows, so any row added to `satirlar` reaches
    // every file.
    void SetUp() override
    {
        QString kelimeler, anlamlar, yakin;
        for (const auto& s : satirlar()) {
            kelimeler += s.kelime + QLatin1Char('\n');
            anlamlar += s.kelime + QLatin1Char('\t') + s.anlam + QLatin1Char('\n');
            yakin += s.kelime + QLatin1Char('\t') + s.yakin + QLatin1Char('\n');
        }
        // The `#` line is a comment, `kaba` is a plain entry and `hakaret*` is a pattern; the
        // extra word "hakaretçi" added below must match it and be dropped.
        klasor.yaz(tr + QStringLiteral("yasakli.txt"), QStringLiteral("# deneme\nkaba\nhakaret*\n"));
        // The `(` line sits between the `çürük` and `yeşil` patterns; the pancar and avokado rows
        // check how the lines on either side of it are applied.
        klasor.yaz(tr + QStringLiteral("tanim_yasakli.txt"), QStringLiteral("# kalıplar\nçürük\n(\nyeşil\n"));
        klasor.yaz(tr + QStringLiteral("kelimeler.txt"), kelimeler + QStringLiteral("hakaretçi\n"));
        // Adds a line with an empty key, which must not stop the file from loading.
        klasor.yaz(tr + QStringLiteral("anlamlar.tsv"), anlamlar + QStringLiteral("\tanahtarsız satır\n"));
        // Gives limon a place name, so its meaning gets the place-name suffix checked below; kaba
        // is listed too but is banned.
        klasor.yaz(tr + QStringLiteral("yer_adlari.tsv"), QStringLiteral("limon\tBir köy\nkaba\tBir köy\n"));
        klasor.yaz(tr + QStringLiteral("yakin.tsv"), yakin);
    }

    VarlikKlasoru klasor;
    // Fixed seed, so each run draws the same questions.
    Rastgele rastgele{7};
};

}  // namespace

TEST_F(BankaTest, OnlyWordsWithAUsableMeaningAndCloseWordsAreAsked)
{
    Banka banka(QStringLiteral("tr"));
    ASSERT_TRUE(banka.hazirla().result());
    EXPECT_FALSE(banka.kelimeler().contains(QStringLiteral("hakaretçi")));
    EXPECT_FALSE(banka.kelimeler().contains(QStringLiteral("kaba")));
    EXPECT_EQ(banka.anlamlar().value(QStringLiteral("limon")),
              QStringLiteral("Ekşi suyu olan sarı bir meyve — Yer adı olarak: Bir köy"));
    // The empty item between the two commas of "elma,,armut" is dropped, leaving two close words,
    // which is too few for çilek to be asked.
    EXPECT_EQ(banka.yakin().value(QStringLiteral("çilek")), (QStringList{QStringLiteral("elma"), QStringLiteral("armut")}));
    for (const auto& s : satirlar()) {
        SCOPED_TRACE(s.neden);
        EXPECT_EQ(banka.adaylar().contains(s.kelime), s.sorulur) << s.kelime.toStdString();
    }
    // The candidates are expected to come back already sorted.
    QStringList sirali = banka.adaylar();
    sirali.sort();
    EXPECT_EQ(banka.adaylar(), sirali);
    // vişne has 3 close words, but dut is too short to be offered.
    EXPECT_EQ(banka.yakinlar(QStringLiteral("vişne"), rastgele).size(), 2);
}

TEST_F(BankaTest, QuestionsHaveFourDistinctOptionsAndRunOutWhenAllAreUsed)
{
    Banka banka(QStringLiteral("tr"));
    ASSERT_TRUE(banka.hazirla().result());
    QSet<QString> gorulen;
    // The used set stays empty, so questions may repeat; 400 draws are enough to see all 16
    // distinct ones.
    for (int i = 0; i < 400; ++i) {
        const auto soru = banka.soruUret(rastgele, {});
        ASSERT_TRUE(soru.has_value());
        ASSERT_EQ(soru->secenekler.size(), 4);
        EXPECT_EQ(QSet<QString>(soru->secenekler.cbegin(), soru->secenekler.cend()).size(), 4);
        EXPECT_EQ(soru->secenekler.at(soru->dogru), soru->cevap);
        // Vişne is in `adaylar`, but with dut too short to offer it never gets three wrong
        // options, so it is never asked and dut never shows up as an option.
        EXPECT_FALSE(soru->soru.contains(QStringLiteral("Vişne")));
        EXPECT_FALSE(soru->secenekler.contains(QStringLiteral("Dut")));
        gorulen.insert(soru->soru);
    }
    // Both question forms: asking the meaning of a capitalised word, and asking which word a given
    // meaning describes.
    EXPECT_TRUE(gorulen.contains(QStringLiteral("\"Kavun\" kelimesinin anlamı hangisidir?")));
    EXPECT_TRUE(gorulen.contains(QStringLiteral("Yazın yenen.\n\nYukarıda belirtilen tanım hangi kelimedir?")));
    // Eight askable words (vişne never finds three options), both ways.
    EXPECT_EQ(gorulen.size(), 2 * 8);
    // With every question already seen passed in as used, nothing is left to ask.
    EXPECT_FALSE(banka.soruUret(rastgele, gorulen).has_value());
}

TEST_F(BankaTest, AMissingNeededFileFailsAndTheNextCallTriesAgain)
{
    klasor.sil(tr + QStringLiteral("anlamlar.tsv"));
    Banka banka(QStringLiteral("tr"));
    // With anlamlar.tsv missing, loading must fail and leave the word and close-word lists empty.
    EXPECT_FALSE(banka.hazirla().result());
    EXPECT_FALSE(banka.hazir());
    EXPECT_TRUE(banka.kelimeler().isEmpty());
    EXPECT_TRUE(banka.yakin().isEmpty());
    EXPECT_FALSE(banka.soruUret(rastgele, {}).has_value());

    klasor.yaz(tr + QStringLiteral("anlamlar.tsv"), QStringLiteral("kavun\tYazın yenen.\n"));
    // Writing the file back and calling `hazirla` again must succeed on the same object.
    EXPECT_TRUE(banka.hazirla().result());
    EXPECT_TRUE(banka.hazir());
    EXPECT_TRUE(banka.kelimeler().contains(QStringLiteral("kavun")));
}

TEST(BankaSecimi, OnlyExactlyTrGivesTheTurkishBank)
{
    EXPECT_EQ(Banka::al(QStringLiteral("tr")).dil(), QStringLiteral("tr"));
    // `al` hands back one shared bank per language, so two calls give the same address.
    EXPECT_EQ(&Banka::al(QStringLiteral("tr")), &Banka::al(QStringLiteral("tr")));
    for (const char* kod : {"TR", "Tr", "en", "de", "", "tr_TR"}) {
        SCOPED_TRACE(kod);
        // Any code other than exactly "tr", even a different case or a region suffix, falls back
        // to the English bank.
        EXPECT_EQ(&Banka::al(QString::fromUtf8(kod)), &Banka::al(QStringLiteral("en")));
    }
    EXPECT_EQ(Banka::al(QStringLiteral("de")).dil(), QStringLiteral("en"));
}

TEST(IngilizceBanka, BannedTestLowerCasesWithoutStrippingPunctuation)
{
    VarlikKlasoru klasor;
    klasor.yaz(en + QStringLiteral("yasakli.txt"), QStringLiteral("damn\nhell*\n"));
    klasor.yaz(en + QStringLiteral("kelimeler.txt"), QStringLiteral("house\nhellhound\n"));
    klasor.yaz(en + QStringLiteral("anlamlar.tsv"), QStringLiteral("house\ta building where people live\n"));
    Banka banka(QStringLiteral("en"));
    ASSERT_TRUE(banka.hazirla().result());
    // The whole text is lowercased before matching, but punctuation stays in place, so "damn,"
    // does not match the entry damn.
    EXPECT_TRUE(banka.yasakli(QStringLiteral("oh DAMN it")));
    EXPECT_FALSE(banka.yasakli(QStringLiteral("oh damn, it")));
    EXPECT_TRUE(banka.yasakli(QStringLiteral("Hellish")));
    EXPECT_EQ(banka.kelimeler(), QStringList{QStringLiteral("house")});
    // No close words: nothing to ask, and no failure either.
    EXPECT_TRUE(banka.adaylar().isEmpty());
    Rastgele rastgele(1);
    EXPECT_FALSE(banka.soruUret(rastgele, {}).has_value());
}

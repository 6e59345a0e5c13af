/*
 * Checks the Turkish text helpers. trKucuk and trBuyuk are compared against a Turkish QLocale,
 * letter by letter and on whole strings. sozNormalize runs over a table of inputs and must give
 * the same result when run twice. harfListesi must split a phrase into lowercase letters.
 */
#include "soru_bankasi/metin.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace metin;

namespace {

const QLocale turkce(QLocale::Turkish);

// The 29 letters of the Turkish alphabet in both cases.
const QString kucukHarfler = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyz");
const QString buyukHarfler = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");

}  // namespace

TEST(Metin, CaseMappingAgreesWithTheTurkishLocaleOnEveryLetter)
{
    // Each letter here is one UTF-16 unit, so a count other than 29 means the literals were not
    // read as written and the loops below would test the wrong letters.
    ASSERT_EQ(kucukHarfler.size(), 29);
    ASSERT_EQ(buyukHarfler.size(), 29);
    for (const QString& harfler : {kucukHarfler, buyukHarfler, QStringLiteral("IİiıIŞIKİSTANBUL")}) {
        for (const QChar c : harfler) {
            SCOPED_TRACE(QString(c).toStdString());
            EXPECT_EQ(trKucuk(QString(c)), turkce.toLower(QString(c)));
            EXPECT_EQ(trBuyuk(QString(c)), turkce.toUpper(QString(c)));
        }
        EXPECT_EQ(trKucuk(harfler), turkce.toLower(harfler));
        EXPECT_EQ(trBuyuk(harfler), turkce.toUpper(harfler));
    }
    // Both alphabets list the letters in the same order, so each maps exactly onto the other; at
    // index 10 ı becomes I, and at index 11 i becomes İ.
    EXPECT_EQ(trBuyuk(kucukHarfler), buyukHarfler);
    EXPECT_EQ(trKucuk(buyukHarfler), kucukHarfler);
}

TEST(Metin, CaseMappingExamples)
{
    EXPECT_EQ(trKucuk(QStringLiteral("IŞIK")), QStringLiteral("ışık"));
    EXPECT_EQ(trKucuk(QStringLiteral("İSTANBUL")), QStringLiteral("istanbul"));
    EXPECT_EQ(trBuyuk(QStringLiteral("istanbul")), QStringLiteral("İSTANBUL"));
    EXPECT_EQ(trBuyuk(QStringLiteral("ılık")), QStringLiteral("ILIK"));
    // Units outside Turkish keep their general mapping, ß growing to SS.
    EXPECT_EQ(trBuyuk(QStringLiteral("straße")), QStringLiteral("STRASSE"));
    EXPECT_EQ(trBuyuk(QStringLiteral("αβγ жук")), QStringLiteral("ΑΒΓ ЖУК"));
    EXPECT_EQ(trKucuk(QStringLiteral("ΑΒΓ ЖУК")), QStringLiteral("αβγ жук"));
}

TEST(Metin, Normalisation)
{
    // The cases show these rules: Turkish lowercasing, and circumflexes dropped, so kâğıt gives
    // kağıt. A tab or newline is removed, so su and yolu join into suyolu. Digits, punctuation and
    // non-Latin letters go with their spaces, runs of spaces collapse, and input without letters
    // gives an empty string.
    const struct {
        QString girdi;
        QString beklenen;
    } durumlar[] = {
        {QStringLiteral("  Ağaç, yaş   KEMİK!  "), QStringLiteral("ağaç yaş kemik")},
        {QStringLiteral("kâğıt"), QStringLiteral("kağıt")},
        {QStringLiteral("KÂR, Millî, sükût"), QStringLiteral("kar milli sükut")},
        {QStringLiteral("su\tyolu"), QStringLiteral("suyolu")},
        {QStringLiteral("su\nyolu"), QStringLiteral("suyolu")},
        {QStringLiteral("3 kuruş"), QStringLiteral("kuruş")},
        {QStringLiteral("12,5 - ?! ..."), QString()},
        {QStringLiteral("αβγ жук kedi"), QStringLiteral("kedi")},
        {QStringLiteral("Deniz  Feneri!"), QStringLiteral("deniz feneri")},
        {QString(), QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.girdi.toStdString());
        EXPECT_EQ(sozNormalize(d.girdi), d.beklenen);
        // Normalising twice changes nothing: stored keys stay findable.
        EXPECT_EQ(sozNormalize(sozNormalize(d.girdi)), d.beklenen);
    }
}

TEST(Metin, LetterList)
{
    const QStringList beklenen{QStringLiteral("a"), QStringLiteral("y"), QStringLiteral("ı"), QStringLiteral("ş"),
                               QStringLiteral("ı"), QStringLiteral("ğ"), QStringLiteral("ı")};
    EXPECT_EQ(harfListesi(QStringLiteral("Ay Işığı")), beklenen);
    EXPECT_TRUE(harfListesi(QString()).isEmpty());
    EXPECT_TRUE(harfListesi(QStringLiteral(" 1, 2! ")).isEmpty());
}

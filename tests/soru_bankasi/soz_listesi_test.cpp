/*
 * Tests how SozListesi reads the sayings file, one category|text saying per line, with a shared
 * Sozluk's banned list filtering what it keeps. The fixture writes the Turkish bank files to a
 * private data folder and clears the static banned list afterwards.
 */
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "varlik_klasoru.h"

#include <gtest/gtest.h>

namespace {

const QString sozler = QStringLiteral("assets/sozler/sozler.txt");

class SozListesiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        klasor.yaz(tr + QStringLiteral("yasakli.txt"), QStringLiteral("küfür*\n"));
        klasor.yaz(tr + QStringLiteral("kelimeler.txt"), QStringLiteral("ev\n"));
        // Left empty but present, because the dictionary fails to load when this file is missing.
        klasor.yaz(tr + QStringLiteral("yer_adlari.tsv"), QString());
    }
    void TearDown() override { Sozluk::yasaklariKur(QString()); }

    VarlikKlasoru klasor;
    Sozluk sozluk;
    // Declared after sozluk, so the dictionary it is built on already exists.
    SozListesi liste{sozluk};
};

}  // namespace

TEST_F(SozListesiTest, ReadsTheLineFormatAndSkipsWhatItCannotUse)
{
    klasor.yaz(sozler, QStringLiteral("# yorum\n"
                                      "   A|  Ak akçe kara gün içindir!  \r\n"
                                      "\n"
                                      "AB|iki harfli kategori\n"
                                      "çubuksuz satır\n"
                                      "#D|yorum olan söz\n"
                                      "D|?!.,\n"
                                      "D|Küfürbaz adam\n"
                                      "I|Ayna|sırlı\n"
                                      "X|Bilinmeyen kategori"));
    ASSERT_TRUE(liste.yukle());
    const std::vector<Soz> beklenen{{QStringLiteral("A"), QStringLiteral("Ak akçe kara gün içindir!")},
                                    {QStringLiteral("I"), QStringLiteral("Ayna|sırlı")},
                                    {QStringLiteral("X"), QStringLiteral("Bilinmeyen kategori")}};
    EXPECT_EQ(liste.sozler(), beklenen);

    // Loaded once: a changed file is not read again.
    klasor.yaz(sozler, QStringLiteral("A|Başka söz\n"));
    ASSERT_TRUE(liste.yukle());
    EXPECT_EQ(liste.sozler(), beklenen);
}

TEST_F(SozListesiTest, AMissingFileLeavesTheListEmptyAndIsTriedAgain)
{
    EXPECT_FALSE(liste.yukle());
    EXPECT_TRUE(liste.sozler().empty());
    klasor.yaz(sozler, QStringLiteral("A|Damlaya damlaya göl olur\n"));
    ASSERT_TRUE(liste.yukle());
    ASSERT_EQ(liste.sozler().size(), 1u);
}

TEST_F(SozListesiTest, ALoneStarInTheBannedListBansEverySaying)
{
    klasor.yaz(tr + QStringLiteral("yasakli.txt"), QStringLiteral("*\n"));
    klasor.yaz(sozler, QStringLiteral("A|Damlaya damlaya göl olur\nD|Ağzı kulaklarında\n"));
    ASSERT_TRUE(liste.yukle());
    // A lone star bans every text that holds a letter, so the sayings and the dictionary's only
    // word, ev, are all dropped.
    EXPECT_TRUE(liste.sozler().empty());
    EXPECT_TRUE(sozluk.kelimeler().isEmpty());
}

#include "soru_bankasi/anlamlar.h"
#include "soru_bankasi/sozluk.h"
#include "varlik_klasoru.h"

#include <gtest/gtest.h>

namespace {

class SozlukTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        klasor.yaz(tr + QStringLiteral("yasakli.txt"), QStringLiteral("# deneme\nbok\nküfür*\n"));
        klasor.yaz(tr + QStringLiteral("kelimeler.txt"),
                   QStringLiteral(" kedi \n\nkede\nkadi\nkedi\nbok\nboks\nev\nkediler\nküfürbaz\nKEDİ!\n"));
        klasor.yaz(tr + QStringLiteral("yer_adlari.tsv"),
                   QStringLiteral("kadıköy\tİstanbul'da bir ilçe\n\tadsız\nsekmesiz\nkedi\tyinelenen\nbok\tyasak\n"
                                  " Üsküdar \tbir ilçe\nAğrı Dağı\tbir dağ\nKEDİ\tbüyük harfle\n"));
    }
    void TearDown() override { Sozluk::yasaklariKur(QString()); }

    VarlikKlasoru klasor;
};

}  // namespace

TEST_F(SozlukTest, LoadsWordsInFileOrderWithoutBannedOnes)
{
    Sozluk sozluk;
    EXPECT_FALSE(sozluk.icerir(QStringLiteral("kedi")));
    ASSERT_TRUE(sozluk.yukle());
    EXPECT_TRUE(sozluk.yuklendi());
    // KEDİ! is added unchanged: the file is trusted to hold normalised words.
    // Place names are normalised, so " Üsküdar " can be typed and guessed;
    // a name of two words fits no word game and stays out.
    const QStringList beklenen{QStringLiteral("kedi"), QStringLiteral("kede"), QStringLiteral("kadi"),
                               QStringLiteral("boks"), QStringLiteral("ev"), QStringLiteral("kediler"),
                               QStringLiteral("KEDİ!"), QStringLiteral("kadıköy"), QStringLiteral("üsküdar")};
    EXPECT_EQ(sozluk.kelimeler(), beklenen);
    EXPECT_FALSE(sozluk.icerir(QStringLiteral("bok")));
    EXPECT_FALSE(sozluk.icerir(QStringLiteral("küfürbaz")));
    EXPECT_FALSE(sozluk.icerir(QStringLiteral(" kedi")));
    EXPECT_FALSE(sozluk.icerir(QStringLiteral("KEDI")));
    EXPECT_EQ(sozluk.uzunluga(4), (QStringList{QStringLiteral("kedi"), QStringLiteral("kede"),
                                               QStringLiteral("kadi"), QStringLiteral("boks")}));
    EXPECT_TRUE(sozluk.uzunluga(12).isEmpty());
    EXPECT_TRUE(sozluk.icerir(QStringLiteral("üsküdar")));
    EXPECT_FALSE(sozluk.icerir(QStringLiteral("ağrı dağı")));
}

TEST_F(SozlukTest, NeighboursAndBeginnings)
{
    Sozluk sozluk;
    // Asked before loading: must not leave the length's index empty for good.
    EXPECT_TRUE(sozluk.komsular(QStringLiteral("kedi")).isEmpty());
    EXPECT_TRUE(sozluk.onekle(QStringLiteral("ke")).isEmpty());
    EXPECT_TRUE(sozluk.komsulular(4, 1).isEmpty());
    ASSERT_TRUE(sozluk.yukle());

    EXPECT_EQ(sozluk.komsular(QStringLiteral("kedi")), (QStringList{QStringLiteral("kadi"), QStringLiteral("kede")}));
    // The word need not be in the dictionary; each neighbour comes once.
    EXPECT_EQ(sozluk.komsular(QStringLiteral("kado")), (QStringList{QStringLiteral("kadi")}));
    EXPECT_TRUE(sozluk.komsular(QStringLiteral("uzunkelime")).isEmpty());
    // By neighbour count: boks has none, kedi two.
    EXPECT_EQ(sozluk.komsulular(4, 1),
              (QStringList{QStringLiteral("kedi"), QStringLiteral("kede"), QStringLiteral("kadi")}));
    EXPECT_EQ(sozluk.komsulular(4, 2), (QStringList{QStringLiteral("kedi")}));
    EXPECT_TRUE(sozluk.komsulular(4, 3).isEmpty());
    EXPECT_EQ(sozluk.komsulular(4, 0), sozluk.uzunluga(4));
    // By the ways on from each neighbour, never back through the word: from
    // kede and kadi the line goes on through kedi to its other end, while
    // kedi's neighbours lead only back to it.
    EXPECT_EQ(sozluk.komsulular(4, 1, 2), (QStringList{QStringLiteral("kede"), QStringLiteral("kadi")}));
    EXPECT_TRUE(sozluk.komsulular(4, 1, 3).isEmpty());
    EXPECT_EQ(sozluk.komsulular(4, 1, 1), sozluk.komsulular(4, 1));

    EXPECT_EQ(sozluk.onekle(QStringLiteral("ke")),
              (QStringList{QStringLiteral("kedi"), QStringLiteral("kede"), QStringLiteral("kediler")}));
    EXPECT_EQ(sozluk.onekle(QStringLiteral("k")).size(), 5);
    EXPECT_TRUE(sozluk.onekle(QStringLiteral("kedi")).isEmpty());
    EXPECT_TRUE(sozluk.onekle(QString()).isEmpty());
    EXPECT_FALSE(sozluk.onekle(QStringLiteral("e")).contains(QStringLiteral("ev")));
}

// A word a player may write that no game draws: accepted, but in no list
// or index a game draws from; a banned one is not even accepted.
TEST_F(SozlukTest, AWordOnlyAcceptedIsInNoListADrawReads)
{
    klasor.yaz(tr + QStringLiteral("yalniz_kabul.txt"), QStringLiteral("rençper\n kado \nbok\n"));
    Sozluk sozluk;
    ASSERT_TRUE(sozluk.yukle());
    EXPECT_TRUE(sozluk.icerir(QStringLiteral("rençper")));
    EXPECT_TRUE(sozluk.icerir(QStringLiteral("kado")));
    EXPECT_FALSE(sozluk.icerir(QStringLiteral("bok")));
    EXPECT_FALSE(sozluk.kelimeler().contains(QStringLiteral("rençper")));
    EXPECT_FALSE(sozluk.uzunluga(7).contains(QStringLiteral("rençper")));
    EXPECT_FALSE(sozluk.onekle(QStringLiteral("ka")).contains(QStringLiteral("kado")));
    EXPECT_FALSE(sozluk.komsular(QStringLiteral("kadi")).contains(QStringLiteral("kado")));
    // Its own neighbours are found all the same, as for any typed word.
    EXPECT_EQ(sozluk.komsular(QStringLiteral("kado")), (QStringList{QStringLiteral("kadi")}));
    // Nor does it count as a neighbour of a drawn word.
    EXPECT_EQ(sozluk.komsulular(4, 2), (QStringList{QStringLiteral("kedi")}));
}

TEST_F(SozlukTest, AFailedLoadKeepsWhatItReadAndTriesAgain)
{
    klasor.sil(tr + QStringLiteral("yer_adlari.tsv"));
    Sozluk sozluk;
    EXPECT_FALSE(sozluk.yukle());
    EXPECT_FALSE(sozluk.yuklendi());
    EXPECT_TRUE(sozluk.icerir(QStringLiteral("kedi")));
    EXPECT_FALSE(sozluk.icerir(QStringLiteral("kadıköy")));

    klasor.yaz(tr + QStringLiteral("yer_adlari.tsv"), QStringLiteral("kadıköy\tbir ilçe\n"));
    EXPECT_TRUE(sozluk.yukle());
    EXPECT_TRUE(sozluk.icerir(QStringLiteral("kadıköy")));
    EXPECT_EQ(sozluk.kelimeler().count(QStringLiteral("kedi")), 1);
}

TEST(YasakliTest, BannedWordRules)
{
    Sozluk::yasaklariKur(QString());
    EXPECT_FALSE(Sozluk::yasakli(QStringLiteral("bok")));

    Sozluk::yasaklariKur(QStringLiteral("  bok  \n# yorum*\nküfür*\n\n#kaba\n"));
    const struct {
        const char* metin;
        bool yasak;
    } durumlar[] = {
        {"bok", true},
        {"Hepsi BOK!", true},          // capitals and punctuation around a whole word
        {"...bok,", true},
        {"bokböceği", false},          // glued to another word: only a beginning catches it
        {"boks", false},
        {"küfürbaz adam", true},       // a banned beginning
        {"KÜFÜR", true},
        {"yorumcu", false},            // "#" starts a comment even with a trailing "*"
        {"kaba", false},
        {"?!.,", false},
        {"", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(Sozluk::yasakli(QString::fromUtf8(d.metin)), d.yasak);
    }

    // A lone "*" bans every text that holds a letter.
    Sozluk::yasaklariKur(QStringLiteral("*\n"));
    EXPECT_TRUE(Sozluk::yasakli(QStringLiteral("merhaba")));
    EXPECT_FALSE(Sozluk::yasakli(QStringLiteral("12 !")));
    Sozluk::yasaklariKur(QString());
}

TEST(AnlamlarTest, MeaningInTurkishCapitalsFromTheTurkishBank)
{
    VarlikKlasoru klasor;
    klasor.yaz(tr + QStringLiteral("yasakli.txt"), QString());
    klasor.yaz(tr + QStringLiteral("kelimeler.txt"), QStringLiteral("ilik\nısı\nboş\n"));
    // Without its meanings the bank cannot load, and bul finds nothing.
    EXPECT_FALSE(Anlamlar::ben().bul(QStringLiteral("ilik")).result().has_value());

    klasor.yaz(tr + QStringLiteral("anlamlar.tsv"),
               QStringLiteral("ilik\tiçi boş kemiklerin dolgusu\nısı\tısınma durumu\nboş\t \n"));
    EXPECT_EQ(Anlamlar::ben().bul(QStringLiteral("ilik")).result(), QStringLiteral("İçi boş kemiklerin dolgusu"));
    EXPECT_EQ(Anlamlar::ben().bul(QStringLiteral("ısı")).result(), QStringLiteral("Isınma durumu"));
    EXPECT_FALSE(Anlamlar::ben().bul(QStringLiteral("boş")).result().has_value());
    EXPECT_FALSE(Anlamlar::ben().bul(QStringLiteral("yok")).result().has_value());
    EXPECT_FALSE(Anlamlar::ben().bul(QStringLiteral("İLİK")).result().has_value());
}

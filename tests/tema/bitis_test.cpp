/*
 * Tests the end-of-game clock, driven by the virtual SanalSaat so every frame time is exact. A
 * clock reads -1 while the game is not over. When the game ends with animation on, it counts from
 * 0 in 16 ms frames and rests at bitisDinlenme from 4500 ms on; with animation off, it rests at
 * once. BitisZamani::of gives widgets under the clock its value, and they repaint only when it
 * changes. The last test pins down kazananKoltuklar.
 */
#include "altyapi/sanal_saat.h"
#include "tema/boyayicilar/bitis.h"

#include <QApplication>

#include <gtest/gtest.h>

// Calls _adim directly so one frame can be given an exact elapsed time, without stepping the
// virtual clock.
class BitisSaatiTesti {
public:
    static void adim(BitisSaati& saat, qint64 gecenMs) { saat._adim(gecenMs); }
};

namespace {

// Counts its repaints, as a board reading the clock would repaint.
class Okuyucu : public QWidget {
public:
    // Starts at -2, a value no test expects, so a reader that never painted is told apart from one
    // that read -1.
    int okunan = -2;
    int boyama = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        okunan = BitisZamani::of(this);
        ++boyama;
    }
};

TEST(BitisSaati, AnimasyonluBitisSifirdanSayipDinlenir)
{
    SanalSaat saat;
    BitisSaati bitis(true, true, new QWidget);
    struct Satir {
        qint64 ilerle;
        int ms;
    };
    // Frames come every 16 ms; the first frame at or past 4500 rests the clock.
    const Satir tablo[] = {
        {0, 0}, {16, 16}, {16, 32}, {1000 - 32, 992}, {4496 - 1000, 4496}, {15, 4496}, {1, bitisDinlenme},
        {1000, bitisDinlenme},
    };
    // For example, 4496 plus 15 is 4511, before the next frame at 4512, so the value stays at
    // 4496; one more millisecond reaches that frame, which is past 4500 and rests the clock.
    for (const Satir& s : tablo) {
        saat.ilerlet(s.ilerle);
        EXPECT_EQ(bitis.ms(), s.ms) << saat.simdi();
    }
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);  // the ticker stopped
}

TEST(BitisSaati, KareZamaniSinirda)
{
    SanalSaat saat;
    BitisSaati bitis(true, true, new QWidget);
    struct Satir {
        qint64 gecen;
        int ms;
    };
    // 4499 ms still counts, and exactly 4500 rests the clock.
    for (const Satir& s : {Satir{4499, 4499}, Satir{4500, bitisDinlenme}}) {
        BitisSaatiTesti::adim(bitis, s.gecen);
        EXPECT_EQ(bitis.ms(), s.ms) << s.gecen;
    }
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(BitisSaati, AnimasyonsuzBitisHemenDinlenir)
{
    SanalSaat saat;
    BitisSaati bitis(true, false, new QWidget);
    EXPECT_EQ(bitis.ms(), bitisDinlenme);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    BitisSaati suruyor(false, true, new QWidget);
    // A game that is not over reads -1, whether or not animation is on.
    EXPECT_EQ(suruyor.ms(), -1);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(BitisSaati, YalnizBittiDegisinceYenidenBaslar)
{
    SanalSaat saat;
    BitisSaati bitis(false, true, new QWidget);
    struct Satir {
        bool bitti, animasyon;
        qint64 ilerle;
        int ms;
    };
    const Satir tablo[] = {
        {false, true, 100, -1},
        {true, true, 0, 0},           // the game ends: counting from 0
        {true, true, 320, 320},
        {true, false, 160, 480},      // animation off, bitti unchanged: keeps counting
        {true, true, 0, 480},
        {false, true, 0, -1},         // replay: back to -1 at once, ticker stopped
        {false, true, 1000, -1},
        {true, true, 48, 48},         // the next end counts from 0 again
        {true, true, 5000, bitisDinlenme},
        {false, false, 0, -1},
        {true, false, 0, bitisDinlenme},
    };
    int i = 0;
    for (const Satir& s : tablo) {
        // Settings are applied before time passes. In row four, animation goes off while bitti
        // stays true, so 320 plus 160 gives 480.
        bitis.ayarla(s.bitti, s.animasyon);
        saat.ilerlet(s.ilerle);
        EXPECT_EQ(bitis.ms(), s.ms) << "satır " << i;
        ++i;
    }
}

TEST(BitisZamani, OkuyanlarDegerDegisinceYenidenBoyanir)
{
    SanalSaat saat;
    Okuyucu yalniz;
    // A widget with no BitisSaati above it reads -1.
    EXPECT_EQ(BitisZamani::of(&yalniz), -1);

    auto* okuyucu = new Okuyucu;
    BitisSaati bitis(false, true, okuyucu);
    bitis.resize(50, 50);
    bitis.show();
    QApplication::processEvents();
    ASSERT_GE(okuyucu->boyama, 1);
    EXPECT_EQ(okuyucu->okunan, -1);

    const int once = okuyucu->boyama;
    bitis.ayarla(true, true);
    QApplication::processEvents();
    EXPECT_EQ(okuyucu->okunan, 0);
    EXPECT_EQ(okuyucu->boyama, once + 1);

    // The same value again is no change: no repaint.
    bitis.zaman()->msAyarla(0);
    QApplication::processEvents();
    EXPECT_EQ(okuyucu->boyama, once + 1);

    saat.ilerlet(16);
    QApplication::processEvents();
    EXPECT_EQ(okuyucu->okunan, 16);
    EXPECT_EQ(okuyucu->boyama, once + 2);
}

TEST(KazananKoltuklar, EnYuksekPuanliHerKoltuk)
{
    struct Satir {
        std::vector<int> puan;
        std::vector<int> kazananlar;
    };
    const Satir tablo[] = {
        {{3, 3}, {}},       {{5, 2, 5}, {0, 2}}, {{7}, {}},          {{}, {}},
        {{0, 1}, {1}},      {{-2, -5, -2}, {0, 2}}, {{4, 4, 4, 1}, {0, 1, 2}},
    };
    // Only the seats with the top score win. A table where every seat ties, including a single
    // seat or none, gives no winner.
    for (const Satir& s : tablo)
        EXPECT_EQ(kazananKoltuklar(s.puan), s.kazananlar);
}

}  // namespace

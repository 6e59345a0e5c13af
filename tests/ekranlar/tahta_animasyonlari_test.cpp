// The board screens' shared animation elements on the virtual clock: the
// change highlight, the slide with its ticks and dice lock, the event card,
// the dice scene's hold of the lock and the card dice.
#include "ekran_yardimcisi.h"

#include "ekranlar/parcalar/tahta_animasyonlari.h"
#include "tema/ogeler/zar_kilit.h"

#include <memory>

namespace {

// The fixture resets the shared dice lock before and after each test, so a lock left held by one
// test cannot leak into the next test's busy checks.
class TahtaAnimasyonlari : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        ZarKilit::ben().sifirla();
    }
    void TearDown() override
    {
        ZarKilit::ben().sifirla();
        EkranTesti::TearDown();
    }

    // Counts the recorded sounds whose name contains "tik.wav". Tests compare it before and after
    // a step, so ticks from earlier steps do not matter.
    int tikSayisi() const { return int(ses.calinanlar().filter(QStringLiteral("tik.wav")).size()); }

    // The lambdas capture this, so each guncelle reads the board as the test last set it. The four
    // zero cells are the first reference.
    TahtaDegerleri degerler{0, 0, 0, 0};
};

TEST_F(TahtaAnimasyonlari, HighlightMarksChangedCellsAndNoneWhenTheLengthChanges)
{
    std::set<int> son;
    double sonT = -1;
    DegisimAnim anim([this] { return degerler; },
                     [&](const std::set<int>& d, double t) {
                         son = d;
                         sonT = t;
                     },
                     new QWidget);
    // Before any update nothing has changed, and progress rests at 1.0.
    EXPECT_TRUE(anim.degisen().empty());
    EXPECT_EQ(anim.t(), 1.0);

    degerler = {0, 5, 0, 7};
    // Cells 1 and 3 differ from the zero reference, so the set becomes {1, 3} and progress
    // restarts at 0.
    anim.guncelle();
    EXPECT_EQ(anim.degisen(), (std::set<int>{1, 3}));
    EXPECT_EQ(anim.t(), 0.0);
    // At 450 ms the callback must report progress strictly between 0.4 and 0.6. By 950 ms in all,
    // progress must have reached 1.0.
    isle(450);
    EXPECT_GT(sonT, 0.4);
    EXPECT_LT(sonT, 0.6);
    isle(500);
    EXPECT_EQ(anim.t(), 1.0);
    EXPECT_EQ(son, (std::set<int>{1, 3}));

    // Nothing changed: nothing restarts.
    anim.guncelle();
    EXPECT_EQ(anim.t(), 1.0);

    // Another board size: no highlight, the old set stays, the new values
    // become the reference.
    degerler = {1, 1, 1, 1, 1};
    anim.guncelle();
    EXPECT_EQ(anim.t(), 1.0);
    EXPECT_EQ(anim.degisen(), (std::set<int>{1, 3}));
    degerler = {1, 1, 2, 1, 1};
    anim.guncelle();
    EXPECT_EQ(anim.degisen(), (std::set<int>{2}));
}

TEST_F(TahtaAnimasyonlari, SlideStepsTicksAndHoldsTheDiceLock)
{
    // Every slide lasts 650 ms, and the tick count is the new first cell. So {1,...} gives one
    // tick, and the later {2,...} gives two.
    auto sure = [](const TahtaDegerleri&, const TahtaDegerleri&) { return 650; };
    auto adim = [](const TahtaDegerleri&, const TahtaDegerleri& yeni) { return yeni[0]; };
    Kayma kayma([this] { return degerler; }, {}, sure, adim, true, new QWidget);
    EXPECT_FALSE(kayma.onceki());
    EXPECT_EQ(kayma.t(), 1.0);
    EXPECT_FALSE(ZarKilit::ben().mesgul());

    // One tick: it sounds at 92 % of 650 ms, 598 ms.
    degerler = {1, 0, 0, 0};
    kayma.guncelle();
    ASSERT_TRUE(kayma.onceki());
    EXPECT_EQ(*kayma.onceki(), (TahtaDegerleri{0, 0, 0, 0}));
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    // 300 + 297 = 597 ms gives no tick, while 598 ms, 92 % of 650, gives one. The lock stays held
    // until the slide ends, and the extra 100 ms passes 650.
    const int tik0 = tikSayisi();
    isle(300);
    EXPECT_GT(kayma.t(), 0.3);
    EXPECT_LT(kayma.t(), 0.7);
    isle(297);
    EXPECT_EQ(tikSayisi(), tik0);
    isle(1);
    EXPECT_EQ(tikSayisi(), tik0 + 1);
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    isle(100);
    EXPECT_EQ(kayma.t(), 1.0);
    EXPECT_FALSE(ZarKilit::ben().mesgul());

    // Two quick moves: the second slides from the board after the first, the
    // first's ticks are dropped.
    degerler = {3, 0, 0, 0};
    kayma.guncelle();
    isle(200);
    degerler = {2, 0, 0, 0};
    kayma.guncelle();
    // The second move, made 200 ms into the first, slides from {3,0,0,0}, the board after the
    // first move. Of the ticks, only its own two are heard over the next 1000 ms.
    EXPECT_EQ(*kayma.onceki(), (TahtaDegerleri{3, 0, 0, 0}));
    const int tik1 = tikSayisi();
    isle(1000);
    EXPECT_EQ(tikSayisi(), tik1 + 2);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
}

TEST_F(TahtaAnimasyonlari, ASlideDeletedHalfWayFreesTheLockAndTicksNoMore)
{
    auto sure = [](const TahtaDegerleri&, const TahtaDegerleri&) { return 1000; };
    auto adim = [](const TahtaDegerleri&, const TahtaDegerleri&) { return 4; };
    // The slide is on the heap so it can be destroyed 300 ms into a 1000 ms slide. Its four ticks
    // are then still pending.
    auto kayma = std::make_unique<Kayma>([this] { return degerler; }, Kayma::Yapici{}, sure, adim, true,
                                         new QWidget);
    degerler = {0, 1, 0, 0};
    kayma->guncelle();
    isle(300);
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    const int tik = tikSayisi();
    kayma.reset();
    isle(2000);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    EXPECT_EQ(tikSayisi(), tik);
}

TEST_F(TahtaAnimasyonlari, TheEventCardShowsForItsTimeAfterTheDelay)
{
    // An event is found only when the first cell grows, so {3,0,0,0} to {3,1,0,0} is a change
    // without an event.
    auto bulucu = [](const TahtaDegerleri& onceki, const TahtaDegerleri& yeni) -> std::optional<ZarOlay> {
        if (yeni[0] > onceki[0])
            return ZarOlay{QStringLiteral("kaz"), QStringLiteral("Kaz"), QStringLiteral("Bir kez daha"), true};
        return std::nullopt;
    };
    // Cards wait 500 ms after the change that triggered them.
    OlayTetik tetik([this] { return degerler; }, bulucu, [] { return 500; }, new QWidget);
    tetik.resize(400, 400);
    EXPECT_FALSE(tetik.gosterilen());

    degerler = {1, 0, 0, 0};
    tetik.guncelle();
    // Counts the recorded sounds containing "olay". Exactly one more must play when the card
    // appears.
    const int olay0 = int(ses.calinanlar().filter(QStringLiteral("olay")).size());
    isle(499);
    EXPECT_FALSE(tetik.gosterilen());
    isle(1);
    ASSERT_TRUE(tetik.gosterilen());
    EXPECT_EQ(tetik.gosterilen()->baslik, QStringLiteral("Kaz"));
    EXPECT_EQ(int(ses.calinanlar().filter(QStringLiteral("olay")).size()), olay0 + 1);
    // The card is still up 2700 ms after appearing and gone by 2900 ms.
    isle(2700);
    EXPECT_TRUE(tetik.gosterilen());
    isle(200);
    EXPECT_FALSE(tetik.gosterilen());

    // A second event within the delay drops the first; a change without an
    // event leaves the pending card as planned.
    degerler = {2, 0, 0, 0};
    // The event at 0 ms is dropped when another event comes at 300 ms. At 600 ms nothing is shown
    // yet. The eventless change at 600 ms keeps the pending card, which appears at 800 ms, 500 ms
    // after the second event.
    tetik.guncelle();
    isle(300);
    degerler = {3, 0, 0, 0};
    tetik.guncelle();
    isle(300);
    EXPECT_FALSE(tetik.gosterilen());
    degerler = {3, 1, 0, 0};
    tetik.guncelle();
    isle(200);
    ASSERT_TRUE(tetik.gosterilen());
    isle(3000);
    EXPECT_FALSE(tetik.gosterilen());

    // A length change brings no card.
    degerler = {5, 0, 0, 0, 0};
    tetik.guncelle();
    isle(1000);
    EXPECT_FALSE(tetik.gosterilen());

    // The card pops up and fades out.
    EXPECT_NEAR(OlayTetik::kartOlcegi(0), 0.2, 1e-9);
    EXPECT_NEAR(OlayTetik::kartOlcegi(0.5), 1.0, 1e-2);
    EXPECT_EQ(OlayTetik::kartOpakligi(0.85), 1.0);
    EXPECT_EQ(OlayTetik::kartOpakligi(1.0), 0.0);
}

TEST_F(TahtaAnimasyonlari, ARollHoldsTheLockFor2080Ms)
{
    // Built with dice already set, the scene shows nothing. Setting the same dice again is not a
    // roll either; only clearing them first makes {3, 4} a new roll.
    ZarSahnesi sahne({3, 4}, new QWidget);
    sahne.resize(400, 400);
    // Dice already rolled when it is built: no big dice.
    EXPECT_FALSE(sahne.gosterilen());
    sahne.zarlarAyarla({3, 4});
    EXPECT_FALSE(sahne.gosterilen());

    sahne.zarlarAyarla({});
    sahne.zarlarAyarla({3, 4});
    ASSERT_TRUE(sahne.gosterilen());
    ASSERT_TRUE(sahne.buyukZar());
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    isle(400);
    // The big dice finish their own animation within 400 ms, while the lock is held much longer.
    EXPECT_EQ(sahne.buyukZar()->t(), 1.0);
    // The same dice again: nothing new.
    sahne.zarlarAyarla({3, 4});
    isle(1660);
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    EXPECT_TRUE(sahne.gosterilen());
    isle(40);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    EXPECT_FALSE(sahne.gosterilen());
}

TEST_F(TahtaAnimasyonlari, ADiceSceneLeavingMidRollFreesTheLock)
{
    // Starting from no dice, {6} counts as a roll. Destroying the scene frees the lock at once,
    // not when the roll would have ended.
    auto sahne = std::make_unique<ZarSahnesi>(TahtaDegerleri{}, new QWidget);
    sahne->zarlarAyarla({6});
    isle(500);
    EXPECT_TRUE(ZarKilit::ben().mesgul());
    sahne.reset();
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    isle(3000);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
}

TEST_F(TahtaAnimasyonlari, CardDiceWithoutFlagsShowTheFacesAtOnce)
{
    // With both flags false, faces show immediately, even after a change. Two dice ask for 116 by
    // 64.
    Zar sabit({2, 5}, false, false);
    EXPECT_EQ(sabit.x(), 1.0);
    EXPECT_FALSE(sabit.oynuyor());
    sabit.zarlarAyarla({1, 1});
    EXPECT_EQ(sabit.x(), 1.0);
    EXPECT_FALSE(sabit.oynuyor());
    EXPECT_EQ(sabit.sizeHint(), QSize(116, 64));

    // With both flags set, the dice animate and finish within 820 ms. A change of faces starts
    // them playing again.
    Zar oynayan({2, 5}, true, true);
    EXPECT_TRUE(oynayan.oynuyor());
    isle(820);
    EXPECT_EQ(oynayan.x(), 1.0);
    oynayan.zarlarAyarla({4});
    EXPECT_TRUE(oynayan.oynuyor());
    EXPECT_EQ(Zar({}, true, true).sizeHint().height(), 66);
}

TEST_F(TahtaAnimasyonlari, PicturesOfTheCardAndTheBigDice)
{
    // The white parent makes unpainted pixels white, so painted ones differ from white.
    auto* zemin = new QWidget;
    zemin->setStyleSheet(QStringLiteral("background: white"));
    auto bulucu = [](const TahtaDegerleri&, const TahtaDegerleri&) -> std::optional<ZarOlay> {
        return ZarOlay{QStringLiteral("kaz"), QStringLiteral("Kaz"), QStringLiteral("Bir kez daha"), true};
    };
    // A zero delay and an event on every change, so the card is up by 1000 ms.
    OlayTetik tetik([this] { return degerler; }, bulucu, [] { return 0; }, zemin);
    tetik.resize(600, 400);
    tetik.show();
    degerler = {1, 0, 0, 0};
    tetik.guncelle();
    isle(1000);
    const QImage kart = tetik.grab().toImage();
    kaydet(kart, QStringLiteral("tahta_olay_karti"));
    // The card covers the middle, not the corners.
    auto boyali = [](const QImage& resim, QRect alan) {
        int n = 0;
        for (int y = alan.top(); y <= alan.bottom(); ++y)
            for (int x = alan.left(); x <= alan.right(); ++x)
                n += renkFarki(resim.pixel(x, y), qRgb(255, 255, 255)) > 40;
        return n;
    };
    // At least 200 such pixels in the central 100 by 100 square, and none in the top-left 60 by 60
    // corner.
    EXPECT_GT(boyali(kart, QRect(250, 150, 100, 100)), 200);
    EXPECT_EQ(boyali(kart, QRect(0, 0, 60, 60)), 0);

    ZarSahnesi sahne({}, new QWidget);
    sahne.resize(600, 400);
    sahne.show();
    // Going from no dice to {3, 5} starts a roll that is still on screen at 1000 ms.
    sahne.zarlarAyarla({3, 5});
    isle(1000);
    const QImage zar = sahne.grab().toImage();
    kaydet(zar, QStringLiteral("tahta_buyuk_zar"));
    // The dice stand in the lower right corner.
    const QColor yuz(0xFFFFF59D);
    // True as soon as any pixel in the area is within 40 of the face colour.
    auto yuzVar = [&](QRect alan) {
        for (int y = alan.top(); y <= alan.bottom(); ++y)
            for (int x = alan.left(); x <= alan.right(); ++x)
                if (renkFarki(zar.pixel(x, y), yuz.rgb()) < 40)
                    return true;
        return false;
    };
    // The bottom-right 200 by 120 area of the 600 by 400 scene must show a face; the top-left
    // quarter must not.
    EXPECT_TRUE(yuzVar(QRect(400, 280, 200, 120)));
    EXPECT_FALSE(yuzVar(QRect(0, 0, 300, 200)));
}

}  // namespace

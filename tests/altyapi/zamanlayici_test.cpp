/*
 * Tests the scheduler behind Sayac timers. SanalSaat installs itself as Zamanlayici::ben() while
 * it lives and moves only when ilerlet is called, so order, cancellation and restarts are checked
 * without waiting. QtZamanlayici runs on the real event loop and can be scaled to run faster,
 * which the last tests measure against real elapsed time.
 */
#include "altyapi/qt_zamanlayici.h"
#include "altyapi/sanal_saat.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SanalSaat, TimersFireInTimeOrderAndSameTimeInStartOrder)
{
    SanalSaat saat;
    std::string iz;
    Sayac a, b, c;
    a.birKez(300, [&] { iz += 'a'; });
    b.birKez(100, [&] { iz += 'b'; });
    // Has the same due time as b, so it fires after b because it was started later.
    c.birKez(100, [&] { iz += 'c'; });
    saat.ilerlet(99);
    EXPECT_EQ(iz, "");
    // Time reaches 100, so b and then c fire, while a waits until 300.
    saat.ilerlet(1);
    EXPECT_EQ(iz, "bc");
    EXPECT_FALSE(b.aktif());
    saat.ilerlet(1000);
    EXPECT_EQ(iz, "bca");
    // Time advances by the full amount even after every timer has fired: 100 + 1000 = 1100.
    EXPECT_EQ(saat.simdi(), 1100);
}

TEST(SanalSaat, PeriodicTimerCanCancelItselfAndRestartFromCallback)
{
    SanalSaat saat;
    Sayac periyodik, tek;
    int tik = 0;
    // Cancels itself from inside its own third tick, and no tick follows.
    periyodik.periyodik(1000, [&] {
        if (++tik == 3)
            periyodik.iptal();
    });
    saat.ilerlet(10'000);
    EXPECT_EQ(tik, 3);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);

    int yeniden = 0;
    // Each run restarts the same counter from inside its callback until the fourth run, so runs
    // come at 50, 100, 150 and 200.
    std::function<void()> bas = [&] {
        if (++yeniden < 4)
            tek.birKez(50, bas);
    };
    tek.birKez(50, bas);
    saat.ilerlet(1000);
    EXPECT_EQ(yeniden, 4);
}

TEST(SanalSaat, DestroyedCounterCancelsAndClockRestoresPreviousScheduler)
{
    Zamanlayici* onceki = &Zamanlayici::ben();
    {
        SanalSaat saat;
        EXPECT_EQ(&Zamanlayici::ben(), &saat);
        bool calisti = false;
        {
            Sayac s;
            // The counter is destroyed before its 10 ms pass and takes its timer with it.
            s.birKez(10, [&] { calisti = true; });
        }
        saat.ilerlet(100);
        EXPECT_FALSE(calisti);
        // The wall clock sits a fixed offset ahead of the virtual time.
        EXPECT_EQ(saat.duvarSaati() - saat.simdi(), 1'767'225'600'000);
    }
    EXPECT_EQ(&Zamanlayici::ben(), onceki);
}

TEST(SanalSaat, CounterThatOutlivesItsClockLeavesALaterClockAlone)
{
    Sayac eski;
    {
        SanalSaat ilk;
        eski.birKez(100, [] {});
    }
    SanalSaat ikinci;
    bool calisti = false;
    Sayac yeni;
    yeni.birKez(100, [&] { calisti = true; });
    // Ids restart on a new clock, so the old counter's id may match yeni's, and cancelling it must
    // not touch yeni.
    eski.iptal();  // its clock is gone; timer ids restart on the new one
    EXPECT_FALSE(eski.aktif());
    ikinci.ilerlet(100);
    EXPECT_TRUE(calisti);
}

TEST(QtZamanlayici, OneShotAndPeriodicRunOnTheEventLoop)
{
    Sayac tek, periyodik;
    bool tekCalisti = false;
    int tik = 0;
    tek.birKez(20, [&] { tekCalisti = true; });
    periyodik.periyodik(5, [&] { ++tik; });
    QElapsedTimer kronometre;
    kronometre.start();
    // Spins the real event loop until both timers have fired, giving up after five seconds.
    while ((!tekCalisti || tik < 3) && kronometre.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    periyodik.iptal();
    EXPECT_TRUE(tekCalisti);
    EXPECT_GE(tik, 3);
    EXPECT_GE(Zamanlayici::ben().simdi(), 0);
}

// A scaled scheduler (the test peers' fast time): a long timer fires after a
// fraction of its length and both clocks run that many times as fast.
TEST(QtZamanlayici, AScaleRunsTimeThatManyTimesFaster)
{
    QtZamanlayici hizli(50);
    // Installed for this test and removed before the asserts, so a failure cannot leave it in
    // place for later tests.
    Zamanlayici::kur(&hizli);
    const qint64 ilkDuvar = hizli.duvarSaati();
    Sayac tek;
    bool calisti = false;
    tek.birKez(2000, [&] { calisti = true; });
    QElapsedTimer kronometre;
    kronometre.start();
    // At 50 times speed, the 2000 ms timer should fire after about 40 ms of real time; 1900 ms is
    // the limit.
    while (!calisti && kronometre.elapsed() < 1900)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    const qint64 gercek = kronometre.elapsed();
    Zamanlayici::kur(nullptr);
    ASSERT_TRUE(calisti) << "2000 ms at 50x did not fire within 1900 ms";
    // Both clocks must have run at least the timer's 2000 ms. The upper bound allows 50 ms of real
    // slack, scaled: (gercek + 50) * 50.
    EXPECT_GE(hizli.simdi(), 2000);
    EXPECT_GE(hizli.duvarSaati() - ilkDuvar, 2000);
    // The scaled clocks stay within what the real time elapsed allows.
    EXPECT_LE(hizli.simdi(), (gercek + 50) * 50);
}

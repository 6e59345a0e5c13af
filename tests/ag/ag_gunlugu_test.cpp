/*
 * Tests the log singleton on the virtual clock. Each line is prefixed with its local HH:MM:SS
 * time, only the newest 200 lines are kept, and every write and every clear notifies the
 * listeners. Each case clears the log first because the singleton outlives the cases.
 */
#include "ag/ag_gunlugu.h"

#include "altyapi/sanal_saat.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Built from local time, so the expected prefix does not depend on the time zone.
qint64 yerelSaat(int saat, int dakika, int saniye)
{
    return QDateTime(QDate(2026, 3, 1), QTime(saat, dakika, saniye)).toMSecsSinceEpoch();
}

}  // namespace

TEST(AgGunlugu, SatirSaatVeMetinTasir)
{
    struct Durum {
        int saat, dakika, saniye;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {9, 5, 3, "09:05:03 Odaya katıldı"},
        {0, 0, 0, "00:00:00 Odaya katıldı"},
        {23, 59, 59, "23:59:59 Odaya katıldı"},
        {13, 7, 9, "13:07:09 Odaya katıldı"},
    };
    auto& gunluk = AgGunlugu::ben();
    for (const auto& d : durumlar) {
        // Each case sets the clock to its own time before the single write.
        SanalSaat saat(yerelSaat(d.saat, d.dakika, d.saniye));
        gunluk.temizle();
        gunluk.yaz(QStringLiteral("Odaya katıldı"));
        ASSERT_EQ(gunluk.satirlar().size(), 1);
        EXPECT_EQ(gunluk.satirlar().front(), QString::fromUtf8(d.beklenen));
    }
}

TEST(AgGunlugu, SonIkiYuzSatiriTutarVeHerYazistaBildirir)
{
    SanalSaat saat(yerelSaat(10, 0, 0));
    auto& gunluk = AgGunlugu::ben();
    gunluk.temizle();

    QObject baglam;
    int bildirim = 0;
    gunluk.dinle(&baglam, [&] { ++bildirim; });

    // 201 writes one second apart: the first line is dropped, the oldest kept is "2" at 10:00:01,
    // and the last is "201" at 10:03:20, 200 s after the start.
    for (int i = 1; i <= 201; ++i) {
        gunluk.yaz(QString::number(i));
        saat.ilerlet(1000);
    }
    EXPECT_EQ(bildirim, 201);
    ASSERT_EQ(gunluk.satirlar().size(), 200);
    EXPECT_EQ(gunluk.satirlar().front(), QStringLiteral("10:00:01 2"));
    EXPECT_EQ(gunluk.satirlar().back(), QStringLiteral("10:03:20 201"));

    gunluk.temizle();
    EXPECT_TRUE(gunluk.satirlar().isEmpty());
    // Clearing notifies too, so the count becomes 202.
    EXPECT_EQ(bildirim, 202);
}

#include "yayin/senkron_yoneticisi.h"

#include "altyapi/sanal_saat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString oynuyor = QStringLiteral("PLAYING");

}  // namespace

TEST(SenkronYoneticisi, IlkOrnekVeTamSaniyeDuzeltmesi)
{
    SenkronYoneticisi s;
    EXPECT_FALSE(s.tahmin().has_value());
    s.ornek(oynuyor, 10.0, 7);
    ASSERT_TRUE(s.tahmin().has_value());
    EXPECT_DOUBLE_EQ(*s.tahmin(), 2.5);

    // A fractional position ends the whole-seconds assumption; the median of
    // [2.5, 3.6] is the upper one, and the estimate rises by 0.5 × 2 s.
    s.ornek(oynuyor, 12.0, 8.4);
    EXPECT_FALSE(s.tamSaniye());
    EXPECT_NEAR(s.ornekler().back(), 3.6, 1e-12);
    EXPECT_NEAR(*s.tahmin(), 3.5, 1e-12);
}

TEST(SenkronYoneticisi, DususYavasVeHedefinAltinaInmez)
{
    SenkronYoneticisi s;
    s.ornek(oynuyor, 10.0, 5.5);  // 4.5
    s.ornek(oynuyor, 12.0, 9.5);  // 2.5: median of two is the upper, 4.5
    EXPECT_DOUBLE_EQ(*s.tahmin(), 4.5);
    s.ornek(oynuyor, 14.0, 11.5);  // [4.5, 2.5, 2.5] -> 2.5: falls 0.1 × 2
    EXPECT_NEAR(*s.tahmin(), 4.3, 1e-12);
    s.ornek(oynuyor, 44.0, 41.5);  // a 30 s gap counts as 10 s: 4.3 - 1.0
    EXPECT_NEAR(*s.tahmin(), 3.3, 1e-12);
    s.ornek(oynuyor, 54.0, 51.5);  // 3.3 - 1.0 would pass the target 2.5
    EXPECT_NEAR(*s.tahmin(), 2.5, 1e-12);
}

TEST(SenkronYoneticisi, TakilmaYalnizYukariItebilir)
{
    struct Durum {
        const char* ad;
        QString durum;
        double konum;
    };
    const Durum durumlar[] = {
        {"duraklamis", QStringLiteral("PAUSED_PLAYBACK"), 20.0},
        {"ayni konum", oynuyor, 7.0},
        {"geri konum", oynuyor, 6.0},
        {"kucuk harf", QStringLiteral("playing"), 20.0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        SenkronYoneticisi bos;
        bos.ornek(d.durum, 30.0, d.konum);
        if (d.durum != oynuyor) {
            EXPECT_EQ(bos.takilma(), 1);
            EXPECT_FALSE(bos.tahmin().has_value());  // a stuck sample never makes the first estimate
        }

        SenkronYoneticisi s;
        s.ornek(oynuyor, 10.0, 7.0);  // 2.5
        s.ornek(d.durum, 12.0, d.konum);
        EXPECT_EQ(s.takilma(), 1);
        EXPECT_EQ(s.ornekler().size(), 1u);
        // The raw gap lies above: the estimate rises by at most 0.5 × 2 s.
        const double hedef = 12.0 - d.konum;
        EXPECT_DOUBLE_EQ(*s.tahmin(), hedef > 2.5 ? std::min(3.5, hedef) : 2.5);
    }

    // A gap below the estimate never lowers it while stuck.
    SenkronYoneticisi s;
    s.ornek(oynuyor, 10.0, 5.0);  // 4.5
    s.ornek(QStringLiteral("STOPPED"), 20.0, 19.0);
    EXPECT_DOUBLE_EQ(*s.tahmin(), 4.5);
    s.ornek(QStringLiteral("STOPPED"), 21.0, 19.0);
    EXPECT_EQ(s.takilma(), 2);
    s.ornek(oynuyor, 22.0, 20.0);  // moving again
    EXPECT_EQ(s.takilma(), 0);
}

TEST(SenkronYoneticisi, NegatifOrnekSifirVePencereBes)
{
    SenkronYoneticisi s;
    s.ornek(oynuyor, 10.0, 11.2);  // the TV ahead of the clock
    EXPECT_FALSE(s.tamSaniye());
    EXPECT_DOUBLE_EQ(s.ornekler().back(), 0.0);
    EXPECT_DOUBLE_EQ(*s.tahmin(), 0.0);

    SenkronYoneticisi alti;
    const double konumlar[] = {2.25, 13.5, 13.75, 14.0, 15.5, 16.25};
    double t = 12.0;
    for (double k : konumlar)
        alti.ornek(oynuyor, t++, k);
    // The first of the six (9.75) is gone; -0.5 counted as 0.
    EXPECT_EQ(alti.ornekler(), (std::vector<double>{0.0, 0.25, 1.0, 0.5, 0.75}));
    // The upper median stayed at 9.75 for two samples, then fell 0.1 s per second.
    EXPECT_NEAR(*alti.tahmin(), 9.75 - 0.1 * 4, 1e-9);
}

TEST(SenkronYoneticisi, SifirlaHepsiniUnutur)
{
    SenkronYoneticisi s;
    s.ornek(oynuyor, 10.0, 8.5);
    s.ornek(QStringLiteral("PAUSED_PLAYBACK"), 12.0, 8.5);
    s.sifirla();
    EXPECT_FALSE(s.tahmin().has_value());
    EXPECT_TRUE(s.ornekler().empty());
    EXPECT_EQ(s.takilma(), 0);
    EXPECT_TRUE(s.tamSaniye());
    // The last position is forgotten too: an earlier position is accepted again.
    s.ornek(oynuyor, 3.0, 1.0);
    EXPECT_DOUBLE_EQ(*s.tahmin(), 1.5);
}

TEST(SenkronYoneticisi, SayiOlmayanOrneklerYokSayilir)
{
    // A TV's odd answer (NaN, an infinite time or position) must not reach the
    // median window: the same samples with and without them give the same state.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sonsuz = std::numeric_limits<double>::infinity();
    const std::pair<double, double> bozuklar[] = {{nan, 7.0}, {12.0, nan}, {sonsuz, 3.0}, {20.0, -sonsuz}, {nan, nan}};
    const std::pair<double, double> dogrular[] = {{10.0, 7.0}, {12.0, 8.4}, {14.0, 11.5}, {16.0, 13.5}};
    SenkronYoneticisi temiz;
    SenkronYoneticisi karisik;
    for (const auto& [t, konum] : dogrular) {
        for (const auto& [bt, bk] : bozuklar) {
            karisik.ornek(oynuyor, bt, bk);
            karisik.ornek(QStringLiteral("STOPPED"), bt, bk);
        }
        temiz.ornek(oynuyor, t, konum);
        karisik.ornek(oynuyor, t, konum);
    }
    EXPECT_EQ(karisik.ornekler(), temiz.ornekler());
    ASSERT_TRUE(karisik.tahmin().has_value());
    EXPECT_EQ(*karisik.tahmin(), *temiz.tahmin());
    EXPECT_EQ(karisik.takilma(), 0);
    EXPECT_EQ(karisik.tamSaniye(), temiz.tamSaniye());

    // Nothing but bad samples leaves no estimate.
    SenkronYoneticisi bos;
    for (const auto& [t, konum] : bozuklar)
        bos.ornek(oynuyor, t, konum);
    EXPECT_FALSE(bos.tahmin().has_value());
    EXPECT_TRUE(bos.ornekler().empty());
}

// The estimator fed as the position poll feeds it: the stream clock runs on
// the virtual clock, the TV plays 3 s behind, reporting whole seconds, then
// stalls for 10 s and catches up with a larger lag.
TEST(SenkronYoneticisi, SanalSaatleCanliAkis)
{
    SanalSaat saat;
    SenkronYoneticisi s;
    Sayac yoklama;
    double tvKonumu = 0;
    bool takildi = false;
    yoklama.periyodik(2000, [&] {
        const double t = static_cast<double>(saat.simdi()) / 1000.0;
        if (!takildi)
            tvKonumu = std::max(0.0, std::floor(t - 3.0));
        s.ornek(takildi ? QStringLiteral("TRANSITIONING") : oynuyor, t, tvKonumu);
    });

    saat.ilerlet(30000);
    ASSERT_TRUE(s.tahmin().has_value());
    EXPECT_NEAR(*s.tahmin(), 2.5, 1e-9);  // 3 s behind, less the half second of rounding
    EXPECT_EQ(s.takilma(), 0);

    takildi = true;
    saat.ilerlet(10000);
    EXPECT_EQ(s.takilma(), 5);
    const double takiliyken = *s.tahmin();
    EXPECT_NEAR(takiliyken, 2.5 + 0.5 * 10, 1e-9);  // raw gap grew by 10 s; rise capped at 0.5 s/s

    // Playing again, now 13 s behind: the median moves there at the third
    // sample (falling meanwhile), and the estimate follows at 0.5 s/s.
    takildi = false;
    yoklama.periyodik(2000, [&] {
        const double t = static_cast<double>(saat.simdi()) / 1000.0;
        s.ornek(oynuyor, t, std::floor(t - 13.0));
    });
    saat.ilerlet(20000);
    EXPECT_EQ(s.takilma(), 0);
    EXPECT_NEAR(*s.tahmin(), 12.5, 1e-9);
}

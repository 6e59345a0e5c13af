// The encoder and muxer without threads or channels: the chunks it cuts,
// their kinds, the key frames, the PCR interval and the fill rate, read back
// packet by packet.
#include "ornek_resim.h"
#include "ts_denetimi.h"

#include "kodlayici/ts_kodlayici.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Kodlanan {
    std::vector<std::vector<QByteArray>> kareler;  // the chunks of each frame

    QByteArray akis() const
    {
        QByteArray ts;
        for (const auto& parcalar : kareler)
            for (const QByteArray& p : parcalar)
                ts += p.mid(1);
        return ts;
    }
};

// sn seconds of a moving picture, a key frame asked for at frame anahtarda.
Kodlanan kodla(const KodlayiciAyari& ayar, double sn, qint64 dolguBps = 0, int anahtarda = -1)
{
    TsKodlayici kodlayici(ayar, 640, 360);
    Kodlanan sonuc;
    const int n = int(std::lround(sn * ayar.fps));
    for (int i = 0; i < n; ++i) {
        kodlayici.resimAl(ornekRgba(640, 360, i), 640, 360);
        sonuc.kareler.push_back(kodlayici.kodla(i, i == anahtarda, dolguBps));
    }
    return sonuc;
}

// The chunk's packets before its first video packet carry the PAT and the PMT.
bool tablolarOnde(const QByteArray& parca)
{
    bool pat = false;
    bool pmt = false;
    for (qsizetype i = 1; i + TsKodlayici::paketBoyu <= parca.size(); i += TsKodlayici::paketBoyu) {
        const int pid = tsPid(parca.constData() + i);
        if (pid == 0x100)
            break;
        pat = pat || pid == 0;
        pmt = pmt || pid == 0x1000;
    }
    return pat && pmt;
}

struct Durum {
    int fps;
    int gopMs;
    int pcrMs;
    double enUzunPcrMs;  // what a receiver sees at most between two PCRs
};

class TsKodlayiciAyarlari : public ::testing::TestWithParam<Durum> {};

}  // namespace

TEST_P(TsKodlayiciAyarlari, HerKareBirParcaAnahtarKarelerBaslangicVePcrAraligiTutar)
{
    const Durum d = GetParam();
    const Kodlanan k = kodla({d.fps, 1'500'000, d.gopMs, d.pcrMs}, 3.0);
    const int aralik = int(std::lround(d.gopMs * d.fps / 1000.0));
    for (std::size_t i = 0; i < k.kareler.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(k.kareler[i].size(), 1u) << "one chunk per frame, no fill asked for";
        const QByteArray& parca = k.kareler[i][0];
        const bool anahtar = i % aralik == 0;
        EXPECT_EQ(parca[0], anahtar ? TsKodlayici::baslangicParcasi : TsKodlayici::normalParca);
        EXPECT_EQ((parca.size() - 1) % TsKodlayici::paketBoyu, 0);
        // A viewer starting at a start chunk gets the tables (SDT, PAT,
        // PMT) before the frame.
        if (anahtar) {
            EXPECT_TRUE(tablolarOnde(parca));
        }
    }
    const TsOzeti ozet = tsOzeti(k.akis());
    EXPECT_TRUE(ozet.hizali);
    EXPECT_EQ(ozet.sureklilikHatasi, 0);
    EXPECT_EQ(ozet.bosPaket, 0);
    ASSERT_GE(ozet.pcrSn.size(), 10u);
    EXPECT_LE(ozet.enUzunPcrAraligiMs(), d.enUzunPcrMs);
}

INSTANTIATE_TEST_SUITE_P(Ayarlar, TsKodlayiciAyarlari,
                         ::testing::Values(Durum{25, 500, 200, 200.5}, Durum{30, 250, 50, 50.5},
                                           Durum{10, 1000, 100, 100.5},
                                           // PCRs come with frames: one with each.
                                           Durum{10, 1000, 50, 100.5},
                                           // 0: the muxer's own choice, under 100 ms.
                                           Durum{25, 500, 0, 100.5}));

TEST(TsKodlayici, IstenenAnahtarKareBaslangicParcasidir)
{
    const Kodlanan k = kodla({25, 1'500'000, 10'000, 200}, 1.0, 0, 13);
    for (std::size_t i = 0; i < k.kareler.size(); ++i)
        EXPECT_EQ(k.kareler[i][0][0], i == 0 || i == 13 ? TsKodlayici::baslangicParcasi : TsKodlayici::normalParca)
            << i;
    EXPECT_EQ(tsOzeti(k.akis()).sureklilikHatasi, 0);
}

TEST(TsKodlayici, DolguAkisiIstenenHizaBosPaketlerleTamamlar)
{
    for (const qint64 dolgu : {3'000'000LL, 6'000'000LL}) {
        SCOPED_TRACE(dolgu);
        const Kodlanan k = kodla({25, 1'500'000, 500, 200}, 4.0, dolgu);
        qint64 bayt = 0;
        for (const auto& parcalar : k.kareler) {
            for (const QByteArray& p : parcalar) {
                bayt += p.size() - 1;
                if (p[0] == TsKodlayici::atlanabilirParca) {
                    EXPECT_EQ(tsOzeti(p.mid(1)).bosPaket, (p.size() - 1) / TsKodlayici::paketBoyu);
                }
            }
        }
        EXPECT_NEAR(double(bayt) * 8 / 4.0, double(dolgu), 0.05 * double(dolgu));
        const TsOzeti ozet = tsOzeti(k.akis());
        EXPECT_GT(ozet.bosPaket, 0);
        EXPECT_EQ(ozet.sureklilikHatasi, 0);
    }
}

TEST(TsKodlayici, TekBoyutKirpilirBaskaBoyuttakiResimOlceklenir)
{
    TsKodlayici kodlayici({25, 1'500'000, 500, 200}, 641, 361);
    EXPECT_EQ(kodlayici.genislik(), 640);
    EXPECT_EQ(kodlayici.yukseklik(), 360);
    kodlayici.resimAl(ornekRgba(320, 180, 0), 320, 180);
    EXPECT_FALSE(kodlayici.kodla(0, false, 0).empty());
    EXPECT_THROW(kodlayici.resimAl(QByteArray(10, 'x'), 320, 180), std::invalid_argument);
}

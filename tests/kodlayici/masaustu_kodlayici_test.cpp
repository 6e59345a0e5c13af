// The desktop's native side through the channels, as the casting service
// calls it: the answers, the chunks of a run on the UI thread and in order,
// the key frame on demand, the end of a run and the full queue that holds a
// frame's answer back. Real time: the worker keeps to its own clock.
#include "ornek_resim.h"
#include "ts_denetimi.h"

#include "ag/olay_dongusu.h"

#include "kodlayici/kodlama_iscisi.h"
#include "kodlayici/masaustu_kodlayici.h"
#include "kodlayici/ts_kodlayici.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

const YerelKanal kodlayiciKanali(QStringLiteral("kovirta/kodlayici"));

QVariantMap ayar(int fps, int gopMs)
{
    return {{"fps", fps}, {"bps", 1'500'000}, {"gop", gopMs}, {"pcr", 200}};
}

QVariantMap kare(int g, int y, int no)
{
    return {{"rgba", ornekRgba(g, y, no)}, {"g", g}, {"y", y}};
}

class MasaustuKodlayiciTest : public ::testing::Test {
protected:
    // A call and its answer, which comes on the event loop.
    KanalYaniti cagir(const QString& yontem, const QVariant& argumanlar = {})
    {
        std::optional<KanalYaniti> yanit;
        kodlayiciKanali.cagir(yontem, argumanlar, [&](const KanalYaniti& y) { yanit = y; });
        EXPECT_TRUE(olanaKadarBekle([&] { return yanit.has_value(); })) << yontem.toStdString();
        return yanit.value_or(KanalYaniti{{}, QStringLiteral("yanit yok")});
    }

    void dinle()
    {
        abonelik = YerelOlayKanali(QStringLiteral("kovirta/ts")).dinle([this](const QVariant& olay) {
            arayuzde = arayuzde && QThread::currentThread() == QCoreApplication::instance()->thread();
            parcalar.push_back(olay.toByteArray());
        });
    }

    int parcaSayisi(char tur) const
    {
        return int(std::count_if(parcalar.begin(), parcalar.end(), [tur](const QByteArray& p) { return p[0] == tur; }));
    }

    QByteArray akis(std::size_t ilk = 0) const
    {
        QByteArray ts;
        for (std::size_t i = ilk; i < parcalar.size(); ++i)
            ts += parcalar[i].mid(1);
        return ts;
    }

    MasaustuKodlayici kodlayici;
    YerelOlayKanali::Abonelik abonelik;
    std::vector<QByteArray> parcalar;
    bool arayuzde = true;
};

struct HataliCagri {
    const char* yontem;
    QVariant argumanlar;
    const char* hata;
};

}  // namespace

TEST_F(MasaustuKodlayiciTest, HataliCagrilarNedeniSoyleyenMetinleYanitlanir)
{
    const std::vector<HataliCagri> durumlar{
        {"kare", kare(64, 36, 0), "Kodlayici ayarlanmadi"},
        {"ayar", QVariantMap{{"fps", 25}}, "Ayar eksik: fps, bps, gop ve pcr tamsayi olmali"},
        {"ayar", QVariantMap{{"fps", "25"}, {"bps", 1000000}, {"gop", 500}, {"pcr", 0}},
         "Ayar eksik: fps, bps, gop ve pcr tamsayi olmali"},
        {"ayar", ayar(0, 500), "fps 1 ile 60 arasinda olmali"},
        {"ayar", QVariantMap{{"fps", 25}, {"bps", 1500000}, {"gop", 0}, {"pcr", 200}},
         "Gecersiz ayar: bps 1500000, gop 0, pcr 200"},
        {"dolgu", QVariantMap{{"bps", -1}}, "Dolgu: bps sifir ya da pozitif tamsayi olmali"},
        {"kare", QVariantMap{{"rgba", QByteArray(10, 'x')}, {"g", 64}, {"y", 36}},
         "Kare 64x36 icin 9216 bayt olmali, 10 geldi"},
        {"kare", QVariantMap{{"rgba", QByteArray(4, 'x')}, {"g", 1}, {"y", 1}}, "Kare boyutu gecersiz: 1x1"},
        {"kare", QVariantMap{{"g", 64}, {"y", 36}}, "Kare eksik: rgba baytlari, g ve y olmali"},
        {"sar", {}, "Bilinmeyen yontem: sar"},
    };
    for (const HataliCagri& d : durumlar) {
        SCOPED_TRACE(d.hata);
        const KanalYaniti yanit = cagir(QString::fromLatin1(d.yontem), d.argumanlar);
        EXPECT_EQ(yanit.hata, QString::fromUtf8(d.hata));
    }
    EXPECT_FALSE(kodlayici.calisiyor());

    // Every other channel fails as with no native side at all.
    std::optional<KanalYaniti> yanit;
    agKanali().cagir(QStringLiteral("multicastKilidi"), {}, [&](const KanalYaniti& y) { yanit = y; });
    ASSERT_TRUE(olanaKadarBekle([&] { return yanit.has_value(); }));
    EXPECT_EQ(yanit->hata, QStringLiteral("Yerel taraf yok: multicastKilidi (kovirta/ag)"));
}

TEST_F(MasaustuKodlayiciTest, CalismaParcalariSiraylaArayuzdeGelirAnahtarKareIstenirDurdurmaBitirir)
{
    // Key frames only when asked for (and the first).
    ASSERT_TRUE(cagir(QStringLiteral("ayar"), ayar(25, 60'000)).basarili());
    ASSERT_TRUE(cagir(QStringLiteral("dolgu"), QVariantMap{{"bps", 0}}).basarili());
    dinle();
    EXPECT_TRUE(kodlayici.calisiyor());
    // Fewer pictures than frames: the stream repeats the last one at its rate.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(cagir(QStringLiteral("kare"), kare(320, 180, i)).basarili());
    ASSERT_TRUE(olanaKadarBekle([&] { return parcalar.size() >= 25; }));
    EXPECT_EQ(parcalar.front()[0], TsKodlayici::baslangicParcasi);
    EXPECT_EQ(parcaSayisi(TsKodlayici::baslangicParcasi), 1);

    ASSERT_TRUE(cagir(QStringLiteral("anahtarKare")).basarili());
    ASSERT_TRUE(olanaKadarBekle([&] { return parcaSayisi(TsKodlayici::baslangicParcasi) == 2; }));
    TsOzeti ozet = tsOzeti(akis());
    EXPECT_EQ(ozet.sureklilikHatasi, 0);
    EXPECT_TRUE(ozet.hizali);
    EXPECT_TRUE(arayuzde);

    // The run ends: the worker and its encoder go. The next run's first
    // chunk is its own start: none of the old run's arrives after it.
    ASSERT_TRUE(cagir(QStringLiteral("durdur")).basarili());
    EXPECT_FALSE(kodlayici.calisiyor());
    EXPECT_EQ(cagir(QStringLiteral("kare"), kare(320, 180, 0)).hata, QStringLiteral("Kodlayici ayarlanmadi"));
    const std::size_t once = parcalar.size();
    ASSERT_TRUE(cagir(QStringLiteral("ayar"), ayar(25, 500)).basarili());
    ASSERT_TRUE(cagir(QStringLiteral("kare"), kare(640, 360, 0)).basarili());
    ASSERT_TRUE(olanaKadarBekle([&] { return parcalar.size() >= once + 20; }));
    std::size_t ilk = once;
    while (ilk < parcalar.size() && parcalar[ilk][0] != TsKodlayici::baslangicParcasi)
        ++ilk;
    EXPECT_EQ(ilk, once) << "a chunk of the ended run came after it";
    ozet = tsOzeti(akis(once));
    EXPECT_EQ(ozet.sureklilikHatasi, 0);
}

TEST_F(MasaustuKodlayiciTest, DoluKuyruktaKareninYanitiYerAcilanaKadarBekler)
{
    // One frame a second: the worker takes the first picture at once, the
    // next one a second later.
    ASSERT_TRUE(cagir(QStringLiteral("ayar"), ayar(1, 1000)).basarili());
    dinle();
    ASSERT_TRUE(cagir(QStringLiteral("kare"), kare(64, 36, 0)).basarili());
    ASSERT_TRUE(olanaKadarBekle([&] { return !parcalar.empty(); }));

    std::vector<std::optional<KanalYaniti>> yanitlar(KodlamaIscisi::kuyrukSiniri + 1);
    for (std::size_t i = 0; i < yanitlar.size(); ++i)
        kodlayiciKanali.cagir(QStringLiteral("kare"), kare(64, 36, int(i) + 1),
                              [&yanitlar, i](const KanalYaniti& y) { yanitlar[i] = y; });
    ASSERT_TRUE(olanaKadarBekle([&] { return yanitlar[KodlamaIscisi::kuyrukSiniri - 1].has_value(); }));
    EXPECT_FALSE(yanitlar.back().has_value()) << "answered while the queue was full";
    ASSERT_TRUE(olanaKadarBekle([&] { return yanitlar.back().has_value(); }));
    for (const auto& yanit : yanitlar)
        EXPECT_TRUE(yanit->basarili());
}

// The live run on the virtual clock: the encoder's channels (a double stands
// in for the native side), the chunks to "/yayin.ts", the hand-over to a
// scripted renderer and the position poll that feeds the delay estimator.
#include "ham_istemci.h"
#include "yerel_sunucu.h"
#include "kanal_ikizi.h"
#include "sahte_tv.h"

#include "altyapi/sanal_saat.h"
#include "yayin/dlna_zarflari.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

QByteArray parca(char tur, const QByteArray& yuk)
{
    return QByteArray(1, tur) + yuk;
}

void tsGonder(const QVariant& p)
{
    YerelOlayKanali::yereldenOlay(QStringLiteral("kovirta/ts"), p);
}

QByteArray konumYaniti(const QByteArray& relTime)
{
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<u:GetPositionInfoResponse xmlns:u=\"urn:schemas-upnp-org:service:AVTransport:1\"><Track>1</Track>"
           "<TrackDuration>0:00:00</TrackDuration><RelTime>" + relTime + "</RelTime><AbsTime>NOT_IMPLEMENTED</AbsTime>"
           "</u:GetPositionInfoResponse></s:Body></s:Envelope>";
}

QByteArray durumYaniti(const QByteArray& durum)
{
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<u:GetTransportInfoResponse xmlns:u=\"urn:schemas-upnp-org:service:AVTransport:1\">" + durum
           + "<CurrentTransportStatus>OK</CurrentTransportStatus><CurrentSpeed>1</CurrentSpeed>"
             "</u:GetTransportInfoResponse></s:Body></s:Envelope>";
}

class CanliYayinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
        port = *sunucu.port();
        tv.govdeler[QStringLiteral("GetTransportInfo")] =
            durumYaniti("<CurrentTransportState>PLAYING</CurrentTransportState>");
        tv.govdeler[QStringLiteral("GetPositionInfo")] = konumYaniti("0:01:05.5");
    }
    // The background-service requests live for the whole run.
    void TearDown() override
    {
        servis.canliDurdurYerel();
        olaylariIsle();
    }

    QVector<KanalIkizi::Cagri> cagrilar(const QString& kanal, const QString& yontem) const
    {
        QVector<KanalIkizi::Cagri> liste;
        for (const auto& c : ikiz.cagrilar)
            if (c.kanal == kanal && c.yontem == yontem)
                liste.push_back(c);
        return liste;
    }
    qsizetype kodlayiciya(const QString& yontem) const
    {
        return cagrilar(QStringLiteral("kovirta/kodlayici"), yontem).size();
    }

    bool baslat()
    {
        std::optional<bool> sonuc;
        servis.canliBaslat([&](bool s) { sonuc = s; });
        olanaKadarBekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(false);
    }

    // Hands the stream to the scripted TV and waits, on the moving clock,
    // for the answer.
    std::optional<bool> tvyeVer(std::optional<bool>& sonuc, qint64 enFazlaMs = 2000)
    {
        servis.canliTvyeVer([&](bool s) { sonuc = s; });
        saatleBekle(saat, [&] { return sonuc.has_value(); }, enFazlaMs);
        return sonuc;
    }
    std::optional<bool> tvyeVer()
    {
        auto sonuc = std::make_shared<std::optional<bool>>();
        servis.canliTvyeVer([sonuc](bool s) { *sonuc = s; });
        saatleBekle(saat, [&] { return sonuc->has_value(); });
        return *sonuc;
    }

    SanalSaat saat;
    KanalIkizi ikiz;
    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    SahteTv tv;
    quint16 port = 0;
};

}  // namespace

TEST_F(CanliYayinTest, SunucuYokkenBaslamaz)
{
    KareSunucusu baglanmamis;
    YayinServisi baska(baglanmamis);
    std::optional<bool> sonuc;
    baska.canliBaslat([&](bool s) { sonuc = s; });
    EXPECT_EQ(sonuc, false);
    EXPECT_EQ(baska.sonHata, QStringLiteral("Sunucu hazir degil"));
    EXPECT_FALSE(baska.canli);
    baska.canliTvyeVer([&](bool s) { sonuc = s; });
    EXPECT_EQ(sonuc, false);
}

TEST_F(CanliYayinTest, BaslatmaKodlayiciyiAyarlarVeIkinciBaslatmaOncekiniBitirir)
{
    servis.canliAyarDegistir({.fps = 15, .bitKbps = 3000, .pcrMs = 0});
    servis.dolguMbps = 6;
    ASSERT_TRUE(baslat());
    EXPECT_TRUE(servis.canli);
    EXPECT_EQ(servis.yayinNo, 1);
    olaylariIsle();
    const auto ayar = cagrilar(QStringLiteral("kovirta/kodlayici"), QStringLiteral("ayar"));
    ASSERT_EQ(ayar.size(), 1);
    EXPECT_EQ(ayar[0].argumanlar.toMap(),
              (QVariantMap{{"fps", 15}, {"bps", 3'000'000}, {"gop", 500}, {"pcr", 0}}));
    const auto dolgu = cagrilar(QStringLiteral("kovirta/kodlayici"), QStringLiteral("dolgu"));
    ASSERT_EQ(dolgu.size(), 1);
    EXPECT_EQ(dolgu[0].argumanlar.toMap(), (QVariantMap{{"bps", 6'000'000}}));
    EXPECT_EQ(cagrilar(QStringLiteral("kovirta/ts"), QStringLiteral("listen")).size(), 1);
    const auto arkaPlan = cagrilar(QStringLiteral("kovirta/arkaplan"), QStringLiteral("baslat"));
    ASSERT_EQ(arkaPlan.size(), 1);
    EXPECT_EQ(arkaPlan[0].argumanlar.toMap().value("metin"), QString::fromUtf8("TV'ye yayın yapılıyor"));

    ASSERT_TRUE(baslat());
    olaylariIsle();
    EXPECT_EQ(servis.yayinNo, 2);
    EXPECT_EQ(kodlayiciya(QStringLiteral("durdur")), 1);
    EXPECT_EQ(cagrilar(QStringLiteral("kovirta/arkaplan"), QStringLiteral("durdur")).size(), 1);
    EXPECT_EQ(cagrilar(QStringLiteral("kovirta/ts"), QStringLiteral("cancel")).size(), 1);
    EXPECT_EQ(cagrilar(QStringLiteral("kovirta/ts"), QStringLiteral("listen")).size(), 2);
}

TEST_F(CanliYayinTest, KodlayicisizMasaustundeYayinYineDeAcilir)
{
    // No native side at all, as on a desktop: the settings fail, the run opens.
    YerelKanal::yerelTaraf.sifirla();
    std::optional<bool> sonuc;
    QString hata;
    servis.canliBaslat([&](bool s) {
        sonuc = s;
        hata = servis.sonHata;
    });
    ASSERT_TRUE(olanaKadarBekle([&] { return sonuc.has_value(); }));
    EXPECT_EQ(sonuc, true);
    EXPECT_TRUE(servis.canli);
    EXPECT_EQ(hata, QStringLiteral("Kodlayici ayari: Yerel taraf yok: ayar (kovirta/kodlayici)"));
    // The fill rate, sent without waiting, fails after it.
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.sonHata.startsWith(u"Dolgu: "); }));

    bool bitti = false;
    servis.canliKareYolla(QByteArray(16, '\0'), 2, 2, [&] { bitti = true; });
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
    EXPECT_EQ(servis.hataSayisi, 1);
    EXPECT_TRUE(servis.sonHata.startsWith(QStringLiteral("Kodlayici: "))) << servis.sonHata.toStdString();
    EXPECT_EQ(servis.kodlayiciyaKare, 0);
}

TEST_F(CanliYayinTest, YanitsizAyarBeklemesiSinirliDurdurmaBaslatmayiBitirir)
{
    ikiz.bekleyenler << QStringLiteral("ayar");
    std::optional<bool> sonuc;
    servis.canliBaslat([&](bool s) { sonuc = s; });
    olaylariIsle();
    saat.ilerlet(YayinServisi::kodlayiciBeklemesiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return sonuc.has_value(); }));
    EXPECT_EQ(sonuc, true);
    EXPECT_EQ(servis.sonHata, QStringLiteral("Kodlayici ayari: 5 sn yanit vermedi"));

    // Stopped while the settings are on their way: that start is over.
    servis.canliDurdurYerel();
    sonuc.reset();
    servis.canliBaslat([&](bool s) { sonuc = s; });
    servis.canliDurdurYerel();
    for (const auto& yanit : ikiz.bekleyenYanitlar)
        yanit({});
    ASSERT_TRUE(olanaKadarBekle([&] { return sonuc.has_value(); }));
    EXPECT_EQ(sonuc, false);
    EXPECT_FALSE(servis.canli);
    EXPECT_FALSE(sunucu.tsIstemciKancasi);
}

TEST_F(CanliYayinTest, KarelerKodlayiciyaTekTek)
{
    bool bitti = false;
    servis.canliKareYolla("rgba", 1, 1, [&] { bitti = true; });
    EXPECT_TRUE(bitti);  // no run: nothing happens
    ASSERT_TRUE(baslat());
    ikiz.cagrilar.clear();

    const struct {
        const char* ad;
        std::optional<KanalYaniti> yanit;  // none: never answered
        qint64 kabul, hata;
        const char* sonHata;
    } durumlar[] = {
        {"taken", KanalYaniti{}, 1, 0, ""},
        {"refused with a text", KanalYaniti{QStringLiteral("kuyruk dolu"), {}}, 1, 1, "Kodlayici: kuyruk dolu"},
        {"failed", KanalYaniti{{}, QStringLiteral("patladi")}, 1, 2, "Kodlayici: patladi"},
        {"no answer", std::nullopt, 1, 3, "Kodlayici 5 sn yanit vermedi (kare)"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ikiz.bekleyenler.clear();
        if (d.yanit)
            ikiz.yanitlar[QStringLiteral("kare")] = *d.yanit;
        else
            ikiz.bekleyenler << QStringLiteral("kare");
        bitti = false;
        servis.canliKareYolla(QByteArray(8, 'r'), 2, 1, [&] { bitti = true; });
        EXPECT_TRUE(servis.kodlayiciMesgul);
        // One frame at a time: the next one is dropped, not queued.
        servis.canliKareYolla("atlanan", 2, 1);
        if (!d.yanit)
            saat.ilerlet(YayinServisi::kodlayiciBeklemesiMs);
        ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
        EXPECT_FALSE(servis.kodlayiciMesgul);
        EXPECT_EQ(servis.kodlayiciyaKare, d.kabul);
        EXPECT_EQ(servis.hataSayisi, d.hata);
        EXPECT_EQ(servis.sonHata, QString::fromUtf8(d.sonHata));
    }
    EXPECT_EQ(servis.atlanan, 4);
    const auto kareler = cagrilar(QStringLiteral("kovirta/kodlayici"), QStringLiteral("kare"));
    ASSERT_EQ(kareler.size(), 4);
    EXPECT_EQ(kareler[0].argumanlar.toMap(), (QVariantMap{{"rgba", QByteArray(8, 'r')}, {"g", 2}, {"y", 1}}));
}

TEST_F(CanliYayinTest, ParcalarIzleyicilereVeSaniyelikHiz)
{
    ASSERT_TRUE(baslat());
    AkisIstemcisi izleyici(port, "/yayin.ts?s=1");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 1; }));
    olaylariIsle();
    // A new viewer asks the encoder for a key frame soon.
    EXPECT_EQ(kodlayiciya(QStringLiteral("anahtarKare")), 1);
    EXPECT_EQ(servis.tvBaglanmaMs, 0);  // nothing was handed to a TV

    const QByteArray yuk(250'000, 'v');
    tsGonder(parca(1, yuk));
    tsGonder(QByteArray("\x05"));  // kind byte alone: counted as produced, sent nowhere
    tsGonder(QVariant(42));  // not bytes: ignored
    EXPECT_EQ(servis.uretilenParca, 2);
    EXPECT_EQ(servis.uretilenBayt, 250'002);
    // Counted as sent once flushed to the kernel; the viewer reads it after.
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsGonderilen() == 250'000 && izleyici.govde.size() >= yuk.size(); }));
    EXPECT_EQ(izleyici.govde, yuk);

    saat.ilerlet(YayinServisi::hizAraligiMs);
    EXPECT_DOUBLE_EQ(servis.tvyeKbps, 2000);
    EXPECT_DOUBLE_EQ(servis.uretilenKbps, 2000.016);
    saat.ilerlet(YayinServisi::hizAraligiMs);
    EXPECT_DOUBLE_EQ(servis.tvyeKbps, 0);

    // After the run, chunks go nowhere and the viewers are gone.
    servis.canliDurdurYerel();
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 0);
    EXPECT_FALSE(YerelOlayKanali::yereldenOlay(QStringLiteral("kovirta/ts"), parca(1, "x")).basarili());
    EXPECT_EQ(servis.uretilenParca, 2);
}

TEST_F(CanliYayinTest, TvyeVermeVeBaglanmaSuresi)
{
    std::optional<bool> sonuc;
    servis.canliTvyeVer([&](bool s) { sonuc = s; });
    EXPECT_EQ(sonuc, false);  // no target

    servis.sec(tv.cihaz());
    ASSERT_TRUE(baslat());
    tv.gecikmeMs = 30;
    const qint64 baslangic = saat.simdi();
    sonuc.reset();
    qint64 yanitZamani = 0;
    servis.canliTvyeVer([&](bool s) {
        sonuc = s;
        yanitZamani = saat.simdi();
    });
    ASSERT_TRUE(saatleBekle(saat, [&] { return sonuc.has_value(); }));
    ASSERT_EQ(sonuc, true);
    ASSERT_EQ(tv.eylemler(), (QStringList{"Stop", "SetAVTransportURI", "Play"}));
    EXPECT_EQ(QString::fromUtf8(tv.istekler[1].govde),
              dlna::videoZarfi(*sunucu.yayinAdresi() + QStringLiteral("?s=1"), QStringLiteral("a")));
    EXPECT_GE(tv.istekler[1].zaman - tv.istekler[0].zaman, YayinServisi::durdurmaBeklemesiMs);
    // The answer time of Play, from its request to its answer: the request
    // went out after the answer to SetAVTransportURI (30 ms after that one
    // arrived) and arrived at the TV before the answer's 30 ms began. The
    // clock moves while the bytes travel, so only these bounds are exact.
    EXPECT_GE(servis.playYanitMs, std::max<qint64>(30, yanitZamani - tv.istekler[2].zaman));
    EXPECT_LE(servis.playYanitMs, yanitZamani - (tv.istekler[1].zaman + 30));
    EXPECT_TRUE(servis.sonHata.isEmpty());

    // The TV comes for the stream 2.5 s after the hand-over began; a second
    // viewer leaves the time as it is but asks for a key frame too.
    saat.ilerlet(baslangic + 2500 - saat.simdi());
    AkisIstemcisi ilk(port, yolu(tv.sonAdres()));
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvBaglanmaMs != 0; }));
    EXPECT_EQ(servis.tvBaglanmaMs, 2500);
    saat.ilerlet(100);
    AkisIstemcisi ikinci(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 2; }));
    olaylariIsle();
    EXPECT_EQ(servis.tvBaglanmaMs, 2500);
    EXPECT_EQ(kodlayiciya(QStringLiteral("anahtarKare")), 2);
}

TEST_F(CanliYayinTest, PlayGecikirseYayinSurerHataysaYanlis)
{
    servis.sec(tv.cihaz());
    ASSERT_TRUE(baslat());

    // Play unanswered for 4 s: the run goes on; the answer's fate shows later.
    tv.plan[QStringLiteral("Play")] = {SahteTv::Yanit::Sessiz};
    std::optional<bool> sonuc;
    tvyeVer(sonuc, 1000);
    EXPECT_FALSE(sonuc.has_value());
    ASSERT_EQ(tv.eylemler().last(), QStringLiteral("Play"));
    saat.ilerlet(YayinServisi::playBeklemesiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return sonuc.has_value(); }));
    EXPECT_EQ(sonuc, true);
    EXPECT_EQ(servis.sonHata,
              QStringLiteral("Play 4 sn yanit vermedi (TV akisi bekliyor olabilir); yayin suruyor"));
    EXPECT_EQ(servis.playYanitMs, 0);
    saat.ilerlet(DlnaIstemcisi::zamanAsimiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.playYanitMs == -1; }));
    EXPECT_EQ(servis.hataSayisi, 0);

    const struct {
        const char* eylem;
        const char* hata;
    } durumlar[] = {{"Play", "Canli yayin: HTTP 500"}, {"SetAVTransportURI", "Canli yayin: HTTP 500"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.eylem);
        tv.istekler.clear();
        tv.plan[QString::fromLatin1(d.eylem)] = {SahteTv::Yanit::Hata};
        const qint64 hatalar = servis.hataSayisi;
        EXPECT_EQ(tvyeVer(), false);
        EXPECT_EQ(servis.hataSayisi, hatalar + 1);
        EXPECT_EQ(servis.sonHata, QString::fromLatin1(d.hata));
        EXPECT_TRUE(servis.canli);  // the encoder run stays
    }
}

// A state of the renderer's own making is kept as a renderer's name is:
// without control characters, cut.
TEST_F(CanliYayinTest, TvDurumuTemizlenipKesilir)
{
    servis.sec(tv.cihaz());
    ASSERT_TRUE(baslat());
    ASSERT_EQ(tvyeVer(), true);
    tv.govdeler[QStringLiteral("GetTransportInfo")] = durumYaniti(
        "<CurrentTransportState>PLAY\x1b[2J\r\nING" + QByteArray(120000, 'x') + "</CurrentTransportState>");
    saat.ilerlet(YayinServisi::konumAraligiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvKonumu == 65.5; }));
    EXPECT_EQ(servis.tvDurumu, QStringLiteral("PLAY [2J ING") + QString(dlna::enUzunAd - 12, u'x'));
}

TEST_F(CanliYayinTest, KonumYoklamasiTahminiBesler)
{
    servis.sec(tv.cihaz());
    ASSERT_TRUE(baslat());
    ASSERT_EQ(tvyeVer(), true);
    EXPECT_EQ(servis.tvKonumu, -1);
    tv.istekler.clear();

    // No viewer has had a start chunk: the position shows, no sample is made.
    saat.ilerlet(YayinServisi::konumAraligiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvKonumu == 65.5; }));
    EXPECT_EQ(tv.eylemler(), (QStringList{"GetTransportInfo", "GetPositionInfo"}));
    EXPECT_EQ(QString::fromUtf8(tv.istekler[0].govde), dlna::standartIstek(QStringLiteral("GetTransportInfo")));
    EXPECT_EQ(servis.tvDurumu, QStringLiteral("PLAYING"));
    EXPECT_EQ(servis.olculenGecikme, 0);
    EXPECT_FALSE(servis.senkron.tahmin().has_value());

    // The stream clock starts with the first start chunk to a viewer.
    AkisIstemcisi izleyici(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 1; }));
    tsGonder(parca(1, "ts"));
    tv.govdeler[QStringLiteral("GetPositionInfo")] = konumYaniti("0:00:01");
    saat.ilerlet(YayinServisi::konumAraligiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvKonumu == 1; }));
    EXPECT_DOUBLE_EQ(servis.olculenGecikme, 1.0);
    ASSERT_TRUE(servis.senkron.tahmin().has_value());
    EXPECT_DOUBLE_EQ(*servis.senkron.tahmin(), 0.5);  // 2 s of stream, 1 s shown, whole seconds

    // No state in the answer: "?", and the position is still read.
    tv.govdeler[QStringLiteral("GetTransportInfo")] = durumYaniti("");
    tv.govdeler[QStringLiteral("GetPositionInfo")] = konumYaniti("0:00:03");
    saat.ilerlet(YayinServisi::konumAraligiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvKonumu == 3; }));
    EXPECT_EQ(servis.tvDurumu, QStringLiteral("?"));
    EXPECT_EQ(servis.senkron.takilma(), 1);

    // A TV that stops answering: "yanit yok" after 3 s, the rest stays.
    tv.plan[QStringLiteral("GetTransportInfo")] = std::deque<SahteTv::Yanit>(10, SahteTv::Yanit::Sessiz);
    saat.ilerlet(YayinServisi::konumAraligiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return tv.eylemler().size() == 7; }));
    saat.ilerlet(YayinServisi::konumBeklemesiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvDurumu == u"yanit yok"; }));
    EXPECT_EQ(servis.tvKonumu, 3);
    EXPECT_DOUBLE_EQ(servis.olculenGecikme, 1.0);

    // A stopped run stops the TV and polls no more.
    servis.canliDurdur();
    ASSERT_TRUE(olanaKadarBekle([&] { return tv.eylemler().contains(u"Stop"); }));
    olanaKadarBekle([] { return false; }, 100);
    tv.istekler.clear();
    saat.ilerlet(3 * YayinServisi::konumAraligiMs);
    olanaKadarBekle([] { return false; }, 100);
    EXPECT_TRUE(tv.istekler.empty());
    EXPECT_EQ(servis.tvDurumu, QStringLiteral("yanit yok"));
}

TEST_F(CanliYayinTest, HedefsizDurdurmaYalnizEvSahibindeBiter)
{
    ASSERT_TRUE(baslat());
    int bildirim = 0;
    QObject baglam;
    servis.dinle(&baglam, [&] { ++bildirim; });
    bool bitti = false;
    servis.canliDurdur([&] { bitti = true; });
    EXPECT_TRUE(bitti);
    EXPECT_EQ(bildirim, 1);
    EXPECT_FALSE(servis.canli);
    olaylariIsle();
    EXPECT_EQ(kodlayiciya(QStringLiteral("durdur")), 1);
    EXPECT_TRUE(tv.istekler.empty());
    // Stopping again changes nothing on the encoder side.
    servis.canliDurdurYerel();
    olaylariIsle();
    EXPECT_EQ(kodlayiciya(QStringLiteral("durdur")), 1);
}

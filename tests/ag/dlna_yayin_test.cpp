// The casting service against a scripted renderer on loopback: renderer
// search, the target TV, photo mode, the test-clip cast, and the request
// rules (time limit, one retry on a lost connection, size cap).
#include "ham_istemci.h"
#include "yerel_sunucu.h"
#include "kanal_ikizi.h"
#include "sahte_tv.h"

#include "altyapi/sanal_saat.h"
#include "yayin/dlna_istemcisi.h"
#include "yayin/dlna_zarflari.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

class DlnaYayinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
        servis.kesifAyarlari = {QHostAddress(QHostAddress::LocalHost), tv.udpPort()};
        servis.dinle(&baglam, [this] { ++bildirim; });
    }

    // The multicast lock requests, in order.
    std::vector<bool> kilitler() const
    {
        std::vector<bool> liste;
        for (const auto& c : ikiz.cagrilar)
            if (c.kanal == u"kovirta/ag" && c.yontem == u"multicastKilidi")
                liste.push_back(c.argumanlar.toMap().value(QStringLiteral("acik")).toBool());
        return liste;
    }

    // Waits until the TV has had at least n requests.
    bool istekSayisi(std::size_t n) { return olanaKadarBekle([&] { return tv.istekler.size() >= n; }); }

    SanalSaat saat;
    KanalIkizi ikiz;
    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    SahteTv tv;
    QObject baglam;
    int bildirim = 0;
};

}  // namespace

TEST_F(DlnaYayinTest, KesifSahteTvyiBulurVeKilidiBirakir)
{
    servis.kesfet(2000);
    EXPECT_TRUE(servis.kesfediliyor);
    EXPECT_TRUE(servis.cihazlar.empty());
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.cihazlar.size() == 1; }));
    EXPECT_EQ(servis.cihazlar[0], tv.cihaz());
    EXPECT_TRUE(servis.kesfediliyor);

    // The search goes out again after a second; the same device is fetched once.
    saat.ilerlet(1000);
    ASSERT_TRUE(olanaKadarBekle([&] { return tv.aramalar == 2; }));
    olanaKadarBekle([] { return false; }, 100);
    EXPECT_EQ(tv.tanimIstekleri, 1);

    const int once = bildirim;
    saat.ilerlet(1000);
    EXPECT_FALSE(servis.kesfediliyor);
    EXPECT_EQ(bildirim, once + 1);
    EXPECT_EQ(servis.cihazlar.size(), 1);
    olaylariIsle();
    EXPECT_EQ(kilitler(), (std::vector<bool>{true, false}));
}

TEST_F(DlnaYayinTest, HicBulamayanKesifBosBiter)
{
    QUdpSocket sessiz;
    ASSERT_TRUE(sessiz.bind(QHostAddress::LocalHost, 0));
    servis.kesifAyarlari.port = sessiz.localPort();
    servis.kesfet();
    ASSERT_TRUE(olanaKadarBekle([&] { return sessiz.hasPendingDatagrams(); }));
    EXPECT_EQ(sessiz.receiveDatagram().data(), DlnaKesfi::aramaIstegi());
    saat.ilerlet(YayinServisi::varsayilanKesifMs);
    EXPECT_FALSE(servis.kesfediliyor);
    EXPECT_TRUE(servis.cihazlar.empty());
    olaylariIsle();
    EXPECT_EQ(kilitler(), (std::vector<bool>{true, false}));
}

TEST_F(DlnaYayinTest, YalnizYanitlayanAdrestenTanimAlinir)
{
    // The answer names a description on another address: it is never fetched.
    SahteTv baska(QHostAddress(QStringLiteral("127.0.0.2")));
    tv.aramaKonumu = baska.konum();
    servis.kesfet(1500);
    ASSERT_TRUE(olanaKadarBekle([&] { return tv.aramalar == 1; }));
    olanaKadarBekle([] { return false; }, 200);
    saat.ilerlet(1500);
    EXPECT_EQ(baska.tanimIstekleri, 0);
    EXPECT_EQ(tv.tanimIstekleri, 0);
    EXPECT_TRUE(servis.cihazlar.empty());
}

TEST_F(DlnaYayinTest, KesfiDurdurSessizceBitirir)
{
    // The description comes only when the clock moves, after the stop.
    tv.gecikmeMs = 100;
    servis.kesfet();
    ASSERT_TRUE(olanaKadarBekle([&] { return tv.aramalar == 1; }));
    const int once = bildirim;
    servis.kesfiDurdur();
    EXPECT_FALSE(servis.kesfediliyor);
    EXPECT_EQ(bildirim, once);
    // What was on its way changes nothing any more.
    olanaKadarBekle([] { return false; }, 200);
    saat.ilerlet(YayinServisi::varsayilanKesifMs);
    EXPECT_TRUE(servis.cihazlar.empty());
    EXPECT_EQ(bildirim, once);
    olaylariIsle();
    EXPECT_EQ(kilitler(), (std::vector<bool>{true, false}));

    EXPECT_GE(tv.tanimIstekleri, 1);

    // A new search empties the list and finds the TV again.
    tv.gecikmeMs = 0;
    servis.kesfet();
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.cihazlar.size() == 1; }));
    servis.kesfet();
    EXPECT_TRUE(servis.cihazlar.empty());
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.cihazlar.size() == 1; }));
}

TEST_F(DlnaYayinTest, FotoModuVeOrtalamaSure)
{
    servis.sec(tv.cihaz());
    tv.gecikmeMs = 50;
    const QByteArray jpeg1 = "ilk-resim";
    bool bitti = false;
    servis.kareGonder(jpeg1, [&] { bitti = true; });
    EXPECT_TRUE(servis.fotoMesgul);
    EXPECT_EQ(sunucu.kareNo(), 1);
    ASSERT_TRUE(istekSayisi(1));

    const SahteTv::SoapIstegi& ayar = tv.istekler[0];
    EXPECT_EQ(ayar.eylem, QStringLiteral("SetAVTransportURI"));
    EXPECT_EQ(ayar.soapAction, QByteArray("\"urn:schemas-upnp-org:service:AVTransport:1#SetAVTransportURI\""));
    EXPECT_EQ(ayar.icerikTuru, QByteArray("text/xml; charset=utf-8"));
    const QString adres = tv.sonAdres();
    EXPECT_TRUE(adres.startsWith(QStringLiteral("http://%1:%2/f/").arg(*sunucu.ip).arg(*sunucu.port())));
    EXPECT_EQ(QString::fromUtf8(ayar.govde), dlna::fotoZarfi(adres));

    // A picture while the send is on its way: skipped, yet on the browser pages.
    servis.kareGonder("ikinci");
    EXPECT_EQ(servis.atlanan, 1);
    EXPECT_EQ(sunucu.kareNo(), 2);

    saat.ilerlet(50);
    ASSERT_TRUE(istekSayisi(2));
    EXPECT_EQ(tv.istekler[1].eylem, QStringLiteral("Play"));
    EXPECT_EQ(QString::fromUtf8(tv.istekler[1].govde), dlna::standartIstek(QStringLiteral("Play")));
    saat.ilerlet(50);
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
    EXPECT_FALSE(servis.fotoMesgul);
    EXPECT_EQ(servis.gonderilen, 1);
    EXPECT_EQ(servis.sonGonderimMs, 100);
    EXPECT_DOUBLE_EQ(servis.ortGonderimMs, 100);

    // The TV fetches the picture it was given.
    const HamYanit foto = istek(*sunucu.port(), yolu(adres));
    EXPECT_EQ(foto.durum, 200);
    EXPECT_EQ(foto.baslik("content-type"), QByteArray("image/jpeg"));
    EXPECT_EQ(foto.govde, jpeg1);

    // 200 ms next: the average moves a fifth of the way.
    tv.gecikmeMs = 100;
    bitti = false;
    servis.kareGonder("ucuncu", [&] { bitti = true; });
    ASSERT_TRUE(istekSayisi(3));
    saat.ilerlet(100);
    ASSERT_TRUE(istekSayisi(4));
    saat.ilerlet(100);
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
    EXPECT_EQ(servis.gonderilen, 2);
    EXPECT_EQ(servis.sonGonderimMs, 200);
    EXPECT_DOUBLE_EQ(servis.ortGonderimMs, 120);
    EXPECT_TRUE(servis.sonHata.isEmpty());
}

TEST_F(DlnaYayinTest, AyarBasarisizsaDurVeBirKezDaha)
{
    servis.sec(tv.cihaz());
    tv.plan[QStringLiteral("SetAVTransportURI")] = {SahteTv::Yanit::Hata, SahteTv::Yanit::Tamam};
    bool bitti = false;
    servis.kareGonder("resim", [&] { bitti = true; });
    ASSERT_TRUE(istekSayisi(2));
    EXPECT_EQ(tv.eylemler(), (QStringList{"SetAVTransportURI", "Stop"}));
    ASSERT_TRUE(saatleBekle(saat, [&] { return bitti; }));
    EXPECT_EQ(tv.eylemler(), (QStringList{"SetAVTransportURI", "Stop", "SetAVTransportURI", "Play"}));
    // The second try comes 400 ms after the Stop (and the clock's step).
    const qint64 ara = tv.istekler[2].zaman - tv.istekler[1].zaman;
    EXPECT_GE(ara, YayinServisi::durdurmaBeklemesiMs);
    EXPECT_LT(ara, YayinServisi::durdurmaBeklemesiMs + 50);
    EXPECT_EQ(tv.istekler[0].govde, tv.istekler[2].govde);
    EXPECT_EQ(servis.gonderilen, 1);
    EXPECT_EQ(servis.hataSayisi, 0);

    // Both fail: one error, no Play; the next picture starts from scratch.
    tv.istekler.clear();
    tv.plan[QStringLiteral("SetAVTransportURI")] = {SahteTv::Yanit::Hata, SahteTv::Yanit::Hata};
    bitti = false;
    servis.kareGonder("resim", [&] { bitti = true; });
    ASSERT_TRUE(saatleBekle(saat, [&] { return bitti; }));
    EXPECT_EQ(tv.eylemler(), (QStringList{"SetAVTransportURI", "Stop", "SetAVTransportURI"}));
    EXPECT_EQ(servis.hataSayisi, 1);
    EXPECT_EQ(servis.sonHata, QStringLiteral("HTTP 500"));
    EXPECT_FALSE(servis.fotoMesgul);

    // An answer above the size cap fails like any other.
    tv.plan[QStringLiteral("SetAVTransportURI")] = {SahteTv::Yanit::Buyuk, SahteTv::Yanit::Buyuk};
    bitti = false;
    servis.kareGonder("resim", [&] { bitti = true; });
    ASSERT_TRUE(saatleBekle(saat, [&] { return bitti; }));
    EXPECT_EQ(servis.hataSayisi, 2);
    EXPECT_EQ(servis.sonHata, QString::fromUtf8("Yanıt çok büyük"));
}

TEST_F(DlnaYayinTest, AvTransportuOlmayanTv)
{
    DlnaCihazi cihaz = tv.cihaz();
    cihaz.avTransportAdresi.clear();
    servis.sec(cihaz);
    bool bitti = false;
    servis.kareGonder("resim", [&] { bitti = true; });
    // Its retry comes too, after the pause.
    ASSERT_TRUE(saatleBekle(saat, [&] { return bitti; }));
    EXPECT_EQ(servis.hataSayisi, 1);
    EXPECT_EQ(servis.sonHata, QStringLiteral("AVTransport adresi yok"));
    EXPECT_TRUE(tv.istekler.empty());
}

TEST_F(DlnaYayinTest, ZamanSiniriVeKopanBaglanti)
{
    // Qt's HTTP layer sends a request again when its connection is lost
    // before the answer (twice at most per connection channel, counted anew
    // after every complete answer); the control point adds no retry of its own.
    const struct {
        std::deque<SahteTv::Yanit> plan;
        std::size_t enAz, enCok;
        bool zamanAsimi;
    } durumlar[] = {
        {{SahteTv::Yanit::Kapat}, 2, 2, false},          // lost once: sent again, answered
        {std::deque<SahteTv::Yanit>(8, SahteTv::Yanit::Kapat), 1, 3, false},  // lost every time: it ends
        {{SahteTv::Yanit::Sessiz}, 1, 1, true},          // no answer: 10 s, then failed
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(&d - durumlar);
        tv.istekler.clear();
        tv.plan[QStringLiteral("Stop")] = d.plan;
        servis.sec(tv.cihaz());
        bool bitti = false;
        servis.durdur([&] { bitti = true; });
        EXPECT_FALSE(servis.secili.has_value());
        ASSERT_TRUE(istekSayisi(1));
        if (d.zamanAsimi) {
            saat.ilerlet(DlnaIstemcisi::zamanAsimiMs - 1);
            olanaKadarBekle([] { return false; }, 100);
            EXPECT_FALSE(bitti);
            saat.ilerlet(1);
        }
        ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
        olanaKadarBekle([] { return false; }, 100);
        EXPECT_GE(tv.istekler.size(), d.enAz);
        EXPECT_LE(tv.istekler.size(), d.enCok);
        for (const auto& i : tv.istekler)
            EXPECT_EQ(QString::fromUtf8(i.govde), dlna::standartIstek(QStringLiteral("Stop")));
    }
}

// A renderer that keeps connections open and closes an idle one just as the
// next request comes: each request goes on a connection of its own, so none
// is lost with a closing one and sent again (a Play must run once).
TEST_F(DlnaYayinTest, HerIstekKendiBaglantisinda)
{
    tv.aciktaTut = true;
    DlnaIstemcisi istemci;
    for (int n = 1; n <= 3; ++n) {
        std::optional<DlnaYaniti> yanit;
        istemci.soapGonder(QUrl(tv.kontrolAdresi()), QStringLiteral("Play"), dlna::standartIstek(QStringLiteral("Play")).toUtf8(),
                           [&](const DlnaYaniti& y) { yanit = y; });
        ASSERT_TRUE(olanaKadarBekle([&] { return yanit.has_value(); }));
        EXPECT_TRUE(yanit->basarili()) << yanit->hata.value_or(QString()).toStdString();
        EXPECT_EQ(tv.istekler.size(), static_cast<std::size_t>(n));
    }
}

TEST_F(DlnaYayinTest, SecSayaclariSifirlarDurdurBirakir)
{
    DlnaCihazi adressiz = tv.cihaz();
    adressiz.avTransportAdresi.clear();
    servis.sec(adressiz);
    for (int i = 0; i < 2; ++i) {
        bool bitti = false;
        servis.kareGonder("resim", [&] { bitti = true; });
        ASSERT_TRUE(saatleBekle(saat, [&] { return bitti; }));
    }
    ASSERT_EQ(servis.hataSayisi, 2);

    servis.sec(tv.cihaz());
    EXPECT_EQ(servis.secili, tv.cihaz());
    EXPECT_EQ(servis.hataSayisi, 0);
    EXPECT_TRUE(servis.sonHata.isEmpty());

    tv.plan[QStringLiteral("SetAVTransportURI")] = {SahteTv::Yanit::Hata, SahteTv::Yanit::Hata};
    bool bitti = false;
    servis.kareGonder("resim", [&] { bitti = true; });
    ASSERT_TRUE(saatleBekle(saat, [&] { return bitti; }));
    bitti = false;
    servis.durdur([&] { bitti = true; });
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
    EXPECT_EQ(tv.eylemler().last(), QStringLiteral("Stop"));
    EXPECT_FALSE(servis.secili.has_value());
    EXPECT_EQ(servis.hataSayisi, 1);
    EXPECT_EQ(servis.sonHata, QStringLiteral("HTTP 500"));

    // With no target, photo mode only feeds the browser pages.
    const auto istekler = tv.istekler.size();
    servis.kareGonder("resim");
    EXPECT_FALSE(servis.fotoMesgul);
    EXPECT_EQ(servis.atlanan, 0);
    olanaKadarBekle([] { return false; }, 100);
    EXPECT_EQ(tv.istekler.size(), istekler);
}

TEST_F(DlnaYayinTest, TestKlibiYayini)
{
    servis.sec(tv.cihaz());
    std::optional<bool> sonuc;
    servis.canliTsDene(QStringLiteral("b"), [&](bool s) { sonuc = s; });
    EXPECT_EQ(sonuc, false);
    EXPECT_EQ(servis.sonHata, QStringLiteral("TV secili degil veya test klibi yok"));
    olanaKadarBekle([] { return false; }, 100);
    EXPECT_TRUE(tv.istekler.empty());

    sunucu.testKlibi = QByteArray(188 * 500, '\x47');
    sonuc.reset();
    servis.canliTsDene(QStringLiteral("b"), [&](bool s) { sonuc = s; });
    ASSERT_TRUE(istekSayisi(1));
    EXPECT_EQ(tv.eylemler(), QStringList{"Stop"});
    ASSERT_TRUE(saatleBekle(saat, [&] { return sonuc.has_value(); }));
    EXPECT_GE(tv.istekler[1].zaman - tv.istekler[0].zaman, YayinServisi::durdurmaBeklemesiMs);
    EXPECT_EQ(sonuc, true);
    EXPECT_EQ(tv.eylemler(), (QStringList{"Stop", "SetAVTransportURI", "Play"}));
    EXPECT_EQ(QString::fromUtf8(tv.istekler[1].govde), dlna::videoZarfi(*sunucu.canliAdres("b"), "b"));
    EXPECT_TRUE(servis.sonHata.isEmpty());

    // The TV then fetches the clip with the type of its mode.
    AkisIstemcisi akis(*sunucu.port(), yolu(tv.sonAdres()));
    ASSERT_TRUE(olanaKadarBekle([&] { return !akis.govde.isEmpty(); }));
    EXPECT_TRUE(akis.bas.contains("Content-Type: video/vnd.dlna.mpeg-tts\r\n"));

    tv.plan[QStringLiteral("SetAVTransportURI")] = {SahteTv::Yanit::Hata};
    sonuc.reset();
    servis.canliTsDene(QStringLiteral("a"), [&](bool s) { sonuc = s; });
    ASSERT_TRUE(saatleBekle(saat, [&] { return sonuc.has_value(); }));
    EXPECT_EQ(sonuc, false);
    EXPECT_EQ(servis.hataSayisi, 1);
    EXPECT_EQ(servis.sonHata, QStringLiteral("Canli TS (a): HTTP 500"));
    EXPECT_EQ(tv.istekler.size(), 5);
}

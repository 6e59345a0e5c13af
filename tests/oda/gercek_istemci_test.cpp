// The room host behind the real HTTP server, driven by WebSocket clients the
// project did not write (python3-websockets) on loopback.
#include "test_yollari.h"
#include "gercek_oda.h"

#include "ag/ham_istemci.h"
#include "ag/olay_dongusu.h"
#include "ag/soket_uyarilari.h"
#include "ag/oda_istemcisi.h"
#include "ag/protokol.h"
#include "ag/uzak_parti_oyunlari.h"
#include "oyun_cekirdegi/ciz_motoru.h"

#include <QFileInfo>
#include <QProcess>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocket>

#include <algorithm>
#include <array>
#include <memory>

using OdaGercekIstemci = GercekOdaTesti;

TEST_F(OdaGercekIstemci, PythonWebsocketsClientsJoinTalkAndAreRefused)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/python3/dist-packages/websockets")))
        GTEST_SKIP() << "python3-websockets is not installed (scripts/kur.sh)";
    bool basladi = false;
    oda->baslat([&] { basladi = true; });
    ASSERT_TRUE(oda->acik());
    ASSERT_TRUE(sunucu.port());

    QProcess betik;
    betik.start(QStringLiteral("/usr/bin/python3"),
                {test_yollari::programKlasoru() + QStringLiteral("/ws_istemcisi.py"), QString::number(*sunucu.port())});
    ASSERT_TRUE(bekle([&] { return betik.state() == QProcess::NotRunning; }));
    const QByteArray cikti = betik.readAllStandardOutput();
    ASSERT_EQ(betik.exitCode(), 0) << betik.readAllStandardError().toStdString();
    const auto sonuc = jsonOku(cikti.toStdString());
    ASSERT_TRUE(sonuc) << cikti.toStdString();
    const Json& s = *sonuc;

    EXPECT_EQ(s["selam"], R"({"tip":"meydan","surum":1,"sifreli":false})");
    EXPECT_EQ(s["kabulA"]["koltuk"], 1);
    EXPECT_EQ(s["kabulA"]["token"].get<std::string>().size(), 64u);
    EXPECT_EQ(s["kabulB"]["koltuk"], 2);
    EXPECT_EQ(s["lobiA"]["koltuk"], 1);
    EXPECT_EQ(s["lobiB"]["koltuk"], 2);
    EXPECT_EQ(s["nabiz"]["t"], 12345);
    EXPECT_EQ(s["ayrilKapandi"], true);
    EXPECT_EQ(s["red"]["neden"], "gecersiz");
    EXPECT_TRUE(s["redSonrasi"].empty());
    EXPECT_GE(s["redKapanisSn"].get<double>(), 0.2);
    EXPECT_EQ(s["yabanciKoken"], 403);
    EXPECT_EQ(s["ayniKoken"], "meydan");
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Ayrıldı: Bora")));
    EXPECT_EQ(oturum.oyuncular.size(), 2u);

    oturum.sifre = QStringLiteral("gizli");
    EXPECT_EQ(istek(*sunucu.port(), "/oda").govde, R"({"var":true,"ad":"Ev odası","n":2,"sifreli":true})");

    bool durdu = false;
    oda->durdur([&] { durdu = true; });
    EXPECT_TRUE(bekle([&] { return durdu; }));
    EXPECT_FALSE(sunucu.wsBaglantisi);
    // The server goes on without the room.
    EXPECT_EQ(istek(*sunucu.port(), "/oda").govde, R"({"var":false})");
}

// The program's own client over a real WebSocket to the HTTP server's "/ws".
TEST_F(OdaGercekIstemci, RoomClientJoinsOverARealWebSocket)
{
    oda->baslat();
    ASSERT_TRUE(bekle([&] { return oda->acik() && sunucu.port(); }));

    Oturum konukOturumu;
    konukOturumu.profil.ad = QStringLiteral("Deniz");
    OdaIstemcisi istemci(konukOturumu);
    using Durum = OdaIstemcisi::BaglantiDurumu;

    // A port nobody listens on fails at once with the reason logged.
    QTcpServer bos;
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const quint16 kapali = bos.serverPort();
    bos.close();
    istemci.baglan(QStringLiteral("127.0.0.1"), kapali);
    ASSERT_TRUE(bekle([&] { return istemci.durum() == Durum::koptu; }));
    EXPECT_EQ(istemci.mesaj(), OdaIstemcisi::baglanilamadiMetni);

    istemci.baglan(QStringLiteral("127.0.0.1"), *sunucu.port());
    ASSERT_TRUE(bekle([&] { return istemci.durum() == Durum::bagli; })) << istemci.mesaj().toStdString();
    EXPECT_EQ(istemci.koltuk(), 1);
    ASSERT_TRUE(bekle([&] { return oturum.oyuncular.size() == 2u && konukOturumu.oyuncular.size() == 2u; }));
    EXPECT_EQ(oturum.oyuncular[1]->ad, "Deniz");
    istemci.hazir(true);
    ASSERT_TRUE(bekle([&] { return oturum.oyuncular[1]->hazir; }));

    // A whole drawing resent by the host outgrows the cap of what the host
    // takes; the joined device still reads it.
    std::vector<Json> ozeller;
    istemci.kopru.ozel = [&](const Json& m) { ozeller.push_back(m); };
    const Json resim = Json::array({Json::array({1, std::vector<int>(60000, 999)})});
    const QString buyuk = mesaj(QStringLiteral("oyun_ozel"), {{"veri", {{"t", "tam"}, {"tr", 1}, {"s", resim}}}});
    ASSERT_GT(buyuk.size(), 10 * enUzunMesaj);
    oda->yayinla(buyuk);
    ASSERT_TRUE(bekle([&] { return !ozeller.empty(); }));
    EXPECT_EQ(ozeller[0].value("veri", Json())["s"], resim);
    EXPECT_EQ(istemci.durum(), Durum::bagli);

    istemci.ayril();
    EXPECT_EQ(istemci.durum(), Durum::bosta);
    EXPECT_TRUE(bekle([&] { return oturum.oyuncular.size() == 1u && oda->baglantiSayisi() == 0; }));

    bool durdu = false;
    oda->durdur([&] { durdu = true; });
    EXPECT_TRUE(bekle([&] { return durdu; }));
}

// A link that breaks without a close frame (the host's socket cut, a device
// gone from the network) is noticed by the end that is left. That end never
// writes to the socket that broke under it: Qt would warn of a notifier on no
// socket. The device cut off from the host comes back to its seat, also when
// the link breaks again as soon as its first return reaches the host.
TEST_F(OdaGercekIstemci, ALinkCutWithoutACloseEndsCleanlyAndTheDeviceRejoinsItsSeat)
{
    oda->baslat();
    ASSERT_TRUE(bekle([&] { return oda->acik() && sunucu.port(); }));
    // The host's end of every connection, to cut; the room takes each as usual.
    std::vector<QPointer<QWebSocket>> odaUclari;
    int donusteKes = 0;
    sunucu.wsBaglantisi.kur([&](QWebSocket* soket, const QString& adres) {
        odaUclari.emplace_back(soket);
        oda->yeniBaglanti(std::make_unique<WsBaglantisi>(soket, adres));
        if (odaUclari.size() > 1 && donusteKes > 0) {
            --donusteKes;
            soket->abort();
        }
    });
    using Durum = OdaIstemcisi::BaglantiDurumu;

    for (const int kesilenDonus : {0, 1}) {
        SCOPED_TRACE(kesilenDonus);
        odaUclari.clear();
        const SoketUyarilari uyarilar;
        Oturum konukOturumu;
        konukOturumu.profil.ad = QStringLiteral("Deniz");
        OdaIstemcisi istemci(konukOturumu);
        std::vector<Durum> durumlar;
        istemci.dinle(&sunucu, [&] {
            if (durumlar.empty() || durumlar.back() != istemci.durum())
                durumlar.push_back(istemci.durum());
        });
        istemci.baglan(QStringLiteral("127.0.0.1"), *sunucu.port());
        ASSERT_TRUE(bekle([&] { return istemci.durum() == Durum::bagli; })) << istemci.mesaj().toStdString();
        const int koltuk = istemci.koltuk();
        const std::size_t oyuncular = oturum.oyuncular.size();

        donusteKes = kesilenDonus;
        ASSERT_EQ(odaUclari.size(), 1u);
        odaUclari[0]->abort();
        ASSERT_TRUE(bekle([&] { return istemci.durum() == Durum::yenidenBaglaniyor; }));
        ASSERT_TRUE(bekle([&] { return istemci.durum() == Durum::bagli; })) << istemci.mesaj().toStdString();
        EXPECT_EQ(donusteKes, 0);
        EXPECT_EQ(istemci.koltuk(), koltuk);
        EXPECT_EQ(oturum.oyuncular.size(), oyuncular);
        EXPECT_EQ(durumlar, (std::vector<Durum>{Durum::baglaniyor, Durum::bagli, Durum::yenidenBaglaniyor, Durum::bagli}));
        EXPECT_TRUE(bekle([&] { return oda->baglantiSayisi() == 1; }));

        istemci.ayril();
        EXPECT_TRUE(bekle([&] { return oturum.oyuncular.size() == oyuncular - 1; }));
        EXPECT_TRUE(uyarilar.liste().isEmpty()) << uyarilar.metin();
    }

    // The host's side: a joined device whose link breaks is dropped, and its
    // seat waits for its return.
    const SoketUyarilari uyarilar;
    WsIstemcisi cihaz(*sunucu.port());
    cihaz.yaz(cihaz.elSikisma());
    ASSERT_TRUE(cihaz.yukseltildi());
    cihaz.yaz(WsIstemcisi::cerceve(1, QByteArray::fromStdString(jsonYaz(katilIstegi(kimlik(12))))));
    ASSERT_TRUE(bekle([&] { return oda->baglantiSayisi() == 1; }));
    cihaz.soket.abort();
    EXPECT_TRUE(bekle([&] { return oda->baglantiSayisi() == 0; }));
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Koptu: Konuk (30 sn bekleniyor)")));
    EXPECT_TRUE(uyarilar.liste().isEmpty()) << uyarilar.metin();

    bool durdu = false;
    oda->durdur([&] { durdu = true; });
    EXPECT_TRUE(bekle([&] { return durdu; }));
}

// Draw and guess over real WebSockets: the host's engine behind the HTTP
// server, two joined devices with their mirrors. One guesser misses a run
// of the drawer's strokes; it must notice from the state maps, ask, and get
// the whole picture back in one frame far above the room's cap.
TEST_F(OdaGercekIstemci, AGuesserThatMissedStrokesGetsTheWholePictureBack)
{
    oda->baslat();
    ASSERT_TRUE(bekle([&] { return oda->acik() && sunucu.port(); }));

    struct Cihaz {
        Oturum oturum;
        OyunAgi agi{oturum};
        OdaIstemcisi istemci{oturum};
    };
    std::array<Cihaz, 2> cihazlar;
    for (auto& c : cihazlar) {
        c.agi.istemciyeBagla(c.istemci);
        c.istemci.baglan(QStringLiteral("127.0.0.1"), *sunucu.port());
    }
    ASSERT_TRUE(bekle([&] {
        return oturum.oyuncular.size() == 3u && std::all_of(cihazlar.begin(), cihazlar.end(), [](const Cihaz& c) {
                   return c.istemci.durum() == OdaIstemcisi::BaglantiDurumu::bagli && c.oturum.koltuk > 0;
               });
    }));

    CizMotoru motor(AyarHaritasi{}, oturum.oyuncular);
    agi.hostBaslat(motor);
    const auto ayna = [](Cihaz& c) { return dynamic_cast<UzakCizOyunu*>(c.agi.uzakOyun()); };
    ASSERT_TRUE(bekle([&] {
        return std::all_of(cihazlar.begin(), cihazlar.end(), [&](Cihaz& c) { return ayna(c) && ayna(c)->tur() == 1; });
    }));
    // The drawer draws through its own view: the host's engine or its mirror;
    // the guesser that misses strokes is a joined device.
    const int cizen = motor.cizen();
    const auto koltukta = [&](int koltuk) -> Cihaz& {
        return *std::find_if(cihazlar.begin(), cihazlar.end(), [&](const Cihaz& c) { return c.oturum.koltuk == koltuk; });
    };
    CizGorunumu& cizenGorunumu = cizen == 0 ? static_cast<CizGorunumu&>(motor) : *ayna(koltukta(cizen));
    ASSERT_TRUE(bekle([&] { return !cizenGorunumu.kelime().isEmpty(); }));
    Cihaz& kacan = koltukta(cizen == 1 ? 2 : 1);

    // The guesser's device drops the drawer's strokes while they flow; it
    // sees what it gets, and the size of every whole picture as sent.
    // It counts the coordinates it dropped, so the test knows when the
    // whole stream so far has passed it by.
    bool kacir = true;
    std::size_t kacanNokta = 0;
    std::vector<qsizetype> tamBoylari;
    kacan.istemci.kopru.ozel = [&](const Json& m) {
        const Json tip = m.value("t", Json());
        if (kacir && tip == "cz") {
            for (const Json& islem : m["o"])
                kacanNokta += islem[0] == 0 ? 2 : islem[0] == 1 ? islem.size() - 1 : 0;
            return;
        }
        if (tip == "tam")
            tamBoylari.push_back(QString::fromStdString(jsonYaz(m)).size());
        kacan.agi.istemciOzel(m);
    };
    const auto noktalar = [](const CizGorunumu& g) {
        std::size_t toplam = 0;
        for (const auto& cizgi : g.cizgiler())
            toplam += cizgi.noktalar.size();
        return toplam;
    };
    const auto resimAyni = [&](const CizGorunumu& g) {
        if (g.cizgiler().size() != motor.cizgiler().size())
            return false;
        for (std::size_t i = 0; i < g.cizgiler().size(); ++i) {
            if (g.cizgiler()[i].renk != motor.cizgiler()[i].renk || g.cizgiler()[i].noktalar != motor.cizgiler()[i].noktalar)
                return false;
        }
        return true;
    };

    // Over 20,000 characters of picture in short-stepped strokes.
    for (int cizgi = 0; cizgi < 8; ++cizgi) {
        cizenGorunumu.cizBasla(cizgi % 11, 100, 100 + cizgi * 90);
        for (int i = 1; i <= 600; ++i)
            cizenGorunumu.cizEkle(100 + i, 100 + cizgi * 90 + i % 2);
    }
    ASSERT_TRUE(bekle([&] { return motor.cizgiler().size() == 8u && kacanNokta == noktalar(motor); }));
    kacir = false;
    EXPECT_FALSE(resimAyni(*ayna(kacan)));

    ASSERT_TRUE(bekle([&] { return resimAyni(*ayna(kacan)); }));
    ASSERT_FALSE(tamBoylari.empty());
    EXPECT_GT(tamBoylari.back(), enUzunMesaj);
    // The stream goes on over the whole picture.
    cizenGorunumu.cizBasla(4, 500, 500);
    cizenGorunumu.cizEkle(510, 520);
    ASSERT_TRUE(bekle([&] {
        return motor.cizgiler().size() == 9u
               && std::all_of(cihazlar.begin(), cihazlar.end(), [&](Cihaz& c) { return resimAyni(*ayna(c)); });
    }));
    for (const auto& c : cihazlar)
        EXPECT_EQ(c.istemci.durum(), OdaIstemcisi::BaglantiDurumu::bagli);

    agi.hostKapat(true);
    motor.dispose();
    for (auto& c : cihazlar)
        c.istemci.ayril(true);
    bool durdu = false;
    oda->durdur([&] { durdu = true; });
    EXPECT_TRUE(bekle([&] { return durdu; }));
}

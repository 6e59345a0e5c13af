// The room against a hostile device on the same network: raw WebSocket
// clients and a fake host on loopback, the real HTTP server and room host
// behind them. Each attack runs for a bounded count; a legitimate device's
// join or updates during the attack are awaited with a generous deadline and
// the measured time is printed.
#include "ag/ham_istemci.h"
#include "ag/kesif.h"
#include "ag/kesif_datagrami.h"
#include "ag/mdns_yayini.h"
#include "ag/oda_istemcisi.h"
#include "ag/oda_sureleri.h"
#include "ag/olay_dongusu.h"
#include "ag/protokol.h"
#include "ag/uzak_parti_oyunlari.h"
#include "ag/uzak_soz_oyunu.h"
#include "ag/uzak_tahta_oyunlari.h"
#include "ag/uzak_tamdal_oyunu.h"
#include "cekirdek/motor_surucusu.h"
#include "gercek_oda.h"
#include "oyun_cekirdegi/xox_motoru.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace {

// {"tip":"nabiz","t":[[…]]} with the time nested this deep.
QString icIceNabiz(int derinlik)
{
    return QStringLiteral("{\"tip\":\"nabiz\",\"t\":") + QString(derinlik, u'[') + QString(derinlik, u']')
           + QStringLiteral("}");
}

// {"tip":"nabiz","t":5,"a0":0,"a1":0,…} with as many keys as fit in uzunluk
// characters: each key read would be compared with all before it.
QString cokAnahtarliNabiz(qsizetype uzunluk)
{
    QString metin = QStringLiteral("{\"tip\":\"nabiz\",\"t\":5");
    for (int i = 0;; ++i) {
        const QString uye = QStringLiteral(",\"a%1\":0").arg(i);
        if (metin.size() + uye.size() + 1 > uzunluk)
            break;
        metin += uye;
    }
    return metin + u'}';
}

// A device that speaks the protocol byte by byte over a real socket, as a
// program of an attacker's would.
class HamCihaz {
public:
    HamCihaz(quint16 port, const QHostAddress& kaynak = QHostAddress(QHostAddress::LocalHost))
        : ws(port, kaynak)
    {
        ws.yaz(ws.elSikisma());
    }

    WsIstemcisi ws;
    const bool& kapandi = ws.kapandi;

    void gonder(const QString& metin) { ws.yaz(WsIstemcisi::cerceve(1, metin.toUtf8())); }
    void gonder(const Json& m) { gonder(QString::fromStdString(jsonYaz(m))); }

    // Every text frame so far, decoded.
    std::vector<Json> mesajlar() const
    {
        std::vector<Json> liste;
        for (const auto& c : ws.cerceveler)
            if (c.opkod == 1)
                if (auto m = jsonOku(c.veri.toStdString()))
                    liste.push_back(std::move(*m));
        return liste;
    }
    std::vector<Json> tipler(const char* tip) const
    {
        std::vector<Json> liste;
        for (Json& m : mesajlar())
            if (m["tip"] == tip)
                liste.push_back(std::move(m));
        return liste;
    }
    bool geldi(const char* tip) const { return !tipler(tip).empty(); }
    bool selamlandi() { return olanaKadarBekle([this] { return geldi("meydan") || ws.kapandi; }) && geldi("meydan"); }

    // Joins and waits for the answer; true once accepted.
    bool katil(const QString& id)
    {
        if (!selamlandi())
            return false;
        gonder(katilIstegi(id));
        return olanaKadarBekle([this] { return geldi("katil_kabul") || geldi("katil_red") || ws.kapandi; })
               && geldi("katil_kabul");
    }
};

// The room open behind the real HTTP server.
class OdaSaldirisi : public GercekOdaTesti {
protected:
    void SetUp() override
    {
        GercekOdaTesti::SetUp();
        oda->baslat();
        ASSERT_TRUE(olanaKadarBekle([this] { return oda->acik() && sunucu.port(); }));
        port = *sunucu.port();
    }
    void TearDown() override
    {
        bool durdu = false;
        oda->durdur([&] { durdu = true; });
        olanaKadarBekle([&] { return durdu; });
    }

    quint16 port = 0;
};

// A host of the attacker's: greets, accepts every join and then sends what the
// test tells it to.
class SahteEv {
public:
    SahteEv()
    {
        sunucu.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&sunucu, &QWebSocketServer::newConnection, [this] {
            soket.reset(sunucu.nextPendingConnection());
            QObject::connect(soket.get(), &QWebSocket::textMessageReceived, [this](const QString& m) {
                if (auto j = mesajCoz(m)) {
                    if ((*j)["tip"] == "katil")
                        soket->sendTextMessage(mesaj(QStringLiteral("katil_kabul"),
                                                     Json{{"koltuk", 1}, {"token", std::string(64, 'a')}}));
                    gelen.push_back(std::move(*j));
                }
            });
            soket->sendTextMessage(mesaj(QStringLiteral("meydan"), Json{{"surum", 1}, {"sifreli", false}}));
        });
    }

    QWebSocketServer sunucu{QStringLiteral("sahte"), QWebSocketServer::NonSecureMode};
    std::unique_ptr<QWebSocket> soket;
    std::vector<Json> gelen;

    std::vector<Json> tipler(const char* tip) const
    {
        std::vector<Json> liste;
        for (const Json& m : gelen)
            if (m["tip"] == tip)
                liste.push_back(m);
        return liste;
    }
};

// A joined device with its game bridge, linked to a host of the attacker's.
struct SahtedenKatilan {
    SahtedenKatilan() { agi.istemciyeBagla(istemci); }

    // Joins the host; false when it was not joined within the deadline.
    bool katil(const SahteEv& ev)
    {
        istemci.baglan(QStringLiteral("127.0.0.1"), ev.sunucu.serverPort());
        return olanaKadarBekle([&] { return istemci.durum() == OdaIstemcisi::BaglantiDurumu::bagli; });
    }

    Oturum oturum;
    OdaIstemcisi istemci{oturum};
    OyunAgi agi{oturum};
};

// A host of the attacker's on a raw socket: answers the handshake, greets and
// accepts, and from then on never reads, while it sends what the test says.
class OkumayanEv {
public:
    OkumayanEv()
    {
        sunucu.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&sunucu, &QTcpServer::newConnection, [this] {
            soket = sunucu.nextPendingConnection();
            QObject::connect(soket, &QTcpSocket::readyRead, [this] { _elSikis(); });
        });
    }

    QTcpServer sunucu;
    QTcpSocket* soket = nullptr;

    // One unmasked frame, as a server sends it.
    static QByteArray cerceve(int opkod, const QByteArray& veri)
    {
        QByteArray c;
        c.append(static_cast<char>(0x80 | opkod));
        if (veri.size() < 126) {
            c.append(static_cast<char>(veri.size()));
        } else {
            c.append(static_cast<char>(126));
            c.append(static_cast<char>(veri.size() >> 8));
            c.append(static_cast<char>(veri.size() & 0xFF));
        }
        return c + veri;
    }
    void gonder(const QString& metin) { soket->write(cerceve(1, metin.toUtf8())); }

private:
    void _elSikis()
    {
        _istek += soket->readAll();
        const qsizetype son = _istek.indexOf("\r\n\r\n");
        if (son < 0)
            return;
        const qsizetype bas = _istek.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray anahtar = _istek.mid(bas, _istek.indexOf("\r\n", bas) - bas);
        const QByteArray kabul =
            QCryptographicHash::hash(anahtar + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        QObject::disconnect(soket, &QTcpSocket::readyRead, nullptr, nullptr);
        // From here on nothing is taken from the kernel.
        soket->setReadBufferSize(1);
        soket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        soket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Accept: " + kabul + "\r\n\r\n");
        gonder(mesaj(QStringLiteral("meydan"), Json{{"surum", 1}, {"sifreli", false}}));
        gonder(mesaj(QStringLiteral("katil_kabul"), Json{{"koltuk", 1}, {"token", std::string(64, 'a')}}));
    }

    QByteArray _istek;
};

}  // namespace

// A heartbeat whose time is nested thousands of levels deep, within the
// length cap: it is refused like any undecodable frame and nothing of it comes
// back; the device's next heartbeat is answered as ever. Run once more by
// CTest with the main thread's stack at 1 MiB.
TEST_F(OdaSaldirisi, DeeplyNestedFrameIsRefusedByTheHost)
{
    HamCihaz cihaz(port);
    ASSERT_TRUE(cihaz.katil(kimlik(12)));
    const QString derin = icIceNabiz(9900);
    ASSERT_LE(derin.size(), enUzunMesaj);
    cihaz.gonder(derin);
    cihaz.gonder(icIceNabiz(jsonEnDerinlik + 1));
    cihaz.gonder(Json{{"tip", "nabiz"}, {"t", "metin"}});
    cihaz.gonder(Json{{"tip", "nabiz"}, {"t", 5}});
    ASSERT_TRUE(olanaKadarBekle([&] { return !cihaz.tipler("nabiz_yanit").empty() || cihaz.ws.kapandi; }));
    const auto yanitlar = cihaz.tipler("nabiz_yanit");
    ASSERT_EQ(yanitlar.size(), 1u);
    EXPECT_EQ(yanitlar[0]["t"], 5);
    EXPECT_EQ(oda->baglantiSayisi(), 1);
}

// The same from a hostile host to a joined device, which takes frames up to
// 1 MiB: 100,000 levels.
TEST(OdaSaldirisiIstemci, DeeplyNestedFrameIsRefusedByAJoinedDevice)
{
    SahteEv ev;
    Oturum konukOturumu;
    OdaIstemcisi istemci(konukOturumu);
    istemci.baglan(QStringLiteral("127.0.0.1"), ev.sunucu.serverPort());
    ASSERT_TRUE(olanaKadarBekle([&] { return istemci.durum() == OdaIstemcisi::BaglantiDurumu::bagli; }));
    ev.soket->sendTextMessage(icIceNabiz(100000));
    ev.soket->sendTextMessage(QStringLiteral("{\"tip\":\"oyun_durum\",\"oyun\":\"xox\",\"t\":") + QString(50000, u'[')
                              + QString(50000, u']') + QStringLiteral("}"));
    ev.soket->sendTextMessage(mesaj(QStringLiteral("nabiz"), Json{{"t", 7}}));
    ASSERT_TRUE(olanaKadarBekle([&] { return !ev.tipler("nabiz_yanit").empty(); }));
    const auto yanitlar = ev.tipler("nabiz_yanit");
    ASSERT_EQ(yanitlar.size(), 1u);
    EXPECT_EQ(yanitlar[0]["t"], 7);
    EXPECT_EQ(istemci.durum(), OdaIstemcisi::BaglantiDurumu::bagli);
}

// A frame of thousands of keys, at the length cap of each path that reads
// outside JSON: a joined device's frame to the host, a host's frame to a
// joined device and a discovery request to the host's UDP port. It is refused
// like any undecodable frame (so it costs the reader no more than its first
// keys); the well-formed message behind it is answered once. The raw device
// connects when its path opens, after the frames are made: the server's
// deadline for a request head runs from the connect, and building a
// megabyte of keys on a busy machine must not count against it.
TEST_F(OdaSaldirisi, FramesOfManyKeysAreRefusedOnEveryPath)
{
    std::optional<HamCihaz> cihaz;
    SahteEv ev;
    Oturum konukOturumu;
    OdaIstemcisi istemci(konukOturumu);
    QUdpSocket udp;
    int kesifYanitlari = 0;
    using Gonderici = std::function<void(const QString&)>;
    struct Yol {
        const char* ad;
        QString agir;
        QString duzgun;
        std::function<Gonderici()> ac;  // opens the path, gives its sender
        std::function<int()> yanitlar;
    };
    const QString nabiz = mesaj(QStringLiteral("nabiz"), Json{{"t", 7}});
    const Yol yollar[] = {
        {"to the host", cokAnahtarliNabiz(enUzunMesaj), nabiz,
         [&] {
             cihaz.emplace(port);
             EXPECT_TRUE(cihaz->katil(kimlik(12)));
             return Gonderici([&](const QString& m) { cihaz->gonder(m); });
         },
         [&] { return static_cast<int>(cihaz->tipler("nabiz_yanit").size()); }},
        {"to a joined device", cokAnahtarliNabiz(enUzunSunucuMesaji), nabiz,
         [&] {
             istemci.baglan(QStringLiteral("127.0.0.1"), ev.sunucu.serverPort());
             EXPECT_TRUE(olanaKadarBekle([&] { return istemci.durum() == OdaIstemcisi::BaglantiDurumu::bagli; }));
             return Gonderici([&](const QString& m) { ev.soket->sendTextMessage(m); });
         },
         [&] { return static_cast<int>(ev.tipler("nabiz_yanit").size()); }},
        {"to the discovery port",
         cokAnahtarliNabiz(enUzunMesaj).replace(QStringLiteral("\"nabiz\""), QStringLiteral("\"kesif_istek\"")),
         QString::fromUtf8(kesifIstegi()),
         [&] {
             udp.bind(QHostAddress::LocalHost, 0);
             const quint16 udpPortu = kesif::agKancasi().udpPortu;
             return Gonderici([&, udpPortu](const QString& m) {
                 udp.writeDatagram(m.toUtf8(), QHostAddress::LocalHost, udpPortu);
             });
         },
         [&] {
             while (udp.hasPendingDatagrams())
                 kesifYanitlari += udp.receiveDatagram().data().contains("\"kesif\"") ? 1 : 0;
             return kesifYanitlari;
         }},
    };
    for (const auto& y : yollar) {
        SCOPED_TRACE(y.ad);
        const Gonderici gonder = y.ac();
        QElapsedTimer sure;
        sure.start();
        gonder(y.agir);
        gonder(y.duzgun);
        ASSERT_TRUE(olanaKadarBekle([&] { return y.yanitlar() > 0; }));
        std::printf("%s: the answer behind %lld characters of keys came after %lld ms\n", y.ad,
                    static_cast<long long>(y.agir.size()), static_cast<long long>(sure.elapsed()));
        EXPECT_EQ(y.yanitlar(), 1);
    }
    EXPECT_EQ(cihaz->tipler("nabiz_yanit")[0]["t"], 7);
    EXPECT_EQ(ev.tipler("nabiz_yanit")[0]["t"], 7);
    istemci.ayril();
}

// A socket that has not joined is closed for a frame longer than a join
// request needs, so a room full of waiting sockets gathers little of each;
// once joined, a device sends frames up to the room's cap.
TEST_F(OdaSaldirisi, AFrameLongerThanAJoinRequestClosesAnUnjoinedSocket)
{
    const auto dolgulu = [](qsizetype uzunluk) {
        const QString bas = QStringLiteral(R"({"tip":"nabiz","t":5,"d":")");
        return bas + QString(uzunluk - bas.size() - 2, u'x') + QStringLiteral("\"}");
    };
    HamCihaz bekleyen(port, QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_TRUE(bekleyen.selamlandi());
    bekleyen.gonder(dolgulu(static_cast<qsizetype>(oda::katilmadanMesajBayti) + 1));
    ASSERT_TRUE(olanaKadarBekle([&] { return bekleyen.kapandi; }));
    // Closed for the frame ("too big"), not at the first message's deadline.
    const WsIstemcisi::Cerceve& kapanis = bekleyen.ws.cerceveler.back();
    ASSERT_EQ(kapanis.opkod, 8);
    ASSERT_GE(kapanis.veri.size(), 2);
    EXPECT_EQ(static_cast<quint8>(kapanis.veri[0]) << 8 | static_cast<quint8>(kapanis.veri[1]), 1009);

    HamCihaz katilan(port, QHostAddress(QStringLiteral("127.0.0.3")));
    ASSERT_TRUE(katilan.katil(kimlik(12)));
    katilan.gonder(dolgulu(enUzunMesaj));
    ASSERT_TRUE(olanaKadarBekle([&] { return !katilan.tipler("nabiz_yanit").empty() || katilan.kapandi; }));
    EXPECT_FALSE(katilan.kapandi);
}

// During a game, a "katil" with a connected player's client id and what every
// guest knows (the password, the room key) neither takes her seat and token
// nor closes her socket. Once her device is gone, the password may take the
// seat back into the game.
TEST_F(OdaSaldirisi, AReturnWithoutTheTokenNeverTakesAConnectedPlayersSeat)
{
    oturum.sifre = QStringLiteral("gizli");
    HamCihaz oyuncu(port);
    ASSERT_TRUE(oyuncu.selamlandi());
    oyuncu.gonder(katilIstegi(kimlik(12), {{"sifre", "gizli"}}));
    ASSERT_TRUE(olanaKadarBekle([&] { return oyuncu.geldi("katil_kabul"); }));
    const Json token = oyuncu.tipler("katil_kabul")[0]["token"];
    auto motor = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
    agi.hostBaslat(*motor);

    struct Durum {
        const char* ad;
        Json ek;
    };
    const Durum durumlar[] = {
        {"password", {{"sifre", "gizli"}}},
        {"room key", {{"anahtar", oturum.anahtar}}},
        {"both", {{"sifre", "gizli"}, {"anahtar", oturum.anahtar}}},
        {"a wrong token and the password", {{"token", std::string(64, '0')}, {"sifre", "gizli"}}},
    };
    int adres = 20;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HamCihaz saldirgan(port, QHostAddress(QStringLiteral("127.0.0.%1").arg(adres++)));
        ASSERT_TRUE(saldirgan.selamlandi());
        saldirgan.gonder(katilIstegi(kimlik(12), d.ek));
        ASSERT_TRUE(olanaKadarBekle([&] { return saldirgan.ws.kapandi; }));
        EXPECT_FALSE(saldirgan.geldi("katil_kabul"));
        ASSERT_TRUE(saldirgan.geldi("katil_red"));
        EXPECT_EQ(saldirgan.tipler("katil_red")[0]["neden"], "gecersiz");
        EXPECT_FALSE(oyuncu.ws.kapandi);
        EXPECT_TRUE(oturum.oyuncular[1]->bagli);
    }
    // Still served: her heartbeat is answered.
    oyuncu.gonder(Json{{"tip", "nabiz"}, {"t", 9}});
    EXPECT_TRUE(olanaKadarBekle([&] { return oyuncu.geldi("nabiz_yanit"); }));

    // Her device goes; the password brings the seat back into the game.
    oyuncu.ws.soket.abort();
    ASSERT_TRUE(olanaKadarBekle([&] { return !oturum.oyuncular[1]->bagli; }));
    HamCihaz donen(port, QHostAddress(QStringLiteral("127.0.0.40")));
    ASSERT_TRUE(donen.selamlandi());
    donen.gonder(katilIstegi(kimlik(12), {{"sifre", "gizli"}}));
    ASSERT_TRUE(olanaKadarBekle([&] { return donen.geldi("oyun_durum"); }));
    const Json kabul = donen.tipler("katil_kabul")[0];
    EXPECT_EQ(kabul["donus"], true);
    EXPECT_EQ(kabul["koltuk"], 1);
    EXPECT_EQ(kabul["token"], token);
    agi.hostKapat(true);
    motor->dispose();
}

// A host that sends heartbeats and pings without end and never reads: the
// joined device's unsent answers would grow without limit. Past the cap the
// device takes the link for lost and tries to return, as after any drop.
TEST(OdaSaldirisiIstemci, AHostThatNeverReadsCannotGrowAJoinedDevicesMemory)
{
    OkumayanEv ev;
    Oturum konukOturumu;
    OdaIstemcisi istemci(konukOturumu);
    using Durum = OdaIstemcisi::BaglantiDurumu;
    istemci.baglan(QStringLiteral("127.0.0.1"), ev.sunucu.serverPort());
    ASSERT_TRUE(olanaKadarBekle([&] { return istemci.durum() == Durum::bagli; }));

    const QByteArray yigin = (OkumayanEv::cerceve(1, mesaj(QStringLiteral("nabiz"), Json{{"t", 1}}).toUtf8())
                              + OkumayanEv::cerceve(9, QByteArray(125, 'p')))
                                 .repeated(500);
    qint64 yazilan = 0;
    const qint64 ustSinir = 200LL << 20;
    const bool koptu = olanaKadarBekle(
        [&] {
            if (istemci.durum() != Durum::bagli)
                return true;
            if (ev.soket->bytesToWrite() < (256 << 10) && yazilan < ustSinir) {
                ev.soket->write(yigin);
                yazilan += yigin.size();
            }
            return false;
        },
        120000);
    std::printf("the device dropped the link after the host sent %lld KiB\n", static_cast<long long>(yazilan >> 10));
    ASSERT_TRUE(koptu);
    EXPECT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
    EXPECT_LT(yazilan, ustSinir);
    istemci.ayril();
}

namespace {

// Connections that an attacker keeps open from a few addresses, each opened
// anew as soon as the host closes it. yeni opens one from an address.
template <typename Baglanti>
class Kusatma {
public:
    Kusatma(int adresSayisi, int adresBasina, std::function<std::unique_ptr<Baglanti>(const QHostAddress&)> yeni)
        : _yeni(std::move(yeni))
    {
        for (int a = 0; a < adresSayisi; ++a)
            for (int n = 0; n < adresBasina; ++n)
                _baglantilar.push_back({QHostAddress(QStringLiteral("127.0.9.%1").arg(a + 1)), nullptr});
        surdur();
    }

    // Re-opens every connection the host closed; the count of re-openings.
    int surdur()
    {
        for (auto& [adres, baglanti] : _baglantilar) {
            if (!baglanti || baglanti->kapandi) {
                baglanti = _yeni(adres);
                ++_acilan;
            }
        }
        return _acilan;
    }

private:
    std::function<std::unique_ptr<Baglanti>(const QHostAddress&)> _yeni;
    std::vector<std::pair<QHostAddress, std::unique_ptr<Baglanti>>> _baglantilar;
    int _acilan = 0;
};

// A TCP connection that sends half a request head and holds it.
struct YarimIstek {
    QTcpSocket soket;
    bool kapandi = false;
    YarimIstek(quint16 port, const QHostAddress& kaynak)
    {
        QObject::connect(&soket, &QTcpSocket::disconnected, [this] { kapandi = true; });
        QObject::connect(&soket, &QTcpSocket::errorOccurred, [this] { kapandi = true; });
        soket.bind(kaynak);
        soket.connectToHost(QHostAddress::LocalHost, port);
        soket.write("GET /oda HTTP/1.1\r\n");
    }
};

// A WebSocket upgrade whose lines end in a bare LF: whole to the HTTP
// server's reader, never to the WebSocket handshake's.
struct YalinLfYukseltmesi {
    WsIstemcisi ws;
    const bool& kapandi = ws.kapandi;
    YalinLfYukseltmesi(quint16 port, const QHostAddress& kaynak) : ws(port, kaynak)
    {
        ws.yaz(ws.elSikisma().replace("\r\n", "\n"));
    }
};

// A siege of T from adresler addresses, adresBasina sockets each, re-opened
// as the host closes them; the returned step keeps it up.
template <typename T>
std::function<int()> kusat(quint16 port, int adresler, int adresBasina)
{
    auto k = std::make_shared<Kusatma<T>>(adresler, adresBasina,
                                          [port](const QHostAddress& a) { return std::make_unique<T>(port, a); });
    return [k] { return k->surdur(); };
}

}  // namespace

// Greeted sockets that never send "katil", four from each of four addresses
// or one from each of many, re-opened whenever the host closes them, and the
// same through the HTTP port's connection cap with half request heads or
// upgrades of bare LF lines from twelve addresses: a legitimate device still
// joins, each time, while the attack runs.
TEST_F(OdaSaldirisi, SilentSocketsAtTheCapsDoNotLockOthersOut)
{
    struct Durum {
        const char* ad;
        std::function<std::function<int()>()> saldiri;  // starts it; the returned step keeps it up
        int katilim;
        int doluluk;  // the server's connections once the attack holds the cap
    };
    const Durum durumlar[] = {
        {"unjoined sockets of the room", [this] { return kusat<HamCihaz>(port, 4, 4); }, 14, 16},
        {"one unjoined socket from each of 24 addresses", [this] { return kusat<HamCihaz>(port, 24, 1); }, 17, 16},
        {"one unjoined socket from each of 64 addresses", [this] { return kusat<HamCihaz>(port, 64, 1); }, 17, 16},
        {"upgrades of bare LF lines", [this] {
             sunucu.ayarlar.enFazlaBaglanti = 64;
             sunucu.ayarlar.adresBasinaBaglanti = 8;
             return kusat<YalinLfYukseltmesi>(port, 12, 8);
         }, 5, 64},
        {"connections of the HTTP port", [this] {
             sunucu.ayarlar.enFazlaBaglanti = 64;
             sunucu.ayarlar.adresBasinaBaglanti = 8;
             return kusat<YarimIstek>(port, 12, 8);
         }, 5, 64},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each attack from a server that holds nothing of the one before.
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
        const auto surdur = d.saldiri();
        ASSERT_TRUE(olanaKadarBekle([&] {
            surdur();
            return sunucu.baglantiSayisi() >= d.doluluk;
        }));
        for (int n = 0; n < d.katilim; ++n) {
            QElapsedTimer sure;
            sure.start();
            HamCihaz cihaz(port, QHostAddress(QStringLiteral("127.0.8.%1").arg(n + 1)));
            const QString id = kimlik(12, static_cast<char>('a' + n));
            bool katildi = false;
            const bool bitti = olanaKadarBekle(
                [&] {
                    surdur();
                    if (!katildi && cihaz.geldi("meydan")) {
                        cihaz.gonder(katilIstegi(id));
                        katildi = true;
                    }
                    return cihaz.geldi("katil_kabul") || cihaz.ws.kapandi;
                },
                5000);
            std::printf("%s: join %d took %lld ms\n", d.ad, n + 1, static_cast<long long>(sure.elapsed()));
            ASSERT_TRUE(bitti && cihaz.geldi("katil_kabul")) << "join " << n + 1;
            cihaz.gonder(Json{{"tip", "ayril"}});
            ASSERT_TRUE(olanaKadarBekle([&] { return cihaz.ws.kapandi; }));
        }
        std::printf("%s: %d attacking connections opened\n", d.ad, surdur());
    }
}

// An upgrade of bare LF lines, which the WebSocket handshake never takes,
// is closed at the request head's deadline.
TEST_F(OdaSaldirisi, AnUpgradeTheHandshakeNeverTakesIsClosedAtTheHeadDeadline)
{
    sunucu.ayarlar.basSuresiMs = 300;
    QElapsedTimer sure;
    sure.start();
    YalinLfYukseltmesi yukseltme(port, QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(olanaKadarBekle([&] { return yukseltme.kapandi; }));
    std::printf("closed after %lld ms\n", static_cast<long long>(sure.elapsed()));
    EXPECT_TRUE(yukseltme.ws.yanitBasi.isEmpty());
    EXPECT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
}

// A rebinding page (its own name and port, resolved to this host) and pages of
// this host's name on another port are refused; the names and port of this
// server pass. Browsers send an Origin with every upgrade: a client without
// one (the program's own, which may name the host by the device's name) is
// taken by any name.
TEST_F(OdaSaldirisi, UpgradesAreTakenOnlyForThisServersNameAndPort)
{
    const QByteArray p = QByteArray::number(port);
    const QByteArray baska = QByteArray::number(port == 65535 ? port - 1 : port + 1);
    struct Durum {
        QByteArray basliklar;
        int beklenen;
    };
    const Durum durumlar[] = {
        {"Host: evil.example:" + p + "\r\nOrigin: http://evil.example:" + p + "\r\n", 403},
        {"Host: 127.0.0.1:" + p + "\r\nOrigin: http://127.0.0.1:" + baska + "\r\n", 403},
        {"Host: 127.0.0.1:" + p + "\r\nOrigin: http://127.0.0.1\r\n", 403},
        {"Host: 127.0.0.1:" + p + "\r\nOrigin: https://127.0.0.1:" + p + "\r\n", 403},
        {"Host: 127.0.0.1:" + p + "\r\nOrigin: null\r\n", 403},
        {"Host: 127.0.0.1:" + p + "\r\nOrigin: http://evil.example:" + p + "\r\n", 403},
        {"Host: 127.0.0.2:" + p + "\r\nOrigin: http://127.0.0.2:" + p + "\r\n", 403},
        {"Origin: http://127.0.0.1:" + p + "\r\n", 403},
        {"Host: oturma-odasi:" + p + "\r\n", 101},
        {"Host: oturma-odasi.local\r\n", 101},
        {"Host: 127.0.0.1:" + baska + "\r\n", 101},
        {"Host: 127.0.0.1:" + p + "\r\n", 101},
        {"Host: 127.0.0.1\r\n", 101},
        {"Host: LocalHost:" + p + "\r\nOrigin: http://localhost:" + p + "\r\n", 101},
        {"Host: 127.0.0.1:" + p + "\r\nOrigin: http://127.0.0.1:" + p + "\r\n", 101},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.basliklar.toStdString());
        WsIstemcisi ws(port);
        ws.yaz(ws.elSikisma().replace("Host: 127.0.0.1\r\n", d.basliklar));
        ASSERT_TRUE(olanaKadarBekle([&] { return !ws.yanitBasi.isEmpty() || ws.kapandi; }));
        EXPECT_EQ(yanitiCoz(ws.yanitBasi).durum, d.beklenen);
        if (d.beklenen == 101) {
            EXPECT_TRUE(olanaKadarBekle([&] { return !ws.cerceveler.empty(); }));
        }
    }
}

// The program's own client joins by the machine's name, as a user types the
// device's name on the join screen.
TEST_F(OdaSaldirisi, TheProgramsClientJoinsByTheDevicesName)
{
    const QString ad = QHostInfo::localHostName();
    const QList<QHostAddress> adresler = QHostInfo::fromName(ad).addresses();
    if (!adresler.contains(QHostAddress(QHostAddress::LocalHost)))
        GTEST_SKIP() << "the machine's name doesn't reach 127.0.0.1, where the test's server listens";
    Oturum konukOturumu;
    OdaIstemcisi istemci(konukOturumu);
    istemci.baglan(ad, port);
    // The host seats the device before its answer reaches the client: wait
    // for both ends.
    ASSERT_TRUE(olanaKadarBekle([&] {
        return (oturum.oyuncular.size() == 2 && istemci.durum() == OdaIstemcisi::BaglantiDurumu::bagli) ||
               istemci.durum() == OdaIstemcisi::BaglantiDurumu::koptu;
    }));
    EXPECT_EQ(oturum.oyuncular.size(), 2u);
    EXPECT_EQ(istemci.durum(), OdaIstemcisi::BaglantiDurumu::bagli);
    istemci.ayril();
}

// One seated device changes something without pause (its ready flag, then
// emotes during a game): another device still gets the lobby and the game's
// state while it goes on.
TEST_F(OdaSaldirisi, ADeviceThatChangesWithoutPauseHoldsNobodysUpdatesBack)
{
    HamCihaz saldirgan(port);
    ASSERT_TRUE(saldirgan.katil(kimlik(12)));
    HamCihaz diger(port, QHostAddress(QStringLiteral("127.0.0.3")));
    ASSERT_TRUE(diger.katil(kimlik(12, 'b')));
    ASSERT_TRUE(olanaKadarBekle([&] { return diger.geldi("lobi"); }));

    struct Durum {
        const char* ad;
        const char* tip;  // what the other device waits for
        std::function<Json(int)> degisiklik;
    };
    const Durum durumlar[] = {
        {"ready flag in the lobby", "lobi", [](int n) { return Json{{"tip", "hazir"}, {"deger", n % 2 == 0}}; }},
        {"emotes during a game", "oyun_durum", [](int n) { return Json{{"tip", "oyun_eylem"}, {"e", "emote"}, {"v", n % 9}}; }},
    };
    std::unique_ptr<XoxMotoru> motor;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (std::string(d.tip) == "oyun_durum") {
            // The host and the attacker play; the other device watches.
            motor = carkiSecen<XoxMotoru>(0, {}, OyuncuListesi(oturum.oyuncular.begin(), oturum.oyuncular.begin() + 2));
            agi.hostBaslat(*motor);
            ASSERT_TRUE(olanaKadarBekle([&] { return diger.geldi("oyun_durum"); }));
        }
        // Frames are sent every loop turn (about every 5 ms) until the
        // other device got one more update.
        const std::size_t once = diger.tipler(d.tip).size();
        QElapsedTimer sure;
        sure.start();
        int n = 0;
        const bool geldi = olanaKadarBekle(
            [&] {
                saldirgan.gonder(d.degisiklik(n++));
                return diger.tipler(d.tip).size() > once;
            },
            5000);
        std::printf("%s: the other device's update came after %lld ms and %d changes\n", d.ad,
                    static_cast<long long>(sure.elapsed()), n);
        EXPECT_TRUE(geldi);
    }
    agi.hostKapat(true);
    motor->dispose();
}

// 100,000 small frames from one joined device at once: it is closed past the
// rate, the log keeps its lines, and a new device is greeted and joins
// meanwhile.
TEST_F(OdaSaldirisi, AFloodOfFramesFromOneDeviceIsCutAndOthersAreServed)
{
    HamCihaz saldirgan(port);
    ASSERT_TRUE(saldirgan.katil(kimlik(12)));
    QByteArray sel;
    const QByteArray cerceve = WsIstemcisi::cerceve(1, R"({"tip":"bilinmez"})");
    for (int n = 0; n < 100000; ++n)
        sel += cerceve;
    QElapsedTimer sure;
    sure.start();
    saldirgan.ws.yaz(sel);
    HamCihaz yeni(port, QHostAddress(QStringLiteral("127.0.0.3")));
    ASSERT_TRUE(yeni.selamlandi());
    const qint64 selam = sure.elapsed();
    ASSERT_TRUE(yeni.katil(kimlik(12, 'b')));
    std::printf("the new device was greeted after %lld ms and joined after %lld ms\n", static_cast<long long>(selam),
                static_cast<long long>(sure.elapsed()));
    ASSERT_TRUE(olanaKadarBekle([&] { return saldirgan.kapandi; }));
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Mesaj seli, kapatıldı: 127.0.0.1")));
    const auto satirlar = AgGunlugu::ben().satirlar();
    EXPECT_LE(std::count_if(satirlar.begin(), satirlar.end(),
                            [](const QString& s) { return s.contains(QStringLiteral("Bilinmeyen mesaj")); }),
              oda::saniyedeEnFazlaMesaj);
    // Its seat is held, as after any drop.
    EXPECT_FALSE(oturum.oyuncular[1]->bagli);
}

// Names with controls, a terminal escape, line breaks and a right-to-left
// override, with zero-width characters, a byte order mark, a soft hyphen, tags
// or any other format character, with marks that show nothing or piled up
// twenty high, that make them look like another player's or blank, are
// seated and sent to every device without them (a name of nothing but blanks
// as "Oyuncu"); Turkish and Vietnamese letters and emoji with their joiners,
// skin tones, keycaps and flags (by regional letters or by tags) stay as
// written. Each joins, is checked in the lobby the host sends, and leaves.
TEST_F(OdaSaldirisi, NamesReachNoDeviceWithInvisibleCharacters)
{
    HamCihaz diger(port, QHostAddress(QStringLiteral("127.0.0.3")));
    ASSERT_TRUE(diger.katil(kimlik(12, 'b')));
    struct Durum {
        QString ad;
        QString beklenen;
    };
    std::vector<Durum> durumlar = {
        {QString::fromUtf8("Ay\x00\x07\x1b[31m\r\n\u202Etxt.exe", 21), QStringLiteral("Ay[31mtxt.exe")},
        {QStringLiteral("\uFEFFE\u200Bv\u2060\u200C"), QStringLiteral("Ev")},
        // Marks piled on one letter: three of them stay.
        {QStringLiteral("Z") + QString(20, QChar(0x0301)) + QStringLiteral("eki"),
         QStringLiteral("Z\u0301\u0301\u0301eki")},
        {QStringLiteral("\u200D\u200D\u200DA\u200D\u200D\u200Dli\u200D"), QStringLiteral("A\u200Dli")},
    };
    // One of every kind: inside a name it goes, alone it leaves a blank name.
    const char32_t gorunmezler[] = {0x00AD,  0x034F,  0x206A,  0x206B,  0x206C,  0x206D,  0x206E,  0x206F,
                                    0xFFF9,  0xFFFA,  0xFFFB,  0xE0001, 0xE0020, 0xE0041, 0xE0067, 0xE007F,
                                    0x1D173, 0x1D177, 0x1D17A, 0x17B4,  0x180B,  0x180C,  0x180D,  0x180F};
    for (const char32_t kod : gorunmezler) {
        const QString c = QString::fromUcs4(&kod, 1);
        durumlar.push_back({QStringLiteral("Ay") + c + c + QStringLiteral("şe") + c, QStringLiteral("Ayşe")});
    }
    // Variation selectors and accents with nothing under them show as
    // nothing or as a stray accent.
    for (const char* bos :
         {"\u3164", "\u115F\u1160", "\uFFA0", "\u2800\u2800", " \u3164\u00AD\u2800 \uFFA0", "\uFE0F\uFE0F\uFE0F",
          "\uFE00\uFE01\uFE02", "\U000E0100\U000E0100\U000E0100", "\u3164\u0301"})
        durumlar.push_back({QString::fromUtf8(bos), QStringLiteral("Oyuncu")});
    durumlar.push_back({QStringLiteral("\u2800Ece\u3164"), QStringLiteral("Ece")});
    // As written: Turkish, Vietnamese with its marks apart, emoji.
    for (const char* ad :
         {"İğdeli Işıl Çağ Öz Ünü", "Nguye\u0302\u0303n Ư", "👨‍👩‍👧‍👦 Aile",
          "👍🏽 👩🏾‍💻", "🇹🇷 🇯🇵", "🏴󠁧󠁢󠁥󠁮󠁧󠁿 Ece", "1️⃣ #️⃣ ❤️‍🔥",
          "🏳️‍⚧️ 🏳️‍🌈", "Ayşe ❤\uFE0F", "S\u0327u\u0308kru\u0308 I\u0307pek"})
        durumlar.push_back({QString::fromUtf8(ad), QString::fromUtf8(ad)});
    // Tags that are no region's flag go, the flag stays; so do those a cut
    // to the longest name parts from their end.
    durumlar.push_back({QString::fromUtf8("🏴󠁧󠁢󠁥󠁮󠁧󠁿 🏴󠁧󠁢󠁳󠁣󠁴󠁿"),
                        QString::fromUtf8("🏴󠁧󠁢󠁥󠁮󠁧󠁿 🏴")});
    durumlar.push_back({QStringLiteral("\U0001F3F4\U000E0067\U000E0062 \U0001F3F4\U000E007F\U000E0041"),
                        QStringLiteral("\U0001F3F4 \U0001F3F4")});

    int kim = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad.toStdString());
        // The watching device speaks now and then, as the program's client
        // does: on a busy machine these cases outlast the host's silence
        // limit.
        diger.gonder(Json{{"tip", "nabiz"}, {"t", kim}});
        HamCihaz saldirgan(port, QHostAddress(QStringLiteral("127.0.1.%1").arg(++kim)));
        ASSERT_TRUE(saldirgan.selamlandi());
        const std::size_t koltuk = oturum.oyuncular.size();
        saldirgan.gonder(katilIstegi(QStringLiteral("konuk%1").arg(kim, 4, 10, QLatin1Char('0')), {{"ad", d.ad}}));
        ASSERT_TRUE(olanaKadarBekle([&] {
            const auto lobi = diger.tipler("lobi");
            return !lobi.empty() && lobi.back()["oyuncular"].size() == koltuk + 1;
        }));
        EXPECT_EQ(oturum.oyuncular[koltuk]->ad, d.beklenen);
        EXPECT_EQ(diger.tipler("lobi").back()["oyuncular"][koltuk]["ad"], d.beklenen.toStdString());
        // Its seat goes, so the room never fills.
        saldirgan.gonder(Json{{"tip", "ayril"}});
        ASSERT_TRUE(olanaKadarBekle([&] { return diger.tipler("lobi").back()["oyuncular"].size() == koltuk; }));
    }
}

// A host's game id goes to the joined device's network log like every other
// wire text: a line break can't forge a line, and a huge id is cut.
TEST(OdaSaldirisiIstemci, AForgedGameIdWritesOneShortLogLine)
{
    AgGunlugu::ben().temizle();
    SahteEv ev;
    SahtedenKatilan k;
    ASSERT_TRUE(k.katil(ev));
    ev.soket->sendTextMessage(mesaj(QStringLiteral("oyun_baslat"), Json{{"oyun", "xox\n12:00:00 Katıldı: Sahte"}}));
    ev.soket->sendTextMessage(mesaj(QStringLiteral("oyun_baslat"), Json{{"oyun", std::string(500000, 'x')}}));
    // The log is the process's: other work (the background service, the
    // room) writes to it too, so only the lines of this kind are read.
    static const QString onek = QStringLiteral("Oyun başladı (katılımcı): ");
    const auto oyunSatirlari = [] {
        QStringList liste;
        for (const QString& satir : AgGunlugu::ben().satirlar()) {
            if (satir.mid(9).startsWith(onek))
                liste.push_back(satir.mid(9));
        }
        return liste;
    };
    ASSERT_TRUE(olanaKadarBekle([&] { return oyunSatirlari().size() >= 2; }));
    EXPECT_EQ(oyunSatirlari(), (QStringList{onek + QStringLiteral("xox12:00:00 Katıldı: Sahte"),
                                           onek + QString(AgGunlugu::enUzunDisMetin, u'x')}));
    // The forged line break wrote no line of its own.
    for (const QString& satir : AgGunlugu::ben().satirlar())
        EXPECT_FALSE(satir.mid(9).startsWith(QStringLiteral("Katıldı: Sahte"))) << satir.toStdString();
    k.istemci.ayril();
}

// A host's drawing frames of nearly 1 MiB each over a real link: one stroke
// of random points, five frames of short steps, and a whole picture of 1,327
// strokes of 100 random points. The joined device answers the host's
// heartbeat after each (the time is printed), stays in the room, and holds
// no more than the game's picture.
TEST(OdaSaldirisiIstemci, AHostsDrawingFramesLeaveTheDeviceInTheRoomWithTheGamesPicture)
{
    SahteEv ev;
    SahtedenKatilan k;
    ASSERT_TRUE(k.katil(ev));
    ev.soket->sendTextMessage(mesaj(QStringLiteral("oyun_baslat"), Json{{"oyun", "ciz_tahmin"}}));
    // This device guesses; the host's seat draws.
    ev.soket->sendTextMessage(
        mesaj(QStringLiteral("oyun_durum"), Json{{"oyun", "ciz_tahmin"},
                                                 {"oyuncular", Json::array({Json::object(), Json::object()})},
                                                 {"cizen", 0},
                                                 {"tur", 1}}));
    ASSERT_TRUE(olanaKadarBekle([&] {
        return k.agi.uzakOyun() && k.agi.uzakOyun()->oyunKodu() == QStringLiteral("ciz_tahmin")
               && !k.agi.uzakOyun()->oyuncular().empty();
    }));

    std::mt19937 rastgele(7);
    const auto noktalar = [&](std::size_t sayi, const std::function<int(std::size_t)>& nokta) {
        std::vector<int> liste;
        for (std::size_t i = 0; i < sayi; ++i)
            liste.push_back(nokta(i));
        return liste;
    };
    const auto rastgeleNokta = [&](std::size_t) { return int(rastgele() % 1001); };
    // A stroke's points after its operation's code.
    const auto ekle = [](int kod, const std::vector<int>& sayilar) {
        Json islem = Json::array({kod});
        for (const int x : sayilar)
            islem.push_back(x);
        return islem;
    };
    std::vector<Json> cerceveler{Json{
        {"t", "cz"}, {"o", Json::array({Json::array({0, 1, 500, 500}), ekle(1, noktalar(249'998, rastgeleNokta))})}}};
    for (int c = 0; c < 5; ++c) {
        const auto adimlar = noktalar(249'998, [](std::size_t i) { return 500 + int(i % 4) / 2; });
        cerceveler.push_back(Json{{"t", "cz"}, {"o", Json::array({ekle(1, adimlar)})}});
    }
    Json resim = Json::array();
    for (int k = 0; k < 1327; ++k)
        resim.push_back(Json::array({k % 11, noktalar(200, rastgeleNokta)}));
    cerceveler.push_back(Json{{"t", "tam"}, {"s", resim}});

    for (std::size_t i = 0; i < cerceveler.size(); ++i) {
        SCOPED_TRACE(i);
        Json& veri = cerceveler[i];
        veri["tr"] = 1;
        const QString cerceve = mesaj(QStringLiteral("oyun_ozel"), veri);
        ASSERT_LE(cerceve.toUtf8().size(), enUzunSunucuMesaji);
        QElapsedTimer sure;
        sure.start();
        ev.soket->sendTextMessage(cerceve);
        ev.soket->sendTextMessage(mesaj(QStringLiteral("nabiz"), Json{{"t", i + 1}}));
        ASSERT_TRUE(olanaKadarBekle([&] {
            const auto yanitlar = ev.tipler("nabiz_yanit");
            return std::any_of(yanitlar.begin(), yanitlar.end(), [&](const Json& m) { return m["t"] == i + 1; });
        }));
        std::printf("%s frame %zu answered after %lld ms\n", veri["t"].get<std::string>().c_str(), i,
                    static_cast<long long>(sure.elapsed()));
        EXPECT_EQ(k.istemci.durum(), OdaIstemcisi::BaglantiDurumu::bagli);
    }
    const auto* ayna = dynamic_cast<const CizGorunumu*>(k.agi.uzakOyun());
    ASSERT_NE(ayna, nullptr);
    std::size_t koordinat = 0;
    for (const CizCizgi& c : ayna->cizgiler())
        koordinat += c.noktalar.size();
    EXPECT_GT(koordinat, 0u);
    EXPECT_LE(koordinat, std::size_t{CizMotoru::noktaSiniri});
    k.istemci.ayril();
}

namespace {

// The longest of a view's lists of one entry per seat.
template <typename Gorunum>
std::size_t enUzunKoltukListesi(const UzakOyun& ayna, std::initializer_list<std::size_t (*)(const Gorunum&)> listeler)
{
    const auto* gorunum = dynamic_cast<const Gorunum*>(&ayna);
    std::size_t enUzun = 0;
    for (const auto liste : listeler)
        enUzun = std::max(enUzun, gorunum ? liste(*gorunum) : std::numeric_limits<std::size_t>::max());
    return enUzun;
}

}  // namespace

// A host's lobby and states listing 100,000 players, and 20,000 entries in
// each of a game's lists of one entry per seat: the joined device keeps 8
// seats of each, as a room has at most 8.
TEST(OdaSaldirisiIstemci, AHostsStateOfThousandsOfSeatsFillsNoMirrorPastEight)
{
    SahteEv ev;
    SahtedenKatilan k;
    ASSERT_TRUE(k.katil(ev));
    std::string oyuncular = "[{}";
    for (int i = 1; i < 100000; ++i)
        oyuncular += ",{}";
    oyuncular += "]";
    ev.soket->sendTextMessage(QString::fromStdString(R"({"tip":"lobi","koltuk":1,"oyuncular":)" + oyuncular + "}"));
    ASSERT_TRUE(olanaKadarBekle([&] { return !k.oturum.oyuncular.empty(); }));
    EXPECT_EQ(k.oturum.oyuncular.size(), std::size_t{enFazlaKoltuk});

    struct Durum {
        const char* oyun;
        std::vector<const char*> anahtarlar;
        std::function<std::size_t(const UzakOyun&)> enUzun;
    };
    const Durum durumlar[] = {
        {"xox", {}, [](const UzakOyun&) { return std::size_t{0}; }},
        {"tamdal", {"al", "bs", "gc", "bt", "v", "ca", "pr", "hk", "sc", "ky"},
         [](const UzakOyun& a) {
             return enUzunKoltukListesi<TamdalGorunumu>(
                 a, {[](const TamdalGorunumu& g) { return g.altin().size(); },
                     [](const TamdalGorunumu& g) { return g.basamak().size(); },
                     [](const TamdalGorunumu& g) { return g.gecti().size(); },
                     [](const TamdalGorunumu& g) { return g.bitisSirasi().size(); },
                     [](const TamdalGorunumu& g) { return g.verdi().size(); },
                     [](const TamdalGorunumu& g) { return static_cast<std::size_t>(g.cevaplar().size()); },
                     [](const TamdalGorunumu& g) { return g.puanlar().size(); },
                     [](const TamdalGorunumu& g) { return g.hak().size(); },
                     [](const TamdalGorunumu& g) { return g.secimler().size(); },
                     [](const TamdalGorunumu& g) { return g.kilitli().size(); }});
         }},
        {"tas_kagit_makas", {"cl", "rk", "mb", "sd", "sc", "sk", "so"},
         [](const UzakOyun& a) {
             return enUzunKoltukListesi<MakasGorunumu>(
                 a, {[](const MakasGorunumu& g) { return g.canli().size(); },
                     [](const MakasGorunumu& g) { return g.rakip().size(); },
                     [](const MakasGorunumu& g) { return g.macBitti().size(); },
                     [](const MakasGorunumu& g) { return g.secildi().size(); },
                     [](const MakasGorunumu& g) { return g.secim().size(); },
                     [](const MakasGorunumu& g) { return g.skor().size(); },
                     [](const MakasGorunumu& g) { return g.sonuc().size(); }});
         }},
        {"ludo", {"ks"},
         [](const UzakOyun& a) {
             return enUzunKoltukListesi<LudoGorunumu>(a, {[](const LudoGorunumu& g) { return g.koltuklar().size(); },
                                                          [](const LudoGorunumu& g) { return g.piyon().size(); }});
         }},
        {"yilan_merdiven", {"k", "b"},
         [](const UzakOyun& a) {
             return enUzunKoltukListesi<ZarYarisiGorunumu>(
                 a, {[](const ZarYarisiGorunumu& g) { return g.konum().size(); },
                     [](const ZarYarisiGorunumu& g) { return g.bekle().size(); }});
         }},
        {"joker_soz", {"jokerHak"},
         [](const UzakOyun& a) {
             return enUzunKoltukListesi<SozGorunumu>(a, {[](const SozGorunumu& g) { return g.jokerHak().size(); }});
         }},
        {"ciz_tahmin", {"bi"},
         [](const UzakOyun& a) {
             return enUzunKoltukListesi<CizGorunumu>(a, {[](const CizGorunumu& g) { return g.bildi().size(); }});
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.oyun);
        ev.soket->sendTextMessage(mesaj(QStringLiteral("oyun_baslat"), Json{{"oyun", d.oyun}}));
        std::string durum = std::string(R"({"tip":"oyun_durum","oyun":")") + d.oyun + R"(","oyuncular":)" + oyuncular;
        for (const char* liste : {"puan", "can"}) {
            durum += std::string(",\"") + liste + "\":[1";
            for (int i = 1; i < 20000; ++i)
                durum += ",1";
            durum += "]";
        }
        for (const char* anahtar : d.anahtarlar) {
            durum += std::string(",\"") + anahtar + "\":[1";
            for (int i = 1; i < 20000; ++i)
                durum += ",1";
            durum += "]";
        }
        durum += "}";
        ASSERT_LE(durum.size(), std::size_t{enUzunSunucuMesaji});
        ev.soket->sendTextMessage(QString::fromStdString(durum));
        ASSERT_TRUE(olanaKadarBekle([&] {
            return k.agi.uzakOyun() && k.agi.uzakOyun()->oyunKodu() == QString::fromUtf8(d.oyun)
                   && !k.agi.uzakOyun()->oyuncular().empty();
        }));
        const UzakOyun& ayna = *k.agi.uzakOyun();
        EXPECT_EQ(ayna.oyuncular().size(), std::size_t{enFazlaKoltuk});
        EXPECT_EQ(ayna.puan().size(), std::size_t{enFazlaKoltuk});
        EXPECT_EQ(ayna.can().size(), std::size_t{enFazlaKoltuk});
        EXPECT_LE(d.enUzun(ayna), std::size_t{enFazlaKoltuk});
    }
    k.istemci.ayril();
}

// A second room of the same name comes up beside the first, with the same
// password flag or another: it takes a name of its own and says so, and the
// first keeps its name.
TEST(OdaSaldirisiMdns, ASecondRoomOfTheSameNameRenamesItself)
{
    const auto bosPort = [] {
        QUdpSocket s;
        s.bind(QHostAddress::LocalHost, 0);
        return s.localPort();
    };
    // Two ends that hear only each other, on addresses the engines don't take
    // for their own.
    const auto uc = [](const char* kendi, quint16 kendiPortu, const char* karsi, quint16 karsiPortu) {
        MdnsUcu u;
        u.baglanti = QHostAddress(QString::fromLatin1(kendi));
        u.baglantiPortu = kendiPortu;
        u.grup = QHostAddress(QString::fromLatin1(karsi));
        u.grupPortu = karsiPortu;
        u.cokluYayin = false;
        return u;
    };
    struct Durum {
        const char* ad;
        bool ilkSifreli;
        bool ikinciSifreli;
    };
    const Durum durumlar[] = {{"equal flags", false, false}, {"the first without a password", false, true},
                              {"the first with a password", true, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        AgGunlugu::ben().temizle();
        const quint16 ilkPort = bosPort();
        const quint16 ikinciPort = bosPort();
        // The first is past its probes (it announces) before the second starts.
        auto ikincininYeri = std::make_unique<QUdpSocket>();
        ASSERT_TRUE(ikincininYeri->bind(QHostAddress(QStringLiteral("127.0.0.3")), ikinciPort));
        MdnsYayini ilk(QStringLiteral("Ali"), 34001, d.ilkSifreli, {QStringLiteral("10.1.2.3")},
                       uc("127.0.0.2", ilkPort, "127.0.0.3", ikinciPort));
        QString hata;
        ASSERT_TRUE(ilk.baslat(&hata)) << hata.toStdString();
        ASSERT_TRUE(olanaKadarBekle([&] {
            while (ikincininYeri->hasPendingDatagrams()) {
                const QByteArray veri = ikincininYeri->receiveDatagram().data();
                if (veri.size() > 2 && (veri[2] & 0x80))
                    return true;
            }
            return false;
        }));
        ikincininYeri.reset();
        MdnsYayini ikinci(QStringLiteral("Ali"), 34003, d.ikinciSifreli, {QStringLiteral("10.1.2.4")},
                          uc("127.0.0.3", ikinciPort, "127.0.0.2", ilkPort));
        ASSERT_TRUE(ikinci.baslat(&hata)) << hata.toStdString();
        EXPECT_TRUE(olanaKadarBekle([&] { return ikinci.ornekAdi() != QString::fromUtf8("Ali odası"); }));
        EXPECT_EQ(ikinci.ornekAdi(), QString::fromUtf8("Ali (2) odası"));
        EXPECT_EQ(ilk.ornekAdi(), QString::fromUtf8("Ali odası"));
        EXPECT_TRUE(gunlukteVar(QString::fromUtf8("mDNS adı başka bir cihazda: Ali odası, yeni ad: Ali (2) odası")));
        ilk.durdur();
        ikinci.durdur();
    }
}

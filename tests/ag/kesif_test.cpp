// Discovery in the machine's own network: rules on handed-in datagrams and
// events, and real sockets on loopback only. Everything that would broadcast
// or multicast is pointed at loopback through kesif::agKancasi; the tests
// between namespaces (ad_alani_testi.py) run the real thing.
#include "ag/ag_gunlugu.h"
#include "ag/kesif.h"
#include "ag/mdns_tarama.h"
#include "ag/mdns_yayini.h"
#include "ag/oda_tarayici.h"
#include "altyapi/sanal_saat.h"
#include "kanal_ikizi.h"

#include "oda/yerel_kesif.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Lets the event loop run for a while: for "nothing arrives" checks.
void birSureIsle(int ms)
{
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Discovery confined to loopback, on ports the test knows.
struct YerelAg {
    quint16 port = bosUdpPortu();
    quint16 mdnsCukuru = bosUdpPortu();

    explicit YerelAg(QStringList ipler = {QStringLiteral("127.0.0.5")})
    {
        kesfiYerelYap(port, mdnsCukuru, std::move(ipler));
    }

    // A socket on one loopback address at the discovery port.
    std::unique_ptr<QUdpSocket> dinleyici(const char* adres) const
    {
        auto soket = std::make_unique<QUdpSocket>();
        EXPECT_TRUE(soket->bind(QHostAddress(QString::fromLatin1(adres)), port,
                                QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
        return soket;
    }
};

QList<QByteArray> alinanlar(QUdpSocket& soket)
{
    QList<QByteArray> liste;
    while (soket.hasPendingDatagrams())
        liste << soket.receiveDatagram().data();
    return liste;
}

QStringList gunlukMetinleri()
{
    QStringList metinler;
    for (const auto& satir : AgGunlugu::ben().satirlar())
        metinler << satir.mid(9);
    return metinler;
}

QByteArray duyuru(const char* json)
{
    return QByteArray(json);
}

const QHostAddress kEv(QStringLiteral("192.168.1.20"));
const QHostAddress kKomsu(QStringLiteral("10.0.0.7"));

MdnsOlayi cozuldu(const QString& ad, QStringList adresler, int port = 34001, const QString& s = QStringLiteral("0"))
{
    MdnsOlayi olay;
    olay.tur = MdnsOlayi::cozuldu;
    olay.ad = ad;
    olay.adresler = std::move(adresler);
    olay.port = port;
    olay.txt = {{QStringLiteral("v"), QStringLiteral("1")}, {QStringLiteral("s"), s}};
    return olay;
}

MdnsOlayi kayboldu(const QString& ad)
{
    MdnsOlayi olay;
    olay.tur = MdnsOlayi::kayboldu;
    olay.ad = ad;
    return olay;
}

class KesifTest : public ::testing::Test {
protected:
    void SetUp() override { AgGunlugu::ben().temizle(); }
};

}  // namespace

TEST(KesifDatagrami, YerelIplerDongusuzVeBaglantiYerelsiz)
{
    for (const QString& ip : kesif::yerelIpler()) {
        const QHostAddress adres(ip);
        EXPECT_FALSE(adres.isNull()) << ip.toStdString();
        EXPECT_FALSE(adres.isLoopback()) << ip.toStdString();
        EXPECT_FALSE(adres.isLinkLocal()) << ip.toStdString();
    }
    kesif::yerelIplerKancasi.kur([] { return QStringList{QStringLiteral("10.1.2.3"), QStringLiteral("fd00::1"),
                                                         QStringLiteral("192.168.0.7"), QStringLiteral("10.1.2.9")}; });
    kesif::yayinAdresleriniYenile();
    EXPECT_EQ(kesif::yayinAdresleri(), (QStringList{QStringLiteral("10.1.2.255"), QStringLiteral("192.168.0.255"),
                                                    QStringLiteral("10.1.2.255")}));
    EXPECT_EQ(kesif::hedefler(), (QStringList{QStringLiteral("255.255.255.255"), QStringLiteral("10.1.2.255"),
                                              QStringLiteral("192.168.0.255")}));
}

TEST(KesifDatagrami, YazilanlarTamOlarak)
{
    EXPECT_EQ(kesifIstegi(), QByteArray(R"({"tip":"kesif_istek"})"));
    EXPECT_EQ(kesifDuyurusu(QString::fromUtf8("Çağrı"), 3, 33820, true),
              QString::fromUtf8(R"({"tip":"kesif","ad":"Çağrı","port":33820,"n":3,"sifreli":true,"surum":1})").toUtf8());
}

TEST(KesifDatagrami, DuyurudanOdaKurallari)
{
    struct Durum {
        const char* veri;
        const char* gonderen;
        std::optional<OdaBilgisi> oda;
    };
    const QString ali = QString::fromUtf8("Ali odası");
    const Durum durumlar[] = {
        {R"({"tip":"kesif","ad":"Ali","port":34001,"n":3,"sifreli":true,"surum":1})", "10.0.0.7",
         OdaBilgisi{ali, QStringLiteral("10.0.0.7"), 34001, 3, true}},
        // Without "port" and "n": the default port and an unknown count.
        {R"({"tip":"kesif","ad":"Ali"})", "172.16.0.1", OdaBilgisi{ali, QStringLiteral("172.16.0.1"), 33820, -1, false}},
        {R"({"tip":"kesif","ad":"Ali","n":"3","sifreli":"true"})", "10.0.0.7",
         OdaBilgisi{ali, QStringLiteral("10.0.0.7"), 33820, -1, false}},
        {R"({"tip":"kesif","ad":"Ali","n":-4,"port":34001.9})", "10.0.0.7",
         OdaBilgisi{ali, QStringLiteral("10.0.0.7"), 34001, -1, false}},
        {R"({"tip":"kesif","ad":"Ali","n":1e30})", "10.0.0.7",
         OdaBilgisi{ali, QStringLiteral("10.0.0.7"), 33820, 2147483647, false}},
        {R"({"tip":"kesif","port":1024})", "100.64.0.1",
         OdaBilgisi{QString::fromUtf8("Oda odası"), QStringLiteral("100.64.0.1"), 1024, -1, false}},
        // The sender's address, never one from the content; IPv4 inside IPv6 is unwrapped.
        {R"({"tip":"kesif","ad":"Ali","ip":"8.8.8.8"})", "::ffff:192.168.1.20",
         OdaBilgisi{ali, QStringLiteral("192.168.1.20"), 33820, -1, false}},
        // Anyone can send one: public senders and ports out of range are refused.
        {R"({"tip":"kesif","ad":"Ali"})", "8.8.8.8", std::nullopt},
        {R"({"tip":"kesif","ad":"Ali"})", "127.0.0.1", std::nullopt},
        {R"({"tip":"kesif","ad":"Ali"})", "fd00::1", std::nullopt},
        {R"({"tip":"kesif","ad":"Ali","port":1023})", "10.0.0.7", std::nullopt},
        {R"({"tip":"kesif","ad":"Ali","port":65536})", "10.0.0.7", std::nullopt},
        {R"({"tip":"kesif","ad":"Ali","port":"34001"})", "10.0.0.7", std::nullopt},
        {R"({"tip":"kesif","ad":"Ali","port":null})", "10.0.0.7", std::nullopt},
    };
    for (const Durum& d : durumlar) {
        const auto m = kesifCoz(QByteArray(d.veri));
        ASSERT_TRUE(m) << d.veri;
        EXPECT_EQ(duyurudanOda(*m, QHostAddress(QString::fromLatin1(d.gonderen))), d.oda) << d.veri << " " << d.gonderen;
    }
}

TEST(KesifDatagrami, AdOyuncuAdiKadarKesilir)
{
    const auto oda = [](const QString& ad) {
        Json m = {{"tip", "kesif"}, {"ad", ad}};
        return duyurudanOda(m, kKomsu)->ad;
    };
    EXPECT_EQ(oda(QStringLiteral("x").repeated(30)), QStringLiteral("x").repeated(24) + QString::fromUtf8(" odası"));
    const QString emoji = QString::fromUtf8("🎉");
    EXPECT_EQ(oda(QStringLiteral("x").repeated(23) + emoji), QStringLiteral("x").repeated(23) + QString::fromUtf8(" odası"));
    EXPECT_EQ(oda(QStringLiteral("x").repeated(22) + emoji), QStringLiteral("x").repeated(22) + emoji + QString::fromUtf8(" odası"));

    // mDNS names: the room's part is cut, " odası" kept; another name is cut whole.
    const auto mdnsAdi = [](const QString& ad) { return mdnstenOda(cozuldu(ad, {QStringLiteral("10.0.0.7")}))->ad; };
    EXPECT_EQ(mdnsAdi(QStringLiteral("y").repeated(30) + QString::fromUtf8(" odası")),
              QStringLiteral("y").repeated(24) + QString::fromUtf8(" odası"));
    EXPECT_EQ(mdnsAdi(QStringLiteral("z").repeated(40)), QStringLiteral("z").repeated(24));
}

TEST(KesifDatagrami, CozulemeyenlerVeBozukUtf8)
{
    EXPECT_FALSE(kesifCoz(QByteArray("[1,2]")));
    EXPECT_FALSE(kesifCoz(QByteArray(R"({"tip":3})")));
    EXPECT_FALSE(kesifCoz(QByteArray()));
    EXPECT_FALSE(kesifCoz(QByteArray(60001, ' ') + R"({"tip":"kesif"})"));
    // A bad sequence becomes a replacement character, the rest still reads.
    const auto m = kesifCoz(QByteArray("{\"tip\":\"kesif\",\"ad\":\"A\xff\"}"));
    ASSERT_TRUE(m);
    EXPECT_EQ(duyurudanOda(*m, kKomsu)->ad, QString::fromUtf8("A\xEF\xBF\xBD odası"));
}

TEST(KesifDatagrami, MdnstenOdaKurallari)
{
    const auto oda = mdnstenOda(cozuldu(QString::fromUtf8("Ali odası"),
                                        {QStringLiteral("8.8.8.8"), QStringLiteral("10.0.0.9"), QStringLiteral("10.0.0.7")},
                                        34001, QStringLiteral("1")));
    EXPECT_EQ(oda, (OdaBilgisi{QString::fromUtf8("Ali odası"), QStringLiteral("10.0.0.9"), 34001, -1, true}));
    EXPECT_FALSE(mdnstenOda(cozuldu(QStringLiteral("a"), {QStringLiteral("8.8.8.8")})));
    EXPECT_FALSE(mdnstenOda(cozuldu(QStringLiteral("a"), {QStringLiteral("10.0.0.7")}, 80)));
    EXPECT_FALSE(mdnstenOda(cozuldu(QStringLiteral("a"), {})));
}

TEST(KesifDatagrami, GunlukMetni)
{
    const std::pair<QString, QString> durumlar[] = {
        {QStringLiteral("Ali"), QStringLiteral("Ali")},
        {QStringLiteral("Ali\nOda bulundu: sahte"), QStringLiteral("AliOda bulundu: sahte")},
        {QString::fromUtf8("a\u202Eb\u2028c") + QChar(0) + QString::fromUtf8("d\u200Be\x7F\x1B"), QStringLiteral("abcde")},
        {QStringLiteral("x").repeated(150), QStringLiteral("x").repeated(100)},
        {QStringLiteral("x").repeated(99) + QString::fromUtf8("🎉"), QStringLiteral("x").repeated(99)},
        {QString::fromUtf8("Çağrı 🎉"), QString::fromUtf8("Çağrı 🎉")},
    };
    for (const auto& [girdi, beklenen] : durumlar)
        EXPECT_EQ(gunlukMetni(girdi), beklenen) << girdi.toStdString();
}

TEST(KesifDatagrami, MdnsOrnekAdiEtiketeSigar)
{
    EXPECT_EQ(mdnsOrnekAdi(QStringLiteral("Ali")), QString::fromUtf8("Ali odası"));
    EXPECT_EQ(mdnsOrnekAdi(QStringLiteral("Dr. A.\tB")), QString::fromUtf8("Dr\u2024 A\u2024B odası"));
    // 24 three-byte characters would not fit in 63 bytes with " odası".
    const QString uzun = QString::fromUtf8("漢").repeated(24);
    const QString ad = mdnsOrnekAdi(uzun);
    EXPECT_LE(ad.toUtf8().size(), 63);
    EXPECT_EQ(ad, QString::fromUtf8("漢").repeated(18) + QString::fromUtf8(" odası"));
    const QString emojiler = QString::fromUtf8("🎉").repeated(12);
    const QString emojiAdi = mdnsOrnekAdi(emojiler);
    EXPECT_LE(emojiAdi.toUtf8().size(), 63);
    EXPECT_FALSE(emojiAdi.toUtf8().contains("\xEF\xBF\xBD"));
    EXPECT_TRUE(emojiAdi.endsWith(QString::fromUtf8("🎉 odası")));
    // A renamed advert keeps its number whatever the name's length.
    EXPECT_EQ(mdnsOrnekAdi(QStringLiteral("Ali"), 2), QString::fromUtf8("Ali (2) odası"));
    const QString onuncu = mdnsOrnekAdi(uzun, 10);
    EXPECT_LE(onuncu.toUtf8().size(), 63);
    EXPECT_TRUE(onuncu.endsWith(QString::fromUtf8("漢 (10) odası")));
}

TEST(KesifDatagrami, TxtCoz)
{
    EXPECT_EQ(txtCoz(QByteArray("\x03v=1\x03s=1")),
              (QHash<QString, QString>{{QStringLiteral("v"), QStringLiteral("1")}, {QStringLiteral("s"), QStringLiteral("1")}}));
    // The first of a repeated key counts; a key alone maps to ""; an empty string is skipped.
    EXPECT_EQ(txtCoz(QByteArray("\x03s=1\x03s=0\x01x\x00", 12)),
              (QHash<QString, QString>{{QStringLiteral("s"), QStringLiteral("1")}, {QStringLiteral("x"), QString()}}));
    // A length past the end stops the reading; nothing beyond it is read.
    EXPECT_EQ(txtCoz(QByteArray("\x03v=1\x09s=1")), (QHash<QString, QString>{{QStringLiteral("v"), QStringLiteral("1")}}));
    EXPECT_TRUE(txtCoz(QByteArray()).isEmpty());
}

TEST_F(KesifTest, OdaListesiBirlestirmeKurallari)
{
    SanalSaat saat;
    OdaTarayici tarayici;
    int bildirim = 0;
    tarayici.dinle(&tarayici, [&] { ++bildirim; });

    // Heard through mDNS only: n -1; the first UDP announcement replaces it in place.
    tarayici.mdnsOlayi(cozuldu(QString::fromUtf8("Ali odası"), {QStringLiteral("192.168.1.20")}, 34001, QStringLiteral("1")));
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"Veli","port":34002,"n":1})"), kKomsu);
    EXPECT_EQ(bildirim, 2);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"Ali","port":34001,"n":3,"sifreli":true})"), kEv);
    EXPECT_EQ(bildirim, 3);
    EXPECT_EQ(tarayici.odalar(),
              (QList<OdaBilgisi>{{QString::fromUtf8("Ali odası"), QStringLiteral("192.168.1.20"), 34001, 3, true},
                                 {QString::fromUtf8("Veli odası"), QStringLiteral("10.0.0.7"), 34002, 1, false}}));

    // An mDNS result never replaces a listed room; every UDP store notifies.
    tarayici.mdnsOlayi(cozuldu(QStringLiteral("Baska"), {QStringLiteral("10.0.0.7")}));
    EXPECT_EQ(bildirim, 3);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"Veli","port":34002,"n":1})"), kKomsu);
    EXPECT_EQ(bildirim, 4);

    // Queries of other scanners, public senders and bad ports change nothing.
    tarayici.datagramGeldi(kesifIstegi(), kKomsu);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"Kotu"})"), QHostAddress(QStringLiteral("8.8.4.4")));
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"Kotu","port":22})"), QHostAddress(QStringLiteral("10.9.9.9")));
    tarayici.datagramGeldi(QByteArray("\xff\xfe garbage"), kKomsu);
    EXPECT_EQ(bildirim, 4);
    EXPECT_EQ(tarayici.odalar().size(), 2);

    EXPECT_EQ(gunlukMetinleri(), (QStringList{QString::fromUtf8("Oda bulundu: Ali odası 192.168.1.20:34001"),
                                              QString::fromUtf8("Oda bulundu: Veli odası 10.0.0.7:34002")}));
}

TEST_F(KesifTest, SuresiGecenOdaKalkar)
{
    SanalSaat saat;
    OdaTarayici tarayici;
    int bildirim = 0;
    tarayici.dinle(&tarayici, [&] { ++bildirim; });
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"A"})"), kEv);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"B"})"), kKomsu);
    tarayici.mdnsOlayi(cozuldu(QString::fromUtf8("B odası"), {QStringLiteral("10.0.0.7")}));
    bildirim = 0;

    saat.ilerlet(OdaTarayici::gorulmeSuresiMs);
    tarayici.temizle();
    EXPECT_EQ(tarayici.odalar().size(), 2);  // exactly 10 s old still counts
    saat.ilerlet(1);
    tarayici.temizle();
    // B's mDNS advert still names its address; A is gone.
    ASSERT_EQ(tarayici.odalar().size(), 1);
    EXPECT_EQ(tarayici.odalar()[0].ip, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(bildirim, 1);
    tarayici.temizle();
    EXPECT_EQ(bildirim, 1);

    // Once its advert is lost with no UDP sighting left, B goes too.
    tarayici.mdnsOlayi(kayboldu(QString::fromUtf8("B odası")));
    EXPECT_TRUE(tarayici.odalar().isEmpty());
    EXPECT_EQ(bildirim, 2);

    // Found again: at the end of the list.
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"B"})"), kKomsu);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"A"})"), kEv);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"B"})"), kKomsu);
    EXPECT_EQ(tarayici.odalar()[0].ip, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(tarayici.odalar()[1].ip, QStringLiteral("192.168.1.20"));
}

// A room that answers only the sweep (every 12 s) stays listed between two
// sweeps; once it stops answering it goes when the next sweep has had a tick.
TEST_F(KesifTest, YalnizTaramayaYanitlayanOdaKaybolmaz)
{
    SanalSaat saat;
    KanalIkizi ikiz;
    YerelAg ag;
    OdaTarayici tarayici;
    bool basladi = false;
    tarayici.baslat([&] { basladi = true; });
    ASSERT_TRUE(bekle([&] { return basladi; }));
    int bildirim = 0;
    tarayici.dinle(&tarayici, [&] { ++bildirim; });
    const qint64 taramaAraligi = OdaTarayici::tikAraligiMs * OdaTarayici::taramaTikleri;

    // The answers to the first two sweeps, a little after each began.
    saat.ilerlet(40);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"A"})"), kEv);
    saat.ilerlet(taramaAraligi);
    EXPECT_EQ(tarayici.odalar().size(), 1);
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"A"})"), kEv);
    EXPECT_EQ(bildirim, 2) << "listed once and updated, never dropped";

    // Gone after the third sweep's tick, 15 s after its last answer.
    saat.ilerlet(taramaAraligi + OdaTarayici::tikAraligiMs - 41);
    EXPECT_EQ(tarayici.odalar().size(), 1);
    saat.ilerlet(1);
    EXPECT_TRUE(tarayici.odalar().isEmpty());
    tarayici.durdur();
}

TEST_F(KesifTest, MdnsKaybiTazeUdpVarkenOdayiKaldirmaz)
{
    SanalSaat saat;
    OdaTarayici tarayici;
    tarayici.mdnsOlayi(cozuldu(QString::fromUtf8("A odası"), {QStringLiteral("192.168.1.20")}));
    tarayici.datagramGeldi(duyuru(R"({"tip":"kesif","ad":"A","n":2})"), kEv);
    tarayici.mdnsOlayi(kayboldu(QString::fromUtf8("A odası")));
    ASSERT_EQ(tarayici.odalar().size(), 1);
    EXPECT_EQ(tarayici.odalar()[0].n, 2);
    // A lost name that was never resolved changes nothing.
    tarayici.mdnsOlayi(kayboldu(QStringLiteral("Bilinmeyen")));
    EXPECT_EQ(tarayici.odalar().size(), 1);
}

TEST_F(KesifTest, GunlukSatirindaDisMetinTemizlenir)
{
    SanalSaat saat;
    OdaTarayici tarayici;
    tarayici.datagramGeldi(QByteArray(R"({"tip":"kesif","ad":"Ev\nOda: X\u202Ey"})"), kEv);
    ASSERT_EQ(tarayici.odalar().size(), 1);
    EXPECT_EQ(tarayici.odalar()[0].ad, QString::fromUtf8("Ev\nOda: X\u202Ey odası"));
    EXPECT_EQ(gunlukMetinleri(), QStringList{QString::fromUtf8("Oda bulundu: EvOda: Xy odası 192.168.1.20:33820")});
}

TEST_F(KesifTest, KurucuSorguyaYanitlarVeDuyurur)
{
    SanalSaat saat;
    KanalIkizi ikiz;
    YerelAg ag;
    const auto yayin = ag.dinleyici("127.0.0.255");  // the cache's broadcast address of 127.0.0.5
    Kesif kesif;
    int n = 2;
    bool sifreli = false;
    bool basladi = false;
    kesif.yayinaBasla(QStringLiteral("Ali"), [&] { return n; }, 34001, [&] { return sifreli; }, [&] { basladi = true; });
    EXPECT_FALSE(basladi);  // it waits for the multicast lock first
    ASSERT_TRUE(bekle([&] { return basladi; }));
    ASSERT_TRUE(kesif.duyuruyor());
    EXPECT_EQ(ikiz.cagrilar.size(), 1);
    EXPECT_EQ(ikiz.cagrilar[0].kanal, QStringLiteral("kovirta/ag"));
    EXPECT_EQ(ikiz.cagrilar[0].yontem, QStringLiteral("multicastKilidi"));
    EXPECT_EQ(ikiz.cagrilar[0].argumanlar.toMap(), (QVariantMap{{QStringLiteral("acik"), true}}));
    EXPECT_EQ(kesif::yayinAdresleri(), QStringList{QStringLiteral("127.0.0.255")});

    EXPECT_EQ(alinanlar(*yayin), QList<QByteArray>{kesifDuyurusu(QStringLiteral("Ali"), 2, 34001, false)});
    // Every 2 s, with the count and the password flag read afresh.
    n = 4;
    sifreli = true;
    saat.ilerlet(1999);
    EXPECT_TRUE(alinanlar(*yayin).isEmpty());
    saat.ilerlet(1);
    EXPECT_EQ(alinanlar(*yayin), QList<QByteArray>{kesifDuyurusu(QStringLiteral("Ali"), 4, 34001, true)});

    // A query is answered to the port it came from; other datagrams are not.
    QUdpSocket istemci;
    ASSERT_TRUE(istemci.bind(QHostAddress::LocalHost, 0));
    istemci.writeDatagram(kesifDuyurusu(QStringLiteral("X"), 1, 2000, false), QHostAddress::LocalHost, ag.port);
    istemci.writeDatagram(QByteArray("{\"tip\":\"kesif_istek\""), QHostAddress::LocalHost, ag.port);
    istemci.writeDatagram(kesifIstegi(), QHostAddress::LocalHost, ag.port);
    ASSERT_TRUE(bekle([&] { return istemci.hasPendingDatagrams(); }));
    EXPECT_EQ(alinanlar(istemci), QList<QByteArray>{kesifDuyurusu(QStringLiteral("Ali"), 4, 34001, true)});

    EXPECT_EQ(gunlukMetinleri(), (QStringList{QString::fromUtf8("mDNS duyuru başladı"),
                                              QString::fromUtf8("UDP keşif dinliyor/duyuruyor: %1").arg(ag.port)}));

    bool durdu = false;
    kesif.durdur([&] { durdu = true; });
    ASSERT_TRUE(bekle([&] { return durdu; }));
    EXPECT_EQ(ikiz.cagrilar.last().argumanlar.toMap(), (QVariantMap{{QStringLiteral("acik"), false}}));
    saat.ilerlet(10000);
    EXPECT_TRUE(alinanlar(*yayin).isEmpty());
}

// A stop while the start still waits for the multicast lock used to leave the
// room announced after the user had left it.
TEST_F(KesifTest, BaslarkenDurdurulanKurucuHicDuyurmaz)
{
    SanalSaat saat;
    KanalIkizi ikiz;
    ikiz.bekleyenler << QStringLiteral("multicastKilidi");
    YerelAg ag;
    const auto yayin = ag.dinleyici("127.0.0.255");
    Kesif kesif;
    bool basladi = false;
    bool durdu = false;
    kesif.yayinaBasla(QStringLiteral("Ali"), [] { return 1; }, 34001, [] { return false; }, [&] { basladi = true; });
    kesif.durdur([&] { durdu = true; });
    kesif.yenile();
    ASSERT_EQ(ikiz.bekleyenYanitlar.size(), 2);
    for (const auto& yanit : ikiz.bekleyenYanitlar)
        yanit({});
    olaylariIsle();
    EXPECT_TRUE(basladi);
    EXPECT_TRUE(durdu);
    EXPECT_FALSE(kesif.duyuruyor());
    EXPECT_EQ(kesif.soket(), nullptr);
    EXPECT_EQ(kesif.mdnsYayini(), nullptr);

    saat.ilerlet(10000);
    QUdpSocket istemci;
    ASSERT_TRUE(istemci.bind(QHostAddress::LocalHost, 0));
    istemci.writeDatagram(kesifIstegi(), QHostAddress::LocalHost, ag.port);
    birSureIsle(200);
    EXPECT_FALSE(istemci.hasPendingDatagrams());
    EXPECT_TRUE(alinanlar(*yayin).isEmpty());
    EXPECT_TRUE(gunlukMetinleri().isEmpty());
    // Nor does a refresh after the stop bring the advert back.
    kesif.yenile();
    EXPECT_EQ(kesif.mdnsYayini(), nullptr);
}

TEST_F(KesifTest, YenileYalnizDuyururkenAdvertiYeniler)
{
    SanalSaat saat;
    KanalIkizi ikiz;
    YerelAg ag;
    Kesif kesif;
    bool sifreli = false;
    bool basladi = false;
    kesif.yenile();
    EXPECT_EQ(kesif.mdnsYayini(), nullptr);
    kesif.yayinaBasla(QStringLiteral("Ali"), [] { return 1; }, 34001, [&] { return sifreli; }, [&] { basladi = true; });
    ASSERT_TRUE(bekle([&] { return basladi; }));
    const MdnsYayini* ilk = kesif.mdnsYayini();
    ASSERT_NE(ilk, nullptr);
    EXPECT_EQ(ilk->ornekAdi(), QString::fromUtf8("Ali odası"));
    sifreli = true;
    kesif.yenile();
    EXPECT_NE(kesif.mdnsYayini(), nullptr);
    EXPECT_NE(kesif.mdnsYayini(), ilk);
    EXPECT_EQ(gunlukMetinleri().count(QString::fromUtf8("mDNS duyuru başladı")), 2);
}

TEST_F(KesifTest, UdpPortuAlinamayanKurucuMdnsIleSurer)
{
    SanalSaat saat;
    KanalIkizi ikiz;
    YerelAg ag;
    QUdpSocket tutan;  // holds the port without sharing it
    ASSERT_TRUE(tutan.bind(QHostAddress::AnyIPv4, ag.port, QAbstractSocket::DontShareAddress));
    Kesif kesif;
    bool basladi = false;
    kesif.yayinaBasla(QStringLiteral("Ali"), [] { return 1; }, 34001, [] { return false; }, [&] { basladi = true; });
    ASSERT_TRUE(bekle([&] { return basladi; }));
    EXPECT_EQ(kesif.soket(), nullptr);
    EXPECT_NE(kesif.mdnsYayini(), nullptr);
    const QStringList satirlar = gunlukMetinleri();
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0], QString::fromUtf8("mDNS duyuru başladı"));
    EXPECT_TRUE(satirlar[1].startsWith(QString::fromUtf8("UDP keşif hatası: "))) << satirlar[1].toStdString();
}

TEST_F(KesifTest, TarayiciSorgularVeTarar)
{
    SanalSaat saat;
    KanalIkizi ikiz;
    YerelAg ag({QStringLiteral("127.0.0.5"), QStringLiteral("fd00::5"), QStringLiteral("127.0.0.9")});
    const auto genel = ag.dinleyici("127.1.0.1");
    const auto onbellek = ag.dinleyici("127.0.0.255");
    const auto kendi = ag.dinleyici("127.0.0.5");
    const auto komsu = ag.dinleyici("127.0.0.6");
    const auto son = ag.dinleyici("127.0.0.254");
    OdaTarayici tarayici;
    bool basladi = false;
    tarayici.baslat([&] { basladi = true; });
    tarayici.baslat();  // already running: nothing more
    ASSERT_TRUE(bekle([&] { return basladi; }));
    EXPECT_TRUE(tarayici.calisiyor());
    EXPECT_EQ(ikiz.cagrilar.size(), 1);

    // Two equal cache entries get one query; IPv6 addresses are skipped.
    EXPECT_EQ(kesif::yayinAdresleri(), (QStringList{QStringLiteral("127.0.0.255"), QStringLiteral("127.0.0.255")}));
    EXPECT_EQ(alinanlar(*genel), QList<QByteArray>{kesifIstegi()});
    EXPECT_EQ(alinanlar(*onbellek).size(), 1);
    // The sweep has sent the first 25 hosts and waits 15 ms after every 25th.
    EXPECT_EQ(alinanlar(*komsu).size(), 1);
    EXPECT_TRUE(alinanlar(*son).isEmpty());
    // Each IPv4 address sweeps its /24; both made-up ones share it.
    saat.ilerlet(OdaTarayici::taramaBeklemesiMs * 20);
    EXPECT_EQ(alinanlar(*komsu).size(), 1);
    EXPECT_EQ(alinanlar(*son).size(), 2);
    EXPECT_TRUE(alinanlar(*kendi).isEmpty());  // never the machine's own address

    // A query every 3 s; the sweep again on every 4th tick.
    saat.ilerlet(OdaTarayici::tikAraligiMs * 3 - OdaTarayici::taramaBeklemesiMs * 20);
    EXPECT_EQ(alinanlar(*genel).size(), 3);
    EXPECT_TRUE(alinanlar(*komsu).isEmpty());
    saat.ilerlet(OdaTarayici::tikAraligiMs);
    EXPECT_EQ(alinanlar(*genel).size(), 1);
    EXPECT_EQ(alinanlar(*komsu).size(), 1);

    // A stop ends the running sweep before its next host.
    bool durdu = false;
    tarayici.durdur([&] { durdu = true; });
    EXPECT_FALSE(tarayici.calisiyor());
    saat.ilerlet(OdaTarayici::tikAraligiMs * 8);
    ASSERT_TRUE(bekle([&] { return durdu; }));
    EXPECT_TRUE(alinanlar(*son).isEmpty());
    EXPECT_TRUE(alinanlar(*genel).isEmpty());
    EXPECT_EQ(ikiz.cagrilar.last().argumanlar.toMap(), (QVariantMap{{QStringLiteral("acik"), false}}));
}

// The same fault on the joining side: a scanner stopped or disposed during its
// start went on scanning.
TEST_F(KesifTest, BaslarkenDurdurulanTarayiciTaramaz)
{
    for (const bool atilir : {false, true}) {
        SanalSaat saat;
        KanalIkizi ikiz;
        ikiz.bekleyenler << QStringLiteral("multicastKilidi");
        YerelAg ag;
        const auto genel = ag.dinleyici("127.1.0.1");
        const auto komsu = ag.dinleyici("127.0.0.6");
        OdaTarayici tarayici;
        bool basladi = false;
        tarayici.baslat([&] { basladi = true; });
        if (atilir)
            tarayici.dispose();
        else
            tarayici.durdur();
        for (const auto& yanit : ikiz.bekleyenYanitlar)
            yanit({});
        olaylariIsle();
        EXPECT_TRUE(basladi);
        EXPECT_FALSE(tarayici.calisiyor());
        saat.ilerlet(OdaTarayici::tikAraligiMs * 5);
        birSureIsle(100);
        EXPECT_TRUE(alinanlar(*genel).isEmpty()) << atilir;
        EXPECT_TRUE(alinanlar(*komsu).isEmpty()) << atilir;

        if (!atilir) {
            // A stopped scanner starts again.
            ikiz.bekleyenler.clear();
            tarayici.baslat();
            ASSERT_TRUE(bekle([&] { return genel->hasPendingDatagrams(); }));
            EXPECT_TRUE(tarayici.calisiyor());
            tarayici.durdur();
        }
    }
}

TEST_F(KesifTest, PortuAlinamayanTarayiciYanitlariYineDuyar)
{
    SanalSaat saat;
    KanalIkizi ikiz;
    YerelAg ag;
    QUdpSocket tutan;
    ASSERT_TRUE(tutan.bind(QHostAddress::AnyIPv4, ag.port, QAbstractSocket::DontShareAddress));
    OdaTarayici tarayici;
    bool basladi = false;
    tarayici.baslat([&] { basladi = true; });
    ASSERT_TRUE(bekle([&] { return basladi; }));
    // Its query went out from another port, to which a host would answer.
    ASSERT_TRUE(bekle([&] { return tutan.hasPendingDatagrams(); }));
    const QNetworkDatagram sorgu = tutan.receiveDatagram();
    EXPECT_EQ(sorgu.data(), kesifIstegi());
    EXPECT_NE(sorgu.senderPort(), ag.port);
    EXPECT_TRUE(gunlukMetinleri().filter(QStringLiteral("UDP tarama")).isEmpty());
    tarayici.dispose();
}

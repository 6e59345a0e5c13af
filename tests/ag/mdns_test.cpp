// The libmdnsd wrapper: which datagrams reach the library's parser, and an
// advert found, resolved and lost by a browse over loopback ports (no
// multicast: each side's "group" is the other's port).
#include "ag/mdns_sarmal.h"
#include "ag/mdns_tarama.h"
#include "ag/mdns_yayini.h"
#include "olay_dongusu.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A DNS message: header counts, then the bytes as given.
QByteArray paket(int soru, int kayit, const QByteArray& govde, bool yanit = true)
{
    QByteArray p(12, '\0');
    p[2] = yanit ? char(0x84) : char(0);
    p[5] = char(soru);
    p[7] = char(kayit);
    return p + govde;
}

const QByteArray kYerel("\x05local\x00", 7);
const QByteArray kTurIn("\x00\x01\x00\x01", 4);  // type A, class IN

// A record after a name: type, class IN, TTL 120, rdata.
QByteArray kayit(quint16 tur, const QByteArray& veri, int uzunluk = -1)
{
    QByteArray k;
    k += char(tur >> 8);
    k += char(tur & 0xFF);
    k += QByteArray("\x00\x01\x00\x00\x00\x78", 6);
    const int boy = uzunluk < 0 ? int(veri.size()) : uzunluk;
    k += char(boy >> 8);
    k += char(boy & 0xFF);
    return k + veri;
}

bool dogru(const QByteArray& p)
{
    return mdns_dogrula(reinterpret_cast<const uint8_t*>(p.constData()), static_cast<size_t>(p.size())) == 1;
}

quint16 bosPort()
{
    QUdpSocket soket;
    soket.bind(QHostAddress::LocalHost, 0);
    return soket.localPort();
}

}  // namespace

TEST(MdnsSarmal, AyristiriciyaYalnizSinirIcindekilerGider)
{
    // python3-zeroconf's answer for a room: PTR, SRV, TXT and A with compression.
    const QByteArray zeroconf = QByteArray::fromHex(
        "000084000000000400000000085f6b6f7669727461045f746370056c6f63616c00000c00010000119400100d5a65796e6570206f64"
        "6173c4b1c00cc02b002180010000007800150000000087070c7a65726f636f6e662d657369c01ac02b0010800100001194000803"
        "763d3103733d31c04d000180010000007800040a4d0101");
    const QByteArray uzunAd = QByteArray("\x3f") + QByteArray(63, 'a');
    const std::pair<QByteArray, bool> durumlar[] = {
        {zeroconf, true},
        {paket(1, 0, kYerel + kTurIn, false), true},
        {paket(1, 0, kYerel + kTurIn, false).left(11), false},  // short header
        {paket(1, 0, kYerel + kTurIn.left(3), false), false},  // question cut short
        {paket(2, 0, kYerel + kTurIn, false), false},  // counts more than there is
        {paket(1, 0, QByteArray("\xc0\x0c", 2) + kTurIn, false), false},  // points at itself
        {paket(1, 0, QByteArray("\xc0\x12", 2) + kTurIn + kYerel, false), false},  // points forward
        {paket(1, 0, QByteArray("\x01" "a" "\xc0\x0c", 4) + kTurIn, false), false},  // back into its own start
        // A pointer at a root label: the parser would read on behind it.
        {paket(2, 0, kYerel + kTurIn + QByteArray("\x01x\xc0\x12", 4) + kTurIn, false), false},
        {paket(2, 0, kYerel + kTurIn + QByteArray("\x01x\xc0\x0c", 4) + kTurIn, false), true},
        {paket(1, 0, QByteArray("\x3f" "abc", 4), false), false},  // label past the end
        {paket(1, 0, QByteArray("\x41" "a\x00", 3) + kTurIn, false), false},  // reserved label type
        {paket(1, 0, QByteArray("\xc0", 1), false), false},  // pointer cut in half
        {paket(1, 0, uzunAd.repeated(4) + QByteArray("\x00", 1) + kTurIn, false), false},  // name over 255
        {paket(0, 1, kYerel + kayit(1, QByteArray("\x0a\x00\x00\x01", 4))), true},
        {paket(0, 1, kYerel + kayit(1, QByteArray("\x0a\x00\x00", 3))), false},  // A read as 4 bytes anyway
        {paket(0, 1, kYerel + kayit(28, QByteArray(15, '\1'))), false},
        {paket(0, 1, kYerel + kayit(16, QByteArray("\x03v=1", 4), 9)), false},  // rdata past the end
        {paket(0, 1, kYerel + kayit(12, QByteArray("\x01x\xc0\x0c", 4))), true},
        {paket(0, 1, kYerel + kayit(12, QByteArray("\x01x\xc0\x0c" "zz", 6))), false},  // name shorter than rdata
        {paket(0, 1, kYerel + kayit(12, QByteArray("\x01x\x00", 3), 2)), false},  // name longer than rdata
        {paket(0, 1, kYerel + kayit(33, QByteArray("\0\0\0\0\x87\x07\xc0\x0c", 8))), true},
        {paket(0, 1, kYerel + kayit(33, QByteArray("\0\0\0\0\x87\x07", 6))), false},  // SRV without target
        {paket(0, 1, kYerel + kayit(33, QByteArray("\0\0\0\0\x87\x07\x02x", 8))), false},  // target runs out
        {QByteArray(), false},
        {QByteArray(70000, '\0'), false},
    };
    int i = 0;
    for (const auto& [p, beklenen] : durumlar) {
        EXPECT_EQ(dogru(p), beklenen) << "durum " << i;
        ++i;
    }

    // What passes is parsed and taken in; a query it answers comes back from the cache.
    std::vector<std::string> gorulen;
    MdnsSarmal* s = mdns_yeni(
        [](void* baglam, const MdnsYanit* y) {
            static_cast<std::vector<std::string>*>(baglam)->push_back(std::string(y->ad) + "/" + std::to_string(y->tur));
        },
        &gorulen);
    ASSERT_NE(s, nullptr);
    const auto ver = [&](const QByteArray& p) {
        return mdns_gelen(s, reinterpret_cast<const uint8_t*>(p.constData()), static_cast<size_t>(p.size()), 0x0100000a, 5353);
    };
    EXPECT_EQ(ver(zeroconf), 0);
    for (const auto& [p, beklenen] : durumlar) {
        if (!beklenen) {
            EXPECT_EQ(ver(p), -1);
        }
    }
    const QByteArray ornek = QString::fromUtf8("Zeynep odası._kovirta._tcp.local.").toUtf8();
    mdns_sor(s, ornek.constData(), MDNS_TUR_SRV);  // the SRV came as an additional record
    EXPECT_NE(std::find(gorulen.begin(), gorulen.end(), ornek.toStdString() + "/33"), gorulen.end());
    mdns_sil(s);
}

TEST(MdnsSarmal, YayinBulunurCozulurKaybolur)
{
    const quint16 yayinPortu = bosPort();
    const quint16 taramaPortu = bosPort();
    const auto uc = [](quint16 kendi, quint16 karsi) {
        MdnsUcu u;
        u.baglanti = QHostAddress::LocalHost;
        u.baglantiPortu = kendi;
        u.grup = QHostAddress::LocalHost;
        u.grupPortu = karsi;
        u.cokluYayin = false;
        return u;
    };
    MdnsTarama tarama(uc(taramaPortu, yayinPortu));
    std::vector<MdnsOlayi> olaylar;
    tarama.olay = [&](const MdnsOlayi& olay) {
        olaylar.push_back(olay);
        if (olay.tur == MdnsOlayi::bulundu)
            tarama.coz(olay.ad);
    };
    QString hata;
    ASSERT_TRUE(tarama.baslat(&hata)) << hata.toStdString();

    MdnsYayini yayin(QString::fromUtf8("Çağrı"), 34001, true,
                     {QStringLiteral("10.1.2.3"), QStringLiteral("192.168.7.8")}, uc(yayinPortu, taramaPortu));
    ASSERT_TRUE(yayin.baslat(&hata)) << hata.toStdString();
    const auto olduMu = [&](MdnsOlayi::Tur tur) {
        return std::any_of(olaylar.begin(), olaylar.end(), [&](const MdnsOlayi& o) { return o.tur == tur; });
    };
    ASSERT_TRUE(bekle([&] { return olduMu(MdnsOlayi::cozuldu); }));
    ASSERT_EQ(olaylar.front().tur, MdnsOlayi::bulundu);
    EXPECT_EQ(olaylar.front().ad, QString::fromUtf8("Çağrı odası"));
    const auto cozum = std::find_if(olaylar.begin(), olaylar.end(), [](const MdnsOlayi& o) { return o.tur == MdnsOlayi::cozuldu; });
    EXPECT_EQ(cozum->ad, QString::fromUtf8("Çağrı odası"));
    EXPECT_EQ(cozum->port, 34001);
    EXPECT_EQ(cozum->txt.value(QStringLiteral("v")), QStringLiteral("1"));
    EXPECT_EQ(cozum->txt.value(QStringLiteral("s")), QStringLiteral("1"));
    // The library caches one A record per name, whatever the advert holds.
    ASSERT_FALSE(cozum->adresler.isEmpty());
    for (const QString& adres : cozum->adresler)
        EXPECT_TRUE(adres == QLatin1String("10.1.2.3") || adres == QLatin1String("192.168.7.8")) << adres.toStdString();

    // Its goodbye removes it at once.
    yayin.durdur();
    ASSERT_TRUE(bekle([&] { return olduMu(MdnsOlayi::kayboldu); }));
    EXPECT_EQ(olaylar.back().ad, QString::fromUtf8("Çağrı odası"));
    tarama.durdur();
}

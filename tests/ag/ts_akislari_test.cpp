// The DLNA routes of the HTTP server on loopback: photos, the looping test
// clip and the live MPEG-TS stream, on the virtual clock.
#include "ham_istemci.h"
#include "yerel_sunucu.h"

#include "altyapi/sanal_saat.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/ts_dagitici.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

QByteArray tsBasi(const QByteArray& tur)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + tur
           + "\r\nAccept-Ranges: none\r\n"
             "contentFeatures.dlna.org: DLNA.ORG_OP=00;DLNA.ORG_CI=0;DLNA.ORG_FLAGS=01700000000000000000000000000000\r\n"
             "transferMode.dlna.org: Streaming\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
}

// Bytes that differ from place to place, so an offset error shows.
QByteArray desenli(qsizetype boyut, int tohum = 0)
{
    QByteArray veri(boyut, Qt::Uninitialized);
    for (qsizetype i = 0; i < boyut; ++i)
        veri[i] = static_cast<char>((i * 31 + i / 251 + tohum) & 0xFF);
    return veri;
}

QByteArray parca(char tur, const QByteArray& yuk)
{
    return QByteArray(1, tur) + yuk;
}

// A viewer's socket whose kernel the test plays: the kernel takes what it
// has room for at once and the rest waits unwritten; room comes only as the
// reader takes bytes, and the event loop comes round to the socket (its
// bytesWritten) only when the test says so.
class CekirdekSoketi final : public QTcpSocket {
public:
    CekirdekSoketi() { setOpenMode(QIODevice::WriteOnly); }

    // What the kernel has taken, in order.
    QByteArray alinan;

    qint64 bytesToWrite() const override { return _bekleyen.size(); }
    // The reader took n bytes: the kernel has room for them and takes what waits.
    void okundu(qint64 n)
    {
        _oda += n;
        _aktar();
    }

protected:
    qint64 writeData(const char* veri, qint64 boy) override
    {
        _bekleyen.append(veri, boy);
        _aktar();
        return boy;
    }

private:
    void _aktar()
    {
        const qint64 n = std::min<qint64>(_oda, _bekleyen.size());
        alinan += _bekleyen.first(n);
        _bekleyen.remove(0, n);
        _oda -= n;
    }

    QByteArray _bekleyen;
    qint64 _oda = 0;
};

// The most the kernel may hold of what the server has written to its
// connections: a connection's send buffer now, or as far as the kernel grows
// one (tcp_wmem's largest), whichever is more.
qint64 gonderimTamponuSiniri(const KareSunucusu& sunucu)
{
    qint64 sinir = 0;
    for (QTcpSocket* soket : sunucu.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        sinir = std::max(sinir, soket->socketOption(QAbstractSocket::SendBufferSizeSocketOption).toLongLong());
    QFile ayar(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    if (ayar.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> alanlar = ayar.readAll().simplified().split(' ');
        sinir = std::max(sinir, alanlar.back().toLongLong());
    }
    return sinir;
}

class TsAkislariTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
        port = *sunucu.port();
    }

    // Lets the loopback traffic settle with the virtual clock standing still.
    static void oturt()
    {
        for (int i = 0; i < 5; ++i)
            olanaKadarBekle([] { return false; }, 10);
    }

    // Moves the virtual clock in small steps, letting the sockets work between them.
    void ilerlet(qint64 ms, qint64 adim = 10)
    {
        for (qint64 gecen = 0; gecen < ms; gecen += adim) {
            saat.ilerlet(std::min(adim, ms - gecen));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
    }

    SanalSaat saat;
    KareSunucusu sunucu;
    quint16 port = 0;
};

}  // namespace

TEST_F(TsAkislariTest, FotolarSonDordu)
{
    KareSunucusu baglanmamis;
    EXPECT_FALSE(baglanmamis.tvAdresiEkle("x").has_value());

    const QRegularExpression bicim(QStringLiteral("^http://(.+):%1/f/([0-9a-f]{16})\\.jpg$").arg(port));
    std::vector<QString> kimlikler;
    for (int i = 0; i < 5; ++i) {
        const std::optional<QString> adres = sunucu.tvAdresiEkle(desenli(1000 + i, i));
        ASSERT_TRUE(adres.has_value());
        const QRegularExpressionMatch eslesme = bicim.match(*adres);
        ASSERT_TRUE(eslesme.hasMatch()) << adres->toStdString();
        EXPECT_EQ(eslesme.captured(1), *sunucu.ip);
        kimlikler.push_back(eslesme.captured(2));
    }
    EXPECT_EQ(sunucu.fotolar().kimlikler(), std::deque<QString>(kimlikler.begin() + 1, kimlikler.end()));
    EXPECT_EQ(istek(port, "/f/" + kimlikler[0].toLatin1() + ".jpg").durum, 404);

    const QByteArray dlnaBasi =
        "HTTP/1.0 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: 1004\r\nAccept-Ranges: none\r\n"
        "contentFeatures.dlna.org: DLNA.ORG_PN=JPEG_LRG;DLNA.ORG_OP=00;DLNA.ORG_FLAGS=00d00000000000000000000000000000\r\n"
        "transferMode.dlna.org: Interactive\r\nConnection: close\r\n\r\n";
    const QByteArray son = kimlikler[4].toLatin1();
    // With or without ".jpg", the same photo; HEAD gives the head alone.
    EXPECT_EQ(istek(port, "/f/" + son + ".jpg").ham, dlnaBasi + desenli(1004, 4));
    EXPECT_EQ(istek(port, "/f/" + son).ham, dlnaBasi + desenli(1004, 4));
    EXPECT_EQ(istek(port, "/f/" + son + ".jpg", "HEAD").ham, dlnaBasi);
    for (const QByteArray yol : {"/f", "/f/a/b", "/f/.jpg"})
        EXPECT_EQ(istek(port, yol).durum, 404) << yol.constData();
}

TEST_F(TsAkislariTest, KlipYokVeyaBosken404)
{
    EXPECT_EQ(istek(port, "/canli.ts").durum, 404);
    sunucu.testKlibi = QByteArray();
    EXPECT_EQ(istek(port, "/canli.ts?m=b").durum, 404);
    EXPECT_EQ(sunucu.canliAkisSayisi(), 0);
}

TEST_F(TsAkislariTest, KlipBasAtlamasiVeSabitHiz)
{
    // 20 s of a 2,820,000-byte clip: 282,000 bytes at once, then 141,000 per second.
    sunucu.testKlibi = desenli(2'820'000);
    AkisIstemcisi a(port, "/canli.ts?m=b");
    ASSERT_TRUE(olanaKadarBekle([&] { return a.govde.size() >= 282'000; }));
    oturt();
    EXPECT_EQ(a.bas, tsBasi("video/vnd.dlna.mpeg-tts"));
    EXPECT_EQ(a.govde.size(), 282'000);

    ilerlet(1000);
    oturt();
    EXPECT_EQ(a.govde.size(), 423'000);
    ilerlet(1000);
    oturt();
    EXPECT_EQ(a.govde.size(), 564'000);
    EXPECT_EQ(a.govde, sunucu.testKlibi->left(564'000));

    AkisIstemcisi b(port, "/canli.ts?m=a");
    ASSERT_TRUE(olanaKadarBekle([&] { return !b.bas.isEmpty(); }));
    EXPECT_EQ(b.bas, tsBasi("video/mpeg"));
}

TEST_F(TsAkislariTest, KlipSonundanBasinaBosluksuzDoner)
{
    // Three whole pieces and a short one; the loop wraps onto the start.
    const QByteArray klip = desenli(3 * 28200 + 100);
    sunucu.testKlibi = klip;
    AkisIstemcisi a(port, "/canli.ts");
    ilerlet(40000, 100);
    ASSERT_TRUE(olanaKadarBekle([&] { return a.govde.size() >= 2 * klip.size(); }));
    QByteArray beklenen;
    while (beklenen.size() < a.govde.size())
        beklenen += klip;
    EXPECT_EQ(a.govde, beklenen.left(a.govde.size()));
}

// A transport stream of a table (PID 0, stuffed) and a video PID whose first
// packet carries the clock, every counter counting on within the clip.
QByteArray kucukTsKlibi()
{
    QByteArray klip;
    int tabloSayaci = 0, videoSayaci = 0;
    for (int i = 0; i < 300; ++i) {
        QByteArray paket(4, 0);
        paket[0] = 0x47;
        if (i % 150 == 0) {
            paket[1] = 0x40;  // the table's start
            paket[3] = static_cast<char>(0x10 | tabloSayaci++ % 16);
            paket += QByteArray("\x00\x00\xB0\x0D\x00\x01\xC1\x00\x00\x00\x01\xF0\x00\x2A\xB1\x04\xB2", 17);
            paket += QByteArray(188 - paket.size(), '\xFF');
        } else {
            paket[1] = 0x01;
            paket[2] = 0x00;
            if (videoSayaci == 0) {
                paket[1] = 0x41;
                paket[3] = 0x30;
                paket += QByteArray("\x07\x50\x00\x00\x01\x00\x7E\x00", 8);
            } else {
                paket[3] = static_cast<char>(0x10 | videoSayaci % 16);
            }
            ++videoSayaci;
            paket += desenli(188 - paket.size(), i);
        }
        klip += paket;
    }
    return klip;
}

// At each wrap of the clip its counters and clock jump back: the first
// packet of every PID after it is flagged discontinuous, every other packet
// goes out as the clip has it.
TEST_F(TsAkislariTest, KlipBasaSarinicaKesintiIsaretlenir)
{
    const QByteArray klip = kucukTsKlibi();
    sunucu.testKlibi = klip;
    AkisIstemcisi a(port, "/canli.ts");
    ilerlet(60000, 100);
    ASSERT_TRUE(olanaKadarBekle([&] { return a.govde.size() >= 3 * klip.size(); }));
    EXPECT_EQ(a.govde.left(klip.size()), klip) << "the first pass is the clip";
    QHash<int, int> sayac;
    int isaretli = 0;
    for (qsizetype i = 0; i < 3 * klip.size(); i += 188) {
        const QByteArray paket = a.govde.mid(i, 188);
        ASSERT_EQ(paket[0], 0x47) << i;
        const int pid = (static_cast<uchar>(paket[1]) & 0x1F) << 8 | static_cast<uchar>(paket[2]);
        const int cc = paket[3] & 0x0F;
        const bool alan = paket[3] & 0x20;
        const bool kesinti = alan && static_cast<uchar>(paket[4]) >= 1 && (static_cast<uchar>(paket[5]) & 0x80);
        isaretli += kesinti;
        if (sayac.contains(pid) && cc != (sayac[pid] + 1) % 16) {
            EXPECT_TRUE(kesinti) << "pid " << pid << " at packet " << i / 188;
        }
        sayac[pid] = cc;
        // A flagged table keeps its section: the flag took stuffing only.
        if (kesinti && pid == 0) {
            EXPECT_EQ(paket.mid(6, 18), klip.mid(4, 18));
        }
        if (!kesinti) {
            const qsizetype klipte = i % klip.size();
            EXPECT_EQ(paket, klip.mid(klipte, 188)) << i / 188;
        }
    }
    EXPECT_EQ(isaretli, 4) << "two PIDs flagged at each of the two wraps";
}

TEST_F(TsAkislariTest, KlipBasIstegiVeAkisSiniri)
{
    sunucu.testKlibi = desenli(188 * 1000);
    const HamYanit bas = istek(port, "/canli.ts", "HEAD");
    EXPECT_EQ(bas.ham, tsBasi("video/mpeg"));

    auto a = std::make_unique<AkisIstemcisi>(port, "/canli.ts");
    AkisIstemcisi b(port, "/canli.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.canliAkisSayisi() == 2; }));
    EXPECT_EQ(istek(port, "/canli.ts").durum, 503);
    EXPECT_EQ(istek(port, "/canli.ts", "HEAD").durum, 200);

    // A viewer that goes ends its loop and frees its place.
    a.reset();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.canliAkisSayisi() == 1; }));
    AkisIstemcisi c(port, "/canli.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return !c.govde.isEmpty(); }));
    EXPECT_EQ(sunucu.canliAkisSayisi(), 2);
}

TEST_F(TsAkislariTest, KlibiOkumayanIzleyiciDusurulur)
{
    // 1 MiB per second of the clock, after a head start of 2 MiB: in 20 s
    // more than the loopback buffers hold for a viewer that stops reading.
    // The clock moves a second only once the reading viewer has everything
    // the pace allows so far, so its flushes never stall, however busy the
    // machine is.
    constexpr qint64 saniyelik = 1024 * 1024;
    sunucu.testKlibi = desenli(20 * saniyelik);
    AkisIstemcisi okuyan(port, "/canli.ts");
    AkisIstemcisi durgun(port, "/canli.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return !durgun.bas.isEmpty() && !okuyan.bas.isEmpty(); }));
    durgun.okumayiDurdur();
    int saniye = 0;
    const auto saniyeler = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(olanaKadarBekle([&] { return okuyan.govde.size() >= (saniye + 2) * saniyelik; }))
                << saniye << " s: " << okuyan.govde.size();
            saat.ilerlet(1000);
            ++saniye;
        }
    };
    saniyeler(20);
    EXPECT_EQ(sunucu.canliAkisSayisi(), 2);
    // The clip wraps from its end to its start without a gap.
    EXPECT_EQ(okuyan.govde.left(4096), sunucu.testKlibi->left(4096));
    EXPECT_EQ(okuyan.govde.mid(20 * saniyelik, 4096), sunucu.testKlibi->left(4096));
    const qsizetype okunan = okuyan.govde.size();

    // Its flush stays open past the limit: it goes, the other goes on. The
    // kernel still takes a few bytes of a stopped reader now and then (when
    // it compacts the receive queue), and each flush starts the limit anew.
    const int sinirSn = static_cast<int>(KareSunucusu::klipDurmaSiniriMs / 1000);
    for (int i = 0; i < 3 * (sinirSn + 2) && sunucu.canliAkisSayisi() == 2; ++i)
        saniyeler(1);
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.canliAkisSayisi() == 1; }));
    durgun.okumayaDevam();
    ASSERT_TRUE(olanaKadarBekle([&] { return durgun.kapandi; }));
    EXPECT_GT(okuyan.govde.size(), okunan);
    EXPECT_FALSE(okuyan.kapandi);
}

TEST_F(TsAkislariTest, CanliAkisBasiVeUcuncuIzleyici)
{
    int kanca = 0;
    sunucu.tsIstemciKancasi.kur([&] { ++kanca; });
    const HamYanit bas = istek(port, "/yayin.ts?s=3", "HEAD");
    EXPECT_EQ(bas.ham, tsBasi("video/mpeg"));
    EXPECT_EQ(kanca, 0);
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 0);

    AkisIstemcisi a(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 1; }));
    AkisIstemcisi b(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 2; }));
    EXPECT_EQ(a.bas, tsBasi("video/mpeg"));
    EXPECT_EQ(kanca, 2);

    // The third replaces the oldest.
    AkisIstemcisi c(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return a.kapandi && kanca == 3; }));
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 2);
    // A viewer outlives the answer's deadline: it waits for chunks for as long as it takes.
    saat.ilerlet(sunucu.ayarlar.yanitSuresiMs + 1000);
    oturt();
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 2);
    sunucu.tsParcaDagit(parca(1, "baslangic"));
    ASSERT_TRUE(olanaKadarBekle([&] { return b.govde == "baslangic" && c.govde == "baslangic"; }));
    EXPECT_TRUE(a.govde.isEmpty());

    sunucu.tsIstemcileriKapat();
    ASSERT_TRUE(olanaKadarBekle([&] { return b.kapandi && c.kapandi; }));
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 0);
    EXPECT_FALSE(sunucu.tsSaatiSn().has_value());
}

TEST_F(TsAkislariTest, ParcaTurleriVeAkisSaati)
{
    AkisIstemcisi a(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 1 && !a.bas.isEmpty(); }));

    // Before a start chunk: nothing reaches the viewer, and nothing counts as skipped.
    sunucu.tsParcaDagit(parca(2, "atlanabilir"));
    sunucu.tsParcaDagit(parca(0, "normal"));
    sunucu.tsParcaDagit(QByteArray(1, '\x01'));
    sunucu.tsParcaDagit(QByteArray());
    EXPECT_FALSE(sunucu.tsSaatiSn().has_value());

    saat.ilerlet(500);
    // Each chunk is sent once the previous one has been flushed.
    const std::pair<char, QByteArray> sira[] = {{1, "B"}, {0, "n1"}, {2, "d"}, {7, "n2"}, {1, "B2"}};
    QByteArray beklenen;
    for (const auto& [tur, yuk] : sira) {
        sunucu.tsParcaDagit(parca(tur, yuk));
        beklenen += yuk;
        ASSERT_TRUE(olanaKadarBekle([&] { return a.govde == beklenen && sunucu.tsGonderilen() == beklenen.size(); }));
        saat.ilerlet(250);
    }
    EXPECT_EQ(sunucu.atlananParca(), 0);
    EXPECT_EQ(sunucu.atlananBayt(), 0);
    // The clock started with the first start chunk a viewer got.
    ASSERT_TRUE(sunucu.tsSaatiSn().has_value());
    EXPECT_DOUBLE_EQ(*sunucu.tsSaatiSn(), 1.25);
}

TEST_F(TsAkislariTest, MesgulIzleyiciKacirirVeTakilanDuser)
{
    AkisIstemcisi okuyan(port, "/yayin.ts");
    AkisIstemcisi durgun(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 2 && !durgun.bas.isEmpty(); }));
    durgun.okumayiDurdur();

    // More than the loopback buffers hold: the stalled viewer stays busy.
    const QByteArray buyuk = desenli(32 * 1024 * 1024);
    sunucu.tsParcaDagit(parca(1, buyuk));
    ASSERT_TRUE(olanaKadarBekle([&] { return okuyan.govde.size() == buyuk.size(); }));
    oturt();

    // A start chunk finds it busy: skipped and counted, back to waiting. A
    // normal chunk then passes it by uncounted, a droppable one too.
    qint64 gonderilen = sunucu.tsGonderilen();
    for (const auto& [tur, yuk] : {std::pair<char, QByteArray>{1, "ikinci"}, {0, "ucuncu"}, {2, "dorduncu"}}) {
        sunucu.tsParcaDagit(parca(tur, yuk));
        EXPECT_EQ(sunucu.atlananParca(), 1) << yuk.constData();
        EXPECT_EQ(sunucu.atlananBayt(), 6);
        gonderilen += yuk.size();
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsGonderilen() == gonderilen; }));
    }
    EXPECT_TRUE(olanaKadarBekle([&] { return okuyan.govde.endsWith("ikinciucuncudorduncu"); }));

    // Still busy after 3 s at the next chunk: it goes; the other doesn't notice.
    saat.ilerlet(TsDagitici::mesgulSiniriMs + 1);
    sunucu.tsParcaDagit(parca(0, "besinci"));
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 1);
    ASSERT_TRUE(olanaKadarBekle([&] { return okuyan.govde.endsWith("besinci"); }));
    durgun.okumayaDevam();
    ASSERT_TRUE(olanaKadarBekle([&] { return durgun.kapandi; }));
    EXPECT_FALSE(okuyan.kapandi);
}

// A late turn of the event loop handles several of the encoder's chunks at
// once: each goes to the kernel as it is written, so a viewer whose bytes
// the kernel takes is never taken for busy by the next one.
TEST_F(TsAkislariTest, CekirdeginAldigiIzleyiciBirTurdakiParcalardaAtlanmaz)
{
    AkisIstemcisi a(port, "/yayin.ts");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 1 && !a.bas.isEmpty(); }));

    // A key frame, its fill, frames and the next key frame, as TS packets
    // of a small live picture, well within what loopback's buffers hold.
    const std::pair<char, qsizetype> sira[] = {{1, 60 * 188}, {2, 10 * 188}, {0, 12 * 188}, {2, 4 * 188},
                                               {0, 9 * 188},  {0, 11 * 188}, {1, 50 * 188}, {0, 8 * 188}};
    QByteArray beklenen;
    int tohum = 0;
    for (const auto& [tur, boyut] : sira) {
        const QByteArray yuk = desenli(boyut, ++tohum);
        sunucu.tsParcaDagit(parca(tur, yuk));
        beklenen += yuk;
    }
    EXPECT_EQ(sunucu.atlananParca(), 0);
    ASSERT_TRUE(olanaKadarBekle([&] { return a.govde.size() >= beklenen.size(); }));
    EXPECT_EQ(a.govde, beklenen);
    EXPECT_EQ(sunucu.tsGonderilen(), beklenen.size());
}

// The encoder's fill comes right behind its frame. One that finds the viewer
// busy (the kernel can't take the frame yet) waits for it, the latest fill
// only, instead of being dropped. A start or normal chunk that finds the
// viewer busy still sends it back to waiting, and the fill kept for it goes
// too.
TEST_F(TsAkislariTest, MesgulIzleyicininDolgusuYazimBitinceGider)
{
    // A viewer with a small receive buffer of a fixed size (else the kernel
    // grows it up to tcp_rmem's largest while the reader keeps up, as this
    // one does below).
    AkisIstemcisi a(port, "/yayin.ts", "GET", 64 * 1024);
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsIstemciSayisi() == 1 && !a.bas.isEmpty(); }));

    // More than the kernel holds of it while it doesn't read: its receive
    // buffer as the kernel gave it and the server's send buffer at the
    // largest it may grow to, and a megabyte on top.
    const qint64 alis = a.soket.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toLongLong();
    ASSERT_GT(alis, 0);
    const QByteArray buyuk = desenli(alis + gonderimTamponuSiniri(sunucu) + 1024 * 1024);
    a.okumayiDurdur();
    sunucu.tsParcaDagit(parca(1, buyuk));
    ASSERT_GT(sunucu.bekleyenBayt(), 0) << "the kernel took all " << buyuk.size() << " bytes: the viewer is not busy";
    sunucu.tsParcaDagit(parca(2, "d1"));
    sunucu.tsParcaDagit(parca(2, "d2"));
    a.okumayaDevam();
    QByteArray beklenen = buyuk + "d2";
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsGonderilen() == beklenen.size(); }));
    ASSERT_TRUE(olanaKadarBekle([&] { return a.govde.size() >= beklenen.size(); }));
    EXPECT_EQ(a.govde, beklenen);

    a.okumayiDurdur();
    sunucu.tsParcaDagit(parca(0, buyuk));
    sunucu.tsParcaDagit(parca(2, "d3"));
    sunucu.tsParcaDagit(parca(0, "m"));
    EXPECT_EQ(sunucu.atlananParca(), 1);
    EXPECT_EQ(sunucu.atlananBayt(), 1);
    a.okumayaDevam();
    beklenen += buyuk;
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.tsGonderilen() == beklenen.size(); }));
    ASSERT_TRUE(olanaKadarBekle([&] { return a.govde.size() >= beklenen.size(); }));
    // Nothing follows it: the fill kept for it went when the next frame came.
    oturt();
    EXPECT_EQ(a.govde, beklenen);

    // Waiting: a fill passes it by until the next start chunk.
    sunucu.tsParcaDagit(parca(2, "d4"));
    sunucu.tsParcaDagit(parca(1, "B2"));
    sunucu.tsParcaDagit(parca(2, "d5"));
    beklenen += "B2d5";
    ASSERT_TRUE(olanaKadarBekle([&] { return a.govde.size() >= beklenen.size(); }));
    EXPECT_EQ(a.govde, beklenen);
    EXPECT_EQ(sunucu.atlananParca(), 1);
}

// The reader has taken a frame, but the event loop has not come round to
// the socket when the next start chunk comes (a late turn). The fill kept
// for that frame is out of date then: written first, it would leave the
// viewer busy and the start chunk skipped. A fill the event loop finds the
// frame taken for still goes.
TEST(TsDagiticisi, AFillKeptForTheLastFrameNeverCostsTheNextStartChunk)
{
    SanalSaat saat;
    auto* soket = new CekirdekSoketi;
    {
        TsDagitici dagitici;
        dagitici.ekle(soket);
        dagitici.dagit(parca(1, "KARE1"));
        dagitici.dagit(parca(2, "DOLGU1"));
        soket->okundu(5);
        dagitici.dagit(parca(1, "KARE2"));
        EXPECT_EQ(dagitici.atlananParca(), 0);
        soket->okundu(5);
        EXPECT_EQ(soket->alinan, "KARE1KARE2");

        dagitici.dagit(parca(0, "kare3"));
        dagitici.dagit(parca(2, "dolgu2"));
        soket->okundu(5);
        emit soket->bytesWritten(5);
        soket->okundu(6);
        EXPECT_EQ(soket->alinan, "KARE1KARE2kare3dolgu2");
        dagitici.dagit(parca(0, "kare4"));
        EXPECT_EQ(dagitici.atlananParca(), 0);
        EXPECT_EQ(dagitici.gonderilen(), 21);
        ASSERT_EQ(dagitici.izleyiciSayisi(), 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "ham_istemci.h"
#include "yerel_sunucu.h"

#include "altyapi/json.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/varliklar.h"
#include "ortak/ses.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QByteArray rastgeleKare(qsizetype boyut)
{
    QByteArray kare((boyut + 3) / 4 * 4, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(kare.data()), kare.size() / 4);
    kare.truncate(boyut);
    return kare;
}

const QByteArray mjpegBasi = "HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=kare\r\n"
                             "Cache-Control: no-store\r\nPragma: no-cache\r\nConnection: close\r\n\r\n";

class TvKareleriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
        port = *sunucu.port();
    }

    Json olaylar(const QByteArray& sorgu)
    {
        const HamYanit y = istek(port, "/tv-olay" + sorgu);
        EXPECT_EQ(y.durum, 200);
        return jsonOku(y.govde.toStdString()).value_or(Json());
    }

    // Declared first: the server's timers and clocks run on it.
    SanalSaat saat;
    KareSunucusu sunucu;
    quint16 port = 0;
};

TEST_F(TvKareleriTest, TekKare)
{
    EXPECT_EQ(istek(port, "/kare.jpg").durum, 404);
    const QByteArray son = rastgeleKare(5000);
    sunucu.yeniKare(rastgeleKare(100));
    sunucu.yeniKare(rastgeleKare(200));
    sunucu.yeniKare(son);
    EXPECT_EQ(sunucu.kareNo(), 3);

    const HamYanit y = istek(port, "/kare.jpg");
    EXPECT_EQ(y.durum, 200);
    EXPECT_EQ(y.baslikAdlari(),
              (std::set<QByteArray>{"content-type", "cache-control", "x-kare-no", "content-length", "connection"}));
    EXPECT_EQ(y.baslik("content-type"), QByteArray("image/jpeg"));
    EXPECT_EQ(y.baslik("cache-control"), QByteArray("no-store"));
    EXPECT_EQ(y.baslik("x-kare-no"), QByteArray("3"));
    EXPECT_EQ(y.govde, son);
}

TEST_F(TvKareleriTest, MjpegKareleriSirasiylaVeAyniBaytlarla)
{
    MjpegIstemcisi a(port, "/tv-akis.mjpg?t=1");
    ASSERT_TRUE(olanaKadarBekle([&] { return !a.baslikBlogu.isEmpty(); }));
    EXPECT_EQ(a.baslikBlogu, mjpegBasi);
    ASSERT_EQ(sunucu.mjpegIstemciSayisi(), 1);
    // No frame yet: the head alone, until the next frame. A full round trip
    // on another connection passes meanwhile.
    EXPECT_EQ(istek(port, "/tv").durum, 200);
    EXPECT_TRUE(a.kareler.empty());

    std::vector<QByteArray> verilen;
    for (qsizetype boyut : {1, 17, 70000, 3, 300000, 4096}) {
        verilen.push_back(rastgeleKare(boyut));
        sunucu.yeniKare(verilen.back());
        ASSERT_TRUE(olanaKadarBekle([&] { return a.kareler.size() == verilen.size(); }));
    }
    EXPECT_EQ(a.kareler, verilen);
    EXPECT_FALSE(a.bicimHatasi);

    // A new client gets the current frame at once.
    MjpegIstemcisi b(port, "/tv-akis.mjpg");
    ASSERT_TRUE(olanaKadarBekle([&] { return b.kareler.size() == 1; }));
    EXPECT_EQ(b.kareler[0], verilen.back());
    EXPECT_EQ(sunucu.mjpegIstemciSayisi(), 2);

    b.soket.disconnectFromHost();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 1; }));
}

TEST_F(TvKareleriTest, OkumayanIstemciMesgulSuresiSonundaDuser)
{
    MjpegIstemcisi a(port, "/tv-akis.mjpg?t=1797500000001");
    MjpegIstemcisi b(port, "/tv-akis.mjpg?t=1797500000002");
    ASSERT_TRUE(olanaKadarBekle([&] { return !a.baslikBlogu.isEmpty() && !b.baslikBlogu.isEmpty(); }));
    b.okumayiDurdur();
    // A page asks after its stream by the stream's "t"; a poll that does not
    // ask gets the plain answer.
    EXPECT_EQ(olaylar("?son=-1&akis=1797500000002").value("akis", false), true);
    EXPECT_EQ(olaylar("?son=-1&akis=1797500000003").value("akis", true), false);
    EXPECT_EQ(olaylar("?son=-1"), (Json{{"n", 0}, {"o", Json::array()}}));

    // Big frames fill the socket buffers behind b; each frame comes more than
    // 4 s after the one before, so b goes at the first frame that finds it busy.
    std::vector<QByteArray> verilen;
    for (int i = 0; i < 60 && sunucu.mjpegIstemciSayisi() == 2; ++i) {
        saat.ilerlet(KareSunucusu::mesgulSiniriMs + 1);
        verilen.push_back(rastgeleKare(1024 * 1024 + i));
        sunucu.yeniKare(verilen.back());
        ASSERT_TRUE(olanaKadarBekle([&] { return a.kareler.size() == verilen.size(); }));
    }
    ASSERT_EQ(sunucu.mjpegIstemciSayisi(), 1);
    EXPECT_EQ(a.kareler, verilen);
    EXPECT_FALSE(a.bicimHatasi);
    // b's page learns it is gone, a's that it stays.
    EXPECT_EQ(olaylar("?son=-1&akis=1797500000002").value("akis", true), false);
    EXPECT_EQ(olaylar("?son=-1&akis=1797500000001").value("akis", false), true);

    // a keeps receiving.
    verilen.push_back(rastgeleKare(1000));
    sunucu.yeniKare(verilen.back());
    ASSERT_TRUE(olanaKadarBekle([&] { return a.kareler.size() == verilen.size(); }));
    EXPECT_EQ(a.kareler.back(), verilen.back());

    // b's connection was destroyed; what it had got were whole frames in order.
    b.okumayaDevam();
    ASSERT_TRUE(olanaKadarBekle([&] {
        b.okumayaDevam();
        return b.kapandi;
    }));
    ASSERT_LT(b.kareler.size(), verilen.size() - 1);
    for (std::size_t i = 0; i < b.kareler.size(); ++i)
        EXPECT_EQ(b.kareler[i], verilen[i]) << i;
}

TEST_F(TvKareleriTest, MesgulIstemciKareKacirirAmaDusmez)
{
    // Frames faster than b's flushes: b misses some, but is never dropped while
    // its flush has waited 4000 ms or less.
    MjpegIstemcisi a(port, "/tv-akis.mjpg");
    MjpegIstemcisi b(port, "/tv-akis.mjpg");
    ASSERT_TRUE(olanaKadarBekle([&] { return !a.baslikBlogu.isEmpty() && !b.baslikBlogu.isEmpty(); }));
    b.okumayiDurdur();
    std::vector<QByteArray> verilen;
    for (int i = 0; i < 16; ++i) {
        verilen.push_back(rastgeleKare(1024 * 1024));
        sunucu.yeniKare(verilen.back());
        ASSERT_TRUE(olanaKadarBekle([&] { return a.kareler.size() == verilen.size(); }));
    }
    saat.ilerlet(KareSunucusu::mesgulSiniriMs);
    sunucu.yeniKare(rastgeleKare(10));
    EXPECT_EQ(sunucu.mjpegIstemciSayisi(), 2);

    // Once b reads again its flush ends and it takes the frames that follow.
    ASSERT_TRUE(olanaKadarBekle([&] {
        b.okumayaDevam();
        sunucu.yeniKare(QByteArray(10, 'k'));
        return !b.kareler.empty() && b.kareler.back() == QByteArray(10, 'k');
    }));
    EXPECT_EQ(sunucu.mjpegIstemciSayisi(), 2);
    std::size_t buyukler = 0;
    for (const QByteArray& kare : b.kareler) {
        if (kare.size() == 1024 * 1024) {
            EXPECT_EQ(kare, verilen[buyukler]);
            ++buyukler;
        }
    }
    EXPECT_LT(buyukler, verilen.size());
    EXPECT_FALSE(b.bicimHatasi);
}

TEST_F(TvKareleriTest, SesOlaylariKuyrugu)
{
    // Nobody watches: nothing is queued and the number stays.
    sunucu.sesOlayiEkle("alkis.mp3", 0.4, 5000);
    EXPECT_FALSE(sunucu.webAnaEkranAktif());
    EXPECT_EQ(olaylar("?son=0"), Json::parse(R"({"n":0,"o":[]})"));

    // That request made the page a watcher.
    EXPECT_TRUE(sunucu.webAnaEkranAktif());
    for (int i = 1; i <= 45; ++i)
        sunucu.sesOlayiEkle(QStringLiteral("s%1.mp3").arg(i), i == 45 ? 0.125 : 1.0, i);
    const Json tum = olaylar("?son=3&t=99");
    EXPECT_EQ(tum["n"], 45);
    ASSERT_EQ(tum["o"].size(), 40u);
    EXPECT_EQ(tum["o"][0], Json::parse(R"([6,"s6.mp3",100,6])"));
    EXPECT_EQ(tum["o"][39], Json::parse(R"([45,"s45.mp3",13,45])"));

    EXPECT_EQ(olaylar("?son=43")["o"], Json::parse(R"([[44,"s44.mp3",100,44],[45,"s45.mp3",13,45]])"));
    for (const char* sorgu : {"", "?son=-1", "?son=x", "?son=", "?son=45", "?son=999"})
        EXPECT_EQ(olaylar(sorgu), Json::parse(R"({"n":45,"o":[]})")) << sorgu;
}

TEST_F(TvKareleriTest, IzleyiciPenceresiAltiSaniye)
{
    EXPECT_EQ(istek(port, "/tv").durum, 200);
    EXPECT_FALSE(sunucu.webAnaEkranAktif());  // the page itself does not count

    EXPECT_EQ(istek(port, "/kare.jpg").durum, 404);  // stamps even without a frame
    saat.ilerlet(5999);
    EXPECT_TRUE(sunucu.webAnaEkranAktif());
    sunucu.sesOlayiEkle("a.mp3", 1, 0);
    saat.ilerlet(1);
    EXPECT_FALSE(sunucu.webAnaEkranAktif());
    sunucu.sesOlayiEkle("b.mp3", 1, 0);

    // An open stream keeps the page a watcher for as long as it is open.
    {
        MjpegIstemcisi akis(port, "/tv-akis.mjpg");
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 1; }));
        saat.ilerlet(60000);
        EXPECT_TRUE(sunucu.webAnaEkranAktif());
        sunucu.sesOlayiEkle("c.mp3", 1, 0);
        akis.soket.abort();
    }
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 0; }));
    saat.ilerlet(6000);
    EXPECT_FALSE(sunucu.webAnaEkranAktif());
    sunucu.sesOlayiEkle("d.mp3", 1, 0);

    EXPECT_EQ(olaylar("?son=0"), Json::parse(R"({"n":2,"o":[[1,"a.mp3",100,0],[2,"c.mp3",100,0]]})"));
}

TEST_F(TvKareleriTest, SesCalarinSesleriTvSayfasinaUlasir)
{
    YayinServisi servis(sunucu);
    ASSERT_TRUE(servis.sunucuyuBaslat());
    Ses& ses = Ses::ben();
    const bool sessiz = ses.telefonSessiz;
    ses.telefonSessiz = true;  // the TV gets the sound even when the host is muted

    ses.alkis();
    EXPECT_EQ(olaylar("?son=-1")["n"], 0);  // nobody watched yet

    ses.alkis();
    ses.siraSesi();
    ses.tik();  // clicks stay on the host
    EXPECT_EQ(olaylar("?son=0"), Json::parse(R"({"n":2,"o":[[1,"alkis.mp3",40,5000],[2,"sira.mp3",30,3000]]})"));

    saat.ilerlet(6000);
    ses.alkis();
    EXPECT_EQ(olaylar("?son=0")["n"], 2);
    ses.telefonSessiz = sessiz;

    // The page then fetches the file it was told of.
    const std::optional<QByteArray> dosya = Varliklar::ben().oku(QStringLiteral("assets/ses/alkis.mp3"));
    ASSERT_TRUE(dosya);
    const HamYanit y = istek(port, "/ses/alkis.mp3");
    EXPECT_EQ(y.durum, 200);
    EXPECT_EQ(y.baslik("content-type"), QByteArray("audio/mpeg"));
    EXPECT_EQ(y.govde, *dosya);
}

TEST_F(TvKareleriTest, AkisTestiHizi)
{
    const std::pair<const char*, qint64> ornekler[] = {
        {"", 125}, {"?fps=8", 125}, {"?fps=0", 1000}, {"?fps=-3", 1000}, {"?fps=50", 50},
        {"?fps=20", 50}, {"?fps=3", 333}, {"?fps=x", 125},
    };
    for (const auto& [sorgu, bekleme] : ornekler) {
        SCOPED_TRACE(sorgu);
        MjpegIstemcisi istemci(port, QByteArray("/akis-test.mjpg") + sorgu);
        ASSERT_TRUE(olanaKadarBekle([&] { return istemci.kareler.size() == 1; }));
        EXPECT_EQ(istemci.baslikBlogu, mjpegBasi);
        // The pause starts when the frame is flushed; the next timer is the
        // pause, the other the stream's 90 s.
        const qint64 once = saat.simdi();
        ASSERT_TRUE(olanaKadarBekle([&] { return saat.bekleyenSayisi() == 2; }));
        ASSERT_TRUE(saat.sonrakiniCalistir());
        EXPECT_EQ(saat.simdi() - once, bekleme);
        ASSERT_TRUE(olanaKadarBekle([&] { return istemci.kareler.size() == 2; }));
        istemci.soket.abort();
        ASSERT_TRUE(olanaKadarBekle([&] { return saat.bekleyenSayisi() == 0; }));
    }
}

TEST_F(TvKareleriTest, AkisTestiDoksanSaniyeSonraKapanir)
{
    MjpegIstemcisi istemci(port, "/akis-test.mjpg?fps=1");
    while (!istemci.kapandi) {
        ASSERT_TRUE(olanaKadarBekle([&] { return istemci.kapandi || saat.bekleyenSayisi() == 2; }));
        if (!istemci.kapandi)
            saat.sonrakiniCalistir();
        ASSERT_LE(istemci.kareler.size(), 91u);
    }
    ASSERT_EQ(istemci.kareler.size(), 90u);
    EXPECT_FALSE(istemci.bicimHatasi);
    EXPECT_EQ(saat.simdi(), 90000);
    // Frame 89 was drawn at 89 s.
    const QImage son = QImage::fromData(istemci.kareler.back(), "JPEG");
    EXPECT_EQ(son.size(), QSize(640, 360));
}

bool yakin(QRgb p, int r, int g, int b)
{
    return std::abs(qRed(p) - r) < 24 && std::abs(qGreen(p) - g) < 24 && std::abs(qBlue(p) - b) < 24;
}

int renkliPikseller(const QImage& resim, QRect alan, int r, int g, int b)
{
    int say = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            say += yakin(resim.pixel(x, y), r, g, b) ? 1 : 0;
    return say;
}

TEST(TestKaresi, KutuKayarYazilarCizilir)
{
    const std::pair<qint64, int> ornekler[] = {{0, 0}, {1000, 250}, {2239, 559}, {2240, 0}, {2600, 90}};
    for (const auto& [ms, x] : ornekler) {
        SCOPED_TRACE(ms);
        const QImage resim = QImage::fromData(KareSunucusu::testKaresi(7, ms), "JPEG");
        ASSERT_EQ(resim.size(), QSize(640, 360));
        EXPECT_TRUE(yakin(resim.pixel(x + 40, 270), 255, 180, 40));
        EXPECT_TRUE(yakin(resim.pixel(x + 8, 238), 255, 180, 40));
        EXPECT_TRUE(yakin(resim.pixel(x + 40, 215), 20, 24, 40));
        EXPECT_TRUE(yakin(resim.pixel(x + 40, 330), 20, 24, 40));
        if (x >= 24) {
            EXPECT_TRUE(yakin(resim.pixel(x - 20, 270), 20, 24, 40));
        }
        // White title and light-blue seconds in their bands, nowhere else.
        EXPECT_GT(renkliPikseller(resim, QRect(24, 40, 600, 64), 255, 255, 255), 300);
        EXPECT_GT(renkliPikseller(resim, QRect(24, 120, 300, 64), 120, 220, 255), 150);
        EXPECT_EQ(renkliPikseller(resim, QRect(0, 190, 640, 30), 255, 255, 255), 0);
    }
}

}  // namespace

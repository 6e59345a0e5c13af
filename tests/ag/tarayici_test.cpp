// The landing page and the TV page in a real browser: headless Chromium on loopback.

#include "ham_istemci.h"
#include "surulen_tarayici.h"
#include "tarayici.h"
#include "yerel_sunucu.h"

#include "altyapi/sanal_saat.h"
#include "tv/resim_farki.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/web_sayfalari.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TarayiciTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (chromiumYolu().isEmpty())
            GTEST_SKIP() << "chromium yok (scripts/kur.sh kurar)";
    }

    static quint16 baslat(KareSunucusu& sunucu)
    {
        yerelDinle(sunucu);
        EXPECT_TRUE(sunucu.baslat());
        return sunucu.port().value_or(0);
    }

    static QString adres(quint16 port, const char* yol)
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(yol));
    }
};

TEST_F(TarayiciTest, GirisSayfasiOdaDurumunuMetinOlarakGosterir)
{
    KareSunucusu odali;
    KareSunucusu odasiz;
    int sorulan = 0;
    odali.odaBilgisi.kur([&]() -> std::optional<Json> {
        ++sorulan;
        return Json{{"var", true}, {"ad", "<svg onload=alert(1)>Salon"}, {"n", 3}, {"sifreli", true}};
    });
    const QStringList dom{"--virtual-time-budget=3000", "--dump-dom"};
    Tarayici ilk(dom, adres(baslat(odali), "/"));
    Tarayici ikinci(dom, adres(baslat(odasiz), "/"));

    const QString odaliSayfa = ilk.bitir();
    EXPECT_GE(sorulan, 1);
    EXPECT_TRUE(odaliSayfa.contains(
        QStringLiteral("<div id=\"durum\">🔒 &lt;svg onload=alert(1)&gt;Salon · 3 kişi</div>")))
        << odaliSayfa.toStdString();
    EXPECT_FALSE(odaliSayfa.contains(QStringLiteral("<svg")));

    const QString odasizSayfa = ikinci.bitir();
    EXPECT_TRUE(odasizSayfa.contains(QStringLiteral(
        "<div id=\"durum\">Oda henüz kurulmadı. Oda sahibi uygulamada \"Oda kur\"a basınca burada görünür.</div>")))
        << odasizSayfa.toStdString();
}

QByteArray renkliKare(QColor renk)
{
    QImage resim(640, 360, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", 90);
    return jpeg;
}

TEST_F(TarayiciTest, TvSayfasiAkistakiSonKareyiGosterir)
{
    KareSunucusu sunucu;
    const quint16 port = baslat(sunucu);
    sunucu.yeniKare(renkliKare(QColor(30, 200, 60)));
    // Frames keep coming, as while a game moves: a browser shows a part of the
    // stream once the next one begins.
    const QByteArray kare = renkliKare(QColor(200, 40, 160));
    QTimer uretici;
    QObject::connect(&uretici, &QTimer::timeout, [&] { sunucu.yeniKare(kare); });
    uretici.start(100);

    Tarayici resim({"--window-size=640,360", "--hide-scrollbars", "--screenshot=" + QStringLiteral("ekran.png")},
                   adres(port, "/tv"));
    Tarayici dom({"--dump-dom"}, adres(port, "/tv"));

    resim.bitir();
    const QImage ekran(resim.dosya(QStringLiteral("ekran.png")));
    ASSERT_FALSE(ekran.isNull());
    const QRgb orta = ekran.pixel(ekran.width() / 2, ekran.height() / 2);
    EXPECT_NEAR(qRed(orta), 200, 30);
    EXPECT_NEAR(qGreen(orta), 40, 30);
    EXPECT_NEAR(qBlue(orta), 160, 30);

    const QString sayfa = dom.bitir();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("<div id=\"durum\"></div>"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("src=\"/tv-akis.mjpg?t="))) << sayfa.toStdString();
}

// A TV whose browser stops reading for longer than the server waits on a
// busy viewer (a browser that hangs, a slow link) is dropped from the
// stream; once it runs again its page opens another stream and shows the
// frames that follow, not the last one it had.
TEST_F(TarayiciTest, TvSayfasiDusurulenAkisiYenidenAcar)
{
    // The server's clock: the busy time passes when the test says.
    SanalSaat saat;
    KareSunucusu sunucu;
    const quint16 port = baslat(sunucu);
    QByteArray akistaki = renkliKare(QColor(30, 200, 60));
    QTimer uretici;
    QObject::connect(&uretici, &QTimer::timeout, [&] { sunucu.yeniKare(akistaki); });
    uretici.start(100);
    SurulenTarayici tarayici(QSize(640, 360), adres(port, "/tv"));
    ASSERT_TRUE(tarayici.baglan());
    const auto ortasi = [&](QColor renk) {
        const QImage ekran = tarayici.resim();
        return !ekran.isNull() && renkSayisi(ekran, QRect(ekran.width() / 2, ekran.height() / 2, 1, 1), renk.rgb()) == 1;
    };
    ASSERT_TRUE(olanaKadarBekle([&] { return ortasi(QColor(30, 200, 60)); }, 60000));
    ASSERT_EQ(sunucu.mjpegIstemciSayisi(), 1);

    uretici.stop();
    tarayici.dondur();
    // Frames of noise, large as a full-screen picture's, fill what the
    // kernel holds for the stopped browser; then a frame more than the busy
    // time after the last part began drops it.
    QImage gurultu(1920, 1080, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(gurultu.bits()), gurultu.sizeInBytes() / 4);
    QByteArray buyuk;
    QBuffer tampon(&buyuk);
    tampon.open(QIODevice::WriteOnly);
    gurultu.save(&tampon, "JPEG", 100);
    ASSERT_TRUE(olanaKadarBekle(
        [&] {
            saat.ilerlet(KareSunucusu::mesgulSiniriMs + 1);
            sunucu.yeniKare(buyuk);
            return sunucu.mjpegIstemciSayisi() == 0;
        },
        60000));

    tarayici.devamEttir();
    akistaki = renkliKare(QColor(200, 40, 160));
    uretici.start(100);
    EXPECT_TRUE(olanaKadarBekle([&] { return ortasi(QColor(200, 40, 160)); }, 60000))
        << "the page shows the frames that follow";
    // In a stream again, not polling.
    EXPECT_EQ(sunucu.mjpegIstemciSayisi(), 1);
    EXPECT_EQ(tarayici.calistir(QStringLiteral("document.getElementById('kare').src.indexOf('/tv-akis.mjpg?t=') > 0")),
              Json(true));
}

TEST(TvSayfasiBetikleri, EskiTarayicilarinCalistirabilecegiKadar)
{
    // Plain request objects and ES5 only: no fetch, promises of our own,
    // arrow or async functions, block-scoped declarations or template strings.
    for (const QByteArray& sayfa : {web_sayfalari::giris(), web_sayfalari::tv(), web_sayfalari::akisTesti()}) {
        const QByteArray betik = sayfa.mid(sayfa.indexOf("<script>"));
        ASSERT_FALSE(betik.isEmpty());
        for (const char* yasak : {"fetch", "=>", "async", "await", "let ", "const ", "`", "class ", "Promise", ".catch("})
            EXPECT_EQ(betik.indexOf(yasak), -1) << yasak;
    }
    EXPECT_NE(web_sayfalari::tv().indexOf("new XMLHttpRequest()"), -1);
}

}  // namespace

/*
 * Tests YayinServisi driving a KareSunucusu that listens on a loopback port the system picks. Most
 * tests start the server with sunucuyuBaslat, then fetch over real HTTP through getir and check
 * status, content type and body. Others drive the TV delay stored under the "tv_senkron_v2"
 * preference and count change notifications received through dinle. GeciciVarliklar swaps the
 * asset root for a temporary folder so missing or crafted clip and sound files can be tried.
 * KanalIkizi stands in for the native side that serves the web files.
 */
#include "yayin/yayin_servisi.h"

#include "altyapi/json.h"
#include "altyapi/tercihler.h"
#include "altyapi/varliklar.h"
#include "kanal_ikizi.h"
#include "yerel_sunucu.h"
#include "ortak/ses.h"
#include "yayin/kare_sunucusu.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

struct HttpSonucu {
    int durum = 0;
    QByteArray tur;
    QByteArray govde;
};

// Issues one GET to the test server and waits until the reply finishes. A reply that never
// finishes records a failure naming the path, but the function still returns whatever the reply
// holds.
HttpSonucu getir(quint16 port, const QString& yol)
{
    QNetworkAccessManager erisim;
    // With no proxy, a system proxy setting cannot catch requests meant for 127.0.0.1.
    erisim.setProxy(QNetworkProxy::NoProxy);
    std::unique_ptr<QNetworkReply> yanit(
        erisim.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(yol)))));
    EXPECT_TRUE(bekle([&] { return yanit->isFinished(); })) << yol.toStdString();
    return {yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), yanit->rawHeader("Content-Type"),
            yanit->readAll()};
}

// Points the asset reader at a folder of the test's own and back again.
class GeciciVarliklar {
public:
    // The old root is read in the initializer list, before the body points the reader at the new
    // folder; _eski is declared before _klasor, so it is set first.
    GeciciVarliklar()
        : _eski(Varliklar::ben().kok())
    {
        Varliklar::ben().kokAyarla(_klasor.path());
    }
    // Runs before the members are destroyed, so the root is restored while the temporary folder
    // still exists, and the folder is removed only afterwards.
    ~GeciciVarliklar() { Varliklar::ben().kokAyarla(_eski); }

    // Creates the parent folders of a root-relative path, then writes the bytes over any earlier
    // file there. A failed open fails the test and returns from this helper only.
    void yaz(const QString& yol, const QByteArray& icerik) const
    {
        const QString tam = _klasor.filePath(yol);
        QDir().mkpath(QFileInfo(tam).path());
        QFile dosya(tam);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(icerik);
    }

private:
    QString _eski;
    QTemporaryDir _klasor;
};

class YayinServisiTest : public ::testing::Test {
protected:
    // Only sets loopback and port 0; nothing listens until a test calls sunucuyuBaslat.
    YayinServisiTest() { yerelDinle(sunucu); }

    // Returns 0 while not listening, so every HTTP test starts the server first.
    quint16 port() const { return sunucu.port().value_or(0); }

    KareSunucusu sunucu;
    // Declared after sunucu, so the server exists when the service is built around it.
    YayinServisi servis{sunucu};
};

}  // namespace

TEST_F(YayinServisiTest, SunucuyuBaslatBirKezBaglarVeKlibiBirKezOkur)
{
    // Stores the delay before the start, so the test can see the start load it back as 6.
    Tercihler::ben().yaz(QStringLiteral("tv_senkron_v2"), 6);
    int bildirim = 0;
    QObject baglam;
    servis.dinle(&baglam, [&] { ++bildirim; });
    // Registering a listener does not start the server.
    EXPECT_FALSE(sunucu.port().has_value());

    ASSERT_TRUE(servis.sunucuyuBaslat());
    EXPECT_EQ(servis.tvSenkronSn, 6);
    EXPECT_GE(bildirim, 2);  // the delay setting, then the start
    ASSERT_TRUE(sunucu.port().has_value());
    EXPECT_TRUE(sunucu.webVarlikOkuyucu);
    EXPECT_TRUE(sunucu.sesDosyasiOkuyucu);
    EXPECT_TRUE(Ses::tvKancasi);
    EXPECT_TRUE(servis.sonHata.isEmpty());

    // The packaged clip: whole 188-byte MPEG-TS packets.
    ASSERT_TRUE(sunucu.testKlibi.has_value());
    const QByteArray& klip = *sunucu.testKlibi;
    ASSERT_GT(klip.size(), 100 * 188);
    EXPECT_EQ(klip.size() % 188, 0);
    // Steps 97 packets at a time, checking the first byte of every 97th packet rather than of all
    // of them.
    for (qsizetype i = 0; i < klip.size(); i += 188 * 97)
        EXPECT_EQ(klip[i], '\x47') << i;

    const quint16 ilkPort = *sunucu.port();
    // Planting a marker clip shows that a second start neither reloads the clip nor rebinds: both
    // the port and the marker survive.
    sunucu.testKlibi = QByteArray("isaret");
    ASSERT_TRUE(servis.sunucuyuBaslat());
    EXPECT_EQ(sunucu.port(), ilkPort);
    EXPECT_EQ(sunucu.testKlibi, QByteArray("isaret"));
}

TEST_F(YayinServisiTest, OkunamayanKlipHataBirakirVeSonrakiCagridaDenenir)
{
    // The empty temporary root has no clip, so the load fails but the server still starts, and
    // sonHata carries the reason.
    GeciciVarliklar varliklar;
    ASSERT_TRUE(servis.sunucuyuBaslat());
    EXPECT_FALSE(sunucu.testKlibi.has_value());
    EXPECT_TRUE(servis.sonHata.startsWith(QStringLiteral("Test klibi yuklenemedi: "))) << servis.sonHata.toStdString();

    // An empty file is refused as well; each start retries the load while no clip is held.
    varliklar.yaz(QStringLiteral("assets/test/test.ts"), QByteArray());
    ASSERT_TRUE(servis.sunucuyuBaslat());
    EXPECT_FALSE(sunucu.testKlibi.has_value());

    varliklar.yaz(QStringLiteral("assets/test/test.ts"), QByteArray(188, '\x47'));
    ASSERT_TRUE(servis.sunucuyuBaslat());
    EXPECT_EQ(sunucu.testKlibi, QByteArray(188, '\x47'));
}

TEST_F(YayinServisiTest, WebDosyalariYerelTaraftanGelir)
{
    // Web files come only from the native channel, so with no channel twin the request is answered
    // with 404.
    ASSERT_TRUE(servis.sunucuyuBaslat());
    // No native side, as on the desktop: every browser-client file is missing.
    EXPECT_EQ(getir(port(), QStringLiteral("/oyun/")).durum, 404);

    KanalIkizi ikiz;
    // KanalYaniti pairs an answer with an error text; here it holds the page bytes and no error.
    ikiz.yanitlar[QStringLiteral("webVarlik")] = {QByteArray("<p>merhaba</p>"), {}};
    const HttpSonucu sayfa = getir(port(), QStringLiteral("/oyun/"));
    EXPECT_EQ(sayfa.durum, 200);
    EXPECT_EQ(sayfa.govde, QByteArray("<p>merhaba</p>"));
    EXPECT_EQ(getir(port(), QStringLiteral("/oyun/a/b.js")).durum, 200);
    ASSERT_EQ(ikiz.cagrilar.size(), 2);
    EXPECT_EQ(ikiz.cagrilar[0].kanal, QStringLiteral("kovirta/ag"));
    EXPECT_EQ(ikiz.cagrilar[0].yontem, QStringLiteral("webVarlik"));
    // The "/oyun/" root maps to index.html, and deeper paths pass through as they appear below
    // "/oyun/".
    EXPECT_EQ(ikiz.cagrilar[0].argumanlar.toMap(), (QVariantMap{{QStringLiteral("yol"), QStringLiteral("index.html")}}));
    EXPECT_EQ(ikiz.cagrilar[1].argumanlar.toMap(), (QVariantMap{{QStringLiteral("yol"), QStringLiteral("a/b.js")}}));

    // A wrong kind of answer, a null one or an error: missing.
    const KanalYaniti yanlislar[] = {{5, {}}, {QVariant(), {}}, {QByteArray("x"), QStringLiteral("hata")}};
    for (const auto& yanlis : yanlislar) {
        ikiz.yanitlar[QStringLiteral("webVarlik")] = yanlis;
        EXPECT_EQ(getir(port(), QStringLiteral("/oyun/")).durum, 404);
    }
}

TEST_F(YayinServisiTest, SesDosyalariPaketlenmisVarliklardan)
{
    GeciciVarliklar varliklar;
    varliklar.yaz(QStringLiteral("assets/ses/deneme_1.wav"), QByteArray("RIFF-deneme"));
    ASSERT_TRUE(servis.sunucuyuBaslat());

    const HttpSonucu ses = getir(port(), QStringLiteral("/ses/deneme_1.wav"));
    EXPECT_EQ(ses.durum, 200);
    // The content type follows the .wav ending.
    EXPECT_EQ(ses.tur, QByteArray("audio/wav"));
    EXPECT_EQ(ses.govde, QByteArray("RIFF-deneme"));
    EXPECT_EQ(getir(port(), QStringLiteral("/ses/yok.mp3")).durum, 404);
}

TEST_F(YayinServisiTest, CalinanSesIzlenirkenTvOlayinaUlasir)
{
    ASSERT_TRUE(servis.sunucuyuBaslat());
    // Fetches /tv-olay with the last event number the caller saw and parses the body. Unparsable
    // JSON becomes a default Json, which fails the comparisons.
    const auto olaylar = [&](int son) {
        const HttpSonucu yanit = getir(port(), QStringLiteral("/tv-olay?son=%1").arg(son));
        EXPECT_EQ(yanit.durum, 200);
        return jsonOku(yanit.govde.toStdString()).value_or(Json());
    };

    // Nobody watches yet: the sound is not queued.
    Ses::tvKancasi(QStringLiteral("sira.mp3"), 1.0, 3000);
    // "n" is the count of events so far and "o" is their list.
    EXPECT_EQ(olaylar(-1), Json::parse(R"({"n":0,"o":[]})"));

    // That request made the page a watcher.
    Ses::tvKancasi(QStringLiteral("alkis.mp3"), 0.5, 5000);
    // Each event reads as number, file, volume in percent (0.5 gives 50) and length as passed;
    // son=0 asks for the events after number 0.
    EXPECT_EQ(olaylar(0), Json::parse(R"({"n":1,"o":[[1,"alkis.mp3",50,5000]]})"));
}

TEST_F(YayinServisiTest, TvSenkronYukleSinirlarVeHatalar)
{
    struct Durum {
        QVariant kayitli;  // invalid: no key
        qint64 beklenen;
    };
    // Traced: 40 is capped at 15, any negative value and a missing key become -1, 0 and 7 stand as
    // they are, and the text "12" is read as 12.
    const Durum durumlar[] = {
        {40, 15}, {-5, -1}, {QVariant(), -1}, {7, 7}, {0, 0}, {QStringLiteral("12"), 12},
    };
    const QString anahtar = QStringLiteral("tv_senkron_v2");
    for (const auto& d : durumlar) {
        if (d.kayitli.isValid())
            Tercihler::ben().yaz(anahtar, d.kayitli);
        else
            Tercihler::ben().sil(anahtar);
        // Reset before each load, so a case that left the value unchanged would show up as 3.
        servis.tvSenkronSn = 3;
        servis.tvSenkronYukle();
        EXPECT_EQ(servis.tvSenkronSn, d.beklenen) << d.kayitli.toString().toStdString();
    }

    // A value that is no integer leaves the setting as it was, silently.
    int bildirim = 0;
    QObject baglam;
    servis.dinle(&baglam, [&] { ++bildirim; });
    servis.tvSenkronSn = 3;
    Tercihler::ben().yaz(anahtar, QStringLiteral("abc"));
    servis.tvSenkronYukle();
    EXPECT_EQ(servis.tvSenkronSn, 3);
    EXPECT_EQ(bildirim, 0);
}

TEST_F(YayinServisiTest, SenkronSnVeOtomatikAnahtari)
{
    const auto kayitli = [] { return Tercihler::ben().oku(QStringLiteral("tv_senkron_v2")).toLongLong(); };

    // In automatic mode with no estimate the delay is 3.8; an estimate of 2.0 gives 2.3.
    EXPECT_DOUBLE_EQ(servis.senkronSn(), 3.8);  // automatic, no estimate yet
    servis.senkron.ornek(QStringLiteral("PLAYING"), 10.5, 8);
    ASSERT_EQ(servis.senkron.tahmin(), 2.0);
    EXPECT_DOUBLE_EQ(servis.senkronSn(), 2.3);

    servis.senkron.sifirla();
    // A NaN from the TV is ignored: the fixed delay is still a whole number.
    servis.senkron.ornek(QStringLiteral("PLAYING"), std::numeric_limits<double>::quiet_NaN(), 8);
    // Turning automatic off stores the current delay rounded up, so 3.8 becomes 4 in both the
    // field and the preference.
    servis.otomatikSenkronAyarla(false);  // 3.8 rounds up
    EXPECT_EQ(servis.tvSenkronSn, 4);
    EXPECT_EQ(kayitli(), 4);

    // With a fixed 6 in place, turning automatic off again keeps 6, and senkronSn reports it.
    servis.tvSenkronAyarla(6);
    servis.otomatikSenkronAyarla(false);
    EXPECT_EQ(kayitli(), 6);
    EXPECT_DOUBLE_EQ(servis.senkronSn(), 6.0);

    // Automatic mode is stored as -1.
    servis.otomatikSenkronAyarla(true);
    EXPECT_EQ(servis.tvSenkronSn, -1);
    EXPECT_EQ(kayitli(), -1);

    int bildirim = 0;
    QObject baglam;
    servis.dinle(&baglam, [&] { ++bildirim; });
    // Setting the delay clamps it as loading does: 20 stores 15 and -9 stores -1, each with one
    // notification.
    servis.tvSenkronAyarla(20);
    EXPECT_EQ(kayitli(), 15);
    servis.tvSenkronAyarla(-9);
    EXPECT_EQ(kayitli(), -1);
    EXPECT_EQ(bildirim, 2);
}

TEST_F(YayinServisiTest, HataYaz)
{
    int bildirim = 0;
    QObject baglam;
    servis.dinle(&baglam, [&] { ++bildirim; });
    // With no server started, the error text is set and the listener hears it once.
    servis.hataYaz();
    EXPECT_EQ(servis.sonHata, QStringLiteral("Sunucu hazir degil"));
    EXPECT_EQ(bildirim, 1);
}

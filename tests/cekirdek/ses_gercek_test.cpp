// The real audio path on this machine, which has no sound device: the
// backend sets itself up off the UI thread, the generated files decode, and
// playing every one of them through QtMultimedia neither crashes nor blocks.
#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/varliklar.h"
#include "ortak/qt_ses_arka_ucu.h"
#include "ortak/ses.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Where gstreamer1.0-libav is installed its MP3 decoder wins and hands out
// planar samples that Qt 6.4's decoder refuses. Unranked, it leaves MP3 to
// mpg123 (gstreamer1.0-plugins-good). GStreamer reads this once, when it
// starts, so it is set before any test runs.
[[maybe_unused]] const bool mp3Sirasi = [] {
    qputenv("GST_PLUGIN_FEATURE_RANK", "avdec_mp3:NONE,avdec_mp3float:NONE");
    return true;
}();

// Lets QtMultimedia's callbacks run until the test's condition holds; the
// deadline only guards against a hang.
template <typename Kosul>
void olayDongusu(Kosul bitti, int enFazlaMs)
{
    QDeadlineTimer son(enFazlaMs);
    while (!bitti() && !son.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

struct Cozum {
    bool bitti = false;
    bool hata = false;
    std::string hataMetni;
    qint64 sureMs = 0;
    double tepe = 0;
};

Cozum coz(const QString& yol)
{
    Cozum cozum;
    qint64 sureUs = 0;
    QAudioDecoder cozucu;
    QObject::connect(&cozucu, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer tampon = cozucu.read();
        sureUs += tampon.duration();
        const QAudioFormat bicim = tampon.format();
        const auto* veri = tampon.constData<char>();
        const int ornekBoyu = bicim.bytesPerSample();
        for (qsizetype i = 0; i + ornekBoyu <= tampon.byteCount(); i += ornekBoyu)
            cozum.tepe = std::max(cozum.tepe, std::abs(double(bicim.normalizedSampleValue(veri + i))));
    });
    QObject::connect(&cozucu, &QAudioDecoder::finished, [&] { cozum.bitti = true; });
    QObject::connect(&cozucu, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] {
        cozum.hata = true;
        cozum.hataMetni = cozucu.errorString().toStdString();
        cozum.bitti = true;
    });
    cozucu.setSource(QUrl::fromLocalFile(yol));
    cozucu.start();
    olayDongusu([&] { return cozum.bitti; }, 20'000);
    cozum.sureMs = sureUs / 1000;
    return cozum;
}

bool yuklu(const char* kutuphane)
{
    QFile haritalar(QStringLiteral("/proc/self/maps"));
    if (!haritalar.open(QIODevice::ReadOnly))
        return false;
    return haritalar.readAll().contains(kutuphane);
}

struct SesDosyasi {
    QString ad;
    int enAzMs;
    int enCokMs;
};

std::vector<SesDosyasi> sesDosyalari()
{
    std::vector<SesDosyasi> dosyalar{
        {"tik.wav", 5, 100},         {"bip.wav", 50, 300},           {"damla.mp3", 50, 600},
        {"sira.mp3", 300, 3000},     {"alkis.mp3", 4500, 5500},      {"havai_fisek.mp3", 2000, 8000},
        {"olay_kotu.mp3", 800, 4000}, {"kapi_vur.wav", 300, 1400},
    };
    for (int i = 1; i <= 6; ++i) {
        dosyalar.push_back({QStringLiteral("kahkaha%1.mp3").arg(i), 500, 3500});
        dosyalar.push_back({QStringLiteral("olay%1.mp3").arg(i), 500, 4000});
    }
    for (const char* dil : {"tr", "en"}) {
        for (const char* cins : {"erkek", "kadin"}) {
            for (const char* anahtar : {"selam", "sevinc", "alkis", "uzgun", "kazandi"})
                dosyalar.push_back({QStringLiteral("konus_%1_%2_%3.wav").arg(dil, cins, anahtar), 300, 8000});
        }
    }
    return dosyalar;
}

}  // namespace

// A new user's machine: GStreamer has no plug-in cache yet and scans every
// plug-in when it starts, which took the UI thread over a second at the first
// turn sound while compressed files played through Qt's media player. The
// device's sounds never start GStreamer or a media backend now; the audio
// set-up runs off the UI thread, and sounds asked for meanwhile stay silent
// and return at once.
TEST(GercekSes, SoundsNeverStartGStreamerNorHoldTheUiThread)
{
    ASSERT_FALSE(yuklu("libgstreamer-1.0")) << "GStreamer started before this test";
    SanalSaat saat;
    auto& ses = Ses::ben();
    ses.arkaUcKur(nullptr);
    ses.telefonSessiz = false;
    qint64 enUzunMs = 0;
    QElapsedTimer adim;
    QDeadlineTimer son(120'000);
    while (!medyaArkaUcunuHazirla().isFinished() && !son.hasExpired()) {
        adim.start();
        ses.siraSesi();
        ses.tik();
        ses.konus(QStringLiteral("selam"), 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        enUzunMs = std::max(enUzunMs, adim.elapsed());
        QThread::msleep(2);
    }
    ASSERT_TRUE(medyaArkaUcunuHazirla().isFinished());
    // Generous for a busy machine: GStreamer's scan on the UI thread took 1.0
    // to 2.3 s.
    EXPECT_LT(enUzunMs, 400);

    // Now the set-up is done: every kind of sound plays.
    ses.siraSesi();
    ses.kahkaha(2);
    ses.olay(true, 3);
    ses.podyumSesi();
    ses.konus(QStringLiteral("kazandi"), 0);
    olayDongusu([] { return false; }, 300);
    EXPECT_FALSE(yuklu("libgstreamer-1.0"));
    EXPECT_FALSE(yuklu("mediaplugin.so"));
    saat.bitireKadar(60'000);
    ses.arkaUcKur(nullptr);
}

// Every file the TV page gets, and each mp3's WAV copy that the device
// plays, the same sound to within a frame.
TEST(GercekSes, EveryGeneratedSoundDecodesAsAudibleSoundOfItsLength)
{
    medyaArkaUcunuSec();
    const auto dosyalar = sesDosyalari();
    ASSERT_EQ(dosyalar.size(), 40u);
    for (const auto& d : dosyalar) {
        SCOPED_TRACE(d.ad.toStdString());
        const bool wav = d.ad.endsWith(QLatin1String(".wav"));
        QStringList adlar{d.ad};
        if (!wav)
            adlar << QStringLiteral("cihaz/") + d.ad.chopped(4) + QStringLiteral(".wav");
        std::vector<qint64> sureler;
        for (const QString& ad : adlar) {
            SCOPED_TRACE(ad.toStdString());
            const QString yol = Varliklar::ben().dosyaYolu(QStringLiteral("assets/ses/") + ad);
            ASSERT_TRUE(QFile::exists(yol));
            const QByteArray bas = Varliklar::ben().oku(QStringLiteral("assets/ses/") + ad)->left(12);
            if (ad.endsWith(QLatin1String(".wav")))
                EXPECT_TRUE(bas.startsWith("RIFF") && bas.mid(8, 4) == "WAVE");
            else
                EXPECT_TRUE(bas.startsWith("ID3") || (uchar(bas[0]) == 0xFF && (uchar(bas[1]) & 0xE0) == 0xE0));

            const Cozum cozum = coz(yol);
            ASSERT_TRUE(cozum.bitti && !cozum.hata) << cozum.hataMetni;
            EXPECT_GE(cozum.sureMs, d.enAzMs);
            EXPECT_LE(cozum.sureMs, d.enCokMs);
            EXPECT_GT(cozum.tepe, 0.3) << "too quiet to hear";
            sureler.push_back(cozum.sureMs);
        }
        // An mp3 frame is 26 ms; the encoder pads both ends.
        if (sureler.size() == 2) {
            EXPECT_NEAR(sureler[0], sureler[1], 80);
        }
    }
}

TEST(GercekSes, EverySoundPlaysThroughQtMultimediaWithoutADeviceAndReturns)
{
    medyaArkaUcunuHazirla().waitForFinished();
    SanalSaat saat;
    auto& ses = Ses::ben();
    ses.arkaUcKur(nullptr);
    ses.telefonSessiz = false;

    ses.tik();
    ses.bip();
    ses.damla();
    ses.siraSesi();
    ses.podyumSesi();
    ses.alkis();
    for (int n = 0; n < 6; ++n) {
        ses.kahkaha(n);
        ses.olay(true, n);
    }
    ses.olay(false);
    ses.kapiVur();
    for (const char* dil : {"tr", "en"}) {
        CihazDili::yerelAyar.kur([dil] { return QLocale(QString::fromUtf8(dil)); });
        for (int cinsiyet : {0, 1}) {
            for (const char* anahtar : {"selam", "sevinc", "alkis", "uzgun", "kazandi"})
                ses.konus(QString::fromUtf8(anahtar), cinsiyet);
            ses.hareket(2, cinsiyet);
        }
    }
    ses.tamdalSes(QStringLiteral("kartal"), 4000);
    ses.tamdalSes(QStringLiteral("roket"), 3600, true);
    ses.tik();  // the same click again, straight after
    olayDongusu([] { return false; }, 300);

    saat.bitireKadar(60'000);  // every automatic stop, the podium's too
    ses.podyumSesiniDurdur();
    olayDongusu([] { return false; }, 100);

    // The decoder above loaded Qt's media backend in this process: the
    // GStreamer one, never FFmpeg's.
    EXPECT_FALSE(yuklu("libffmpegmediaplugin"));
    ses.arkaUcKur(nullptr);  // the players go while this clock still lives
}

// Sounds one after another, faster than they load, each cutting the one
// before short: voice lines, the turn sound, laughter and event jingles. Qt
// 6.4's GStreamer media player, which played the mp3 files, could lock the
// UI thread for good while it loaded one (its decoder adding pads while the
// player seeked): the test above stopped in one CI run, and once in the first
// twenty runs of these tests six at a time on two busy cores.
TEST(GercekSes, SoundsFasterThanTheyLoadNeverLockThePlayer)
{
    medyaArkaUcunuHazirla().waitForFinished();
    SanalSaat saat;
    auto& ses = Ses::ben();
    ses.arkaUcKur(nullptr);
    ses.telefonSessiz = false;

    const char* anahtarlar[] = {"selam", "sevinc", "alkis", "uzgun", "kazandi"};
    for (int n = 0; n < 150; ++n) {
        ses.konus(QString::fromUtf8(anahtarlar[n % 5]), n % 2);
        ses.siraSesi();
        ses.kahkaha(n);
        ses.olay(n % 3 != 0, n);
        if (n % 10 == 9)
            olayDongusu([] { return false; }, n % 7);
    }
    saat.bitireKadar(60'000);
    olayDongusu([] { return false; }, 100);
    ses.arkaUcKur(nullptr);
}

// The real audio path, through a PulseAudio daemon of the tests' own with a
// null sink: the backend sets itself up off the UI thread, the generated
// files decode, every one of them plays through QtMultimedia to the sound
// server without blocking, and the server holds a stream only while a sound
// plays.
#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/varliklar.h"
#include "ortak/qt_ses_arka_ucu.h"
#include "ortak/ses.h"
#include "ses_sunucusu.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The decoder below loads Qt's media backend: GStreamer's, as the program's
// runner chooses it (Qt 6.4's FFmpeg backend crashes without an audio
// device). Where gstreamer1.0-libav is installed its MP3 decoder wins and
// hands out planar samples that Qt 6.4's decoder refuses; unranked, it leaves
// MP3 to mpg123 (gstreamer1.0-plugins-good). Both are read once, when the
// backend starts, so they are set before any test runs.
[[maybe_unused]] const bool mp3Sirasi = [] {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("GST_PLUGIN_FEATURE_RANK", "avdec_mp3:NONE,avdec_mp3float:NONE");
    return true;
}();

// The sound server of this process's tests: started by the first test that
// plays (before QtMultimedia connects anywhere), stopped when the tests end.
std::unique_ptr<SesSunucusu>& sunucuYeri()
{
    static std::unique_ptr<SesSunucusu> sunucu;
    return sunucu;
}

SesSunucusu& sunucu()
{
    auto& yer = sunucuYeri();
    if (!yer) {
        yer = std::make_unique<SesSunucusu>();
        yer->yanitsiz = [] { ADD_FAILURE() << "the sound server did not answer pactl"; };
        if (yer->calisiyor() && !yer->akislariIzle())
            ADD_FAILURE() << "the sound server's announcements could not be followed";
    }
    return *yer;
}

class SunucuOrtami final : public ::testing::Environment {
public:
    void TearDown() override { sunucuYeri().reset(); }
};
[[maybe_unused]] const auto* sunucuOrtami = ::testing::AddGlobalTestEnvironment(new SunucuOrtami);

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

// The same on the tests' virtual clock, which follows the wall clock here:
// Ses's own stops and releases run as the sounds play out.
template <typename Kosul>
bool saatleBekle(SanalSaat& saat, Kosul bitti, int enFazlaMs)
{
    QDeadlineTimer son(enFazlaMs);
    QElapsedTimer adim;
    adim.start();
    while (!bitti()) {
        if (son.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
        saat.ilerlet(adim.restart());
    }
    return true;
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

// The program's player on its own backend, not silenced as a phone's.
Ses& calanSes()
{
    auto& ses = Ses::ben();
    ses.arkaUcKur(nullptr);
    ses.telefonSessiz = false;
    return ses;
}

// Skips the test, saying why, where the sound server cannot run.
#define SES_SUNUCUSU_GEREK()                                                                                           \
    if (!sunucu().calisiyor())                                                                                         \
    GTEST_SKIP() << "no sound server: " << sunucu().hata().toStdString()

// No stream on the server: the players of the test before are gone.
#define AKIS_YOK(saat)                                                                                                 \
    ASSERT_TRUE(saatleBekle(                                                                                           \
        saat, [] { return sunucu().akislar().empty(); }, 30'000))                                                      \
        << "streams left open: " << sunucu().akislar().size()

}  // namespace

// Loading the backend, GStreamer's plug-in scan or a media player's file
// load would stop the UI thread for a second or more: the device's sounds
// never start GStreamer or a media backend, the audio set-up (the sound
// server's connection among it) runs off the UI thread, and sounds asked for
// meanwhile stay silent and return at once.
TEST(GercekSes, SoundsNeverStartGStreamerNorHoldTheUiThread)
{
    ASSERT_FALSE(yuklu("libgstreamer-1.0")) << "GStreamer started before this test";
    SES_SUNUCUSU_GEREK();
    SanalSaat saat;
    Ses& ses = calanSes();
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
    // Generous for a busy machine: a plug-in scan on the UI thread takes one
    // to two seconds.
    EXPECT_LT(enUzunMs, 400);

    // Now the set-up is done: every kind of sound plays, on the server.
    ses.siraSesi();
    ses.kahkaha(2);
    ses.olay(true, 3);
    ses.podyumSesi();
    ses.konus(QStringLiteral("kazandi"), 0);
    EXPECT_TRUE(saatleBekle(
        saat, [] { return sunucu().akislar().size() >= 4; }, 30'000))
        << "streams on the server: " << sunucu().akislar().size();
    EXPECT_FALSE(yuklu("libgstreamer-1.0"));
    EXPECT_FALSE(yuklu("mediaplugin.so"));
    saat.bitireKadar(60'000);
    ses.arkaUcKur(nullptr);
}

// Every file the TV page gets, and each mp3's WAV copy that the device
// plays, the same sound to within a frame.
TEST(GercekSes, EveryGeneratedSoundDecodesAsAudibleSoundOfItsLength)
{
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

// Each family's sound opens a stream on the sound server while it plays, and
// a few seconds after the family's last sound ends no stream of it is left,
// neither playing silence nor corked: an idle program keeps no sound
// hardware awake. A short click, a compressed file's WAV copy at a volume of
// its own, a voice line cut short by the next, and the podium's applause,
// which loops until it is stopped. The stream of the sound that plays out
// lives at least as long as that sound, from when the server announced it
// to when it announced it gone: it is there when the sound ends, however
// late it began (a click's comes well after the click would have ended).
// All are gone within 10 s of the sound's end (the player lets one go 3 s
// after).
TEST(GercekSes, AStreamLivesOnlyWhileItsSoundPlays)
{
    SES_SUNUCUSU_GEREK();
    medyaArkaUcunuHazirla().waitForFinished();
    SanalSaat saat;
    Ses& ses = calanSes();
    AKIS_YOK(saat);

    struct Durum {
        const char* ad;
        std::function<void()> cal;
        // The file that plays out, under assets/ses/; none for a loop.
        QString dosya;
        std::function<void()> bitir;  // what ends a sound that would not end
    };
    const Durum durumlar[] = {
        {"click", [&] { ses.tik(); }, QStringLiteral("tik.wav"), {}},
        {"turn sound", [&] { ses.siraSesi(); }, QStringLiteral("cihaz/sira.wav"), {}},
        // The second line cuts the first.
        {"voice lines",
         [&] {
             ses.konus(QStringLiteral("selam"), 0);
             ses.konus(QStringLiteral("kazandi"), 1);
         },
         QStringLiteral("konus_%1_erkek_kazandi.wav").arg(Ses::dil()),
         {}},
        {"podium applause", [&] { ses.podyumSesi(); }, {}, [&] { ses.podyumSesiniDurdur(); }},
    };
    constexpr qint64 birakmaSiniriMs = 10'000;
    const std::vector<SesSunucusu::AkisOmru>& omurler = sunucu().omurler();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        qint64 sesMs = 0;
        if (!d.dosya.isEmpty()) {
            const Cozum cozum = coz(Varliklar::ben().dosyaYolu(QStringLiteral("assets/ses/") + d.dosya));
            ASSERT_TRUE(cozum.bitti && !cozum.hata) << d.dosya.toStdString() << ": " << cozum.hataMetni;
            sesMs = cozum.sureMs;
        }
        const std::size_t oncekiler = omurler.size();
        QElapsedTimer gecen;
        gecen.start();
        d.cal();
        EXPECT_TRUE(saatleBekle(
            saat, [] { return sunucu().calanAkislar() > 0; }, 30'000))
            << "the sound never reached the server";
        if (d.bitir) {
            // Looping: it keeps its stream for as long as it plays.
            saatleBekle(
                saat, [] { return false; }, 4'000);
            EXPECT_EQ(sunucu().calanAkislar(), 2);  // the applause and the fireworks
            d.bitir();
            gecen.restart();
        }
        const qint64 sinir = sesMs + birakmaSiniriMs;
        EXPECT_TRUE(saatleBekle(
            saat, [] { return sunucu().akislar().empty(); }, int(std::max<qint64>(sinir - gecen.elapsed(), 0))))
            << "streams left " << sinir << " ms after the sound began: " << sunucu().akislar().size();
        if (!d.bitir) {
            // The newest stream is the sound's that played out.
            EXPECT_TRUE(saatleBekle(
                saat, [&] { return omurler.size() > oncekiler && omurler.back().gidisMs; }, 30'000))
                << "no stream of it was announced coming and going";
            if (omurler.size() > oncekiler && omurler.back().gidisMs) {
                EXPECT_GE(*omurler.back().gidisMs - omurler.back().gelisMs, sesMs)
                    << "the stream went before its sound of " << sesMs << " ms ended";
            }
        }
        // The next case starts with none.
        AKIS_YOK(saat);
    }
    ses.arkaUcKur(nullptr);
}

TEST(GercekSes, EverySoundPlaysThroughTheSoundServerAndReturns)
{
    SES_SUNUCUSU_GEREK();
    medyaArkaUcunuHazirla().waitForFinished();
    SanalSaat saat;
    Ses& ses = calanSes();
    AKIS_YOK(saat);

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
    // The families still playing are on the server together.
    EXPECT_TRUE(saatleBekle(
        saat, [] { return sunucu().akislar().size() >= 3; }, 30'000))
        << "streams on the server: " << sunucu().akislar().size();

    saat.bitireKadar(60'000);  // every automatic stop, the podium's too
    ses.podyumSesiniDurdur();
    AKIS_YOK(saat);
    ses.arkaUcKur(nullptr);  // the players go while this clock still lives
}

// Sounds one after another, faster than they load, each cutting the one
// before short: voice lines, the turn sound, laughter and event jingles,
// every one a new file for its player. Each load and each new stream must
// leave the UI thread free: the event loop keeps turning between the bursts,
// the sounds reach the server, and their streams close once they are over.
TEST(GercekSes, SoundsFasterThanTheyLoadNeverLockThePlayer)
{
    SES_SUNUCUSU_GEREK();
    medyaArkaUcunuHazirla().waitForFinished();
    SanalSaat saat;
    Ses& ses = calanSes();
    AKIS_YOK(saat);

    int donus = 0;
    QTimer nabiz;
    QObject::connect(&nabiz, &QTimer::timeout, [&donus] { ++donus; });
    nabiz.start(1);
    std::set<int> gorulen;
    const char* anahtarlar[] = {"selam", "sevinc", "alkis", "uzgun", "kazandi"};
    for (int n = 0; n < 150; ++n) {
        ses.konus(QString::fromUtf8(anahtarlar[n % 5]), n % 2);
        ses.siraSesi();
        ses.kahkaha(n);
        ses.olay(n % 3 != 0, n);
        if (n % 10 == 9) {
            const int once = donus;
            EXPECT_TRUE(saatleBekle(
                saat, [&] { return donus > once; }, 30'000))
                << "the event loop stopped";
            const auto simdi = sunucu().akislar();
            gorulen.insert(simdi.begin(), simdi.end());
        }
    }
    // The last of each family plays out on the server.
    EXPECT_TRUE(saatleBekle(
        saat,
        [&] {
            const auto simdi = sunucu().akislar();
            gorulen.insert(simdi.begin(), simdi.end());
            return gorulen.size() >= 4;
        },
        30'000))
        << "streams seen: " << gorulen.size();
    nabiz.stop();
    AKIS_YOK(saat);
    ses.arkaUcKur(nullptr);
}

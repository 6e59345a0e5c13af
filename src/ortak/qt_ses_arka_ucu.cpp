#include "ortak/qt_ses_arka_ucu.h"

#include "altyapi/varliklar.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <optional>

namespace {

// What the device plays for a sound file: a WAV as it is, a compressed file
// (the TV page's) from its WAV copy in "ses/cihaz/". Qt 6.4's GStreamer
// media player could lock the UI thread for good while it loaded a file: its
// setSource seeks the new pipeline while the decoder's streaming thread adds
// its pad and wants the pipeline's lock (the turn sound stopped a sound test
// in a CI run, and about one run in twenty six at a time on two busy
// cores). QSoundEffect plays PCM straight to the sound server and never
// starts GStreamer.
QString cihazDosyasi(const QString& yol)
{
    if (yol.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return yol;
    const qsizetype bolu = yol.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype nokta = yol.lastIndexOf(QLatin1Char('.'));
    const QString ad = yol.mid(bolu, nokta > bolu ? nokta - bolu : -1);
    return yol.left(bolu) + QStringLiteral("cihaz/") + ad + QStringLiteral(".wav");
}

// One family's player: a sound effect, made when its first sound plays. A
// new file cuts the one before short.
class QtSesCalar final : public SesCalar {
public:
    void durdur() override
    {
        if (_efekt)
            _efekt->stop();
    }

    void sesSeviyesi(double seviye) override
    {
        _seviye = std::clamp(seviye, 0.0, 1.0);
        if (_efekt)
            _efekt->setVolume(static_cast<float>(_seviye));
    }

    void dongu(bool acik) override
    {
        _dongu = acik;
        if (_efekt)
            _efekt->setLoopCount(acik ? QSoundEffect::Infinite : 1);
    }

    // Every file already plays through QSoundEffect, Qt's low-latency path.
    void dusukGecikme() override {}

    void cal(const QString& yol) override
    {
        if (!medyaArkaUcunuHazirla().isFinished())
            return;
        const QString dosya = Varliklar::ben().dosyaYolu(QStringLiteral("assets/") + cihazDosyasi(yol));
        if (dosya.isEmpty())
            return;
        const QUrl adres = QUrl::fromLocalFile(dosya);
        auto& efekt = _efektHazirla();
        if (efekt.source() != adres)
            efekt.setSource(adres);
        efekt.play();
    }

private:
    QSoundEffect& _efektHazirla()
    {
        if (!_efekt) {
            _efekt = std::make_unique<QSoundEffect>();
            _efekt->setVolume(static_cast<float>(_seviye));
            _efekt->setLoopCount(_dongu ? QSoundEffect::Infinite : 1);
        }
        return *_efekt;
    }

    double _seviye = 1.0;
    bool _dongu = false;
    std::unique_ptr<QSoundEffect> _efekt;
};

}  // namespace

void medyaArkaUcunuSec()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QFuture<void> medyaArkaUcunuHazirla()
{
    static std::optional<QFuture<void>> hazirlik;
    if (!hazirlik) {
        medyaArkaUcunuSec();
        // The devices and the sound server's connection are set up once
        // per process: a sink made and dropped here leaves the UI thread's
        // sound effects only their own streams to open.
        hazirlik = QtConcurrent::run([] {
            const QAudioDevice cihaz = QMediaDevices::defaultAudioOutput();
            QAudioFormat bicim;
            bicim.setSampleRate(44100);
            bicim.setChannelCount(1);
            bicim.setSampleFormat(QAudioFormat::Int16);
            QAudioSink cikis(cihaz, bicim);
        });
    }
    return *hazirlik;
}

QtSesArkaUcu::QtSesArkaUcu()
{
    medyaArkaUcunuSec();
}

void QtSesArkaUcu::hazirla()
{
    medyaArkaUcunuHazirla();
}

std::unique_ptr<SesCalar> QtSesArkaUcu::calarOlustur()
{
    return std::make_unique<QtSesCalar>();
}

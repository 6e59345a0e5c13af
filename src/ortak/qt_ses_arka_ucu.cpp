#include "ortak/qt_ses_arka_ucu.h"

#include "altyapi/varliklar.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// One family's player. It holds a sound effect, made when its first WAV
// plays, and a media player for the compressed file playing now, so a family
// may mix WAV and MP3.
class QtSesCalar final : public SesCalar {
public:
    ~QtSesCalar() override { _birak(); }

    void durdur() override
    {
        if (_efekt)
            _efekt->stop();
        _birak();
    }

    void sesSeviyesi(double seviye) override
    {
        _seviye = std::clamp(seviye, 0.0, 1.0);
        if (_efekt)
            _efekt->setVolume(static_cast<float>(_seviye));
        if (_oynatici)
            _oynatici->audioOutput()->setVolume(static_cast<float>(_seviye));
    }

    void dongu(bool acik) override
    {
        _dongu = acik;
        if (_efekt)
            _efekt->setLoopCount(acik ? QSoundEffect::Infinite : 1);
        if (_oynatici)
            _oynatici->setLoops(acik ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    }

    // Every WAV already plays through QSoundEffect, Qt's low-latency path;
    // compressed files have none.
    void dusukGecikme() override {}

    void cal(const QString& yol) override
    {
        if (!medyaArkaUcunuHazirla().isFinished())
            return;
        const QString dosya = Varliklar::ben().dosyaYolu(QStringLiteral("assets/") + yol);
        if (dosya.isEmpty())
            return;
        const QUrl adres = QUrl::fromLocalFile(dosya);
        if (yol.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
            auto& efekt = _efektHazirla();
            if (efekt.source() != adres)
                efekt.setSource(adres);
            efekt.play();
        } else {
            _birak();
            _oynatici = _yeniOynatici();
            _oynatici->setSource(adres);
            _oynatici->play();
        }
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

    QMediaPlayer* _yeniOynatici() const
    {
        auto* oynatici = new QMediaPlayer;
        // A child of the player: it goes after the player's own teardown.
        auto* cikis = new QAudioOutput(oynatici);
        cikis->setVolume(static_cast<float>(_seviye));
        oynatici->setAudioOutput(cikis);
        oynatici->setLoops(_dongu ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        return oynatici;
    }

    // Qt 6.4's GStreamer player can lock the UI thread for good when its
    // pipeline is flushed (stopped, or given another file) while its decoder
    // is still adding pads: the UI thread waits on the streaming thread, which
    // waits on the UI thread. So a media player plays one file and is never
    // stopped: to let it go it is muted, and it is deleted once its file has
    // ended or failed.
    void _birak()
    {
        QMediaPlayer* oynatici = std::exchange(_oynatici, nullptr);
        if (!oynatici)
            return;
        oynatici->audioOutput()->setMuted(true);
        oynatici->setLoops(QMediaPlayer::Once);
        const auto bitti = [](QMediaPlayer::MediaStatus durum) {
            return durum == QMediaPlayer::EndOfMedia || durum == QMediaPlayer::InvalidMedia
                || durum == QMediaPlayer::NoMedia;
        };
        if (bitti(oynatici->mediaStatus())) {
            oynatici->deleteLater();
            return;
        }
        QObject::connect(oynatici, &QMediaPlayer::mediaStatusChanged, oynatici,
                         [oynatici, bitti](QMediaPlayer::MediaStatus durum) {
                             if (bitti(durum))
                                 oynatici->deleteLater();
                         });
    }

    double _seviye = 1.0;
    bool _dongu = false;
    std::unique_ptr<QSoundEffect> _efekt;
    QMediaPlayer* _oynatici = nullptr;
};

}  // namespace

void medyaArkaUcunuSec()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Where gstreamer1.0-libav is installed its MP3 decoder wins and hands
    // out planar samples that Qt 6.4's pipelines refuse, so no MP3 plays.
    // Unranked, it leaves MP3 to mpg123 (gstreamer1.0-plugins-good). GStreamer
    // reads this once, when it starts.
    QByteArray siralar = qgetenv("GST_PLUGIN_FEATURE_RANK");
    if (!siralar.contains("avdec_mp3")) {
        if (!siralar.isEmpty())
            siralar += ',';
        qputenv("GST_PLUGIN_FEATURE_RANK", siralar + "avdec_mp3:NONE,avdec_mp3float:NONE");
    }
}

QFuture<void> medyaArkaUcunuHazirla()
{
    static std::optional<QFuture<void>> hazirlik;
    if (!hazirlik) {
        medyaArkaUcunuSec();
        // The backend, its devices and the plug-ins of a player are loaded
        // once per process: a player made and dropped here leaves the UI
        // thread's players only their own pipelines to build.
        hazirlik = QtConcurrent::run([] {
            QMediaDevices::defaultAudioOutput();
            QMediaPlayer oynatici;
            QAudioOutput cikis;
            oynatici.setAudioOutput(&cikis);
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

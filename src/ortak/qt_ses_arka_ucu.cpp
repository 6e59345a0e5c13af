#include "ortak/qt_ses_arka_ucu.h"

#include "altyapi/varliklar.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace {

// One family's player. It holds a sound effect and a media player, each made
// when its first file of that kind plays, so a family may mix WAV and MP3.
class QtSesCalar final : public SesCalar {
public:
    void durdur() override
    {
        if (_efekt)
            _efekt->stop();
        if (_oynatici)
            _oynatici->stop();
    }

    void sesSeviyesi(double seviye) override
    {
        _seviye = std::clamp(seviye, 0.0, 1.0);
        if (_efekt)
            _efekt->setVolume(static_cast<float>(_seviye));
        if (_cikis)
            _cikis->setVolume(static_cast<float>(_seviye));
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
            auto& oynatici = _oynaticiHazirla();
            if (oynatici.source() != adres)
                oynatici.setSource(adres);
            oynatici.play();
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

    QMediaPlayer& _oynaticiHazirla()
    {
        if (!_oynatici) {
            _cikis = std::make_unique<QAudioOutput>();
            _cikis->setVolume(static_cast<float>(_seviye));
            _oynatici = std::make_unique<QMediaPlayer>();
            _oynatici->setAudioOutput(_cikis.get());
            _oynatici->setLoops(_dongu ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        }
        return *_oynatici;
    }

    double _seviye = 1.0;
    bool _dongu = false;
    std::unique_ptr<QSoundEffect> _efekt;
    std::unique_ptr<QAudioOutput> _cikis;      // declared before the player: it outlives it
    std::unique_ptr<QMediaPlayer> _oynatici;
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

QtSesArkaUcu::QtSesArkaUcu()
{
    medyaArkaUcunuSec();
}

std::unique_ptr<SesCalar> QtSesArkaUcu::calarOlustur()
{
    return std::make_unique<QtSesCalar>();
}

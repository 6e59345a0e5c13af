#include "ortak/qt_ses_arka_ucu.h"

#include "altyapi/varliklar.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

// A family's sound effect goes this long after its last sound ends: only a
// released effect surely holds no stream on the sound server, where a running
// stream keeps the server mixing silence and the sound hardware awake.
// Making it again costs the next sound one round trip to the server.
constexpr qint64 birakmaMs = 3000;

// What the device plays for a sound file: a WAV as it is, a compressed file
// (the TV page's) from its WAV copy in "ses/cihaz/". The device never plays
// through Qt 6.4's GStreamer media player, whose setSource can deadlock
// against the decoder's streaming thread while it loads a file: QSoundEffect
// plays PCM straight to the sound server and never starts GStreamer.
QString cihazDosyasi(const QString& yol)
{
    if (yol.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return yol;
    const qsizetype bolu = yol.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype nokta = yol.lastIndexOf(QLatin1Char('.'));
    const QString ad = yol.mid(bolu, nokta > bolu ? nokta - bolu : -1);
    return yol.left(bolu) + QStringLiteral("cihaz/") + ad + QStringLiteral(".wav");
}

// How long a WAV file plays, from its header's byte rate and its data
// chunk's size; nothing for a file that is no readable WAV. Read once per file.
std::optional<qint64> wavSuresiMs(const QString& dosya)
{
    static QHash<QString, std::optional<qint64>> sureler;
    if (const auto bulunan = sureler.constFind(dosya); bulunan != sureler.cend())
        return *bulunan;
    std::optional<qint64> sure;
    QFile f(dosya);
    if (f.open(QIODevice::ReadOnly) && f.read(12).mid(8) == "WAVE") {
        const auto sayi = [](const QByteArray& b) { return qFromLittleEndian<quint32>(b.constData()); };
        quint32 baytHizi = 0;
        while (!sure) {
            const QByteArray bas = f.read(8);
            if (bas.size() < 8)
                break;
            const quint32 boy = sayi(bas.mid(4));
            if (bas.startsWith("fmt ") && boy >= 16) {
                baytHizi = sayi(f.read(boy).mid(8, 4));
                f.read(boy % 2);
            } else if (bas.startsWith("data") && baytHizi > 0) {
                sure = qint64(boy) * 1000 / baytHizi;
            } else if (!f.seek(f.pos() + boy + boy % 2)) {
                break;
            }
        }
    }
    sureler.insert(dosya, sure);
    return sure;
}

// One family's player: a sound effect, made when a sound plays and released
// birakmaMs after the family falls silent. A new file cuts the one before
// short. The release is timed from the file's own length as well as from the
// effect's end: when files change faster than they load, Qt 6.4 can hand an
// effect an empty sample whose sink fails to start, and that effect then
// reports that it plays for good while its stream runs on. The length counts
// from when the sound can start: the call, or the file's load when that ends
// later (a busy machine took seconds), so a late start keeps its tail.
class QtSesCalar final : public SesCalar {
public:
    ~QtSesCalar() override { _birak(); }

    void durdur() override
    {
        if (_efekt) {
            _efekt->stop();
            _birakma.birKez(birakmaMs, [this] { _birak(); });
        }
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
        _sureMs = wavSuresiMs(dosya).value_or(0);
        efekt.play();
        // A loop plays until it is stopped.
        if (_dongu)
            _birakma.iptal();
        else
            _sonundaBirak();
    }

private:
    QSoundEffect& _efektHazirla()
    {
        if (!_efekt) {
            _efekt = std::make_unique<QSoundEffect>();
            _efekt->setVolume(static_cast<float>(_seviye));
            _efekt->setLoopCount(_dongu ? QSoundEffect::Infinite : 1);
            // Started (a play that waited): the length counts from here.
            // Ended before its time (a shorter file than its header says, a
            // stop from the sink): released sooner.
            QObject::connect(_efekt.get(), &QSoundEffect::playingChanged, [this] {
                if (_dongu)
                    return;
                if (_efekt->isPlaying())
                    _sonundaBirak();
                else
                    _birakma.birKez(birakmaMs, [this] { _birak(); });
            });
            // A play asked for while the file loaded starts now.
            QObject::connect(_efekt.get(), &QSoundEffect::statusChanged, [this] {
                if (_efekt->status() == QSoundEffect::Ready && _birakma.aktif() && !_dongu)
                    _sonundaBirak();
            });
        }
        return *_efekt;
    }

    void _sonundaBirak()
    {
        _birakma.birKez(_sureMs + birakmaMs, [this] { _birak(); });
    }

    // Drops the effect and with it its stream; its own stop on the way out
    // must not start another wait.
    void _birak()
    {
        _birakma.iptal();
        if (_efekt)
            _efekt->disconnect();
        _efekt.reset();
    }

    double _seviye = 1.0;
    bool _dongu = false;
    qint64 _sureMs = 0;  // the file playing, by its header
    std::unique_ptr<QSoundEffect> _efekt;
    Sayac _birakma;
};

}  // namespace

QFuture<void> medyaArkaUcunuHazirla()
{
    static std::optional<QFuture<void>> hazirlik;
    if (!hazirlik) {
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

void QtSesArkaUcu::hazirla()
{
    medyaArkaUcunuHazirla();
}

std::unique_ptr<SesCalar> QtSesArkaUcu::calarOlustur()
{
    return std::make_unique<QtSesCalar>();
}

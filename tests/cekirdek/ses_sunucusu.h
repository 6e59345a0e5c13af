#pragma once

// A PulseAudio daemon of the caller's own with one null sink (it plays in
// real time and hears nothing), reached over a socket in a temporary folder:
// the sound path runs as on a desktop, on a machine without sound hardware.
// The process's audio goes to it once it runs (PULSE_SERVER), so start it
// before anything touches QtMultimedia. The daemon dies with the object, or
// with this process.

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class SesSunucusu {
public:
    SesSunucusu()
    {
        if (!_klasor.isValid()) {
            _hata = QStringLiteral("no temporary folder");
            return;
        }
        _adres = QStringLiteral("unix:") + _klasor.filePath(QStringLiteral("native"));
        // Its own home and runtime folder: no user's configuration, cookie or
        // running daemon is read. Root gets a warning and runs all the same.
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("HOME"), _klasor.path());
        ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), _klasor.path());
        ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), _klasor.path());
        ortam.remove(QStringLiteral("PULSE_SERVER"));
        _daemon.setProcessEnvironment(ortam);
        _daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        _daemon.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                       QStringLiteral("-L"), QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") +
                           _klasor.filePath(QStringLiteral("native"))});
        if (!_daemon.waitForStarted(10'000)) {
            _hata = QStringLiteral("pulseaudio did not start: ") + _daemon.errorString();
            return;
        }
        QDeadlineTimer son(30'000);
        while (!pactl({QStringLiteral("info")})) {
            if (_daemon.state() != QProcess::Running || son.hasExpired()) {
                _hata = QStringLiteral("pulseaudio did not answer on its socket");
                return;
            }
            QThread::msleep(50);
        }
        qputenv("PULSE_SERVER", _adres.toUtf8());
        _calisiyor = true;
    }

    ~SesSunucusu()
    {
        _izleyici.kill();
        _izleyici.waitForFinished(10'000);
        if (_daemon.state() == QProcess::NotRunning)
            return;
        _daemon.terminate();
        if (!_daemon.waitForFinished(10'000)) {
            _daemon.kill();
            _daemon.waitForFinished(10'000);
        }
    }

    SesSunucusu(const SesSunucusu&) = delete;
    SesSunucusu& operator=(const SesSunucusu&) = delete;

    bool calisiyor() const { return _calisiyor; }
    // Why it does not run.
    const QString& hata() const { return _hata; }
    qint64 pid() const { return _daemon.processId(); }

    // Runs when the server does not answer pactl below: a test fails there,
    // so that "no stream left" does not pass for a daemon that died.
    std::function<void()> yanitsiz;

    // The ids of the streams the server holds now, playing or corked; each
    // new stream gets a new id. Empty when the server does not answer.
    std::set<int> akislar() const
    {
        std::set<int> kimlikler;
        const auto cikti = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        if (!cikti) {
            _yanitYok();
            return kimlikler;
        }
        for (const QByteArray& satir : cikti->split('\n')) {
            bool sayi = false;
            const int kimlik = satir.left(satir.indexOf('\t')).toInt(&sayi);
            if (sayi)
                kimlikler.insert(kimlik);
        }
        return kimlikler;
    }

    // A stream's life as the server announced it: when it came and, once it
    // has gone, when it went, in ms on one clock read as each announcement
    // arrives, so that its lifetime does not wait for anyone to look.
    struct AkisOmru {
        int kimlik;
        qint64 gelisMs;
        std::optional<qint64> gidisMs;
    };

    // Starts taking the server's announcements; false when it could not.
    // The streams that come from then on are in omurler() as the event loop
    // reads the announcements.
    bool akislariIzle()
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("PULSE_SERVER"), _adres);
        ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        _izleyici.setProcessEnvironment(ortam);
        QObject::connect(&_izleyici, &QProcess::readyReadStandardOutput, [this] { _duyuruOku(); });
        // Each announcement with the time it was read, by a shell of its own.
        _izleyici.start(
            QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("pactl subscribe | while IFS= read -r satir; do "
                                                  "printf '%s %s\\n' \"$EPOCHREALTIME\" \"$satir\"; done")});
        if (!_izleyici.waitForStarted(10'000))
            return false;
        // Subscribed once it announces a client (pactl itself), which it
        // does from some moment after it starts.
        QDeadlineTimer son(30'000);
        while (!_duyuruGeldi && !son.hasExpired()) {
            if (!pactl({QStringLiteral("info")}))
                return false;
            _izleyici.waitForReadyRead(100);
        }
        return _duyuruGeldi;
    }

    // The streams announced so far, oldest first.
    const std::vector<AkisOmru>& omurler() const { return _omurler; }

    // How many of those streams are running (not corked); 0 when the server
    // does not answer.
    int calanAkislar() const
    {
        const auto cikti = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
        if (!cikti) {
            _yanitYok();
            return 0;
        }
        return int(cikti->count("Corked: no"));
    }

private:
    void _yanitYok() const
    {
        if (yanitsiz)
            yanitsiz();
    }

    void _duyuruOku()
    {
        static const QRegularExpression duyuru(
            QStringLiteral("^(\\d+)\\.(\\d{6}) Event '(\\w+)' on sink-input #(\\d+)$"));
        while (_izleyici.canReadLine()) {
            _duyuruGeldi = true;
            const QRegularExpressionMatch m = duyuru.match(QString::fromUtf8(_izleyici.readLine()).trimmed());
            if (!m.hasMatch())
                continue;
            const qint64 ms = m.captured(1).toLongLong() * 1000 + m.captured(2).toLongLong() / 1000;
            const int kimlik = m.captured(4).toInt();
            if (m.captured(3) == u"new") {
                _omurler.push_back({kimlik, ms, std::nullopt});
            } else if (m.captured(3) == u"remove") {
                for (AkisOmru& omur : _omurler)
                    if (omur.kimlik == kimlik)
                        omur.gidisMs = ms;
            }
        }
    }

    std::optional<QByteArray> pactl(const QStringList& argumanlar) const
    {
        QProcess islem;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("PULSE_SERVER"), _adres);
        ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        islem.setProcessEnvironment(ortam);
        islem.start(QStringLiteral("pactl"), argumanlar);
        if (!islem.waitForFinished(20'000) || islem.exitStatus() != QProcess::NormalExit || islem.exitCode() != 0)
            return std::nullopt;
        return islem.readAllStandardOutput();
    }

    QTemporaryDir _klasor;
    QString _adres;
    QProcess _daemon;
    QString _hata;
    bool _calisiyor = false;
    QProcess _izleyici;
    bool _duyuruGeldi = false;
    std::vector<AkisOmru> _omurler;
};

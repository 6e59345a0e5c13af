#pragma once

#include "altyapi/kanca.h"

#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Where the self-update looks: the manifest's HTTPS address and the one host
// installers may come from. Both are settings of the build; a build without
// them never checks.
struct GuncellemeAyarlari {
    QString guncellemeAdresi;
    QString guncellemeSunucusu;

    bool tanimli() const;
};

// The bounds of the update's network work.
struct GuncellemeSinirlari {
    qint64 manifestSuresiMs = 8'000;        // the whole manifest response
    qint64 manifestBoyutu = 64 * 1024;
    qint64 durgunlukSuresiMs = 30'000;      // an installer download without a byte
    qint64 kurulumBoyutu = 512ll * 1024 * 1024;
};

// What the self-update takes from the system. Every hook is empty in the
// program, which then uses the build's settings and the real system; tests
// fill them to reach a loopback server, a folder of their own and a recorder
// instead of a process start.
class GuncellemeOrtami {
public:
    GuncellemeOrtami() = delete;

    using Baslatici = bool(const QString& dosya, const QStringList& argumanlar, QString& hata);

    static inline Kanca<GuncellemeAyarlari()> ayarKancasi;
    // The running build number as the platform reports it: a text.
    static inline Kanca<QString()> surumKancasi;
    // TLS settings of every update request (the trusted certificates).
    static inline Kanca<QSslConfiguration()> tlsKancasi;
    // The folder in which each download makes its private folder.
    static inline Kanca<QString()> geciciKlasorKancasi;
    static inline Kanca<GuncellemeSinirlari()> sinirKancasi;
    // Starts a program without waiting for its end; false with a reason.
    static inline Kanca<Baslatici> baslaticiKancasi;

    static GuncellemeAyarlari ayarlar();
    static QString surumMetni();
    static QSslConfiguration tls();
    static QString geciciKlasor();
    static GuncellemeSinirlari sinirlar();
    static bool baslat(const QString& dosya, const QStringList& argumanlar, QString& hata);
};

// Starts the program the way the system's shell does (on Windows an
// installer that asks for administrator rights gets its prompt); false with
// the system's reason.
bool kurulumuBaslat(const QString& dosya, const QStringList& argumanlar, QString& hata);

// One Windows command line of the arguments, each quoted as the C runtime
// splits it back.
QString windowsKomutSatiri(const QStringList& argumanlar);

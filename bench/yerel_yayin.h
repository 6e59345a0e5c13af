#pragma once

// The host's HTTP server on loopback and raw viewers reading its streams,
// for the streaming benchmarks.

#include "yayin/kare_sunucusu.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

// Starts sunucu on a free loopback port; skips the benchmark when it can't.
inline bool yereldeBaslat(KareSunucusu& sunucu, benchmark::State& durum)
{
    sunucu.ayarlar.adres = QHostAddress(QHostAddress::LocalHost);
    sunucu.ayarlar.port = 0;
    if (sunucu.baslat())
        return true;
    durum.SkipWithError("no port");
    return false;
}

// Viewers that GET yol and read everything, counting the bytes each got;
// koptu turns true once any of them is dropped.
class OkuyanIzleyiciler {
public:
    OkuyanIzleyiciler(quint16 port, std::size_t sayi, const char* yol)
        : alinan(sayi, 0)
    {
        const QByteArray istek = QByteArray("GET ") + yol + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        for (std::size_t i = 0; i < sayi; ++i) {
            auto soket = std::make_unique<QTcpSocket>();
            QTcpSocket* s = soket.get();
            QObject::connect(s, &QTcpSocket::readyRead, [this, s, i] { alinan[i] += s->readAll().size(); });
            QObject::connect(s, &QTcpSocket::disconnected, [this] { koptu = true; });
            s->connectToHost(QHostAddress::LocalHost, port);
            s->write(istek);
            _soketler.push_back(std::move(soket));
        }
    }
    // The sockets' slots point here.
    OkuyanIzleyiciler(const OkuyanIzleyiciler&) = delete;
    OkuyanIzleyiciler& operator=(const OkuyanIzleyiciler&) = delete;

    std::vector<qint64> alinan;
    bool koptu = false;

private:
    std::vector<std::unique_ptr<QTcpSocket>> _soketler;
};

// The process's CPU time so far, all threads, in ms.
inline double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs the event loop for ms of wall time; gives the CPU ms used meanwhile.
inline double olcerekCalis(qint64 ms)
{
    const double cpu = islemciMs();
    QEventLoop dongu;
    QTimer::singleShot(ms, Qt::PreciseTimer, &dongu, &QEventLoop::quit);
    dongu.exec();
    return islemciMs() - cpu;
}

// Viewers as curl processes that read the stream and throw it away, so that
// only the host's side is measured.
inline std::vector<std::unique_ptr<QProcess>> curlIzleyiciler(quint16 port, const QString& yol, int sayi)
{
    std::vector<std::unique_ptr<QProcess>> liste;
    for (int i = 0; i < sayi; ++i) {
        auto surec = std::make_unique<QProcess>();
        surec->start(QStringLiteral("curl"),
                     {"-s", "-o", "/dev/null", QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(yol)});
        surec->waitForStarted();
        liste.push_back(std::move(surec));
    }
    return liste;
}

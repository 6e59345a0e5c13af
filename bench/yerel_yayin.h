#pragma once

// The host's HTTP server on loopback and raw viewers reading its streams,
// for the streaming benchmarks.

#include "yayin/kare_sunucusu.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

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

// A request head dripped into the host's HTTP server a byte at a time, as a
// peer that holds its connections open sends it: a real socket on loopback
// writes one byte and the server's event loop takes it before the next.
// BM_DamlayanBas: one head of the argument's length (up to the 15.8 KB a
// head may come near the 16 KiB cap with), from its first byte to the
// server's answer; "bayt_basina" is the time per byte, which must stay flat
// in the head's length (each byte read and parsed once, not the whole head
// again at every read). The client's write is in it too, the same for every
// byte. BM_BirIstekliBaglantilar: as many one-request connections as the
// argument, one after another from a client thread, as the TV page's polls
// come over an evening; "us_baglanti_basina" is the server thread's CPU per
// connection over the last 10,000, which must stay flat in the connections
// served before them. Run pinned to two quiet cores:
// taskset -c 6,7 build/bin/http_basi_bench
#include "qt_ana.h"
#include "yayin/kare_sunucusu.h"
#include "yerel_yayin.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A whole head of exactly uzunluk bytes, padded by one long header.
QByteArray bas(qsizetype uzunluk)
{
    const QByteArray on = "GET /yok HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Dolgu: ";
    const QByteArray son = "\r\n\r\n";
    return on + QByteArray(uzunluk - on.size() - son.size(), 'a') + son;
}

// A blocking client socket with Nagle off, so that each byte goes at once.
int baglan(quint16 port)
{
    const int tanitici = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(port);
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int bir = 1;
    ::setsockopt(tanitici, IPPROTO_TCP, TCP_NODELAY, &bir, sizeof bir);
    if (::connect(tanitici, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) != 0) {
        ::close(tanitici);
        return -1;
    }
    return tanitici;
}

// Runs the server's loop until the peer closed the connection; false on a reset.
bool yanitiBekle(int tanitici)
{
    char tampon[4096];
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const ssize_t n = ::recv(tanitici, tampon, sizeof tampon, MSG_DONTWAIT);
        if (n == 0)
            return true;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
    }
}

void BM_DamlayanBas(benchmark::State& durum)
{
    KareSunucusu sunucu;
    if (!yereldeBaslat(sunucu, durum))
        return;
    const QByteArray istek = bas(durum.range(0));
    for (auto _ : durum) {
        durum.PauseTiming();
        const int tanitici = baglan(*sunucu.port());
        while (tanitici >= 0 && sunucu.baglantiSayisi() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        durum.ResumeTiming();
        if (tanitici < 0) {
            durum.SkipWithError("no connection");
            break;
        }
        bool yazildi = true;
        for (const char bayt : istek) {
            if (::send(tanitici, &bayt, 1, MSG_NOSIGNAL) != 1) {
                yazildi = false;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const bool yanitlandi = yazildi && yanitiBekle(tanitici);
        durum.PauseTiming();
        ::close(tanitici);
        while (sunucu.baglantiSayisi() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        durum.ResumeTiming();
        if (!yanitlandi) {
            durum.SkipWithError("the server dropped the connection");
            break;
        }
    }
    durum.counters["bayt_basina"] = benchmark::Counter(static_cast<double>(durum.iterations() * istek.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// CPU time of the calling thread in microseconds.
double isParcacigiUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// One whole request per connection, read to the server's close; false when
// the connection failed.
bool tekIstek(quint16 port)
{
    const int tanitici = baglan(port);
    if (tanitici < 0)
        return false;
    static const char istek[] = "GET /oda HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    bool tamam = ::send(tanitici, istek, sizeof istek - 1, MSG_NOSIGNAL) == sizeof istek - 1;
    char tampon[4096];
    ssize_t n;
    while (tamam && (n = ::recv(tanitici, tampon, sizeof tampon, 0)) != 0)
        tamam = n > 0;
    ::close(tanitici);
    return tamam;
}

void BM_BirIstekliBaglantilar(benchmark::State& durum)
{
    const int toplam = static_cast<int>(durum.range(0));
    const int olculen = std::min(toplam, 10000);
    double us = 0;
    for (auto _ : durum) {
        KareSunucusu sunucu;
        if (!yereldeBaslat(sunucu, durum))
            return;
        std::atomic<int> biten{0};
        std::atomic<bool> hata{false};
        std::thread istemci([&, port = *sunucu.port()] {
            for (int i = 0; i < toplam && !hata; ++i) {
                hata = !tekIstek(port);
                ++biten;
            }
        });
        double olcumBasi = -1;
        while (biten < toplam && !hata) {
            if (olcumBasi < 0 && biten >= toplam - olculen)
                olcumBasi = isParcacigiUs();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        istemci.join();
        if (olcumBasi < 0)
            olcumBasi = isParcacigiUs();
        us = (isParcacigiUs() - olcumBasi) / olculen;
        if (hata) {
            durum.SkipWithError("a request failed");
            return;
        }
    }
    durum.counters["us_baglanti_basina"] = us;
}

}  // namespace

BENCHMARK(BM_DamlayanBas)->Arg(1024)->Arg(4096)->Arg(15800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirIstekliBaglantilar)->Arg(30000)->Arg(120000)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir(argc, argv);
}

// A request head dripped into the host's HTTP server a byte at a time, as a
// peer that holds its connections open sends it: a real socket on loopback
// writes one byte and the server's event loop takes it before the next.
// BM_DamlayanBas: one head of the argument's length (up to the 15.8 KB a
// head may come near the 16 KiB cap with), from its first byte to the
// server's answer; "bayt_basina" is the time per byte, which must stay flat
// in the head's length (each byte read and parsed once, not the whole head
// again at every read). The client's write is in it too, the same for every
// byte. Run pinned to one quiet core: taskset -c 7 build/bin/http_basi_bench
#include "qt_ana.h"
#include "yayin/kare_sunucusu.h"
#include "yerel_yayin.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cerrno>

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

}  // namespace

BENCHMARK(BM_DamlayanBas)->Arg(1024)->Arg(4096)->Arg(15800)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir(argc, argv);
}

// The room's door, the real HTTP server and room host on loopback, with the
// host in this process and its peers in a child of it on other cores.
//
//   build/bin/oda_kapisi_bench bellek [s] [dolu]
// The host's memory with its caps full: greeted room sockets that never
// join, each from an address of its own, as many as the room keeps waiting,
// and request heads that never end from as many addresses again, up to the
// HTTP server's connections in all; each opened anew once the host closed
// it, for s seconds (10). With "dolu" each holds what the host gathers of it
// at most: a room socket a frame one byte short of what it may send before
// it joined, a head one byte short of the head cap.
//
// Printed in both: the host's CPU (and per socket that reached the room),
// its connections at most and how often accepting was paused, and its
// resident memory with the room open and idle and when its connections were
// the most, with what that makes per connection.
//
//   build/bin/oda_kapisi_bench itme [pushes a second] [s]
// An attacker who keeps the room's cap of waiting sockets full, one socket
// from each address, and pushes at the rate (0: as fast as it can) from
// fresh addresses, for s seconds (20). Meanwhile a device tries to join,
// saying "katil" 30 ms after the greeting, a new try 200 ms after each ends;
// and a TV page asks for "/tv-olay" every 100 ms. Printed: the pushes a
// second, the device's tries and joins, and the TV page's requests and
// those left without an answer.
//
// In a network namespace of its own, so that only this run is on loopback:
//   unshare -rn sh -c 'ip link set lo up && build/bin/oda_kapisi_bench itme 2000 20'
#include "ag/ag_gunlugu.h"
#include "ag/ham_istemci.h"
#include "ag/oda_sureleri.h"
#include "ag/protokol.h"
#include "ag/tanimlayici_siniri.h"
#include "bellek.h"
#include "esli_oda.h"
#include "yayin/http_istek.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <unordered_map>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Saat = std::chrono::steady_clock;

// This process's CPU time so far, all threads, in ms: in its own code and
// in the kernel's (which runs both ends of a loopback connection).
struct Islemci {
    double kullanici;
    double cekirdek;
};
Islemci islemciMs()
{
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    return {ms(r.ru_utime), ms(r.ru_stime)};
}

// The n-th address of a block of loopback addresses that no other peer uses.
std::string tazeAdres(int blok, long long n)
{
    return "127." + std::to_string(blok + n / 62500 % 50) + "." + std::to_string(n / 250 % 250) + "."
           + std::to_string(n % 250 + 1);
}

// A connection from the address, made before it returns (blocking), and
// non-blocking afterwards; -1 when it was not made within 10 s.
int baglan(const std::string& kaynak, quint16 port, bool bloklu = false)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int bir = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &bir, sizeof bir);
    // The port is chosen at connect(), for the address and the server's
    // port together: bind() would look for one free of every address.
    ::setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &bir, sizeof bir);
    const timeval sinir{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sinir, sizeof sinir);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &sinir, sizeof sinir);
    const sockaddr_in k = ipv4Adresi(kaynak, 0);
    const sockaddr_in h = ipv4Adresi("127.0.0.1", port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&k), sizeof k) != 0
        || ::connect(fd, reinterpret_cast<const sockaddr*>(&h), sizeof h) != 0) {
        ::close(fd);
        return -1;
    }
    if (!bloklu)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

void gonder(int fd, const QByteArray& bayt)
{
    ::send(fd, bayt.constData(), static_cast<size_t>(bayt.size()), MSG_NOSIGNAL);
}

const QByteArray yukseltme = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// Connections that a peer keeps open and that the host may close: each is
// closed here once the host's end is gone. Of those the host has not taken
// yet (its listen queue full) at most enFazla are kept, the oldest closed
// first, so that the device and the TV page beside them always have a
// descriptor.
class Kusatma {
public:
    explicit Kusatma(int enFazla = tanimlayiciSiniri() / 2)
        : _epoll(::epoll_create1(EPOLL_CLOEXEC))
        , _enFazla(enFazla)
    {
    }
    ~Kusatma()
    {
        for (const auto& [fd, sira] : _acik)
            ::close(fd);
        ::close(_epoll);
    }
    void ekle(int fd)
    {
        epoll_event olay{};
        olay.events = EPOLLIN | EPOLLRDHUP;
        olay.data.fd = fd;
        ::epoll_ctl(_epoll, EPOLL_CTL_ADD, fd, &olay);
        _acik[fd] = ++_sonSira;
        _sira.emplace_back(fd, _sonSira);
        while (sayi() > _enFazla) {
            const auto [eski, sira] = _sira.front();
            _sira.pop_front();
            // A number closed before may belong to a newer connection now.
            if (const auto bulunan = _acik.find(eski); bulunan != _acik.end() && bulunan->second == sira)
                _kapat(eski);
        }
    }
    // Reads what came and closes what the host ended; waits up to ms.
    void topla(int ms)
    {
        epoll_event olaylar[256];
        const int n = ::epoll_wait(_epoll, olaylar, 256, ms);
        for (int i = 0; i < n; ++i) {
            const int fd = olaylar[i].data.fd;
            char tampon[4096];
            ssize_t okunan;
            do
                okunan = ::recv(fd, tampon, sizeof tampon, 0);
            while (okunan > 0);
            if (okunan == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                _kapat(fd);
        }
        // The order of those long closed is let go now and then.
        if (_sira.size() > 4 * _acik.size() + 1024)
            std::erase_if(_sira, [this](const auto& s) {
                const auto bulunan = _acik.find(s.first);
                return bulunan == _acik.end() || bulunan->second != s.second;
            });
    }
    int sayi() const { return static_cast<int>(_acik.size()); }

private:
    void _kapat(int fd)
    {
        ::close(fd);
        _acik.erase(fd);
    }

    int _epoll;
    int _enFazla;
    // Open connections by descriptor, with their number of arrival, and the
    // arrivals in order.
    std::unordered_map<int, long long> _acik;
    std::deque<std::pair<int, long long>> _sira;
    long long _sonSira = 0;
};

// Keeps `oda` greeted room sockets and `http` unfinished request heads open,
// each from an address of its own, for s seconds; dolu: each as large as the
// host gathers.
int bellegiDoldur(quint16 port, int oda, int http, int saniye, bool dolu)
{
    QByteArray cerceve;
    QByteArray bas = "GET /oda HTTP/1.1\r\n";
    if (dolu) {
        QByteArray maske;
        const auto uzunluk = static_cast<qsizetype>(oda::katilmadanMesajBayti);
        cerceve =
            WsIstemcisi::cerceveBasi(2, static_cast<quint64>(uzunluk), true, &maske) + QByteArray(uzunluk - 1, 'x');
        bas += "X-Dolgu: " + QByteArray(enBuyukBasBoyutu - bas.size() - 12, 'x');
    }
    Kusatma odadakiler;
    Kusatma bekleyenler;
    long long n = 0;
    const auto son = Saat::now() + std::chrono::seconds(saniye);
    while (Saat::now() < son) {
        while (odadakiler.sayi() < oda) {
            const int fd = baglan(tazeAdres(1, n++), port);
            if (fd < 0)
                break;
            gonder(fd, yukseltme + cerceve);
            odadakiler.ekle(fd);
        }
        while (bekleyenler.sayi() < http) {
            const int fd = baglan(tazeAdres(51, n++), port);
            if (fd < 0)
                break;
            gonder(fd, bas);
            bekleyenler.ekle(fd);
        }
        odadakiler.topla(5);
        bekleyenler.topla(5);
    }
    std::printf("peers: %d room sockets and %d request heads held, %lld connections opened\n", odadakiler.sayi(),
                bekleyenler.sayi(), n);
    return 0;
}

// Reads until the text has come, the host closed or 10 s passed.
bool bekle(int fd, std::string& gelen, const char* metin)
{
    char tampon[4096];
    while (gelen.find(metin) == std::string::npos) {
        const ssize_t n = ::recv(fd, tampon, sizeof tampon, 0);
        if (n <= 0)
            return false;
        gelen.append(tampon, static_cast<size_t>(n));
    }
    return true;
}

// One try of the device: true once it joined (it leaves at once).
bool katilmayiDene(quint16 port)
{
    const int fd = baglan("127.0.0.100", port, true);
    if (fd < 0)
        return false;
    gonder(fd, yukseltme);
    std::string gelen;
    bool katildi = false;
    if (bekle(fd, gelen, "meydan")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const QString katil = mesaj(QStringLiteral("katil"), Json{{"istemciId", "kapidaki-cihaz"}, {"ad", "Cihaz"}});
        gonder(fd, WsIstemcisi::cerceve(1, katil.toUtf8()));
        katildi = bekle(fd, gelen, "katil_kabul");
        if (katildi)
            gonder(fd, WsIstemcisi::cerceve(1, mesaj(QStringLiteral("ayril")).toUtf8()));
    }
    ::close(fd);
    return katildi;
}

// One request of the TV page: 0 when an answer came, 1 when its connection
// was not made within 10 s, 2 when it ended without an answer.
int tvIstegi(quint16 port)
{
    const int fd = baglan("127.0.0.101", port, true);
    if (fd < 0)
        return 1;
    gonder(fd, "GET /tv-olay?son=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::string gelen;
    const bool geldi = bekle(fd, gelen, "\r\n\r\n") && gelen.rfind("HTTP/1.1 ", 0) == 0;
    ::close(fd);
    return geldi ? 0 : 2;
}

int it(quint16 port, int hiz, int saniye)
{
    std::atomic<bool> dur{false};
    std::atomic<long long> acilan{0};
    // Several threads push, so that a connect() the kernel holds back while
    // the host's listen queue is full stalls one of them only.
    constexpr int iticiSayisi = 4;
    std::vector<std::thread> iticiler;
    const auto basla0 = Saat::now();
    for (int i = 0; i < iticiSayisi; ++i) {
        iticiler.emplace_back([&] {
            Kusatma kusatma(tanimlayiciSiniri() / (2 * iticiSayisi));
            while (!dur) {
                const double gecen = std::chrono::duration<double>(Saat::now() - basla0).count();
                while (!dur && (hiz == 0 || static_cast<double>(acilan.load()) < gecen * hiz)) {
                    const int fd = baglan(tazeAdres(1, acilan++), port);
                    if (fd >= 0) {
                        gonder(fd, yukseltme);
                        kusatma.ekle(fd);
                    }
                    if (hiz == 0)
                        break;
                }
                kusatma.topla(hiz == 0 ? 0 : 1);
            }
        });
    }
    std::atomic<int> tvIstekleri{0};
    std::atomic<int> tvKayip{0};
    std::atomic<int> tvBaglanamadi{0};
    std::thread tv([&] {
        while (!dur) {
            const int sonuc = tvIstegi(port);
            ++tvIstekleri;
            tvKayip += sonuc != 0 ? 1 : 0;
            tvBaglanamadi += sonuc == 1 ? 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // The attacker holds the cap before the device comes.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const long long acilan0 = acilan;
    const int tv0 = tvIstekleri;
    const int tvKayip0 = tvKayip;
    const int tvBaglanamadi0 = tvBaglanamadi;
    const auto basla = Saat::now();
    int denemeler = 0;
    int katilimlar = 0;
    while (Saat::now() - basla < std::chrono::seconds(saniye)) {
        ++denemeler;
        katilimlar += katilmayiDene(port) ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const long long olculen = acilan - acilan0;
    const double sure = std::chrono::duration<double>(Saat::now() - basla).count();
    dur = true;
    for (std::thread& itici : iticiler)
        itici.join();
    tv.join();
    std::printf("pushes: %.0f a second\n", static_cast<double>(olculen) / sure);
    std::printf("device: %d of %d tries joined\n", katilimlar, denemeler);
    std::printf("TV page: %d of %d requests without an answer, %d of them not connected within 10 s\n",
                tvKayip - tvKayip0, tvIstekleri - tv0, tvBaglanamadi - tvBaglanamadi0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool bellek = argc > 1 && std::strcmp(argv[1], "bellek") == 0;
    const bool dolu = bellek && argc > 3 && std::strcmp(argv[3], "dolu") == 0;
    const int hiz = !bellek && argc > 2 ? std::atoi(argv[2]) : 2000;
    const int saniye = argc > (bellek ? 2 : 3) ? std::atoi(argv[bellek ? 2 : 3]) : (bellek ? 10 : 20);
    // Both ends hold a descriptor for every connection.
    tanimlayiciSiniri();
    // The port, the room's cap of waiting sockets and the server's cap in all.
    const EsSureci es(3, [&](const std::vector<int>& d) {
        const auto port = static_cast<quint16>(d[0]);
        return bellek ? bellegiDoldur(port, d[1], d[2] - d[1], saniye, dolu) : it(port, hiz, saniye);
    });

    QCoreApplication uygulama(argc, argv);
    EsliOda oda;
    const double bosta = bellekMb("VmRSS");
    const int toplamSinir = oda.sunucu.toplamSinir();
    if (!es.gonder({oda.port(), OdaSunucusu::dogrulanmamisSiniri(), toplamSinir}))
        return 1;

    // The resident memory when the connections were the most.
    double doluyken = bosta;
    int enCokBaglanti = 0;
    int olcumler = 0;
    int durakli = 0;
    QTimer olcum;
    QObject::connect(&olcum, &QTimer::timeout, [&] {
        if (oda.sunucu.baglantiSayisi() >= enCokBaglanti) {
            enCokBaglanti = oda.sunucu.baglantiSayisi();
            doluyken = std::max(doluyken, bellekMb("VmRSS"));
        }
        ++olcumler;
        durakli += oda.sunucu.kabulDurakli() ? 1 : 0;
    });
    olcum.start(100);
    // The room's greetings, one for each socket that reached it.
    long long selamlanan = 0;
    QObject baglam;
    AgGunlugu::ben().dinle(&baglam, [&] {
        selamlanan += AgGunlugu::ben().satirlar().constLast().contains(QStringLiteral("Bağlantı geldi")) ? 1 : 0;
    });
    const Islemci cpu0 = islemciMs();
    const auto basla = Saat::now();
    const int sonuc = es.bitmesiniBekle();
    const double sure = std::chrono::duration<double, std::milli>(Saat::now() - basla).count();
    const Islemci cpu1 = islemciMs();
    const double kullanici = cpu1.kullanici - cpu0.kullanici;
    const double cekirdek = cpu1.cekirdek - cpu0.cekirdek;
    const double bolen = std::max<double>(1, static_cast<double>(selamlanan)) / 1000.0;
    std::printf("host CPU: %.1f %% of a core; %lld sockets reached the room, %.0f us of CPU each (%.0f the "
                "program's, %.0f the kernel's)\n",
                100.0 * (kullanici + cekirdek) / sure, selamlanan, (kullanici + cekirdek) / bolen, kullanici / bolen,
                cekirdek / bolen);
    std::printf("host connections: at most %d of %d; accepting paused at %d of %d looks\n", enCokBaglanti, toplamSinir,
                durakli, olcumler);
    std::printf("host memory: %.1f MB idle, %.1f MB with %d connections (%.1f KiB each)\n", bosta, doluyken,
                enCokBaglanti, enCokBaglanti > 0 ? (doluyken - bosta) * 1024.0 / enCokBaglanti : 0.0);
    return sonuc;
}

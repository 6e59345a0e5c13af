// The host's room behind its HTTP server while peers drip request heads into
// it: from 12 addresses (127.0.0.2 .. 127.0.0.13) 24 connections each, every
// one sending a byte of a head that never ends every 2 ms, and opened anew
// (at its next turn) once the host closed it. Meanwhile a device at
// 127.0.0.100 asks for the room's WebSocket every 200 ms and times its
// greeting, from connect() to the "meydan" frame. Printed: each greeting
// slower than 50 ms, the greetings' median and slowest time, the bytes
// dripped, the host's CPU over the run, and the kernel's count of
// listen-queue overflows and SYN retransmissions.
//
// The host is this process, the drippers and the device a child of it on
// other cores. In a network namespace of its own, so that only this run
// moves the kernel's counters:
//   unshare -rn sh -c 'ip link set lo up && build/bin/http_damla_bench [s] [addresses] [per address] [ms]'
#include "esli_oda.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Saat = std::chrono::steady_clock;

struct Ayar {
    int saniye = 20;
    int adresler = 12;
    int adresBasina = 24;
    int aralikMs = 2;
};

// The kernel's TCP counters of this namespace by name.
std::map<std::string, long long> tcpSayaclari()
{
    std::map<std::string, long long> sayaclar;
    std::ifstream dosya("/proc/net/netstat");
    std::string adlar, degerler;
    while (std::getline(dosya, adlar) && std::getline(dosya, degerler)) {
        std::istringstream a(adlar), d(degerler);
        std::string ad, onek;
        long long deger = 0;
        a >> onek;
        d >> onek;
        while (a >> ad && d >> deger)
            sayaclar[onek + ad] = deger;
    }
    return sayaclar;
}

// This process's CPU time so far, all threads, in ms.
double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One dripping connection: reopened at its turn once the host closed it.
struct Damla {
    int fd = -1;
    std::string kaynak;
    long long gonderilen = 0;
};

void damlat(const Ayar& ayar, quint16 port, std::atomic<bool>& dur, long long& toplamBayt, long long& acilan)
{
    std::vector<Damla> damlalar;
    for (int a = 0; a < ayar.adresler; ++a)
        for (int n = 0; n < ayar.adresBasina; ++n)
            damlalar.push_back({-1, "127.0.0." + std::to_string(a + 2)});
    const std::string bas = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Dolgu: ";
    const sockaddr_in hedef = ipv4Adresi("127.0.0.1", port);
    auto sonraki = Saat::now();
    while (!dur) {
        for (Damla& d : damlalar) {
            if (d.fd < 0) {
                d.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                const int bir = 1;
                ::setsockopt(d.fd, IPPROTO_TCP, TCP_NODELAY, &bir, sizeof bir);
                const sockaddr_in kaynak = ipv4Adresi(d.kaynak, 0);
                ::bind(d.fd, reinterpret_cast<const sockaddr*>(&kaynak), sizeof kaynak);
                ::connect(d.fd, reinterpret_cast<const sockaddr*>(&hedef), sizeof hedef);
                d.gonderilen = 0;
                ++acilan;
                continue;
            }
            const char c = d.gonderilen < static_cast<long long>(bas.size()) ? bas[d.gonderilen] : 'a';
            if (::send(d.fd, &c, 1, MSG_NOSIGNAL) == 1) {
                ++d.gonderilen;
                ++toplamBayt;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN) {
                ::close(d.fd);
                d.fd = -1;
            }
        }
        sonraki += std::chrono::milliseconds(ayar.aralikMs);
        std::this_thread::sleep_until(sonraki);
    }
    for (Damla& d : damlalar)
        if (d.fd >= 0)
            ::close(d.fd);
}

// The device's greeting: connect, ask for the WebSocket, read up to "meydan";
// its time in ms, negative when it did not come within 10 s.
double selamla(quint16 port)
{
    const auto basla = Saat::now();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval sinir{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &sinir, sizeof sinir);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sinir, sizeof sinir);
    const sockaddr_in kaynak = ipv4Adresi("127.0.0.100", 0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&kaynak), sizeof kaynak);
    const sockaddr_in hedef = ipv4Adresi("127.0.0.1", port);
    double sure = -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&hedef), sizeof hedef) == 0) {
        const std::string istek = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port)
                                  + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        ::send(fd, istek.data(), istek.size(), MSG_NOSIGNAL);
        std::string gelen;
        char tampon[4096];
        while (gelen.find("meydan") == std::string::npos) {
            const ssize_t n = ::recv(fd, tampon, sizeof tampon, 0);
            if (n <= 0 || Saat::now() - basla > std::chrono::seconds(10))
                break;
            gelen.append(tampon, static_cast<size_t>(n));
        }
        if (gelen.find("meydan") != std::string::npos)
            sure = std::chrono::duration<double, std::milli>(Saat::now() - basla).count();
    }
    ::close(fd);
    return sure;
}

// The child: drippers on one thread, the device on this one.
int saldir(const Ayar& ayar, quint16 port)
{
    std::atomic<bool> dur{false};
    long long bayt = 0;
    long long acilan = 0;
    std::thread damlatici([&] { damlat(ayar, port, dur, bayt, acilan); });
    // The drippers take their places first.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::vector<double> sureler;
    int gelmeyen = 0;
    const auto son = Saat::now() + std::chrono::seconds(ayar.saniye);
    const long long bayt0 = bayt;
    while (Saat::now() < son) {
        const double s = selamla(port);
        if (s < 0)
            ++gelmeyen;
        else
            sureler.push_back(s);
        if (s < 0 || s > 50)
            std::printf("greeting %d: %.1f ms\n", static_cast<int>(sureler.size()) + gelmeyen, s);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const long long dusen = bayt - bayt0;
    dur = true;
    damlatici.join();
    std::sort(sureler.begin(), sureler.end());
    if (sureler.empty()) {
        std::printf("greeting: none of %d came\n", gelmeyen);
        return 1;
    }
    std::printf("greeting: %zu, median %.1f ms, slowest %.1f ms, 90th %.1f ms, not within 10 s %d\n", sureler.size(),
                sureler[sureler.size() / 2], sureler.back(), sureler[sureler.size() * 9 / 10], gelmeyen);
    std::printf("dripped: %.1f kB/s, connections opened %lld\n", static_cast<double>(dusen) / ayar.saniye / 1000.0,
                acilan);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Ayar ayar;
    if (argc > 1)
        ayar.saniye = std::atoi(argv[1]);
    if (argc > 2)
        ayar.adresler = std::atoi(argv[2]);
    if (argc > 3)
        ayar.adresBasina = std::atoi(argv[3]);
    if (argc > 4)
        ayar.aralikMs = std::atoi(argv[4]);
    const EsSureci es(1, [&](const std::vector<int>& d) { return saldir(ayar, static_cast<quint16>(d[0])); });

    QCoreApplication uygulama(argc, argv);
    EsliOda oda;
    const auto sayac0 = tcpSayaclari();
    if (!es.gonder({oda.port()}))
        return 1;

    // Measured from when the drippers have taken their places.
    double cpu0 = 0;
    QTimer::singleShot(2000, [&] { cpu0 = islemciMs(); });
    const auto basla = Saat::now();
    const int sonuc = es.bitmesiniBekle();
    const double cpu = islemciMs() - cpu0;
    const double sure = std::chrono::duration<double, std::milli>(Saat::now() - basla).count() - 2000;
    const auto sayac = tcpSayaclari();
    const auto fark = [&](const char* ad) { return sayac.at(ad) - sayac0.at(ad); };
    std::printf("host CPU: %.1f %% of a core\n", 100.0 * cpu / sure);
    std::printf("listen overflows %lld, listen drops %lld, SYN retransmissions %lld\n", fark("TcpExt:ListenOverflows"),
                fark("TcpExt:ListenDrops"), fark("TcpExt:TCPSynRetrans"));
    return sonuc;
}

// The room's port opened as the internet would: raw peers from several
// loopback addresses open connections in random order and send whole
// requests, drip heads, pipeline, upgrade (a few at once from one address,
// some with bare LF lines), stay idle and close or reset them at random
// times, while honest devices keep joining the room behind the real HTTP
// server, each from an address of its own, retrying as the program's client
// does. Fails on a crash, a sanitizer report, or a device that can't join.
// The seed is printed; KOVIRTA_STRES_TOHUMU runs one again, KOVIRTA_STRES_SN
// sets the storm's length in seconds.
#include "ag/ham_istemci.h"
#include "ag/olay_dongusu.h"
#include "gercek_oda.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A peer on the C library's sockets, from its own address. Its connect()
// completes in the kernel's queue, before the server's loop has seen it, so
// that what several of them write lands at once.
class HamEs {
public:
    HamEs(quint16 port, const QByteArray& kaynak)
        : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const int bir = 1;
        ::setsockopt(_fd, IPPROTO_TCP, TCP_NODELAY, &bir, sizeof bir);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        ::inet_pton(AF_INET, kaynak.constData(), &adres.sin_addr);
        ::bind(_fd, reinterpret_cast<const sockaddr*>(&adres), sizeof adres);
        adres.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &adres.sin_addr);
        bitti = ::connect(_fd, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) != 0;
        ::fcntl(_fd, F_SETFL, ::fcntl(_fd, F_GETFL) | O_NONBLOCK);
    }
    ~HamEs()
    {
        if (sifirla) {
            const linger hemen{1, 0};
            ::setsockopt(_fd, SOL_SOCKET, SO_LINGER, &hemen, sizeof hemen);
        }
        ::close(_fd);
    }
    HamEs(const HamEs&) = delete;
    HamEs& operator=(const HamEs&) = delete;

    // Sends up to enFazla bytes of what is left to send.
    void gonder(qsizetype enFazla)
    {
        const qsizetype n = std::min(enFazla, bekleyen.size());
        if (n == 0 || bitti)
            return;
        const ssize_t giden = ::send(_fd, bekleyen.constData(), static_cast<size_t>(n), MSG_NOSIGNAL);
        if (giden > 0)
            bekleyen.remove(0, giden);
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
            bitti = true;
    }
    void oku()
    {
        char tampon[16384];
        for (;;) {
            const ssize_t n = ::recv(_fd, tampon, sizeof tampon, 0);
            if (n > 0) {
                gelen.append(tampon, n);
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                bitti = true;
            return;
        }
    }

    QByteArray bekleyen;
    QByteArray gelen;
    bool bitti = false;     // ended by the server, or never connected
    bool sifirla = false;   // closed with a reset rather than a FIN
    qsizetype damla = 0;    // bytes sent per turn; 0 = all at once
    int omur = 0;           // turns left before the peer closes it

private:
    int _fd;
};

const char* const yollar[] = {"/oda", "/tv", "/", "/yok", "/oyun/", "/oyun/a.js", "/tv-olay?son=0", "/kare.jpg",
                              "/ses/yok.mp3", "/f/yok.jpg", "/ws", "/akis-test"};

QByteArray istekBasi(std::mt19937& z)
{
    return QByteArray("GET ") + yollar[z() % std::size(yollar)] + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

QByteArray yukseltme(std::mt19937& z, bool yalinLf)
{
    QByteArray anahtar(16, 0);
    for (char& c : anahtar)
        c = static_cast<char>(z());
    QByteArray bas = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: " + anahtar.toBase64() + "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    if (yalinLf)
        bas.replace("\r\n", "\n");
    return bas;
}

// A device that joins as the program's client does: its "katil" a moment
// after the greeting, and a new socket some seconds after one that ended
// without an answer.
class DurustCihaz {
public:
    DurustCihaz(quint16 port, int no) : _port(port), _no(no) { _ac(); }

    // One turn; true once it joined.
    bool surdur()
    {
        if (katildi)
            return true;
        if (!_ws) {
            if (_bekleme.elapsed() >= 3000)
                _ac();
            return false;
        }
        const auto geldi = [this](const char* tip) {
            return std::any_of(_ws->cerceveler.begin(), _ws->cerceveler.end(), [tip](const auto& c) {
                const auto m = jsonOku(c.veri.toStdString());
                return c.opkod == 1 && m && (*m)["tip"] == tip;
            });
        };
        if (geldi("katil_kabul")) {
            katildi = true;
            _ws->yaz(WsIstemcisi::cerceve(1, QByteArray(R"({"tip":"ayril"})")));
            return true;
        }
        if (!_selamlandi && geldi("meydan")) {
            _selamlandi = true;
            _selam.start();
        }
        if (_selamlandi && !_istedi && _selam.elapsed() >= 30) {
            _istedi = true;
            const Json istek = katilIstegi(QStringLiteral("cihaz%1").arg(_no, 8, 10, QLatin1Char('0')));
            _ws->yaz(WsIstemcisi::cerceve(1, QByteArray::fromStdString(jsonYaz(istek))));
        }
        if (_ws->kapandi) {
            _ws.reset();
            _bekleme.start();
        }
        return false;
    }

    bool katildi = false;
    int deneme = 0;

private:
    void _ac()
    {
        ++deneme;
        _selamlandi = _istedi = false;
        _ws = std::make_unique<WsIstemcisi>(_port, QHostAddress(QStringLiteral("127.0.1.%1").arg(_no % 250 + 1)));
        _ws->yaz(_ws->elSikisma());
    }

    quint16 _port;
    int _no;
    std::unique_ptr<WsIstemcisi> _ws;
    bool _selamlandi = false;
    bool _istedi = false;
    QElapsedTimer _selam;
    QElapsedTimer _bekleme;
};

class PortStresi : public GercekOdaTesti {};

TEST_F(PortStresi, RastgeleBaglantilarArasindaCihazlarKatilir)
{
    const char* verilen = std::getenv("KOVIRTA_STRES_TOHUMU");
    const unsigned tohum = verilen ? static_cast<unsigned>(std::strtoul(verilen, nullptr, 10)) : std::random_device{}();
    const char* sureMetni = std::getenv("KOVIRTA_STRES_SN");
    const int saniye = sureMetni ? std::atoi(sureMetni) : 20;
    std::printf("seed %u (KOVIRTA_STRES_TOHUMU=%u reruns it), %d s\n", tohum, tohum, saniye);
    // Out before a crash could lose it.
    std::fflush(stdout);
    RecordProperty("tohum", static_cast<int>(tohum));
    std::mt19937 z(tohum);

    // Low caps, so that the storm meets them.
    sunucu.ayarlar.enFazlaBaglanti = 64;
    sunucu.ayarlar.adresBasinaBaglanti = 12;
    sunucu.ayarlar.basSuresiMs = 2000;
    oda->baslat();
    ASSERT_TRUE(olanaKadarBekle([this] { return oda->acik() && sunucu.port(); }));
    const quint16 port = *sunucu.port();

    std::vector<std::unique_ptr<HamEs>> esler;
    const auto yeniEs = [&](const QByteArray& kaynak, QByteArray bayt) -> HamEs& {
        esler.push_back(std::make_unique<HamEs>(port, kaynak));
        HamEs& es = *esler.back();
        es.bekleyen = std::move(bayt);
        es.omur = static_cast<int>(z() % 400);
        es.sifirla = z() % 3 == 0;
        return es;
    };
    std::vector<std::unique_ptr<DurustCihaz>> cihazlar;
    std::vector<QElapsedTimer> cihazSureleri;
    int katilan = 0;
    int cihazNo = 0;
    long long acilan = 0;
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < saniye * 1000LL || !cihazlar.empty()) {
        const bool firtina = sure.elapsed() < saniye * 1000LL;
        for (int i = 0; firtina && esler.size() < 120 && i < 3; ++i) {
            const QByteArray kaynak = "127.0.0." + QByteArray::number(2 + z() % 8);
            ++acilan;
            switch (z() % 9) {
            case 0:  // a whole request
                yeniEs(kaynak, istekBasi(z));
                break;
            case 1: {  // pipelined requests
                QByteArray bayt;
                for (unsigned n = 2 + z() % 3; n > 0; --n)
                    bayt += istekBasi(z);
                yeniEs(kaynak, bayt);
                break;
            }
            case 2:  // a head dripped a few bytes a turn
                yeniEs(kaynak, z() % 2 ? istekBasi(z) : yukseltme(z, false)).damla = 1 + z() % 4;
                break;
            case 3: {  // an upgrade, perhaps with a frame or garbage right behind it
                QByteArray bayt = yukseltme(z, false);
                if (z() % 2)
                    bayt += WsIstemcisi::cerceve(1, R"({"tip":"nabiz","t":1})");
                else if (z() % 2)
                    bayt += QByteArray(static_cast<int>(z() % 64), static_cast<char>(z()));
                yeniEs(kaynak, bayt);
                break;
            }
            case 4: {  // upgrades at once from one address
                const int sayi = 3 + static_cast<int>(z() % 8);
                std::vector<HamEs*> patlama;
                for (int n = 0; n < sayi; ++n)
                    patlama.push_back(&yeniEs(kaynak, yukseltme(z, false)));
                for (HamEs* es : patlama)
                    es->gonder(es->bekleyen.size());
                break;
            }
            case 5:  // an upgrade of bare LF lines
                yeniEs(kaynak, yukseltme(z, true));
                break;
            case 6:  // idle
                yeniEs(kaynak, {});
                break;
            case 7:  // half a head
                yeniEs(kaynak, istekBasi(z).left(static_cast<int>(5 + z() % 20)));
                break;
            default:  // a request with a body
                yeniEs(kaynak, "POST /oda HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789");
                break;
            }
        }
        for (const auto& es : esler) {
            es->gonder(es->damla > 0 ? es->damla : es->bekleyen.size());
            es->oku();
            --es->omur;
        }
        std::erase_if(esler, [](const auto& es) { return es->omur < 0 || (es->bitti && es->bekleyen.isEmpty()); });

        // A new device every half second, a few at a time.
        if (firtina && cihazlar.size() < 3 && sure.elapsed() >= cihazNo * 500LL) {
            cihazlar.push_back(std::make_unique<DurustCihaz>(port, ++cihazNo));
            cihazSureleri.emplace_back().start();
        }
        for (std::size_t i = 0; i < cihazlar.size();) {
            if (cihazlar[i]->surdur()) {
                ++katilan;
                cihazlar.erase(cihazlar.begin() + static_cast<std::ptrdiff_t>(i));
                cihazSureleri.erase(cihazSureleri.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ASSERT_LT(cihazSureleri[i].elapsed(), 15000)
                << "a device did not join within 15 s, tries " << cihazlar[i]->deneme << "; seed " << tohum;
            ++i;
        }
        QEventLoop dongu;
        QTimer::singleShot(2, &dongu, &QEventLoop::quit);
        dongu.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%lld connections opened, %d devices joined\n", acilan, katilan);
    EXPECT_GE(katilan, 3);

    // Once the peers are gone, the server holds nothing of them.
    esler.clear();
    EXPECT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0 && sunucu.basBekleyenSayisi() == 0; }))
        << sunucu.baglantiSayisi() << " connections left; seed " << tohum;
}

}  // namespace

// What a peer on the network may hold of the host's HTTP server: connections
// in all and per address, the deadlines of a request and of its answer,
// accepting while the process has no descriptor left, WebSockets that don't
// read, stream caps and request bodies. Real sockets on loopback, the
// server's timers on the virtual clock, each limit set low by its test.

#include "ham_istemci.h"
#include "olay_dongusu.h"
#include "yerel_sunucu.h"

#include "altyapi/sanal_saat.h"
#include "yayin/kare_sunucusu.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A client on the C library's sockets. Its connect() completes in the kernel's
// queue without the event loop, so the server has not seen it yet; it reads
// only when asked, and can have a small receive buffer.
class PosixIstemci {
public:
    explicit PosixIstemci(quint16 port, int alisTamponu = 0)
        : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        if (alisTamponu > 0)
            ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &alisTamponu, sizeof alisTamponu);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_port = htons(port);
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bagli = ::connect(_fd, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) == 0;
        ::fcntl(_fd, F_SETFL, ::fcntl(_fd, F_GETFL) | O_NONBLOCK);
    }
    ~PosixIstemci() { ::close(_fd); }
    PosixIstemci(const PosixIstemci&) = delete;
    PosixIstemci& operator=(const PosixIstemci&) = delete;

    // Queues the bytes and writes what the socket takes now.
    void yaz(const QByteArray& bayt)
    {
        _bekleyen += bayt;
        gonder();
    }
    void gonder()
    {
        while (!_bekleyen.isEmpty()) {
            const ssize_t n = ::send(_fd, _bekleyen.constData(), static_cast<size_t>(_bekleyen.size()), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    hata = errno;
                    _bekleyen.clear();
                }
                return;
            }
            gonderilen += n;
            _bekleyen.remove(0, n);
        }
    }
    bool bekliyor() const { return !_bekleyen.isEmpty(); }
    bool hepsiniGonder()
    {
        return olanaKadarBekle([this] {
            gonder();
            return _bekleyen.isEmpty();
        });
    }

    // Takes what has arrived.
    void oku()
    {
        char tampon[65536];
        for (;;) {
            const ssize_t n = ::recv(_fd, tampon, sizeof tampon, 0);
            if (n > 0) {
                gelen.append(tampon, n);
                continue;
            }
            if (n == 0)
                bitti = true;
            else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                hata = errno;
                bitti = true;
            }
            return;
        }
    }
    // Runs the event loop until the server ends the stream.
    bool sonunaKadarOku()
    {
        return olanaKadarBekle([this] {
            oku();
            return bitti;
        });
    }
    // Whether bytes wait to be read, without reading them.
    bool veriVar() const
    {
        char c;
        return ::recv(_fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    bool bagli = false;
    QByteArray gelen;
    qint64 gonderilen = 0;
    bool bitti = false;  // the server ended the stream (or reset it)
    int hata = 0;        // errno of a failed read or write

private:
    int _fd;
    QByteArray _bekleyen;
};

// A Qt client from its own loopback address, once its connection is made in
// the kernel (the server may have closed it again by then).
std::unique_ptr<QTcpSocket> baglan(quint16 port, const char* kaynak)
{
    auto soket = std::make_unique<QTcpSocket>();
    bool baglandi = false;
    QObject::connect(soket.get(), &QTcpSocket::connected, [&baglandi] { baglandi = true; });
    soket->bind(QHostAddress(QString::fromLatin1(kaynak)));
    soket->connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(olanaKadarBekle([&] { return baglandi; })) << kaynak;
    soket->disconnect();
    return soket;
}

bool kapandi(const QTcpSocket& soket)
{
    return soket.state() == QAbstractSocket::UnconnectedState;
}

// Takes every descriptor below a lowered limit for as long as it lives, so
// that the next accept() fails with EMFILE; then gives all back.
class TanimlayicilarTukendi {
public:
    TanimlayicilarTukendi()
    {
        ::getrlimit(RLIMIT_NOFILE, &_eski);
        const int ilkBos = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(ilkBos);
        rlimit dar = _eski;
        dar.rlim_cur = static_cast<rlim_t>(ilkBos + 8);
        ::setrlimit(RLIMIT_NOFILE, &dar);
        for (int d; (d = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            _dolgu.push_back(d);
    }
    ~TanimlayicilarTukendi()
    {
        for (int d : _dolgu)
            ::close(d);
        ::setrlimit(RLIMIT_NOFILE, &_eski);
    }

private:
    rlimit _eski{};
    std::vector<int> _dolgu;
};

const QByteArray wsElSikisma = "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

class HttpSinirlariTest : public ::testing::Test {
protected:
    void SetUp() override { yerelDinle(sunucu); }

    void baslat()
    {
        ASSERT_TRUE(sunucu.baslat());
        port = *sunucu.port();
    }

    // The room's hook keeps each WebSocket; the server deletes it when it closes.
    void odayiAc()
    {
        sunucu.wsBaglantisi.kur([this](QWebSocket* ws, const QString&) { odadakiler.push_back(ws); });
    }

    // A WebSocket from a client with a small receive buffer that, after the
    // handshake, never reads.
    std::unique_ptr<PosixIstemci> okumayanWs()
    {
        auto istemci = std::make_unique<PosixIstemci>(port, 4096);
        istemci->yaz(wsElSikisma);
        EXPECT_TRUE(olanaKadarBekle([&] {
            istemci->oku();
            return istemci->gelen.contains("\r\n\r\n") || istemci->bitti;
        }));
        EXPECT_TRUE(istemci->gelen.startsWith("HTTP/1.1 101"));
        EXPECT_TRUE(olanaKadarBekle([&] { return !odadakiler.empty(); }));
        return istemci;
    }

    // Declared first: the server's timers run on it.
    SanalSaat saat;
    KareSunucusu sunucu;
    quint16 port = 0;
    std::vector<QPointer<QWebSocket>> odadakiler;
};

TEST_F(HttpSinirlariTest, ToplamVeAdresBasinaBaglantiSiniri)
{
    sunucu.ayarlar.enFazlaBaglanti = 3;
    sunucu.ayarlar.adresBasinaBaglanti = 2;
    baslat();

    // One address holds two idle connections; its third is closed at once.
    auto a1 = baglan(port, "127.0.0.2");
    auto a2 = baglan(port, "127.0.0.2");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 2; }));
    auto a3 = baglan(port, "127.0.0.2");
    ASSERT_TRUE(olanaKadarBekle([&] { return kapandi(*a3); }));
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 2; }));

    // Another address is served meanwhile.
    EXPECT_EQ(hamIstek(port, {"GET /tv HTTP/1.1\r\n\r\n"}, QHostAddress("127.0.0.3")).durum, 200);

    // At three in all, a newcomer takes the place of the oldest connection
    // still waiting for its head, of the address that holds the most of them.
    auto b1 = baglan(port, "127.0.0.3");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 3; }));
    auto c = baglan(port, "127.0.0.4");
    c->write("GET /oda HTTP/1.1\r\n\r\n");
    QByteArray gelen;
    ASSERT_TRUE(olanaKadarBekle([&] {
        gelen += c->readAll();
        return kapandi(*c);
    }));
    EXPECT_EQ(yanitiCoz(gelen).durum, 200);
    EXPECT_TRUE(kapandi(*a1));
    EXPECT_FALSE(kapandi(*a2));
    EXPECT_FALSE(kapandi(*b1));
    EXPECT_FALSE(sunucu.kabulDurakli());

    // The idle ones go at the head deadline.
    saat.ilerlet(sunucu.ayarlar.basSuresiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return kapandi(*a2) && kapandi(*b1); }));
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));

    // Connections past their head make no room: accepting pauses, and a
    // fourth peer waits in the kernel's queue, unanswered, until a connection
    // is gone and the pause is over.
    std::vector<std::unique_ptr<QTcpSocket>> akislar;
    for (const char* kaynak : {"127.0.0.5", "127.0.0.6", "127.0.0.7"}) {
        akislar.push_back(baglan(port, kaynak));
        akislar.back()->write("GET /tv-akis.mjpg HTTP/1.1\r\n\r\n");
    }
    ASSERT_TRUE(olanaKadarBekle([&] {
        return std::all_of(akislar.begin(), akislar.end(), [](const auto& a) { return a->bytesAvailable() > 0; });
    }));
    auto d = baglan(port, "127.0.0.4");
    d->write("GET /oda HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.kabulDurakli(); }));
    akislar.front()->abort();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 2; }));
    olaylariIsle();
    EXPECT_TRUE(sunucu.kabulDurakli());
    EXPECT_EQ(d->bytesAvailable(), 0);

    saat.ilerlet(sunucu.ayarlar.kabulBeklemeMs);
    gelen.clear();
    ASSERT_TRUE(olanaKadarBekle([&] {
        gelen += d->readAll();
        return kapandi(*d);
    }));
    EXPECT_EQ(yanitiCoz(gelen).durum, 200);
    EXPECT_FALSE(sunucu.kabulDurakli());
    akislar.clear();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
}

// A page's connection whose request comes a moment after it opened, while an
// attacker holds the rest of the cap in all with one waiting connection from
// each of its addresses, all younger than the page's, and pushes one more:
// a rule that took the oldest would take the page's at every push. The one
// that goes is drawn among the addresses that hold the most, so the page's
// request is answered but for the one push in the cap that draws it.
TEST_F(HttpSinirlariTest, EnCokTutanlardanBiriKuraylaCekilir)
{
    constexpr int sinir = 32;
    constexpr int denemeler = 20;
    sunucu.ayarlar.enFazlaBaglanti = sinir;
    baslat();
    int yanitlanan = 0;
    for (int d = 0; d < denemeler; ++d) {
        auto sayfa = baglan(port, "127.0.0.50");
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 1; }));
        std::vector<std::unique_ptr<QTcpSocket>> saldiri;
        for (int n = 0; n < sinir; ++n) {
            saldiri.push_back(baglan(port, QStringLiteral("127.0.10.%1").arg(n + 1).toLatin1().constData()));
            if (n + 2 == sinir) {
                ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == sinir; }));
            }
        }
        // The push has made room once one of the others is gone.
        ASSERT_TRUE(olanaKadarBekle([&] {
            return kapandi(*sayfa)
                   || std::any_of(saldiri.begin(), saldiri.end(), [](const auto& s) { return kapandi(*s); });
        }));
        sayfa->write("GET /oda HTTP/1.1\r\n\r\n");
        QByteArray gelen;
        ASSERT_TRUE(olanaKadarBekle([&] {
            gelen += sayfa->readAll();
            return kapandi(*sayfa);
        }));
        yanitlanan += yanitiCoz(gelen).durum == 200;
        saldiri.clear();
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
    }
    std::printf("the page's request was answered %d of %d times\n", yanitlanan, denemeler);
    EXPECT_GE(yanitlanan, denemeler - 5);
}

// Of one address only so many request heads are read at a time: its other
// connections wait unread, oldest first, until one of those is whole or
// gone, with their deadlines running; another address is served meanwhile.
TEST_F(HttpSinirlariTest, BirAdresinAyniAndaOkunanBaslariSinirli)
{
    sunucu.ayarlar.adresBasinaBasOkuma = 2;
    baslat();
    const auto acikBaglanti = [&](const QByteArray& bayt) {
        auto soket = baglan(port, "127.0.0.2");
        soket->write(bayt);
        return soket;
    };
    auto a1 = acikBaglanti("GET /oda HTTP/1.1\r\n");
    auto a2 = acikBaglanti("GET /oda HTTP/1.1\r\n");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 2; }));
    // Whole heads, but held: the address reads two already.
    auto a3 = acikBaglanti("GET /oda HTTP/1.1\r\n\r\n");
    auto a4 = acikBaglanti(wsElSikisma);
    auto a5 = acikBaglanti("GET /oda HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 5; }));
    EXPECT_EQ(hamIstek(port, {"GET /oda HTTP/1.1\r\n\r\n"}, QHostAddress("127.0.0.3")).durum, 200);
    olaylariIsle();
    for (const auto* soket : {a3.get(), a4.get(), a5.get()}) {
        EXPECT_FALSE(kapandi(*soket));
        EXPECT_EQ(soket->bytesAvailable(), 0);
    }

    // One head ends whole: the held ones are read and answered in turn, the
    // WebSocket upgrade too, through the one place it left.
    odayiAc();
    a1->write("\r\n");
    const auto yanit = [](QTcpSocket& soket) {
        QByteArray gelen;
        EXPECT_TRUE(olanaKadarBekle([&] {
            gelen += soket.readAll();
            return kapandi(soket);
        }));
        return yanitiCoz(gelen).durum;
    };
    EXPECT_EQ(yanit(*a1), 200);
    EXPECT_EQ(yanit(*a3), 200);
    QByteArray elSikisma;
    ASSERT_TRUE(olanaKadarBekle([&] {
        elSikisma += a4->readAll();
        return !odadakiler.empty() && elSikisma.contains("\r\n\r\n");
    }));
    EXPECT_TRUE(elSikisma.startsWith("HTTP/1.1 101"));
    EXPECT_EQ(yanit(*a5), 200);
    EXPECT_FALSE(kapandi(*a2));

    // A held connection has its deadline from its arrival, not from its turn.
    auto a6 = acikBaglanti("GET /oda HTTP/1.1\r\n");
    auto a7 = acikBaglanti("GET /oda HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 4; }));
    olaylariIsle();
    saat.ilerlet(sunucu.ayarlar.basSuresiMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return kapandi(*a7) && kapandi(*a2) && kapandi(*a6); }));
    EXPECT_EQ(a7->readAll(), QByteArray());
    a4->abort();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));

    // At the cap in all, a newcomer of an address that waits for as many
    // heads as it may read is turned away at once; another address's
    // newcomer takes the place of the oldest waiting connection, whose place
    // among those read goes to the address's held one.
    sunucu.ayarlar.enFazlaBaglanti = 3;
    auto b1 = acikBaglanti("GET /oda HTTP/1.1\r\n");
    auto b2 = acikBaglanti("GET /oda HTTP/1.1\r\n");
    auto b3 = acikBaglanti("GET /oda HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 3; }));
    QTcpSocket fazla;
    fazla.bind(QHostAddress("127.0.0.2"));
    fazla.connectToHost(QHostAddress::LocalHost, port);
    fazla.write("GET /oda HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(olanaKadarBekle([&] { return kapandi(fazla); }));
    EXPECT_EQ(fazla.readAll(), QByteArray());
    EXPECT_EQ(hamIstek(port, {"GET /oda HTTP/1.1\r\n\r\n"}, QHostAddress("127.0.0.3")).durum, 200);
    EXPECT_TRUE(olanaKadarBekle([&] { return kapandi(*b1); }));
    EXPECT_EQ(yanit(*b3), 200);
    EXPECT_FALSE(kapandi(*b2));
}

// Upgrade heads sent at once from one address, more than it may read at a
// time: the held ones are read as places free up, each once, and every one
// reaches the room.
TEST_F(HttpSinirlariTest, BirAdresinAyniAndaGelenYukseltmeleriOdayaUlasir)
{
    baslat();
    odayiAc();
    for (const int sayi : {5, 6, 8, 16}) {
        SCOPED_TRACE(sayi);
        odadakiler.clear();
        std::vector<std::unique_ptr<PosixIstemci>> istemciler;
        for (int i = 0; i < sayi; ++i) {
            istemciler.push_back(std::make_unique<PosixIstemci>(port));
            ASSERT_TRUE(istemciler.back()->bagli);
        }
        // Written before the server's loop has seen any of them.
        for (const auto& istemci : istemciler)
            istemci->yaz(wsElSikisma);
        ASSERT_TRUE(olanaKadarBekle([&] {
            for (const auto& istemci : istemciler)
                istemci->oku();
            return std::all_of(istemciler.begin(), istemciler.end(),
                               [](const auto& i) { return i->gelen.contains("\r\n\r\n") || i->bitti; })
                   && odadakiler.size() == static_cast<std::size_t>(sayi);
        }));
        for (const auto& istemci : istemciler)
            EXPECT_TRUE(istemci->gelen.startsWith("HTTP/1.1 101")) << istemci->gelen.left(40).toStdString();
        istemciler.clear();
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
        EXPECT_EQ(sunucu.basBekleyenSayisi(), 0);
    }
}

// A browser's pre-opened sockets send nothing until it needs them: they hold
// up none of the address's requests, whose heads are read at once, well
// before the idle ones' deadline (the clock never moves here). Once they
// send, they are read as many at a time as ever.
TEST_F(HttpSinirlariTest, HicYazmayanBaglantilarIstegiBekletmez)
{
    baslat();
    for (const int bosta : {4, 8}) {
        SCOPED_TRACE(bosta);
        std::vector<std::unique_ptr<QTcpSocket>> bostakiler;
        for (int i = 0; i < bosta; ++i)
            bostakiler.push_back(baglan(port, "127.0.0.2"));
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == bosta; }));
        olaylariIsle();
        EXPECT_EQ(hamIstek(port, {"GET /oda HTTP/1.1\r\n\r\n"}, QHostAddress("127.0.0.2")).durum, 200);
        for (const auto& soket : bostakiler)
            EXPECT_FALSE(kapandi(*soket));

        // They begin a head each: the address reads as many as it may, and a
        // whole request of it waits for a place.
        for (const auto& soket : bostakiler)
            soket->write("GET /oda HTTP/1.1\r\n");
        ASSERT_TRUE(olanaKadarBekle([&] {
            return std::all_of(bostakiler.begin(), bostakiler.end(),
                               [](const auto& s) { return s->bytesToWrite() == 0; });
        }));
        olaylariIsle();
        auto sonraki = baglan(port, "127.0.0.2");
        sonraki->write("GET /oda HTTP/1.1\r\n\r\n");
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == bosta + 1; }));
        olaylariIsle();
        EXPECT_EQ(sonraki->bytesAvailable(), 0);
        EXPECT_FALSE(kapandi(*sonraki));
        for (const auto& soket : bostakiler)
            soket->write("\r\n");
        QByteArray gelen;
        ASSERT_TRUE(olanaKadarBekle([&] {
            gelen += sonraki->readAll();
            return kapandi(*sonraki);
        }));
        EXPECT_EQ(yanitiCoz(gelen).durum, 200);
        bostakiler.clear();
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
    }
}

// What the server keeps of the connections waiting for their request heads
// follows each one out, in whatever order they leave, while each address
// keeps a connection open past its head (so the address itself stays known
// to the server): idle ones and half heads that close, and half heads that
// end as streams, the waiting count checked after each. Then connections
// that each carry one request, by the thousand, beside an open one of their
// address: none stays behind.
TEST_F(HttpSinirlariTest, BitenBaglantilardanBekleyenKalmaz)
{
    baslat();
    const char* kaynaklar[] = {"127.0.0.2", "127.0.0.3"};
    // An address's connections send in turn nothing, half a request's head
    // and half a stream's, and no more of them than it may read at once, so
    // none is held (a held one's close is seen only once it is let go).
    const QByteArray baslar[] = {"", "GET /oda HTTP/1.1\r\n", "GET /tv-akis.mjpg HTTP/1.1\r\n"};
    const auto bas = [&](int i) -> const QByteArray& { return baslar[i / 2 % 3]; };
    constexpr int sayi = 14;
    std::vector<std::vector<int>> siralar(2);
    for (int i = 0; i < sayi; ++i) {
        siralar[0].push_back(i);
        siralar[1].insert(siralar[1].begin(), i);
    }
    for (const unsigned tohum : {1u, 2u, 3u}) {
        siralar.push_back(siralar[0]);
        std::shuffle(siralar.back().begin(), siralar.back().end(), std::mt19937(tohum));
    }
    for (const std::vector<int>& sira : siralar) {
        SCOPED_TRACE(::testing::PrintToString(sira));
        std::vector<std::unique_ptr<QTcpSocket>> acik;
        for (const char* kaynak : kaynaklar) {
            acik.push_back(baglan(port, kaynak));
            acik.back()->write("GET /tv-akis.mjpg HTTP/1.1\r\n\r\n");
        }
        ASSERT_TRUE(olanaKadarBekle([&] {
            return std::all_of(acik.begin(), acik.end(), [](const auto& a) { return a->bytesAvailable() > 0; });
        }));
        // Arriving by turns from the two addresses.
        std::vector<std::unique_ptr<QTcpSocket>> bekleyenler;
        for (int i = 0; i < sayi; ++i) {
            bekleyenler.push_back(baglan(port, kaynaklar[i % 2]));
            bekleyenler.back()->write(bas(i));
            ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 2 + i + 1; }));
        }
        int kalan = sayi;
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.basBekleyenSayisi() == kalan; }));
        for (const int i : sira) {
            if (bas(i).contains("mjpg")) {
                // Its head ends: a stream, open past its head.
                bekleyenler[i]->write("\r\n");
                acik.push_back(std::move(bekleyenler[i]));
            } else {
                bekleyenler[i].reset();
            }
            --kalan;
            ASSERT_TRUE(olanaKadarBekle([&] {
                return sunucu.baglantiSayisi() == std::ssize(acik) + kalan && sunucu.basBekleyenSayisi() == kalan;
            })) << "after "
                << i << " left: " << sunucu.basBekleyenSayisi() << " kept as waiting of " << kalan;
        }
        acik.clear();
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
    }

#ifdef KOVIRTA_SANITIZE_DERLEMESI
    constexpr int toplam = 4000;
#else
    constexpr int toplam = 20000;
#endif
    auto akis = baglan(port, "127.0.0.1");
    akis->write("GET /tv-akis.mjpg HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(olanaKadarBekle([&] { return akis->bytesAvailable() > 0; }));
    // The rest of the address's cap, all at once: most wait for a place to be read.
    const int kume = sunucu.ayarlar.adresBasinaBaglanti - 1;
    for (int n = 0; n < toplam; n += kume) {
        std::vector<std::unique_ptr<PosixIstemci>> istemciler;
        for (int i = 0; i < kume; ++i) {
            istemciler.push_back(std::make_unique<PosixIstemci>(port));
            ASSERT_TRUE(istemciler.back()->bagli);
            istemciler.back()->yaz("GET /oda HTTP/1.1\r\nHost: x\r\n\r\n");
        }
        for (const auto& istemci : istemciler) {
            ASSERT_TRUE(istemci->sonunaKadarOku());
            ASSERT_EQ(yanitiCoz(istemci->gelen).durum, 200) << n;
        }
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 1; }));
        ASSERT_EQ(sunucu.basBekleyenSayisi(), 0) << n;
    }
}

TEST_F(HttpSinirlariTest, BasiSuresindeTamamlanmayanBaglantiKapanir)
{
    sunucu.ayarlar.basSuresiMs = 2000;
    baslat();
    const QByteArray yarim = "GET /oda HTTP/1.1\r\nHost: x\r\n";
    const std::pair<const char*, QByteArray> yavaslar[] = {
        {"hic yazmayan", ""},
        {"yarim bas", yarim},
        {"govdesi eksik", "POST /oda HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"},
    };
    std::vector<std::unique_ptr<QTcpSocket>> soketler;
    for (const auto& [ad, bayt] : yavaslar) {
        soketler.push_back(baglan(port, "127.0.0.1"));
        soketler.back()->write(bayt);
    }
    auto tamamlayan = baglan(port, "127.0.0.1");
    tamamlayan->write(yarim);
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 4; }));

    // A head completed just inside its time is answered.
    saat.ilerlet(1999);
    tamamlayan->write("\r\n");
    QByteArray gelen;
    ASSERT_TRUE(olanaKadarBekle([&] {
        gelen += tamamlayan->readAll();
        return kapandi(*tamamlayan);
    }));
    EXPECT_EQ(yanitiCoz(gelen).durum, 200);
    for (const auto& soket : soketler)
        EXPECT_FALSE(kapandi(*soket));

    saat.ilerlet(1);
    for (std::size_t i = 0; i < soketler.size(); ++i)
        EXPECT_TRUE(olanaKadarBekle([&] { return kapandi(*soketler[i]); })) << yavaslar[i].first;
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
}

TEST_F(HttpSinirlariTest, TanimlayiciKalmayincaKabulZamanlayiciylaSurer)
{
    baslat();
    // Under UndefinedBehaviorSanitizer a type check needs a descriptor the
    // first time it meets a type: what runs while none is left runs once before.
    EXPECT_EQ(istek(port, "/oda").durum, 200);
    EXPECT_FALSE(sunucu.kabulDurakli());
    std::vector<std::unique_ptr<PosixIstemci>> istemciler;
    for (int i = 0; i < 3; ++i) {
        istemciler.push_back(std::make_unique<PosixIstemci>(port));
        ASSERT_TRUE(istemciler.back()->bagli);
        istemciler.back()->yaz("GET /oda HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    {
        // accept() fails for want of a descriptor: the server stops trying
        // instead of trying again at every turn of the event loop.
        TanimlayicilarTukendi tukendi;
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.kabulDurakli(); }));
        olaylariIsle();
        EXPECT_EQ(sunucu.baglantiSayisi(), 0);
    }
    // Descriptors are free again; accepting waits for its timer.
    olaylariIsle();
    EXPECT_TRUE(sunucu.kabulDurakli());
    saat.ilerlet(sunucu.ayarlar.kabulBeklemeMs);
    for (const auto& istemci : istemciler) {
        ASSERT_TRUE(istemci->sonunaKadarOku());
        EXPECT_EQ(yanitiCoz(istemci->gelen).durum, 200);
    }
    EXPECT_FALSE(sunucu.kabulDurakli());
}

TEST_F(HttpSinirlariTest, YanitSuresiDolunca)
{
    sunucu.ayarlar.yanitSuresiMs = 3000;
    baslat();
    const QByteArray buyuk(32 * 1024 * 1024, 'b');
    std::vector<KareSunucusu::VarlikSonucu> bekleyenler;
    sunucu.webVarlikOkuyucu.kur([&](const QString& yol, KareSunucusu::VarlikSonucu sonuc) {
        if (yol == QLatin1String("buyuk.bin"))
            sonuc(buyuk);
        else
            bekleyenler.push_back(std::move(sonuc));  // a reader that never answers
    });
    for (const char* hedef : {"/oyun/buyuk.bin", "/oyun/hic.js"}) {
        SCOPED_TRACE(hedef);
        PosixIstemci istemci(port, 4096);
        istemci.yaz(QByteArray("GET ") + hedef + " HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 1; }));
        olaylariIsle();
        saat.ilerlet(sunucu.ayarlar.yanitSuresiMs - 1);
        olaylariIsle();
        EXPECT_EQ(sunucu.baglantiSayisi(), 1);

        // The client that doesn't read is dropped with what it had not taken.
        saat.ilerlet(1);
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
        istemci.sonunaKadarOku();
        EXPECT_LT(istemci.gelen.size(), buyuk.size());
    }
}

// Downloads that are never read hold the host's memory until their deadline:
// what all connections hold unsent is bounded, a request past it is answered
// 503, and once the readers are gone the file is served again.
TEST_F(HttpSinirlariTest, OkunmayanYanitlarinToplamiSinirli)
{
    sunucu.ayarlar.yanitBellegi = 24 * 1024 * 1024;
    baslat();
    const QByteArray buyuk(8 * 1024 * 1024, 'b');
    sunucu.webVarlikOkuyucu.kur([&](const QString&, KareSunucusu::VarlikSonucu sonuc) { sonuc(buyuk); });
    std::vector<std::unique_ptr<PosixIstemci>> okumayanlar;
    int reddedilen = 0;
    for (int n = 0; n < 10; ++n) {
        okumayanlar.push_back(std::make_unique<PosixIstemci>(port, 4096));
        okumayanlar.back()->yaz("GET /oyun/buyuk.bin HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.bekleyenBayt() > 0 || okumayanlar.back()->veriVar(); }));
        olaylariIsle();
        EXPECT_LE(sunucu.bekleyenBayt(), sunucu.ayarlar.yanitBellegi);
        okumayanlar.back()->oku();
        reddedilen += okumayanlar.back()->gelen.startsWith("HTTP/1.1 503") ? 1 : 0;
    }
    std::printf("%d of 10 downloads refused, %lld MiB held\n", reddedilen,
                static_cast<long long>(sunucu.bekleyenBayt() >> 20));
    EXPECT_GE(reddedilen, 1);
    okumayanlar.clear();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
    EXPECT_EQ(istek(port, "/oyun/buyuk.bin").govde.size(), buyuk.size());
}

TEST_F(HttpSinirlariTest, OkumayanWsIstemcisininPingSeliKesilir)
{
    sunucu.ayarlar.wsBekleyenSiniri = 256 * 1024;
    baslat();
    odayiAc();
    const auto istemci = okumayanWs();
    ASSERT_EQ(odadakiler.size(), 1u);

    // Qt answers every ping; the pongs pile up behind a client that doesn't read.
    const QByteArray pingler = WsIstemcisi::cerceve(9, QByteArray(125, 'p')).repeated(512);
    ASSERT_TRUE(olanaKadarBekle([&] {
        if (istemci->bekliyor())
            istemci->gonder();
        else if (istemci->gonderilen < 512LL * 1024 * 1024)
            istemci->yaz(pingler);
        return !odadakiler[0];
    }));
    EXPECT_LT(istemci->gonderilen, 64LL * 1024 * 1024);
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
}

TEST_F(HttpSinirlariTest, OkumayanWsIstemcisineYayinDenetimdeKesilir)
{
    sunucu.ayarlar.wsBekleyenSiniri = 256 * 1024;
    baslat();
    odayiAc();
    const auto istemci = okumayanWs();
    ASSERT_EQ(odadakiler.size(), 1u);

    // The room broadcasts; nothing comes from the client to look at its socket.
    const QString durum(30000, u'd');
    for (int i = 0; i < 160; ++i) {
        odadakiler[0]->sendTextMessage(durum);
        olaylariIsle();
    }
    ASSERT_TRUE(odadakiler[0]);
    EXPECT_EQ(odadakiler[0]->state(), QAbstractSocket::ConnectedState);

    saat.ilerlet(sunucu.ayarlar.wsDenetimMs);
    ASSERT_TRUE(olanaKadarBekle([&] { return !odadakiler[0]; }));
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
}

TEST_F(HttpSinirlariTest, AkisSinirininOtesi503)
{
    sunucu.ayarlar.tvAkisSiniri = 2;
    sunucu.ayarlar.testAkisSiniri = 1;
    baslat();

    MjpegIstemcisi a(port, "/tv-akis.mjpg");
    auto b = std::make_unique<MjpegIstemcisi>(port, "/tv-akis.mjpg");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 2; }));
    EXPECT_EQ(istek(port, "/tv-akis.mjpg").durum, 503);
    EXPECT_EQ(istek(port, "/tv-akis.mjpg", "HEAD").durum, 200);  // a HEAD opens no stream
    EXPECT_EQ(sunucu.mjpegIstemciSayisi(), 2);
    b->soket.abort();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 1; }));
    MjpegIstemcisi c(port, "/tv-akis.mjpg");
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 2; }));

    auto t1 = std::make_unique<MjpegIstemcisi>(port, "/akis-test.mjpg");
    ASSERT_TRUE(olanaKadarBekle([&] { return t1->kareler.size() == 1; }));
    EXPECT_EQ(istek(port, "/akis-test.mjpg").durum, 503);
    t1->soket.abort();
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 2; }));
    MjpegIstemcisi t2(port, "/akis-test.mjpg");
    ASSERT_TRUE(olanaKadarBekle([&] { return t2.kareler.size() == 1; }));
}

TEST_F(HttpSinirlariTest, OkumayanAkisTestiDoksanSaniyedeKapanir)
{
    baslat();
    MjpegIstemcisi istemci(port, "/akis-test.mjpg?fps=20");
    ASSERT_TRUE(olanaKadarBekle([&] { return !istemci.kareler.empty(); }));
    istemci.okumayiDurdur();
    // Frames go out until the buffers toward the client are full and a flush
    // never ends: then only the stream's own end is pending.
    while (saat.simdi() < 60000 && olanaKadarBekle([&] { return saat.bekleyenSayisi() == 2; }, 1000))
        saat.sonrakiniCalistir();
    ASSERT_LT(saat.simdi(), 60000);
    EXPECT_EQ(sunucu.baglantiSayisi(), 1);

    saat.ilerlet(KareSunucusu::testAkisiSuresiMs - 1 - saat.simdi());
    olaylariIsle();
    EXPECT_EQ(sunucu.baglantiSayisi(), 1);
    saat.ilerlet(1);
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.baglantiSayisi() == 0; }));
}

TEST_F(HttpSinirlariTest, GovdeYanittanOnceOkunur)
{
    baslat();
    struct Ornek {
        const char* ad;
        QByteArray bas;
        QByteArray govde;
        int durum;
    };
    const Ornek ornekler[] = {
        {"60000 bayt", "POST /oda HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\n", QByteArray(60000, 'g'), 200},
        {"siniri asan", "POST /oda HTTP/1.1\r\nHost: x\r\nContent-Length: 70000\r\n\r\n", {}, 413},
        {"parcali", "POST /oda HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", {}, 411},
    };
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad);
        PosixIstemci istemci(port);
        istemci.yaz(o.bas);
        olaylariIsle();
        if (!o.govde.isEmpty()) {
            // Nothing is answered while the body is on its way: an answer now
            // would close the connection on the body, which resets it.
            istemci.oku();
            EXPECT_TRUE(istemci.gelen.isEmpty());
            istemci.yaz(o.govde.left(20000));
            ASSERT_TRUE(istemci.hepsiniGonder());
            olaylariIsle();
            istemci.yaz(o.govde.mid(20000));
            ASSERT_TRUE(istemci.hepsiniGonder());
        }
        ASSERT_TRUE(istemci.sonunaKadarOku());
        EXPECT_EQ(istemci.hata, 0);
        const HamYanit y = yanitiCoz(istemci.gelen);
        EXPECT_EQ(y.durum, o.durum);
        if (o.durum == 200) {
            EXPECT_EQ(y.govde, "{\"var\":false}");
        }
    }
}

TEST_F(HttpSinirlariTest, CurlGovdeliPostunYanitiniAlir)
{
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty())
        GTEST_SKIP() << "curl yok (scripts/kur.sh kurar)";
    baslat();
    QTemporaryFile govde;
    ASSERT_TRUE(govde.open());
    govde.write(QByteArray(60000, 'g'));
    govde.flush();
    QProcess surec;
    surec.start(curl, {"-sS", "--data-binary", "@" + govde.fileName(), "-w", "\n%{http_code}",
                       QStringLiteral("http://127.0.0.1:%1/oda").arg(port)});
    ASSERT_TRUE(olanaKadarBekle([&] { return surec.state() == QProcess::NotRunning; }));
    EXPECT_EQ(surec.exitCode(), 0) << surec.readAllStandardError().toStdString();
    EXPECT_EQ(surec.readAllStandardOutput(), "{\"var\":false}\n200");
}

}  // namespace

#pragma once

// Clients for driving the host's HTTP server from tests over loopback. They
// write and read raw bytes and parse them here, independent of the server's code.

#include "olay_dongusu.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class SanalSaat;

// Moves the virtual clock in steps of adimMs until kosul holds, letting the
// sockets work between the steps; false after enFazlaMs of virtual time. For
// waits on timers that start only once an answer has come back.
bool saatleBekle(SanalSaat& saat, const std::function<bool()>& kosul, qint64 enFazlaMs = 5000, qint64 adimMs = 10);

struct HamYanit {
    bool geldi = false;  // a status line arrived before the connection ended
    int durum = 0;
    std::vector<std::pair<QByteArray, QByteArray>> basliklar;  // names lower-cased
    QByteArray govde;
    QByteArray ham;

    std::optional<QByteArray> baslik(const QByteArray& ad) const;
    std::set<QByteArray> baslikAdlari() const;
};

// Parses a response of a connection that has ended.
HamYanit yanitiCoz(const QByteArray& ham);

// Sends the bytes in pieces (the event loop runs between them) and reads
// until the server closes the connection. kaynak is the client's own address
// (any of 127.0.0.0/8), so that one test can be several peers.
HamYanit hamIstek(quint16 port, const std::vector<QByteArray>& parcalar,
                  const QHostAddress& kaynak = QHostAddress(QHostAddress::LocalHost));
HamYanit istek(quint16 port, const QByteArray& hedef, const QByteArray& yontem = "GET");

// A streaming MJPEG client that splits what it reads into parts.
class MjpegIstemcisi {
public:
    MjpegIstemcisi(quint16 port, const QByteArray& hedef);
    ~MjpegIstemcisi();

    QTcpSocket soket;
    QByteArray baslikBlogu;        // the response head, through its blank line
    std::vector<QByteArray> kareler;  // JPEGs, in arrival order
    bool bicimHatasi = false;      // a part did not have the expected framing
    bool kapandi = false;

    // Stops taking bytes from the kernel, so the server's writes back up.
    void okumayiDurdur();
    void okumayaDevam();

private:
    void _oku();
    QByteArray _tampon;
};

// A client of a response that streams: its head, then the body bytes as they
// come, until the server closes.
class AkisIstemcisi {
public:
    // alisTamponu: when above 0, the receive buffer, set before the
    // connection is made, so the kernel keeps it at that size (as far as it
    // allows) rather than growing it while the client keeps up.
    AkisIstemcisi(quint16 port, const QByteArray& hedef, const QByteArray& yontem = "GET", int alisTamponu = 0);
    ~AkisIstemcisi();

    QTcpSocket soket;
    QByteArray bas;  // the response head, through its blank line
    QByteArray govde;
    bool kapandi = false;

    // Stops taking bytes from the kernel, so the server's writes back up.
    void okumayiDurdur();
    void okumayaDevam();

private:
    void _oku();
    bool _basBitti = false;
};

// A minimal RFC 6455 client: opening handshake, masked client frames,
// unmasked server frames.
class WsIstemcisi {
public:
    struct Cerceve {
        bool son;
        int opkod;
        QByteArray veri;
    };

    // kaynak: the client's own address (any of 127.0.0.0/8).
    explicit WsIstemcisi(quint16 port, const QHostAddress& kaynak = QHostAddress(QHostAddress::LocalHost));
    ~WsIstemcisi();

    // The handshake request with a fresh key.
    QByteArray elSikisma(const QByteArray& yol = "/ws");
    // One masked frame.
    static QByteArray cerceve(int opkod, const QByteArray& veri, bool son = true);
    // A frame head announcing uzunluk bytes of payload, with its mask.
    static QByteArray cerceveBasi(int opkod, quint64 uzunluk, bool son, QByteArray* maske);

    void yaz(const QByteArray& bayt);
    // Waits for the server's 101 and checks Sec-WebSocket-Accept.
    bool yukseltildi();

    QTcpSocket soket;
    QByteArray yanitBasi;
    std::vector<Cerceve> cerceveler;
    bool kapandi = false;
    bool kabulDogru = false;

private:
    void _oku();
    QByteArray _anahtar;
    QByteArray _tampon;
};

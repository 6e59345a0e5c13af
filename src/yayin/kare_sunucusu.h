#pragma once

#include "ag/adres_kurasi.h"
#include "ag/protokol.h"
#include "altyapi/json.h"
#include "altyapi/kanca.h"
#include "altyapi/rastgele.h"
#include "altyapi/zamanlayici.h"
#include "yayin/foto_deposu.h"
#include "yayin/ts_dagitici.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
struct HttpIstek;
struct HttpYanit;

// The host's HTTP server: pages, room status, browser-client and sound files,
// TV frames as JPEG and MJPEG, sound events for the TV page, and the "/ws"
// upgrade of the room. One request per connection, all on the UI thread.
// Every connection is counted and has a deadline, so that peers on the
// network can't hold the host's sockets, memory or time.
class KareSunucusu : public QObject {
    Q_OBJECT
public:
    static KareSunucusu& ben();

    // The program uses ben(); tests make their own servers.
    explicit KareSunucusu(QObject* ebeveyn = nullptr);
    ~KareSunucusu() override;

    static constexpr int sesOlayiSiniri = 40;
    static constexpr qint64 mesgulSiniriMs = 4000;
    static constexpr qint64 izleyiciPenceresiSn = 6;
    static constexpr qint64 testAkisiSuresiMs = 90000;

    // Where the server listens and what a peer may hold of it. The program
    // keeps the defaults; tests listen on loopback with lower limits. Read by
    // baslat() (the address and port) and at every use (the rest).
    struct Ayarlar {
        QHostAddress adres = QHostAddress::AnyIPv4;
        quint16 port = odaPortu;  // 0: the system picks one
        // Open connections in all, streams and WebSockets too: twice the
        // room's cap of waiting sockets (oda::dogrulanmamisSiniri), which it
        // holds as WebSockets, so that a room full of them leaves as many
        // again for requests, devices and the TV. Taken as at most half the
        // process's descriptors (toplamSinir).
        int enFazlaBaglanti = 2048;
        int adresBasinaBaglanti = 24;   // open connections of one peer address
        // Connections of one peer address whose request heads are read at
        // once; the address's others wait, unread, for one of these to end.
        int adresBasinaBasOkuma = 4;
        int dinlemeKuyrugu = 1024;  // connections the kernel holds for accepting
        qint64 basSuresiMs = 5000;      // for the request head and its body
        qint64 yanitSuresiMs = 30000;   // for the answer, from the end of the head
        qint64 kabulBeklemeMs = 500;    // accepting pauses this long at a limit
        qint64 enBuyukGovde = 64 * 1024;  // a larger request body is refused
        qint64 yanitBellegi = 64 * 1024 * 1024;  // unsent bytes of all connections; an answer past it is 503
        qint64 wsBekleyenSiniri = enFazlaBekleyenBayt;  // unsent bytes of a WebSocket
        qint64 wsDenetimMs = 1000;      // how often those are looked at
        int tvAkisSiniri = 8;           // open "/tv-akis.mjpg" streams
        int testAkisSiniri = 2;         // open "/akis-test.mjpg" streams
        int canliAkisSiniri = 2;        // open "/canli.ts" streams
    };
    Ayarlar ayarlar;

    // Binds once: on the address and port of ayarlar, or on a port the system
    // picks when that is taken. False when no port could be bound; a later
    // call tries again.
    bool baslat();
    std::optional<quint16> port() const;

    // Open connections, and whether accepting waits for a limit to clear.
    int baglantiSayisi() const;
    // The cap in all as it holds: ayarlar.enFazlaBaglanti, or half the
    // descriptors the process may hold where that is less.
    int toplamSinir() const;
    // Of those, the ones kept as waiting for their request heads (or a
    // WebSocket's handshake).
    int basBekleyenSayisi() const;
    // What all connections hold unsent.
    qint64 bekleyenBayt() const;
    bool kabulDurakli() const;

    // The host's address as text (IPv6 without brackets), set by baslat():
    // the listening address itself when it is not an any-address.
    std::optional<QString> ip;
    std::optional<QString> tarayiciAdresi() const;
    std::optional<QString> yayinAdresi() const;
    std::optional<QString> canliAdres(const QString& m) const;

    // Whether a "/ws" upgrade may reach the room. Browsers send an Origin with
    // every upgrade: then the Host names this server (an address it listens
    // on, or "localhost") and, when it carries a port, this server's port, so
    // a page of another name that a rebinding resolver points here is
    // refused; and the Origin names this server and its port the same way, so
    // another page on the network can't join a room for its visitor. The
    // program's own client sends no Origin and may name the host by any name
    // that reaches it (the device's name typed on the join screen).
    bool kokenUygun(const HttpIstek& istek) const;

    // The first private IPv4 address that is neither loopback nor link-local,
    // else the first such address of any family, else "127.0.0.1".
    static QString evSahibiAdresiSec(const QList<QHostAddress>& adresler);
    // The address as it goes into a URL: an IPv6 address in brackets.
    static QString urlAdresi(const QString& adres);

    // A reader answers through its callback, now or later; nullopt = missing.
    using VarlikSonucu = std::function<void(std::optional<QByteArray>)>;
    Kanca<void(const QString& yol, VarlikSonucu sonuc)> webVarlikOkuyucu;
    Kanca<void(const QString& ad, VarlikSonucu sonuc)> sesDosyasiOkuyucu;
    Kanca<std::optional<Json>()> odaBilgisi;
    // Takes over each upgraded "/ws" connection with the peer's address.
    Kanca<void(QWebSocket* soket, const QString& uzakAdres)> wsBaglantisi;
    Kanca<void()> tsIstemciKancasi;

    // The looping test clip for DLNA, loaded by the casting service.
    std::optional<QByteArray> testKlibi;

    // TV frames and sound events.
    void yeniKare(const QByteArray& jpeg);
    qint64 kareNo() const { return _kareNo; }
    // The room the frames showed closed: the kept frame goes, so that a new
    // viewer waits for a picture of what is there now. Counted, so that a
    // frame drawn before and handed in after can be told (kareDonemi).
    void kareyiBirak();
    qint64 kareDonemi() const { return _kareDonemi; }
    bool webAnaEkranAktif() const;
    void sesOlayiEkle(const QString& dosya, double ses, int ms);
    int mjpegIstemciSayisi() const { return static_cast<int>(_mjpegIstemcileri.size()); }

    // DLNA photo mode: stores the picture and gives the address a renderer
    // fetches it from; none before the server is bound.
    std::optional<QString> tvAdresiEkle(const QByteArray& jpeg);
    const FotoDeposu& fotolar() const { return _fotolar; }

    // The live MPEG-TS stream of "/yayin.ts", fed with the encoder's chunks.
    void tsParcaDagit(const QByteArray& parca) { _ts.dagit(parca); }
    void tsIstemcileriKapat() { _ts.hepsiniKapat(); }
    int tsIstemciSayisi() const { return _ts.izleyiciSayisi(); }
    qint64 atlananParca() const { return _ts.atlananParca(); }
    qint64 atlananBayt() const { return _ts.atlananBayt(); }
    qint64 tsGonderilen() const { return _ts.gonderilen(); }
    // The live stream's clock in seconds; none before a viewer got a start chunk.
    std::optional<double> tsSaatiSn() const { return _ts.saatSn(); }

    // Open "/canli.ts" streams, capped by ayarlar. A viewer whose flush stays
    // open this long is dropped. "/yayin.ts" has its own cap: at most two
    // viewers, a new one replacing the oldest.
    static constexpr qint64 klipDurmaSiniriMs = 30000;
    int canliAkisSayisi() const { return *_canliAkislari; }

    // One frame of the synthetic test stream, as JPEG.
    static QByteArray testKaresi(qint64 no, qint64 ms);

    // Open connections in all and per peer address. Shared with each
    // connection, which counts itself out when deleted, also after the server.
    struct Sayim {
        int toplam = 0;
        std::map<QString, int> adresler;
        // Of all connections, those still waiting for their heads, per
        // address and oldest first; each takes itself out as it leaves that
        // state or goes.
        AdresKurasi<QTcpSocket*> basBekleyenler;
    };

private:
    struct TvAkisIstemci;
    struct SesOlayi {
        qint64 no;
        QString dosya;
        int yuzde;
        int ms;
    };

    void _kabulEt();
    void _kabuluDuraklat();
    bool _bizimAdimiz(const QString& ad) const;
    // At the cap in all: a connection still waiting for its head makes room for a newcomer of adres.
    void _basBekleyeniBirak(const QString& adres);
    // Lets the address's held connections that have sent something be read
    // while it has room; each is read once it is let go.
    void _tutulanlariSal(const QString& adres);
    void _tutulanlariSonraSal(const QString& adres);
    bool _yerVar(const QString& adres);
    void _baglantiGeldi(QTcpSocket* soket, const QString& adres);
    // The connection's one deadline: at its end the connection is aborted.
    static void _sureKoy(QTcpSocket* soket, qint64 ms);
    static void _sureyiKaldir(QTcpSocket* soket);
    void _basOku(QTcpSocket* soket);
    void _isle(QTcpSocket* soket, const HttpIstek& istek);
    void _yanitla(QTcpSocket* soket, const HttpIstek& istek, const HttpYanit& yanit);
    void _websocketaDevret(QTcpSocket* soket, const HttpIstek& istek);
    void _yeniWebSocket();
    void _wsIzle(QWebSocket* ws, QTcpSocket* tcp);
    void _wsDenetle();

    void _odaDurumu(QTcpSocket* soket, const HttpIstek& istek);
    void _webDosyasi(QTcpSocket* soket, const HttpIstek& istek);
    void _sesDosyasi(QTcpSocket* soket, const HttpIstek& istek, const QString& ad);
    // Answers a reader's callback on the socket if it is still open.
    VarlikSonucu _okuyucuYaniti(QTcpSocket* soket, const HttpIstek& istek,
                                std::function<HttpYanit(const QByteArray&)> yanit);

    void _tekKare(QTcpSocket* soket, const HttpIstek& istek);
    void _tvAkisi(QTcpSocket* soket, const HttpIstek& istek);
    void _tvAkisYaz(const std::shared_ptr<TvAkisIstemci>& istemci);
    void _tvAkisKaldir(const std::shared_ptr<TvAkisIstemci>& istemci);
    void _sesOlaylariYaz(QTcpSocket* soket, const HttpIstek& istek);
    void _akisTestiYayinla(QTcpSocket* soket, const HttpIstek& istek);

    void _tvKaresi(QTcpSocket* soket, const HttpIstek& istek, QString kimlik);
    void _canliAkis(QTcpSocket* soket, const HttpIstek& istek);
    void _kodluAkis(QTcpSocket* soket, const HttpIstek& istek);

    QTcpServer* _httpSunucu = nullptr;
    QSocketNotifier* _kabulBildirici = nullptr;
    Sayac _kabulSayaci;
    std::shared_ptr<Sayim> _sayim = std::make_shared<Sayim>();
    // Draws the waiting connection that makes room at the cap in all; made
    // at the first draw, so that a server that never reaches the cap takes
    // nothing of a test's sequence of seeds.
    std::optional<Rastgele> _kura;
    QWebSocketServer* _wsSunucu = nullptr;
    // Bytes a client sent after its handshake, held back until the room has
    // its socket and the size caps are set.
    struct WsDevri {
        QPointer<QTcpSocket> soket;
        QByteArray fazla;
    };
    std::vector<WsDevri> _wsDevirleri;
    // Live WebSockets with the connection under each, for its unsent bytes.
    struct WsIzlemi {
        QPointer<QWebSocket> ws;
        QPointer<QTcpSocket> tcp;
    };
    std::vector<WsIzlemi> _wsIzlemleri;
    Sayac _wsDenetimi;
    std::optional<qint64> _tvSayfaZamani;
    std::vector<std::shared_ptr<TvAkisIstemci>> _mjpegIstemcileri;
    // Shared with each test stream, which may outlive the server on its socket.
    std::shared_ptr<int> _testAkislari = std::make_shared<int>(0);
    std::deque<SesOlayi> _sesOlaylari;
    qint64 _sesSayac = 0;
    std::optional<QByteArray> _sonKare;
    qint64 _kareNo = 0;
    qint64 _kareDonemi = 0;
    FotoDeposu _fotolar;
    TsDagitici _ts;
    // Shared with each clip stream, which lives on its socket.
    std::shared_ptr<int> _canliAkislari = std::make_shared<int>(0);
};

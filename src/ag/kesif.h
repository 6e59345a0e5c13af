#pragma once

#include "ag/kesif_datagrami.h"
#include "ag/mdns_motoru.h"
#include "altyapi/kanca.h"
#include "altyapi/zamanlayici.h"

#include <QObject>
#include <QStringList>

#include <functional>

class MdnsYayini;
class QUdpSocket;

// Where discovery listens and sends. The program keeps the defaults; tests in
// the machine's own network point everything at loopback, so nothing is
// broadcast or multicast there.
struct KesifAgi {
    quint16 udpPortu = kesifPortu;
    QString genelYayin = QStringLiteral("255.255.255.255");
    MdnsUcu mdns;
};

// What the host and the scanner share: the machine's addresses, the broadcast
// addresses of its IPv4 networks and the multicast lock.
namespace kesif {

inline Kanca<KesifAgi()> agKancasi;
// Stands in for the platform's interface list.
inline Kanca<QStringList()> yerelIplerKancasi;

KesifAgi ag();
// Every address of every interface in the platform's order, IPv4 and IPv6,
// without loopback and link-local ones; empty when the list can't be had.
QStringList yerelIpler();
// Only the IPv4 texts (a "." and no ":").
QStringList ipv4ler(const QStringList& adresler);
// Rebuilds the one cache: "a.b.c.255" for each local IPv4 address, in order, repeats kept.
void yayinAdresleriniYenile();
const QStringList& yayinAdresleri();
// The general broadcast address, then the cache, each address once.
QStringList hedefler();
// Asks the native side for the multicast lock ("kovirta/ag"); every failure
// is swallowed. bitti runs once the answer came, always later.
void multicast(bool acik, std::function<void()> bitti = {});

}  // namespace kesif

// The host's side of discovery: the mDNS advert of the room and a UDP socket
// on 33821 that announces the room every 2 s by broadcast and answers queries.
// A start counts as one generation: a stop cancels it, so a start still
// waiting when the room closes does nothing once its wait is over.
class Kesif final : public QObject {
public:
    Kesif();
    ~Kesif() override;

    // The room's name (the first seated player's, or "Oda"), the number of
    // seated players and the password test, both read for every datagram, and
    // the port of the room. bitti runs when the start is over or cancelled.
    void yayinaBasla(const QString& ad, std::function<int()> n, int port, std::function<bool()> sifreli,
                     std::function<void()> bitti = {});
    // Registers the mDNS advert again so that "s" follows the password; only
    // while announcing.
    void yenile();
    // Stops all announcing; bitti runs once the multicast lock is released.
    void durdur(std::function<void()> bitti = {});
    // One announcement to every broadcast target.
    void duyur();

    const QString& ad() const { return _ad; }
    int port() const { return _port; }
    bool duyuruyor() const { return _duyuruda; }
    const MdnsYayini* mdnsYayini() const { return _mdnsYayini; }
    const QUdpSocket* soket() const { return _soket; }

private:
    void _kapat();
    void _mdnsBaslat(int sira = 1);
    void _mdnsDurdur();
    void _udpBaslat();
    void _istekGeldi();
    QByteArray _duyuru() const;

    QString _ad;
    int _port = odaPortu;
    std::function<bool()> _sifreliMi = [] { return false; };
    std::function<int()> _n = [] { return 0; };
    MdnsYayini* _mdnsYayini = nullptr;
    QUdpSocket* _soket = nullptr;
    Sayac _zamanlayici;
    quint64 _nesil = 0;
    bool _duyuruda = false;
};

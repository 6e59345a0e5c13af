#pragma once

#include "ag/mdns_sarmal.h"
#include "altyapi/zamanlayici.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QUdpSocket;

// Where an mDNS engine listens and where its group traffic goes. The program
// uses the defaults; tests in the machine's own network point both ends at
// loopback ports, so nothing is multicast there.
struct MdnsUcu {
    QHostAddress baglanti = QHostAddress(QHostAddress::AnyIPv4);
    quint16 baglantiPortu = 5353;
    QHostAddress grup = QHostAddress(QStringLiteral("224.0.0.251"));
    quint16 grupPortu = 5353;
    // Join the group and send on every interface that can multicast.
    bool cokluYayin = true;
};

// One answer that the daemon gave to a query.
struct MdnsKaydi {
    QString ad;
    int tur = 0;
    bool canli = false;
    QString hedef;
    quint16 port = 0;
    QHostAddress ipv4;
    QByteArray veri;
};

// One libmdnsd daemon driven by one UDP socket and one timer on the UI thread:
// datagrams go in as they arrive, what the daemon wants to send goes out at
// once and again when its next wait is over. Answers are gathered during the
// daemon's calls and handed over after them, so a handler may query again;
// the handler also runs after every read without answers.
class MdnsMotoru final : public QObject {
public:
    explicit MdnsMotoru(MdnsUcu ucu, std::function<void(const std::vector<MdnsKaydi>&)> yanitlar = {});
    ~MdnsMotoru() override;
    MdnsMotoru(const MdnsMotoru&) = delete;
    MdnsMotoru& operator=(const MdnsMotoru&) = delete;

    // An advertiser hears its own answers come back from the group, and the
    // library takes them for another host's claim on its names: it then drops
    // answers sent from the machine's own addresses.
    void kendiYanitlariniAt() { _kendiYanitlariniAt = true; }
    // Binds and joins the group; the error's text on failure.
    bool ac(QString* hata);
    MdnsSarmal* sarmal() const { return _sarmal; }
    // Sends what is due and plans the next wake-up. Call after any change.
    void gonder();
    // Sends a datagram of one's own to the group.
    void gruba(const QByteArray& paket);
    // Sends the goodbyes of every published record and closes the socket.
    void kapat();
    // Forgets every published and cached record on a fresh daemon without a
    // word on the network; the socket stays. For a name another host holds:
    // a goodbye for a record both adverts share would erase the other's too.
    void sessizceUnut();

private:
    void _oku();
    void _bosalt();
    void _yaz(const QByteArray& paket, const QHostAddress& hedef, quint16 port);
    void _yanitlariVer(bool bosDa);
    static void _yanitGeldi(void* baglam, const MdnsYanit* yanit);

    MdnsUcu _ucu;
    std::function<void(const std::vector<MdnsKaydi>&)> _yanitlar;
    MdnsSarmal* _sarmal = nullptr;
    QUdpSocket* _soket = nullptr;
    Sayac _sayac;
    std::vector<MdnsKaydi> _bekleyen;
    bool _kendiYanitlariniAt = false;
    QList<QHostAddress> _kendiAdresler;
};

#pragma once

#include "ag/mdns_motoru.h"

#include <QObject>
#include <QStringList>

// The service type of a room.
inline constexpr char mdnsHizmetTuru[] = "_kovirta._tcp.local.";

// The instance name of a room: its name with " odası", from the second try
// on "<name> (<sira>) odası". A DNS label holds at most 63 bytes and the
// library splits names at every ".", so dots become "․" (one dot leader),
// control characters go, and the room's name is cut on a character boundary
// until the whole label fits.
QString mdnsOrnekAdi(const QString& odaAdi, int sira = 1);

// The DNS-SD advert of one room: "<name>._kovirta._tcp.local." with its SRV,
// TXT "v" = "1" and "s", and an A record for each IPv4 address of the machine.
// When another host holds the name, the advert goes quietly and comes back
// under the next one, "<name> (2) odası" and on.
class MdnsYayini final : public QObject {
public:
    MdnsYayini(QString odaAdi, quint16 port, bool sifreli, QStringList ipv4ler, MdnsUcu ucu, int sira = 1);

    const QString& ornekAdi() const { return _ornekAdi; }
    int sira() const { return _sira; }
    // Binds and publishes; the error's text on failure.
    bool baslat(QString* hata);
    // Withdraws the advert with goodbye packets.
    void durdur();

private:
    void _yayinla();
    void _yanitlar();

    QString _odaAdi;
    int _sira;
    QString _ornekAdi;
    quint16 _port;
    bool _sifreli;
    QStringList _ipv4ler;
    MdnsMotoru* _motor;
};

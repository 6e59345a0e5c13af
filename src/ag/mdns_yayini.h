#pragma once

#include "ag/mdns_motoru.h"

#include <QObject>
#include <QStringList>

// The service type of a room.
inline constexpr char mdnsHizmetTuru[] = "_kovirta._tcp.local.";

// The instance name of a room: its name with " odası". A DNS label holds at
// most 63 bytes and the library splits names at every ".", so dots become
// "․" (one dot leader), control characters go, and the room's name is cut on
// a character boundary until the whole label fits.
QString mdnsOrnekAdi(const QString& odaAdi);

// The DNS-SD advert of one room: "<name>._kovirta._tcp.local." with its SRV,
// TXT "v" = "1" and "s", and an A record for each IPv4 address of the machine.
class MdnsYayini final : public QObject {
public:
    MdnsYayini(QString ornekAdi, quint16 port, bool sifreli, QStringList ipv4ler, MdnsUcu ucu);

    const QString& ornekAdi() const { return _ornekAdi; }
    // Binds and publishes; the error's text on failure.
    bool baslat(QString* hata);
    // Withdraws the advert with goodbye packets.
    void durdur();

private:
    void _yanitlar();

    QString _ornekAdi;
    quint16 _port;
    bool _sifreli;
    QStringList _ipv4ler;
    MdnsMotoru* _motor;
    bool _cakismaYazildi = false;
};

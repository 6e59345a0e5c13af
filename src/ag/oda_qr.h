#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The room link that a QR code carries: the host's private IPv4 addresses,
// the port, the room key and the room's name, as
// kovirta://oda?v=1&h=…&p=…&k=…&ad=…
class OdaQr {
public:
    static constexpr int enFazlaAdres = 6;
    static constexpr int enKucukPort = 1024;
    static constexpr int enBuyukPort = 65535;

    OdaQr(QStringList ipler, int p, QString k, QString ad);

    QStringList ipler;  // in order of preference
    int p;
    QString k;
    QString ad;  // "" when none

    // Always a text, even for an object that coz would refuse.
    QString kodla() const;
    // nullopt for anything that is not a valid room link.
    static std::optional<OdaQr> coz(const QString& metin);
    // Dotted decimal in 10/8, 172.16/12, 192.168/16, 169.254/16 or 100.64/10,
    // every number in its plain form ("010", "+10", " 10" are refused).
    static bool ozelIpv4(const QString& metin);
};

#pragma once

#include "ag/protokol.h"
#include "altyapi/json.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class QHostAddress;
struct MdnsOlayi;

// The UDP port of the discovery datagrams.
inline constexpr quint16 kesifPortu = 33821;

// One room that a scanner found.
struct OdaBilgisi {
    QString ad;  // the mDNS instance name, or the announced name with " odası"
    QString ip;  // private IPv4, the key of the room list
    int port = odaPortu;
    int n = -1;  // players seated; -1 when the source does not tell
    bool sifreli = false;

    bool operator==(const OdaBilgisi&) const = default;
};

// {"tip":"kesif_istek"}
QByteArray kesifIstegi();
// {"tip":"kesif","ad":…,"port":…,"n":…,"sifreli":…,"surum":1}
QByteArray kesifDuyurusu(const QString& ad, qint64 n, int port, bool sifreli);
// A datagram read as UTF-8 (bad sequences replaced) and then as a message;
// nullopt when it is no message.
std::optional<Json> kesifCoz(const QByteArray& veri);

// The room an announcement tells of. Anyone on the network can send one, so
// it is refused unless the sender is a private IPv4 address and the port lies
// in 1024..65535; the name is cut to a player name's length.
std::optional<OdaBilgisi> duyurudanOda(const Json& duyuru, const QHostAddress& gonderen);
// The same checks for a resolved mDNS service: its first private IPv4 address.
std::optional<OdaBilgisi> mdnstenOda(const MdnsOlayi& olay);

// The strings of an mDNS TXT record as key and value ("s=1" → "s", "1"); a
// key without "=" maps to "", a repeated key keeps its first value. Reads only
// within the record.
QHash<QString, QString> txtCoz(const QByteArray& veri);

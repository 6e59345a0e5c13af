#pragma once

#include "altyapi/json.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWebSocket;

// The room's port: the host's HTTP server (and so "/ws") listens on it,
// a join without a port dials it, an announcement without one means it.
inline constexpr quint16 odaPortu = 33820;

// The longest frame that is read, in UTF-16 code units.
inline constexpr qsizetype enUzunMesaj = 20000;
// The most UTF-8 bytes such a text can take (three per code unit). Every room
// socket is capped at this, so a longer message is refused by the socket
// before it is gathered, and the length rule runs on what fits.
inline constexpr quint64 enUzunMesajBayti = 3 * enUzunMesaj;
// What a joined device takes from its host: a whole drawing resent at once
// outgrows the cap above by far, and the host is the peer it chose.
inline constexpr qsizetype enUzunSunucuMesaji = 1 << 20;
inline constexpr quint64 enUzunSunucuMesajiBayti = 1 << 20;

// Unsent bytes a WebSocket may hold for its peer, on either side: a peer that
// doesn't read would otherwise make this device buffer without end. Past it
// the link counts as lost.
inline constexpr qint64 enFazlaBekleyenBayt = 1 << 20;

// One message as it travels: "tip" first, then the fields in their order.
QString mesaj(const QString& tip, const Json& alanlar = Json::object());

// The decoded object of a received text frame, or nullopt when the frame is
// too long, no JSON object, or has no text "tip".
std::optional<Json> mesajCoz(const QString& cerceve, qsizetype enUzun = enUzunMesaj);
// A binary frame never holds a message.
std::optional<Json> mesajCoz(const QByteArray& ikiliCerceve);

// 2n lowercase hex digits from n bytes of the platform's secure source.
QString rastgeleHex(int n);

// Caps the frames and messages the socket will gather (Qt's default is 2 GB).
void mesajSiniriKoy(QWebSocket& soket, quint64 enUzunBayt = enUzunMesajBayti);

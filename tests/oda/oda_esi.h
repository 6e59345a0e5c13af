#pragma once

// The room test peer: a room host or a joined device as a process of its own,
// driven by lines on its input, telling what happens as one JSON object a line.
#include "altyapi/json.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QCryptographicHash>
#include <QString>

#include <functional>
#include <optional>

namespace oda_esi {

struct Secenekler {
    QString rol;  // "sunucu" or "istemci"
    int port = 0;
    QString dinle = QStringLiteral("127.0.0.1");
    std::optional<QString> sifre;
    QString ad;
    qint64 olcek = 1;
    std::optional<quint64> tohum;
    QString adres;     // HOST:PORT
    QString baglanti;  // a room link's text
    bool oyna = false;
    // A joined device with the program's screens, acting by taps on them.
    bool ekran = false;
    // Discovery on the machine's real interfaces, for runs inside a network
    // namespace; without it everything stays on loopback.
    bool kesifGercek = false;
};

// One event line on the output, "olay" first.
void olay(const char* ad, const Json& alanlar = Json::object());
// The machine's monotonic clock in microseconds, the same in every process:
// the times a joined device tells with its moves and states ("saat_us").
qint64 saatUs();
// The lobby's players as the "lobi" event lists them.
Json lobiDokumu(const OyuncuListesi& oyuncular);
// Hex SHA-1 of a text's UTF-8 bytes: a state's name in the events.
inline QString ozet(const QString& metin)
{
    return QString::fromLatin1(QCryptographicHash::hash(metin.toUtf8(), QCryptographicHash::Sha1).toHex());
}
// Each line of the input, and once more an empty optional at its end.
void girdiyiDinle(std::function<void(std::optional<QString> satir)> satirGeldi);

int sunucuCalistir(const Secenekler& s);
int istemciCalistir(const Secenekler& s);
int ekranliIstemciCalistir(const Secenekler& s);

}  // namespace oda_esi

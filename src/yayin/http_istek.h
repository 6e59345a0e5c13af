#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The head of one HTTP request, as the server routes it.
struct HttpIstek {
    QByteArray yontem;  // "GET", "HEAD", …
    QByteArray hedef;   // the request target as sent
    // Path segments, each percent-decoded: "/" has none, "/oyun/" has "oyun" and "".
    QList<QString> yolParcalari;
    bool yolEgikleBiter = false;
    QByteArray sorgu;  // raw query, without "?"
    std::vector<std::pair<QByteArray, QByteArray>> basliklar;  // names lower-cased
    qsizetype basUzunlugu = 0;  // bytes up to and including the blank line
    qint64 govdeUzunlugu = 0;   // the body's Content-Length, 0 without one
    bool parcaliGovde = false;  // a body framed by Transfer-Encoding (chunked)

    std::optional<QByteArray> baslik(QByteArrayView ad) const;
    // The last value of a query parameter, decoded; nullopt when absent or malformed.
    std::optional<QString> sorguDegeri(const QString& ad) const;
    // An RFC 6455 opening handshake: GET, "Connection: upgrade", "Upgrade:
    // websocket", version 13 and a key.
    bool websocketIstegi() const;
};

enum class BasDurumu { Eksik, Tamam, Hatali, CokBuyuk };

struct BasCozumu {
    BasDurumu durum = BasDurumu::Eksik;
    HttpIstek istek;
};

// A head must fit in this many bytes; a larger one is refused unread.
inline constexpr qsizetype enBuyukBasBoyutu = 16 * 1024;

// Parses one request head as its bytes come in: each byte is parsed once,
// however small the pieces it arrives in, so a head dripped a byte at a time
// costs what it costs whole.
class HttpBasCozucu {
public:
    HttpBasCozucu();
    ~HttpBasCozucu();

    // Parses the bytes that follow those given before, up to the head's end
    // and the size cap; what lies behind either is not looked at.
    BasDurumu besle(QByteArrayView yeni);
    BasDurumu durum() const;
    // The request once the head is whole (Tamam).
    const HttpIstek& istek() const;

private:
    struct Ic;
    std::unique_ptr<Ic> _ic;
};

// Parses the request head at the start of veri, all of it at once.
BasCozumu httpBasiniCoz(QByteArrayView veri);

// Strict percent-decoding into UTF-8 text; nullopt for a bad escape or bad UTF-8.
std::optional<QString> yuzdeCoz(QByteArrayView parca, bool artiBosluktur = false);

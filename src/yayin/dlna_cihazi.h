#pragma once

#include <QByteArrayView>
#include <QHostAddress>
#include <QString>
#include <QUrl>

#include <optional>

// A media renderer found on the network, as the TV broadcast screen lists it.
struct DlnaCihazi {
    QString kimlik;  // its UDN: unique per renderer
    QString ad;
    QString ip;
    quint16 port = 0;
    // Where AVTransport requests go: an http URL on the renderer's own
    // address; empty when it offers no such service.
    QString avTransportAdresi;

    bool operator==(const DlnaCihazi&) const = default;
};

// What an answer to an SSDP search gives.
struct SsdpYaniti {
    QUrl konum;  // the device description
    QString usn;
};

// The parsers of what renderers send. Everything here comes from anyone on
// the network: sizes are capped, only http on the answering address is
// taken, and no document type (so no entity) is accepted.
namespace dlna {

inline constexpr qsizetype enBuyukXml = 128 * 1024;
inline constexpr qsizetype enBuyukDatagram = 8 * 1024;
inline constexpr qsizetype enUzunAd = 100;

// A text of a renderer as it can be shown and kept: no control or format
// characters, spaces simplified, cut to enUzunAd units.
QString adTemizle(const QString& ad);

// An "HTTP/1.1 200" search answer whose LOCATION is an http URL on the
// sender's own address; nullopt for anything else.
std::optional<SsdpYaniti> ssdpYanitiCoz(QByteArrayView datagram, const QHostAddress& gonderen);

// The renderer of a device description fetched from konum: the first media
// renderer device of the tree, else the first device with AVTransport.
// Relative control URLs are resolved against URLBase or konum; a control
// URL that leaves konum's host, or is not http, counts as no service.
// nullopt when the document is malformed, too big, declares a document type,
// or describes no renderer.
std::optional<DlnaCihazi> cihazTanimiCoz(QByteArrayView xml, const QUrl& konum);

}  // namespace dlna

/*
 * A fake UPnP media renderer on one address for tests: a UDP socket answers SSDP M-SEARCH
 * datagrams with a LOCATION taken from aramaKonumu, and a TCP server answers GET /tanim.xml with
 * the device description and POST /ctl with SOAP replies. Each control request is stored in
 * istekler with its action, headers, body and the Zamanlayici time; the reply comes from the front
 * of that action's plan queue, else from govdeler, else a generic empty response. aciktaTut,
 * gecikmeMs and the "yanitlandi" socket property decide whether a connection stays open and when
 * the reply is written.
 */
#include "sahte_tv.h"

#include "altyapi/zamanlayici.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {

// Used both as the AVTransport service type in the description and as the u namespace of generic
// SOAP responses.
const QByteArray avt = "urn:schemas-upnp-org:service:AVTransport:1";

// "&amp;" is replaced last so "&amp;lt;" becomes "&lt;", not "<".
QString xmlCoz(QString metin)
{
    metin.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    metin.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    metin.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    metin.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return metin;
}

}  // namespace

// Both sockets take port 0; konum reads httpPort, so listen must come before aramaKonumu is set.
// aramaKonumu is a separate copy, so a test can point SSDP replies elsewhere.
SahteTv::SahteTv(const QHostAddress& adres)
    : _adres(adres), _udp(new QUdpSocket(this)), _http(new QTcpServer(this))
{
    _udp->bind(adres, 0);
    _http->listen(adres, 0);
    connect(_udp, &QUdpSocket::readyRead, this, &SahteTv::_ara);
    connect(_http, &QTcpServer::newConnection, this, &SahteTv::_baglanti);
    aramaKonumu = konum();
    // The AVTransport controlURL is relative ("ctl") while the other URLs are absolute, and _oku
    // serves only "/ctl", so a client reaches it only by resolving it against the description's
    // location.
    tanim = "<?xml version=\"1.0\"?>\n"
            "<root xmlns=\"urn:schemas-upnp-org:device-1-0\">"
            "<specVersion><major>1</major><minor>0</minor></specVersion>"
            "<device><deviceType>urn:schemas-upnp-org:device:MediaRenderer:1</deviceType>"
            "<friendlyName>Sahte TV</friendlyName><UDN>uuid:sahte-tv-1</UDN>"
            "<serviceList>"
            "<service><serviceType>urn:schemas-upnp-org:service:RenderingControl:1</serviceType>"
            "<serviceId>urn:upnp-org:serviceId:RenderingControl</serviceId><SCPDURL>/rc.xml</SCPDURL>"
            "<controlURL>/rc</controlURL><eventSubURL>/rc/olay</eventSubURL></service>"
            "<service><serviceType>" + avt + "</serviceType>"
            "<serviceId>urn:upnp-org:serviceId:AVTransport</serviceId><SCPDURL>/avt.xml</SCPDURL>"
            "<controlURL>ctl</controlURL><eventSubURL>/avt/olay</eventSubURL></service>"
            "</serviceList></device></root>";
}

SahteTv::~SahteTv() = default;

quint16 SahteTv::udpPort() const
{
    return _udp->localPort();
}

quint16 SahteTv::httpPort() const
{
    return _http->serverPort();
}

QString SahteTv::konum() const
{
    return QStringLiteral("http://%1:%2/tanim.xml").arg(_adres.toString()).arg(httpPort());
}

QString SahteTv::kontrolAdresi() const
{
    return QStringLiteral("http://%1:%2/ctl").arg(_adres.toString()).arg(httpPort());
}

DlnaCihazi SahteTv::cihaz() const
{
    return {QStringLiteral("uuid:sahte-tv-1"), QStringLiteral("Sahte TV"), _adres.toString(), httpPort(),
            kontrolAdresi()};
}

QStringList SahteTv::eylemler() const
{
    QStringList liste;
    for (const SoapIstegi& istek : istekler)
        liste << istek.eylem;
    return liste;
}

// Scans newest first, so the result is the CurrentURI of the latest SetAVTransportURI, with XML
// escapes undone; empty when none was sent.
QString SahteTv::sonAdres() const
{
    static const QRegularExpression uri(QStringLiteral("<CurrentURI>([^<]*)</CurrentURI>"));
    for (auto i = istekler.rbegin(); i != istekler.rend(); ++i)
        if (i->eylem == u"SetAVTransportURI")
            return xmlCoz(uri.match(QString::fromUtf8(i->govde)).captured(1));
    return {};
}

void SahteTv::_ara()
{
    // Drains every queued datagram; anything not an M-SEARCH discover is skipped and not counted
    // in aramalar.
    while (_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _udp->receiveDatagram();
        if (!datagram.data().startsWith("M-SEARCH * HTTP/1.1\r\n") || !datagram.data().contains("ssdp:discover"))
            continue;
        ++aramalar;
        const QByteArray yanit = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=100\r\nEXT:\r\nLOCATION: "
                                 + aramaKonumu.toUtf8()
                                 + "\r\nSERVER: Linux UPnP/1.0 SahteTv/1\r\n"
                                   "ST: urn:schemas-upnp-org:device:MediaRenderer:1\r\n"
                                   "USN: uuid:sahte-tv-1::urn:schemas-upnp-org:device:MediaRenderer:1\r\n\r\n";
        // The reply is unicast back to the sender's address and port.
        _udp->writeDatagram(yanit, datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()));
    }
}

void SahteTv::_baglanti()
{
    // Takes every pending connection; each socket deletes itself once disconnected.
    while (QTcpSocket* soket = _http->nextPendingConnection()) {
        connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
        connect(soket, &QTcpSocket::readyRead, this, [this, soket] { _oku(soket); });
    }
}

void SahteTv::_oku(QTcpSocket* soket)
{
    // peek leaves bytes in the socket, so an incomplete request stays buffered until the next
    // readyRead; at most 1 MiB is looked at.
    const QByteArray tampon = soket->peek(1 << 20);
    const qsizetype bitis = tampon.indexOf("\r\n\r\n");
    if (bitis < 0)
        return;
    const QList<QByteArray> satirlar = tampon.left(bitis).split('\n');
    const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
    QByteArray soapAction;
    QByteArray icerikTuru;
    qsizetype uzunluk = 0;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        // A line without a colon gives -1, making the whole line the name, which matches none of
        // the three headers.
        const qsizetype iki = satirlar[i].indexOf(':');
        const QByteArray ad = satirlar[i].left(iki).trimmed().toLower();
        const QByteArray deger = satirlar[i].mid(iki + 1).trimmed();
        if (ad == "content-length")
            uzunluk = deger.toLongLong();
        else if (ad == "soapaction")
            soapAction = deger;
        else if (ad == "content-type")
            icerikTuru = deger;
    }
    // Waits for the whole body: with the blank line at 100 and Content-Length 50, 154 bytes are
    // needed.
    if (tampon.size() < bitis + 4 + uzunluk)
        return;
    // Consumes exactly one request, then stops reading so later bytes start no new request until
    // the keep-alive path in _yanitla reconnects.
    soket->read(bitis + 4 + uzunluk);
    disconnect(soket, &QTcpSocket::readyRead, this, nullptr);
    const QByteArray yol = ilk.value(1);

    if (ilk.value(0) == "GET" && yol == "/tanim.xml") {
        ++tanimIstekleri;
        _yanitla(soket, 200, tanim);
        return;
    }
    if (ilk.value(0) != "POST" || yol != "/ctl") {
        _yanitla(soket, 404, {});
        return;
    }
    // The action is the text after '#' in SOAPACTION, quotes removed, e.g. "…AVTransport:1#Play"
    // gives Play; with no '#' the whole value is used.
    const QString eylem = QString::fromUtf8(soapAction.mid(soapAction.indexOf('#') + 1)).remove(u'"');
    istekler.push_back({eylem, soapAction, icerikTuru, tampon.mid(bitis + 4, uzunluk), Zamanlayici::ben().simdi()});
    // A second request on a kept-open connection that already got a reply is still recorded, then
    // the connection is dropped without a reply.
    if (soket->property("yanitlandi").toBool()) {
        soket->abort();
        soket->deleteLater();
        return;
    }
    Yanit ne = Yanit::Tamam;
    // operator[] creates an empty queue for an unknown action; with nothing planned the reply is
    // Tamam.
    if (auto& sira = plan[eylem]; !sira.empty()) {
        ne = sira.front();
        sira.pop_front();
    }
    switch (ne) {
    // No reply is ever written and the socket stays open with readyRead already disconnected.
    case Yanit::Sessiz:
        return;
    case Yanit::Kapat:
        soket->abort();
        soket->deleteLater();
        return;
    case Yanit::Hata:
        _yanitla(soket, 500,
                 "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                 "<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring></s:Fault>"
                 "</s:Body></s:Envelope>");
        return;
    case Yanit::Buyuk:
        // 200 KiB of non-XML filler in a 200 reply.
        _yanitla(soket, 200, QByteArray(200 * 1024, 'x'));
        return;
    case Yanit::Tamam:
        break;
    }
    // A body set in govdeler for this action replaces the generic empty response.
    const auto govde = govdeler.find(eylem);
    _yanitla(soket, 200,
             govde != govdeler.end()
                 ? govde->second
                 : "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                   "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:"
                       + eylem.toUtf8() + "Response xmlns:u=\"" + avt + "\"></u:" + eylem.toUtf8()
                       + "Response></s:Body></s:Envelope>");
}

void SahteTv::_yanitla(QTcpSocket* soket, int durum, const QByteArray& govde)
{
    // Any status other than 200 gets the reason text "Error".
    const QByteArray yanit = "HTTP/1.1 " + QByteArray::number(durum) + (durum == 200 ? " OK" : " Error")
                             + "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nContent-Length: "
                             + QByteArray::number(govde.size())
                             + (aciktaTut ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n") + govde;
    // QPointer lets a delayed send skip a socket deleted meanwhile.
    const auto gonder = [this, soket = QPointer<QTcpSocket>(soket), yanit] {
        if (!soket)
            return;
        soket->write(yanit);
        if (!aciktaTut) {
            soket->disconnectFromHost();
            return;
        }
        soket->setProperty("yanitlandi", true);
        // Re-arms reading so the kept-open connection can carry another request.
        connect(soket, &QTcpSocket::readyRead, this, [this, s = soket.data()] { _oku(s); });
    };
    // With a delay the reply is sent later through Zamanlayici; otherwise it is written at once.
    if (gecikmeMs > 0)
        Zamanlayici::ben().birKez(gecikmeMs, gonder);
    else
        gonder();
}

/*
 * Parses what renderers send during discovery: an SSDP search answer and the device description
 * XML it points to. Both parsers accept only http URLs whose host is a literal IP address equal to
 * the expected one; a host name or any other address is refused. cihazTanimiCoz reads the XML in
 * one streaming pass into a flat list of devices and their services while tracking nesting. It
 * then picks a renderer and resolves its control URL. adTemizle cleans the friendly name that is
 * shown.
 */
#include "yayin/dlna_cihazi.h"

#include "altyapi/metin_kes.h"

#include <QList>
#include <QXmlStreamReader>

#include <vector>

namespace {

const QString ortamOynatici = QStringLiteral("urn:schemas-upnp-org:device:MediaRenderer:");
const QString avTransport = QStringLiteral("urn:schemas-upnp-org:service:AVTransport:");

bool ayniAdreste(const QUrl& url, const QHostAddress& adres)
{
    if (!url.isValid() || url.scheme().compare(u"http", Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return false;
    const QHostAddress konak(url.host());
    return !konak.isNull() && konak.isEqual(adres, QHostAddress::ConvertV4MappedToIPv4);
}

struct Servis {
    QString tur;
    QString kontrol;
};

struct Aygit {
    QString tur;
    QString ad;
    QString udn;
    std::vector<Servis> servisler;

    // The first service whose type begins with the AVTransport URN, of any version; the control
    // URL it gives may be empty.
    std::optional<QString> avTransportKontrolu() const
    {
        for (const Servis& servis : servisler)
            if (servis.tur.startsWith(avTransport))
                return servis.kontrol;
        return std::nullopt;
    }
};

}  // namespace

std::optional<SsdpYaniti> dlna::ssdpYanitiCoz(QByteArrayView datagram, const QHostAddress& gonderen)
{
    // Checked before any copy or split of the datagram.
    if (datagram.size() > enBuyukDatagram)
        return std::nullopt;
    // Split on LF only; the CR that ends each CRLF line goes with the trimmed() calls below.
    const QList<QByteArray> satirlar = datagram.toByteArray().split('\n');
    const QList<QByteArray> durum = satirlar.value(0).trimmed().split(' ');
    // "HTTP/1.1 200 OK" splits into three words; the version is compared case-insensitively and
    // the status must be exactly "200".
    if (durum.size() < 2 || !durum[0].toUpper().startsWith("HTTP/1.") || durum[1] != "200")
        return std::nullopt;
    SsdpYaniti yanit;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray& satir = satirlar[i];
        // A line with no colon, or one starting with a colon, is skipped; names are lower-cased,
        // so "LOCATION" and "Location" both match, and a later duplicate overwrites an earlier
        // one.
        const qsizetype iki = satir.indexOf(':');
        if (iki <= 0)
            continue;
        const QByteArray ad = satir.left(iki).trimmed().toLower();
        const QString deger = QString::fromUtf8(satir.mid(iki + 1).trimmed());
        // In StrictMode a malformed URL becomes invalid and then fails ayniAdreste below.
        if (ad == "location")
            yanit.konum = QUrl(deger, QUrl::StrictMode);
        else if (ad == "usn")
            yanit.usn = deger;
    }
    if (!ayniAdreste(yanit.konum, gonderen))
        return std::nullopt;
    return yanit;
}

std::optional<DlnaCihazi> dlna::cihazTanimiCoz(QByteArrayView xml, const QUrl& konum)
{
    // konum itself supplies the expected address; a konum with a host name gives a null address
    // and is refused by the check that follows.
    const QHostAddress sahibi(konum.host());
    if (xml.size() > enBuyukXml || !ayniAdreste(konum, sahibi))
        return std::nullopt;

    QXmlStreamReader okuyucu(xml.toByteArray());
    std::vector<Aygit> aygitlar;      // in document order
    // Indices rather than pointers, because emplace_back on aygitlar may reallocate it.
    std::vector<std::size_t> acik;    // the devices around the current element
    std::vector<QString> yol;         // the names of the open elements
    QString urlTabani;
    while (!okuyucu.atEnd()) {
        switch (okuyucu.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // Any DTD or entity reference rejects the whole document, so no entity is ever
            // expanded.
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            const QString ad = okuyucu.name().toString();
            // The parent's name; a device nested in another device's deviceList gets its own entry
            // in aygitlar.
            const QString ust = yol.empty() ? QString() : yol.back();
            if (ad == u"device") {
                aygitlar.emplace_back();
                acik.push_back(aygitlar.size() - 1);
            } else if (ad == u"service" && !acik.empty() && ust == u"serviceList") {
                aygitlar[acik.back()].servisler.emplace_back();
            } else if ((ad == u"URLBase" && yol.size() == 1)
                       || (ust == u"device" && (ad == u"deviceType" || ad == u"friendlyName" || ad == u"UDN"))
                       || (ust == u"service" && (ad == u"serviceType" || ad == u"controlURL"))) {
                // readElementText fails if the element has a child element; hasError then rejects
                // the document.
                const QString metin = okuyucu.readElementText().trimmed();
                if (okuyucu.hasError())
                    return std::nullopt;
                if (ad == u"URLBase") {
                    urlTabani = metin;
                } else if (ust == u"device") {
                    Aygit& aygit = aygitlar[acik.back()];
                    (ad == u"deviceType" ? aygit.tur : ad == u"friendlyName" ? aygit.ad : aygit.udn) = metin;
                } else if (!acik.empty() && !aygitlar[acik.back()].servisler.empty()) {
                    Servis& servis = aygitlar[acik.back()].servisler.back();
                    (ad == u"serviceType" ? servis.tur : servis.kontrol) = metin;
                }
                // The name is not pushed, because no EndElement will come to pop it.
                continue;  // readElementText has consumed the end of the element
            }
            yol.push_back(ad);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The reader itself enforces matching tags, so popping blindly keeps yol in step.
            if (okuyucu.name() == u"device" && !acik.empty())
                acik.pop_back();
            if (!yol.empty())
                yol.pop_back();
            break;
        default:
            break;
        }
    }
    if (okuyucu.hasError())
        return std::nullopt;

    // Two passes: a device typed as a MediaRenderer wins over an earlier device that merely has
    // AVTransport. For example, with a root device carrying AVTransport and an embedded
    // MediaRenderer, the embedded one is chosen.
    const Aygit* secilen = nullptr;
    for (const Aygit& aygit : aygitlar)
        if (!secilen && aygit.tur.startsWith(ortamOynatici))
            secilen = &aygit;
    for (const Aygit& aygit : aygitlar)
        if (!secilen && aygit.avTransportKontrolu())
            secilen = &aygit;
    if (!secilen)
        return std::nullopt;

    DlnaCihazi cihaz;
    cihaz.ip = sahibi.toString();
    // Port 80 when konum names none.
    cihaz.port = static_cast<quint16>(konum.port(80));
    // Without a UDN the description's URL serves as the id; a UDN is cut by ilkBirimler to 256
    // units.
    cihaz.kimlik = secilen->udn.isEmpty() ? konum.toString() : ilkBirimler(secilen->udn, 256);
    cihaz.ad = dlna::adTemizle(secilen->ad);
    if (cihaz.ad.isEmpty())
        cihaz.ad = cihaz.ip;
    if (const std::optional<QString> kontrol = secilen->avTransportKontrolu(); kontrol && !kontrol->isEmpty()) {
        // A URLBase that fails strict parsing gives an invalid base, which fails ayniAdreste and
        // leaves no control address.
        const QUrl taban = urlTabani.isEmpty() ? konum : QUrl(urlTabani, QUrl::StrictMode);
        const QUrl adres = taban.resolved(QUrl(*kontrol, QUrl::StrictMode));
        if (ayniAdreste(taban, sahibi) && ayniAdreste(adres, sahibi))
            cihaz.avTransportAdresi = adres.toString(QUrl::FullyEncoded);
    }
    return cihaz;
}

QString dlna::adTemizle(const QString& ad)
{
    QString temiz;
    for (const QChar c : ad) {
        // Control characters such as tab and newline become spaces that simplified() then
        // collapses, and format characters such as zero-width ones vanish; the cut comes after
        // simplifying.
        if (c.category() == QChar::Other_Control)
            temiz += u' ';
        else if (c.category() != QChar::Other_Format)
            temiz += c;
    }
    return ilkBirimler(temiz.simplified(), dlna::enUzunAd);
}

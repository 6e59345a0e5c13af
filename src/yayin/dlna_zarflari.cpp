/*
 * Builds the SOAP request bodies for a renderer's AVTransport service. zarf wraps an action and
 * its arguments in the envelope, with instance 0. adresZarfi adds SetAVTransportURI's arguments: a
 * URI and a DIDL-Lite item that describes it. The DIDL-Lite text is escaped once more as a whole,
 * because it travels as the text of CurrentURIMetaData.
 */
#include "yayin/dlna_zarflari.h"

namespace {

const QString zarfBasi = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\""
    " s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>");
const QString zarfSonu = QStringLiteral("</s:Body></s:Envelope>");

QString zarf(const QString& eylem, const QString& argumanlar)
{
    // For example, zarf("Stop", "") gives the envelope head, then <u:Stop
    // …><InstanceID>0</InstanceID></u:Stop>, then the closing tags; eylem and argumanlar are
    // inserted as they are.
    return zarfBasi + QStringLiteral("<u:%1 xmlns:u=\"urn:schemas-upnp-org:service:AVTransport:1\">").arg(eylem)
           + QStringLiteral("<InstanceID>0</InstanceID>") + argumanlar + QStringLiteral("</u:%1>").arg(eylem)
           + zarfSonu;
}

QString adresZarfi(const QString& url, const QString& baslik, const QString& sinif, const QString& protokol)
{
    // baslik, sinif and protokol go in as they are, and only url is escaped here. An & in the url
    // becomes &amp; inside res, and &amp;amp; once the whole DIDL is escaped below; a renderer
    // that unescapes the metadata text reads &amp; back.
    const QString didl =
        QStringLiteral("<DIDL-Lite xmlns=\"urn:schemas-upnp-org:metadata-1-0/DIDL-Lite/\""
                       " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
                       " xmlns:upnp=\"urn:schemas-upnp-org:metadata-1-0/upnp/\">"
                       "<item id=\"1\" parentID=\"0\" restricted=\"1\">")
        + QStringLiteral("<dc:title>") + baslik + QStringLiteral("</dc:title>") + QStringLiteral("<upnp:class>")
        + sinif + QStringLiteral("</upnp:class>") + QStringLiteral("<res protocolInfo=\"") + protokol
        + QStringLiteral("\">") + dlna::xml(url) + QStringLiteral("</res></item></DIDL-Lite>");
    return zarf(QStringLiteral("SetAVTransportURI"), QStringLiteral("<CurrentURI>") + dlna::xml(url)
                                                         + QStringLiteral("</CurrentURI><CurrentURIMetaData>")
                                                         + dlna::xml(didl) + QStringLiteral("</CurrentURIMetaData>"));
}

}  // namespace

QString dlna::xml(const QString& metin)
{
    QString sonuc = metin;
    // & goes first; otherwise the & of each new entity would be escaped again, and "<" would end
    // as "&amp;lt;".
    sonuc.replace(u'&', QStringLiteral("&amp;"));
    sonuc.replace(u'<', QStringLiteral("&lt;"));
    sonuc.replace(u'>', QStringLiteral("&gt;"));
    sonuc.replace(u'"', QStringLiteral("&quot;"));
    return sonuc;
}

QString dlna::fotoZarfi(const QString& url)
{
    return adresZarfi(url, QStringLiteral("Kovirta"), QStringLiteral("object.item.imageItem.photo"),
                      QStringLiteral("http-get:*:image/jpeg:DLNA.ORG_PN=JPEG_LRG;DLNA.ORG_OP=00;"
                                     "DLNA.ORG_FLAGS=00d00000000000000000000000000000"));
}

QString dlna::videoZarfi(const QString& url, const QString& mod)
{
    // Only "b" selects the transport stream type; any other mode, empty included, gives
    // video/mpeg.
    const QString tur = mod == u"b" ? QStringLiteral("video/vnd.dlna.mpeg-tts") : QStringLiteral("video/mpeg");
    return adresZarfi(url, QStringLiteral("Kovirta Canli"), QStringLiteral("object.item.videoItem"),
                      QStringLiteral("http-get:*:") + tur
                          + QStringLiteral(":DLNA.ORG_OP=00;DLNA.ORG_CI=0;DLNA.ORG_FLAGS=01700000000000000000000000000000"));
}

QString dlna::standartIstek(const QString& eylem)
{
    // Only Play carries an argument; every other action has just the InstanceID.
    return zarf(eylem, eylem == u"Play" ? QStringLiteral("<Speed>1</Speed>") : QString());
}

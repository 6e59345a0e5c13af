// What the DLNA control point writes (SOAP and DIDL-Lite bodies) and what it
// reads from the network (search answers, device descriptions).
#include "yayin/dlna_cihazi.h"
#include "yayin/dlna_zarflari.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Every expected envelope starts with this prefix: the XML declaration, the SOAP Envelope with its
// encodingStyle, and an opened Body; each one ends with "</s:Body></s:Envelope>".
const QString zarfBasi = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>");

// xmllint, a parser the project did not write, reads the text as XML.
void xmllintKabulEder(const QString& metin)
{
    // GTEST_SKIP here returns only from this helper, so a calling loop keeps going and its own
    // ustVeri checks still run.
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        GTEST_SKIP() << "xmllint yok (libxml2-utils, scripts/kur.sh)";
    QProcess xmllint;
    // "--noout" makes xmllint only check the text and print nothing, and "-" makes it read the
    // document from standard input.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
    ASSERT_TRUE(xmllint.waitForStarted());
    xmllint.write(metin.toUtf8());
    // Closing the write channel gives xmllint end of input; without it xmllint keeps waiting and
    // waitForFinished runs out its default 30 seconds.
    xmllint.closeWriteChannel();
    ASSERT_TRUE(xmllint.waitForFinished());
    // Exit code 0 means the text is well-formed XML; on failure the message carries xmllint's
    // complaint and the text it read.
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString() << metin.toStdString();
}

// The text of CurrentURIMetaData as a receiver unescapes it.
QString ustVeri(const QString& zarf)
{
    // readElementText resolves entities, so the escaped "&lt;DIDL-Lite" inside the envelope comes
    // back as a "<DIDL-Lite" document, the way a receiver reads it.
    QXmlStreamReader okuyucu(zarf);
    while (!okuyucu.atEnd())
        if (okuyucu.readNext() == QXmlStreamReader::StartElement && okuyucu.name() == u"CurrentURIMetaData")
            return okuyucu.readElementText();
    // Also reached when the reader stops on an error, since atEnd is then true, so a broken
    // envelope yields an empty string.
    return {};
}

// Building blocks for device descriptions that each case joins in its own order.
const QByteArray tanimBasi = "<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\">";
// Left open on purpose: each case appends its own controlURL and the closing "</service>".
const QByteArray avt = "<service><serviceType>urn:schemas-upnp-org:service:AVTransport:1</serviceType>";
// A complete RenderingControl service, used to check that it is never taken for the AVTransport
// one.
const QByteArray rc = "<service><serviceType>urn:schemas-upnp-org:service:RenderingControl:1</serviceType>"
                      "<controlURL>/rc</controlURL></service>";
const QByteArray oynatici = "<deviceType>urn:schemas-upnp-org:device:MediaRenderer:1</deviceType>";

}  // namespace

// The photo envelope is compared whole: the URL has nothing to escape, so it appears as is in
// CurrentURI and again in the escaped res element, with title Kovirta, a photo class and a
// JPEG_LRG protocolInfo.
TEST(DlnaZarflari, FotoZarfiHarfiHarfine)
{
    const QString url = QStringLiteral("http://192.168.1.20:33820/f/0123456789abcdef.jpg");
    const QString beklenen =
        zarfBasi
        + QStringLiteral(
            "<u:SetAVTransportURI xmlns:u=\"urn:schemas-upnp-org:service:AVTransport:1\"><InstanceID>0</InstanceID>"
            "<CurrentURI>http://192.168.1.20:33820/f/0123456789abcdef.jpg</CurrentURI><CurrentURIMetaData>"
            "&lt;DIDL-Lite xmlns=&quot;urn:schemas-upnp-org:metadata-1-0/DIDL-Lite/&quot; "
            "xmlns:dc=&quot;http://purl.org/dc/elements/1.1/&quot; "
            "xmlns:upnp=&quot;urn:schemas-upnp-org:metadata-1-0/upnp/&quot;&gt;"
            "&lt;item id=&quot;1&quot; parentID=&quot;0&quot; restricted=&quot;1&quot;&gt;"
            "&lt;dc:title&gt;Kovirta&lt;/dc:title&gt;&lt;upnp:class&gt;object.item.imageItem.photo&lt;/upnp:class&gt;"
            "&lt;res protocolInfo=&quot;http-get:*:image/jpeg:DLNA.ORG_PN=JPEG_LRG;DLNA.ORG_OP=00;"
            "DLNA.ORG_FLAGS=00d00000000000000000000000000000&quot;&gt;"
            "http://192.168.1.20:33820/f/0123456789abcdef.jpg&lt;/res&gt;&lt;/item&gt;&lt;/DIDL-Lite&gt;"
            "</CurrentURIMetaData></u:SetAVTransportURI></s:Body></s:Envelope>");
    EXPECT_EQ(dlna::fotoZarfi(url), beklenen);
}

// The mode only picks the MIME type in protocolInfo: "b" gives video/vnd.dlna.mpeg-tts, while "a",
// the unknown "x" and an empty mode all give video/mpeg; title, class and flags stay the same.
TEST(DlnaZarflari, VideoZarflariVeCiftKacis)
{
    // A URL with every character that needs escaping: escaped once in
    // CurrentURI, twice inside the metadata.
    const QString url = QStringLiteral("http://10.0.0.1:5/yayin.ts?s=1&q=\"<x>'");
    // Worked example of one escape: "&" becomes "&amp;", the quote "&quot;", "<" "&lt;", ">"
    // "&gt;", and the apostrophe stays as it is.
    const QString tekKacis = QStringLiteral("http://10.0.0.1:5/yayin.ts?s=1&amp;q=&quot;&lt;x&gt;'");
    // The metadata is itself escaped into the envelope, so the already escaped URL is escaped
    // again: "&amp;" becomes "&amp;amp;", "&quot;" becomes "&amp;quot;".
    const QString ciftKacis = QStringLiteral("http://10.0.0.1:5/yayin.ts?s=1&amp;amp;q=&amp;quot;&amp;lt;x&amp;gt;'");
    const struct {
        QString mod;
        QString tur;
    } durumlar[] = {{QStringLiteral("a"), QStringLiteral("video/mpeg")},
                    {QStringLiteral("b"), QStringLiteral("video/vnd.dlna.mpeg-tts")},
                    {QStringLiteral("x"), QStringLiteral("video/mpeg")},
                    {QString(), QStringLiteral("video/mpeg")}};
    for (const auto& d : durumlar) {
        const QString beklenen =
            zarfBasi
            + QStringLiteral("<u:SetAVTransportURI xmlns:u=\"urn:schemas-upnp-org:service:AVTransport:1\">"
                             "<InstanceID>0</InstanceID><CurrentURI>")
            + tekKacis
            + QStringLiteral("</CurrentURI><CurrentURIMetaData>"
                             "&lt;DIDL-Lite xmlns=&quot;urn:schemas-upnp-org:metadata-1-0/DIDL-Lite/&quot; "
                             "xmlns:dc=&quot;http://purl.org/dc/elements/1.1/&quot; "
                             "xmlns:upnp=&quot;urn:schemas-upnp-org:metadata-1-0/upnp/&quot;&gt;"
                             "&lt;item id=&quot;1&quot; parentID=&quot;0&quot; restricted=&quot;1&quot;&gt;"
                             "&lt;dc:title&gt;Kovirta Canli&lt;/dc:title&gt;"
                             "&lt;upnp:class&gt;object.item.videoItem&lt;/upnp:class&gt;"
                             "&lt;res protocolInfo=&quot;http-get:*:")
            + d.tur
            + QStringLiteral(":DLNA.ORG_OP=00;DLNA.ORG_CI=0;DLNA.ORG_FLAGS=01700000000000000000000000000000&quot;&gt;")
            + ciftKacis
            + QStringLiteral("&lt;/res&gt;&lt;/item&gt;&lt;/DIDL-Lite&gt;</CurrentURIMetaData>"
                             "</u:SetAVTransportURI></s:Body></s:Envelope>");
        // The mode is streamed into the failure message so that a mismatch names its case.
        EXPECT_EQ(dlna::videoZarfi(url, d.mod), beklenen) << d.mod.toStdString();
    }
}

// Each standard request is an AVTransport action on InstanceID 0 with no other arguments, except
// Play, which adds Speed 1.
TEST(DlnaZarflari, StandartIstekler)
{
    // Shared tail of the opening tag: the AVTransport namespace, then InstanceID 0.
    const QString u = QStringLiteral(" xmlns:u=\"urn:schemas-upnp-org:service:AVTransport:1\"><InstanceID>0</InstanceID>");
    const QString son = QStringLiteral("</s:Body></s:Envelope>");
    EXPECT_EQ(dlna::standartIstek(QStringLiteral("Stop")), zarfBasi + "<u:Stop" + u + "</u:Stop>" + son);
    EXPECT_EQ(dlna::standartIstek(QStringLiteral("Play")),
              zarfBasi + "<u:Play" + u + "<Speed>1</Speed></u:Play>" + son);
    EXPECT_EQ(dlna::standartIstek(QStringLiteral("GetTransportInfo")),
              zarfBasi + "<u:GetTransportInfo" + u + "</u:GetTransportInfo>" + son);
    EXPECT_EQ(dlna::standartIstek(QStringLiteral("GetPositionInfo")),
              zarfBasi + "<u:GetPositionInfo" + u + "</u:GetPositionInfo>" + son);
}

TEST(DlnaZarflari, XmlKacisSirasi)
{
    // Every one of the four special characters is escaped, while the apostrophe is not.
    EXPECT_EQ(dlna::xml(QStringLiteral("a&b<c>d\"e'f")), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e'f"));
    // "&" goes first, so an escape already in the text is escaped again.
    EXPECT_EQ(dlna::xml(QStringLiteral("&lt;")), QStringLiteral("&amp;lt;"));
    // Empty text stays empty.
    EXPECT_EQ(dlna::xml(QString()), QString());
}

// A parser outside the project must accept every body the control point sends, and also the DIDL
// document a receiver gets after one round of unescaping.
TEST(DlnaZarflari, XmllintHerGovdeyiVeDidlBelgesiniKabulEder)
{
    // The URL holds "&", quotes and angle brackets, so any missing escape would break the XML.
    const QString url = QStringLiteral("http://10.0.0.1:5/canli.ts?m=b&x=\"<1>\"");
    const QStringList zarflar = {
        dlna::fotoZarfi(url),
        dlna::videoZarfi(url, QStringLiteral("a")),
        dlna::videoZarfi(url, QStringLiteral("b")),
        dlna::standartIstek(QStringLiteral("Stop")),
        dlna::standartIstek(QStringLiteral("Play")),
        dlna::standartIstek(QStringLiteral("GetTransportInfo")),
        dlna::standartIstek(QStringLiteral("GetPositionInfo")),
    };
    for (const QString& zarf : zarflar) {
        xmllintKabulEder(zarf);
        // Only the photo and video envelopes carry metadata; the standard requests are checked by
        // xmllint alone.
        if (zarf.contains(u"CurrentURIMetaData")) {
            const QString didl = ustVeri(zarf);
            // After one unescape the metadata must start as a DIDL-Lite element; the assert stops
            // this test before xmllint gets a wrong document.
            ASSERT_TRUE(didl.startsWith(u"<DIDL-Lite ")) << didl.toStdString();
            // Passing here shows the doubled escaping of the URL leaves the inner document
            // well-formed.
            xmllintKabulEder(didl);
            // The URL comes back whole from the metadata's res element.
            EXPECT_TRUE(didl.contains(QStringLiteral(">") + dlna::xml(url) + QStringLiteral("</res>"))) << didl.toStdString();
        }
    }
}

// An answer counts only with a 200 status line and a LOCATION header holding a plain http URL
// whose host is the sender's own address; the header name matches in any case.
TEST(DlnaAyristirma, AramaYanitlari)
{
    const QHostAddress gonderen(QStringLiteral("10.1.2.3"));
    // Every answer here is parsed as if it came from 10.1.2.3.
    const auto coz = [&](const QByteArray& metin) { return dlna::ssdpYanitiCoz(metin, gonderen); };
    // Lower-case "location" and an unrelated Cache-Control header must not stop the parse.
    const auto yanit = coz("HTTP/1.1 200 OK\r\nCache-Control: max-age=1800\r\nlocation: http://10.1.2.3:49152/d.xml\r\n"
                           "USN: uuid:x::urn:schemas-upnp-org:device:MediaRenderer:1\r\n\r\n");
    ASSERT_TRUE(yanit.has_value());
    EXPECT_EQ(yanit->konum, QUrl(QStringLiteral("http://10.1.2.3:49152/d.xml")));
    EXPECT_EQ(yanit->usn, QStringLiteral("uuid:x::urn:schemas-upnp-org:device:MediaRenderer:1"));
    // Bare line feeds, no port.
    EXPECT_TRUE(coz("HTTP/1.1 200 OK\nLOCATION: http://10.1.2.3/d.xml\n\n").has_value());

    // Each of these must give no answer at all: wrong host, a host name, another scheme, an
    // oversized datagram, a non-200 status, a NOTIFY, no LOCATION, and empty input.
    const QByteArray reddedilenler[] = {
        "HTTP/1.1 200 OK\r\nLOCATION: http://10.1.2.4:80/d.xml\r\n\r\n",      // another address
        "HTTP/1.1 200 OK\r\nLOCATION: http://tv.local:80/d.xml\r\n\r\n",      // a name, not the address
        "HTTP/1.1 200 OK\r\nLOCATION: https://10.1.2.3:443/d.xml\r\n\r\n",    // not http
        "HTTP/1.1 200 OK\r\nLOCATION: file:///etc/passwd\r\n\r\n",
        "HTTP/1.1 200 OK\r\nLOCATION: http://user@10.1.2.3:80/\r\n\r\n" + QByteArray(9000, 'x'),  // too big
        "HTTP/1.1 404 Not Found\r\nLOCATION: http://10.1.2.3/d.xml\r\n\r\n",
        "NOTIFY * HTTP/1.1\r\nLOCATION: http://10.1.2.3/d.xml\r\n\r\n",
        "HTTP/1.1 200 OK\r\n\r\n",
        "",
    };
    // Only the first 80 bytes go into the message, since one input carries 9000 extra bytes.
    for (const QByteArray& metin : reddedilenler)
        EXPECT_FALSE(coz(metin).has_value()) << metin.left(80).constData();
}

// Resolves the AVTransport control URL against URLBase or else the description's own location; a
// URL on another host or scheme leaves the renderer listed with an empty address, while a
// non-renderer, any DOCTYPE, broken or oversized XML yields no device.
TEST(DlnaAyristirma, CihazTanimlari)
{
    // The base for relative URLs: "ctl/avt" replaces the last segment tanim.xml and becomes
    // /aygit/ctl/avt.
    const QUrl konum(QStringLiteral("http://10.1.2.3:49152/aygit/tanim.xml"));
    const struct {
        const char* ad;
        QByteArray xml;
        // An empty string, unlike nullptr, expects a device whose AVTransport address is empty.
        const char* adres;  // nullptr: no renderer at all
        // Every case expects the name "TV"; in the embedded case the root device's "Kutu" must not
        // be taken.
        const char* gorunen = "TV";
    } durumlar[] = {
        {"relative without a slash, beside the description",
         tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName><UDN>uuid:1</UDN><serviceList>" + rc + avt
             + "<controlURL>ctl/avt</controlURL></service></serviceList></device></root>",
         "http://10.1.2.3:49152/aygit/ctl/avt"},
        {"absolute path",
         tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName><serviceList>" + avt
             + "<controlURL>/upnp/avt</controlURL></service>" + rc + "</serviceList></device></root>",
         "http://10.1.2.3:49152/upnp/avt"},
        {"URLBase on another port of the same host",
         tanimBasi + "<URLBase>http://10.1.2.3:8080/kok/</URLBase><device>" + oynatici
             + "<friendlyName>TV</friendlyName><serviceList>" + avt
             + "<controlURL>avt</controlURL></service></serviceList></device></root>",
         "http://10.1.2.3:8080/kok/avt"},
        {"absolute control URL on the same host",
         tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName><serviceList>" + avt
             + "<controlURL>http://10.1.2.3:9/c</controlURL></service></serviceList></device></root>",
         "http://10.1.2.3:9/c"},
        {"renderer embedded in a root device",
         tanimBasi + "<device><deviceType>urn:schemas-upnp-org:device:Basic:1</deviceType><friendlyName>Kutu</friendlyName>"
             "<deviceList><device>" + oynatici + "<friendlyName>TV</friendlyName><serviceList>" + avt
             + "<controlURL>/gomulu</controlURL></service></serviceList></device></deviceList></device></root>",
         "http://10.1.2.3:49152/gomulu"},
        {"a renderer without AVTransport is listed without an address",
         tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName><serviceList>" + rc
             + "</serviceList></device></root>",
         ""},
        {"URLBase on another host",
         tanimBasi + "<URLBase>http://10.9.9.9/</URLBase><device>" + oynatici
             + "<friendlyName>TV</friendlyName><serviceList>" + avt
             + "<controlURL>avt</controlURL></service></serviceList></device></root>",
         ""},
        {"absolute control URL on another host",
         tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName><serviceList>" + avt
             + "<controlURL>http://10.9.9.9/avt</controlURL></service></serviceList></device></root>",
         ""},
        {"control URL over https",
         tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName><serviceList>" + avt
             + "<controlURL>https://10.1.2.3/avt</controlURL></service></serviceList></device></root>",
         ""},
        {"a media server is no renderer",
         tanimBasi + "<device><deviceType>urn:schemas-upnp-org:device:MediaServer:1</deviceType><serviceList>" + rc
             + "</serviceList></device></root>",
         nullptr},
        {"a document type with an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE root [<!ENTITY d SYSTEM \"file:///etc/hostname\">]>"
         "<root xmlns=\"urn:schemas-upnp-org:device-1-0\"><device>" + oynatici + "<friendlyName>&d;</friendlyName>"
             "<serviceList>" + avt + "<controlURL>/c</controlURL></service></serviceList></device></root>",
         nullptr},
        {"a document type with nested entities",
         "<?xml version=\"1.0\"?><!DOCTYPE root [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
         "<root xmlns=\"urn:schemas-upnp-org:device-1-0\"><device>" + oynatici + "<friendlyName>&b;</friendlyName>"
             "</device></root>",
         nullptr},
        {"malformed", tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName>", nullptr},
        {"too big",
         tanimBasi + "<device>" + oynatici + "<friendlyName>TV</friendlyName><!--" + QByteArray(dlna::enBuyukXml, ' ')
             + "--></device></root>",
         nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::optional<DlnaCihazi> cihaz = dlna::cihazTanimiCoz(d.xml, konum);
        // A null address means the parse must fail as a whole.
        if (!d.adres) {
            EXPECT_FALSE(cihaz.has_value());
            continue;
        }
        ASSERT_TRUE(cihaz.has_value());
        EXPECT_EQ(cihaz->avTransportAdresi, QString::fromLatin1(d.adres));
        EXPECT_EQ(cihaz->ad, QString::fromLatin1(d.gorunen));
        // The address and port come from the description's location, not from URLBase or the
        // control URL: the 8080 and 9 cases still expect port 49152.
        EXPECT_EQ(cihaz->ip, QStringLiteral("10.1.2.3"));
        EXPECT_EQ(cihaz->port, 49152);
    }
}

TEST(DlnaAyristirma, AdVeKimlik)
{
    // The location has no port, so the device port must come out as http's 80.
    const QUrl konum(QStringLiteral("http://10.1.2.3/d.xml"));
    // A format character, an entity, a tab and more than fits.
    const QByteArray ad = "  Salon\xe2\x80\x8e &amp; \xc3\x87" "ocuk\tOdas\xc4\xb1  " + QByteArray(200, 'x');
    // The name needs cleaning: leading and trailing blanks, a format character, an entity, a tab,
    // and 200 more characters meant to run past dlna::enUzunAd.
    const auto cihaz = dlna::cihazTanimiCoz(tanimBasi + "<device>" + oynatici + "<friendlyName>" + ad
                                                + "</friendlyName><UDN>uuid:abc</UDN></device></root>",
                                            konum);
    ASSERT_TRUE(cihaz.has_value());
    EXPECT_EQ(cihaz->kimlik, QStringLiteral("uuid:abc"));
    EXPECT_EQ(cihaz->port, 80);
    // The name is cut to exactly dlna::enUzunAd characters.
    EXPECT_EQ(cihaz->ad.size(), dlna::enUzunAd);
    // The expected start shows the cleaning: the entity decoded to "&", the format character gone,
    // the tab and the double blank each turned into one space, and the leading blanks dropped.
    EXPECT_TRUE(cihaz->ad.startsWith(QString::fromUtf8("Salon & Çocuk Odası xxx"))) << cihaz->ad.toStdString();

    // No name: the address stands for it; no UDN: the description's address.
    const auto adsiz = dlna::cihazTanimiCoz(tanimBasi + "<device>" + oynatici + "</device></root>", konum);
    // A renderer with no friendlyName and no UDN is still accepted.
    ASSERT_TRUE(adsiz.has_value());
    // Without a name the device's IP address stands in for it.
    EXPECT_EQ(adsiz->ad, QStringLiteral("10.1.2.3"));
    // Without a UDN the description's location serves as the device's identity.
    EXPECT_EQ(adsiz->kimlik, konum.toString());
}

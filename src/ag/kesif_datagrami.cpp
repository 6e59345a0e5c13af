/*
 * Builds and reads the discovery datagrams, and turns an announcement or a resolved mDNS service
 * into an OdaBilgisi for the room list. Outgoing messages are built with mesaj() and sent as
 * UTF-8; kesifCoz checks an incoming datagram's size before decoding it. duyurudanOda and
 * mdnstenOda apply the same admission rules: a private IPv4 source, a port within OdaQr's range
 * and a name cut to a player name's length. txtCoz splits an mDNS TXT record into key and value
 * pairs.
 */
#include "ag/kesif_datagrami.h"

#include "ag/mdns_tarama.h"
#include "ag/oda_qr.h"
#include "ag/protokol.h"
#include "altyapi/metin_kes.h"
#include "uygulama/oturum.h"

#include <QHostAddress>

#include <limits>

namespace {

const QString& odaEki()
{
    static const QString ek = QStringLiteral(" odası");
    return ek;
}

std::optional<QString> ozelAdres(const QHostAddress& adres)
{
    bool ipv4 = false;
    const quint32 deger = adres.toIPv4Address(&ipv4);  // also unwraps ::ffff:a.b.c.d
    if (!ipv4)
        return std::nullopt;
    const QString metin = QHostAddress(deger).toString();
    if (!OdaQr::ozelIpv4(metin))
        return std::nullopt;
    return metin;
}

bool portUygun(qint64 port)
{
    // Both bounds are inclusive.
    return port >= OdaQr::enKucukPort && port <= OdaQr::enBuyukPort;
}

}  // namespace

QByteArray kesifIstegi()
{
    return mesaj(QStringLiteral("kesif_istek")).toUtf8();
}

QByteArray kesifDuyurusu(const QString& ad, qint64 n, int port, bool sifreli)
{
    Json alanlar = Json::object();
    alanlar["ad"] = ad;
    alanlar["port"] = port;
    alanlar["n"] = n;
    alanlar["sifreli"] = sifreli;
    alanlar["surum"] = 1;
    return mesaj(QStringLiteral("kesif"), alanlar).toUtf8();
}

std::optional<Json> kesifCoz(const QByteArray& veri)
{
    // More bytes than the limit's characters can take: no need to decode it.
    if (static_cast<quint64>(veri.size()) > enUzunMesajBayti)
        return std::nullopt;
    return mesajCoz(QString::fromUtf8(veri));
}

std::optional<OdaBilgisi> duyurudanOda(const Json& duyuru, const QHostAddress& gonderen)
{
    const auto ip = ozelAdres(gonderen);
    if (!ip || !duyuru.is_object())
        return std::nullopt;
    OdaBilgisi oda;
    oda.ip = *ip;

    // A missing port keeps odaPortu; a port that is present but not an integer, or out of range,
    // refuses the whole announcement.
    if (const auto port = duyuru.find("port"); port != duyuru.end()) {
        const auto deger = jsonTamsayi(*port);
        if (!deger || !portUygun(*deger))
            return std::nullopt;
        oda.port = static_cast<int>(*deger);
    }
    if (const auto n = duyuru.find("n"); n != duyuru.end()) {
        // A negative or non-integer count leaves n at -1; a count above INT_MAX is clamped rather
        // than wrapped.
        if (const auto deger = jsonTamsayi(*n); deger && *deger >= 0)
            oda.n = static_cast<int>(std::min<qint64>(*deger, std::numeric_limits<int>::max()));
    }
    const auto ad = duyuru.find("ad");
    // A missing or non-text name becomes "Oda", which gives "Oda odası".
    const auto metin = ad == duyuru.end() ? std::nullopt : jsonMetin(*ad);
    oda.ad = ilkBirimler(metin.value_or(QStringLiteral("Oda")), oyuncuAdiSiniri) + odaEki();
    const auto sifreli = duyuru.find("sifreli");
    // Only a JSON true counts; 1 or "true" leave the flag off.
    oda.sifreli = sifreli != duyuru.end() && *sifreli == Json(true);
    return oda;
}

std::optional<OdaBilgisi> mdnstenOda(const MdnsOlayi& olay)
{
    if (!portUygun(olay.port))
        return std::nullopt;
    // Only the first private IPv4 address is used; later ones are ignored.
    for (const QString& adres : olay.adresler) {
        if (!OdaQr::ozelIpv4(adres))
            continue;
        OdaBilgisi oda;
        oda.ip = adres;
        oda.port = olay.port;
        oda.sifreli = olay.txt.value(QStringLiteral("s")) == QLatin1String("1");
        // The suffix is taken off before cutting and added back, so a long name still ends in "
        // odası"; a name without it is only cut.
        oda.ad = olay.ad.endsWith(odaEki())
            ? ilkBirimler(olay.ad.chopped(odaEki().size()), oyuncuAdiSiniri) + odaEki()
            : ilkBirimler(olay.ad, oyuncuAdiSiniri);
        return oda;
    }
    return std::nullopt;
}

QHash<QString, QString> txtCoz(const QByteArray& veri)
{
    QHash<QString, QString> sonuc;
    qsizetype i = 0;
    while (i < veri.size()) {
        const auto boy = static_cast<unsigned char>(veri.at(i));
        ++i;
        // A length byte that runs past the end stops parsing, and the strings read so far are
        // kept; the bytes 03 's' '=' '1' give s → "1".
        if (boy > veri.size() - i)
            break;
        const QByteArray parca = veri.mid(i, boy);
        i += boy;
        const qsizetype esit = parca.indexOf('=');
        const QString anahtar = QString::fromUtf8(esit < 0 ? parca : parca.left(esit));
        // Empty keys, from a zero-length string or one starting with '=', are dropped.
        if (!anahtar.isEmpty() && !sonuc.contains(anahtar))
            sonuc.insert(anahtar, esit < 0 ? QString() : QString::fromUtf8(parca.mid(esit + 1)));
    }
    return sonuc;
}

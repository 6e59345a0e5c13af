/*
 * Builds and reads the room link that a QR code carries. kodla writes the private IPv4 addresses
 * (at most enFazlaAdres), the port, the key and an optional name as percent-encoded query values.
 * coz parses a link and keeps only private addresses, in their order. It refuses the link unless v
 * is "1", at least one address survives, the port is in range and the key is 6–64 lowercase hex
 * digits. Both directions filter addresses through ozelIpv4, so a list with no private address
 * encodes as "h=", which coz then refuses.
 */
#include "ag/oda_qr.h"

#include "altyapi/metin_kes.h"
#include "uygulama/oturum.h"

#include <QRegularExpression>
#include <QUrl>

#include <utility>

namespace {

// A query component: UTF-8, every byte but the unreserved ones as %XX in
// upper case, a space as "+".
QString sorguKodla(const QString& deger)
{
    static constexpr char onaltilik[] = "0123456789ABCDEF";
    QString sonuc;
    for (const char c : deger.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        const bool serbest = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-'
            || b == '.' || b == '_' || b == '~';
        if (serbest) {
            sonuc += QLatin1Char(c);
        } else if (b == ' ') {
            sonuc += QLatin1Char('+');
        } else {
            sonuc += QLatin1Char('%');
            // High nibble, then low nibble: byte 0xC3 becomes "%C3".
            sonuc += QLatin1Char(onaltilik[b >> 4]);
            sonuc += QLatin1Char(onaltilik[b & 0xF]);
        }
    }
    return sonuc;
}

QString sorguCoz(QByteArray kodlu)
{
    // '+' turns into a space before the percent decoding, so an encoded "%2B" still comes out as a
    // literal plus.
    kodlu.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(kodlu));
}

// The value of each key; a repeated key keeps its last value.
QHash<QString, QString> sorguDegerleri(const QUrl& url)
{
    QHash<QString, QString> degerler;
    // FullyEncoded keeps "%26" and "%3D" encoded, so the splits on '&' and '=' cut only at real
    // separators.
    const QByteArray sorgu = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray& parca : sorgu.split('&')) {
        const qsizetype esit = parca.indexOf('=');
        if (esit < 0)
            degerler.insert(sorguCoz(parca), QString());
        else
            degerler.insert(sorguCoz(parca.left(esit)), sorguCoz(parca.mid(esit + 1)));
    }
    return degerler;
}

// A port written in plain decimal digits only.
std::optional<int> portOku(const QString& metin)
{
    // Five digits at most keeps the value within 99999, so it cannot overflow; the caller checks
    // the port range.
    if (metin.isEmpty() || metin.size() > 5)
        return std::nullopt;
    int deger = 0;
    for (const QChar c : metin) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        deger = deger * 10 + (c.unicode() - '0');
    }
    return deger;
}

}  // namespace

OdaQr::OdaQr(QStringList ipler, int p, QString k, QString ad)
    : ipler(std::move(ipler))
    , p(p)
    , k(std::move(k))
    , ad(std::move(ad))
{
}

bool OdaQr::ozelIpv4(const QString& metin)
{
    const QStringList parcalar = metin.split(QLatin1Char('.'));
    if (parcalar.size() != 4)
        return false;
    int sayilar[4];
    for (int i = 0; i < 4; ++i) {
        const QString& parca = parcalar[i];
        // Leading zeros are refused ("010"), but a lone "0" passes.
        if (parca.isEmpty() || parca.size() > 3 || (parca.size() > 1 && parca.front() == QLatin1Char('0')))
            return false;
        int deger = 0;
        for (const QChar c : parca) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            deger = deger * 10 + (c.unicode() - '0');
        }
        // "256" passes the three-digit test and is caught here.
        if (deger > 255)
            return false;
        sayilar[i] = deger;
    }
    const int a = sayilar[0];
    const int b = sayilar[1];
    // Worked ranges: 172.16/12 means a second number of 16–31, and 100.64/10 means 64–127.
    return a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168) || (a == 169 && b == 254)
        || (a == 100 && b >= 64 && b <= 127);
}

QString OdaQr::kodla() const
{
    QStringList ozeller;
    for (const QString& ip : ipler) {
        // The cap counts kept private addresses; skipped public ones take no slot.
        if (ozeller.size() == enFazlaAdres)
            break;
        if (ozelIpv4(ip))
            ozeller << ip;
    }
    QString link = QStringLiteral("kovirta://oda?v=1&h=") + sorguKodla(ozeller.join(QLatin1Char(',')))
        + QStringLiteral("&p=") + QString::number(p) + QStringLiteral("&k=") + sorguKodla(k);
    if (!ad.isEmpty())
        link += QStringLiteral("&ad=") + sorguKodla(ad);
    return link;
}

std::optional<OdaQr> OdaQr::coz(const QString& metin)
{
    // Trimmed, so whitespace around the scanned text is tolerated.
    const QUrl url(metin.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("kovirta") || url.host() != QLatin1String("oda"))
        return std::nullopt;
    const auto degerler = sorguDegerleri(url);
    if (degerler.value(QStringLiteral("v")) != QLatin1String("1"))
        return std::nullopt;

    QStringList ipler;
    for (const QString& parca : degerler.value(QStringLiteral("h")).split(QLatin1Char(','))) {
        const QString ip = parca.trimmed();
        // Extra addresses past the cap are dropped rather than making the whole link invalid.
        if (ipler.size() < enFazlaAdres && ozelIpv4(ip))
            ipler << ip;
    }
    const auto port = portOku(degerler.value(QStringLiteral("p")));
    const QString anahtar = degerler.value(QStringLiteral("k"));
    // Anchored as a whole: "$" alone would let a trailing newline through.
    static const QRegularExpression anahtarKalibi(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{6,64}")));
    if (ipler.isEmpty() || !port || *port < enKucukPort || *port > enBuyukPort
        || !anahtarKalibi.match(anahtar).hasMatch())
        return std::nullopt;

    // A missing "ad" key yields an empty name.
    const QString ad = ilkBirimler(degerler.value(QStringLiteral("ad")).trimmed(), oyuncuAdiSiniri);
    return OdaQr(ipler, *port, anahtar, ad);
}

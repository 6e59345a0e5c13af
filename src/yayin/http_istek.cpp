/*
 * Parses the head of one HTTP request with http_parser and interprets its target. HttpBasCozucu
 * feeds bytes in steps to a parser held in Ic, whose callbacks gather the URL and the header
 * pairs. The parser pauses at the end of the head, and bitir then derives the method, lengths,
 * path segments and query. yuzdeCoz decodes percent escapes into strict UTF-8 for path segments
 * and query pairs. httpBasiniCoz parses one buffer in a single call.
 */
#include "yayin/http_istek.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

#include <http_parser.h>

namespace {

int onaltilik(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits a value such as "keep-alive, Upgrade" on commas and compares each trimmed token
// case-insensitively.
bool tokenIcerir(QByteArrayView liste, QByteArrayView aranan)
{
    for (QByteArrayView parca : liste.toByteArray().split(','))
        if (parca.trimmed().compare(aranan, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool yoluAyir(QByteArrayView yol, HttpIstek& istek)
{
    // An empty path counts as "/", which gives no segments and ends with a slash.
    if (yol.isEmpty())
        yol = "/";
    istek.yolEgikleBiter = yol.endsWith('/');
    QByteArrayView kalan = yol.startsWith('/') ? yol.sliced(1) : yol;
    if (kalan.isEmpty())
        return true;
    // Split on raw slashes before decoding, so an encoded %2F stays inside its segment; "/a//b/"
    // gives "a", "", "b" and "".
    for (QByteArrayView parca : kalan.toByteArray().split('/')) {
        // A '+' stays a plus in paths; only query decoding turns it into a space.
        std::optional<QString> metin = yuzdeCoz(parca);
        if (!metin)
            return false;
        istek.yolParcalari.append(*metin);
    }
    return true;
}

}  // namespace

std::optional<QString> yuzdeCoz(QByteArrayView parca, bool artiBosluktur)
{
    QByteArray bayt;
    bayt.reserve(parca.size());
    for (qsizetype i = 0; i < parca.size(); ++i) {
        const char c = parca[i];
        if (c == '%') {
            // Two characters must follow the '%': a lone "%" or a "%4" at the end fails.
            if (i + 2 >= parca.size())
                return std::nullopt;
            const int yuksek = onaltilik(parca[i + 1]);
            const int alcak = onaltilik(parca[i + 2]);
            if (yuksek < 0 || alcak < 0)
                return std::nullopt;
            // "%20" gives a space byte, and "%00" is kept as a zero byte.
            bayt.append(static_cast<char>(yuksek * 16 + alcak));
            i += 2;
        } else if (c == '+' && artiBosluktur) {
            bayt.append(' ');
        } else {
            bayt.append(c);
        }
    }
    // A stateless decoder with hasError: any invalid UTF-8 sequence rejects the whole part instead
    // of producing replacement characters.
    QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = cozucu(bayt);
    if (cozucu.hasError())
        return std::nullopt;
    return metin;
}

std::optional<QByteArray> HttpIstek::baslik(QByteArrayView ad) const
{
    // The first match wins among duplicates; names are stored lower-case, so ad may be given in
    // any case.
    for (const auto& [alan, deger] : basliklar)
        if (QByteArrayView(alan).compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return std::nullopt;
}

std::optional<QString> HttpIstek::sorguDegeri(const QString& ad) const
{
    std::optional<QString> sonuc;
    // The last pair whose decoded name equals ad wins. "a" with no "=" gives an empty text, and a
    // later value that fails to decode gives none even after an earlier pair succeeded.
    for (QByteArrayView cift : sorgu.split('&')) {
        const qsizetype esit = cift.indexOf('=');
        std::optional<QString> anahtar = yuzdeCoz(esit < 0 ? cift : cift.first(esit), true);
        if (!anahtar || *anahtar != ad)
            continue;
        sonuc = esit < 0 ? std::optional<QString>(QString()) : yuzdeCoz(cift.sliced(esit + 1), true);
    }
    return sonuc;
}

bool HttpIstek::websocketIstegi() const
{
    if (yontem != "GET")
        return false;
    bool baglantiYukseltir = false;
    // Every Connection header is checked, and each may list several tokens.
    for (const auto& [alan, deger] : basliklar)
        if (alan == "connection" && tokenIcerir(deger, "upgrade"))
            baglantiYukseltir = true;
    const auto yukselt = baslik("upgrade");
    const auto surum = baslik("sec-websocket-version");
    // Upgrade must be "websocket" in any case, the version exactly "13", and a key present; the
    // key's value is not examined.
    return baglantiYukseltir && yukselt && yukselt->compare("websocket", Qt::CaseInsensitive) == 0 && surum
           && *surum == "13" && baslik("sec-websocket-key");
}

// The parser and what its callbacks gather of one head.
struct HttpBasCozucu::Ic {
    http_parser_settings ayar;
    http_parser ayristirici;
    HttpIstek istek;
    // The raw target, appended across callbacks because a head split over several besle calls
    // arrives in pieces.
    QByteArray url;
    QByteArray alan;
    QByteArray deger;
    // Set once a value piece has arrived, so the next field callback knows the previous header is
    // complete.
    bool degerde = false;
    bool tamam = false;
    qsizetype okunan = 0;  // bytes parsed so far
    BasDurumu durum = BasDurumu::Eksik;

    Ic()
    {
        http_parser_settings_init(&ayar);
        ayar.on_url = urlGeldi;
        ayar.on_header_field = alanGeldi;
        ayar.on_header_value = degerGeldi;
        ayar.on_headers_complete = basBitti;
        http_parser_init(&ayristirici, HTTP_REQUEST);
        // The callbacks reach their Ic through this pointer; the unique_ptr in HttpBasCozucu keeps
        // its address fixed.
        ayristirici.data = this;
    }

    static Ic* ic(http_parser* p) { return static_cast<Ic*>(p->data); }

    static int urlGeldi(http_parser* p, const char* at, size_t n)
    {
        ic(p)->url.append(at, static_cast<qsizetype>(n));
        return 0;
    }

    static int alanGeldi(http_parser* p, const char* at, size_t n)
    {
        Ic* a = ic(p);
        // A field piece after value pieces starts a new header; consecutive pieces of the same
        // field are joined.
        if (a->degerde)
            a->baslikBitir();
        a->alan.append(at, static_cast<qsizetype>(n));
        return 0;
    }

    static int degerGeldi(http_parser* p, const char* at, size_t n)
    {
        Ic* a = ic(p);
        a->degerde = true;
        a->deger.append(at, static_cast<qsizetype>(n));
        return 0;
    }

    static int basBitti(http_parser* p)
    {
        Ic* a = ic(p);
        // Flushes the last header, which no later field callback would do.
        a->baslikBitir();
        a->tamam = true;
        // Stop right after the head: a body or a pipelined request is not ours to read.
        http_parser_pause(p, 1);
        return 0;
    }

    void baslikBitir()
    {
        // The name is lower-cased and the value trimmed; a value with no field name is dropped.
        if (!alan.isEmpty())
            istek.basliklar.emplace_back(alan.toLower(), deger.trimmed());
        alan.clear();
        deger.clear();
        degerde = false;
    }

    // The head is whole: what its lines say.
    BasDurumu bitir()
    {
        istek.basUzunlugu = okunan;
        istek.yontem = http_method_str(static_cast<http_method>(ayristirici.method));
        istek.hedef = std::move(url);
        istek.parcaliGovde = ayristirici.uses_transfer_encoding != 0;
        // A Content-Length beyond qint64's range is clamped to its maximum instead of turning
        // negative.
        if (ayristirici.flags & F_CONTENTLENGTH)
            istek.govdeUzunlugu = static_cast<qint64>(std::min<quint64>(
                ayristirici.content_length, static_cast<quint64>(std::numeric_limits<qint64>::max())));

        http_parser_url parcalar;
        http_parser_url_init(&parcalar);
        // For CONNECT the target is parsed as a host:port authority.
        if (http_parser_parse_url(istek.hedef.constData(), static_cast<size_t>(istek.hedef.size()),
                                  ayristirici.method == HTTP_CONNECT, &parcalar)
            != 0)
            return BasDurumu::Hatali;
        QByteArrayView yol;
        // When the target has no path, yol stays empty and yoluAyir treats it as "/".
        if (parcalar.field_set & (1 << UF_PATH))
            yol =
                QByteArrayView(istek.hedef).sliced(parcalar.field_data[UF_PATH].off, parcalar.field_data[UF_PATH].len);
        if (parcalar.field_set & (1 << UF_QUERY))
            istek.sorgu = istek.hedef.mid(parcalar.field_data[UF_QUERY].off, parcalar.field_data[UF_QUERY].len);
        return yoluAyir(yol, istek) ? BasDurumu::Tamam : BasDurumu::Hatali;
    }
};

HttpBasCozucu::HttpBasCozucu()
    : _ic(std::make_unique<Ic>())
{
}
HttpBasCozucu::~HttpBasCozucu() = default;

BasDurumu HttpBasCozucu::durum() const
{
    return _ic->durum;
}

const HttpIstek& HttpBasCozucu::istek() const
{
    return _ic->istek;
}

BasDurumu HttpBasCozucu::besle(QByteArrayView yeni)
{
    Ic& ic = *_ic;
    // No bytes would read as the end of the stream to the parser.
    if (ic.durum != BasDurumu::Eksik || yeni.isEmpty())
        return ic.durum;
    // The parser never gets more bytes than the cap allows in total: with 10 bytes of room left,
    // only 10 bytes of a 50-byte chunk are parsed.
    const qsizetype sigan = std::min(yeni.size(), enBuyukBasBoyutu - ic.okunan);
    const size_t okunan = http_parser_execute(&ic.ayristirici, &ic.ayar, yeni.data(), static_cast<size_t>(sigan));
    // The head is not yet complete, so the whole slice was consumed. Reaching the cap without a
    // complete head is CokBuyuk, and a parser error is Hatali.
    if (!ic.tamam) {
        ic.okunan += sigan;
        if (static_cast<http_errno>(ic.ayristirici.http_errno) != HPE_OK)
            ic.durum = BasDurumu::Hatali;
        else if (ic.okunan >= enBuyukBasBoyutu)
            ic.durum = BasDurumu::CokBuyuk;
        return ic.durum;
    }
    // Paused on the head's last line feed, which the count leaves out.
    ic.okunan += std::min(static_cast<qsizetype>(okunan) + 1, sigan);
    // Tamam, Hatali and CokBuyuk are final: later besle calls return them unchanged.
    ic.durum = ic.bitir();
    return ic.durum;
}

BasCozumu httpBasiniCoz(QByteArrayView veri)
{
    // A fresh parser per call; bytes past the head are left unread, and basUzunlugu tells where
    // they start.
    HttpBasCozucu cozucu;
    cozucu.besle(veri);
    return {cozucu.durum(), cozucu.istek()};
}

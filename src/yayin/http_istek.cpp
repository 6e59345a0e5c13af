#include "yayin/http_istek.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

#include <http_parser.h>

namespace {

struct Ayristirma {
    HttpIstek* istek;
    QByteArray url;
    QByteArray alan;
    QByteArray deger;
    bool degerde = false;
    bool tamam = false;

    void baslikBitir()
    {
        if (!alan.isEmpty())
            istek->basliklar.emplace_back(alan.toLower(), deger.trimmed());
        alan.clear();
        deger.clear();
        degerde = false;
    }
};

Ayristirma* durum(http_parser* p)
{
    return static_cast<Ayristirma*>(p->data);
}

int urlGeldi(http_parser* p, const char* at, size_t n)
{
    durum(p)->url.append(at, static_cast<qsizetype>(n));
    return 0;
}

int alanGeldi(http_parser* p, const char* at, size_t n)
{
    Ayristirma* a = durum(p);
    if (a->degerde)
        a->baslikBitir();
    a->alan.append(at, static_cast<qsizetype>(n));
    return 0;
}

int degerGeldi(http_parser* p, const char* at, size_t n)
{
    Ayristirma* a = durum(p);
    a->degerde = true;
    a->deger.append(at, static_cast<qsizetype>(n));
    return 0;
}

int basBitti(http_parser* p)
{
    Ayristirma* a = durum(p);
    a->baslikBitir();
    a->tamam = true;
    // Stop right after the head: a body or a pipelined request is not ours to read.
    http_parser_pause(p, 1);
    return 0;
}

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

bool tokenIcerir(QByteArrayView liste, QByteArrayView aranan)
{
    for (QByteArrayView parca : liste.toByteArray().split(','))
        if (parca.trimmed().compare(aranan, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool yoluAyir(QByteArrayView yol, HttpIstek& istek)
{
    if (yol.isEmpty())
        yol = "/";
    istek.yolEgikleBiter = yol.endsWith('/');
    QByteArrayView kalan = yol.startsWith('/') ? yol.sliced(1) : yol;
    if (kalan.isEmpty())
        return true;
    for (QByteArrayView parca : kalan.toByteArray().split('/')) {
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
            if (i + 2 >= parca.size())
                return std::nullopt;
            const int yuksek = onaltilik(parca[i + 1]);
            const int alcak = onaltilik(parca[i + 2]);
            if (yuksek < 0 || alcak < 0)
                return std::nullopt;
            bayt.append(static_cast<char>(yuksek * 16 + alcak));
            i += 2;
        } else if (c == '+' && artiBosluktur) {
            bayt.append(' ');
        } else {
            bayt.append(c);
        }
    }
    QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = cozucu(bayt);
    if (cozucu.hasError())
        return std::nullopt;
    return metin;
}

std::optional<QByteArray> HttpIstek::baslik(QByteArrayView ad) const
{
    for (const auto& [alan, deger] : basliklar)
        if (QByteArrayView(alan).compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return std::nullopt;
}

std::optional<QString> HttpIstek::sorguDegeri(const QString& ad) const
{
    std::optional<QString> sonuc;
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
    for (const auto& [alan, deger] : basliklar)
        if (alan == "connection" && tokenIcerir(deger, "upgrade"))
            baglantiYukseltir = true;
    const auto yukselt = baslik("upgrade");
    const auto surum = baslik("sec-websocket-version");
    return baglantiYukseltir && yukselt && yukselt->compare("websocket", Qt::CaseInsensitive) == 0 && surum
           && *surum == "13" && baslik("sec-websocket-key");
}

BasCozumu httpBasiniCoz(QByteArrayView veri)
{
    BasCozumu sonuc;
    if (veri.size() > enBuyukBasBoyutu)
        veri = veri.first(enBuyukBasBoyutu);

    Ayristirma a{&sonuc.istek, {}, {}, {}, false, false};
    http_parser_settings ayar;
    http_parser_settings_init(&ayar);
    ayar.on_url = urlGeldi;
    ayar.on_header_field = alanGeldi;
    ayar.on_header_value = degerGeldi;
    ayar.on_headers_complete = basBitti;
    http_parser ayristirici;
    http_parser_init(&ayristirici, HTTP_REQUEST);
    ayristirici.data = &a;

    const size_t okunan = http_parser_execute(&ayristirici, &ayar, veri.data(), static_cast<size_t>(veri.size()));
    const auto hata = static_cast<http_errno>(ayristirici.http_errno);
    if (!a.tamam) {
        if (hata != HPE_OK)
            sonuc.durum = BasDurumu::Hatali;
        else
            sonuc.durum = veri.size() >= enBuyukBasBoyutu ? BasDurumu::CokBuyuk : BasDurumu::Eksik;
        return sonuc;
    }

    HttpIstek& istek = sonuc.istek;
    // Paused on the head's last line feed, which the count leaves out.
    istek.basUzunlugu = std::min(static_cast<qsizetype>(okunan) + 1, veri.size());
    istek.yontem = http_method_str(static_cast<http_method>(ayristirici.method));
    istek.hedef = a.url;
    istek.parcaliGovde = ayristirici.uses_transfer_encoding != 0;
    if (ayristirici.flags & F_CONTENTLENGTH)
        istek.govdeUzunlugu = static_cast<qint64>(
            std::min<quint64>(ayristirici.content_length, static_cast<quint64>(std::numeric_limits<qint64>::max())));

    http_parser_url url;
    http_parser_url_init(&url);
    if (http_parser_parse_url(a.url.constData(), static_cast<size_t>(a.url.size()),
                              ayristirici.method == HTTP_CONNECT, &url)
        != 0) {
        sonuc.durum = BasDurumu::Hatali;
        return sonuc;
    }
    QByteArrayView yol;
    if (url.field_set & (1 << UF_PATH))
        yol = QByteArrayView(a.url).sliced(url.field_data[UF_PATH].off, url.field_data[UF_PATH].len);
    if (url.field_set & (1 << UF_QUERY))
        istek.sorgu = a.url.mid(url.field_data[UF_QUERY].off, url.field_data[UF_QUERY].len);
    sonuc.durum = yoluAyir(yol, istek) ? BasDurumu::Tamam : BasDurumu::Hatali;
    return sonuc;
}

#include "tema/boyayicilar/nokta_boyayici.h"

#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/tema.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

using namespace tahta_boyayicilari;

namespace {

// A free edge is dashed: solid, it would read as one of the paper's squares.
constexpr QRgb bosKenar = tema::griMurekkep;
// The last edge's highlight is a shadow of ink, which no seat's colour hides.
constexpr qreal sonKenarOpakligi = 0.3;

// The largest grid the game's setting allows; a view claiming more is faulty
// and would otherwise make the painter loop for ever.
int enBuyukIzgara()
{
    static const int enBuyuk = [] {
        const OyunTanimi* oyun = oyun_tanimlari::oyunBul(QStringLiteral("nokta_kutu"));
        for (const AyarTanimi& ayar : oyun->ayarlar) {
            if (ayar.anahtar == QLatin1String("izgara"))
                return ayar.max;
        }
        return 0;
    }();
    return enBuyuk;
}

// The grid size to draw, 0 when the view's is impossible.
int izgara(const NoktaGorunumu& g)
{
    const int n = g.n();
    return n >= 1 && n <= enBuyukIzgara() ? n : 0;
}

// A value of a grid, none where the view holds none.
std::optional<int> deger(const NoktaGorunumu::Izgara& izgara, int satir, int sutun)
{
    if (satir < 0 || std::size_t(satir) >= izgara.size())
        return std::nullopt;
    const auto& s = izgara[std::size_t(satir)];
    if (sutun < 0 || std::size_t(sutun) >= s.size())
        return std::nullopt;
    return s[std::size_t(sutun)];
}

// The first letter of a name as the person sees it (an emoji or a letter
// with its accents), upper-cased the Turkish way; "?" for no name.
QString basHarf(const QString& ad)
{
    if (ad.isEmpty())
        return QStringLiteral("?");
    QTextBoundaryFinder bulucu(QTextBoundaryFinder::Grapheme, ad);
    const qsizetype son = bulucu.toNextBoundary();
    return metin::trBuyuk(ad.left(son > 0 ? son : 1));
}

}  // namespace

qreal NoktaBoyayici::_hucre(QSizeF boyut) const
{
    return std::min(boyut.width(), boyut.height()) / (izgara(gorunum) + 1.1);
}

QPointF NoktaBoyayici::_nokta(int satir, int sutun, QSizeF boyut) const
{
    const qreal hucre = _hucre(boyut);
    return {0.55 * hucre + sutun * hucre, 0.55 * hucre + satir * hucre};
}

QColor NoktaBoyayici::_renk(int koltuk) const
{
    return koltukRengi(gorunum, koltuk);
}

void NoktaBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const int n = izgara(gorunum);
    if (n == 0)
        return;
    const qreal hucre = _hucre(boyut);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    const auto& oyuncular = gorunum.oyuncular();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const auto sahip = deger(gorunum.kutu(), r, c);
            if (!sahip || *sahip < 0)
                continue;
            const qreal pay = 0.08 * hucre;
            const QRectF kare = QRectF(_nokta(r, c, boyut), _nokta(r + 1, c + 1, boyut)).adjusted(pay, pay, -pay, -pay);
            QColor dolgu = _renk(*sahip);
            dolgu.setAlphaF(0.28f);
            p.setPen(Qt::NoPen);
            p.setBrush(dolgu);
            p.drawRoundedRect(kare, 0.12 * hucre, 0.12 * hucre);
            const bool oyuncu = std::size_t(*sahip) < oyuncular.size() && oyuncular[std::size_t(*sahip)];
            ortaliYaz(p, oyuncu ? basHarf(oyuncular[std::size_t(*sahip)]->ad) : QStringLiteral("?"), kare.center(),
                      0.6 * hucre, _renk(*sahip));
        }
    }

    const auto& son = gorunum.son();
    const auto kenar = [&](bool yatay, int r, int c, const std::optional<int>& v) {
        if (!v)
            return;
        const QPointF a = _nokta(r, c, boyut);
        const QPointF b = yatay ? _nokta(r, c + 1, boyut) : _nokta(r + 1, c, boyut);
        if (*v < 0) {
            QPen kesik = cizgiKalemi(QColor::fromRgba(bosKenar), 2 * olcek);
            kesik.setDashPattern({2, 3});
            p.setPen(kesik);
            p.drawLine(a, b);
            return;
        }
        if (son.size() == 3 && (son[0] == 1) == yatay && son[1] == r && son[2] == c) {
            p.setPen(cizgiKalemi(renk(tema::murekkep, sonKenarOpakligi), 14 * olcek));
            p.drawLine(a, b);
        }
        p.setPen(cizgiKalemi(_renk(*v), 6 * olcek));
        p.drawLine(a, b);
    };
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c < n; ++c)
            kenar(true, r, c, deger(gorunum.yatay(), r, c));
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c <= n; ++c)
            kenar(false, r, c, deger(gorunum.dikey(), r, c));
    }

    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(tema::murekkep));
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c <= n; ++c)
            p.drawEllipse(_nokta(r, c, boyut), 6 * olcek, 6 * olcek);
    }
    p.restore();
}

std::optional<NoktaKenari> NoktaBoyayici::kenarBul(QPointF yer, QSizeF boyut) const
{
    const int n = izgara(gorunum);
    const qreal hucre = _hucre(boyut);
    qreal enIyi = 0.45 * hucre;
    std::optional<NoktaKenari> sonuc;
    const auto dene = [&](bool yatay, int r, int c, const std::optional<int>& v) {
        // Only a free edge the view holds can be drawn.
        if (!v || *v >= 0)
            return;
        const QPointF a = _nokta(r, c, boyut);
        const QPointF b = yatay ? _nokta(r, c + 1, boyut) : _nokta(r + 1, c, boyut);
        const QPointF fark = yer - (a + b) / 2;
        const qreal d = std::hypot(fark.x(), fark.y());
        if (d < enIyi) {
            enIyi = d;
            sonuc = NoktaKenari{yatay, r, c};
        }
    };
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c < n; ++c)
            dene(true, r, c, deger(gorunum.yatay(), r, c));
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c <= n; ++c)
            dene(false, r, c, deger(gorunum.dikey(), r, c));
    }
    return sonuc;
}

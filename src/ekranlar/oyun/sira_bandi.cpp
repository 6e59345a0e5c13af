/*
 * Paints the turn banner for one seat. The constructor gives SureliKatman the fixed bantSuresiMs,
 * and paintEvent turns the elapsed ms into progress t for the static ciz, which needs only its
 * arguments and can draw into any painter. ciz springs the box in from its top centre and fades it
 * late. It then draws a layered soft shadow, the bordered box, the waving figure and two text
 * lines: the name and altYazi's line with cycling dots. The box width is taken from the widest
 * form of those lines, so it stays still as the dots change.
 */
#include "ekranlar/oyun/sira_bandi.h"

#include "ekranlar/oyun/oyun_tepkileri.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double bantFigurBoyu = 130;
constexpr double bantUstBosluk = 12;
constexpr double icBosluk = 16;
constexpr double bantAraBosluk = 14;
constexpr double bantKoseYaricapi = 22;
constexpr QRgb bantKutuRengi = 0xF2FFFDF5;

// A soft shadow under a rounded box: a few widening layers, faint each.
void yumusakGolge(QPainter& p, const QRectF& kutu, double yaricap)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Six layers are drawn, each 1.5 px wider than the next, all shifted 5 px down. The faint
    // alpha builds up where they overlap, so the shadow is darkest next to the box.
    for (int i = 6; i >= 1; --i) {
        const double b = 1.5 * i;
        p.setBrush(QColor(0, 0, 0, 9));
        p.drawRoundedRect(kutu.translated(0, 5).adjusted(-b, -b, b, b), yaricap + b, yaricap + b);
    }
    p.restore();
}

}  // namespace

SiraBandi::SiraBandi(const OyunGorunumu& gorunum, int koltuk, QWidget* ebeveyn)
    : SureliKatman(OyunTepkileri::bantSuresiMs, ebeveyn)
    , _g(gorunum)
    , _koltuk(koltuk)
{
    setObjectName(QStringLiteral("siraBandi"));
}

QString SiraBandi::altYazi(const OyunGorunumu& g, int koltuk, double t)
{
    // Gives 1 to 3 dots. 9·t runs over 0..9, so the count cycles three times per banner. For t =
    // 0.3, floor(2.7) = 2 and 2 % 3 + 1 = 3 dots; for t = 1, 9 % 3 + 1 = 1 dot.
    const QString noktalar(int(std::floor(9 * std::clamp(t, 0.0, 1.0))) % 3 + 1, QLatin1Char('.'));
    // Only on the local player's own turn, for the seat whose turn it is, does the line address
    // the player directly; any other seat is named.
    if (g.benimSiram() && koltuk == g.sira())
        return QStringLiteral("Sıra sende") + noktalar;
    // An empty seat gives an empty name instead of reading outside the player list.
    const QString ad = koltukVar(g, koltuk) ? g.oyuncular()[std::size_t(koltuk)]->ad : QString();
    return QStringLiteral("Sıra ") + ad + QStringLiteral(" oyuncusunda") + noktalar;
}

void SiraBandi::ciz(QPainter& p, QSizeF alan, const OyunGorunumu& g, int koltuk, double t)
{
    if (!koltukVar(g, koltuk))
        return;
    t = std::clamp(t, 0.0, 1.0);
    // An elastic spring-in over the first quarter of the time takes the scale from 0.2 to 1,
    // pivoting at the box's top centre as set below.
    const double olcek = 0.2 + 0.8 * elastikCikis(std::min(t / 0.25, 1.0));
    // The banner is opaque until 82 % of its time, then fades linearly; t = 0.91 gives 0.5.
    const double opaklik = t <= 0.82 ? 1.0 : 1.0 - (t - 0.82) / 0.18;
    if (opaklik <= 0)
        return;
    const Oyuncu& oyuncu = *g.oyuncular()[std::size_t(koltuk)];

    const tema::YaziStili adStili = tema::baslikYazi(28);
    const tema::YaziStili altStil = tema::yazi(17, QColor::fromRgba(tema::griMurekkep));
    const QFontMetricsF adOlcu(adStili.font);
    const QFontMetricsF altOlcu(altStil.font);
    const QSizeF figur = KarakterBoy::kutuBoyutu(bantFigurBoyu);

    // The box is sized for the longest line (three dots), so it keeps still
    // while the dots cycle, and never wider than the area.
    const double enGenisYazi = std::max(adOlcu.horizontalAdvance(oyuncu.ad),
                                        altOlcu.horizontalAdvance(altYazi(g, koltuk, 0.3)));
    // The text gets the width left after a 24 margin, both paddings, the figure and the gap, but
    // never less than 40.
    const double yaziSiniri =
        std::max(40.0, alan.width() - 24 - 2 * icBosluk - figur.width() - bantAraBosluk);
    const double yaziGenisligi = std::min(enGenisYazi, yaziSiniri);
    // The 6 of slack matches the text rects below, which are yaziGenisligi + 6 wide.
    const QSizeF kutuBoyu(2 * icBosluk + figur.width() + bantAraBosluk + yaziGenisligi + 6,
                          figur.height() + 2 * icBosluk);
    const double ortaX = alan.width() / 2;
    const QRectF kutu(ortaX - kutuBoyu.width() / 2, bantUstBosluk, kutuBoyu.width(), kutuBoyu.height());

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(opaklik);
    p.translate(ortaX, bantUstBosluk);
    p.scale(olcek, olcek);
    p.translate(-ortaX, -bantUstBosluk);

    yumusakGolge(p, kutu, bantKoseYaricapi);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.setBrush(QColor::fromRgba(bantKutuRengi));
    p.drawRoundedRect(kutu.adjusted(1.5, 1.5, -1.5, -1.5), bantKoseYaricapi - 1.5, bantKoseYaricapi - 1.5);

    p.save();
    p.translate(kutu.left() + icBosluk, kutu.top() + icBosluk);
    // The figure's time is turned from t back into ms, so from paintEvent it matches the elapsed
    // ms.
    KarakterBoy::ciz(p, oyuncu.avatar, int(std::lround(OyunTepkileri::bantSuresiMs * t)), KarakterPoz::selam, bantFigurBoyu);
    p.restore();

    const double yaziX = kutu.left() + icBosluk + figur.width() + bantAraBosluk;
    const double adYuksekligi = adOlcu.height();
    const double toplam = adYuksekligi + 4 + altOlcu.height();
    // The name, a 4 px gap and the grey line are centred as one block on the box's middle.
    const double yaziY = kutu.center().y() - toplam / 2;
    p.setFont(adStili.font);
    p.setPen(adStili.renk);
    p.drawText(QRectF(yaziX, yaziY, yaziGenisligi + 6, adYuksekligi), Qt::AlignLeft | Qt::AlignVCenter,
               adOlcu.elidedText(oyuncu.ad, Qt::ElideRight, yaziGenisligi + 6));
    p.setFont(altStil.font);
    p.setPen(altStil.renk);
    // The line is elided at its current dot count. Since the box was sized for three dots, it
    // shortens only when the area's width has capped yaziGenisligi.
    p.drawText(QRectF(yaziX, yaziY + adYuksekligi + 4, yaziGenisligi + 6, altOlcu.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               altOlcu.elidedText(altYazi(g, koltuk, t), Qt::ElideRight, yaziGenisligi + 6));
    p.restore();
}

void SiraBandi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Progress is the elapsed ms over the banner's fixed length, from 0 to 1.
    ciz(p, size(), _g, _koltuk, double(gecenMs()) / OyunTepkileri::bantSuresiMs);
}

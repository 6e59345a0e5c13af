/*
 * Paints the timed card for one seat. The constructor picks the card's length, either the emote's
 * or the plain card length, and hands it to SureliKatman, whose elapsed ms drive paintEvent. The
 * static helpers resolve an optional emote pose through hareketBul and fall back to the cheer or
 * sad defaults, so the card's text, pose and length agree. ciz draws only from its arguments, so
 * it can paint into any painter without the widget. It grows the group from its top centre, fades
 * it late, then draws a ground shadow, the figure and a coloured label beside it.
 */
#include "ekranlar/oyun/sevinc_karti.h"

#include "ekranlar/oyun/oyun_tepkileri.h"
#include "ortak/karakter_hareketleri.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Figure height handed to KarakterBoy; the box it fills comes from kutuBoyutu.
constexpr double kartFigurBoyu = 150;
// Distance from the area's top to the figure, and also the pivot height of the pop-in scale.
constexpr double kartUstBosluk = 18;
constexpr double kartAraBosluk = 10;
constexpr double etiketKosesi = 14;
constexpr double etiketYatay = 14;
constexpr double etiketDikey = 8;

}  // namespace

// The length is fixed here: an emote card lasts its emote's ms and any other card lasts
// kartSuresiMs, after which SureliKatman stops counting.
SevincKarti::SevincKarti(const OyunGorunumu& gorunum, int koltuk, std::optional<int> emotePoz, bool uzgun,
                         QWidget* ebeveyn)
    : SureliKatman(emotePoz ? emoteSuresi(*emotePoz) : OyunTepkileri::kartSuresiMs, ebeveyn)
    , _g(gorunum)
    , _koltuk(koltuk)
    , _emotePoz(emotePoz)
    , _uzgun(uzgun)
{
    setObjectName(QStringLiteral("sevincKarti"));
}

int SevincKarti::emoteSuresi(int poz)
{
    const auto* h = hareketBul(poz);
    return h ? h->ms : OyunTepkileri::kartSuresiMs;
}

KarakterPoz SevincKarti::emoteGorsel(int poz)
{
    const auto* h = hareketBul(poz);
    // The card holds one pose for its whole time, so a two-pose emote is shown by its second pose.
    return h ? h->ikinciPoz.value_or(h->poz) : KarakterPoz::sevin;
}

QString SevincKarti::emoteYazi(const QString& ad, int poz)
{
    const auto* h = hareketBul(poz);
    return h ? h->metin(ad) : ad + QStringLiteral(" sevindi!");
}

QString SevincKarti::yazi(const QString& ad, std::optional<int> emotePoz, bool uzgun)
{
    // An emote overrides uzgun, so an emote card never uses the right or wrong sentence.
    if (emotePoz)
        return emoteYazi(ad, *emotePoz);
    return ad + (uzgun ? QStringLiteral(" olmadı\u2026") : QStringLiteral(" bildi!"));
}

KarakterPoz SevincKarti::poz(std::optional<int> emotePoz, bool uzgun)
{
    if (emotePoz)
        return emoteGorsel(*emotePoz);
    return uzgun ? KarakterPoz::uzgun : KarakterPoz::sevin;
}

void SevincKarti::ciz(QPainter& p, QSizeF alan, const OyunGorunumu& g, int koltuk, std::optional<int> emotePoz,
                      bool uzgun, int ms, int sure)
{
    // A non-positive length draws nothing, which also keeps the division by sure below off zero.
    if (!koltukVar(g, koltuk) || sure <= 0)
        return;
    // e is the elapsed ms held within 0..sure, and t is the card's progress.
    const double e = std::clamp(ms, 0, sure);
    const double t = e / sure;
    // The pop-in takes the first 280 ms whatever the card's length, and the scale rises from 0.4
    // to 1 along geriTasmaliCikis; at 140 ms the curve is fed 0.5.
    const double olcek = 0.4 + 0.6 * geriTasmaliCikis(std::min(e / 280.0, 1.0));
    // The card is fully opaque for the first 88 % of its time, then fades linearly over the last
    // 12 %: t = 0.94 gives 0.5, and t = 1 gives 0, which draws nothing.
    const double opaklik = t <= 0.88 ? 1.0 : 1.0 - (t - 0.88) / 0.12;
    if (opaklik <= 0)
        return;
    const Oyuncu& oyuncu = *g.oyuncular()[std::size_t(koltuk)];

    const tema::YaziStili stil = tema::yazi(20);
    const QFontMetricsF olcu(stil.font);
    const QSizeF figur = KarakterBoy::kutuBoyutu(kartFigurBoyu);
    const QString metin = yazi(oyuncu.ad, emotePoz, uzgun);
    // The text gets the width left after a 24 margin, the figure, the gap and both label paddings,
    // but never less than 60.
    const double yaziSiniri = std::max(60.0, alan.width() - 24 - figur.width() - kartAraBosluk - 2 * etiketYatay);
    // The +2 is slack over the measured advance; longer text is elided to this width when drawn.
    const double yaziGenisligi = std::min(olcu.horizontalAdvance(metin) + 2, yaziSiniri);
    const QSizeF etiketBoyu(yaziGenisligi + 2 * etiketYatay, olcu.height() + 2 * etiketDikey);
    const double toplam = figur.width() + kartAraBosluk + etiketBoyu.width();
    const double ortaX = alan.width() / 2;
    // The figure and the label are centred together as one row.
    const double solX = ortaX - toplam / 2;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(opaklik);
    // Scaling about (ortaX, kartUstBosluk) grows the card from its top centre instead of the
    // painter's origin.
    p.translate(ortaX, kartUstBosluk);
    p.scale(olcek, olcek);
    p.translate(-ortaX, -kartUstBosluk);

    // A soft patch of ground under the feet keeps the figure on the board.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(solX + figur.width() / 2, kartUstBosluk + figur.height() - 2), figur.width() * 0.42, 7);

    p.save();
    p.translate(solX, kartUstBosluk);
    // The figure's animation clock is the card's own elapsed ms, so it starts over with each card.
    KarakterBoy::ciz(p, oyuncu.avatar, int(std::lround(e)), poz(emotePoz, uzgun), kartFigurBoyu);
    p.restore();

    // The player's colour index is clamped to 0..5 before the lookup.
    const QColor renk = QColor::fromRgba(oyuncuRengi(std::clamp(oyuncu.renk, 0, 5)));
    // The label is centred vertically at 42 % of the figure's height, not at its middle.
    const QRectF etiket(solX + figur.width() + kartAraBosluk, kartUstBosluk + figur.height() * 0.42 - etiketBoyu.height() / 2,
                        etiketBoyu.width(), etiketBoyu.height());
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.setBrush(renk);
    // The inset of half the 3 px pen keeps the stroke inside the label rect, and the corner radius
    // shrinks by the same amount.
    p.drawRoundedRect(etiket.adjusted(1.5, 1.5, -1.5, -1.5), etiketKosesi - 1.5, etiketKosesi - 1.5);
    p.setFont(stil.font);
    p.setPen(QColor::fromRgba(renkUstuYazi(renk.rgba())));
    p.drawText(etiket.adjusted(etiketYatay, 0, -etiketYatay, 0), Qt::AlignCenter,
               olcu.elidedText(metin, Qt::ElideRight, yaziGenisligi));
    p.restore();
}

void SevincKarti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Paints at the base class's elapsed ms; SureliKatman calls update on every tick.
    ciz(p, size(), _g, _koltuk, _emotePoz, _uzgun, gecenMs(), sureMs());
}

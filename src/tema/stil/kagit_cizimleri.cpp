/*
 * Paper-look painters built on koseliYol. cizgiKutuCiz fills that path and strokes an inset copy
 * of it. kalemButonCiz lays the shadow, then the box, then the label. geriButonuCiz puts an arrow
 * on yuvarlakButonCiz's round face. Most of them wrap their work in save and restore;
 * yuvarlakButonCiz sets antialiasing, pen and brush straight on the caller's painter.
 */
#include "tema/stil/kagit_cizimleri.h"

#include "tema/stil/tema.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

void kagitCiz(QPainter& p, QSizeF boyut, qreal olcek)
{
    const qreal w = boyut.width();
    const qreal h = boyut.height();
    // The restore at the end leaves the caller's pen, opacity and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, w, h), QColor::fromRgba(tema::kagit));

    QPen kare(QColor::fromRgba(tema::kareCizgisi), olcek, Qt::SolidLine, Qt::FlatCap);
    p.setPen(kare);
    // Positions from the line's number, so a line on the far edge is not lost
    // to rounding that piles up when adding the step.
    const qreal adim = 24.0;
    // Example: width 100 at scale 1 draws lines at 0, 24, 48, 72 and 96; the <= keeps a line that
    // falls exactly on the edge.
    for (int i = 0; i * adim * olcek <= w; ++i)
        p.drawLine(QPointF(i * adim * olcek, 0), QPointF(i * adim * olcek, h));
    for (int i = 0; i * adim * olcek <= h; ++i)
        p.drawLine(QPointF(0, i * adim * olcek), QPointF(w, i * adim * olcek));

    p.setOpacity(tema::kenarCizgisiOpakligi);
    p.setPen(QPen(QColor::fromRgba(tema::kenarCizgisi), 2 * olcek, Qt::SolidLine, Qt::FlatCap));
    // The margin line sits 28 in from the left at scale 1, drawn 2 wide at the margin opacity.
    p.drawLine(QPointF(28 * olcek, 0), QPointF(28 * olcek, h));
    p.restore();
}

QPainterPath koseliYol(const QRectF& r, const Koseler& k)
{
    // Radii never exceed half a side, as a rounded rectangle's can't.
    const qreal sinir = std::min(r.width(), r.height()) / 2;
    // Example: a 20 × 16 rectangle limits every radius to 8, so a radius of 16 becomes 8; negative
    // radii become 0.
    const auto yc = [sinir](qreal v) { return std::clamp(v, 0.0, sinir); };
    const qreal su = yc(k.solUst), sg = yc(k.sagUst), sa = yc(k.solAlt), ga = yc(k.sagAlt);

    QPainterPath yol;
    // The path runs clockwise from the end of the top-left corner. Each arc fills a square twice
    // its radius in the corner, and a zero radius collapses it to the corner point.
    yol.moveTo(r.left() + su, r.top());
    yol.lineTo(r.right() - sg, r.top());
    yol.arcTo(QRectF(r.right() - 2 * sg, r.top(), 2 * sg, 2 * sg), 90, -90);
    yol.lineTo(r.right(), r.bottom() - ga);
    yol.arcTo(QRectF(r.right() - 2 * ga, r.bottom() - 2 * ga, 2 * ga, 2 * ga), 0, -90);
    yol.lineTo(r.left() + sa, r.bottom());
    yol.arcTo(QRectF(r.left(), r.bottom() - 2 * sa, 2 * sa, 2 * sa), 270, -90);
    yol.lineTo(r.left(), r.top() + su);
    yol.arcTo(QRectF(r.left(), r.top(), 2 * su, 2 * su), 180, -90);
    yol.closeSubpath();
    return yol;
}

void cizgiKutuCiz(QPainter& p, const QRectF& r, QColor dolgu, const Koseler& k, qreal cizgi)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(dolgu);
    p.drawPath(koseliYol(r, k));
    // The outline lies inside the edge: its middle runs half a width in.
    const qreal y = cizgi / 2;
    const Koseler ic{std::max(0.0, k.solUst - y), std::max(0.0, k.sagUst - y), std::max(0.0, k.solAlt - y),
                     std::max(0.0, k.sagAlt - y)};
    p.setBrush(Qt::NoBrush);
    // The miter join keeps corners whose radius shrank to 0 sharp.
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), cizgi, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(koseliYol(r.adjusted(y, y, -y, -y), ic));
    p.restore();
}

void kalemButonGolgesiCiz(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(tema::murekkep));
    p.drawPath(koseliYol(r.translated(butonGolgeX, butonGolgeY), butonKoseleri));
    p.restore();
}

void kalemButonCiz(QPainter& p, const QRectF& r, const QString& etiket, QColor renk, qreal yaziBoyutu)
{
    // The shadow is drawn first, so the box covers all of it but the 3 and 4 pixel offset.
    kalemButonGolgesiCiz(p, r);
    p.save();
    cizgiKutuCiz(p, r, renk, butonKoseleri);

    const tema::YaziStili stil = tema::yazi(yaziBoyutu);
    p.setFont(stil.font);
    p.setPen(stil.renk);
    const qreal ic = kutuCizgisi;
    // A box narrower than the label and its side padding gives up padding
    // before the label is cut.
    const qreal metinG = QFontMetricsF(stil.font).boundingRect(QRectF(), Qt::AlignCenter, etiket).width();
    // Example: a 120-wide box with a 60-wide label gives 30, clamped to 21.5. A 60-wide box gives
    // 0, raised to 5.5.
    const qreal yan = std::clamp((r.width() - metinG) / 2, ic + 2, 18 + ic);
    // Vertical padding is 8 plus the line width, and word wrap breaks a long label over lines.
    p.drawText(r.adjusted(yan, 8 + ic, -yan, -8 - ic), Qt::AlignCenter | Qt::TextWordWrap, etiket);
    p.restore();
}

void yuvarlakButonCiz(QPainter& p, const QRectF& r)
{
    // Nothing is saved here; geriButonuCiz wraps this call in its own save and restore.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(tema::kartBeyazi));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    // The 3-wide ring is inset by half its width so it stays inside r.
    p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
}

void geriButonuCiz(QPainter& p, const QRectF& r)
{
    p.save();
    yuvarlakButonCiz(p, r);

    // The arrow in a 22-pixel icon square: a shaft and an open head pointing left.
    const qreal s = 22.0 / 24.0;
    // o is the top-left of that square, centred on r.
    const QPointF o = r.center() - QPointF(11, 11);
    const auto n = [&](qreal x, qreal y) { return o + QPointF(x * s, y * s); };
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(n(5, 12), n(20, 12));
    p.drawPolyline(QList<QPointF>{n(12, 5), n(5, 12), n(12, 19)});
    p.restore();
}

#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPainterPath;

// The pure painters of the paper look: each draws from its arguments alone,
// so a screen on the device and the TV picture draw the same thing.

// Squared paper of the size at the scale: cream fill, squares every 24 × olcek
// from the top-left corner (width olcek), the red margin line at 28 × olcek.
void kagitCiz(QPainter& p, QSizeF boyut, qreal olcek);

// Corner radii of the pen-drawn shapes: slightly uneven, as drawn by hand.
struct Koseler {
    qreal solUst, sagUst, solAlt, sagAlt;
};
inline constexpr Koseler kutuKoseleri{14, 10, 9, 16};
inline constexpr Koseler butonKoseleri{16, 10, 9, 18};
inline constexpr qreal kutuCizgisi = 3.5;

// A rounded rectangle with its own radius at each corner.
QPainterPath koseliYol(const QRectF& r, const Koseler& k);

// An ink-outlined box: fill over the rectangle, outline of the given width
// inside its edge.
void cizgiKutuCiz(QPainter& p, const QRectF& r, QColor dolgu, const Koseler& k = kutuKoseleri,
                  qreal cizgi = kutuCizgisi);

// The pen-drawn button's box: hard ink shadow 3 right and 4 down, the fill,
// the outline, and the label centred in the body font. The shadow lies
// outside r.
void kalemButonCiz(QPainter& p, const QRectF& r, const QString& etiket, QColor renk, qreal yaziBoyutu);
// The hard ink shadow alone of a pen-drawn button whose box is r.
void kalemButonGolgesiCiz(QPainter& p, const QRectF& r);
inline constexpr qreal butonGolgeX = 3;
inline constexpr qreal butonGolgeY = 4;

// A round button's face: a cream circle with an ink ring.
void yuvarlakButonCiz(QPainter& p, const QRectF& r);

// The round back button: that face with a back arrow.
void geriButonuCiz(QPainter& p, const QRectF& r);

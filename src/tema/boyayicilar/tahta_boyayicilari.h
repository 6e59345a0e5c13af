#pragma once

#include "oyun_cekirdegi/oyuncu.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/stil/tema.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class OyunGorunumu;
class QImage;
class QPainter;

// What every board painter shares: seat colours, centred painted text, the
// pen, the winner's halo and the end pulse. Painters are pure: they draw from
// the game view, the scale (stroke widths and dot radii only) and the times
// they are given, and keep nothing between frames but what is a function of
// those (the pictures of SabitResim, the text layouts of _yaz).
namespace tahta_boyayicilari {

// The colour of a seat: its player's colour, grey for a seat without a player.
QColor koltukRengi(const OyuncuListesi& oyuncular, int koltuk);
QColor koltukRengi(const OyunGorunumu& gorunum, int koltuk);

// One line of "Caveat" bold text whose box is centred on the point; the size
// is in logical pixels, already scaled by the caller. The layouts of the
// latest lines are kept (by text, font and the canvas's resolution): every
// frame of a board writes the same labels.
void ortaliYaz(QPainter& p, const QString& metin, QPointF merkez, qreal boyut,
               QColor renk = QColor::fromRgba(tema::murekkep));
// The same in the font.
void ortaliYaz(QPainter& p, const QString& metin, QPointF merkez, const QFont& font, QColor renk);
// The box of the line that ortaliYaz writes on the canvas: its width and height.
QSizeF yaziKutusu(QPainter& p, const QString& metin, const QFont& font);

// An outline pen with round caps.
QPen cizgiKalemi(QColor renk, qreal genislik);

// The gold halo that marks a winner's piece: a filled disc at 0.45 × guc and
// a ring 4 × olcek wide at guc. Nothing for guc ≤ 0.
void kazananHalkasi(QPainter& p, QPointF merkez, qreal yaricap, qreal guc, qreal olcek);

// The strength of end-of-game marks: pulses 1.8 times a second during the end
// animation (bitisMs 0..4499), 0 otherwise.
double bitisNabzi(int bitisMs);

// Small drawing helpers the painters share.

// The colour at the opacity (set, not multiplied).
QColor renk(QRgb argb, qreal opaklik = 1);
// The opaque colour of ust laid at the opacity over the opaque alt, as the
// canvas blends it: what a translucent mark over a plain fill shows, drawn
// opaque (Qt draws antialiased translucent shapes several times slower).
QColor opakKarisim(QColor alt, QColor ust, qreal opaklik);
// A filled disc without outline.
void disk(QPainter& p, QPointF merkez, qreal r, const QBrush& dolgu);
// An unfilled ellipse.
void halka(QPainter& p, QPointF merkez, qreal rx, qreal ry, const QPen& kalem);
// The distance between two points.
qreal uzaklik(QPointF a, QPointF b);
// A tap inside the square of the shorter side, as column and row of n a side;
// none on or past the right and bottom edges. A tap on a grid line belongs to
// the cell right of it or below it.
std::optional<std::pair<int, int>> karedeHucre(QPointF yer, QSizeF boyut, int n);
// The same cell as its index on the board, row * n + column: the hit test of
// a square board of cells in rows.
std::optional<int> karedeIndeks(QPointF yer, QSizeF boyut, int n);
// An index read from a view that lies within a list of the size.
inline bool tahtada(int hucre, std::size_t boyut)
{
    return hucre >= 0 && std::size_t(hucre) < boyut;
}
// The entry i of a list read from a view, or yoksa for an index outside it.
template <typename T>
T oge(const std::vector<T>& liste, int i, T yoksa)
{
    return tahtada(i, liste.size()) ? liste[std::size_t(i)] : yoksa;
}
// Puts a picture made at the canvas's pixels down pixel for pixel at the
// painter's origin (rounded to a whole pixel), whatever the painter's scale.
void pikselleCiz(QPainter& p, const QImage& resim);
// A still part of a painting (a race board's squares, the paper) kept as
// pictures made for where it lands on the canvas: at the painter's scale
// and with the sub-pixel offset of its origin, so that put down at the whole
// pixel below the origin a picture is the one painting anew gives, at any
// scale (the TV's 2/3 too; a capture's scale is the painter's system
// transform, not its world transform). The last tutulan are kept (three
// unless told: a device's board and the TV's copy paint at different
// sizes). It paints anew under a rotation or a skew, on a canvas of another
// pixel ratio and below full opacity. cizim paints the part at the origin
// over boyut and depends on nothing but boyut and anahtar; it gets the
// painter's render hints.
class SabitResim {
public:
    using Anahtar = std::vector<qreal>;
    explicit SabitResim(std::size_t tutulan = 3)
        : _tutulan(tutulan)
    {
    }
    void ciz(QPainter& p, QSizeF boyut, const Anahtar& anahtar, const std::function<void(QPainter&)>& cizim);
    // Drops the kept pictures.
    void birak() { _kayitlar.clear(); }

private:
    struct Kayit {
        QImage resim;
        QSizeF boyut;
        QTransform yer;  // the scale and the sub-pixel offset it was made at
        Anahtar anahtar;
    };
    std::size_t _tutulan;
    std::vector<Kayit> _kayitlar;  // the last used last
};
// Draws through a layer over alan at the opacity, so overlapping parts fade
// as one picture; at full opacity straight onto the canvas, at none not at all.
void saydamCiz(QPainter& p, const QRectF& alan, qreal opaklik, const std::function<void(QPainter&)>& cizim);

inline constexpr QRgb haleDolgusu = 0xFFFFD54F;
inline constexpr QRgb haleCizgisi = tema::altin;

}  // namespace tahta_boyayicilari

#pragma once

#include "oyun_cekirdegi/ciz_motoru.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <optional>
#include <set>
#include <vector>

class HafizaGorunumu;
class MakasGorunumu;
class QPainter;

// The painters of the party games that have no classic board: memory's card
// grid, the symbol of a rock-paper-scissors choice and the knockout's table,
// one battleship sea, and the draw-and-guess picture. None keeps anything
// between paints.

// Memory's cards: a grid of the view's columns of square cards centred in
// the area, as large as it allows within bounds. A face-down card is light
// blue with "?", a turned card shows its preset picture, a taken pair is
// framed in the finder's colour. A turning card shows its old side
// shrinking while the new one grows. Sizes and lines are multiplied by olcek.
struct HafizaBoyayici {
    // A card as shown: its side now, the side it turns from and how far the
    // turn has run (1 at rest).
    struct Kart {
        int yuz = -1;
        int sahip = -1;
        int eskiYuz = -1;
        int eskiSahip = -1;
        double t = 1;
    };
    static constexpr int aralik = 6;

    const HafizaGorunumu& gorunum;
    const std::vector<Kart> kartlar;
    const qreal olcek = 1;

    // The view's cards at rest.
    static std::vector<Kart> durgun(const HafizaGorunumu& gorunum);
    // The card side for n cards in the columns within the area; 0 when there
    // is nothing to draw (no cards, no columns).
    static qreal kartBoyu(int n, int sutun, QSizeF alan, qreal olcek = 1);

    void ciz(QPainter& p, QSizeF boyut) const;
    // The box of card i in the area; empty for a card off the grid.
    QRectF kartKutusu(int i, QSizeF boyut) const;
    // The card under a point, none between or beside the cards.
    std::optional<int> kartBul(QPointF yer, QSizeF boyut) const;

private:
    void _kartCiz(QPainter& p, QRectF kutu, int yuz, int sahip, double olcekX) const;
};

// Rock (0), paper (1) or, for any other value, scissors, in a 100 × 100
// design box scaled to the shorter side at the origin.
struct MakasSimgesiBoyayici {
    const int secim = 0;

    void ciz(QPainter& p, QSizeF boyut) const;
    bool yenidenCizilmeli(const MakasSimgesiBoyayici& onceki) const;
};

// One rock-paper-scissors choice as a square icon.
class MakasIkon : public QWidget {
    Q_OBJECT
public:
    MakasIkon(int secim, int boyut, QWidget* ebeveyn = nullptr);

    int secim() const { return _secim; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int _secim;
};

// The knockout's table as the view has it now: one row per match of the
// round (both sides' avatars, names and scores, the choices once shown, else
// whether each has chosen), the byes and the seats out. Every size is
// multiplied by olcek (1 on a device, larger on the TV). ustUste lays each
// match's sides one above the other, for a place too narrow for both names
// side by side.
class MakasTablo : public QWidget {
    Q_OBJECT
public:
    MakasTablo(const MakasGorunumu& oyun, qreal olcek, bool ustUste = false, QWidget* ebeveyn = nullptr);

    // The matches of the round as (seat, opponent), the lower seat first;
    // opponents outside the seat list are left out.
    static std::vector<std::pair<int, int>> maclar(const MakasGorunumu& oyun);
};

// One 10 × 10 sea in the square of the shorter side. The screens fill the
// fields: the ships to show (the own fleet on the own sea only), the cells
// that changed with the last shot and the progress of their rings, the shot
// states of the sea (0 not shot, 1 miss, 2 hit, 3 sunk) and the cell of the
// last shot when it fell here. Repainted on every rebuild. Cells off the sea
// are skipped, and only the first 100 states a view holds are drawn.
struct AmiralBoyayici {
    const std::set<int> gemiler = {};
    const std::set<int> yeniVurulan = {};
    const double anim = 1;
    const std::vector<int> atis = std::vector<int>(100, 0);
    const int sonAtis = -1;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // Cell 0..99; none outside the sea, on its right and bottom edges too. A
    // tap on a grid line belongs to the cell right of it or below it.
    static std::optional<int> hucreBul(QPointF yer, QSizeF boyut);
};

// The drawing palette of draw and guess, shared with its colour picker; the
// last entry, white, is the eraser.
inline constexpr std::array<QRgb, 11> cizPaleti = {
    0xFF222222,  // near black
    0xFFE53935,  // red
    0xFFFB8C00,  // orange
    0xFFFDD835,  // yellow
    0xFF43A047,  // green
    0xFF1E88E5,  // blue
    0xFF8E24AA,  // purple
    0xFFEC407A,  // pink
    0xFF795548,  // brown
    0xFF9E9E9E,  // grey
    0xFFFFFFFF,  // white: the eraser
};
inline constexpr int silgi = 10;

// The draw-and-guess picture on a white canvas with an ink frame: x scales
// with the width, y with the height, pens with the shorter side. It reads the
// view's stroke list, which the view changes in place.
struct CizBoyayici {
    const std::vector<CizCizgi>& cizgiler;
    CizSinyali* const sinyal = nullptr;

    void ciz(QPainter& p, QSizeF boyut) const;
    // The picture in its layers, for a keeper of the finished strokes: the
    // white ground, the strokes [bas, son), then the frame; ciz paints the
    // three in turn.
    void zeminCiz(QPainter& p, QSizeF boyut) const;
    void cizgileriCiz(QPainter& p, QSizeF boyut, std::size_t bas, std::size_t son) const;
    void cerceveCiz(QPainter& p, QSizeF boyut) const;
    // Repaints the element that shows the picture on every change of it, for
    // as long as the element lives, so strokes grow without a rebuild.
    void bagla(QWidget* eleman) const;
    // One stroke from its point bas on, in the pieces cizgileriCiz strokes;
    // without acikParca the last piece, which the next point may still
    // lengthen, is left out. The point the left-out piece starts at: painting
    // on from there later gives the picture painted whole.
    std::size_t parcalariCiz(QPainter& p, QSizeF boyut, const CizCizgi& cizgi, std::size_t bas, bool acikParca) const;
};

// The draw-and-guess picture of one canvas, kept between paints: the ground,
// the finished strokes and the closed pieces of the stroke being drawn stay
// on a picture of their own at the canvas's pixels, so a paint adds only
// what the strokes gained since the last one, and the fullest picture the
// game holds is painted whole once (a clear, a new round or a whole picture
// from the host starts it anew). The same picture CizBoyayici::ciz paints.
class CizimResmi {
public:
    void ciz(QPainter& p, QSizeF boyut, const std::vector<CizCizgi>& cizgiler);
    // Lets the pictures go; the next paint starts anew.
    void birak();

private:
    QImage _tutulan;
    // On _tutulan: the first _cizgi strokes whole and the first _nokta points
    // of the next, which hash to _ozet, for the canvas _tuval (size, scale).
    std::size_t _cizgi = 0;
    std::size_t _nokta = 0;
    std::optional<std::size_t> _ozet;
    std::pair<QSizeF, qreal> _tuval;
    // The last paint, and the hash of all its strokes and its pixels.
    QImage _kare;
    std::pair<std::optional<std::size_t>, QSize> _kareAnahtari;
};

#pragma once

#include "oyun_cekirdegi/ciz_motoru.h"

#include <QPointF>
#include <QRgb>
#include <QSizeF>

#include <array>
#include <optional>
#include <set>
#include <vector>

class QPainter;
class QWidget;

// The painters of the party games that have no classic board: the symbol of
// a rock-paper-scissors choice, one battleship sea, and the draw-and-guess
// picture. None keeps anything between paints.

// Rock (0), paper (1) or, for any other value, scissors, in a 100 × 100
// design box scaled to the shorter side at the origin.
struct MakasSimgesiBoyayici {
    const int secim = 0;

    void ciz(QPainter& p, QSizeF boyut) const;
    bool yenidenCizilmeli(const MakasSimgesiBoyayici& onceki) const;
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
    // Repaints the element that shows the picture on every change of it, for
    // as long as the element lives, so strokes grow without a rebuild.
    void bagla(QWidget* eleman) const;
};

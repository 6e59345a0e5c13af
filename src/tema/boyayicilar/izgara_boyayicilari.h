#pragma once

#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <set>
#include <vector>

class QPainter;

// The painters of the two-player grid games. Each is made anew on every
// rebuild with the values below, reads the rest from the live view while it
// paints, and so must be repainted on every rebuild. Sizes inside a board are
// fractions of its cell; stroke widths and small dot radii are multiplied by
// olcek (1 on a device, 2 on the TV). Values read from a view are checked:
// an unknown seat is grey, a cell index off the board is skipped.
//
// The hit tests take a tap in the painted area's own coordinates and that
// area's size, and answer the argument of the game's move or none.

struct XoxBoyayici {
    const XoxGorunumu& gorunum;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // Cell 0..8 of a square of the shorter side; none outside it.
    static std::optional<int> hucreBul(QPointF yer, QSizeF boyut);
};

struct UltimateBoyayici {
    const UltimateGorunumu& gorunum;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // Cell 0..80 (small board × 9 + cell); none outside the square.
    static std::optional<int> hucreBul(QPointF yer, QSizeF boyut);

    // One X (seat 0) or O (any other seat) of half-size r.
    void _isaret(QPainter& p, QPointF merkez, int koltuk, qreal r, qreal genislik) const;
};

struct DortBoyayici {
    const DortGorunumu& gorunum;
    const qreal olcek = 1;
    const int bitisMs = -1;
    // The 42 cells before the last move; the piece falls only when they are given.
    const std::optional<std::vector<int>> onceki = std::nullopt;
    const double anim = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // Column 0..6; a tap on the bottom edge itself still counts.
    static std::optional<int> sutunBul(QPointF yer, QSizeF boyut);

    // The cell the falling piece is drawn for, none while nothing falls.
    std::optional<int> dusenHucre() const;
};

struct ReversiBoyayici {
    const int bitisMs = -1;
    // Cells whose value changed with the last state: they turn over.
    const std::set<int> cevrilen = {};
    const double anim = 1;
    const ReversiGorunumu& gorunum;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // Cell 0..63 of the square of the shorter side; none outside it.
    static std::optional<int> hucreBul(QPointF yer, QSizeF boyut);
};

struct MangalaBoyayici {
    // Places whose count changed with the last state: they swell and settle.
    const std::set<int> degisen = {};
    const double anim = 1;
    const MangalaGorunumu& gorunum;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // The mover's pit 0..5 within half a pit of the tap; none otherwise.
    std::optional<int> cukurBul(QPointF yer, QSizeF boyut) const;

    // Centre of a pit or store 0..13.
    static QPointF _merkez(int cukur, QSizeF boyut);
};

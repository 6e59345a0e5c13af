#pragma once

#include "oyun_cekirdegi/nokta_kutu_motoru.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <optional>

class QPainter;

// An edge of the dots-and-boxes board as the game's move takes it.
struct NoktaKenari {
    bool yatay;
    int satir;
    int sutun;
    bool operator==(const NoktaKenari&) const = default;
};

// The dots-and-boxes board in the square of the shorter side, n + 1 dots a
// side with a margin of 0.55 cell. Repainted on every rebuild: it reads the
// live view. A grid size, edge or box the view does not hold is not drawn;
// an owner that is no seat is grey.
struct NoktaBoyayici {
    const NoktaGorunumu& gorunum;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // The free edge whose midpoint is nearest the tap and strictly closer
    // than 0.45 cell; horizontal edges win ties, then lower rows and columns.
    std::optional<NoktaKenari> kenarBul(QPointF yer, QSizeF boyut) const;

    // The cell: the shorter side / (n + 1.1).
    qreal _hucre(QSizeF boyut) const;
    QPointF _nokta(int satir, int sutun, QSizeF boyut) const;
    QColor _renk(int koltuk) const;
};

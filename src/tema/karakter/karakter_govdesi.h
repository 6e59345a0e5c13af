#pragma once

#include "ortak/karakter_poz.h"

#include <QColor>
#include <QPointF>

#include <optional>

class QPainter;

// One frame of a figure's motion, in design units of the 130 × 208 figure box
// (y grows downwards). Arm angles are degrees: 0 hangs down, 180 points up.
struct Hareket {
    double alkisKapanis = 0;   // 0..1: hands on their way to the clap point
    double alkisParilti = -1;  // 0..1: clap rays; negative: none
    std::optional<double> solAyak;
    std::optional<double> sagAyak;
    double ziplama = 0;
    double solKol = 0;
    double sagKol = 0;
    double ayakAcikligi = 0;
    double ayakKalkisi = 0;
    double basEgimi = 0;  // radians; only the element form tilts the head

    // The frame of a pose t seconds after it started (t may be negative).
    static Hareket hesapla(KarakterPoz poz, double t);
    // The walking frame at walk phase p (radians).
    static Hareket yuruyus(double p);
};

// The drawn body of a figure: legs, shoes, skirt, torso, neck, arms and clap
// rays, always in the 130 × 208 design box of the painter's current transform.
struct GovdeCizici {
    Hareket hareket;
    QColor ten;
    QColor ust;
    QColor alt;
    int altTur = 0;  // 0 trousers, 1 shorts, 2 wide trousers, 3 skirt

    void ciz(QPainter& p) const;
    // The two halves of ciz: everything under the arms, then the arms with
    // their clap rays.
    void kollarsizCiz(QPainter& p) const;
    void kollariCiz(QPainter& p) const;
    // The parts of kollariCiz: an arm (0 left, 1 right) and the clap rays.
    void kolCiz(QPainter& p, int kol) const;
    // An arm's shoulder, in design units.
    QPointF omuz(int kol) const { return {kol == 0 ? 37.0 : 83.0, 109 - hareket.ziplama}; }
    void pariltiCiz(QPainter& p) const;
};

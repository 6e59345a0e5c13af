#pragma once

// The standard cubic-Bézier easing curves, mapping progress 0..1 to 0..1.
// Inputs outside 0..1 are clamped.
double kubikBezier(double x1, double y1, double x2, double y2, double t);

inline double egriCikis(double t)
{
    return kubikBezier(0.0, 0.0, 0.58, 1.0, t);
}

inline double egriGiris(double t)
{
    return kubikBezier(0.42, 0.0, 1.0, 1.0, t);
}

inline double egriGirisCikis(double t)
{
    return kubikBezier(0.42, 0.0, 0.58, 1.0, t);
}

// The elastic ease-out of period 0.4: starts at 0, overshoots and settles at
// 1. Inputs outside 0..1 are clamped.
double elastikCikis(double t);

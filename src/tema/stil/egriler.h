#pragma once

// The easing curves, mapping progress 0..1 to 0..1 (the back and elastic
// ones overshoot on the way). Inputs outside 0..1 are clamped.
double kubikBezier(double x1, double y1, double x2, double y2, double t);

// The elastic ease-out of period 0.4: overshoots and settles at 1.
double elastikCikis(double t);

// Smooth start and stop: 3t² − 2t³.
double yumusakGecis(double t);
// A fast start and a soft stop: 1 − (1 − t)², and the stronger 1 − (1 − t)³.
double kareCikis(double t);
double kupCikis(double t);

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

// The back ease-out: passes 1 a little and comes back.
inline double geriTasmaliCikis(double t)
{
    return kubikBezier(0.175, 0.885, 0.32, 1.275, t);
}

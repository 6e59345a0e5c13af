/*
 * Easing functions from progress to progress. kubikBezier solves x(s) = t for the curve parameter
 * s by bisection, then returns y(s). The named curves in the header are fixed control points
 * passed to it.
 */
#include "tema/stil/egriler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double bezier(double a, double b, double s)
{
    // One coordinate of the curve from (0, 0) to (1, 1) with controls a and b.
    const double r = 1.0 - s;
    // The Bernstein terms for endpoints 0 and 1 leave only the two control terms and s³.
    return 3.0 * a * r * r * s + 3.0 * b * r * s * s + s * s * s;
}

}  // namespace

double kubikBezier(double x1, double y1, double x2, double y2, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    if (t == 0.0 || t == 1.0)
        return t;
    // x(s) is monotonic for controls within 0..1, so bisection always finds s.
    double alt = 0.0;
    double ust = 1.0;
    double s = t;
    // Sixty halvings narrow the interval below 2⁻⁶⁰. Example: for controls 0.42 and 0.58 with t
    // 0.5, s 0.5 already gives x 0.5, so the loop stops and y is 0.375 + 0.125 = 0.5.
    for (int i = 0; i < 60; ++i) {
        const double x = bezier(x1, x2, s);
        if (std::abs(x - t) < 1e-12)
            break;
        (x < t ? alt : ust) = s;
        s = (alt + ust) / 2.0;
    }
    return bezier(y1, y2, s);
}

double yumusakGecis(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double kareCikis(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

double kupCikis(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1 - std::pow(1 - t, 3);
}

double elastikCikis(double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // Decays as 2^(−10t) around 1; the sine's period 0.4 and shift 0.1 set where it crosses 1.
    return std::pow(2.0, -10.0 * t) * std::sin((t - 0.1) * 2.0 * std::numbers::pi / 0.4) + 1.0;
}

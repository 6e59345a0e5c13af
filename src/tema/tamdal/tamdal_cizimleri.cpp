/*
 * Draws the game's cartoon pictures: four vehicles, five animals, a treasure chest, rocks, bushes,
 * grass, trees and a wooden board background. Every picture except the background goes through
 * yerlestir, in units around a centre where one unit is boyut pixels. Coordinates and pen widths
 * such as 0.045 are therefore fractions of boyut, while the background works in pixels. Shapes are
 * drawn back to front, later ones covering the roots of earlier ones, and t drives each motion
 * through sines, so a given t gives the same frame.
 */
#include "tema/tamdal/tamdal_cizimleri.h"

#include "tema/stil/tema.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using std::numbers::pi;

// Places a drawing: the origin on the centre, one unit boyut pixels.
void yerlestir(QPainter& p, QPointF merkez, qreal boyut, const std::function<void()>& cizim)
{
    // save and restore leave the caller's transform, render hints, pen and brush as they were,
    // whatever the drawing changes.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(merkez);
    p.scale(boyut, boyut);
    cizim();
    p.restore();
}

QBrush dolu(QRgb renk)
{
    return QBrush(QColor::fromRgba(renk));
}

QPen kontur(qreal genislik)
{
    // Round caps and joins keep the ink outlines free of corners at line ends.
    return QPen(QColor::fromRgba(tema::murekkep), genislik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void dolgu(QPainter& p, QRgb renk, qreal cizgi)
{
    p.setBrush(dolu(renk));
    // A width of 0 or less draws the shape without an outline.
    if (cizgi > 0)
        p.setPen(kontur(cizgi));
    else
        p.setPen(Qt::NoPen);
}

void kutu(QPainter& p, const QRectF& r, QRgb renk, qreal yaricap, qreal cizgi = 0.045)
{
    dolgu(p, renk, cizgi);
    p.drawRoundedRect(r, yaricap, yaricap);
}

void daire(QPainter& p, QPointF merkez, QRgb renk, qreal r, qreal cizgi = 0.04)
{
    dolgu(p, renk, cizgi);
    p.drawEllipse(merkez, r, r);
}

void elips(QPainter& p, const QRectF& r, QRgb renk, qreal cizgi = 0.045)
{
    dolgu(p, renk, cizgi);
    p.drawEllipse(r);
}

void yol(QPainter& p, const QPainterPath& yol, QRgb renk, qreal cizgi = 0.045)
{
    dolgu(p, renk, cizgi);
    p.drawPath(yol);
}

// A polygon through the points, as a path.
QPainterPath cokgen(std::initializer_list<QPointF> noktalar)
{
    // The first point starts the path and each later one is joined by a straight line. Closing
    // adds the edge back to the first point.
    QPainterPath y;
    bool ilk = true;
    for (const QPointF& n : noktalar) {
        if (ilk)
            y.moveTo(n);
        else
            y.lineTo(n);
        ilk = false;
    }
    y.closeSubpath();
    return y;
}

// A thick coloured line with an ink border.
void cizgi(QPainter& p, QPointF a, QPointF b, QRgb renk, qreal genislik)
{
    // The ink line is drawn 0.04 wider first and the coloured line on top, so 0.02 of ink shows on
    // each side.
    p.setPen(kontur(genislik + 0.04));
    p.drawLine(a, b);
    p.setPen(QPen(QColor::fromRgba(renk), genislik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// The same along a polyline, so joints show no border inside.
void kirikCizgi(QPainter& p, const std::array<QPointF, 3>& n, QRgb renk, qreal genislik)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(kontur(genislik + 0.04));
    p.drawPolyline(n.data(), int(n.size()));
    p.setPen(QPen(QColor::fromRgba(renk), genislik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(n.data(), int(n.size()));
}

constexpr QRgb beyaz = 0xFFF7F7F2;
constexpr QRgb kirmizi = tema::canliKirmizi;
constexpr QRgb mavi = 0xFF42A5F5;
constexpr QRgb koyuMavi = 0xFF1E88E5;
constexpr QRgb turuncu = 0xFFFB8C00;
constexpr QRgb sari = 0xFFFDD835;
constexpr QRgb altinSarisi = tamdal_renkleri::kehribar;
constexpr QRgb gri = tamdal_renkleri::gri;
constexpr QRgb yesil = 0xFF43A047;
constexpr QRgb koyuYesil = tema::koyuYesil;
constexpr QRgb acikYesil = 0xFF81C784;
constexpr QRgb kahve = 0xFFA0622D;
constexpr QRgb koyuKahve = 0xFF6D3F1A;

// The lion's four running legs.
void kosuBacaklari(QPainter& p, double t)
{
    // Each leg swings by the sine of 16t, shifted by 1.3·i·π/2 per leg, so the four legs never
    // move in step. The paw rises only while the sine of 16t + i is negative, by up to 0.04. For
    // sin(16t + i) = −0.5, the lift is 0.02 and the paw sits at y 0.36.
    const std::array<double, 4> xler{-0.1, 0.0, 0.2, 0.3};
    for (int i = 0; i < 4; ++i) {
        const double x = xler[std::size_t(i)];
        const double s = std::sin(16 * t + 1.3 * i * pi / 2);
        const double kalk = std::sin(16 * t + i) < 0 ? -0.04 * std::sin(16 * t + i) : 0;
        const QPointF kalca(x, 0.06), diz(x + 0.045 * s, 0.2), pati(x + 0.09 * s, 0.38 - kalk);
        kirikCizgi(p, {kalca, diz, pati}, 0xFFE0A030, 0.08);
        elips(p, QRectF(pati.x() - 0.055, pati.y() - 0.03, 0.11, 0.06), 0xFF8D4E12, 0.03);
    }
}

// One horse leg: thigh, knee, hoof; the hoof lifts while the swing is negative.
void bacak(QPainter& p, double x, double t, double faz, QRgb renk)
{
    // The swing s moves knee and hoof forward together. For s = −1, the lift is 0.07: the knee
    // rises to 0.205 and the hoof to 0.35, with the hoof 0.1 behind the hip.
    const double s = std::sin(15 * t + faz);
    const double kalk = s < 0 ? -0.07 * s : 0;
    const QPointF kalca(x, 0.06), diz(x + 0.06 * s, 0.24 - kalk / 2), toynak(x + 0.1 * s, 0.42 - kalk);
    kirikCizgi(p, {kalca, diz, toynak}, renk, 0.065);
    daire(p, toynak, 0xFF3E2723, 0.035, 0);
}

// One stone of a rock.
void kaya(QPainter& p, QPointF merkez, qreal r, QRgb renk)
{
    // The six corners are scaled by r around the centre. The crack and the translucent highlight
    // that follow use the same scale.
    QPainterPath tas = cokgen({merkez + QPointF(-r, 0.35 * r), merkez + QPointF(-0.8 * r, -0.45 * r),
                               merkez + QPointF(-0.15 * r, -0.8 * r), merkez + QPointF(0.65 * r, -0.6 * r),
                               merkez + QPointF(r, 0.1 * r), merkez + QPointF(0.7 * r, 0.5 * r)});
    yol(p, tas, renk);
    p.setPen(kontur(0.03));
    p.drawPolyline(std::array<QPointF, 3>{merkez + QPointF(0.1 * r, -0.55 * r), merkez + QPointF(0.25 * r, -0.1 * r),
                                          merkez + QPointF(0.05 * r, 0.2 * r)}
                       .data(),
                   3);
    p.setPen(Qt::NoPen);
    p.setBrush(dolu(0xCCFFFFFF));
    p.drawEllipse(merkez + QPointF(-0.45 * r, -0.35 * r), 0.14 * r, 0.08 * r);
}

// One eagle wing, the right one; shoulder at (0.08, −0.02).
void kanat(QPainter& p, double t)
{
    p.save();
    p.translate(0.08, -0.02);
    // The flap of up to 0.35 radians is converted to degrees for rotate, and turns about the
    // shoulder after the translate.
    p.rotate(-0.35 * std::sin(11 * t) * 180 / pi);
    yol(p,
        cokgen({{0, -0.06}, {0.2, -0.24}, {0.42, -0.22}, {0.38, -0.14}, {0.47, -0.1}, {0.36, -0.04}, {0.42, 0.02},
                {0.26, 0.04}, {0.3, 0.1}, {0.0, 0.1}}),
        0xFF795548);
    p.restore();
}

// One scorpion claw at the wrist, opening with the angle (radians).
void kiskac(QPainter& p, QPointF bilek, double acilma)
{
    for (double yon : {-1.0, 1.0}) {
        p.save();
        p.translate(bilek);
        // Each jaw turns by half the angle, converted to degrees, one jaw each way, so the two
        // stand acilma radians apart.
        p.rotate(yon * acilma * 90 / pi);
        yol(p, cokgen({{0, -0.015}, {-0.08, -0.05 * yon - 0.02}, {-0.14, -0.02 * yon}, {-0.06, 0.01}, {0, 0.015}}),
            0xFF8D6E63, 0.03);
        p.restore();
    }
}

}  // namespace

void tamdalCizArac(QPainter& p, int arac, QPointF merkez, qreal boyut, double t)
{
    // Indices 0 to 2 pick the rocket, plane and car; any other value, negative ones included,
    // draws the horse.
    switch (arac) {
    case 0: tamdalCizRoket(p, merkez, boyut, t); break;
    case 1: tamdalCizUcak(p, merkez, boyut, t); break;
    case 2: tamdalCizOto(p, merkez, boyut, t); break;
    default: tamdalCizAt(p, merkez, boyut, t); break;
    }
}

void tamdalCizRoket(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        // alev runs from 0.2 to 1.0, so the outer flame's tip moves between x −0.436 and −0.66,
        // with the inner flame always shorter.
        const double alev = 0.6 + 0.4 * std::sin(32 * t);
        yol(p, cokgen({{-0.36, -0.1}, {-0.38 - 0.28 * alev, 0}, {-0.36, 0.1}}), turuncu, 0.03);
        yol(p, cokgen({{-0.36, -0.05}, {-0.38 - 0.16 * alev, 0}, {-0.36, 0.05}}), sari, 0);
        // Flames, fins and nose are drawn before the body, which covers their roots.
        yol(p, cokgen({{-0.34, -0.1}, {-0.16, -0.12}, {-0.36, -0.3}, {-0.44, -0.28}}), kirmizi);
        yol(p, cokgen({{-0.34, 0.1}, {-0.16, 0.12}, {-0.36, 0.3}, {-0.44, 0.28}}), kirmizi);
        QPainterPath burun;
        burun.moveTo(0.26, -0.14);
        burun.quadTo(0.46, -0.1, 0.54, 0);
        burun.quadTo(0.46, 0.1, 0.26, 0.14);
        burun.closeSubpath();
        yol(p, burun, kirmizi);
        kutu(p, QRectF(-0.38, -0.14, 0.66, 0.28), beyaz, 0.1);
        daire(p, {-0.02, 0}, mavi, 0.055);
        daire(p, {0.15, 0}, mavi, 0.055);
    });
}

void tamdalCizUcak(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        // The upper wing and the tail fin go under the fuselage; the lower wing is drawn over it.
        yol(p, cokgen({{0.0, -0.04}, {-0.14, -0.36}, {-0.03, -0.36}, {0.13, -0.04}}), koyuMavi);
        yol(p, cokgen({{-0.32, -0.04}, {-0.44, -0.3}, {-0.34, -0.3}, {-0.22, -0.06}}), kirmizi);
        elips(p, QRectF(-0.46, -0.1, 0.88, 0.2), beyaz);
        p.setPen(Qt::NoPen);
        p.setBrush(dolu(kirmizi));
        p.drawRect(QRectF(-0.36, 0.015, 0.7, 0.035));
        for (double x : {-0.2, -0.09, 0.02, 0.13})
            daire(p, {x, -0.025}, mavi, 0.028, 0.025);
        yol(p, cokgen({{0.24, -0.075}, {0.34, -0.06}, {0.37, -0.02}, {0.24, -0.02}}), mavi, 0.025);
        yol(p, cokgen({{0.02, 0.04}, {-0.16, 0.4}, {-0.04, 0.4}, {0.16, 0.04}}), mavi);
        daire(p, {0.43, 0}, gri, 0.05);
        // The propeller is a translucent bar centred on y 0. Its height follows |sin 38t| and
        // swings between 0.36 and 0.6.
        const double h = 0.36 + 0.24 * std::abs(std::sin(38 * t));
        p.setPen(Qt::NoPen);
        p.setBrush(dolu(0x999E9E9E));
        p.drawRect(QRectF(0.46, -h / 2, 0.04, h));
    });
}

void tamdalCizOto(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        // The cabin and its windows lie under the body box drawn next.
        yol(p, cokgen({{-0.26, -0.04}, {-0.16, -0.28}, {0.14, -0.28}, {0.27, -0.04}}), 0xFFEF7470);
        yol(p, cokgen({{-0.19, -0.07}, {-0.12, -0.23}, {-0.03, -0.23}, {-0.03, -0.07}}), mavi, 0.03);
        yol(p, cokgen({{0.02, -0.07}, {0.02, -0.23}, {0.11, -0.23}, {0.2, -0.07}}), mavi, 0.03);
        kutu(p, QRectF(-0.46, -0.06, 0.92, 0.24), kirmizi, 0.07);
        kutu(p, QRectF(0.37, -0.02, 0.08, 0.07), sari, 0.02, 0.025);
        kutu(p, QRectF(-0.45, -0.02, 0.05, 0.06), turuncu, 0.015, 0.025);
        // Two wheels, each with four spokes a quarter turn apart, turning by 22t radians. The
        // spokes run from the hub's edge at 0.05 out to 0.1.
        for (double x : {-0.25, 0.26}) {
            const QPointF m(x, 0.19);
            daire(p, m, 0xFF333333, 0.12);
            daire(p, m, 0xFFBDBDBD, 0.05, 0.025);
            p.setPen(QPen(QColor::fromRgba(0xFFBDBDBD), 0.018, Qt::SolidLine, Qt::RoundCap));
            for (int k = 0; k < 4; ++k) {
                const double a = 22 * t + k * pi / 2;
                p.drawLine(m + QPointF(0.05 * std::cos(a), 0.05 * std::sin(a)),
                           m + QPointF(0.1 * std::cos(a), 0.1 * std::sin(a)));
            }
        }
    });
}

void tamdalCizAt(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        constexpr QRgb govde = kahve;
        constexpr QRgb uzak = 0xFF7B451E;
        // The far legs are drawn first in the darker colour, and the near legs last, over the
        // body. Far back and near front share phase 0, far front and near back share phase π, so
        // diagonal pairs move together.
        bacak(p, -0.2, t, 0, uzak);
        bacak(p, 0.2, t, pi, uzak);
        QPainterPath kuyruk;
        kuyruk.moveTo(-0.3, -0.05);
        // The tail's tip sways sideways by up to 0.04 at the legs' 15t rate.
        kuyruk.quadTo(-0.45, -0.02, -0.44 + 0.04 * std::sin(15 * t + 1), 0.2);
        p.setBrush(Qt::NoBrush);
        // The ink stroke goes first, then the narrower brown one over it, as in cizgi.
        p.setPen(kontur(0.1));
        p.drawPath(kuyruk);
        p.setPen(QPen(QColor::fromRgba(koyuKahve), 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(kuyruk);
        // The shape joining body and head is drawn before the body, which covers its base.
        yol(p, cokgen({{0.16, -0.06}, {0.3, -0.32}, {0.4, -0.28}, {0.3, 0.02}}), govde);
        elips(p, QRectF(-0.32, -0.14, 0.62, 0.28), govde);
        yol(p, cokgen({{0.33, -0.36}, {0.35, -0.47}, {0.4, -0.36}}), govde, 0.03);
        QPainterPath bas;
        bas.addRoundedRect(QRectF(0.3, -0.38, 0.25, 0.13), 0.06, 0.06);
        yol(p, bas, govde);
        yol(p, cokgen({{0.26, -0.1}, {0.31, -0.36}, {0.36, -0.35}, {0.31, -0.08}}), koyuKahve, 0.03);
        daire(p, {0.43, -0.33}, tema::murekkep, 0.017, 0);
        kutu(p, QRectF(-0.1, -0.17, 0.22, 0.1), tema::uyariKirmizisi, 0.03);
        bacak(p, -0.15, t, pi, govde);
        bacak(p, 0.24, t, 0, govde);
    });
}

void tamdalCizHayvan(QPainter& p, int hayvan, QPointF merkez, qreal boyut, double t)
{
    switch (hayvan) {
    case 0: tamdalCizKartal(p, merkez, boyut, t); break;
    case 1: tamdalCizAslan(p, merkez, boyut, t); break;
    case 2: tamdalCizGoril(p, merkez, boyut, t); break;
    case 3: tamdalCizYilan(p, merkez, boyut, t); break;
    default: tamdalCizAkrep(p, merkez, boyut, t); break;
    }
}

void tamdalCizKartal(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        // The second wing is the first one mirrored by scale(−1, 1). Both wings go under the body.
        kanat(p, t);
        p.save();
        p.scale(-1, 1);
        kanat(p, t);
        p.restore();
        yol(p, cokgen({{-0.07, 0.12}, {0.07, 0.12}, {0.12, 0.36}, {0, 0.32}, {-0.12, 0.36}}), 0xFF5D4037);
        elips(p, QRectF(-0.13, -0.14, 0.26, 0.36), 0xFF795548);
        for (double x : {-0.05, 0.05})
            cizgi(p, {x, 0.2}, {x, 0.28}, altinSarisi, 0.03);
        daire(p, {-0.02, -0.2}, beyaz, 0.1);
        yol(p, cokgen({{-0.09, -0.23}, {-0.2, -0.19}, {-0.09, -0.15}}), altinSarisi, 0.03);
        daire(p, {-0.05, -0.23}, tema::murekkep, 0.017, 0);
    });
}

void tamdalCizAslan(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        constexpr QRgb altin = 0xFFE0A030;
        QPainterPath kuyruk;
        kuyruk.moveTo(0.3, -0.02);
        // The tail tip bobs up and down by 0.06 at 9t, and the tuft is drawn at the tip.
        const QPointF uc(0.48, -0.18 + 0.06 * std::sin(9 * t));
        kuyruk.quadTo(0.45, 0.02, uc.x(), uc.y());
        p.setBrush(Qt::NoBrush);
        p.setPen(kontur(0.07));
        p.drawPath(kuyruk);
        p.setPen(QPen(QColor::fromRgba(altin), 0.035, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(kuyruk);
        daire(p, uc, 0xFF8D4E12, 0.045);
        // The legs are drawn before the body, so the body hides the hips.
        kosuBacaklari(p, t);
        elips(p, QRectF(-0.24, -0.13, 0.6, 0.26), altin);
        // The larger disc behind the head shows as a rim around the smaller face disc drawn over
        // it, with the ears between the two.
        daire(p, {-0.28, -0.14}, 0xFF8D4E12, 0.2);
        daire(p, {-0.38, -0.25}, altin, 0.045, 0.03);
        daire(p, {-0.2, -0.25}, altin, 0.045, 0.03);
        daire(p, {-0.29, -0.13}, altin, 0.13);
        daire(p, {-0.34, -0.16}, tema::murekkep, 0.016, 0);
        daire(p, {-0.24, -0.16}, tema::murekkep, 0.016, 0);
        yol(p, cokgen({{-0.33, -0.1}, {-0.27, -0.1}, {-0.3, -0.07}}), 0xFF4E2A0A, 0.02);
        yol(p, cokgen({{-0.34, -0.045}, {-0.325, -0.045}, {-0.332, -0.015}}), beyaz, 0.012);
        yol(p, cokgen({{-0.275, -0.045}, {-0.26, -0.045}, {-0.267, -0.015}}), beyaz, 0.012);
        p.setPen(kontur(0.02));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: the arc starts at 200° and spans 140°.
        p.drawArc(QRectF(-0.35, -0.1, 0.1, 0.06), 200 * 16, 140 * 16);
    });
}

void tamdalCizGoril(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        constexpr QRgb koyu = 0xFF424242;
        // Each fist moves by yon·sallanma, so while one rises the other falls, by up to 0.05.
        const double sallanma = 0.05 * std::sin(12 * t);
        elips(p, QRectF(-0.25, 0.36, 0.18, 0.1), 0xFF303030);
        elips(p, QRectF(0.07, 0.36, 0.18, 0.1), 0xFF303030);
        elips(p, QRectF(-0.26, -0.12, 0.52, 0.52), koyu);
        elips(p, QRectF(-0.15, -0.02, 0.3, 0.3), 0xFF757575);
        for (double yon : {-1.0, 1.0}) {
            const QPointF yumruk(yon * 0.34, 0.22 + yon * sallanma);
            cizgi(p, {yon * 0.2, -0.05}, yumruk, koyu, 0.12);
            daire(p, yumruk, 0xFF303030, 0.075);
        }
        yol(p, cokgen({{-0.06, -0.36}, {0, -0.45}, {0.06, -0.36}}), koyu, 0.03);
        daire(p, {0, -0.24}, koyu, 0.15);
        elips(p, QRectF(-0.1, -0.27, 0.2, 0.16), 0xFFD2B48C, 0.03);
        cizgi(p, {-0.09, -0.27}, {0.09, -0.27}, koyu, 0.02);
        daire(p, {-0.045, -0.225}, tema::murekkep, 0.017, 0);
        daire(p, {0.045, -0.225}, tema::murekkep, 0.017, 0);
        daire(p, {-0.02, -0.175}, tema::murekkep, 0.01, 0);
        daire(p, {0.02, -0.175}, tema::murekkep, 0.01, 0);
        p.setPen(kontur(0.02));
        p.drawLine(QPointF(-0.04, -0.135), QPointF(0.04, -0.135));
    });
}

void tamdalCizYilan(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        std::array<QPointF, 41> nokta;
        // Forty-one points run from x 0.42 to −0.32. The wave's amplitude grows from 0.03 at the
        // first point to 0.1 at the last. Its phase advances 9 radians along the body and by 9t
        // over time.
        for (int i = 0; i <= 40; ++i) {
            const double genlik = 0.03 + 0.07 * i / 40.0;
            nokta[std::size_t(i)] = QPointF(0.42 - 0.74 * i / 40.0, 0.18 + genlik * std::sin(9.0 * i / 40 + 9 * t));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(kontur(0.15));
        p.drawPolyline(nokta.data(), int(nokta.size()));
        p.setPen(QPen(QColor::fromRgba(yesil), 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(nokta.data(), int(nokta.size()));
        // Spots go on points 4, 10 and so on up to 34, six in all.
        for (int i = 4; i < 40; i += 6)
            daire(p, nokta[std::size_t(i)], koyuYesil, 0.022, 0);
        // The head sits just past the last point.
        const QPointF bas = nokta[40] + QPointF(-0.06, -0.02);
        // The tongue's extra length runs from 0.03 to 0.11, so its fork lies 0.11 to 0.19 left of
        // the head. It is drawn before the head, which hides its root.
        const double dil = 0.07 + 0.04 * std::sin(20 * t);
        const QPointF dilUcu = bas + QPointF(-0.08 - dil, 0);
        p.setPen(QPen(QColor::fromRgba(tema::uyariKirmizisi), 0.02, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bas, dilUcu);
        p.drawLine(dilUcu, dilUcu + QPointF(-0.03, -0.025));
        p.drawLine(dilUcu, dilUcu + QPointF(-0.03, 0.025));
        elips(p, QRectF(bas.x() - 0.11, bas.y() - 0.07, 0.2, 0.14), yesil);
        daire(p, bas + QPointF(-0.04, -0.025), sari, 0.024, 0.015);
        daire(p, bas + QPointF(-0.045, -0.025), tema::murekkep, 0.01, 0);
    });
}

void tamdalCizAkrep(QPainter& p, QPointF merkez, qreal boyut, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        constexpr QRgb renk = 0xFF8D6E63;
        p.setPen(kontur(0.03));
        for (int i = 0; i < 4; ++i) {
            const double x = -0.12 + 0.1 * i;
            const double s = 0.03 * std::sin(14 * t + i);
            p.drawPolyline(std::array<QPointF, 3>{QPointF(x, 0.06), QPointF(x - 0.05 + s, 0.16), QPointF(x - 0.08 + s, 0.26)}
                               .data(),
                           3);
        }
        // The tail: six segments up and over the back, the stinger at its end.
        QPointF uc;
        // The angle starts at −0.1π and falls by 0.17π per segment to −0.95π, on an ellipse around
        // (0.2, −0.04). With negative sines the segments arch above the body, and their radii
        // shrink from 0.07 to 0.04. uc keeps the last segment's centre for the stinger.
        for (int i = 0; i < 6; ++i) {
            const double a = -0.1 * pi - i * 0.17 * pi;
            const double r = 0.07 - 0.006 * i;
            uc = QPointF(0.2 + 0.17 * std::cos(a), -0.04 + 0.22 * std::sin(a));
            daire(p, uc, renk, r, 0.03);
        }
        p.save();
        // The stinger swings by up to 20° about a point beside the last segment.
        p.translate(uc + QPointF(-0.05, 0.02));
        p.rotate(20 * std::sin(10 * t));
        yol(p, cokgen({{0.03, -0.02}, {-0.09, 0.06}, {0.02, 0.03}}), tema::uyariKirmizisi, 0.025);
        p.restore();
        // The body is drawn after the tail, covering its base.
        elips(p, QRectF(-0.26, -0.06, 0.5, 0.18), renk);
        p.setPen(kontur(0.02));
        for (double x : {-0.08, 0.02, 0.12})
            p.drawLine(QPointF(x, -0.05), QPointF(x - 0.02, 0.11));
        // acilma runs from 0.1 to 0.6 radians.
        const double acilma = 0.35 + 0.25 * std::sin(8 * t);
        // Two arms reach forward from the body, each ending in a claw at its wrist.
        for (double y : {-0.02, 0.1}) {
            cizgi(p, {-0.2, y * 0.5}, {-0.34, y - 0.02}, renk, 0.04);
            kiskac(p, {-0.34, y - 0.02}, acilma);
        }
        daire(p, {-0.21, 0.0}, tema::murekkep, 0.016, 0);
    });
}

void tamdalCizSandik(QPainter& p, QPointF merkez, bool yariDolu, qreal boyut, double acilma, double t)
{
    yerlestir(p, merkez, boyut, [&] {
        constexpr QRgb tahta = 0xFF8D5524;
        constexpr QRgb kayis = altinSarisi;
        // Above 0.45 the chest counts as open. A full open chest draws rays and the raised lid
        // behind the pile. A half-full one has neither, a lower pile, and two coins instead of
        // five.
        const bool acik = acilma > 0.45;
        if (acik && !yariDolu) {
            p.setPen(QPen(QColor::fromRgba(0xFFFFF176), 0.035, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 9; ++i) {
                // Nine rays spread from −π + 0.25 to −0.25, across the top half. Their length of
                // 1.3·r flickers between 0.364 and 0.52.
                const double a = -pi + 0.25 + (pi - 0.5) * i / 8;
                const double r = 0.34 + 0.06 * std::sin(6 * t + i);
                p.drawLine(QPointF(0.16 * std::cos(a), -0.12 + 0.16 * std::sin(a)),
                           QPointF(r * 1.3 * std::cos(a), -0.12 + r * 1.3 * std::sin(a)));
            }
            yol(p, cokgen({{-0.4, -0.1}, {0.4, -0.1}, {0.34, -0.44}, {-0.34, -0.44}}), tahta);
            kutu(p, QRectF(-0.26, -0.43, 0.08, 0.33), kayis, 0.01, 0.03);
            kutu(p, QRectF(0.18, -0.43, 0.08, 0.33), kayis, 0.01, 0.03);
        }
        if (acik) {
            QPainterPath yigin;
            yigin.moveTo(-0.36, -0.04);
            yigin.quadTo(0, yariDolu ? -0.16 : -0.3, 0.36, -0.04);
            yigin.closeSubpath();
            yol(p, yigin, altinSarisi, 0.035);
            const std::array<QPointF, 5> paralar{QPointF(-0.12, -0.1), QPointF(0.12, -0.1), QPointF(0, -0.18),
                                                 QPointF(-0.22, -0.07), QPointF(0.22, -0.07)};
            for (int i = 0; i < (yariDolu ? 2 : 5); ++i)
                daire(p, paralar[std::size_t(i)], 0xFFFFD54F, 0.05, 0.025);
        } else {
            // Below the threshold the lid domes higher as acilma grows: tepe goes from −0.28 at 0
            // to −0.316 at 0.45. The straps reach 0.85 of tepe, so at 0 they start at −0.238 and
            // are 0.188 tall.
            const double tepe = -0.28 - 0.08 * acilma;
            QPainterPath kapak;
            kapak.moveTo(-0.4, -0.05);
            kapak.cubicTo(-0.4, tepe, 0.4, tepe, 0.4, -0.05);
            kapak.closeSubpath();
            yol(p, kapak, tahta);
            kutu(p, QRectF(-0.26, tepe * 0.85, 0.08, -0.05 - tepe * 0.85), kayis, 0.01, 0.03);
            kutu(p, QRectF(0.18, tepe * 0.85, 0.08, -0.05 - tepe * 0.85), kayis, 0.01, 0.03);
        }
        // The box, straps, lock and keyhole are drawn last, in front of the lid and the pile.
        kutu(p, QRectF(-0.4, -0.05, 0.8, 0.4), tahta, 0.04);
        kutu(p, QRectF(-0.26, -0.05, 0.08, 0.4), kayis, 0.01, 0.03);
        kutu(p, QRectF(0.18, -0.05, 0.08, 0.4), kayis, 0.01, 0.03);
        kutu(p, QRectF(-0.07, -0.03, 0.14, 0.14), kayis, 0.02, 0.03);
        daire(p, {0, 0.03}, tema::murekkep, 0.02, 0);
        p.setPen(kontur(0.02));
        p.drawLine(QPointF(0, 0.03), QPointF(0, 0.08));
    });
}

void tamdalCizKaya(QPainter& p, QPointF taban, qreal boyut, int tur)
{
    // taban is the bottom point, and the centre is lifted 0.3·boyut above it. Type 1 adds two
    // smaller stones behind the main one.
    yerlestir(p, taban - QPointF(0, 0.3 * boyut), boyut, [&] {
        if (tur == 1) {
            kaya(p, {-0.38, 0.17}, 0.16, 0xFFBDBDBD);
            kaya(p, {0.38, 0.19}, 0.14, 0xFF757575);
        }
        kaya(p, {0, 0}, 0.34, gri);
    });
}

void tamdalCizCali(QPainter& p, QPointF taban, qreal boyut, bool cicek)
{
    // The bush's centre is lifted 0.25·boyut above taban.
    yerlestir(p, taban - QPointF(0, 0.25 * boyut), boyut, [&] {
        daire(p, {-0.2, 0.06}, yesil, 0.19);
        daire(p, {0.2, 0.06}, yesil, 0.19);
        daire(p, {0, -0.08}, yesil, 0.23);
        daire(p, {-0.07, -0.16}, acikYesil, 0.07, 0);
        if (cicek) {
            daire(p, {-0.18, 0.0}, 0xFFF48FB1, 0.05, 0.025);
            daire(p, {0.08, -0.12}, beyaz, 0.05, 0.025);
            daire(p, {0.2, 0.08}, sari, 0.05, 0.025);
        }
    });
}

void tamdalCizCimen(QPainter& p, QPointF taban, bool cicekli, qreal boyut)
{
    yerlestir(p, taban - QPointF(0, 0.2 * boyut), boyut, [&] {
        for (int i = 0; i < 5; ++i) {
            // Five blades fan out 0.38 radians apart around straight up, the middle one longer at
            // 0.42. Each blade is a leaf between two curves, rising from a base 0.07 wide.
            const double a = -pi / 2 + (i - 2) * 0.38;
            const double l = i == 2 ? 0.42 : 0.34;
            const QPointF uc(0.06 * (i - 2) + l * std::cos(a), 0.2 + l * std::sin(a));
            QPainterPath yaprak;
            yaprak.moveTo(-0.035 + 0.02 * (i - 2), 0.2);
            yaprak.quadTo(uc.x() * 0.4, 0.2 + (uc.y() - 0.2) * 0.6, uc.x(), uc.y());
            yaprak.quadTo(uc.x() * 0.6, 0.2 + (uc.y() - 0.2) * 0.4, 0.035 + 0.02 * (i - 2), 0.2);
            yaprak.closeSubpath();
            yol(p, yaprak, i % 2 ? koyuYesil : yesil, 0.03);
        }
        // Two flowers of five petals each, with a centre drawn on top.
        if (cicekli) {
            for (auto [yer, renk] : {std::pair{QPointF(-0.18, -0.05), beyaz}, std::pair{QPointF(0.16, -0.1), 0xFFF48FB1u}}) {
                for (int k = 0; k < 5; ++k) {
                    const double a = k * 2 * pi / 5;
                    daire(p, yer + QPointF(0.045 * std::cos(a), 0.045 * std::sin(a)), renk, 0.035, 0.015);
                }
                daire(p, yer, sari, 0.025, 0.012);
            }
        }
    });
}

void tamdalCizAgac(QPainter& p, QPointF taban, qreal boyut, int tur)
{
    // The trunk is drawn first, under the crown.
    yerlestir(p, taban - QPointF(0, 0.5 * boyut), boyut, [&] {
        kutu(p, QRectF(-0.06, 0.1, 0.12, 0.4), 0xFF8D5524, 0.03);
        // Type 1 stacks three triangles upward, each drawn over the one below and narrowing from
        // half-width 0.32 to 0.2. It returns before the round crown is drawn.
        if (tur == 1) {
            const std::array<QRgb, 3> renkler{koyuYesil, yesil, koyuYesil};
            for (int i = 0; i < 3; ++i) {
                const double alt = 0.2 - 0.2 * i;
                const double yari = 0.32 - 0.06 * i;
                yol(p, cokgen({{-yari, alt}, {yari, alt}, {0, alt - 0.34}}), renkler[std::size_t(i)]);
            }
            return;
        }
        daire(p, {-0.16, -0.06}, yesil, 0.2);
        daire(p, {0.16, -0.06}, yesil, 0.2);
        daire(p, {0, -0.24}, yesil, 0.23);
        daire(p, {-0.08, -0.3}, acikYesil, 0.07, 0);
        daire(p, {-0.14, 0.0}, kirmizi, 0.045, 0.025);
        daire(p, {0.12, -0.16}, kirmizi, 0.045, 0.025);
    });
}

void tamdalCizTahtaZemin(QPainter& p, const QRectF& alan)
{
    // Works in pixels on alan, without yerlestir.
    const qreal w = alan.width(), h = alan.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip is the area grown by a pixel and intersected with any clip already set, so the
    // tilted planks stay inside.
    p.setClipRect(alan.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    p.fillRect(alan, QColor::fromRgba(tamdal_renkleri::toprak));
    p.setPen(Qt::NoPen);
    p.setBrush(dolu(tamdal_renkleri::cukur));
    // The pit is an ellipse 80 % of the area's width and height.
    p.drawEllipse(alan.center(), 0.4 * w, 0.4 * h);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 1.2));
    // Four rows, each h/4 tall less a pixel of gap. Even rows tilt by 0.6 radians and odd rows by
    // 0.72, converted to degrees, in alternating plank colours. Each half plank is 0.45·w long.
    for (int r = 0; r < 4; ++r) {
        const qreal ust = alan.top() + r * h / 4;
        const qreal tahtaBoyu = h / 4 - 1;
        const qreal aci = (r % 2 == 0 ? 0.6 : 0.72) * 180 / pi;
        p.setBrush(dolu(r % 2 == 0 ? tamdal_renkleri::koyuTahta : tamdal_renkleri::acikTahta));
        const qreal ortaY = ust + tahtaBoyu / 2;
        // Left half turned about its outer end, then the right half.
        p.save();
        p.translate(alan.left(), ortaY);
        p.rotate(-aci);
        p.drawRect(QRectF(0, -tahtaBoyu / 2, w / 2 - 0.05 * w, tahtaBoyu));
        p.restore();
        p.save();
        p.translate(alan.right(), ortaY);
        p.rotate(aci);
        p.drawRect(QRectF(-(w / 2 - 0.05 * w), -tahtaBoyu / 2, w / 2 - 0.05 * w, tahtaBoyu));
        p.restore();
    }
    p.restore();
    // The ink border is drawn last, over the plank ends.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 1.5));
    p.drawRect(alan);
    p.restore();
}

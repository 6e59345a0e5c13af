/*
 * Turns a pose and a time into one frame of motion (a Hareket), then paints the figure's body from
 * that frame in the 130 × 208 design box. Hareket::hesapla picks a formula per pose and hands
 * walking to yuruyus. GovdeCizici reads only its hareket, its colours and altTur. kollarsizCiz
 * draws legs, shoes, skirt, torso and neck; kollariCiz then draws both arms and the clap rays, so
 * calling them in that order (as ciz does) keeps the arms over the torso. Everything above the
 * feet is lifted by ziplama, while the feet rise only by ayakKalkisi or their own solAyak/sagAyak.
 */
#include "tema/karakter/karakter_govdesi.h"

#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;
const QColor murekkep = QColor::fromRgba(tema::murekkep);

// Floor-based, so negative input still lands in 0..1: -0.3 gives 0.7, which keeps the looping
// poses running for negative t.
double kesir(double x)
{
    return x - std::floor(x);
}

// The cheering envelope: rises for 0.4 s, holds until 2 s, falls by 2.4 s.
double tezahurat(double t)
{
    if (t < 0.4)
        return egriCikis(t / 0.4);
    if (t < 2.0)
        return 1.0;
    // The clamp keeps the falling curve's input in 0..1, so any time past 2.4 s reuses the end of
    // the fall.
    return 1.0 - egriGiris(std::clamp((t - 2.0) / 0.4, 0.0, 1.0));
}

QPen kalem(const QColor& renk, double genislik)
{
    // Round caps and joins make the thick leg and arm strokes end as rounded limbs.
    return QPen(renk, genislik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void cizgi(QPainter& p, QPointF a, QPointF b, const QColor& renk, double genislik)
{
    p.setPen(kalem(renk, genislik));
    p.drawLine(a, b);
}

QPointF arada(QPointF a, QPointF b, double oran)
{
    // Linear blend: oran 0 gives a, 1 gives b, and 0.42 puts the shorts' hem 42% of the way from
    // hip to foot.
    return a + (b - a) * oran;
}

}  // namespace

Hareket Hareket::hesapla(KarakterPoz poz, double t)
{
    Hareket h;
    // Values outside 0..8 are pulled to the nearest end of that range before the switch.
    const int indeks = std::clamp(static_cast<int>(poz), 0, 8);
    switch (static_cast<KarakterPoz>(indeks)) {
    case KarakterPoz::bekle:
        // A bob of 0..2 units with a period of 2 / 1.6 = 1.25 s, arms hanging 10° out.
        h.ziplama = 1 + std::sin(1.6 * pi * t);
        h.solKol = h.sagKol = 10;
        h.ayakAcikligi = 4;
        break;
    case KarakterPoz::sevin: {
        // One hop every 0.8 s: sekme is 0 at each hop's start and end and 1 in the middle (t = 0.4
        // gives a 26-unit jump and feet 12 apart). The arms swing ±14° around 138° in opposite
        // phase, three times a second.
        const double sekme = std::sin(pi * kesir(t / 0.8));
        h.ziplama = 26 * sekme;
        h.solKol = 138 + 14 * std::sin(6 * pi * t);
        h.sagKol = 138 + 14 * std::sin(6 * pi * t + pi);
        h.ayakAcikligi = 5 + 7 * sekme;
        h.ayakKalkisi = 0.9 * h.ziplama;
        break;
    }
    case KarakterPoz::selam:
        h.ziplama = 1.5 + 1.5 * std::sin(2.4 * pi * t);
        h.solKol = 12;
        h.sagKol = 128 + 24 * std::sin(5 * pi * t);
        h.ayakAcikligi = 4;
        break;
    case KarakterPoz::alkis: {
        // A clap cycle lasts 0.55 s. The hands close over the first 40%, stay shut with rays from
        // 40% to 62% (u = 0.51 gives alkisParilti 0.5), then open. Rays stay at -1, and so stay
        // off, outside that window.
        const double u = kesir(t / 0.55);
        h.ziplama = 6 * std::sin(pi * u);
        h.solKol = h.sagKol = 10;
        h.ayakAcikligi = 4;
        h.ayakKalkisi = 0.9 * h.ziplama;
        if (u < 0.4) {
            h.alkisKapanis = egriCikis(u / 0.4);
        } else if (u < 0.62) {
            h.alkisKapanis = 1;
            h.alkisParilti = (u - 0.4) / 0.22;
        } else {
            h.alkisKapanis = 1 - egriGirisCikis((u - 0.62) / 0.38);
        }
        break;
    }
    case KarakterPoz::uzgun:
        h.ziplama = -5 + 1.5 * std::sin(3 * pi * t);
        h.solKol = 14 + 5 * std::sin(4 * pi * t);
        h.sagKol = 14 + 5 * std::sin(4 * pi * t + 1);
        h.ayakAcikligi = 3;
        // The body sits 5 units low. The head wobble decays: its amplitude is 0.28·e^(-0.9t) rad,
        // about 0.11 at t = 1.
        h.basEgimi = 0.28 * std::exp(-0.9 * t) * std::sin(4.4 * pi * t);
        break;
    case KarakterPoz::yuru:
        // A phase of 2.2π·t makes one full stride (2π) last about 0.91 s.
        return yuruyus(2.2 * pi * t);
    case KarakterPoz::havaya: {
        // The envelope k scales everything, so the arms rise from 10° to 144° over 0.4 s, hold
        // while they wave, and sink back after 2 s.
        const double k = tezahurat(t);
        h.ziplama = k * (3 + 3 * std::sin(3.6 * pi * t));
        h.solKol = 10 + 134 * k + 16 * k * std::sin(5.2 * pi * t);
        h.sagKol = 10 + 134 * k - 16 * k * std::sin(5.2 * pi * t);
        h.ayakAcikligi = 4 + 3 * k;
        h.ayakKalkisi = 0.6 * h.ziplama;
        break;
    }
    case KarakterPoz::tekme:
        h.ziplama = 3 + 1.5 * std::sin(6 * pi * t);
        h.solKol = 78;
        h.sagKol = 48;
        h.ayakAcikligi = 9;
        // A set solAyak overrides ayakKalkisi, so 0 pins the left foot to the ground while the
        // right foot kicks 34 ± 2 units up.
        h.solAyak = 0.0;
        h.sagAyak = 34 + 2 * std::sin(8 * pi * t);
        break;
    case KarakterPoz::saskin:
        // The absolute sine of a fractional phase gives three small hops a second that never go
        // below 0.
        h.ziplama = 4 * std::abs(std::sin(pi * kesir(3 * t)));
        h.solKol = 96 + 8 * std::sin(18 * pi * t);
        h.sagKol = 96 - 8 * std::sin(18 * pi * t);
        h.ayakAcikligi = 7;
        h.basEgimi = 0.07 * std::sin(18 * pi * t);
        break;
    }
    return h;
}

Hareket Hareket::yuruyus(double p)
{
    const double q = std::sin(p);
    Hareket h;
    // The sign of q picks the lifted side. At q = 1 the left foot is 12 up and the right one is on
    // the ground, and the arms are at 26° and 2°. The bob peaks at 2.5 on both strides.
    h.ziplama = 2.5 * std::abs(q);
    h.solKol = 14 + 12 * q;
    h.sagKol = 14 - 12 * q;
    h.ayakAcikligi = 3;
    h.solAyak = 12 * std::max(q, 0.0);
    h.sagAyak = 12 * std::max(-q, 0.0);
    return h;
}

void GovdeCizici::ciz(QPainter& p) const
{
    kollarsizCiz(p);
    kollariCiz(p);
}

void GovdeCizici::kollarsizCiz(QPainter& p) const
{
    const Hareket& h = hareket;
    const double L = h.ziplama;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Legs, left then right, each with its shoe.
    struct Bacak {
        QPointF kalca;
        QPointF ayak;
        double yon;
    };
    const Bacak bacaklar[2] = {
        {{50, 144 - L}, {48 - h.ayakAcikligi, 186 - h.solAyak.value_or(h.ayakKalkisi)}, -1},
        {{70, 144 - L}, {72 + h.ayakAcikligi, 186 - h.sagAyak.value_or(h.ayakKalkisi)}, +1},
    };
    for (const Bacak& b : bacaklar) {
        // Each leg is an ink stroke with a narrower coloured stroke on top, so about 2.5 units of
        // ink show on each side. Shorts add a wider hem over the top 42% of the leg; the skirt
        // case keeps the legs bare.
        switch (altTur) {
        case 1:
            cizgi(p, b.kalca, b.ayak, murekkep, 15);
            cizgi(p, b.kalca, b.ayak, ten, 10);
            cizgi(p, b.kalca, arada(b.kalca, b.ayak, 0.42), murekkep, 17);
            cizgi(p, b.kalca, arada(b.kalca, b.ayak, 0.42), alt, 12);
            break;
        case 2:
            cizgi(p, b.kalca, b.ayak, murekkep, 21);
            cizgi(p, b.kalca, b.ayak, alt, 16);
            break;
        case 3:
            cizgi(p, b.kalca, b.ayak, murekkep, 15);
            cizgi(p, b.kalca, b.ayak, ten, 10);
            break;
        default:
            cizgi(p, b.kalca, b.ayak, murekkep, 15);
            cizgi(p, b.kalca, b.ayak, alt, 10);
            break;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(murekkep);
        // The shoe sits 4 units outward and 4 below the end of the leg.
        p.drawEllipse(QPointF(b.ayak.x() + 4 * b.yon, b.ayak.y() + 4), 9, 5);
    }

    if (altTur == 3) {
        // The skirt is painted after the legs and before the torso, whose bottom at 146 covers the
        // skirt's waist at 138.
        QPainterPath etek(QPointF(36, 138 - L));
        etek.lineTo(84, 138 - L);
        etek.lineTo(94, 170 - L);
        etek.quadTo(QPointF(60, 176 - L), QPointF(26, 170 - L));
        etek.closeSubpath();
        p.setPen(kalem(murekkep, 3));
        p.setBrush(alt);
        p.drawPath(etek);
    }

    QPainterPath govde(QPointF(32, 118 - L));
    govde.cubicTo(QPointF(32, 104 - L), QPointF(44, 97.5 - L), QPointF(60, 97.5 - L));
    govde.cubicTo(QPointF(76, 97.5 - L), QPointF(88, 104 - L), QPointF(88, 118 - L));
    govde.lineTo(84, 146 - L);
    govde.lineTo(36, 146 - L);
    govde.closeSubpath();
    p.setPen(kalem(murekkep, 3));
    p.setBrush(ust);
    p.drawPath(govde);

    // The neck is drawn after the torso and reaches down to 102, past the torso's top at 97.5, so
    // it hides that stretch of outline; it gets side lines only.
    p.fillRect(QRectF(52, 87 - L, 16, 15), ten);
    cizgi(p, QPointF(52, 87 - L), QPointF(52, 102 - L), murekkep, 3);
    cizgi(p, QPointF(68, 87 - L), QPointF(68, 102 - L), murekkep, 3);
    p.restore();
}

void GovdeCizici::kolCiz(QPainter& p, int kol) const
{
    // A clap pulls both hands to the point above the head.
    const Hareket& h = hareket;
    const double yon = kol == 0 ? -1 : +1;
    const QPointF omuzu = omuz(kol);
    const double teta = (kol == 0 ? h.solKol : h.sagKol) * pi / 180.0;
    // The arm is 38 units long. θ = 0 (cos 1) hangs straight down, 180 points up, and yon mirrors
    // the left arm outward. For example, the left shoulder at (37, 109) with 90° puts the hand at
    // (-1, 109).
    QPointF el = omuzu + QPointF(yon * 38 * std::sin(teta), 38 * std::cos(teta));
    QPointF dirsek = (omuzu + el) / 2.0;
    // c blends the elbow toward a point 17 units out from the shoulder, halfway up to the clap
    // point, and blends the hand toward the clap point above the head; at c = 1 both hands meet
    // there.
    if (const double c = h.alkisKapanis; c > 0) {
        const QPointF alkisNoktasi(60, 22 - h.ziplama);
        dirsek = arada(dirsek, QPointF(omuzu.x() + 17 * yon, (alkisNoktasi.y() + omuzu.y()) / 2 + 5), c);
        el = arada(el, alkisNoktasi, c);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol(omuzu);
    yol.lineTo(dirsek);
    yol.lineTo(el);
    p.setBrush(Qt::NoBrush);
    // The same two-pass outline as the legs: ink at 13 under the sleeve colour at 8.
    p.setPen(kalem(murekkep, 13));
    p.drawPath(yol);
    p.setPen(kalem(ust, 8));
    p.drawPath(yol);
    p.setPen(kalem(murekkep, 2.6));
    p.setBrush(ten);
    p.drawEllipse(el, 6, 6);
    p.restore();
}

void GovdeCizici::kollariCiz(QPainter& p) const
{
    kolCiz(p, 0);
    kolCiz(p, 1);
    pariltiCiz(p);
}

void GovdeCizici::pariltiCiz(QPainter& p) const
{
    const Hareket& h = hareket;
    const QPointF alkisNoktasi(60, 22 - h.ziplama);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // As v goes from 0 to 1, the eight rays (45° apart, turned 0.2 rad) slide out from 9–15 to
    // 14–28 units and fade to 40%. The opacity multiplies the painter's own, so an already faded
    // painter stays faded.
    if (h.alkisParilti >= 0) {
        const double v = std::clamp(h.alkisParilti, 0.0, 1.0);
        p.setOpacity(p.opacity() * (1 - 0.6 * v));
        for (int k = 0; k < 8; ++k) {
            const double fi = k * pi / 4 + 0.2;
            const QPointF yon(std::cos(fi), std::sin(fi));
            cizgi(p, alkisNoktasi + (9 + 5 * v) * yon, alkisNoktasi + (15 + 13 * v) * yon,
                  QColor::fromRgba(k % 2 == 0 ? 0xFFFFB300 : 0xFFFF6D00), 2.6);
        }
    }
    p.restore();
}

/*
 * Paints Tamdal's short event scenes and writes the captions beneath them. There are six scenes: a
 * kick, a vehicle ride, an animal trap, a hidden pit, a treasure chest and a card draw. Each is a
 * function of only the event `is` and the elapsed time `ms`. TamdalSahneCercevesi::ciz frames a
 * scene: it takes a caption strip off the bottom, has a TamdalSahneBoyayici paint the rest, and
 * prints tamdalAltYazi in the strip. TamdalSahneBoyayici::ciz picks one scene method by event
 * type. Each scene method lays the ground with zeminCiz, then draws figures through figur and
 * props from the Tamdal drawings, choosing poses and positions by the time window that ms falls
 * in; the captions switch at the same moments.
 */
#include "tema/tamdal/tamdal_sahneleri.h"

#include "altyapi/sinirla.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"
#include "tema/tamdal/tamdal_cizimleri.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;
// Colour of the dust puffs kicked up behind the car and horse and out of the opened pit.
constexpr QRgb toz = 0xFFBEA06E;
// The grass line along the top of the soil.
constexpr QRgb cimenRengi = 0xFF4CAF50;

// Clamps a progress fraction to 0..1, so a phase that has not started reads 0 and one that has
// ended stays at 1.
double aralik(double x)
{
    return sinirla(x, 0.0, 1.0);
}

// The index is clamped to 0..3, so an out-of-range hedef names the nearest end of the list; 7, for
// example, gives index 3.
QString aracAdi(int hedef)
{
    return tamdalAraclar[std::size_t(sinirla(hedef, 0, 3))].ad.toString();
}

// Same as aracAdi, clamped to the five animal indices 0..4.
QString hayvanAdi(int hedef)
{
    return tamdalHayvanlar[std::size_t(sinirla(hedef, 0, 4))].ad.toString();
}

// The vehicle's seat relative to its origin, in units of its size.
constexpr std::array<QPointF, 4> oturak{QPointF(0, -0.17), QPointF(-0.02, -0.1), QPointF(0, -0.26),
                                       QPointF(-0.02, -0.16)};

// Draws a round, unoutlined puff at the given opacity; it sets pen and brush without restoring
// them, so later drawing sets its own.
void tozBulutu(QPainter& p, QPointF merkez, qreal r, double opaklik)
{
    p.setPen(Qt::NoPen);
    p.setBrush(tahta_boyayicilari::renk(toz, opaklik));
    p.drawEllipse(merkez, r, r);
}

}  // namespace

// For a kick the scene is about the player who was knocked down (hedef); for every other event it
// is about the acting player (kim).
int TamdalIs::konu() const
{
    return tip == TamdalOlay::tekme ? hedef : kim;
}

// Scene lengths in milliseconds; an unknown type gets 0, although ciz would still paint it as a
// treasure scene.
int tamdalSahneSuresi(int tip)
{
    switch (tip) {
    case TamdalOlay::tekme: return 5000;
    case TamdalOlay::aracla: return 3600;
    case TamdalOlay::hayvanTuzagi: return 5000;
    case TamdalOlay::cukur: return 4500;
    case TamdalOlay::hazine: return 3600;
    case TamdalOlay::kura: return 2200;
    default: return 0;
    }
}

// The text changes at the same ms thresholds as the pictures: 1700 at the kick's impact, 1000 and
// 2800 at the animal's arrival and the throw, 1200 at the chest opening, 1500 at the card reveal.
QString tamdalAltYazi(const TamdalIs& is, int ms)
{
    const QString& ad = is.ad;
    // Distance in squares, unsigned so one value serves a move forward and a fall back; a = 12, b
    // = 7 gives 5.
    const int kare = std::abs(is.b - is.a);
    switch (is.tip) {
    case TamdalOlay::tekme:
        if (ms < 1700)
            return ad + QStringLiteral(" tekme atıyor…");
        return ad + QStringLiteral(", ") + is.hedefAd + QStringLiteral(" oyuncusunu düşürdü!");
    case TamdalOlay::aracla:
        return ad + QStringLiteral(", ") + aracAdi(is.hedef) + QStringLiteral(" ile ") + QString::number(kare)
            + QStringLiteral(" kare ilerliyor!");
    case TamdalOlay::hayvanTuzagi:
        if (ms < 1000)
            return ad + QStringLiteral(" ilerliyor…");
        if (ms < 2800)
            return QStringLiteral("⚠ ") + hayvanAdi(is.hedef) + QStringLiteral("!");
        return ad + QStringLiteral(", ") + hayvanAdi(is.hedef) + QStringLiteral(" tuzağına düştü! ")
            + QString::number(kare) + QStringLiteral(" kare geri.");
    case TamdalOlay::cukur:
        if (ms < 1700)
            return ad + QStringLiteral(" ilerliyor…");
        return ad + QStringLiteral(" gizli çukura düştü! Bu turda ilerleyemez.");
    case TamdalOlay::hazine:
        if (ms < 1200)
            return ad + QStringLiteral(" bir şey buldu…");
        // For treasure, b is the gold won; 19 or less is labelled half treasure, matching the
        // half-full chest that _hazine draws when b < 20.
        return ad + QStringLiteral(" hazine sandığını buldu! +") + QString::number(is.b) + QStringLiteral(" altın")
            + (is.b <= 19 ? QStringLiteral(" (yarım hazine)") : QString());
    case TamdalOlay::kura:
        if (ms < 1500)
            return ad + QStringLiteral(" kura çekiyor…");
        return ad + QStringLiteral(" kura çekti: ") + QString::number(is.hedef) + QStringLiteral("!");
    default: return {};
    }
}

// Fills the sky and, when toprak is set, the soil below the ground line at 90% of the height, plus
// a 4 px grass band from g − 3 to g + 1. It returns g, where figures stand; with a height of 200,
// g is 180.
qreal TamdalSahneBoyayici::zeminCiz(QPainter& p, QSizeF boyut, bool toprak)
{
    const qreal g = 0.9 * boyut.height();
    p.fillRect(QRectF(QPointF(0, 0), boyut), QColor::fromRgba(0xFFEAF4FB));
    if (toprak) {
        p.fillRect(QRectF(0, g, boyut.width(), boyut.height() - g), QColor::fromRgba(tamdal_renkleri::toprak));
        p.fillRect(QRectF(0, g - 3, boyut.width(), 4), QColor::fromRgba(cimenRengi));
    }
    return g;
}

// Draws a player with its feet at ayak. A nonzero donus (radians) turns the figure about its
// middle, half its height above the feet. faz and pms go to the character drawer, and poz picks
// the pose. If the character cannot be drawn, a grey disc a quarter of its height in radius stands
// in. save/restore keeps the rotation from leaking to later drawing.
void TamdalSahneBoyayici::figur(QPainter& p, qint64 kod, QPointF ayak, qreal boy, double donus,
                                std::optional<double> faz, int pms, KarakterPoz poz)
{
    const QPointF orta = ayak - QPointF(0, boy / 2);
    p.save();
    if (donus != 0) {
        p.translate(orta);
        p.rotate(donus * 180 / pi);
        p.translate(-orta);
    }
    if (!KarakterBoy::tuvalCiz(p, ayak, faz, kod, boy, pms, poz)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(tamdal_renkleri::gri));
        p.drawEllipse(orta, 0.25 * boy, 0.25 * boy);
    }
    p.restore();
}

// Bold text in the theme's body font, centred on merkez; the pixel size is rounded and kept at
// least 1, so a tiny scene still gets a valid font.
void TamdalSahneBoyayici::yaz(QPainter& p, const QString& metin, QPointF merkez, QRgb renk, qreal boyut)
{
    QFont f(QString::fromLatin1(tema::govdeAilesi));
    f.setPixelSize(std::max(1, int(std::lround(boyut))));
    f.setBold(true);
    tahta_boyayicilari::ortaliYaz(p, metin, merkez, f, QColor::fromRgba(renk));
}

// Clips to the scene so figures that start or leave off-screen (at 1.05 W or 1.4 W) never paint
// outside it; any type not listed falls to the treasure scene.
void TamdalSahneBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(0, 0), boyut), Qt::IntersectClip);
    switch (is.tip) {
    case TamdalOlay::tekme: _tekme(p, boyut); break;
    case TamdalOlay::aracla: _arac(p, boyut); break;
    case TamdalOlay::hayvanTuzagi: _hayvan(p, boyut); break;
    case TamdalOlay::cukur: _cukur(p, boyut); break;
    case TamdalOlay::kura: _zar(p, boyut); break;
    default: _hazine(p, boyut); break;
    }
    p.restore();
}

// Kick scene on a 5000 ms timeline, with the ground point c = 0.45 W where the target stands. The
// target stands until 1750, flies to 0.1 W turning to lie flat until 3500, lies there until 3900,
// rises by 4400, then stays sad. The kicker walks in, leaps, lands and backs off to 0.9 W.
void TamdalSahneBoyayici::_tekme(QPainter& p, QSizeF boyut) const
{
    const qreal W = boyut.width(), H = boyut.height();
    const qreal g = zeminCiz(p, boyut);
    const double t = ms;
    const qreal s = 0.62 * H;
    const qreal c = 0.45 * W;
    // The kicked player first.
    if (t < 1750) {
        figur(p, is.hedefAvatar, {c, g}, s, 0, std::nullopt, ms);
    } else if (t < 3500) {
        const double u = (t - 1750) / 1750;
        // Rotation eases from 0 to −π/2, a quarter turn that leaves the figure lying on its back.
        const double r = -(pi / 2) * yumusakGecis(u);
        // Because the turn is about the body's middle, the feet are lowered by 0.38 s in
        // proportion to the turn so the lying body rests near the ground. The sine adds a hop that
        // peaks at 0.55 s when u = 0.5.
        const QPointF ayak(c + (0.1 * W - c) * kareCikis(u),
                           g + 0.38 * s * std::abs(r) / (pi / 2) - 0.55 * s * std::sin(pi * u));
        figur(p, is.hedefAvatar, ayak, s, r, std::nullopt, ms, KarakterPoz::saskin);
    } else if (t < 3900) {
        figur(p, is.hedefAvatar, {0.1 * W, g + 0.38 * s}, s, -pi / 2, std::nullopt, ms, KarakterPoz::saskin);
    } else if (t < 4400) {
        const double k = yumusakGecis((t - 3900) / 500);
        figur(p, is.hedefAvatar, {0.1 * W, g + 0.38 * s * (1 - k)}, s, -(pi / 2) * (1 - k), std::nullopt, ms,
              KarakterPoz::saskin);
    } else {
        figur(p, is.hedefAvatar, {0.1 * W, g}, s, 0, std::nullopt, ms - 4400, KarakterPoz::uzgun);
    }
    // The kicker over it.
    if (t < 1300) {
        // Linear walk-in from 1.05 W to 0.66 W over 1300 ms, so at t = 650 the kicker is at 0.855
        // W; 0.011 t drives the walking phase.
        figur(p, is.avatar, {1.05 * W + (0.66 * W - 1.05 * W) * t / 1300, g}, s, 0, 0.011 * t, ms);
    } else if (t < 1750) {
        const double h = (t - 1300) / 450;
        // A jump arc 0.3 s high that lands at c + 0.35 s, where the next phase begins, while the
        // body tilts up to 1.2 rad for the kick.
        const QPointF ayak(0.66 * W + (c + 0.35 * s - 0.66 * W) * h, g - 0.3 * s * std::sin(pi * h));
        figur(p, is.avatar, ayak, s, 1.2 * yumusakGecis(h), std::nullopt, ms, KarakterPoz::tekme);
    } else if (t < 2300) {
        const double h = (t - 1750) / 550;
        // At h = 1 this reaches c + 0.45 s, the exact start of the walk-away below, so the kicker
        // does not jump between phases.
        const QPointF ayak(c + 0.35 * s + 0.1 * s * h, g - 0.15 * s * (1 - yumusakGecis(h)));
        figur(p, is.avatar, ayak, s, 1.2 * (1 - yumusakGecis(h)), std::nullopt, ms, KarakterPoz::tekme);
    } else if (t < 3700) {
        const double x = c + 0.45 * s + (0.9 * W - c - 0.45 * s) * yumusakGecis((t - 2300) / 1400);
        figur(p, is.avatar, {x, g}, s, 0, 0.011 * t, ms);
    } else {
        figur(p, is.avatar, {0.9 * W, g}, s, 0, std::nullopt, ms);
    }
    // The boom grows from 0.3 s to 0.7 s across its 500 ms, which begin with the caption's switch
    // at 1700.
    if (t >= 1700 && t < 2200)
        yaz(p, QStringLiteral("💥"), {c + 0.15 * s, g - 0.5 * s}, tema::murekkep, 2 * s * (0.15 + 0.2 * (t - 1700) / 500));
}

// Ride scene. The vehicle enters to 0.4 W by 700 ms, waits while the rider jumps on until 1300,
// then accelerates off to the right. At 3600 ms, where the scene ends, it is at 1.4 W.
void TamdalSahneBoyayici::_arac(QPainter& p, QSizeF boyut) const
{
    const qreal W = boyut.width(), H = boyut.height();
    const qreal g = zeminCiz(p, boyut);
    const double t = ms;
    const int v = sinirla(is.hedef, 0, 3);
    // Rocket and plane are drawn at 0.8 H and car and horse at 0.7 H; oturak scales by this size,
    // so the seat follows it.
    const qreal z = (v < 2 ? 0.8 : 0.7) * H;
    const qreal binici = 0.5 * H;
    qreal x = 0.4 * W;
    if (t < 700)
        x = -0.25 * W + 0.65 * W * kareCikis(t / 700);
    else if (t >= 1300) {
        const double q = aralik((t - 1300) / 2300);
        // Quadratic speed-up: at t = 2450, q = 0.5 and x = 0.65 W.
        x = 0.4 * W + W * q * q;
    }
    qreal y = g - 0.18 * z;
    double egim = 0;
    // Only the flyers climb, up to 0.35 H, and pitch the nose up to −0.35 rad, starting after 1800
    // ms once the rider is seated.
    if (v < 2 && t > 1800) {
        const double m = aralik((t - 1800) / 1800);
        y -= 0.35 * H * m;
        egim = -0.35 * m;
    }
    // Ground vehicles bounce by |sin| at an amplitude of 2k px, 8 px for the horse and 3 px for
    // the car. They leave six staggered dust puffs that each drift back and up, growing and fading
    // over 700 ms.
    if (v >= 2 && t >= 1300) {
        const double k = v == 3 ? 4 : 1.5;
        y -= std::abs(std::sin(30 * t / 1000)) * 2 * k;
        for (int i = 0; i < 6; ++i) {
            const double f = (t - 1300 - 120 * i) / 700;
            if (f > 0 && f < 1)
                tozBulutu(p, {x - 0.4 * z - 0.12 * W * f, g - 0.1 * H * f}, (0.04 + 0.06 * f) * z, 0.5 * (1 - f));
        }
    }
    // The seat in unrotated scene coordinates, used as the jump target; ignoring egim is harmless
    // because the tilt starts only after the jump ends.
    const QPointF koltuk = QPointF(x, y) + oturak[std::size_t(v)] * z;
    if (t < 700)
        figur(p, is.avatar, {0.58 * W, g}, binici, 0, std::nullopt, ms);
    p.save();
    p.translate(x, y);
    p.rotate(egim * 180 / pi);
    // Vehicle and seated rider share the translated, rotated frame, so the rider climbs and tilts
    // with the vehicle.
    tamdalCizArac(p, v, QPointF(0, 0), z, t / 1000);
    if (t >= 1300)
        figur(p, is.avatar, oturak[std::size_t(v)] * z, binici * 0.95, 0, std::nullopt, ms);
    p.restore();
    // The jump is drawn after the vehicle so the rider passes in front of it, along an arc 0.25 H
    // high from the waiting spot to the seat.
    if (t >= 700 && t < 1300) {
        const double k = yumusakGecis((t - 700) / 600);
        const QPointF bas(0.58 * W, g);
        const QPointF ayak = bas + (koltuk - bas) * k - QPointF(0, 0.25 * H * std::sin(pi * k));
        figur(p, is.avatar, ayak, binici, 0, std::nullopt, ms - 700, KarakterPoz::sevin);
    }
}

// Animal-trap scene. The player walks to 0.33 W, trembles with a pulsing red "!", and is thrown
// left in a spinning arc at 2800. The animal enters from the right, shakes, charges to 0.42 W and,
// after 3500 ms, leaves mirrored to the right.
void TamdalSahneBoyayici::_hayvan(QPainter& p, QSizeF boyut) const
{
    const qreal W = boyut.width(), H = boyut.height();
    const qreal g = zeminCiz(p, boyut);
    const double t = ms;
    const int a = sinirla(is.hedef, 0, 4);
    const qreal h = 0.5 * H;
    const qreal z = 0.58 * H;
    if (t < 1000) {
        figur(p, is.avatar, {0.05 * W + 0.28 * W * t / 1000, g}, h, 0, 0.011 * t, ms);
    } else if (t < 2800) {
        figur(p, is.avatar, {0.33 * W + 2.5 * std::sin(60 * t / 1000), g}, h, 0, std::nullopt, ms - 1000,
              KarakterPoz::saskin);
        yaz(p, QStringLiteral("!"), {0.33 * W, g - h - 10}, tema::uyariKirmizisi,
            34 * (1 + 0.15 * std::sin(12 * t / 1000)));
    } else if (t < 3800) {
        const double l = (t - 2800) / 1000;
        // The throw ends at 0.33 W − 0.6 W = −0.27 W, off-screen, so the player is not drawn after
        // 3800 ms.
        const QPointF ayak(0.33 * W - 0.6 * W * l, g - 0.45 * H * std::sin(0.9 * pi * l));
        figur(p, is.avatar, ayak, h, -12.5 * l, std::nullopt, ms, KarakterPoz::saskin);
        if (l < 0.2)
            yaz(p, QStringLiteral("💥"), {0.4 * W, g - 0.25 * H}, 0xFF000000, 0.3 * H);
    }
    qreal x = 1.3 * W;
    qreal sarsinti = 0;
    double faz = t / 1000;
    bool ayna = false;
    if (t >= 1000 && t < 1900) {
        x = 1.15 * W + (0.68 * W - 1.15 * W) * yumusakGecis((t - 1000) / 900);
    } else if (t >= 1900 && t < 2300) {
        x = 0.68 * W;
        sarsinti = 3 * std::sin(70 * t / 1000);
    } else if (t >= 2300 && t < 2800) {
        const double u = (t - 2300) / 500;
        x = 0.68 * W + (0.42 * W - 0.68 * W) * u * u;
        // The animal's motion phase runs 1.6 times as fast during the charge.
        faz *= 1.6;
    } else if (t >= 2800 && t < 3500) {
        x = 0.42 * W;
    } else if (t >= 3500) {
        x = 0.42 * W + (1.4 * W - 0.42 * W) * yumusakGecis((t - 3500) / 1500);
        // The animals other than eagle and gorilla run left, so the mirror turns them toward the
        // exit on the right.
        ayna = true;
    }
    // Skips drawing while the animal waits at 1.3 W before 1000 ms and once it has passed 1.25 W
    // on leaving.
    if (x >= 1.25 * W)
        return;
    // The eagle hovers higher, 0.55 of its size above the ground, bobbing 5 px; the others are
    // centred 0.42 of their size up, so their feet touch the ground.
    const qreal y = (a == 0 ? g - 0.55 * z + 5 * std::sin(6 * t / 1000) : g - 0.42 * z) + sarsinti;
    p.save();
    p.translate(x, y);
    if (ayna)
        p.scale(-1, 1);
    tamdalCizHayvan(p, a, QPointF(0, 0), z, faz);
    p.restore();
}

// Pit scene. The player walks to the middle, and the two trapdoors there creak open slightly from
// 1200 ms. From 1700 they swing fully open, and the player drops in, shrinking and turning, with
// dust fanning upward.
void TamdalSahneBoyayici::_cukur(QPainter& p, QSizeF boyut) const
{
    const qreal W = boyut.width(), H = boyut.height();
    const qreal g = zeminCiz(p, boyut, false);
    p.fillRect(QRectF(0, g, W, H - g), QColor::fromRgba(tamdal_renkleri::toprak));
    p.fillRect(QRectF(0, g - 3, W, 4), QColor::fromRgba(cimenRengi));
    const double t = ms;
    const qreal b = 0.5 * W;
    // Opening amount o: 0 until 1200, creeping linearly to 0.12 by 1700, then easing to 1 over 600
    // ms.
    double o = 0;
    if (t >= 1200 && t < 1700)
        o = 0.12 * (t - 1200) / 500;
    else if (t >= 1700)
        o = 0.12 + 0.88 * yumusakGecis((t - 1700) / 600);
    // Half-width of the hole, 0.04 W when closed and 0.3 W when fully open.
    const qreal e = (0.04 + 0.26 * o) * W;
    const QRectF delik(b - e, g, 2 * e, H - g);
    if (o > 0.15)
        p.fillRect(delik, QColor::fromRgba(tamdal_renkleri::cukur));
    const qreal c = 0.5 * H;
    // The pose timer starts at the scare, 1200 ms, and reads 0 before it.
    const int pms = std::max(0, ms - 1200);
    if (t < 1200) {
        figur(p, is.avatar, {0.05 * W + (b - 0.05 * W) * t / 1200, g}, c, 0, 0.011 * t, pms);
    } else if (t < 1900) {
        figur(p, is.avatar, {b + 2 * std::sin(60 * t / 1000), g}, c, 0, std::nullopt, pms, KarakterPoz::saskin);
        yaz(p, QStringLiteral("!"), {b, g - c - 10}, tema::uyariKirmizisi, 34);
    } else if (t < 3100) {
        const double m = aralik((t - 1900) / 1200);
        // Visible area is the sky plus the hole, so the falling body vanishes behind the soil on
        // both sides of the opening.
        QPainterPath gorunur;
        gorunur.addRect(QRectF(0, 0, W, g));
        gorunur.addRect(delik);
        p.save();
        p.setClipPath(gorunur.simplified(), Qt::IntersectClip);
        // Falls 0.9 H·m², shrinking by up to a quarter and turning to 0.9 rad.
        figur(p, is.avatar, {b + 0.02 * W * m, g + 0.9 * H * m * m}, c * (1 - 0.25 * m), 0.9 * m, std::nullopt, pms,
              KarakterPoz::saskin);
        p.restore();
    }
    // The trapdoors, each of two planks, turning into the hole about their outer ends.
    const double aci = 1.35 * o * (o <= 0.15 ? 0.3 : 1);
    const qreal ust = -4, alt = 0.05 * H;
    for (int yon : {-1, 1}) {
        p.save();
        // Each door is hinged on the ground line at b ± 0.18 W, and its two planks extend inward,
        // 0.18 W − 2 long, so the closed doors meet in the middle with a 4 px gap.
        p.translate(b + yon * 0.18 * W, g);
        // The rotation's sign is the opposite of yon, so both inner ends swing down into the hole.
        p.rotate(-yon * aci * 180 / pi);
        const qreal boy = 0.18 * W - 2;
        for (int k = 0; k < 2; ++k) {
            const qreal bas = -yon * boy * k / 2;
            QRectF tahta(std::min(bas, bas - yon * boy / 2), ust, boy / 2, alt - ust);
            p.setBrush(QColor::fromRgba(k % 2 ? tamdal_renkleri::acikTahta : tamdal_renkleri::koyuTahta));
            p.setPen(QPen(QColor::fromRgba(tema::murekkep), 1.5));
            p.drawRect(tahta);
        }
        p.restore();
    }
    if (t >= 2000) {
        for (int j = 0; j < 7; ++j) {
            const double u = (t - 2000 - 90 * j) / 900;
            if (u <= 0 || u >= 1)
                continue;
            // Seven puffs fanned from −0.15π to −0.85π, all upward since y grows downward, each
            // travelling 0.12 W over 900 ms with a 90 ms stagger.
            const double th = -(0.15 + 0.7 * j / 6.0) * pi;
            tozBulutu(p, QPointF(b, g) + QPointF(std::cos(th), std::sin(th)) * (0.12 * W * u), (0.01 + 0.02 * u) * W,
                      0.6 * (1 - u));
        }
    }
}

// Treasure scene. The player walks to 0.36 W and cheers from 1700 ms. The chest opens over 500 ms
// from 1200, fourteen coins burst from it from 1500, and a gold "+b" label rises above it.
void TamdalSahneBoyayici::_hazine(QPainter& p, QSizeF boyut) const
{
    const qreal W = boyut.width(), H = boyut.height();
    const qreal g = zeminCiz(p, boyut);
    const double t = ms;
    if (t < 1200)
        figur(p, is.avatar, {0.05 * W + 0.31 * W * t / 1200, g}, 0.5 * H, 0, 0.011 * t, ms);
    else if (t < 1700)
        figur(p, is.avatar, {0.36 * W, g}, 0.5 * H, 0, std::nullopt, ms);
    else
        figur(p, is.avatar, {0.36 * W, g}, 0.5 * H, 0, std::nullopt, ms - 1700, KarakterPoz::sevin);
    const QPointF sandik(0.64 * W, g - 0.2 * H);
    const double acilma = t < 1200 ? 0 : yumusakGecis((t - 1200) / 500);
    // The chest is half full when b < 20, matching the caption's "yarım hazine" at 19 or less.
    tamdalCizSandik(p, sandik, is.b < 20, 0.46 * H, acilma, t / 1000);
    if (t < 1500)
        return;
    for (int i = 0; i < 14; ++i) {
        const double f = (t - 1500 - 60 * i) / 1300;
        if (f <= 0 || f >= 1)
            continue;
        // The multiplications by 37 and 53 scatter the angle and radius per coin. For i = 1, k =
        // 7, giving w ≈ −0.67π (up and left), and 53 % 7 = 4, giving r ≈ 0.133 W.
        const int k = (37 * i) % 10;
        const double w = -(0.2 + 0.6 * k / 9) * pi;
        const double r = (0.1 + 0.05 * ((53 * i) % 7) / 6) * W;
        // The coin travels outward linearly in f, while 0.5 H·f² pulls it down like gravity.
        const QPointF para(0.64 * W + 1.4 * r * f * std::cos(w), g - 0.3 * H + 2.2 * r * f * std::sin(w) + 0.5 * H * f * f);
        p.setBrush(QColor::fromRgba(tamdal_renkleri::kehribar));
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 1.2));
        p.drawEllipse(para, 0.03 * H, 0.03 * H);
    }
    // The label holds at 0.55 H above the ground until 1700, then rises 0.2 H over 1500 ms.
    yaz(p, QStringLiteral("+") + QString::number(is.b), {0.64 * W, g - 0.55 * H - 0.2 * H * aralik((t - 1700) / 1500)},
        0xFFB8860B, 0.14 * H);
}

// One card centred on merkez with corners at 12% of its width. The back is drawn in the card-back
// colour with a translucent inset frame; the face shows sayi at 0.85 of the width, in red on the
// highlight colour when vurgu is set.
void TamdalSahneBoyayici::_kart(QPainter& p, QPointF merkez, bool arka, int sayi, qreal en, qreal boy, bool vurgu)
{
    const QRectF r(merkez.x() - en / 2, merkez.y() - boy / 2, en, boy);
    p.setBrush(QColor::fromRgba(arka ? tema::kartSirti : (vurgu ? tema::kartYuzu : 0xFFFFFFFF)));
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3.5));
    p.drawRoundedRect(r, 0.12 * en, 0.12 * en);
    if (arka) {
        const QRectF ic(merkez.x() - 0.35 * en, merkez.y() - 0.35 * boy, 0.7 * en, 0.7 * boy);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(tahta_boyayicilari::renk(0xFFFFFFFF, 0.7), 2));
        p.drawRoundedRect(ic, 0.08 * en, 0.08 * en);
        return;
    }
    yaz(p, QString::number(sayi), merkez, vurgu ? tema::uyariKirmizisi : tema::murekkep, 0.85 * en);
}

// Card-draw scene. A five-card deck sits at 0.64 W; the top card rises from 350 ms, flips face up
// and pulses once from 1500, the moment the caption announces the number.
void TamdalSahneBoyayici::_zar(QPainter& p, QSizeF boyut) const
{
    const qreal W = boyut.width(), H = boyut.height();
    const qreal g = zeminCiz(p, boyut);
    const double t = ms;
    // Clamped to 1..7; the player cheers only for a draw above 4.
    const int n = sinirla(is.hedef, 1, 7);
    const bool sevinc = t >= 1500 && n > 4;
    figur(p, is.avatar, {0.26 * W, g}, 0.5 * H, 0, std::nullopt, std::max(0, ms - 1500),
          sevinc ? KarakterPoz::sevin : KarakterPoz::bekle);
    const qreal en = 0.3 * H, boy = 0.42 * H;
    const qreal y0 = g - 0.21 * H - 6;
    // Drawn from the bottom card up, each lower card 1.5 px right and 3 px down, so card 0 lies on
    // top at y0.
    for (int k = 4; k >= 0; --k)
        _kart(p, {0.64 * W + 1.5 * k, y0 + 3 * k}, true, 0, en, boy);
    const double f = aralik((t - 350) / 1250);
    const qreal y = y0 - 0.75 * boy * kupCikis(f);
    const double l = aralik((f - 0.25) / 0.3);
    // Horizontal scale 2|l − 0.5| narrows the card to an edge and back as l goes 0→1 (f from 0.25
    // to 0.55). The floor of 0.04 keeps it from collapsing to zero width. At t = 850, f = 0.4 and
    // l = 0.5, and the face side starts showing.
    const double yatay = t < 350 ? 1 : sinirla(2 * std::abs(l - 0.5), 0.04, 1.0);
    const bool vurgu = t >= 1500;
    // The pulse peaks at scale 1.12 at 1850 ms and settles back to 1 at 2200, when the scene ends.
    const double nabiz = vurgu ? 1 + 0.12 * std::sin(pi * aralik((t - 1500) / 700)) : 1;
    p.save();
    p.translate(0.64 * W, y);
    p.scale(yatay * nabiz, nabiz);
    _kart(p, {0, 0}, l < 0.5, n, en, boy, vurgu);
    p.restore();
}

// Height of the caption strip: one line of the 19 px style when the frame is at least 420 wide,
// else the 15 px style, plus 10 px padding. ciz uses the same threshold, so the strip fits its
// text.
qreal TamdalSahneCercevesi::seritYuksekligi(qreal en)
{
    return QFontMetricsF(tema::yazi(en >= 420 ? 19 : 15).font).height() + 10;
}

void TamdalSahneCercevesi::ciz(QPainter& p, QSizeF boyut) const
{
    const QRectF kutu(QPointF(0, 0), boyut);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sekil;
    // Inset by 1.5 px, half of the 3 px border, so the stroke stays inside the box.
    sekil.addRoundedRect(kutu.adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
    p.fillPath(sekil, Qt::white);
    p.save();
    p.setClipPath(sekil, Qt::IntersectClip);
    const qreal serit = seritYuksekligi(boyut.width());
    // The scene gets whatever height the strip leaves, never below zero.
    const QSizeF sahne(boyut.width(), std::max<qreal>(0, boyut.height() - serit));
    TamdalSahneBoyayici{.is = is, .ms = ms}.ciz(p, sahne);
    const QRectF seritAlani(0, sahne.height(), boyut.width(), serit);
    p.fillRect(seritAlani, QColor::fromRgba(tema::soluk));
    const tema::YaziStili stil = tema::yazi(boyut.width() >= 420 ? 19 : 15);
    p.setFont(stil.font);
    p.setPen(stil.renk);
    const QString yazi =
        QFontMetricsF(stil.font).elidedText(tamdalAltYazi(is, ms), Qt::ElideRight, seritAlani.width() - 16);
    p.drawText(seritAlani, Qt::AlignCenter, yazi);
    // The clip is dropped before the border is stroked, so the border paints over the scene's
    // edges unclipped.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.drawPath(sekil);
    p.restore();
}

/*
 * Paints the nine men's morris board and hit-tests it. The 24 points lie on three nested squares
 * in unit coordinates, scaled to the shorter side. ciz draws the lines, then takes one pass over
 * the points for empty marks, resting pieces and rings. Fading captured pieces and walking pieces
 * are painted after that pass, so they lie on top. The transition from onceki comes from
 * Gecis::hesapla, using unit distances.
 */
#include "tema/boyayicilar/tas_boyayicilari.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace tahta_boyayicilari;
using namespace tas_boyayicilari;

QPointF DegirmenBoyayici::birim(int nokta)
{
    // Point nokta lies on square nokta / 8 (0 is the outermost, inset 0.07, and each inner square
    // is 0.143 further in), at position nokta % 8, clockwise from the top-left corner. Point 9 is
    // square 1's top middle, at (0.5, 0.213).
    const qreal b = 0.07 + 0.143 * (nokta / 8);
    switch (nokta % 8) {
    case 0:
        return {b, b};
    case 1:
        return {0.5, b};
    case 2:
        return {1 - b, b};
    case 3:
        return {1 - b, 0.5};
    case 4:
        return {1 - b, 1 - b};
    case 5:
        return {0.5, 1 - b};
    case 6:
        return {b, 1 - b};
    default:
        return {b, 0.5};
    }
}

int DegirmenBoyayici::_adimSayisi(int kaynak, int hedef)
{
    // The walk's step count is the unit distance divided by 0.14, rounded and held to 1..6. From
    // point 1 to point 9 the distance is 0.143, which gives 1.
    return std::clamp(int(std::round(uzaklik(birim(kaynak), birim(hedef)) / 0.14)), 1, 6);
}

std::optional<int> DegirmenBoyayici::noktaBul(QPointF yer, QSizeF boyut)
{
    const qreal s = std::min(boyut.width(), boyut.height());
    std::optional<int> en;
    // Only a touch within 0.072 of the side from a point counts. The strict comparison keeps the
    // lower index on a tie.
    qreal enYakin = 0.072 * s;
    for (int i = 0; i < 24; ++i) {
        const qreal d = uzaklik(birim(i) * s, yer);
        if (d < enYakin) {
            en = i;
            enYakin = d;
        }
    }
    return en;
}

void DegirmenBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal s = std::min(boyut.width(), boyut.height());
    const qreal m = 0.032 * s;
    const qreal h = 0.143 * s;
    const auto yer = [s](int nokta) { return birim(nokta) * s; };
    const auto& tahta = gorunum.tahta();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.fillRect(QRectF(0, 0, s, s), renk(tema::tahtaZemini));
    p.setPen(cizgiKalemi(renk(tema::murekkep), 3 * olcek));
    p.setBrush(Qt::NoBrush);
    // Corners 8r and 8r + 4 span square r. The side midpoints 1, 3, 5 and 7 of the outer square
    // join those of the inner square (16 + k), crossing the middle square.
    for (int r = 0; r < 3; ++r)
        p.drawRect(QRectF(yer(8 * r), yer(8 * r + 4)));
    for (int k : {1, 3, 5, 7})
        p.drawLine(yer(k), yer(16 + k));

    const auto g = Gecis::hesapla(
        onceki, tahta, [](int a, int b) { return uzaklik(birim(a), birim(b)); }, anim);
    std::set<int> dokunulur;
    // Target points are marked only on the player's own turn and not during a transition.
    if (gorunum.benimSiram() && !g) {
        for (int n : gorunum.hedefler())
            dokunulur.insert(n);
    }
    const double nabiz = bitisNabzi(bitisMs);
    const std::vector<int> kazananlar = nabiz > 0 ? kazananKoltuklar(gorunum) : std::vector<int>{};
    const int sira = gorunum.sira();
    const bool almali = gorunum.almali();
    const int secili = gorunum.secili();
    const int son = gorunum.son();
    const double t = egriGirisCikis(std::clamp(anim, 0.0, 1.0));

    struct Yuruyen {
        double faz;
        QPointF yer;
        int koltuk;
    };
    std::vector<Yuruyen> yuruyenler;
    for (int i = 0; i < int(tahta.size()); ++i) {
        const QPointF P = yer(i);
        const int v = tahta[std::size_t(i)];
        // An empty point gets a small ink dot, plus a seat-coloured disc and ring when it is a
        // target.
        if (v < 0) {
            disk(p, P, 0.5 * m, renk(tema::murekkep));
            if (dokunulur.contains(i)) {
                const QColor c = koltukRengi(gorunum, sira);
                QColor dolgu = c;
                dolgu.setAlphaF(0.45f);
                disk(p, P, 1.2 * m, dolgu);
                halka(p, P, 1.2 * m, 1.2 * m, cizgiKalemi(c, 2.5 * olcek));
            }
        } else {
            QPointF tasYeri = P;
            if (g && g->kaynak.contains(i)) {
                const int q = g->kaynak.at(i);
                tasYeri = yer(q) + (P - yer(q)) * t;
                // Walking pieces are only collected here and drawn after the loop, above the other
                // pieces and rings.
                yuruyenler.push_back({_adimSayisi(q, i) * anim * std::numbers::pi, tasYeri, v});
            } else {
                // A stone just placed grows from nothing.
                const qreal buyukluk = g && (*onceki)[std::size_t(i)] != v ? t : 1.0;
                karakterTasi(p, gorunum, v, P, std::nullopt, h, 1, olcek, buyukluk);
            }
            // Here v is the seat, so the winner halo follows the walking position, while the
            // target ring stays on the point.
            if (std::find(kazananlar.begin(), kazananlar.end(), v) != kazananlar.end())
                kazananHalkasi(p, tasYeri, 1.9 * m, nabiz, olcek);
            if (dokunulur.contains(i))
                halka(p, P, 1.75 * m, 1.75 * m,
                      cizgiKalemi(renk(almali ? tema::koyuKirmizi : tema::altin), 3.5 * olcek));
        }
        if (i == secili)
            halka(p, P, 1.9 * m, 1.9 * m, cizgiKalemi(renk(tema::altin), 5 * olcek));
        // The last-move dot is hidden during a transition, while the piece may still be on its
        // way.
        if (i == son && v >= 0 && !g)
            disk(p, P, 0.5 * m, Qt::white);
    }

    // Captured pieces fade over the first 60% of the animation, drawn with their values from the
    // previous board.
    if (g && anim < 0.6) {
        for (int n : g->kaybolan)
            karakterTasi(p, gorunum, (*onceki)[std::size_t(n)], yer(n), std::nullopt, h, 1 - anim / 0.6, olcek);
    }
    for (const Yuruyen& y : yuruyenler)
        karakterTasi(p, gorunum, y.koltuk, y.yer, y.faz, h, 1, olcek);
    p.restore();
}

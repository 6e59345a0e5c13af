/*
 * Paints the draughts board on an 8 by 8 grid: ground, lines and the last move's tint, then the
 * pieces, animating the change from onceki to the current board. Gecis::hesapla pairs moved and
 * vanished pieces by pixel distance; while that transition runs, move hints are hidden. Moving
 * pieces follow the cell-by-cell path damaYolu returns, or an eased straight slide when there is
 * none. During the end pulse, winners get a halo.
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

using namespace tahta_boyayicilari;
using namespace tas_boyayicilari;

std::optional<int> DamaBoyayici::hucreBul(QPointF yer, QSizeF boyut)
{
    return karedeIndeks(yer, boyut, 8);
}

void DamaBoyayici::_tas(QPainter& p, int v, QPointF merkez, std::optional<double> faz, qreal hucre, qreal alfa) const
{
    // Values 0 to 3 are pieces; v % 2 is the seat, so 0 and 2 are seat 0 and 1 and 3 are seat 1.
    // Values 2 and 3 also get a crown. Any other value passes seat -1.
    const bool bilinen = v >= 0 && v <= 3;
    karakterTasi(p, gorunum, bilinen ? v % 2 : -1, merkez, faz, hucre, alfa, olcek);
    if (v == 2 || v == 3) {
        // The crown sits on the head, following its bob, and fades with its
        // piece: its middle on the top of the head picture, so its rim rests
        // on the hair and its points stay inside the cell.
        const QRectF bas = karakterBasi(merkez, faz, hucre);
        p.save();
        // The crown's opacity multiplies the painter's current one, with alfa held to 0..1. Save
        // and restore keep this from reaching the pieces that follow.
        p.setOpacity(p.opacity() * std::clamp(alfa, 0.0, 1.0));
        tacCiz(p, QPointF(bas.center().x(), bas.top()), 0.17 * hucre, olcek);
        p.restore();
    }
}

void DamaBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // The board is a square on the shorter side, each cell an eighth of it; cell i is at column i
    // % 8, row i / 8.
    const qreal s = std::min(boyut.width(), boyut.height());
    const qreal c = s / 8;
    const auto merkez = [c](int i) { return QPointF((i % 8) * c + c / 2, (i / 8) * c + c / 2); };
    const auto& tahta = gorunum.tahta();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.fillRect(QRectF(0, 0, s, s), renk(tema::tahtaZemini));
    p.setPen(cizgiKalemi(renk(tema::murekkep), 1.5 * olcek));
    for (int k = 0; k <= 8; ++k) {
        p.drawLine(QPointF(k * c, 0), QPointF(k * c, s));
        p.drawLine(QPointF(0, k * c), QPointF(s, k * c));
    }

    const int sonBas = gorunum.sonBas();
    const int sonSon = gorunum.sonSon();
    // Both ends of the last move are tinted, skipping any index that tahtada rejects.
    for (int h : {sonBas, sonSon}) {
        if (tahtada(h, tahta.size()))
            p.fillRect(QRectF((h % 8) * c, (h / 8) * c, c, c), renk(tema::acikSari, 0.6));
    }

    const auto g = Gecis::hesapla(
        onceki, tahta,
        [c](int a, int b) { return std::hypot((a % 8 - b % 8) * c, (a / 8 - b / 8) * c); }, anim, sonBas, sonSon);
    // Move hints show only on the player's own turn and never while a transition animates.
    const bool isaretler = gorunum.benimSiram() && !g;

    const auto [baslar, hedefler] = hamleKareleri(gorunum.hamleler(), tahta.size(), secili);

    const double nabiz = bitisNabzi(bitisMs);
    const std::vector<int> kazananlar = nabiz > 0 ? kazananKoltuklar(gorunum) : std::vector<int>{};

    // Captured pieces fade over the first 60% of the animation. Their values come from the
    // previous board, since the current one no longer holds them.
    if (g && anim < 0.6) {
        for (int h : g->kaybolan)
            _tas(p, (*onceki)[std::size_t(h)], merkez(h), std::nullopt, c, 1 - anim / 0.6);
    }

    // Resting pieces are listed first and moving pieces last, so a moving piece is painted over
    // the pieces it passes.
    std::vector<int> sirayla;
    for (int i = 0; i < int(tahta.size()); ++i) {
        if (tahta[std::size_t(i)] >= 0 && !(g && g->kaynak.contains(i)))
            sirayla.push_back(i);
    }
    if (g) {
        for (const auto& [hedef, kaynak] : g->kaynak)
            sirayla.push_back(hedef);
    }

    const double t = std::clamp(anim, 0.0, 1.0);
    const int sira = gorunum.sira();
    for (int i : sirayla) {
        const int v = tahta[std::size_t(i)];
        QPointF yer = merkez(i);
        std::optional<double> faz;
        if (g && g->kaynak.contains(i)) {
            const int kaynak = g->kaynak.at(i);
            const auto yol = damaYolu(kaynak, i, *onceki, g->kaybolan);
            if (yol && yol->size() >= 2) {
                // Cell by cell at a constant speed, one step of the walk each.
                const int n = int(yol->size());
                // w maps progress onto path steps. For a 3-cell path at t = 0.75, w = 1.5 and k =
                // 1, so the piece is halfway between the second and third cells. Clamping k makes
                // t = 1 end on the last cell.
                const double w = t * (n - 1);
                const int k = std::clamp(int(std::floor(w)), 0, n - 2);
                const QPointF a = merkez((*yol)[std::size_t(k)]), b = merkez((*yol)[std::size_t(k + 1)]);
                yer = a + (b - a) * (w - k);
                // The bob phase grows by pi for each step of the path over the animation.
                faz = (n - 1) * anim * std::numbers::pi;
            } else {
                const QPointF a = merkez(kaynak);
                yer = a + (yer - a) * egriGirisCikis(t);
                // Without a path, the step count is the larger of the row and column distances, at
                // least 1. From 0 to 18 it is max(2, 2) = 2.
                const int adim = std::max({std::abs(kaynak / 8 - i / 8), std::abs(kaynak % 8 - i % 8), 1});
                faz = adim * anim * std::numbers::pi;
            }
        }
        _tas(p, v, yer, faz, c, 1);
        // Halos and turn rings go by seat, not by piece value, so crowned pieces count for their
        // seat.
        const int koltuk = v >= 0 && v <= 3 ? v % 2 : -1;
        if (koltuk >= 0 && std::find(kazananlar.begin(), kazananlar.end(), koltuk) != kazananlar.end())
            kazananHalkasi(p, yer, 0.46 * c, nabiz, olcek);
        // Pieces that can start a move get a thin ring, except the selected one, which gets the
        // thicker ring below.
        if (isaretler && koltuk == sira && baslar.contains(i) && i != secili)
            halka(p, merkez(i), 0.44 * c, 0.44 * c, cizgiKalemi(renk(tema::altin), 2 * olcek));
        if (i == secili)
            halka(p, merkez(i), 0.46 * c, 0.46 * c, cizgiKalemi(renk(tema::altin), 4.5 * olcek));
    }

    // Target cells get dots in the colour of the seat to move, at 70% opacity.
    QColor hedefRengi = koltukRengi(gorunum, sira);
    hedefRengi.setAlphaF(0.7f);
    for (int h : hedefler)
        disk(p, merkez(h), 0.16 * c, hedefRengi);
    p.restore();
}

/*
 * Paints an 8×8 chess board from an OyunGorunumu, layering from the bottom up. The order is:
 * squares and frame, last-move highlight, check disc, hint rings and selection, fading captured
 * pieces, moving pieces, then target markers. Board indices go through _konum both when placing
 * cells and when hucreBul maps a point back. Pieces are vector shapes in units of 0.4 cell, chosen
 * by v / 2 and coloured by v % 2 of the board value. After a mate, the mated king topples over the
 * end animation and the other king of the pair gets the winner's halo.
 */
#include "tema/boyayicilar/tas_boyayicilari.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace tahta_boyayicilari;
using namespace tas_boyayicilari;

namespace {

constexpr QRgb acik = tema::tahtaZemini;
constexpr QRgb koyu = 0xFFD3B07A;
constexpr QRgb sah = tema::parlakKirmizi;
constexpr QRgb bosHedef = 0xFF2F7D32;

// Each offset is in units of u around the centre, so one shape list serves every cell size.
QPolygonF cokgen(QPointF merkez, qreal u, std::initializer_list<QPointF> noktalar)
{
    QPolygonF c;
    for (const QPointF& n : noktalar)
        c << merkez + n * u;
    return c;
}

}  // namespace

std::optional<int> SatrancBoyayici::hucreBul(QPointF yer, QSizeF boyut) const
{
    const auto hucre = karedeIndeks(yer, boyut, 8);
    if (!hucre)
        return std::nullopt;
    return _konum(*hucre);
}

void SatrancBoyayici::_satrancTasiCiz(QPainter& p, QPointF merkez, int tur, QColor renk_, qreal hucre, qreal olcek,
                                      qreal alfa)
{
    // In shape units the base spans y 0.68 to 0.92 and the tallest tops reach about −1.05, so a
    // piece fits its cell.
    const qreal u = 0.4 * hucre;
    const auto n = [&](qreal x, qreal y) { return merkez + QPointF(x, y) * u; };
    // The alpha fades fill and outline together; it is used for captured pieces disappearing.
    const qreal a = std::clamp(alfa, 0.0, 1.0);
    QColor dolgu = renk_;
    dolgu.setAlphaF(float(a));
    QPen kalem(renk(tema::murekkep, a), 2.2 * olcek, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kalem);
    p.setBrush(dolgu);
    const auto daire = [&](qreal x, qreal y, qreal r) { p.drawEllipse(n(x, y), r * u, r * u); };

    QPainterPath taban;
    // Every piece type stands on the same rounded base, drawn first.
    taban.addRoundedRect(QRectF(n(-0.55, 0.68), n(0.55, 0.92)), 0.12 * u, 0.12 * u);
    p.drawPath(taban);

    // Types 0–4 have their own outlines. Any other value falls to the default shape with a cross
    // drawn on top.
    switch (tur) {
    case 0:
        p.drawPolygon(cokgen(merkez, u, {{-0.34, 0.68}, {-0.16, -0.12}, {0.16, -0.12}, {0.34, 0.68}}));
        daire(0, -0.42, 0.3);
        break;
    case 1:
        p.drawPolygon(cokgen(merkez, u,
                             {{-0.45, 0.68}, {-0.38, 0.2}, {-0.08, -0.12}, {-0.46, -0.04}, {-0.52, -0.26},
                              {-0.04, -0.82}, {0.1, -0.95}, {0.18, -0.72}, {0.42, -0.36}, {0.46, 0.68}}));
        disk(p, n(-0.02, -0.46), 0.07 * u, renk(tema::murekkep, a));
        break;
    case 2:
        p.drawPolygon(cokgen(merkez, u, {{-0.38, 0.68}, {-0.2, 0}, {0.2, 0}, {0.38, 0.68}}));
        p.drawEllipse(n(0, -0.3), 0.35 * u, 0.525 * u);
        daire(0, -0.92, 0.13);
        p.drawLine(n(-0.08, -0.42), n(0.1, -0.18));
        break;
    case 3:
        p.drawPolygon(cokgen(merkez, u, {{-0.36, 0.68}, {-0.3, -0.34}, {0.3, -0.34}, {0.36, 0.68}}));
        p.drawPolygon(cokgen(merkez, u,
                             {{-0.5, -0.8}, {-0.5, -0.34}, {0.5, -0.34}, {0.5, -0.8}, {0.3, -0.8}, {0.3, -0.6},
                              {0.1, -0.6}, {0.1, -0.8}, {-0.1, -0.8}, {-0.1, -0.6}, {-0.3, -0.6}, {-0.3, -0.8}}));
        break;
    case 4:
        p.drawPolygon(cokgen(merkez, u, {{-0.4, 0.68}, {-0.3, -0.12}, {0.3, -0.12}, {0.4, 0.68}}));
        p.drawPolygon(cokgen(merkez, u,
                             {{-0.55, -0.7}, {-0.3, -0.22}, {-0.18, -0.74}, {0, -0.22}, {0.18, -0.74}, {0.3, -0.22},
                              {0.55, -0.7}, {0.46, -0.04}, {-0.46, -0.04}}));
        for (const QPointF& t : {QPointF(-0.55, -0.76), QPointF(-0.18, -0.82), QPointF(0.18, -0.82),
                                 QPointF(0.55, -0.76)})
            daire(t.x(), t.y(), 0.1);
        break;
    default:
        p.drawPolygon(cokgen(merkez, u, {{-0.4, 0.68}, {-0.3, -0.12}, {0.3, -0.12}, {0.4, 0.68}}));
        p.drawEllipse(n(0, -0.28), 0.5 * u, 0.35 * u);
        p.setPen(QPen(renk(tema::murekkep, a), 3.2 * olcek, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(n(0, -0.62), n(0, -1.05));
        p.drawLine(n(-0.2, -0.86), n(0.2, -0.86));
        break;
    }
    p.restore();
}

void SatrancBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal s = std::min(boyut.width(), boyut.height());
    // The board is the square of the shorter side, anchored at the top-left.
    const qreal c = s / 8;
    const auto merkez = [this, c](int kare) {
        const int d = _konum(kare);
        // The displayed cell d gives column d % 8 and row d / 8. Example: d = 10 is column 2, row
        // 1, centred at (2.5c, 1.5c).
        return QPointF((d % 8) * c + c / 2, (d / 8) * c + c / 2);
    };
    const auto kareAlani = [&](int kare) { return QRectF(merkez(kare) - QPointF(c / 2, c / 2), QSizeF(c, c)); };
    const auto& tahta = gorunum.tahta();
    const bool bitti = gorunum.bitti();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // A square is dark when its column and row parities differ: d = 1 is dark, d = 0 and d = 9 are
    // light.
    for (int d = 0; d < 64; ++d)
        p.fillRect(QRectF((d % 8) * c, (d / 8) * c, c, c), renk(d % 2 != (d / 8) % 2 ? koyu : acik));
    p.setPen(cizgiKalemi(renk(tema::murekkep), 3 * olcek));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, s, s));

    const int sonBas = gorunum.sonBas();
    const int sonSon = gorunum.sonSon();
    // tahtada skips last-move indices that do not fall on the board.
    for (int h : {sonBas, sonSon}) {
        if (tahtada(h, tahta.size()))
            p.fillRect(kareAlani(h), renk(tema::acikSari, 0.6));
    }

    const double nabiz = bitisNabzi(bitisMs);
    const int sahKare = gorunum.sahKare();
    const bool sahVar = tahtada(sahKare, tahta.size());
    if (sahVar) {
        // During the end animation the check disc pulses between 0.35 and 0.70 opacity; otherwise
        // it holds 0.5.
        const qreal opaklik = bitti && bitisMs >= 0 && bitisMs < bitisAnimSuresi ? 0.35 + 0.35 * nabiz : 0.5;
        disk(p, merkez(sahKare), 0.46 * c, renk(sah, opaklik));
    }

    // After a mate the mated king falls and the other king gets the halo.
    const int mat = bitti && sahVar ? sahKare : -1;
    int kazananSah = -1;
    // Flipping the lowest bit keeps the piece type (v / 2) and swaps the colour (v % 2), so the
    // search finds the other side's king. Example: 11 looks for 10.
    if (mat >= 0 && tahta[std::size_t(mat)] >= 0) {
        const auto it = std::find(tahta.begin(), tahta.end(), tahta[std::size_t(mat)] ^ 1);
        if (it != tahta.end())
            kazananSah = int(it - tahta.begin());
    }
    double dusus = 0;
    // The fall waits 600 ms, then eases over 1100 ms, ending at 1700. Once the end animation is
    // over it stays fully fallen. Example: 1150 ms gives egriGiris(0.5).
    if (mat >= 0 && bitisMs >= 0)
        dusus = bitisMs >= bitisAnimSuresi ? 1 : egriGiris(std::clamp((bitisMs - 600) / 1100.0, 0.0, 1.0));

    const auto g = Gecis::hesapla(
        onceki, tahta, [c](int a, int b) { return std::hypot((a % 8 - b % 8) * c, (a / 8 - b / 8) * c); }, anim,
        sonBas, sonSon);
    // Hints show only on the viewer's turn and while no move transition is playing.
    const bool isaretler = gorunum.benimSiram() && !g;

    const auto [baslar, hedefler] = hamleKareleri(gorunum.hamleler(), tahta.size(), secili);

    if (isaretler) {
        // Each movable piece gets a gold ring, except the selected one, which gets the fill below.
        for (int b : baslar) {
            if (b != secili)
                halka(p, merkez(b), 0.46 * c, 0.46 * c, cizgiKalemi(renk(tema::altin), 1.8 * olcek));
        }
    }
    if (tahtada(secili, tahta.size()))
        p.fillRect(kareAlani(secili), renk(tema::altin, 0.45));

    const int beyaz = gorunum.beyaz();
    const auto tasRengi = [&](int v) { return koltukRengi(gorunum, v % 2 == 0 ? beyaz : 1 - beyaz); };
    // Vanishing pieces are read from the previous board and fade during the first 60% of the
    // animation. Example: anim 0.3 gives alpha 0.5.
    if (g && anim < 0.6) {
        for (int h : g->kaybolan) {
            const int v = (*onceki)[std::size_t(h)];
            _satrancTasiCiz(p, merkez(h), v / 2, tasRengi(v), c, olcek, 1 - anim / 0.6);
        }
    }

    const double t = egriGirisCikis(std::clamp(anim, 0.0, 1.0));
    for (int i = 0; i < int(tahta.size()); ++i) {
        const int v = tahta[std::size_t(i)];
        if (v < 0)
            continue;
        QPointF yer = merkez(i);
        // A piece that came from another square is moved along the straight line from there by the
        // eased t.
        if (g && g->kaynak.contains(i)) {
            const QPointF a = merkez(g->kaynak.at(i));
            yer = a + (yer - a) * t;
        }
        // The halo is drawn before its king so it sits behind the piece.
        if (i == kazananSah)
            kazananHalkasi(p, yer, 0.46 * c, nabiz, olcek);
        // The king pivots up to 90° about a point 0.3 cell below its centre and drifts up to 0.3
        // cell left and 0.2 cell up, all scaled by dusus.
        if (i == mat && dusus > 0) {
            const QPointF ayak = yer + QPointF(0, 0.3 * c);
            p.save();
            p.translate(-0.3 * c * dusus, -0.2 * c * dusus);
            p.translate(ayak);
            p.rotate(dusus * 90);
            p.translate(-ayak);
            _satrancTasiCiz(p, yer, v / 2, tasRengi(v), c, olcek);
            p.restore();
        } else {
            _satrancTasiCiz(p, yer, v / 2, tasRengi(v), c, olcek);
        }
    }

    // Drawn after the pieces so they stay on top. An empty target gets a small green dot; an
    // occupied one gets a red ring.
    for (int h : hedefler) {
        if (tahta[std::size_t(h)] < 0)
            disk(p, merkez(h), 0.14 * c, renk(bosHedef, 0.7));
        else
            halka(p, merkez(h), 0.46 * c, 0.46 * c, cizgiKalemi(renk(tema::koyuKirmizi), 3.5 * olcek));
    }
    p.restore();
}

/*
 * Paints a ludo board on a 14 × 14 grid of unit cells scaled by u, together with each seat's pawns
 * and, on the mover's turn, the squares its movable pawns would reach. pist, serit and evler place
 * track, lane and yard spots in cell units, and _konumP joins them into one position lookup.
 * _animKonum blends a pawn between the previous and current state by anim, and _piyonlar collects
 * every pawn with its stacking index and walking phase in drawing order. ciz draws the cached
 * board first, then the target marks, then the pawns; piyonBul uses the same positions to pick a
 * pawn from a tap.
 */
#include "tema/boyayicilar/yaris_boyayicilari.h"

#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

using namespace tahta_boyayicilari;

namespace {

// Fill for a corner that no seat holds.
constexpr QRgb bosKose = 0xFFD9D4C4;
constexpr QRgb yildiz = tema::griMurekkep;
constexpr QRgb bitti = 0xFF2FA85A;

// Row and column of a grid cell's top-left corner.
struct Hucre {
    int satir;
    int sutun;
};

// The track cell of absolute square a, clockwise from the top-left corner.
Hucre pist(int a)
{
    // The 52 squares run along the border. 0..12 go across the top row, 13..25 down column 13,
    // 26..38 back along row 13 (26 → column 13, 38 → column 1), and 39..51 up column 0.
    if (a <= 12)
        return {0, a};
    if (a <= 25)
        return {a - 13, 13};
    if (a <= 38)
        return {13, 39 - a};
    return {52 - a, 0};
}

// The lane cell of position 52..57 of a corner.
Hucre serit(int kose, int konum)
{
    // Each lane runs one cell inside the track towards the centre. For corner 0, position 52 is
    // column 1 and 57 is column 6 on row 1. Corner 2 mirrors it: 52 → column 12 and 57 → column 7
    // on row 12.
    switch (kose) {
    case 0:
        return {1, konum - 51};
    case 1:
        return {konum - 51, 12};
    case 2:
        return {12, 64 - konum};
    default:
        return {64 - konum, 1};
    }
}

QPointF hucreMerkezi(Hucre h)
{
    // Points are in cell units; callers multiply by u.
    return {h.sutun + 0.5, h.satir + 0.5};
}

QRectF hucreAlani(Hucre h, qreal u)
{
    // Shrinking by 4% of u on every side leaves a thin gap between neighbouring cells.
    return QRectF(h.sutun * u, h.satir * u, u, u).adjusted(0.04 * u, 0.04 * u, -0.04 * u, -0.04 * u);
}

// Top-left cells of the four yards, one per corner in row, column order.
constexpr std::array<Hucre, 4> evler{{{3, 3}, {3, 9}, {9, 9}, {9, 3}}};

}  // namespace

std::optional<QPointF> LudoBoyayici::_konumP(int kose, int piyon, int konum)
{
    // Bad corner or pawn indices, or a position past the goal, give none. Every valid position
    // below ludoHedef maps to a spot.
    if (kose < 0 || kose > 3 || piyon < 0 || piyon > 3 || konum > ludoHedef)
        return std::nullopt;
    if (konum < 0) {
        const Hucre ev = evler[std::size_t(kose)];
        // Home pawns sit in a 2 × 2 block 1.6 cells apart. For corner 1, pawn 3 lands at x = 9 +
        // 1.6 + 0.7 = 11.3 and y = 3 + 1.6 + 0.7 = 5.3.
        return QPointF(ev.sutun + (piyon % 2) * 1.6 + 0.7, ev.satir + (piyon / 2) * 1.6 + 0.7);
    }
    if (konum >= ludoHalka)
        return hucreMerkezi(serit(kose, konum));
    return hucreMerkezi(pist(ludoMutlak(kose, konum)));
}

std::optional<int> LudoBoyayici::_kose(int koltuk) const
{
    const auto& koltuklar = gorunum.koltuklar();
    if (!tahtada(koltuk, koltuklar.size()))
        return std::nullopt;
    const int kose = koltuklar[std::size_t(koltuk)];
    if (kose < 0 || kose > 3)
        return std::nullopt;
    return kose;
}

std::optional<QPointF> LudoBoyayici::_hedef(int piyon) const
{
    const int sira = gorunum.sira();
    const auto& piyonlar = gorunum.piyon();
    const auto kose = _kose(sira);
    if (!kose || !tahtada(sira, piyonlar.size()) || !tahtada(piyon, 4))
        return std::nullopt;
    const long long p = piyonlar[std::size_t(sira)][std::size_t(piyon)];
    // A pawn at home enters at position 0; otherwise it moves by the die. The sum is taken in long
    // long so that large values from the view cannot overflow before the goal check.
    const long long hedef = p < 0 ? 0 : p + gorunum.zar();
    if (hedef < 0 || hedef > ludoHedef)
        return std::nullopt;
    return _konumP(*kose, piyon, int(hedef));
}

std::optional<LudoBoyayici::AnimKonumu> LudoBoyayici::_animKonum(int koltuk, int piyon) const
{
    const auto& piyonlar = gorunum.piyon();
    const auto kose = _kose(koltuk);
    if (!kose || !tahtada(koltuk, piyonlar.size()))
        return std::nullopt;
    const int c = piyonlar[std::size_t(koltuk)][std::size_t(piyon)];
    const auto simdi = _konumP(*kose, piyon, c);
    if (!simdi)
        return std::nullopt;
    const AnimKonumu duran{*simdi, 0, false};
    const std::size_t i = std::size_t(koltuk) * 4 + std::size_t(piyon);
    // Without a previous state for this pawn, or once the animation has ended, the pawn stands
    // still at its current spot.
    if (!onceki || i >= onceki->size() || anim >= 1)
        return duran;
    const int d = (*onceki)[i];
    const auto once = _konumP(*kose, piyon, d);
    if (d == c || !once)
        return duran;

    const double t = std::clamp(anim, 0.0, 1.0);
    const auto arada = [](QPointF a, QPointF b, double e) { return a + (b - a) * egriGirisCikis(e); };
    // For example, d = 5, c = 8, t = 0.5 gives n = 3 and b = 1.5, so k = 1 and e = 0.5. The pawn
    // is halfway between 6 and 7 at the top of its hop (sin of π/2 = 1). At t = 1, k is clamped to
    // 2 and e = 1, which puts the pawn on 8.
    if (d >= 0 && d < c) {
        // Square by square, one hop each, into the lane as well.
        const int n = c - d;
        const double b = t * n;
        const int k = std::clamp(int(std::floor(b)), 0, n - 1);
        const double e = b - k;
        return AnimKonumu{arada(*_konumP(*kose, piyon, d + k), *_konumP(*kose, piyon, d + k + 1), e),
                          std::sin(std::numbers::pi * e), true};
    }
    if (c < 0 && d >= 0) {
        // Captured: it waits while the capturer hops, then slides home.
        const double e = std::clamp((t - 0.65) / 0.35, 0.0, 1.0);
        return AnimKonumu{arada(*once, *simdi, e), 0, true};
    }
    // Any other change, such as leaving the yard, is one eased glide with a single hop over the
    // whole animation.
    return AnimKonumu{arada(*once, *simdi, t), std::sin(std::numbers::pi * t), true};
}

std::vector<LudoBoyayici::Piyon> LudoBoyayici::_piyonlar() const
{
    const auto& piyonlar = gorunum.piyon();
    std::vector<Piyon> kayitlar;
    std::vector<std::pair<long long, long long>> anahtarlar;
    for (int o = 0; o < int(piyonlar.size()); ++o) {
        for (int k = 0; k < 4; ++k) {
            const auto ak = _animKonum(o, k);
            if (!ak)
                continue;
            // Positions are compared rounded to hundredths of a cell. n counts the pawns already
            // placed on the same spot, and ciz fans them out by it.
            const std::pair anahtar{std::llround(ak->nokta.x() * 100), std::llround(ak->nokta.y() * 100)};
            const int n = int(std::count(anahtarlar.begin(), anahtarlar.end(), anahtar));
            anahtarlar.push_back(anahtar);
            std::optional<double> faz;
            if (ak->yuruyor) {
                const double c = piyonlar[std::size_t(o)][std::size_t(k)];
                // yuruyor is set only after _animKonum has found this pawn's entry in onceki.
                const double d = (*onceki)[std::size_t(o) * 4 + std::size_t(k)];
                // The stepping phase grows with the distance walked. For example, 3 squares at
                // anim 0.5 give 1.5π; the distance is held to 1..60 squares.
                faz = std::clamp(std::abs(c - d), 1.0, 60.0) * anim * std::numbers::pi;
            }
            kayitlar.push_back({faz, ak->ziplama, k, ak->nokta, n, o});
        }
    }
    // Still pawns first, then by row, so lower pawns stand over higher ones.
    std::stable_sort(kayitlar.begin(), kayitlar.end(), [](const Piyon& a, const Piyon& b) {
        if (a.faz.has_value() != b.faz.has_value())
            return !a.faz.has_value();
        return a.konum.y() < b.konum.y();
    });
    return kayitlar;
}

void LudoBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // Fourteen cells fit the shorter side.
    const qreal u = std::min(boyut.width(), boyut.height()) / 14;
    const auto& koltuklar = gorunum.koltuklar();
    const auto& piyonlar = gorunum.piyon();
    const auto& hareketli = gorunum.hareketli();
    const int sira = gorunum.sira();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    std::array<QColor, 4> koseRengi;
    for (int kose = 0; kose < 4; ++kose) {
        const auto it = std::find(koltuklar.begin(), koltuklar.end(), kose);
        koseRengi[std::size_t(kose)] =
            it == koltuklar.end() ? renk(bosKose) : koltukRengi(gorunum, int(it - koltuklar.begin()));
    }
    // The track, the home stripes and the yards stay the same while the
    // corners' colours do, and cost a TV frame milliseconds: kept as a
    // picture by size, scale and colours.
    static SabitResim pistResmi;
    SabitResim::Anahtar anahtar{olcek};
    for (const QColor& c : koseRengi)
        anahtar.push_back(qreal(c.rgba()));
    pistResmi.ciz(p, boyut, anahtar, [&](QPainter& q) {
        const QPen cizgi = cizgiKalemi(renk(tema::murekkep), 1.5 * olcek);
        for (int a = 0; a < ludoHalka; ++a) {
            const Hucre h = pist(a);
            q.setPen(cizgi);
            // The four board corners (squares 0, 13, 26 and 39) take the colour of corner a / 13.
            // Squares 8, 21, 34 and 47 carry a star.
            q.setBrush(a % 13 == 0 ? koseRengi[std::size_t(a / 13)] : QColor(Qt::white));
            q.drawRect(hucreAlani(h, u));
            if (a % 13 == 8)
                ortaliYaz(q, QStringLiteral("★"), hucreMerkezi(h) * u, 0.7 * u, renk(yildiz));
        }
        for (int kose = 0; kose < 4; ++kose) {
            QColor seritRengi = koseRengi[std::size_t(kose)];
            seritRengi.setAlphaF(0.45f);
            for (int konum = ludoHalka; konum <= ludoHedef; ++konum) {
                q.setPen(cizgi);
                q.setBrush(seritRengi);
                q.drawRect(hucreAlani(serit(kose, konum), u));
            }
            QColor ev = koseRengi[std::size_t(kose)];
            ev.setAlphaF(0.25f);
            for (int k = 0; k < 4; ++k)
                disk(q, *_konumP(kose, k, -1) * u, 0.55 * u, ev);
        }
    });

    // Target marks appear only on the viewer's own turn, after the die is thrown, and once no pawn
    // is still moving.
    if (gorunum.benimSiram() && gorunum.zarAtildi() && anim >= 1) {
        const QColor c = koltukRengi(gorunum, sira);
        QColor dolgu = c;
        dolgu.setAlphaF(0.35f);
        std::set<std::pair<qreal, qreal>> isaretli;
        for (int k : hareketli) {
            const auto hedef = _hedef(k);
            // Two pawns that would reach the same cell share one mark.
            if (!hedef || !isaretli.insert({hedef->x(), hedef->y()}).second)
                continue;
            const QPointF m = *hedef * u;
            disk(p, m, 0.42 * u, dolgu);
            halka(p, m, 0.42 * u, 0.42 * u, cizgiKalemi(c, 3 * olcek));
            ortaliYaz(p, QStringLiteral("▼"), m, 0.4 * u);
        }
    }

    const auto& oyuncular = gorunum.oyuncular();
    for (const Piyon& r : _piyonlar()) {
        // Each earlier pawn on the same spot shifts this one 0.16 cells right and up. The hop
        // lifts it by up to 0.15 cells.
        const qreal g = r.n * 0.16 * u;
        const qreal x = r.konum.x() * u + g;
        const qreal y = r.konum.y() * u - g - r.ziplama * 0.15 * u;
        const bool etkin = r.o == sira && gorunum.benimSiram()
            && std::find(hareketli.begin(), hareketli.end(), r.k) != hareketli.end();
        const QColor c = koltukRengi(gorunum, r.o);
        p.setPen(etkin ? cizgiKalemi(renk(tema::altin), 3.5 * olcek) : cizgiKalemi(renk(tema::murekkep), 1.5 * olcek));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y + 0.38 * u), 0.4 * u, 0.13 * u);

        // A seat with no player gets avatar code 0.
        const qint64 kod = std::size_t(r.o) < oyuncular.size() && oyuncular[std::size_t(r.o)]
            ? oyuncular[std::size_t(r.o)]->avatar
            : 0;
        // When tuvalCiz draws nothing, a plain disk in the seat's colour stands in for the figure.
        if (!KarakterBoy::tuvalCiz(p, QPointF(x, y + 0.38 * u), r.faz, kod, 1.35 * u)) {
            p.setPen(etkin ? cizgiKalemi(renk(tema::altin), 4 * olcek) : cizgiKalemi(renk(tema::murekkep), 2 * olcek));
            p.setBrush(c);
            p.drawEllipse(QPointF(x, y), 0.36 * u, 0.36 * u);
        }
        if (piyonlar[std::size_t(r.o)][std::size_t(r.k)] == ludoHedef)
            ortaliYaz(p, QStringLiteral("✓"), QPointF(x + 0.35 * u, y - 0.5 * u), 0.5 * u, renk(bitti));
    }
    p.restore();
}

std::optional<int> LudoBoyayici::piyonBul(QPointF yer, QSizeF boyut) const
{
    const qreal u = std::min(boyut.width(), boyut.height()) / 14;
    const int sira = gorunum.sira();
    const auto& piyonlar = gorunum.piyon();
    const auto kose = _kose(sira);
    if (!kose || !tahtada(sira, piyonlar.size()))
        return std::nullopt;
    // A figure stands above its point, so a tap on one pawn's chest may lie
    // within reach of the pawn in the cell above: the nearest one wins.
    const auto enYakin = [&](qreal sinir, const auto& noktasi) -> std::optional<int> {
        std::optional<int> bulunan;
        qreal enKisa = sinir;
        // A tap exactly at the limit still counts if nothing has been found yet. Among equal
        // distances, the first pawn in hareketli wins.
        for (int k : gorunum.hareketli()) {
            const std::optional<QPointF> nokta = noktasi(k);
            if (!nokta)
                continue;
            const qreal d = uzaklik(*nokta * u, yer);
            if (d < enKisa || (d == enKisa && !bulunan)) {
                bulunan = k;
                enKisa = d;
            }
        }
        return bulunan;
    };
    const auto piyonNoktasi = [&](int k) -> std::optional<QPointF> {
        if (!tahtada(k, 4))
            return std::nullopt;
        return _konumP(*kose, k, piyonlar[std::size_t(sira)][std::size_t(k)]);
    };
    if (const auto k = enYakin(0.75 * u, piyonNoktasi))
        return k;
    // Pawns are tried first within 0.75 cells. Only then do the target marks count, within 0.6
    // cells, so a tap on a highlighted destination also picks its pawn.
    return enYakin(0.6 * u, [&](int k) { return _hedef(k); });
}

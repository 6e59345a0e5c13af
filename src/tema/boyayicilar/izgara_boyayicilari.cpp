/*
 * Paints the grid games (tic-tac-toe, ultimate tic-tac-toe, connect four, reversi and mangala) and
 * maps touches to their cells, columns or pits. Each painter reads the view's board and draws on a
 * square of the shorter side. Connect four differs: it scales by the width alone. Mangala also
 * differs: it uses the full width and height. Transitions use onceki, cevrilen or degisen with
 * anim from 0 to 1, and the end pulse is read from bitisMs.
 */
#include "tema/boyayicilar/izgara_boyayicilari.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/stil/egriler.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace tahta_boyayicilari;

namespace {

// These painters' own colours, given as ARGB values rather than theme entries.
constexpr QRgb dortCercevesi = 0xFF7FB2E5;
constexpr QRgb dortDeligi = 0xFFFBF7E8;
constexpr QRgb dortParlamasi = 0xFFFFEB3B;
constexpr QRgb reversiZemini = 0xFFDDEBD0;
constexpr QRgb mangalaTahtasi = 0xFFF3E3C3;
constexpr QRgb mangalaCukuru = 0xFFE6CFA0;

}  // namespace

// ---------------------------------------------------------------- tic-tac-toe

void XoxBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // Each cell is a third of the square; the two inner lines stop 8% of a cell short of each
    // edge.
    const qreal s = std::min(boyut.width(), boyut.height());
    const qreal c = s / 3;
    const auto merkez = [c](int i) { return QPointF((i % 3) * c + c / 2, (i / 3) * c + c / 2); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(cizgiKalemi(renk(tema::murekkep), 6 * olcek));
    for (int k = 1; k <= 2; ++k) {
        p.drawLine(QPointF(k * c, 0.08 * c), QPointF(k * c, s - 0.08 * c));
        p.drawLine(QPointF(0.08 * c, k * c), QPointF(s - 0.08 * c, k * c));
    }

    const auto& tahta = gorunum.tahta();
    const qreal r = 0.28 * c;
    for (int i = 0; i < int(tahta.size()); ++i) {
        const int v = tahta[std::size_t(i)];
        // Negative values are empty and draw nothing; seat 0 is a cross, and any other seat is a
        // slightly wide ellipse.
        if (v < 0)
            continue;
        const QPointF m = merkez(i);
        p.setPen(cizgiKalemi(koltukRengi(gorunum, v), 8.4 * olcek));
        p.setBrush(Qt::NoBrush);
        if (v == 0) {
            p.drawLine(m + QPointF(-r, -r), m + QPointF(r, r));
            p.drawLine(m + QPointF(r, -r), m + QPointF(-r, r));
        } else {
            p.drawEllipse(m, 1.05 * r, 0.95 * r);
        }
    }

    const auto& hat = gorunum.hat();
    // The winning line is drawn only when it holds exactly three cells, all on the board. It runs
    // from the centre of the first to the centre of the last, extended by 0.38 of a cell past each
    // end along the unit direction; the max with 1 keeps the division away from zero.
    if (hat.size() == 3 && std::all_of(hat.begin(), hat.end(), [&](int h) { return tahtada(h, tahta.size()); })) {
        const QPointF a = merkez(hat.front());
        const QPointF b = merkez(hat.back());
        const QPointF fark = b - a;
        const QPointF d = fark / std::max(std::hypot(fark.x(), fark.y()), 1.0);
        const QPointF bas = a - 0.38 * c * d, son = b + 0.38 * c * d;
        p.setPen(cizgiKalemi(renk(tema::soluk, 0.85), 12 * olcek));
        p.drawLine(bas, son);
        // Pale yellow alone vanishes on the cream paper: the band is outlined
        // in ink.
        QPainterPath hat(bas);
        hat.lineTo(son);
        QPainterPathStroker serit;
        serit.setWidth(12 * olcek);
        serit.setCapStyle(Qt::RoundCap);
        p.setPen(QPen(renk(tema::murekkep), 1.5 * olcek));
        p.setBrush(Qt::NoBrush);
        // createStroke turns the line into the outline of a 12-unit band with round caps, so the
        // ink traces the band's edge.
        p.drawPath(serit.createStroke(hat));
    }
    p.restore();
}

std::optional<int> XoxBoyayici::hucreBul(QPointF yer, QSizeF boyut)
{
    return karedeIndeks(yer, boyut, 3);
}

// ------------------------------------------------------- ultimate tic-tac-toe

void UltimateBoyayici::_isaret(QPainter& p, QPointF merkez, int koltuk, qreal r, qreal genislik) const
{
    // Seat 0 draws a cross reaching r from the centre each way, and other seats an ellipse. It is
    // used for cell marks and for a won board's large mark.
    p.setPen(cizgiKalemi(koltukRengi(gorunum, koltuk), genislik));
    p.setBrush(Qt::NoBrush);
    if (koltuk == 0) {
        p.drawLine(merkez + QPointF(-r, -r), merkez + QPointF(r, r));
        p.drawLine(merkez + QPointF(r, -r), merkez + QPointF(-r, r));
    } else {
        p.drawEllipse(merkez, 1.05 * r, 0.95 * r);
    }
}

void UltimateBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal s = std::min(boyut.width(), boyut.height());
    // a is a small cell and b is a small board of three cells; kare(k) is board k's rectangle,
    // with boards numbered row by row.
    const qreal a = s / 9;
    const qreal b = 3 * a;
    const auto kare = [b](int k) { return QRectF((k % 3) * b, (k / 3) * b, b, b); };
    const auto& kazananlar = gorunum.kazananlar();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // While the game runs, the boards the next move may go to are shaded. That is board hedef when
    // it is still undecided, or every undecided board when hedef is -1.
    if (!gorunum.bitti()) {
        const int hedef = gorunum.hedef();
        for (int k = 0; k < 9; ++k) {
            if (kazananlar[std::size_t(k)] == -1 && (hedef == -1 || hedef == k))
                p.fillRect(kare(k), renk(tema::soluk, 0.7));
        }
    }

    const auto cizgiler = [&](std::initializer_list<int> konumlar, const QPen& kalem) {
        p.setPen(kalem);
        for (int j : konumlar) {
            p.drawLine(QPointF(j * a, 0), QPointF(j * a, s));
            p.drawLine(QPointF(0, j * a), QPointF(s, j * a));
        }
    };
    // Thin grey lines go first, then the thick lines at every third position over them, so board
    // borders stay unbroken.
    cizgiler({1, 2, 4, 5, 7, 8}, cizgiKalemi(QColor::fromRgba(tema::griMurekkep), 1.5 * olcek));
    cizgiler({0, 3, 6, 9}, cizgiKalemi(renk(tema::murekkep), 5 * olcek));

    const auto& tahta = gorunum.tahta();
    const int son = gorunum.son();
    for (int r = 0; r < 9; ++r) {
        for (int q = 0; q < 9; ++q) {
            // Cells are stored board by board. Screen row r, column q maps to board (r / 3) * 3 +
            // q / 3, times 9, plus the position inside that board. For r = 4, q = 7: board 5,
            // inner position 1 * 3 + 1 = 4, so index 49.
            const int hucre = ((r / 3) * 3 + q / 3) * 9 + (r % 3) * 3 + q % 3;
            const int v = tahta[std::size_t(hucre)];
            if (v < 0)
                continue;
            const QPointF m(q * a + a / 2, r * a + a / 2);
            _isaret(p, m, v, 0.28 * a, 3.5 * olcek);
            if (hucre == son)
                halka(p, m, 0.42 * a, 0.42 * a, cizgiKalemi(renk(tema::murekkep), 1.5 * olcek));
        }
    }

    // A decided board is veiled in paper colour over its small marks, then shows the winner's
    // large mark, or "=" for value 2.
    for (int k = 0; k < 9; ++k) {
        const int v = kazananlar[std::size_t(k)];
        if (v < 0)
            continue;
        p.fillRect(kare(k), renk(tema::kagit, 0.82));
        if (v == 2)
            ortaliYaz(p, QStringLiteral("="), kare(k).center(), 0.7 * b, QColor::fromRgba(tema::griMurekkep));
        else
            _isaret(p, kare(k).center(), v, 0.3 * b, 9 * olcek);
    }
    p.restore();
}

std::optional<int> UltimateBoyayici::hucreBul(QPointF yer, QSizeF boyut)
{
    // This is the same mapping as in the painting, from a touched screen cell to the stored index.
    const auto hucre = karedeHucre(yer, boyut, 9);
    if (!hucre)
        return std::nullopt;
    const auto [q, r] = *hucre;
    return ((r / 3) * 3 + q / 3) * 9 + (r % 3) * 3 + q % 3;
}

// --------------------------------------------------------------- connect four

std::optional<int> DortBoyayici::dusenHucre() const
{
    const auto& tahta = gorunum.tahta();
    // There is a falling disc only while a transition runs against a board of the same size. It is
    // the highest index that was empty before and is filled now.
    if (!onceki || onceki->size() != tahta.size() || anim >= 1)
        return std::nullopt;
    for (int i = int(tahta.size()) - 1; i >= 0; --i) {
        if ((*onceki)[std::size_t(i)] < 0 && tahta[std::size_t(i)] >= 0)
            return i;
    }
    return std::nullopt;
}

void DortBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // Cells are a seventh of the width and the frame is seven by six cells, so the height follows
    // from the width alone.
    const qreal c = boyut.width() / 7;
    const auto merkez = [c](int i) { return QPointF((i % 7) * c + c / 2, (i / 7) * c + c / 2); };
    const auto& tahta = gorunum.tahta();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(cizgiKalemi(renk(tema::murekkep), 3 * olcek));
    p.setBrush(QColor::fromRgba(dortCercevesi));
    p.drawRoundedRect(QRectF(0, 0, 7 * c, 6 * c), 0.18 * c, 0.18 * c);

    const std::optional<int> dusen = dusenHucre();
    for (int i = 0; i < int(tahta.size()); ++i) {
        // Every hole is drawn, filled or not, before any disc, so no hole covers a disc.
        disk(p, merkez(i), 0.41 * c, QColor::fromRgba(dortDeligi));
        halka(p, merkez(i), 0.41 * c, 0.41 * c, cizgiKalemi(renk(tema::murekkep), 2 * olcek));
    }

    for (int i = 0; i < int(tahta.size()); ++i) {
        const int v = tahta[std::size_t(i)];
        if (v < 0)
            continue;
        QPointF m = merkez(i);
        // The falling disc eases in from half a cell above the frame: its y runs from -c/2 at anim
        // 0 to the cell's centre at 1.
        if (i == dusen)
            m.setY(-c / 2 + (m.y() + c / 2) * egriGiris(std::clamp(anim, 0.0, 1.0)));
        const QColor dolgu = koltukRengi(gorunum, v);
        disk(p, m, 0.37 * c, dolgu);
        halka(p, m, 0.37 * c, 0.37 * c, cizgiKalemi(renk(tema::murekkep), 2.5 * olcek));
        // The shine lies wholly on the disc: white at 0.35, drawn opaque.
        halka(p, m, 0.2 * c, 0.2 * c, cizgiKalemi(opakKarisim(dolgu, Qt::white, 0.35), 2 * olcek));
    }

    const auto& hat = gorunum.hat();
    // During the 4.5 s end animation, the winning cells glow with strength bitisNabzi, and the
    // ring's alpha stays at 0.3 or more. Otherwise they keep a plain ring.
    const bool nabiz = bitisMs >= 0 && bitisMs < bitisAnimSuresi;
    const double guc = bitisNabzi(bitisMs);
    for (int h : hat) {
        if (!tahtada(h, tahta.size()))
            continue;
        if (nabiz) {
            disk(p, merkez(h), 0.37 * c, renk(dortParlamasi, 0.75 * guc));
            halka(p, merkez(h), 0.43 * c, 0.43 * c, cizgiKalemi(renk(haleDolgusu, 0.7 * guc + 0.3), 6 * olcek));
        } else {
            halka(p, merkez(h), 0.43 * c, 0.43 * c, cizgiKalemi(renk(haleDolgusu), 5 * olcek));
        }
    }

    const int son = gorunum.sonHamle();
    // The last-move dot shows only when no line is won and no disc is falling.
    if (tahtada(son, tahta.size()) && hat.empty() && anim >= 1)
        disk(p, merkez(son), 0.08 * c, Qt::white);
    p.restore();
}

std::optional<int> DortBoyayici::sutunBul(QPointF yer, QSizeF boyut)
{
    // Any touch across the width picks a column, including one on the bottom edge itself; the
    // column is held to 0..6.
    if (!(yer.x() >= 0 && yer.x() < boyut.width() && yer.y() >= 0 && yer.y() <= boyut.height()))
        return std::nullopt;
    return std::clamp(int(std::floor(yer.x() / (boyut.width() / 7))), 0, 6);
}

// -------------------------------------------------------------------- reversi

std::optional<int> ReversiBoyayici::hucreBul(QPointF yer, QSizeF boyut)
{
    return karedeIndeks(yer, boyut, 8);
}

void ReversiBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // There are eight by eight cells on the shorter side, with cell i at column i % 8, row i / 8.
    const qreal s = std::min(boyut.width(), boyut.height());
    const qreal c = s / 8;
    const auto merkez = [c](int i) { return QPointF((i % 8) * c + c / 2, (i / 8) * c + c / 2); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.fillRect(QRectF(0, 0, s, s), QColor::fromRgba(reversiZemini));
    p.setPen(cizgiKalemi(renk(tema::murekkep), 2 * olcek));
    for (int k = 0; k <= 8; ++k) {
        p.drawLine(QPointF(k * c, 0), QPointF(k * c, s));
        p.drawLine(QPointF(0, k * c), QPointF(s, k * c));
    }

    std::vector<int> yasal;
    // Legal-move dots appear only on the player's own turn, in the colour of the seat to move at
    // 55% opacity.
    if (gorunum.benimSiram())
        yasal = gorunum.gecerli();
    const double guc = bitisNabzi(bitisMs);
    const std::vector<int> kazananlar = guc > 0 ? kazananKoltuklar(gorunum) : std::vector<int>{};
    QColor noktaRengi = koltukRengi(gorunum, gorunum.sira());
    noktaRengi.setAlphaF(0.55f);

    const auto& tahta = gorunum.tahta();
    const int son = gorunum.son();
    for (int i = 0; i < int(tahta.size()); ++i) {
        const int v = tahta[std::size_t(i)];
        const QPointF m = merkez(i);
        if (v < 0) {
            if (std::find(yasal.begin(), yasal.end(), i) != yasal.end())
                disk(p, m, 0.12 * c, noktaRengi);
            continue;
        }
        // The winner halo is drawn before the disc, so it lies under it.
        if (std::find(kazananlar.begin(), kazananlar.end(), v) != kazananlar.end())
            kazananHalkasi(p, m, 0.45 * c, guc, olcek);
        // Turning discs are squeezed across; the outline keeps its width.
        const qreal sikisma = cevrilen.contains(i) && anim < 1 ? 0.88 * anim + 0.12 : 1.0;
        p.setPen(cizgiKalemi(renk(tema::murekkep), 2.5 * olcek));
        p.setBrush(koltukRengi(gorunum, v));
        // A turning disc's width follows anim while its height stays: at anim 0.5 it is 0.88 * 0.5
        // + 0.12 = 0.56 of full.
        p.drawEllipse(m, 0.38 * c * sikisma, 0.38 * c);
        if (i == son)
            disk(p, m, 0.14 * c, Qt::white);
    }
    p.restore();
}

// -------------------------------------------------------------------- mangala

QPointF MangalaBoyayici::_merkez(int cukur, QSizeF boyut)
{
    // Each column u is an eighth of the width. Pits 0 to 5 run left to right along the lower row
    // from x = 1.5u, and pits 7 to 12 run right to left along the upper row, so pit 7 is at 6.5u.
    // Store 6 sits at the right end and store 13 at the left.
    const qreal u = boyut.width() / 8;
    const qreal h = boyut.height();
    if (cukur == 6)
        return {7.5 * u, 0.5 * h};
    if (cukur == 13)
        return {0.5 * u, 0.5 * h};
    if (cukur < 6)
        return {(cukur + 1.5) * u, 0.72 * h};
    return {(13 - cukur + 0.5) * u, 0.28 * h};
}

void MangalaBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal w = boyut.width();
    const qreal h = boyut.height();
    const qreal u = w / 8;
    // m is the pit unit: the smaller of a column's width and half the height, so the round pits
    // fit in either direction.
    const qreal m = std::min(u, h / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(cizgiKalemi(renk(tema::murekkep), 4 * olcek));
    p.setBrush(QColor::fromRgba(mangalaTahtasi));
    p.drawRoundedRect(QRectF(0, 0, w, h), 0.5 * u, 0.5 * u);

    const auto& cukur = gorunum.cukur();
    // Pits are marked playable only on the player's own turn and not while carkAktif is true.
    const bool benim = gorunum.benimSiram() && !gorunum.carkAktif();
    const int sira = gorunum.sira();
    const int son = gorunum.son();
    for (int i = 0; i < int(cukur.size()); ++i) {
        // Pits 0 to 6 belong to seat 0 and 7 to 13 to seat 1. Playable pits are the mover's own
        // non-empty pits, never a store.
        const int sahip = i <= 6 ? 0 : 1;
        const bool depo = i == 6 || i == 13;
        const int sayi = cukur[std::size_t(i)];
        const bool oynanir = !depo && benim && sahip == sira && sayi > 0;
        const QColor dolgu = QColor::fromRgba(oynanir ? tema::soluk : mangalaCukuru);
        const QColor sahipRengi = koltukRengi(gorunum, sahip);
        const QPointF c = _merkez(i, boyut);
        if (depo) {
            p.setPen(cizgiKalemi(sahipRengi, 3 * olcek));
            p.setBrush(dolgu);
            p.drawRoundedRect(QRectF(c.x() - 0.39 * u, c.y() - 0.39 * h, 0.78 * u, 0.78 * h), 0.35 * u, 0.35 * u);
            ortaliYaz(p, QString::number(sayi), c, 0.55 * u, sahipRengi);
            continue;
        }
        // A pit whose count changed swells and settles back over the animation, peaking at 1.25
        // times its size at anim 0.5.
        const qreal k = degisen.contains(i) && anim < 1 ? 1 + 0.25 * std::sin(std::numbers::pi * anim) : 1.0;
        // The last-sown pit is ringed in ink: a seat's colour (red is seat 0's)
        // would vanish among that seat's own rings.
        const bool sonCukur = i == son;
        p.setPen(cizgiKalemi(sonCukur ? renk(tema::murekkep) : sahipRengi, (sonCukur ? 5 : 3) * olcek));
        p.setBrush(dolgu);
        p.drawEllipse(c, 0.4 * m * k, 0.4 * m * k);
        ortaliYaz(p, QString::number(sayi), c, 0.4 * m);
    }
    p.restore();
}

std::optional<int> MangalaBoyayici::cukurBul(QPointF yer, QSizeF boyut) const
{
    const int sira = gorunum.sira();
    // Only the six pits of the seat to move are tested, and the result is the pit's place 0..5 in
    // that row, not its board index: a touch on seat 1's pit 9 gives 2.
    if (sira != 0 && sira != 1)
        return std::nullopt;
    const qreal m = std::min(boyut.width() / 8, boyut.height() / 2);
    for (int k = 0; k < 6; ++k) {
        const QPointF fark = yer - _merkez(k + 7 * sira, boyut);
        // A touch counts within 0.5 m of a pit's centre, a little beyond the drawn radius of 0.4
        // m.
        if (std::hypot(fark.x(), fark.y()) <= 0.5 * m)
            return k;
    }
    return std::nullopt;
}

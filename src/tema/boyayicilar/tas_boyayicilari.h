#pragma once

#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

class OyunGorunumu;
class QPainter;

// The boards whose pieces move from square to square: draughts, chess and
// nine men's morris. Each painter is made anew on every rebuild and every
// frame of a move's animation with the board before the move (onceki) and the
// progress (anim, 1 at rest); it reads the rest from the live view, so it is
// repainted every time. Values read from a view are checked: a square or
// point off the board is skipped, an unknown seat or piece is grey.

// What the pieces shared by these painters need.
namespace tas_boyayicilari {

// The pieces that moved between two boards of the same encoding.
struct Gecis {
    // Destination -> source of each moved piece.
    std::map<int, int> kaynak;
    // Squares whose piece vanished unmatched (the captured), ascending.
    std::vector<int> kaybolan;

    // None without a board before, for boards of different lengths, or at
    // rest. A new piece takes the nearest vanished one of the same value (the
    // earlier on a tie); a piece that changed kind on the last move (a man
    // crowned on arrival) is matched through sonBas and sonSon.
    static std::optional<Gecis> hesapla(const std::optional<std::vector<int>>& onceki, std::span<const int> simdi,
                                        const std::function<qreal(int, int)>& mesafe, double anim, int sonBas = -1,
                                        int sonSon = -1);
};

// The squares the side to move may start a move from, and those the piece on
// secili may move to, from a view's moves as start, end, start, end, …; a
// pair with a square off a board of n squares is skipped.
struct HamleKareleri {
    std::set<int> baslar;
    std::set<int> hedefler;
};
HamleKareleri hamleKareleri(const std::vector<int>& hamleler, std::size_t n, int secili);

// One piece as the seat's character standing on a plate in its colour, feet
// 0.42 cell below the centre; walking when faz is given. A character whose
// head is not cached yet (or a preset picture) gets a coloured disc over it.
// Below full alfa the whole piece fades as one picture; at buyukluk 0.02 or
// less nothing is drawn.
void karakterTasi(QPainter& p, const OyunGorunumu& gorunum, int koltuk, QPointF merkez, std::optional<double> faz,
                  qreal hucre, qreal alfa, qreal olcek, qreal buyukluk = 1);

// Where karakterTasi puts the figure's head at full size.
QRectF karakterBasi(QPointF merkez, std::optional<double> faz, qreal hucre);

// A crown of half-width r on its centre.
void tacCiz(QPainter& p, QPointF merkez, qreal r, qreal olcek);

// The cells a draughts piece walked from bas to son, searched on the board
// before the move, passing over exactly the captured cells in some order;
// none when there is no such path. The captured pieces stay on the board
// during the search. Results are kept per input, so the frames of one move
// search once; a search never visits a state twice.
std::optional<std::vector<int>> damaYolu(int bas, int son, std::span<const int> tahta, const std::vector<int>& yenilen);

}  // namespace tas_boyayicilari

// Turkish draughts on a plain 8 × 8 board of the shorter side, never turned:
// the last move's squares, characters as pieces (kings crowned), the marks of
// the player to move, the winners' halos and the animated last move, in
// which the mover walks its capture path while the captured fade.
struct DamaBoyayici {
    const DamaGorunumu& gorunum;
    const qreal olcek = 1;
    const int bitisMs = -1;
    // The selected cell, -1 none.
    const int secili = -1;
    const std::optional<std::vector<int>> onceki = std::nullopt;
    const double anim = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // Cell 0..63 of the square of the shorter side; none outside it.
    static std::optional<int> hucreBul(QPointF yer, QSizeF boyut);

    // One piece of the board's value v: seat v mod 2, a king (crowned) for 2
    // and 3; any other value is a grey man.
    void _tas(QPainter& p, int v, QPointF merkez, std::optional<double> faz, qreal hucre, qreal alfa) const;
};

// Chess on a chequered board, turned when black is below: the last move, the
// check glow, the marks of the player to move, outlined pieces in the
// players' colours, the sliding last move and, after a mate, the falling
// king and the winner's halo.
struct SatrancBoyayici {
    const SatrancGorunumu& gorunum;
    const qreal olcek = 1;
    // The selected square of the game's board, -1 none.
    const int secili = -1;
    const std::optional<std::vector<int>> onceki = std::nullopt;
    const double anim = 1;
    const bool siyahAltta = false;
    const int bitisMs = -1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // The game's square 0..63 under the tap, turned with the board; none
    // outside the square of the shorter side.
    std::optional<int> hucreBul(QPointF yer, QSizeF boyut) const;

    // Where a square of the game's board is drawn (0 top left).
    int _konum(int kare) const { return siyahAltta ? 63 - kare : kare; }
    // One piece of a type (0 pawn .. 5 king; any other value a king).
    static void _satrancTasiCiz(QPainter& p, QPointF merkez, int tur, QColor renk, qreal hucre, qreal olcek,
                                qreal alfa = 1);
};

// Nine men's morris: the three squares and their joining lines, the 24
// points, characters as stones, what the player to move may touch, the
// selection, the last stone, the winners' halos and the animated last move
// (a placed stone grows, a moved one walks, a taken one fades).
struct DegirmenBoyayici {
    const DegirmenGorunumu& gorunum;
    const qreal olcek = 1;
    const int bitisMs = -1;
    const std::optional<std::vector<int>> onceki = std::nullopt;
    const double anim = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // The nearest point strictly closer than 0.072 of the shorter side; the
    // lower point on a tie; none when no point is that close.
    static std::optional<int> noktaBul(QPointF yer, QSizeF boyut);
    // A point's place in the unit square (ring = point / 8, outer first;
    // positions clockwise from the top-left corner).
    static QPointF birim(int nokta);
    // The steps a stone walks between two points: 0.14 of the board a step,
    // one to six.
    static int _adimSayisi(int kaynak, int hedef);
};

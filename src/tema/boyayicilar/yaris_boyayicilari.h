#pragma once

#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

// The race boards: one full-body figure per piece that walks square by
// square, hopping once per square, along the path of the last move. Both are
// made anew for every frame, read the rest from the live view and so are
// repainted every time. Values read from a view are checked: a seat without
// a player is grey, a position off the board is not drawn, and a faulty
// host's numbers never make a path longer than the board.

// The goose game ("kaz") and snakes and ladders (any other kind) in the
// canvas's top-left corner: the numbered squares in alternating rows, the
// special squares, the ladders and snakes, the start area below the grid and
// the players' figures. The dice are drawn by the screen.
struct ZarYarisiBoyayici {
    const ZarYarisiGorunumu& gorunum;
    // The position of every seat before the move being animated.
    const std::optional<std::vector<int>> onceki = std::nullopt;
    // Positions and dice to draw; none: the view's.
    const std::optional<std::vector<int>> konum = std::nullopt;
    const std::optional<std::vector<int>> zarlar = std::nullopt;
    // Progress of the move, 1 or more at rest.
    const double anim = 1;
    const ZarTahtasi& tahta = zarTahtasi(gorunum.tur());
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // What does not move: the squares, the ladders and snakes, the start.
    void _zeminCiz(QPainter& p, QSizeF boyut) const;

    // One step of a path: the square and whether it is reached by a jump (a
    // ladder, a snake, the bridge, the labyrinth, death) or a plain step.
    struct Adim {
        int kare;
        bool atlama;
        bool operator==(const Adim&) const = default;
    };
    using Yol = std::vector<Adim>;

    // The path of one piece from bas to son with the dice, as the board shows
    // the rules; a move they do not explain is one jump from bas to son.
    static Yol yol(const QString& tur, int bas, int son, const std::vector<int>& zarlar);
    // A jump weighs 4, a plain step 1; the first step nothing.
    static int agirlik(const Yol& yol);
    // The animation weight of the change: the path's weight when exactly one
    // seat moved (at least 1), else 4. The screens time a move by it.
    static double yolAgirligi(const QString& tur, const std::vector<int>& onceki, const std::vector<int>& yeni,
                              const std::vector<int>& zarlar);

    // Geometry: the cell side, the rows of the grid, a square's centre (the
    // start cell below the grid for any square below 1).
    qreal _hucre(QSizeF boyut) const;
    int _satir() const;
    QPointF _merkez(int kare, QSizeF boyut) const;
    QRgb _kareRengi(int kare) const;

    // Where a piece on the path is at progress t, and how high it hops (0..1).
    struct YolKonumu {
        QPointF nokta;
        double ziplama;
    };
    YolKonumu _yolKonum(const Yol& yol, QSizeF boyut, double t) const;
    // A point of a snake's wave from a to b, zero at both ends.
    static QPointF _yilanNokta(QPointF a, QPointF b, double t, qreal h);
    // Every piece on the board in drawing order (still ones in seat order,
    // then the moving ones), at its point after stacking, the start area's
    // shift and its hop; a moving piece carries its walk phase.
    struct Tas {
        int koltuk;
        QPointF yer;
        std::optional<double> faz;
    };
    std::vector<Tas> _taslar(QSizeF boyut) const;
    void _yilan(QPainter& p, QPointF bas, QPointF kuyruk, int numara, qreal h) const;
    void _merdiven(QPainter& p, QPointF ayak, QPointF tepe, qreal h) const;
};

// The ludo board ("Birader") on 14 × 14 units of the shorter side: the track
// of 52 squares, the four finishing lanes and homes, the target markers of
// the local player's movable pawns and one figure per pawn. The die is drawn
// by the screen.
struct LudoBoyayici {
    // Pawn positions before the move being animated, flat: seat × 4 + pawn.
    const std::optional<std::vector<int>> onceki = std::nullopt;
    const double anim = 1;
    const LudoGorunumu& gorunum;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
    // The pawn of the seat to move the tap meant: the movable pawn nearest
    // the tap within 0.75 unit of its resting point first, then the one whose
    // target is nearest within 0.6 unit; the earlier of hareketli on a tie.
    // None otherwise.
    std::optional<int> piyonBul(QPointF yer, QSizeF boyut) const;

    // A board point in units, x the column and y the row: the home spot for
    // a negative position, the lane cell above 51, else the track cell. None
    // for a corner or pawn outside 0..3 or a position past the goal.
    static std::optional<QPointF> _konumP(int kose, int piyon, int konum);
    // Where pawn k of the seat to move would land with the die; none when
    // the view does not hold it.
    std::optional<QPointF> _hedef(int piyon) const;
    // The animated board point of a pawn, its hop (0..1) and whether it
    // moves; none when the pawn is not on the board.
    struct AnimKonumu {
        QPointF nokta;
        double ziplama;
        bool yuruyor;
    };
    std::optional<AnimKonumu> _animKonum(int koltuk, int piyon) const;
    // One drawing record per pawn on the board, in drawing order: still
    // pawns, then moving ones, each group from the top row down. n counts the
    // pawns met before at the same point (in seat and pawn order).
    struct Piyon {
        std::optional<double> faz;
        double ziplama;
        int k;
        QPointF konum;
        int n;
        int o;
    };
    std::vector<Piyon> _piyonlar() const;

    // The corner a seat plays, none when the view gives it none or a bad one.
    std::optional<int> _kose(int koltuk) const;
};

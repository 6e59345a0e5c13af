#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <array>
#include <vector>

// Turkish draughts as screens see it: cell = row * 8 + column; -1 empty, 0 and
// 1 a man of that seat, 2 and 3 a king of seat (value & 1).
class DamaGorunumu : public virtual OyunGorunumu {
public:
    using Tahta = std::array<int, 64>;

    virtual const Tahta& tahta() const = 0;
    // Legal moves of the player to move as start, end, start, end, … in
    // generation order; empty once the game is over.
    virtual std::vector<int> hamleler() const = 0;
    // Start and end cell of the last move, -1 before the first.
    virtual int sonBas() const = 0;
    virtual int sonSon() const = 0;
    // The first legal move with that start and end; false when refused.
    virtual bool hamle(int bas, int son) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class DamaDurumu : public DamaGorunumu {
public:
    // The legal moves as pairs from, to: at most every pair of squares.
    static constexpr std::size_t enFazlaHamleSayisi = 2 * 64 * 64;

    const Tahta& tahta() const override { return _tahta; }
    int sonBas() const override { return _sonBas; }
    int sonSon() const override { return _sonSon; }

protected:
    DamaDurumu() { _tahta.fill(-1); }

    Tahta _tahta;
    int _sonBas = -1;
    int _sonSon = -1;
};

// One legal move; yenenler lists the captured cells in jump order and is
// empty for a plain move.
struct DamaHamle {
    int bas;
    int son;
    std::vector<int> yenenler;

    friend bool operator==(const DamaHamle&, const DamaHamle&) = default;
};

DamaGorunumu::Tahta damaBaslangic();
// The legal moves of a seat: the longest capture sequences when any capture
// exists (capturing is compulsory), else every plain move. A board a game can
// reach holds only -1..3 and at most 16 pieces a side (nobody gains pieces);
// any other board has no legal moves.
std::vector<DamaHamle> damaHamleler(const DamaGorunumu::Tahta& tahta, int kim);
// The board after the move, one of damaHamleler's for this board; a man
// ending on its far row is crowned.
DamaGorunumu::Tahta damaUygula(const DamaGorunumu::Tahta& tahta, const DamaHamle& hamle);

// "dama" for exactly two players: a side without a piece or a move loses,
// 60 moves in a row without a capture draw.
class DamaMotoru final : public OyunMotoru, public DamaDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    DamaMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("dama"); }
    Json durumJson() const override;

    std::vector<int> hamleler() const override;
    bool hamle(int bas, int son) override;

    // Moves in a row, by either player, without a capture.
    int yemesizHamle() const { return _yemesizHamle; }

protected:
    void sureDoldu() override;

private:
    void _siraBasla();
    // otomatik: the time-out's notice stays after a plain move.
    void _uygula(const DamaHamle& hamle, bool otomatik = false);
    void _bitir(int kazanan);
    void _botHamle();

    int _yemesizHamle = 0;
};

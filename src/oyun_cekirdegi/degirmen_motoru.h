#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <array>
#include <span>
#include <vector>

// Nine men's morris as screens see it. Point = ring * 8 + position: ring 0
// the outer square, 2 the inner; position 0..7 clockwise from the top-left
// corner, even positions corners. A point holds -1 or the seat of its stone.
class DegirmenGorunumu : public virtual OyunGorunumu {
public:
    using Tahta = std::array<int, 24>;

    virtual const Tahta& tahta() const = 0;
    // Stones each seat still has to place.
    virtual const std::array<int, 2>& elde() const = 0;
    // The player to move closed a mill and must take a stone.
    virtual bool almali() const = 0;
    // The stone selected for moving, -1 none.
    virtual int secili() const = 0;
    // The point of the last placement, move or take, -1 none.
    virtual int son() const = 0;
    // The points the player to move may touch now; none once the game is over.
    virtual std::vector<int> hedefler() const = 0;
    // Places, selects, moves or takes, as the state asks; false when refused.
    virtual bool dokun(int nokta) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class DegirmenDurumu : public DegirmenGorunumu {
public:
    // A target is one of the board's points.
    static constexpr std::size_t enFazlaHedef = 24;

    const Tahta& tahta() const override { return _tahta; }
    const std::array<int, 2>& elde() const override { return _elde; }
    bool almali() const override { return _almali; }
    int secili() const override { return _secili; }
    int son() const override { return _son; }

protected:
    DegirmenDurumu() { _tahta.fill(-1); }

    Tahta _tahta;
    std::array<int, 2> _elde{9, 9};
    bool _almali = false;
    int _secili = -1;
    int _son = -1;
};

// The mill lines: the four sides of each square, then the four lines that
// join the middles of the squares.
inline constexpr std::array<std::array<int, 3>, 16> degirmenHatlari{{
    {0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0},
    {8, 9, 10}, {10, 11, 12}, {12, 13, 14}, {14, 15, 8},
    {16, 17, 18}, {18, 19, 20}, {20, 21, 22}, {22, 23, 16},
    {1, 9, 17}, {3, 11, 19}, {5, 13, 21}, {7, 15, 23},
}};

// Next and previous position on the ring, then for a middle point the same
// position on the ring outside and inside it.
std::span<const int> degirmenKomsular(int nokta);
// Some line through the point is held whole by the seat.
bool degirmendeMi(const DegirmenGorunumu::Tahta& tahta, int nokta, int kim);

// "degirmen" for exactly two players: nine stones each, placed, then moved
// (flown with three left); a mill takes a stone; fewer than three stones or
// no move loses; 60 moves without a take draw.
class DegirmenMotoru final : public OyunMotoru, public DegirmenDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    DegirmenMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("degirmen"); }
    Json durumJson() const override;

    std::vector<int> hedefler() const override;
    bool dokun(int nokta) override;

    // Stone moves (placements not counted) since the last take.
    int alissizHamle() const { return _alissizHamle; }

protected:
    void sureDoldu() override;

private:
    int _tasSayisi(int kim) const;
    bool _ucar(int kim) const;
    std::vector<int> _gidilecek(int nokta, int kim) const;
    std::vector<int> _alinabilir(int kim) const;
    // The seat's stones that have a destination, ascending.
    std::vector<int> _oynayabilen(int kim) const;
    void _siraBasla();
    // duzMesaj: the status line after a plain placement or move.
    bool _isle(int nokta, const QString& duzMesaj = {});
    void _koyuldu(int kim, int nokta);
    void _turBitti(int kim);
    void _bitir(int kazanan);
    void _botPlanla();
    void _botAdimi();
    int _akilliSecim(const std::vector<int>& adaylar, int seviye);

    int _alissizHamle = 0;
};

#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <array>
#include <vector>

// Reversi as screens see it: cell = row * 8 + column; -1 empty, else the seat
// whose disc lies there.
class ReversiGorunumu : public virtual OyunGorunumu {
public:
    using Tahta = std::array<int, 64>;

    virtual const Tahta& tahta() const = 0;
    // Cell of the last disc placed, -1 before the first.
    virtual int son() const = 0;
    // Legal cells of the player to move, ascending; none once the game is over.
    virtual std::vector<int> gecerli() const = 0;
    // A disc for the player to move; false when refused.
    virtual bool hamle(int hucre) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class ReversiDurumu : public ReversiGorunumu {
public:
    // A legal cell is one of the board's.
    static constexpr std::size_t enFazlaGecerli = 64;

    const Tahta& tahta() const override { return _tahta; }
    int son() const override { return _son; }

protected:
    ReversiDurumu() { _tahta.fill(-1); }

    Tahta _tahta;
    int _son = -1;
};

// The discs a disc of kim on the cell would turn: direction by direction in
// the fixed order (-1,-1), (-1,0), (-1,+1), (0,-1), (0,+1), (+1,-1), (+1,0),
// (+1,+1), nearest first. Empty when the cell is off the board, taken or
// turns nothing.
std::vector<int> reversiCevrilecek(const ReversiGorunumu::Tahta& tahta, int hucre, int kim);
// The cells where kim may place, ascending.
std::vector<int> reversiGecerli(const ReversiGorunumu::Tahta& tahta, int kim);

// "reversi" for exactly two players; scores are always the disc counts.
class ReversiMotoru final : public OyunMotoru, public ReversiDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    ReversiMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("reversi"); }
    Json durumJson() const override;

    std::vector<int> gecerli() const override;
    bool hamle(int hucre) override;

protected:
    void sureDoldu() override;

private:
    void _siraBasla();
    // mesaj replaces the previous move's text; a pass or the end of the game
    // overwrites it.
    bool _uygula(int hucre, int kim, const QString& mesaj = {});
    void _puanla();
    void _botHamle();
    int _botSec(int seviye);
};

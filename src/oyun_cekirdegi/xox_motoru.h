#pragma once

#include "oyun_cekirdegi/iki_kisilik_turlu_motor.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <array>

// Tic-tac-toe as screens see it. A cell is row * 3 + column and holds -1
// (empty) or the seat that marked it.
class XoxGorunumu : public virtual OyunGorunumu {
public:
    using Tahta = std::array<int, 9>;

    virtual const Tahta& tahta() const = 0;
    // The three cells of the line that won the running or last round, or none.
    virtual const std::vector<int>& hat() const = 0;
    virtual int tur() const = 0;
    virtual int toplamTur() const = 0;
    // The round is over and the board frozen until the next one.
    virtual bool turBitti() const = 0;
    // A move for the seat whose turn it is; false when refused.
    virtual bool hamle(int hucre) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class XoxDurumu : public XoxGorunumu {
public:
    // A winning line's cells.
    static constexpr std::size_t hatBoyu = 3;

    const Tahta& tahta() const override { return _tahta; }
    const std::vector<int>& hat() const override { return _hat; }

protected:
    XoxDurumu() { _tahta.fill(-1); }

    Tahta _tahta;
    std::vector<int> _hat;
};

// "xox" for exactly two players over a set number of rounds: a line wins the
// round and a point, the round starter alternates from the wheel's seat.
class XoxMotoru final : public IkiKisilikTurluMotor, public XoxDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    XoxMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    static constexpr std::array<std::array<int, 3>, 8> hatlar{{
        {0, 1, 2}, {3, 4, 5}, {6, 7, 8},
        {0, 3, 6}, {1, 4, 7}, {2, 5, 8},
        {0, 4, 8}, {2, 4, 6},
    }};
    // The owner of the first complete line in line order, -1 when none.
    static int kazanan(const Tahta& tahta);

    QString oyunKodu() const override { return QStringLiteral("xox"); }
    Json durumJson() const override;

    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    bool hamle(int hucre) override;

protected:
    void sureDoldu() override;

private:
    void _yeniTur() override;
    void _siraBasla();
    bool _uygula(int hucre, int kim);
    void _botHamle();
    int _botSec(int seviye);
    int _minimax(int p) const;
    std::vector<int> _bosHucreler() const;
    // Only called while the round runs, so a cell is always free.
    int _rastgeleBosHucre();
};

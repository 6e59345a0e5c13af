#pragma once

#include "oyun_cekirdegi/iki_kisilik_turlu_motor.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <array>
#include <vector>

// Connect four as screens see it: 7 columns and 6 rows, cell = column +
// row * 7 with row 0 at the top; -1 empty, else the seat whose disc lies there.
class DortGorunumu : public virtual OyunGorunumu {
public:
    using Tahta = std::array<int, 42>;

    virtual const Tahta& tahta() const = 0;
    // The four cells that won the running or last round, or none.
    virtual const std::vector<int>& hat() const = 0;
    // Cell of the last disc, -1 none.
    virtual int sonHamle() const = 0;
    virtual int tur() const = 0;
    virtual int toplamTur() const = 0;
    // The round is over and the board frozen until the next one.
    virtual bool turBitti() const = 0;
    // A disc in a column for the seat whose turn it is; false when refused.
    virtual bool birak(int sutun) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class DortDurumu : public DortGorunumu {
public:
    // A winning line is at most a row of the board long.
    static constexpr std::size_t enUzunHat = 7;

    const Tahta& tahta() const override { return _tahta; }
    const std::vector<int>& hat() const override { return _hat; }
    int sonHamle() const override { return _sonHamle; }

protected:
    DortDurumu() { _tahta.fill(-1); }

    Tahta _tahta;
    std::vector<int> _hat;
    int _sonHamle = -1;
};

// The first four in a row: cells are visited row by row from the top, each
// row from the left, and the directions across, down, down-right, down-left
// are tried in that order; the four are listed from the visited cell outward.
// A run of five or more gives only its first four. Empty when none.
std::vector<int> dortHat(const DortGorunumu::Tahta& tahta);

// "dort_baglanti" for exactly two players over a set number of rounds: four
// in a row wins the round and a point, the round starter alternates from the
// wheel's seat.
class DortMotoru final : public IkiKisilikTurluMotor, public DortDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    DortMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    // Columns by distance from the centre: the bots try them in this order.
    static constexpr std::array<int, 7> merkezSirasi{3, 2, 4, 1, 5, 0, 6};

    QString oyunKodu() const override { return QStringLiteral("dort_baglanti"); }
    Json durumJson() const override;

    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    bool birak(int sutun) override;

protected:
    void sureDoldu() override;

private:
    void _yeniTur() override;
    void _siraBasla();
    bool _uygula(int sutun);
    void _botHamle();
    int _botSec(int seviye);
    std::vector<int> _acikSutunlar() const;
};

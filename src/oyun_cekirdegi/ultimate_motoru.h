#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <array>

// Ultimate tic-tac-toe as screens see it. Small board b (row * 3 + column on
// the big board) holds cells 9b .. 9b + 8; a cell's position in its small
// board is cell mod 9, which also names the board the opponent is sent to.
class UltimateGorunumu : public virtual OyunGorunumu {
public:
    using Tahta = std::array<int, 81>;
    using Kazananlar = std::array<int, 9>;

    // -1 empty, else the seat that marked the cell.
    virtual const Tahta& tahta() const = 0;
    // Per small board: -1 open, 0 or 1 the seat that won it, 2 full without a line.
    virtual const Kazananlar& kazananlar() const = 0;
    // Small board the next mark must go to, -1 any open board.
    virtual int hedef() const = 0;
    // Last cell marked, -1 none.
    virtual int son() const = 0;
    // A mark for the seat whose turn it is; false when refused.
    virtual bool hamle(int hucre) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class UltimateDurumu : public UltimateGorunumu {
public:
    const Tahta& tahta() const override { return _tahta; }
    const Kazananlar& kazananlar() const override { return _kazananlar; }
    int hedef() const override { return _hedef; }
    int son() const override { return _son; }

protected:
    UltimateDurumu()
    {
        _tahta.fill(-1);
        _kazananlar.fill(-1);
    }

    Tahta _tahta;
    Kazananlar _kazananlar;
    int _hedef = -1;
    int _son = -1;
};

// "ultimate_xox" for exactly two players: a line in a small board wins it and
// a point, a line of won boards wins the game and three more points; when
// every board is decided without one, the higher score wins.
class UltimateMotoru final : public OyunMotoru, public UltimateDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    UltimateMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    // kim owns a whole line of the XOX line table in a list of nine.
    static bool hatVar(const std::array<int, 9>& dokuz, int kim);

    QString oyunKodu() const override { return QStringLiteral("ultimate_xox"); }
    Json durumJson() const override;

    bool hamle(int hucre) override;

protected:
    void sureDoldu() override;

private:
    void _siraBasla();
    // mesaj replaces the previous move's text; a won board or the end of
    // the game overwrites it.
    void _uygula(int hucre, int kim, const QString& mesaj = {});
    void _botHamle();
    int _botSec(int seviye);
    std::vector<int> _legal() const;
    bool _acik(int kucuk) const { return _kazananlar[kucuk] == -1; }
    std::array<int, 9> _kucukTahta(int kucuk) const;
    bool _alir(int hucre, int kim) const;
    // Sends the opponent to a board where it can complete no line at once.
    bool _guvenli(int hucre, int rakip) const;
    int _rastgeleSec(const std::vector<int>& hucreler);
};

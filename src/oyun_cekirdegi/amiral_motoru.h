#pragma once

#include "oyun_cekirdegi/amiral_filosu.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <optional>
#include <vector>

// Battleship as screens see it. Every seat owns a 10 x 10 sea; a cell is
// row * 10 + column. Shot states: 0 not shot, 1 miss, 2 hit (the ship still
// floats), 3 sunk.
class AmiralGorunumu : public virtual OyunGorunumu {
public:
    // The fleet this device placed last, for the battle screen to draw its own
    // ships: the engine writes it for its own seat, the mirror after its check.
    // One per process, set to none by every new engine, never cleared at the end.
    static inline std::optional<AmiralFilosu> benimFilom;

    virtual int n() const = 0;
    // Per seat, the shot state of its 100 cells.
    virtual const std::vector<std::vector<int>>& atis() const = 0;
    virtual const std::vector<int>& kalanGemi() const = 0;
    // The shooter's shots left at each seat's sea in this turn.
    virtual const std::vector<int>& hak() const = 0;
    virtual const std::vector<bool>& hazir() const = 0;
    // The fleets are being placed.
    virtual bool yerlesim() const = 0;
    // The cell of the last shot and the seat whose sea took it, -1 before the first.
    virtual int son() const = 0;
    virtual int sonHucre() const = 0;
    // The cell of the last shot when it fell on the sea of koltuk, else -1.
    int sonAtis(int koltuk) const { return sonHucre() == koltuk ? son() : -1; }
    // The seat that places a fleet on this device now, -1 none.
    virtual int yerlestiren() const = 0;
    // The own seat, -1 when this device plays every seat.
    virtual int ben() const = 0;
    // Places the fleet of yerlestiren(); the refusal text, none when placed.
    virtual std::optional<QString> filoGonder(const AmiralFilosu& filo) = 0;
    // A shot of the shooter at a seat's cell; false when refused.
    virtual bool hamle(int hedef, int hucre) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class AmiralDurumu : public AmiralGorunumu {
public:
    int n() const override { return 10; }
    const std::vector<std::vector<int>>& atis() const override { return _atis; }
    const std::vector<int>& kalanGemi() const override { return _kalanGemi; }
    const std::vector<int>& hak() const override { return _hak; }
    const std::vector<bool>& hazir() const override { return _hazir; }
    bool yerlesim() const override { return _yerlesim; }
    int son() const override { return _son; }
    int sonHucre() const override { return _sonHucre; }

protected:
    std::vector<std::vector<int>> _atis{2, std::vector<int>(100, 0)};
    std::vector<int> _kalanGemi{5, 5};
    std::vector<int> _hak{0, 0};
    std::vector<bool> _hazir{false, false};
    bool _yerlesim = true;
    int _son = -1;
    int _sonHucre = -1;
};

// "amiral" for 2 to 4: every seat places a hidden fleet within a time limit,
// then the shooter fires once at every sea that still has ships, and a hit
// earns another shot at the same sea. A seat whose last ship sinks is out;
// the game ends when at most one fleet floats and points rank the players.
class AmiralMotoru final : public OyunMotoru, public AmiralDurumu {
public:
    // Throws std::logic_error unless there are 2 to 4 players.
    AmiralMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    // The fleet of a seat as it arrived (the room bridge's "filo"); the
    // refusal text, none when placed.
    std::optional<QString> filoKoy(int kim, const Json& filo);

    QString oyunKodu() const override { return QStringLiteral("amiral"); }
    Json durumJson() const override;
    // While fleets are placed every seat sends its own without a turn check.
    bool herkesEylem() const override { return _yerlesim; }
    void dispose() override;

    int yerlestiren() const override;
    int ben() const override { return yerelKoltuk.value_or(-1); }
    std::optional<QString> filoGonder(const AmiralFilosu& filo) override;
    bool hamle(int hedef, int hucre) override;

protected:
    void sureDoldu() override;

private:
    void _yerlesimKontrol();
    void _yerlesimSuresiDoldu();
    void _turBasla();
    void _atisBasla();
    void _at(int hedef, int hucre);
    void _bitir();
    void _botHamle();
    int _botSec(int seviye, const std::vector<int>& durum);
    // Seats the shooter still has a shot at and that still have ships.
    std::vector<int> _hedefler() const;

    std::vector<AmiralFilosu> _gemiler;
    Sayac _yerlesimZamanlayici;
};

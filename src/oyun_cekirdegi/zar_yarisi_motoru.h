#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// A dice-race board. The engine, the board painter and the dice-race screens
// read the same two constant boards.
struct ZarTahtasi {
    int bitis;
    // Squares per drawn row (the painter's layout).
    int sutun;
    int zarSayisi;
    // Square -> square a token ending its move there is taken to, in the
    // board's own order (the painter draws them in it).
    std::vector<std::pair<int, int>> atlamalar;
    // Square -> turns to sit out after ending a move there.
    std::map<int, int> beklemeler;
    std::map<int, QString> adlar;
    std::set<int> kazlar;

    std::optional<int> atlama(int kare) const;
    // The square's name, empty when it has none.
    QString ad(int kare) const;
};

const ZarTahtasi& kazTahtasi();
const ZarTahtasi& yilanMerdivenTahtasi();
// The goose board for "kaz", snakes and ladders for any other kind.
const ZarTahtasi& zarTahtasi(const QString& tur);

// The dice races as screens see them.
class ZarYarisiGorunumu : public virtual OyunGorunumu {
public:
    // "kaz" or "yilan_merdiven".
    virtual const QString& tur() const = 0;
    // Square of each seat's token, 0 the start before square 1.
    virtual const std::vector<int>& konum() const = 0;
    // Turns each seat still has to sit out.
    virtual const std::vector<int>& bekle() const = 0;
    // The dice of the last roll, empty before the first.
    virtual const std::vector<int>& zar() const = 0;
    // Rolls for the seat to move; false when refused.
    virtual bool zarAt() = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class ZarYarisiDurumu : public ZarYarisiGorunumu {
public:
    // The dice of a roll: one, or two in the goose race.
    static constexpr std::size_t enFazlaZar = 2;

    QString oyunKodu() const override { return _tur; }
    const QString& tur() const override { return _tur; }
    const std::vector<int>& konum() const override { return _konum; }
    const std::vector<int>& bekle() const override { return _bekle; }
    const std::vector<int>& zar() const override { return _zar; }

protected:
    explicit ZarYarisiDurumu(QString tur)
        : _tur(std::move(tur))
    {
    }

    QString _tur;
    std::vector<int> _konum;
    std::vector<int> _bekle;
    std::vector<int> _zar;
};

// Where one roll takes a token: the square it ends on, the status text of the
// move and the turns it must then sit out (0 none).
struct ZarAdimi {
    int kare;
    QString mesaj;
    int bekleme;
};

// The goose game ("kaz") and snakes and ladders ("yilan_merdiven"): roll,
// move by the total, meet the special squares; the first to reach the goal
// exactly (or by a ladder) wins. Any number of seats.
class ZarYarisiMotoru final : public OyunMotoru, public ZarYarisiDurumu {
public:
    ZarYarisiMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, QString tur);

    // One roll from a square on the kind's board: overshoot, geese, jumps and
    // waiting squares, without touching any engine.
    static ZarAdimi adimla(const QString& tur, int konum, const std::vector<int>& zarlar);

    Json durumJson() const override;

    bool zarAt() override;

protected:
    void sureDoldu() override;

private:
    void _siraBasla();
    void _bekleyenleriGec();

    const ZarTahtasi& _tahta;
};

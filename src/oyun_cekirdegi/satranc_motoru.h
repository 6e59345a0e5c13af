#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/satranc/oyun.h"

#include <array>
#include <optional>
#include <vector>

// Chess as screens see it. Square = row * 8 + column, row 0 being rank 8 and
// column 0 file a: a8 is 0, h8 7, a1 56, h1 63. A square holds -1, or piece
// type * 2 plus 1 for black (white pawn 0 … black king 11); the types are
// pawn, knight, bishop, rook, queen, king.
class SatrancGorunumu : public virtual OyunGorunumu {
public:
    using Tahta = std::array<int, 64>;

    virtual const Tahta& tahta() const = 0;
    // The legal moves of the side to move as start, end, start, end, …; each
    // pair once (one for the four promotions of a pawn step); none once over.
    virtual const std::vector<int>& hamleler() const = 0;
    // The seat that plays white.
    virtual int beyaz() const = 0;
    // Start and end square of the last move, -1 before the first.
    virtual int sonBas() const = 0;
    virtual int sonSon() const = 0;
    // The king of the side to move while attacked (mate included), else -1.
    virtual int sahKare() const = 0;
    // Draw the board turned: this device's own seat is known and plays black.
    virtual bool siyahAltta() const = 0;
    // A move of the side to move; terfi is the promotion letter "q", "r",
    // "b" or "n". False when refused.
    virtual bool hamle(int bas, int son, const QString& terfi = QStringLiteral("q")) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class SatrancDurumu : public SatrancGorunumu {
public:
    // The legal moves as pairs from, to: at most every pair of squares.
    static constexpr std::size_t enFazlaHamleSayisi = 2 * 64 * 64;

    const Tahta& tahta() const override { return _tahta; }
    const std::vector<int>& hamleler() const override { return _hamleler; }
    int beyaz() const override { return _beyaz; }
    int sonBas() const override { return _sonBas; }
    int sonSon() const override { return _sonSon; }
    int sahKare() const override { return _sahKare; }

protected:
    SatrancDurumu() { _tahta.fill(-1); }

    Tahta _tahta;
    std::vector<int> _hamleler;
    int _beyaz = 0;
    int _sonBas = -1;
    int _sonSon = -1;
    int _sahKare = -1;
};

// "satranc" for exactly two players. The seat the wheel picks plays white;
// scores are the points of the pieces each seat captured, and a mate lifts
// the winner above the loser.
class SatrancMotoru final : public OyunMotoru, public SatrancDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    SatrancMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    // By piece type: what the bots count it, what capturing it scores, and its
    // name in the status line.
    static constexpr std::array<int, 6> degerler{100, 320, 330, 500, 900, 0};
    static constexpr std::array<int, 6> almaPuanlari{1, 3, 3, 5, 9, 0};
    static const std::array<QString, 6> tasAdlari;

    QString oyunKodu() const override { return QStringLiteral("satranc"); }
    Json durumJson() const override;

    bool siyahAltta() const override;
    bool hamle(int bas, int son, const QString& terfi = QStringLiteral("q")) override;

    // The rules' game with its history.
    const satranc::Oyun& oyun() const { return _oyun; }
    // Play goes on from another position, as if it had been reached: for
    // tests and benchmarks of positions far from the start.
    void konumuKur(satranc::Oyun oyun);

protected:
    void sureDoldu() override;

private:
    void _siraBasla();
    // sureNotu: the time-out notice stays unless the move writes its own text.
    void _uygula(const satranc::Hamle& h, bool sureNotu = false);
    void _bitir(int kazanan, const QString& metin);
    // Rebuilds the board snapshot, the move pairs and the check square.
    void _oku();
    std::optional<satranc::Hamle> _bul(int bas, int son, const QString& terfi) const;
    void _botHamle();
    satranc::Hamle _botSec(int seviye);
    int _deger(satranc::Renk r) const;
    int _ab(int derinlik, int alfa, int beta, satranc::Renk kok);

    satranc::Oyun _oyun;
    bool _renklerBelli = false;
};

#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <array>
#include <vector>

// Board geometry shared by the engine and the painter. A pawn's position is
// relative to its colour: -1 the yard, 0..51 the ring (0 the colour's entry
// cell), 52..56 its own home stretch, 57 the goal.
constexpr int ludoHalka = 52;
constexpr int ludoHedef = 57;

// The absolute ring cell of relative ring position p (0..51) of colour c (0..3).
constexpr int ludoMutlak(int renk, int p)
{
    return (p + 13 * renk) % ludoHalka;
}

// Entry cells and the cells eight steps after them: no capture there.
constexpr bool ludoGuvenli(int hucre)
{
    return hucre % 13 == 0 || hucre % 13 == 8;
}

// Ludo as screens see it.
class LudoGorunumu : public virtual OyunGorunumu {
public:
    using Piyonlar = std::array<int, 4>;

    // The board colour each seat plays.
    virtual const std::vector<int>& koltuklar() const = 0;
    // Four pawn positions per seat.
    virtual const std::vector<Piyonlar>& piyon() const = 0;
    // The last die, 0 while the seat to move has not rolled.
    virtual int zar() const = 0;
    // Rolled: a pawn must be chosen.
    virtual bool zarAtildi() const = 0;
    // Pawns of the seat to move that may move with the die, ascending.
    virtual const std::vector<int>& hareketli() const = 0;
    virtual bool zarAt() = 0;
    virtual bool piyonOyna(int piyon) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class LudoDurumu : public LudoGorunumu {
public:
    // Every seat's pawns; the pawns that may move are one seat's.
    static constexpr std::size_t piyonSayisi = 4;

    const std::vector<int>& koltuklar() const override { return _koltuklar; }
    const std::vector<Piyonlar>& piyon() const override { return _piyon; }
    int zar() const override { return _zar; }
    bool zarAtildi() const override { return _zarAtildi; }
    const std::vector<int>& hareketli() const override { return _hareketli; }

protected:
    std::vector<int> _koltuklar;
    std::vector<Piyonlar> _piyon;
    int _zar = 0;
    bool _zarAtildi = false;
    std::vector<int> _hareketli;
};

// "ludo" ("Birader") for 2 to 4 players: a 6 brings a pawn out and rolls
// again, landing on an opponent off a safe cell sends it to the yard, the
// first with four pawns in the goal wins.
class LudoMotoru final : public OyunMotoru, public LudoDurumu {
public:
    // Throws std::logic_error for fewer than 2 or more than 4 players.
    LudoMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    QString oyunKodu() const override { return QStringLiteral("ludo"); }
    Json durumJson() const override;

    bool zarAt() override;
    bool piyonOyna(int piyon) override;

protected:
    void sureDoldu() override;

private:
    void _siraBasla();
    std::vector<int> _hareketliHesapla(int kim, int deger) const;
    void _pasGec();
    void _otomatikPiyon();
    int _botPiyon();
    int _rakipSayisi(int kim, int hucre) const;
};

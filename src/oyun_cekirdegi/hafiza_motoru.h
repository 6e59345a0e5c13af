#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <utility>
#include <vector>

// Memory cards as screens see them: cards in grid order, row by row,
// `sutun` a row; faces are numbers 1..16, each face in play twice.
class HafizaGorunumu : public virtual OyunGorunumu {
public:
    virtual int sutun() const = 0;
    // Per card, its face when turned up or taken, -1 while hidden.
    virtual std::vector<int> yuz() const = 0;
    // The cards turned up in this move, in the order turned.
    virtual const std::vector<int>& acik() const = 0;
    // The seat that took each card, -1 while it is in play.
    virtual const std::vector<int>& sahip() const = 0;
    // Two cards are shown before they are settled; none can be turned.
    virtual bool bekliyor() const = 0;
    // Turns a card for the seat to move; false when refused.
    virtual bool ac(int kart) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class HafizaDurumu : public HafizaGorunumu {
public:
    // The cards of the most pairs the setting "cift" allows.
    static constexpr std::size_t enFazlaKart = 24;

    int sutun() const override { return _sutun; }
    const std::vector<int>& acik() const override { return _acik; }
    const std::vector<int>& sahip() const override { return _sahip; }
    bool bekliyor() const override { return _bekliyor; }

protected:
    int _sutun = 4;
    std::vector<int> _acik;
    std::vector<int> _sahip;
    bool _bekliyor = false;
};

// "hafiza": the seat to move turns two cards; a pair is taken and the seat
// moves again, a mismatch goes face down after a look and the turn passes.
// Most pairs wins. Bots share one memory of the cards they have seen, each
// card kept with the chance of the level.
class HafizaMotoru final : public OyunMotoru, public HafizaDurumu {
public:
    HafizaMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    static constexpr int bakisMs = 1300;

    QString oyunKodu() const override { return QStringLiteral("hafiza"); }
    Json durumJson() const override;
    void dispose() override;

    std::vector<int> yuz() const override;
    bool ac(int kart) override;

protected:
    void sureDoldu() override;

private:
    // Card index to face in the order first remembered; a card remembered
    // again keeps its place, so the bots' walks stay in that order.
    class Bellek {
    public:
        void kaydet(int kart, int yuz);
        void sil(int kart);
        bool iceriyor(int kart) const;
        const std::vector<std::pair<int, int>>& kayitlar() const { return _kayitlar; }

    private:
        std::vector<std::pair<int, int>> _kayitlar;
    };

    void _siraBasla();
    bool _ac(int kart);
    void _coz();
    void _botAc();
    int _botSec();
    void _bitir();

    std::vector<int> _kartlar;
    Bellek _bilinen;
    Sayac _cozZamanlayici;
};

#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <array>

// Mangala as screens see it: places 0..5 are seat 0's pits in sowing order,
// 6 its store, 7..12 seat 1's pits and 13 its store.
class MangalaGorunumu : public virtual OyunGorunumu {
public:
    using Cukurlar = std::array<int, 14>;

    virtual const Cukurlar& cukur() const = 0;
    // The place that received the last stone of the last move, -1 before the first.
    virtual int son() const = 0;
    // Sows the mover's pit 0..5, counted on the mover's own row; false when refused.
    virtual bool hamle(int cukur) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class MangalaDurumu : public MangalaGorunumu {
public:
    const Cukurlar& cukur() const override { return _cukur; }
    int son() const override { return _son; }

protected:
    Cukurlar _cukur{};
    int _son = -1;
};

// "mangala" for exactly two players: sowing ends when either row is empty,
// and the larger store wins.
class MangalaMotoru final : public OyunMotoru, public MangalaDurumu {
public:
    // Throws std::logic_error unless there are exactly two players.
    MangalaMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    struct Sonuc {
        Cukurlar cukur;
        int son;      // the place of the last stone
        bool tekrar;  // it fell into the mover's store: the mover plays again
    };
    // Sows pit 0..5 of seat kim (which must hold stones) on a copy.
    static Sonuc oyna(const Cukurlar& cukur, int kim, int cukurNo);

    QString oyunKodu() const override { return QStringLiteral("mangala"); }
    Json durumJson() const override;

    bool hamle(int cukurNo) override;

protected:
    void sureDoldu() override;

private:
    void _siraBasla();
    // mesaj stays as the status line when the move sets no text of its own.
    void _uygula(int cukurNo, const QString& mesaj = {});
    void _botHamle();
    int _botSec(int seviye);
};

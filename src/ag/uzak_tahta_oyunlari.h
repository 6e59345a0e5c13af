/*
 * Declares the client mirror of each board and dice game. Each one joins UzakOyun, which holds the
 * network state and the sending, with that game's Durumu interface from the game core, so painters
 * can read a mirror the way they read a local game. A class adds fields only for data its Durumu
 * base does not already hold. oyunKodu returns a fixed text for each game.
 */
#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

// Mirrors of the board and dice games. Every board has its fixed
// length whatever the host sent, so painters may index it directly.

class UzakMangalaOyunu final : public UzakOyun, public MangalaDurumu {
public:
    UzakMangalaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("mangala"); }

    bool hamle(int cukur) override;
};

class UzakReversiOyunu final : public UzakOyun, public ReversiDurumu {
public:
    UzakReversiOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("reversi"); }

    // Returns a copy of the valid cells from the last uygula; the list is empty before any state
    // arrives.
    std::vector<int> gecerli() const override { return _gecerli; }
    bool hamle(int hucre) override;

private:
    std::vector<int> _gecerli;
};

class UzakDamaOyunu final : public UzakOyun, public DamaDurumu {
public:
    UzakDamaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("dama"); }

    std::vector<int> hamleler() const override { return _hamleler; }
    bool hamle(int bas, int son) override;

private:
    std::vector<int> _hamleler;
};

class UzakSatrancOyunu final : public UzakOyun, public SatrancDurumu {
public:
    UzakSatrancOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("satranc"); }

    // True only for a seated player who is not white.
    bool siyahAltta() const override;
    // The promotion letter goes as given; the host checks it.
    bool hamle(int bas, int son, const QString& terfi = QStringLiteral("q")) override;
};

class UzakDortOyunu final : public UzakOyun, public DortDurumu {
public:
    UzakDortOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("dort_baglanti"); }

    // Before the first state arrives, the round reads as 1 of 1 and not finished.
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    // Returns false even when the move is sent; the new board arrives with the next state.
    bool birak(int sutun) override;

private:
    int _tur = 1;
    int _toplamTur = 1;
    bool _turBitti = false;
};

class UzakDegirmenOyunu final : public UzakOyun, public DegirmenDurumu {
public:
    UzakDegirmenOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("degirmen"); }

    std::vector<int> hedefler() const override { return _hedefler; }
    bool dokun(int nokta) override;

private:
    std::vector<int> _hedefler;
};

class UzakUltimateOyunu final : public UzakOyun, public UltimateDurumu {
public:
    UzakUltimateOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("ultimate_xox"); }

    bool hamle(int hucre) override;
};

class UzakLudoOyunu final : public UzakOyun, public LudoDurumu {
public:
    UzakLudoOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("ludo"); }

    // Both actions return false; whether the dice or the pawn move took effect shows only in the
    // next state.
    bool zarAt() override;
    bool piyonOyna(int piyon) override;
};

// The goose race ("kaz") and snakes and ladders ("yilan_merdiven").
class UzakZarYarisiOyunu final : public UzakOyun, public ZarYarisiDurumu {
public:
    // The type string goes to ZarYarisiDurumu and selects which of the two races is mirrored.
    UzakZarYarisiOyunu(KoltukFn koltukFn, GonderFn gonderFn, QString tur = QStringLiteral("kaz"));

    void uygula(const Json& durum) override;

    bool zarAt() override;
};

#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

// Mirrors of the board, dice and card games. Every board has its fixed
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

    bool siyahAltta() const override;
    // The promotion letter goes as given; the host checks it.
    bool hamle(int bas, int son, const QString& terfi = QStringLiteral("q")) override;
};

class UzakDortOyunu final : public UzakOyun, public DortDurumu {
public:
    UzakDortOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("dort_baglanti"); }

    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    bool birak(int sutun) override;

private:
    int _tur = 1;
    int _toplamTur = 1;
    bool _turBitti = false;
};

class UzakHafizaOyunu final : public UzakOyun, public HafizaDurumu {
public:
    static constexpr int enAzSutun = 1;
    static constexpr int enCokSutun = 12;

    UzakHafizaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("hafiza"); }

    std::vector<int> yuz() const override { return _yuz; }
    bool ac(int kart) override;

private:
    std::vector<int> _yuz;
};

class UzakMakasOyunu final : public UzakOyun, public MakasDurumu {
public:
    UzakMakasOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("tas_kagit_makas"); }
    // Everyone chooses at once.
    bool siraliOyun() const override { return false; }
    bool benimSiram() const override { return benSecebilirim(); }

    std::vector<bool> secildi() const override { return _secildi; }
    std::vector<int> secim() const override { return _secim; }
    int ben() const override { return benimKoltuk(); }
    bool benSecebilirim() const override;
    bool sec(int secim) override;

private:
    // Item i, false outside the list: a seat the host left out is undecided.
    static bool _b(const std::vector<bool>& liste, int i);

    std::vector<bool> _secildi;
    std::vector<int> _secim;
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

    bool zarAt() override;
    bool piyonOyna(int piyon) override;
};

// The goose race ("kaz") and snakes and ladders ("yilan_merdiven").
class UzakZarYarisiOyunu final : public UzakOyun, public ZarYarisiDurumu {
public:
    UzakZarYarisiOyunu(KoltukFn koltukFn, GonderFn gonderFn, QString tur = QStringLiteral("kaz"));

    void uygula(const Json& durum) override;

    bool zarAt() override;
};

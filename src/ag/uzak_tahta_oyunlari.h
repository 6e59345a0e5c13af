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

class UzakMangalaOyunu final : public UzakOyun, public MangalaGorunumu {
public:
    UzakMangalaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("mangala"); }

    const Cukurlar& cukur() const override { return _cukur; }
    int son() const override { return _son; }
    bool hamle(int cukur) override;

private:
    Cukurlar _cukur{};
    int _son = -1;
};

class UzakReversiOyunu final : public UzakOyun, public ReversiGorunumu {
public:
    UzakReversiOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("reversi"); }

    const Tahta& tahta() const override { return _tahta; }
    int son() const override { return _son; }
    std::vector<int> gecerli() const override { return _gecerli; }
    bool hamle(int hucre) override;

private:
    Tahta _tahta;
    int _son = -1;
    std::vector<int> _gecerli;
};

class UzakDamaOyunu final : public UzakOyun, public DamaGorunumu {
public:
    UzakDamaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("dama"); }

    const Tahta& tahta() const override { return _tahta; }
    std::vector<int> hamleler() const override { return _hamleler; }
    int sonBas() const override { return _sonBas; }
    int sonSon() const override { return _sonSon; }
    bool hamle(int bas, int son) override;

private:
    Tahta _tahta;
    int _sonBas = -1;
    int _sonSon = -1;
    std::vector<int> _hamleler;
};

class UzakSatrancOyunu final : public UzakOyun, public SatrancGorunumu {
public:
    UzakSatrancOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("satranc"); }

    const Tahta& tahta() const override { return _tahta; }
    const std::vector<int>& hamleler() const override { return _hamleler; }
    int beyaz() const override { return _beyaz; }
    int sonBas() const override { return _sonBas; }
    int sonSon() const override { return _sonSon; }
    int sahKare() const override { return _sahKare; }
    bool siyahAltta() const override;
    // The promotion letter goes as given; the host checks it.
    bool hamle(int bas, int son, const QString& terfi = QStringLiteral("q")) override;

private:
    Tahta _tahta;
    int _beyaz = 0;
    int _sonBas = -1;
    int _sonSon = -1;
    int _sahKare = -1;
    std::vector<int> _hamleler;
};

class UzakDortOyunu final : public UzakOyun, public DortGorunumu {
public:
    UzakDortOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("dort_baglanti"); }

    const Tahta& tahta() const override { return _tahta; }
    const std::vector<int>& hat() const override { return _hat; }
    int sonHamle() const override { return _sonHamle; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    bool birak(int sutun) override;

private:
    Tahta _tahta;
    std::vector<int> _hat;
    int _sonHamle = -1;
    int _tur = 1;
    int _toplamTur = 1;
    bool _turBitti = false;
};

class UzakHafizaOyunu final : public UzakOyun, public HafizaGorunumu {
public:
    static constexpr int enAzSutun = 1;
    static constexpr int enCokSutun = 12;

    UzakHafizaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("hafiza"); }

    int sutun() const override { return _sutun; }
    std::vector<int> yuz() const override { return _yuz; }
    const std::vector<int>& acik() const override { return _acik; }
    const std::vector<int>& sahip() const override { return _sahip; }
    bool bekliyor() const override { return _bekliyor; }
    bool ac(int kart) override;

private:
    int _sutun = 4;
    std::vector<int> _yuz;
    std::vector<int> _acik;
    std::vector<int> _sahip;
    bool _bekliyor = false;
};

class UzakMakasOyunu final : public UzakOyun, public MakasGorunumu {
public:
    UzakMakasOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("tas_kagit_makas"); }
    // Everyone chooses at once.
    bool siraliOyun() const override { return false; }
    bool benimSiram() const override { return benSecebilirim(); }

    int faz() const override { return _faz; }
    int tur() const override { return _tur; }
    int hedef() const override { return _hedef; }
    const std::vector<bool>& canli() const override { return _canli; }
    const std::vector<int>& rakip() const override { return _rakip; }
    const std::vector<int>& skor() const override { return _skor; }
    const std::vector<int>& sonuc() const override { return _sonuc; }
    const std::vector<bool>& macBitti() const override { return _macBitti; }
    std::vector<bool> secildi() const override { return _secildi; }
    std::vector<int> secim() const override { return _secim; }
    int ben() const override { return benimKoltuk(); }
    bool benSecebilirim() const override;
    bool sec(int secim) override;

private:
    // Item i, false outside the list: a seat the host left out is undecided.
    static bool _b(const std::vector<bool>& liste, int i);

    int _faz = 0;
    int _tur = 1;
    int _hedef = 2;
    std::vector<bool> _canli;
    std::vector<int> _rakip;
    std::vector<bool> _macBitti;
    std::vector<bool> _secildi;
    std::vector<int> _secim;
    std::vector<int> _skor;
    std::vector<int> _sonuc;
};

class UzakDegirmenOyunu final : public UzakOyun, public DegirmenGorunumu {
public:
    UzakDegirmenOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("degirmen"); }

    const Tahta& tahta() const override { return _tahta; }
    const std::array<int, 2>& elde() const override { return _elde; }
    bool almali() const override { return _almali; }
    int secili() const override { return _secili; }
    int son() const override { return _son; }
    std::vector<int> hedefler() const override { return _hedefler; }
    bool dokun(int nokta) override;

private:
    Tahta _tahta;
    std::array<int, 2> _elde{9, 9};
    bool _almali = false;
    int _secili = -1;
    int _son = -1;
    std::vector<int> _hedefler;
};

class UzakUltimateOyunu final : public UzakOyun, public UltimateGorunumu {
public:
    UzakUltimateOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("ultimate_xox"); }

    const Tahta& tahta() const override { return _tahta; }
    const Kazananlar& kazananlar() const override { return _kazananlar; }
    int hedef() const override { return _hedef; }
    int son() const override { return _son; }
    bool hamle(int hucre) override;

private:
    Tahta _tahta;
    Kazananlar _kazananlar;
    int _hedef = -1;
    int _son = -1;
};

class UzakLudoOyunu final : public UzakOyun, public LudoGorunumu {
public:
    UzakLudoOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("ludo"); }

    const std::vector<int>& koltuklar() const override { return _koltuklar; }
    const std::vector<Piyonlar>& piyon() const override { return _piyon; }
    int zar() const override { return _zar; }
    bool zarAtildi() const override { return _zarAtildi; }
    const std::vector<int>& hareketli() const override { return _hareketli; }
    bool zarAt() override;
    bool piyonOyna(int piyon) override;

private:
    std::vector<int> _koltuklar;
    std::vector<Piyonlar> _piyon;
    int _zar = 0;
    bool _zarAtildi = false;
    std::vector<int> _hareketli;
};

// The goose race ("kaz") and snakes and ladders ("yilan_merdiven").
class UzakZarYarisiOyunu final : public UzakOyun, public ZarYarisiGorunumu {
public:
    UzakZarYarisiOyunu(KoltukFn koltukFn, GonderFn gonderFn, QString tur = QStringLiteral("kaz"));

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return _tur; }

    const QString& tur() const override { return _tur; }
    const std::vector<int>& konum() const override { return _konum; }
    const std::vector<int>& bekle() const override { return _bekle; }
    const std::vector<int>& zar() const override { return _zar; }
    bool zarAt() override;

private:
    QString _tur;
    std::vector<int> _konum;
    std::vector<int> _bekle;
    std::vector<int> _zar;
};

#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"

// Mirrors of the small grid games and of the letter games.

class UzakXoxOyunu final : public UzakOyun, public XoxGorunumu {
public:
    UzakXoxOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("xox"); }

    const Tahta& tahta() const override { return _tahta; }
    const std::vector<int>& hat() const override { return _hat; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    // Sends the move; the answer is the host's next state.
    bool hamle(int hucre) override;

private:
    Tahta _tahta;
    std::vector<int> _hat;
    int _tur = 1;
    int _toplamTur = 3;
    bool _turBitti = false;
};

class UzakNoktaOyunu final : public UzakOyun, public NoktaGorunumu {
public:
    static constexpr int enAzN = 2;
    static constexpr int enCokN = 7;

    UzakNoktaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("nokta_kutu"); }

    int n() const override { return _n; }
    const Izgara& yatay() const override { return _yatay; }
    const Izgara& dikey() const override { return _dikey; }
    const Izgara& kutu() const override { return _kutu; }
    const std::vector<int>& son() const override { return _son; }
    bool cizgiYap(bool yatay, int satir, int sutun) override;

    // A flat list, row by row, as a grid of satir × sutun; -1 where it is short.
    static Izgara matris(const Json& deger, int satir, int sutun);

private:
    int _n = 4;
    Izgara _yatay;
    Izgara _dikey;
    Izgara _kutu;
    std::vector<int> _son;
};

class UzakAsmacaOyunu final : public UzakOyun, public AsmacaGorunumu {
public:
    UzakAsmacaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("adam_asmaca"); }

    QStringList maske() const override { return _maske; }
    const QStringList& dogru() const override { return _dogru; }
    const QStringList& yanlis() const override { return _yanlis; }
    int hata() const override { return _hata; }
    int maxHata() const override { return _maxHata; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    const QString& cozum() const override { return _cozum; }
    bool harfSoyle(const QString& harf) override;

    // The refusal of the host, shown in the status line.
    using UzakOyun::hata;

private:
    QStringList _maske;
    QStringList _dogru;
    QStringList _yanlis;
    int _hata = 0;
    int _maxHata = 7;
    int _tur = 1;
    int _toplamTur = 3;
    bool _turBitti = false;
    QString _cozum;
};

// The word ladder ("harf_degistir") and the word chain ("son_harf").
class UzakHarfOyunu final : public UzakOyun, public HarfGorunumu {
public:
    UzakHarfOyunu(KoltukFn koltukFn, GonderFn gonderFn, QString kod = QStringLiteral("harf_degistir"));

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return _kod; }
    bool kalp() const override { return true; }

    int uzunluk() const override { return _uzunluk; }
    const std::vector<MerdivenAdimi>& merdiven() const override { return _merdiven; }
    QString sonKelime() const override { return _merdiven.empty() ? QString() : _merdiven.back().kelime; }
    bool serbest() const override { return _serbest; }
    void pas() override;
    // "Sıra sende değil." off turn; none once sent, whatever the host says.
    std::optional<QString> gonder(const QString& yazi) override;

private:
    QString _kod;
    int _uzunluk = 4;
    bool _serbest = false;
    std::vector<MerdivenAdimi> _merdiven;
};

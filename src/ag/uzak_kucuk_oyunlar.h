#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"

// Mirrors of the small grid games and of the letter games.

class UzakXoxOyunu final : public UzakOyun, public XoxDurumu {
public:
    UzakXoxOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("xox"); }

    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    // Sends the move; the answer is the host's next state.
    bool hamle(int hucre) override;

private:
    int _tur = 1;
    int _toplamTur = 3;
    bool _turBitti = false;
};

class UzakNoktaOyunu final : public UzakOyun, public NoktaDurumu {
public:
    static constexpr int enAzN = 2;
    static constexpr int enCokN = 7;

    UzakNoktaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("nokta_kutu"); }

    bool cizgiYap(bool yatay, int satir, int sutun) override;

    // A flat list, row by row, as a grid of satir × sutun; -1 where it is short.
    static Izgara matris(const Json& deger, int satir, int sutun);
};

class UzakAsmacaOyunu final : public UzakOyun, public AsmacaDurumu {
public:
    UzakAsmacaOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("adam_asmaca"); }

    QStringList maske() const override { return _maske; }
    bool harfSoyle(const QString& harf) override;

    // Both: the refusal of the host, shown in the status line, and the
    // count of wrong letters.
    using UzakOyun::hata;
    using AsmacaDurumu::hata;

private:
    QStringList _maske;
};

// The word ladder ("harf_degistir") and the word chain ("son_harf").
class UzakHarfOyunu final : public UzakOyun, public HarfDurumu {
public:
    UzakHarfOyunu(KoltukFn koltukFn, GonderFn gonderFn, QString kod = QStringLiteral("harf_degistir"));

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return _kod; }
    bool kalp() const override { return true; }

    int uzunluk() const override { return _uzunluk; }
    bool serbest() const override { return _serbest; }
    void pas() override;
    // "Sıra sende değil." off turn; none once sent, whatever the host says.
    std::optional<QString> gonder(const QString& yazi) override;

private:
    QString _kod;
    int _uzunluk = 4;
    bool _serbest = false;
};

#pragma once

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <vector>

// The rock-paper-scissors knockout as screens see it. Choices are 0 rock,
// 1 paper, 2 scissors; a seat's match lives in its round fields below.
class MakasGorunumu : public virtual OyunGorunumu {
public:
    // 0 while choices are made, 1 while a throw is shown (and after the end).
    virtual int faz() const = 0;
    // Knockout round, counted from 1; one past the last played round at the end.
    virtual int tur() const = 0;
    // Throws that win a match.
    virtual int hedef() const = 0;
    virtual const std::vector<bool>& canli() const = 0;
    // The opponent of the round, -1 for a bye, an eliminated seat and between rounds.
    virtual const std::vector<int>& rakip() const = 0;
    // Throws won in the current match.
    virtual const std::vector<int>& skor() const = 0;
    // The last shown throw: 1 won, -1 lost, 0 tie, 2 nothing shown.
    virtual const std::vector<int>& sonuc() const = 0;
    virtual const std::vector<bool>& macBitti() const = 0;
    // Per seat, whether it has chosen this throw (bots included).
    virtual std::vector<bool> secildi() const = 0;
    // The choices while a throw is shown, -1 for every seat otherwise.
    virtual std::vector<int> secim() const = 0;
    // The seat this device chooses for.
    virtual int ben() const = 0;
    virtual bool benSecebilirim() const = 0;
    // A choice for ben(); false when refused.
    virtual bool sec(int secim) = 0;
};

// What the engine and a joined device's mirror both hold, and the view
// members read from it.
class MakasDurumu : public MakasGorunumu {
public:
    int faz() const override { return _faz; }
    int tur() const override { return _tur; }
    int hedef() const override { return _hedef; }
    const std::vector<bool>& canli() const override { return _canli; }
    const std::vector<int>& rakip() const override { return _rakip; }
    const std::vector<int>& skor() const override { return _skor; }
    const std::vector<int>& sonuc() const override { return _sonuc; }
    const std::vector<bool>& macBitti() const override { return _macBitti; }

protected:
    int _faz = 0;
    int _tur = 1;
    int _hedef = 2;
    std::vector<bool> _canli;
    std::vector<int> _rakip;
    std::vector<int> _skor;
    std::vector<int> _sonuc;
    std::vector<bool> _macBitti;
};

// "tas_kagit_makas": every player in a knockout tournament; pairs throw in
// secret until one has won `hedef` throws, an odd player out sits the round
// out, and the last one left is the champion. No wheel, no bot levels: bots
// choose at random as soon as a throw starts.
class MakasMotoru final : public OyunMotoru, public MakasDurumu {
public:
    MakasMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular);

    static constexpr int gosterMs = 3200;

    // The choice of a seat (the room bridge's "makas"); false when refused.
    bool secKim(int kim, int secim);

    QString oyunKodu() const override { return QStringLiteral("tas_kagit_makas"); }
    Json durumJson() const override;
    bool siraliOyun() const override { return false; }
    bool benimSiram() const override { return benSecebilirim(); }
    // In a networked game every seat sends its choice without a turn check.
    bool herkesEylem() const override { return yerelKoltuk.has_value(); }
    void dispose() override;

    std::vector<bool> secildi() const override;
    std::vector<int> secim() const override;
    int ben() const override { return yerelKoltuk.value_or(_ortak.sira); }
    bool benSecebilirim() const override;
    bool sec(int secim) override { return secKim(ben(), secim); }

protected:
    void sureDoldu() override;

private:
    bool _aktif(int kim) const;
    bool _secebilir(int kim) const;
    bool _herkesSecti() const;
    void _turuKur();
    void _secimTuru();
    void _siraGuncelle();
    void _goster();
    void _sonraki();
    void _bitir(int sampiyon);
    // Each pair of the round once, as (lower seat, its opponent).
    template <typename Islev>
    void _ciftleriGez(Islev islev) const;

    std::vector<int> _secim;
    Sayac _gosterZamanlayici;
};

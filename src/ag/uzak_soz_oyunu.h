#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/soz_gorunumu.h"

// The mirror of the four saying games; the variant comes from the game id.
class UzakSozOyunu final : public UzakOyun, public SozDurumu {
public:
    UzakSozOyunu(KoltukFn koltukFn, GonderFn gonderFn, SozKip kip);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override;
    bool kalp() const override { return _kip == SozKip::joker; }
    // Race mode lets every seat answer; the joker game needs a life left.
    bool benimSiram() const override;

    bool yaris() const override { return _yaris; }
    QString kategoriAdi() const override { return _kategori; }
    QString cozumMetni() const override { return _cozum; }
    std::vector<std::vector<Kutu>> kutular() const override { return _kutular; }
    bool secenekli() const override { return _secenekli; }
    int benimJokerHak() const override;

    // The host decides; these only send, and never report success.
    bool cevapVer(const QString& cevap, std::optional<int> kim = std::nullopt) override;
    void jokerKullan(std::optional<int> kim = std::nullopt) override;
    void harfSoyle(const QString& harf) override;
    bool sozuBil(const QString& soz) override;
    void takas(int konum) override;
    void ipucu() override;
    void kontrolEt() override;
    // The host starts the next round itself.
    void sonrakiTur() override {}

private:
    void _yolla(const QString& eylem, const Json& deger = nullptr) const;

    QString _kategori;
    QString _cozum;
    bool _yaris = false;
    std::vector<std::vector<Kutu>> _kutular;
    bool _secenekli = false;
};

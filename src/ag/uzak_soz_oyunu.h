#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/soz_gorunumu.h"

// The mirror of the four saying games; the variant comes from the game id.
class UzakSozOyunu final : public UzakOyun, public SozGorunumu {
public:
    UzakSozOyunu(KoltukFn koltukFn, GonderFn gonderFn, SozKip kip);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override;
    bool kalp() const override { return _kip == SozKip::joker; }
    // Race mode lets every seat answer; the joker game needs a life left.
    bool benimSiram() const override;

    SozKip kip() const override { return _kip; }
    bool yaris() const override { return _yaris; }
    QString kategoriAdi() const override { return _kategori; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    bool cozuldu() const override { return _cozuldu; }
    const QString& turNotu() const override { return _turNotu; }
    QString cozumMetni() const override { return _cozum; }
    std::vector<std::vector<Kutu>> kutular() const override { return _kutular; }
    const QStringList& secenekler() const override { return _secenekler; }
    bool secenekli() const override { return _secenekli; }
    const QStringList& acik() const override { return _acik; }
    const QStringList& dogru() const override { return _dogru; }
    const QStringList& yanlis() const override { return _yanlis; }
    const std::vector<int>& jokerHak() const override { return _jokerHak; }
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

    SozKip _kip;
    QString _kategori;
    QString _cozum;
    int _tur = 0;
    int _toplamTur = 1;
    bool _turBitti = false;
    bool _cozuldu = false;
    QString _turNotu;
    bool _yaris = false;
    std::vector<std::vector<Kutu>> _kutular;
    QStringList _secenekler;
    bool _secenekli = false;
    QStringList _acik;
    QStringList _dogru;
    QStringList _yanlis;
    std::vector<int> _jokerHak;
};

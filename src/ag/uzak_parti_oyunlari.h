#pragma once

#include "ag/uzak_oyun.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"

#include <optional>

// Mirrors of battleship and of draw and guess.

class UzakAmiralOyunu final : public UzakOyun, public AmiralGorunumu {
public:
    UzakAmiralOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    void hata(const QString& metin) override;
    QString oyunKodu() const override { return QStringLiteral("amiral"); }

    int n() const override { return 10; }
    const std::vector<std::vector<int>>& atis() const override { return _atis; }
    const std::vector<int>& kalanGemi() const override { return _kalanGemi; }
    const std::vector<int>& hak() const override { return _hak; }
    const std::vector<bool>& hazir() const override { return _hazir; }
    bool yerlesim() const override { return _yerlesim; }
    int son() const override { return _son; }
    int sonHucre() const override { return _sonHucre; }
    int yerlestiren() const override;
    int ben() const override { return benimKoltuk(); }
    std::optional<QString> filoGonder(const AmiralFilosu& filo) override;
    bool hamle(int hedef, int hucre) override;

private:
    std::vector<std::vector<int>> _atis{2, std::vector<int>(100, 0)};
    std::vector<int> _kalanGemi{5, 5};
    std::vector<int> _hak{0, 0};
    std::vector<bool> _hazir{false, false};
    bool _yerlesim = true;
    int _son = -1;
    int _sonHucre = -1;
    // The fleet sent and not yet answered: it becomes the own fleet only when
    // the host marks the seat placed, so a refused fleet never replaces it.
    std::optional<AmiralFilosu> _bekleyenFilo;
};

class UzakCizOyunu final : public UzakOyun, public CizGorunumu {
public:
    static constexpr qint64 gondermeMs = 100;
    static constexpr qint64 gecikmeMs = 1500;
    static constexpr qint64 istemeAraligiMs = 3000;

    UzakCizOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    void ozel(const Json& veri) override;
    QString oyunKodu() const override { return QStringLiteral("ciz_tahmin"); }
    void dispose() override;

    int ben() const override { return benimKoltuk(); }
    int cizen() const override { return _cizen; }
    bool benCizenim() const override { return benimKoltuk() == _cizen; }
    int tur() const override { return _tur; }
    int toplamTur() const override { return _toplamTur; }
    bool turBitti() const override { return _turBitti; }
    QString kelime() const override { return _kelime; }
    QStringList maske() const override { return _maske; }
    const std::vector<int>& bildi() const override { return _bildi; }
    const std::vector<CizMesaj>& sohbet() const override { return _sohbet; }
    const std::vector<CizCizgi>& cizgiler() const override { return _cizgiler; }
    CizSinyali* sinyal() override { return &_sinyal; }
    void cizBasla(int renk, int x, int y) override;
    void cizEkle(int x, int y) override;
    void cizBitir() override {}
    void temizle() override;
    bool tahmin(const QString& yazi) override;

    // The operations queued and not yet sent.
    const std::vector<std::vector<int>>& kuyruk() const { return _kuyruk; }

private:
    bool _cizebilir() const;
    void _kuyrukla(std::vector<int> islem);
    void _gonder();
    void _yeniTur(int tur);
    void _uygulaOp(const std::vector<int>& islem);
    int _yerelNokta() const;
    void _iste();

    CizSinyali _sinyal;
    std::vector<CizCizgi> _cizgiler;
    int _cizen = 0;
    int _tur = 0;
    int _toplamTur = 1;
    bool _turBitti = false;
    std::vector<int> _bildi;
    std::vector<CizMesaj> _sohbet;
    QStringList _maske;
    QString _kelime;
    std::vector<std::vector<int>> _kuyruk;
    Sayac _gondermeSayaci;
    std::optional<qint64> _gerideBeri;
    std::optional<qint64> _sonIstek;
};

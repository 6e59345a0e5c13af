#pragma once

#include "ag/uzak_oyun.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"

#include <optional>

// Mirrors of the party games: memory, the rock-paper-scissors knockout,
// battleship and draw and guess.

class UzakAmiralOyunu final : public UzakOyun, public AmiralDurumu {
public:
    UzakAmiralOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    void hata(const QString& metin) override;
    QString oyunKodu() const override { return QStringLiteral("amiral"); }

    int yerlestiren() const override;
    int ben() const override { return benimKoltuk(); }
    std::optional<QString> filoGonder(const AmiralFilosu& filo) override;
    bool hamle(int hedef, int hucre) override;

private:
    // The fleet sent and not yet answered: it becomes the own fleet only when
    // the host marks the seat placed, so a refused fleet never replaces it.
    std::optional<AmiralFilosu> _bekleyenFilo;
};

class UzakCizOyunu final : public UzakOyun, public CizDurumu {
public:
    static constexpr qint64 gondermeMs = 100;
    static constexpr qint64 gecikmeMs = 1500;
    static constexpr qint64 istemeAraligiMs = 3000;

    UzakCizOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    void ozel(const Json& veri) override;
    // Strokes drawn while away, and a batch sent as the link died, never
    // reached the host: every device, the drawer's too, takes the host's
    // whole picture, and the drawer draws on once it has it.
    void geriDonuldu() override;
    QString oyunKodu() const override { return QStringLiteral("ciz_tahmin"); }
    void dispose() override;

    int ben() const override { return benimKoltuk(); }
    bool benCizenim() const override { return benimKoltuk() == _cizen; }
    QString kelime() const override { return _kelime; }
    QStringList maske() const override { return _maske; }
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
    // A host's operation; true when the picture changed.
    bool _uygulaOp(const std::vector<int>& islem);
    // A host's stroke (x0, y0, x1, y1, …) and its points from bas on, under
    // the picture's limits, as the game takes them: a cut is logged once,
    // naming the message kind. True when something was drawn.
    bool _cizgiEkle(int renk, const std::vector<int>& noktalar, const char* kaynak);
    bool _noktalarEkle(const std::vector<int>& sayilar, std::size_t bas, const char* kaynak);
    void _iste();

    QStringList _maske;
    QString _kelime;
    std::vector<std::vector<int>> _kuyruk;
    Sayac _gondermeSayaci;
    std::optional<qint64> _gerideBeri;
    std::optional<qint64> _sonIstek;
    // Back from a drop: the host's picture is asked for and not here yet.
    bool _resimBekleniyor = false;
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

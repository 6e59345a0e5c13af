#pragma once

#include "altyapi/degisim_bildirici.h"
#include "altyapi/json.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <vector>

// A joined device's stand-in for the host's engine: it keeps the last state
// map the host sent, answers the view from it, checks only what keeps a
// player from sending a move that cannot be his, and sends the move. The
// host decides; its answer is the next state map or a refusal.
class UzakOyun : public DegisimBildirici, public virtual OyunGorunumu {
public:
    using KoltukFn = std::function<int()>;
    using GonderFn = std::function<void(const QString& eylem, const Json& deger)>;

    UzakOyun(KoltukFn koltukFn, GonderFn gonderFn);

    // One whole state map: the common keys, then the game's, then one notification.
    virtual void uygula(const Json& durum) = 0;
    // Data meant for this device alone; most games have none.
    virtual void ozel(const Json& veri);
    // A refusal from the host stays in the status line until the next state.
    virtual void hata(const QString& metin);

    const OyuncuListesi& oyuncular() const override { return _oyuncular; }
    const std::vector<int>& puan() const override { return _puan; }
    const std::vector<int>& can() const override { return _can; }
    int sira() const override { return _sira; }
    bool bitti() const override { return _bitti; }
    const QString& mesaj() const override { return _mesaj; }
    int kalan() const override { return _kalan; }
    int sure() const override { return _sure; }
    bool siraliOyun() const override { return _sirali; }
    bool carkAktif() const override { return _cark; }
    int carkH() const override { return _carkH; }
    const QStringList& yl() const override { return _yl; }
    int ys() const override { return _ys; }
    int yk() const override { return _yk; }
    int es() const override { return _es; }
    int emoteKim() const override { return _ek; }
    int ep() const override { return _ep; }
    bool kalp() const override { return false; }
    bool benimSiram() const override;
    std::vector<int> siralama() const override;
    DegisimBildirici* bildirici() override { return this; }
    void dispose() override { DegisimBildirici::dispose(); }

    // Asked anew every time: the host may give or change the seat later.
    int benimKoltuk() const { return _koltukFn ? _koltukFn() : -1; }

    // The numbers of a list, reals truncated, other items skipped, at most
    // enFazla of them; empty when the value is not a list.
    static std::vector<int> intListe(const Json& x, std::size_t enFazla = std::numeric_limits<std::size_t>::max());
    // A list of one number per seat: intListe of at most enFazlaKoltuk.
    static std::vector<int> koltukListesi(const Json& x) { return intListe(x, enFazlaKoltuk); }
    // Exactly n items: the list's, then varsayilan.
    static std::vector<int> doldur(std::vector<int> liste, int n, int varsayilan);
    // The texts of a list, other items skipped.
    static QStringList metinListe(const Json& x);
    // A number key: its default when missing or not a number, saturated to int.
    static int sayi(const Json& m, const char* anahtar, int varsayilan);
    // A flag key: true only for the boolean true.
    static bool bayrak(const Json& m, const char* anahtar);
    static QString metin(const Json& m, const char* anahtar, const QString& varsayilan = {});

protected:
    void temelUygula(const Json& durum);
    // Sends one action; the mirror's state changes only with the host's answer.
    void yolla(const QString& eylem, const Json& deger = nullptr) const;

private:
    KoltukFn _koltukFn;
    GonderFn _gonderFn;
    OyuncuListesi _oyuncular;
    std::vector<int> _puan;
    std::vector<int> _can;
    int _sira = 0;
    bool _bitti = false;
    QString _mesaj;
    int _kalan = 0;
    int _sure = 0;
    bool _sirali = true;
    bool _cark = false;
    int _carkH = 0;
    QStringList _yl;
    int _ys = 0;
    int _yk = -1;
    int _es = 0;
    int _ek = -1;
    int _ep = 0;
};

#pragma once

#include "altyapi/kanca.h"
#include "altyapi/zamanlayici.h"

#include <QString>

#include <memory>
#include <optional>
#include <set>

// One audio player of a sound family. The real one wraps QtMultimedia;
// tests install a recording one.
class SesCalar {
public:
    virtual ~SesCalar() = default;
    virtual void durdur() = 0;
    virtual void sesSeviyesi(double seviye) = 0;  // 0..1
    virtual void dongu(bool acik) = 0;            // release mode: loop, or stop at the end
    virtual void dusukGecikme() = 0;
    // The path is relative to the assets folder ("ses/tik.wav").
    virtual void cal(const QString& yol) = 0;
};

class SesArkaUcu {
public:
    virtual ~SesArkaUcu() = default;
    // Starts whatever set-up the backend needs before its first sound,
    // without waiting for it.
    virtual void hazirla() {}
    virtual std::unique_ptr<SesCalar> calarOlustur() = 0;
};

// Plays every sound of the program, one player per family, and announces all
// but the clicks to the TV page through tvKancasi. No operation reports a
// failure: a missing file, device or manifest just means silence.
class Ses {
public:
    static Ses& ben();

    // File name relative to "assets/ses/", volume 0..1, duration in ms.
    static inline Kanca<void(const QString&, double, int)> tvKancasi;

    bool telefonSessiz = false;

    // Starts afresh on another backend (nullptr: the QtMultimedia one):
    // drops the players, cancels the pending stops and forgets the manifest.
    void arkaUcKur(std::unique_ptr<SesArkaUcu> arkaUc);
    // Starts the backend's set-up ahead of the first sound (the program does
    // it once its first frame is up, before any room).
    void arkaUcuHazirla();

    void tik();
    void bip();
    void damla();
    void siraSesi();
    void alkis();
    void podyumSesi();
    void podyumSesiniDurdur();
    void kahkaha(int n);
    void olay(bool iyi, int tohum = 0);
    void kapiVur();
    void konus(const QString& anahtar, int cinsiyet);
    void hareket(int poz, int cinsiyet);
    void tamdalSes(const QString& anahtar, int ms, bool iyi = false);

    // "tr" on a Turkish device (CihazDili), else "en".
    static QString dil();
    static int tohum(const QString& metin);

private:
    Ses() = default;

    SesArkaUcu& _arkaUcu();
    SesCalar& _oyn(std::unique_ptr<SesCalar>& calar, bool dusukGecikmeli = false);
    void _tv(const QString& dosya, int ms, double seviye);
    void _cal(std::unique_ptr<SesCalar>& calar, const QString& yol);
    void _seviyeyleCal(std::unique_ptr<SesCalar>& calar, const QString& dosya, double seviye);
    void _sureliCal(std::unique_ptr<SesCalar>& calar, Sayac& zamanlayici, const QString& dosya, double seviye,
                    int ms);
    std::optional<QString> _tamdalDosya(const QString& anahtar);

    std::unique_ptr<SesArkaUcu> _arkaUc;
    std::unique_ptr<SesCalar> _tikler, _bipler, _damlalar, _siraCalar, _alkis, _fisek, _kahkahalar, _olaylar,
        _kapi, _konusma, _tamdal;
    Sayac _kahkahaZamanlayici, _alkisZamanlayici, _podyumZamanlayici, _olayZamanlayici, _konusmaZamanlayici,
        _tamdalZamanlayici;
    std::optional<std::set<QString>> _varliklar;
};

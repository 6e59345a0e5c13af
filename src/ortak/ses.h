#pragma once

#include "altyapi/kanca.h"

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
    virtual std::unique_ptr<SesCalar> calarOlustur() = 0;
};

// Plays every sound of the program, one player per family, and announces all
// but the clicks to the TV page through tvKancasi.
class Ses {
public:
    static Ses& ben();

    // File name relative to "assets/ses/", volume 0..1, duration in ms.
    static inline Kanca<void(const QString&, double, int)> tvKancasi;

    bool telefonSessiz = false;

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

    // "tr" on a Turkish device, else "en".
    static QString dil();
    static int tohum(const QString& metin);
};

#pragma once

#include "tema/ogeler/kare_sayaci.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class BuyukZar;
class QPainter;
class Sayac;
class ZarOlayKarti;

// The animation elements the board screens share. Each keeps its state for as
// long as it stays on screen; its owner calls guncelle (or hands it new
// values) whenever the game view notifies. The values are always lists of
// integers: board cells, pit counts, pawn or token positions.
using TahtaDegerleri = std::vector<int>;

// An event of a board screen, shown as a card over the board.
struct ZarOlay {
    QString ikon;  // the icon key of zar_ikonlari::zarIkonCiz
    QString baslik;
    QString metin;
    bool iyi = true;  // green card and a cheerful sound, else red and sad
};

// An animation value 0..1 moved by the frame ticker: forward from 0 or back
// to 0 over its length; bitti runs when it reaches its end.
class AnimDegeri {
public:
    AnimDegeri(int sureMs, double ilk, std::function<void()> kare, std::function<void()> bitti = {});

    void sureAyarla(int sureMs) { _sure = sureMs; }
    int sure() const { return _sure; }
    void ileri();  // from 0 to 1
    void geri();   // from the current value to 0
    void durdur() { _k.durdur(); }
    // Stops and rests at the value, telling no one.
    void degerAyarla(double deger)
    {
        _k.durdur();
        _deger = deger;
    }
    double deger() const { return _deger; }
    bool calisiyor() const { return _k.calisiyor(); }

private:
    int _sure;
    double _deger;
    double _bas = 0;
    int _yon = 1;
    std::function<void()> _kare;
    std::function<void()> _bitti;
    KareSayaci _k;
};

// Highlights the cells changed by the last change over 900 ms: yapici hears
// the changed indexes and t (0..1, linear) at every frame and after every
// change. A change of length animates nothing.
class DegisimAnim : public QWidget {
    Q_OBJECT
public:
    using Yapici = std::function<void(const std::set<int>& degisen, double t)>;

    DegisimAnim(std::function<TahtaDegerleri()> degerler, Yapici yapici, QWidget* icerik,
                QWidget* ebeveyn = nullptr);

    void guncelle();
    const std::set<int>& degisen() const { return _degisen; }
    double t() const { return _c.deger(); }

private:
    std::function<TahtaDegerleri()> _degerler;
    Yapici _yapici;
    QWidget* _icerik;
    AnimDegeri _c;
    TahtaDegerleri _snap;
    std::set<int> _degisen;
};

// Slides the board from the values before the last change to the new ones:
// sure gives the slide's length, adim its number of ticks (the last at 92 %
// of the slide). With kilit it holds the dice lock while it slides. yapici
// hears the previous values (none before the first change) and t at every
// frame and after every change.
class Kayma : public QWidget {
    Q_OBJECT
public:
    using Yapici = std::function<void(const std::optional<TahtaDegerleri>& onceki, double t)>;
    using Olcu = std::function<int(const TahtaDegerleri& onceki, const TahtaDegerleri& yeni)>;

    Kayma(std::function<TahtaDegerleri()> degerler, Yapici yapici, Olcu sure, Olcu adim, bool kilit,
          QWidget* icerik, QWidget* ebeveyn = nullptr);
    ~Kayma() override;

    void guncelle();
    const std::optional<TahtaDegerleri>& onceki() const { return _onceki; }
    double t() const { return _onceki ? _c.deger() : 1.0; }
    bool kayiyor() const { return _c.calisiyor(); }

private:
    void _kare();

    std::function<TahtaDegerleri()> _degerler;
    Yapici _yapici;
    Olcu _sure;
    Olcu _adim;
    bool _kilit;
    QWidget* _icerik;
    AnimDegeri _c;
    TahtaDegerleri _yeni;
    std::optional<TahtaDegerleri> _onceki;
    std::vector<std::unique_ptr<Sayac>> _tikler;
};

// A board's cells as the values its animations compare.
template <typename Dizi>
TahtaDegerleri tahtaDegerleri(const Dizi& dizi)
{
    return TahtaDegerleri(dizi.begin(), dizi.end());
}

// A slide of a fixed length with one tick at its end, without the dice lock.
Kayma* sabitKayma(std::function<TahtaDegerleri()> kaynak, int ms, QWidget* tahta);

// An event card lying over a board, popped up and faded by v (0..1 over its
// time, as OlayTetik's kartOlcegi and kartOpakligi say) and centred; it takes
// no taps. Its owner keeps it over the whole board and raised.
class OlayKartKatmani : public QWidget {
    Q_OBJECT
public:
    OlayKartKatmani(qreal olcek, QWidget* ebeveyn);

    // A new card at v = 0, the layer shown.
    void goster(const ZarOlay& olay);
    // The card goes, the layer hides.
    void gizle();
    void vAyarla(double v);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal _olcek;
    double _v = 0;
    ZarOlayKarti* _kart = nullptr;
};

// Shows an event card over its content for 2800 ms, gecikme() after a change
// in which olayBulucu finds an event. A later event drops a pending one. The
// card pops up, fades out at the end and takes no taps.
class OlayTetik : public QWidget {
    Q_OBJECT
public:
    using Bulucu = std::function<std::optional<ZarOlay>(const TahtaDegerleri& onceki, const TahtaDegerleri& yeni)>;

    OlayTetik(std::function<TahtaDegerleri()> degerler, Bulucu olayBulucu, std::function<int()> gecikme,
              QWidget* icerik, QWidget* ebeveyn = nullptr);
    ~OlayTetik() override;

    void guncelle();
    const std::optional<ZarOlay>& gosterilen() const { return _gosterilen; }
    double v() const { return _oc.deger(); }

    // The card's scale and opacity at v (0..1 over its time).
    static double kartOlcegi(double v);
    static double kartOpakligi(double v);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void _goster(const ZarOlay& olay);

    std::function<TahtaDegerleri()> _degerler;
    Bulucu _bulucu;
    std::function<int()> _gecikme;
    QWidget* _icerik;
    AnimDegeri _oc;
    TahtaDegerleri _son;
    std::unique_ptr<Sayac> _zamanlayici;
    std::optional<ZarOlay> _gosterilen;
    OlayKartKatmani* _katman = nullptr;
};

// The card dice: one card per value that pops out of a deck and turns over
// (800 ms), when first shown with oynatIlk and on a change with
// oynatDegisince. With both flags off it shows the faces at once.
class Zar : public QWidget {
    Q_OBJECT
public:
    Zar(TahtaDegerleri zarlar, bool oynatDegisince, bool oynatIlk, QWidget* ebeveyn = nullptr);

    void zarlarAyarla(const TahtaDegerleri& zarlar);
    const TahtaDegerleri& zarlar() const { return _zarlar; }
    double x() const { return _c.deger(); }
    bool oynuyor() const { return _c.calisiyor(); }
    // Who else repaints on every frame (the big dice that draw these).
    std::function<void()> kareBildir;

    QSize sizeHint() const override;
    // Draws the row at its natural size from (0, 0).
    void ciz(QPainter& p) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TahtaDegerleri _zarlar;
    bool _oynatDegisince;
    AnimDegeri _c;
};

// The dice of the dice scene at t (0..1): they rise from below the lower
// right corner, overshoot a little and fade in; they take no taps.
class BuyukZar : public QWidget {
    Q_OBJECT
public:
    BuyukZar(const TahtaDegerleri& zarlar, QWidget* ebeveyn = nullptr);

    void tAyarla(double t);
    double t() const { return _t; }
    Zar* zar() const { return _zar; }
    // The alignment point's vertical coordinate, the scale and the opacity at t.
    static double hizaY(double t);
    static double olcek(double t);
    static double opaklik(double t);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double _t = 0;
    Zar* _zar;
};

// Big dice over its content: a new non-empty list of dice rises in 380 ms,
// stays, and goes back 1700 ms after the change; the dice lock is held from
// the change until the dice are gone. Dice already rolled when it is built
// show nothing.
class ZarSahnesi : public QWidget {
    Q_OBJECT
public:
    ZarSahnesi(TahtaDegerleri zarlar, QWidget* icerik, QWidget* ebeveyn = nullptr);
    ~ZarSahnesi() override;

    void zarlarAyarla(const TahtaDegerleri& zarlar);
    const std::optional<TahtaDegerleri>& gosterilen() const { return _gosterilen; }
    BuyukZar* buyukZar() const { return _buyuk; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void _bitti();

    TahtaDegerleri _zarlar;
    QWidget* _icerik;
    AnimDegeri _c;
    std::optional<TahtaDegerleri> _gosterilen;
    std::unique_ptr<Sayac> _zamanlayici;
    BuyukZar* _buyuk = nullptr;
};

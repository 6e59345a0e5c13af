#pragma once

#include "ortak/karakter_poz.h"
#include "tema/ogeler/kare_sayaci.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <vector>

class OyunGorunumu;
class QPainter;

// The end-of-game podium and its celebration, pure functions of the time
// since the podium was first shown and of the scale, so the device and the TV
// draw the same frame for the same milliseconds.
namespace podyum {

// Place 0 is the winner. The figures' clocks are offset in the reverse order
// of the columns' rise.
struct Yer {
    QRgb renk;
    double yukseklikOrani;
    int yukselisGecikmesi;
    int figurSaatFarki;
    double figurBoyu;
    KarakterPoz poz;
};
inline constexpr std::array<Yer, 3> yerler{{
    {0xFFFFD54F, 0.9, 1200, 200, 1.0, KarakterPoz::sevin},
    {0xFFCFD8DC, 0.62, 700, 700, 0.86, KarakterPoz::alkis},
    {0xFFD7A36B, 0.42, 200, 1200, 0.78, KarakterPoz::alkis},
}};
inline constexpr int yukselisSuresi = 800;

inline constexpr std::array<QRgb, 7> kutlamaRenkleri{0xFFE74C3C, 0xFF3498DB, 0xFFF1C40F, 0xFF2ECC71,
                                                      0xFF9B59B6, 0xFFFF8C42, 0xFFFF5FA2};

// The fixed hash behind every random-looking value: the fractional part of
// |sin(12.9898 n) × 43758.5453|.
double h(double n);

// How far a place's column has risen at ms: ease-out-back over 800 ms after
// its delay, overshooting 1 a little before it settles.
double yukselis(int ms, int yer);

// Figure height and the height left for the columns in a given height at a
// scale; an unbounded (infinite) height lays out as 300.
struct Yerlesim {
    qreal yukseklik;
    qreal figur;
    qreal sutunAlani;
};
Yerlesim yerlesim(qreal yukseklik, qreal olcek);

// The step of a place at a rise: never negative, at most 1.15 of its share.
qreal basamakYuksekligi(qreal sutunAlani, int yer, double yukselis);

// The columns left to right as (place, seat): second, first, third, for as
// many of the first three seats as the ranking holds.
struct Sutun {
    int yer;
    int koltuk;
    bool operator==(const Sutun&) const = default;
};
std::vector<Sutun> sutunlar(const std::vector<int>& siralama);

// One firework burst in flight.
struct Patlama {
    int firlatici;
    int numara;         // e: picks the place, colour and size
    QPointF merkez;
    QRgb renk;
    double ilerleme;    // p: 0 at the burst, 1 when it fades out
    qreal yaricap;      // R
};
std::vector<Patlama> patlamalar(int ms, QSizeF boyut, qreal olcek);

// One confetti piece on screen.
struct Konfeti {
    int numara;
    QPointF merkez;
    QRgb renk;
    qreal aci;          // radians
    qreal boy;          // L
    qreal en;
};
std::vector<Konfeti> konfetiler(int ms, QSizeF boyut, qreal olcek);

}  // namespace podyum

// The celebration behind the podium: fireworks, then confetti over them.
struct Kutlama {
    const int ms;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
};

// The top three on rising columns with their cheering figures, over the
// celebration; fills the size it is given.
struct Podyum {
    const OyunGorunumu& gorunum;
    const int ms;
    const qreal olcek = 1;

    void ciz(QPainter& p, QSizeF boyut) const;
};

// The podium as shown at the end of a game: its clock starts when it is
// first shown and never stops while it is shown.
class PodyumAnimli : public QWidget {
    Q_OBJECT
public:
    PodyumAnimli(const OyunGorunumu& gorunum, qreal olcek, QWidget* ebeveyn = nullptr);

    int ms() const { return _ms; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* olay) override;

private:
    const OyunGorunumu& _gorunum;
    qreal _olcek;
    KareSayaci _tik;
    int _ms = 0;
};

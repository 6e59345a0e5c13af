#pragma once

#include "oyun_cekirdegi/tamdal_motoru.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

// The Tamdal board is a grid of 6 rows and 11 columns, row 0 at the bottom.
// The path snakes up from the start at the bottom left: cells 1..10 run right
// along row 0, 11..20 left along row 1, and so on to cell 60 in column 1 of
// the top row; the door is the square left of it. Column 0 holds only the
// start and the door.
struct TamdalHucre {
    int satir;
    int sutun;
    bool operator==(const TamdalHucre&) const = default;
};
inline constexpr int tamdalSutunSayisi = 11;
inline constexpr int tamdalSatirSayisi = 6;
// The square of a path position: below 1 the start, from 61 on the door.
TamdalHucre tamdalKareHucre(int k);
TamdalHucre tamdalKapiHucre();

// One frame of the animated board: the meadow with its nature, the 60 cells
// with what has been revealed on them, the start, the door with its kick
// count, every seat's figure (walking, riding, lifted, sad or surprised) and
// the seats through the door with their places in the top right corner.
// Positions are in cells along the path (0 the start, 61 the door's square,
// fractions between two squares); the lists per seat have one entry per
// token, those per cell one per cell 0..60. Everything read from the view or
// the lists is checked, so short lists from a faulty host draw what they can.
struct TamdalTahtaBoyayici {
    const TamdalGorunumu& g;
    // Drawn position and walk phase of each seat's token.
    const std::vector<double> konum;
    const std::vector<double> yurume = {};
    // The board's clock, ms.
    const int zaman = 0;
    // Vehicle ridden per seat (0..3, -1 none) and how far the ride has come.
    const std::vector<int> arac = {};
    const std::vector<double> aracIlerleme = {};
    // The seat knocked back last (-1 none) and ms since its move ended.
    const int kurban = -1;
    const int kurbanMs = 0;
    // The seat sliding after a kick (-1 none), lifted by figure heights.
    const int kayan = -1;
    const double yukseklik = 0;
    // The seat that kicked the door last (-1 none) and the kick's progress.
    const int kapici = -1;
    const double kapiIlerleme = 1;
    const std::vector<bool> hareketli = {};
    const std::vector<bool> cukurda = {};
    // Per cell: the revealed trap (1..5 an animal of tamdalHayvanlar + 1,
    // tamdalCukur the pit), an opened chest and the gold taken from it.
    const std::vector<int> tuzak = {};
    const std::vector<bool> sandikAcik = {};
    const std::vector<int> sandikDeger = {};
    // The seat shown surprised before a trap, -1 none.
    const int saskinKoltuk = -1;

    void ciz(QPainter& p, QSizeF boyut) const;

    // The grid centred in an area: the side of a square and its top-left corner.
    struct Izgara {
        qreal hucre;
        QPointF kose;

        QRectF kare(int sutun, int satir) const;
        QPointF kareMerkezi(int k) const;
        // The point of a fractional position, between two squares.
        QPointF merkez(double x) const;
    };
    static Izgara izgara(QSizeF boyut);

    // A figure on the board: its seat, its place among the seats on one
    // square (0, 1, …) and its foot point before any pose moves it. In
    // drawing order: higher feet first, on a tie the later in the square.
    struct Figur {
        int koltuk;
        int sira;
        QPointF ayak;
    };
    std::vector<Figur> _figurler(const Izgara& iz) const;

    void _doga(QPainter& p, const Izgara& iz, QSizeF boyut) const;
    // A cell with what has been revealed on it; sade: as it is before.
    void _kare(QPainter& p, const Izgara& iz, int k, bool sade = false) const;
    void _baslangic(QPainter& p, const Izgara& iz) const;
    void _kapi(QPainter& p, const Izgara& iz) const;
    void _kareAraSusleri(QPainter& p, const Izgara& iz) const;
    void _karakterler(QPainter& p, const Izgara& iz) const;
    void _kapiSirasi(QPainter& p, QSizeF boyut) const;
    // +1 when a token at x faces right along the path, else −1.
    int _yon(const Izgara& iz, double x) const;
};

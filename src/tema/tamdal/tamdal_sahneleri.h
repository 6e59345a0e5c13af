#pragma once

#include "ortak/karakter_poz.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

#include <optional>

class QPainter;

// One job of the animated board, made from one game event (TamdalOlay).
// tip is the event's kind (climb, kick, vehicle, animal trap, pit, chest,
// draw); hedef the kicked seat, the vehicle 0..3, the animal 0..4 or the
// drawn number; a and b the event's two cells (for a chest the cell and the
// gold taken). The names and avatar codes are the acting player's and, for a
// kick, the kicked player's.
struct TamdalIs {
    int tip = 0;
    int kim = -1;
    int hedef = -1;
    int a = -1;
    int b = -1;
    QString ad;
    QString hedefAd;
    qint64 avatar = 0;
    qint64 hedefAvatar = 0;

    // The seat the job is about: the kicked seat for a kick, else the actor.
    int konu() const;
};

// How long the job's scene plays, ms: 0 for a kind without a scene (a climb).
int tamdalSahneSuresi(int tip);

// The caption of the job's scene ms after it began; "" for a kind without one.
QString tamdalAltYazi(const TamdalIs& is, int ms);

// The stage of a job's scene ms after it began, filling the area: sky and
// ground, the players' figures and the drawings acting the event out. The
// chest's scene stands for any kind without a scene of its own. A figure
// whose picture is not ready is a grey circle.
struct TamdalSahneBoyayici {
    const TamdalIs& is;
    const int ms;

    void ciz(QPainter& p, QSizeF boyut) const;

    // Sky over the whole stage, with toprak also the soil and the grass
    // below the ground line; answers the ground line's height.
    static qreal zeminCiz(QPainter& p, QSizeF boyut, bool toprak = true);
    // A figure with its feet at ayak, turned by donus (radians, clockwise)
    // about the point boy / 2 above them; walks when faz is given.
    static void figur(QPainter& p, qint64 kod, QPointF ayak, qreal boy, double donus = 0,
                      std::optional<double> faz = std::nullopt, int pms = 0, KarakterPoz poz = KarakterPoz::bekle);
    // One line of bold "PatrickHand" centred on the point.
    static void yaz(QPainter& p, const QString& metin, QPointF merkez, QRgb renk, qreal boyut);

    void _tekme(QPainter& p, QSizeF boyut) const;
    void _arac(QPainter& p, QSizeF boyut) const;
    void _hayvan(QPainter& p, QSizeF boyut) const;
    void _cukur(QPainter& p, QSizeF boyut) const;
    void _hazine(QPainter& p, QSizeF boyut) const;
    void _zar(QPainter& p, QSizeF boyut) const;
    // A playing card of the draw: its back, or its face with the number.
    static void _kart(QPainter& p, QPointF merkez, bool arka, int sayi, qreal en, qreal boy, bool vurgu = false);
};

// The frame a scene plays in over the board: a white box with an ink border
// and round corners, the stage above and the caption strip under it.
struct TamdalSahneCercevesi {
    const TamdalIs& is;
    const int ms;

    void ciz(QPainter& p, QSizeF boyut) const;
    // The caption strip's height for a frame of the width.
    static qreal seritYuksekligi(qreal en);
};

#pragma once

#include "ortak/karakter_poz.h"
#include "tema/karakter/karakter_govdesi.h"
#include "tema/ogeler/tasma_katmani.h"

#include <QWidget>

#include <optional>

// A player's full-body figure: the character's head on a drawn body, moving
// in a pose. The element takes 130 × boy / 208 by boy in its layout and shows
// the pose at ms; a lifted head, raised hands and clap rays may leave that
// box over the neighbours (its overflow layer paints the figure). The static
// painters draw the same figure on any canvas.
class KarakterBoy : public QWidget {
    Q_OBJECT
public:
    KarakterBoy(qint64 kod, int ms, KarakterPoz poz, double boy, QWidget* ebeveyn = nullptr);

    qint64 kod() const { return _kod; }
    int ms() const { return _ms; }
    KarakterPoz poz() const { return _poz; }
    double boy() const { return _boy; }
    void ayarla(qint64 kod, int ms, KarakterPoz poz);

    // The element's picture with its box's top-left corner at the origin.
    // The head is decoded on first use and kept for the run.
    static void ciz(QPainter& p, qint64 kod, int ms, KarakterPoz poz, double boy);
    // The same figure in a given frame of motion; poz only picks the head.
    static void ciz(QPainter& p, qint64 kod, const Hareket& hareket, KarakterPoz poz, double boy);
    // The same again from kept pictures, for a painter that shows the
    // figure frame after frame: the body under the arms (one picture per
    // frame of the legs and the bob), each arm (one per angle) and the head
    // are pictures made on first use at the painter's scale and put down
    // pixel for pixel; only clapping arms and their rays are drawn anew. A
    // rotated painter or a tilted head draws as ciz.
    static void tutulanlardanCiz(QPainter& p, qint64 kod, const Hareket& hareket, KarakterPoz poz, double boy);

    // A composed character standing with its feet at ayak, boy / 196 to the
    // design unit; walks when faz is given, else plays poz at ms. The head
    // comes ready from AvatarOnbellek. Draws nothing and answers false for a
    // code that is no composed character; answers false after drawing the
    // body when the head is not cached yet.
    static bool tuvalCiz(QPainter& p, const QPointF& ayak, std::optional<double> faz, qint64 kod, double boy,
                         int ms = 0, KarakterPoz poz = KarakterPoz::bekle);

    // Where tuvalCiz puts the head (its square picture) for the same
    // arguments, in the canvas's coordinates.
    static QRectF tuvalBasKaresi(const QPointF& ayak, std::optional<double> faz, double boy, int ms = 0,
                                 KarakterPoz poz = KarakterPoz::bekle);

    static QSizeF kutuBoyutu(double boy) { return {130.0 * boy / 208.0, boy}; }

    // How far the figure may paint outside its box on every side: 16 design
    // units of the 208-high box (the hands of the arms-out poses reach 9 left
    // of it, the clap rays 14 above it).
    static QMarginsF tasmaPayi(double boy)
    {
        const double d = 16 * boy / 208.0;
        return {d, d, d, d};
    }

    // The layer that paints the figure; none while the element has no parent.
    QWidget* katman() const { return _tasma.katman(); }

private:
    static void cizTutarak(QPainter& p, qint64 kod, const Hareket& hareket, KarakterPoz poz, double boy, bool tutarak);
    void boyutuUygula();

    qint64 _kod;
    int _ms;
    KarakterPoz _poz;
    double _boy;
    TasmaKatmani _tasma;
};

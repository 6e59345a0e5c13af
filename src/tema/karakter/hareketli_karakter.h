#pragma once

#include "altyapi/zamanlayici.h"
#include "ortak/karakter_poz.h"

#include <QWidget>

#include <functional>

// The large card that keeps a character alive: it plays a pose once (a
// greeting wave when the pose is bekle), then idles and waves in a loop.
// 0.82 × boy wide and 1.05 × boy high; every caller gives boy 150.
// The pose's clock starts when the card is first shown. The card paints
// once; the figure is a child of its own, opaque on the card's fill, so that
// a frame repaints the figure alone and nothing behind the card. Only what
// has moved by half a device pixel or more is repainted (an arm alone when
// only an arm moved), and the card wakes only for such frames, looking
// ahead a frame (32 ms) at a time; a repaint shows the frame its wake-up
// decided on, however late it comes. The figure is drawn from kept pictures.
// While hidden the card sleeps.
class HareketliKarakter : public QWidget {
    Q_OBJECT
public:
    struct An {
        KarakterPoz poz;
        int ms;
    };

    HareketliKarakter(qint64 kod, double boy, KarakterPoz poz, int seq, std::function<void()> onTap = {},
                      QWidget* ebeveyn = nullptr);

    // A rebuild: a different poz or seq plays the pose again from 0; a new kod
    // keeps the clock running.
    void ayarla(qint64 kod, KarakterPoz poz, int seq);

    qint64 kod() const { return _kod; }
    int simdiMs() const;
    // The pose shown now and its milliseconds.
    An simdi() const;
    static An anOf(KarakterPoz poz, int ms);

    // The card's picture at the origin, for a given pose moment.
    static void ciz(QPainter& p, qint64 kod, double boy, An an);

    // The widget that paints the figure.
    QWidget* figur() const;

protected:
    void showEvent(QShowEvent* olay) override;
    void hideEvent(QHideEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    class Figur;

    // Asks the figure for a repaint when the frame it shows has moved, and
    // sleeps until the next frame that looks different.
    void _ilerle();

    qint64 _kod;
    double _boy;
    KarakterPoz _poz;
    int _seq;
    std::function<void()> _onTap;
    Zamanlayici* _saat = nullptr;  // the pose's clock, once shown
    quint64 _saatSerisi = 0;
    qint64 _baslangic = 0;  // the clock's time when the pose started
    Sayac _uyandirma;
    Figur* _figur;
};

#pragma once

#include "ortak/karakter_poz.h"
#include "tema/ogeler/kare_sayaci.h"

#include <QWidget>

#include <functional>

// The large card that keeps a character alive: it plays a pose once (a
// greeting wave when the pose is bekle), then idles and waves in a loop.
// 0.82 × boy wide and 1.05 × boy high; every caller gives boy 150.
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
    int simdiMs() const { return _simdiMs; }
    // The pose shown now and its milliseconds.
    An simdi() const;
    static An anOf(KarakterPoz poz, int ms);

    // The card's picture at the origin, for a given pose moment.
    static void ciz(QPainter& p, qint64 kod, double boy, An an);

protected:
    void showEvent(QShowEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    qint64 _kod;
    double _boy;
    KarakterPoz _poz;
    int _seq;
    std::function<void()> _onTap;
    KareSayaci _t;
    qint64 _baslangic = 0;
    int _simdiMs = 0;
};

#pragma once

#include "tema/ogeler/kare_sayaci.h"

#include <QWidget>

// An overlay that plays once over a set time: it fills the area it is laid
// over, ignores taps and repaints every frame until its time is up.
class SureliKatman : public QWidget {
    Q_OBJECT
public:
    int sureMs() const { return _sure; }
    int gecenMs() const { return _ms; }

protected:
    SureliKatman(int sureMs, QWidget* ebeveyn);

private:
    int _sure;
    KareSayaci _t;
    int _ms = 0;
};

#pragma once

#include "ekranlar/oyun/sureli_katman.h"

class OyunGorunumu;

// The turn banner over the play area: a cream box at the top centre with the
// seat's player waving, the name and whose turn it is. It springs in, stays,
// fades out over its 1700 ms and ignores taps. It fills the area it is laid
// over and paints only its box.
class SiraBandi : public SureliKatman {
    Q_OBJECT
public:

    SiraBandi(const OyunGorunumu& gorunum, int koltuk, QWidget* ebeveyn = nullptr);

    int koltuk() const { return _koltuk; }

    // The grey line under the name at progress t (0..1).
    static QString altYazi(const OyunGorunumu& g, int koltuk, double t);
    // The banner over an area of this size at progress t; nothing for a seat
    // without a player.
    static void ciz(QPainter& p, QSizeF alan, const OyunGorunumu& g, int koltuk, double t);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    const OyunGorunumu& _g;
    int _koltuk;
};

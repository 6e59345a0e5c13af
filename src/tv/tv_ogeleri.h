#pragma once

#include "tema/ogeler/tek_satir_yazi.h"
#include "tema/stil/tema.h"

#include <QColor>
#include <QMarginsF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class OyunGorunumu;
class QBoxLayout;
class QLayout;

// Small elements the TV scenes are built of. Each is laid out once per frame
// and draws from its fields alone.

// An ink-outlined box with a fill of its own around one content widget.
class TvKutu : public QWidget {
public:
    TvKutu(QWidget* icerik, QColor dolgu, qreal cizgi, qreal yaricap, qreal icBosluk, QWidget* ebeveyn = nullptr);

    QColor dolgu() const { return _dolgu; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor _dolgu;
    qreal _cizgi;
    qreal _yaricap;
};

// The board area's width on the 1920-wide canvas: the paper's content less
// the score column. Rows that wrap are laid out for it.
constexpr int tvAlanGenisligi = 1150;

// The width of the area's part beside the end view's podium, which takes
// 4 tenths of the area's width after a gap.
constexpr int tvSonucAra = 30;
constexpr int tvSonucTahtaGenisligi = (tvAlanGenisligi - tvSonucAra) * 6 / 10;

// The name of a seat; empty for a seat the view has not.
QString koltukAdi(const OyunGorunumu& oyun, int koltuk);

// Adds w to the row with the share pay of the row's width, however wide its
// contents would like to be: the TV canvas has one size, and each part is
// laid out for the width its share gives.
void payliEkle(QBoxLayout* satir, QWidget* w, int pay);

// Text in the style that wraps its words at the widget's width.
QWidget* sarmaliYazi(const QString& metin, const tema::YaziStili& stil);

// The widgets in rows from the left that wrap at genislik, at their size
// hints: the TV canvas has one width, so the rows are known when it is built.
QLayout* satirlara(const std::vector<QWidget*>& ogeler, int genislik, int ara, int satirAra);

// A picture painted by a painter in the largest box of the width-to-height
// ratio that fits, centred; a ratio of 0 fills the widget.
class OranliCizim : public QWidget {
public:
    using Cizim = std::function<void(QPainter&, QSizeF)>;
    OranliCizim(Cizim ciz, qreal oran, QWidget* ebeveyn = nullptr);

    // The box of the ratio in an area of that size.
    static QSizeF kutu(QSizeF alan, qreal oran);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Cizim _ciz;
    qreal _oran;
};

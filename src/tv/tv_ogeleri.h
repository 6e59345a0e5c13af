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

// The name of a seat; empty for a seat the view has not.
QString koltukAdi(const OyunGorunumu& oyun, int koltuk);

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

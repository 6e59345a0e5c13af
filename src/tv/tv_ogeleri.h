#pragma once

#include "tema/stil/tema.h"

#include <QColor>
#include <QMarginsF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// Small elements the TV scenes are built of. Each is laid out once per frame
// and draws from its fields alone.

// One line of text in a theme style, cut with an ellipsis when it does not fit.
class TekSatir : public QWidget {
    Q_OBJECT
public:
    TekSatir(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza = Qt::AlignLeft,
             QWidget* ebeveyn = nullptr);

    const QString& metin() const { return _metin; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal _tasma() const;

    QString _metin;
    tema::YaziStili _stil;
    Qt::Alignment _hiza;
};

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

// Child widgets in rows that wrap at the width, each row centred or from
// the left, at their own size hints.
class SarmaSatir : public QWidget {
public:
    SarmaSatir(int yatayAra, int dikeyAra, bool ortala, QWidget* ebeveyn = nullptr);

    void ekle(QWidget* oge);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    // Lays the children out at the width; answers the height they take.
    int _yerlestir(int genislik, bool uygula) const;

    int _yatayAra;
    int _dikeyAra;
    bool _ortala;
    std::vector<QWidget*> _ogeler;
};

// A picture painted by a painter in the largest box of the width-to-height
// ratio that fits, centred; a ratio of 0 fills the widget.
class OranliCizim : public QWidget {
public:
    using Cizim = std::function<void(QPainter&, QSizeF)>;
    OranliCizim(Cizim ciz, qreal oran, QWidget* ebeveyn = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Cizim _ciz;
    qreal _oran;
};

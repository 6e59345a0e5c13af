#pragma once

#include "tema/stil/tema.h"

#include <QColor>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

// The gallows and as much of the hanged figure as the wrong guesses call for.
// It reads no view: the word games hand it their counts.
struct AsmacaBoyayici {
    const int hata = 0;
    const int maxHata = 0;
    const QColor renk = QColor::fromRgba(tema::murekkep);
    const qreal olcek = 1;

    // Figure parts to draw, 0..6, spread over the allowed errors.
    int parca() const;
    void ciz(QPainter& p, QSizeF boyut) const;
    // The scale alone never calls for a new picture.
    bool yenidenCizilmeli(const AsmacaBoyayici& onceki) const;
};

// One letter of a word game: a card box boyut wide and 1.28 × boyut high
// with the letter in Turkish upper case, or an empty white box with a grey
// outline for a hidden position. With dokun set, a tap anywhere on it runs it.
class HarfKutu : public QWidget {
    Q_OBJECT
public:
    HarfKutu(std::optional<QString> harf, QColor renk, std::function<void()> dokun, qreal boyut,
             QWidget* ebeveyn = nullptr);

    // The box at another size, its letter with it.
    void boyutAyarla(qreal boyut);

    // The box's picture in r.
    static void ciz(QPainter& p, const QRectF& r, const std::optional<QString>& harf, QColor renk, qreal boyut);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    std::optional<QString> _harf;
    QColor _renk;
    std::function<void()> _dokun;
    qreal _boyut = 0;
};

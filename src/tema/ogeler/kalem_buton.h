#pragma once

#include "tema/ogeler/tasma_katmani.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>

// A pen-drawn button as wide as its place: the fill colour, an ink outline and
// a hard ink shadow, the label centred in the body font. The box fills the
// widget; the shadow takes no room in the layout and falls 3 right and 4 below
// it, over the neighbours (its overflow layer paints the part outside).
// Without an action it is drawn at half opacity and takes no taps.
class KalemButon : public QAbstractButton {
    Q_OBJECT
public:
    KalemButon(const QString& etiket, std::function<void()> eylem, QColor renk, qreal yaziBoyutu,
               QWidget* ebeveyn = nullptr);

    void eylemAyarla(std::function<void()> eylem);
    QColor renk() const { return _renk; }
    qreal yaziBoyutu() const { return _yaziBoyutu; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* olay) override;

private:
    std::function<void()> _eylem;
    QColor _renk;
    qreal _yaziBoyutu;
    TasmaKatmani _golge;
};

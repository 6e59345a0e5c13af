#pragma once

#include <QMarginsF>
#include <QObject>
#include <QPointer>

#include <functional>

class QPainter;
class QWidget;

// Lets an element paint beyond the rectangle its layout gave it (a figure's
// raised hands, a button's hard shadow), as the neighbours' space allows. A
// widget can't paint outside its own rectangle, so the element paints
// nothing itself: this layer, a sibling above the element's other siblings
// and transparent to the mouse, follows the element (place, size, visibility
// and parent) and calls the painter, in the element's coordinates, over the
// element's rectangle grown by the margins. An element without a parent has
// no layer and shows nothing.
class TasmaKatmani : public QObject {
public:
    using Boyayici = std::function<void(QPainter&)>;

    // The owner keeps the layer as a member, so it goes before the element.
    TasmaKatmani(QWidget* sahip, std::function<QMarginsF()> pay, Boyayici boyayici);
    ~TasmaKatmani() override;

    // Repaints the layer.
    void guncelle();
    // Places the layer again; call it when the margins changed.
    void yerlestir();
    QWidget* katman() const { return _katman; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* _sahip;
    std::function<QMarginsF()> _pay;
    Boyayici _boyayici;
    QPointer<QWidget> _katman;
};

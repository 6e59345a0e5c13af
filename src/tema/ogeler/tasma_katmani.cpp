/*
 * Keeps a mouse-transparent sibling widget over an element so the element's painter can draw past
 * its own rectangle. The constructor watches the element's events and places the layer at once.
 * Each move, resize, show, hide or parent change runs yerlestir again, which creates, reparents,
 * sizes and shows or hides the layer. Katman's paint shifts the origin by the margins, so the
 * painter draws in the element's coordinates. guncelle only repaints and does not place the layer.
 */
#include "tema/ogeler/tasma_katmani.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

class Katman final : public QWidget {
public:
    Katman(QWidget* ebeveyn, std::function<QMarginsF()> pay, TasmaKatmani::Boyayici boyayici)
        : QWidget(ebeveyn)
        , _pay(std::move(pay))
        , _boyayici(std::move(boyayici))
    {
        // The layer lies above the element, so clicks must pass through to the element and its
        // siblings.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QMarginsF pay = _pay();
        // The layer starts left and top margins before the element: with margins 4 and 6, the
        // element's (0, 0) is the layer's (4, 6).
        p.translate(pay.left(), pay.top());
        _boyayici(p);
    }

private:
    std::function<QMarginsF()> _pay;
    TasmaKatmani::Boyayici _boyayici;
};

}  // namespace

TasmaKatmani::TasmaKatmani(QWidget* sahip, std::function<QMarginsF()> pay, Boyayici boyayici)
    : _sahip(sahip)
    , _pay(std::move(pay))
    , _boyayici(std::move(boyayici))
{
    _sahip->installEventFilter(this);
    yerlestir();
}

TasmaKatmani::~TasmaKatmani()
{
    // _katman is a QPointer, so if the parent already deleted the layer, data() is null and the
    // delete does nothing.
    delete _katman.data();
}

void TasmaKatmani::guncelle()
{
    if (_katman)
        _katman->update();
}

void TasmaKatmani::yerlestir()
{
    QWidget* ebeveyn = _sahip->parentWidget();
    if (!ebeveyn) {
        // Without a parent the layer would be a window of its own.
        delete _katman.data();
        return;
    }
    if (!_katman)
        _katman = new Katman(ebeveyn, _pay, _boyayici);
    else if (_katman->parentWidget() != ebeveyn)
        _katman->setParent(ebeveyn);
    // Example: the element at (10, 20), 100 × 40, with every margin 4 gives a layer at (6, 16),
    // 108 × 48; toAlignedRect rounds fractional margins outward.
    _katman->setGeometry(QRectF(_sahip->geometry()).marginsAdded(_pay()).toAlignedRect());
    if (_sahip->isHidden()) {
        _katman->hide();
    } else {
        _katman->show();
        // Raising on every placement puts the layer back above siblings that were raised or added
        // since.
        _katman->raise();
    }
}

bool TasmaKatmani::eventFilter(QObject* nesne, QEvent* olay)
{
    switch (olay->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    // A widget hidden or shown while its window has never been on screen
    // gets only these.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
        yerlestir();
        break;
    default:
        break;
    }
    // The filter only observes; every event still reaches the element.
    return QObject::eventFilter(nesne, olay);
}

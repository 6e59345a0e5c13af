/*
 * The dialog is parented to the caller's top-level window. With a parent it becomes a plain child
 * widget that follows the window's size through an event filter. The dialog's own area is the
 * dimmed barrier. The card child is centred and sized in resizeEvent, and paintEvent draws it as a
 * rounded rectangle behind the card's controls. Key handling keeps Esc, Back and Tab inside the
 * dialog, and a press outside the card rejects it.
 */
#include "tema/ogeler/kartli_dialog.h"

#include "tema/stil/renk_semasi.h"
#include "tema/stil/tema.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qreal kartYaricapi = 28;  // Material dialog corners

}  // namespace

KartliDialog::KartliDialog(QWidget* ebeveyn)
    : QDialog(ebeveyn ? ebeveyn->window() : nullptr, Qt::FramelessWindowHint)
    , _kart(new QWidget(this))
{
    // Without a parent the dialog stays a frameless top-level dialog and no filter is installed.
    if (QWidget* pencere = parentWidget()) {
        // A layer of the window that follows its size.
        setWindowFlags(Qt::Widget);
        pencere->installEventFilter(this);
    }
    setFocusPolicy(Qt::StrongFocus);
    setModal(true);
}

void KartliDialog::pencereninUstundeAc()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The parent's rect is in the parent's own coordinates, which are the coordinates of a child
    // placed in it.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    else
        resize(480, 320);
    open();
}

bool KartliDialog::event(QEvent* olay)
{
    // The window's back key (Esc, Back) is a shortcut, which would go back
    // under the card: the key belongs to the dialog while it is open.
    if (olay->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes the key arrive as a key press on the dialog, where QDialog
        // turns Esc into reject().
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Escape || tus == Qt::Key_Back) {
            olay->accept();
            return true;
        }
    }
    return QDialog::event(olay);
}

bool KartliDialog::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QDialog::eventFilter(nesne, olay);
}

bool KartliDialog::focusNextPrevChild(bool ileri)
{
    // Tab goes round the card's own controls, never to the page under it.
    QWidget* simdiki = focusWidget() ? focusWidget() : this;
    // The walk stops when it comes back to where it started, so on a card with no tabbable control
    // the focus stays where it was.
    QWidget* aday = simdiki;
    do {
        aday = ileri ? aday->nextInFocusChain() : aday->previousInFocusChain();
    } while (aday != simdiki
             && !(isAncestorOf(aday) && aday->isVisibleTo(this) && aday->isEnabled()
                  && (aday->focusPolicy() & Qt::TabFocus)));
    aday->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KartliDialog::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // raise() keeps the layer above sibling widgets that were added to the window after the
    // dialog.
    raise();
    // The keys go to the dialog, not to the page under it.
    if (!isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void KartliDialog::kartiDoldur(const QList<QWidget*>& icerik, QPushButton* ikincil, QPushButton* ana, int kenar)
{
    // Both buttons are dereferenced here, so the caller must pass two real buttons.
    for (auto* b : {ikincil, ana})
        b->setAutoDefault(false);

    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(8);
    butonlar->addStretch();
    butonlar->addWidget(ikincil);
    butonlar->addWidget(ana);

    auto* yerlesim = new QVBoxLayout(kart());
    yerlesim->setContentsMargins(kenar, kenar, kenar, kenar);
    yerlesim->setSpacing(16);
    for (auto* w : icerik)
        yerlesim->addWidget(w);
    yerlesim->addSpacing(8);
    yerlesim->addLayout(butonlar);
}

void KartliDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor::fromRgba(tema::perde));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(renk_semasi::surfaceContainerHigh));
    // The rounded card is drawn on the dialog under the card widget's geometry, so the card's
    // controls show on top of it.
    p.drawRoundedRect(QRectF(_kart->geometry()), kartYaricapi, kartYaricapi);
}

void KartliDialog::mousePressEvent(QMouseEvent* olay)
{
    // A press on the card, including one passed up from the card's controls, leaves the dialog
    // open.
    if (!_kart->geometry().contains(olay->position().toPoint()))
        reject();
}

void KartliDialog::resizeEvent(QResizeEvent*)
{
    // A 400-wide window gives a 320-wide card, a 300-wide window gives the minimum of 280, and an
    // 800-wide window gives the maximum of 560.
    const int g = std::clamp(width() - 80, 280, 560);
    // When the card's layout does not depend on width, heightForWidth answers -1 and the size
    // hint's height is used.
    const int y = _kart->heightForWidth(g) > 0 ? _kart->heightForWidth(g) : _kart->sizeHint().height();
    _kart->setGeometry((width() - g) / 2, (height() - y) / 2, g, y);
}

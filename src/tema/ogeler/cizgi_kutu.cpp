/*
 * Wraps one content widget in a vertical layout inset by the outline width plus the caller's
 * spacing. Each paint draws the ink outline over the whole widget rectangle in the stored colour.
 */
#include "tema/ogeler/cizgi_kutu.h"

#include "tema/stil/kagit_cizimleri.h"

#include <QPainter>
#include <QVBoxLayout>

CizgiKutu::CizgiKutu(QWidget* icerik, QColor renk, QMarginsF icBosluk, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _icerik(icerik)
    , _renk(renk)
{
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setSpacing(0);
    // The content starts inside the outline, then the spacing.
    const QMarginsF m = icBosluk + QMarginsF(kutuCizgisi, kutuCizgisi, kutuCizgisi, kutuCizgisi);
    yerlesim->setContentsMargins(m.toMargins());
    if (_icerik)
        yerlesim->addWidget(_icerik);
}

void CizgiKutu::renkAyarla(QColor renk)
{
    _renk = renk;
    update();
}

void CizgiKutu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    cizgiKutuCiz(p, QRectF(rect()), _renk);
}

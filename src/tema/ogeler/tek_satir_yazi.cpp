#include "tema/ogeler/tek_satir_yazi.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

TekSatirYazi::TekSatirYazi(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _metin(metin)
    , _stil(stil)
    , _hiza(hiza)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TekSatirYazi::metinAyarla(const QString& metin)
{
    if (metin == _metin)
        return;
    _metin = metin;
    updateGeometry();
    update();
}

void TekSatirYazi::stilAyarla(const tema::YaziStili& stil)
{
    _stil = stil;
    updateGeometry();
    update();
}

QString TekSatirYazi::gorunen() const
{
    return QFontMetricsF(_stil.font).elidedText(_metin, Qt::ElideRight, width() - _tasma());
}

qreal TekSatirYazi::_tasma() const
{
    // Handwriting glyphs reach past their advance (the title font's slant).
    const QFontMetricsF fm(_stil.font);
    return std::max(0.0, fm.boundingRect(_metin).right() - fm.horizontalAdvance(_metin)) + 0.05 * fm.height();
}

QSize TekSatirYazi::sizeHint() const
{
    const QFontMetricsF fm(_stil.font);
    const qreal satir = _stil.satirYuksekligi > 0 ? _stil.font.pixelSize() * _stil.satirYuksekligi : fm.height();
    return QSizeF(std::ceil(fm.horizontalAdvance(_metin) + _tasma() + 1), std::max(satir, fm.height())).toSize();
}

QSize TekSatirYazi::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void TekSatirYazi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(_stil.font);
    p.setPen(_stil.renk);
    // The glyphs' overhang stays free on the right.
    p.drawText(QRectF(rect()).adjusted(0, 0, -_tasma(), 0), int(_hiza | Qt::AlignVCenter | Qt::TextDontClip), gorunen());
}

/*
 * Draws a pill-shaped toggle label. The fill follows the state, with selected taking priority over
 * pressed and pressed over hovered, under an outline and centred text. seciliAyarla repaints only
 * when the value changes.
 */
#include "tema/ogeler/cip.h"

#include "tema/stil/renk_semasi.h"
#include "tema/stil/tema.h"

#include <QPainter>

namespace {

constexpr int icBosluk = 12;

}  // namespace

Cip::Cip(const QString& metin, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
{
    setText(metin);
    tema::uygula(this, tema::yazi(15));
    setCursor(Qt::PointingHandCursor);
}

void Cip::seciliAyarla(bool secili)
{
    if (_secili == secili)
        return;
    _secili = secili;
    update();
}

QSize Cip::sizeHint() const
{
    // The width is the text plus 12 on each side.
    return {fontMetrics().horizontalAdvance(text()) + 2 * icBosluk, yukseklik};
}

void Cip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on whole pixels.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor dolgu = Qt::transparent;
    if (_secili)
        dolgu = QColor::fromRgba(tema::tohum);
    else if (isDown())
        dolgu = QColor::fromRgba(renk_semasi::surfaceContainerHigh);
    else if (underMouse())
        dolgu = QColor::fromRgba(renk_semasi::surfaceContainerLow);
    p.setPen(QPen(QColor::fromRgba(renk_semasi::outline), 1));
    p.setBrush(dolgu);
    p.drawRoundedRect(kutu, 8, 8);
    p.setPen(QColor::fromRgba(tema::murekkep));
    p.drawText(rect(), Qt::AlignCenter, text());
}

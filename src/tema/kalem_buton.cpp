/*
 * A button drawn by kalemButonCiz in a given colour and text size, whose click runs a stored
 * action; without an action it is disabled and drawn at half opacity, and its size follows the
 * label's font metrics.
 */
#include "tema/kalem_buton.h"

#include "tema/kagit_cizimleri.h"
#include "tema/tema.h"

#include <QFontMetricsF>
#include <QPainter>

KalemButon::KalemButon(const QString& etiket, std::function<void()> eylem, QColor renk, qreal yaziBoyutu,
                       QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
    , _renk(renk)
    , _yaziBoyutu(yaziBoyutu)
{
    setText(etiket);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // The lambda reads _eylem at click time, so eylemAyarla can swap the action without
    // reconnecting.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_eylem)
            _eylem();
    });
    eylemAyarla(std::move(eylem));
}

void KalemButon::eylemAyarla(std::function<void()> eylem)
{
    _eylem = std::move(eylem);
    setEnabled(static_cast<bool>(_eylem));
    update();
}

QSize KalemButon::sizeHint() const
{
    const QFontMetricsF fm(tema::yazi(_yaziBoyutu).font);
    const qreal ic = kutuCizgisi;
    // Padding is 18 across and 8 down on each side plus kutuCizgisi, then the shadow offset; an
    // 80-pixel label gives 80 + 36 + 2·kutuCizgisi + butonGolgeX.
    const qreal g = fm.horizontalAdvance(text()) + 2 * (18 + ic) + butonGolgeX;
    const qreal y = fm.height() + 2 * (8 + ic) + butonGolgeY;
    return QSizeF(g, y).toSize();
}

QSize KalemButon::minimumSizeHint() const
{
    return sizeHint();
}

void KalemButon::paintEvent(QPaintEvent*)
{
    // The shadow needs its room inside the widget: nothing may paint outside it.
    const QRectF kutu = QRectF(rect()).adjusted(0, 0, -butonGolgeX, -butonGolgeY);
    QPainter p(this);
    if (isEnabled()) {
        kalemButonCiz(p, kutu, text(), _renk, _yaziBoyutu);
        return;
    }
    // Half opacity for the button as a whole: the shadow must not show through the fill.
    const qreal oran = devicePixelRatioF();
    // Sized in device pixels and tagged with the ratio, the layer stays sharp and draws at the
    // widget's logical size.
    QImage katman(size() * oran, QImage::Format_ARGB32_Premultiplied);
    katman.setDevicePixelRatio(oran);
    katman.fill(Qt::transparent);
    {
        QPainter k(&katman);
        kalemButonCiz(k, kutu, text(), _renk, _yaziBoyutu);
    }
    p.setOpacity(0.5);
    p.drawImage(QPointF(0, 0), katman);
}

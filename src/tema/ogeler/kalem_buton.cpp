#include "tema/ogeler/kalem_buton.h"

#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/tema.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal pasifOpaklik = 0.5;

}  // namespace

KalemButon::KalemButon(const QString& etiket, std::function<void()> eylem, QColor renk, qreal yaziBoyutu,
                       QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
    , _renk(renk)
    , _yaziBoyutu(yaziBoyutu)
    , _golge(
          this, [] { return QMarginsF(0, 0, butonGolgeX, butonGolgeY); },
          [this](QPainter& p) {
              // Only the shadow outside the box: the button paints the rest.
              p.setClipRegion(QRegion(rect().adjusted(0, 0, int(butonGolgeX), int(butonGolgeY))) - QRegion(rect()));
              p.setOpacity(isEnabled() ? 1.0 : pasifOpaklik);
              kalemButonGolgesiCiz(p, QRectF(rect()));
          })
{
    setText(etiket);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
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
    // The width the text is laid out in, as drawn: with a fallback font for
    // a letter the family lacks, more than the family's own advance.
    const qreal g = fm.boundingRect(QRectF(), Qt::AlignCenter, text()).width() + 2 * (18 + ic);
    const qreal y = fm.height() + 2 * (8 + ic);
    // Rounded up: a box a fraction narrower than the text wraps its last word away.
    return {int(std::ceil(g)), int(std::ceil(y))};
}

QSize KalemButon::minimumSizeHint() const
{
    return sizeHint();
}

void KalemButon::changeEvent(QEvent* olay)
{
    if (olay->type() == QEvent::EnabledChange)
        _golge.guncelle();
    QAbstractButton::changeEvent(olay);
}

void KalemButon::paintEvent(QPaintEvent*)
{
    const QRectF kutu(rect());
    QPainter p(this);
    if (isEnabled()) {
        kalemButonCiz(p, kutu, text(), _renk, _yaziBoyutu);
        return;
    }
    // Half opacity for the button as a whole: the shadow must not show through the fill.
    const qreal oran = devicePixelRatioF();
    QImage katman(size() * oran, QImage::Format_ARGB32_Premultiplied);
    katman.setDevicePixelRatio(oran);
    katman.fill(Qt::transparent);
    {
        QPainter k(&katman);
        kalemButonCiz(k, kutu, text(), _renk, _yaziBoyutu);
    }
    p.setOpacity(pasifOpaklik);
    p.drawImage(QPointF(0, 0), katman);
}

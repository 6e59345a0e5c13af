/*
 * Paints the theme's buttons and line fields over Fusion and adjusts their sizes and metrics.
 * drawPrimitive sends button panels to butonCiz and field panels to alanCiz, and hands every other
 * element back to Fusion. Both helpers read only the option's rect, state and palette, plus the
 * renk_semasi colours. The hover layer depends on polish having turned on WA_Hover for push
 * buttons.
 */
#include "tema/stil/kagit_stili.h"

#include "tema/stil/renk_semasi.h"

#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Replaces the alpha and discards the colour's own, so katman(c, 0.18) is 18 % opaque for any c.
QColor katman(QColor renk, qreal opaklik)
{
    renk.setAlphaF(float(opaklik));
    return renk;
}

// Material's state layers: hover 8 %, focus and press 10 %, in the content colour.
qreal durumKatmani(QStyle::State durum)
{
    // Pressed wins over hover. Focus counts only with State_KeyboardFocusChange, so focus that
    // came from a mouse click shows no layer.
    if (durum & QStyle::State_Sunken)
        return 0.10;
    if ((durum & QStyle::State_HasFocus) && (durum & QStyle::State_KeyboardFocusChange))
        return 0.10;
    if (durum & QStyle::State_MouseOver)
        return 0.08;
    return 0;
}

bool metinButonu(const QStyleOption* secenek, const QWidget* w)
{
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(secenek); b && (b->features & QStyleOptionButton::Flat))
        return true;
    const auto* buton = qobject_cast<const QPushButton*>(w);
    return buton && buton->isFlat();
}

void butonCiz(const QStyleOption* secenek, QPainter* p, bool metin)
{
    // A filled button gives up one more pixel at the bottom for the shadow, which is drawn one
    // pixel lower. A radius of half the height rounds the ends: a 40 px rect becomes 37 px tall
    // with radius 18.5.
    const QRectF r = QRectF(secenek->rect).adjusted(1, 1, -1, metin ? -1 : -2);
    const qreal yaricap = r.height() / 2;
    const bool etkin = secenek->state & QStyle::State_Enabled;
    const QPalette& pal = secenek->palette;

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    // Text buttons draw no container and no shadow, only the state layer.
    if (!metin) {
        if (etkin) {
            p->setBrush(katman(QColor::fromRgba(renk_semasi::shadow), 0.18));
            p->drawRoundedRect(r.translated(0, 1), yaricap, yaricap);
        }
        p->setBrush(pal.color(etkin ? QPalette::Active : QPalette::Disabled, QPalette::Button));
        p->drawRoundedRect(r, yaricap, yaricap);
    }
    // The layer is ButtonText at the state's opacity; disabled buttons get none.
    if (const qreal k = etkin ? durumKatmani(secenek->state) : 0; k > 0) {
        p->setBrush(katman(pal.color(QPalette::Active, QPalette::ButtonText), k));
        p->drawRoundedRect(r, yaricap, yaricap);
    }
    p->restore();
}

void alanCiz(const QStyleOption* secenek, QPainter* p, bool cerceveli)
{
    const bool odak = secenek->state & QStyle::State_HasFocus;
    const bool etkin = secenek->state & QStyle::State_Enabled;
    // A disabled field takes on-surface at 38 % even when it has focus.
    const qreal kalinlik = odak ? 2 : 1;
    QColor c = QColor::fromRgba(odak ? renk_semasi::primary : renk_semasi::onSurfaceVariant);
    if (!etkin)
        c = katman(QColor::fromRgba(renk_semasi::onSurface), 0.38);
    const QRectF r = secenek->rect;
    // A field without the outline property gets only a strip of the line's thickness along its
    // bottom edge.
    if (!cerceveli) {
        p->fillRect(QRectF(r.left(), r.bottom() - kalinlik, r.width(), kalinlik), c);
        return;
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(c, kalinlik));
    p->setBrush(Qt::NoBrush);
    // The pen is centred on the path, so this inset keeps the whole stroke inside the rect.
    const qreal yarim = kalinlik / 2;
    p->drawRoundedRect(r.adjusted(yarim, yarim, -yarim, -yarim), 4, 4);
    p->restore();
}

}  // namespace

KagitStili::KagitStili()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void KagitStili::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    // Without WA_Hover no State_MouseOver reaches the button options.
    if (qobject_cast<QPushButton*>(w))
        w->setAttribute(Qt::WA_Hover);
    // Dialogs sit on the scheme's raised surface, not on the paper.
    if (qobject_cast<QDialog*>(w) && !w->testAttribute(Qt::WA_SetPalette)) {
        // A dialog whose palette was set explicitly is left as it is.
        QPalette p = w->palette();
        p.setColor(QPalette::Window, QColor::fromRgba(renk_semasi::surfaceContainerHigh));
        w->setPalette(p);
    }
}

void KagitStili::unpolish(QWidget* w)
{
    QProxyStyle::unpolish(w);
    if (qobject_cast<QPushButton*>(w))
        w->setAttribute(Qt::WA_Hover, false);
}

void KagitStili::drawPrimitive(PrimitiveElement eleman, const QStyleOption* secenek, QPainter* p,
                               const QWidget* w) const
{
    switch (eleman) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
        butonCiz(secenek, p, metinButonu(secenek, w));
        return;
    case PE_FrameDefaultButton:
        return;
    case PE_FrameFocusRect:
        if (qobject_cast<const QPushButton*>(w))
            return;  // the state layer shows the focus
        break;
    case PE_PanelLineEdit:
        // Covers a QLineEdit or any frame option, including one drawn without a widget. A frame
        // with lineWidth 0 returns here having drawn nothing.
        if (const auto* cerceve = qstyleoption_cast<const QStyleOptionFrame*>(secenek);
            qobject_cast<const QLineEdit*>(w) || cerceve) {
            // A field without a frame is bare text: no underline, no fill.
            if (!cerceve || cerceve->lineWidth > 0)
                alanCiz(secenek, p, w && w->property(cerceveli).toBool());
            return;
        }
        break;
    case PE_FrameLineEdit:
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(eleman, secenek, p, w);
}

QSize KagitStili::sizeFromContents(ContentsType tur, const QStyleOption* secenek, const QSize& boyut,
                                   const QWidget* w) const
{
    // Fusion's size only grows here: 50×30 becomes 74×40, and 30×20 becomes 64×40.
    QSize s = QProxyStyle::sizeFromContents(tur, secenek, boyut, w);
    if (tur == CT_PushButton)
        s = QSize(qMax(s.width() + 24, 64), qMax(s.height(), 40));
    else if (tur == CT_LineEdit)
        s.setHeight(qMax(s.height(), 40));
    return s;
}

int KagitStili::pixelMetric(PixelMetric olcu, const QStyleOption* secenek, const QWidget* w) const
{
    if (olcu == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(w))
        return 2;
    return QProxyStyle::pixelMetric(olcu, secenek, w);
}

int KagitStili::styleHint(StyleHint ipucu, const QStyleOption* secenek, const QWidget* w, QStyleHintReturn* donus) const
{
    if (ipucu == SH_LineEdit_PasswordCharacter)
        return 0x2022;  // "•"
    return QProxyStyle::styleHint(ipucu, secenek, w, donus);
}

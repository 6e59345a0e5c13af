/*
 * Paints the top band and keeps its back button in step with the navigator holding the band's
 * page. On show or reparenting, gezgineBaglan finds the Gezgin and moves the yiginDegisti
 * connection to it. guncelle then shows the button only when the band's page sits above the first.
 * A click calls the navigator's belkiCikar. The icon and the name are centred as one group, and
 * the button sits at the left edge, moved on each resize.
 */
#include "tema/ogeler/ust_bant.h"

#include "altyapi/varliklar.h"
#include "tema/ogeler/gezgin.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/tema.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int bosluk = 6;      // above and below
constexpr int ikonBoyu = 36;
constexpr int ikonAraligi = 8;
constexpr int geriBoyu = 40;
const QString baslik = QStringLiteral("Kovirta");

tema::YaziStili baslikStili()
{
    return tema::baslikYazi(32);
}

}  // namespace

GeriButonu::GeriButonu(QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
{
    setFixedSize(geriBoyu, geriBoyu);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Geri"));
}

void GeriButonu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    geriButonuCiz(p, QRectF(rect()));
}

UstBant::UstBant(QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _geri(new GeriButonu(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A missing or unreadable icon leaves _ikon null, and paint then skips it.
    if (const auto veri = Varliklar::ben().oku(QStringLiteral("assets/ikon/ikon.png")))
        _ikon.loadFromData(*veri, "PNG");
    // Hidden until guncelle finds the band on a page above the first.
    _geri->hide();
    connect(_geri, &QAbstractButton::clicked, this, [this] {
        // _gezgin is a QPointer, so after the navigator is destroyed a click does nothing.
        if (_gezgin)
            _gezgin->belkiCikar();
    });
}

QSize UstBant::sizeHint() const
{
    const tema::YaziStili stil = baslikStili();
    const QFontMetricsF fm(stil.font);
    const qreal satir = stil.font.pixelSize() * stil.satirYuksekligi;
    // The tallest of icon, button and title line, plus 6 above and below: a 40-pixel line gives a
    // height of 52.
    const qreal icerik = std::max({qreal(ikonBoyu), qreal(geriBoyu), satir});
    // The back button and its gap are reserved on both sides so the centred title never runs under
    // the button: 2 × (40 + 8) + 36 + 8 = 140 plus the title's advance.
    const qreal genislik = 2 * (geriBoyu + ikonAraligi) + ikonBoyu + ikonAraligi + fm.horizontalAdvance(baslik);
    return QSizeF(genislik, icerik + 2 * bosluk).toSize();
}

void UstBant::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const tema::YaziStili stil = baslikStili();
    const QFontMetricsF fm(stil.font);
    const qreal metinG = fm.horizontalAdvance(baslik);
    const qreal toplam = ikonBoyu + ikonAraligi + metinG;
    // The icon, gap and title are centred together, not the title alone.
    const qreal x = (width() - toplam) / 2;
    const qreal orta = height() / 2.0;

    if (!_ikon.isNull())
        p.drawImage(QRectF(x, orta - ikonBoyu / 2.0, ikonBoyu, ikonBoyu), _ikon);
    p.setFont(stil.font);
    p.setPen(stil.renk);
    const qreal satir = stil.font.pixelSize() * stil.satirYuksekligi;
    // One pixel past the measured advance gives the last glyph slack.
    p.drawText(QRectF(x + ikonBoyu + ikonAraligi, orta - satir / 2, metinG + 1, satir),
               Qt::AlignLeft | Qt::AlignVCenter, baslik);
}

void UstBant::resizeEvent(QResizeEvent*)
{
    // Vertically centred: in a band 52 high the button sits at y 6.
    _geri->move(0, (height() - geriBoyu) / 2);
}

void UstBant::showEvent(QShowEvent*)
{
    gezgineBaglan();
}

bool UstBant::event(QEvent* olay)
{
    if (olay->type() == QEvent::ParentChange)
        gezgineBaglan();
    return QWidget::event(olay);
}

void UstBant::gezgineBaglan()
{
    Gezgin* g = Gezgin::bul(this);
    // Reconnecting only on a change avoids a second connection, so each stack change runs guncelle
    // once.
    if (g != _gezgin) {
        if (_gezgin)
            disconnect(_gezgin, nullptr, this, nullptr);
        _gezgin = g;
        if (g)
            connect(g, &Gezgin::yiginDegisti, this, &UstBant::guncelle);
    }
    guncelle();
}

void UstBant::guncelle()
{
    // Only a page above the first can be left.
    const QWidget* sayfa = _gezgin ? _gezgin->sayfasi(this) : nullptr;
    _geri->setVisible(sayfa && _gezgin->sirasi(sayfa) > 0);
}

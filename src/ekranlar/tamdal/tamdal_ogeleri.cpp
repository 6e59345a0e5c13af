/*
 * Small building blocks for the Tamdal panels. They include announcement and question boxes, and
 * countdown labels that keep their template as a property so saniyeleriYaz can refresh every such
 * label in a widget tree. KutuDugmesi is a boxed button that wraps its label into a limited number
 * of lines, caches the wrap, and reports a height for each width. SigdirAlani holds one panel and
 * shows it as it is when it fits. When the panel is too tall, the area paints it scaled down and
 * passes presses and releases to the child under the point.
 */
#include "ekranlar/tamdal/tamdal_ogeleri.h"

#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/stil/tema.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tamdal_ogeleri {

QLabel* duyuru(const QString& metin, qreal boyut)
{
    auto* e = sayfa::etiket(metin, tema::yazi(boyut), Qt::AlignHCenter);
    e->setObjectName(QStringLiteral("duyuru"));
    e->setContentsMargins(0, 6, 0, 6);
    return e;
}

namespace {
// The property name that saniyeli writes and saniyeleriYaz looks for.
const char* const saniyeSablonu = "saniyeSablonu";
}

QLabel* saniyeli(QLabel* etiket, const QString& sablon, int kalan)
{
    etiket->setProperty(saniyeSablonu, sablon);
    // The template's %1 takes the seconds, so "(%1 sn)" with 12 reads "(12 sn)".
    etiket->setText(sablon.arg(kalan));
    return etiket;
}

void saniyeleriYaz(QWidget* kok, int kalan)
{
    // Every label below the root is checked. Labels without a template are skipped, and only
    // changed texts are set.
    for (auto* e : kok->findChildren<QLabel*>()) {
        const QVariant sablon = e->property(saniyeSablonu);
        if (!sablon.isValid())
            continue;
        const QString metin = sablon.toString().arg(kalan);
        if (metin != e->text())
            e->setText(metin);
    }
}

QWidget* soruKutusu(const QString& soru, const QString& soran)
{
    auto* icerik = new QWidget;
    auto* y = new QVBoxLayout(icerik);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(2);
    // An empty asker leaves out the asker line, so the box holds only the question.
    if (!soran.isEmpty())
        y->addWidget(sayfa::etiket(soran + QStringLiteral(" soruyor:"), tema::yazi(14, QColor::fromRgba(tema::griMurekkep))));
    auto* metin = sayfa::etiket(soru, tema::yazi(20));
    metin->setObjectName(QStringLiteral("soruMetni"));
    y->addWidget(metin);
    auto* kutu = new CizgiKutu(icerik, QColor::fromRgba(tema::kartBeyazi), QMarginsF(10, 8, 10, 8));
    kutu->setObjectName(QStringLiteral("soruKutusu"));
    return kutu;
}

}  // namespace tamdal_ogeleri

// --- Boxed button -----------------------------------------------------------------

KutuDugmesi::KutuDugmesi(const QString& etiket, Bicim bicim, std::function<void()> eylem, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn)
    , _bicim(std::move(bicim))
{
    setText(etiket);
    // The label text also serves as the object name, so buttons with the same label share a name.
    setObjectName(etiket);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height-for-width set, layouts ask heightForWidth, so a wrapped label gets the rows it
    // needs.
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    // Without an action the button is disabled and nothing is connected to clicked.
    setEnabled(bool(eylem));
    if (eylem)
        connect(this, &QAbstractButton::clicked, this, std::move(eylem));
}

QFont KutuDugmesi::_yaziTipi() const
{
    return tema::yazi(_bicim.yaziBoyutu).font;
}

qreal KutuDugmesi::_yaziGenisligi(int genislik) const
{
    // The text gets the width minus the inner margins, both frame widths and the icon with its
    // gap, but never less than 1.
    const qreal isaret = _bicim.isaret ? _bicim.isaretBoyu.width() + _bicim.isaretAraligi : 0;
    return std::max<qreal>(1, genislik - _bicim.ic.left() - _bicim.ic.right() - 2 * _bicim.cerceve - isaret);
}

QStringList KutuDugmesi::_satirlar(qreal genislik) const
{
    // The wrap is cached by width and text, so repeated layout and paint calls reuse it.
    if (_olcu.genislik == genislik && _olcu.metin == text())
        return _olcu.satirlar;
    const QFontMetricsF fm(_yaziTipi());
    QStringList satirlar;
    QString kalan = text();
    while (!kalan.isEmpty()) {
        // The last allowed line, or a remainder that fits, takes all the rest, elided if needed.
        // With satir 2, the first line breaks at a space and the second holds the remainder.
        if (int(satirlar.size()) == _bicim.satir - 1 || fm.horizontalAdvance(kalan) <= genislik) {
            satirlar << fm.elidedText(kalan, Qt::ElideRight, genislik);
            break;
        }
        // The longest run of words that fits; a word too long alone is cut.
        int kes = -1;
        // Every space is checked, and the last one whose prefix fits wins. If "a b" fits but "a b
        // c" does not, the break comes after b.
        for (int i = 0; i < kalan.size(); ++i) {
            if (kalan[i] == QLatin1Char(' ') && fm.horizontalAdvance(kalan.left(i)) <= genislik)
                kes = i;
        }
        // When no space fits, or only a leading one does, the whole remainder is elided onto this
        // line.
        if (kes <= 0) {
            satirlar << fm.elidedText(kalan, Qt::ElideRight, genislik);
            break;
        }
        satirlar << kalan.left(kes);
        // The break space itself is dropped from the next line.
        kalan = kalan.mid(kes + 1);
    }
    _olcu = {text(), genislik, satirlar};
    return satirlar;
}

qreal KutuDugmesi::_tekSatirGenisligi() const
{
    // The single-line width is cached per text and measured again only when the label changes.
    if (!_tekSatir || _tekSatir->first != text())
        _tekSatir = {text(), QFontMetricsF(_yaziTipi()).horizontalAdvance(text())};
    return _tekSatir->second;
}

QSize KutuDugmesi::sizeHint() const
{
    const qreal isaret = _bicim.isaret ? _bicim.isaretBoyu.width() + _bicim.isaretAraligi : 0;
    const qreal g = _tekSatirGenisligi() + isaret + _bicim.ic.left() + _bicim.ic.right() + 2 * _bicim.cerceve;
    // Rounding up and adding one pixel keeps the label on one line at the hinted width.
    const int genislik = int(std::ceil(g)) + 1;
    return {genislik, heightForWidth(genislik)};
}

QSize KutuDugmesi::minimumSizeHint() const
{
    // The narrowest width is the icon plus the frames plus 24. Its height is the height at the
    // hinted width.
    return {int(_bicim.isaretBoyu.width() + 2 * _bicim.cerceve + 24), heightForWidth(sizeHint().width())};
}

int KutuDugmesi::heightForWidth(int genislik) const
{
    const QFontMetricsF fm(_yaziTipi());
    const qreal yazi = qreal(_satirlar(_yaziGenisligi(genislik)).size()) * fm.lineSpacing();
    // A line is never lower than the icon box.
    const qreal ic = std::max(yazi, _bicim.isaretBoyu.height());
    return int(std::ceil(ic + _bicim.ic.top() + _bicim.ic.bottom() + 2 * _bicim.cerceve));
}

void KutuDugmesi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A disabled button with pasifSoluk is drawn at 0.45 opacity; otherwise it is drawn fully
    // opaque.
    p.setOpacity(isEnabled() || !_bicim.pasifSoluk ? 1.0 : 0.45);
    const qreal c = _bicim.cerceve;
    // Insetting by half the pen width keeps the whole stroke inside the widget.
    const QRectF kutu = QRectF(rect()).adjusted(c / 2, c / 2, -c / 2, -c / 2);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), c));
    p.setBrush(_bicim.dolgu);
    p.drawRoundedRect(kutu, _bicim.yaricap, _bicim.yaricap);

    const QFont yaziTipi = _yaziTipi();
    const QFontMetricsF fm(yaziTipi);
    const QRectF ic = QRectF(rect()).adjusted(c + _bicim.ic.left(), c + _bicim.ic.top(), -c - _bicim.ic.right(),
                                              -c - _bicim.ic.bottom());
    const QStringList satirlar = _satirlar(_yaziGenisligi(width()));
    qreal yaziG = 0;
    for (const QString& s : satirlar)
        yaziG = std::max(yaziG, fm.horizontalAdvance(s));
    const qreal isaret = _bicim.isaret ? _bicim.isaretBoyu.width() + _bicim.isaretAraligi : 0;
    // The mark and the label as one row, centred or from the left.
    qreal x = _bicim.ortali ? ic.left() + std::max<qreal>(0, (ic.width() - isaret - yaziG) / 2) : ic.left();
    if (_bicim.isaret) {
        const QRectF yer(x, ic.center().y() - _bicim.isaretBoyu.height() / 2, _bicim.isaretBoyu.width(),
                         _bicim.isaretBoyu.height());
        p.save();
        // save and restore keep the icon callback's painter changes away from the label drawing.
        _bicim.isaret(p, yer);
        p.restore();
        x += isaret;
    }
    p.setFont(yaziTipi);
    p.setPen(QColor::fromRgba(tema::murekkep));
    const qreal yaziY = fm.lineSpacing() * qreal(satirlar.size());
    // The block of lines is centred vertically, and each baseline sits one ascent below its line's
    // top.
    qreal y = ic.center().y() - yaziY / 2;
    for (const QString& s : satirlar) {
        // When centred, each line is centred within the widest line, not the whole box.
        const qreal sx = _bicim.ortali ? x + (yaziG - fm.horizontalAdvance(s)) / 2 : x;
        p.drawText(QPointF(sx, y + fm.ascent()), s);
        y += fm.lineSpacing();
    }
}

// --- The fitted panel ----------------------------------------------------------------

SigdirAlani::SigdirAlani(QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _sayac([this](qint64) { update(); })
{
    // The timer repaints on each tick, so the scaled copy follows changes in the panel.
    setObjectName(QStringLiteral("sigdirAlani"));
}

void SigdirAlani::koy(QWidget* panel)
{
    // The old panel is hidden and deleted later, not at once.
    if (_panel) {
        // A tap in the old panel may have caused the new one.
        _panel->hide();
        _panel->deleteLater();
    }
    _panel = panel;
    // A pending press target belonged to the old panel, so it is dropped.
    _basili = nullptr;
    if (panel) {
        panel->setParent(this);
        panel->show();
    }
    _yerlestir();
}

QPointF SigdirAlani::alanda(QPointF panelde) const
{
    // With no panel or no scaling, panel and area coordinates are the same.
    if (!_panel || _olcek >= 1)
        return panelde;
    // The scaled panel is centred horizontally and aligned to the top. With an area 300 wide, a
    // panel 300 wide and scale 0.5, x starts at 75.
    return {(width() - _panel->width() * _olcek) / 2 + panelde.x() * _olcek, panelde.y() * _olcek};
}

void SigdirAlani::resizeEvent(QResizeEvent*)
{
    _yerlestir();
}

void SigdirAlani::showEvent(QShowEvent*)
{
    _yerlestir();
}

void SigdirAlani::hideEvent(QHideEvent*)
{
    // No ticking while hidden; showEvent lays out again and restarts the timer if needed.
    _sayac.durdur();
}

void SigdirAlani::_yerlestir()
{
    if (!_panel) {
        _olcek = 1;
        _sayac.durdur();
        return;
    }
    const int g = width();
    // The panel's height for the area's width, or its hinted height when it has none.
    const int h = _panel->hasHeightForWidth() ? _panel->heightForWidth(g) : _panel->sizeHint().height();
    // A panel taller than the area is shrunk to fit: 900 pixels into 600 gives a scale of about
    // 0.667.
    _olcek = h > height() && h > 0 ? double(height()) / h : 1;
    // A panel that fits is shown as it is; a scaled one lies below the area,
    // where nothing shows it or takes a tap from it.
    _panel->setGeometry(0, _olcek < 1 ? height() : 0, g, std::max(h, 1));
    // The timer runs only while a scaled copy is visible.
    if (_olcek < 1 && isVisible())
        _sayac.baslat();
    else
        _sayac.durdur();
    update();
}

void SigdirAlani::paintEvent(QPaintEvent*)
{
    if (!_panel || _olcek >= 1)
        return;
    QPainter p(this);
    p.translate(alanda({0, 0}));
    p.scale(_olcek, _olcek);
    // The panel and its children are drawn into the scaled painter, not on their own.
    _panel->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
}

void SigdirAlani::mousePressEvent(QMouseEvent* olay)
{
    // An unscaled panel is a real child and gets its own events, so events reaching the area
    // itself are ignored and passed on.
    if (!_panel || _olcek >= 1)
        return olay->ignore();
    // Undoing the offset and the scale gives the press point in panel coordinates.
    const QPointF yer = (olay->position() - alanda({0, 0})) / _olcek;
    // childAt finds the child under that point. Nothing under it means nothing is forwarded.
    _basili = _panel->childAt(yer.toPoint());
    _ilet(olay, _basili);
}

void SigdirAlani::mouseReleaseEvent(QMouseEvent* olay)
{
    // The release always goes to the widget that got the press, even if the pointer moved;
    // exchange clears it for the next press.
    _ilet(olay, std::exchange(_basili, nullptr));
}

void SigdirAlani::_ilet(QMouseEvent* olay, QWidget* hedef)
{
    if (!hedef)
        return;
    const QPointF panelde = (olay->position() - alanda({0, 0})) / _olcek;
    const QPointF yerel = hedef->mapFrom(_panel, panelde);
    // The copy carries the point in the target's own coordinates. sendEvent delivers it at once,
    // then the area repaints to show the result.
    QMouseEvent kopya(olay->type(), yerel, yerel, olay->globalPosition(), olay->button(), olay->buttons(),
                      olay->modifiers());
    QApplication::sendEvent(hedef, &kopya);
    update();
}


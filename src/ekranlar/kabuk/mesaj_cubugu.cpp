/*
 * Keeps one message bar per window as a direct child of that window, found again by its object
 * name. goster finds or makes the bar, sets its text, places it over the window's bottom edge and
 * arms its timer to hide it after ms. gizle cancels that timer and hides the bar. While the bar
 * lives, it watches its window's resize events to stay full width at the bottom, and it paints its
 * own rounded fill behind the label.
 */
#include "ekranlar/kabuk/mesaj_cubugu.h"

#include "tema/stil/renk_semasi.h"
#include "tema/stil/tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int yatayBosluk = 16;
constexpr int dikeyBosluk = 14;
constexpr qreal koseYaricapi = 4;
// The key bul searches for, so each window's bar is found again instead of a second one being
// made.
const QString nesneAdi = QStringLiteral("mesajCubugu");

}  // namespace

MesajCubugu::MesajCubugu(QWidget* pencere)
    : QWidget(pencere)
    , _etiket(new QLabel)
{
    setObjectName(nesneAdi);
    tema::uygula(_etiket, tema::yazi(18, QColor::fromRgba(renk_semasi::inverseOnSurface)));
    _etiket->setWordWrap(true);
    auto* yerlesim = new QHBoxLayout(this);
    yerlesim->setContentsMargins(yatayBosluk, dikeyBosluk, yatayBosluk, dikeyBosluk);
    yerlesim->addWidget(_etiket);
    // The window's resizes reach eventFilter, which places the bar again.
    pencere->installEventFilter(this);
    // A new bar starts hidden, so metin reports an empty string until goster shows it.
    hide();
}

MesajCubugu* MesajCubugu::bul(QWidget* baglam)
{
    if (!baglam)
        return nullptr;
    // Only a bar that is a direct child of the top-level window counts, as goster creates it.
    return baglam->window()->findChild<MesajCubugu*>(nesneAdi, Qt::FindDirectChildrenOnly);
}

void MesajCubugu::goster(QWidget* baglam, const QString& metin, qint64 ms)
{
    if (!baglam)
        return;
    MesajCubugu* cubuk = bul(baglam);
    if (!cubuk)
        cubuk = new MesajCubugu(baglam->window());
    cubuk->_etiket->setText(metin);
    cubuk->yerlestir();
    cubuk->show();
    // Raised so that widgets added to the window after the bar do not cover it.
    cubuk->raise();
    cubuk->_sure.birKez(ms, [cubuk] { cubuk->hide(); });
}

void MesajCubugu::gizle(QWidget* baglam)
{
    if (MesajCubugu* cubuk = bul(baglam)) {
        cubuk->_sure.iptal();
        cubuk->hide();
    }
}

QString MesajCubugu::metin() const
{
    // The label keeps its text after hiding; a hidden bar still reports an empty string.
    return isHidden() ? QString() : _etiket->text();
}

bool MesajCubugu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize)
        yerlestir();
    return QWidget::eventFilter(nesne, olay);
}

void MesajCubugu::yerlestir()
{
    // Material's fixed bar: the window's full width at its bottom edge.
    const QWidget* pencere = parentWidget();
    const int g = pencere->width();
    // The word-wrapped label's height depends on the width, so a long text at a narrow width gets
    // a taller bar.
    const int y = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(g) : sizeHint().height();
    setGeometry(0, pencere->height() - y, g, y);
}

void MesajCubugu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(renk_semasi::inverseSurface));
    p.drawRoundedRect(QRectF(rect()), koseYaricapi, koseYaricapi);
}

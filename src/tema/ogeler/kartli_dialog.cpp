#include "tema/ogeler/kartli_dialog.h"

#include "tema/stil/renk_semasi.h"
#include "tema/stil/tema.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qreal kartYaricapi = 28;  // Material dialog corners

}  // namespace

KartliDialog::KartliDialog(QWidget* ebeveyn)
    : QDialog(ebeveyn, Qt::Dialog | Qt::FramelessWindowHint)
    , _kart(new QWidget(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

void KartliDialog::pencereninUstundeAc()
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (parentWidget())
        setGeometry(parentWidget()->window()->geometry());
    else
        resize(480, 320);
    open();
}

void KartliDialog::kartiDoldur(const QList<QWidget*>& icerik, QPushButton* ikincil, QPushButton* ana, int kenar)
{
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
    p.drawRoundedRect(QRectF(_kart->geometry()), kartYaricapi, kartYaricapi);
}

void KartliDialog::mousePressEvent(QMouseEvent* olay)
{
    if (!_kart->geometry().contains(olay->position().toPoint()))
        reject();
}

void KartliDialog::resizeEvent(QResizeEvent*)
{
    const int g = std::clamp(width() - 80, 280, 560);
    const int y = _kart->heightForWidth(g) > 0 ? _kart->heightForWidth(g) : _kart->sizeHint().height();
    _kart->setGeometry((width() - g) / 2, (height() - y) / 2, g, y);
}

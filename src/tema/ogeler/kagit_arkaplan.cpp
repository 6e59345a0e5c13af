#include "tema/ogeler/kagit_arkaplan.h"

#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/kagit_cizimleri.h"

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <tuple>

KagitArkaplan::KagitArkaplan(QWidget* icerik, qreal olcek, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _icerik(icerik)
    , _olcek(olcek)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setSpacing(0);
    if (_icerik)
        yerlesim->addWidget(_icerik);
    olcekAyarla(olcek);
}

void KagitArkaplan::olcekAyarla(qreal olcek)
{
    _olcek = olcek;
    layout()->setContentsMargins(qRound(36 * olcek), 0, 0, 0);
    update();
}

void KagitArkaplan::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The paper's many antialiased lines cost a TV frame milliseconds: the
    // last paper painted is kept as a picture and put down again when it
    // lands on whole pixels at the same size and scale, where it is the very
    // picture painting it anew gives.
    const std::optional<qreal> olcu = tahta_boyayicilari::pikselOlcegi(p, size());
    if (!olcu) {
        kagitCiz(p, size(), _olcek);
        return;
    }
    const qreal k = *olcu;
    static QImage kagit;
    static std::tuple<QSize, qreal, qreal> anahtar;
    const auto simdiki = std::make_tuple(size(), _olcek, k);
    if (kagit.isNull() || anahtar != simdiki) {
        kagit = QImage((QSizeF(size()) * k).toSize(), QImage::Format_RGB32);
        QPainter kp(&kagit);
        kp.scale(k, k);
        kp.setClipRect(rect());
        kagitCiz(kp, size(), _olcek);
        anahtar = simdiki;
    }
    tahta_boyayicilari::pikselleCiz(p, kagit);
}

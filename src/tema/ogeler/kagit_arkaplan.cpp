#include "tema/ogeler/kagit_arkaplan.h"

#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/kagit_cizimleri.h"

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace {

bool tamSayi(qreal x)
{
    return std::abs(x - std::round(x)) < 1e-9;
}

}  // namespace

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
    // From the widget to the canvas's pixels (a capture's scale is the
    // painter's system transform, not its world transform).
    const QTransform t = p.deviceTransform();
    const qreal k = t.m11();
    const QSizeF piksel = QSizeF(size()) * k;
    if (t.type() > QTransform::TxScale || k != t.m22() || k <= 0 || p.device()->devicePixelRatioF() != 1
        || !tamSayi(t.dx()) || !tamSayi(t.dy()) || !tamSayi(piksel.width()) || !tamSayi(piksel.height())) {
        kagitCiz(p, size(), _olcek);
        return;
    }
    static QImage kagit;
    static std::tuple<QSize, qreal, qreal> anahtar;
    const auto simdiki = std::make_tuple(size(), _olcek, k);
    if (kagit.isNull() || anahtar != simdiki) {
        kagit = QImage(piksel.toSize(), QImage::Format_RGB32);
        QPainter kp(&kagit);
        kp.scale(k, k);
        kp.setClipRect(rect());
        kagitCiz(kp, size(), _olcek);
        anahtar = simdiki;
    }
    tahta_boyayicilari::pikselleCiz(p, kagit);
}

#include "tema/ogeler/kagit_arkaplan.h"

#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/kagit_cizimleri.h"

#include <QPainter>
#include <QVBoxLayout>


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
    // paper is kept as a picture by size and scale.
    static tahta_boyayicilari::SabitResim kagit;
    kagit.ciz(p, size(), {_olcek}, [this](QPainter& kp) {
        kp.setClipRect(rect());
        kagitCiz(kp, size(), _olcek);
    });
}

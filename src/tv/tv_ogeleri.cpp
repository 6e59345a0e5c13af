/*
 * Builds the small widgets and layout helpers the TV scenes are made of: a box outlined in ink
 * around one child, rows of widgets that wrap at a known width, row shares that ignore how wide
 * their contents want to be, and a painter callback drawn in a centred box of fixed aspect ratio.
 * Each one takes its size when it is built or painted, from its own fields alone, so a scene can
 * be laid out once per frame.
 */
#include "tv/tv_ogeleri.h"

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/yazi_etiketi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TvKutu::TvKutu(QWidget* icerik, QColor dolgu, qreal cizgi, qreal yaricap, qreal icBosluk, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _dolgu(dolgu)
    , _cizgi(cizgi)
    , _yaricap(yaricap)
{
    auto* yerlesim = new QVBoxLayout(this);
    // The margin covers the padding plus the outline's width, rounded up, so the content never
    // sits under the stroke. For example, icBosluk 6 and cizgi 3 give 9 px on each side.
    const int bosluk = int(std::ceil(icBosluk + cizgi));
    yerlesim->setContentsMargins(bosluk, bosluk, bosluk, bosluk);
    yerlesim->addWidget(icerik);
}

void TvKutu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Koseler k{_yaricap, _yaricap, _yaricap, _yaricap};
    cizgiKutuCiz(p, QRectF(rect()), _dolgu, k, _cizgi);
}

QString koltukAdi(const OyunGorunumu& oyun, int koltuk)
{
    return koltukVar(oyun, koltuk) ? oyun.oyuncular()[std::size_t(koltuk)]->ad : QString();
}

void payliEkle(QBoxLayout* satir, QWidget* w, int pay)
{
    // With the Ignored horizontal policy the layout hands out width by stretch alone. The widget's
    // own vertical policy is kept.
    w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
    satir->addWidget(w, pay);
}

QWidget* sarmaliYazi(const QString& metin, const tema::YaziStili& stil)
{
    auto* etiket = new YaziEtiketi(metin, stil);
    etiket->setWordWrap(true);
    return etiket;
}

QLayout* satirlara(const std::vector<QWidget*>& ogeler, int genislik, int ara, int satirAra)
{
    auto* satirlar = new QVBoxLayout;
    satirlar->setSpacing(satirAra);
    QHBoxLayout* satir = nullptr;
    int dolu = 0;
    for (QWidget* oge : ogeler) {
        // The width the row's layout will give it.
        const int g = std::clamp(oge->sizeHint().width(), oge->minimumWidth(), oge->maximumWidth());
        // A new row sets dolu to -ara so that the first widget's added gap cancels out. For
        // example, width 1000, ara 10 and widgets 400 wide: 400, then 810, and a third would reach
        // 1220, so it opens a new row.
        if (!satir || dolu + ara + g > genislik) {
            // A stretch closes each row, so its widgets stay packed to the left at their hinted
            // widths.
            if (satir)
                satir->addStretch(1);
            satir = new QHBoxLayout;
            satir->setSpacing(ara);
            satirlar->addLayout(satir);
            dolu = -ara;
        }
        satir->addWidget(oge);
        dolu += ara + g;
    }
    if (satir)
        satir->addStretch(1);
    return satirlar;
}

OranliCizim::OranliCizim(Cizim ciz, qreal oran, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _ciz(std::move(ciz))
    , _oran(oran)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSizeF OranliCizim::kutu(QSizeF alan, qreal oran)
{
    if (oran <= 0)
        return alan;
    // Width first: take the whole width and the height it implies. If that is too tall, fit the
    // height instead. For example, an area of 400×300 with ratio 1.1 gives 400×363.6, which is too
    // tall, so the box is 330×300.
    const QSizeF boyut(alan.width(), alan.width() / oran);
    return boyut.height() > alan.height() ? QSizeF(alan.height() * oran, alan.height()) : boyut;
}

void OranliCizim::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    const QSizeF boyut = kutu(size(), _oran);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Centres the box in the widget. The painter gets only the box's size, with its origin at the
    // box's top-left corner.
    p.translate((width() - boyut.width()) / 2, (height() - boyut.height()) / 2);
    _ciz(p, boyut);
}

#pragma once

// Painting helpers of the painter tests: a painter drawn on a plain canvas,
// the TV-sized scene, and colour searches over a region.

#include "tema_test_yardimci.h"

#include "tema/kagit_cizimleri.h"

#include <QPainter>
#include <QRect>

// The painter's picture of the size on a plain page colour (no squares, so
// probes see only what the painter drew).
template <typename Boyayici>
QImage boya(const Boyayici& b, QSize boyut, QRgb zemin = tema::kagit)
{
    QImage resim(boyut, QImage::Format_ARGB32_Premultiplied);
    resim.fill(QColor::fromRgba(zemin));
    QPainter p(&resim);
    b.ciz(p, QSizeF(boyut));
    return resim;
}

// The board on squared paper as the TV shows it: a 1920 × 1080 page at the
// painter's scale with the board's area of the given proportions (width over
// height) as large as fits in 1000 × 900, centred.
template <typename Boyayici>
QImage tvSahnesi(const Boyayici& b, qreal oran, qreal olcek = 2)
{
    QImage resim(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    kagitCiz(p, QSizeF(resim.size()), olcek);
    const qreal y = std::min(900.0, 1000.0 / oran);
    const QSizeF alan(y * oran, y);
    p.translate((1920 - alan.width()) / 2, (1080 - alan.height()) / 2);
    b.ciz(p, alan);
    return resim;
}

// Pixels of the region close to the colour.
inline int renkSay(const QImage& resim, const QRect& bolge, QRgb renk, int pay = 12)
{
    int sayi = 0;
    const QRect r = bolge.intersected(resim.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (renkYakin(resim.pixel(x, y), renk, pay))
                ++sayi;
        }
    }
    return sayi;
}

// The painter drew nothing in the region: every pixel is the page colour.
inline bool bosMu(const QImage& resim, const QRect& bolge, QRgb zemin = tema::kagit)
{
    const QRect r = bolge.intersected(resim.rect());
    return renkSay(resim, r, zemin, 1) == r.width() * r.height();
}

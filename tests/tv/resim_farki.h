#pragma once

#include <QImage>
#include <QRect>

#include <cstdlib>

// The share of pixels that differ clearly between two pictures of one size
// (every other pixel of every other row); 1 for pictures of other sizes.
inline double farkOrani(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 fark = 0;
    for (int y = 0; y < a.height(); y += 2) {
        for (int x = 0; x < a.width(); x += 2) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            fark += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 60;
        }
    }
    return double(fark) / (double(a.width() / 2) * (a.height() / 2));
}

// The pixels of the area whose every channel lies within tolerans of the
// colour's.
inline int renkSayisi(const QImage& resim, QRect alan, QRgb renk, int tolerans = 30)
{
    int n = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x) {
            const QRgb c = resim.pixel(x, y);
            n += std::abs(qRed(c) - qRed(renk)) < tolerans && std::abs(qGreen(c) - qGreen(renk)) < tolerans
                 && std::abs(qBlue(c) - qBlue(renk)) < tolerans;
        }
    return n;
}

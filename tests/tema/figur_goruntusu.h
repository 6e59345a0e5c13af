#pragma once

#include "test_yollari.h"
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

// Pictures the figure tests save for a person to look at.
inline void goruntuKaydet(const QImage& resim, const QString& ad)
{
    const QString klasor = test_yollari::ekranGoruntuleri();
    QDir().mkpath(klasor);
    resim.save(klasor + QLatin1Char('/') + ad + QStringLiteral(".png"));
}

inline QImage bosResim(int g, int y)
{
    QImage resim(g, y, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    return resim;
}

// Colour distance, largest channel difference; alpha must match closely too.
inline int renkFarki(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

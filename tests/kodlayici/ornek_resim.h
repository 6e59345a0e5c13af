#pragma once

// Pictures for the encoder's tests and benchmark: the paper background with
// a board, a block that moves with the frame number, and text, as RGBA bytes.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

inline QImage ornekResim(int g, int y, int kare)
{
    QImage resim(g, y, QImage::Format_RGBA8888);
    resim.fill(QColor(250, 244, 228));
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    const int hucre = y / 5;
    boya.setPen(QPen(QColor(60, 60, 80), qMax(2, y / 180)));
    for (int i = 0; i <= 3; ++i) {
        boya.drawLine(g / 2 - hucre * 3 / 2 + i * hucre, y / 5, g / 2 - hucre * 3 / 2 + i * hucre, y / 5 + 3 * hucre);
        boya.drawLine(g / 2 - hucre * 3 / 2, y / 5 + i * hucre, g / 2 + hucre * 3 / 2, y / 5 + i * hucre);
    }
    boya.fillRect((kare * 7) % (g - hucre), y - hucre, hucre, hucre * 3 / 4, QColor(47, 127, 209));
    boya.setFont(QFont(QStringLiteral("DejaVu Sans"), qMax(8, y / 30)));
    boya.drawText(QRect(0, 0, g, y / 6), Qt::AlignCenter, QStringLiteral("Kare %1 · Sıra Ayşe'de").arg(kare));
    boya.end();
    return resim;
}

inline QByteArray ornekRgba(int g, int y, int kare)
{
    const QImage resim = ornekResim(g, y, kare);
    return QByteArray(reinterpret_cast<const char*>(resim.constBits()), resim.sizeInBytes());
}

/*
 * Encodes a text with libqrencode into a square matrix of dark and light modules, then paints it
 * as black squares on a white square sized to the shorter side. Module edges are rounded to whole
 * units so neighbouring modules meet exactly.
 */
#include "tema/boyayicilar/qr_boyayici.h"

#include <QPainter>

#include <qrencode.h>

#include <cmath>
#include <memory>

QrMatrisi QrMatrisi::olustur(const QString& metin)
{
    const QByteArray bayt = metin.toUtf8();
    // Byte mode keeps the text exactly as written (no case folding, no Kanji).
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeString8bit(bayt.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    QrMatrisi m;
    // A failed encode leaves kenar at 0, which bos() reports and ciz paints as white only.
    if (!kod || kod->width <= 0)
        return m;
    m.kenar = kod->width;
    m.koyu.resize(std::size_t(m.kenar) * std::size_t(m.kenar));
    for (std::size_t i = 0; i < m.koyu.size(); ++i)
        m.koyu[i] = (kod->data[i] & 1) != 0;
    return m;
}

void QrBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal kenar = std::min(boyut.width(), boyut.height());
    if (kenar <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, kenar, kenar), Qt::white);
    const QrMatrisi m = QrMatrisi::olustur(metin);
    const qreal ic = kenar - 2 * bosluk;
    if (!m.bos() && ic > 0) {
        // The inner side, after a margin on each edge, is split into kenar equal modules.
        const qreal modul = ic / m.kenar;
        // Rounded edges: neighbouring modules share them, so no hairline gaps.
        const auto cizgi = [&](int i) { return std::round(bosluk + i * modul); };
        for (int y = 0; y < m.kenar; ++y) {
            for (int x = 0; x < m.kenar; ++x) {
                if (!m.koyu[std::size_t(y) * std::size_t(m.kenar) + std::size_t(x)])
                    continue;
                p.fillRect(QRectF(QPointF(cizgi(x), cizgi(y)), QPointF(cizgi(x + 1), cizgi(y + 1))), Qt::black);
            }
        }
    }
    p.restore();
}

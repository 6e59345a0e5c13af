#pragma once

#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

// The modules of a QR code for a text (byte mode, error correction M), row by
// row from the top-left; true is a dark module. Empty when the text does not
// fit in a QR code.
struct QrMatrisi {
    int kenar = 0;
    std::vector<bool> koyu;

    static QrMatrisi olustur(const QString& metin);
    bool bos() const { return kenar == 0; }
};

// Paints the QR code of a text as a white square of the shortest side with a
// white margin around the modules. Module edges fall on whole pixels of the
// painter, so a camera or a decoder reads the picture at any size. A text that
// can't be encoded paints the white square alone.
struct QrBoyayici {
    const QString metin;
    const qreal bosluk = 10;

    void ciz(QPainter& p, QSizeF boyut) const;
};

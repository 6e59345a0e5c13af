#pragma once

#include <QByteArray>
#include <QSizeF>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

// A decoded vector picture with its own size, replayed at any size without
// parsing again. Shared read-only between caches and painters.
class SvgResim {
public:
    // nullptr when the text is no valid SVG.
    static std::shared_ptr<const SvgResim> coz(const QByteArray& svg);
    ~SvgResim();

    QSizeF boyut() const { return _boyut; }
    // Stretches the picture over the rectangle (no aspect ratio is kept).
    void ciz(QPainter& p, const QRectF& hedef) const;

private:
    explicit SvgResim(std::unique_ptr<QSvgRenderer> cizici);

    std::unique_ptr<QSvgRenderer> _cizici;
    QSizeF _boyut;
};

#pragma once

// A paint device that keeps every text painted on it with its font and
// draws nothing else: what a widget or a painter writes, as it writes it.

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QString>
#include <QTextItem>

#include <climits>
#include <utility>
#include <vector>

// A paint engine that keeps every text written on it with its font and
// draws nothing.
class YaziMotoru : public QPaintEngine {
public:
    YaziMotoru()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& oge) override { yazilar.emplace_back(oge.text(), oge.font()); }
    Type type() const override { return QPaintEngine::User; }

    std::vector<std::pair<QString, QFont>> yazilar;
};

// A device of the size that records the texts painted on it.
class YaziKaydi : public QPaintDevice {
public:
    explicit YaziKaydi(QSize boyut)
        : _boyut(boyut)
    {
    }

    QPaintEngine* paintEngine() const override { return &_motor; }
    const std::vector<std::pair<QString, QFont>>& yazilar() const { return _motor.yazilar; }

protected:
    int metric(PaintDeviceMetric olcu) const override
    {
        switch (olcu) {
        case PdmWidth:
            return _boyut.width();
        case PdmHeight:
            return _boyut.height();
        case PdmWidthMM:
            return _boyut.width() * 254 / 960;
        case PdmHeightMM:
            return _boyut.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize _boyut;
    mutable YaziMotoru _motor;
};

#pragma once

#include <QProxyStyle>

// The standard widgets (buttons, fields, dialogs) in the Material Design 3
// shapes over Fusion, coloured by the theme's palette: stadium-shaped buttons
// (text buttons when flat), underlined (or outlined) fields, and dialogs on the scheme's
// raised surface.
class KagitStili : public QProxyStyle {
    Q_OBJECT
public:
    // A line field with this property true is outlined all round instead of
    // underlined.
    static constexpr const char* cerceveli = "kagitCerceveli";

    KagitStili();

    void polish(QWidget* w) override;
    using QProxyStyle::polish;
    void unpolish(QWidget* w) override;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement eleman, const QStyleOption* secenek, QPainter* p,
                       const QWidget* w = nullptr) const override;
    QSize sizeFromContents(ContentsType tur, const QStyleOption* secenek, const QSize& boyut,
                           const QWidget* w = nullptr) const override;
    int styleHint(StyleHint ipucu, const QStyleOption* secenek = nullptr, const QWidget* w = nullptr,
                  QStyleHintReturn* donus = nullptr) const override;
    int pixelMetric(PixelMetric olcu, const QStyleOption* secenek = nullptr, const QWidget* w = nullptr) const override;
};

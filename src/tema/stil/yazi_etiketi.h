#pragma once

#include "tema/stil/tema.h"

#include <QLabel>

class QTextLayout;

// A label of plain text in a theme text style, line height included: QLabel
// spaces lines by the font's own metrics, this one gives every line the
// style's satirYuksekligi × the font size, the glyphs set in it in proportion
// to the font's ascent and descent. Line height 0 (the body style) keeps
// QLabel's own layout. tema::uygula sets the line height with the font.
class YaziEtiketi : public QLabel {
    Q_OBJECT
public:
    YaziEtiketi(const QString& metin, const tema::YaziStili& stil, QWidget* ebeveyn = nullptr);

    qreal satirYuksekligi() const { return _satirYuksekligi; }
    void satirYuksekligiAyarla(qreal oran);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int genislik) const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    // The height of one line in pixels.
    qreal satirBoyu() const;
    // Lays the text out in lines satirBoyu() apart, wrapped at genislik when
    // the label wraps; answers the number of lines.
    int diz(QTextLayout& dizgi, qreal genislik) const;
    QMargins kenarlar() const;

    qreal _satirYuksekligi = 0;
};

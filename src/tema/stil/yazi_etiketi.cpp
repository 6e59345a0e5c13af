/*
 * Lays out and paints a plain-text label with a fixed line pitch: the style's factor times the
 * font's pixel size. diz builds the QTextLayout that sizeHint, heightForWidth and paintEvent all
 * measure or draw, so the size hints match the painting. With a factor of 0, every override defers
 * to QLabel.
 */
#include "tema/stil/yazi_etiketi.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

YaziEtiketi::YaziEtiketi(const QString& metin, const tema::YaziStili& stil, QWidget* ebeveyn)
    : QLabel(metin, ebeveyn)
{
    // The label shows text() as plain text, the same string that diz lays out.
    setTextFormat(Qt::PlainText);
    tema::uygula(this, stil);
}

void YaziEtiketi::satirYuksekligiAyarla(qreal oran)
{
    _satirYuksekligi = oran;
    // Both calls are needed, because the factor changes the size hints as well as the look.
    updateGeometry();
    update();
}

qreal YaziEtiketi::satirBoyu() const
{
    return _satirYuksekligi * QFontInfo(font()).pixelSize();
}

QMargins YaziEtiketi::kenarlar() const
{
    return contentsMargins() + QMargins(margin(), margin(), margin(), margin());
}

int YaziEtiketi::diz(QTextLayout& dizgi, qreal genislik) const
{
    QString metin = text();
    // QTextLayout breaks lines within one layout on LineSeparator, not on '\n'.
    metin.replace(QLatin1Char('\n'), QChar::LineSeparator);
    dizgi.setText(metin);
    dizgi.setFont(font());
    QTextOption secenek(alignment() & Qt::AlignHorizontal_Mask);
    secenek.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    secenek.setTextDirection(layoutDirection());
    dizgi.setTextOption(secenek);

    const QFontMetricsF fm(font());
    const qreal satir = satirBoyu();
    // Where the baseline falls in a line of that height.
    const qreal taban = fm.ascent() * satir / (fm.ascent() + fm.descent());
    int sayi = 0;
    dizgi.beginLayout();
    for (QTextLine s = dizgi.createLine(); s.isValid(); s = dizgi.createLine(), ++sayi) {
        s.setLineWidth(genislik);
        s.setPosition(QPointF(0, sayi * satir + taban - s.ascent()));
    }
    dizgi.endLayout();
    return sayi;
}

QSize YaziEtiketi::sizeHint() const
{
    if (_satirYuksekligi <= 0)
        return QLabel::sizeHint();
    if (wordWrap()) {
        const int g = QLabel::sizeHint().width();
        return {g, heightForWidth(g)};
    }
    QTextLayout dizgi;
    // A width this large never narrows a line, so the widest line sets the hint.
    const int sayi = diz(dizgi, 1e6);
    qreal g = 0;
    for (int i = 0; i < sayi; ++i)
        g = std::max(g, dizgi.lineAt(i).naturalTextWidth());
    const QMargins k = kenarlar();
    return {int(std::ceil(g)) + k.left() + k.right(), int(std::ceil(sayi * satirBoyu())) + k.top() + k.bottom()};
}

QSize YaziEtiketi::minimumSizeHint() const
{
    if (_satirYuksekligi <= 0)
        return QLabel::minimumSizeHint();
    if (!wordWrap())
        return sizeHint();
    const int g = QLabel::minimumSizeHint().width();
    return {g, heightForWidth(g)};
}

int YaziEtiketi::heightForWidth(int genislik) const
{
    if (_satirYuksekligi <= 0 || !wordWrap())
        return QLabel::heightForWidth(genislik);
    const QMargins k = kenarlar();
    QTextLayout dizgi;
    // The text width excludes the margins on both sides.
    const int sayi = diz(dizgi, genislik - k.left() - k.right());
    return int(std::ceil(sayi * satirBoyu())) + k.top() + k.bottom();
}

void YaziEtiketi::paintEvent(QPaintEvent* olay)
{
    if (_satirYuksekligi <= 0) {
        QLabel::paintEvent(olay);
        return;
    }
    const QRectF alan = QRectF(rect()).marginsRemoved(QMarginsF(kenarlar()));
    QTextLayout dizgi;
    const qreal yukseklik = diz(dizgi, alan.width()) * satirBoyu();
    qreal y = alan.top();
    // The block of lines is placed by the vertical alignment; it sits at the top otherwise.
    if (alignment() & Qt::AlignBottom)
        y = alan.bottom() - yukseklik;
    else if (alignment() & Qt::AlignVCenter)
        y = alan.top() + (alan.height() - yukseklik) / 2;
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    dizgi.draw(&p, QPointF(alan.left(), y));
}

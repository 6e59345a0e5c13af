/*
 * Draws one line of text from a cached measure of the text's advance and the glyph overhang past
 * it. The size hint, the ellipsis width and the fit scale all read that cache. metinAyarla and
 * stilAyarla drop the cache and ask for a new layout. sigdirAyarla only repaints, because the size
 * hint does not depend on fitting.
 */
#include "tema/ogeler/tek_satir_yazi.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

TekSatirYazi::TekSatirYazi(const QString& metin, const tema::YaziStili& stil, Qt::Alignment hiza, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _metin(metin)
    , _stil(stil)
    , _hiza(hiza)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TekSatirYazi::metinAyarla(const QString& metin)
{
    // The same text keeps the cache and skips a relayout.
    if (metin == _metin)
        return;
    _metin = metin;
    _olculen.reset();
    updateGeometry();
    update();
}

void TekSatirYazi::stilAyarla(const tema::YaziStili& stil)
{
    _stil = stil;
    _olculen.reset();
    updateGeometry();
    update();
}

void TekSatirYazi::sigdirAyarla(bool sigdir)
{
    _sigdir = sigdir;
    update();
}

QString TekSatirYazi::gorunen() const
{
    if (_sigdir)
        return _metin;
    const Olcu& olcu = _olcu();
    // The overhang is reserved so a cut text's last glyph stays inside: at width 100 with overhang
    // 6, an advance up to 94 is drawn uncut.
    const qreal yer = width() - olcu.tasma;
    if (olcu.genislik <= yer)
        return _metin;
    return QFontMetricsF(_stil.font).elidedText(_metin, Qt::ElideRight, yer);
}

qreal TekSatirYazi::olcek() const
{
    const Olcu& olcu = _olcu();
    const qreal tam = olcu.genislik + olcu.tasma;
    // Example: advance 190 plus overhang 10 is 200 in a width of 100, giving 0.5. A zero width
    // gives 0, and paintEvent then draws nothing.
    return !_sigdir || tam <= width() ? 1.0 : width() / tam;
}

const TekSatirYazi::Olcu& TekSatirYazi::_olcu() const
{
    if (!_olculen) {
        // Handwriting glyphs reach past their advance (the title font's slant).
        const QFontMetricsF fm(_stil.font);
        const qreal genislik = fm.horizontalAdvance(_metin);
        // The overhang is never negative, plus 5% of the font height as slack: a 40-pixel font
        // adds 2.
        _olculen = Olcu{genislik, std::max(0.0, fm.boundingRect(_metin).right() - genislik) + 0.05 * fm.height()};
    }
    return *_olculen;
}

QSize TekSatirYazi::sizeHint() const
{
    const QFontMetricsF fm(_stil.font);
    // The style's line factor times the pixel size when set, else the font's height; the max below
    // keeps it no shorter than the font.
    const qreal satir = _stil.satirYuksekligi > 0 ? _stil.font.pixelSize() * _stil.satirYuksekligi : fm.height();
    const Olcu& olcu = _olcu();
    return QSizeF(std::ceil(olcu.genislik + olcu.tasma + 1), std::max(satir, fm.height())).toSize();
}

QSize TekSatirYazi::minimumSizeHint() const
{
    // A zero minimum width lets layouts squeeze the widget; the cut or the scale then handles the
    // lack of room.
    return {0, sizeHint().height()};
}

void TekSatirYazi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(_stil.font);
    p.setPen(_stil.renk);
    // A text made to fit shrinks about the line's middle.
    const qreal s = olcek();
    if (s <= 0)
        return;
    // Example: at scale 0.5 and height 40 the origin moves 10 down, so the 20-high scaled line
    // stays centred.
    p.translate(0, height() * (1 - s) / 2);
    p.scale(s, s);
    // The glyphs' overhang stays free on the right.
    p.drawText(QRectF(0, 0, width() / s - _olcu().tasma, height()), int(_hiza | Qt::AlignVCenter | Qt::TextDontClip),
               gorunen());
}

/*
 * Draws the hangman gallows, with a figure that grows with the number of wrong guesses, and the
 * letter boxes of the word games. AsmacaBoyayici turns hata and maxHata into a part count in
 * parca, and ciz draws that many parts. HarfKutu is a fixed-size widget whose paint event hands
 * its letter, colour and size to the static ciz, which can also draw a box into any rectangle.
 */
#include "tema/boyayicilar/kelime_ogeleri.h"

#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/tema.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Only the figure uses this fixed red; the gallows is drawn in renk.
constexpr QRgb figurRengi = tema::kirmizi;

}  // namespace

int AsmacaBoyayici::parca() const
{
    // With no allowed errors there is nothing to spread the parts over, and returning here avoids
    // a division by zero.
    if (maxHata <= 0)
        return 0;
    // Parts grow with the share of errors used, rounded up. With maxHata 8 and hata 3, ceil(2.25)
    // = 3 gives head, body and left arm. More errors than maxHata still stop at 6.
    return std::clamp(int(std::ceil(6.0 * hata / maxHata)), 0, 6);
}

void AsmacaBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal w = boyut.width();
    const qreal h = boyut.height();
    // n turns fractions of the width and height into points, so the gallows stretches with the
    // area. The head's radius uses the height alone so the head stays round.
    const auto n = [w, h](qreal x, qreal y) { return QPointF(x * w, y * h); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);

    p.setPen(tahta_boyayicilari::cizgiKalemi(renk, 5 * olcek));
    p.drawLine(n(0.08, 0.95), n(0.62, 0.95));
    p.drawLine(n(0.2, 0.95), n(0.2, 0.05));
    p.drawLine(n(0.2, 0.05), n(0.62, 0.05));
    p.drawLine(n(0.2, 0.2), n(0.35, 0.05));
    p.drawLine(n(0.62, 0.05), n(0.62, 0.17));

    p.setPen(tahta_boyayicilari::cizgiKalemi(QColor::fromRgba(figurRengi), 5 * olcek));
    const int kac = parca();
    if (kac >= 1)
        p.drawEllipse(n(0.62, 0.25), 0.08 * h, 0.08 * h);
    const QLineF uzuvlar[] = {
        {n(0.62, 0.33), n(0.62, 0.62)},  // body
        {n(0.62, 0.4), n(0.5, 0.53)},    // left arm
        {n(0.62, 0.4), n(0.74, 0.53)},   // right arm
        {n(0.62, 0.62), n(0.52, 0.82)},  // left leg
        {n(0.62, 0.62), n(0.72, 0.82)},  // right leg
    };
    // Part 1 is the head, so limb i belongs to part i + 2. With kac 3, i runs 0..1 and draws the
    // body and left arm.
    for (int i = 0; i + 1 < kac; ++i)
        p.drawLine(uzuvlar[i]);
    p.restore();
}

bool AsmacaBoyayici::yenidenCizilmeli(const AsmacaBoyayici& onceki) const
{
    return hata != onceki.hata || maxHata != onceki.maxHata || renk != onceki.renk;
}

HarfKutu::HarfKutu(std::optional<QString> harf, QColor renk, std::function<void()> dokun, qreal boyut,
                   QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _harf(std::move(harf))
    , _renk(renk)
    , _dokun(std::move(dokun))
{
    boyutAyarla(boyut);
    if (_dokun)
        setCursor(Qt::PointingHandCursor);
}

void HarfKutu::boyutAyarla(qreal boyut)
{
    _boyut = boyut;
    // A box 50 wide becomes 50 × 64.
    setFixedSize(QSizeF(boyut, 1.28 * boyut).toSize());
    update();
}

void HarfKutu::ciz(QPainter& p, const QRectF& r, const std::optional<QString>& harf, QColor renk, qreal boyut)
{
    constexpr qreal cizgi = 3;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline lies inside the box's edge.
    const QRectF ic = r.adjusted(cizgi / 2, cizgi / 2, -cizgi / 2, -cizgi / 2);
    p.setPen(QPen(QColor::fromRgba(harf ? tema::murekkep : tema::griMurekkep), cizgi));
    p.setBrush(harf ? renk : QColor(Qt::white));
    // The corner radius shrinks by the same half stroke, so the outer edge keeps a radius of 8.
    p.drawRoundedRect(ic, 8 - cizgi / 2, 8 - cizgi / 2);
    if (harf) {
        const tema::YaziStili stil = tema::yazi(0.66 * boyut);
        p.setFont(stil.font);
        p.setPen(stil.renk);
        // The letter is centred in the whole r rather than the inset, and its size follows boyut,
        // not r.
        p.drawText(r, Qt::AlignCenter, metin::trBuyuk(*harf));
    }
    p.restore();
}

void HarfKutu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ciz(p, rect(), _harf, _renk, _boyut);
}

// A box without an action leaves taps to what lies below it.
void HarfKutu::mousePressEvent(QMouseEvent* olay)
{
    olay->setAccepted(bool(_dokun));
}

void HarfKutu::mouseReleaseEvent(QMouseEvent* olay)
{
    // The action runs only when the press is released inside the box, so sliding off before
    // lifting cancels the tap.
    if (_dokun && rect().contains(olay->position().toPoint()))
        _dokun();
    else
        olay->ignore();
}

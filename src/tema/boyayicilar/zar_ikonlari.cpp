/*
 * Draws small vector icons in a unit box of about −1..1, picked by string key, plus two card
 * painters that use them or share their look. zarIkonCiz saves the painter, moves and scales it so
 * one icon unit is olcek pixels, and calls the drawing function from a static key table; unknown
 * keys fall back to donusOku. ZarKartlariBoyayici paints, for each die value, a small stack of
 * back cards and a top card that rises and flips as donus goes from 0 to 1. ZarOlayKarti lays out
 * an icon, a title and a text in a fixed-size column. The layout's margins leave room for a
 * blurred shadow, and the widget keeps that shadow as an image that is rebuilt only when the box
 * changes size.
 */
#include "tema/boyayicilar/zar_ikonlari.h"

#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/egriler.h"
#include "tema/stil/tema.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace zar_ikonlari {

namespace {

constexpr QRgb murekkep = tema::murekkep;
constexpr QRgb beyaz = 0xFFFFFFFF;
constexpr QRgb siyah = 0xFF000000;
constexpr QRgb turuncu = 0xFFF39C12;
constexpr QRgb su = 0xFF7FB2E5;
constexpr QRgb koyuSu = 0xFF2874A6;
constexpr QRgb tahta = 0xFFC08A4A;
constexpr QRgb kahve = 0xFF8D5B2B;
constexpr QRgb duvar = 0xFFF7D9B0;
constexpr QRgb sari = tema::acikSari;
constexpr QRgb kirmizi = tema::parlakKirmizi;
constexpr QRgb koyuKirmizi = tema::koyuKirmizi;

using tahta_boyayicilari::renk;

// A line in icon units with round caps and joins.
void cizgi(QPainter& p, const QPainterPath& yol, qreal genislik, QColor c)
{
    // Widths are in icon units because zarIkonCiz has already scaled the painter, so a width of
    // 0.1 at olcek 20 strokes 2 px.
    p.setPen(QPen(c, genislik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
}

// The points are joined as an open polyline: addPolygon does not close it, unlike cokgen.
void cizgi(QPainter& p, std::initializer_list<QPointF> noktalar, qreal genislik, QColor c)
{
    QPainterPath yol;
    yol.addPolygon(QPolygonF(noktalar));
    cizgi(p, yol, genislik, c);
}

// A shape filled, then outlined in ink when kenar > 0.
void doldur(QPainter& p, const QPainterPath& yol, QColor dolgu, qreal kenar = 0)
{
    // The fill goes first so the ink outline, centred on the edge, covers the fill's border.
    p.setPen(Qt::NoPen);
    p.setBrush(dolgu);
    p.drawPath(yol);
    if (kenar > 0)
        cizgi(p, yol, kenar, renk(murekkep));
}

// en and boy are full width and height, while addEllipse takes radii, hence the halving.
QPainterPath oval(QPointF merkez, qreal en, qreal boy)
{
    QPainterPath yol;
    yol.addEllipse(merkez, en / 2, boy / 2);
    return yol;
}

QPainterPath daire(QPointF merkez, qreal r)
{
    return oval(merkez, 2 * r, 2 * r);
}

QPainterPath dikdortgen(QPointF a, QPointF b)
{
    QPainterPath yol;
    yol.addRect(QRectF(a, b));
    return yol;
}

QPainterPath cokgen(std::initializer_list<QPointF> noktalar)
{
    QPainterPath yol;
    yol.addPolygon(QPolygonF(noktalar));
    yol.closeSubpath();
    return yol;
}

// Later shapes cover earlier ones, so the body comes before the neck, the head, the beak and the
// eye.
void kaz(QPainter& p)
{
    doldur(p, oval({0.05, 0.35}, 1.3, 0.8), renk(beyaz), 0.07);
    QPainterPath boyun({-0.35, 0.2});
    boyun.cubicTo({-0.75, 0.05}, {-0.55, -0.55}, {-0.4, -0.6});
    // A wide ink stroke with a narrower one on top leaves an outline of (0.26 − 0.17) / 2 = 0.045
    // units on each side of the neck.
    cizgi(p, boyun, 0.26, renk(murekkep));
    cizgi(p, boyun, 0.17, renk(beyaz));
    doldur(p, daire({-0.4, -0.62}, 0.2), renk(beyaz), 0.06);
    doldur(p, cokgen({{-0.58, -0.66}, {-0.9, -0.55}, {-0.58, -0.52}}), renk(turuncu), 0.04);
    doldur(p, daire({-0.38, -0.66}, 0.04), renk(siyah));
    QPainterPath kanat({0.1, 0.25});
    kanat.quadTo({0.5, 0.1}, {0.62, 0.38});
    kanat.quadTo({0.3, 0.5}, {0.1, 0.25});
    kanat.closeSubpath();
    doldur(p, kanat, renk(0xFFE4DCC8), 0.05);
    cizgi(p, {{-0.1, 0.75}, {-0.1, 0.95}}, 0.08, renk(turuncu));
    cizgi(p, {{0.25, 0.75}, {0.25, 0.95}}, 0.08, renk(turuncu));
}

void kopru(QPainter& p)
{
    // The base rectangle is drawn before the arch so the arch covers its top edge.
    doldur(p, dikdortgen({-1, 0.45}, {1, 0.95}), renk(su, 0.6));
    QPainterPath kemer({-1, 0.35});
    kemer.quadTo({0, -0.7}, {1, 0.35});
    // Two strokes outline the arch: ink 0.34 wide under a 0.22 top, leaving 0.06 on each side.
    cizgi(p, kemer, 0.34, renk(murekkep));
    cizgi(p, kemer, 0.22, renk(tahta));
    // Seven posts at x = i / 3.6, from −0.833 to 0.833. y roughly follows the arch's curve so each
    // post crosses it; at i = 0, y = 0.35 − 0.5025 − 0.05 = −0.2025, and the post runs from
    // −0.3025 to −0.0025.
    for (int i = -3; i <= 3; ++i) {
        const qreal x = i / 3.6;
        const qreal y = 0.35 - (1 - x * x) * 0.67 * 0.75 - 0.05;
        cizgi(p, {{x, y - 0.1}, {x, y + 0.2}}, 0.05, renk(murekkep));
    }
    cizgi(p, {{-1, 0.75}, {1, 0.75}}, 0.05, renk(koyuSu));
}

void han(QPainter& p)
{
    // A five-point outline whose top point is (0, −0.8); the door and the disc are drawn over it.
    doldur(p, cokgen({{-0.8, 0.8}, {-0.8, -0.05}, {0, -0.8}, {0.8, -0.05}, {0.8, 0.8}}), renk(duvar), 0.07);
    doldur(p, dikdortgen({-0.2, 0.25}, {0.2, 0.8}), renk(kahve), 0.05);
    doldur(p, daire({0, -0.15}, 0.17), renk(sari), 0.04);
}

void kuyu(QPainter& p)
{
    doldur(p, dikdortgen({-0.65, -0.2}, {0.65, 0.7}), renk(0xFFB8B2A8), 0.07);
    doldur(p, oval({0, -0.2}, 1.3, 0.4), renk(koyuSu), 0.07);
    cizgi(p, {{-0.55, -0.2}, {-0.55, -0.85}}, 0.09, renk(murekkep));
    cizgi(p, {{0.55, -0.2}, {0.55, -0.85}}, 0.09, renk(murekkep));
    cizgi(p, {{-0.7, -0.85}, {0.7, -0.85}}, 0.09, renk(murekkep));
}

void labirent(QPainter& p)
{
    doldur(p, dikdortgen({-0.85, -0.85}, {0.85, 0.85}), renk(duvar));
    // One open polyline spirals inward, each turn 0.35 tighter (corners at 0.85, 0.5, 0.15).
    // Because it jumps from (0.85, 0.85) to (−0.5, 0.85), the bottom edge between −0.85 and −0.5
    // stays open.
    cizgi(p,
          {{-0.85, 0.85}, {-0.85, -0.85}, {0.85, -0.85}, {0.85, 0.85}, {-0.5, 0.85}, {-0.5, -0.5}, {0.5, -0.5},
           {0.5, 0.5}, {-0.15, 0.5}, {-0.15, -0.15}, {0.15, -0.15}},
          0.09, renk(murekkep));
}

void hapis(QPainter& p)
{
    // The rectangle is kept so that its outline can be drawn after the bars, over their ends.
    const QPainterPath kafes = dikdortgen({-0.85, -0.8}, {0.85, 0.8});
    doldur(p, kafes, renk(0xFF7F8C8D));
    // Seven bars at x = −0.75, −0.5, … 0.75.
    for (int i = -3; i <= 3; ++i)
        cizgi(p, {{0.25 * i, -0.8}, {0.25 * i, 0.8}}, 0.1, renk(0xFF2C3E50));
    cizgi(p, kafes, 0.09, renk(murekkep));
}

void olum(QPainter& p)
{
    doldur(p, daire({0, -0.15}, 0.72), renk(beyaz), 0.07);
    QPainterPath cene;
    cene.addRoundedRect(QRectF(QPointF(-0.38, 0.35), QPointF(0.38, 0.85)), 0.1, 0.1);
    doldur(p, cene, renk(beyaz), 0.07);
    cizgi(p, {{-0.15, 0.5}, {-0.15, 0.85}}, 0.05, renk(murekkep));
    cizgi(p, {{0.15, 0.5}, {0.15, 0.85}}, 0.05, renk(murekkep));
    doldur(p, daire({-0.28, -0.2}, 0.2), renk(siyah));
    doldur(p, daire({0.28, -0.2}, 0.2), renk(siyah));
    doldur(p, cokgen({{0, 0.05}, {-0.1, 0.22}, {0.1, 0.22}}), renk(siyah));
}

void bitis(QPainter& p)
{
    // The pole is drawn first, so the flag's polygon covers its top end.
    cizgi(p, {{-0.5, 0.9}, {-0.5, -0.9}}, 0.1, renk(murekkep));
    doldur(p, cokgen({{-0.5, -0.9}, {0.8, -0.5}, {-0.5, -0.1}}), renk(kirmizi), 0.06);
}

void yilan(QPainter& p)
{
    QPainterPath govde({0.7, 0.85});
    // The body has 25 points: the start and 24 steps with v from 1/24 to 1. x drifts left by 1.4
    // and swings on a sine of 1.5 periods whose size shrinks to 70 % at v = 1. At v = 1, sin 3π =
    // 0 gives (−0.7, −0.65), just under the head at (−0.7, −0.68).
    for (int i = 1; i <= 24; ++i) {
        const qreal v = i / 24.0;
        govde.lineTo(0.7 - 1.4 * v + 0.45 * std::sin(3 * std::numbers::pi * v) * (1 - 0.3 * v), 0.85 - 1.5 * v);
    }
    cizgi(p, govde, 0.34, renk(murekkep));
    cizgi(p, govde, 0.24, renk(koyuKirmizi));
    doldur(p, daire({-0.7, -0.68}, 0.27), renk(koyuKirmizi), 0.06);
    // Two eyes, each a white disc with a smaller dark one in it.
    for (qreal x : {-0.78, -0.62}) {
        doldur(p, daire({x, -0.74}, 0.07), renk(beyaz));
        doldur(p, daire({x, -0.74}, 0.03), renk(siyah));
    }
    const QColor dil = renk(tema::canliKirmizi);
    // The tongue goes down from the head's lower edge, then forks at y = −0.2.
    cizgi(p, {{-0.7, -0.45}, {-0.7, -0.2}}, 0.05, dil);
    cizgi(p, {{-0.7, -0.2}, {-0.78, -0.1}}, 0.05, dil);
    cizgi(p, {{-0.7, -0.2}, {-0.62, -0.1}}, 0.05, dil);
}

void merdiven(QPainter& p)
{
    // Two rails, each leaning 0.6 units right over its 1.8 units of height.
    for (qreal r : {-0.35, 0.35})
        cizgi(p, {{r - 0.3, 0.9}, {r + 0.3, -0.9}}, 0.13, renk(kahve));
    for (int i = 0; i <= 4; ++i) {
        // Rungs sit at y = 0.65, 0.32, −0.01, −0.34, −0.67. s moves each rung right at the rails'
        // slope, counted from the lowest rung; at i = 4, s = (0.65 + 0.67) / 1.8 × 0.6 = 0.44.
        const qreal y = 0.65 - 0.33 * i;
        const qreal s = (0.65 - y) / 1.8 * 0.6;
        cizgi(p, {{s - 0.65, y}, {s + 0.05, y}}, 0.09, renk(tahta));
    }
}

void dama(QPainter& p)
{
    doldur(p, daire({0, 0.35}, 0.65), renk(kirmizi), 0.08);
    cizgi(p, daire({0, 0.35}, 0.38), 0.05, renk(beyaz, 0.5));
    // Seven points make three upward spikes over the disc.
    doldur(p, cokgen({{-0.55, -0.1}, {-0.62, -0.75}, {-0.25, -0.4}, {0, -0.9}, {0.25, -0.4}, {0.62, -0.75}, {0.55, -0.1}}),
           renk(sari), 0.07);
}

void ludo(QPainter& p)
{
    doldur(p, cokgen({{-0.55, 0.85}, {-0.25, -0.1}, {0.25, -0.1}, {0.55, 0.85}}), renk(koyuSu), 0.08);
    doldur(p, daire({0, -0.4}, 0.38), renk(koyuSu), 0.08);
    QPainterPath yay({0.95, -0.9});
    yay.quadTo({0.95, 0.1}, {0.35, 0.3});
    cizgi(p, yay, 0.1, renk(koyuKirmizi));
}

void donusOku(QPainter& p)
{
    // Fallback for unknown keys: an L-shaped stroke ending in a triangle at its lower end.
    cizgi(p, {{0.7, -0.6}, {-0.5, -0.6}, {-0.5, 0.5}}, 0.16, renk(koyuKirmizi));
    doldur(p, cokgen({{-0.85, 0.3}, {-0.5, 0.85}, {-0.15, 0.3}}), renk(koyuKirmizi));
}

using Cizim = void (*)(QPainter&);

// Built once, on first use, as a function-local static. Its keys are the strings callers pass to
// zarIkonCiz.
const QHash<QString, Cizim>& ikonlar()
{
    static const QHash<QString, Cizim> tablo = {
        {QStringLiteral("kaz"), kaz},         {QStringLiteral("kopru"), kopru},
        {QStringLiteral("han"), han},         {QStringLiteral("kuyu"), kuyu},
        {QStringLiteral("labirent"), labirent}, {QStringLiteral("hapis"), hapis},
        {QStringLiteral("olum"), olum},       {QStringLiteral("bitis"), bitis},
        {QStringLiteral("yilan"), yilan},     {QStringLiteral("merdiven"), merdiven},
        {QStringLiteral("dama"), dama},       {QStringLiteral("ludo"), ludo},
    };
    return tablo;
}

}  // namespace

void zarIkonCiz(QPainter& p, const QString& anahtar, QPointF merkez, qreal olcek)
{
    // save/restore keeps the translation, scale and render hint from leaking to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(merkez);
    // With this scale the −1..1 box spans 2 × olcek pixels around merkez.
    p.scale(olcek, olcek);
    // value() with a default returns donusOku for any missing key, so every call draws something.
    ikonlar().value(anahtar, donusOku)(p);
    p.restore();
}

}  // namespace zar_ikonlari

namespace {

// Paints a card at scale k with its bottom centre at (cx, alt): the back or
// the face with the value.
void zarKartiCiz(QPainter& p, double cx, double alt, double k, double yatayOlcek, bool yuz, int deger)
{
    // The card is 46 × 58 at k = 1. alt is its bottom, so the origin moves to its centre at alt −
    // h/2. The scale comes after the translation, so the card narrows about its own centre, which
    // gives the flip.
    const double w = 46 * k, h = 58 * k;
    p.save();
    p.translate(cx, alt - h / 2);
    p.scale(yatayOlcek, 1);
    QRectF kutu(-w / 2, -h / 2, w, h);
    p.setPen(QPen(QColor(tema::murekkep), 3));
    // yuz picks the face or back brush; only the face gets the value.
    p.setBrush(QColor(yuz ? tema::kartYuzu : tema::kartSirti));
    p.drawRoundedRect(kutu, 8, 8);
    if (yuz) {
        p.setFont(tema::baslikYazi(34).font);
        p.setPen(QColor(tema::uyariKirmizisi));
        p.drawText(kutu, Qt::AlignCenter, QString::number(deger));
    }
    p.restore();
}

}  // namespace

void ZarKartlariBoyayici::ciz(QPainter& p) const
{
    // c is the turn: 0 until x = 0.3 and 1 from x = 0.6. The width yatay is |c − 0.5| × 2, kept at
    // least 0.05 so the card never vanishes. At x = 0.45, c = 0.5 and yatay is 0.05; the face
    // shows from that point on.
    const double x = std::clamp(donus, 0.0, 1.0);
    const double e = kupCikis(x);
    const double c = std::clamp((x - 0.3) / 0.3, 0.0, 1.0);
    const double yatay = std::clamp(std::abs(c - 0.5) * 2, 0.05, 1.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < zarlar.size(); ++i) {
        // Columns are 58 px apart with the first centre at 25, matching the 58 px per die in
        // boyut.
        const double cx = double(i) * 58.0 + 25;
        const double alt = 64;
        // Three backs at 0.92 scale, each 2.5 px higher than the last; the highest is drawn last,
        // over the others.
        for (double asagi : {5.0, 2.5, 0.0})
            zarKartiCiz(p, cx, alt + asagi, 0.92, 1, false, 0);
        // The top card's bottom is alt − 6e + 14(1 − e): 78 when e is 0 and 58 when e is 1.
        zarKartiCiz(p, cx, alt - 6 * e + 14 * (1 - e), 1, yatay, c >= 0.5, zarlar[i]);
    }
    p.restore();
}

QSize ZarKartlariBoyayici::boyut(std::size_t zarSayisi)
{
    // An empty row still takes a line's height.
    if (zarSayisi == 0)
        return {0, 66};
    return {int(zarSayisi) * 58, 64};
}

void ZarIkonBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    // The icon spans −1..1, so half the shorter side is the scale, and 0.95 leaves a rim. A 100 ×
    // 60 canvas gives olcek 28.5: an icon 57 px across, centred at (50, 30).
    zar_ikonlari::zarIkonCiz(p, ikon, QPointF(boyut.width() / 2, boyut.height() / 2),
                             0.95 * std::min(boyut.width(), boyut.height()) / 2);
}

// ------------------------------------------------------------------ event card

namespace {

constexpr QRgb iyiRenk = 0xFF2E8B57;
constexpr QRgb kotuRenk = tema::koyuKirmizi;
constexpr QRgb golgeRengi = 0x55000000;
constexpr qreal golgeBulanikligi = 18;
constexpr qreal golgeKaymasi = 6;

// The blur radius of a shadow as a Gaussian's deviation, as design tools
// convert it.
qreal sapma(qreal bulaniklik)
{
    // At golgeBulanikligi 18 and scale 1 this gives 18 × 0.57735 + 0.5 ≈ 10.89.
    return bulaniklik * 0.57735 + 0.5;
}

// Three box blurs of radius r across and down approximate a Gaussian.
void kutuBulaniklastir(QImage& resim, int r)
{
    if (r <= 0)
        return;
    const int g = resim.width();
    const int y = resim.height();
    std::vector<quint32> satir;
    // One running-sum pass over a line of pixels. The line is copied into satir first so writes do
    // not change the neighbours still to be read. Pixels past either end count as 0, so edges fade
    // out. Each 8-bit channel is summed separately and divided, with truncation, by the window 2r
    // + 1.
    const auto gec = [&](int uzunluk, auto oku, auto yaz) {
        satir.resize(std::size_t(uzunluk));
        for (int i = 0; i < uzunluk; ++i)
            satir[std::size_t(i)] = oku(i);
        int toplam[4] = {};
        const auto kanal = [](quint32 v, int k) { return int((v >> (8 * k)) & 0xFF); };
        const auto deger = [&](int i) { return i < 0 || i >= uzunluk ? 0u : satir[std::size_t(i)]; };
        // The window for i = 0 covers −r..r; with r = 2 that includes two outside zeros.
        for (int i = -r; i <= r; ++i) {
            for (int k = 0; k < 4; ++k)
                toplam[k] += kanal(deger(i), k);
        }
        const int pencere = 2 * r + 1;
        for (int i = 0; i < uzunluk; ++i) {
            quint32 v = 0;
            for (int k = 0; k < 4; ++k)
                v |= quint32(toplam[k] / pencere) << (8 * k);
            yaz(i, v);
            // The window slides one pixel: it adds the pixel at i + r + 1 and drops the one at i −
            // r.
            for (int k = 0; k < 4; ++k)
                toplam[k] += kanal(deger(i + r + 1), k) - kanal(deger(i - r), k);
        }
    };
    // Three rounds, each first along every row and then down every column.
    for (int tur = 0; tur < 3; ++tur) {
        for (int j = 0; j < y; ++j) {
            // Each pixel is read as a quint32, which needs a 32-bit format such as the
            // ARGB32_Premultiplied image golgeResmi makes.
            auto* s = reinterpret_cast<quint32*>(resim.scanLine(j));
            gec(g, [s](int i) { return s[i]; }, [s](int i, quint32 v) { s[i] = v; });
        }
        for (int i = 0; i < g; ++i) {
            gec(y, [&](int j) { return reinterpret_cast<const quint32*>(resim.constScanLine(j))[i]; },
                [&](int j, quint32 v) { reinterpret_cast<quint32*>(resim.scanLine(j))[i] = v; });
        }
    }
}

// Room around the box for the shadow: its blur and its drop.
qreal golgePayi(qreal olcek)
{
    // The margin is three deviations: at scale 1, ceil(3 × 10.89) = 33 px.
    return std::ceil(3 * sapma(golgeBulanikligi * olcek));
}

// The soft shadow of a rounded box of the size, with the margin its blur
// takes on each side.
QImage golgeResmi(QSizeF boyut, qreal yaricap, qreal olcek)
{
    const qreal s = sapma(golgeBulanikligi * olcek);
    const int pay = int(std::ceil(3 * s));
    // The image is the box plus pay on every side; the box is painted at (pay, pay) so the blur
    // has room to spread.
    QImage golge(boyut.toSize() + QSize(2 * pay, 2 * pay), QImage::Format_ARGB32_Premultiplied);
    golge.fill(Qt::transparent);
    {
        QPainter gp(&golge);
        gp.setRenderHint(QPainter::Antialiasing);
        gp.setPen(Qt::NoPen);
        gp.setBrush(QColor::fromRgba(golgeRengi));
        gp.drawRoundedRect(QRectF(QPointF(pay, pay), boyut), yaricap, yaricap);
    }
    // The box radius is the rounded deviation: 11 px at scale 1.
    kutuBulaniklastir(golge, int(std::lround(s)));
    return golge;
}

// Where the shadow's picture goes for the box.
QPointF golgeYeri(const QRectF& kutu, qreal olcek)
{
    const qreal pay = golgePayi(olcek);
    // Going pay left and up lines the box in the image up with kutu; the shadow is then dropped by
    // golgeKaymasi × olcek.
    return kutu.topLeft() + QPointF(-pay, golgeKaymasi * olcek - pay);
}

// The icon in its square.
class IkonOgesi : public QWidget {
public:
    IkonOgesi(const QString& ikon, qreal kenar)
        : _boyayici{ikon}
    {
        setFixedSize(QSizeF(kenar, kenar).toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The icon fills the whole fixed square.
        _boyayici.ciz(p, size());
    }

private:
    ZarIkonBoyayici _boyayici;
};


}  // namespace

ZarOlayKarti::ZarOlayKarti(const QString& ikon, const QString& baslik, const QString& metin, bool iyi, qreal olcek,
                           QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _iyi(iyi)
    , _olcek(olcek)
{
    const qreal s = olcek;
    // The labels have no parent here; adding them to the layout below makes them children of this
    // widget.
    auto* baslikEtiketi = new QLabel(baslik);
    tema::YaziStili baslikStili = tema::baslikYazi(26 * s);
    // vurgu reads _iyi, which the initialiser list has already set.
    baslikStili.renk = vurgu();
    tema::uygula(baslikEtiketi, baslikStili);
    auto* metinEtiketi = new QLabel(metin);
    tema::uygula(metinEtiketi, tema::yazi(19 * s));
    for (QLabel* e : {baslikEtiketi, metinEtiketi})
        e->setAlignment(Qt::AlignCenter);

    auto* sutun = new QVBoxLayout(this);
    const qreal pay = golgePayi(s);
    // Each side gets the shadow margin plus padding, and the bottom also gets the shadow's drop;
    // kutu() subtracts the same pay and drop.
    sutun->setContentsMargins(qRound(pay + 22 * s), qRound(pay + 14 * s), qRound(pay + 22 * s),
                              qRound(pay + 14 * s + golgeKaymasi * s));
    sutun->setSpacing(0);
    // SetFixedSize makes the widget take the layout's size hint, so the card fits its contents.
    sutun->setSizeConstraint(QLayout::SetFixedSize);
    sutun->addWidget(new IkonOgesi(ikon, 120 * s), 0, Qt::AlignHCenter);
    sutun->addSpacing(qRound(6 * s));
    sutun->addWidget(baslikEtiketi, 0, Qt::AlignHCenter);
    sutun->addSpacing(qRound(2 * s));
    sutun->addWidget(metinEtiketi, 0, Qt::AlignHCenter);
}

QColor ZarOlayKarti::vurgu() const
{
    return QColor::fromRgba(_iyi ? iyiRenk : kotuRenk);
}

QRectF ZarOlayKarti::kutu() const
{
    const qreal pay = golgePayi(_olcek);
    // With olcek 1 and a 400 × 300 widget, the box is at (33, 33) and is 334 × 228.
    return QRectF(rect()).adjusted(pay, pay, -pay, -pay - golgeKaymasi * _olcek);
}

void ZarOlayKarti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF k = kutu();
    const qreal yaricap = 20 * _olcek;
    // The blur costs tens of milliseconds at the TV's scale: kept while the box keeps its size.
    if (_golge.isNull() || _golgeBoyu != k.size()) {
        // The size is compared exactly, so any change of the box size rebuilds the image.
        _golge = golgeResmi(k.size(), yaricap, _olcek);
        _golgeBoyu = k.size();
    }
    // The shadow goes first so the box covers its inner part.
    p.drawImage(golgeYeri(k, _olcek), _golge);
    // The corner radius also shrinks by half the pen width, so the stroke's outer edge keeps the
    // radius yaricap.
    const qreal kenar = 4 * _olcek;
    p.setPen(QPen(vurgu(), kenar));
    p.setBrush(QColor::fromRgba(tema::kartZemini));
    // The border lies inside the box.
    p.drawRoundedRect(k.adjusted(kenar / 2, kenar / 2, -kenar / 2, -kenar / 2), yaricap - kenar / 2,
                      yaricap - kenar / 2);
}

/*
 * Painting helpers shared by the board painters: seat colours, centred text, pens, halos, colour
 * blending, circles and rings, and mapping points to cells of a square board. dizili keeps
 * recently laid-out lines in a most-recently-used list that ortaliYaz and yaziKutusu both read.
 * saydamCiz fades a drawing as one layer through an offscreen image. pikselleCiz and
 * SabitResim::ciz leave the painter with only a whole-pixel shift, and SabitResim also caches its
 * renders per size, fractional placement and key. bitisNabzi gives the end-of-game pulse.
 */
#include "tema/boyayicilar/tahta_boyayicilari.h"

#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace tahta_boyayicilari {

QColor koltukRengi(const OyuncuListesi& oyuncular, int koltuk)
{
    // A negative or too large seat, or an empty entry, gets bosKoltukRengi.
    if (koltuk < 0 || koltuk >= int(oyuncular.size()) || !oyuncular[std::size_t(koltuk)])
        return QColor::fromRgba(bosKoltukRengi);
    return QColor::fromRgba(oyuncuRengi(oyuncular[std::size_t(koltuk)]->renk));
}

QColor koltukRengi(const OyunGorunumu& gorunum, int koltuk)
{
    return koltukRengi(gorunum.oyuncular(), koltuk);
}

void ortaliYaz(QPainter& p, const QString& metin, QPointF merkez, qreal boyut, QColor renk)
{
    ortaliYaz(p, metin, merkez, tema::baslikYazi(boyut).font, renk);
}

namespace {

// A line laid out once: every frame of a board writes the same labels, and
// shaping a text (an emoji's advance is read from its picture) costs more
// than drawing it.
struct DiziliYazi {
    QString metin;
    QFont font;
    int dpi;
    std::unique_ptr<QTextLayout> dizgi;
    QSizeF kutu;
};

const DiziliYazi& dizili(const QString& metin, const QFont& f, const QPaintDevice* cihaz)
{
    // The latest few, the last used last (painting happens on the one UI thread).
    static std::vector<DiziliYazi> yazilar;
    // Without a device the dpi key is 0. The key is dpi, text and font, since layouts made for
    // different devices differ.
    const int dpi = cihaz ? cihaz->logicalDpiY() : 0;
    const auto bulunan = std::find_if(yazilar.begin(), yazilar.end(), [&](const DiziliYazi& y) {
        return y.dpi == dpi && y.metin == metin && y.font == f;
    });
    if (bulunan != yazilar.end()) {
        // A hit is rotated to the back, so the front always holds the least recently used entry.
        // That entry is the one dropped once 96 are kept.
        std::rotate(bulunan, bulunan + 1, yazilar.end());
        return yazilar.back();
    }
    constexpr std::size_t tutulan = 96;
    // The returned reference lasts only until the next call, because the next insertion can erase
    // from the front or reallocate.
    if (yazilar.size() >= tutulan)
        yazilar.erase(yazilar.begin());
    auto dizgi = std::make_unique<QTextLayout>(metin, f, cihaz);
    QTextOption secenek;
    // Fixed direction and no wrapping give a single line, so the box is its natural width by its
    // line height.
    secenek.setTextDirection(Qt::LeftToRight);
    secenek.setWrapMode(QTextOption::NoWrap);
    dizgi->setTextOption(secenek);
    dizgi->beginLayout();
    QTextLine satir = dizgi->createLine();
    dizgi->endLayout();
    const QSizeF kutu(satir.naturalTextWidth(), satir.height());
    yazilar.push_back({metin, f, dpi, std::move(dizgi), kutu});
    return yazilar.back();
}

}  // namespace

void ortaliYaz(QPainter& p, const QString& metin, QPointF merkez, const QFont& f, QColor renk)
{
    // Empty text draws nothing and touches no cache.
    if (metin.isEmpty())
        return;
    // Laid out first, then placed by its own box so that the box is centred.
    const DiziliYazi& yazi = dizili(metin, f, p.device());
    p.save();
    p.setPen(renk);
    // The layout's top-left is the centre minus half the box.
    yazi.dizgi->draw(&p, merkez - QPointF(yazi.kutu.width() / 2, yazi.kutu.height() / 2));
    p.restore();
}

QSizeF yaziKutusu(QPainter& p, const QString& metin, const QFont& font)
{
    return dizili(metin, font, p.device()).kutu;
}

QPen cizgiKalemi(QColor renk, qreal genislik)
{
    QPen kalem(renk, genislik, Qt::SolidLine, Qt::RoundCap);
    return kalem;
}

void kazananHalkasi(QPainter& p, QPointF merkez, qreal yaricap, qreal guc, qreal olcek)
{
    if (guc <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor dolgu = QColor::fromRgba(haleDolgusu);
    // The fill alpha is 0.45 × strength and the outline alpha is the strength, both capped at 1.
    // Example: strength 0.5 gives 0.225 and 0.5.
    dolgu.setAlphaF(float(std::min(1.0, 0.45 * guc)));
    p.setPen(Qt::NoPen);
    p.setBrush(dolgu);
    p.drawEllipse(merkez, yaricap, yaricap);
    QColor cizgi = QColor::fromRgba(haleCizgisi);
    cizgi.setAlphaF(float(std::min(1.0, guc)));
    p.setBrush(Qt::NoBrush);
    p.setPen(cizgiKalemi(cizgi, 4 * olcek));
    p.drawEllipse(merkez, yaricap, yaricap);
    p.restore();
}

QColor renk(QRgb argb, qreal opaklik)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(opaklik));
    return c;
}

QColor opakKarisim(QColor alt, QColor ust, qreal opaklik)
{
    // The blend uses integer channels with rounding, giving an opaque result. Example: opacity 0.5
    // gives a = 128, and white over black gives (255·128 + 127) / 255 = 128.
    const int a = qRound(std::clamp(opaklik, 0.0, 1.0) * 255);
    const auto kanal = [a](int u, int z) { return (u * a + z * (255 - a) + 127) / 255; };
    return QColor(kanal(ust.red(), alt.red()), kanal(ust.green(), alt.green()), kanal(ust.blue(), alt.blue()));
}

void disk(QPainter& p, QPointF merkez, qreal r, const QBrush& dolgu)
{
    // disk and halka leave their pen and brush set on the painter.
    p.setPen(Qt::NoPen);
    p.setBrush(dolgu);
    p.drawEllipse(merkez, r, r);
}

void halka(QPainter& p, QPointF merkez, qreal rx, qreal ry, const QPen& kalem)
{
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(merkez, rx, ry);
}

qreal uzaklik(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

namespace {

// The cell of a coordinate, with lines at k · c: a point on line k is in cell
// k even where the division rounds just below k (or just above, before it).
int hucreSirasi(qreal x, qreal c, int n)
{
    int i = int(std::floor(x / c));
    if (i * c > x)
        --i;
    else if ((i + 1) * c <= x)
        ++i;
    // The clamp keeps a point on the far edge in the last cell.
    return std::clamp(i, 0, n - 1);
}

}  // namespace

std::optional<std::pair<int, int>> karedeHucre(QPointF yer, QSizeF boyut, int n)
{
    const qreal s = std::min(boyut.width(), boyut.height());
    // Points outside [0, s) on either axis, where s is the shorter side, are not on the board.
    if (!(yer.x() >= 0 && yer.y() >= 0 && yer.x() < s && yer.y() < s))
        return std::nullopt;
    return std::pair{hucreSirasi(yer.x(), s / n, n), hucreSirasi(yer.y(), s / n, n)};
}

std::optional<int> karedeIndeks(QPointF yer, QSizeF boyut, int n)
{
    const auto hucre = karedeHucre(yer, boyut, n);
    if (!hucre)
        return std::nullopt;
    // Row-major: row · n + column.
    return hucre->second * n + hucre->first;
}

void saydamCiz(QPainter& p, const QRectF& alan, qreal opaklik, const std::function<void(QPainter&)>& cizim)
{
    // Zero opacity or an empty area draws nothing; full opacity draws directly with no layer.
    if (opaklik <= 0 || alan.isEmpty())
        return;
    if (opaklik >= 1) {
        cizim(p);
        return;
    }
    const QTransform& t = p.worldTransform();
    // The layer is rendered at the painter's x-scale times the device pixel ratio, floored at
    // 0.01. It is drawn at that ratio so its logical size matches the area.
    const qreal k = std::max<qreal>(std::hypot(t.m11(), t.m12()), 0.01) * p.device()->devicePixelRatioF();
    // Two spare pixels keep the rounded-down size from cutting off the right and bottom edges.
    QImage katman((alan.size() * k).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    katman.setDevicePixelRatio(k);
    katman.fill(Qt::transparent);
    {
        QPainter kp(&katman);
        kp.translate(-alan.topLeft());
        cizim(kp);
    }
    p.save();
    // Fading the finished layer, not each stroke, stops overlapping parts from showing through one
    // another.
    p.setOpacity(p.opacity() * opaklik);
    p.drawImage(alan.topLeft(), katman);
    p.restore();
}

void pikselleCiz(QPainter& p, const QImage& resim)
{
    // The device transform holds a capture's scale too (the painter's
    // system transform): the world transform that leaves only the shift.
    const QTransform t = p.deviceTransform();
    p.save();
    // The product sets the device transform to exactly the rounded translation, so each image
    // pixel lands on one device pixel.
    p.setWorldTransform(QTransform::fromTranslate(std::round(t.dx()), std::round(t.dy())) * t.inverted()
                        * p.worldTransform());
    p.drawImage(QPoint(0, 0), resim);
    p.restore();
}

void SabitResim::ciz(QPainter& p, QSizeF boyut, const Anahtar& anahtar, const std::function<void(QPainter&)>& cizim)
{
    const QTransform t = p.deviceTransform();
    // Rotation, shear, mirroring, a device pixel ratio other than 1 or partial opacity fall back
    // to drawing directly without the cache.
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0 || p.device()->devicePixelRatioF() != 1
        || p.opacity() != 1) {
        cizim(p);
        return;
    }
    const QPoint taban(int(std::floor(t.dx())), int(std::floor(t.dy())));
    // The device transform is split into a whole-pixel base and the scale plus fractional offset.
    // Only the latter is baked into the image, so moving by whole pixels reuses a cached image.
    const QTransform yer(t.m11(), 0, 0, t.m22(), t.dx() - taban.x(), t.dy() - taban.y());
    auto kayit = std::find_if(_kayitlar.begin(), _kayitlar.end(), [&](const Kayit& k) {
        return k.boyut == boyut && k.yer == yer && k.anahtar == anahtar;
    });
    if (kayit == _kayitlar.end()) {
        // Cache entries are kept most-recently-used at the back, so at _tutulan entries the front,
        // least recently used one is dropped.
        if (_kayitlar.size() >= _tutulan)
            _kayitlar.erase(_kayitlar.begin());
        const QRectF alan = yer.mapRect(QRectF(QPointF(0, 0), boyut));
        // The image reaches from the origin to the mapped area's far corner, so the fractional
        // offset stays inside it.
        QImage resim(QSize(int(std::ceil(alan.right())), int(std::ceil(alan.bottom()))),
                     QImage::Format_ARGB32_Premultiplied);
        resim.fill(Qt::transparent);
        {
            QPainter q(&resim);
            q.setRenderHints(p.renderHints());
            q.setTransform(yer);
            cizim(q);
        }
        _kayitlar.push_back({std::move(resim), boyut, yer, anahtar});
        kayit = _kayitlar.end() - 1;
    } else {
        std::rotate(kayit, kayit + 1, _kayitlar.end());
        kayit = _kayitlar.end() - 1;
    }
    // Only the whole-pixel shift is left to the painter.
    p.save();
    // As in pikselleCiz, this leaves only the whole-pixel base translation as the device
    // transform.
    p.setWorldTransform(QTransform::fromTranslate(taban.x(), taban.y()) * t.inverted() * p.worldTransform());
    p.drawImage(QPoint(0, 0), kayit->resim);
    p.restore();
}

double bitisNabzi(int bitisMs)
{
    // Outside 0–4499 ms there is no pulse.
    if (bitisMs < 0 || bitisMs > 4499)
        return 0;
    // A 1.8 Hz sine shifted by −π/2 starts at 0 at time 0 and first peaks at about 278 ms (1 / 3.6
    // s).
    return 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 1.8 * bitisMs / 1000.0 - std::numbers::pi / 2);
}

}  // namespace tahta_boyayicilari

#include "tema/karakter/karakter_boy.h"

#include "altyapi/varliklar.h"
#include "ortak/karakter.h"
#include "ortak/renk_paletleri.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/karakter/karakter_govdesi.h"
#include "tema/karakter/svg_resim.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

constexpr int tenOzelligi = 0;
constexpr int ustOzelligi = 11;
constexpr int altTurOzelligi = 14;
constexpr int altRenkOzelligi = 15;

QColor paletten(const auto& palet, int deger)
{
    return QColor::fromRgba(renk_paletleri::sec(palet, deger));
}

GovdeCizici govde(const std::optional<Karakter>& karakter, const Hareket& hareket)
{
    if (!karakter)
        return {hareket, QColor::fromRgba(renk_paletleri::ten[0]), QColor::fromRgba(renk_paletleri::kumas[1]),
                QColor::fromRgba(renk_paletleri::alt[0]), 0};
    const auto& d = karakter->degerler;
    return {hareket, paletten(renk_paletleri::ten, d[tenOzelligi]), paletten(renk_paletleri::kumas, d[ustOzelligi]),
            paletten(renk_paletleri::alt, d[altRenkOzelligi]), d[altTurOzelligi]};
}

// Pictures of the element form, decoded on first use. A preset that fails to
// load stays empty, so a missing file is not read again on every frame.
std::shared_ptr<const SvgResim> basResmi(qint64 basKodu)
{
    static QHash<qint64, std::shared_ptr<const SvgResim>> tablo;
    auto bulunan = tablo.find(basKodu);
    if (bulunan == tablo.end()) {
        const auto metin = Karakter::svgKoddan(basKodu, false, false);
        bulunan = tablo.insert(basKodu, metin ? SvgResim::coz(metin->toUtf8()) : nullptr);
    }
    return *bulunan;
}

std::shared_ptr<const SvgResim> hazirResim(int n)
{
    static QHash<int, std::shared_ptr<const SvgResim>> tablo;
    auto bulunan = tablo.find(n);
    if (bulunan == tablo.end()) {
        const auto veri = Varliklar::ben().oku(QStringLiteral("assets/avatars/a%1.svg").arg(n));
        bulunan = tablo.insert(n, veri ? SvgResim::coz(*veri) : nullptr);
    }
    return *bulunan;
}

// Draws a part of a figure from its picture, made on first use at the
// painter's scale and at its place within a device pixel (to an eighth), and
// put down pixel for pixel: an animated figure shows the same parts frame
// after frame, and drawing them anew (their curves flattened and stroked, the
// head's vector picture replayed) cost most of each frame. alan bounds the
// part in the painter's coordinates, which must not rotate; ad names the
// part and everything ciz draws it from. Up to 8 MB are kept, least recently
// used first out.
void tutulanCiz(QPainter& p, const QRectF& alan, const QString& ad, const std::function<void(QPainter&)>& ciz)
{
    static QCache<QString, QImage> tablo(8192);  // KB
    const QTransform t = p.deviceTransform();
    const QRectF cihazda = t.mapRect(alan);
    const QPoint tam(int(std::floor(cihazda.left())), int(std::floor(cihazda.top())));
    const QPointF kesir(std::round((cihazda.left() - tam.x()) * 8) / 8, std::round((cihazda.top() - tam.y()) * 8) / 8);
    const QSize boyut(int(std::ceil(cihazda.width() + kesir.x())) + 1,
                      int(std::ceil(cihazda.height() + kesir.y())) + 1);
    const QString anahtar = QStringLiteral("%1|%2,%3|%4,%5")
                                .arg(ad)
                                .arg(t.m11(), 0, 'f', 4)
                                .arg(t.m22(), 0, 'f', 4)
                                .arg(kesir.x())
                                .arg(kesir.y());
    const QImage* resim = tablo.object(anahtar);
    if (!resim) {
        auto* yeni = new QImage(boyut, QImage::Format_ARGB32_Premultiplied);
        yeni->fill(Qt::transparent);
        QPainter r(yeni);
        r.setRenderHints(p.renderHints());
        r.translate(kesir);
        r.scale(t.m11(), t.m22());
        r.translate(-alan.topLeft());
        ciz(r);
        r.end();
        yeni->setDevicePixelRatio(p.device()->devicePixelRatioF());
        resim = yeni;
        tablo.insert(anahtar, yeni, std::max<qsizetype>(1, yeni->sizeInBytes() / 1024));
        resim = tablo.object(anahtar);
        if (!resim) {
            // Larger than the whole store: drawn as it is.
            ciz(p);
            return;
        }
    }
    // The painter's own base (the widget's place, the pixel ratio) stays.
    const QTransform taban = p.worldTransform().inverted() * t;
    p.save();
    p.setWorldTransform(QTransform());
    p.drawImage(taban.inverted().map(QPointF(tam)), *resim);
    p.restore();
}

}  // namespace

KarakterBoy::KarakterBoy(qint64 kod, int ms, KarakterPoz poz, double boy, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _kod(kod)
    , _ms(ms)
    , _poz(poz)
    , _boy(boy)
    , _tasma(
          this, [this] { return tasmaPayi(_boy); },
          [this](QPainter& p) { ciz(p, _kod, _ms, _poz, _boy); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    boyutuUygula();
}

void KarakterBoy::ayarla(qint64 kod, int ms, KarakterPoz poz)
{
    if (kod == _kod && ms == _ms && poz == _poz)
        return;
    _kod = kod;
    _ms = ms;
    _poz = poz;
    _tasma.guncelle();
}

void KarakterBoy::boyutuUygula()
{
    setFixedSize(kutuBoyutu(_boy).toSize());
}

void KarakterBoy::ciz(QPainter& p, qint64 kod, int ms, KarakterPoz poz, double boy)
{
    ciz(p, kod, Hareket::hesapla(poz, ms / 1000.0), poz, boy);
}

void KarakterBoy::ciz(QPainter& p, qint64 kod, const Hareket& hareket, KarakterPoz poz, double boy)
{
    cizTutarak(p, kod, hareket, poz, boy, false);
}

void KarakterBoy::tutulanlardanCiz(QPainter& p, qint64 kod, const Hareket& hareket, KarakterPoz poz, double boy)
{
    cizTutarak(p, kod, hareket, poz, boy, !p.deviceTransform().isRotating() && hareket.basEgimi == 0);
}

void KarakterBoy::cizTutarak(QPainter& p, qint64 kod, const Hareket& hareket, KarakterPoz poz, double boy, bool tutarak)
{
    const auto karakter = Karakter::koddan(kod);
    const double L = hareket.ziplama;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(boy / 208.0, boy / 208.0);
    const GovdeCizici govdesi = govde(karakter, hareket);
    if (tutarak) {
        // Under the arms the body moves only with its legs and its bob.
        const QString ad = QStringLiteral("govde %1 %2 %3 %4 %5 %6")
                               .arg(kod)
                               .arg(L)
                               .arg(hareket.ayakAcikligi)
                               .arg(hareket.ayakKalkisi)
                               .arg(hareket.solAyak.value_or(-1))
                               .arg(hareket.sagAyak.value_or(-1));
        tutulanCiz(p, QRectF(-16, -16, 130 + 32, 208 + 32), ad, [&](QPainter& r) { govdesi.kollarsizCiz(r); });
        if (hareket.alkisKapanis == 0) {
            // An arm hangs from its shoulder, in a square a hand's reach
            // around it, the same picture at any bob.
            for (const int kol : {0, 1}) {
                constexpr double erisim = 38 + 9;
                const QRectF alan(govdesi.omuz(kol) - QPointF(erisim, erisim), QSizeF(2 * erisim, 2 * erisim));
                const QString kolAdi = QStringLiteral("kol %1 %2 %3")
                                           .arg(kod)
                                           .arg(kol)
                                           .arg(kol == 0 ? hareket.solKol : hareket.sagKol);
                tutulanCiz(p, alan, kolAdi, [&](QPainter& r) { govdesi.kolCiz(r, kol); });
            }
            govdesi.pariltiCiz(p);
        } else {
            govdesi.kollariCiz(p);
        }
    } else {
        govdesi.ciz(p);
    }

    // The head turns about its neck point: centre, 95 % of its height.
    const auto basiEgdir = [&](const QRectF& kare) {
        const QPointF boyun(kare.center().x(), kare.top() + 0.95 * kare.height());
        p.translate(boyun);
        p.rotate(hareket.basEgimi * 180.0 / std::numbers::pi);
        p.translate(-boyun);
    };
    if (karakter) {
        qint64 basKodu = kod;
        if (poz == KarakterPoz::uzgun)
            basKodu = karakter->uzgunKod();
        else if (poz == KarakterPoz::saskin)
            basKodu = karakter->saskinKod();
        const QRectF kare(20, 25 - L, 80, 80);
        if (const auto resim = basResmi(basKodu)) {
            basiEgdir(kare);
            if (tutarak)
                tutulanCiz(p, kare, QStringLiteral("bas %1").arg(basKodu), [&](QPainter& r) { resim->ciz(r, kare); });
            else
                resim->ciz(p, kare);
        }
    } else {
        const QRectF kare(24, 22 - L, 72, 72);
        if (const auto resim = hazirResim(int(std::clamp<qint64>(kod, 1, 16)))) {
            basiEgdir(kare);
            const auto ovalCiz = [&resim](QPainter& r, const QRectF& alan) {
                QPainterPath oval;
                oval.addEllipse(alan);
                r.setClipPath(oval, Qt::IntersectClip);
                resim->ciz(r, alan);
            };
            if (tutarak)
                tutulanCiz(p, kare, QStringLiteral("hazir %1").arg(kod), [&](QPainter& r) { ovalCiz(r, kare); });
            else
                ovalCiz(p, kare);
        }
    }
    p.restore();
}

namespace {

Hareket tuvalHareketi(std::optional<double> faz, int ms, KarakterPoz poz)
{
    return faz ? Hareket::yuruyus(*faz) : Hareket::hesapla(poz, ms / 1000.0);
}

// The head's square in design units, and the canvas's origin of them.
QRectF tasarimBasKaresi(const Hareket& hareket)
{
    return {20, 25 - hareket.ziplama, 80, 80};
}

QPointF tasarimKoku(const QPointF& ayak, double s)
{
    return {ayak.x() - 60 * s, ayak.y() - 181 * s};
}

}  // namespace

QRectF KarakterBoy::tuvalBasKaresi(const QPointF& ayak, std::optional<double> faz, double boy, int ms, KarakterPoz poz)
{
    const double s = boy / 196.0;
    const QRectF kare = tasarimBasKaresi(tuvalHareketi(faz, ms, poz));
    return {tasarimKoku(ayak, s) + kare.topLeft() * s, kare.size() * s};
}

bool KarakterBoy::tuvalCiz(QPainter& p, const QPointF& ayak, std::optional<double> faz, qint64 kod, double boy, int ms,
                           KarakterPoz poz)
{
    const auto karakter = Karakter::koddan(kod);
    if (!karakter)
        return false;
    const Hareket hareket = tuvalHareketi(faz, ms, poz);
    const double s = boy / 196.0;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(tasarimKoku(ayak, s));
    p.scale(s, s);
    govde(karakter, hareket).ciz(p);

    const QRectF kare = tasarimBasKaresi(hareket);
    const AvatarOnbellek& onbellek = AvatarOnbellek::ben();
    bool cizildi = false;
    if (poz == KarakterPoz::saskin && !faz)
        cizildi = onbellek.basCiz(p, karakter->saskinKod(), kare);
    if (!cizildi)
        cizildi = onbellek.basCiz(p, kod, kare);
    p.restore();
    return cizildi;
}

#include "tema/boyayicilar/parti_boyayicilari.h"

#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/stil/tema.h"

#include <QPainter>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace tahta_boyayicilari;

namespace {

constexpr QRgb tasRengi = 0xFFB8B2A8;
constexpr QRgb kivrikKose = 0xFFE4DCC8;
constexpr QRgb bicakRengi = 0xFFE8E8E8;
constexpr QRgb sapRengi = tema::parlakKirmizi;

constexpr QRgb denizRengi = 0xFFD6E8F5;
constexpr QRgb gemiRengi = 0xFF9BB4C9;
constexpr QRgb batikRengi = 0xFF5A5A5A;
constexpr QRgb isabetRengi = tema::solukKirmizi;
constexpr QRgb isabetCarpisi = tema::koyuKirmizi;
constexpr QRgb sonAtisRengi = tema::kirmizi;

// An ink pen of the symbols with round caps and joins; 4 units wide, the
// heavy outline.
QPen yuvarlakKalem(qreal genislik = 4)
{
    QPen kalem = _kalem(QColor::fromRgba(tema::murekkep), genislik);
    kalem.setJoinStyle(Qt::RoundJoin);
    return kalem;
}

}  // namespace

// ------------------------------------------------------- rock-paper-scissors

void MakasSimgesiBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal s = std::min(boyut.width(), boyut.height());
    const QColor murekkep = QColor::fromRgba(tema::murekkep);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s / 100, s / 100);
    if (secim == 0) {
        const QPolygonF tas({{22, 72}, {14, 48}, {30, 24}, {56, 16}, {82, 30}, {88, 58}, {72, 80}});
        p.setPen(yuvarlakKalem());
        p.setBrush(QColor::fromRgba(tasRengi));
        p.drawPolygon(tas);
        p.setPen(_kalem(murekkep, 3));
        p.drawLine(QPointF(38, 40), QPointF(54, 52));
        p.drawLine(QPointF(60, 64), QPointF(72, 54));
    } else if (secim == 1) {
        p.setPen(yuvarlakKalem());
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(QPointF(22, 12), QPointF(78, 88)), 5, 5);
        p.setPen(yuvarlakKalem(3));
        p.setBrush(QColor::fromRgba(kivrikKose));
        p.drawPolygon(QPolygonF({{62, 12}, {78, 28}, {62, 28}}));
        for (const qreal y : {44, 56, 68})
            p.drawLine(QPointF(32, y), QPointF(68, y));
    } else {
        const QPointF mil(50, 54);
        for (const QPointF uc : {QPointF(80, 14), QPointF(20, 14)}) {
            p.setPen(_kalem(murekkep, 11));
            p.drawLine(mil, uc);
            p.setPen(_kalem(QColor::fromRgba(bicakRengi), 6));
            p.drawLine(mil, uc);
        }
        for (const QPointF sap : {QPointF(36, 78), QPointF(64, 78)}) {
            p.setPen(_kalem(murekkep, 5));
            p.drawLine(mil, sap - QPointF(0, 8));
            p.setPen(yuvarlakKalem());
            p.setBrush(QColor::fromRgba(sapRengi));
            p.drawEllipse(sap, 11, 11);
            disk(p, sap, 4, Qt::white);
        }
    }
    p.restore();
}

bool MakasSimgesiBoyayici::yenidenCizilmeli(const MakasSimgesiBoyayici& onceki) const
{
    return secim != onceki.secim;
}

// ----------------------------------------------------------------- battleship

void AmiralBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal s = std::min(boyut.width(), boyut.height());
    const qreal c = s / 10;
    const QColor murekkep = QColor::fromRgba(tema::murekkep);
    const auto merkez = [c](int i) { return QPointF((i % 10) * c + c / 2, (i / 10) * c + c / 2); };
    const auto kare = [&](int i, qreal kenar) {
        return QRectF(merkez(i) - QPointF(kenar / 2, kenar / 2), QSizeF(kenar, kenar));
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    p.fillRect(QRectF(0, 0, s, s), QColor::fromRgba(denizRengi));
    p.setPen(_kalem(QColor::fromRgba(tema::griMurekkep), 1.5 * olcek));
    for (int k = 0; k <= 10; ++k) {
        p.drawLine(QPointF(k * c, 0), QPointF(k * c, s));
        p.drawLine(QPointF(0, k * c), QPointF(s, k * c));
    }
    p.setPen(_kalem(murekkep, 3 * olcek));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, s, s));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(gemiRengi));
    for (const int g : gemiler) {
        if (tahtada(g, 100))
            p.drawRect(kare(g, 0.86 * c));
    }

    // Progress past either end means no ring, or a ring at its start.
    const double a = std::clamp(anim, 0.0, 1.0);
    const int hucreler = int(std::min<std::size_t>(atis.size(), 100));
    for (int i = 0; i < hucreler; ++i) {
        const int durum = atis[std::size_t(i)];
        if (durum == 0)
            continue;
        const QPointF m = merkez(i);
        if (a < 1 && yeniVurulan.contains(i)) {
            const qreal r = (0.2 + 0.8 * a) * c;
            halka(p, m, r, r, _kalem(renk(tema::murekkep, 1 - a), 3 * olcek));
        }
        if (durum == 1) {
            disk(p, m, 0.12 * c, QColor::fromRgba(tema::griMurekkep));
        } else {
            const bool batik = durum == 3;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(batik ? batikRengi : isabetRengi));
            p.drawRect(kare(i, 0.9 * c));
            p.setPen(_kalem(batik ? QColor(Qt::white) : QColor::fromRgba(isabetCarpisi), 3 * olcek));
            const qreal d = 0.25 * c;
            p.drawLine(m + QPointF(-d, -d), m + QPointF(d, d));
            p.drawLine(m + QPointF(d, -d), m + QPointF(-d, d));
        }
        if (i == sonAtis)
            halka(p, m, 0.42 * c, 0.42 * c, _kalem(QColor::fromRgba(sonAtisRengi), 3 * olcek));
    }
    p.restore();
}

std::optional<int> AmiralBoyayici::hucreBul(QPointF yer, QSizeF boyut)
{
    const auto hucre = karedeHucre(yer, boyut, 10);
    if (!hucre)
        return std::nullopt;
    return hucre->second * 10 + hucre->first;
}

// ----------------------------------------------------------- draw and guess

void CizBoyayici::ciz(QPainter& p, QSizeF boyut) const
{
    const qreal w = boyut.width();
    const qreal h = boyut.height();
    const qreal b = std::min(w, h) / 55;
    const QColor murekkep = QColor::fromRgba(tema::murekkep);
    const auto nokta = [w, h](const std::vector<int>& n, std::size_t k) {
        return QPointF(n[2 * k] / 1000.0 * w, n[2 * k + 1] / 1000.0 * h);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, w, h), Qt::white);

    for (const CizCizgi& cizgi : cizgiler) {
        const QColor rengi = QColor::fromRgba(cizPaleti[std::size_t(std::clamp(cizgi.renk, 0, silgi))]);
        const std::size_t noktalar = cizgi.noktalar.size() / 2;
        if (noktalar >= 2) {
            const qreal kalinlik = cizgi.renk == silgi ? 3 * b : b;
            p.setPen(QPen(rengi, kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Stroked in pieces about two pen widths long: Qt's rasteriser
            // slows down steeply on one long path that crosses itself
            // (colouring in by scribbling, at the picture's limit, took over
            // a second a frame), and pieces meeting at a shared point under
            // round caps draw the same line.
            QPolygonF parca{nokta(cizgi.noktalar, 0)};
            qreal uzunluk = 0;
            for (std::size_t k = 1; k < noktalar; ++k) {
                const QPointF q = nokta(cizgi.noktalar, k);
                uzunluk += QLineF(parca.back(), q).length();
                parca.append(q);
                if (uzunluk >= 2 * kalinlik && k + 1 < noktalar) {
                    p.drawPolyline(parca);
                    parca = QPolygonF{q};
                    uzunluk = 0;
                }
            }
            p.drawPolyline(parca);
        } else if (noktalar == 1) {
            disk(p, nokta(cizgi.noktalar, 0), b / 2, rengi);
        }
    }

    p.setPen(_kalem(murekkep, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, w, h));
    p.restore();
}

void CizBoyayici::bagla(QWidget* eleman) const
{
    if (sinyal)
        sinyal->dinle(eleman, [eleman] { eleman->update(); });
}

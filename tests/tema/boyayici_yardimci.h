#pragma once

// Painting helpers of the painter tests: a painter drawn on a plain canvas,
// the TV-sized scene, and colour searches over a region.

#include "tema_test_yardimci.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/oyuncu.h"
#include "ortak/karakter.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/stil/kagit_cizimleri.h"

#include <QPainter>
#include <QRect>

#include <functional>
#include <set>
#include <vector>

// The painter's picture of the size on a plain page colour (no squares, so
// probes see only what the painter drew).
template <typename Boyayici>
QImage boya(const Boyayici& b, QSize boyut, QRgb zemin = tema::kagit)
{
    QImage resim(boyut, QImage::Format_ARGB32_Premultiplied);
    resim.fill(QColor::fromRgba(zemin));
    QPainter p(&resim);
    b.ciz(p, QSizeF(boyut));
    return resim;
}

// The board on squared paper as the TV shows it: a 1920 × 1080 page at the
// painter's scale with the board's area of the given proportions (width over
// height) as large as fits in 1000 × 900, centred.
template <typename Boyayici>
QImage tvSahnesi(const Boyayici& b, qreal oran, qreal olcek = 2)
{
    QImage resim(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    kagitCiz(p, QSizeF(resim.size()), olcek);
    const qreal y = std::min(900.0, 1000.0 / oran);
    const QSizeF alan(y * oran, y);
    p.translate((1920 - alan.width()) / 2, (1080 - alan.height()) / 2);
    b.ciz(p, alan);
    return resim;
}

// The theme's red of refusals and its grey ink, as the painters draw them.
inline constexpr QRgb kirmizi = tema::kirmizi;
inline constexpr QRgb gri = tema::griMurekkep;

// Pixels of the region close to the colour.
inline int renkSay(const QImage& resim, const QRect& bolge, QRgb renk, int pay = 12)
{
    int sayi = 0;
    const QRect r = bolge.intersected(resim.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (renkYakin(resim.pixel(x, y), renk, pay))
                ++sayi;
        }
    }
    return sayi;
}

// The painter drew nothing in the region: every pixel is the page colour.
inline bool bosMu(const QImage& resim, const QRect& bolge, QRgb zemin = tema::kagit)
{
    const QRect r = bolge.intersected(resim.rect());
    return renkSay(resim, r, zemin, 1) == r.width() * r.height();
}

// The picture at both scales. Drawn again, it must give the same bytes.
// (The first drawing of a glyph at a new size fills Qt's glyph cache and may
// round a few edge pixels differently, so the compared pair comes after it.)
template <typename Boyayici>
QImage ikiOlcekte(const QString& ad, const Boyayici& cihaz, const Boyayici& tv, QSize alan)
{
    boya(cihaz, alan);
    const QImage bir = boya(cihaz, alan);
    EXPECT_EQ(boya(cihaz, alan), bir) << ad.toStdString();
    kaydet(bir, QStringLiteral("boyayici_%1_olcek1").arg(ad));
    const qreal oran = qreal(alan.width()) / alan.height();
    tvSahnesi(tv, oran);
    const QImage iki = tvSahnesi(tv, oran);
    EXPECT_EQ(tvSahnesi(tv, oran), iki) << ad.toStdString();
    kaydet(iki, QStringLiteral("boyayici_%1_olcek2").arg(ad));
    return bir;
}

// Keeps the board before the last change, as a board screen does to animate;
// oku reads the board (the engine's tahta() when not given).
template <typename Motor>
struct OncekiTahta {
    using Okuyucu = std::function<std::vector<int>(const Motor&)>;
    explicit OncekiTahta(Motor& m, Okuyucu okuyucu = [](const Motor& x) {
        return std::vector<int>(x.tahta().begin(), x.tahta().end());
    })
        : oku(std::move(okuyucu))
        , simdi(oku(m))
    {
        m.dinle(&m, [this, &m] {
            std::vector<int> yeni = oku(m);
            if (yeni != simdi) {
                once = simdi;
                simdi = std::move(yeni);
                ++degisim;
            }
        });
    }
    std::set<int> degisen() const
    {
        std::set<int> s;
        for (std::size_t i = 0; i < simdi.size() && i < once.size(); ++i) {
            if (simdi[i] != once[i])
                s.insert(int(i));
        }
        return s;
    }
    Okuyucu oku;
    std::vector<int> simdi, once;
    int degisim = 0;
};

// A composed character of its own for each of the first n seats, with the
// background in the seat's colour index, and their heads loaded into the
// avatar cache (on the virtual clock), so figures are drawn whole.
inline std::vector<qint64> figurKodlari(SanalSaat& saat, int n)
{
    static const std::vector<std::vector<int>> yuzler = {
        {3, 1, 5, 3, 5, 2, 2, 0, 0, 1, 0, 2, 0, 0, 0, 4}, {1, 0, 1, 1, 0, 9, 5, 1, 2, 0, 3, 4, 1, 1, 1, 2},
        {6, 2, 3, 0, 2, 4, 1, 0, 1, 0, 2, 1, 2, 0, 3, 0}, {0, 1, 2, 2, 1, 7, 3, 1, 0, 1, 1, 5, 3, 1, 2, 1},
    };
    std::vector<qint64> kodlar;
    for (int i = 0; i < n; ++i) {
        std::vector<int> d = yuzler[std::size_t(i) % yuzler.size()];
        d[12] = i % 6;
        kodlar.push_back(Karakter(d).kod());
    }
    AvatarOnbellek::ben().kodlariYukle(kodlar);
    saat.bitireKadar(1000);
    return kodlar;
}

// Gives the players those figures.
inline void figurVer(const OyuncuListesi& oyuncular, SanalSaat& saat)
{
    const auto kodlar = figurKodlari(saat, int(oyuncular.size()));
    for (std::size_t i = 0; i < oyuncular.size(); ++i)
        oyuncular[i]->avatar = kodlar[i];
}

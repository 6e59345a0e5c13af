/*
 * Builds the TV's waiting-room picture as a tree of Qt widgets from a TvSahne's values alone. The
 * top holds a header with the icon and the title. A left column holds the join hint, the room
 * name, the address, and the optional big text and frame counter. A right box holds the player
 * tiles. olustur reads only the struct's fields and the static helpers kisiBoyu, saatMetni and
 * odaAdi, and wraps the finished content in a KagitArkaplan. Each tile comes from kisi, which
 * stands a figure or an avatar inside a KisiKutusu tinted with the player's colour.
 */
#include "tv/tv_sahne.h"

#include "altyapi/sinirla.h"
#include "altyapi/varliklar.h"
#include "ortak/karakter_hareketleri.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"
#include "tv/tv_ogeleri.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Passed to KagitArkaplan together with the whole scene content at the end of olustur.
constexpr qreal kagitOlcegi = 2.2;

class Ikon : public QWidget {
public:
    explicit Ikon(int boyut)
    {
        setFixedSize(boyut, boyut);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The icon is read and decoded once, on the first paint of any Ikon, and every instance
        // shares it afterwards. If the asset is missing or fails to decode as PNG, the image stays
        // null and every later paint draws nothing, with no retry.
        static const QImage resim = [] {
            QImage r;
            if (const auto veri = Varliklar::ben().oku(QStringLiteral("assets/ikon/ikon.png")))
                r.loadFromData(*veri, "PNG");
            return r;
        }();
        if (resim.isNull())
            return;
        QPainter p(this);
        // The image is stretched to the widget's fixed square (96 px in the scene header) whatever
        // the file's own size, hence the smooth transform.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), resim);
    }
};

// The box of a player's tile: the player's colour over the paper, as a
// 0.35 wash drawn opaque (same pixels, far cheaper than a translucent fill).
class KisiKutusu : public QWidget {
public:
    KisiKutusu(QColor renk, int g, int y)
        : _renk(renk)
    {
        setFixedSize(g, y);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor kagit = QColor::fromRgba(tema::kagit);
        // Each channel is mixed 35% player colour and 65% paper, then rounded. For example, a red
        // of 200 over a paper red of 240 gives lround(70 + 156) = 226.
        const auto karisim = [](int a, int b) { return int(std::lround(0.35 * a + 0.65 * b)); };
        const QColor dolgu(karisim(_renk.red(), kagit.red()), karisim(_renk.green(), kagit.green()),
                           karisim(_renk.blue(), kagit.blue()));
        cizgiKutuCiz(p, QRectF(rect()), dolgu, Koseler{18, 18, 18, 18}, 4);
    }

private:
    QColor _renk;
};

// One player's tile: the box with the figure or the round avatar standing at
// its bottom, the name under it.
QWidget* kisi(qint64 kod, int renk, const QString& ad, int boy, std::optional<KarakterPoz> poz, int ms)
{
    // The box is 0.7 of the tile height wide. The colour index is clamped to 0..5 before the
    // lookup, so an out-of-range 9 becomes 5.
    auto* kutu = new KisiKutusu(QColor::fromRgba(oyuncuRengi(sinirla(renk, 0, 5))), int(0.7 * boy), boy);
    auto* kutuDuzen = new QVBoxLayout(kutu);
    // The bottom margin of 4, with the stretch above, keeps the figure or avatar standing on the
    // box's lower edge.
    kutuDuzen->setContentsMargins(0, 0, 0, 4);
    kutuDuzen->addStretch(1);
    // A code above 99 gets a KarakterBoy 8 px shorter than the box; without a pose it gets ms 0
    // and the bekle pose. A code of 99 or below gets an Avatar 0.8 of the box width, for example
    // 0.56 × 250 = 140 for a tile height of 250.
    if (kod > 99)
        kutuDuzen->addWidget(new KarakterBoy(kod, poz ? ms : 0, poz.value_or(KarakterPoz::bekle), boy - 8), 0,
                             Qt::AlignHCenter);
    else
        kutuDuzen->addWidget(new Avatar(kod, 0.8 * 0.7 * boy), 0, Qt::AlignHCenter);

    auto* karo = new QWidget;
    // The tile is 20 px wider than the box, leaving 10 px on each side for the centred name line.
    karo->setFixedWidth(20 + int(0.7 * boy));
    auto* duzen = new QVBoxLayout(karo);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    duzen->addWidget(kutu, 0, Qt::AlignHCenter);
    duzen->addWidget(new TekSatirYazi(ad, tema::yazi(40), Qt::AlignHCenter));
    return karo;
}

}  // namespace

QWidget* tvIkonu(int boyut)
{
    return new Ikon(boyut);
}

int TvSahne::kisiBoyu(int oyuncuSayisi)
{
    // Three or fewer players get 330 px tiles, four to six get 250, and more get 200. olustur
    // turns these three heights into 2, 3 and 4 tiles per row.
    if (oyuncuSayisi <= 3)
        return 330;
    return oyuncuSayisi <= 6 ? 250 : 200;
}

QString TvSahne::saatMetni(const QTime& saat)
{
    // Tenths are msec / 100 truncated, so 12:00:03.499 shows as "12:00:03.4" and never rounds up
    // into the next second.
    return saat.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('.') + QString::number(saat.msec() / 100);
}

QString TvSahne::odaAdi(const OyuncuListesi& oyuncular)
{
    // An empty list or a null first seat gives the fallback. Otherwise the name is taken from the
    // first entry only, not from the first non-null seat.
    return oyuncular.empty() || !oyuncular.front() ? QStringLiteral("Oda")
                                                   : oyuncular.front()->ad + QStringLiteral(" odası");
}

QWidget* TvSahne::olustur() const
{
    auto* icerik = new QWidget;
    auto* dikey = new QVBoxLayout(icerik);
    // The right margin (80) is twice the left (40).
    dikey->setContentsMargins(40, 30, 80, 40);
    dikey->setSpacing(10);

    auto* baslik = new QHBoxLayout;
    baslik->addStretch(1);
    baslik->addWidget(tvIkonu(96));
    baslik->addSpacing(20);
    baslik->addWidget(new TekSatirYazi(QStringLiteral("Kovirta"), tema::baslikYazi(92)));
    baslik->addStretch(1);
    dikey->addLayout(baslik);

    auto* govde = new QHBoxLayout;
    govde->setSpacing(50);
    dikey->addLayout(govde, 1);

    auto* sol = new QVBoxLayout;
    sol->setSpacing(24);
    sol->addWidget(sarmaliYazi(QStringLiteral("Uygulamada \"Odaya katıl\" de, odayı seç"), tema::yazi(44, QColor::fromRgba(tema::griMurekkep))));
    // The room's name whole however long the host's name: smaller, not cut.
    auto* oda = new TekSatirYazi(odaAdi(oyuncular), tema::baslikYazi(120));
    oda->sigdirAyarla(true);
    sol->addWidget(new TvKutu(oda, Qt::white, 6, 16, 16));
    sol->addWidget(sarmaliYazi(adres, tema::yazi(40, QColor::fromRgba(tema::griMurekkep))));
    // Each optional block appears only when its field is set. Without saat the counter shows the
    // current clock, so two calls with the same values can differ.
    if (buyukYazi)
        sol->addWidget(new TvKutu(sarmaliYazi(*buyukYazi, tema::baslikYazi(130)), QColor(tema::yesil), 4, 16, 16));
    if (kareSayac) {
        // For example, counter 42 at 12:00:01.350 gives "Kare #42   12:00:01.3".
        const QString metin = QStringLiteral("Kare #") + QString::number(*kareSayac) + QStringLiteral("   ")
                              + saatMetni(saat.value_or(QTime::currentTime()));
        sol->addWidget(new TvKutu(new TekSatirYazi(metin, tema::baslikYazi(90)), QColor(tema::soluk), 4, 16, 16));
    }
    sol->addStretch(1);
    govde->addLayout(sol, 11);

    auto* kisiler = new QWidget;
    auto* kisiDuzeni = new QVBoxLayout(kisiler);
    kisiDuzeni->setContentsMargins(0, 0, 0, 0);
    kisiDuzeni->setSpacing(8);
    kisiDuzeni->addWidget(new TekSatirYazi(QStringLiteral("Oyuncular"), tema::baslikYazi(80)));
    // Rows of as many tiles as the box holds at that height (its width is
    // the canvas's), each row centred: 18 apart, rows 14 apart.
    const int boy = kisiBoyu(int(oyuncular.size()));
    // kisiBoyu returns only 330, 250 or 200, so this picks 2, 3 or 4. For example, five players at
    // 250 fill a row of 3 and a row of 2.
    const int sirada = boy >= 330 ? 2 : boy >= 250 ? 3 : 4;
    auto* satirlar = new QVBoxLayout;
    satirlar->setSpacing(14);
    QHBoxLayout* satir = nullptr;
    int yerlesen = 0;
    // At most the first eight seats are shown. With ten players kisiBoyu still sizes for ten, but
    // seats 8 and 9 are left out.
    const int gosterilen = std::min<int>(int(oyuncular.size()), 8);
    for (int i = 0; i < gosterilen; ++i) {
        const OyuncuRef& o = oyuncular[std::size_t(i)];
        // A null seat takes no place: yerlesen, not i, decides row breaks, while i stays the seat
        // index compared with hareketKoltuk.
        if (!o)
            continue;
        std::optional<KarakterPoz> poz;
        // Only the seat hareketKoltuk, and only while hareketMs is non-negative, gets a pose. The
        // motion's second pose wins when it has one, and an unknown hareketPoz leaves the figure
        // in its waiting pose.
        if (i == hareketKoltuk && hareketMs >= 0) {
            if (const KarakterHareketi* h = hareketBul(hareketPoz))
                poz = h->ikinciPoz.value_or(h->poz);
        }
        // A new row starts at every sirada-th placed tile. The row being closed first gets its
        // trailing stretch, so every row is centred between two stretches.
        if (yerlesen++ % sirada == 0) {
            if (satir)
                satir->addStretch(1);
            satir = new QHBoxLayout;
            satir->setSpacing(18);
            satir->addStretch(1);
            satirlar->addLayout(satir);
        }
        // A negative hareketMs is passed as 0; kisi uses it only when a pose is set.
        satir->addWidget(kisi(o->avatar, o->renk, o->ad, boy, poz, std::max(hareketMs, 0)));
    }
    if (satir)
        satir->addStretch(1);
    kisiDuzeni->addLayout(satirlar);
    kisiDuzeni->addStretch(1);
    auto* kutu = new TvKutu(kisiler, QColor::fromRgba(tema::kartBeyazi), 4, 16, 10);
    // The players' box takes 9 parts of the width against the left column's 11 and sits at the top
    // rather than stretching down.
    govde->addWidget(kutu, 9, Qt::AlignTop);

    return new KagitArkaplan(icerik, kagitOlcegi);
}

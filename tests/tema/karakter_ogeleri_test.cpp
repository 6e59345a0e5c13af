// The animated character card, the seat's character box and the emote strip,
// driven by the frame ticker under virtual time.

#include "altyapi/sanal_saat.h"
#include "figur_goruntusu.h"
#include "ortak/karakter.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/karakter/hareketli_karakter.h"
#include "tema/karakter/karakter_kutu.h"
#include "tema/ogeler/hareket_seridi.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/tema.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using An = HareketliKarakter::An;

qint64 ornekKod()
{
    return Karakter({2, 1, 5, 3, 0, 2, 3, 0, 0, 0, 0, 2, 4, 0, 3, 5}).kod();
}

void esit(An a, An b, int m)
{
    EXPECT_EQ(int(a.poz), int(b.poz)) << "ms " << m;
    EXPECT_EQ(a.ms, b.ms) << "ms " << m;
}

// What the window shows of the card: the frames painted so far, each over
// the last where it repainted.
QImage ekrandakiKart(QWidget& zemin, const HareketliKarakter& kart)
{
    return zemin.screen()
        ->grabWindow(zemin.winId())
        .toImage()
        .copy(kart.geometry())
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The card's full picture at a pose moment.
QImage tamResim(const HareketliKarakter& kart, qint64 kod, An an)
{
    QImage tam = bosResim(kart.width(), kart.height());
    QPainter p(&tam);
    HareketliKarakter::ciz(p, kod, 150, an);
    return tam;
}

// Inside the card, where the figure moves: the pixels of the window's
// picture off the full picture by more than an edge's shade. Few when they
// show the same frame (some 40 along the outlines, the parts being put down
// to an eighth of a pixel); a stale arm leaves more than a hundred.
constexpr int enCokFarkli = 90;
int farkliPikseller(const HareketliKarakter& kart, const QImage& ekranda, const QImage& tam)
{
    EXPECT_EQ(ekranda.size(), kart.size());
    const QRect ic = kart.figur()->geometry();
    int farkli = 0;
    for (int y = ic.top(); y <= ic.bottom(); ++y) {
        for (int x = ic.left(); x <= ic.right(); ++x) {
            if (renkFarki(ekranda.pixel(x, y), tam.pixel(x, y)) > 96)
                ++farkli;
        }
    }
    return farkli;
}

// A card of the given character and pose on a 200 x 200 window, shown, on
// a virtual clock of its own (made first: the card's timers run on it).
struct KartZemini {
    explicit KartZemini(qint64 kod = ornekKod(), KarakterPoz poz = KarakterPoz::bekle)
    {
        zemin.resize(200, 200);
        kart = new HareketliKarakter(kod, 150, poz, 0, {}, &zemin);
        zemin.show();
    }
    SanalSaat saat;
    QWidget zemin;
    HareketliKarakter* kart;
};

}  // namespace

TEST(HareketliKarakter, PozSirasi)
{
    using P = KarakterPoz;
    struct Satir {
        P poz;
        int m;
        An beklenen;
    };
    const Satir tablo[] = {
        // bekle: a wave of 2600 ms, then 7000 idle and 2600 waving in a loop.
        {P::bekle, 0, {P::selam, 0}},
        {P::bekle, 2599, {P::selam, 2599}},
        {P::bekle, 2600, {P::bekle, 0}},
        {P::bekle, 9599, {P::bekle, 6999}},
        {P::bekle, 9600, {P::selam, 0}},
        {P::bekle, 12199, {P::selam, 2599}},
        {P::bekle, 12200, {P::bekle, 0}},
        {P::bekle, 2600 + 5 * 9600 + 7001, {P::selam, 1}},
        // Any other pose: the pose for 3400 ms, then the same loop.
        {P::sevin, 0, {P::sevin, 0}},
        {P::sevin, 3399, {P::sevin, 3399}},
        {P::sevin, 3400, {P::bekle, 0}},
        {P::sevin, 10400, {P::selam, 0}},
        {P::sevin, 13000, {P::bekle, 0}},
        {P::tekme, 3500, {P::bekle, 100}},
    };
    for (const Satir& s : tablo)
        esit(HareketliKarakter::anOf(s.poz, s.m), s.beklenen, s.m);
}

TEST(HareketliKarakter, SaatGosterilinceIslerVeYenidenKurmaKurali)
{
    SanalSaat saat;
    int dokunma = 0;
    HareketliKarakter kart(ornekKod(), 150, KarakterPoz::bekle, 0, [&dokunma] { ++dokunma; });
    EXPECT_EQ(kart.size(), QSize(123, 158));
    saat.ilerlet(500);
    EXPECT_EQ(kart.simdiMs(), 0);  // the ticker starts when the card is first shown

    kart.show();
    saat.ilerlet(2608);  // ticks every 16 ms
    esit(kart.simdi(), {KarakterPoz::bekle, 8}, 2608);

    // The same pose and sequence again: nothing restarts.
    kart.ayarla(ornekKod(), KarakterPoz::bekle, 0);
    EXPECT_EQ(kart.simdiMs(), 2608);
    // A new code keeps the clock.
    kart.ayarla(Karakter().kod(), KarakterPoz::bekle, 0);
    EXPECT_EQ(kart.simdiMs(), 2608);
    // Only the sequence changes: the pose plays again from 0.
    kart.ayarla(Karakter().kod(), KarakterPoz::bekle, 1);
    EXPECT_EQ(kart.simdiMs(), 0);
    saat.ilerlet(16);
    esit(kart.simdi(), {KarakterPoz::selam, 16}, 16);
    kart.ayarla(Karakter().kod(), KarakterPoz::alkis, 1);
    saat.ilerlet(3392);
    esit(kart.simdi(), {KarakterPoz::alkis, 3392}, 3392);
    saat.ilerlet(16);
    esit(kart.simdi(), {KarakterPoz::bekle, 8}, 3408);

    QMouseEvent tik(QEvent::MouseButtonRelease, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(&kart, &tik);
    EXPECT_EQ(dokunma, 1);
}

// Paint events of one widget.
class BoyamaSayaci : public QObject {
public:
    explicit BoyamaSayaci(QWidget* w) { w->installEventFilter(this); }
    int sayi = 0;

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::Paint)
            ++sayi;
        return false;
    }
};

// The card on screen, painted from kept pictures and only when the figure
// moved, shows what its full picture shows at the same moment: the body, the
// head (a composed one, a preset one in its oval, a tilted one), raised and
// clapping hands, a jump; to within the half pixel its motion is put on,
// frame after frame as the card repaints what moved.
TEST(HareketliKarakter, EkrandakiKartTamResmininAynisi)
{
    using P = KarakterPoz;
    struct Durum {
        qint64 kod;
        P poz;
        int ms;
    };
    // Moments on the card's own frames (30 a second, two of the screen's).
    const Durum durumlar[] = {
        {ornekKod(), P::bekle, 1312},  {ornekKod(), P::bekle, 5696},  {ornekKod(), P::sevin, 416},
        {ornekKod(), P::alkis, 256},   {ornekKod(), P::uzgun, 512},   {5, P::bekle, 896},
        {ornekKod(), P::havaya, 1792}, {ornekKod(), P::bekle, 10496},
    };
    QImage hepsi = bosResim(8 * 130, 2 * 165);
    hepsi.fill(Qt::white);
    QPainter toplu(&hepsi);
    int i = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(i);
        KartZemini z(d.kod, d.poz);
        auto& [saat, zemin, kart] = z;
        // The clock runs a frame at a time, as it does on screen.
        for (int ms = 0; ms < d.ms; ms += 16) {
            saat.ilerlet(std::min(16, d.ms - ms));
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(kart->simdiMs(), d.ms);

        const QImage ekranda = ekrandakiKart(zemin, *kart);
        const QImage tam = tamResim(*kart, d.kod, kart->simdi());
        toplu.drawImage(i * 130, 0, tam);
        toplu.drawImage(i * 130, 165, ekranda);
        const int farkli = farkliPikseller(*kart, ekranda, tam);
        EXPECT_LT(farkli, enCokFarkli) << "pixels unlike the card's picture: " << farkli;
        ++i;
    }
    toplu.end();
    goruntuKaydet(hepsi, QStringLiteral("hareketli_karakter_ekranda"));
}

// An idle card's frames repaint the figure alone, nothing behind it and not
// the card, and only the frames in which it moved: over a whole loop of
// breathing and waving at 60 frames a second.
TEST(HareketliKarakter, KareYalnizKipirdayanFiguruBoyar)
{
    KartZemini z;
    auto& [saat, zemin, kart] = z;
    saat.ilerlet(2600);  // past the greeting
    QCoreApplication::processEvents();
    BoyamaSayaci zeminBoyamasi(&zemin), kartBoyamasi(kart), figurBoyamasi(kart->figur());

    constexpr int kareler = 9600 / 16;
    for (int n = 0; n < kareler; ++n) {
        saat.ilerlet(16);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(zeminBoyamasi.sayi, 0);
    EXPECT_EQ(kartBoyamasi.sayi, 0);
    // The 2.6 s wave moves in most frames; the 7 s breath, a pixel and a
    // half high, in a few.
    EXPECT_GT(figurBoyamasi.sayi, 2600 / 16 / 2);
    EXPECT_LT(figurBoyamasi.sayi, kareler / 3);

    // A new character repaints the card.
    kart->ayarla(Karakter().kod(), KarakterPoz::bekle, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(kartBoyamasi.sayi, 1);
}

// A busy machine paints late: each frame 25 ms after the wake-up that
// decided it, a wake-up of the next frame's card near. What the window shows
// is still the frame decided, whole: no new body inside the arms' squares
// with the old one around them. Over a whole loop of breathing and waving.
TEST(HareketliKarakter, GecBoyananKareKararlastirilanKaredir)
{
    KartZemini z;
    auto& [saat, zemin, kart] = z;
    QCoreApplication::processEvents();
    constexpr int gecikmeMs = 25;
    int kareler = 0;
    int enKotu = 0;
    QImage enKotuResim;
    while (kart->simdiMs() < 2600 + 9600) {
        ASSERT_TRUE(saat.sonrakiniCalistir());
        const An karar = kart->simdi();
        saat.ilerlet(gecikmeMs);
        QCoreApplication::processEvents();
        const QImage ekranda = ekrandakiKart(zemin, *kart);
        const QImage tam = tamResim(*kart, ornekKod(), karar);
        const int farkli = farkliPikseller(*kart, ekranda, tam);
        EXPECT_LT(farkli, enCokFarkli) << "frame of " << int(karar.poz) << " at " << karar.ms << " ms";
        if (farkli >= enKotu) {
            enKotu = farkli;
            enKotuResim = bosResim(2 * kart->width() + 10, kart->height());
            QPainter p(&enKotuResim);
            p.drawImage(0, 0, tam);
            p.drawImage(kart->width() + 10, 0, ekranda);
        }
        ++kareler;
    }
    // The loop's wave wakes the card for most of its frames.
    EXPECT_GT(kareler, 2 * 2600 / 32 / 2);
    goruntuKaydet(enKotuResim, QStringLiteral("hareketli_karakter_gec_boyama"));
}

// An idle card wakes only for a frame that looks different (or after a
// second's sleep): over a whole loop, its wake-ups are its repaints, a
// breath's stretch of still frames slept through.
TEST(HareketliKarakter, YalnizDegisenKareIcinUyanir)
{
    KartZemini z;
    auto& [saat, zemin, kart] = z;
    saat.ilerlet(2600);  // past the greeting
    QCoreApplication::processEvents();
    BoyamaSayaci figurBoyamasi(kart->figur());
    int uyanma = 0;
    while (kart->simdiMs() < 2600 + 9600) {
        ASSERT_TRUE(saat.sonrakiniCalistir());
        QCoreApplication::processEvents();
        ++uyanma;
    }
    EXPECT_LE(uyanma, figurBoyamasi.sayi + 9600 / 1000 + 1);
}

TEST(HareketliKarakter, KartZemininRengiVeEkranGoruntusu)
{
    const qint64 kod = ornekKod();  // background 4: purple
    QImage resim = bosResim(3 * 140 + 20, 180);
    QPainter p(&resim);
    kagitCiz(p, resim.size(), 1);
    const An anlar[] = {{KarakterPoz::selam, 300}, {KarakterPoz::bekle, 900}, {KarakterPoz::sevin, 500}};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(10 + i * 140, 10);
        HareketliKarakter::ciz(p, i == 2 ? 5 : kod, 150, anlar[i]);
        p.restore();
    }
    p.end();
    goruntuKaydet(resim, QStringLiteral("hareketli_karakter"));

    // Fill inside the outline: the background colour; a preset code: white.
    EXPECT_LE(renkFarki(resim.pixel(10 + 6, 10 + 100), oyuncuRenkleri[4]), 4);
    EXPECT_LE(renkFarki(resim.pixel(10 + 280 + 6, 10 + 100), 0xffffffff), 4);
    // The 3-wide ink outline along the left edge.
    EXPECT_LE(renkFarki(resim.pixel(10 + 1, 10 + 80), tema::murekkep), 4);
}

TEST(KarakterKutu, HareketiBirKezOynarSonraDurur)
{
    SanalSaat saat;
    const qint64 kod = ornekKod();
    KarakterKutu kutu(kod, 1, 1, 0);  // sevin: plays havaya for 2600 ms
    EXPECT_EQ(kutu.size(), QSize(60, 78));
    kutu.show();
    saat.ilerlet(1008);
    EXPECT_TRUE(kutu.oynuyor());
    EXPECT_EQ(kutu.hareketMs(), 1008);

    // The widget shows havaya at that moment, not the still figure.
    const auto resmi = [&kutu] {
        QImage r = bosResim(60, 78);
        kutu.render(&r, QPoint(), QRegion(), QWidget::DrawChildren);
        return r;
    };
    const auto ciz = [kod](int poz, int ms) {
        QImage r = bosResim(60, 78);
        QPainter p(&r);
        KarakterKutu::ciz(p, kod, 1, poz, ms);
        return r;
    };
    EXPECT_EQ(resmi(), ciz(int(KarakterPoz::havaya), 1008));
    EXPECT_NE(resmi(), ciz(int(KarakterPoz::bekle), 0));

    saat.ilerlet(2600 - 1008 - 8);
    EXPECT_TRUE(kutu.oynuyor());
    saat.ilerlet(16);
    EXPECT_EQ(kutu.hareketMs(), -1);
    EXPECT_FALSE(kutu.oynuyor());
    EXPECT_EQ(resmi(), ciz(int(KarakterPoz::bekle), 0));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);  // the ticker is released

    // A new sequence plays it again; dropping the pose stops it at once.
    kutu.ayarla(kod, 1, 1, 1);
    saat.ilerlet(160);
    EXPECT_EQ(kutu.hareketMs(), 160);
    kutu.ayarla(kod, 1, std::nullopt, 1);
    EXPECT_FALSE(kutu.oynuyor());
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    EXPECT_EQ(resmi(), ciz(int(KarakterPoz::bekle), 0));

    // The emote durations come from the emote table.
    kutu.ayarla(kod, 1, 3, 1);
    saat.ilerlet(3488);
    EXPECT_TRUE(kutu.oynuyor());
    saat.ilerlet(16);
    EXPECT_FALSE(kutu.oynuyor());
}

TEST(KarakterKutu, HareketOlmayanPozlarVeHazirKodlar)
{
    SanalSaat saat;
    for (const std::optional<int> poz : {std::optional<int>(0), std::optional<int>(5), std::optional<int>(8),
                                         std::optional<int>(-1), std::optional<int>()}) {
        KarakterKutu kutu(ornekKod(), 0, poz, 0);
        kutu.show();
        EXPECT_EQ(saat.bekleyenSayisi(), 0u) << poz.value_or(99);
        EXPECT_FALSE(kutu.oynuyor());
    }

    // A preset code is the round avatar at 48 (a square of 56), nothing else.
    KarakterKutu hazir(3, 9, 2, 0);
    hazir.show();
    EXPECT_EQ(hazir.size(), QSize(56, 56));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    EXPECT_FALSE(hazir.oynuyor());
}

TEST(KarakterKutu, RenkIndeksiSinirlanir)
{
    struct Satir {
        int renk;
        QRgb beklenen;
    };
    for (const Satir s : {Satir{9, oyuncuRenkleri[5]}, Satir{-2, oyuncuRenkleri[0]}, Satir{2, oyuncuRenkleri[2]}}) {
        QImage resim = bosResim(60, 78);
        QPainter p(&resim);
        KarakterKutu::ciz(p, ornekKod(), s.renk, 0, 0);
        p.end();
        // Inside the tile, above the figure's head: the colour at 35 %.
        const QRgb dolgu = resim.pixel(6, 6);
        EXPECT_NEAR(qAlpha(dolgu), 89, 2) << s.renk;
        EXPECT_LE(renkFarki(qUnpremultiply(dolgu) | 0xff000000, s.beklenen), 4) << s.renk;
    }
}

TEST(HareketSeridi, CiplerSiraEtiketVeSecim)
{
    tema::yaziTipleriniYukle();
    std::vector<int> secilen;
    HareketSeridi serit([&secilen](int poz) { secilen.push_back(poz); });
    const QStringList beklenen{QString::fromUtf8("👋 El salla"), QString::fromUtf8("🎉 Sevin"),
                               QString::fromUtf8("👏 Alkışla"), QString::fromUtf8("😞 Üzül")};
    ASSERT_EQ(serit.cipler().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(serit.cipler()[std::size_t(i)]->text(), beklenen[i]);
        EXPECT_EQ(serit.cipler()[std::size_t(i)]->font().family(), QStringLiteral("PatrickHand"));
        EXPECT_EQ(serit.cipler()[std::size_t(i)]->font().pixelSize(), 15);
        serit.cipler()[std::size_t(i)]->click();
    }
    EXPECT_EQ(secilen, (std::vector<int>{2, 1, 3, 4}));
}

TEST(HareketSeridi, DarGenisliktSatirlaraSarilirVeOrtalanir)
{
    tema::yaziTipleriniYukle();
    HareketSeridi serit([](int) {});
    const auto& c = serit.cipler();
    // Wide: one row, centred, 8 apart.
    const int tek = serit.sizeHint().width();
    serit.resize(tek + 100, serit.heightForWidth(tek + 100));
    serit.show();
    EXPECT_EQ(serit.heightForWidth(tek + 100), 32);
    EXPECT_EQ(c[0]->x(), 50);
    for (std::size_t i = 1; i < c.size(); ++i) {
        EXPECT_EQ(c[i]->x(), c[i - 1]->geometry().right() + 1 + 8);
        EXPECT_EQ(c[i]->y(), 0);
    }
    // Just too narrow for the last chip: it wraps to a second row, 4 below.
    serit.resize(tek - 1, serit.heightForWidth(tek - 1));
    EXPECT_EQ(serit.height(), 32 + 4 + 32);
    EXPECT_EQ(c[3]->y(), 36);
    EXPECT_EQ(c[3]->x(), (tek - 1 - c[3]->width()) / 2);
    // The widest chip's width: one chip per row.
    const int dar = serit.minimumSizeHint().width();
    EXPECT_EQ(serit.heightForWidth(dar), 4 * 32 + 3 * 4);

    // A screenshot with the strip over paper, wrapped and not.
    QImage resim = bosResim(tek + 40, 32 + 20 + 68 + 20);
    QPainter p(&resim);
    kagitCiz(p, resim.size(), 1);
    serit.resize(tek + 40, 32);
    serit.render(&p, QPoint(0, 10), QRegion(), QWidget::DrawChildren);
    serit.resize(tek - 1, 68);
    serit.render(&p, QPoint(20, 62), QRegion(), QWidget::DrawChildren);
    p.end();
    goruntuKaydet(resim, QStringLiteral("hareket_seridi"));
}

TEST(KarakterKutu, OdaSatiriEkranGoruntusu)
{
    SanalSaat saat;
    QWidget satir;
    auto* yerlesim = new QHBoxLayout(&satir);
    const qint64 kodlar[] = {ornekKod(), Karakter({5, 2, 1, 4, 1, 9, 0, 3, 5, 2, 3, 0, 0, 1, 0, 1}).kod(), 7,
                             Karakter({0, 3, 4, 2, 9, 4, 4, 0, 1, 4, 0, 3, 2, 0, 3, 0}).kod()};
    std::vector<KarakterKutu*> kutular;
    for (int i = 0; i < 4; ++i) {
        kutular.push_back(new KarakterKutu(kodlar[i], i, i == 1 ? std::optional<int>(3) : std::nullopt, 0));
        yerlesim->addWidget(kutular.back());
    }
    satir.show();
    saat.ilerlet(400);  // the applause mid-clap
    QImage resim(satir.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&resim);
        kagitCiz(p, resim.size(), 1);
        satir.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    goruntuKaydet(resim, QStringLiteral("karakter_kutulari"));
    EXPECT_TRUE(kutular[1]->oynuyor());
}

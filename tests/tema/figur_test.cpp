// The figure: pose motion, the body drawn in its design box, the element and
// canvas forms, checked on rendered pictures.

#include "figur_goruntusu.h"

#include "altyapi/sanal_saat.h"
#include "ortak/karakter.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/stil/egriler.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/karakter/karakter_govdesi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
const QRgb murekkep = 0xFF2B2B2B;

struct Beklenen {
    KarakterPoz poz;
    double t;
    double ziplama, solKol, sagKol, ayakAcikligi, ayakKalkisi;
};

Karakter ornekKarakter()
{
    // Skin 2, oval face, dot eyes, smile, short hair, red top, skirt in blue.
    std::vector<int> d(16, 0);
    d[0] = 2;
    d[5] = 1;
    d[6] = 1;
    d[11] = 0;
    d[12] = 1;
    d[13] = 0;
    d[14] = 3;
    d[15] = 3;
    return Karakter(d);
}

}  // namespace

TEST(Egriler, StandartKubikBezierDegerleri)
{
    EXPECT_NEAR(egriCikis(0.5), 0.68464318742746, 1e-9);
    EXPECT_NEAR(egriCikis(0.25), 0.37813813082511, 1e-9);
    EXPECT_NEAR(egriGiris(0.5), 0.31535681257254, 1e-9);
    EXPECT_NEAR(egriGirisCikis(0.25), 0.12916193104732, 1e-9);
    EXPECT_EQ(egriCikis(0), 0);
    EXPECT_EQ(egriGiris(1), 1);
    EXPECT_EQ(egriCikis(-0.3), 0);  // clamped, as the podium may pass times before a start
}

TEST(Egriler, PolinomEgrileri)
{
    struct Durum {
        double (*egri)(double);
        double t;
        double beklenen;
    };
    const Durum durumlar[] = {
        {yumusakGecis, 0.25, 0.15625}, {yumusakGecis, 0.5, 0.5},   {yumusakGecis, -1, 0}, {yumusakGecis, 2, 1},
        {kareCikis, 0.25, 0.4375},     {kareCikis, 0.5, 0.75},     {kareCikis, -1, 0},    {kareCikis, 2, 1},
        {kupCikis, 0.25, 0.578125},    {kupCikis, 0.5, 0.875},     {kupCikis, -1, 0},     {kupCikis, 2, 1},
    };
    for (const Durum& d : durumlar)
        EXPECT_DOUBLE_EQ(d.egri(d.t), d.beklenen) << d.t;
}

TEST(Hareket, PozTablosu)
{
    const double s = std::sin(6 * pi * 0.3);
    const double k = 1.0;  // cheering fully up between 0.4 and 2 s
    const Beklenen tablo[] = {
        {KarakterPoz::bekle, 0, 1, 10, 10, 4, 0},
        {KarakterPoz::bekle, 0.25, 1 + std::sin(0.4 * pi), 10, 10, 4, 0},
        {KarakterPoz::sevin, 0.3, 26 * std::sin(pi * 0.375), 138 + 14 * s, 138 + 14 * std::sin(6 * pi * 0.3 + pi),
         5 + 7 * std::sin(pi * 0.375), 0.9 * 26 * std::sin(pi * 0.375)},
        {KarakterPoz::selam, 0.1, 1.5 + 1.5 * std::sin(0.24 * pi), 12, 128 + 24 * std::sin(0.5 * pi), 4, 0},
        {KarakterPoz::uzgun, 0.5, -5 + 1.5 * std::sin(1.5 * pi), 14 + 5 * std::sin(2 * pi),
         14 + 5 * std::sin(2 * pi + 1), 3, 0},
        {KarakterPoz::havaya, 1.0, k * (3 + 3 * std::sin(3.6 * pi)), 10 + 134 + 16 * std::sin(5.2 * pi),
         10 + 134 - 16 * std::sin(5.2 * pi), 7, 0.6 * (3 + 3 * std::sin(3.6 * pi))},
        // From 2.4 s on the cheering is over: resting values.
        {KarakterPoz::havaya, 2.4, 0, 10, 10, 4, 0},
        {KarakterPoz::havaya, 7.0, 0, 10, 10, 4, 0},
        {KarakterPoz::tekme, 0.2, 3 + 1.5 * std::sin(1.2 * pi), 78, 48, 9, 0},
        {KarakterPoz::saskin, 0.1, 4 * std::abs(std::sin(0.3 * pi)), 96 + 8 * std::sin(1.8 * pi),
         96 - 8 * std::sin(1.8 * pi), 7, 0},
        // Out-of-range indices: above 8 moves like saskin, below 0 like bekle.
        {static_cast<KarakterPoz>(12), 0.1, 4 * std::abs(std::sin(0.3 * pi)), 96 + 8 * std::sin(1.8 * pi),
         96 - 8 * std::sin(1.8 * pi), 7, 0},
        {static_cast<KarakterPoz>(-3), 0, 1, 10, 10, 4, 0},
    };
    for (const Beklenen& b : tablo) {
        const Hareket h = Hareket::hesapla(b.poz, b.t);
        SCOPED_TRACE(testing::Message() << "poz " << int(b.poz) << " t " << b.t);
        EXPECT_NEAR(h.ziplama, b.ziplama, 1e-9);
        EXPECT_NEAR(h.solKol, b.solKol, 1e-9);
        EXPECT_NEAR(h.sagKol, b.sagKol, 1e-9);
        EXPECT_NEAR(h.ayakAcikligi, b.ayakAcikligi, 1e-9);
        EXPECT_NEAR(h.ayakKalkisi, b.ayakKalkisi, 1e-9);
    }

    const Hareket tekme = Hareket::hesapla(KarakterPoz::tekme, 0.2);
    EXPECT_EQ(tekme.solAyak, 0.0);
    EXPECT_NEAR(tekme.sagAyak.value(), 34 + 2 * std::sin(1.6 * pi), 1e-9);
    EXPECT_NEAR(Hareket::hesapla(KarakterPoz::uzgun, 0.5).basEgimi,
                0.28 * std::exp(-0.45) * std::sin(2.2 * pi), 1e-12);
    EXPECT_FALSE(Hareket::hesapla(KarakterPoz::bekle, 0.3).solAyak.has_value());
    // The podium passes times before a pose starts.
    EXPECT_NEAR(Hareket::hesapla(KarakterPoz::havaya, -0.5).ziplama, 0, 1e-12);

    const Hareket yuru = Hareket::hesapla(KarakterPoz::yuru, 0.1);
    const Hareket faz = Hareket::yuruyus(2.2 * pi * 0.1);
    EXPECT_EQ(yuru.solKol, faz.solKol);
    const Hareket tepe = Hareket::yuruyus(pi / 2);
    EXPECT_NEAR(tepe.ziplama, 2.5, 1e-12);
    EXPECT_NEAR(tepe.solAyak.value(), 12, 1e-12);
    EXPECT_NEAR(tepe.sagAyak.value(), 0, 1e-12);
    EXPECT_NEAR(tepe.solKol, 26, 1e-12);
    EXPECT_NEAR(tepe.sagKol, 2, 1e-12);
}

TEST(Hareket, AlkisIsinlariYalnizcaCirpmaAninda)
{
    // u is the share of the 0.55 s cycle; the second cycle repeats the first.
    for (const int dongu : {0, 3}) {
        const auto an = [dongu](double u) { return Hareket::hesapla(KarakterPoz::alkis, (dongu + u) * 0.55); };
        EXPECT_LT(an(0.2).alkisParilti, 0);
        EXPECT_NEAR(an(0.2).alkisKapanis, egriCikis(0.5), 1e-9);
        EXPECT_LT(an(0.39).alkisParilti, 0);
        EXPECT_NEAR(an(0.4001).alkisParilti, 0.0001 / 0.22, 1e-6);
        EXPECT_NEAR(an(0.5).alkisParilti, 0.1 / 0.22, 1e-6);
        EXPECT_EQ(an(0.5).alkisKapanis, 1);
        EXPECT_LT(an(0.62).alkisParilti, 0);
        EXPECT_NEAR(an(0.81).alkisKapanis, 1 - egriGirisCikis(0.5), 1e-6);
        EXPECT_NEAR(an(0.5).ayakKalkisi, 0.9 * an(0.5).ziplama, 1e-12);
    }
}

namespace {

QImage govdeResmi(const Hareket& h, int altTur)
{
    QImage resim = bosResim(130, 208);
    QPainter p(&resim);
    GovdeCizici{h, QColor(0xffe8b88c), QColor(0xffe63946), QColor(0xff3a6ea5), altTur}.ciz(p);
    return resim;
}

}  // namespace

TEST(GovdeCizici, AlkistaEllerBasinUstundeBulusurVeIsinlarCizilir)
{
    Hareket h = Hareket::hesapla(KarakterPoz::alkis, 0.5 * 0.55);  // hands closed, rays at 0.45
    ASSERT_EQ(h.alkisKapanis, 1);
    const double L = h.ziplama;
    const QImage resim = govdeResmi(h, 0);
    // Both hands sit on the clap point: its pixel is skin.
    EXPECT_LE(renkFarki(resim.pixel(60, qRound(22 - L)), 0xffe8b88c), 8);
    // A ray at angle 0.2 (k = 0, gold) halfway along its length.
    const double v = h.alkisParilti;
    const double r = ((9 + 5 * v) + (15 + 13 * v)) / 2;
    const QRgb isin = qUnpremultiply(resim.pixel(qRound(60 + r * std::cos(0.2)), qRound(22 - L + r * std::sin(0.2))));
    EXPECT_GT(qAlpha(isin), 0);
    EXPECT_GT(qRed(isin), 200);
    EXPECT_LT(qBlue(isin), 60);

    h.alkisParilti = -1;
    const QImage isinsiz = govdeResmi(h, 0);
    EXPECT_EQ(qAlpha(isinsiz.pixel(qRound(60 + r * std::cos(0.2)), qRound(22 - L + r * std::sin(0.2)))), 0);
}

TEST(GovdeCizici, TekmeYalnizSagAyagiKaldirir)
{
    const Hareket h = Hareket::hesapla(KarakterPoz::tekme, 0);
    const QImage resim = govdeResmi(h, 0);
    // Left shoe on the ground at (48 - 9 - 4, 190); the right shoe's place on
    // the ground stays empty because that foot is 34 up.
    EXPECT_LE(renkFarki(resim.pixel(35, 190), murekkep), 8);
    EXPECT_EQ(qAlpha(resim.pixel(72 + 9 + 4, 190)), 0);
    EXPECT_LE(renkFarki(resim.pixel(85, 190 - 34), murekkep), 8);
}

TEST(GovdeCizici, AltGiyimTurleri)
{
    const Hareket h = Hareket::hesapla(KarakterPoz::bekle, 0.0);  // ziplama 1, feet 4 out
    struct Satir {
        int tur;
        QRgb bacakOrtasi;  // pixel on the left leg's axis, low down
        bool etek;         // skirt colour between the legs
    };
    const Satir tablo[] = {
        {0, 0xff3a6ea5, false},
        {1, 0xffe8b88c, false},  // shorts: bare shin below 42 %
        {2, 0xff3a6ea5, false},
        {3, 0xffe8b88c, true},
        {7, 0xff3a6ea5, false},  // unknown types draw trousers
    };
    for (const Satir& s : tablo) {
        const QImage resim = govdeResmi(h, s.tur);
        SCOPED_TRACE(s.tur);
        // 80 % of the way from the hip (50, 143) to the foot (44, 186).
        EXPECT_LE(renkFarki(resim.pixel(qRound(50 + 0.8 * (44 - 50)), qRound(143 + 0.8 * 43)), s.bacakOrtasi), 8);
        const QRgb orta = resim.pixel(60, 160);
        if (s.etek)
            EXPECT_LE(renkFarki(orta, 0xff3a6ea5), 8);
        else
            EXPECT_EQ(qAlpha(orta), 0);
    }
    // Shorts cover the thigh: 20 % down the leg is bottom-wear colour.
    const QImage sort = govdeResmi(h, 1);
    EXPECT_LE(renkFarki(sort.pixel(qRound(50 - 0.2 * 6), qRound(143 + 0.2 * 43)), 0xff3a6ea5), 8);
}

TEST(KarakterBoy, OgeBicimiUzgundeUzgunYuzTuvalBicimiNormalYuz)
{
    SanalSaat saat;
    const Karakter k = ornekKarakter();
    const qint64 kod = k.kod();
    const QRgb ten = 0xffe8b88c;

    // Element form, boy 208 (scale 1): uzgun at t 0 lifts by -5, so the head
    // square starts at y 30; just above the smile (svg 30, 40) the sad
    // mouth's arch is ink while the smile leaves skin.
    QImage oge = bosResim(130, 208);
    {
        QPainter p(&oge);
        KarakterBoy::ciz(p, kod, 0, KarakterPoz::uzgun, 208);
    }
    const QPoint agizUstu(60, qRound(30 + 40 * 80.0 / 60));
    EXPECT_LE(renkFarki(oge.pixel(agizUstu), murekkep), 40);

    // Canvas form: feet at the design point (60, 181) with boy 196 puts the
    // figure in the same place.
    AvatarOnbellek::ben().kodlariYukle({kod});
    saat.bitireKadar(1000);
    QImage tuval = bosResim(130, 208);
    {
        QPainter p(&tuval);
        EXPECT_TRUE(KarakterBoy::tuvalCiz(p, QPointF(60, 181), std::nullopt, kod, 196, 0, KarakterPoz::uzgun));
    }
    EXPECT_LE(renkFarki(tuval.pixel(agizUstu), ten), 8);

    // The element's head tilts in uzgun; the canvas form never tilts.
    QImage egik = bosResim(130, 208);
    {
        QPainter p(&egik);
        KarakterBoy::ciz(p, kod, 120, KarakterPoz::uzgun, 208);
    }
    // About 14 degrees clockwise about the neck brings the left eye (svg 24,
    // 32) to x 60, where the upright head shows skin between the eyes.
    EXPECT_LE(renkFarki(egik.pixel(60, 70), 0xff000000), 60);
    EXPECT_LE(renkFarki(oge.pixel(60, 72), ten), 8);
    goruntuKaydet(oge, QStringLiteral("karakter_uzgun_oge"));
    goruntuKaydet(tuval, QStringLiteral("karakter_uzgun_tuval"));
}

TEST(KarakterBoy, TuvalCizimiHazirBasOlmadanGovdeyiCizer)
{
    SanalSaat saat;
    std::vector<int> d(16, 0);
    d[4] = 2;  // straight mouth: the surprised face differs from it
    d[15] = 4;
    const qint64 kod = Karakter(d).kod();
    const QPointF ayak(100, 300);

    // A preset code draws nothing at all.
    QImage bos = bosResim(200, 320);
    {
        QPainter p(&bos);
        EXPECT_FALSE(KarakterBoy::tuvalCiz(p, ayak, std::nullopt, 7, 196));
    }
    EXPECT_EQ(bos, bosResim(200, 320));

    // A composed code without a cached head: the body only, and false.
    QImage basiz = bosResim(200, 320);
    {
        QPainter p(&basiz);
        EXPECT_FALSE(KarakterBoy::tuvalCiz(p, ayak, std::nullopt, kod, 196));
    }
    // Left shoe at design (40, 190) -> canvas (80, 309); head centre empty.
    EXPECT_LE(renkFarki(basiz.pixel(80, 309), murekkep), 8);
    const QPoint yuzOrtasi(100, qRound(300 - 181 + 25 - 1 + 32 * 80.0 / 60));
    EXPECT_EQ(qAlpha(basiz.pixel(yuzOrtasi)), 0);

    AvatarOnbellek::ben().kodlariYukle({kod});
    saat.bitireKadar(1000);
    QImage basli = bosResim(200, 320);
    {
        QPainter p(&basli);
        EXPECT_TRUE(KarakterBoy::tuvalCiz(p, ayak, std::nullopt, kod, 196));
    }
    EXPECT_LE(renkFarki(basli.pixel(yuzOrtasi), 0xffffe8d2), 8);

    // saskin at t 0 (no lift) shows the surprised mouth, an ellipse filled
    // #7a2f2f at svg (30, 43); with a walk phase the plain face stays.
    const QPoint agiz(100, qRound(300 - 181 + 25 + 43 * 80.0 / 60));
    QImage saskin = bosResim(200, 320);
    QImage yuruyen = bosResim(200, 320);
    {
        QPainter p(&saskin);
        EXPECT_TRUE(KarakterBoy::tuvalCiz(p, ayak, std::nullopt, kod, 196, 0, KarakterPoz::saskin));
        QPainter q(&yuruyen);
        EXPECT_TRUE(KarakterBoy::tuvalCiz(q, ayak, 0.0, kod, 196, 0, KarakterPoz::saskin));
    }
    EXPECT_LE(renkFarki(saskin.pixel(agiz), 0xff7a2f2f), 12);
    EXPECT_GT(renkFarki(yuruyen.pixel(agiz), 0xff7a2f2f), 60);
}

TEST(KarakterBoy, HazirKodVarsayilanRenklerdeGovdeUstundeYuvarlakBas)
{
    // A preset code in the element form: the default top colour on the torso.
    KarakterBoy oge(3, 0, KarakterPoz::bekle, 208);
    EXPECT_EQ(oge.size(), QSize(130, 208));
    QImage resim = bosResim(130, 208);
    {
        QPainter p(&resim);
        KarakterBoy::ciz(p, 3, 0, KarakterPoz::bekle, 208);
    }
    EXPECT_LE(renkFarki(resim.pixel(60, 125), 0xff2aa198), 8);
    // The preset head is clipped to its oval: the corner of its square stays empty.
    EXPECT_EQ(qAlpha(resim.pixel(26, 22)), 0);
}

TEST(KarakterBoy, DokuzPozUcAnEkranGoruntusu)
{
    SanalSaat saat;
    std::vector<int> d{3, 1, 5, 3, 5, 2, 2, 0, 0, 1, 0, 2, 3, 0, 0, 4};
    const qint64 kod = Karakter(d).kod();
    std::vector<int> e{1, 0, 1, 1, 0, 9, 5, 1, 2, 0, 3, 4, 1, 1, 1, 2};
    const qint64 kod2 = Karakter(e).kod();
    AvatarOnbellek::ben().kodlariYukle({kod, kod2});
    saat.bitireKadar(1000);

    const int anlar[] = {0, 450, 1300};
    constexpr double boy = 150;
    const QSizeF kutu = KarakterBoy::kutuBoyutu(boy);
    const int hucreG = int(kutu.width()) + 30;
    const int hucreY = int(boy) + 40;
    QImage resim(9 * hucreG + 40, 6 * hucreY + 20, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&resim);
    kagitCiz(p, resim.size(), 1);
    p.setRenderHint(QPainter::Antialiasing);
    for (int satir = 0; satir < 3; ++satir) {
        for (int poz = 0; poz < 9; ++poz) {
            // Element form above, canvas form of the second character below.
            p.save();
            p.translate(40 + poz * hucreG, 10 + satir * hucreY + 20);
            KarakterBoy::ciz(p, kod, anlar[satir], static_cast<KarakterPoz>(poz), boy);
            p.restore();
            KarakterBoy::tuvalCiz(p, QPointF(40 + poz * hucreG + kutu.width() / 2, 10 + (satir + 3) * hucreY + 20 + boy * 181 / 208),
                                  std::nullopt, kod2, boy * 196 / 208, anlar[satir], static_cast<KarakterPoz>(poz));
        }
    }
    p.end();
    goruntuKaydet(resim, QStringLiteral("karakter_dokuz_poz"));
}

namespace {

// The figure at boy 208 (one pixel a design unit) in a parent with room
// around it, over white; the parent rendered as a screen would show it.
struct FigurSahnesi {
    QWidget ebeveyn;
    KarakterBoy* figur;
    static constexpr int kenar = 40;

    FigurSahnesi(qint64 kod, int ms, KarakterPoz poz)
        : figur(new KarakterBoy(kod, ms, poz, 208))
    {
        auto* yerlesim = new QHBoxLayout(&ebeveyn);
        yerlesim->setContentsMargins(kenar, kenar, kenar, kenar);
        yerlesim->addWidget(figur);
        ebeveyn.show();
    }

    QImage resim()
    {
        QCoreApplication::processEvents();
        QImage r(ebeveyn.size(), QImage::Format_ARGB32_Premultiplied);
        r.fill(Qt::white);
        ebeveyn.render(&r, QPoint(), QRegion(), QWidget::DrawChildren);
        return r;
    }

    // A design point of the figure in the parent's picture.
    QPoint nokta(QPointF tasarim) const { return figur->geometry().topLeft() + tasarim.toPoint(); }
};

// The largest colour distance from c in the 3 × 3 pixels around n, so that an
// antialiased stroke is found where it runs.
bool yakinindaRenk(const QImage& r, QPoint n, QRgb c, int pay)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (renkFarki(r.pixel(n + QPoint(dx, dy)), c) <= pay)
                return true;
        }
    }
    return false;
}

}  // namespace

TEST(KarakterBoy, OgeKutusununDisinaTasanElVeIsinlarBoyanir)
{
    SanalSaat saat;
    const qint64 kod = ornekKarakter().kod();
    const QRgb ten = 0xffe8b88c;
    struct Satir {
        KarakterPoz poz;
        int ms;
        QPointF tasarim;  // a point of the figure outside its 130 × 208 box
        QRgb renk;
        int pay;
    };
    const Satir tablo[] = {
        // Arms out at 78°: the left hand's centre falls at x -0.2.
        {KarakterPoz::tekme, 0, {-3, 114}, ten, 8},
        // Both arms up and out, the left at 104°: its hand centre at x 0.1.
        {KarakterPoz::saskin, 28, {-3, 99}, ten, 8},
        // Hands clapped, rays at 0.45 of their run: the gold ray at
        // 6π/4 + 0.2 crosses y -3.6 at x 64, above the box.
        {KarakterPoz::alkis, 275, {64, -4}, 0xffffb300, 90},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(int(s.poz));
        FigurSahnesi sahne(kod, s.ms, s.poz);
        EXPECT_EQ(sahne.figur->size(), QSize(130, 208));  // the layout box is unchanged
        const QPoint n = sahne.nokta(s.tasarim);
        ASSERT_FALSE(sahne.figur->geometry().contains(n));
        const QImage resim = sahne.resim();
        EXPECT_TRUE(yakinindaRenk(resim, n, s.renk, s.pay)) << std::hex << resim.pixel(n);
        if (s.poz == KarakterPoz::tekme)
            goruntuKaydet(resim, QStringLiteral("karakter_tasma_tekme"));
    }
}

TEST(KarakterBoy, BoyamaKatmaniOgeyiIzler)
{
    SanalSaat saat;
    const qint64 kod = ornekKarakter().kod();
    const QRgb ten = 0xffe8b88c;
    const QPointF el(-3, 114);  // the kicking figure's left hand, left of its box
    FigurSahnesi sahne(kod, 0, KarakterPoz::tekme);
    QWidget* katman = sahne.figur->katman();
    ASSERT_NE(katman, nullptr);
    // The layer takes no taps: the point of the hand belongs to no widget.
    EXPECT_EQ(sahne.ebeveyn.childAt(sahne.nokta(el)), nullptr);

    // Hidden with the element, shown with it.
    sahne.figur->hide();
    EXPECT_TRUE(katman->isHidden());
    EXPECT_EQ(sahne.resim().pixel(sahne.nokta(el)), 0xffffffffu);
    sahne.figur->show();
    EXPECT_TRUE(yakinindaRenk(sahne.resim(), sahne.nokta(el), ten, 8));

    // A new pose repaints the layer.
    sahne.figur->ayarla(kod, 0, KarakterPoz::bekle);
    EXPECT_EQ(sahne.resim().pixel(sahne.nokta(el)), 0xffffffffu);
    sahne.figur->ayarla(kod, 0, KarakterPoz::tekme);

    // Moved to another parent, the layer goes along; without a parent there
    // is none; deleted, the element takes its layer with it.
    QWidget baska;
    baska.resize(300, 300);
    sahne.figur->setParent(&baska);
    sahne.figur->move(60, 40);
    sahne.figur->show();
    baska.show();
    ASSERT_EQ(sahne.figur->katman(), katman);
    EXPECT_EQ(katman->parentWidget(), &baska);
    EXPECT_EQ(katman->geometry(), QRect(44, 24, 162, 240));
    sahne.figur->setParent(nullptr);
    EXPECT_EQ(sahne.figur->katman(), nullptr);
    sahne.figur->setParent(&baska);
    katman = sahne.figur->katman();
    ASSERT_NE(katman, nullptr);
    const QPointer<QWidget> izle(katman);
    delete sahne.figur;
    EXPECT_TRUE(izle.isNull());
    EXPECT_TRUE(baska.findChildren<QWidget*>().isEmpty());
}

TEST(KarakterBoy, FigurTasmaPayininIcindeKalir)
{
    // Every pose over its cycles, and the moments of the furthest reach: the
    // paint never leaves the box grown by tasmaPayi.
    const qint64 kod = Karakter({3, 1, 5, 3, 5, 2, 2, 0, 0, 1, 0, 2, 3, 0, 0, 4}).kod();
    const QRectF alan = QRectF(QPointF(0, 0), KarakterBoy::kutuBoyutu(208)).marginsAdded(KarakterBoy::tasmaPayi(208));
    constexpr int bosluk = 30;
    QRect boyanan;
    for (int poz = 0; poz < 9; ++poz) {
        std::vector<int> anlar{28, 275, 330, 341};
        for (int ms = 0; ms < 3000; ms += 60)
            anlar.push_back(ms);
        for (const int ms : anlar) {
            QImage resim = bosResim(130 + 2 * 16 + 2 * bosluk, 208 + 2 * 16 + 2 * bosluk);
            {
                QPainter p(&resim);
                p.translate(16 + bosluk, 16 + bosluk);
                KarakterBoy::ciz(p, kod, ms, static_cast<KarakterPoz>(poz), 208);
            }
            for (int y = 0; y < resim.height(); ++y) {
                const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
                for (int x = 0; x < resim.width(); ++x) {
                    if (qAlpha(satir[x]))
                        boyanan |= QRect(x - 16 - bosluk, y - 16 - bosluk, 1, 1);
                }
            }
        }
    }
    EXPECT_TRUE(alan.contains(QRectF(boyanan))) << boyanan.x() << "," << boyanan.y() << " " << boyanan.width() << "x"
                                                 << boyanan.height();
    // The hands and rays do leave the box itself.
    EXPECT_LT(boyanan.left(), 0);
    EXPECT_LT(boyanan.top(), 0);
}

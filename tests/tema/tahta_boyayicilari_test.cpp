/*
 * Tests the shared board-painting routines: seat and player colours, the end-of-game pulse curve,
 * the winner's halo, centred text and the opaque blend. Each test draws onto a paper-coloured
 * QImage and checks single pixels, or compares the whole image with an untouched canvas.
 * ornekTahta puts the routines together the way a grid painter does and is drawn at scale 1 and 2.
 * This checks that line width follows the scale while positions stay put, and kaydet saves the
 * pictures. The fixture calls temaKur before every test.
 */
#include "tema_test_yardimci.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace tahta_boyayicilari;

namespace {

class TahtaTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

// One player per colour given, all named "O", so seat i gets the i-th colour.
OyuncuListesi oyuncular(std::initializer_list<int> renkler)
{
    OyuncuListesi liste;
    for (int renk : renkler)
        liste.push_back(yeniOyuncu({.ad = QStringLiteral("O"), .renk = renk}));
    return liste;
}

// A fresh canvas also serves as the reference for "nothing was drawn": a painted image equal to a
// new one means no pixel changed.
QImage kagitTuval(QSize boyut)
{
    QImage resim(boyut, QImage::Format_ARGB32);
    resim.fill(QColor::fromRgba(tema::kagit));
    return resim;
}

TEST_F(TahtaTest, KoltukRengiOyuncununRenkIndeksinden)
{
    // Seats 0–2 have colour indices 3, 0 and 5, and seat 3 is null. So seat 0 maps to hepsi[3],
    // seat 1 to hepsi[0] and seat 2 to hepsi[5]. The null seat and out-of-range seats -1, 4 and 99
    // all get the grey.
    OyuncuListesi liste = oyuncular({3, 0, 5});
    liste.push_back(nullptr);
    struct Satir {
        int koltuk;
        QRgb renk;
    };
    const Satir tablo[] = {
        {-1, 0xFF7A7366}, {0, 0xFFF0A21B}, {1, 0xFFE8453C}, {2, 0xFFE0559A}, {3, 0xFF7A7366}, {4, 0xFF7A7366},
        {99, 0xFF7A7366},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(koltukRengi(liste, s.koltuk).rgba(), s.renk) << s.koltuk;
    const QRgb hepsi[] = {0xFFE8453C, 0xFF2F7FD1, 0xFF2FA85A, 0xFFF0A21B, 0xFF8A4FC7, 0xFFE0559A};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(oyuncuRengi(i), hepsi[i]);
    // A colour index outside 0–5, above or below, falls back to bosKoltukRengi.
    EXPECT_EQ(oyuncuRengi(6), bosKoltukRengi);
    EXPECT_EQ(oyuncuRengi(-1), bosKoltukRengi);
}

TEST_F(TahtaTest, BitisNabzi)
{
    struct Satir {
        int ms;
        double guc, pay;
    };
    // The pulse is 0 before and at 0 ms, half at 139 ms and at its peak at 278 ms. It is about
    // 0.09 at 4499 ms and exactly 0 from 4500 ms and at bitisDinlenme. Tolerances widen where the
    // curve is steep.
    const Satir tablo[] = {
        {-1, 0, 0},       {0, 0, 1e-12},      {139, 0.5, 0.01},        {278, 1, 0.001},
        {4499, 0.09, 0.005}, {4500, 0, 0},    {bitisDinlenme, 0, 0},
    };
    for (const Satir& s : tablo)
        EXPECT_NEAR(bitisNabzi(s.ms), s.guc, s.pay) << s.ms;
    // Repeats every 1000 / 1.8 ms.
    EXPECT_NEAR(bitisNabzi(278 + 556), bitisNabzi(278), 0.001);
}

TEST_F(TahtaTest, KazananHalkasiGucleBoyanir)
{
    const QPoint merkez(50, 50);
    const int r = 30;
    struct Satir {
        double guc;
        bool bos;
    };
    // Zero and negative strengths must leave the canvas untouched; 1 and 0.5 must draw.
    for (const Satir& s : {Satir{0, true}, Satir{-0.5, true}, Satir{1, false}, Satir{0.5, false}}) {
        QImage resim = kagitTuval(QSize(100, 100));
        {
            QPainter p(&resim);
            kazananHalkasi(p, merkez, r, s.guc, 1);
        }
        if (s.bos) {
            EXPECT_EQ(resim, kagitTuval(QSize(100, 100))) << s.guc;
            continue;
        }
        // The disc at 0.45 × strength, the ring (4 wide on the radius) at the strength.
        EXPECT_TRUE(renkYakin(resim.pixel(merkez), karisim(haleDolgusu, tema::kagit, 0.45 * s.guc))) << s.guc;
        // The pixel at r - 1 lies over the disc, so the ring blends onto the disc's colour there.
        // The pixel at r blends onto bare paper, and r + 3 is past the ring.
        const QRgb altinUstu = karisim(haleDolgusu, tema::kagit, 0.45 * s.guc);
        for (int x : {merkez.x() + r - 1, merkez.x() + r})
            EXPECT_TRUE(renkYakin(resim.pixel(x, merkez.y()), karisim(haleCizgisi, x < merkez.x() + r ? altinUstu : tema::kagit, s.guc), 4))
                << s.guc << " " << x;
        EXPECT_TRUE(renkYakin(resim.pixel(merkez.x() + r + 3, merkez.y()), tema::kagit));
    }
}

TEST_F(TahtaTest, YaziKutusuNoktayaOrtalanir)
{
    QImage bos = kagitTuval(QSize(120, 80));
    {
        QPainter p(&bos);
        // An empty string paints nothing at all.
        ortaliYaz(p, QString(), QPointF(60, 40), 30);
    }
    EXPECT_EQ(bos, kagitTuval(QSize(120, 80)));

    QImage resim = kagitTuval(QSize(120, 80));
    {
        QPainter p(&resim);
        ortaliYaz(p, QStringLiteral("XOX"), QPointF(60, 40), 30, QColor::fromRgba(oyuncuRenkleri[1]));
    }
    // The bounds start inverted, so sag stays -1 if no pixel of the text colour is found; the
    // ASSERT then stops before the centre checks.
    int sol = resim.width(), sag = -1, ust = resim.height(), alt = -1;
    for (int y = 0; y < resim.height(); ++y) {
        for (int x = 0; x < resim.width(); ++x) {
            if (renkYakin(resim.pixel(x, y), oyuncuRenkleri[1], 20)) {
                sol = std::min(sol, x), sag = std::max(sag, x);
                ust = std::min(ust, y), alt = std::max(alt, y);
            }
        }
    }
    ASSERT_GE(sag, 0);
    // The horizontal centre must be within 3 px; the vertical check is looser, as the glyphs sit
    // inside the line box.
    EXPECT_NEAR((sol + sag) / 2.0, 60, 3);
    EXPECT_NEAR((ust + alt) / 2.0, 40, 8);  // the glyphs sit inside the line box
}

// A small board drawn with the shared routines, as the grid painters draw:
// grid in the ink pen, pieces in seat colours with the halo under the
// winners', a label.
void ornekTahta(QPainter& p, QSize boyut, qreal olcek, const OyuncuListesi& oyuncular, int bitisMs)
{
    // The grid is three by three, so lines fall at 1/3 and 2/3 of the width. On 300 px a cell is
    // 100 px.
    const qreal hucre = boyut.width() / 3.0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(cizgiKalemi(QColor::fromRgba(tema::murekkep), 3 * olcek));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(i * hucre, 0), QPointF(i * hucre, boyut.height()));
        p.drawLine(QPointF(0, i * hucre), QPointF(boyut.width(), i * hucre));
    }
    // Each entry is the seat on that cell, and -1 cells are skipped. The test below expects only
    // seat 0's pieces haloed, that is cells 0, 4 and 8.
    const int tas[9] = {0, 1, -1, 2, 0, 1, -1, -1, 0};
    const std::vector<int> kazananlar = kazananKoltuklar(std::vector<int>{3, 1, 0});
    for (int i = 0; i < 9; ++i) {
        if (tas[i] < 0)
            continue;
        const QPointF m((i % 3 + 0.5) * hucre, (i / 3 + 0.5) * hucre);
        // The halo is drawn before the piece so it lies under the disc.
        if (std::find(kazananlar.begin(), kazananlar.end(), tas[i]) != kazananlar.end())
            kazananHalkasi(p, m, 0.45 * hucre, bitisNabzi(bitisMs), olcek);
        p.setBrush(koltukRengi(oyuncular, tas[i]));
        p.setPen(cizgiKalemi(QColor::fromRgba(tema::murekkep), 2 * olcek));
        p.drawEllipse(m, 0.3 * hucre, 0.3 * hucre);
    }
    // The label is centred on the top-right cell, at 22 px times the scale.
    ortaliYaz(p, QStringLiteral("Kazandı!"), QPointF(2.5 * hucre, 0.5 * hucre), 22 * olcek);
}

TEST_F(TahtaTest, OrnekTahtaOlcekleCizgileriKalinlasir)
{
    const OyuncuListesi liste = oyuncular({0, 1, 3});
    // The array is indexed by scale (1 and 2), so slot 0 is unused.
    double murekkep[3] = {};
    for (int olcek : {1, 2}) {
        QImage kagitli(QSize(300, 300), QImage::Format_ARGB32);
        kagitli.fill(Qt::transparent);
        {
            QPainter p(&kagitli);
            // The squared page appears only in the saved picture; the probes below use a plain
            // canvas.
            kagitCiz(p, kagitli.size(), olcek);
            ornekTahta(p, kagitli.size(), olcek, liste, 278);
        }
        kaydet(kagitli, QStringLiteral("tahta_olcek_%1").arg(olcek));

        // Probes on a plain page, so the squares don't mix in.
        QImage resim = kagitTuval(QSize(300, 300));
        {
            QPainter p(&resim);
            ornekTahta(p, resim.size(), olcek, liste, 278);
        }
        // Ink across the grid line at x = 100, on a row free of pieces.
        const double acik = qGray(tema::kagit), koyu = qGray(tema::murekkep);
        // Each pixel's darkness as a fraction of full ink is summed over 20 px, which estimates
        // the pen's width. Pen 3 × scale should give about 3 at scale 1 and 6 at scale 2. Row 250
        // crosses cells 6 and 7, both empty.
        for (int x = 90; x < 110; ++x)
            murekkep[olcek] += (acik - qGray(resim.pixel(x, 250))) / (acik - koyu);
        // The same geometry: the pieces' centres in their seat colours.
        EXPECT_TRUE(renkYakin(resim.pixel(50, 50), oyuncuRenkleri[0]));
        EXPECT_TRUE(renkYakin(resim.pixel(150, 50), oyuncuRenkleri[1]));
        EXPECT_TRUE(renkYakin(resim.pixel(50, 150), oyuncuRenkleri[3]));
        // The winner's (seat 0) pieces have the full halo at the pulse's peak:
        // the ring on 0.45 cell, the disc inside it; the others none.
        EXPECT_TRUE(renkYakin(resim.pixel(50, 50 - 45), haleCizgisi, 4));
        EXPECT_TRUE(renkYakin(resim.pixel(50, 50 - 37), karisim(haleDolgusu, tema::kagit, 0.45), 4));
        EXPECT_TRUE(renkYakin(resim.pixel(150, 50 - 45), tema::kagit));
        EXPECT_TRUE(renkYakin(resim.pixel(150, 50 - 37), tema::kagit));
    }
    EXPECT_NEAR(murekkep[1], 3, 0.3);
    EXPECT_NEAR(murekkep[2], 6, 0.3);
}

// A translucent mark wholly on a plain disc, drawn opaque in the blended
// colour, gives the picture the translucent mark gives, within rounding.
TEST_F(TahtaTest, OpakKarisimSaydamIsaretinResminiVerir)
{
    struct Satir {
        QRgb alt, ust;
        qreal opaklik;
    };
    // Opacities 0 and 1 test the ends of the blend, and the other rows mix light-on-dark and
    // dark-on-light.
    const Satir satirlar[] = {
        {oyuncuRengi(0), 0xFFFFFFFF, 0.35}, {oyuncuRengi(3), 0xFFFFFFFF, 0.35}, {oyuncuRengi(5), 0xFFFFFFFF, 0.35},
        {0xFF7A7366, 0xFFFFFFFF, 0.35},     {0xFFFFFFFF, 0xFF000000, 0.5},      {0xFF2E8B57, 0xFFFFD54F, 0.9},
        {0xFF123456, 0xFFFFFFFF, 0},        {0xFF123456, 0xFFFFFFFF, 1},
    };
    for (const Satir& s : satirlar) {
        // The ring, radius 27 and 4.4 wide, lies wholly inside the disc of radius 50, so it only
        // ever covers s.alt. The off-pixel centre and fractional width force anti-aliased edges
        // into the comparison.
        const auto resim = [&](QColor halkaRengi) {
            QImage r(120, 120, QImage::Format_RGB32);
            r.fill(Qt::white);
            QPainter p(&r);
            p.setRenderHint(QPainter::Antialiasing);
            disk(p, {60.3, 59.7}, 50, QColor::fromRgba(s.alt));
            halka(p, {60.3, 59.7}, 27, 27, cizgiKalemi(halkaRengi, 4.4));
            return r;
        };
        const QImage saydam = resim(renk(s.ust, s.opaklik));
        const QImage opak = resim(opakKarisim(QColor::fromRgba(s.alt), QColor::fromRgba(s.ust), s.opaklik));
        int enFazla = 0;
        for (int y = 0; y < saydam.height(); ++y)
            for (int x = 0; x < saydam.width(); ++x) {
                const QRgb a = saydam.pixel(x, y), b = opak.pixel(x, y);
                enFazla = std::max({enFazla, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        // RGB32 has no alpha, so only the three channels are compared. The largest difference on
        // any pixel must stay within 2.
        EXPECT_LE(enFazla, 2) << std::hex << s.alt << " " << s.ust << " " << s.opaklik;
    }
}

}  // namespace

// The grid board painters on hand-made views: hit tests at the edges, the
// marks that matter probed on the picture, and views a faulty host could
// send.

#include "boyayici_yardimci.h"
#include "sahte_gorunumler.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/stil/egriler.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"

#include <cmath>
#include <optional>

namespace {

class IzgaraTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

constexpr QRgb mavi = 0xFF2F7FD1;  // colour 1
constexpr QRgb soluk = 0xFFFFF3B0;
constexpr QRgb delik = 0xFFFBF7E8;

struct Dokunus {
    QPointF yer;
    std::optional<int> sonuc;
};

TEST_F(IzgaraTest, XoxHucreBul)
{
    const QSizeF kare(300, 300);
    const Dokunus tablo[] = {
        {{0, 0}, 0},         {{299.99, 299.99}, 8}, {{300, 10}, std::nullopt}, {{10, 300}, std::nullopt},
        {{-0.01, 5}, std::nullopt}, {{5, -0.01}, std::nullopt}, {{150, 150}, 4}, {{100, 0}, 1},
        {{99.99, 200}, 6},
    };
    for (const Dokunus& d : tablo)
        EXPECT_EQ(XoxBoyayici::hucreBul(d.yer, kare), d.sonuc) << d.yer.x() << "," << d.yer.y();
    // A tall area: the board is the square of the shorter side at the top.
    EXPECT_EQ(XoxBoyayici::hucreBul({150, 299}, {300, 400}), 7);
    EXPECT_EQ(XoxBoyayici::hucreBul({150, 350}, {300, 400}), std::nullopt);
}

TEST_F(IzgaraTest, UltimateHucreBul)
{
    const QSizeF kare(270, 270);
    const Dokunus tablo[] = {
        {{269.99, 0}, 20},         {{0, 269.99}, 60},         {{269.99, 269.99}, 80},
        {{270, 0}, std::nullopt},  {{0, 270}, std::nullopt},  {{135, 135}, 40},
        {{30, 0}, 1},              {{90, 0}, 9},              {{0, 30}, 3},
    };
    for (const Dokunus& d : tablo)
        EXPECT_EQ(UltimateBoyayici::hucreBul(d.yer, kare), d.sonuc) << d.yer.x() << "," << d.yer.y();
}

TEST_F(IzgaraTest, DortSutunBul)
{
    const QSizeF alan(350, 300);
    const Dokunus tablo[] = {
        {{0, 300}, 0},                 // the bottom edge itself counts
        {{0, 300.01}, std::nullopt},   // below the area
        {{349.99, 0}, 6},              {{350, 0}, std::nullopt},
        {{-0.01, 10}, std::nullopt},   {{100, -0.01}, std::nullopt},
        {{50, 150}, 1},                {{175, 299}, 3},
    };
    for (const Dokunus& d : tablo)
        EXPECT_EQ(DortBoyayici::sutunBul(d.yer, alan), d.sonuc) << d.yer.x() << "," << d.yer.y();
}

TEST_F(IzgaraTest, MangalaCukurBulYalnizSiradakininTarafinda)
{
    SahteMangala g;
    g.oyuncularKur({0, 1});
    const QSizeF alan(800, 340);  // u = 100, m = 100: hit radius 50
    const MangalaBoyayici b{.gorunum = g};
    struct Satir {
        int sira;
        QPointF yer;
        std::optional<int> sonuc;
    };
    const Satir tablo[] = {
        {0, {150, 244.8}, 0},            // pit 0 at ((0 + 1.5)u, 0.72h)
        {0, {200, 244.8}, 0},            // exactly 0.5m away still hits
        {0, {650, 244.8}, 5},
        {0, {650, 95.2}, std::nullopt},  // pit 7 belongs to the other player
        {0, {750, 170}, std::nullopt},   // the store
        {0, {150, 300}, std::nullopt},   // 55.2 below the centre
        {1, {650, 95.2}, 0},             // seat 1's pit 7 is its pit 0
        {1, {150, 95.2}, 5},             // pit 12
        {1, {150, 244.8}, std::nullopt},
        {5, {150, 244.8}, std::nullopt},  // a turn no seat holds
        {-1, {150, 244.8}, std::nullopt},
    };
    for (const Satir& s : tablo) {
        g.siraKoltugu = s.sira;
        EXPECT_EQ(b.cukurBul(s.yer, alan), s.sonuc) << s.sira << " " << s.yer.x() << "," << s.yer.y();
    }
}

TEST_F(IzgaraTest, XoxKazananHattiOrtasindaFosforlu)
{
    SahteXox g;
    g.oyuncularKur({0, 1});
    g.hucreler = {1, 0, -1, -1, 0, 1, -1, 0, 1};
    const QImage hatsiz = boya(XoxBoyayici{g}, {300, 300});
    g.kazananHat = {1, 4};
    EXPECT_EQ(boya(XoxBoyayici{g}, {300, 300}), hatsiz) << "a line of two cells is drawn";
    g.kazananHat = {1, 4, 7};
    const QImage hatli = boya(XoxBoyayici{g}, {300, 300});
    kaydet(hatli, QStringLiteral("xox_hat"));
    // At the middle of the line, the middle X under the highlighter at 0.85.
    EXPECT_TRUE(renkYakin(hatsiz.pixel(150, 150), kirmizi, 4));
    EXPECT_TRUE(renkYakin(hatli.pixel(150, 150), karisim(soluk, hatsiz.pixel(150, 150), 0.85), 4));
    // The stroke runs 0.38 cell past the end cells' centres (and its round
    // cap 6 more), no further.
    EXPECT_TRUE(renkYakin(hatli.pixel(150, 14), karisim(soluk, tema::kagit, 0.85), 4));
    EXPECT_TRUE(renkYakin(hatli.pixel(150, 4), tema::kagit, 2));
    EXPECT_TRUE(renkYakin(hatli.pixel(150, 295), tema::kagit, 2));
    // Between the marks the band stands out from the paper by its ink edges,
    // 6 either side of the line's middle, for every winning direction.
    struct Hat {
        std::vector<int> hucreler;
        QPoint orta;   // on the line, clear of marks and grid lines
        QPoint dik;    // one step across the line
    };
    const Hat hatlar[] = {
        {{1, 4, 7}, {150, 88}, {1, 0}},
        {{3, 4, 5}, {88, 150}, {0, 1}},
        {{0, 4, 8}, {85, 85}, {1, -1}},
    };
    g.hucreler = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Hat& h : hatlar) {
        g.kazananHat = h.hucreler;
        const QImage r = boya(XoxBoyayici{g}, {300, 300});
        kaydet(r, QStringLiteral("xox_hat_%1").arg(h.hucreler.front()));
        int enKoyu = 255;
        for (int k = -9; k <= 9; ++k)
            enKoyu = std::min(enKoyu, qGray(r.pixel(h.orta + k * h.dik)));
        EXPECT_LT(enKoyu, qGray(tema::kagit) - 80) << h.hucreler.front();
    }
}

TEST_F(IzgaraTest, XoxIsaretleriVeOlcek)
{
    SahteXox g;
    g.oyuncularKur({1, 0});
    g.hucreler = {0, 1, -1, -1, -1, -1, -1, -1, -1};
    double murekkep[3] = {};
    for (int olcek : {1, 2}) {
        const QImage resim = boya(XoxBoyayici{g, qreal(olcek)}, {300, 300});
        // X of seat 0 in its colour (blue here) through the cell's centre; O of
        // seat 1 has an empty middle and its ring 0.28 × 1.05 cell across.
        EXPECT_TRUE(renkYakin(resim.pixel(50, 50), mavi, 4));
        EXPECT_TRUE(renkYakin(resim.pixel(150, 50), tema::kagit, 2));
        EXPECT_TRUE(renkYakin(resim.pixel(150 + 29, 50), kirmizi, 8));
        const double acik = qGray(tema::kagit), koyu = qGray(tema::murekkep);
        for (int x = 85; x < 115; ++x)
            murekkep[olcek] += (acik - qGray(resim.pixel(x, 250))) / (acik - koyu);
        // No outer frame.
        EXPECT_TRUE(bosMu(resim, QRect(0, 210, 2, 80)));
    }
    EXPECT_NEAR(murekkep[1], 6, 0.3);
    EXPECT_NEAR(murekkep[2], 12, 0.3);
}

TEST_F(IzgaraTest, UltimateHedefTahtasiVeKararliTahtalar)
{
    SahteUltimate g;
    g.oyuncularKur({0, 1});
    g.hucreler[0] = 0;
    g.hucreler[40] = 1;
    g.sonHucre = 40;
    g.hedefTahta = 4;
    g.sonuclar[2] = 2;  // drawn
    g.sonuclar[6] = 0;
    const QSize boyut(270, 270);  // a = 30, b = 90
    QImage resim = boya(UltimateBoyayici{g}, boyut);
    kaydet(resim, QStringLiteral("ultimate_hedef"));
    const QRgb sari = karisim(soluk, tema::kagit, 0.7);
    EXPECT_TRUE(renkYakin(resim.pixel(100, 100), sari, 3)) << "the target board is lit";
    EXPECT_TRUE(renkYakin(resim.pixel(10, 100), tema::kagit, 2)) << "another open board is not";
    // The last cell's ring at 0.42a around the O at board 4's centre.
    EXPECT_TRUE(renkYakin(resim.pixel(135, 135), sari, 3));
    EXPECT_GT(renkSay(resim, QRect(135 + 12, 130, 2, 10), tema::murekkep, 60), 0);
    // Board 2 drawn: a grey "=" and no seat mark; board 6 carries seat 0's big X.
    EXPECT_GT(renkSay(resim, QRect(200, 20, 50, 50), gri, 20), 20);
    EXPECT_EQ(renkSay(resim, QRect(182, 2, 86, 86), kirmizi, 40), 0);
    EXPECT_EQ(renkSay(resim, QRect(182, 2, 86, 86), mavi, 40), 0);
    EXPECT_TRUE(renkYakin(resim.pixel(45, 225), kirmizi, 4));

    // Any board while hedef is -1; none once the game is over.
    g.hedefTahta = -1;
    resim = boya(UltimateBoyayici{g}, boyut);
    EXPECT_TRUE(renkYakin(resim.pixel(10, 100), sari, 3));
    EXPECT_FALSE(renkYakin(resim.pixel(190, 10), sari, 3)) << "a decided board is not playable";
    g.bittiMi = true;
    resim = boya(UltimateBoyayici{g}, boyut);
    for (int k = 0; k < 9; ++k)
        EXPECT_FALSE(renkYakin(resim.pixel((k % 3) * 90 + 8, (k / 3) * 90 + 80), sari, 3)) << k;
}

TEST_F(IzgaraTest, DortDusenTasYarida)
{
    SahteDort g;
    g.oyuncularKur({0, 1});
    const std::vector<int> once(42, -1);
    g.hucreler[38] = 1;  // column 3, bottom row
    g.sonDisk = 38;
    const QSize alan(350, 300);  // c = 50
    const qreal y = -25 + (275 + 25) * egriGiris(0.5);
    QImage resim = boya(DortBoyayici{.gorunum = g, .onceki = once, .anim = 0.5}, alan);
    kaydet(resim, QStringLiteral("dort_dusen"));
    EXPECT_TRUE(renkYakin(resim.pixel(175, int(std::lround(y))), mavi, 4)) << y;
    EXPECT_TRUE(renkYakin(resim.pixel(175, 275), delik, 3)) << "its hole is still empty";
    EXPECT_FALSE(renkYakin(resim.pixel(175, 275), 0xFFFFFFFF, 3)) << "no last-drop dot while it falls";

    // At rest, without the board before, or with one of the wrong length:
    // no fall, and the white dot marks the last drop.
    for (const auto& onceki : {std::optional<std::vector<int>>(once), std::optional<std::vector<int>>(),
                               std::optional<std::vector<int>>(std::vector<int>(41, -1))}) {
        const double anim = onceki && onceki->size() == 42 ? 1.0 : 0.5;
        const DortBoyayici b{.gorunum = g, .onceki = onceki, .anim = anim};
        EXPECT_EQ(b.dusenHucre(), std::nullopt);
        resim = boya(b, alan);
        EXPECT_TRUE(renkYakin(resim.pixel(175, 275 - 12), mavi, 4));
        EXPECT_EQ(renkYakin(resim.pixel(175, 275), 0xFFFFFFFF, 3), anim >= 1);
    }
}

TEST_F(IzgaraTest, DortKazananDortluNabzi)
{
    SahteDort g;
    g.oyuncularKur({0, 1});
    for (int i : {35, 36, 37, 38})
        g.hucreler[std::size_t(i)] = 0;
    g.kazananHat = {35, 36, 37, 38};
    g.sonDisk = 38;
    const QSize alan(350, 300);
    // At the pulse's peak a yellow disc at 0.75 over the piece; at rest a gold
    // ring only, and never the last-drop dot while the four is on the board.
    QImage tepe = boya(DortBoyayici{.gorunum = g, .bitisMs = 278}, alan);
    EXPECT_TRUE(renkYakin(tepe.pixel(175 - 12, 275), karisim(0xFFFFEB3B, kirmizi, 0.75), 4));
    QImage dinlenme = boya(DortBoyayici{.gorunum = g, .bitisMs = bitisDinlenme}, alan);
    EXPECT_TRUE(renkYakin(dinlenme.pixel(175 - 12, 275), kirmizi, 4));
    EXPECT_TRUE(renkYakin(dinlenme.pixel(175, 275 - 21), tahta_boyayicilari::haleDolgusu, 6));
    EXPECT_FALSE(renkYakin(dinlenme.pixel(175, 275), 0xFFFFFFFF, 40));
    EXPECT_EQ(boya(DortBoyayici{.gorunum = g, .bitisMs = -1}, alan), dinlenme);
}

TEST_F(IzgaraTest, ReversiYasalNoktalarHaleVeDonme)
{
    SahteReversi g;
    g.oyuncularKur({0, 1});
    g.hucreler[27] = g.hucreler[36] = 0;
    g.hucreler[28] = g.hucreler[35] = 1;
    g.yasal = {19, 26};
    g.siraKoltugu = 1;
    g.sonHucre = 28;
    const QSize kare(400, 400);  // c = 50
    const auto merkez = [](int i) { return QPoint((i % 8) * 50 + 25, (i / 8) * 50 + 25); };

    QImage resim = boya(ReversiBoyayici{.gorunum = g}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(19)), karisim(mavi, 0xFFDDEBD0, 0.55), 4)) << "legal move of seat 1";
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(28)), 0xFFFFFFFF, 3)) << "the last disc's dot";
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(28) + QPoint(12, 0)), mavi, 3));
    g.benimMi = false;
    resim = boya(ReversiBoyayici{.gorunum = g}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(19)), 0xFFDDEBD0, 2)) << "no dots while it is not my turn";

    // The winner's halo (0.45 cell) under its discs while the end pulses.
    g.puanlar = {2, 1};
    const QPoint halka = merkez(27) + QPoint(0, -22);
    EXPECT_TRUE(renkYakin(boya(ReversiBoyayici{.bitisMs = 278, .gorunum = g}, kare).pixel(halka),
                          tahta_boyayicilari::haleCizgisi, 8));
    EXPECT_TRUE(renkYakin(boya(ReversiBoyayici{.bitisMs = 278, .gorunum = g}, kare).pixel(merkez(28) + QPoint(0, -22)),
                          0xFFDDEBD0, 2)) << "the loser has none";
    EXPECT_TRUE(renkYakin(boya(ReversiBoyayici{.bitisMs = 4500, .gorunum = g}, kare).pixel(halka), 0xFFDDEBD0, 2));
    g.puanlar = {2, 2};
    EXPECT_TRUE(renkYakin(boya(ReversiBoyayici{.bitisMs = 278, .gorunum = g}, kare).pixel(halka), 0xFFDDEBD0, 2));

    // A turning disc is squeezed across to 0.88 anim + 0.12 of its width.
    const QImage donen = boya(ReversiBoyayici{.cevrilen = {27}, .anim = 0.5, .gorunum = g}, kare);
    EXPECT_TRUE(renkYakin(donen.pixel(merkez(27) + QPoint(8, 0)), kirmizi, 3));
    EXPECT_TRUE(renkYakin(donen.pixel(merkez(27) + QPoint(15, 0)), 0xFFDDEBD0, 2));
    EXPECT_TRUE(renkYakin(donen.pixel(merkez(27) + QPoint(0, 15)), kirmizi, 3));
}

// Width of the run of colour on row y from x going right.
int seritEni(const QImage& resim, int x, int y, QRgb renk)
{
    while (x < resim.width() && !renkYakin(resim.pixel(x, y), renk, 40))
        ++x;
    int en = 0;
    while (x < resim.width() && renkYakin(resim.pixel(x, y), renk, 40))
        ++x, ++en;
    return en;
}

TEST_F(IzgaraTest, MangalaOynanirCukurlarVeSonCukur)
{
    SahteMangala g;
    g.oyuncularKur({1, 2});
    g.cukurlar[2] = 0;
    const QSize alan(800, 340);
    const auto dolgu = [&](const QImage& r, int cukur) {
        const QPointF c = MangalaBoyayici::_merkez(cukur, QSizeF(alan));
        return r.pixel(QPoint(int(c.x()) - 28, int(c.y())));
    };
    QImage resim = boya(MangalaBoyayici{.gorunum = g}, alan);
    kaydet(resim, QStringLiteral("mangala_oynanir"));
    EXPECT_TRUE(renkYakin(dolgu(resim, 0), soluk, 2));
    EXPECT_TRUE(renkYakin(dolgu(resim, 2), 0xFFE6CFA0, 2)) << "an empty pit is not playable";
    EXPECT_TRUE(renkYakin(dolgu(resim, 7), 0xFFE6CFA0, 2)) << "nor the other side's";
    g.carkVar = true;
    resim = boya(MangalaBoyayici{.gorunum = g}, alan);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(renkYakin(dolgu(resim, i), 0xFFE6CFA0, 2)) << i;

    // The last-sown pit's ink ring is 5 × olcek wide on either side; others 3
    // in their side's colour, whichever colour that is.
    g.carkVar = false;
    for (int olcek : {1, 2}) {
        for (int sonCukur : {9, 2}) {
            g.sonCukur = sonCukur;
            const int komsu = sonCukur + 1;
            const QRgb yanRengi = sonCukur < 6 ? mavi : 0xFF2FA85A;
            resim = boya(MangalaBoyayici{.gorunum = g, .olcek = qreal(olcek)}, alan);
            const QPointF c = MangalaBoyayici::_merkez(sonCukur, QSizeF(alan));
            const QPointF k = MangalaBoyayici::_merkez(komsu, QSizeF(alan));
            EXPECT_NEAR(seritEni(resim, int(c.x()) + 30, int(c.y()), tema::murekkep), 5 * olcek, 1) << sonCukur;
            EXPECT_NEAR(seritEni(resim, int(k.x()) + 30, int(k.y()), yanRengi), 3 * olcek, 1) << sonCukur;
        }
    }
    g.sonCukur = 9;

    // A pit whose count changed swells by 1 + 0.25 sin(π anim).
    const QImage sisen = boya(MangalaBoyayici{.degisen = {3}, .anim = 0.5, .gorunum = g}, alan);
    const QPointF c3 = MangalaBoyayici::_merkez(3, QSizeF(alan));
    EXPECT_TRUE(renkYakin(sisen.pixel(int(c3.x()) + 46, int(c3.y())), soluk, 2));
    EXPECT_TRUE(renkYakin(sisen.pixel(int(c3.x()) + 50, int(c3.y())), mavi, 40));
    EXPECT_TRUE(renkYakin(resim.pixel(int(c3.x()) + 46, int(c3.y())), 0xFFF3E3C3, 2));
}

// Values no engine makes must not crash a joined device: they are skipped or
// drawn grey. (The sanitizer build checks that nothing is read out of range.)
TEST_F(IzgaraTest, BozukGorunumlerGriYaDaHic)
{
    const QSize kare(300, 300);
    SahteXox x;
    x.oyuncularKur({0, 1});
    x.hucreler = {-1, -1, -1, -1, 7, -1, -1, -1, -99};
    x.kazananHat = {4, 50, -3};
    QImage resim = boya(XoxBoyayici{x}, kare);
    EXPECT_GT(renkSay(resim, QRect(100, 100, 100, 100), gri, 20), 50) << "an unknown seat is grey";
    EXPECT_EQ(renkSay(resim, QRect(100, 100, 100, 100), soluk, 6), 0) << "no line through cells off the board";

    SahteUltimate u;
    u.oyuncularKur({0, 1});
    u.hucreler[10] = 5;
    u.sonuclar[0] = 9;
    u.hedefTahta = 44;
    u.sonHucre = 500;
    resim = boya(UltimateBoyayici{u}, kare);
    EXPECT_GT(renkSay(resim, QRect(0, 0, 100, 100), gri, 20), 50);
    EXPECT_EQ(renkSay(resim, resim.rect(), karisim(soluk, tema::kagit, 0.7), 2), 0) << "no board is the target";

    SahteDort d;
    d.oyuncularKur({0, 1});
    d.hucreler[41] = 3;
    d.kazananHat = {41, 42, -1};
    d.sonDisk = 99;
    resim = boya(DortBoyayici{.gorunum = d, .bitisMs = 278, .onceki = std::vector<int>(42, -1), .anim = 0.3}, {350, 300});
    EXPECT_GT(renkSay(resim, QRect(300, 0, 50, 120), gri, 20), 50) << "the grey piece falls";

    SahteReversi r;
    r.oyuncularKur({0, 1});
    r.hucreler[0] = 12;
    r.yasal = {-3, 64, 1000, 9};
    r.siraKoltugu = 7;
    r.sonHucre = -40;
    r.puanlar = {5};
    resim = boya(ReversiBoyayici{.bitisMs = 278, .gorunum = r}, {400, 400});
    EXPECT_TRUE(renkYakin(resim.pixel(25 + 10, 25), gri, 3));
    EXPECT_TRUE(renkYakin(resim.pixel(75, 75), karisim(gri, 0xFFDDEBD0, 0.55), 4)) << "a turn no seat holds is grey";

    SahteMangala m;
    m.oyuncularKur({0});  // seat 1's side belongs to nobody
    m.siraKoltugu = 3;
    m.sonCukur = 30;
    m.cukurlar[13] = -5;
    resim = boya(MangalaBoyayici{.gorunum = m}, {800, 340});
    const QPointF c7 = MangalaBoyayici::_merkez(7, {800, 340});
    EXPECT_NEAR(seritEni(resim, int(c7.x()) + 30, int(c7.y()), gri), 3, 1);
}

}  // namespace

// The party painters on hand-made inputs: the three symbols, the sea's hit
// test at its edges and on its grid lines, the marks of a sea probed on the
// picture, the strokes of a drawing, and what a faulty host could send.

#include "boyayici_yardimci.h"

#include "cekirdek/motor_surucusu.h"

#include "tema/boyayicilar/parti_boyayicilari.h"

#include <QPainterPath>

#include <climits>
#include <cmath>
#include <optional>
#include <vector>

namespace {

class PartiTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

constexpr QRgb tasRengi = 0xFFB8B2A8;
constexpr QRgb kivrikKose = 0xFFE4DCC8;
constexpr QRgb bicakRengi = 0xFFE8E8E8;
constexpr QRgb sapRengi = 0xFFE74C3C;
constexpr QRgb deniz = 0xFFD6E8F5;
constexpr QRgb gemi = 0xFF9BB4C9;
constexpr QRgb batik = 0xFF5A5A5A;
constexpr QRgb isabet = 0xFFF4B6B0;
constexpr QRgb isabetCarpisi = 0xFFC0392B;
constexpr QRgb sonAtisRengi = 0xFFE8453C;
constexpr QRgb beyaz = 0xFFFFFFFF;

// ------------------------------------------------------- rock-paper-scissors

TEST_F(PartiTest, MakasSimgeleri)
{
    // 200 × 200: two pixels a design unit.
    const auto at = [](const QImage& r, qreal x, qreal y) { return r.pixel(int(2 * x), int(2 * y)); };
    const QImage tas = boya(MakasSimgesiBoyayici{0}, {200, 200});
    const QImage kagit = boya(MakasSimgesiBoyayici{1}, {200, 200});
    const QImage makas = boya(MakasSimgesiBoyayici{2}, {200, 200});
    kaydet(tas, QStringLiteral("makas_tas"));
    kaydet(kagit, QStringLiteral("makas_kagit"));
    kaydet(makas, QStringLiteral("makas_makas"));

    // Rock: grey with an ink crack and outline.
    EXPECT_TRUE(renkYakin(at(tas, 70, 60), tasRengi, 2));
    EXPECT_TRUE(renkYakin(at(tas, 46, 46), tema::murekkep, 8));
    EXPECT_TRUE(renkYakin(at(tas, 85, 44), tema::murekkep, 8)) << "the outline between (82, 30) and (88, 58)";
    EXPECT_TRUE(renkYakin(at(tas, 8, 48), tema::kagit, 1));
    // Paper: white, its folded corner, a line of writing.
    EXPECT_TRUE(renkYakin(at(kagit, 70, 60), beyaz, 2));
    EXPECT_TRUE(renkYakin(at(kagit, 67, 23), kivrikKose, 2));
    EXPECT_TRUE(renkYakin(at(kagit, 50, 56), tema::murekkep, 8));
    EXPECT_TRUE(renkYakin(at(kagit, 50, 62), beyaz, 2));
    // Scissors: light blades with ink borders, red handles with white holes.
    EXPECT_TRUE(renkYakin(at(makas, 70, 60), tema::kagit, 1));
    EXPECT_TRUE(renkYakin(at(makas, 65, 34), bicakRengi, 2));
    EXPECT_TRUE(renkYakin(at(makas, 35, 34), bicakRengi, 2));
    EXPECT_TRUE(renkYakin(at(makas, 65 + 0.8 * 4.4, 34 + 0.6 * 4.4), tema::murekkep, 8)) << "blade border";
    for (const qreal x : {36, 64}) {
        EXPECT_TRUE(renkYakin(at(makas, x, 86), sapRengi, 2)) << x;
        EXPECT_TRUE(renkYakin(at(makas, x, 78), beyaz, 2)) << x;
        EXPECT_TRUE(renkYakin(at(makas, x + 11, 78), tema::murekkep, 8)) << x;
    }

    // Any other choice, the hidden -1 among them, is the scissors.
    for (const int secim : {-1, 3, 7, INT_MIN, INT_MAX})
        EXPECT_EQ(boya(MakasSimgesiBoyayici{secim}, {200, 200}), makas) << secim;

    // A wide canvas: the same symbol at the left edge, nothing beside it.
    for (const int secim : {0, 1, 2}) {
        const QImage genis = boya(MakasSimgesiBoyayici{secim}, {340, 100});
        EXPECT_EQ(genis.copy(0, 0, 100, 100), boya(MakasSimgesiBoyayici{secim}, {100, 100})) << secim;
        EXPECT_TRUE(bosMu(genis, QRect(101, 0, 239, 100))) << secim;
    }

    // Only a new choice repaints.
    struct Satir {
        int simdi, once;
        bool yeniden;
    };
    for (const Satir& s : {Satir{0, 0, false}, Satir{2, 2, false}, Satir{1, 0, true}, Satir{2, -1, true},
                           Satir{-1, -1, false}}) {
        EXPECT_EQ(MakasSimgesiBoyayici{s.simdi}.yenidenCizilmeli(MakasSimgesiBoyayici{s.once}), s.yeniden)
            << s.simdi << " " << s.once;
    }
}

// ----------------------------------------------------------------- battleship

struct AlanliDokunus {
    QPointF yer;
    QSizeF alan;
    std::optional<int> sonuc;
};

TEST_F(PartiTest, AmiralHucreBul)
{
    const QSizeF kare(300, 300);
    const AlanliDokunus tablo[] = {
        {{0, 0}, kare, 0},
        {{299.99, 299.99}, kare, 99},
        {{300, 10}, kare, std::nullopt},  // the right edge
        {{10, 300}, kare, std::nullopt},  // the bottom edge
        {{300, 300}, kare, std::nullopt},
        {{-0.01, 5}, kare, std::nullopt},
        {{5, -0.01}, kare, std::nullopt},
        {{30, 0}, kare, 1},  // on a grid line: the cell to its right
        {{0, 30}, kare, 10},  // … and below it
        {{29.99, 29.99}, kare, 0},
        {{270, 270}, kare, 99},
        {{150, 150}, kare, 55},
        {{299.99, 0}, kare, 9},
        {{0, 299.99}, kare, 90},
        // Not square: the sea is the square of the shorter side at the origin.
        {{150, 299}, {300, 400}, 95},
        {{150, 300}, {300, 400}, std::nullopt},
        {{299, 150}, {400, 300}, 59},
        {{350, 10}, {400, 300}, std::nullopt},
        {{0, 0}, {0, 0}, std::nullopt},
    };
    for (const AlanliDokunus& d : tablo)
        EXPECT_EQ(AmiralBoyayici::hucreBul(d.yer, d.alan), d.sonuc)
            << d.yer.x() << "," << d.yer.y() << " in " << d.alan.width() << "x" << d.alan.height();

    // Where the lines are drawn, k · s / 10, even on sizes whose division
    // rounds just below k (304: 3 · 30.4 / 30.4 < 3), and a hair before them.
    for (qreal s = 300; s <= 320; s += 0.5) {
        const qreal c = s / 10;
        for (int k = 1; k <= 9; ++k) {
            const qreal cizgi = k * c;
            ASSERT_EQ(AmiralBoyayici::hucreBul({cizgi, cizgi}, {s, s}), k * 10 + k) << s << " line " << k;
            const qreal once = std::nextafter(cizgi, 0.0);
            ASSERT_EQ(AmiralBoyayici::hucreBul({once, once}, {s, s}), (k - 1) * 10 + k - 1) << s << " line " << k;
        }
    }
}

// The centre of a cell on a 600 square.
QPoint merkez(int i)
{
    return QPoint((i % 10) * 60 + 30, (i / 10) * 60 + 30);
}

// Shot states of a sea with these cells set.
std::vector<int> atislar(std::initializer_list<std::pair<int, int>> hucreler)
{
    std::vector<int> a(100, 0);
    for (const auto& [hucre, durum] : hucreler)
        a[std::size_t(hucre)] = durum;
    return a;
}

TEST_F(PartiTest, AmiralIsaretleri)
{
    // 600 square: cells of 60, cell i centred at (60 (i mod 10) + 30, 60 (i div 10) + 30).
    const QSize kare(600, 600);
    const auto atis = atislar({{0, 1}, {11, 2}, {22, 3}, {55, 1}});
    const QImage r = boya(AmiralBoyayici{.gemiler = {22, 44, 45}, .atis = atis}, kare);
    kaydet(r, QStringLiteral("amiral_isaretler"));

    EXPECT_TRUE(renkYakin(r.pixel(merkez(99)), deniz, 1)) << "water";
    // A ship: a square of 0.86 cell.
    EXPECT_TRUE(renkYakin(r.pixel(merkez(44)), gemi, 1));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(44) + QPoint(24, 24)), gemi, 1));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(44) + QPoint(27, 0)), deniz, 1));
    // A miss: a grey dot of 0.12 cell.
    EXPECT_TRUE(renkYakin(r.pixel(merkez(0)), gri, 2));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(0) + QPoint(5, 0)), gri, 2));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(0) + QPoint(9, 0)), deniz, 1));
    // A hit: pale red square, red cross.
    EXPECT_TRUE(renkYakin(r.pixel(merkez(11)), isabetCarpisi, 2));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(11) + QPoint(10, -10)), isabetCarpisi, 2));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(11) + QPoint(20, 0)), isabet, 2));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(11) + QPoint(28, 0)), deniz, 1)) << "0.9 cell, no more";
    // Sunk, over the ship below it: dark square, white cross.
    EXPECT_TRUE(renkYakin(r.pixel(merkez(22)), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(merkez(22) + QPoint(20, 0)), batik, 2));
    // The ink frame around the sea, half of it on the canvas.
    EXPECT_TRUE(renkYakin(r.pixel(0, 315), tema::murekkep, 2));
    EXPECT_TRUE(renkYakin(r.pixel(2, 315), deniz, 1));

    // The last shot is ringed where a state is set, never on a cell not shot.
    const QImage halkali = boya(AmiralBoyayici{.atis = atis, .sonAtis = 11, .olcek = 2}, kare);
    kaydet(halkali, QStringLiteral("amiral_son_atis"));
    EXPECT_TRUE(renkYakin(halkali.pixel(merkez(11) - QPoint(0, 25)), sonAtisRengi, 2));
    EXPECT_TRUE(renkYakin(halkali.pixel(merkez(11) + QPoint(25, 0)), sonAtisRengi, 2));
    const QImage halkasiz = boya(AmiralBoyayici{.atis = atis, .olcek = 2}, kare);
    EXPECT_TRUE(renkYakin(halkasiz.pixel(merkez(11) + QPoint(25, 0)), isabet, 2));
    EXPECT_EQ(boya(AmiralBoyayici{.atis = atis, .sonAtis = 33, .olcek = 2}, kare), halkasiz);

    // Pens follow the scale, the geometry does not: grid lines 3 wide, the
    // frame 6.
    const QImage iki = boya(AmiralBoyayici{.gemiler = {22, 44, 45}, .atis = atis, .olcek = 2}, kare);
    kaydet(iki, QStringLiteral("amiral_isaretler_olcek2"));
    EXPECT_TRUE(renkYakin(iki.pixel(merkez(99) - QPoint(31, 0)), gri, 2));
    EXPECT_TRUE(renkYakin(iki.pixel(merkez(99) - QPoint(28, 0)), deniz, 1));
    EXPECT_TRUE(renkYakin(iki.pixel(2, 315), tema::murekkep, 2));
    EXPECT_TRUE(renkYakin(iki.pixel(merkez(44) + QPoint(24, 24)), gemi, 1));
    EXPECT_TRUE(renkYakin(iki.pixel(merkez(0) + QPoint(5, 0)), gri, 2));
}

TEST_F(PartiTest, AmiralDegisimHalkasi)
{
    // A miss at cell 55 (centre 330, 330) that changed with the last shot.
    const auto atis = atislar({{55, 1}});
    const auto resim = [&](double anim, std::set<int> yeni = {55}) {
        return boya(AmiralBoyayici{.yeniVurulan = std::move(yeni), .anim = anim, .atis = atis, .olcek = 2},
                    {600, 600});
    };
    const QImage sakin = resim(1, {});
    // At 0: radius 0.2 cell (12) in full ink; at 0.5: 0.6 cell (36) at half.
    EXPECT_TRUE(renkYakin(resim(0).pixel(merkez(55) - QPoint(0, 12)), tema::murekkep, 2));
    EXPECT_TRUE(renkYakin(sakin.pixel(merkez(55) - QPoint(0, 12)), deniz, 1));
    const QImage yarim = resim(0.5);
    kaydet(yarim, QStringLiteral("amiral_degisim_yarim"));
    EXPECT_TRUE(renkYakin(yarim.pixel(merkez(55) - QPoint(0, 36)), karisim(tema::murekkep, deniz, 0.5), 2));
    EXPECT_TRUE(renkYakin(yarim.pixel(merkez(55) - QPoint(0, 12)), deniz, 1));
    // At rest, and past it, no ring; before 0 the ring of 0.
    EXPECT_EQ(resim(1), sakin);
    EXPECT_EQ(resim(1.7), sakin);
    EXPECT_EQ(resim(-2), resim(0));
    // A changed cell that was never shot gets nothing.
    EXPECT_EQ(resim(0.5, {54}), sakin);
}

TEST_F(PartiTest, BozukAmiralGirdisi)
{
    const QSize kare(300, 300);
    const QImage bos = boya(AmiralBoyayici{}, kare);
    // Ships and rings off the sea are skipped.
    EXPECT_EQ(boya(AmiralBoyayici{.gemiler = {-1, 100, 1 << 30, INT_MIN}, .yeniVurulan = {-5, 100},
                                  .anim = 0, .sonAtis = 100},
                   kare),
              bos);
    EXPECT_EQ(boya(AmiralBoyayici{.atis = {}, .sonAtis = 0}, kare), bos);
    // A short list draws its cells, a long one only the sea's 100.
    const QImage kisa = boya(AmiralBoyayici{.atis = std::vector<int>(50, 2)}, kare);
    EXPECT_TRUE(renkYakin(kisa.pixel(25, 135), isabet, 2));
    EXPECT_TRUE(renkYakin(kisa.pixel(25, 165), deniz, 1));
    const QImage uzun = boya(AmiralBoyayici{.atis = std::vector<int>(150, 1), .sonAtis = 120}, kare);
    EXPECT_EQ(uzun, boya(AmiralBoyayici{.atis = std::vector<int>(100, 1)}, kare));
    // A state no game has is drawn as a hit, as every state but 0, 1 and 3 is.
    EXPECT_EQ(boya(AmiralBoyayici{.atis = atislar({{7, 9}, {8, -4}})}, kare),
              boya(AmiralBoyayici{.atis = atislar({{7, 2}, {8, 2}})}, kare));
}

// ----------------------------------------------------------- draw and guess

CizCizgi cizgi(int renk, std::vector<int> noktalar)
{
    return CizCizgi{renk, std::move(noktalar)};
}

TEST_F(PartiTest, CizimRenkleriVeKalemleri)
{
    // 550 square: b = 10, a thousandth is 0.55 pixels.
    const QSize kare(550, 550);
    std::vector<CizCizgi> cizgiler;
    // One horizontal stroke per colour index, -1 and 11 and 99 included.
    const int renkler[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 99};
    for (int k = 0; k < int(std::size(renkler)); ++k)
        cizgiler.push_back(cizgi(renkler[k], {100, 60 + 60 * k, 400, 60 + 60 * k}));
    const QImage r = boya(CizBoyayici{cizgiler}, kare);
    kaydet(r, QStringLiteral("ciz_renkler"));
    for (int k = 0; k < int(std::size(renkler)); ++k) {
        const int y = int(std::lround((60 + 60 * k) * 0.55));
        const QRgb beklenen = cizPaleti[std::size_t(std::clamp(renkler[k], 0, 10))];
        EXPECT_TRUE(renkYakin(r.pixel(137, y), beklenen, 2)) << renkler[k];
        EXPECT_TRUE(renkYakin(r.pixel(137, y - 4), beklenen, 2)) << renkler[k] << ": pen b wide";
        EXPECT_TRUE(renkYakin(r.pixel(137, y - 6), beyaz, 2)) << renkler[k] << ": pen b wide";
    }
    EXPECT_TRUE(renkYakin(r.pixel(300, 300), beyaz, 0)) << "a white canvas";
    EXPECT_TRUE(renkYakin(r.pixel(0, 300), tema::murekkep, 2)) << "the frame";
    EXPECT_TRUE(renkYakin(r.pixel(2, 300), beyaz, 2)) << "3 wide, half of it on the canvas";
}

TEST_F(PartiTest, CizimSilgiNoktaVeSira)
{
    const QSize kare(550, 550);
    std::vector<CizCizgi> cizgiler{
        cizgi(0, {100, 400, 900, 400}),       // black along y = 220
        cizgi(10, {500, 100, 500, 700}),      // the eraser across it at x = 275
        cizgi(5, {500, 800}),                 // a tap: a blue dot at (275, 440)
        cizgi(1, {200, 800, 300}),            // a tap with a stray number: a red dot at (110, 440)
        cizgi(10, {100, 400}),                // an eraser tap on the black line at (55, 220)
        cizgi(4, {800, 100, 800, 300, 900}),  // a green line (440, 55)–(440, 165), the odd number ignored
        cizgi(1, {700}),                      // one number: nothing
        cizgi(1, {}),                         // none: nothing
    };
    const QImage r = boya(CizBoyayici{cizgiler}, kare);
    kaydet(r, QStringLiteral("ciz_silgi_nokta"));
    // The eraser is 3 b wide and covers what was drawn before it.
    EXPECT_TRUE(renkYakin(r.pixel(275 - 13, 220), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(275 + 13, 220), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(275 - 17, 220), cizPaleti[0], 2));
    // Taps are dots of diameter b in the stroke's colour, the eraser's white.
    EXPECT_TRUE(renkYakin(r.pixel(275 + 3, 440), cizPaleti[5], 2));
    EXPECT_TRUE(renkYakin(r.pixel(275 + 6, 440), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(110, 440 + 3), cizPaleti[1], 2));
    EXPECT_TRUE(renkYakin(r.pixel(55, 220), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(55 + 7, 220), cizPaleti[0], 2));
    EXPECT_TRUE(renkYakin(r.pixel(440, 110), cizPaleti[4], 2));
    EXPECT_TRUE(renkYakin(r.pixel(440, 171), beyaz, 2)) << "no segment to the stray number";
    EXPECT_TRUE(renkYakin(r.pixel(385, 300), beyaz, 0));
    // Nothing else was drawn: without the last two strokes, the same picture.
    cizgiler.resize(cizgiler.size() - 2);
    EXPECT_EQ(boya(CizBoyayici{cizgiler}, kare), r);
}

TEST_F(PartiTest, CizimKareOlmayanTuvalde)
{
    // 1100 × 550: x in thousandths of the width, y of the height, pens of the
    // shorter side (b = 10), the frame 3 wide on any size.
    const std::vector<CizCizgi> cizgiler{cizgi(5, {500, 100, 500, 900}), cizgi(1, {100, 500, 900, 500})};
    const QImage r = boya(CizBoyayici{cizgiler}, {1100, 550});
    kaydet(r, QStringLiteral("ciz_genis"));
    EXPECT_TRUE(renkYakin(r.pixel(550, 100), cizPaleti[5], 2));
    EXPECT_TRUE(renkYakin(r.pixel(550 + 4, 100), cizPaleti[5], 2));
    EXPECT_TRUE(renkYakin(r.pixel(550 + 6, 100), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(990, 275), cizPaleti[1], 2));
    EXPECT_TRUE(renkYakin(r.pixel(990, 275 + 6), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(1000, 275), beyaz, 2));
    EXPECT_TRUE(renkYakin(r.pixel(1099, 275), tema::murekkep, 2));
    EXPECT_TRUE(renkYakin(r.pixel(1097, 275), beyaz, 2));
}

TEST_F(PartiTest, CizimParcalariTekYolGibi)
{
    // Long strokes are stroked in pieces; the picture is the one Qt draws
    // for each stroke as a single path, up to the blending of edge pixels
    // where pieces meet. A dense closed curve and a zigzag.
    CizCizgi egri{1, {}};
    for (int i = 0; i <= 400; ++i) {
        egri.noktalar.push_back(500 + int(std::lround(300 * std::cos(i * 0.0173))));
        egri.noktalar.push_back(500 + int(std::lround(300 * std::sin(i * 0.0204))));
    }
    CizCizgi zikzak{10, {}};
    for (int i = 0; i < 200; ++i) {
        zikzak.noktalar.push_back(100 + 4 * i);
        zikzak.noktalar.push_back(100 + 60 * (i % 2));
    }
    const std::vector<CizCizgi> cizgiler{cizgi(0, {50, 130, 950, 130}), egri, zikzak};
    const QSize kare(550, 550);
    const QImage r = boya(CizBoyayici{cizgiler}, kare);
    QImage tek(kare, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&tek);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(0, 0, 550, 550), Qt::white);
        for (const CizCizgi& c : cizgiler) {
            QPainterPath yol(QPointF(c.noktalar[0], c.noktalar[1]) * 0.55);
            for (std::size_t k = 1; k < c.noktalar.size() / 2; ++k)
                yol.lineTo(QPointF(c.noktalar[2 * k], c.noktalar[2 * k + 1]) * 0.55);
            p.strokePath(yol, QPen(QColor::fromRgba(cizPaleti[std::size_t(c.renk)]), c.renk == silgi ? 30 : 10,
                                   Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawRect(QRectF(0, 0, 550, 550));
    }
    int enBuyuk = 0;
    for (int y = 0; y < 550; ++y) {
        for (int x = 0; x < 550; ++x) {
            const QRgb a = r.pixel(x, y), b = tek.pixel(x, y);
            enBuyuk = std::max({enBuyuk, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(enBuyuk, 64);
}

// The picture kept between paints is the picture painted whole, whatever
// the strokes did since the last paint: a stroke growing point by point,
// strokes after it, a clear, a whole other picture, a canvas of another size.
TEST_F(PartiTest, CizimResmiButunBoyamaylaAyni)
{
    std::vector<CizCizgi> cizgiler;
    CizimResmi resim;
    QSize kare(330, 330);
    int adim = 0;
    const auto ayni = [&] {
        SCOPED_TRACE(adim++);
        QImage tutulan(kare, QImage::Format_ARGB32_Premultiplied);
        tutulan.fill(Qt::white);
        {
            QPainter p(&tutulan);
            resim.ciz(p, QSizeF(kare), cizgiler);
        }
        const QImage butun = boya(CizBoyayici{cizgiler}, kare, 0xFFFFFFFF);
        int enBuyuk = 0;
        for (int y = 0; y < kare.height(); ++y) {
            for (int x = 0; x < kare.width(); ++x) {
                const QRgb a = tutulan.pixel(x, y), b = butun.pixel(x, y);
                enBuyuk = std::max({enBuyuk, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(enBuyuk, 1);
    };
    ayni();
    // A dense scribble drawn point by point, painted after every point and
    // now and then after a few.
    cizgiler.push_back(cizgi(3, {100, 100}));
    for (int i = 1; i < 150; ++i) {
        cizgiler.back().noktalar.push_back(100 + 5 * i);
        cizgiler.back().noktalar.push_back(100 + 60 * (i % 2) + i);
        if (i % 7 != 0)
            ayni();
    }
    cizgiler.push_back(cizgi(silgi, {500, 50, 500, 900}));
    cizgiler.push_back(cizgi(5, {800, 800}));
    ayni();
    cizgiler.back().noktalar.insert(cizgiler.back().noktalar.end(), {850, 820, 900, 800});
    ayni();
    kare = QSize(220, 440);
    ayni();
    cizgiler.clear();
    ayni();
    cizgiler = {cizgi(1, {100, 900, 900, 100}), cizgi(0, {50, 50})};
    ayni();
    // The same number of strokes, the last one's start changed.
    cizgiler.back().noktalar = {60, 60};
    ayni();
}

TEST_F(PartiTest, BozukCizimGirdisi)
{
    // A mirror stores what it receives unclamped: far-away points and
    // colours no palette has must neither fail nor hang.
    const std::vector<CizCizgi> cizgiler{
        cizgi(INT_MIN, {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 500, 500}),
        cizgi(INT_MAX, {-5000, 500, 5000, 500}),
        cizgi(3, {INT_MAX, 0}),
        cizgi(2, {0, 0, 1000, 1000}),
    };
    const QImage r = boya(CizBoyayici{cizgiler}, {550, 550});
    kaydet(r, QStringLiteral("ciz_bozuk"));
    EXPECT_TRUE(renkYakin(r.pixel(275, 275), cizPaleti[2], 2));
    EXPECT_TRUE(renkYakin(r.pixel(100, 275), beyaz, 2)) << "colour 2^31 - 1 is the eraser's white";
}

// The canvas element of the drawing screen, reduced to its painting.
class Tuval : public QWidget {
public:
    explicit Tuval(CizGorunumu& g)
        : _boyayici{g.cizgiler(), g.sinyal()}
    {
        _boyayici.bagla(this);
    }
    int boyama = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        _boyayici.ciz(p, QSizeF(size()));
        ++boyama;
    }

private:
    const CizBoyayici _boyayici;
};

TEST_F(PartiTest, CizimResimDegisinceKendiliginden)
{
    SanalSaat saat;
    CizMotoru m({}, testOyunculari({false, false}));
    ASSERT_FALSE(m.bitti()) << m.mesaj().toStdString();
    Tuval tuval(m);
    const QImage ilk = ciz(&tuval, QSize(220, 220));
    QApplication::processEvents();
    const int once = tuval.boyama;

    // A stroke of the drawer repaints the canvas, no rebuild needed.
    m.cizBasla(1, 100, 500);
    m.cizEkle(900, 500);
    QApplication::processEvents();
    EXPECT_GT(tuval.boyama, once);
    const QImage sonra = tuval.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(renkYakin(sonra.pixel(110, 110), cizPaleti[1], 2));
    EXPECT_TRUE(renkYakin(ilk.pixel(110, 110), beyaz, 2));

    // Clearing repaints too; a canvas already gone is no longer called.
    const int sayi = tuval.boyama;
    delete new Tuval(m);
    m.temizle();
    QApplication::processEvents();
    EXPECT_GT(tuval.boyama, sayi);
    EXPECT_TRUE(renkYakin(tuval.grab().toImage().pixel(110, 110), beyaz, 2));
    m.dispose();
}

}  // namespace

// The race board painters on hand-made views: the paths the dice-race board
// shows for the rules, where every piece and pawn stands during a move, the
// ludo hit test, marks probed on the picture, and views a faulty host could
// send.

#include "boyayici_yardimci.h"
#include "figur_goruntusu.h"
#include "sahte_gorunumler.h"

#include "tema/stil/egriler.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"

#include <cmath>
#include <numbers>

namespace {

class YarisTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

using Yol = ZarYarisiBoyayici::Yol;

// A path as text: squares, a jump marked with "!".
std::string yaz(const Yol& yol)
{
    std::string s;
    for (const auto& a : yol)
        s += (s.empty() ? "" : " ") + std::to_string(a.kare) + (a.atlama ? "!" : "");
    return s;
}

const QString kaz = QStringLiteral("kaz");

// Points equal up to the easing curve's numeric error.
::testing::AssertionResult yakin(QPointF a, QPointF b)
{
    if (std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x() << ", " << a.y() << ") vs (" << b.x() << ", " << b.y() << ")";
}
const QString yilan = QStringLiteral("yilan_merdiven");

TEST_F(YarisTest, YolTablosu)
{
    struct Satir {
        QString tur;
        int bas, son;
        std::vector<int> zarlar;
        std::string yol;
        int agirlik;
    };
    const Satir tablo[] = {
        // Past the goal the goose board bounces back by the excess.
        {kaz, 60, 61, {3, 2}, "60 61 62 63 62 61", 5},
        // Snakes and ladders needs the exact throw: the piece stays...
        {yilan, 97, 97, {5}, "97", 0},
        // ...and a square the rules do not explain is one jump.
        {yilan, 97, 90, {5}, "97 90!", 4},
        // Two hops in place on each goose, then the throw again.
        {kaz, 0, 10, {3, 2}, "0 1 2 3 4 5 5 5 6 7 8 9 10", 12},
        // The bridge is a straight jump that weighs four steps.
        {kaz, 2, 12, {1, 3}, "2 3 4 5 6 12!", 8},
        // A bounce that lands on a goose goes on from there.
        {kaz, 60, 60, {6, 6}, "60 61 62 63 62 61 60 59 58 57 56 55 54 54 54 55 56 57 58 59 60 61 62 63 62 61 60", 26},
        // Death sends the piece back to the start.
        {kaz, 55, 0, {1, 2}, "55 56 57 58 0!", 7},
        {yilan, 10, 6, {6}, "10 11 12 13 14 15 16 6!", 10},
        {yilan, 0, 38, {1}, "0 1 38!", 5},
        {yilan, 95, 100, {5}, "95 96 97 98 99 100", 5},
        // No dice yet: nothing to walk.
        {kaz, 7, 7, {}, "7", 0},
        // A faulty host's numbers give one jump, never a walk without end.
        {kaz, 7, 9, {1'000'000'000, 1'000'000'000}, "7 9!", 4},
        {kaz, -40, 3, {1, 2}, "-40 3!", 4},
        {yilan, 2'000'000'000, 4, {3}, "2000000000 4!", 4},
        {yilan, 4, 2, {-2}, "4 2!", 4},
    };
    for (const Satir& s : tablo) {
        const Yol y = ZarYarisiBoyayici::yol(s.tur, s.bas, s.son, s.zarlar);
        EXPECT_EQ(yaz(y), s.yol) << s.tur.toStdString() << " " << s.bas;
        EXPECT_EQ(ZarYarisiBoyayici::agirlik(y), s.agirlik) << s.tur.toStdString() << " " << s.bas;
    }
}

// The board shows the rules the engine plays by: every throw from every
// square is walked to the square the engine reaches, never shown as a jump
// the rules do not explain.
TEST_F(YarisTest, YolMotorunKurallariniGosterir)
{
    for (const QString& tur : {kaz, yilan}) {
        const ZarTahtasi& tahta = zarTahtasi(tur);
        for (int bas = 0; bas < tahta.bitis; ++bas) {
            if (tahta.atlama(bas))
                continue;  // no piece rests at the foot of a jump
            for (int a = 1; a <= 6; ++a) {
                for (int b = 1; b <= (tur == kaz ? 6 : 1); ++b) {
                    const std::vector<int> zarlar = tur == kaz ? std::vector{a, b} : std::vector{a};
                    const int son = ZarYarisiMotoru::adimla(tur, bas, zarlar).kare;
                    const Yol y = ZarYarisiBoyayici::yol(tur, bas, son, zarlar);
                    ASSERT_EQ(y.back().kare, son);
                    ASSERT_TRUE(y.size() == 1 || !y[1].atlama) << yaz(y);
                    // Plain steps go to a neighbouring square or stay.
                    for (std::size_t j = 1; j < y.size(); ++j) {
                        if (!y[j].atlama) {
                            ASSERT_LE(std::abs(y[j].kare - y[j - 1].kare), 1) << yaz(y);
                        }
                    }
                }
            }
        }
    }
}

TEST_F(YarisTest, YolAgirligi)
{
    struct Satir {
        std::vector<int> onceki, yeni, zarlar;
        double agirlik;
    };
    const Satir tablo[] = {
        {{0, 0, 0}, {0, 10, 0}, {3, 2}, 12},     // one piece: its path's weight (two hops on the goose)
        {{10, 3}, {15, 3}, {2, 3}, 5},
        {{10, 3}, {15, 8}, {2, 3}, 4},           // two pieces moved
        {{3, 5}, {8, 8}, {2, 3}, 4},             // two movers onto one square
        {{10, 3}, {10, 3}, {2, 3}, 4},           // nothing moved
        {{60, 3}, {61, 3}, {3, 2}, 5},           // past the goal and back
        {{7}, {7, 9, 12}, {1, 1}, 4},            // only seats in both lists count
        {{7, 1}, {7}, {1, 1}, 4},
    };
    for (const Satir& s : tablo)
        EXPECT_DOUBLE_EQ(ZarYarisiBoyayici::yolAgirligi(kaz, s.onceki, s.yeni, s.zarlar), s.agirlik);
    // Snakes and ladders past the goal: the rules keep the piece, so a change
    // there is one jump; a single step weighs 1.
    EXPECT_DOUBLE_EQ(ZarYarisiBoyayici::yolAgirligi(yilan, {97, 4}, {98, 4}, {5}), 4);
    EXPECT_DOUBLE_EQ(ZarYarisiBoyayici::yolAgirligi(yilan, {96, 4}, {97, 4}, {1}), 1);
}

TEST_F(YarisTest, KareMerkezleri)
{
    SahteZarYarisi k(kaz), y(yilan);
    const ZarYarisiBoyayici bk{.gorunum = k}, by{.gorunum = y};
    const QSizeF kAlan(900, 800), yAlan(1000, 1100);  // h = 100 on both
    EXPECT_EQ(bk._satir(), 7);
    EXPECT_EQ(by._satir(), 10);
    EXPECT_DOUBLE_EQ(bk._hucre(kAlan), 100);
    EXPECT_DOUBLE_EQ(bk._hucre({900, 1200}), 100);
    EXPECT_DOUBLE_EQ(bk._hucre({450, 800}), 50);
    struct Satir {
        const ZarYarisiBoyayici& b;
        QSizeF alan;
        int kare;
        QPointF merkez;
    };
    const Satir tablo[] = {
        {bk, kAlan, 1, {50, 650}},   {bk, kAlan, 9, {850, 650}},  {bk, kAlan, 10, {850, 550}},
        {bk, kAlan, 18, {50, 550}},  {bk, kAlan, 63, {850, 50}},  {bk, kAlan, 0, {50, 750}},
        {bk, kAlan, -3, {50, 750}},  {by, yAlan, 100, {50, 50}},  {by, yAlan, 1, {50, 950}},
        {by, yAlan, 0, {50, 1050}},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(s.b._merkez(s.kare, s.alan), s.merkez) << s.kare;

    struct Renk {
        const ZarYarisiBoyayici& b;
        int kare;
        QRgb renk;
    };
    const Renk renkler[] = {
        {bk, 63, 0xFFFFE08A}, {bk, 5, 0xFFFFF3B0}, {bk, 6, 0xFFCFE3FA}, {bk, 19, 0xFFCDEBCB},
        {bk, 31, 0xFFB7D9E8}, {bk, 42, 0xFFF7D9B0}, {bk, 52, 0xFFD9D4C4}, {bk, 58, 0xFFF4B6B0},
        {bk, 7, 0xFFFFFFFF},  {by, 100, 0xFFFFE08A}, {by, 1, 0xFFCDEBCB}, {by, 16, 0xFFF4B6B0},
        {by, 2, 0xFFFFFFFF},
    };
    for (const Renk& r : renkler)
        EXPECT_EQ(r.b._kareRengi(r.kare), r.renk) << r.kare;
}

TEST_F(YarisTest, TaslarinYerleri)
{
    SahteZarYarisi g(kaz);
    g.oyuncularKur({0, 1, 2, 3, 4});
    const QSizeF alan(900, 800);
    const auto yerler = [&](const ZarYarisiBoyayici& b) { return b._taslar(alan); };

    // Four still pieces on square 20 (centre (150, 450)): three in a row, the
    // fourth 0.2h lower on the left; a fifth alone on 0 beside the label.
    g.konumlar = {20, 20, 20, 20, 0};
    auto t = yerler({.gorunum = g});
    ASSERT_EQ(t.size(), 5u);
    const QPointF beklenen[] = {{124, 450}, {150, 450}, {176, 450}, {124, 470}, {280, 750}};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(t[std::size_t(s)].koltuk, s);
        EXPECT_NEAR(t[std::size_t(s)].yer.x(), beklenen[s].x(), 1e-9) << s;
        EXPECT_NEAR(t[std::size_t(s)].yer.y(), beklenen[s].y(), 1e-9) << s;
        EXPECT_FALSE(t[std::size_t(s)].faz);
    }

    // Seat 1 walks 10 -> 15. At anim 0 it stands on 10 with the walk's first
    // frame; it is drawn after the still ones; its stack counts one.
    g.konumlar = {20, 15, 20};
    g.zarlar = {2, 3};
    const std::vector<int> once{20, 10, 20};
    t = yerler({.gorunum = g, .onceki = once, .anim = 0});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].koltuk, 1);
    const ZarYarisiBoyayici d{.gorunum = g};
    EXPECT_EQ(t[2].yer, d._merkez(10, alan));
    EXPECT_EQ(t[2].faz, 0.0);
    EXPECT_EQ(t[0].yer, QPointF(137, 450)) << "two still pieces side by side";
    // Half way: 2.5 of 5 plain steps, half way from 12 to 13 and at the top
    // of the hop (0.1h higher).
    t = yerler({.gorunum = g, .onceki = once, .anim = 0.5});
    EXPECT_TRUE(yakin(t[2].yer, (d._merkez(12, alan) + d._merkez(13, alan)) / 2 - QPointF(0, 10)));
    EXPECT_NEAR(*t[2].faz, 2.5 * std::numbers::pi, 1e-9);
    // At rest nothing moves.
    t = yerler({.gorunum = g, .onceki = once, .anim = 1});
    EXPECT_FALSE(t[2].faz);
    EXPECT_EQ(t[1].koltuk, 1);

    // A move that ends on 0 (death) is shifted beside the label all along.
    g.konumlar = {0};
    g.zarlar = {1, 2};
    t = yerler({.gorunum = g, .onceki = std::vector<int>{55}, .anim = 0});
    EXPECT_EQ(t[0].yer, d._merkez(55, alan) + QPointF(230, 0));
    // A move away from 0 starts on the start cell itself.
    g.konumlar = {3};
    t = yerler({.gorunum = g, .onceki = std::vector<int>{0}, .anim = 0});
    EXPECT_EQ(t[0].yer, QPointF(50, 750));

    // Two movers: each makes one jump straight to its square, even onto one
    // square, and at rest they stand side by side there.
    g.konumlar = {8, 8};
    g.zarlar = {2, 3};
    const std::vector<int> iki{3, 5};
    t = yerler({.gorunum = g, .onceki = iki, .anim = 0.5});
    EXPECT_TRUE(yakin(t[0].yer, (d._merkez(3, alan) + d._merkez(8, alan)) / 2));
    EXPECT_TRUE(yakin(t[1].yer, (d._merkez(5, alan) + d._merkez(8, alan)) / 2));
    EXPECT_NEAR(*t[0].faz, 4 * 0.5 * std::numbers::pi, 1e-9);
    t = yerler({.gorunum = g, .onceki = iki, .anim = 1});
    EXPECT_EQ(t[0].yer, d._merkez(8, alan) - QPointF(13, 0));
    EXPECT_EQ(t[1].yer, d._merkez(8, alan) + QPointF(13, 0));
}

TEST_F(YarisTest, YilandanKayarMerdivenDenDuzCikar)
{
    SahteZarYarisi g(yilan);
    g.oyuncularKur({0});
    const QSizeF alan(1000, 1100);
    const ZarYarisiBoyayici d{.gorunum = g};
    const auto cizgidenUzaklik = [](QPointF n, QPointF a, QPointF b) {
        const QPointF ab = b - a;
        return std::abs(ab.x() * (n - a).y() - ab.y() * (n - a).x()) / std::hypot(ab.x(), ab.y());
    };
    // 10 -> 16 by six plain steps, then the snake down to 6: at anim 0.7 the
    // piece is a quarter into the slide, off the straight line.
    g.konumlar = {6};
    g.zarlar = {6};
    auto t = ZarYarisiBoyayici{.gorunum = g, .onceki = std::vector<int>{10}, .anim = 0.7}._taslar(alan);
    const QPointF bas = d._merkez(16, alan), son = d._merkez(6, alan);
    EXPECT_GT(cizgidenUzaklik(t[0].yer, bas, son), 3);
    EXPECT_EQ(t[0].yer, ZarYarisiBoyayici::_yilanNokta(bas, son, egriGirisCikis(0.25), 100));
    // Up a ladder it goes straight.
    g.konumlar = {38};
    g.zarlar = {1};
    t = ZarYarisiBoyayici{.gorunum = g, .onceki = std::vector<int>{0}, .anim = 0.6}._taslar(alan);
    EXPECT_LT(cizgidenUzaklik(t[0].yer, d._merkez(1, alan), d._merkez(38, alan)), 1e-9);
    // The wave is zero at both ends.
    EXPECT_EQ(ZarYarisiBoyayici::_yilanNokta(bas, son, 0, 100), bas);
    EXPECT_LT(std::hypot((ZarYarisiBoyayici::_yilanNokta(bas, son, 1, 100) - son).x(),
                         (ZarYarisiBoyayici::_yilanNokta(bas, son, 1, 100) - son).y()),
              1e-9);
}

TEST_F(YarisTest, ZarYarisiResmi)
{
    SahteZarYarisi g(kaz);
    g.oyuncularKur({0, 1});
    for (auto& o : g.oyuncuListesi)
        o->avatar = 0;  // no picture: the token shows its seat colour
    g.konumlar = {31, 19};  // coloured squares with icons without white
    g.beklemeler = {0, 2};
    g.siraKoltugu = 0;
    const QSize alan(900, 800);
    const QImage resim = boya(ZarYarisiBoyayici{.gorunum = g}, alan);
    kaydet(resim, QStringLiteral("zar_yarisi_elle"));
    const ZarYarisiBoyayici b{.gorunum = g};
    const QPointF p7 = b._merkez(31, QSizeF(alan)), p16 = b._merkez(19, QSizeF(alan));
    EXPECT_TRUE(renkYakin(resim.pixel(p7.toPoint()), 0xFFE8453C, 3)) << "the token in the seat's colour";
    // The plate's outline: gold 3 wide for the seat to move, ink 1.5 else.
    EXPECT_TRUE(renkYakin(resim.pixel((p7 + QPointF(0, 30 + 8.5 - 1)).toPoint()), 0xFFE0A100, 30));
    EXPECT_FALSE(renkYakin(resim.pixel((p16 + QPointF(0, 30 + 8.5 - 1)).toPoint()), 0xFFE0A100, 60));
    // The waiting seat's white "z".
    EXPECT_GT(renkSay(resim, QRect((p16 + QPointF(12, -42)).toPoint(), QSize(20, 24)), 0xFFFFFFFF, 10), 8);
    EXPECT_EQ(renkSay(resim, QRect((p7 + QPointF(12, -42)).toPoint(), QSize(20, 24)), 0xFFFFFFFF, 10), 0);
    // A plain square's fill, away from its number.
    EXPECT_TRUE(renkYakin(resim.pixel((b._merkez(8, QSizeF(alan)) + QPointF(40, 40)).toPoint()), 0xFFFFFFFF, 2));
    EXPECT_TRUE(renkYakin(resim.pixel((b._merkez(58, QSizeF(alan)) + QPointF(40, 40)).toPoint()), 0xFFF4B6B0, 2));
    EXPECT_TRUE(renkYakin(resim.pixel((b._merkez(63, QSizeF(alan)) + QPointF(40, 40)).toPoint()), 0xFFFFE08A, 2));
}

// The square numbers read clearly on the goose board's icon squares: every
// pixel of a number and its edge is as the number alone on the square's
// colour would be, with no stroke of the icon across it.
TEST_F(YarisTest, KazKareNumaralariIkonlaKesilmez)
{
    SahteZarYarisi g(kaz);
    g.oyuncularKur({0, 1});
    g.konumlar = {0, 0};
    const QSize alan(900, 800);
    const ZarYarisiBoyayici b{.gorunum = g};
    const QImage resim = boya(b, alan);
    kaydet(resim, QStringLiteral("zar_yarisi_numaralar"));
    const qreal h = b._hucre(QSizeF(alan));
    for (const int kare : {5, 6, 19, 31, 42, 52, 58, 63}) {
        const QPointF m = b._merkez(kare, QSizeF(alan));
        const QPointF yer = m - QPointF(h / 2, h / 2) + QPointF(0.03 * h, 0.03 * h) + QPointF(0.2 * h, 0.17 * h);
        const QRgb dolgu = b._kareRengi(kare);
        QImage yalniz(alan, QImage::Format_ARGB32_Premultiplied);
        yalniz.fill(QColor::fromRgba(dolgu));
        {
            QPainter p(&yalniz);
            p.setRenderHint(QPainter::Antialiasing);
            tahta_boyayicilari::ortaliYaz(p, QString::number(kare), yer, 0.26 * h, QColor::fromRgba(0xFF7A7366));
        }
        int farkli = 0, yazi = 0;
        const QRect bolge = QRectF(yer - QPointF(0.2 * h, 0.15 * h), QSizeF(0.4 * h, 0.3 * h)).toRect();
        for (int y = bolge.top(); y <= bolge.bottom(); ++y) {
            for (int x = bolge.left(); x <= bolge.right(); ++x) {
                bool kenar = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        kenar = kenar || !renkYakin(yalniz.pixel(x + dx, y + dy), dolgu, 2);
                }
                if (!kenar)
                    continue;
                ++yazi;
                farkli += !renkYakin(resim.pixel(x, y), yalniz.pixel(x, y), 6);
            }
        }
        EXPECT_GT(yazi, 20) << kare;
        EXPECT_EQ(farkli, 0) << kare;
    }
}

// A host's faulty numbers are drawn as far as they make sense, never read
// past a list (the sanitizer build checks that).
TEST_F(YarisTest, ZarYarisiBozukGorunum)
{
    SahteZarYarisi g(yilan);
    g.oyuncularKur({0});
    g.konumlar = {5, 1'000'000, -20, 12};  // more seats than players, one past the goal
    g.beklemeler = {3};
    g.zarlar = {2'000'000'000, 2'000'000'000};
    g.siraKoltugu = 9;
    const ZarYarisiBoyayici b{.gorunum = g, .onceki = std::vector<int>{-7, 3}, .anim = 0.4};
    const auto t = b._taslar({1000, 1100});
    EXPECT_EQ(t.size(), 3u) << "the piece past the goal is left out";
    const QImage resim = boya(b, {1000, 1100});
    EXPECT_TRUE(renkYakin(resim.pixel(b._merkez(12, {1000, 1100}).toPoint()), 0xFF7A7366, 3)) << "no player: grey";
}

// ---------------------------------------------------------------------- ludo

TEST_F(YarisTest, LudoKonumlari)
{
    struct Satir {
        int kose, piyon, konum;
        std::optional<QPointF> yer;  // (column, row)
    };
    const Satir tablo[] = {
        {0, 0, -1, QPointF(3.7, 3.7)},   {0, 3, -1, QPointF(5.3, 5.3)},   {2, 1, -1, QPointF(11.3, 9.7)},
        {0, 0, 0, QPointF(0.5, 0.5)},    {1, 0, 0, QPointF(13.5, 0.5)},   {2, 0, 0, QPointF(13.5, 13.5)},
        {3, 0, 0, QPointF(0.5, 13.5)},   {0, 0, 51, QPointF(0.5, 1.5)},   {1, 2, 12, QPointF(13.5, 12.5)},
        {0, 0, 52, QPointF(1.5, 1.5)},   {0, 0, 57, QPointF(6.5, 1.5)},   {1, 0, 52, QPointF(12.5, 1.5)},
        {2, 0, 57, QPointF(7.5, 12.5)},  {3, 0, 52, QPointF(1.5, 12.5)},  {3, 0, -50, QPointF(3.7, 9.7)},
        {4, 0, 0, std::nullopt},         {-1, 0, 0, std::nullopt},        {0, 4, 0, std::nullopt},
        {0, 0, 58, std::nullopt},
    };
    for (const Satir& s : tablo) {
        const auto yer = LudoBoyayici::_konumP(s.kose, s.piyon, s.konum);
        ASSERT_EQ(yer.has_value(), s.yer.has_value()) << s.kose << " " << s.konum;
        if (yer) {
            EXPECT_NEAR(yer->x(), s.yer->x(), 1e-9) << s.kose << " " << s.konum;
            EXPECT_NEAR(yer->y(), s.yer->y(), 1e-9) << s.kose << " " << s.konum;
        }
    }
}

TEST_F(YarisTest, LudoPiyonBul)
{
    SahteLudo g;
    g.oyuncularKur({0, 1});
    const QSizeF alan(700, 800);  // u = 50 on the shorter side
    const LudoBoyayici b{.gorunum = g};
    // Seat 0 (corner 0) threw a 3: pawn 0 on track 1 (cell (0, 1)), pawn 1
    // on 2 (cell (0, 2)) whose target 5 is at (275, 25), pawn 2 on 1 too.
    g.piyonlar[0] = {1, 2, 1, -1};
    g.zarDegeri = 3;
    g.atildi = true;
    g.oynanir = {2, 0, 1};
    struct Satir {
        QPointF yer;
        std::optional<int> piyon;
    };
    const Satir tablo[] = {
        {{75, 25}, 2},                  // two pawns on one square: the one hareketli lists first
        {{75 - 37.5, 25}, 2},           // 0.75 u away still hits
        {{125, 25 + 37.6}, std::nullopt},  // a little more does not; no target is that near
        {{275, 25}, 1},                 // the target of pawn 1
        {{275, 55}, 1},                 // 0.6 u from it
        {{275, 55.1}, std::nullopt},
        {{225, 25}, 2},                 // pawns 2 and 0 both target 4: the earlier listed
        {{-400, -400}, std::nullopt},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(b.piyonBul(s.yer, alan), s.piyon) << s.yer.x() << "," << s.yer.y();

    // Two movable pawns side by side, both within reach of the tap: the
    // nearer one, whichever hareketli lists first.
    g.piyonlar[0] = {1, 2, -1, -1};
    g.oynanir = {0, 1};
    EXPECT_EQ(b.piyonBul({106, 25}, alan), 1);
    EXPECT_EQ(b.piyonBul({94, 25}, alan), 0);
    g.oynanir = {1, 0};
    EXPECT_EQ(b.piyonBul({94, 25}, alan), 0);

    // A pawn 0.7 u away wins over another pawn's target 0.5 u away, even when
    // that pawn comes first: pawn 0 on track 1 (75, 25), pawn 1 on 0 with
    // a 2 to throw to (125, 25).
    g.piyonlar[0] = {1, 0, -1, -1};
    g.zarDegeri = 2;
    g.oynanir = {1, 0};
    EXPECT_EQ(b.piyonBul({106, 41.25}, alan), 0);
    g.oynanir = {1};
    EXPECT_EQ(b.piyonBul({106, 41.25}, alan), 1) << "pawn 0 may not move: the target";
    EXPECT_EQ(b.piyonBul({75, 45}, alan), std::nullopt);

    // A faulty host: a turn no seat holds, pawns no seat has, a bad corner.
    g.oynanir = {7, -1, 0};
    g.siraKoltugu = 5;
    EXPECT_EQ(b.piyonBul({75, 25}, alan), std::nullopt);
    g.siraKoltugu = 1;
    g.koseler = {0, 9};
    EXPECT_EQ(b.piyonBul({75, 25}, alan), std::nullopt);
    g.koseler = {0};
    EXPECT_EQ(b.piyonBul({75, 25}, alan), std::nullopt);
    g.siraKoltugu = 0;
    g.zarDegeri = 2'000'000'000;
    EXPECT_EQ(b.piyonBul({75, 25}, alan), 0) << "the pawn itself; its target is off the board";
}

TEST_F(YarisTest, LudoAnimKonumu)
{
    SahteLudo g;
    g.oyuncularKur({0, 1});
    const auto nokta = [](int kose, int konum) { return *LudoBoyayici::_konumP(kose, 0, konum); };
    struct Satir {
        int onceki, simdi;
        double anim;
        QPointF yer;
        double ziplama;
    };
    const auto arasi = [](QPointF a, QPointF b, double e) { return a + (b - a) * egriGirisCikis(e); };
    const Satir tablo[] = {
        // Leaving home: one hop from the home spot to the corner square.
        {-1, 0, 0.5, arasi(nokta(2, -1), nokta(2, 0), 0.5), 1},
        {-1, 0, 0, nokta(2, -1), 0},
        // From 50 by 4: four hops, into the lane after 51.
        {50, 54, 0.25, nokta(2, 51), 0},
        {50, 54, 0.375, arasi(nokta(2, 51), nokta(2, 52), 0.5), 1},
        {50, 54, 0.8, arasi(nokta(2, 53), nokta(2, 54), 0.2), std::sin(0.2 * std::numbers::pi)},
        {50, 54, 0, nokta(2, 50), 0},
        // Captured: still for 65 % of the move, then a slide home without a hop.
        {20, -1, 0.6, nokta(2, 20), 0},
        {20, -1, 0.825, arasi(nokta(2, 20), nokta(2, -1), 0.5), 0},
        // A backward change: one step.
        {30, 10, 0.5, arasi(nokta(2, 30), nokta(2, 10), 0.5), 1},
        // At rest, and for a faulty position before, the pawn stands still.
        {50, 54, 1, nokta(2, 54), 0},
        {500, 54, 0.5, nokta(2, 54), 0},
    };
    for (const Satir& s : tablo) {
        g.piyonlar[1] = {s.simdi, -1, -1, -1};
        const LudoBoyayici b{.onceki = std::vector<int>{-1, -1, -1, -1, s.onceki, -1, -1, -1}, .anim = s.anim, .gorunum = g};
        const auto ak = b._animKonum(1, 0);
        ASSERT_TRUE(ak);
        EXPECT_NEAR(ak->nokta.x(), s.yer.x(), 1e-9) << s.onceki << "->" << s.simdi << " @" << s.anim;
        EXPECT_NEAR(ak->nokta.y(), s.yer.y(), 1e-9) << s.onceki << "->" << s.simdi << " @" << s.anim;
        EXPECT_NEAR(ak->ziplama, s.ziplama, 1e-9) << s.onceki << "->" << s.simdi << " @" << s.anim;
    }
}

TEST_F(YarisTest, LudoPiyonKayitlari)
{
    SahteLudo g;
    g.oyuncularKur({0, 1});
    // Three still pawns of seat 0 on track 5; seat 1's pawn 0 moving 0 -> 3.
    g.piyonlar[0] = {5, 5, 5, -1};
    g.piyonlar[1] = {3, -1, -1, -1};
    const std::vector<int> once{5, 5, 5, -1, 0, -1, -1, -1};
    const auto kayitlar = LudoBoyayici{.onceki = once, .anim = 0, .gorunum = g}._piyonlar();
    ASSERT_EQ(kayitlar.size(), 8u);
    // Still first (top rows first), the moving pawn last with walk phase 0.
    EXPECT_EQ(kayitlar.back().o, 1);
    EXPECT_EQ(kayitlar.back().k, 0);
    EXPECT_EQ(kayitlar.back().faz, 0.0);
    std::vector<int> yigin;
    for (const auto& r : kayitlar) {
        if (r.o == 0 && r.k < 3)
            yigin.push_back(r.n);
        if (r.o != 1 || r.k != 0) {
            EXPECT_FALSE(r.faz);
        }
    }
    EXPECT_EQ(yigin, (std::vector<int>{0, 1, 2}));
    for (std::size_t i = 1; i + 1 < kayitlar.size(); ++i)
        EXPECT_LE(kayitlar[i - 1].konum.y(), kayitlar[i].konum.y());
    // The walk phase runs over the squares moved: 3 × anim × π.
    const auto yarida = LudoBoyayici{.onceki = once, .anim = 0.5, .gorunum = g}._piyonlar();
    EXPECT_NEAR(*yarida.back().faz, 1.5 * std::numbers::pi, 1e-9);
}

TEST_F(YarisTest, LudoResmi)
{
    SahteLudo g;
    g.oyuncularKur({0, 1});
    for (auto& o : g.oyuncuListesi)
        o->avatar = 0;
    // Seat 0 threw a 2 with two pawns on track 3: both target track 5.
    g.piyonlar[0] = {3, 3, -1, -1};
    g.zarDegeri = 2;
    g.atildi = true;
    g.oynanir = {0, 1};
    g.piyonlar[1] = {57, -1, -1, -1};
    const QSize alan(700, 700);  // u = 50
    const QImage resim = boya(LudoBoyayici{.gorunum = g}, alan);
    kaydet(resim, QStringLiteral("ludo_elle"));
    // Corners 1 and 3 have no seat: grey start squares; 0 and 2 in colour.
    EXPECT_TRUE(renkYakin(resim.pixel(13 * 50 + 10, 10), 0xFFD9D4C4, 2));
    EXPECT_TRUE(renkYakin(resim.pixel(10, 13 * 50 + 10), 0xFFD9D4C4, 2));
    EXPECT_TRUE(renkYakin(resim.pixel(13 * 50 + 10, 13 * 50 + 10), 0xFF2F7FD1, 2));
    // One marker at (275, 25), its fill laid once at 0.35 (not twice).
    EXPECT_TRUE(renkYakin(resim.pixel(275 - 15, 25), karisim(0xFFE8453C, 0xFFFFFFFF, 0.35), 3));
    EXPECT_GT(renkSay(resim, QRect(275 - 8, 25 - 8, 16, 16), tema::murekkep, 40), 10) << "the ▼";
    // The finished pawn's tick, green, up and right of its lane end (12, 7).
    EXPECT_GT(renkSay(resim, QRect(int(7.5 * 50 + 5), int(12.5 * 50 - 40), 25, 25), 0xFF2FA85A, 30), 10);
    // The grey star on the safe squares.
    EXPECT_GT(renkSay(resim, QRect(8 * 50 + 8, 8, 34, 34), 0xFF7A7366, 30), 20);

    // While a move animates no markers are shown.
    const QImage hareketli = boya(LudoBoyayici{.onceki = std::vector<int>(8, -1), .anim = 0.5, .gorunum = g}, alan);
    EXPECT_EQ(renkSay(hareketli, QRect(275 - 8, 25 - 8, 16, 16), tema::murekkep, 40), 0);
}

TEST_F(YarisTest, LudoBozukGorunum)
{
    SahteLudo g;
    g.oyuncularKur({0});
    g.koseler = {0, 7};             // seat 1 plays a corner that does not exist
    g.piyonlar = {{3, 99, -9, 57}, {1, 2, 3, 4}, {5, 5, 5, 5}};  // a third seat without a corner
    g.oynanir = {0, 12, -4};
    g.zarDegeri = -100;
    g.atildi = true;
    g.siraKoltugu = 0;
    const LudoBoyayici b{.onceki = std::vector<int>{1, 2}, .anim = 0.5, .gorunum = g};
    EXPECT_EQ(b._piyonlar().size(), 3u) << "only seat 0's pawns on the board";
    const QImage resim = boya(LudoBoyayici{.gorunum = g}, {700, 700});
    EXPECT_FALSE(bosMu(resim, resim.rect()));
    boya(b, {700, 700});
}

}  // namespace

// The squares, ladders and snakes are kept as a picture between paints: put
// down again, at the screen's scales and the TV's 2/3, on whole pixels or
// between them, it is the board painted anew (within a level of rounding
// where its antialiased edges meet the page).
TEST_F(YarisTest, SaklananTahtaYenidenCizilenTahtadir)
{
    const QSize alan(900, 800);
    struct Yer {
        qreal k;  // the canvas's scale
        QPointF kayma;
    };
    for (const QString& tur : {kaz, yilan}) {
        SahteZarYarisi g(tur);
        g.oyuncularKur({});  // no pieces: only what does not move
        for (const Yer yer : {Yer{1, {}}, Yer{2, {}}, Yer{2.0 / 3, {40.4, 17.75}}}) {
            const qreal k = yer.k;
            const auto resim = [&](bool sakli) {
                QImage r((QSizeF(alan) * k).toSize() + QSize(42, 19), QImage::Format_ARGB32_Premultiplied);
                r.fill(QColor::fromRgba(tema::kagit));
                QPainter p(&r);
                p.translate(yer.kayma);
                p.scale(k, k);
                const ZarYarisiBoyayici b{.gorunum = g, .olcek = 2 * k};
                if (sakli)
                    b.ciz(p, QSizeF(alan));
                else
                    b._zeminCiz(p, QSizeF(alan));
                return r;
            };
            const QImage yeni = resim(false);
            const QImage sakli = resim(true);
            EXPECT_EQ(resim(true), sakli) << tur.toStdString() << " " << k;
            int enFazla = 0;
            for (int y = 0; y < yeni.height(); ++y)
                for (int x = 0; x < yeni.width(); ++x)
                    enFazla = std::max(enFazla, renkFarki(yeni.pixel(x, y), sakli.pixel(x, y)));
            EXPECT_LE(enFazla, 2) << tur.toStdString() << " " << k;
            EXPECT_FALSE(bosMu(sakli, sakli.rect())) << tur.toStdString() << " " << k;
        }
    }
}

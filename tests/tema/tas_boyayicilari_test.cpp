// The draughts, chess and mill painters on hand-made views: hit tests at the
// edges, the matching of moved pieces, the draughts capture paths and the
// mill's walk, the marks probed on the picture, and views a faulty host could
// send.

#include "boyayici_yardimci.h"
#include "sahte_gorunumler.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/stil/egriler.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/boyayicilar/tas_boyayicilari.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using tas_boyayicilari::damaYolu;
using tas_boyayicilari::Gecis;

class TasTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

constexpr QRgb kirmizi = 0xFFE8453C;  // colour 0
constexpr QRgb mavi = 0xFF2F7FD1;     // colour 1
constexpr QRgb gri = 0xFF7A7366;
constexpr QRgb zemin = 0xFFF3E6C4;
constexpr QRgb amber = 0xFFE0A100;

struct Dokunus {
    QPointF yer;
    std::optional<int> sonuc;
};

TEST_F(TasTest, DamaVeSatrancHucreBul)
{
    const QSizeF kare(400, 400);  // c = 50
    const Dokunus dama[] = {
        {{0, 0}, 0},               {{399.99, 399.99}, 63},   {{400, 10}, std::nullopt}, {{10, 400}, std::nullopt},
        {{-0.01, 5}, std::nullopt}, {{5, -0.01}, std::nullopt}, {{50, 10}, 1},         // a grid line belongs to the cell to its right
        {{10, 50}, 8},             {{175, 125}, 19},
    };
    // Reversi's board is the same grid of 8 by 8.
    for (const Dokunus& d : dama) {
        EXPECT_EQ(DamaBoyayici::hucreBul(d.yer, kare), d.sonuc) << d.yer.x() << "," << d.yer.y();
        EXPECT_EQ(ReversiBoyayici::hucreBul(d.yer, kare), d.sonuc) << d.yer.x() << "," << d.yer.y();
    }
    // A tall area: the board is the square of the shorter side at the top.
    EXPECT_EQ(DamaBoyayici::hucreBul({10, 399}, {400, 500}), 56);
    EXPECT_EQ(DamaBoyayici::hucreBul({10, 450}, {400, 500}), std::nullopt);

    SahteSatranc g;
    const SatrancBoyayici duz{.gorunum = g}, ters{.gorunum = g, .siyahAltta = true};
    const Dokunus turned[] = {
        {{1, 1}, 63},  {{399, 399}, 0},  {{60, 10}, 62},  {{10, 60}, 55},  {{400, 0}, std::nullopt},
        {{0, -1}, std::nullopt},
    };
    for (const Dokunus& d : turned) {
        EXPECT_EQ(ters.hucreBul(d.yer, kare), d.sonuc) << d.yer.x() << "," << d.yer.y();
        EXPECT_EQ(duz.hucreBul(d.yer, kare), d.sonuc ? std::optional(63 - *d.sonuc) : std::nullopt);
    }
}

// The reversi board has no hit test of its own: a tap on any disc it draws
// finds that disc's cell through the draughts board's.
TEST_F(TasTest, ReversiDokunusuDamaHucreBuluylaBulunur)
{
    SahteReversi g;
    g.oyuncularKur({0, 1});
    const std::vector<int> hucreler{0, 7, 9, 27, 36, 56, 63};
    for (int i : hucreler)
        g.hucreler[std::size_t(i)] = i % 2;
    const QSize kare(400, 480);
    const QImage resim = boya(ReversiBoyayici{.gorunum = g}, kare);
    for (int i : hucreler) {
        const QRgb renk = i % 2 ? mavi : kirmizi;
        // Every pixel of the disc's colour lies in its own cell.
        for (int dy = -18; dy <= 18; dy += 6) {
            for (int dx = -18; dx <= 18; dx += 6) {
                const QPoint n((i % 8) * 50 + 25 + dx, (i / 8) * 50 + 25 + dy);
                if (renkYakin(resim.pixel(n), renk, 3)) {
                    EXPECT_EQ(DamaBoyayici::hucreBul(n, QSizeF(kare)), i) << n.x() << "," << n.y();
                }
            }
        }
        EXPECT_TRUE(renkYakin(resim.pixel((i % 8) * 50 + 25 + 10, (i / 8) * 50 + 25), renk, 3)) << i;
    }
}

TEST_F(TasTest, DegirmenNoktaBul)
{
    const QSizeF alan(500, 600);  // s = 500: hit radius 36
    const Dokunus tablo[] = {
        {{35, 35}, 0},                  // point 0 at (0.07 s, 0.07 s)
        {{250, 35}, 1},                 {{465, 465}, 4},              {{250, 250 - 72}, 17},
        {{142.5, 35}, std::nullopt},    // between 0 and 1, far from both
        {{70.75, 250}, 7},              // equally near 7 and 15: the lower
        {{35 + 36, 35}, std::nullopt},  // exactly 0.072 s away: not strictly closer
        {{35 + 35.9, 35}, 0},
        {{250, 250}, std::nullopt},     // the middle of the board
    };
    for (const Dokunus& d : tablo)
        EXPECT_EQ(DegirmenBoyayici::noktaBul(d.yer, alan), d.sonuc) << d.yer.x() << "," << d.yer.y();
    EXPECT_NEAR(DegirmenBoyayici::birim(15).x(), 0.213, 1e-12);
    EXPECT_NEAR(DegirmenBoyayici::birim(20).x(), 1 - 0.356, 1e-12);
}

TEST_F(TasTest, GecisEslestirme)
{
    const auto duzMesafe = [](int a, int b) { return std::hypot(a % 8 - b % 8, a / 8 - b / 8); };
    std::vector<int> once(64, -1), simdi(64, -1);
    struct Satir {
        const char* ne;
        std::vector<std::pair<int, int>> onceTaslar, simdiTaslar;
        int sonBas, sonSon;
        std::map<int, int> kaynak;
        std::vector<int> kaybolan;
    };
    const Satir tablo[] = {
        {"a plain step", {{48, 0}, {10, 1}}, {{40, 0}, {10, 1}}, 48, 40, {{40, 48}}, {}},
        {"a capture", {{48, 0}, {40, 1}}, {{32, 0}}, 48, 32, {{32, 48}}, {40}},
        // The man on 8 arrives on 0 as a king: no piece of that value left,
        // so it is matched through the last move.
        {"crowned on arrival", {{8, 0}, {9, 1}}, {{0, 2}, {9, 1}}, 8, 0, {{0, 8}}, {}},
        {"crowned, last move unknown", {{8, 0}}, {{0, 2}}, -1, -1, {}, {8}},
        // Two equal candidates at equal distance: the earlier square.
        {"a tie", {{26, 0}, {30, 0}}, {{28, 0}}, -1, -1, {{28, 26}}, {30}},
        {"the nearer one", {{24, 0}, {30, 0}}, {{29, 0}}, -1, -1, {{29, 30}}, {24}},
        // A stone placed: nothing vanished, nothing matched.
        {"placed", {}, {{5, 1}}, -1, -1, {}, {}},
    };
    for (const Satir& s : tablo) {
        std::fill(once.begin(), once.end(), -1);
        std::fill(simdi.begin(), simdi.end(), -1);
        for (auto [h, v] : s.onceTaslar)
            once[std::size_t(h)] = v;
        for (auto [h, v] : s.simdiTaslar)
            simdi[std::size_t(h)] = v;
        const auto g = Gecis::hesapla(once, simdi, duzMesafe, 0.3, s.sonBas, s.sonSon);
        ASSERT_TRUE(g) << s.ne;
        EXPECT_EQ(g->kaynak, s.kaynak) << s.ne;
        EXPECT_EQ(g->kaybolan, s.kaybolan) << s.ne;
    }
    EXPECT_FALSE(Gecis::hesapla(std::nullopt, simdi, duzMesafe, 0.3));
    EXPECT_FALSE(Gecis::hesapla(once, simdi, duzMesafe, 1));
    EXPECT_FALSE(Gecis::hesapla(std::vector<int>(24, -1), simdi, duzMesafe, 0.3));
}

TEST_F(TasTest, DamaYolu)
{
    struct Satir {
        const char* ne;
        int bas, son;
        std::vector<std::pair<int, int>> taslar;
        std::vector<int> yenilen;
        std::optional<std::vector<int>> yol;
    };
    const Satir tablo[] = {
        // A king takes the piece on 24 with free squares before and after it.
        {"straight king capture", 0, 40, {{0, 2}, {24, 1}}, {24}, std::vector{0, 8, 16, 24, 32, 40}},
        // A man takes 40 and 33: up, then right.
        {"a man's turning chain", 48, 34, {{48, 0}, {40, 1}, {33, 1}}, {33, 40}, std::vector{48, 40, 32, 33, 34}},
        // A king down over 16, then right over 28, landing three squares on.
        {"a turning king capture", 0, 31, {{0, 2}, {16, 1}, {28, 1}}, {16, 28},
         std::vector{0, 8, 16, 24, 25, 26, 27, 28, 29, 30, 31}},
        {"a plain king move", 0, 5, {{0, 2}}, {}, std::vector{0, 1, 2, 3, 4, 5}},
        {"a plain step up", 48, 40, {{48, 0}}, {}, std::vector{48, 40}},
        {"not on one line", 0, 9, {{0, 2}}, {}, std::nullopt},
        {"no move", 12, 12, {{12, 2}}, {}, std::nullopt},
        // A chain the board before cannot give: the caller slides instead.
        {"not rebuilt", 0, 40, {{0, 2}, {24, 1}, {8, 1}}, {24}, std::nullopt},
        {"captured off the board", 0, 40, {{0, 2}}, {24, 64}, std::nullopt},
        {"start off the board", -1, 40, {}, {24}, std::nullopt},
    };
    for (const Satir& s : tablo) {
        std::vector<int> tahta(64, -1);
        for (auto [h, v] : s.taslar)
            tahta[std::size_t(h)] = v;
        EXPECT_EQ(damaYolu(s.bas, s.son, tahta, s.yenilen), s.yol) << s.ne;
        // Asked again (as every frame asks), the same answer.
        EXPECT_EQ(damaYolu(s.bas, s.son, tahta, s.yenilen), s.yol) << s.ne;
    }
    // More captured pieces than a side has: no search at all.
    std::vector<int> bos(64, -1), yenilen(17);
    std::iota(yenilen.begin(), yenilen.end(), 20);
    EXPECT_EQ(damaYolu(0, 63, bos, yenilen), std::nullopt);
}

// The longest capture there is: a king taking all 16 pieces. Every legal
// move of the engine on that board is rebuilt as a walk over neighbouring
// cells that passes every captured piece.
TEST_F(TasTest, EnUzunDamaYemesiYenidenKurulur)
{
    DamaGorunumu::Tahta tahta;
    tahta.fill(-1);
    for (int h : {4, 6, 8, 11, 14, 23, 25, 27, 37, 40, 42, 46, 51, 55, 57, 60})
        tahta[std::size_t(h)] = 1;
    tahta[39] = 2;
    const auto hamleler = damaHamleler(tahta, 0);
    ASSERT_FALSE(hamleler.empty());
    for (const DamaHamle& h : hamleler) {
        ASSERT_EQ(h.yenenler.size(), 16u);
        std::vector<int> yenilen = h.yenenler;
        std::sort(yenilen.begin(), yenilen.end());
        const auto yol = damaYolu(h.bas, h.son, tahta, yenilen);
        ASSERT_TRUE(yol) << h.bas << "->" << h.son;
        EXPECT_EQ(yol->front(), h.bas);
        EXPECT_EQ(yol->back(), h.son);
        for (std::size_t i = 1; i < yol->size(); ++i) {
            const int a = (*yol)[i - 1], b = (*yol)[i];
            EXPECT_EQ(std::abs(a / 8 - b / 8) + std::abs(a % 8 - b % 8), 1) << a << " " << b;
        }
        for (int y : yenilen)
            EXPECT_EQ(std::count(yol->begin(), yol->end(), y), 1) << y;
    }
}

TEST_F(TasTest, DegirmenYuruyusAdimlari)
{
    struct Satir {
        int kaynak, hedef, adim;
    };
    const Satir tablo[] = {
        {0, 1, 3},    // along the outer square: 0.43
        {8, 9, 2},    // the middle square: 0.287
        {16, 17, 1},  // the inner square: 0.144
        {1, 9, 1},    // between two squares: 0.143
        {7, 23, 2},   // across two squares: 0.286
        {0, 4, 6},    // flying corner to corner: 1.22, at most 6
        {0, 2, 6},    // flying along a whole side: 0.86
        {5, 5, 1},    // at least 1
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(DegirmenBoyayici::_adimSayisi(s.kaynak, s.hedef), s.adim) << s.kaynak << "->" << s.hedef;
}

// ---------------------------------------------------------------- pictures

class TasResimTest : public TasTest {
protected:
    void SetUp() override
    {
        TasTest::SetUp();
        for (auto* g : {static_cast<SahteOyun*>(&dama), static_cast<SahteOyun*>(&satranc),
                        static_cast<SahteOyun*>(&degirmen)}) {
            g->oyuncularKur({0, 1});
            for (auto& o : g->oyuncuListesi)
                o->avatar = 0;  // no figure: the piece is a disc in the seat's colour
        }
    }
    SahteDama dama;
    SahteSatranc satranc;
    SahteDegirmen degirmen;
};

QPointF merkez(int i, qreal c = 50)
{
    return {(i % 8) * c + c / 2, (i / 8) * c + c / 2};
}

TEST_F(TasResimTest, DamaTaslariIsaretlerVeHale)
{
    // Seat 0 to move: men on 49 and 52 may move; 49 is selected and may go
    // to 41 and 33? (here 41 only); seat 1 has a king on 10.
    dama.hucreler[49] = 0;
    dama.hucreler[52] = 0;
    dama.hucreler[10] = 3;
    dama.yasal = {49, 41, 52, 44};
    dama.bas = 57;
    dama.son = 49;
    const QSize kare(400, 400);
    QImage resim = boya(DamaBoyayici{.gorunum = dama, .secili = 49}, kare);
    kaydet(resim, QStringLiteral("dama_elle"));
    // The piece: a disc of 0.38 cell in the seat's colour over its plate.
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(52).toPoint()), kirmizi, 3));
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(10).toPoint()), mavi, 3));
    // The king's crown on the head, a third of a cell above the centre, in pale gold.
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(10) - QPointF(0, 18)).toPoint()), 0xFFFFE08A, 8));
    // Last move squares at 0.6 (57 is empty).
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(57).toPoint()), karisim(0xFFFFE08A, zemin, 0.6), 3));
    // Movable 52 ringed at 0.44 cell, selected 49 ringed wider at 0.46.
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(52) + QPointF(22, 0)).toPoint()), amber, 40));
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(49) + QPointF(23, 0)).toPoint()), amber, 40));
    // The selected man's target: a disc of 0.16 cell in the mover's colour.
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(41).toPoint()), karisim(kirmizi, zemin, 0.7), 4));
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(44).toPoint()), zemin, 2)) << "52 is not selected";

    // Not my turn: no rings, but the selection and its targets remain.
    dama.benimMi = false;
    resim = boya(DamaBoyayici{.gorunum = dama, .secili = 49}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(52) + QPointF(22, 0)).toPoint()), zemin, 2));
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(41).toPoint()), karisim(kirmizi, zemin, 0.7), 4));

    // After the end, the winner's pieces get the pulsing halo over them.
    dama.puanlar = {3, 1};
    const QPoint halka = (merkez(52) + QPointF(0, -23)).toPoint();
    EXPECT_TRUE(renkYakin(boya(DamaBoyayici{.gorunum = dama, .bitisMs = 278}, kare).pixel(halka), amber, 30));
    EXPECT_TRUE(renkYakin(boya(DamaBoyayici{.gorunum = dama, .bitisMs = 4500}, kare).pixel(halka), zemin, 2));
    EXPECT_TRUE(renkYakin(boya(DamaBoyayici{.gorunum = dama, .bitisMs = -1}, kare).pixel(halka), zemin, 2));
}

// A king's crown sits on its figure's head, standing or walking: no gap of
// board between crown and head, and none of it in the row above.
TEST_F(TasResimTest, DamaTaciBasinUstunde)
{
    SanalSaat saat;
    figurVer(dama.oyuncuListesi, saat);
    dama.hucreler[10] = 3;
    dama.bas = -1;
    dama.son = -1;
    constexpr qreal c = 100;
    const QSize kare(800, 800);
    std::vector<int> once(64, -1);
    once[18] = 3;
    for (const double anim : {1.0, 0.25}) {
        const QImage resim = boya(DamaBoyayici{.gorunum = dama, .onceki = once, .anim = anim}, kare);
        kaydet(resim, QStringLiteral("dama_tac_%1").arg(anim));
        const int x = int(merkez(10, c).x());
        EXPECT_EQ(renkSay(resim, QRect(200, 0, 100, 100), 0xFFFFE08A, 20), 0) << anim;
        int y = 100;
        while (y < 200 && !renkYakin(resim.pixel(x, y), 0xFFFFE08A, 8))
            ++y;
        ASSERT_LT(y, 200) << anim;
        while (renkYakin(resim.pixel(x, y), 0xFFFFE08A, 8))
            ++y;
        // Below the crown's fill: its ink edge, then the head at once.
        int bosluk = 0;
        for (int k = 0; k < 6; ++k)
            bosluk += renkYakin(resim.pixel(x, y + k), zemin, 6);
        EXPECT_EQ(bosluk, 0) << anim << " at " << y;
    }
}

TEST_F(TasResimTest, DamaHamleAnimasyonu)
{
    const QSize kare(400, 400);
    // A man on 8 takes nothing and arrives on 0 crowned: it walks drawn as a
    // king, and no marks show while it moves.
    std::vector<int> once(64, -1);
    once[8] = 0;
    once[52] = 0;
    dama.hucreler[0] = 2;
    dama.hucreler[52] = 0;
    dama.bas = 8;
    dama.son = 0;
    dama.yasal = {52, 44};
    QImage resim = boya(DamaBoyayici{.gorunum = dama, .onceki = once, .anim = 0.5}, kare);
    const QPointF yarisi(25, 25 + 25);
    EXPECT_TRUE(renkYakin(resim.pixel(yarisi.toPoint()), kirmizi, 3));
    EXPECT_TRUE(renkYakin(resim.pixel((yarisi - QPointF(0, 18)).toPoint()), 0xFFFFE08A, 8)) << "already crowned";
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(52) + QPointF(22, 0)).toPoint()), zemin, 2)) << "no rings while moving";

    // A king takes 24 on its way from 0 to 40: at anim 0.5 it has walked 2.5
    // of its 5 cells, half way between 16 and 24, drawn over the fading piece.
    std::fill(once.begin(), once.end(), -1);
    once[0] = 2;
    once[24] = 1;
    dama.hucreler.fill(-1);
    dama.hucreler[40] = 2;
    dama.bas = 0;
    dama.son = 40;
    resim = boya(DamaBoyayici{.gorunum = dama, .onceki = once, .anim = 0.5}, kare);
    kaydet(resim, QStringLiteral("dama_elle_yeme"));
    EXPECT_TRUE(renkYakin(resim.pixel(QPoint(25, 150)), kirmizi, 3));
    // The captured piece fades out over the first 60 %: at 0.3 half there.
    resim = boya(DamaBoyayici{.gorunum = dama, .onceki = once, .anim = 0.3}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(24) + QPointF(15, 0)).toPoint()), karisim(mavi, zemin, 0.5), 6));
    resim = boya(DamaBoyayici{.gorunum = dama, .onceki = once, .anim = 0.7}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(24) + QPointF(15, 0)).toPoint()), zemin, 2)) << "gone after 60 %";
    // At rest, the king stands on 40.
    resim = boya(DamaBoyayici{.gorunum = dama, .onceki = once, .anim = 1}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(40).toPoint()), kirmizi, 3));
}

TEST_F(TasResimTest, SatrancSahMatVeHedefler)
{
    // White (seat 0, red) king on 60 (e1), black (seat 1, blue) king on 4
    // (e8) in check, a black knight on 20, a white pawn on 52.
    satranc.hucreler[60] = 10;
    satranc.hucreler[4] = 11;
    satranc.hucreler[20] = 3;
    satranc.hucreler[52] = 0;
    satranc.sah = 4;
    const QSize kare(400, 400);
    const QRgb acik = 0xFFF3E6C4;
    const QPoint parilti = (merkez(4) + QPointF(19, -10)).toPoint();  // in the glow, clear of the king standing or lying
    QImage resim = boya(SatrancBoyayici{.gorunum = satranc}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(parilti), karisim(0xFFE74C3C, acik, 0.5), 4)) << "check during play";
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(60) + QPointF(0, 10)).toPoint()), kirmizi, 3)) << "white in seat 0's colour";
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(20) + QPointF(0, 10)).toPoint()), mavi, 3));

    // The selected pawn's targets: a green dot on a free square, a red ring
    // around a piece to take.
    satranc.yasal = {52, 44, 52, 36, 52, 20};
    resim = boya(SatrancBoyayici{.gorunum = satranc, .secili = 52}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(44).toPoint()), karisim(0xFF2F7D32, 0xFFD3B07A, 0.7), 4));
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(20) + QPointF(0, -22.5)).toPoint()), 0xFFC0392B, 40));
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(52) + QPointF(-23, -23)).toPoint()), karisim(amber, acik, 0.45), 4));

    // Mate: the glow pulses, the winner's king gets the halo and the mated
    // king falls from 0.6 s to 1.7 s after the end and stays down.
    satranc.bittiMi = true;
    satranc.yasal.clear();
    const QPoint hac = (merkez(4) + QPointF(0, -0.4 * 20)).toPoint();  // the cross over the king's head
    for (int ms : {278, 600, 1700, bitisDinlenme}) {
        resim = boya(SatrancBoyayici{.gorunum = satranc, .bitisMs = ms}, kare);
        kaydet(resim, QStringLiteral("satranc_mat_%1").arg(ms));
        const double nabiz = tahta_boyayicilari::bitisNabzi(ms);
        const double opaklik = ms < bitisAnimSuresi ? 0.35 + 0.35 * nabiz : 0.5;
        EXPECT_TRUE(renkYakin(resim.pixel(parilti), karisim(0xFFE74C3C, acik, opaklik), 5)) << ms;
        const bool ayakta = ms <= 600;
        EXPECT_EQ(renkYakin(resim.pixel(hac), mavi, 40) || renkYakin(resim.pixel(hac), tema::murekkep, 60), ayakta)
            << ms;
        EXPECT_EQ(renkYakin(resim.pixel((merkez(60) + QPointF(-23, 0)).toPoint()), amber, 40), ms == 278) << ms;
    }

    // Turned: the game's square 4 is drawn at 59, second row from the bottom.
    satranc.bittiMi = false;
    resim = boya(SatrancBoyayici{.gorunum = satranc, .siyahAltta = true}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(59) + QPointF(0, 10)).toPoint()), mavi, 3));
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(3) + QPointF(0, 10)).toPoint()), kirmizi, 3));
}

TEST_F(TasResimTest, SatrancAnimasyonu)
{
    // White's knight from 62 takes black's bishop on 45: it slides with
    // easing while the bishop fades out beneath it.
    std::vector<int> once(64, -1);
    once[62] = 2;
    once[45] = 5;
    satranc.hucreler[45] = 2;
    satranc.bas = 62;
    satranc.son = 45;
    const QSize kare(400, 400);
    const QImage resim = boya(SatrancBoyayici{.gorunum = satranc, .onceki = once, .anim = 0.5}, kare);
    kaydet(resim, QStringLiteral("satranc_elle_yeme"));
    const QPointF yarisi = (merkez(62) + merkez(45)) / 2;
    EXPECT_TRUE(renkYakin(resim.pixel((yarisi + QPointF(0, 10)).toPoint()), kirmizi, 3));
    // The fading bishop: its body at 1 - anim / 0.6 over its lit square.
    const QImage bas = boya(SatrancBoyayici{.gorunum = satranc, .onceki = once, .anim = 0.05}, kare);
    EXPECT_TRUE(renkYakin(bas.pixel((merkez(45) + QPointF(0, 10)).toPoint()),
                          karisim(mavi, karisim(0xFFFFE08A, 0xFFF3E6C4, 0.6), 1 - 0.05 / 0.6), 8));
}

TEST_F(TasResimTest, DegirmenIsaretleriVeAnimasyon)
{
    const QSize kare(500, 500);  // m = 16, h = 71.5
    const auto yer = [](int n) { return DegirmenBoyayici::birim(n) * 500; };
    degirmen.noktalar[0] = 0;
    degirmen.noktalar[9] = 1;
    degirmen.noktalar[17] = 1;
    degirmen.siraKoltugu = 0;
    degirmen.sonNokta = 9;
    // Taking: the opponent's stones to take carry red rings.
    degirmen.al = true;
    degirmen.dokunulur = {9, 17};
    QImage resim = boya(DegirmenBoyayici{.gorunum = degirmen}, kare);
    kaydet(resim, QStringLiteral("degirmen_elle"));
    EXPECT_TRUE(renkYakin(resim.pixel((yer(17) + QPointF(28, 0)).toPoint()), 0xFFC0392B, 40));
    EXPECT_TRUE(renkYakin(resim.pixel(yer(9).toPoint()), 0xFFFFFFFF, 3)) << "the last stone's dot";
    // Moving: own stones amber, free targets in the mover's colour.
    degirmen.al = false;
    degirmen.dokunulur = {0, 1};
    degirmen.secilen = 0;
    resim = boya(DegirmenBoyayici{.gorunum = degirmen}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel((yer(0) + QPointF(28, 0)).toPoint()), amber, 40));
    EXPECT_TRUE(renkYakin(resim.pixel((yer(0) + QPointF(0, -30.4)).toPoint()), amber, 40)) << "the selection ring";
    EXPECT_TRUE(renkYakin(resim.pixel((yer(1) + QPointF(11, 11)).toPoint()), karisim(kirmizi, zemin, 0.45), 4));
    EXPECT_TRUE(renkYakin(resim.pixel(yer(2).toPoint()), tema::murekkep, 3)) << "an empty point";

    // A stone placed on 2 grows from nothing; no marks and no dot meanwhile.
    std::vector<int> once(degirmen.noktalar.begin(), degirmen.noktalar.end());
    degirmen.noktalar[2] = 0;
    resim = boya(DegirmenBoyayici{.gorunum = degirmen, .onceki = once, .anim = 0.01}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(yer(2).toPoint()), tema::murekkep, 3)) << "too small to draw";
    EXPECT_FALSE(renkYakin(resim.pixel(yer(9).toPoint()), 0xFFFFFFFF, 3));
    EXPECT_TRUE(renkYakin(resim.pixel((yer(1) + QPointF(11, 11)).toPoint()), zemin, 2));
    resim = boya(DegirmenBoyayici{.gorunum = degirmen, .onceki = once, .anim = 0.5}, kare);
    const qreal r = 0.38 * 71.5 * 0.5;
    EXPECT_TRUE(renkYakin(resim.pixel((yer(2) + QPointF(r - 3, 0)).toPoint()), kirmizi, 3));
    EXPECT_FALSE(renkYakin(resim.pixel((yer(2) + QPointF(r + 3, 0)).toPoint()), kirmizi, 40));

    // A stone moved from 0 to 7 walks straight; a taken one fades.
    once.assign(degirmen.noktalar.begin(), degirmen.noktalar.end());
    degirmen.noktalar[0] = -1;
    degirmen.noktalar[7] = 0;
    degirmen.noktalar[17] = -1;
    resim = boya(DegirmenBoyayici{.gorunum = degirmen, .onceki = once, .anim = 0.5}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(((yer(0) + yer(7)) / 2).toPoint()), kirmizi, 3));
    EXPECT_TRUE(renkYakin(resim.pixel((yer(17) + QPointF(11, 11)).toPoint()), karisim(mavi, zemin, 1 - 0.5 / 0.6), 6));
}

// Values no engine makes must not crash a joined device: they are skipped or
// drawn grey. (The sanitizer build checks that nothing is read out of range.)
TEST_F(TasResimTest, BozukGorunumlerGriYaDaHic)
{
    const QSize kare(400, 400);
    dama.hucreler[0] = 9;  // no such piece: a grey man
    dama.hucreler[1] = 3;
    dama.yasal = {0, 99, -5, 1, 3};  // off the board, and an odd length
    dama.bas = 300;
    dama.son = -8;
    dama.siraKoltugu = 4;
    QImage resim = boya(DamaBoyayici{.gorunum = dama, .bitisMs = 278, .secili = 70,
                                     .onceki = std::vector<int>(64, 5), .anim = 0.3},
                        kare);
    EXPECT_TRUE(renkYakin(resim.pixel(merkez(0).toPoint()), gri, 3));
    boya(DamaBoyayici{.gorunum = dama, .onceki = std::vector<int>(12, 0), .anim = 0.3}, kare);

    satranc.hucreler[0] = 40;  // an unknown type is drawn as a king
    satranc.sah = 64;
    satranc.beyazKoltuk = 7;
    satranc.yasal = {0, 64, -1, 3, 8};
    satranc.bas = -3;
    satranc.son = 99;
    satranc.bittiMi = true;
    resim = boya(SatrancBoyayici{.gorunum = satranc, .secili = 80, .onceki = std::vector<int>(64, 11), .anim = 0.2,
                                 .bitisMs = 1000},
                 kare);
    EXPECT_TRUE(renkYakin(resim.pixel((merkez(0) + QPointF(0, 10)).toPoint()), gri, 3));
    satranc.sah = 5;  // a "mate" on an empty square
    boya(SatrancBoyayici{.gorunum = satranc, .bitisMs = 1000}, kare);

    degirmen.noktalar[3] = 6;
    degirmen.dokunulur = {-1, 24, 3, 500};
    degirmen.secilen = 40;
    degirmen.sonNokta = -9;
    degirmen.siraKoltugu = -2;
    degirmen.puanlar = {1};
    resim = boya(DegirmenBoyayici{.gorunum = degirmen, .bitisMs = 278, .onceki = std::vector<int>(24, 8), .anim = 0.5},
                 {500, 500});
    EXPECT_TRUE(renkYakin(resim.pixel((DegirmenBoyayici::birim(3) * 500).toPoint()), gri, 3));
}

}  // namespace

/*
 * Tests the dots-and-boxes engine: the grid-size bounds, which edges are accepted, box capture and
 * keeping the turn, time-outs, bot levels and the flattened state map. A NoktaDenetci hooks the
 * engine's change listener and compares each change with its last snapshot, so rule breaks are
 * caught during whole bot games played on the virtual clock. Human moves go through cizgiYap via
 * ciz, and yeniCizgi runs timers until the next edge appears. Most tests fix the starting seat
 * with carkiSecen, so turns follow from the order of drawn edges.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Settings key for the grid size, read by the engine as n boxes per side.
const QString izgara = QStringLiteral("izgara");

using Izgara = NoktaGorunumu::Izgara;

// One edge: the horizontal grid has n + 1 rows of n edges; the vertical grid has n rows of n + 1.
struct Cizgi {
    bool yatay;
    int satir;
    int sutun;
};

// Drawn sides of box (r, c): top is horizontal (r, c), bottom horizontal (r + 1, c), left vertical
// (r, c), right vertical (r, c + 1); 4 means closed.
int kenarSayisi(const NoktaGorunumu& m, int r, int c)
{
    return (m.yatay()[r][c] != -1) + (m.yatay()[r + 1][c] != -1) + (m.dikey()[r][c] != -1)
        + (m.dikey()[r][c + 1] != -1);
}

// Counts drawn edges in both grids; a finished n = 2 game has 2 · 2 · 3 = 12.
int cizilen(const NoktaGorunumu& m)
{
    int sayi = 0;
    for (const auto* izgara : {&m.yatay(), &m.dikey()}) {
        for (const auto& satir : *izgara)
            sayi += static_cast<int>(std::count_if(satir.begin(), satir.end(), [](int v) { return v != -1; }));
    }
    return sayi;
}

// Checks the rules after every change of a running game: edges are only
// added, one per change, by the seat whose turn it was, and `son` names it;
// a box is taken exactly when its fourth side is drawn, by the drawer of
// that side; closing a box keeps the turn, anything else passes it; scores
// count the boxes taken.
class NoktaDenetci {
public:
    // Snapshots are taken before listening, so the first change is compared with the state at
    // construction.
    explicit NoktaDenetci(NoktaKutuMotoru& m)
        : _m(m)
        , _yatay(m.yatay())
        , _dikey(m.dikey())
        , _kutu(m.kutu())
        , _sira(m.sira())
    {
        m.dinle(&m, [this] { denetle(); });
    }

    void denetle()
    {
        const int n = _m.n();
        const int koltuk = static_cast<int>(_m.oyuncular().size());
        std::vector<Cizgi> yeni;
        const auto karsilastir = [&](const Izgara& once, const Izgara& simdi, bool yatay) {
            for (std::size_t r = 0; r < simdi.size(); ++r) {
                for (std::size_t c = 0; c < simdi[r].size(); ++c) {
                    const int v = simdi[r][c];
                    // Every cell holds -1 for undrawn or a seat index.
                    ASSERT_TRUE(v >= -1 && v < koltuk);
                    if (v == once[r][c])
                        continue;
                    ASSERT_EQ(once[r][c], -1) << "an edge was erased";
                    EXPECT_EQ(v, _sira) << "drawn by the seat to move";
                    yeni.push_back({yatay, static_cast<int>(r), static_cast<int>(c)});
                }
            }
        };
        karsilastir(_yatay, _m.yatay(), true);
        karsilastir(_dikey, _m.dikey(), false);
        // At most one edge per change; a change that adds no edge must add no box either, as
        // checked below.
        ASSERT_LE(yeni.size(), 1u);

        int alinan = 0;
        int yeniKutu = 0;
        std::vector<int> puan(static_cast<std::size_t>(koltuk), 0);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const int sahip = _m.kutu()[r][c];
                EXPECT_EQ(sahip != -1, kenarSayisi(_m, r, c) == 4) << "box " << r << "," << c;
                if (sahip == -1)
                    continue;
                ++alinan;
                ++puan[static_cast<std::size_t>(sahip)];
                if (_kutu[r][c] == -1) {
                    ++yeniKutu;
                    EXPECT_EQ(sahip, _sira);
                } else {
                    EXPECT_EQ(sahip, _kutu[r][c]);
                }
            }
        }
        EXPECT_EQ(_m.puan(), puan);
        // One edge borders at most two boxes, so one change takes at most two.
        EXPECT_LE(yeniKutu, 2);
        EXPECT_EQ(_m.bitti(), alinan == n * n);
        if (!yeni.empty()) {
            const Cizgi& k = yeni.front();
            // son is {1 for horizontal or 0 for vertical, row, column} of the new edge.
            EXPECT_EQ(_m.son(), (std::vector<int>{k.yatay ? 1 : 0, k.satir, k.sutun}));
            if (yeniKutu > 0) {
                EXPECT_EQ(_m.sira(), _sira);
            } else {
                EXPECT_EQ(_m.sira(), (_sira + 1) % koltuk);
            }
        } else {
            EXPECT_EQ(yeniKutu, 0);
        }
        // Snapshots are refreshed only after the checks, so the next change is compared with this
        // one.
        _yatay = _m.yatay();
        _dikey = _m.dikey();
        _kutu = _m.kutu();
        _sira = _m.sira();
    }

    void sonuDenetle() const
    {
        ASSERT_TRUE(_m.bitti());
        const int n = _m.n();
        // The scores add up to every box, e.g. 9 on a 3 × 3 grid, and the final message is empty.
        EXPECT_EQ(std::accumulate(_m.puan().begin(), _m.puan().end(), 0), n * n);
        EXPECT_EQ(cizilen(_m), 2 * n * (n + 1)) << "every edge is drawn";
        EXPECT_TRUE(_m.mesaj().isEmpty());
    }

private:
    NoktaKutuMotoru& _m;
    Izgara _yatay;
    Izgara _dikey;
    Izgara _kutu;
    int _sira;
};

// Stops at the first refused edge and reports it; each edge goes to whoever is to move, and turns
// are not checked here.
void ciz(NoktaKutuMotoru& m, std::initializer_list<Cizgi> cizgiler)
{
    for (const Cizgi& k : cizgiler)
        ASSERT_TRUE(m.cizgiYap(k.yatay, k.satir, k.sutun)) << k.yatay << " " << k.satir << "," << k.sutun;
}

// Runs the clock until the next edge is drawn and gives it.
std::vector<int> yeniCizgi(SanalSaat& saat, NoktaKutuMotoru& m)
{
    // Waits for the edge count to grow rather than for the turn to change, since closing a box
    // keeps the turn.
    const int once = cizilen(m);
    EXPECT_TRUE(kosulaKadar(saat, [&] { return cizilen(m) > once; }));
    return m.son();
}

}  // namespace

TEST(NoktaKutuMaratonu, BotGamesOnEveryGridAtEveryLevelTakeEveryBox)
{
    SanalSaat saat;
    // Every level sits in at least 1000 of the 1200 games.
    const int oyunSayisi = maratonOyunSayisi(1200);
    std::array<int, 3> seviyeOyunu{};
    std::array<std::array<long, 2>, 3> zorKarsi{};  // Zor against level v: boxes of each
    for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
        // The grid size 2..7 changes every game and the seat count 2..4 every six, so each of the
        // 18 pairs comes once per 18 games; after that the levels shift by one.
        const int n = 2 + oyun % 6;
        const int koltuk = 2 + oyun / 6 % 3;
        std::vector<int> seviye;
        // Seats get consecutive levels mod 3, so three or four seats include every level, while a
        // two-seat game leaves one out.
        for (int s = 0; s < koltuk; ++s)
            seviye.push_back((oyun / 18 + s) % 3);
        for (int v = 0; v < 3; ++v)
            seviyeOyunu[v] += std::find(seviye.begin(), seviye.end(), v) != seviye.end();
        NoktaKutuMotoru m(AyarHaritasi{{izgara, n}},
                          testOyunculari(std::vector<bool>(static_cast<std::size_t>(koltuk), true)));
        ASSERT_EQ(m.n(), n);
        NoktaDenetci denetci(m);
        seviyeleriDagit(m, seviye);
        ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "game " << oyun;
        denetci.sonuDenetle();
        EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "no timer and no bot move is left";
        // Stops at the first game with a failure, so its number and levels are reported.
        ASSERT_FALSE(HasFailure()) << "game " << oyun << ", levels " << testing::PrintToString(seviye);
        // Only two-seat games of Zor (level 2) against a different level are summed, indexed by
        // the other level; [0] holds Zor's boxes, [1] its opponent's.
        if (koltuk == 2 && seviye[0] != seviye[1] && (seviye[0] == 2 || seviye[1] == 2)) {
            const std::size_t zor = seviye[0] == 2 ? 0 : 1;
            auto& toplam = zorKarsi[static_cast<std::size_t>(seviye[1 - zor])];
            toplam[0] += m.puan()[zor];
            toplam[1] += m.puan()[1 - zor];
        }
    }
    for (int v = 0; v < 3; ++v)
        EXPECT_GE(seviyeOyunu[v], maratonOyunSayisi(1000)) << "level " << v;
    // Only levels 0 and 1 are compared, because Zor never meets itself in the games above.
    for (int v = 0; v < 2; ++v)
        EXPECT_GT(zorKarsi[v][0], zorKarsi[v][1]) << "Zor takes more boxes than level " << v;
}

TEST(NoktaKutuMotoru, GridSizeIsReadWithItsFallbackAndRange)
{
    SanalSaat saat;
    struct Durum {
        AyarHaritasi ayarlar;
        int n;
    };
    // A missing size gives 4; 1 and -5 are raised to 2 and 9 is lowered to 7, so sizes stay in
    // 2..7.
    const Durum durumlar[] = {{{}, 4}, {{{izgara, 2}}, 2}, {{{izgara, 9}}, 7}, {{{izgara, 1}}, 2},
                              {{{izgara, -5}}, 2}, {{{izgara, 7}}, 7}};
    for (const Durum& d : durumlar) {
        NoktaKutuMotoru m(d.ayarlar, testOyunculari({false, false}));
        EXPECT_EQ(m.n(), d.n);
        // Grid shapes, e.g. for n = 4: 5 × 4 horizontal, 4 × 5 vertical, 4 × 4 boxes, all -1.
        EXPECT_EQ(m.yatay(), Izgara(d.n + 1, std::vector<int>(d.n, -1)));
        EXPECT_EQ(m.dikey(), Izgara(d.n, std::vector<int>(d.n + 1, -1)));
        EXPECT_EQ(m.kutu(), Izgara(d.n, std::vector<int>(d.n, -1)));
        EXPECT_TRUE(m.son().empty());
    }
}

TEST(NoktaKutuMotoru, AnEdgeClosingTwoBoxesScoresTwoAndKeepsTheTurn)
{
    SanalSaat saat;
    auto m = carkiSecen<NoktaKutuMotoru>(1, AyarHaritasi{{izgara, 2}}, testOyunculari({false, false}));
    // Six edges close no box, so seats go 1, 0, 1, 0, 1, 0 and seat 1 moves again; boxes (0, 0)
    // and (0, 1) each have three sides and lack only their shared vertical (0, 1).
    ciz(*m, {{true, 0, 0}, {true, 1, 0}, {false, 0, 0}, {true, 0, 1}, {true, 1, 1}, {false, 0, 2}});
    EXPECT_EQ(m->sira(), 1);
    EXPECT_TRUE(m->mesaj().isEmpty());
    ciz(*m, {{false, 0, 1}});
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m->kutu()[0], (std::vector<int>{1, 1}));
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 kutu aldı, tekrar oynar."));
    // Vertical (1, 0) closes nothing, so the turn passes and the message clears.
    ciz(*m, {{false, 1, 0}});
    EXPECT_TRUE(m->mesaj().isEmpty());
    EXPECT_EQ(m->sira(), 0);
}

TEST(NoktaKutuMotoru, TheLastBoxEndsTheGameWithNothingLeftRunning)
{
    SanalSaat saat;
    auto m = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 2}}, testOyunculari({false, true}));
    NoktaDenetci denetci(*m);
    ciz(*m, {{true, 0, 0}});  // the bot answers, and may take boxes in a row
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m->bitti() || m->sira() == 0; }));
    while (!m->bitti()) {
        if (m->sira() == 0) {
            // Seat 0 draws the first undrawn edge, scanning rows then columns and taking
            // horizontal before vertical at each point; since the game is not over, such an edge
            // exists.
            const auto ilkBos = [&] {
                for (int r = 0; r <= 2; ++r) {
                    for (int c = 0; c <= 2; ++c) {
                        if (c < 2 && m->yatay()[r][c] == -1)
                            return Cizgi{true, r, c};
                        if (r < 2 && m->dikey()[r][c] == -1)
                            return Cizgi{false, r, c};
                    }
                }
                return Cizgi{true, -1, -1};
            }();
            ASSERT_TRUE(m->cizgiYap(ilkBos.yatay, ilkBos.satir, ilkBos.sutun));
        } else {
            ASSERT_TRUE(kosulaKadar(saat, [&] { return m->bitti() || m->sira() == 0; }));
        }
    }
    denetci.sonuDenetle();
    EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "the turn timer stopped and no bot move is pending";
    const int kalan = m->kalan();
    // A minute more leaves the countdown unchanged, because it no longer runs.
    saat.ilerlet(60'000);
    EXPECT_EQ(m->kalan(), kalan);
}

TEST(NoktaKutuMotoru, RefusedEdgesChangeNothing)
{
    SanalSaat saat;
    const auto reddedilir = [](NoktaKutuMotoru& m, Cizgi k, const char* neden) {
        const std::string once = jsonYaz(m.durumJson());
        EXPECT_FALSE(m.cizgiYap(k.yatay, k.satir, k.sutun)) << neden;
        EXPECT_EQ(jsonYaz(m.durumJson()), once) << neden;
    };
    // Built directly, the engine still has its wheel spinning, so no edge is taken.
    NoktaKutuMotoru cark(AyarHaritasi{{izgara, 3}}, testOyunculari({false, false}));
    reddedilir(cark, {true, 0, 0}, "the wheel spins");

    auto m = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 3}}, testOyunculari({false, false}));
    ciz(*m, {{true, 1, 1}, {false, 2, 3}});
    reddedilir(*m, {true, 1, 1}, "drawn twice");
    reddedilir(*m, {false, 2, 3}, "drawn twice");
    // Bounds for n = 3: horizontal rows 0..3 and columns 0..2, vertical rows 0..2 and columns
    // 0..3.
    reddedilir(*m, {true, 4, 0}, "horizontal row n + 1");
    reddedilir(*m, {true, 0, 3}, "horizontal column n");
    reddedilir(*m, {false, 3, 0}, "vertical row n");
    reddedilir(*m, {false, 0, 4}, "vertical column n + 1");
    reddedilir(*m, {true, -1, 0}, "negative row");
    reddedilir(*m, {false, 0, -1}, "negative column");
    // Horizontal (3, 2), at the largest row and column allowed, is still accepted.
    ciz(*m, {{true, 3, 2}, {false, 0, 0}});

    auto bitmis = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 2}}, testOyunculari({false, false}));
    while (!bitmis->bitti())
        saat.sonrakiniCalistir();  // time-outs draw every edge
    reddedilir(*bitmis, {true, 0, 0}, "game over");
}

// All horizontal edges but none of the verticals of row 1 leave no box to
// close and no safe edge: A-B-D is a chain of three boxes, C a single box.
// "Zor" gives away the single box by its first edge in edge order.
TEST(NoktaKutuMotoru, ZorWithNoSafeEdgeGivesAwayTheFewestBoxes)
{
    SanalSaat saat;
    auto oyuncular = testOyunculari({false, false});
    auto m = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 2}, {bot, 2}}, oyuncular);
    // Seats 0, 1, 0, 1, 0 draw these five edges without closing a box.
    ciz(*m, {{true, 1, 0}, {false, 1, 1}, {true, 0, 0}, {true, 0, 1}, {false, 0, 2}});
    oyuncular[0]->bot = true;
    // After seat 1 draws vertical (1, 2), every box has exactly two sides, so any edge gives the
    // opponent a box; seat 0 became a bot just before, so its move comes from the clock.
    ciz(*m, {{false, 1, 2}});
    ASSERT_EQ(m->sira(), 0);
    // Horizontal (2, 0) is the bottom of box (1, 0), whose two open sides both lie on the border,
    // so it gives away that box alone.
    EXPECT_EQ(yeniCizgi(saat, *m), (std::vector<int>{1, 2, 0}));
}

// One box has three sides: "Kolay" closes it half of the time and otherwise
// picks any of the nine undrawn edges, the closing one among them.
TEST(NoktaKutuMotoru, KolayTakesAnOpenBoxWithTheRightChance)
{
    SanalSaat saat;
    const int deneme = maratonOyunSayisi(4000);
    int kapatan = 0;
    for (int i = 0; i < deneme; ++i) {
        auto oyuncular = testOyunculari({false, false});
        auto m = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 2}, {bot, 0}}, oyuncular);
        ciz(*m, {{true, 0, 0}, {true, 1, 0}});
        oyuncular[1]->bot = true;
        // Seats 0 and 1 drew the top and bottom of box (0, 0); seat 1 then turns bot, and seat 0's
        // left side gives the box its third side, which vertical (0, 1) closes.
        ciz(*m, {{false, 0, 0}});
        kapatan += yeniCizgi(saat, *m) == std::vector<int>{0, 0, 1};
    }
    // Half of the tries close the box outright, and the other half pick the closing edge one time
    // in nine, so p ≈ 0.556; five standard errors is about 0.039 at 4000 tries.
    const double p = 0.5 + 0.5 / 9;
    const double oran = static_cast<double>(kapatan) / deneme;
    EXPECT_NEAR(oran, p, 5 * std::sqrt(p * (1 - p) / deneme));
}

TEST(NoktaKutuMotoru, TimeOutDrawsForAHumanAndKeepsTheTurnAfterABox)
{
    SanalSaat saat;
    auto m = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 3}, {sure, 5}}, testOyunculari({false, false}));
    NoktaDenetci denetci(*m);
    // Nothing happens 1 ms before the 5 s limit; at the limit one edge is drawn for seat 0, the
    // turn passes, and the countdown restarts at 5.
    saat.ilerlet(4999);
    EXPECT_EQ(cizilen(*m), 0);
    saat.ilerlet(1);
    EXPECT_EQ(cizilen(*m), 1);
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu, otomatik hamle."));
    EXPECT_EQ(m->kalan(), 5);

    auto kutulu = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 3}, {sure, 5}}, testOyunculari({false, false}));
    ciz(*kutulu, {{true, 2, 0}, {true, 3, 0}, {false, 2, 0}});  // box (2, 0) has three sides
    ASSERT_EQ(kutulu->sira(), 1);
    // Seat 1's time-out draws the missing vertical (2, 1), so seat 1 scores and moves again.
    saat.ilerlet(5000);
    EXPECT_EQ(kutulu->son(), (std::vector<int>{0, 2, 1})) << "the level-1 choice closes the box";
    EXPECT_EQ(kutulu->puan(), (std::vector<int>{0, 1}));
    EXPECT_EQ(kutulu->sira(), 1);
    EXPECT_EQ(kutulu->mesaj(), QStringLiteral("Oyuncu 2 kutu aldı, tekrar oynar."));
}

TEST(NoktaKutuMotoru, StateMapFlattensTheGridRowByRow)
{
    SanalSaat saat;
    auto m = carkiSecen<NoktaKutuMotoru>(0, AyarHaritasi{{izgara, 2}}, testOyunculari({false, false}));
    // Grids are flattened row by row; for n = 2, h is 3 rows × 2, v is 2 rows × 3 and k is 2 × 2.
    EXPECT_EQ(oyunAnahtarlari(*m),
              R"({"n":2,"h":[-1,-1,-1,-1,-1,-1],"v":[-1,-1,-1,-1,-1,-1],"k":[-1,-1,-1,-1],"son":[]})");
    // Seats 0, 1, 0, 1 draw these; the fourth, vertical (0, 1), closes box (0, 1) for seat 1,
    // giving h[1] = 0, h[3] = 1, v[2] = 0, v[1] = 1, k[1] = 1.
    ciz(*m, {{true, 0, 1}, {true, 1, 1}, {false, 0, 2}, {false, 0, 1}});
    EXPECT_EQ(oyunAnahtarlari(*m), R"({"n":2,"h":[-1,0,-1,1,-1,-1],"v":[-1,1,0,-1,-1,-1],"k":[-1,1,-1,-1],"son":[0,0,1]})");
}

// The TV preview's sample: the wheel ended at once, seat 0 to move, seven
// edges drawn for whoever is to move.
TEST(NoktaKutuMotoru, TvPreviewSampleShowsAGameInProgress)
{
    SanalSaat saat;
    auto m = carkiSecen<NoktaKutuMotoru>(1, AyarHaritasi{{izgara, 4}, {sure, 20}, {bot, 1}},
                                         testOyunculari({false, false}));
    // siraVer hands the move to seat 0 although the wheel picked seat 1, and the countdown stands
    // at the full 20 s.
    m->siraVer(0);
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->kalan(), 20);
    // Seats 0, 1, 0, 1 close box (0, 0) for seat 1, which keeps the turn for horizontal (2, 2);
    // seat 0 then draws vertical (2, 3) and seat 1 horizontal (3, 1), which leaves seat 0 to move.
    ciz(*m, {{true, 0, 0}, {true, 1, 0}, {false, 0, 0}, {false, 0, 1}, {true, 2, 2}, {false, 2, 3}, {true, 3, 1}});
    EXPECT_EQ(m->kutu()[0][0], 1);
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m->son(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(cizilen(*m), 7);
}

TEST(NoktaKutuMotoru, WithoutPlayersNothingIsDrawnOrBroken)
{
    SanalSaat saat;
    // With no seats, even after a minute no edge can be drawn and no timer is left pending.
    NoktaKutuMotoru m({}, {});
    saat.ilerlet(60'000);
    EXPECT_FALSE(m.cizgiYap(true, 0, 0));
    EXPECT_EQ(cizilen(m), 0);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

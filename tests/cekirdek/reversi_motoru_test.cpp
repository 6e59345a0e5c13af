/*
 * Tests the reversi engine and its rule helpers on 64-cell boards where -1 is empty and 0 or 1 is
 * a seat's disc; the edge cases below show cells run row by row, eight to a row. Small reference
 * functions redo the rules on board copies: placing, counting discs, a depth-limited alpha-beta
 * search and a perft leaf count checked against published numbers. ReversiDenetci listens to an
 * engine and rechecks each notification against the previous board and turn. Tests drive time with
 * SanalSaat, start games through carkiSecen and cover bot marathons, passes, time-outs, refused
 * moves, bot choices, the state map, settings and disposal.
 */
#include "cekirdek/tahta_motoru_yardimcisi.h"

#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/reversi_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using ReversiTahta = ReversiGorunumu::Tahta;

// Standard start: cells 27 and 36 hold seat 1's discs, 28 and 35 seat 0's.
ReversiTahta baslangic()
{
    ReversiTahta t;
    t.fill(-1);
    t[27] = t[36] = 1;
    t[28] = t[35] = 0;
    return t;
}

// Works on a copy: it turns the enclosed discs, then sets the placed cell. It does not check
// legality itself; callers pass legal cells.
ReversiTahta koy(ReversiTahta t, int hucre, int kim)
{
    for (const int h : reversiCevrilecek(t, hucre, kim))
        t[h] = kim;
    t[hucre] = kim;
    return t;
}

// Empty cells (-1) are skipped; the two counts are what puan() must equal.
std::vector<int> diskSayilari(const ReversiTahta& t)
{
    std::vector<int> n(2, 0);
    for (const int h : t) {
        if (h >= 0)
            ++n[h];
    }
    return n;
}

// The expected final message: "Berabere!" on equal scores, otherwise the higher scorer's name
// followed by " kazandı!".
QString sonucMetni(const ReversiMotoru& m)
{
    const auto& p = m.puan();
    if (p[0] == p[1])
        return QStringLiteral("Berabere!");
    return m.oyuncular()[p[0] > p[1] ? 0 : 1]->ad + QStringLiteral(" kazandı!");
}

// Checks every change of a running game: scores are the disc counts; a move
// adds exactly the disc and the discs the rules turn for the seat that had
// the turn; then the opponent moves, or passes with the pass text, or the
// game ends because neither can place.
class ReversiDenetci {
public:
    // The board and turn are taken at construction, so the first notification is compared with the
    // state at the moment of attaching.
    explicit ReversiDenetci(ReversiMotoru& m)
        : _m(m)
        , _onceki(m.tahta())
        , _oncekiSira(m.sira())
    {
        m.dinle(&m, [this] { denetle(); });
    }

    int paslar = 0;
    int hamleler = 0;

    void denetle()
    {
        const ReversiTahta& t = _m.tahta();
        EXPECT_EQ(_m.puan(), diskSayilari(t));
        // A changed board means exactly one placement since the last notification, made by the
        // seat that held the turn then.
        if (t != _onceki) {
            ++hamleler;
            const int kim = _oncekiSira;
            const int rakip = 1 - kim;
            ASSERT_FALSE(reversiCevrilecek(_onceki, _m.son(), kim).empty()) << "a legal cell";
            EXPECT_EQ(t, koy(_onceki, _m.son(), kim));
            if (!reversiGecerli(t, rakip).empty()) {
                EXPECT_FALSE(_m.bitti());
                EXPECT_EQ(_m.sira(), rakip);
                // A normal move leaves the message empty, or holds the mover's time-out notice
                // when the placement was automatic.
                EXPECT_TRUE(_m.mesaj().isEmpty() || _m.mesaj() == zamanAsimi(kim)) << _m.mesaj().toStdString();
            } else if (!reversiGecerli(t, kim).empty()) {
                // The opponent has no cell but the mover has: a pass, so the turn stays with the
                // mover and the message names the opponent.
                ++paslar;
                EXPECT_FALSE(_m.bitti());
                EXPECT_EQ(_m.sira(), kim);
                EXPECT_EQ(_m.mesaj(), _m.oyuncular()[rakip]->ad + QStringLiteral(" pas geçti."));
            } else {
                EXPECT_TRUE(_m.bitti());
                EXPECT_EQ(_m.mesaj(), sonucMetni(_m));
            }
        } else {
            // Without a placement, the turn may only change while the starting wheel is active now
            // or was at the previous notification.
            EXPECT_TRUE(_m.sira() == _oncekiSira || _m.carkAktif() || _oncekiCark) << "the turn moves only with a move";
        }
        if (_m.bitti()) {
            EXPECT_TRUE(_m.gecerli().empty());
        } else {
            EXPECT_EQ(_m.gecerli(), reversiGecerli(t, _m.sira()));
            // Passes are taken inside the move, so a running game never waits on a seat with no
            // cell.
            EXPECT_FALSE(_m.gecerli().empty()) << "the seat to move can always place";
        }
        _onceki = t;
        _oncekiSira = _m.sira();
        _oncekiCark = _m.carkAktif();
    }

private:
    QString zamanAsimi(int kim) const { return _m.oyuncular()[kim]->ad + QStringLiteral(": süre doldu, otomatik hamle."); }

    ReversiMotoru& _m;
    ReversiTahta _onceki;
    int _oncekiSira;
    // Starts true so a turn set by the wheel before the first check is allowed.
    bool _oncekiCark = true;
};

// The level-2 search written out plainly on board copies, as the rules give it.
int referansDeger(const ReversiTahta& t, int p)
{
    // The value is the sum of the weights under p's discs minus those under the opponent's; e.g. a
    // board where p holds only one corner scores 100.
    static constexpr std::array<int, 64> agirlik{
        100, -20, 10, 5,  5,  10, -20, 100,
        -20, -50, -2, -2, -2, -2, -50, -20,
        10,  -2,  -1, -1, -1, -1, -2,  10,
        5,   -2,  -1, -1, -1, -1, -2,  5,
        5,   -2,  -1, -1, -1, -1, -2,  5,
        10,  -2,  -1, -1, -1, -1, -2,  10,
        -20, -50, -2, -2, -2, -2, -50, -20,
        100, -20, 10, 5,  5,  10, -20, 100,
    };
    int toplam = 0;
    for (int h = 0; h < 64; ++h) {
        if (t[h] == p)
            toplam += agirlik[h];
        else if (t[h] == 1 - p)
            toplam -= agirlik[h];
    }
    return toplam;
}

// Alpha-beta from kok's view: kok's turns maximise and the other seat's minimise. A seat with no
// cell passes and uses up one depth level; a game over or depth 0 is scored by referansDeger. The
// start values ±99999 lie outside any score, since the weights' absolute values add up to 928.
int referansAb(const ReversiTahta& t, int sira, int derinlik, int alfa, int beta, int kok)
{
    const auto legal = reversiGecerli(t, sira);
    if (derinlik > 0 && !legal.empty()) {
        const bool enBuyuk = sira == kok;
        int enIyi = enBuyuk ? -99999 : 99999;
        for (const int h : legal) {
            const int v = referansAb(koy(t, h, sira), 1 - sira, derinlik - 1, alfa, beta, kok);
            if (enBuyuk) {
                enIyi = std::max(enIyi, v);
                alfa = std::max(alfa, enIyi);
            } else {
                enIyi = std::min(enIyi, v);
                beta = std::min(beta, enIyi);
            }
            // The rest of the cells cannot change the result once the window closes.
            if (alfa >= beta)
                break;
        }
        return enIyi;
    }
    if (derinlik > 0 && !reversiGecerli(t, 1 - sira).empty())
        return referansAb(t, 1 - sira, derinlik - 1, alfa, beta, kok);
    return referansDeger(t, kok);
}

// Leaves of the game tree to a depth, a pass counting as a move and a game
// over before the depth as one leaf; the last level is counted, not made.
std::uint64_t perft(const ReversiTahta& t, int sira, int derinlik, bool paslandi)
{
    // With no cell, a second pass in a row or the last level is one leaf; otherwise the pass hands
    // the turn over and uses a level.
    const auto legal = reversiGecerli(t, sira);
    if (legal.empty()) {
        if (paslandi || derinlik == 1)
            return 1;
        return perft(t, 1 - sira, derinlik - 1, true);
    }
    // At the last level the legal cells are counted without being played.
    if (derinlik == 1)
        return legal.size();
    std::uint64_t n = 0;
    for (const int h : legal)
        n += perft(koy(t, h, sira), 1 - sira, derinlik - 1, false);
    return n;
}

// An ASSERT here leaves only this helper, so the calling test goes on after a refused cell.
void oyna(ReversiMotoru& m, std::initializer_list<int> hucreler)
{
    for (const int h : hucreler)
        ASSERT_TRUE(m.hamle(h)) << "cell " << h;
}

}  // namespace

// galibiyet is indexed by seat 0's level times 3 plus seat 1's level, and holds wins for each
// seat; draws are not counted. Every finished game must leave neither seat a cell, show the result
// text and take at least 9 moves, the length of the shortest game below.
TEST(ReversiMaratonu, ThousandBotGamesForEveryPairingOfLevelsKeepTheRules)
{
    SanalSaat saat;
    std::array<std::array<int, 2>, 9> galibiyet{};
    int paslar = 0;
    int erkenBiten = 0;
    herEslesmedeOyna<ReversiMotoru, ReversiDenetci>(
        saat, {}, maratonOyunSayisi(1000),
        [&](const ReversiMotoru& m, const ReversiDenetci& d, std::array<int, 2> seviye) {
            EXPECT_TRUE(reversiGecerli(m.tahta(), 0).empty() && reversiGecerli(m.tahta(), 1).empty());
            EXPECT_EQ(m.mesaj(), sonucMetni(m));
            EXPECT_GE(d.hamleler, 9);
            paslar += d.paslar;
            // Fewer than 64 discs means the game ended before the board filled.
            erkenBiten += m.puan()[0] + m.puan()[1] < 64;
            if (m.puan()[0] != m.puan()[1])
                ++galibiyet[seviye[0] * 3 + seviye[1]][m.puan()[0] > m.puan()[1] ? 0 : 1];
        });
    EXPECT_GT(paslar, 0);
    EXPECT_GT(erkenBiten, 0);
    // Each stronger level must win more than the weaker in both seatings: e.g. index 6 is level 2
    // against level 0 as seat 0, index 2 the reverse.
    for (int guclu = 1; guclu < 3; ++guclu) {
        for (int zayif = 0; zayif < guclu; ++zayif) {
            EXPECT_GT(galibiyet[guclu * 3 + zayif][0], galibiyet[guclu * 3 + zayif][1]) << guclu << "-" << zayif;
            EXPECT_GT(galibiyet[zayif * 3 + guclu][1], galibiyet[zayif * 3 + guclu][0]) << zayif << "-" << guclu;
        }
    }
}

// The published counts of reversi's game tree; passes start at depth 9,
// which the slower sanitizer build leaves to the pass tests below.
TEST(ReversiMaratonu, RulesGiveThePublishedGameTreeCounts)
{
    const std::array<std::uint64_t, 9> beklenen{4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
#ifdef KOVIRTA_SANITIZE_DERLEMESI
    constexpr int enDerin = 8;
#else
    constexpr int enDerin = 9;
#endif
    // Each depth starts from the standard position with seat 0 to move and no pass yet.
    for (int derinlik = 1; derinlik <= enDerin; ++derinlik)
        EXPECT_EQ(perft(baslangic(), 0, derinlik, false), beklenen[derinlik - 1]) << "depth " << derinlik;
}

TEST(ReversiMotoru, DiscsTurnedByAPlacement)
{
    struct Durum {
        const char* ad;
        std::vector<std::pair<int, int>> taslar;  // cell, seat
        int hucre;
        int kim;
        std::vector<int> beklenen;
    };
    // The first case has seat 1 place at 27 with discs around it, and expects the turned discs
    // listed direction by direction, nearest first. The edge cases check that a walk from cell 6
    // past 7 does not wrap to 8 on the next row, and the reverse. Cells off the board turn
    // nothing.
    const Durum durumlar[] = {
        {"all eight directions in order, nearest first",
         {{18, 0}, {9, 1}, {19, 0}, {11, 0}, {3, 1}, {20, 0}, {13, 1}, {26, 0}, {25, 0}, {24, 1}, {28, 0}, {29, 0},
          {30, 1}, {34, 0}, {41, 1}, {35, 0}, {43, 1}, {36, 0}, {45, 0}, {54, 1}},
         27, 1, {18, 19, 11, 20, 26, 25, 28, 29, 34, 35, 36, 45}},
        {"a line that runs to the edge", {{25, 1}, {24, 1}}, 26, 0, {}},
        {"a line that ends at an empty cell", {{28, 1}, {29, 1}}, 27, 0, {}},
        {"no walk past the right edge", {{7, 1}, {8, 0}}, 6, 0, {}},
        {"no walk past the left edge", {{7, 1}, {6, 0}}, 8, 0, {}},
        {"a taken cell", {{27, 1}, {28, 0}, {29, 1}}, 27, 1, {}},
        {"cell -1", {}, -1, 0, {}},
        {"cell 64", {}, 64, 0, {}},
    };
    for (const auto& d : durumlar) {
        ReversiTahta t;
        t.fill(-1);
        for (const auto& [h, kim] : d.taslar)
            t[h] = kim;
        EXPECT_EQ(reversiCevrilecek(t, d.hucre, d.kim), d.beklenen) << d.ad;
        const auto g = reversiGecerli(t, d.kim);
        // A cell is legal exactly when it turns at least one disc.
        EXPECT_EQ(std::find(g.begin(), g.end(), d.hucre) != g.end(), !d.beklenen.empty()) << d.ad;
    }
}

TEST(ReversiMotoru, StartHasFourLegalCellsForEitherSeatAndEvenScores)
{
    SanalSaat saat;
    for (const int koltuk : {0, 1}) {
        // The wheel gives the first turn to koltuk; each seat has four start cells, and the time
        // limit defaults to 20 seconds.
        auto m = carkiSecen<ReversiMotoru>(koltuk, {}, testOyunculari({false, false}));
        EXPECT_EQ(m->sira(), koltuk);
        EXPECT_EQ(m->puan(), (std::vector<int>{2, 2}));
        EXPECT_EQ(m->son(), -1);
        EXPECT_EQ(m->gecerli(), koltuk == 0 ? (std::vector<int>{19, 26, 37, 44}) : (std::vector<int>{20, 29, 34, 43}));
        EXPECT_EQ(m->sure(), 20);
    }
}

// Eight moves after which seat 0 cannot place while seat 1 can; then nine
// moves after which neither can, with seat 1's discs all turned.
TEST(ReversiMotoru, PassKeepsTheTurnAndTheGameEndsWhenNeitherCanPlace)
{
    SanalSaat saat;
    auto m = carkiSecen<ReversiMotoru>(0, AyarHaritasi{{sure, 10}}, testOyunculari({false, false}));
    ReversiDenetci denetci(*m);
    // Seat 0 moves first, so these seven cells alternate 0, 1, 0, …, ending with seat 0; 4 seconds
    // then pass before seat 1 plays 2.
    oyna(*m, {19, 18, 17, 9, 37, 16, 0});
    saat.ilerlet(4000);
    oyna(*m, {2});
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 pas geçti."));
    // Though 4 of the 10 seconds passed, the repeated turn restarts the timer at the full limit.
    EXPECT_EQ(m->kalan(), 10) << "the mover places again with a fresh timer";
    EXPECT_TRUE(reversiGecerli(m->tahta(), 0).empty());
    EXPECT_EQ(m->gecerli(), reversiGecerli(m->tahta(), 1));
    ASSERT_TRUE(m->hamle(m->gecerli().front()));
    EXPECT_TRUE(m->mesaj().isEmpty()) << "the next move clears the pass text";
    EXPECT_EQ(denetci.paslar, 1);

    // Seat 0's nine placements plus the 4 start discs give 13, all seat 0's, so seat 1 has none.
    auto biten = carkiSecen<ReversiMotoru>(0, {}, testOyunculari({false, false}));
    oyna(*biten, {19, 18, 17, 11, 4, 43, 51, 20, 29});
    EXPECT_TRUE(biten->bitti());
    EXPECT_EQ(biten->puan()[1], 0);
    EXPECT_EQ(biten->puan()[0], 13) << "scores stay the disc counts, the winner is not lifted";
    EXPECT_EQ(biten->mesaj(), QStringLiteral("Oyuncu 1 kazandı!"));
    EXPECT_TRUE(biten->gecerli().empty());
    // The finished game keeps no timer running, so the one pending timer belongs to the first
    // game.
    EXPECT_EQ(saat.bekleyenSayisi(), 1u) << "only the first game's turn timer is left";
    saat.ilerlet(60'000);
    EXPECT_TRUE(biten->bitti());
    EXPECT_EQ(biten->mesaj(), QStringLiteral("Oyuncu 1 kazandı!")) << "no time-out after the end";
}

// Random legal moves through the engine until games have ended both ways.
TEST(ReversiMotoru, FullBoardEndsInADrawOrAWinByDiscCount)
{
    SanalSaat saat;
    // A fixed seed makes the run repeatable; the loop stops as soon as both a draw and a win are
    // seen, within 2000 games, with the first seat alternating.
    Rastgele secici(7);
    bool berabere = false;
    bool kazanan = false;
    for (int oyun = 0; oyun < 2000 && !(berabere && kazanan); ++oyun) {
        auto m = carkiSecen<ReversiMotoru>(oyun % 2, {}, testOyunculari({false, false}));
        ReversiDenetci denetci(*m);
        while (!m->bitti()) {
            const auto g = m->gecerli();
            ASSERT_TRUE(m->hamle(g[static_cast<std::size_t>(secici.sayi(static_cast<int>(g.size())))]));
        }
        // The first game that breaks a rule stops the loop instead of repeating failures for up to
        // 2000 games.
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(m->mesaj(), sonucMetni(*m));
        (m->puan()[0] == m->puan()[1] ? berabere : kazanan) = true;
    }
    EXPECT_TRUE(berabere);
    EXPECT_TRUE(kazanan);
}

TEST(ReversiMotoru, TimeOutPlaysARandomLegalCellAndSaysSo)
{
    SanalSaat saat;
    // Seat 1 starts with a 7-second limit: nothing happens at 6999 ms, and at 7000 ms one of its
    // four start cells is played for it.
    auto m = carkiSecen<ReversiMotoru>(1, AyarHaritasi{{sure, 7}}, testOyunculari({false, false}));
    ReversiDenetci denetci(*m);
    saat.ilerlet(6999);
    EXPECT_EQ(m->son(), -1);
    saat.ilerlet(1);
    EXPECT_TRUE(m->son() == 20 || m->son() == 29 || m->son() == 34 || m->son() == 43);
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->kalan(), 7);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2: süre doldu, otomatik hamle."));
    ASSERT_TRUE(m->hamle(m->gecerli().front()));
    EXPECT_TRUE(m->mesaj().isEmpty());

    // Seat 1's cell 2 would leave seat 0 without a cell: when the time-out
    // picks it, the pass text replaces the notice.
    bool pasli = false;
    bool passiz = false;
    // The same seven moves leave seat 1 to move; the time-out's random pick sometimes takes cell
    // 2, which makes seat 0 pass. The checker is attached after the moves, so it counts only the
    // automatic one, and up to 200 tries are made to see both outcomes.
    for (int deneme = 0; deneme < 200 && !(pasli && passiz); ++deneme) {
        auto pas = carkiSecen<ReversiMotoru>(0, AyarHaritasi{{sure, 7}}, testOyunculari({false, false}));
        oyna(*pas, {19, 18, 17, 9, 37, 16, 0});
        ReversiDenetci denetci(*pas);
        saat.ilerlet(7000);
        ASSERT_EQ(denetci.hamleler, 1);
        if (denetci.paslar == 1) {
            pasli = true;
            EXPECT_EQ(pas->mesaj(), QStringLiteral("Oyuncu 1 pas geçti."));
        } else {
            passiz = true;
            EXPECT_EQ(pas->mesaj(), QStringLiteral("Oyuncu 2: süre doldu, otomatik hamle."));
        }
        pas->dispose();
    }
    EXPECT_TRUE(pasli && passiz);
}

TEST(ReversiMotoru, RefusedMovesChangeNothing)
{
    SanalSaat saat;
    // Made directly, this engine's wheel has not finished, so moves are refused.
    ReversiMotoru cark({}, testOyunculari({false, false}));
    degismedenReddedilir(cark, [&] { return cark.hamle(19); }, "the wheel spins");

    auto m = carkiSecen<ReversiMotoru>(0, {}, testOyunculari({false, false}));
    // -1 and 64 are off the board, 27 is taken, and 0, 18 and 20 enclose nothing for seat 0 at the
    // start.
    for (const int h : {-1, 64, 27, 0, 18, 20})
        degismedenReddedilir(*m, [&] { return m->hamle(h); }, "taken, off the board or enclosing nothing");
    oyna(*m, {19, 18, 17, 11, 4, 43, 51, 20, 29});
    ASSERT_TRUE(m->bitti());
    degismedenReddedilir(*m, [&] { return m->hamle(0); }, "game over");
}

TEST(ReversiMotoru, GreedyBotTurnsMostAndSearchingBotMatchesTheRulesSearch)
{
    SanalSaat saat;
    Rastgele secici(11);
    int aramalar = 0;
    for (int deneme = 0; deneme < 120; ++deneme) {
        // Levels alternate between 1 and 2, with 1 to 50 random moves before the bot plays. Level
        // 1 must take a cell turning the most discs; level 2 a cell with the best referansAb
        // value, searching two more levels after its own move. On ties, any best-valued cell
        // passes.
        const int seviye = 1 + deneme % 2;
        auto oyuncular = testOyunculari({false, false});
        auto m = carkiSecen<ReversiMotoru>(deneme % 2, AyarHaritasi{{bot, seviye}}, oyuncular);
        const int hamleSayisi = 1 + secici.sayi(50);
        for (int i = 0; i < hamleSayisi && !m->bitti(); ++i) {
            if (i + 1 == hamleSayisi) {
                oyuncular[0]->bot = true;  // the bot is planned at the next turn start
                oyuncular[1]->bot = true;
            }
            const auto g = m->gecerli();
            ASSERT_TRUE(m->hamle(g[static_cast<std::size_t>(secici.sayi(static_cast<int>(g.size())))]));
        }
        if (m->bitti())
            continue;
        const ReversiTahta once = m->tahta();
        const int kim = m->sira();
        // The virtual clock is run until the bot has placed.
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m->tahta() != once; }));
        const auto legal = reversiGecerli(once, kim);
        std::vector<int> degerler;
        for (const int h : legal) {
            degerler.push_back(seviye == 1
                                   ? static_cast<int>(reversiCevrilecek(once, h, kim).size())
                                   : referansAb(koy(once, h, kim), 1 - kim, 2, -99999, 99999, kim));
        }
        const int enIyi = *std::max_element(degerler.begin(), degerler.end());
        const auto secilen = std::find(legal.begin(), legal.end(), m->son());
        ASSERT_NE(secilen, legal.end());
        EXPECT_EQ(degerler[static_cast<std::size_t>(secilen - legal.begin())], enIyi)
            << "level " << seviye << ", move " << hamleSayisi;
        aramalar += seviye == 2;
    }
    // More than 40 of the 60 level-2 tries must reach a bot move before the game ends.
    EXPECT_GT(aramalar, 40);
}

TEST(ReversiMotoru, StateMapHoldsBoardLastCellAndLegalCells)
{
    SanalSaat saat;
    auto m = carkiSecen<ReversiMotoru>(0, AyarHaritasi{{sure, 15}}, testOyunculari({false, false}));
    oyna(*m, {19});
    // After seat 0 plays 19 and turns 27, scores are 4 to 1 and seat 1's legal cells are 18, 20
    // and 34.
    durumBicimi(*m, {"t", "son", "g"});
    const Json d = m->durumJson();
    EXPECT_EQ(d.at("t"), Json(m->tahta()));
    EXPECT_EQ(d.at("son"), 19);
    EXPECT_EQ(d.at("g"), Json(std::vector<int>{18, 20, 34}));
    EXPECT_EQ(d.at("puan"), Json(std::vector<int>{4, 1}));

    oyna(*m, {18, 17, 11, 4, 43, 51, 20, 29});
    ASSERT_TRUE(m->bitti());
    EXPECT_EQ(m->durumJson().at("g"), Json::array()) << "no legal cells once the game is over";
}

TEST(ReversiMotoru, SettingsFallBackAndBotLevelIsClamped)
{
    SanalSaat saat;
    struct Durum {
        AyarHaritasi ayarlar;
        int sure;
    };
    // Without sure the limit is 20; a given value is used as it is, even 300 or 5, and an
    // out-of-range bot level does not affect it.
    for (const auto& d : {Durum{{}, 20}, Durum{{{sure, 300}}, 300}, Durum{{{sure, 5}, {bot, 9}}, 5}}) {
        ReversiMotoru m(d.ayarlar, testOyunculari({false, true}));
        m.carkBitir();
        EXPECT_EQ(m.sure(), d.sure);
    }
    // An out-of-range level plays as "Zor": the same cell as level 2 from the same seed.
    std::array<int, 2> secim{};
    // The same seed before each game, so levels 2 and 7 can be compared cell for cell.
    for (const int seviye : {2, 7}) {
        Rastgele::testTohumu(99);
        auto m = carkiSecen<ReversiMotoru>(1, AyarHaritasi{{bot, seviye}}, testOyunculari({false, true}));
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m->son() != -1; }));
        secim[seviye == 2 ? 0 : 1] = m->son();
    }
    EXPECT_EQ(secim[0], secim[1]);
}

TEST(ReversiMotoru, NeedsExactlyTwoPlayers)
{
    yalnizIkiOyuncu<ReversiMotoru>("Reversi tam 2 oyuncuyla oynanır.");
}

TEST(ReversiMotoru, DisposeStopsAPendingBotMove)
{
    SanalSaat saat;
    // Seat 1 is a bot, so seat 0's move leaves a bot move pending. After dispose it must never
    // run: the scores stay 4 to 1, the only notification is the move's own, and no timer is left.
    auto m = carkiSecen<ReversiMotoru>(0, {}, testOyunculari({false, true}));
    int bildirim = 0;
    m->dinle(m.get(), [&] { ++bildirim; });
    oyna(*m, {19});
    m->dispose();
    saat.ilerlet(60'000);
    EXPECT_EQ(m->puan(), (std::vector<int>{4, 1}));
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

/*
 * Tests a four-in-a-row engine whose 42 cells run column + row * 7, with row 0 at the top, so
 * column c fills from c + 35 upwards. The line finder, the position score and the level-2 search
 * are rewritten here on board copies and compared with dortHat and the bot's choices. perft checks
 * move generation by counting the game tree. DortDenetci watches every change notification and
 * checks gravity, alternation from each round's starter, round endings and scores. The engine
 * tests cover rounds, pauses between them, time-outs, settings, the state map and dispose.
 */
#include "cekirdek/tahta_motoru_yardimcisi.h"

#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/dort_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using DortTahta = DortGorunumu::Tahta;

// Steps as (row, column): across, down, down-right and down-left. Only these four are needed,
// since each run is found from its upper or left end.
constexpr std::array<std::array<int, 2>, 4> yonler{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

bool icinde(int satir, int sutun) { return satir >= 0 && satir < 6 && sutun >= 0 && sutun < 7; }

// The rules' first four written out cell by cell: rows from the top, cells
// from the left, directions in order, four cells from the visited one.
std::vector<int> referansDortHat(const DortTahta& t)
{
    // The scan goes cell by cell, top row first, and returns the first run of four it finds. A
    // longer run yields only its first four cells.
    for (int satir = 0; satir < 6; ++satir) {
        for (int sutun = 0; sutun < 7; ++sutun) {
            const int kim = t[sutun + satir * 7];
            if (kim < 0)
                continue;
            for (const auto& [ds, dc] : yonler) {
                std::vector<int> hucreler{sutun + satir * 7};
                int s = satir + ds, c = sutun + dc;
                // A run stops at four cells, at the board's edge or at a cell not held by the same
                // seat.
                while (hucreler.size() < 4 && icinde(s, c) && t[c + s * 7] == kim) {
                    hucreler.push_back(c + s * 7);
                    s += ds;
                    c += dc;
                }
                if (hucreler.size() == 4)
                    return hucreler;
            }
        }
    }
    return {};
}

// Drops a disc; false when the column is full.
bool birak(DortTahta& t, int sutun, int kim)
{
    // The scan starts at the bottom cell and climbs a row at a time. For column 2 it tries 37, 30,
    // 23 and so on, and it fails once cell 2 at the top is also taken.
    for (int h = sutun + 35; h >= 0; h -= 7) {
        if (t[h] == -1) {
            t[h] = kim;
            return true;
        }
    }
    return false;
}

// The level-2 bot as the rules give it, on board copies with no shortcut.
int referansDeger(const DortTahta& t, int p)
{
    // Scored from p's view: each centre-column disc counts +3 or -3. Each four-cell window holding
    // only one seat's discs adds 5 or 2 for three or two of p's, and -6 or -2 for three or two of
    // the opponent's. A window with one of each counts nothing.
    int toplam = 0;
    for (int satir = 0; satir < 6; ++satir) {
        toplam += t[3 + satir * 7] == p ? 3 : t[3 + satir * 7] == 1 - p ? -3 : 0;
        for (int sutun = 0; sutun < 7; ++sutun) {
            for (const auto& [ds, dc] : yonler) {
                // The window starting here must end on the board.
                if (!icinde(satir + 3 * ds, sutun + 3 * dc))
                    continue;
                int o = 0, x = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = t[sutun + i * dc + (satir + i * ds) * 7];
                    o += h == p;
                    x += h == 1 - p;
                }
                if (o > 0 && x > 0)
                    continue;
                toplam += o == 3 ? 5 : o == 2 ? 2 : x == 3 ? -6 : x == 2 ? -2 : 0;
            }
        }
    }
    return toplam;
}

// Negamax with alpha-beta over columns in merkezSirasi order, always scored for the side to move,
// p.
int referansNegamax(const DortTahta& t, int p, int derinlik, int alfa, int beta)
{
    // A four already on the board means the side to move has lost. Losses nearer the root score
    // lower: with depth 3 left the score is -100003.
    if (!referansDortHat(t).empty())
        return -derinlik - 100000;
    // The top row is full only when the whole board is, which is a draw worth 0.
    if (std::all_of(t.begin(), t.begin() + 7, [](int h) { return h != -1; }))
        return 0;
    if (derinlik == 0)
        return referansDeger(t, p);
    int enIyi = -9999999;
    for (const int sutun : DortMotoru::merkezSirasi) {
        DortTahta kopya = t;
        if (!birak(kopya, sutun, p))
            continue;
        enIyi = std::max(enIyi, -referansNegamax(kopya, 1 - p, derinlik - 1, -beta, -alfa));
        alfa = std::max(alfa, enIyi);
        if (alfa >= beta)
            break;
    }
    return enIyi;
}

// Checks in order: an immediate win for ben, then a block of the opponent's immediate win, each in
// column order. Failing both, it takes the column whose depth-4 reply search scores best, keeping
// the first in merkezSirasi on ties.
int referansZor(const DortTahta& t, int ben)
{
    std::vector<int> acik;
    for (int sutun = 0; sutun < 7; ++sutun) {
        if (t[sutun] == -1)
            acik.push_back(sutun);
    }
    for (const int kim : {ben, 1 - ben}) {
        for (const int sutun : acik) {
            DortTahta kopya = t;
            birak(kopya, sutun, kim);
            if (!referansDortHat(kopya).empty())
                return sutun;
        }
    }
    int secim = acik.front();
    int enIyi = -9999999;
    for (const int sutun : DortMotoru::merkezSirasi) {
        DortTahta kopya = t;
        if (!birak(kopya, sutun, ben))
            continue;
        // A full window, so the search is never cut off at the root.
        const int v = -referansNegamax(kopya, 1 - ben, 4, -9999999, 9999999);
        if (v > enIyi) {
            enIyi = v;
            secim = sutun;
        }
    }
    return secim;
}

// Checks every change of a running game: discs rest on discs, one new disc
// per move in the column's lowest free cell, turns alternate from the round's
// starter, a round ends exactly at the first four (a real line through the
// last disc, as the rules list it) or at a full board, and scores count won
// rounds.
class DortDenetci {
public:
    // The snapshot fixes the first mover as the seat to move at construction.
    explicit DortDenetci(DortMotoru& m)
        : _m(m)
        , _onceki(m.tahta())
        , _oncekiSira(m.sira())
    {
        m.dinle(&m, [this] { denetle(); });
    }

    // Rounds ended so far, each counted once on the change that ends it.
    int bitenTur = 0;
    // Rounds won by a line per seat; drawn rounds add nothing.
    std::array<int, 2> kazanilan{};

    void denetle()
    {
        const DortTahta& t = _m.tahta();
        std::array<int, 2> disk{};
        // Discs are counted per seat. Every disc above the bottom row (cell < 35) must have a disc
        // in the cell below, h + 7.
        for (int h = 0; h < 42; ++h) {
            if (t[h] >= 0) {
                ++disk[t[h]];
                if (h < 35) {
                    EXPECT_NE(t[h + 7], -1) << "a disc rests on a disc";
                }
            }
        }
        const bool bos = disk[0] + disk[1] == 0;
        // An empty board after a change is a cleared new round, so only non-empty changes must add
        // exactly one disc at sonHamle.
        if (t != _onceki && !bos) {
            const int h = _m.sonHamle();
            ASSERT_TRUE(h >= 0 && h < 42);
            DortTahta beklenen = _onceki;
            beklenen[h] = _oncekiSira;
            EXPECT_EQ(t, beklenen) << "one disc of the seat that had the turn";
        }
        if (!_m.carkAktif()) {
            // The round's starter alternates from the wheel's pick. With carkH 1 in round 2 it is
            // (1 + 2 - 1) % 2 = 0, and that seat holds either as many discs as the other or one
            // more.
            const int baslayan = (_m.carkH() + _m.tur() - 1) % 2;
            EXPECT_TRUE(disk[baslayan] == disk[1 - baslayan] || disk[baslayan] == disk[1 - baslayan] + 1);
        }
        const auto hat = referansDortHat(t);
        if (!_m.turBitti()) {
            EXPECT_TRUE(hat.empty());
            EXPECT_TRUE(_m.hat().empty());
            EXPECT_LT(disk[0] + disk[1], 42);
        } else {
            EXPECT_EQ(_m.hat(), hat);
            // The round is counted only on the change that ends it, not on later notifications
            // during the pause.
            if (!_oncekiTurBitti) {
                ++bitenTur;
                EXPECT_EQ(_m.tur(), bitenTur);
                if (!hat.empty())
                    ++kazanilan[t[hat[0]]];
            }
            if (!hat.empty()) {
                gercekHat(t, hat);
                // The finishing disc must be part of the line it made.
                EXPECT_NE(std::find(hat.begin(), hat.end(), _m.sonHamle()), hat.end()) << "the last disc made it";
                // The game-end message takes over on the last round, so round messages are checked
                // only before it.
                if (!_m.bitti()) {
                    EXPECT_EQ(_m.mesaj(), _m.oyuncular()[t[hat[0]]]->ad + QStringLiteral(" turu aldı!"));
                }
            } else {
                EXPECT_EQ(disk[0] + disk[1], 42);
                if (!_m.bitti()) {
                    EXPECT_EQ(_m.mesaj(), QStringLiteral("Beraberlik."));
                }
            }
        }
        // Scores must equal the rounds won by a line.
        EXPECT_EQ(_m.puan(), std::vector<int>(kazanilan.begin(), kazanilan.end()));
        _onceki = t;
        _oncekiSira = _m.sira();
        _oncekiTurBitti = _m.turBitti();
    }

    // Four cells of one seat, each one step from the last in one direction.
    static void gercekHat(const DortTahta& t, const std::vector<int>& hat)
    {
        ASSERT_EQ(hat.size(), 4u);
        // The direction comes from the first two cells. For {14, 21, 28, 35}, ds = 3 - 2 = 1 and
        // dc = 0, which is down.
        const int ds = hat[1] / 7 - hat[0] / 7;
        const int dc = hat[1] % 7 - hat[0] % 7;
        EXPECT_NE(std::find(yonler.begin(), yonler.end(), std::array<int, 2>{ds, dc}), yonler.end());
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(t[hat[i]], t[hat[0]]);
            EXPECT_EQ(hat[i] / 7, hat[0] / 7 + static_cast<int>(i) * ds);
            EXPECT_EQ(hat[i] % 7, hat[0] % 7 + static_cast<int>(i) * dc);
        }
    }

private:
    DortMotoru& _m;
    DortTahta _onceki;
    int _oncekiSira;
    bool _oncekiTurBitti = false;
};

// The expected final message is decided by comparing round scores; equal scores give the draw
// text.
QString sonucMetni(const DortMotoru& m)
{
    const auto& p = m.puan();
    if (p[0] == p[1])
        return QStringLiteral("Berabere!");
    return m.oyuncular()[p[0] > p[1] ? 0 : 1]->ad + QStringLiteral(" kazandı!");
}

void oyna(DortMotoru& m, const std::vector<int>& sutunlar)
{
    for (const int s : sutunlar)
        ASSERT_TRUE(m.birak(s)) << "column " << s;
}

// Seat 0 then seat 1 fill the whole board without a four.
const std::vector<int> beraberlik{5, 1, 5, 1, 0, 5, 6, 0, 2, 1, 5, 5, 1, 6, 4, 5, 2, 2, 1, 2, 1,
                                  6, 4, 0, 0, 4, 0, 2, 4, 0, 2, 6, 4, 3, 6, 4, 6, 3, 3, 3, 3, 3};

// Leaves of the game tree to a depth: a game won before the depth is not
// played on; the last level is counted, not made.
std::uint64_t perft(DortTahta& t, int p, int derinlik)
{
    std::uint64_t n = 0;
    for (int sutun = 0; sutun < 7; ++sutun) {
        if (t[sutun] != -1)
            continue;
        if (derinlik == 1) {
            ++n;
            continue;
        }
        int h = sutun + 35;
        while (t[h] != -1)
            h -= 7;
        t[h] = p;
        if (dortHat(t).empty())
            n += perft(t, 1 - p, derinlik - 1);
        t[h] = -1;
    }
    return n;
}

}  // namespace

TEST(DortMaratonu, ThousandBotGamesForEveryPairingOfLevelsKeepTheRules)
{
    SanalSaat saat;
    // Indexed by seat 0 level * 3 + seat 1 level, then by the seat that won by a line.
    std::array<std::array<int, 2>, 9> galibiyet{};
    herEslesmedeOyna<DortMotoru, DortDenetci>(
        saat, {}, maratonOyunSayisi(1000),
        [&](const DortMotoru& m, const DortDenetci& d, std::array<int, 2> seviye) {
            // With no settings, each game is a single round.
            EXPECT_EQ(d.bitenTur, 1);
            EXPECT_EQ(m.mesaj(), sonucMetni(m));
            if (!m.hat().empty())
                ++galibiyet[seviye[0] * 3 + seviye[1]][m.tahta()[m.hat()[0]]];
        });
    // The higher level must win more often in both seats. For example, pairing 2 * 3 + 0 = 6 puts
    // level 2 in seat 0 against level 0.
    for (int guclu = 1; guclu < 3; ++guclu) {
        for (int zayif = 0; zayif < guclu; ++zayif) {
            EXPECT_GT(galibiyet[guclu * 3 + zayif][0], galibiyet[guclu * 3 + zayif][1]) << guclu << "-" << zayif;
            EXPECT_GT(galibiyet[zayif * 3 + guclu][1], galibiyet[zayif * 3 + guclu][0]) << zayif << "-" << guclu;
        }
    }
}

// 7^n until a column can overflow (7 plies) and games end by a win (8 plies).
TEST(DortMaratonu, RulesGiveThePublishedGameTreeCounts)
{
    // The first six counts are 7^1 to 7^6. At seven plies, the 7 ways to fill one column with six
    // plies each lose a choice: 823543 - 7 = 823536. Eight plies also drop the games won at ply 7.
    const std::array<std::uint64_t, 8> beklenen{7, 49, 343, 2401, 16807, 117649, 823536, 5673234};
    for (int derinlik = 1; derinlik <= 8; ++derinlik) {
        DortTahta t;
        t.fill(-1);
        EXPECT_EQ(perft(t, 0, derinlik), beklenen[derinlik - 1]) << "depth " << derinlik;
    }
}

TEST(DortMotoru, FirstFourInARowIsListedFromItsUpperEnd)
{
    struct Durum {
        const char* ad;
        std::vector<std::pair<int, int>> taslar;  // cell, seat
        std::vector<int> beklenen;
    };
    // In the across-before-down case, cell 14 is visited first in row order. Its across step fails
    // at the empty cell 15, and its down run 14, 21, 28, 35 is returned before row 3's across run
    // from 21. In the edge case, cells 4 to 7 are consecutive numbers, but 7 starts row 1.
    const Durum durumlar[] = {
        {"none", {{35, 0}, {36, 0}, {37, 0}, {28, 1}, {29, 1}, {30, 1}}, {}},
        {"across", {{36, 1}, {37, 1}, {38, 1}, {39, 1}}, {36, 37, 38, 39}},
        {"down", {{17, 0}, {24, 0}, {31, 0}, {38, 0}}, {17, 24, 31, 38}},
        {"down-right", {{14, 1}, {22, 1}, {30, 1}, {38, 1}}, {14, 22, 30, 38}},
        {"down-left", {{20, 0}, {26, 0}, {32, 0}, {38, 0}}, {20, 26, 32, 38}},
        {"a run of five gives its first four", {{35, 0}, {36, 0}, {37, 0}, {38, 0}, {39, 0}}, {35, 36, 37, 38}},
        {"the first visited cell wins over a longer run below",
         {{28, 1}, {29, 1}, {30, 1}, {31, 1}, {35, 0}, {36, 0}, {37, 0}, {38, 0}, {39, 0}},
         {28, 29, 30, 31}},
        {"across is tried before down from one cell",
         {{21, 0}, {22, 0}, {23, 0}, {24, 0}, {28, 0}, {35, 0}, {14, 0}}, {14, 21, 28, 35}},
        {"no run across the board's edge", {{4, 0}, {5, 0}, {6, 0}, {7, 0}}, {}},
    };
    for (const auto& d : durumlar) {
        DortTahta t;
        t.fill(-1);
        for (const auto& [h, kim] : d.taslar)
            t[h] = kim;
        // Both the engine's finder and the reference must give the same list.
        EXPECT_EQ(dortHat(t), d.beklenen) << d.ad;
        EXPECT_EQ(referansDortHat(t), d.beklenen) << d.ad;
    }
}

TEST(DortMotoru, DiscsLandOnTheLowestFreeCellAndRefusalsChangeNothing)
{
    SanalSaat saat;
    DortMotoru cark(AyarHaritasi{{tur, 2}}, testOyunculari({false, false}));
    // While the starter wheel runs, every drop is refused without change.
    degismedenReddedilir(cark, [&] { return cark.birak(3); }, "the wheel spins");

    auto m = carkiSecen<DortMotoru>(0, AyarHaritasi{{tur, 2}}, testOyunculari({false, false}));
    DortDenetci denetci(*m);
    oyna(*m, {2});
    EXPECT_EQ(m->sonHamle(), 37) << "an empty column takes the disc in row 5";
    // Five more drops fill column 2 up to its top cell, 2; the seats alternate starting with seat
    // 1.
    oyna(*m, {2, 2, 2, 2, 2});
    EXPECT_EQ(m->sonHamle(), 2);
    degismedenReddedilir(*m, [&] { return m->birak(2); }, "a full column");
    degismedenReddedilir(*m, [&] { return m->birak(7); }, "column 7");
    degismedenReddedilir(*m, [&] { return m->birak(-1); }, "column -1");
    // Seat 0 stacks column 0 to win with cells 35, 28, 21 and 14, listed from the top.
    oyna(*m, {0, 1, 0, 1, 0, 1, 0});
    ASSERT_TRUE(m->turBitti());
    EXPECT_EQ(m->hat(), (std::vector<int>{14, 21, 28, 35}));
    // After a round ends, new drops are refused for 2500 of clock time.
    saat.ilerlet(2499);
    degismedenReddedilir(*m, [&] { return m->birak(3); }, "the pause between rounds");
    saat.ilerlet(1);
    EXPECT_EQ(m->tur(), 2);
    // Seat 1 starts round 2 and wins down column 3, which ends the two-round game.
    oyna(*m, {3, 0, 3, 0, 3, 0, 3});
    ASSERT_TRUE(m->bitti());
    degismedenReddedilir(*m, [&] { return m->birak(4); }, "game over");
}

TEST(DortMotoru, RoundsAlternateTheStarterAndAFullBoardIsADraw)
{
    SanalSaat saat;
    auto m = carkiSecen<DortMotoru>(1, AyarHaritasi{{tur, 3}}, testOyunculari({false, false}));
    DortDenetci denetci(*m);
    EXPECT_EQ(m->sira(), 1);
    // Seat 1 starts, because of the wheel pick, and wins down column 3 in seven drops.
    oyna(*m, {3, 4, 3, 4, 3, 4, 3});
    EXPECT_TRUE(m->turBitti());
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 turu aldı!"));
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 1}));

    // Round 2 goes to the other starter and clears the last disc, the line and the message.
    saat.ilerlet(2500);
    EXPECT_EQ(m->tur(), 2);
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->sonHamle(), -1);
    EXPECT_TRUE(m->hat().empty());
    EXPECT_TRUE(m->mesaj().isEmpty());
    oyna(*m, beraberlik);
    EXPECT_TRUE(m->turBitti());
    EXPECT_FALSE(m->bitti());
    EXPECT_EQ(m->mesaj(), QStringLiteral("Beraberlik."));
    EXPECT_TRUE(m->hat().empty());

    saat.ilerlet(2500);
    EXPECT_EQ(m->tur(), 3);
    EXPECT_EQ(m->sira(), 1);
    // Seat 1 starts round 3. Seat 0's discs on 1, 1, 1, 1 make the four, which leaves rounds at
    // 1-1 and the overall result a draw.
    oyna(*m, {0, 1, 0, 1, 0, 1, 2, 1});  // seat 0 wins down column 1
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->puan(), (std::vector<int>{1, 1}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Berabere!"));
    // No timer stays queued after the game ends.
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(DortMotoru, RoundCountIsClampedToNineAndTurnLengthFallsBackTo20)
{
    SanalSaat saat;
    struct Durum {
        AyarHaritasi ayarlar;
        int toplamTur;
        int sure;
    };
    // With no setting there is 1 round and a 20-second turn. 9 rounds and 45 seconds are kept, 12
    // rounds becomes 9 and 0 rounds becomes 1.
    for (const auto& d : {Durum{{}, 1, 20}, Durum{{{tur, 9}, {sure, 45}}, 9, 45}, Durum{{{tur, 12}}, 9, 20},
                          Durum{{{tur, 0}}, 1, 20}}) {
        DortMotoru m(d.ayarlar, testOyunculari({true, true}));
        EXPECT_EQ(m.toplamTur(), d.toplamTur);
        m.carkBitir();
        EXPECT_EQ(m.sure(), d.sure);
    }
    // Two bots play all nine rounds while the checker counts them.
    DortMotoru dokuz(AyarHaritasi{{tur, 9}}, testOyunculari({true, true}));
    DortDenetci denetci(dokuz);
    ASSERT_TRUE(sonunaKadarOyna(saat, dokuz));
    EXPECT_EQ(denetci.bitenTur, 9) << "nine rounds although the menu offers five";
}

TEST(DortMotoru, TimeOutDropsInARandomOpenColumnAndCanWin)
{
    SanalSaat saat;
    auto m = carkiSecen<DortMotoru>(0, AyarHaritasi{{sure, 5}}, testOyunculari({false, false}));
    DortDenetci denetci(*m);
    // Six alternating drops fill column 0 without a four, so the automatic move must pick another
    // column.
    oyna(*m, {0, 0, 0, 0, 0, 0});  // column 0 is full
    saat.ilerlet(4999);
    EXPECT_EQ(m->sonHamle(), 0);
    saat.ilerlet(1);
    // Column 0 cells are multiples of 7, so a nonzero remainder means another column.
    EXPECT_NE(m->sonHamle() % 7, 0) << "never the full column";
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu, otomatik hamle."));
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->kalan(), 5);

    // Seat 0 holds three of row 5 in columns 1 to 3: a time-out in column 0 or 4 wins.
    bool kazandi = false;
    // The automatic column is random, so the test retries up to 100 times until a winning column
    // (0 or 4) comes up.
    for (int deneme = 0; deneme < 100 && !kazandi; ++deneme) {
        auto son = carkiSecen<DortMotoru>(0, AyarHaritasi{{sure, 5}}, testOyunculari({false, false}));
        // Seat 0 gets 36, 37 and 38 in row 5 with seat 1's discs above them, and seat 0 is to
        // move.
        oyna(*son, {1, 1, 2, 2, 3, 3});
        saat.ilerlet(5000);
        if (son->turBitti()) {
            kazandi = true;
            EXPECT_TRUE(son->hat() == (std::vector<int>{35, 36, 37, 38}) || son->hat() == (std::vector<int>{36, 37, 38, 39}));
            EXPECT_EQ(son->mesaj(), QStringLiteral("Oyuncu 1 kazandı!"));
        }
        // Each discarded engine is disposed so that its timers cannot act during later clock
        // advances.
        son->dispose();
    }
    EXPECT_TRUE(kazandi);
}

TEST(DortMotoru, BotTakesItsWinBeforeBlockingAndBlocksTheFirstThreat)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        std::vector<int> hamleler;  // from seat 0; the bot moves next
        int beklenen;
    };
    // In the first case, seat 1 has three in column 6 and can win at once, while seat 0 threatens
    // column 0. In the second, seat 0 threatens both 0 and 4 in row 5, and the bot blocks the
    // lower column.
    const Durum durumlar[] = {
        {"own win over block", {0, 6, 0, 6, 0, 6, 1}, 6},
        {"first threat in column order", {1, 1, 2, 2, 3}, 0},
    };
    for (const auto& d : durumlar) {
        for (const int seviye : {1, 2}) {
            auto oyuncular = testOyunculari({false, false});
            auto m = carkiSecen<DortMotoru>(0, AyarHaritasi{{bot, seviye}}, oyuncular);
            for (std::size_t i = 0; i < d.hamleler.size(); ++i) {
                if (i + 1 == d.hamleler.size())
                    oyuncular[d.hamleler.size() % 2]->bot = true;  // planned at the next turn start
                ASSERT_TRUE(m->birak(d.hamleler[i]));
            }
            const int once = m->sonHamle();
            // The clock advances until the bot has dropped a disc.
            ASSERT_TRUE(kosulaKadar(saat, [&] { return m->sonHamle() != once; }));
            EXPECT_EQ(m->sonHamle() % 7, d.beklenen) << d.ad << ", level " << seviye;
        }
    }

    DortMotoru bos(AyarHaritasi{{bot, 2}}, testOyunculari({true, true}));
    bos.carkBitir();
    ASSERT_TRUE(kosulaKadar(saat, [&] { return bos.sonHamle() != -1; }));
    // Cell 38 is the bottom of column 3.
    EXPECT_EQ(bos.sonHamle(), 38) << "level 2 opens in the centre column";
}

// The search behind "Zor" gives the rules' choice on positions reached by
// random play.
TEST(DortMotoru, ZorBotMatchesTheRulesSearch)
{
    SanalSaat saat;
    // A fixed seed keeps the random positions the same on every run.
    Rastgele secici(3);
    int sinanan = 0;
    while (sinanan < 40) {
        auto oyuncular = testOyunculari({false, false});
        auto m = carkiSecen<DortMotoru>(sinanan % 2, AyarHaritasi{{bot, 2}}, oyuncular);
        // Between 1 and 24 random discs, with the starter alternating between tries.
        const int hamleSayisi = 1 + secici.sayi(24);
        for (int i = 0; i < hamleSayisi && !m->turBitti(); ++i) {
            // Both seats turn into bots before the last random drop, so whichever seat is to move
            // afterwards is planned by the bot.
            if (i + 1 == hamleSayisi) {
                oyuncular[0]->bot = true;
                oyuncular[1]->bot = true;
            }
            std::vector<int> acik;
            for (int s = 0; s < 7; ++s) {
                if (m->tahta()[s] == -1)
                    acik.push_back(s);
            }
            ASSERT_TRUE(m->birak(acik[static_cast<std::size_t>(secici.sayi(static_cast<int>(acik.size())))]));
        }
        // Positions where a random disc already ended the round are skipped and not counted.
        if (m->turBitti())
            continue;
        const DortTahta once = m->tahta();
        // The reference is computed for the seat to move before the bot acts.
        const int beklenen = referansZor(once, m->sira());
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m->tahta() != once; }));
        EXPECT_EQ(m->sonHamle() % 7, beklenen) << "after " << hamleSayisi << " discs";
        ++sinanan;
    }
}

TEST(DortMotoru, StateMapHoldsBoardLineLastDiscAndRounds)
{
    SanalSaat saat;
    auto m = carkiSecen<DortMotoru>(0, AyarHaritasi{{tur, 2}}, testOyunculari({false, false}));
    oyna(*m, {0, 1, 0, 1, 0, 1, 0});
    durumBicimi(*m, {"t", "hat", "sh", "tur", "tt", "tb"});
    const Json d = m->durumJson();
    EXPECT_EQ(d.at("t"), Json(m->tahta()));
    EXPECT_EQ(d.at("t").size(), 42u);
    EXPECT_EQ(d.at("hat"), Json(std::vector<int>{14, 21, 28, 35}));
    // sh is the last disc, 14, the top of seat 0's column-0 line.
    EXPECT_EQ(d.at("sh"), 14);
    EXPECT_EQ(d.at("tur"), 1);
    EXPECT_EQ(d.at("tt"), 2);
    EXPECT_EQ(d.at("tb"), true);
    // After the pause, round 2 has started with no line, no last disc and the round-over flag
    // cleared.
    saat.ilerlet(2500);
    EXPECT_EQ(m->durumJson().at("hat"), Json::array());
    EXPECT_EQ(m->durumJson().at("sh"), -1);
    EXPECT_EQ(m->durumJson().at("tb"), false);
}

TEST(DortMotoru, NeedsExactlyTwoPlayers)
{
    yalnizIkiOyuncu<DortMotoru>("Dört bağlantı tam 2 oyuncuyla oynanır.");
}

TEST(DortMotoru, DisposeDuringThePauseOrABotWaitStopsEverything)
{
    SanalSaat saat;
    auto m = carkiSecen<DortMotoru>(0, AyarHaritasi{{tur, 3}}, testOyunculari({false, true}));
    int bildirim = 0;
    // Counts notifications to show that nothing fires after dispose.
    m->dinle(m.get(), [&] { ++bildirim; });
    oyna(*m, {3});
    // Seat 1 is a bot waiting to move. After dispose, a minute of clock time brings no bot disc
    // and no further notification.
    m->dispose();
    saat.ilerlet(60'000);
    EXPECT_EQ(m->sonHamle(), 38);
    EXPECT_EQ(bildirim, 1);

    auto ikinci = carkiSecen<DortMotoru>(0, AyarHaritasi{{tur, 3}}, testOyunculari({false, false}));
    oyna(*ikinci, {0, 1, 0, 1, 0, 1, 0});
    // Disposed during the pause after round 1, the game never starts round 2 and leaves no timer
    // queued.
    ikinci->dispose();
    saat.ilerlet(60'000);
    EXPECT_EQ(ikinci->tur(), 1);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

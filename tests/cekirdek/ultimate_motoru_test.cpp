/*
 * Tests the Ultimate engine through its public calls. A watcher subscribed to the engine's change
 * notifications works out board results, scores, turn, target and end state again from the marks
 * after each change, and compares them with what the engine reports. Cells run 0 to 80: cell h
 * lies in small board h / 9 at position h % 9, and that position names the next target board.
 * Scripted games check single rules, while random and bot games run the watcher's rules over many
 * endings. Time moves only at saat.ilerlet or kosulaKadar, so timers and bot moves fire at those
 * calls.
 */
#include "cekirdek/tahta_motoru_yardimcisi.h"

#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/ultimate_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

using UltimateTahta = UltimateGorunumu::Tahta;
using Dokuz = std::array<int, 9>;

// Copies the nine cells of small board b, which are cells b * 9 through b * 9 + 8; for example,
// board 4 is cells 36 to 44.
Dokuz kucukTahta(const UltimateTahta& t, int b)
{
    Dokuz d;
    std::copy_n(t.begin() + b * 9, 9, d.begin());
    return d;
}

// Builds the closing message the engine should show. A big line of won boards names its owner
// whatever the points are; otherwise the seat with more points wins, and equal points give the
// draw text.
QString sonucMetni(const UltimateMotoru& m)
{
    for (const int kim : {0, 1}) {
        if (UltimateMotoru::hatVar(m.kazananlar(), kim))
            return m.oyuncular()[kim]->ad + QStringLiteral(" kazandı!");
    }
    const auto& p = m.puan();
    if (p[0] == p[1])
        return QStringLiteral("Berabere!");
    return m.oyuncular()[p[0] > p[1] ? 0 : 1]->ad + QStringLiteral(" kazandı!");
}

// Checks every change of a running game: each small board's result and the
// scores follow from the marks (a won board holds a real line of its
// winner), a move is one mark of the seat that had the turn in a cell that
// was legal, the next target is the position of that mark, and the game ends
// exactly at a big line or when no board is open.
class UltimateDenetci {
public:
    // Takes a snapshot of board, board results, target and turn before subscribing, so the first
    // notification is compared with the state at construction. The listener captures this, so the
    // watcher must stay alive while the engine notifies.
    explicit UltimateDenetci(UltimateMotoru& m)
        : _m(m)
        , _onceki(m.tahta())
        , _oncekiKazananlar(m.kazananlar())
        , _oncekiHedef(m.hedef())
        , _oncekiSira(m.sira())
    {
        m.dinle(&m, [this] { denetle(); });
    }

    // Number of notifications at which the board differed from the previous snapshot, that is, the
    // moves made.
    int hamleler = 0;
    // Number of moves that left their small board decided as 2, full with no line.
    int beraberTahtalar = 0;

    // Runs on every notification, including those with no new mark. It first checks what must hold
    // at any time, and then, only when the board changed, checks the one move that caused the
    // change.
    void denetle()
    {
        const UltimateTahta& t = _m.tahta();
        const auto& k = _m.kazananlar();
        std::array<int, 2> puan{};
        std::array<int, 2> isaret{};
        for (int b = 0; b < 9; ++b) {
            const Dokuz d = kucukTahta(t, b);
            const bool hat0 = UltimateMotoru::hatVar(d, 0);
            const bool hat1 = UltimateMotoru::hatVar(d, 1);
            // A decided board takes no more marks, so a second seat can never add a line after the
            // first.
            ASSERT_FALSE(hat0 && hat1);
            const bool dolu = std::find(d.begin(), d.end(), -1) == d.end();
            // Expected result: 0 or 1 for the seat holding a line, 2 for a full board with no
            // line, and -1 while the board is open.
            EXPECT_EQ(k[b], hat0 ? 0 : hat1 ? 1 : dolu ? 2 : -1) << "board " << b;
            if (k[b] == 0 || k[b] == 1)
                ++puan[k[b]];
            for (const int h : d) {
                if (h >= 0)
                    ++isaret[h];
            }
        }
        // A big line over the board results adds 3 points to its owner. For example, a seat that
        // won only boards 0, 4 and 8 scores 3 + 3 = 6.
        for (const int kim : {0, 1}) {
            if (UltimateMotoru::hatVar(k, kim))
                puan[kim] += 3;
        }
        EXPECT_EQ(_m.puan(), std::vector<int>(puan.begin(), puan.end()));
        const bool buyukHat = UltimateMotoru::hatVar(k, 0) || UltimateMotoru::hatVar(k, 1);
        const bool acikVar = std::find(k.begin(), k.end(), -1) != k.end();
        // The game is over exactly when a big line exists or no board is still -1.
        EXPECT_EQ(_m.bitti(), buyukHat || !acikVar);
        // Skipped while the wheel spins. Afterwards the check treats carkH as the first mover, so
        // that seat holds as many marks as the other seat or one more.
        if (!_m.carkAktif()) {
            const int baslayan = _m.carkH();
            EXPECT_TRUE(isaret[baslayan] == isaret[1 - baslayan] || isaret[baslayan] == isaret[1 - baslayan] + 1)
                << "marks alternate from the wheel's seat";
        }

        // Any difference from the snapshot must be exactly one move: the cell reported by son gets
        // the mark of the seat whose turn it was.
        if (t != _onceki) {
            ++hamleler;
            const int kim = _oncekiSira;
            const int h = _m.son();
            ASSERT_TRUE(h >= 0 && h < 81);
            UltimateTahta beklenen = _onceki;
            beklenen[h] = kim;
            EXPECT_EQ(t, beklenen) << "one mark of the seat that had the turn";
            EXPECT_EQ(_onceki[h], -1);
            EXPECT_EQ(_oncekiKazananlar[h / 9], -1) << "the board was open";
            // A target of -1 allowed any open board; otherwise the mark must lie in the target
            // board.
            EXPECT_TRUE(_oncekiHedef == -1 || _oncekiHedef == h / 9) << "the mark went to its target";
            const bool aldi = k[h / 9] == kim;
            // A board is only decided by a move inside it, so each drawn board is counted once.
            beraberTahtalar += k[h / 9] == 2;
            if (_m.bitti()) {
                EXPECT_EQ(_m.mesaj(), sonucMetni(_m));
                if (buyukHat) {
                    // A big line can only appear through a move, so it must belong to the seat
                    // that just moved.
                    EXPECT_TRUE(UltimateMotoru::hatVar(k, kim)) << "the big line is the mover's";
                }
            } else {
                EXPECT_EQ(_m.sira(), 1 - kim);
                // The next target is the board named by the mark's position, h % 9, unless that
                // board is decided. For example, cell 1 sends to board 1, while a mark whose
                // position names a won board leaves the target at -1, meaning any open board.
                EXPECT_EQ(_m.hedef(), k[h % 9] == -1 ? h % 9 : -1);
                if (aldi) {
                    EXPECT_EQ(_m.mesaj(), _m.oyuncular()[kim]->ad + QStringLiteral(" bir tahta aldı!"));
                } else {
                    // When no board was taken, the message is either empty or the time-out text
                    // left by an automatic move.
                    EXPECT_TRUE(_m.mesaj().isEmpty() || _m.mesaj() == zamanAsimi(kim)) << _m.mesaj().toStdString();
                }
            }
        }
        // The snapshot is updated after the checks, so each change is compared with the state just
        // before it.
        _onceki = t;
        _oncekiKazananlar = k;
        _oncekiHedef = _m.hedef();
        _oncekiSira = _m.sira();
    }

private:
    QString zamanAsimi(int kim) const { return _m.oyuncular()[kim]->ad + QStringLiteral(": süre doldu, otomatik hamle."); }

    UltimateMotoru& _m;
    UltimateTahta _onceki;
    UltimateGorunumu::Kazananlar _oncekiKazananlar;
    int _oncekiHedef;
    int _oncekiSira;
};

// Plays the cells in order, each by the seat whose turn it is, and expects every one to be
// accepted.
void oyna(UltimateMotoru& m, std::initializer_list<int> hucreler)
{
    for (const int h : hucreler)
        ASSERT_TRUE(m.hamle(h)) << "cell " << h;
}

// Lists the cells the watcher's rules call legal: empty, in an open board, and in the target board
// when a target is set.
std::vector<int> legalHucreler(const UltimateMotoru& m)
{
    std::vector<int> legal;
    for (int h = 0; h < 81; ++h) {
        if (m.tahta()[h] == -1 && m.kazananlar()[h / 9] == -1 && (m.hedef() == -1 || m.hedef() == h / 9))
            legal.push_back(h);
    }
    return legal;
}

}  // namespace

TEST(UltimateMaratonu, ThousandBotGamesForEveryPairingOfLevelsKeepTheRules)
{
    SanalSaat saat;
    // Wins per level pairing, indexed by seviye[0] * 3 + seviye[1] and then by seat.
    std::array<std::array<int, 2>, 9> galibiyet{};
    int beraberTahtalar = 0;
    int buyukHatlar = 0;
    herEslesmedeOyna<UltimateMotoru, UltimateDenetci>(
        saat, {}, maratonOyunSayisi(1000),
        [&](const UltimateMotoru& m, const UltimateDenetci& d, std::array<int, 2> seviye) {
            EXPECT_EQ(m.mesaj(), sonucMetni(m));
            // 17 is the shortest possible game. A big line needs nine marks of the winner across
            // three boards, and the loser, alternating in between, places at least eight.
            EXPECT_GE(d.hamleler, 17);
            beraberTahtalar += d.beraberTahtalar;
            const auto& k = m.kazananlar();
            const bool buyukHat = UltimateMotoru::hatVar(k, 0) || UltimateMotoru::hatVar(k, 1);
            buyukHatlar += buyukHat;
            for (const int kim : {0, 1}) {
                if (m.mesaj() == m.oyuncular()[kim]->ad + QStringLiteral(" kazandı!"))
                    ++galibiyet[seviye[0] * 3 + seviye[1]][kim];
            }
        });
    EXPECT_GT(beraberTahtalar, 0) << "small boards filled without a line";
    EXPECT_GT(buyukHatlar, 0);
    // For each pair of unequal levels, the higher level must win more games in both seat orders.
    // For example, index 2 * 3 + 0 is level 2 in seat 0 against level 0 in seat 1.
    for (int guclu = 1; guclu < 3; ++guclu) {
        for (int zayif = 0; zayif < guclu; ++zayif) {
            EXPECT_GT(galibiyet[guclu * 3 + zayif][0], galibiyet[guclu * 3 + zayif][1]) << guclu << "-" << zayif;
            EXPECT_GT(galibiyet[zayif * 3 + guclu][1], galibiyet[zayif * 3 + guclu][0]) << zayif << "-" << guclu;
        }
    }
}

TEST(UltimateMotoru, WinningASmallBoardScoresAndDecidedTargetsOpenEveryBoard)
{
    SanalSaat saat;
    auto m = carkiSecen<UltimateMotoru>(0, {}, testOyunculari({false, false}));
    UltimateDenetci denetci(*m);
    EXPECT_EQ(m->hedef(), -1) << "the first mark may go anywhere";
    // Cell 1 is board 0 position 1, so the target becomes board 1. The next cells 9, 2 and 18 then
    // send to boards 0, 2 and 0.
    oyna(*m, {1});
    EXPECT_EQ(m->hedef(), 1);
    oyna(*m, {9, 2, 18});
    EXPECT_EQ(m->hedef(), 0);
    oyna(*m, {0});  // completes 0-1-2 of board 0 and sends to board 0 itself
    EXPECT_EQ(m->kazananlar()[0], 0);
    EXPECT_EQ(m->puan(), (std::vector<int>{1, 0}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 bir tahta aldı!"));
    EXPECT_EQ(m->hedef(), -1) << "the board it sends to is the one it decided";

    // Cell 3 lies in board 0, which is already won, so it is refused even though no target is set.
    degismedenReddedilir(*m, [&] { return m->hamle(3); }, "a decided board");
    oyna(*m, {27});  // position 0 sends to the decided board 0
    EXPECT_TRUE(m->mesaj().isEmpty()) << "the next move clears the board message";
    EXPECT_EQ(m->hedef(), -1);
    // Cell 28 is position 1 of board 3, which sends to the open board 1.
    oyna(*m, {28});
    EXPECT_EQ(m->hedef(), 1);
    // Board 5, holding cell 45, is open but is not the target.
    degismedenReddedilir(*m, [&] { return m->hamle(45); }, "an open board other than the target");
    degismedenReddedilir(*m, [&] { return m->hamle(9); }, "a taken cell");
    degismedenReddedilir(*m, [&] { return m->hamle(-1); }, "cell -1");
    degismedenReddedilir(*m, [&] { return m->hamle(81); }, "cell 81");
    EXPECT_FALSE(HasFailure());
}

// A big line of won boards ends the game at once with three more points;
// random games through the engine also end with every board decided, with
// both a winner and a draw on points.
TEST(UltimateMotoru, GameEndsAtABigLineOrWhenEveryBoardIsDecided)
{
    SanalSaat saat;
    Rastgele secici(5);
    std::set<QString> sonlar;
    // Plays random legal games until all three endings have occurred: a big line, a draw on points
    // and a win on points.
    for (int oyun = 0; oyun < 3000 && sonlar.size() < 3; ++oyun) {
        // oyun % 2 alternates the seat the wheel picks.
        auto m = carkiSecen<UltimateMotoru>(oyun % 2, {}, testOyunculari({false, false}));
        UltimateDenetci denetci(*m);
        while (!m->bitti()) {
            const auto legal = legalHucreler(*m);
            // The loop runs only while the game is not over, so some board is open and the list is
            // not empty.
            ASSERT_TRUE(m->hamle(legal[static_cast<std::size_t>(secici.sayi(static_cast<int>(legal.size())))]));
        }
        ASSERT_FALSE(HasFailure());
        const auto& k = m->kazananlar();
        if (UltimateMotoru::hatVar(k, 0) || UltimateMotoru::hatVar(k, 1))
            sonlar.insert(QStringLiteral("big line"));
        else
            sonlar.insert(m->mesaj() == QStringLiteral("Berabere!") ? QStringLiteral("draw") : QStringLiteral("points"));
        const auto bos = std::find(m->tahta().begin(), m->tahta().end(), -1);
        // After the end every cell must be refused. The first empty cell is tried, or cell 0 when
        // the board is full.
        const int hucre = bos == m->tahta().end() ? 0 : static_cast<int>(bos - m->tahta().begin());
        degismedenReddedilir(*m, [&] { return m->hamle(hucre); }, "game over");
    }
    EXPECT_EQ(sonlar.size(), 3u);
}

TEST(UltimateMotoru, TimeOutMarksALegalCellAndSaysSoUnlessItWinsABoard)
{
    SanalSaat saat;
    bool aldi = false;
    bool almadi = false;
    for (int deneme = 0; deneme < 200 && !(aldi && almadi); ++deneme) {
        // Seat 0 holds positions 0 and 1 of the centre board and must play
        // there: position 2 of its seven free cells wins the board.
        auto m = carkiSecen<UltimateMotoru>(0, AyarHaritasi{{sure, 9}}, testOyunculari({false, false}));
        // Seat 0 plays 36 and 37 in board 4; seat 1's 13, at position 4, sends seat 0 back there.
        oyna(*m, {36, 4, 37, 13});
        UltimateDenetci denetci(*m);
        // sure 9 gives a 9000 ms turn: 1 ms before it no move has happened, and at 9000 ms exactly
        // one automatic move has.
        saat.ilerlet(8999);
        ASSERT_EQ(denetci.hamleler, 0);
        saat.ilerlet(1);
        ASSERT_EQ(denetci.hamleler, 1);
        // The automatic move lands in the target, board 4. Cell 38 wins that board and the other
        // six free cells do not, so the repeated games must see both cases.
        EXPECT_EQ(m->son() / 9, 4);
        EXPECT_EQ(m->kalan(), 9) << "the next turn has a fresh timer";
        if (m->son() == 38) {
            aldi = true;
            EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 bir tahta aldı!"));
        } else {
            almadi = true;
            EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu, otomatik hamle."));
        }
        // The clock is shared across tries, so each game is disposed before the next one advances
        // the clock.
        m->dispose();
    }
    EXPECT_TRUE(aldi && almadi);
}

// The bot's candidates: its own completing cells, else the opponent's, else
// for "Zor" the cells that send the opponent where it can complete nothing.
TEST(UltimateMotoru, BotTakesBlocksThenAvoidsSendingTheOpponentToAWin)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        std::vector<int> hamleler;  // from seat 0; the bot moves next
        std::vector<int> seviyeler;
        std::set<int> izinli;
    };
    const Durum durumlar[] = {
        // Seat 0 holds 0 and 1 of the centre board.
        {"own win", {36, 4, 37, 13}, {1, 2}, {38}},
        // Seat 0 holds 0, 1 and 4 of the centre board; seat 1 must block one.
        {"block", {36, 4, 37, 13, 40}, {1, 2}, {38, 43, 44}},
        // Seat 0 plays the empty board 2; position 4 would send seat 1 to the
        // centre board, where it holds 0 and 2.
        {"safe target", {4, 36, 3, 32, 49, 38}, {2}, {18, 19, 20, 21, 23, 24, 25, 26}},
    };
    for (const auto& d : durumlar) {
        for (const int seviye : d.seviyeler) {
            // Sixty tries for each case and level, so that random choices among equal candidates
            // are exercised.
            for (int deneme = 0; deneme < 60; ++deneme) {
                auto oyuncular = testOyunculari({false, false});
                auto m = carkiSecen<UltimateMotoru>(0, AyarHaritasi{{bot, seviye}}, oyuncular);
                for (std::size_t i = 0; i < d.hamleler.size(); ++i) {
                    // hamleler.size() % 2 is the seat to move next, since seat 0 moves first: four
                    // moves leave seat 0 to move, five leave seat 1.
                    if (i + 1 == d.hamleler.size())
                        oyuncular[d.hamleler.size() % 2]->bot = true;  // planned at the next turn start
                    ASSERT_TRUE(m->hamle(d.hamleler[i])) << d.ad << " " << d.hamleler[i];
                }
                const int once = m->son();
                // Advances the clock until the bot has marked, so its choice can be read from son.
                ASSERT_TRUE(kosulaKadar(saat, [&] { return m->son() != once; }));
                EXPECT_TRUE(d.izinli.count(m->son())) << d.ad << ", level " << seviye << ": " << m->son();
            }
        }
    }
}

TEST(UltimateMotoru, StateMapHoldsCellsBoardsTargetAndLastCell)
{
    SanalSaat saat;
    // Seat 1 starts here, so 1, 2 and 0 are its marks and win board 0; k then holds 1 for that
    // board and puan gives seat 1 one point.
    auto m = carkiSecen<UltimateMotoru>(1, {}, testOyunculari({false, false}));
    oyna(*m, {1, 9, 2, 18, 0});
    durumBicimi(*m, {"h", "k", "hedef", "son"});
    const Json d = m->durumJson();
    EXPECT_EQ(d.at("h"), Json(m->tahta()));
    EXPECT_EQ(d.at("h").size(), 81u);
    EXPECT_EQ(d.at("k"), Json(std::vector<int>{1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(d.at("hedef"), -1);
    EXPECT_EQ(d.at("son"), 0);
    EXPECT_EQ(d.at("puan"), Json(std::vector<int>{0, 1}));
    EXPECT_EQ(d.at("mesaj"), "Oyuncu 2 bir tahta aldı!");
}

TEST(UltimateMotoru, RefusedWhileTheWheelSpinsAndTurnLengthFallsBackTo25)
{
    SanalSaat saat;
    // Built without carkiSecen, the engine is still on the wheel, so moves are refused until
    // carkBitir. With no setting the turn length is 25, while a setting of sure 3 is kept.
    UltimateMotoru cark({}, testOyunculari({false, false}));
    degismedenReddedilir(cark, [&] { return cark.hamle(40); }, "the wheel spins");
    cark.carkBitir();
    EXPECT_EQ(cark.sure(), 25);
    UltimateMotoru kisa(AyarHaritasi{{sure, 3}}, testOyunculari({false, false}));
    kisa.carkBitir();
    EXPECT_EQ(kisa.kalan(), 3);
}

TEST(UltimateMotoru, NeedsExactlyTwoPlayers)
{
    yalnizIkiOyuncu<UltimateMotoru>("Ultimate XOX tam 2 oyuncuyla oynanır.");
}

TEST(UltimateMotoru, DisposeStopsAPendingBotMove)
{
    SanalSaat saat;
    // Seat 1 is a bot, so the move at 40 leaves its reply pending.
    auto m = carkiSecen<UltimateMotoru>(0, {}, testOyunculari({false, true}));
    int bildirim = 0;
    m->dinle(m.get(), [&] { ++bildirim; });
    oyna(*m, {40});
    m->dispose();
    // After dispose, a minute of clock brings no reply: the only notification is the one from cell
    // 40, and no timer is left.
    saat.ilerlet(60'000);
    EXPECT_EQ(m->son(), 40);
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

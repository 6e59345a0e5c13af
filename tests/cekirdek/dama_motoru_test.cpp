/*
 * Tests a draughts engine on 64 cells, each holding -1 or a piece code whose low bit is the seat
 * and which is 2 or more for a king. Positions are written as eight strings and built by tahtaKur.
 * The move generator damaHamleler and the move applier damaUygula are checked against hand-made
 * positions. The engine is driven through hamle, time-outs and its state map. DamaDenetci hooks
 * the engine's change notification and compares each board with its last snapshot, so it has to
 * exist before the moves it should see; sonuDenetle judges a finished game.
 */
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/seviye_maratonu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/dama_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using DamaTahta = DamaGorunumu::Tahta;

// Rows top (row 0) to bottom: '.' empty, 'x' / 'X' a man / king of seat 0,
// 'o' / 'O' of seat 1.
DamaTahta tahtaKur(const std::array<const char*, 8>& satirlar)
{
    DamaTahta t;
    for (int satir = 0; satir < 8; ++satir) {
        for (int sutun = 0; sutun < 8; ++sutun) {
            const char c = satirlar[static_cast<std::size_t>(satir)][sutun];
            // The four codes are chosen so that code & 1 is the seat and code >= 2 marks a king;
            // any other character gives -1. For example, 'X' in row 7, column 0 becomes cell 56 =
            // 2.
            t[satir * 8 + sutun] = c == 'x' ? 0 : c == 'o' ? 1 : c == 'X' ? 2 : c == 'O' ? 3 : -1;
        }
    }
    return t;
}

// Each piece is counted under seat tas & 1. With damalar set, men (codes 0 and 1) are skipped. For
// example, codes {0, 2, 3, -1} give {2, 1}, or {1, 1} with damalar.
std::array<int, 2> tasSayilari(const DamaTahta& t, bool damalar = false)
{
    std::array<int, 2> n{};
    for (const int tas : t) {
        if (tas >= 0 && (!damalar || tas >= 2))
            ++n[tas & 1];
    }
    return n;
}

// Checks every change of a running game: each board change is one legal move
// of the seat that had the turn, piece counts never rise, a king appears
// only as a man ending its move on its far row, scores follow the captures
// and the capture-free count follows the moves; at the end, the result
// follows the rules.
class DamaDenetci {
public:
    // The snapshot taken here is the reference for the first board change, so moves made before
    // construction are never checked.
    explicit DamaDenetci(DamaMotoru& m)
        : _m(m)
        , _onceki(m.tahta())
    {
        // The listener runs on every notification, including ones that leave the board unchanged,
        // such as timer ticks.
        m.dinle(&m, [this] { denetle(); });
    }

    static inline int kaldirilanKazanan = 0;  // winners whose score was lifted
    static inline int kilitlenenKaybeden = 0;  // losers with pieces but no move

    // Each board change is checked as exactly one legal move of the seat that was to move at the
    // previous snapshot, and then the snapshot is updated.
    void denetle()
    {
        EXPECT_TRUE(_m.kalan() >= 0 && _m.kalan() <= _m.sure());
        const DamaTahta& t = _m.tahta();
        // An unchanged board only refreshes the seat to move, so the next change is attributed to
        // the right mover.
        if (t == _onceki) {
            // Only a move passes the turn; the wheel gives the first one.
            _oncekiSira = _m.sira();
            return;
        }
        ASSERT_FALSE(_m.carkAktif());
        const int kim = _oncekiSira;
        // sonSon must hold a piece after the move; its low bit names the mover's seat.
        ASSERT_GE(t[_m.sonSon()], 0);
        EXPECT_EQ(t[_m.sonSon()] & 1, kim) << "the seat that had the turn moved";
        const auto legal = damaHamleler(_onceki, kim);
        // The same start and end can occur with different capture lists (see the duplicate-route
        // case below), so the resulting board picks the exact entry.
        const auto oynanan = std::find_if(legal.begin(), legal.end(), [&](const DamaHamle& h) {
            return h.bas == _m.sonBas() && h.son == _m.sonSon() && damaUygula(_onceki, h) == t;
        });
        ASSERT_NE(oynanan, legal.end()) << "not a legal move: " << _m.sonBas() << "-" << _m.sonSon();

        const auto once = tasSayilari(_onceki), simdi = tasSayilari(t);
        const auto onceDama = tasSayilari(_onceki, true), simdiDama = tasSayilari(t, true);
        // The mover's count never changes, because crowning turns a man into a king without adding
        // a piece.
        EXPECT_EQ(simdi[kim], once[kim]);
        const int yenen = once[1 - kim] - simdi[1 - kim];
        EXPECT_EQ(yenen, static_cast<int>(oynanan->yenenler.size()));
        EXPECT_LE(simdiDama[1 - kim], onceDama[1 - kim]);
        // A crowning adds exactly one king, the moved piece was a man (its code equals the seat),
        // and it ends on row kim * 7: row 0 for seat 0, row 7 for seat 1.
        if (simdiDama[kim] != onceDama[kim]) {
            EXPECT_EQ(simdiDama[kim], onceDama[kim] + 1);
            EXPECT_EQ(_onceki[_m.sonBas()], kim) << "only a man is crowned";
            EXPECT_EQ(_m.sonSon() / 8, kim * 7) << "a king appears only on the far row";
        }
        _yenen[kim] += yenen;
        // Any capture resets the count to 0; any other move adds one to the previous value, which
        // never passes 60.
        EXPECT_EQ(_m.yemesizHamle(), yenen > 0 ? 0 : _oncekiYemesiz + 1);
        EXPECT_LE(_m.yemesizHamle(), 60);
        // After the end the winner's score may be lifted, so running scores are compared only
        // while play goes on.
        if (!_m.bitti()) {
            EXPECT_EQ(_m.puan(), (std::vector<int>{_yenen[0], _yenen[1]}));
            EXPECT_EQ(_m.sira(), 1 - kim);
            EXPECT_FALSE(_m.hamleler().empty());
            if (yenen > 0) {
                EXPECT_EQ(_m.mesaj(), _m.oyuncular()[kim]->ad + QStringLiteral(" %1 taş yedi!").arg(yenen));
            }
        }
        _onceki = t;
        _oncekiSira = _m.sira();
        _oncekiYemesiz = _m.yemesizHamle();
    }

    // Called once the game is over: the result is either a 60-move draw or a win for the last
    // mover.
    void sonuDenetle() const
    {
        EXPECT_TRUE(_m.bitti());
        EXPECT_TRUE(_m.hamleler().empty());
        const DamaTahta& t = _m.tahta();
        // The piece now on the last move's end cell belongs to the seat that moved last.
        const int kim = t[_m.sonSon()] & 1;  // made the last move
        // The draw needs exactly 60 capture-free moves and an opponent who could still move;
        // otherwise blocking would have been the win.
        if (_m.mesaj() == QStringLiteral("Berabere (60 hamlede yeme yok).")) {
            EXPECT_EQ(_m.yemesizHamle(), 60);
            EXPECT_FALSE(damaHamleler(t, 1 - kim).empty()) << "a win goes before the draw";
            EXPECT_EQ(_m.puan(), (std::vector<int>{_yenen[0], _yenen[1]}));
            return;
        }
        EXPECT_EQ(_m.mesaj(), _m.oyuncular()[kim]->ad + QStringLiteral(" kazandı!"));
        EXPECT_TRUE(damaHamleler(t, 1 - kim).empty());
        EXPECT_EQ(_m.puan()[1 - kim], _yenen[1 - kim]);
        // The winner's score is at least one more than the loser's. For example, 3 captures
        // against 5 gives the winner 6.
        EXPECT_EQ(_m.puan()[kim], std::max(_yenen[kim], _yenen[1 - kim] + 1));
        kaldirilanKazanan += _yenen[kim] <= _yenen[1 - kim];
        // A loser that still has pieces lost by having no legal move.
        kilitlenenKaybeden += tasSayilari(t)[1 - kim] > 0;
    }

private:
    DamaMotoru& _m;
    // The board as of the last checked change.
    DamaTahta _onceki;
    // Seat to move at the last snapshot; this is the mover of the next change.
    int _oncekiSira = 0;
    int _oncekiYemesiz = 0;
    // Captures so far per seat, summed from board differences.
    std::array<int, 2> _yenen{};
};

// Flattens moves into bas, son pairs, the same layout that hamleler() returns.
std::vector<int> duz(const std::vector<DamaHamle>& hamleler)
{
    std::vector<int> d;
    for (const auto& h : hamleler) {
        d.push_back(h.bas);
        d.push_back(h.son);
    }
    return d;
}

}  // namespace

class DamaMaratonu : public testing::TestWithParam<SeviyeCifti> {};

TEST_P(DamaMaratonu, WholeBotGamesKeepTheRules)
{
    // The counters are static and shared by every game, so each parameter run starts them from
    // zero.
    DamaDenetci::kaldirilanKazanan = DamaDenetci::kilitlenenKaybeden = 0;
    // Runs every game of one level pairing. The test then requires that no game hit the limit
    // given as the last argument and that every game was played.
    const auto s = seviyeMaratonu<DamaMotoru, DamaDenetci>(GetParam(), maratonOyunSayisi(1000), 6 * 3600 * 1000);
    maratonuYaz(s);
    std::printf("lifted winners %d, blocked losers %d\n", DamaDenetci::kaldirilanKazanan, DamaDenetci::kilitlenenKaybeden);
    EXPECT_EQ(s.siniraTakilan, 0);
    EXPECT_EQ(s.oyun, maratonOyunSayisi(1000));
    zorKolayiYener(GetParam(), s);
}

// Levels 0 to 2 for each seat give nine pairings.
INSTANTIATE_TEST_SUITE_P(Seviyeler, DamaMaratonu, testing::Combine(testing::Range(0, 3), testing::Range(0, 3)),
                         seviyeCiftiAdi);

TEST(DamaKurallari, CaptureSequencesFollowTheRules)
{
    struct Durum {
        const char* ad;
        std::array<const char*, 8> tahta;
        int kim;
        std::vector<DamaHamle> beklenen;
    };
    // Cells are row * 8 + column. In the first case, the man on 42 can take 34 and then 18,
    // landing on 10. The king on 56 can take only 59, so the longer sequence alone is offered. The
    // taking man also never jumps back over the o on 50.
    const Durum durumlar[] = {
        {"the longest capture only, a man's two over a king's one; a man never captures backwards",
         {"........", "........", "..o.....", "........", "..o.....", "..x.....", "..o.....", "X..o...."},
         0,
         {{42, 10, {34, 18}}}},
        {"a king captures from afar and goes on only from the landing that allows it",
         {"........", "........", "........", ".....o..", "........", "........", "........", "X..o...."},
         0,
         {{56, 21, {59, 29}}, {56, 13, {59, 29}}, {56, 5, {59, 29}}}},
        {"a captured piece stays and blocks: the king cannot cross it to reach the man beyond",
         {"........", "...o....", ".....o..", "........", "X.o.....", "........", "..o.....", "........"},
         0,
         {{32, 10, {34, 21, 11}}, {32, 9, {34, 21, 11}}, {32, 8, {34, 21, 11}}}},
        {"a jumped piece is never jumped again; two routes give the same pair twice",
         {"........", "........", "........", "........", "X.o..o..", "........", "........", "........"},
         0,
         {{32, 38, {34, 37}}, {32, 39, {34, 37}}, {32, 38, {34, 37}}, {32, 39, {34, 37}}}},
        {"the king's start counts as empty: it lands on it and passes over it",
         {"........", "........", "........", "........", ".X.o....", "....o...", ".o......", "...o...."},
         0,
         {{33, 34, {49, 59, 44, 35}}, {33, 33, {49, 59, 44, 35}}, {33, 32, {49, 59, 44, 35}},
          {33, 41, {35, 44, 59, 49}}, {33, 33, {35, 44, 59, 49}}, {33, 25, {35, 44, 59, 49}},
          {33, 17, {35, 44, 59, 49}}, {33, 9, {35, 44, 59, 49}}, {33, 1, {35, 44, 59, 49}}}},
        {"a man on the far row mid-sequence goes on as a man, sideways only",
         {"..o.....", ".o......", ".x.o....", "........", "........", "........", "........", "........"},
         0,
         {{17, 3, {9, 2}}}},
        {"seat 1's man captures down first, then sideways, never up",
         {"........", "...x....", "...ox...", "...x....", "........", "........", "........", "........"},
         1,
         {{19, 35, {27}}, {19, 21, {20}}}},
    };
    // The whole list is compared, so both the generation order and any repeats matter.
    for (const auto& d : durumlar)
        EXPECT_EQ(damaHamleler(tahtaKur(d.tahta), d.kim), d.beklenen) << d.ad;
}

// No game reaches these boards; their pieces would overrun the generator's
// arrays (the sanitizer build catches a write past them), so they have no moves.
TEST(DamaKurallari, BoardsNoGameReachesHaveNoMoves)
{
    struct Durum {
        const char* ad;
        DamaTahta tahta;
    };
    // The start position with cell 30 set to code 4, a value outside the four piece codes.
    DamaTahta bilinmeyen = damaBaslangic();
    bilinmeyen[30] = 4;
    const Durum durumlar[] = {
        {"seventeen men of one side",
         tahtaKur({"........", "........", "...o....", "........", "x.......", "xxxxxxxx", "xxxxxxxx", "........"})},
        {"a full board", tahtaKur({"oooooooo", "oooooooo", "oooooooo", "oooooooo", "xxxxxxxx", "xxxxxxxx",
                                   "xxxxxxxx", "xxxxxxxx"})},
        {"twenty men of one side before a king",
         tahtaKur({"X.......", "oooooooo", "........", "oooooooo", "........", "oooo....", "........", "........"})},
        {"a cell no piece has", bilinmeyen},
    };
    // Neither seat may get a move from any of these boards.
    for (const auto& d : durumlar) {
        EXPECT_TRUE(damaHamleler(d.tahta, 0).empty()) << d.ad;
        EXPECT_TRUE(damaHamleler(d.tahta, 1).empty()) << d.ad;
    }
}

TEST(DamaKurallari, AMoveEndingOnTheFarRowCrownsTheMan)
{
    const DamaTahta t =
        tahtaKur({"..o.....", ".o......", ".x.o....", "........", "........", "........", "..x.....", "........"});
    // The man jumps 9 and 2 and lands on cell 3 in row 0, so both captured pieces go and it ends
    // as a king (code 2). The o on 19 and the x on 50 stay.
    const DamaTahta sonra = damaUygula(t, {17, 3, {9, 2}});
    EXPECT_EQ(sonra, tahtaKur({"...X....", "........", "...o....", "........", "........", "........", "..x.....", "........"}));

    const DamaTahta ikinci =
        tahtaKur({"........", "........", "........", "........", "........", "........", "o.......", "........"});
    // Cell 56 is in row 7, seat 1's far row, so the man becomes 3. Cell 49 is in row 6, so it
    // stays a man.
    EXPECT_EQ(damaUygula(ikinci, {48, 56, {}})[56], 3);
    EXPECT_EQ(damaUygula(ikinci, {48, 49, {}})[49], 1);
}

TEST(DamaMotoru, StartOffersEachFrontManOneStepAndTheStateMapFollowsTheMoves)
{
    SanalSaat saat;
    // A directly built engine starts with the starter wheel running, and it refuses every move
    // until the wheel ends.
    DamaMotoru cark({}, testOyunculari({false, false}));
    EXPECT_TRUE(cark.carkAktif());
    EXPECT_FALSE(cark.hamle(40, 32)) << "the wheel spins";

    // Seat 1 gets the first turn here, so the offered pairs are its front-row men on 16 to 23,
    // each stepping down one row.
    auto m = carkiSecen<DamaMotoru>(1, {}, testOyunculari({false, false}));
    EXPECT_EQ(m->hamleler(), (std::vector<int>{16, 24, 17, 25, 18, 26, 19, 27, 20, 28, 21, 29, 22, 30, 23, 31}));
    EXPECT_EQ(duz(damaHamleler(damaBaslangic(), 0)),
              (std::vector<int>{40, 32, 41, 33, 42, 34, 43, 35, 44, 36, 45, 37, 46, 38, 47, 39}));
    EXPECT_EQ(m->sure(), 25) << "fallback of a missing setting";
    // Seat 1 plays 19-27 and seat 0 plays 43-35. This leaves 43 empty as a landing cell for 27
    // jumping 35, and 59 beyond 51 for the second jump.
    ASSERT_TRUE(m->hamle(19, 27));
    ASSERT_TRUE(m->hamle(43, 35));
    // Seat 1's man on 27 now must take 35 and then 51, ending crowned on its far row.
    const Json durum = m->durumJson();
    std::vector<std::string> anahtarlar;
    for (const auto& [anahtar, deger] : durum.items())
        anahtarlar.push_back(anahtar);
    ASSERT_GE(anahtarlar.size(), 4u);
    // The last four keys of the map must come in this exact order.
    EXPECT_EQ(std::vector<std::string>(anahtarlar.end() - 4, anahtarlar.end()),
              (std::vector<std::string>{"t", "sb", "ss", "g"}));
    EXPECT_EQ(durum.at("oyun"), "dama");
    EXPECT_EQ(durum.at("t").get<DamaTahta>(), m->tahta());
    EXPECT_EQ(durum.at("sb"), 43);
    EXPECT_EQ(durum.at("ss"), 35);
    // g holds the one legal move as a flat start-end pair.
    EXPECT_EQ(durum.at("g"), Json::parse("[27,59]"));
    // 43 is only the first landing; the capture must continue to 59.
    EXPECT_FALSE(m->hamle(27, 43)) << "the sequence may not stop short";
    ASSERT_TRUE(m->hamle(27, 59));
    // Cell 59 is in row 7, so seat 1's man is crowned to code 3.
    EXPECT_EQ(m->tahta()[59], 3);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 2 taş yedi!"));
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m->yemesizHamle(), 0);
}

TEST(DamaMotoru, SixtyMovesWithoutACaptureDrawAndRefuseEverythingAfter)
{
    SanalSaat saat;
    auto m = carkiSecen<DamaMotoru>(0, {}, testOyunculari({false, false}));
    // Two men step out far apart and shuffle sideways: nothing can be captured.
    ASSERT_TRUE(m->hamle(40, 32));
    ASSERT_TRUE(m->hamle(23, 31));
    // 29 rounds of two sideways steps plus the two opening moves make 2 + 58 = 60 capture-free
    // moves.
    for (int i = 0; i < 29; ++i) {
        ASSERT_TRUE(i % 2 == 0 ? m->hamle(32, 33) : m->hamle(33, 32));
        ASSERT_TRUE(i % 2 == 0 ? m->hamle(31, 30) : m->hamle(30, 31));
    }
    EXPECT_EQ(m->yemesizHamle(), 60);
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->mesaj(), QStringLiteral("Berabere (60 hamlede yeme yok)."));
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(m->hamleler().empty());
    // No timer stays queued after a draw.
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    // The serialized state is kept to show that a late move and a minute of clock time both leave
    // it untouched.
    const std::string bitmis = jsonYaz(m->durumJson());
    EXPECT_FALSE(m->hamle(32, 33));
    saat.ilerlet(60'000);
    EXPECT_EQ(jsonYaz(m->durumJson()), bitmis);
}

TEST(DamaMotoru, RefusedMovesChangeNothingAndTheDueCaptureCrownsTheMan)
{
    SanalSaat saat;
    auto m = carkiSecen<DamaMotoru>(0, {}, testOyunculari({false, false}));
    // After 43-35 and 19-27, seat 0 must jump 27 to land on 19, then jump 11 to land on 3.
    ASSERT_TRUE(m->hamle(43, 35));
    ASSERT_TRUE(m->hamle(19, 27));
    // The man on 35 must take 27 and then 11, ending on the far row.
    ASSERT_EQ(m->hamleler(), (std::vector<int>{35, 3}));
    const struct {
        int bas, son;
        const char* neden;
    } redler[] = {
        {44, 36, "a plain move while a capture is due"},
        {35, 19, "stopping a capture sequence short"},
        {35, 43, "backwards"},
        {35, 27, "onto the opponent"},
        {48, 40, "onto an own man"},
        {20, 28, "the opponent's man"},
        {-1, 3, "off the board"},
        {35, 64, "off the board"},
    };
    // Each refused move is compared against the state serialized just before it, so a partial
    // change would show.
    for (const auto& r : redler) {
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_FALSE(m->hamle(r.bas, r.son)) << r.neden;
        EXPECT_EQ(jsonYaz(m->durumJson()), once) << r.neden;
    }
    ASSERT_TRUE(m->hamle(35, 3));
    // Cell 3 is in row 0, seat 0's far row, so the man becomes a king (code 2).
    EXPECT_EQ(m->tahta()[3], 2);
    EXPECT_EQ(m->tahta()[27], -1);
    EXPECT_EQ(m->tahta()[11], -1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 2 taş yedi!"));
    EXPECT_EQ(m->puan(), (std::vector<int>{2, 0}));
}

TEST(DamaMotoru, TimeOutPlaysARandomLegalMoveAndSaysSo)
{
    SanalSaat saat;
    // A five-second turn: the clock advance of 4999 leaves the board alone, and the next single
    // step triggers the automatic move.
    auto m = carkiSecen<DamaMotoru>(0, AyarHaritasi{{QStringLiteral("sure"), 5}}, testOyunculari({false, false}));
    // The checker also sees the automatic move and holds it to the same legality rules.
    DamaDenetci denetci(*m);
    saat.ilerlet(4999);
    EXPECT_EQ(m->tahta(), damaBaslangic());
    saat.ilerlet(1);
    EXPECT_NE(m->tahta(), damaBaslangic());
    EXPECT_EQ(m->sira(), 1);
    // The new turn, now seat 1's, starts with the full five seconds.
    EXPECT_EQ(m->kalan(), 5);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu, otomatik hamle."));
    // The first pair that hamleler offers is a legal move for seat 1.
    const int bas = m->hamleler()[0], son = m->hamleler()[1];
    ASSERT_TRUE(m->hamle(bas, son));
    EXPECT_TRUE(m->mesaj().isEmpty()) << "a plain move clears the notice";
}

/*
 * Tests a mill game engine on 24 points, where each seat places nine stones, then moves them along
 * lines, flies with three stones and none in hand, and takes an opposing stone after closing a
 * mill. Every player action is a dokun on a point; depending on state it places, selects, moves or
 * takes. reddedilir requires refused touches to leave the serialized state unchanged, and
 * millsizYerlestir reaches the moving phase with no mill. DegirmenDenetci watches each change
 * notification and compares board, hands, due take, selection and turn with its snapshot;
 * sonuDenetle judges a finished game.
 */
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/seviye_maratonu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/degirmen_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using DegirmenTahta = DegirmenGorunumu::Tahta;

// Counts the points holding value kim; -1 counts the empty points.
int tasSayisi(const DegirmenTahta& t, int kim)
{
    return static_cast<int>(std::count(t.begin(), t.end(), kim));
}

// Two points are linked when b appears in the neighbour list of a.
bool komsuMu(int a, int b)
{
    const auto k = degirmenKomsular(a);
    return std::find(k.begin(), k.end(), b) != k.end();
}

// Empty neighbours of a point, kept in degirmenKomsular order; the destination check below relies
// on that order.
std::vector<int> bosKomsular(const DegirmenTahta& t, int nokta)
{
    std::vector<int> sonuc;
    for (const int k : degirmenKomsular(nokta)) {
        if (t[k] == -1)
            sonuc.push_back(k);
    }
    return sonuc;
}

// Checks every change of a running game, one bot step at a time: at most
// nine stones per seat on the board and in hand, never more than before; a
// stone leaves the board only by a take that a mill made due; a mill is due
// only when the last stone closed one; a stone moves along a line unless its
// owner flies; the capture-free count follows the moves; a selected stone's
// destinations lead the touchable points. At the end, the result follows the
// rules.
class DegirmenDenetci {
public:
    // The board and hands snapshot is the reference for the first change the checker sees.
    explicit DegirmenDenetci(DegirmenMotoru& m)
        : _m(m)
        , _t(m.tahta())
        , _elde(m.elde())
    {
        m.dinle(&m, [this] { denetle(); });
    }

    static inline int ucusHamlesi = 0;  // flights to a point off the stone's lines
    // losers that still held three or more stones, so they lost by being shut in
    static inline int kilitlenenKaybeden = 0;
    static inline int kaldirilanKazanan = 0;  // winners whose score was lifted

    void denetle()
    {
        const DegirmenTahta& t = _m.tahta();
        const auto& e = _m.elde();
        // If nothing the checker tracks has changed and the game is not over, the notification
        // came from the timer and is skipped.
        if (t == _t && e == _elde && _m.almali() == _almali && _m.secili() == _secili && _m.sira() == _sira
            && !_m.bitti())
            return;  // a tick of the turn timer
        std::array<int, 2> once{}, simdi{};
        // Per seat, stones on board plus in hand stay within nine and never exceed the previous
        // total.
        for (int s = 0; s < 2; ++s) {
            once[s] = tasSayisi(_t, s);
            simdi[s] = tasSayisi(t, s);
            EXPECT_TRUE(e[s] >= 0 && e[s] <= 9);
            EXPECT_LE(simdi[s] + e[s], 9);
            EXPECT_LE(simdi[s] + e[s], once[s] + _elde[s]) << "stones never come back";
        }
        EXPECT_TRUE(_m.alissizHamle() >= 0 && _m.alissizHamle() <= 60);
        // While a take is due, the turn stays with the mill's maker, and son is the stone that
        // closed the mill.
        if (_m.almali() && !_m.bitti()) {
            EXPECT_TRUE(degirmendeMi(t, _m.son(), _m.sira())) << "a take is due only after a mill";
        }

        // One change is one step of the seat to move, except at a time-out,
        // which places or moves a stone and takes at once when that closes a mill.
        const int kim = _sira;
        int gelen = -1, giden = -1, alinan = -1;
        for (int p = 0; p < 24; ++p) {
            if (_t[p] == t[p])
                continue;
            EXPECT_NE(t[p], 1 - kim) << "only the seat to move puts stones down";
            (t[p] == kim ? gelen : _t[p] == kim ? giden : alinan) = p;
        }
        // Placing adds one board stone to the mover, moving adds none: +1 - 0 or +1 - 1.
        EXPECT_EQ(simdi[kim] - once[kim], (gelen >= 0) - (giden >= 0));
        EXPECT_EQ(once[1 - kim] - simdi[1 - kim], alinan >= 0 ? 1 : 0) << "one stone taken at most";
        EXPECT_EQ(e[1 - kim], _elde[1 - kim]);
        // Only a placement, an arrival without a departure, draws a stone from hand.
        EXPECT_EQ(e[kim], _elde[kim] - (gelen >= 0 && giden < 0));
        if (gelen >= 0 && giden >= 0) {
            if (_secili >= 0) {
                EXPECT_EQ(giden, _secili) << "the selected stone is the one that moves";
            }
            // The mover flies when its hand is empty and it had exactly three stones on the board
            // before the move.
            const bool ucar = _elde[kim] == 0 && once[kim] == 3;
            if (!ucar) {
                EXPECT_TRUE(komsuMu(giden, gelen)) << giden << "->" << gelen;
            } else if (!komsuMu(giden, gelen)) {
                ++ucusHamlesi;
            }
        }
        if (alinan >= 0) {
            // Outside a due take, a removal is allowed only when the arriving stone closed a mill,
            // as a time-out does in one step.
            EXPECT_TRUE(_almali || (gelen >= 0 && degirmendeMi(t, gelen, kim))) << "removes only after a mill";
            _aldi[kim] += 1;
            EXPECT_EQ(_m.son(), alinan);
            EXPECT_EQ(_m.alissizHamle(), 0);
        } else if (gelen >= 0) {
            EXPECT_EQ(_m.son(), gelen);
            EXPECT_EQ(_m.alissizHamle(), _alissiz + (giden >= 0)) << "only moves count, placements do not";
        }
        // With a stone selected, hedefler starts with its destinations: every empty point when the
        // seat has three stones, or else its empty neighbours in list order. Further entries may
        // follow them.
        if (_m.secili() >= 0 && !_m.bitti()) {
            const auto h = _m.hedefler();
            std::vector<int> gidilecek;
            if (tasSayisi(t, _m.sira()) == 3) {
                for (int p = 0; p < 24; ++p) {
                    if (t[p] == -1)
                        gidilecek.push_back(p);
                }
            } else {
                gidilecek = bosKomsular(t, _m.secili());
            }
            ASSERT_GE(h.size(), gidilecek.size());
            EXPECT_EQ(std::vector<int>(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(gidilecek.size())),
                      gidilecek);
        }
        // While play goes on, scores equal takes, and the seat to move always has at least one
        // point to touch.
        if (!_m.bitti()) {
            EXPECT_EQ(_m.puan(), (std::vector<int>{_aldi[0], _aldi[1]}));
            EXPECT_FALSE(_m.hedefler().empty()) << "the player to move can always act";
        }
        _t = t;
        _elde = e;
        _almali = _m.almali();
        _secili = _m.secili();
        _sira = _m.sira();
        _alissiz = _m.alissizHamle();
    }

    // Called once the game is over: the result is either the 60-move draw or a win announced in
    // the message.
    void sonuDenetle() const
    {
        EXPECT_TRUE(_m.bitti());
        EXPECT_TRUE(_m.hedefler().empty());
        if (_m.mesaj() == QStringLiteral("Berabere (60 hamlede değirmen yok).")) {
            EXPECT_EQ(_m.alissizHamle(), 60);
            EXPECT_EQ(_m.puan(), (std::vector<int>{_aldi[0], _aldi[1]}));
            return;
        }
        // The winner is read from the message and then checked against it.
        const int w = _m.mesaj() == _m.oyuncular()[0]->ad + QStringLiteral(" kazandı!") ? 0 : 1;
        EXPECT_EQ(_m.mesaj(), _m.oyuncular()[w]->ad + QStringLiteral(" kazandı!"));
        const int l = 1 - w;
        const DegirmenTahta& t = _m.tahta();
        // The loser's stones, counting both board and hand.
        const int kalan = tasSayisi(t, l) + _m.elde()[l];
        bool oynayabilir = false;
        for (int p = 0; p < 24; ++p)
            oynayabilir |= t[p] == l && !bosKomsular(t, p).empty();
        // Beaten means fewer than three stones, or an empty hand and more than three stones with
        // none able to step. With exactly three it could still fly.
        EXPECT_TRUE(kalan < 3 || (_m.elde()[l] == 0 && kalan > 3 && !oynayabilir)) << "the loser is beaten";
        kilitlenenKaybeden += kalan >= 3;
        kaldirilanKazanan += _aldi[w] <= _aldi[l];
        EXPECT_EQ(_m.puan()[l], _aldi[l]);
        // The winner's score is raised to at least one above the loser's. For example, 2 takes
        // against 4 gives 5.
        EXPECT_EQ(_m.puan()[w], std::max(_aldi[w], _aldi[l] + 1));
    }

private:
    DegirmenMotoru& _m;
    DegirmenTahta _t;
    // Stones in hand per seat at the last snapshot.
    std::array<int, 2> _elde;
    // Whether a take was due at the last snapshot.
    bool _almali = false;
    int _secili = -1;
    int _sira = 0;
    int _alissiz = 0;
    // Takes per seat counted from board changes.
    std::array<int, 2> _aldi{};
};

// ASSERT_TRUE returns only from this helper on failure, so the calling test goes on.
void dokun(DegirmenMotoru& m, std::initializer_list<int> noktalar)
{
    for (const int n : noktalar)
        ASSERT_TRUE(m.dokun(n)) << "point " << n;
}

void reddedilir(DegirmenMotoru& m, std::initializer_list<int> noktalar)
{
    for (const int n : noktalar) {
        // Each refused point is compared against the state from just before it.
        const std::string once = jsonYaz(m.durumJson());
        EXPECT_FALSE(m.dokun(n)) << "point " << n;
        EXPECT_EQ(jsonYaz(m.durumJson()), once) << "point " << n;
    }
}

// All eighteen stones placed without a mill, seat 0 first; no move of seat 0
// closes a mill. Seat 0 is then to move.
void millsizYerlestir(DegirmenMotoru& m)
{
    const int sifir[] = {4, 5, 8, 10, 12, 13, 16, 19, 22};
    const int bir[] = {0, 1, 6, 11, 14, 15, 17, 20, 21};
    // Touches alternate, seat 0 then seat 1. After 18 touches both hands are empty and seat 0 is
    // to move.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(m.dokun(sifir[i]));
        ASSERT_TRUE(m.dokun(bir[i]));
    }
}

}  // namespace

class DegirmenMaratonu : public testing::TestWithParam<SeviyeCifti> {};

TEST_P(DegirmenMaratonu, WholeBotGamesKeepTheRules)
{
    // The static counters collect over all games of one pairing, so each run clears them.
    DegirmenDenetci::ucusHamlesi = DegirmenDenetci::kilitlenenKaybeden = DegirmenDenetci::kaldirilanKazanan = 0;
    const auto s = seviyeMaratonu<DegirmenMotoru, DegirmenDenetci>(GetParam(), maratonOyunSayisi(1000),
                                                                    6 * 3600 * 1000);
    maratonuYaz(s);
    std::printf("flights off the lines %d, blocked losers %d, lifted winners %d\n", DegirmenDenetci::ucusHamlesi,
                DegirmenDenetci::kilitlenenKaybeden, DegirmenDenetci::kaldirilanKazanan);
    EXPECT_EQ(s.siniraTakilan, 0);
    EXPECT_EQ(s.oyun, maratonOyunSayisi(1000));
    // At least one game across the run must have flown a stone off its lines.
    EXPECT_GT(DegirmenDenetci::ucusHamlesi, 0) << "three stones fly";
    zorKolayiYener(GetParam(), s);
}

// Levels 0 to 2 for each seat give nine pairings.
INSTANTIATE_TEST_SUITE_P(Seviyeler, DegirmenMaratonu,
                         testing::Combine(testing::Range(0, 3), testing::Range(0, 3)), seviyeCiftiAdi);

TEST(DegirmenKurallari, NeighboursAndMillsFollowTheBoard)
{
    // Neighbour lists are compared in their exact order.
    EXPECT_EQ(std::vector<int>(degirmenKomsular(0).begin(), degirmenKomsular(0).end()), (std::vector<int>{1, 7}));
    EXPECT_EQ(std::vector<int>(degirmenKomsular(1).begin(), degirmenKomsular(1).end()), (std::vector<int>{2, 0, 9}));
    EXPECT_EQ(std::vector<int>(degirmenKomsular(11).begin(), degirmenKomsular(11).end()),
              (std::vector<int>{12, 10, 3, 19}));
    EXPECT_EQ(std::vector<int>(degirmenKomsular(23).begin(), degirmenKomsular(23).end()),
              (std::vector<int>{16, 22, 15}));
    // Every link must hold both ways, and the total of 64 counts each of the 32 lines twice.
    int komsulukToplami = 0;
    for (int p = 0; p < 24; ++p) {
        for (const int k : degirmenKomsular(p)) {
            EXPECT_TRUE(komsuMu(k, p)) << p << "-" << k;
            ++komsulukToplami;
        }
    }
    EXPECT_EQ(komsulukToplami, 64) << "32 lines between points";
    DegirmenTahta t;
    t.fill(-1);
    // Seat 0 holds the three points 1, 9 and 17. Point 9 is in a mill for seat 0 only, and the
    // empty point 0 is in none.
    t[1] = t[9] = t[17] = 0;
    EXPECT_TRUE(degirmendeMi(t, 9, 0));
    EXPECT_FALSE(degirmendeMi(t, 9, 1));
    EXPECT_FALSE(degirmendeMi(t, 0, 0));
}

TEST(DegirmenMotoru, MillsTakeOneStoneFromOutsideMillsUnlessAllStandInMills)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        std::vector<int> yerlestir;  // seat 0 first, alternating, takes included
        std::vector<int> hedefler;   // seat 0 must take one of these
        std::vector<int> reddedilen;
    };
    // In the first case, seat 0 places 0, 1, 3 and 4 and then 2, closing two mills at once. In the
    // second, seat 1 closes 16-17-18 and takes 9, then seat 0 closes 0-1-2 and only 8 stands
    // outside a mill. In the third, all of seat 1's stones stand in that mill, so all of them may
    // be taken.
    const Durum durumlar[] = {
        {"two mills closed by one stone", {0, 8, 1, 10, 3, 12, 4, 14, 2}, {8, 10, 12, 14}, {0, 2, 5, 24, -1}},
        {"a stone outside the mill is there", {0, 16, 1, 17, 9, 18, 9, 4, 8, 2}, {8}, {16, 17, 18, 0, 9}},
        {"every stone stands in the mill", {0, 16, 1, 17, 9, 18, 9, 2}, {16, 17, 18}, {0, 9}},
    };
    for (const auto& d : durumlar) {
        auto m = carkiSecen<DegirmenMotoru>(0, {}, testOyunculari({false, false}));
        for (const int n : d.yerlestir)
            ASSERT_TRUE(m->dokun(n)) << d.ad << ", point " << n;
        // After the closing stone the turn stays with seat 0 until its take.
        ASSERT_TRUE(m->almali()) << d.ad;
        EXPECT_EQ(m->sira(), 0);
        EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 değirmen yaptı! Bir taş al."));
        EXPECT_EQ(m->hedefler(), d.hedefler) << d.ad;
        for (const int n : d.reddedilen) {
            const std::string once = jsonYaz(m->durumJson());
            EXPECT_FALSE(m->dokun(n)) << d.ad << ", point " << n;
            EXPECT_EQ(jsonYaz(m->durumJson()), once) << d.ad << ", point " << n;
        }
        const int puan = m->puan()[0];
        // Taking one target ends the turn, raises the score by one and empties the point.
        ASSERT_TRUE(m->dokun(d.hedefler.back()));
        EXPECT_FALSE(m->almali()) << "one take only: " << d.ad;
        EXPECT_EQ(m->sira(), 1);
        EXPECT_EQ(m->tahta()[d.hedefler.back()], -1);
        EXPECT_EQ(m->puan()[0], puan + 1);
        EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 bir taş aldı!"));
    }
}

TEST(DegirmenMotoru, PlacingIsNeverBlockedAndTheStateMapSendsAFlagAsABoolean)
{
    SanalSaat saat;
    auto m = carkiSecen<DegirmenMotoru>(0, {}, testOyunculari({false, false}));
    // Seat 0 takes 1 and 7 around seat 1's stone on 0, which is shut in but may still place.
    dokun(*m, {1, 0, 7});
    EXPECT_FALSE(m->bitti()) << "seat 1's stone is shut in, but it still has stones to place";
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->sure(), 25) << "fallback of a missing setting";
    // Seat 1 closes 8-9-10. Each seat has placed four stones, so each holds 9 - 4 = 5 in hand.
    dokun(*m, {9, 2, 10, 3, 8});  // seat 1 closes 8-9-10
    ASSERT_TRUE(m->almali());
    const Json durum = m->durumJson();
    std::vector<std::string> anahtarlar;
    for (const auto& [anahtar, deger] : durum.items())
        anahtarlar.push_back(anahtar);
    // The last seven keys must come in this exact order.
    EXPECT_EQ(std::vector<std::string>(anahtarlar.end() - 7, anahtarlar.end()),
              (std::vector<std::string>{"ep", "t", "e", "sa", "sc", "sn", "g"}));
    EXPECT_EQ(durum.at("oyun"), "degirmen");
    EXPECT_EQ(durum.at("t"), Json::parse("[1,0,0,0,-1,-1,-1,0,1,1,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"));
    EXPECT_EQ(durum.at("e"), Json::parse("[5,5]"));
    // The due-take flag must be serialized as a JSON boolean, not a number.
    EXPECT_TRUE(durum.at("sa").is_boolean());
    EXPECT_EQ(durum.at("sa"), true);
    EXPECT_EQ(durum.at("sc"), -1);
    EXPECT_EQ(durum.at("sn"), 8);
    // Seat 0's stones on 1, 2, 3 and 7 form no mill, so every one of them may be taken.
    EXPECT_EQ(durum.at("g"), Json::parse("[1,2,3,7]")) << "seat 0 has no mill: every stone may be taken";
}

TEST(DegirmenMotoru, MovingSelectsThenMovesAlongALineAndRefusesTheRest)
{
    SanalSaat saat;
    DegirmenMotoru cark({}, testOyunculari({false, false}));
    // While the starter wheel runs, every touch is refused.
    reddedilir(cark, {3});  // the wheel spins

    auto m = carkiSecen<DegirmenMotoru>(0, {}, testOyunculari({false, false}));
    millsizYerlestir(*m);
    ASSERT_EQ(m->elde(), (std::array<int, 2>{0, 0}));
    // Only stones with an empty neighbour can be selected: the stones on 5, 12 and 13 are shut in.
    EXPECT_EQ(m->hedefler(), (std::vector<int>{4, 8, 10, 16, 19, 22}));
    reddedilir(*m, {2, 5, 0, 24, -1});  // empty without a selection, a shut-in stone, the opponent's
    dokun(*m, {4});
    // Once 4 is selected, its empty neighbour 3 comes first, followed by the other selectable
    // stones.
    EXPECT_EQ(m->hedefler(), (std::vector<int>{3, 8, 10, 16, 19, 22}));
    reddedilir(*m, {2, 9, 5});  // no destination of 4 (2, 9), a shut-in stone (5)
    dokun(*m, {10});  // re-selecting is allowed
    EXPECT_EQ(m->secili(), 10);
    // Selecting 10 puts its destination 9 first, and 4 rejoins the list of other stones.
    EXPECT_EQ(m->hedefler(), (std::vector<int>{9, 4, 8, 16, 19, 22}));
    dokun(*m, {9});
    EXPECT_EQ(m->tahta()[9], 0);
    EXPECT_EQ(m->tahta()[10], -1);
    EXPECT_EQ(m->secili(), -1);
    EXPECT_EQ(m->son(), 9);
    EXPECT_EQ(m->sira(), 1);
    // The move clears the selection, passes the turn and counts one capture-free move.
    EXPECT_EQ(m->alissizHamle(), 1);
}

// The turn of a player who never touches anything ends at every time-out:
// select, move, and take when the move closes a mill.
TEST(DegirmenMotoru, TimeOutAlwaysEndsTheTurnInTheMovingPhase)
{
    SanalSaat saat;
    // The time-out is tried both with a stone selected and without one.
    for (const bool seciliyken : {true, false}) {
        auto m = carkiSecen<DegirmenMotoru>(0, AyarHaritasi{{QStringLiteral("sure"), 10}}, testOyunculari({false, false}));
        millsizYerlestir(*m);
        if (seciliyken)
            dokun(*m, {4});
        const DegirmenTahta once = m->tahta();
        // The full ten-second turn runs out for seat 0.
        saat.ilerlet(10'000);
        EXPECT_EQ(m->sira(), 1) << seciliyken;
        EXPECT_EQ(m->kalan(), 10) << "seat 1's turn runs";
        EXPECT_EQ(m->secili(), -1);
        EXPECT_EQ(m->alissizHamle(), 1);
        EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu, otomatik hamle."));
        // Only two points change, since no move of seat 0 in this position closes a mill: the one
        // vacated by seat 0 and the one it fills.
        int bosalan = -1, dolan = -1;
        for (int p = 0; p < 24; ++p) {
            if (once[p] != m->tahta()[p])
                (once[p] == 0 ? bosalan : dolan) = p;
        }
        ASSERT_GE(bosalan, 0);
        // Seat 0 has nine stones, so the automatic move must follow a line.
        EXPECT_TRUE(komsuMu(bosalan, dolan)) << bosalan << "->" << dolan;
        if (seciliyken) {
            EXPECT_EQ(bosalan, 4) << "the selected stone is the one that moves";
        }
    }
}

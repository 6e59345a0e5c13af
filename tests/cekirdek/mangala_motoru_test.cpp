/*
 * Tests the mangala engine's sowing rule through MangalaMotoru::oyna on fixed boards, and tests
 * running games through MangalaDenetci. MangalaDenetci listens to every change and replays the
 * candidate sowings of the seat that had the turn, to prove that each change is a legal move. The
 * board is a flat array of fourteen cells: seat k's pits sit at 7k..7k+5 and its store at 7k+6, so
 * the stores are cells 6 and 13 and they are also the scores. The timed tests use SanalSaat with
 * carkiSecen, whose first argument is the seat that starts, to check turn timers and the random
 * move on time-out.
 */
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/seviye_maratonu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/mangala_motoru.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace {

using Cukurlar = MangalaGorunumu::Cukurlar;

// True when all six pits of seat kim are empty; the store at kim * 7 + 6 is not counted.
bool siraBos(const Cukurlar& c, int kim)
{
    return std::all_of(c.begin() + kim * 7, c.begin() + kim * 7 + 6, [](int n) { return n == 0; });
}

// Checks every change of a running game: stones are conserved, the scores
// are the stores and stores never shrink, each change is the sowing of one
// of the mover's pits, the mover keeps the turn exactly when the last stone
// fell into its store, and the game ends exactly when a row is empty, with
// the pits swept into their owners' stores.
class MangalaDenetci {
public:
    // Takes the board and its stone total at construction; every later notification is compared
    // against them.
    explicit MangalaDenetci(MangalaMotoru& m)
        : _m(m)
        , _onceki(m.cukur())
        , _toplam(std::accumulate(m.cukur().begin(), m.cukur().end(), 0))
    {
        m.dinle(&m, [this] { denetle(); });
    }

    // Counts drawn games across all checkers; sonuDenetle increments it.
    static inline int beraberlik = 0;

    void denetle()
    {
        const Cukurlar& c = _m.cukur();
        EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), _toplam) << "stones are conserved";
        EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int n) { return n >= 0; }));
        EXPECT_EQ(_m.puan(), (std::vector<int>{c[6], c[13]}));
        // An unchanged board, such as a timer tick, only records whose turn it is, so the next
        // real change is attributed to the right mover.
        if (c == _onceki) {
            _oncekiSira = _m.sira();
            return;
        }
        const int kim = _oncekiSira;
        EXPECT_GE(c[6], _onceki[6]);
        EXPECT_GE(c[13], _onceki[13]);
        bool bulundu = false;
        // Tries each non-empty pit of the mover. The change is accepted only if one sowing, plus
        // the end sweep when a row is left empty, gives exactly this board and the same last pit.
        for (int p = 0; p < 6 && !bulundu; ++p) {
            if (_onceki[kim * 7 + p] == 0)
                continue;
            const auto s = MangalaMotoru::oyna(_onceki, kim, p);
            Cukurlar beklenen = s.cukur;
            const bool son = siraBos(beklenen, 0) || siraBos(beklenen, 1);
            // The sweep moves each row's remaining stones into its owner's store.
            if (son) {
                for (int i = 0; i < 6; ++i) {
                    beklenen[6] += std::exchange(beklenen[i], 0);
                    beklenen[13] += std::exchange(beklenen[7 + i], 0);
                }
            }
            if (beklenen != c || s.son != _m.son())
                continue;
            bulundu = true;
            EXPECT_EQ(_m.bitti(), son);
            if (!son) {
                // The turn stays with the mover only when oyna reports tekrar, and in that case
                // the engine announces it.
                EXPECT_EQ(_m.sira(), s.tekrar ? kim : 1 - kim);
                if (s.tekrar) {
                    EXPECT_EQ(_m.mesaj(), _m.oyuncular()[kim]->ad + QStringLiteral(" tekrar oynar."));
                }
            }
        }
        EXPECT_TRUE(bulundu) << "not a sowing of seat " << kim;
        _onceki = c;
        _oncekiSira = _m.sira();
    }

    // Called once the game is over: every stone must be in a store, and the message must name the
    // owner of the larger store or a draw.
    void sonuDenetle() const
    {
        const Cukurlar& c = _m.cukur();
        EXPECT_TRUE(_m.bitti());
        EXPECT_EQ(c[6] + c[13], _toplam) << "every stone ends in a store";
        if (c[6] == c[13]) {
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Berabere!"));
            ++beraberlik;
        } else {
            EXPECT_EQ(_m.mesaj(), _m.oyuncular()[c[6] > c[13] ? 0 : 1]->ad + QStringLiteral(" kazandı!"));
        }
    }

private:
    MangalaMotoru& _m;
    Cukurlar _onceki;
    int _toplam;
    int _oncekiSira = 0;
};

}  // namespace

class MangalaMaratonu : public testing::TestWithParam<SeviyeCifti> {};

TEST_P(MangalaMaratonu, WholeBotGamesConserveTheStones)
{
    // Each game draws its stones per pit from the catalogue's whole range.
    for (const int tas : {3, 4, 5, 6}) {
        // Each stone count gets a quarter of the games, with six hours in milliseconds passed as
        // the limit. No game may hit that limit, and every game must be counted.
        const auto s = seviyeMaratonu<MangalaMotoru, MangalaDenetci>(
            GetParam(), maratonOyunSayisi(1000) / 4, 6 * 3600 * 1000, AyarHaritasi{{QStringLiteral("tas"), tas}});
        std::printf("%d stones per pit: ", tas);
        maratonuYaz(s);
        EXPECT_EQ(s.siniraTakilan, 0);
        EXPECT_EQ(s.oyun, maratonOyunSayisi(1000) / 4);
        zorKolayiYener(GetParam(), s);
    }
}

// Every pair of levels 0..2 is played, which makes nine combinations.
INSTANTIATE_TEST_SUITE_P(Seviyeler, MangalaMaratonu, testing::Combine(testing::Range(0, 3), testing::Range(0, 3)),
                         seviyeCiftiAdi);

TEST(MangalaKurallari, SowingSkipsTheOpponentsStoreAndCapturesFromAnEmptyOwnPit)
{
    struct Durum {
        const char* ad;
        Cukurlar once;
        int kim, cukur;
        Cukurlar sonra;
        int son;
        bool tekrar;
    };
    // A worked capture: in the fifth case, pit 0's two stones land in pits 1 and 2. Pit 2 was
    // empty and its opposite, pit 12 - 2 = 10, holds 5, so store 6 becomes 3 + 5 + 1 = 9. In the
    // fifteen-stone case, sowing runs through pits 1..5, the store and pits 7..12, skips 13, then
    // covers pits 0..2.
    const Durum durumlar[] = {
        {"seat 0's pit 2 of four ends in the store",
         {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0, 2,
         {4, 4, 0, 5, 5, 5, 1, 4, 4, 4, 4, 4, 4, 0}, 6, true},
        {"seat 1's pit 2 of four ends in its store",
         {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 1, 2,
         {4, 4, 4, 4, 4, 4, 0, 4, 4, 0, 5, 5, 5, 1}, 13, true},
        {"fifteen stones lap the board, skip seat 1's store and refill the emptied pit",
         {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 0, 0,
         {1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7}, 2, false},
        {"seat 1's lap skips seat 0's store and ends in its own",
         {0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 14, 0}, 1, 5,
         {1, 1, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 1, 2}, 13, true},
        {"the last stone in an own empty pit takes the opposite pit with it",
         {2, 0, 0, 0, 0, 1, 3, 0, 0, 0, 5, 0, 1, 0}, 0, 0,
         {0, 1, 0, 0, 0, 1, 9, 0, 0, 0, 0, 0, 1, 0}, 2, false},
        {"opposite an empty pit nothing is taken",
         {2, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0, 1, 0}, 0, 0,
         {0, 1, 1, 0, 0, 1, 3, 0, 0, 0, 0, 0, 1, 0}, 2, false},
        {"ending in a pit that held stones takes nothing",
         {2, 0, 4, 0, 0, 1, 3, 0, 0, 5, 0, 0, 1, 0}, 0, 0,
         {0, 1, 5, 0, 0, 1, 3, 0, 0, 5, 0, 0, 1, 0}, 2, false},
        {"ending in an empty pit of the opponent takes nothing",
         {0, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 5,
         {0, 0, 0, 0, 2, 0, 1, 1, 1, 0, 0, 0, 0, 0}, 8, false},
        {"seat 1 takes into its own store",
         {0, 0, 3, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2}, 1, 0,
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 6}, 10, false},
        {"thirteen stones end in the emptied pit, which then takes the opposite",
         {0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 3,
         {1, 1, 1, 0, 1, 1, 3, 1, 1, 0, 1, 1, 1, 0}, 3, false},
    };
    for (const auto& d : durumlar) {
        const auto s = MangalaMotoru::oyna(d.once, d.kim, d.cukur);
        EXPECT_EQ(s.cukur, d.sonra) << d.ad;
        EXPECT_EQ(s.son, d.son) << d.ad;
        EXPECT_EQ(s.tekrar, d.tekrar) << d.ad;
    }
}

TEST(MangalaMotoru, AnotherTurnKeepsTheSeatWithAFreshTimerAndTheStateMapShowsIt)
{
    SanalSaat saat;
    // Seat 1 starts with a 15 s timer, so after 4 s, 11 s are left. Its pit 2 is board pit 9 with
    // four stones, which reach pits 10, 11, 12 and store 13, so seat 1 plays again with a full
    // timer.
    auto m = carkiSecen<MangalaMotoru>(1, AyarHaritasi{{QStringLiteral("sure"), 15}}, testOyunculari({false, false}));
    saat.ilerlet(4000);
    EXPECT_EQ(m->kalan(), 11);
    ASSERT_TRUE(m->hamle(2));
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->kalan(), 15);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 tekrar oynar."));
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 1}));
    const Json durum = m->durumJson();
    std::vector<std::string> anahtarlar;
    for (const auto& [anahtar, deger] : durum.items())
        anahtarlar.push_back(anahtar);
    // The game's own keys ep, c and son come last, after the common ones.
    EXPECT_EQ(std::vector<std::string>(anahtarlar.end() - 3, anahtarlar.end()),
              (std::vector<std::string>{"ep", "c", "son"}));
    EXPECT_EQ(durum.at("oyun"), "mangala");
    EXPECT_EQ(durum.at("c"), Json::parse("[4,4,4,4,4,4,0,4,4,0,5,5,5,1]"));
    EXPECT_EQ(durum.at("son"), 13);

    ASSERT_TRUE(m->hamle(0));  // 4 stones from pit 7 to 8..11
    EXPECT_EQ(m->sira(), 0);
    EXPECT_TRUE(m->mesaj().isEmpty());
}

TEST(MangalaMotoru, RefusedMovesChangeNothing)
{
    SanalSaat saat;
    MangalaMotoru cark({}, testOyunculari({false, false}));
    const std::string carkta = jsonYaz(cark.durumJson());
    // No move is accepted while the start wheel spins.
    EXPECT_FALSE(cark.hamle(0)) << "the wheel spins";
    EXPECT_EQ(jsonYaz(cark.durumJson()), carkta);

    auto m = carkiSecen<MangalaMotoru>(0, {}, testOyunculari({false, false}));
    ASSERT_TRUE(m->hamle(2));  // another turn, pit 2 now empty
    // After seat 0 empties pit 2, the empty pit, indexes outside 0..5 and the stores are each
    // refused with no change.
    for (const int p : {2, -1, 6, 7, 13}) {
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_FALSE(m->hamle(p)) << p;
        EXPECT_EQ(jsonYaz(m->durumJson()), once) << p;
    }
}

TEST(MangalaMotoru, StonesPerPitAreClampedAndTimeOutSowsARandomPit)
{
    SanalSaat saat;
    const QString tas = QStringLiteral("tas");
    const struct {
        AyarHaritasi ayarlar;
        int tas;
    } durumlar[] = {{{}, 4}, {{{tas, 2}}, 3}, {{{tas, 9}}, 6}, {{{tas, 5}}, 5}};
    for (const auto& d : durumlar) {
        MangalaMotoru m(d.ayarlar, testOyunculari({false, false}));
        EXPECT_EQ(m.cukur(), (Cukurlar{d.tas, d.tas, d.tas, d.tas, d.tas, d.tas, 0, d.tas, d.tas, d.tas, d.tas, d.tas,
                                       d.tas, 0}));
        m.carkBitir();
        EXPECT_EQ(m.sure(), 20) << "fallback of a missing setting";
    }

    auto m = carkiSecen<MangalaMotoru>(0, AyarHaritasi{{tas, 3}, {QStringLiteral("sure"), 10}}, testOyunculari({false, false}));
    MangalaDenetci denetci(*m);
    // No move is made before the 10 s timer runs out; son stays -1 until a pit is sown.
    saat.ilerlet(9999);
    EXPECT_EQ(m->son(), -1);
    saat.ilerlet(1);
    ASSERT_GE(m->son(), 1);
    // Pit 3 of three reaches the store: the notice gives way to another turn.
    const bool tekrar = m->son() == 6;
    EXPECT_EQ(m->sira(), tekrar ? 0 : 1);
    EXPECT_EQ(m->mesaj(), tekrar ? QStringLiteral("Oyuncu 1 tekrar oynar.")
                                 : QStringLiteral("Oyuncu 1: süre doldu, otomatik hamle."));
}

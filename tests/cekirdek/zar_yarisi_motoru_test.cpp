/*
 * Tests the dice race engine on its two boards, goose and snakes and ladders: the board tables,
 * the pure step rule adimla, scripted games and bot marathons. Scripted games load each roll
 * through at(), which reseeds the engine's public generator so its next draws are the wanted faces
 * and then calls zarAt; the engine moves the token, applies the square and passes the turn.
 * YarisDenetci listens to the engine and checks the race's rules after each change. A SanalSaat in
 * each test lets the test advance the wheel, turn timer and bot rolls by hand and count what is
 * still pending. Games made by carkiSecen start with the seat given as its first argument on turn.
 */
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/zar_ve_cizgi_yardimcilari.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Game kind codes passed to the engine and to zarTahtasi; any other code gets the snakes and
// ladders board, as BoardsHoldTheirSquares checks.
const QString kaz = QStringLiteral("kaz");
const QString yilan = QStringLiteral("yilan_merdiven");
// Suffix of the message for a skipped waiting seat; the tests put the seat's name before it, as
// "Oyuncu 1" + bekliyor.
const QString bekliyor = QStringLiteral(" bu tur bekliyor, sıra atlandı.");

// Rolls loaded dice for the seat to move.
void at(ZarYarisiMotoru& m, const std::vector<int>& zarlar)
{
    // The seed search starts at 1 each time, so a loaded roll depends only on the faces asked for,
    // not on earlier rolls.
    zarlariAyarla(m.rastgele, zarlar);
    ASSERT_TRUE(m.zarAt());
    // Comparing the whole vector proves the engine drew one die per entry in this order, so a
    // zarlar of the wrong length for the board fails here.
    ASSERT_EQ(m.zar(), zarlar);
}

// Checks the rules after every change of a running race: tokens on the
// board and never resting on a jump square or (but for the trap of 59) on a
// goose square, scores equal to squares, at most one token moving per
// change, the dice of the board, and one winner on the goal.
class YarisDenetci {
public:
    explicit YarisDenetci(ZarYarisiMotoru& m)
        : _m(m)
        , _onceki(m.konum())
    {
        // From here on denetle runs after every change the engine announces; _onceki starts at the
        // starting squares, so the first move is compared against them.
        m.dinle(&m, [this] { denetle(); });
    }

    void denetle()
    {
        const ZarTahtasi& t = zarTahtasi(_m.tur());
        const auto& k = _m.konum();
        int degisen = 0;
        for (std::size_t s = 0; s < k.size(); ++s) {
            ASSERT_GE(k[s], 0);
            ASSERT_LE(k[s], t.bitis);
            EXPECT_FALSE(t.atlama(k[s])) << "rests on jump square " << k[s];
            EXPECT_TRUE(!t.kazlar.contains(k[s]) || k[s] == 59) << "rests on goose square " << k[s];
            EXPECT_EQ(_m.puan()[s], k[s]);
            EXPECT_GE(_m.bekle()[s], 0);
            EXPECT_LE(_m.bekle()[s], 3);
            // Counts the seats whose square differs from the last check; a goose chain or jump
            // still changes only the mover's token.
            degisen += k[s] != _onceki[s];
            // A seat stands on the goal exactly when the race is over and that seat keeps the
            // turn, so only the winner can reach the goal.
            EXPECT_EQ(k[s] == t.bitis, _m.bitti() && static_cast<int>(s) == _m.sira());
        }
        EXPECT_LE(degisen, 1);
        // Dice are empty before the first roll; after it each roll holds zarSayisi faces from 1 to
        // 6.
        if (!_m.zar().empty()) {
            EXPECT_EQ(static_cast<int>(_m.zar().size()), t.zarSayisi);
            for (const int z : _m.zar())
                EXPECT_TRUE(z >= 1 && z <= 6);
        }
        // Remembers the squares so the next change is compared with this one.
        _onceki = k;
    }

    void sonuDenetle() const
    {
        ASSERT_TRUE(_m.bitti());
        EXPECT_EQ(_m.konum()[static_cast<std::size_t>(_m.sira())], zarTahtasi(_m.tur()).bitis);
        EXPECT_EQ(_m.mesaj(), _m.oyuncular()[static_cast<std::size_t>(_m.sira())]->ad + QStringLiteral(" kazandı!"));
        // siralama lists seats best first, so the winner leads it, as {1, 0} in
        // GooseNineFromTheStartWinsAndEndsEverything.
        EXPECT_EQ(_m.siralama().front(), _m.sira());
    }

private:
    ZarYarisiMotoru& _m;
    std::vector<int> _onceki;
};

}  // namespace

TEST(ZarYarisiMotoru, BotRacesOfTwoToFourSeatsKeepTokensOnTheBoardAndEnd)
{
    SanalSaat saat;
    for (const QString& tur : {kaz, yilan}) {
        for (int oyun = 0; oyun < maratonOyunSayisi(1000); ++oyun) {
            // Seat counts cycle 2, 3, 4, 2, … so each count gets about a third of the games of
            // each kind.
            const int koltuk = 2 + oyun % 3;
            ZarYarisiMotoru m({}, testOyunculari(std::vector<bool>(static_cast<std::size_t>(koltuk), true)), tur);
            YarisDenetci denetci(m);
            ASSERT_TRUE(sonunaKadarOyna(saat, m)) << tur.toStdString() << ", game " << oyun;
            denetci.sonuDenetle();
            // A finished race leaves no timer or bot roll pending on the clock.
            EXPECT_EQ(saat.bekleyenSayisi(), 0u);
            // Stops at the first game with a failed EXPECT so one failure is not reported again
            // for every later game.
            ASSERT_FALSE(HasFailure()) << tur.toStdString() << ", game " << oyun;
        }
    }
}

TEST(ZarYarisiMotoru, BoardsHoldTheirSquares)
{
    const ZarTahtasi& k = kazTahtasi();
    EXPECT_EQ(k.bitis, 63);
    EXPECT_EQ(k.sutun, 9);
    EXPECT_EQ(k.zarSayisi, 2);
    EXPECT_EQ(k.atlamalar, (std::vector<std::pair<int, int>>{{6, 12}, {42, 30}, {58, 0}}));
    EXPECT_EQ(k.beklemeler, (std::map<int, int>{{19, 1}, {31, 2}, {52, 3}}));
    EXPECT_EQ(k.kazlar, (std::set<int>{5, 9, 14, 18, 23, 27, 32, 36, 41, 45, 50, 54, 59}));
    std::map<int, QString> adlar{{6, "Köprü"}, {19, "Han"}, {31, "Kuyu"}, {42, "Labirent"},
                                 {52, "Hapis"}, {58, "Ölüm"}, {63, "Bitiş"}};
    for (const int g : k.kazlar)
        adlar[g] = QStringLiteral("Kaz");
    EXPECT_EQ(k.adlar, adlar);

    const ZarTahtasi& y = yilanMerdivenTahtasi();
    EXPECT_EQ(y.bitis, 100);
    EXPECT_EQ(y.sutun, 10);
    EXPECT_EQ(y.zarSayisi, 1);
    EXPECT_EQ(y.atlamalar.size(), 19u);
    EXPECT_EQ(y.atlamalar.front(), (std::pair<int, int>{1, 38}));
    EXPECT_EQ(y.atlamalar.back(), (std::pair<int, int>{98, 78}));
    EXPECT_TRUE(y.beklemeler.empty());
    EXPECT_TRUE(y.kazlar.empty());
    EXPECT_EQ(y.adlar, (std::map<int, QString>{{100, "Bitiş"}}));

    EXPECT_EQ(&zarTahtasi(kaz), &k);
    EXPECT_EQ(&zarTahtasi(yilan), &y);
    // An unknown kind falls back to the snakes and ladders board instead of failing.
    EXPECT_EQ(&zarTahtasi(QStringLiteral("baska")), &y);
}

TEST(ZarYarisiMotoru, EverySpecialSquareMovesTheTokenAndSaysSo)
{
    struct Durum {
        const QString& tur;
        int konum;
        std::vector<int> zarlar;
        int kare;
        const char* mesaj;
        int bekleme;
    };
    // Worked: from 60 with 3 and 4 the sum 67 passes 63 by 4 and bounces to 59, a goose, whose
    // second move of 7 gives 66 and bounces to 60; on snakes and ladders an overshoot leaves the
    // token where it was.
    const Durum durumlar[] = {
        {kaz, 10, {1, 2}, 13, "", 0},
        {kaz, 0, {4, 5}, 63, "Kaz! Tekrar ilerler.", 0},  // 9, 18, 27, 36, 45, 54 and the goal
        {kaz, 0, {2, 3}, 10, "Kaz! Tekrar ilerler.", 0},
        {kaz, 51, {4, 4}, 59, "Kaz! Tekrar ilerler.", 0},  // 59 bounces back onto 59 six times
        {kaz, 60, {3, 4}, 60, "Kaz! Tekrar ilerler.", 0},  // 67 bounces to 59, 66 to 60
        {kaz, 60, {2, 3}, 61, "Fazla attı, geri döndü.", 0},
        {kaz, 61, {1, 1}, 63, "", 0},
        {kaz, 2, {2, 2}, 12, "Köprü!", 0},
        {kaz, 0, {3, 3}, 12, "Köprü!", 0},
        {kaz, 38, {2, 2}, 30, "Labirent!", 0},
        {kaz, 30, {3, 3}, 30, "Labirent!", 0},  // 36 is a goose: on to 42 and back
        {kaz, 55, {1, 2}, 0, "Ölüm!", 0},
        {kaz, 62, {3, 3}, 0, "Ölüm!", 0},  // 68 bounces to 58
        {kaz, 15, {2, 2}, 19, "Han: 1 tur bekler.", 1},
        {kaz, 29, {1, 1}, 31, "Kuyu: 2 tur bekler.", 2},
        {kaz, 48, {2, 2}, 52, "Hapis: 3 tur bekler.", 3},
        {kaz, 48, {1, 1}, 52, "Hapis: 3 tur bekler.", 3},  // by the goose on 50
        {kaz, 62, {6, 6}, 52, "Hapis: 3 tur bekler.", 3},  // 74 bounces to 52
        {yilan, 10, {3}, 13, "", 0},
        {yilan, 0, {1}, 38, "Merdiven! ↑", 0},
        {yilan, 92, {3}, 75, "Yılan! ↓", 0},
        {yilan, 97, {1}, 78, "Yılan! ↓", 0},
        {yilan, 74, {6}, 100, "Merdiven! ↑", 0},
        {yilan, 94, {6}, 100, "", 0},
        {yilan, 97, {4}, 97, "Tam bitiş gerekir.", 0},
        {yilan, 99, {2}, 99, "Tam bitiş gerekir.", 0},
    };
    for (const Durum& d : durumlar) {
        // adimla is static and takes only kind, square and dice, so these cases need no engine,
        // seats or generator.
        const ZarAdimi adim = ZarYarisiMotoru::adimla(d.tur, d.konum, d.zarlar);
        const auto ne = d.tur.toStdString() + " from " + std::to_string(d.konum) + " rolling "
            + testing::PrintToString(d.zarlar);
        EXPECT_EQ(adim.kare, d.kare) << ne;
        EXPECT_EQ(adim.mesaj, QString::fromUtf8(d.mesaj)) << ne;
        EXPECT_EQ(adim.bekleme, d.bekleme) << ne;
    }
}

TEST(ZarYarisiMotoru, GooseNineFromTheStartWinsAndEndsEverything)
{
    SanalSaat saat;
    // Seat 0 is human and seat 1 a bot; with seat 1 first, the loaded roll below is the bot's.
    auto m = carkiSecen<ZarYarisiMotoru>(1, AyarHaritasi{}, testOyunculari({false, true}), kaz);
    EXPECT_EQ(m->oyunKodu(), kaz);
    EXPECT_EQ(m->tur(), kaz);
    EXPECT_TRUE(m->zar().empty());
    at(*m, {4, 5});
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->konum(), (std::vector<int>{0, 63}));
    EXPECT_EQ(m->puan(), (std::vector<int>{0, 63}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 2 kazandı!"));
    EXPECT_EQ(m->siralama(), (std::vector<int>{1, 0}));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "no turn timer and no bot roll are left";

    const std::string once = jsonYaz(m->durumJson());
    // After the end a roll is refused and the state JSON stays the same text.
    EXPECT_FALSE(m->zarAt());
    EXPECT_EQ(jsonYaz(m->durumJson()), once);
}

TEST(ZarYarisiMotoru, PrisonSkipsThreeTurnsAndSaysSoEachTime)
{
    SanalSaat saat;
    auto m = carkiSecen<ZarYarisiMotoru>(0, AyarHaritasi{}, testOyunculari({false, false}), kaz);
    // Both seats are human and roll in turn; the comments give the square each roll reaches, seat
    // 0 first.
    at(*m, {6, 6});  // 12
    at(*m, {1, 3});  // 4
    at(*m, {6, 6});  // 24
    at(*m, {1, 3});  // 8
    at(*m, {6, 6});  // 36, a goose: 48
    EXPECT_EQ(m->mesaj(), QStringLiteral("Kaz! Tekrar ilerler."));
    at(*m, {1, 3});  // 12
    at(*m, {2, 2});  // 52
    EXPECT_EQ(m->konum(), (std::vector<int>{52, 12}));
    EXPECT_EQ(m->bekle(), (std::vector<int>{3, 0}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Hapis: 3 tur bekler."));
    EXPECT_EQ(m->sira(), 1);

    const QString atlandi = QStringLiteral("Oyuncu 1") + bekliyor;
    // Each roll now is seat 1's: after its move seat 0's wait drops by one, seat 0 is skipped and
    // the turn comes back to seat 1.
    at(*m, {1, 3});  // 16
    EXPECT_EQ(m->bekle(), (std::vector<int>{2, 0}));
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->mesaj(), atlandi);
    at(*m, {1, 3});  // 20
    EXPECT_EQ(m->bekle(), (std::vector<int>{1, 0}));
    at(*m, {1, 2});  // 23, a goose: 26
    EXPECT_EQ(m->bekle(), (std::vector<int>{0, 0}));
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Kaz! Tekrar ilerler. ") + atlandi);
    // With the wait used up, this move of seat 1 hands the turn to seat 0 with no skip message.
    at(*m, {1, 3});  // 30
    EXPECT_EQ(m->sira(), 0) << "the fourth turn is played again";
    EXPECT_EQ(m->mesaj(), QString());
    at(*m, {1, 2});
    // 52 + 3 = 55, a plain square.
    EXPECT_EQ(m->konum(), (std::vector<int>{55, 30}));
}

TEST(ZarYarisiMotoru, OneSeatWaitingAloneSitsOutEveryTurnAtOnce)
{
    SanalSaat saat;
    auto m = carkiSecen<ZarYarisiMotoru>(0, AyarHaritasi{}, testOyunculari({false}), kaz);
    at(*m, {6, 6});  // 12
    at(*m, {1, 2});  // 15
    at(*m, {1, 3});  // 19
    // With no other seat the single Han turn is sat out in the same move: the wait is back to 0,
    // both messages are joined and the seat may roll at once.
    EXPECT_EQ(m->bekle(), (std::vector<int>{0}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Han: 1 tur bekler. Oyuncu 1") + bekliyor);
    EXPECT_EQ(m->sira(), 0);
    EXPECT_TRUE(m->zarAt());
}

TEST(ZarYarisiMotoru, SnakesAndLaddersRollsAgainOnASixEvenAfterASnake)
{
    SanalSaat saat;
    auto m = carkiSecen<ZarYarisiMotoru>(0, AyarHaritasi{}, testOyunculari({false, false}), yilan);
    EXPECT_EQ(m->oyunKodu(), yilan);
    at(*m, {6});
    at(*m, {6});
    // A six keeps the turn: seat 0 rolled twice and stands on 12 while seat 1 has not moved.
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->konum(), (std::vector<int>{12, 0}));
    at(*m, {4});  // 16: the snake to 6
    EXPECT_EQ(m->mesaj(), QStringLiteral("Yılan! ↓"));
    EXPECT_EQ(m->sira(), 1);
    at(*m, {4});  // 4: the ladder to 14
    EXPECT_EQ(m->mesaj(), QStringLiteral("Merdiven! ↑"));
    at(*m, {4});  // 10
    at(*m, {1});  // 15
    // Even after the snake, this roll's six gives seat 0 another turn.
    at(*m, {6});  // 16: the snake to 6, and roll again
    EXPECT_EQ(m->konum(), (std::vector<int>{6, 15}));
    EXPECT_EQ(m->sira(), 0);
}

TEST(ZarYarisiMotoru, LadderOntoTheGoalWins)
{
    SanalSaat saat;
    auto m = carkiSecen<ZarYarisiMotoru>(0, AyarHaritasi{}, testOyunculari({false}), yilan);
    for (const int z : {1, 4, 6, 6, 6, 6, 6, 6})  // 38, 42, 48 … 78
        at(*m, {z});
    EXPECT_EQ(m->konum(), (std::vector<int>{78}));
    // 78 + 2 = 80, whose ladder ends on 100, so a ladder can finish the race.
    at(*m, {2});
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->konum(), (std::vector<int>{100}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 kazandı!"));
}

// The expected number of rolls of one token from square 0 to the goal with
// exact landing, solved as an absorbing Markov chain on the board as the
// rules give it, against the mean of many games played through the engine.
TEST(ZarYarisiMotoru, OneSeatNeedsTheExpectedNumberOfRollsOfThisBoard)
{
    // 19 jumps, ladders first and then snakes; their count and the first and last pair match what
    // BoardsHoldTheirSquares checks on the board.
    const std::map<int, int> atlama{{1, 38},  {4, 14},  {9, 31},  {21, 42}, {28, 84}, {36, 44}, {51, 67},
                                    {71, 91}, {80, 100}, {16, 6},  {47, 26}, {49, 11}, {56, 53}, {62, 19},
                                    {64, 60}, {87, 24}, {93, 73}, {95, 75}, {98, 78}};
    // Row i of the augmented matrix states E_i − Σ P(i,t)·E_t = 1, with the right side kept in
    // column n.
    constexpr int n = 100;  // squares 0..99 are transient, 100 absorbs
    // (I - P) E = 1 by Gaussian elimination with partial pivoting.
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (int i = 0; i < n; ++i) {
        a[i][i] += 1.0;
        a[i][n] = 1.0;
        for (int d = 1; d <= 6; ++d) {
            // A sum past 100 leaves the token on i (exact landing); a jump on the target then
            // applies, and square 100 is absorbing, so its share is dropped. Worked: row 99 keeps
            // 1 − 5/6 = 1/6 on its diagonal with right side 1, so E_99 = 6.
            int t = i + d > 100 ? i : i + d;
            if (const auto it = atlama.find(t); it != atlama.end())
                t = it->second;
            if (t < n)
                a[i][t] -= 1.0 / 6.0;
        }
    }
    for (int s = 0; s < n; ++s) {
        int pivot = s;
        for (int r = s + 1; r < n; ++r) {
            if (std::abs(a[r][s]) > std::abs(a[pivot][s]))
                pivot = r;
        }
        std::swap(a[s], a[pivot]);
        // Gauss-Jordan: column s is cleared in every other row, above as well as below, so the
        // matrix ends diagonal and each unknown is its right side over its diagonal.
        for (int r = 0; r < n; ++r) {
            if (r == s || a[r][s] == 0.0)
                continue;
            const double f = a[r][s] / a[s][s];
            for (int c = s; c <= n; ++c)
                a[r][c] -= f * a[s][c];
        }
    }
    const double beklenen = a[0][n] / a[0][0];
    EXPECT_NEAR(beklenen, 39.2, 0.05) << "the published figure for this board";

    SanalSaat saat;
    const int oyunSayisi = maratonOyunSayisi(10000);
    double toplam = 0;
    double kareToplam = 0;
    for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
        ZarYarisiMotoru m({}, testOyunculari({false}), yilan);
        // The wheel is ended before rolling, since zarAt is refused while it spins, as
        // TimeOutRollsForAHumanAndRefusalsChangeNothing shows.
        m.carkBitir();
        int atis = 0;
        while (!m.bitti()) {
            // Every roll counts, also rolls after a six and overshoots that leave the token in
            // place, as each is one step of the chain.
            ASSERT_TRUE(m.zarAt());
            ++atis;
        }
        toplam += atis;
        kareToplam += static_cast<double>(atis) * atis;
    }
    const double ortalama = toplam / oyunSayisi;
    // Sample standard deviation from the running sums: (Σx² − n·mean²)/(n − 1) is the unbiased
    // variance.
    const double sapma = std::sqrt((kareToplam - oyunSayisi * ortalama * ortalama) / (oyunSayisi - 1));
    // RecordProperty writes both figures into the test report.
    RecordProperty("beklenen", std::to_string(beklenen));
    RecordProperty("ortalama", std::to_string(ortalama));
    // Five standard errors: a sound engine fails this about once in 1.7 million runs.
    EXPECT_NEAR(ortalama, beklenen, 5 * sapma / std::sqrt(oyunSayisi)) << "standard deviation " << sapma;
}

TEST(ZarYarisiMotoru, TimeOutRollsForAHumanAndRefusalsChangeNothing)
{
    SanalSaat saat;
    // A turn time of 5 seconds; both seats are human, so only the timer can roll for them.
    ZarYarisiMotoru m(AyarHaritasi{{sure, 5}}, testOyunculari({false, false}), kaz);
    const std::string carkta = jsonYaz(m.durumJson());
    EXPECT_FALSE(m.zarAt()) << "the wheel spins";
    EXPECT_EQ(jsonYaz(m.durumJson()), carkta);

    saat.ilerlet(OyunMotoru::carkMs);
    ASSERT_FALSE(m.carkAktif());
    const int ilk = m.sira();
    EXPECT_EQ(m.kalan(), 5);
    // At 4999 ms of the turn nothing has rolled; the roll comes at exactly 5000 ms.
    saat.ilerlet(4999);
    EXPECT_TRUE(m.zar().empty());
    saat.ilerlet(1);
    EXPECT_EQ(m.zar().size(), 2u) << "time out rolls for the human";
    // From square 0 every two-dice roll ends above 0, so this shows the token of the seat on turn
    // moved.
    EXPECT_GT(m.konum()[static_cast<std::size_t>(ilk)], 0);
    // The timer starts again at the full 5 seconds for the next turn.
    EXPECT_EQ(m.kalan(), 5);
}

TEST(ZarYarisiMotoru, StateMapAddsKindPositionsWaitsAndDice)
{
    SanalSaat saat;
    auto m = carkiSecen<ZarYarisiMotoru>(0, AyarHaritasi{}, testOyunculari({false, false, false}), kaz);
    // oyunAnahtarlari yields the engine's own state keys: kind, token squares k, waits b and the
    // last dice z, empty before the first roll.
    EXPECT_EQ(oyunAnahtarlari(*m), R"({"tur":"kaz","k":[0,0,0],"b":[0,0,0],"z":[]})");
    at(*m, {6, 6});
    at(*m, {3, 4});  // 7, then nothing
    at(*m, {1, 2});  // 3
    at(*m, {2, 1});  // 12 + 3 = 15
    at(*m, {2, 2});  // 11
    at(*m, {2, 2});  // 3 + 4 = 7
    at(*m, {2, 2});  // 19: Han
    // After seven rolls seat 0 stands on Han with a wait of 1; z keeps only the last roll.
    EXPECT_EQ(oyunAnahtarlari(*m), R"({"tur":"kaz","k":[19,11,7],"b":[1,0,0],"z":[2,2]})");

    auto y = carkiSecen<ZarYarisiMotoru>(0, AyarHaritasi{}, testOyunculari({false, false}), yilan);
    at(*y, {3});
    EXPECT_EQ(oyunAnahtarlari(*y), R"({"tur":"yilan_merdiven","k":[3,0],"b":[0,0],"z":[3]})");
}

TEST(ZarYarisiMotoru, WithoutPlayersNothingRollsOrBreaks)
{
    SanalSaat saat;
    // An engine with no seats must start neither a wheel nor a timer.
    ZarYarisiMotoru m({}, {}, kaz);
    // A minute of virtual time passes with nothing due to run.
    saat.ilerlet(60'000);
    EXPECT_FALSE(m.carkAktif());
    EXPECT_FALSE(m.zarAt());
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

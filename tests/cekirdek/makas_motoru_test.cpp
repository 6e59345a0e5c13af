/*
 * Drives the rock-paper-scissors knockout engine through whole bot tournaments and through
 * hand-played throws on a virtual clock. TurnuvaDenetci listens to the engine's change
 * notifications and keeps a snapshot of who was alive and who faced whom, so it can credit each
 * elimination to a winner. The marathon then compares those credits with the scores and with the
 * champion. The other tests seat humans, call secKim for each seat, and advance SanalSaat by
 * gosterMs, because the pause after a reveal is timer-driven and only it moves play on to the next
 * throw or round.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/makas_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

const QString seri = QStringLiteral("seri");
// Choice codes: a throw x beats y when x == (y + 1) % 3. So kagit (1) beats tas (0), makas (2)
// beats kagit, and tas beats makas because 0 == 3 % 3.
constexpr int tas = 0;
constexpr int kagit = 1;
constexpr int makas = 2;

// Watches a tournament change by change: choices stay hidden until the
// reveal, a shown throw scores by the rules, and each elimination is
// credited to the opponent the loser had when the throw was shown.
class TurnuvaDenetci {
public:
    // The snapshots are taken from the engine's state at construction, so the checker must exist
    // before any play; the engine itself serves as the listener's context object.
    explicit TurnuvaDenetci(MakasMotoru& m)
        : _m(m)
        , _canli(m.canli())
        , _rakip(m.rakip())
        , _kazanilan(m.oyuncular().size(), 0)
    {
        m.dinle(&m, [this] { denetle(); });
    }

    // Runs after every notification. While faz is 0, no choice may leak through the state map's
    // "sc" or through secim(). After a reveal, each seat with an opponent and a result other than
    // 2 must hold the result the rule gives; for example, makas against kagit is 1.
    void denetle()
    {
        const Json durum = oyunKismi(_m);
        const int n = static_cast<int>(_m.oyuncular().size());
        if (_m.faz() == 0) {
            EXPECT_EQ(durum["sc"], Json(std::vector<int>(static_cast<std::size_t>(n), -1))) << "a choice shows early";
            EXPECT_EQ(_m.secim(), std::vector<int>(static_cast<std::size_t>(n), -1));
        } else if (!_m.bitti()) {
            for (int i = 0; i < n; ++i) {
                const int a = _m.rakip()[i];
                // A result of 2 or an opponent of -1 means the seat has no scored throw to check,
                // as the bye seat in the three-player test shows.
                if (_m.sonuc()[i] == 2 || a < 0)
                    continue;
                const int x = _m.secim()[i];
                const int y = _m.secim()[a];
                EXPECT_EQ(_m.sonuc()[i], x == y ? 0 : x == (y + 1) % 3 ? 1 : -1) << "seat " << i;
            }
        }
        EXPECT_FALSE(_m.mesaj().startsWith(QStringLiteral("Süre doldu"))) << "bots never wait for the timer";
        for (int i = 0; i < n; ++i) {
            // Credits go to the opponent in the previous snapshot, because the current rakip may
            // already show the next round's pairing, as in the three-player test after the pause.
            if (_canli[i] && !_m.canli()[i]) {
                ASSERT_GE(_rakip[i], 0) << "an eliminated seat had an opponent";
                ++_kazanilan[static_cast<std::size_t>(_rakip[i])];
                ++_elenen;
            }
            EXPECT_FALSE(!_canli[i] && _m.canli()[i]) << "an eliminated seat came back";
        }
        // The snapshot is refreshed only after the checks, so the next call compares against this
        // change.
        _canli = _m.canli();
        _rakip = _m.rakip();
    }

    const std::vector<int>& kazanilan() const { return _kazanilan; }
    int elenen() const { return _elenen; }

private:
    MakasMotoru& _m;
    std::vector<bool> _canli;
    std::vector<int> _rakip;
    std::vector<int> _kazanilan;
    int _elenen = 0;
};

// Serialised state map; comparing two of these strings proves that a refused call left the engine
// unchanged.
std::string durum(const MakasMotoru& m)
{
    return jsonYaz(m.durumJson());
}

}  // namespace

TEST(MakasMaratonu, BotGamesOfOneToEightPlayersCrownOneChampion)
{
    SanalSaat saat;
    for (int n = 1; n <= 8; ++n) {
        for (int oyun = 0; oyun < maratonOyunSayisi(200); ++oyun) {
            // The series setting cycles through 1, 2 and 3 across games, so every match length is
            // played.
            MakasMotoru m(AyarHaritasi{{seri, 1 + oyun % 3}}, testOyunculari(std::vector<bool>(n, true)));
            TurnuvaDenetci denetci(m);
            ASSERT_TRUE(sonunaKadarOyna(saat, m)) << n << " players";
            ASSERT_FALSE(HasFailure()) << n << " players, game " << oyun;

            EXPECT_EQ(denetci.elenen(), n - 1);
            const auto& kazanilan = denetci.kazanilan();
            // A knockout of n seats needs n - 1 eliminations, each credited to exactly one seat,
            // so the credits sum to n - 1; for example, 8 seats give 7.
            EXPECT_EQ(std::accumulate(kazanilan.begin(), kazanilan.end(), 0), n - 1) << "matches won";
            ASSERT_EQ(std::count(m.canli().begin(), m.canli().end(), true), 1);
            const int sampiyon = static_cast<int>(std::find(m.canli().begin(), m.canli().end(), true) - m.canli().begin());
            EXPECT_EQ(m.siralama().front(), sampiyon);
            for (int i = 0; i < n; ++i) {
                if (i == sampiyon)
                    continue;
                // A non-champion's points equal its matches won, and the champion must lead every
                // other seat.
                EXPECT_EQ(m.puan()[i], kazanilan[i]) << "seat " << i;
                EXPECT_GT(m.puan()[sampiyon], m.puan()[i]);
            }
            // tur ends one past the last round played. Five seats need ceil(log2 5) = 3 rounds, so
            // tur ends at 4; a single seat plays no round and stays at 1.
            EXPECT_EQ(m.tur() - 1, static_cast<int>(std::ceil(std::log2(n)))) << n << " players";
            EXPECT_EQ(m.mesaj(), m.oyuncular()[sampiyon]->ad + QStringLiteral(" şampiyon!"));
            // The finished game stays in the reveal phase and must leave no timer pending.
            EXPECT_EQ(m.faz(), 1);
            EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "no timer is left";
        }
    }
}

TEST(MakasMotoru, OnePlayerIsChampionAtOnceAndNoPlayersEndWithAMessage)
{
    SanalSaat saat;
    // A lone seat wins without playing and gets one point; seat 0 carries the name "Oyuncu 1".
    MakasMotoru tek({}, testOyunculari({false}));
    EXPECT_TRUE(tek.bitti());
    EXPECT_EQ(tek.puan(), std::vector<int>{1});
    EXPECT_EQ(tek.mesaj(), QStringLiteral("Oyuncu 1 şampiyon!"));

    // With no seats, both choosing entry points refuse and no timer is started.
    MakasMotoru bos({}, {});
    EXPECT_TRUE(bos.bitti());
    EXPECT_EQ(bos.mesaj(), QStringLiteral("Oyuncu yok."));
    EXPECT_FALSE(bos.sec(tas));
    EXPECT_FALSE(bos.benSecebilirim());
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(MakasMotoru, WithThreePlayersOneSitsOutAndMeetsTheWinner)
{
    SanalSaat saat;
    MakasMotoru m(AyarHaritasi{{seri, 1}}, testOyunculari({false, false, false}));
    ASSERT_EQ(m.tur(), 1);
    // The bye seat is the one whose opponent is -1; the assertion confirms that one of the three
    // seats has it.
    const auto bay = static_cast<int>(std::find(m.rakip().begin(), m.rakip().end(), -1) - m.rakip().begin());
    ASSERT_LT(bay, 3);
    EXPECT_EQ(m.mesaj(), m.oyuncular()[bay]->ad + QStringLiteral(" bu turu bay geçiyor."));
    EXPECT_FALSE(m.secKim(bay, tas)) << "a seat with a bye does not choose";

    // a is the first seat playing this round and b is its opponent; on a shared device the lower
    // of the two chooses first.
    const int a = bay == 0 ? 1 : 0;
    const int b = m.rakip()[a];
    EXPECT_EQ(m.sira(), std::min(a, b)) << "the lowest seat in play chooses first";
    ASSERT_TRUE(m.secKim(a, kagit));
    EXPECT_EQ(m.sira(), std::max(a, b));
    // This choice completes the only pair: kagit beats tas, so a scores 1, b scores -1 and the bye
    // seat reads 2.
    ASSERT_TRUE(m.secKim(b, tas));
    EXPECT_EQ(m.faz(), 1);
    EXPECT_EQ(m.sonuc()[a], 1);
    EXPECT_EQ(m.sonuc()[b], -1);
    EXPECT_EQ(m.sonuc()[bay], 2);

    // After the reveal pause the loser drops out, and the winner of the only match meets the bye
    // seat in round 2.
    saat.ilerlet(MakasMotoru::gosterMs);
    EXPECT_EQ(m.tur(), 2);
    EXPECT_FALSE(m.canli()[b]);
    EXPECT_EQ(m.puan()[a], 1);
    EXPECT_EQ(m.rakip()[a], bay);
    EXPECT_EQ(m.rakip()[bay], a);
    EXPECT_EQ(m.mesaj(), QString()) << "the new round's line replaces the elimination";
}

TEST(MakasMotoru, ATieScoresNothingAndThePairThrowsAgain)
{
    SanalSaat saat;
    MakasMotoru m({}, testOyunculari({false, false}));
    ASSERT_TRUE(m.secKim(0, makas));
    ASSERT_TRUE(m.secKim(1, makas));
    // A tie scores 0 for both seats and leaves the throw count untouched.
    EXPECT_EQ(m.sonuc(), (std::vector<int>{0, 0}));
    EXPECT_EQ(m.skor(), (std::vector<int>{0, 0}));
    // The reveal lasts exactly gosterMs. One millisecond short it is still showing; at gosterMs
    // the pair goes back to choosing in the same round, with results reset to 2 and choices
    // cleared.
    saat.ilerlet(MakasMotoru::gosterMs - 1);
    EXPECT_EQ(m.faz(), 1);
    saat.ilerlet(1);
    EXPECT_EQ(m.faz(), 0);
    EXPECT_EQ(m.tur(), 1);
    EXPECT_EQ(m.sonuc(), (std::vector<int>{2, 2}));
    EXPECT_EQ(m.secildi(), (std::vector<bool>{false, false}));
}

TEST(MakasMotoru, AMatchNeedsTheSeriesOfWonThrowsAndTiesDoNotCount)
{
    struct Durum {
        qint64 ayar;
        int hedef;
    };
    // Series settings are clamped to 1..3: 0 and -4 give 1, and 9 gives 3.
    for (const Durum d : {Durum{1, 1}, Durum{2, 2}, Durum{3, 3}, Durum{0, 1}, Durum{9, 3}, Durum{-4, 1}}) {
        SanalSaat saat;
        MakasMotoru m(AyarHaritasi{{seri, d.ayar}}, testOyunculari({false, false}));
        ASSERT_EQ(m.hedef(), d.hedef) << d.ayar;
        // Each won throw is preceded by a tie, which proves that ties do not count toward the
        // target. Here tas beats makas because 0 == (2 + 1) % 3.
        for (int atis = 1; atis <= d.hedef; ++atis) {
            ASSERT_TRUE(m.secKim(0, tas));
            ASSERT_TRUE(m.secKim(1, tas));
            saat.ilerlet(MakasMotoru::gosterMs);
            ASSERT_TRUE(m.secKim(0, tas));
            ASSERT_TRUE(m.secKim(1, makas));
            EXPECT_EQ(m.skor()[0], atis);
            saat.ilerlet(MakasMotoru::gosterMs);
            EXPECT_EQ(m.bitti(), atis == d.hedef) << "after " << atis << " of " << d.hedef;
        }
        EXPECT_EQ(m.mesaj(), QStringLiteral("Oyuncu 1 şampiyon!"));
        // A match win earns one point, however many throws it took.
        EXPECT_EQ(m.puan(), (std::vector<int>{1, 0}));
    }
}

TEST(MakasMotoru, EliminationLineStaysWhileTheRoundGoesOn)
{
    SanalSaat saat;
    // Four seats form two pairs: b is seat 0's opponent, and digerleri holds the other pair in
    // ascending order.
    MakasMotoru m(AyarHaritasi{{seri, 1}}, testOyunculari({false, false, false, false}));
    const int a = 0;
    const int b = m.rakip()[0];
    std::vector<int> digerleri;
    for (int i = 1; i < 4; ++i) {
        if (i != b)
            digerleri.push_back(i);
    }
    ASSERT_TRUE(m.secKim(a, kagit));
    ASSERT_TRUE(m.secKim(b, tas));
    // The other pair ties, so after the pause only seat 0's match is decided.
    for (const int i : digerleri)
        ASSERT_TRUE(m.secKim(i, makas));
    saat.ilerlet(MakasMotoru::gosterMs);
    // The elimination line, with 1-based names, stays while the tied pair throws again. The
    // decided pair is locked out, and the turn moves to the lower seat of the pair still playing.
    EXPECT_EQ(m.mesaj(), QStringLiteral("Oyuncu 1, Oyuncu %1'i eledi.").arg(b + 1));
    EXPECT_TRUE(m.macBitti()[a]);
    EXPECT_FALSE(m.macBitti()[digerleri[0]]);
    EXPECT_FALSE(m.secKim(a, tas)) << "a decided pair waits";
    EXPECT_EQ(m.sira(), digerleri[0]);

    ASSERT_TRUE(m.secKim(digerleri[0], kagit));
    ASSERT_TRUE(m.secKim(digerleri[1], tas));
    saat.ilerlet(MakasMotoru::gosterMs);
    // Deciding the last match starts the next round, which clears the line and pairs the two
    // winners.
    EXPECT_EQ(m.tur(), 2);
    EXPECT_EQ(m.mesaj(), QString());
    EXPECT_EQ(m.rakip()[a], digerleri[0]);
}

TEST(MakasMotoru, TimeOutDrawsOnlyTheMissingChoices)
{
    SanalSaat saat;
    // The test is repeated because the missing choices are drawn at random.
    for (int deneme = 0; deneme < 20; ++deneme) {
        // A "sure" of 7 gives a 7000 ms choosing timer; one millisecond short of it, nothing has
        // been drawn yet.
        MakasMotoru m(AyarHaritasi{{QStringLiteral("sure"), 7}}, testOyunculari({false, false, false, false}));
        ASSERT_TRUE(m.secKim(0, kagit));
        saat.ilerlet(6999);
        EXPECT_EQ(m.faz(), 0);
        saat.ilerlet(1);
        ASSERT_EQ(m.faz(), 1);
        EXPECT_EQ(m.secim()[0], kagit) << "a choice made stands";
        for (const int s : m.secim())
            EXPECT_TRUE(s >= 0 && s <= 2);
        EXPECT_EQ(m.mesaj(), QStringLiteral("Süre doldu: seçmeyenler için rastgele seçildi."));
        // Disposing cancels this engine's timer, so it cannot fire during the next trial on the
        // shared clock.
        m.dispose();
    }
}

TEST(MakasMotoru, RefusedChoicesChangeNothing)
{
    SanalSaat saat;
    // Seat 3 is a bot. a is a human seat outside the bot's pair, and b is a's opponent.
    MakasMotoru m(AyarHaritasi{{seri, 1}}, testOyunculari({false, false, false, true}));
    const int bot = 3;
    const int botRakibi = m.rakip()[bot];
    const int a = botRakibi == 0 ? 1 : 0;
    const int b = m.rakip()[a];
    ASSERT_TRUE(m.secKim(a, tas));
    // A refused call must return false and leave the serialised state unchanged.
    const auto reddedilir = [&](int kim, int secim, const char* ne) {
        const std::string once = durum(m);
        EXPECT_FALSE(m.secKim(kim, secim)) << ne;
        EXPECT_EQ(durum(m), once) << ne;
    };
    reddedilir(a, kagit, "a seat that has chosen");
    reddedilir(bot, tas, "a bot seat");
    reddedilir(b, 3, "choice 3");
    reddedilir(b, -1, "choice -1");
    reddedilir(4, tas, "a seat beyond the table");
    reddedilir(-1, tas, "a negative seat");

    // Once the remaining humans have chosen, the round reveals; the bot's throw needed no call
    // from the test.
    ASSERT_TRUE(m.secKim(b, kagit));
    ASSERT_TRUE(m.secKim(botRakibi, kagit));
    ASSERT_EQ(m.faz(), 1);
    reddedilir(a, tas, "during the pause");
    saat.ilerlet(MakasMotoru::gosterMs);
    ASSERT_FALSE(m.canli()[a]);
    // a threw tas against b's kagit, so a is out after the pause.
    reddedilir(a, tas, "an eliminated seat");
}

TEST(MakasMotoru, ChoicesStayHiddenInTheStateMapUntilTheReveal)
{
    SanalSaat saat;
    MakasMotoru m({}, testOyunculari({false, false}));
    durumBicimi(m, {"f", "tr", "hd", "cl", "rk", "sd", "sc", "sk", "so", "mb"});
    ASSERT_TRUE(m.secKim(0, makas));
    Json oyun = oyunKismi(m);
    // sd marks who has chosen, while sc keeps both choices hidden until the pair is complete.
    EXPECT_EQ(oyun["sd"], Json::array({1, 0}));
    EXPECT_EQ(oyun["sc"], Json::array({-1, -1}));
    EXPECT_EQ(oyun["f"], 0);
    ASSERT_TRUE(m.secKim(1, kagit));
    oyun = oyunKismi(m);
    // After the reveal, makas beats kagit, giving results 1 and -1 and throw scores 1 and 0; with
    // no setting, the target hd is 2.
    EXPECT_EQ(oyun["sc"], Json::array({makas, kagit}));
    EXPECT_EQ(oyun["so"], Json::array({1, -1}));
    EXPECT_EQ(oyun["sk"], Json::array({1, 0}));
    EXPECT_EQ(oyun["cl"], Json::array({1, 1}));
    EXPECT_EQ(oyun["mb"], Json::array({0, 0}));
    EXPECT_EQ(oyun["rk"], Json::array({1, 0}));
    EXPECT_EQ(oyun["hd"], 2);
    EXPECT_EQ(oyun["tr"], 1);
    EXPECT_FALSE(m.siraliOyun());
}

TEST(MakasMotoru, OnANetworkedHostEverySeatChoosesForItself)
{
    SanalSaat saat;
    MakasMotoru m({}, testOyunculari({false, false, false}));
    EXPECT_FALSE(m.herkesEylem()) << "a shared device takes turns";
    // Setting a local seat lets every seat act for itself, so whether seat 2 may choose depends
    // only on whether it has an opponent this round.
    m.yerelKoltuk = 2;
    EXPECT_TRUE(m.herkesEylem());
    EXPECT_EQ(m.ben(), 2);
    EXPECT_EQ(m.benSecebilirim(), m.rakip()[2] >= 0);
    EXPECT_EQ(m.benimSiram(), m.benSecebilirim());
    if (m.rakip()[2] >= 0) {
        EXPECT_TRUE(m.sec(tas));
        EXPECT_EQ(m.secildi()[2], true);
        EXPECT_FALSE(m.benSecebilirim());
    }
}

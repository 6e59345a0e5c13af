/*
 * Tests the memory-card engine HafizaMotoru under a virtual clock, which stands in for every timer
 * it starts. HafizaDenetci listens to the engine and, at each change, checks the move rules
 * against a snapshot of the previous state while counting how often bots took pairs they had seen.
 * yuzleriOgren and bilinenOyun build a two-human game whose faces are all known, so later tests
 * can play chosen moves. Moves follow a fixed order: two calls to ac, then advancing the clock by
 * bakisMs to end the look and settle the pair or the pass. The tests cover bot marathons at three
 * levels, board sizes, turn keeping, refusals, time-outs, bot memory, the state map and a game
 * without players.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/hafiza_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// Setting key for the number of pairs; PairsSetTheCardsAndTheColumns shows how its values map to
// card counts.
const QString cift = QStringLiteral("cift");

// Watches a game of bots of one level card by card: the rules of a move, and
// how often a bot that had seen both cards of a pair (or the partner of its
// first card) took it. "Zor" remembers every card, so it must always take it
// and never turn a card it has seen while an unseen one is left.
class HafizaDenetci {
public:
    // The state is copied here so the first notification has a baseline to compare against.
    HafizaDenetci(HafizaMotoru& m, int seviye)
        : _m(m)
        , _seviye(seviye)
        , _acik(m.acik())
        , _sahip(m.sahip())
        , _puan(m.puan())
        , _sira(m.sira())
    {
        // The lambda captures this, so the checker must stay at one address and stay alive while m
        // can still notify.
        m.dinle(&m, [this] { denetle(); });
    }

    void denetle()
    {
        // Growth of the open list means a card was turned; kartDenetle runs before _gorulen and
        // _acik are updated, so it judges the move by what had been seen before it.
        if (_m.acik().size() > _acik.size()) {
            ASSERT_EQ(_m.acik().size(), _acik.size() + 1) << "one card at a time";
            EXPECT_EQ(_m.sira(), _sira);
            kartDenetle(_m.acik().back());
        }
        const auto yuz = _m.yuz();
        // _gorulen keeps every face ever shown even after the card turns down again, which is the
        // perfect memory Zor is judged against.
        for (const int kart : _m.acik())
            _gorulen[kart] = yuz[kart];
        int alinan = 0;
        // _sira still holds the seat that was to move before this change, so the owner check
        // compares against the mover, not the next seat.
        for (std::size_t i = 0; i < _sahip.size(); ++i) {
            if (_m.sahip()[i] != _sahip[i]) {
                EXPECT_EQ(_sahip[i], -1) << "a taken card changed hands";
                EXPECT_EQ(_m.sahip()[i], _sira) << "taken by the seat to move";
                ++alinan;
            }
        }
        // A pair takes exactly two cards; any other nonzero count breaks the rules.
        EXPECT_TRUE(alinan == 0 || alinan == 2);
        if (alinan == 2) {
            EXPECT_EQ(_m.puan()[_sira], _puan[_sira] + 1);
            EXPECT_EQ(_m.sira(), _sira) << "a pair keeps the turn";
        }
        EXPECT_LE(_m.acik().size(), 2u);
        // The engine waits exactly while two cards are shown, that is, during the look.
        EXPECT_EQ(_m.bekliyor(), _m.acik().size() == 2);
        // The snapshot becomes the baseline for the next notification.
        _acik = _m.acik();
        _sahip = _m.sahip();
        _puan = _m.puan();
        _sira = _m.sira();
    }

    void sonuDenetle() const
    {
        // At the end every card has an owner, and the scores sum to half the cards.
        EXPECT_TRUE(std::all_of(_m.sahip().begin(), _m.sahip().end(), [](int s) { return s >= 0; }));
        const int toplam = std::accumulate(_m.puan().begin(), _m.puan().end(), 0);
        EXPECT_EQ(toplam * 2, static_cast<int>(_m.sahip().size()));
        const int enCok = *std::max_element(_m.puan().begin(), _m.puan().end());
        // One top score must produce a winner message; a shared top, for example scores {2, 2},
        // gives kac 2 and a draw message.
        const auto kac = std::count(_m.puan().begin(), _m.puan().end(), enCok);
        if (kac == 1)
            EXPECT_TRUE(_m.mesaj().endsWith(QStringLiteral(" kazandı!"))) << _m.mesaj().toStdString();
        else
            EXPECT_TRUE(_m.mesaj().startsWith(QStringLiteral("Berabere: "))) << _m.mesaj().toStdString();
    }

    // Chances a bot had to take a pair it had seen, and how many it took.
    int firsat = 0;
    // alinan grows only together with firsat, so alinan never exceeds firsat.
    int alinan = 0;

private:
    // Seen and still without an owner.
    bool gorulmus(int kart) const { return _gorulen.contains(kart) && _m.sahip()[kart] < 0; }

    void kartDenetle(int kart)
    {
        const auto yuzler = _m.yuz();
        // Seen pairs among the cards still in play, before this card.
        std::map<int, std::vector<int>> yuzdenKartlar;
        for (const auto& [k, y] : _gorulen) {
            if (gorulmus(k) && std::find(_acik.begin(), _acik.end(), k) == _acik.end())
                yuzdenKartlar[y].push_back(k);
        }
        bool gorulmemisVar = false;
        // Records whether a never-seen card is still in play, which decides what Zor may turn when
        // it has no chance.
        for (int i = 0; i < static_cast<int>(yuzler.size()); ++i) {
            if (_m.sahip()[i] < 0 && !_gorulen.contains(i) && std::find(_acik.begin(), _acik.end(), i) == _acik.end())
                gorulmemisVar = true;
        }
        bool firsatVar = false;
        bool aldi = false;
        // On a first card, any face with both cards seen is a chance, and turning either card of
        // such a face counts as taking it.
        if (_acik.empty()) {
            for (const auto& [y, kartlar] : yuzdenKartlar) {
                if (kartlar.size() == 2) {
                    firsatVar = true;
                    aldi = aldi || std::find(kartlar.begin(), kartlar.end(), kart) != kartlar.end();
                }
            }
        } else {
            // On a second card, the chance is the seen partner of the open card. The open card is
            // excluded above and each face lies twice, so the list holds only that partner.
            const int ilkYuz = yuzler[_acik.front()];
            const auto es = yuzdenKartlar.find(ilkYuz);
            if (es != yuzdenKartlar.end()) {
                firsatVar = true;
                aldi = es->second.front() == kart;
            }
        }
        if (firsatVar) {
            ++firsat;
            alinan += aldi;
        }
        // Level 2 is Zor, and it must take every chance. With no chance and unseen cards left, it
        // must turn an unseen one.
        if (_seviye == 2) {
            EXPECT_TRUE(!firsatVar || aldi) << "Zor missed a pair it had seen";
            if (!firsatVar && gorulmemisVar) {
                EXPECT_FALSE(_gorulen.contains(kart)) << "Zor turned a seen card with unseen ones left";
            }
        }
    }

    HafizaMotoru& _m;
    int _seviye;
    std::vector<int> _acik;
    std::vector<int> _sahip;
    std::vector<int> _puan;
    int _sira;
    // Card index to the face last shown for it.
    std::map<int, int> _gorulen;
};

// The faces of every card, learned by turning two cards at a time as the
// seat to move and waiting for the look; the game goes on as it would.
std::vector<int> yuzleriOgren(HafizaMotoru& m, SanalSaat& saat)
{
    // Faces start at -1 and are filled as each pair of adjacent cards is shown; 16 cards take 8
    // looks.
    std::vector<int> yuzler(m.sahip().size(), -1);
    for (int i = 0; i + 1 < static_cast<int>(yuzler.size()); i += 2) {
        EXPECT_TRUE(m.ac(i));
        EXPECT_TRUE(m.ac(i + 1));
        yuzler[i] = m.yuz()[i];
        yuzler[i + 1] = m.yuz()[i + 1];
        // Ending each look lets the engine settle the move, so a mismatch passes the turn and a
        // match is taken.
        saat.ilerlet(HafizaMotoru::bakisMs);
    }
    return yuzler;
}

// A new game of two humans whose faces are known; the wheel has stopped at seat 0.
std::unique_ptr<HafizaMotoru> bilinenOyun(SanalSaat& saat, std::vector<int>& yuzler, const AyarHaritasi& ayarlar = {})
{
    // Each attempt builds a new game, and the previous one is destroyed at the end of the
    // iteration. The loop repeats until learning turns up no adjacent match.
    for (;;) {
        auto m = carkiSecen<HafizaMotoru>(0, ayarlar, testOyunculari({false, false}));
        yuzler = yuzleriOgren(*m, saat);
        // Learning must take no pair, so the game is still whole.
        if (std::all_of(m->sahip().begin(), m->sahip().end(), [](int s) { return s < 0; }))
            return m;
    }
}

// Returns the other card with the same face, or -1 when none has it.
int es(const std::vector<int>& yuzler, int kart)
{
    for (int i = 0; i < static_cast<int>(yuzler.size()); ++i) {
        if (i != kart && yuzler[i] == yuzler[kart])
            return i;
    }
    return -1;
}

}  // namespace

TEST(HafizaMaratonu, BotGamesAtEveryLevelTakeEveryPair)
{
    SanalSaat saat;
    std::array<double, 3> oran{};
    for (int seviye = 0; seviye < 3; ++seviye) {
        int firsat = 0;
        int alinan = 0;
        for (int oyun = 0; oyun < maratonOyunSayisi(1000); ++oyun) {
            // Seat counts cycle 2, 3, 4 and pair counts step 4, 6, 8, 10, 12 every three games;
            // for game 7 that gives 3 seats and 8 pairs.
            const int koltuk = 2 + oyun % 3;
            const int ciftSayisi = 4 + 2 * (oyun / 3 % 5);
            HafizaMotoru m(AyarHaritasi{{cift, ciftSayisi}, {bot, seviye}},
                           testOyunculari(std::vector<bool>(koltuk, true)));
            ASSERT_EQ(m.sahip().size(), static_cast<std::size_t>(ciftSayisi * 2));
            HafizaDenetci denetci(m, seviye);
            ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "level " << seviye << ", game " << oyun;
            denetci.sonuDenetle();
            EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "no timer is left";
            // Stopping at the first game with any failure ties the messages above to that one
            // game.
            ASSERT_FALSE(HasFailure()) << "level " << seviye << ", game " << oyun;
            firsat += denetci.firsat;
            alinan += denetci.alinan;
        }
        // Guards the division below.
        ASSERT_GT(firsat, 0);
        oran[seviye] = static_cast<double>(alinan) / firsat;
        std::printf("level %d took %d of %d seen pairs\n", seviye, alinan, firsat);
    }
    // Zor must take every seen pair, and the levels must rank strictly from Kolay to Zor.
    EXPECT_EQ(oran[2], 1.0);
    EXPECT_LT(oran[0], oran[1]) << "Kolay forgets more than Orta";
    EXPECT_LT(oran[1], oran[2]);
}

TEST(HafizaMotoru, PairsSetTheCardsAndTheColumns)
{
    SanalSaat saat;
    struct Durum {
        std::optional<qint64> cift;
        int kart;
        int sutun;
    };
    // Each case pairs a setting with the expected card and column count; 13 and 99 both give 24
    // cards, 0 gives 8, and an unset key gives 16.
    for (const Durum d : {Durum{4, 8, 4}, Durum{6, 12, 4}, Durum{8, 16, 4}, Durum{10, 20, 5}, Durum{12, 24, 6},
                          Durum{9, 18, 6}, Durum{13, 24, 6}, Durum{99, 24, 6}, Durum{0, 8, 4}, Durum{std::nullopt, 16, 4}}) {
        AyarHaritasi ayarlar;
        if (d.cift)
            ayarlar.ayarla(cift, *d.cift);
        HafizaMotoru m(ayarlar, testOyunculari({true, true}));
        EXPECT_EQ(m.sahip().size(), static_cast<std::size_t>(d.kart));
        EXPECT_EQ(m.sutun(), d.sutun);
        // The state's game part carries the card count as n and the column count as c.
        const Json oyun = oyunKismi(m);
        EXPECT_EQ(oyun["n"], d.kart);
        EXPECT_EQ(oyun["c"], d.sutun);
    }
    // Every face in play lies twice, and faces are 1..16.
    std::vector<int> yuzler;
    // Twelve pairs must use twelve distinct faces, each lying twice.
    auto m = bilinenOyun(saat, yuzler, AyarHaritasi{{cift, 12}});
    std::map<int, int> sayi;
    for (const int y : yuzler)
        ++sayi[y];
    EXPECT_EQ(sayi.size(), 12u);
    for (const auto& [y, kac] : sayi) {
        EXPECT_TRUE(y >= 1 && y <= 16);
        EXPECT_EQ(kac, 2);
    }
}

TEST(HafizaMotoru, APairKeepsTheTurnAndTheLastPairEndsTheGame)
{
    SanalSaat saat;
    std::vector<int> yuzler;
    auto m = bilinenOyun(saat, yuzler, AyarHaritasi{{cift, 4}});
    // Learning took four looks of mismatches: the turn went round twice.
    ASSERT_EQ(m->sira(), 0);
    std::vector<int> kalan(yuzler.size());
    std::iota(kalan.begin(), kalan.end(), 0);
    int ciftNo = 0;
    // Taking the first remaining card and its partner keeps every move a pair, so one seat takes
    // all four.
    while (!kalan.empty()) {
        const int kim = m->sira();
        const int a = kalan.front();
        const int b = es(yuzler, a);
        ASSERT_TRUE(m->ac(a));
        ASSERT_TRUE(m->ac(b));
        EXPECT_TRUE(m->bekliyor());
        EXPECT_EQ(m->kalan(), m->sure()) << "the timer stops during the look";
        saat.ilerlet(HafizaMotoru::bakisMs);
        EXPECT_EQ(m->sahip()[a], kim);
        EXPECT_EQ(m->sahip()[b], kim);
        std::erase(kalan, a);
        std::erase(kalan, b);
        // After each of the first three pairs the finder is announced. The fourth ends the game,
        // which replaces that message.
        if (++ciftNo < 4) {
            EXPECT_EQ(m->sira(), kim);
            EXPECT_EQ(m->mesaj(), m->oyuncular()[kim]->ad + QStringLiteral(" bir çift buldu!"));
            EXPECT_FALSE(m->bekliyor());
        }
    }
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->puan(), (std::vector<int>{4, 0}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 kazandı!"));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);

    // Two pairs each is a draw.
    m = bilinenOyun(saat, yuzler, AyarHaritasi{{cift, 4}});
    kalan.resize(yuzler.size());
    std::iota(kalan.begin(), kalan.end(), 0);
    // Seat 0 takes two pairs, the mismatch at step 2 passes the turn, and seat 1 takes the last
    // two.
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            // A mismatch passes the turn to seat 1.
            const int a = kalan[0];
            // The first remaining card whose face differs from a's.
            const int b = *std::find_if(kalan.begin(), kalan.end(), [&](int k) { return yuzler[k] != yuzler[a]; });
            ASSERT_TRUE(m->ac(a));
            ASSERT_TRUE(m->ac(b));
            saat.ilerlet(HafizaMotoru::bakisMs);
            EXPECT_EQ(m->sira(), 1);
            EXPECT_EQ(m->mesaj(), QString());
        }
        const int a = kalan.front();
        ASSERT_TRUE(m->ac(a));
        ASSERT_TRUE(m->ac(es(yuzler, a)));
        saat.ilerlet(HafizaMotoru::bakisMs);
        std::erase(kalan, es(yuzler, a));
        std::erase(kalan, a);
    }
    EXPECT_EQ(m->puan(), (std::vector<int>{2, 2}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Berabere: Oyuncu 1, Oyuncu 2"));
}

TEST(HafizaMotoru, RefusedCardsChangeNothing)
{
    SanalSaat saat;
    std::vector<int> yuzler;
    auto m = bilinenOyun(saat, yuzler);
    // Refusal is checked by comparing the serialized state before and after, so a refused move may
    // leave no trace at all.
    const auto reddedilir = [&](int kart, const char* ne) {
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_FALSE(m->ac(kart)) << ne;
        EXPECT_EQ(jsonYaz(m->durumJson()), once) << ne;
    };
    reddedilir(-1, "an index before the cards");
    // The default game has 16 cards, so 16 is one past the last.
    reddedilir(16, "an index after the cards");
    ASSERT_TRUE(m->ac(0));
    reddedilir(0, "the card already turned up");
    ASSERT_TRUE(m->ac(es(yuzler, 0)));
    reddedilir(1, "while two cards are shown");
    saat.ilerlet(HafizaMotoru::bakisMs);
    reddedilir(0, "a taken card");

    // Built directly rather than with carkiSecen, the game is still on its wheel, so moves are
    // refused.
    HafizaMotoru carkta({}, testOyunculari({false, false}));
    const std::string once = jsonYaz(carkta.durumJson());
    EXPECT_FALSE(carkta.ac(0)) << "while the wheel spins";
    EXPECT_EQ(jsonYaz(carkta.durumJson()), once);
}

TEST(HafizaMotoru, ATimeOutTurnsTheCardDownAndPassesButNotDuringTheLook)
{
    SanalSaat saat;
    std::vector<int> yuzler;
    auto m = bilinenOyun(saat, yuzler, AyarHaritasi{{QStringLiteral("sure"), 15}});
    ASSERT_EQ(m->sure(), 15);
    ASSERT_TRUE(m->ac(3));
    // The full 15 s with one card open makes the time-out turn it face down again and pass the
    // turn.
    saat.ilerlet(15'000);
    EXPECT_TRUE(m->acik().empty());
    EXPECT_EQ(m->yuz()[3], -1);
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu."));
    EXPECT_EQ(m->kalan(), 15) << "the next seat's timer started";

    ASSERT_TRUE(m->ac(0));
    // The second card comes with 1 s left; the next second would expire the timer if the look did
    // not stop it.
    saat.ilerlet(14'000);
    ASSERT_TRUE(m->ac(es(yuzler, 0)));
    saat.ilerlet(1000);
    EXPECT_EQ(m->acik().size(), 2u) << "the look is not cut short";
    saat.ilerlet(HafizaMotoru::bakisMs);
    // The pair goes to seat 1, which had the turn after the time-out.
    EXPECT_EQ(m->sahip()[0], 1);
}

TEST(HafizaMotoru, AfterSeeingEveryCardZorTakesEveryPairAndKolayForgetsMost)
{
    // Two humans turn every card once; then seat 1 is handed to a bot, which
    // shares the memory of every card turned, whoever turned it.
    SanalSaat saat;
    std::array<int, 3> toplam{};
    constexpr int deneme = 30;
    for (int seviye : {0, 2}) {
        for (int i = 0; i < deneme; ++i) {
            std::vector<int> yuzler;
            auto m = bilinenOyun(saat, yuzler, AyarHaritasi{{bot, seviye}});
            // Only seat 1 becomes a bot, after learning has shown every card.
            m->oyuncular()[1]->bot = true;
            const int a = 0;
            // The first move is a mismatch, since each face lies twice, so the turn passes to the
            // bot.
            const int b = yuzler[1] == yuzler[0] ? 2 : 1;
            ASSERT_TRUE(m->ac(a));
            ASSERT_TRUE(m->ac(b));
            saat.ilerlet(HafizaMotoru::bakisMs);
            ASSERT_EQ(m->sira(), 1);
            // The bot's turn ends with its first miss, or with the game.
            ASSERT_TRUE(kosulaKadar(saat, [&] { return m->sira() == 0 || m->bitti(); }));
            toplam[seviye] += m->puan()[1];
            if (seviye == 2) {
                EXPECT_TRUE(m->bitti());
                // With 16 cards and full memory, Zor takes all 8 pairs in one turn.
                EXPECT_EQ(m->puan(), (std::vector<int>{0, 8}));
            }
            m->dispose();
        }
    }
    // At most 8 pairs per game over 30 games; Kolay must score under half that total.
    EXPECT_LT(toplam[0], deneme * 8 / 2) << "Kolay keeps a card with 0.35, so it misses most pairs";
}

TEST(HafizaMotoru, StateMapShowsOnlyTurnedAndTakenFaces)
{
    SanalSaat saat;
    std::vector<int> yuzler;
    auto m = bilinenOyun(saat, yuzler, AyarHaritasi{{cift, 4}});
    // Keys as used below: y faces, a open cards, s owners, k whether a look is on; n and c are the
    // sizes.
    durumBicimi(*m, {"n", "c", "y", "a", "s", "k"});
    const int a = 2;
    const int b = es(yuzler, a);
    ASSERT_TRUE(m->ac(a));
    Json oyun = oyunKismi(*m);
    // Unshown faces are -1, so only the turned card's face appears.
    std::vector<int> beklenen(8, -1);
    beklenen[a] = yuzler[a];
    EXPECT_EQ(oyun["y"], Json(beklenen));
    EXPECT_EQ(oyun["a"], Json::array({a}));
    EXPECT_EQ(oyun["k"], Json(false));
    ASSERT_TRUE(m->ac(b));
    oyun = oyunKismi(*m);
    EXPECT_EQ(oyun["k"], Json(true));
    // k must be a JSON boolean, not a number that compares equal to true.
    EXPECT_TRUE(oyun["k"].is_boolean());
    saat.ilerlet(HafizaMotoru::bakisMs);
    beklenen[b] = yuzler[b];
    oyun = oyunKismi(*m);
    EXPECT_EQ(oyun["y"], Json(beklenen)) << "taken faces stay shown";
    std::vector<int> sahip(8, -1);
    sahip[a] = sahip[b] = 0;
    // Owners are -1 except the pair seat 0 took.
    EXPECT_EQ(oyun["s"], Json(sahip));
    EXPECT_EQ(oyun["a"], Json::array());
}

TEST(HafizaMotoru, WithoutPlayersTheGameEndsWithAMessage)
{
    SanalSaat saat;
    HafizaMotoru m({}, {});
    // The wheel time passes with no seat to pick, and the game ends at once.
    saat.ilerlet(OyunMotoru::carkMs);
    EXPECT_TRUE(m.bitti());
    EXPECT_EQ(m.mesaj(), QStringLiteral("Oyuncu yok."));
    EXPECT_FALSE(m.ac(0));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

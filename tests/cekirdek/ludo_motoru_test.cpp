/*
 * Tests the Ludo engine using loaded dice and a virtual clock. Helpers roll a chosen value for the
 * seat to move and move a chosen pawn, while LudoDenetci listens for every engine change and
 * compares the new state with a snapshot of the previous one. The marathon plays bot games of two
 * to four seats to the end. The other tests build fixed positions to check seat colours, entry and
 * safe cells, passes and their delay, the exact count on the home stretch, captures, refused
 * actions, the turn timer, bot choices and the state keys. carkiSecen's first argument is the seat
 * that starts, which each test's first step asserts.
 */
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/zar_ve_cizgi_yardimcilari.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/ludo_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

bool iceriyor(const std::vector<int>& liste, int deger)
{
    return std::find(liste.begin(), liste.end(), deger) != liste.end();
}

// Checks the rules after every change of a running game. Positions stay in
// -1..57; only the seat that rolled moves one of the pawns it was offered,
// by the die (or from the yard to its entry cell on a 6), so every pawn's
// path runs along its own colour's ring into its own home stretch; other
// seats' pawns only go back to the yard, all of those on the mover's
// landing cell and only off a safe cell; pawns of different seats share
// only safe cells; the turn passes unless the die was a 6; scores count
// the pawns in the goal.
class LudoDenetci {
public:
    // The snapshot is taken before listening, so the first change is compared with the initial
    // state; every check ends by taking a new snapshot.
    explicit LudoDenetci(LudoMotoru& m)
        : _m(m)
    {
        kaydet();
        m.dinle(&m, [this] { denetle(); });
    }

    // Runs after each engine change in three parts: occupancy of the shared ring, the difference
    // from the snapshot, and what the engine now offers.
    void denetle()
    {
        const auto& p = _m.piyon();
        const auto& ks = _m.koltuklar();
        const std::size_t n = p.size();

        // Maps each absolute ring cell to the first seat found on it. Relative −1 (the yard) and
        // positions from ludoHalka upward (the home stretch) lie off the shared ring and are
        // skipped.
        std::map<int, std::size_t> halkada;
        for (std::size_t s = 0; s < n; ++s) {
            for (const int konum : p[s]) {
                ASSERT_TRUE(konum >= -1 && konum <= ludoHedef) << konum;
                if (konum < 0 || konum >= ludoHalka)
                    continue;
                const int hucre = ludoMutlak(ks[s], konum);
                const auto [it, yeni] = halkada.emplace(hucre, s);
                EXPECT_TRUE(yeni || it->second == s || ludoGuvenli(hucre))
                    << "seats " << it->second << " and " << s << " share unsafe cell " << hucre;
            }
        }

        // The mover is the seat to move in the snapshot, not the current one, because a move may
        // already have passed the turn.
        const auto oynayan = static_cast<std::size_t>(_sira);
        int oynanan = 0;
        int inis = -1;
        std::vector<int> yenenHucreler;
        for (std::size_t s = 0; s < n; ++s) {
            for (int i = 0; i < 4; ++i) {
                const int once = _piyon[s][i];
                const int simdi = p[s][i];
                if (once == simdi)
                    continue;
                if (s == oynayan) {
                    ++oynanan;
                    EXPECT_TRUE(_atildi && iceriyor(_hareketli, i)) << "pawn " << i << " was not offered";
                    // A pawn leaving the yard lands on relative 0; any other pawn moves by exactly
                    // the die shown in the snapshot.
                    EXPECT_EQ(simdi, once == -1 ? 0 : once + _zar);
                    if (simdi < ludoHalka)
                        inis = ludoMutlak(ks[s], simdi);
                } else {
                    EXPECT_EQ(simdi, -1) << "only a capture moves another seat's pawn";
                    // A captured pawn must have been on the ring, not in the yard or on the home
                    // stretch.
                    EXPECT_TRUE(once >= 0 && once < ludoHalka);
                    yenenHucreler.push_back(ludoMutlak(ks[s], once));
                }
            }
        }
        EXPECT_LE(oynanan, 1);
        for (const int hucre : yenenHucreler) {
            EXPECT_EQ(hucre, inis);
            EXPECT_FALSE(ludoGuvenli(hucre));
        }
        // Each cell keeps only its first seat in the map. If another seat's pawn survived on an
        // unsafe landing cell, either it holds the cell here or the shared-cell check above has
        // already failed.
        if (oynanan == 1 && inis >= 0 && !ludoGuvenli(inis)) {
            EXPECT_EQ(halkada.at(inis), oynayan) << "every pawn on the landing cell was captured";
        }

        // A move also clears the rolled state, so this is true for every used roll. A roll used
        // without a move must have offered nothing, and hamleSayisi counts both kinds.
        const bool gecti = _atildi && !_m.zarAtildi();
        if (gecti) {
            EXPECT_TRUE(oynanan == 1 || _hareketli.empty()) << "a pass only without a movable pawn";
            ++hamleSayisi;
        }
        if ((oynanan == 1 || gecti) && !_m.bitti()) {
            // After a 6 the same seat rolls again; otherwise seats follow in index order and wrap,
            // so with 3 seats, seat 2 hands over to seat 0.
            EXPECT_EQ(_m.sira(), _zar == 6 ? _sira : (_sira + 1) % static_cast<int>(n));
        }

        if (!_m.bitti()) {
            if (_m.zarAtildi()) {
                EXPECT_TRUE(_m.zar() >= 1 && _m.zar() <= 6);
                std::vector<int> beklenen;
                for (int i = 0; i < 4; ++i) {
                    const int k = p[static_cast<std::size_t>(_m.sira())][i];
                    // A yard pawn is movable only on a 6, and a pawn on the board only if it
                    // doesn't pass ludoHedef, so pawns in the goal are never offered.
                    if ((k == -1 && _m.zar() == 6) || (k >= 0 && k + _m.zar() <= ludoHedef))
                        beklenen.push_back(i);
                }
                EXPECT_EQ(_m.hareketli(), beklenen);
            } else {
                EXPECT_EQ(_m.zar(), 0);
                EXPECT_TRUE(_m.hareketli().empty());
            }
        }
        for (std::size_t s = 0; s < n; ++s) {
            const int evde = static_cast<int>(std::count(p[s].begin(), p[s].end(), ludoHedef));
            // Each pawn in the goal scores 1, and the winner, who is the mover when the game ends,
            // gets 4 more; no other seat can have all four pawns home.
            EXPECT_EQ(_m.puan()[s], evde + (_m.bitti() && s == oynayan ? 4 : 0));
            EXPECT_TRUE(evde < 4 || (_m.bitti() && s == oynayan));
        }
        kaydet();
    }

    void sonuDenetle() const
    {
        ASSERT_TRUE(_m.bitti());
        // At the end the winning seat remains the seat to move.
        const auto w = static_cast<std::size_t>(_m.sira());
        EXPECT_EQ(_m.piyon()[w], (LudoGorunumu::Piyonlar{ludoHedef, ludoHedef, ludoHedef, ludoHedef}));
        EXPECT_EQ(_m.puan()[w], 8);
        EXPECT_EQ(_m.siralama().front(), _m.sira());
        EXPECT_EQ(_m.mesaj(), _m.oyuncular()[w]->ad + QStringLiteral(" kazandı!"));
    }

    // Rolls used up, either by a move or by a pass.
    int hamleSayisi = 0;

private:
    void kaydet()
    {
        _piyon = _m.piyon();
        _zar = _m.zar();
        _atildi = _m.zarAtildi();
        _sira = _m.sira();
        _hareketli = _m.hareketli();
    }

    LudoMotoru& _m;
    std::vector<LudoGorunumu::Piyonlar> _piyon;
    int _zar = 0;
    bool _atildi = false;
    int _sira = 0;
    std::vector<int> _hareketli;
};

// Rolls a loaded die for the seat to move, which must be `koltuk`, and moves
// `piyon`; with -1 the roll must leave nothing to move and the engine's pass
// is awaited.
void adim(SanalSaat& saat, LudoMotoru& m, int koltuk, int zar, int piyon)
{
    ASSERT_EQ(m.sira(), koltuk);
    // Loads the engine's random source so that the next roll, checked just below, shows `zar`.
    zarlariAyarla(m.rastgele, {zar});
    ASSERT_TRUE(m.zarAt());
    ASSERT_EQ(m.zar(), zar);
    if (piyon >= 0) {
        ASSERT_TRUE(m.piyonOyna(piyon)) << "pawn " << piyon << " with " << zar;
    } else {
        ASSERT_TRUE(m.hareketli().empty());
        // The pass comes from the engine after a delay, so the virtual clock runs until the rolled
        // state clears.
        ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.zarAtildi(); }));
    }
}

// A pawn of the seat to move from the yard to 54 in one turn of sixes.
void elliDorde(SanalSaat& saat, LudoMotoru& m, int koltuk, int piyon)
{
    // The first 6 brings the pawn in at 0 and nine more take it to 9 · 6 = 54; every roll is a 6,
    // so the turn never leaves the seat.
    for (int i = 0; i < 10; ++i)
        adim(saat, m, koltuk, 6, piyon);
    ASSERT_EQ(m.piyon()[static_cast<std::size_t>(koltuk)][piyon], 54);
}

// Seat 1 (colour 2, to move) brings pawns 0 and 1 to relative `hedef`
// (43..48) while seat 0 has nothing to move; seat 0 is then to move.
void ikiPiyonuGetir(SanalSaat& saat, LudoMotoru& m, int hedef)
{
    // With all sixes seat 1 keeps the turn: each pawn enters and then takes seven sixes, reaching
    // 42. Then rolls of hedef − 42, for example two 4s for hedef 46, bring each pawn to hedef and
    // pass the turn.
    adim(saat, m, 1, 6, 0);
    adim(saat, m, 1, 6, 1);
    for (int i = 0; i < 7; ++i) {
        adim(saat, m, 1, 6, 0);
        adim(saat, m, 1, 6, 1);
    }
    adim(saat, m, 1, hedef - 42, 0);
    // Seat 0 has every pawn in the yard, so a 1 gives it nothing and hands the turn back to seat
    // 1.
    adim(saat, m, 0, 1, -1);
    adim(saat, m, 1, hedef - 42, 1);
}

}  // namespace

TEST(LudoMaratonu, BotGamesOfTwoToFourSeatsAtEveryLevelKeepTheRules)
{
    SanalSaat saat;
    // Every level sits in at least 1000 of the 1200 games.
    const int oyunSayisi = maratonOyunSayisi(1200);
    std::array<int, 3> seviyeOyunu{};
    std::map<std::pair<int, int>, std::array<int, 2>> ikili;  // (level 0, level 1) -> wins
    for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
        // Seat counts cycle 2, 3, 4. Games of three or four seats hold every level, and two-seat
        // games hold the pairs (0,1), (1,2) or (2,0), so each level sits in 8 of every 9 games,
        // about 1067 of 1200.
        const int n = 2 + oyun % 3;
        std::vector<int> seviye;
        for (int s = 0; s < n; ++s)
            seviye.push_back((oyun / 3 + s) % 3);
        for (int v = 0; v < 3; ++v)
            seviyeOyunu[v] += iceriyor(seviye, v);
        LudoMotoru m({}, testOyunculari(std::vector<bool>(static_cast<std::size_t>(n), true)));
        LudoDenetci denetci(m);
        seviyeleriDagit(m, seviye);
        ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "game " << oyun;
        denetci.sonuDenetle();
        // No engine timer is left pending once the game has ended.
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
        ASSERT_FALSE(HasFailure()) << "game " << oyun << ", levels " << testing::PrintToString(seviye);
        if (n == 2)
            ++ikili[{seviye[0], seviye[1]}][static_cast<std::size_t>(m.sira())];
    }
    for (int v = 0; v < 3; ++v)
        EXPECT_GE(seviyeOyunu[v], maratonOyunSayisi(1000)) << "level " << v;
    // In two-seat games the higher level wins more often: about 4 to 1
    // against "Kolay", 2 to 1 for "Zor" against "Orta".
    // A pairing needs a hundred games to tell the levels apart: the sanitizer
    // build's tenth of the marathon only checks the rules.
    for (const auto& [seviye, kazanc] : ikili) {
        if (kazanc[0] + kazanc[1] < 100)
            continue;
        // Seat 0 is the stronger when its level is higher, as in the pair (2,0).
        const std::size_t guclu = seviye.first > seviye.second ? 0 : 1;
        EXPECT_GT(kazanc[guclu], kazanc[1 - guclu]) << "levels " << seviye.first << "-" << seviye.second;
    }
}

TEST(LudoMotoru, SeatsGetTheirColoursAndEnterOnTheirOwnCells)
{
    SanalSaat saat;
    // Two seats get the opposite colours 0 and 2, while three or four seats take colours from 0 in
    // order.
    const std::map<int, std::vector<int>> renkler{{2, {0, 2}}, {3, {0, 1, 2}}, {4, {0, 1, 2, 3}}};
    for (const auto& [n, beklenen] : renkler) {
        LudoMotoru m({}, testOyunculari(std::vector<bool>(static_cast<std::size_t>(n), false)));
        EXPECT_EQ(m.koltuklar(), beklenen);
        EXPECT_EQ(m.piyon().size(), static_cast<std::size_t>(n));
    }
    auto m = carkiSecen<LudoMotoru>(0, AyarHaritasi{}, testOyunculari({false, false}));
    // Seat 0 enters and steps to 1, the 6 letting it roll again; then seat 1 enters pawn 2 on
    // colour 2's entry cell, absolute 26.
    adim(saat, *m, 0, 6, 0);
    adim(saat, *m, 0, 1, 0);
    adim(saat, *m, 1, 6, 2);
    EXPECT_EQ(ludoMutlak(m->koltuklar()[0], 0), 0);
    EXPECT_EQ(ludoMutlak(m->koltuklar()[1], m->piyon()[1][2]), 26);
    // The safe cells are the four entry cells 0, 13, 26 and 39, plus the cell 8 after each of
    // them.
    const std::set<int> guvenli{0, 8, 13, 21, 26, 34, 39, 47};
    for (int hucre = 0; hucre < ludoHalka; ++hucre)
        EXPECT_EQ(ludoGuvenli(hucre), guvenli.contains(hucre)) << hucre;
    // Relative 51 of colour 3 wraps round the ring to absolute 38.
    EXPECT_EQ(ludoMutlak(3, 51), 38);
}

TEST(LudoMotoru, NeedsTwoToFourPlayers)
{
    // Zero, one and five players are each rejected in the constructor with a logic_error.
    for (const std::size_t n : {0u, 1u, 5u}) {
        try {
            LudoMotoru m({}, testOyunculari(std::vector<bool>(n, false)));
            ADD_FAILURE() << n << " players accepted";
        } catch (const std::logic_error& hata) {
            EXPECT_STREQ(hata.what(), "Birader 2–4 oyuncuyla oynanır.");
        }
    }
}

TEST(LudoMotoru, WithNothingToMoveTheTurnPassesAfterTheDelayUnlessTheDieShowsSix)
{
    SanalSaat saat;
    auto m = carkiSecen<LudoMotoru>(0, AyarHaritasi{}, testOyunculari({false, false}));
    // With every pawn in the yard a 5 offers nothing. The pass waits more than 699 ms and at most
    // 1,899 ms, then resets the die to 0 and hands over the turn.
    zarlariAyarla(m->rastgele, {5});
    ASSERT_TRUE(m->zarAt());
    EXPECT_TRUE(m->hareketli().empty());
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: oynanacak piyon yok."));
    saat.ilerlet(699);
    EXPECT_TRUE(m->zarAtildi());
    EXPECT_EQ(m->sira(), 0);
    saat.ilerlet(1200);
    EXPECT_FALSE(m->zarAtildi());
    EXPECT_EQ(m->sira(), 1);
    EXPECT_EQ(m->zar(), 0);

    zarlariAyarla(m->rastgele, {6});
    ASSERT_TRUE(m->zarAt());
    // A 6 offers all four yard pawns and clears the message left by the pass.
    EXPECT_EQ(m->hareketli(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(m->mesaj().isEmpty());
}

// Seat 1 takes one pawn home; seat 0 takes three, and its fourth stands at
// 54: it may move 1 to 3 but not 4 to 6, and the pawns in the goal never
// move. From 55 a 6 moves nothing and the same seat rolls again; the fourth
// pawn home wins with 4 + 4 points.
TEST(LudoMotoru, HomeStretchNeedsTheExactCountAndTheFourthPawnWins)
{
    SanalSaat saat;
    // Each final roll from 1 to 6 gets a fresh engine, and only a 1 plays on to the end.
    for (int son = 1; son <= 6; ++son) {
        auto m = carkiSecen<LudoMotoru>(1, AyarHaritasi{}, testOyunculari({false, false}));
        LudoDenetci denetci(*m);
        elliDorde(saat, *m, 1, 0);
        adim(saat, *m, 1, 3, 0);
        for (int piyon = 0; piyon < 3; ++piyon) {
            elliDorde(saat, *m, 0, piyon);
            adim(saat, *m, 0, 3, piyon);
            // Seat 1's only pawn on the board is in the goal and a 1 can't bring one out, so it
            // passes back to seat 0.
            adim(saat, *m, 1, 1, -1);
        }
        elliDorde(saat, *m, 0, 3);
        zarlariAyarla(m->rastgele, {son});
        ASSERT_TRUE(m->zarAt());
        // From 54 a roll of 1 to 3 reaches at most 57, while 4 to 6 would overshoot.
        EXPECT_EQ(m->hareketli(), son <= 3 ? std::vector<int>{3} : std::vector<int>{}) << son;
        if (son != 1)
            continue;
        ASSERT_TRUE(m->piyonOyna(3));
        // Seat 0 has three pawns in the goal and seat 1 has one.
        EXPECT_EQ(m->puan(), (std::vector<int>{3, 1}));
        adim(saat, *m, 1, 2, -1);
        adim(saat, *m, 0, 6, -1);
        EXPECT_EQ(m->sira(), 0) << "a 6 without a move rolls again";
        // 55 + 2 = 57 brings the fourth pawn home.
        adim(saat, *m, 0, 2, 3);
        denetci.sonuDenetle();
        EXPECT_EQ(m->puan(), (std::vector<int>{8, 1}));
        EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 kazandı!"));
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
        const std::string bitmis = jsonYaz(m->durumJson());
        EXPECT_FALSE(m->zarAt());
        EXPECT_FALSE(m->piyonOyna(3));
        EXPECT_EQ(jsonYaz(m->durumJson()), bitmis) << "nothing moves after the end";
        ASSERT_FALSE(HasFailure());
    }
}

// Seat 1 (colour 2) brings two pawns to relative `hedef`; seat 0 (colour 0)
// then lands on the same absolute cell. 46 is absolute 20, 47 the safe 21.
TEST(LudoMotoru, LandingOffASafeCellCapturesEveryPawnThere)
{
    SanalSaat saat;
    struct Durum {
        const char* ad;
        int hedef;
        std::vector<int> yol;  // seat 0's rolls with pawn 0 after entering
        int yenen;
        const char* mesaj;
        int sonraki;
    };
    // In the first case the pawn enters and goes 18 + 2 = 20 in one turn, the 2 handing over. In
    // the second, 14 passes the turn, seat 1 moves its third pawn, and the final 6 lands on 20 and
    // keeps the turn. In the third, 18 + 3 = 21 is safe, so nothing is captured.
    const Durum durumlar[] = {
        {"capture", 46, {6, 6, 6, 2}, 2, "Oyuncu 1 2 piyon yedi!", 1},
        {"capture with a six", 46, {6, 6, 2, 6}, 2, "Oyuncu 1 2 piyon yedi!", 0},
        {"safe cell", 47, {6, 6, 6, 3}, 0, "", 1},
    };
    for (const Durum& d : durumlar) {
        auto m = carkiSecen<LudoMotoru>(1, AyarHaritasi{}, testOyunculari({false, false}));
        LudoDenetci denetci(*m);
        ikiPiyonuGetir(saat, *m, d.hedef);
        ASSERT_EQ(ludoMutlak(2, d.hedef), d.hedef == 46 ? 20 : 21);

        adim(saat, *m, 0, 6, 0);
        // Seat 1's pawns 0 and 1 could use any roll, so a third pawn takes seat 1's moves and the
        // two stay on hedef.
        for (std::size_t i = 0; i + 1 < d.yol.size(); ++i) {
            if (m->sira() == 1) {
                adim(saat, *m, 1, 6, 2);  // a third pawn comes out and steps aside
                adim(saat, *m, 1, 1, 2);
            }
            adim(saat, *m, 0, d.yol[i], 0);
        }
        if (m->sira() == 1) {
            adim(saat, *m, 1, 6, 2);
            adim(saat, *m, 1, 1, 2);
        }
        adim(saat, *m, 0, d.yol.back(), 0);
        // For colour 0 relative and absolute cells coincide, so pawn 0 ends on 20 or 21.
        EXPECT_EQ(m->piyon()[0][0], 20 + (d.hedef - 46)) << d.ad;
        const int kalan = static_cast<int>(std::count(m->piyon()[1].begin(), m->piyon()[1].end(), d.hedef));
        EXPECT_EQ(kalan, 2 - d.yenen) << d.ad;
        EXPECT_EQ(m->mesaj(), QString::fromUtf8(d.mesaj)) << d.ad;
        EXPECT_EQ(m->sira(), d.sonraki) << d.ad;
        EXPECT_FALSE(m->zarAtildi());
        ASSERT_FALSE(HasFailure()) << d.ad;
    }
}

TEST(LudoMotoru, RefusedActionsChangeNothing)
{
    SanalSaat saat;
    // Built without carkiSecen, this engine is still at the starting wheel.
    LudoMotoru cark({}, testOyunculari({false, false}));
    const auto reddedilir = [](LudoMotoru& m, const std::function<bool()>& eylem, const char* neden) {
        const std::string once = jsonYaz(m.durumJson());
        EXPECT_FALSE(eylem()) << neden;
        EXPECT_EQ(jsonYaz(m.durumJson()), once) << neden;
    };
    reddedilir(cark, [&] { return cark.zarAt(); }, "roll during the wheel");
    reddedilir(cark, [&] { return cark.piyonOyna(0); }, "move during the wheel");

    auto m = carkiSecen<LudoMotoru>(0, AyarHaritasi{}, testOyunculari({false, false}));
    reddedilir(*m, [&] { return m->piyonOyna(0); }, "move before the roll");
    // Seat 0 brings pawn 0 to 3 and seat 1 passes, so seat 0's 2 then offers only pawn 0.
    adim(saat, *m, 0, 6, 0);
    adim(saat, *m, 0, 3, 0);
    adim(saat, *m, 1, 4, -1);
    zarlariAyarla(m->rastgele, {2});
    ASSERT_TRUE(m->zarAt());
    ASSERT_EQ(m->hareketli(), (std::vector<int>{0}));
    reddedilir(*m, [&] { return m->zarAt(); }, "second roll");
    // 4 and −1 are outside 0..3, and pawns 1 to 3 are still in the yard.
    for (const int piyon : {1, 2, 3, 4, -1})
        reddedilir(*m, [&] { return m->piyonOyna(piyon); }, "pawn not offered");
    EXPECT_TRUE(m->piyonOyna(0));
}

TEST(LudoMotoru, TimeOutRollsAndThenMovesARandomPawnForAHuman)
{
    SanalSaat saat;
    // With sure set to 5 the turn timer fires after 5000 ms of virtual time, not at 4999.
    auto m = carkiSecen<LudoMotoru>(0, AyarHaritasi{{sure, 5}}, testOyunculari({false, false}));
    zarlariAyarla(m->rastgele, {6});
    saat.ilerlet(4999);
    EXPECT_FALSE(m->zarAtildi());
    saat.ilerlet(1);
    ASSERT_TRUE(m->zarAtildi());
    EXPECT_EQ(m->zar(), 6);
    EXPECT_EQ(m->kalan(), 5) << "the roll restarts the timer";
    // The second timeout moves a pawn; with a 6 and every pawn in the yard, any choice enters one
    // pawn at 0, and the 6 keeps the turn.
    saat.ilerlet(5000);
    EXPECT_FALSE(m->zarAtildi());
    EXPECT_EQ(std::count(m->piyon()[0].begin(), m->piyon()[0].end(), 0), 1);
    EXPECT_EQ(m->sira(), 0);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 6 attı, tekrar atar."));
}

TEST(LudoMotoru, OrtaAndZorBotsTakeACaptureFirst)
{
    SanalSaat saat;
    for (const int seviye : {1, 2}) {
        auto oyuncular = testOyunculari({false, false});
        auto m = carkiSecen<LudoMotoru>(1, AyarHaritasi{{bot, seviye}}, oyuncular);
        // Seat 1's two pawns end on absolute 20, and seat 0 brings pawn 0 to 18 and pawn 1 in at
        // 0, keeping the turn.
        ikiPiyonuGetir(saat, *m, 46);
        for (int i = 0; i < 4; ++i)
            adim(saat, *m, 0, 6, 0);
        adim(saat, *m, 0, 6, 1);
        // Seat 0 becomes a bot only now, so the moves above stayed manual.
        oyuncular[0]->bot = true;
        // With a 2, pawn 0 can capture both pawns on 20 while pawn 1 can only step to 2; both
        // levels must take the capture.
        zarlariAyarla(m->rastgele, {2});
        ASSERT_TRUE(m->zarAt());
        ASSERT_EQ(m->hareketli(), (std::vector<int>{0, 1}));
        ASSERT_TRUE(kosulaKadar(saat, [&] { return !m->zarAtildi(); }));
        EXPECT_EQ(m->piyon()[0], (LudoGorunumu::Piyonlar{20, 0, -1, -1})) << "level " << seviye;
        EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1 2 piyon yedi!"));
    }
}

TEST(LudoMotoru, StateMapAddsColoursPawnsDieAndMovablePawns)
{
    SanalSaat saat;
    auto m = carkiSecen<LudoMotoru>(0, AyarHaritasi{}, testOyunculari({false, false, false}));
    // ks holds the seats' colours, p every seat's four pawns in seat order, z the die, za whether
    // it was rolled, and h the movable pawns.
    EXPECT_EQ(oyunAnahtarlari(*m),
              R"({"ks":[0,1,2],"p":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"z":0,"za":false,"h":[]})");
    adim(saat, *m, 0, 6, 2);
    zarlariAyarla(m->rastgele, {6});
    // Pawn 2 entered on the first 6, so the seat rolls again, and a second 6 offers all four
    // pawns.
    ASSERT_TRUE(m->zarAt());
    EXPECT_EQ(oyunAnahtarlari(*m),
              R"({"ks":[0,1,2],"p":[-1,-1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1],"z":6,"za":true,"h":[0,1,2,3]})");
}

/*
 * Tests the sea-battle engine AmiralMotoru: fleet validation, placement on shared and own devices,
 * shot rules and scoring, time-outs, the state map and long bot marathons. Each sea is ten by ten,
 * cell row × 10 + column, and each cell reads 0 unshot, 1 miss, 2 hit or 3 sunk. Most tests build
 * an engine on a SanalSaat virtual clock and advance it to fire timers. They compare durumJson
 * text before and after a refused call to show that nothing changed. AmiralDenetci hooks the
 * engine's change listener and checks each change of a bot game against the snapshot taken before
 * it.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/amiral_motoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

namespace {

// Key of the placement-time setting, in seconds: the value 30 used below gives a 30 000 ms timer.
const QString yerlesim = QStringLiteral("yerlesim");

// Ships along rows 0, 2, 4, 6 and 8 from column 0: 0-4, 20-23, 40-42, 60-62, 80-81.
const AmiralFilosu satirFilosu{{0, 1, 2, 3, 4}, {20, 21, 22, 23}, {40, 41, 42}, {60, 61, 62}, {80, 81}};
// The same ships down columns 9, 7, 5, 3, 1 from row 0.
const AmiralFilosu sutunFilosu{{9, 19, 29, 39, 49}, {7, 17, 27, 37}, {5, 15, 25}, {3, 13, 23}, {1, 11}};

// Flattens a fleet into its cells, ship by ship. For satirFilosu that gives 17 cells, the count
// that a fully sunk sea shows.
std::vector<int> hucreler(const AmiralFilosu& filo)
{
    std::vector<int> liste;
    for (const auto& gemi : filo)
        liste.insert(liste.end(), gemi.begin(), gemi.end());
    return liste;
}

// A free cell of a fleet's sea that holds no ship.
int bosHucre(const AmiralFilosu& filo, const std::vector<int>& atis)
{
    // Scans cells in index order and returns the first one that is neither shot nor part of the
    // fleet, or -1 when none is left. For sutunFilosu on an unshot sea that is cell 0.
    const auto dolu = hucreler(filo);
    for (int c = 0; c < 100; ++c) {
        if (atis[c] == 0 && std::find(dolu.begin(), dolu.end(), c) == dolu.end())
            return c;
    }
    return -1;
}

// Humans place the given fleets; engines are made until the wheel after the
// placement stops at the wanted seat, which then shoots first.
std::unique_ptr<AmiralMotoru> yerlesmisOyun(const std::vector<AmiralFilosu>& filolar, int ilk)
{
    // Loops until the wheel, started once every human fleet is in, lands on ilk. ilk must be a
    // seat the wheel can pick, or the loop never returns.
    for (;;) {
        auto m = std::make_unique<AmiralMotoru>(AyarHaritasi{},
                                                testOyunculari(std::vector<bool>(filolar.size(), false)));
        for (int i = 0; i < static_cast<int>(filolar.size()); ++i)
            EXPECT_EQ(m->filoKoy(i, amiralFiloJson(filolar[i])), std::nullopt);
        if (m->carkH() == ilk) {
            // Ending the wheel by hand hands the first turn to ilk without waiting for the wheel's
            // timer.
            m->carkBitir();
            return m;
        }
    }
}

// Checks every change of a bot game: shots only add, one cell at a time, at
// a seat that is not the shooter; points follow the shot (1, +3 for a sunk
// ship, +5 for the last one); ships left match the sunk cells. "Orta" and
// "Zor" bots shoot beside a hit when the chosen sea has a free cell there,
// and "Zor" otherwise on a chequer cell while one is free.
class AmiralDenetci {
public:
    // Snapshots the shots, points, turn and shots left at construction, then registers denetle as
    // the change listener. Each change is then compared with the state just before it.
    explicit AmiralDenetci(AmiralMotoru& m)
        : _m(m)
        , _atis(m.atis())
        , _puan(m.puan())
        , _sira(m.sira())
        , _hak(m.hak())
    {
        m.dinle(&m, [this] { denetle(); });
    }

    void denetle()
    {
        // A cell may only go from 0 to a miss, a hit or a sunk cell, or from a hit to a sunk cell.
        // A sinking rewrites the ship's earlier hits from 2 to 3 in the same change as the shot
        // itself.
        const int n = static_cast<int>(_atis.size());
        int yeni = 0;
        for (int s = 0; s < n; ++s) {
            for (int c = 0; c < 100; ++c) {
                const int once = _atis[s][c];
                const int simdi = _m.atis()[s][c];
                if (once == simdi)
                    continue;
                EXPECT_TRUE((once == 0 && (simdi == 1 || simdi == 2 || simdi == 3)) || (once == 2 && simdi == 3));
                // A cell leaving 0 is the new shot. _sira and _hak still hold the values from
                // before the change, so the shooter is _sira, and the sea it shot at must still
                // have had a shot left.
                if (once == 0) {
                    ++yeni;
                    EXPECT_NE(s, _sira) << "a shot at one's own sea";
                    EXPECT_GT(_hak[s], 0) << "a shot without a shot left";
                    // An automatic shot at time-out follows no bot level, so the aim checks are
                    // skipped for it.
                    if (!_m.mesaj().endsWith(QStringLiteral("süre doldu, otomatik atış.")))
                        atisDenetle(s, c);
                }
            }
        }
        // Each change carries at most one new shot.
        ASSERT_LE(yeni, 1);
        for (int s = 0; s < n; ++s) {
            // Only the shooter's points may move: by 0 for a miss, 1 for a hit, 4 for a sinking (1
            // + 3) or 9 for the last ship (1 + 3 + 5).
            const int fark = _m.puan()[s] - _puan[s];
            if (s == _sira && yeni == 1)
                EXPECT_TRUE(fark == 0 || fark == 1 || fark == 4 || fark == 9) << fark;
            else
                EXPECT_EQ(fark, 0);
            const auto& deniz = _m.atis()[s];
            EXPECT_GE(_m.kalanGemi()[s], 0);
            // 17 is the fleet's total size: 5 + 4 + 3 + 3 + 2.
            if (_m.kalanGemi()[s] == 0) {
                EXPECT_EQ(std::count(deniz.begin(), deniz.end(), 3), 17) << "an eliminated sea shows every ship sunk";
            }
        }
        // Refreshed last, so the next change is measured against this one.
        _atis = _m.atis();
        _puan = _m.puan();
        _sira = _m.sira();
        _hak = _m.hak();
    }

    void sonuDenetle() const
    {
        // At the end at most one seat still has ships. The top two places in siralama decide
        // between the draw message and the winner's name.
        EXPECT_LE(std::count_if(_m.kalanGemi().begin(), _m.kalanGemi().end(), [](int k) { return k > 0; }), 1);
        const auto sira = _m.siralama();
        if (_m.puan()[sira[0]] == _m.puan()[sira[1]])
            EXPECT_EQ(_m.mesaj(), QStringLiteral("Berabere!"));
        else
            EXPECT_EQ(_m.mesaj(), _m.oyuncular()[sira[0]]->ad + QStringLiteral(" kazandı!"));
    }

private:
    static bool yaraliKomsu(const std::vector<int>& deniz, int c)
    {
        // True when any in-bounds orthogonal neighbour of c is a hit that is not yet sunk. For c =
        // 40 the neighbours checked are 30, 50 and 41; column -1 is dropped.
        const int r = c / 10;
        const int k = c % 10;
        const int komsular[4][2] = {{r - 1, k}, {r + 1, k}, {r, k - 1}, {r, k + 1}};
        return std::any_of(std::begin(komsular), std::end(komsular), [&](const int* rk) {
            return rk[0] >= 0 && rk[0] <= 9 && rk[1] >= 0 && rk[1] <= 9 && deniz[rk[0] * 10 + rk[1]] == 2;
        });
    }

    void atisDenetle(int s, int c)
    {
        // The level comes from the engine's bot setting, 1 when unset. Level 0 has no aim rule
        // checked here.
        const int seviye = _m.ayarlar.deger(bot).value_or(1);
        if (seviye == 0)
            return;
        const int n = static_cast<int>(_atis.size());
        bool yaraliHedefVar = false;
        // If any sea still open to the shooter holds an unsunk hit, the sea the bot chose must
        // hold one too.
        for (int h = 0; h < n; ++h) {
            if (h != _sira && _hak[h] > 0 && std::count(_atis[h].begin(), _atis[h].end(), 2) > 0)
                yaraliHedefVar = true;
        }
        // This is the snapshot from before the shot, the sea as the bot saw it when it chose.
        const auto& deniz = _atis[s];
        if (yaraliHedefVar) {
            EXPECT_GT(std::count(deniz.begin(), deniz.end(), 2), 0) << "a bot prefers a sea with a hit";
        }
        bool komsuVar = false;
        // If any free cell of the chosen sea touches an unsunk hit, the shot must touch one as
        // well.
        for (int i = 0; i < 100; ++i) {
            if (deniz[i] == 0 && yaraliKomsu(deniz, i))
                komsuVar = true;
        }
        if (komsuVar) {
            EXPECT_TRUE(yaraliKomsu(deniz, c)) << "a bot shoots beside a hit";
        } else if (seviye == 2) {
            // Otherwise level 2 keeps to cells whose row plus column is even, while such a free
            // cell remains. Cell 42 gives 4 + 2 = 6 and qualifies; cell 43 does not.
            bool damaVar = false;
            for (int i = 0; i < 100; ++i)
                damaVar = damaVar || (deniz[i] == 0 && (i / 10 + i % 10) % 2 == 0);
            if (damaVar) {
                EXPECT_EQ((c / 10 + c % 10) % 2, 0) << "Zor searches on the chequer";
            }
        }
    }

    AmiralMotoru& _m;
    // Engine state as of the last change seen; _sira is the seat whose turn it was then.
    std::vector<std::vector<int>> _atis;
    std::vector<int> _puan;
    int _sira;
    std::vector<int> _hak;
};

}  // namespace

TEST(AmiralMaratonu, BotGamesOfTwoToFourSeatsKeepTheRules)
{
    SanalSaat saat;
    std::array<long, 2> zorKolay{};  // points of Zor and of Kolay when they meet two-handed
    for (int koltuk = 2; koltuk <= 4; ++koltuk) {
        for (int oyun = 0; oyun < maratonOyunSayisi(1000); ++oyun) {
            AmiralMotoru m({}, testOyunculari(std::vector<bool>(koltuk, true)));
            ASSERT_FALSE(m.yerlesim()) << "bots place their fleets at once";
            std::vector<int> seviye;
            // Levels rotate with the game number, so each seat meets each level. Game 2 with two
            // seats gives {2, 0}, and game 1 with three seats gives {1, 2, 0}.
            for (int s = 0; s < koltuk; ++s)
                seviye.push_back((oyun + s) % 3);
            // Attached before any level is set, so every change from here on is checked.
            AmiralDenetci denetci(m);
            seviyeleriDagit(m, seviye);
            // atisDenetle reads this setting, so its aim checks use the level of the seat the
            // wheel picked.
            m.ayarlar.ayarla(bot, seviye[m.carkH()]);
            ASSERT_TRUE(sonunaKadarOyna(saat, m)) << koltuk << " seats, game " << oyun;
            denetci.sonuDenetle();
            EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "no timer is left";
            // Stops at the first game with a failure and names its size and number.
            ASSERT_FALSE(HasFailure()) << koltuk << " seats, game " << oyun;
            // Only two-seat games with levels 0 and 2 count. Under the rotation above these are
            // the games whose number leaves 2 when divided by 3, with Zor in seat 0.
            if (koltuk == 2 && seviye[0] != seviye[1] && seviye[0] + seviye[1] == 2) {
                const int zor = seviye[0] == 2 ? 0 : 1;
                zorKolay[0] += m.puan()[zor];
                zorKolay[1] += m.puan()[1 - zor];
            }
        }
    }
    EXPECT_GT(zorKolay[0], zorKolay[1]) << "Zor outscores Kolay";
}

TEST(AmiralMaratonu, RandomFleetsMarathonEveryFleetPassesTheCheck)
{
    Rastgele rastgele;
    // Each random fleet must pass the same validation as a placed fleet and hold five sorted ships
    // of 5, 4, 3, 3 and 2 cells, in that order.
    for (int i = 0; i < maratonOyunSayisi(100'000); ++i) {
        const AmiralFilosu filo = amiralRastgeleFilo(rastgele);
        ASSERT_EQ(amiralFiloHata(amiralFiloJson(filo)), std::nullopt) << jsonYaz(amiralFiloJson(filo));
        ASSERT_EQ(filo.size(), 5u);
        for (std::size_t g = 0; g < 5; ++g) {
            ASSERT_EQ(filo[g].size(), (std::array<std::size_t, 5>{5, 4, 3, 3, 2}[g]));
            ASSERT_TRUE(std::is_sorted(filo[g].begin(), filo[g].end()));
        }
    }
}

TEST(AmiralMotoru, FleetFaultsAreNamedInOrder)
{
    const Json iyi = amiralFiloJson(satirFilosu);
    // Copies the valid fleet with ship g replaced, so each row below carries a single fault.
    const auto gemiyle = [&](std::size_t g, Json gemi) {
        Json filo = iyi;
        filo[g] = std::move(gemi);
        return filo;
    };
    struct Durum {
        const char* ad;
        Json filo;
        const char* hata;
    };
    // The rows cover, in order: a list of five ships; each ship a non-empty list; each cell a
    // whole number from 0 to 99, 81.0 included; sizes 5, 4, 3, 3, 2 in any order; cells in one row
    // or column; no gap or repeat; no cell shared. Cells 8, 9, 10 are not straight, because 10
    // begins row 1.
    const Durum durumlar[] = {
        {"a valid fleet", iyi, nullptr},
        {"ships in any order of their cells", amiralFiloJson({{4, 2, 0, 1, 3}, {23, 20, 22, 21}, {42, 40, 41}, {62, 60, 61}, {81, 80}}), nullptr},
        {"ships in any order", amiralFiloJson({{80, 81}, {60, 61, 62}, {0, 1, 2, 3, 4}, {40, 41, 42}, {20, 21, 22, 23}}), nullptr},
        {"columns", amiralFiloJson(sutunFilosu), nullptr},
        {"four ships", Json::array({iyi[0], iyi[1], iyi[2], iyi[3]}), "Beş gemi gerekir."},
        {"six ships", Json::array({iyi[0], iyi[1], iyi[2], iyi[3], iyi[4], Json::array({90, 91})}), "Beş gemi gerekir."},
        {"no list", Json::object({{"0", iyi[0]}}), "Beş gemi gerekir."},
        {"a text", "filo", "Beş gemi gerekir."},
        {"nothing", nullptr, "Beş gemi gerekir."},
        {"an empty ship", gemiyle(4, Json::array()), "Geçersiz gemi."},
        {"a ship that is a number", gemiyle(4, 80), "Geçersiz gemi."},
        {"cell 100", gemiyle(4, Json::array({99, 100})), "Geçersiz kare."},
        {"cell -1", gemiyle(4, Json::array({-1, 0})), "Geçersiz kare."},
        {"cell 2.5", gemiyle(4, Json::array({81, 2.5})), "Geçersiz kare."},
        {"cell 81.0", gemiyle(4, Json::array({80, 81.0})), nullptr},
        {"cell 99.5", gemiyle(4, Json::array({99.5, 99})), "Geçersiz kare."},
        {"cell 1e20", gemiyle(4, Json::array({80, 1e20})), "Geçersiz kare."},
        {"a huge unsigned cell", gemiyle(4, Json::array({80, std::uint64_t{18446744073709551615ULL}})), "Geçersiz kare."},
        {"cell as text", gemiyle(4, Json::array({80, "81"})), "Geçersiz kare."},
        {"cell true", gemiyle(4, Json::array({80, true})), "Geçersiz kare."},
        {"cell null", gemiyle(4, Json::array({80, nullptr})), "Geçersiz kare."},
        {"a nested cell", gemiyle(4, Json::array({80, Json::array({81})})), "Geçersiz kare."},
        {"three ships of three", gemiyle(4, Json::array({84, 85, 86})), "Gemi boyları uymuyor."},
        {"a ship of six", gemiyle(0, Json::array({0, 1, 2, 3, 4, 5})), "Gemi boyları uymuyor."},
        {"cells 8, 9, 10", gemiyle(2, Json::array({8, 9, 10})), "Gemi düz olmalı."},
        {"a bent ship", gemiyle(2, Json::array({40, 41, 51})), "Gemi düz olmalı."},
        {"cells 11, 13, 15", gemiyle(2, Json::array({11, 13, 15})), "Gemi bitişik olmalı."},
        {"a repeated cell", gemiyle(4, Json::array({80, 80})), "Gemi bitişik olmalı."},
        {"two ships sharing a cell", gemiyle(4, Json::array({41, 51})), "Gemiler üst üste olamaz."},
    };
    for (const auto& d : durumlar) {
        const auto hata = amiralFiloHata(d.filo);
        if (d.hata)
            EXPECT_EQ(hata, QString::fromUtf8(d.hata)) << d.ad;
        else
            EXPECT_EQ(hata, std::nullopt) << d.ad;
    }
}

TEST(AmiralMotoru, PlacementRefusalsChangeNothing)
{
    SanalSaat saat;
    // Seat 2 is a bot, so only its fleet is ready at the start.
    AmiralMotoru m({}, testOyunculari({false, false, true}));
    EXPECT_TRUE(m.yerlesim());
    EXPECT_TRUE(m.herkesEylem());
    EXPECT_EQ(m.hazir(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(m.mesaj(), QStringLiteral("Gemilerini yerleştir."));
    // A refusal returns its message and must leave the state text exactly as before.
    const auto reddedilir = [&](int kim, const Json& filo, const char* metin) {
        const std::string once = jsonYaz(m.durumJson());
        EXPECT_EQ(m.filoKoy(kim, filo), QString::fromUtf8(metin)) << kim;
        EXPECT_EQ(jsonYaz(m.durumJson()), once);
    };
    reddedilir(0, Json::array(), "Beş gemi gerekir.");
    reddedilir(2, amiralFiloJson(satirFilosu), "Zaten hazırsın.");
    reddedilir(3, amiralFiloJson(satirFilosu), "Zaten hazırsın.");
    // Seats outside the table, 3 and -1, get the same answer as a seat that is already ready.
    reddedilir(-1, amiralFiloJson(satirFilosu), "Zaten hazırsın.");
    EXPECT_FALSE(m.hamle(1, 0)) << "no shot during placement";

    // With no own seat set, filoGonder places for yerlestiren, the first human still placing, and
    // then moves on to the next one.
    EXPECT_EQ(m.yerlestiren(), 0) << "a shared device places the first human's fleet first";
    EXPECT_EQ(m.filoGonder(satirFilosu), std::nullopt);
    EXPECT_EQ(m.mesaj(), QStringLiteral("Oyuncu 1 hazır."));
    EXPECT_EQ(m.yerlestiren(), 1);
    EXPECT_FALSE(AmiralGorunumu::benimFilom) << "a shared device keeps no own fleet";
    reddedilir(0, amiralFiloJson(sutunFilosu), "Zaten hazırsın.");
    // The last human fleet ends placement and starts the wheel, and no seat is placing any more.
    EXPECT_EQ(m.filoKoy(1, amiralFiloJson(sutunFilosu)), std::nullopt);
    EXPECT_FALSE(m.yerlesim());
    EXPECT_FALSE(m.herkesEylem());
    EXPECT_TRUE(m.carkAktif());
    EXPECT_EQ(m.yerlestiren(), -1);
    reddedilir(0, amiralFiloJson(satirFilosu), "Yerleştirme bitti.");
    EXPECT_EQ(m.filoGonder(satirFilosu), QStringLiteral("Yerleştirme bitti."));
}

TEST(AmiralMotoru, OwnFleetSlotHoldsOnlyTheFleetThisDevicePlaced)
{
    SanalSaat saat;
    // The slot is static. It is filled first to show that construction empties it, and reset at
    // the end so no other test sees it.
    AmiralGorunumu::benimFilom = satirFilosu;
    {
        AmiralMotoru m({}, testOyunculari({false, false}));
        EXPECT_FALSE(AmiralGorunumu::benimFilom) << "a new game empties the slot";
        // With an own seat, filoGonder places for that seat and keeps its fleet in the slot.
        m.yerelKoltuk = 0;
        EXPECT_EQ(m.ben(), 0);
        EXPECT_EQ(m.filoGonder(sutunFilosu), std::nullopt);
        EXPECT_EQ(AmiralGorunumu::benimFilom, sutunFilosu);
        EXPECT_EQ(m.yerlestiren(), -1) << "the own seat has placed";
        // 120 s runs out the placement time, and seat 1 is given a drawn fleet.
        saat.ilerlet(120'000);
        EXPECT_FALSE(m.yerlesim());
        EXPECT_EQ(AmiralGorunumu::benimFilom, sutunFilosu) << "another seat's random fleet stays out";
    }
    {
        // With a 30 s placement time, the timer fires at exactly 30 000 ms and not one millisecond
        // before.
        AmiralMotoru m(AyarHaritasi{{yerlesim, 30}}, testOyunculari({false, false}));
        m.yerelKoltuk = 0;
        EXPECT_EQ(m.filoKoy(1, amiralFiloJson(satirFilosu)), std::nullopt);
        EXPECT_FALSE(AmiralGorunumu::benimFilom) << "a joined seat's fleet is not this device's";
        saat.ilerlet(29'999);
        EXPECT_TRUE(m.yerlesim());
        saat.ilerlet(1);
        EXPECT_FALSE(m.yerlesim());
        EXPECT_TRUE(m.carkAktif());
        EXPECT_EQ(m.mesaj(), QString()) << "the wheel empties the status line";
        EXPECT_FALSE(AmiralGorunumu::benimFilom)
            << "a fleet drawn at the time-out is shown on no device, the host's own seat's neither";
    }
    AmiralGorunumu::benimFilom.reset();
}

TEST(AmiralMotoru, BotsOnlyGoStraightToTheWheel)
{
    SanalSaat saat;
    // All three seats are bots, so every fleet is in at construction.
    AmiralMotoru m({}, testOyunculari({true, true, true}));
    EXPECT_FALSE(m.yerlesim());
    EXPECT_TRUE(m.carkAktif());
    EXPECT_EQ(saat.bekleyenSayisi(), 1u) << "only the wheel waits: no placement timer";
}

TEST(AmiralMotoru, ATurnHasOneShotPerSeaAndHitsShootAgain)
{
    SanalSaat saat;
    auto m = yerlesmisOyun({satirFilosu, sutunFilosu, satirFilosu}, 0);
    // Seat 0 shoots first, with one shot at each other sea: hak is {0, 1, 1}.
    ASSERT_EQ(m->sira(), 0);
    EXPECT_EQ(m->hak(), (std::vector<int>{0, 1, 1}));
    const auto reddedilir = [&](int hedef, int hucre, const char* ne) {
        const std::string once = jsonYaz(m->durumJson());
        EXPECT_FALSE(m->hamle(hedef, hucre)) << ne;
        EXPECT_EQ(jsonYaz(m->durumJson()), once) << ne;
    };
    reddedilir(0, 50, "one's own sea");
    reddedilir(3, 50, "a seat beyond the table");
    reddedilir(1, 100, "cell 100");
    reddedilir(1, -1, "cell -1");

    // Cell 9 is part of seat 1's five-cell ship: the hit scores 1 and keeps the shot at that sea.
    ASSERT_TRUE(m->hamle(1, 9));
    EXPECT_EQ(m->atis()[1][9], 2);
    EXPECT_EQ(m->puan()[0], 1);
    EXPECT_EQ(m->mesaj(), QStringLiteral("İsabet! Aynı haritadan bir atış daha."));
    EXPECT_EQ(m->hak(), (std::vector<int>{0, 1, 1})) << "a hit keeps the shot";
    reddedilir(1, 9, "a cell already shot");
    ASSERT_TRUE(m->hamle(1, 0));
    EXPECT_EQ(m->atis()[1][0], 1);
    EXPECT_EQ(m->hak(), (std::vector<int>{0, 0, 1})) << "a miss uses the shot at that sea only";
    // son holds the last cell shot and sonHucre the seat shot at; the state map test shows the
    // same.
    EXPECT_EQ(m->son(), 0);
    EXPECT_EQ(m->sonHucre(), 1);
    reddedilir(1, 50, "a sea whose shot a miss used");
    EXPECT_EQ(m->sira(), 0);

    // Sinking the two-cell ship of seat 2: +1, then +1 +3.
    ASSERT_TRUE(m->hamle(2, 80));
    ASSERT_TRUE(m->hamle(2, 81));
    EXPECT_EQ(m->atis()[2][80], 3);
    EXPECT_EQ(m->atis()[2][81], 3);
    EXPECT_EQ(m->kalanGemi()[2], 4);
    // Points so far: 1 for cell 9, 1 for cell 80, then 1 + 3 for cell 81, which sinks the ship.
    EXPECT_EQ(m->puan()[0], 1 + 1 + 4);
    EXPECT_EQ(m->mesaj(), QStringLiteral("Gemi battı! +3"));
    // Cell 99 is free in satirFilosu. This miss spends seat 0's last shot, so the turn passes to
    // seat 1.
    ASSERT_TRUE(m->hamle(2, 99));
    EXPECT_EQ(m->sira(), 1) << "the turn passes once every shot is used";
    EXPECT_EQ(m->hak(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(m->mesaj(), QString());
}

TEST(AmiralMotoru, TheLastShipEarnsNineAndEqualTopScoresAreADraw)
{
    SanalSaat saat;
    // Seat 0 sinks all of seat 2 in one turn and misses seat 1; seat 1 then
    // sinks all of seat 0: 37 points each.
    auto m = yerlesmisOyun({satirFilosu, sutunFilosu, satirFilosu}, 0);
    // Seat 0 earns 17 for the hits, 3 for each of five ships and 5 for the last: 17 + 15 + 5 = 37.
    const auto hepsi = hucreler(satirFilosu);
    for (std::size_t i = 0; i < hepsi.size(); ++i) {
        const int once = m->puan()[0];
        ASSERT_TRUE(m->hamle(2, hepsi[i]));
        if (i + 1 == hepsi.size()) {
            EXPECT_EQ(m->puan()[0] - once, 9) << "1 + 3 + 5";
            EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 3 elendi! +5"));
            EXPECT_EQ(m->hak()[2], 0);
            EXPECT_EQ(m->kalanGemi()[2], 0);
        }
    }
    EXPECT_EQ(m->puan()[0], 37);
    const std::string once = jsonYaz(m->durumJson());
    EXPECT_FALSE(m->hamle(2, 99)) << "an eliminated seat's sea";
    EXPECT_EQ(jsonYaz(m->durumJson()), once);
    // A miss at seat 1's first free empty cell ends seat 0's turn.
    ASSERT_TRUE(m->hamle(1, bosHucre(sutunFilosu, m->atis()[1])));
    ASSERT_EQ(m->sira(), 1);
    EXPECT_EQ(m->hak(), (std::vector<int>{1, 0, 0})) << "an eliminated seat is no target";
    // Seat 1 sinks all of seat 0's fleet. That ends the game with only seat 1 holding ships, and
    // its 37 ties seat 0's.
    for (const int c : hepsi)
        ASSERT_TRUE(m->hamle(0, c));
    EXPECT_TRUE(m->bitti());
    EXPECT_EQ(m->puan(), (std::vector<int>{37, 37, 0}));
    EXPECT_EQ(m->mesaj(), QStringLiteral("Berabere!"));
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(AmiralMotoru, ATimeOutShootsForTheShooter)
{
    SanalSaat saat;
    // The automatic shot may hit or miss, so twenty fresh games give each outcome a chance to be
    // checked.
    for (int deneme = 0; deneme < 20; ++deneme) {
        auto m = yerlesmisOyun({satirFilosu, sutunFilosu}, 0);
        // sure is in seconds and the clock in milliseconds: nothing is shot at 24 999 ms, and one
        // cell is shot at 25 000.
        EXPECT_EQ(m->sure(), 25);
        saat.ilerlet(24'999);
        EXPECT_EQ(std::count(m->atis()[1].begin(), m->atis()[1].end(), 0), 100);
        saat.ilerlet(1);
        const auto& deniz = m->atis()[1];
        EXPECT_EQ(std::count(deniz.begin(), deniz.end(), 0), 99) << "one shot at the only opponent";
        if (std::count(deniz.begin(), deniz.end(), 1) == 1) {
            EXPECT_EQ(m->mesaj(), QStringLiteral("Oyuncu 1: süre doldu, otomatik atış."));
            EXPECT_EQ(m->sira(), 1);
        } else {
            EXPECT_EQ(m->mesaj(), QStringLiteral("İsabet! Aynı haritadan bir atış daha."));
            EXPECT_EQ(m->sira(), 0);
        }
        // Disposed so that its timers stay out of the next game's clock advances; a disposed
        // engine leaves no timer pending.
        m->dispose();
    }
}

TEST(AmiralMotoru, StateMapHoldsEverySeaButNoFleet)
{
    SanalSaat saat;
    AmiralMotoru m({}, testOyunculari({false, false, false}));
    durumBicimi(m, {"a", "kg", "hak", "hz", "yr", "son", "sh"});
    Json oyun = oyunKismi(m);
    // Three seas of 100 cells in one flat list, with seat s's cell c at s × 100 + c.
    EXPECT_EQ(oyun["a"].size(), 300u);
    EXPECT_TRUE(oyun["yr"].is_boolean());
    EXPECT_EQ(oyun["yr"], Json(true));
    // Before placement no seat is ready, no shot has a cell or a seat (-1), and each seat has five
    // ships.
    EXPECT_EQ(oyun["hz"], Json::array({0, 0, 0}));
    EXPECT_EQ(oyun["son"], -1);
    EXPECT_EQ(oyun["sh"], -1);
    EXPECT_EQ(oyun["kg"], Json::array({5, 5, 5}));
    EXPECT_EQ(m.durumJson()["ys"], 0) << "the common wrong-answer counter stays a number";
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(m.filoKoy(i, amiralFiloJson(satirFilosu)), std::nullopt);
    m.carkBitir();
    const int hedef = (m.sira() + 1) % 3;
    ASSERT_TRUE(m.hamle(hedef, 42));
    oyun = oyunKismi(m);
    EXPECT_EQ(oyun["a"][hedef * 100 + 42], 2);
    EXPECT_EQ(oyun["son"], 42);
    EXPECT_EQ(oyun["sh"], hedef);
    EXPECT_EQ(oyun["hz"], Json::array({1, 1, 1}));
    EXPECT_EQ(oyun["yr"], Json(false));
    // The first ship of satirFilosu, written as a list, must appear nowhere in the state text.
    EXPECT_EQ(jsonYaz(m.durumJson()).find("[0,1,2,3,4]"), std::string::npos) << "no fleet travels";
}

TEST(AmiralMotoru, AFleetArrivingAfterDisposeWakesNoTimer)
{
    SanalSaat saat;
    // Seat 1 is a bot and ready at once, so only seat 0's fleet is outstanding.
    AmiralMotoru m({}, testOyunculari({false, true}));
    m.dispose();
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    // The fleet is still accepted, but starting the wheel would add a timer.
    EXPECT_EQ(m.filoKoy(0, amiralFiloJson(satirFilosu)), std::nullopt);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u) << "the wheel does not start on a disposed engine";
}

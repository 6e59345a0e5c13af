/*
 * Runs the same three typed tests on each of the Dama, Mangala and Değirmen engines. The first
 * test checks that a wrong player count throws a logic_error with that engine's exact message. The
 * second checks that games with two idle seats end through time-outs. The third checks that
 * dispose leaves the engine silent and its state unchanged. The Oyun trait holds each engine's
 * expected message. Each test creates a SanalSaat before building the engine, and the engine's
 * timers are pending on that clock.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The primary template is declared but never defined, so any engine added to IkiKisilikMotorlar
// without its own Oyun specialization fails to compile.
template <typename Motor>
struct Oyun;
template <>
struct Oyun<DamaMotoru> {
    static constexpr const char* sayiHatasi = "Dama tam 2 oyuncuyla oynanır.";
};
template <>
struct Oyun<MangalaMotoru> {
    static constexpr const char* sayiHatasi = "Mangala tam 2 oyuncuyla oynanır.";
};
template <>
struct Oyun<DegirmenMotoru> {
    static constexpr const char* sayiHatasi = "Değirmen tam 2 oyuncuyla oynanır.";
};

}  // namespace

template <typename Motor>
class IkiKisilikMotor : public testing::Test {};

using IkiKisilikMotorlar = testing::Types<DamaMotoru, MangalaMotoru, DegirmenMotoru>;
TYPED_TEST_SUITE(IkiKisilikMotor, IkiKisilikMotorlar);

TYPED_TEST(IkiKisilikMotor, NeedsExactlyTwoPlayers)
{
    SanalSaat saat;
    // The counts 0, 1 and 3 cover an empty table, too few seats and too many. An exception of a
    // type other than logic_error is not caught here and fails the test.
    for (const std::size_t n : {0u, 1u, 3u}) {
        try {
            TypeParam m({}, testOyunculari(std::vector<bool>(n, false)));
            ADD_FAILURE() << n << " players accepted";
        } catch (const std::logic_error& hata) {
            // EXPECT_STREQ compares the whole text, so the engine's message must match the trait
            // letter for letter.
            EXPECT_STREQ(hata.what(), Oyun<TypeParam>::sayiHatasi);
        }
    }
}

// Two seated players who never act: every time-out plays for the player to
// move and ends the turn, so the game goes on to its end and the timer never
// rests at 0 while the game runs.
TYPED_TEST(IkiKisilikMotor, AbsentPlayersGamesEndThroughTimeOuts)
{
    SanalSaat saat;
    for (int oyun = 0; oyun < 10; ++oyun) {
        TypeParam m(AyarHaritasi{{QStringLiteral("sure"), 10}}, testOyunculari({false, false}));
        int duranSaat = 0;
        // Counts each notification that arrives while the game runs, no çark is active and kalan
        // is 0, which is the stopped-timer state this test forbids.
        m.dinle(&m, [&] { duranSaat += !m.bitti() && !m.carkAktif() && m.kalan() == 0; });
        // The third argument is 24 × 3600 × 1000 = 86,400,000, which gives idle games a very large
        // limit before the helper gives up.
        ASSERT_TRUE(sonunaKadarOyna(saat, m, 24 * 3600 * 1000)) << "game " << oyun;
        EXPECT_EQ(duranSaat, 0) << "game " << oyun;
        EXPECT_FALSE(m.mesaj().isEmpty());
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
    }
}

TYPED_TEST(IkiKisilikMotor, DisposeWhileABotWaitsStopsEverything)
{
    SanalSaat saat;
    TypeParam m({}, testOyunculari({true, true}));
    // carkBitir is called before the snapshot, so the state compared after dispose is the one that
    // follows it.
    m.carkBitir();
    const std::string once = jsonYaz(m.durumJson());
    int bildirim = 0;
    m.dinle(&m, [&] { ++bildirim; });
    m.dispose();
    // Advancing 60,000 ms lets any timer still held by the engine fire; after dispose none may
    // notify or change the JSON state.
    saat.ilerlet(60'000);
    EXPECT_EQ(bildirim, 0);
    EXPECT_EQ(jsonYaz(m.durumJson()), once);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

/*
 * Drives the ZarKilit singleton through tables of calls and checks, after every call, how many
 * notifications a listener has heard and whether the lock reads busy (mesgul) and closed (kapali).
 * Each case starts and ends with sifirla, so state in the shared instance does not carry between
 * cases. The tables expect a notification only when the lock goes between empty and held, a shown
 * banner to close the lock without making it busy, sifirla to empty it silently, and a change made
 * with the third argument true to be heard only after a 16 ms frame of the virtual clock.
 */
#include "altyapi/sanal_saat.h"
#include "tema/ogeler/zar_kilit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One call on the lock and what must hold right after it.
struct Adim {
    // kare advances the virtual clock 16 ms and sifirla takes no argument, so both ignore sahip
    // and deger; deger is the busy flag for the two ayarla kinds and the shown flag for bant.
    enum Islem { ayarla, ayarlaInsa, bant, sifirla, kare } islem;
    int sahip;   // owner number for ayarla
    bool deger;  // busy, or banner shown
    int bildirim;  // notifications heard so far
    bool mesgul;
    bool kapali;
};

struct Senaryo {
    std::string ad;
    std::vector<Adim> adimlar;
};

class ZarKilitTest : public ::testing::TestWithParam<Senaryo> {
protected:
    void SetUp() override { ZarKilit::ben().sifirla(); }
    void TearDown() override { ZarKilit::ben().sifirla(); }
};

TEST_P(ZarKilitTest, BildirimlerYalnizBosDoluGecisinde)
{
    SanalSaat saat;
    ZarKilit& kilit = ZarKilit::ben();
    // Owners are told apart only by address; the array is never read, so three distinct addresses
    // cover sahip 0 to 2.
    int sahipler[3];
    int bildirim = 0;
    QObject dinleyici;
    kilit.dinle(&dinleyici, [&] { ++bildirim; });

    int i = 0;
    // The expected columns are checked after every step, not only at the end, so a notification
    // sent one step early or late fails at that step.
    for (const Adim& a : GetParam().adimlar) {
        switch (a.islem) {
        case Adim::ayarla: kilit.mesgulAyarla(&sahipler[a.sahip], a.deger); break;
        case Adim::ayarlaInsa: kilit.mesgulAyarla(&sahipler[a.sahip], a.deger, true); break;
        case Adim::bant: kilit.bandiAyarla(a.deger); break;
        case Adim::sifirla: kilit.sifirla(); break;
        case Adim::kare: saat.ilerlet(16); break;
        }
        EXPECT_EQ(bildirim, a.bildirim) << "adım " << i;
        EXPECT_EQ(kilit.mesgul(), a.mesgul) << "adım " << i;
        EXPECT_EQ(kilit.kapali(), a.kapali) << "adım " << i;
        ++i;
    }
}

using A = Adim;
// The last argument names each instance after its scenario, so a failure reads as
// Tablolar/ZarKilitTest.SifirlaSessizceBosaltir and the like.
INSTANTIATE_TEST_SUITE_P(
    Tablolar, ZarKilitTest,
    ::testing::Values(
        Senaryo{"AyniSahipIkiKezTekBirakma",
                {{A::ayarla, 0, true, 1, true, true}, {A::ayarla, 0, true, 1, true, true},
                 {A::ayarla, 0, false, 2, false, false}}},
        Senaryo{"IkiSahipIlkBirakmaSessiz",
                {{A::ayarla, 0, true, 1, true, true}, {A::ayarla, 1, true, 1, true, true},
                 {A::ayarla, 0, false, 1, true, true}, {A::ayarla, 1, false, 2, false, false}}},
        Senaryo{"KayitsizSahipBirakmaHicbirSeyDegistirmez",
                {{A::ayarla, 2, false, 0, false, false}, {A::ayarla, 0, true, 1, true, true},
                 {A::ayarla, 2, false, 1, true, true}}},
        Senaryo{"BantAyniDegerdeSessiz",
                {{A::bant, 0, false, 0, false, false}, {A::bant, 0, true, 1, false, true},
                 {A::bant, 0, true, 1, false, true}, {A::bant, 0, false, 2, false, false}}},
        Senaryo{"SifirlaSessizceBosaltir",
                {{A::ayarla, 0, true, 1, true, true}, {A::bant, 0, true, 2, true, true},
                 {A::sifirla, 0, false, 2, false, false}, {A::ayarla, 0, false, 2, false, false}}},
        Senaryo{"InsaSirasindaDegisimKaredenSonraDuyulur",
                {{A::ayarlaInsa, 0, true, 0, true, true}, {A::kare, 0, false, 1, true, true}}},
        Senaryo{"InsaSirasindaGeriDonenDegisimDeDuyulur",
                {{A::ayarlaInsa, 0, true, 0, true, true}, {A::ayarlaInsa, 0, false, 0, false, false},
                 {A::kare, 0, false, 2, false, false}}},
        Senaryo{"InsaBirakmasiDaErtelenir",
                {{A::ayarla, 0, true, 1, true, true}, {A::ayarlaInsa, 0, false, 1, false, false},
                 {A::kare, 0, false, 2, false, false}}}),
    [](const auto& bilgi) { return bilgi.param.ad; });

// bantBekliyor is a plain public field: a pending banner must not close the lock, yet sifirla
// clears it, and ben() hands back the same object every time.
TEST(ZarKilitBant, BekleyenBantKapaliSaymazAmaEkranMesgulSayar)
{
    ZarKilit& kilit = ZarKilit::ben();
    kilit.sifirla();
    kilit.bantBekliyor = true;
    // The game screen installs the engines' hook as "banner shown or pending".
    const auto ekranMesgul = [&kilit] { return kilit.bantGosteriliyor() || kilit.bantBekliyor; };
    EXPECT_FALSE(kilit.kapali());
    EXPECT_TRUE(ekranMesgul());
    kilit.sifirla();
    EXPECT_FALSE(kilit.bantBekliyor);
    EXPECT_FALSE(ekranMesgul());
    EXPECT_EQ(&ZarKilit::ben(), &kilit);
}

}  // namespace

// The whole run over a recording platform: its order, the arguments, the
// exit codes and COM's balance.

#include "runner/cekirdek/kosucu.h"
#include "sahte_kosucu.h"

#include <gtest/gtest.h>

namespace {

// A closed window ends the run with 0, and each platform step happens once and in a fixed order.
TEST(Kosucu, PencereKapaninca0IleBiterSiraylaCalisir)
{
    Kayit kayit;
    SahtePlatform platform(kayit);
    platform.komutSatiri = {"a", "b"};
    // Runs inside the message loop. Closing the one visible window is what makes calistir return,
    // so the exit code comes from the close.
    platform.dongude = [&] {
        // The engine draws, the window shows, the user closes it.
        platform.gommesi.kareCiz();
        ASSERT_EQ(platform.sistem.gorunur.size(), 1u);
        platform.sistem.gonder(*platform.sistem.gorunur.begin(), pencere_mesaji::close);
    };

    EXPECT_EQ(kosucu::calistir(platform), 0);
    EXPECT_EQ(platform.gommesi.sonProje.argumanlar, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(platform.sistem.sonBaslik, u"kovirta");
    EXPECT_EQ(platform.sistem.sonYer, (PencereYeri{10, 10, 1280, 720}));
    // Each step must be recorded exactly once. Each must also come strictly after the one before
    // it, so COM is released last, after the window class is unregistered.
    const std::vector<std::string> sira = {"konsoluBagla", "comBaslat",    "pencereYap",     "mesajDongusu",
                                           "cikisGonder",  "sinifKaydiniSil", "comBitir"};
    for (std::size_t i = 0; i < sira.size(); ++i) {
        EXPECT_EQ(kayit.say(sira[i]), 1) << sira[i];
        if (i) {
            // Checking only neighbouring steps is enough, since the positions then rise along the
            // whole list.
            EXPECT_LT(kayit.sira(sira[i - 1]), kayit.sira(sira[i])) << sira[i];
        }
    }
    // No window object outlives the run.
    EXPECT_EQ(Win32Window::canliNesneSayisi(), 0);
}

TEST(Kosucu, CikisKoduVeComDengesi)
{
    // Each case sets whether COM starts, which embedding piece is missing and what the loop
    // returns, then gives the expected exit code.
    struct Durum {
        const char* ad;
        bool comAcilir;
        SahteGomme::Eksik eksik;
        bool donguSonucu;
        int kod;
    };
    for (const Durum& d : {
             // For example, gorunumYokComYok expects 1, no comBitir and no message loop.
             Durum{"tamam", true, SahteGomme::Eksik::hicbiri, true, 0},
             Durum{"comYok", false, SahteGomme::Eksik::hicbiri, true, 0},
             Durum{"gorunumYok", true, SahteGomme::Eksik::gorunum, true, 1},
             Durum{"gorunumYokComYok", false, SahteGomme::Eksik::gorunum, true, 1},
             Durum{"motorYok", true, SahteGomme::Eksik::motor, true, 1},
             Durum{"donguHatasi", true, SahteGomme::Eksik::hicbiri, false, 1},
         }) {
        SCOPED_TRACE(d.ad);
        Kayit kayit;
        SahtePlatform platform(kayit);
        platform.comAcilir = d.comAcilir;
        platform.gommesi.eksik = d.eksik;
        platform.donguSonucu = d.donguSonucu;

        EXPECT_EQ(kosucu::calistir(platform), d.kod);
        // COM is released exactly when it was taken, after the engine went.
        EXPECT_EQ(kayit.say("comBitir"), d.comAcilir ? 1 : 0);
        if (d.comAcilir) {
            EXPECT_LT(kayit.sira("pencereyiYokEt"), kayit.sira("comBitir"));
        }
        // No loop without a window.
        EXPECT_EQ(kayit.say("mesajDongusu"), d.eksik == SahteGomme::Eksik::hicbiri ? 1 : 0);
        // Nothing in these cases draws a frame, and the window is expected never to be shown.
        EXPECT_EQ(kayit.say("goster"), 0);
        // Every embedding object made is gone by the return, on the failure paths too.
        EXPECT_EQ(platform.gommesi.canli, 0);
        EXPECT_FALSE(Win32Window::sinifKayitli());
    }
}

}  // namespace

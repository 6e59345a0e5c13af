// The window objects' life cycle and the view host, over a recording system
// and embedding.

#include "runner/cekirdek/view_host_window.h"
#include "runner/eklentiler/kesif_eklentisi.h"
#include "runner/eklentiler/ses_eklentisi.h"
#include "sahte_kosucu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test gets its own fake system and embedding sharing one log. TearDown checks the
// process-wide object count and class registration, so a leaked window object or a class left
// registered fails the test that caused it.
class PencereYasami : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Every test leaves the process-wide state as it found it.
        EXPECT_EQ(Win32Window::canliNesneSayisi(), 0);
        EXPECT_FALSE(Win32Window::sinifKayitli());
    }

    std::unique_ptr<ViewHostWindow> pencereYap()
    {
        // The project arguments include a non-ASCII string so the opening test can check that they
        // reach the embedding unchanged.
        return std::make_unique<ViewHostWindow>(sistem, gomme, MotorProjesi{{"a", "ç"}});
    }

    Kayit kayit;
    SahteSistem sistem{kayit};
    SahteGomme gomme{kayit};
};

// Two window objects share one registered class: it is registered once, and destroying the first
// object leaves it registered.
TEST_F(PencereYasami, SinifSonNesneGidinceyeKadarKayitliKalir)
{
    auto birinci = std::make_unique<Win32Window>(sistem);
    auto ikinci = std::make_unique<Win32Window>(sistem);
    ASSERT_TRUE(birinci->OpenWindow(u"bir", {0, 0}, {10, 10}));
    ASSERT_TRUE(ikinci->OpenWindow(u"iki", {0, 0}, {10, 10}));
    EXPECT_EQ(kayit.say("sinifiKaydet"), 1);

    birinci.reset();
    EXPECT_TRUE(Win32Window::sinifKayitli());
    EXPECT_EQ(kayit.say("sinifKaydiniSil"), 0);

    ikinci.reset();
    // Each object's destruction destroyed its own native window, two in all, and the class was
    // unregistered exactly once.
    EXPECT_EQ(kayit.say("pencereyiYokEt"), 2);
    EXPECT_EQ(kayit.say("sinifKaydiniSil"), 1);
    // Unregistered only once the last window is gone.
    EXPECT_EQ(kayit.satirlar.back(), "sinifKaydiniSil");
}

// Both passes close through the default handling, which in the fake destroys the window. The
// destroy message must release the view controller and post quit only when asked, and only after
// that release.
TEST_F(PencereYasami, KapatilincaGorunumBirakilirCikisIsteniyorsaGonderilir)
{
    for (const bool cikis : {true, false}) {
        SCOPED_TRACE(cikis ? "cikis isteniyor" : "cikis istenmiyor");
        // The log is shared across both passes, so it is cleared to make the counts reflect this
        // pass only.
        kayit.satirlar.clear();
        auto pencere = pencereYap();
        ASSERT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
        pencere->SetQuitWhenClosed(cikis);
        YerelPencere p = pencere->pencere();

        // The user closes it: the default handling destroys the window.
        sistem.gonder(p, pencere_mesaji::close);
        // pencere() answers null once the destroy message has been handled.
        EXPECT_EQ(pencere->pencere(), nullptr);
        EXPECT_EQ(kayit.say("denetleyiciBirakildi"), 1);
        EXPECT_EQ(kayit.say("cikisGonder"), cikis ? 1 : 0);
        if (cikis) {
            EXPECT_LT(kayit.sira("denetleyiciBirakildi"), kayit.sira("cikisGonder"));
        }
        // The window object still lives, so the class stays.
        EXPECT_TRUE(Win32Window::sinifKayitli());
        EXPECT_EQ(kayit.say("sinifKaydiniSil"), 0);

        // Resetting the object destroys no second window and does not release the controller
        // again, but it does unregister the class because this was the last window object.
        pencere.reset();
        EXPECT_EQ(kayit.say("pencereyiYokEt"), 1);
        EXPECT_EQ(kayit.say("denetleyiciBirakildi"), 1);
        EXPECT_EQ(kayit.say("sinifKaydiniSil"), 1);
        // gomme.canli counts live fake controllers, so 0 shows that no controller outlives the
        // window object.
        EXPECT_EQ(gomme.canli, 0);
    }
}

// A second Teardown must be a no-op: the window is destroyed once, quit is posted once, and the
// class stays registered until the object itself goes.
TEST_F(PencereYasami, TeardownIkiKezCalisabilir)
{
    auto pencere = pencereYap();
    ASSERT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
    pencere->SetQuitWhenClosed(true);
    pencere->Teardown();
    pencere->Teardown();
    EXPECT_EQ(kayit.say("pencereyiYokEt"), 1);
    // Teardown releases the view and the destroy message would again.
    EXPECT_EQ(kayit.say("denetleyiciBirakildi"), 1);
    EXPECT_EQ(kayit.say("cikisGonder"), 1);
    EXPECT_EQ(kayit.say("sinifKaydiniSil"), 0);
    pencere.reset();
    EXPECT_EQ(kayit.say("pencereyiYokEt"), 1);
    EXPECT_EQ(kayit.say("sinifKaydiniSil"), 1);
}

// A subclass counts BeforeDestroy calls to show that the hook runs once per native window, whether
// Teardown or the user's close starts the destruction.
TEST_F(PencereYasami, YikimOncesiHerPencereIcinBirKezCalisir)
{
    struct Sayan final : Win32Window {
        using Win32Window::Win32Window;
        int yikimOncesi = 0;
        void BeforeDestroy() override { ++yikimOncesi; }
    };
    Sayan pencere(sistem);
    // Teardown, then the destroy message it causes.
    ASSERT_TRUE(pencere.OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
    // The destroy message arrives inside this first Teardown's pencereyiYokEt call; the second
    // Teardown finds no window left.
    pencere.Teardown();
    pencere.Teardown();
    EXPECT_EQ(pencere.yikimOncesi, 1);
    // Closed by the user: the destroy message alone.
    ASSERT_TRUE(pencere.OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
    sistem.gonder(pencere.pencere(), pencere_mesaji::close);
    // The close already destroyed the window, so this Teardown must not run the hook a second
    // time.
    pencere.Teardown();
    EXPECT_EQ(pencere.yikimOncesi, 2);
}

// Reopening an open window: the old controller is released first, the old window is destroyed
// before the new one is made, the class is not registered again, and exactly one controller stays
// live.
TEST_F(PencereYasami, YenidenAcmakOncekiPencereyiVeGorunumuKaldirir)
{
    auto pencere = pencereYap();
    ASSERT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
    kayit.satirlar.clear();
    ASSERT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
    EXPECT_EQ(kayit.satirlar.front(), "denetleyiciBirakildi");
    EXPECT_LT(kayit.sira("pencereyiYokEt"), kayit.sira("pencereYap"));
    EXPECT_EQ(kayit.say("sinifiKaydet"), 0);
    EXPECT_EQ(gomme.canli, 1);
    // The new window's first size message finds no child: the old view is gone.
    EXPECT_EQ(kayit.say("cocuguYerlestir 1264x681"), 1);
    // The fake sends a size message inside pencereYap, before cocukEkle, so the single placement
    // after the child is attached shows that this early message placed nothing.
    EXPECT_GT(kayit.sira("cocuguYerlestir 1264x681"), kayit.sira("cocukEkle"));
}

// At 144 dpi the place scales to {15,15,1920,1080} as in the DPI table, while the client area
// stays the fake's fixed 1264x681, which is the size the view is made at.
TEST_F(PencereYasami, AcilistaGorunumKurulurIlkKareyleGosterilir)
{
    sistem.dpi = 144;
    auto pencere = pencereYap();
    ASSERT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));

    EXPECT_EQ(sistem.sonBaslik, u"kovirta");
    EXPECT_EQ(sistem.sonYer, (PencereYeri{15, 15, 1920, 1080}));
    // The view is made at the client size with the project's arguments.
    EXPECT_EQ(gomme.sonBoyut.genislik, 1264);
    EXPECT_EQ(gomme.sonBoyut.yukseklik, 681);
    EXPECT_EQ(gomme.sonProje.argumanlar, (std::vector<std::string>{"a", "ç"}));
    // Audio first, then discovery; the audio plug-in picks its backend.
    EXPECT_EQ(gomme.eklentiler, (std::vector<std::string>{sesEklentisiAdi, kesifEklentisiAdi}));
    EXPECT_EQ(gomme.ortam["QT_MEDIA_BACKEND"], "gstreamer");
    // The expected opening order: the controller is made, its view is attached as a child, placed
    // in the client area, focused, and then asked to draw at once.
    const std::vector<std::string> sira = {"denetleyiciYap", "cocukEkle", "cocuguYerlestir 1264x681", "odakla",
                                           "hemenCiz"};
    for (std::size_t i = 1; i < sira.size(); ++i)
        EXPECT_LT(kayit.sira(sira[i - 1]), kayit.sira(sira[i])) << sira[i];

    // Hidden until the engine has drawn the frame it was asked for.
    EXPECT_EQ(kayit.say("goster"), 0);
    // kareCiz runs the callback that the window handed to sonrakiKare; only then is goster logged
    // and the handle added to the visible set.
    gomme.kareCiz();
    EXPECT_EQ(kayit.say("goster"), 1);
    EXPECT_TRUE(sistem.gorunur.count(pencere->pencere()));
}

// Each case fails at a different step of opening: native window creation, the controller, its
// engine or its view. In none of them are plug-ins registered or a child attached.
TEST_F(PencereYasami, AcilamazsaGosterilmezVeNesneyleGider)
{
    struct Durum {
        const char* ad;
        bool pencereYapilamaz;
        SahteGomme::Eksik eksik;
    };
    for (const Durum& d : {Durum{"pencere", true, SahteGomme::Eksik::hicbiri},
                           Durum{"denetleyici", false, SahteGomme::Eksik::denetleyici},
                           Durum{"motor", false, SahteGomme::Eksik::motor},
                           Durum{"gorunum", false, SahteGomme::Eksik::gorunum}}) {
        SCOPED_TRACE(d.ad);
        kayit.satirlar.clear();
        gomme.eklentiler.clear();
        sistem.pencereYapilamaz = d.pencereYapilamaz;
        gomme.eksik = d.eksik;
        auto pencere = pencereYap();
        EXPECT_FALSE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
        EXPECT_TRUE(gomme.eklentiler.empty());
        EXPECT_EQ(kayit.say("cocukEkle"), 0);
        // A frame is drawn anyway, so a callback left behind by a failed opening would show up as
        // goster.
        gomme.kareCiz();
        pencere.reset();
        EXPECT_EQ(kayit.say("goster"), 0);
        // The hidden window goes with the object.
        EXPECT_EQ(kayit.say("pencereyiYokEt"), d.pencereYapilamaz ? 0 : 1);
        EXPECT_EQ(gomme.canli, 0);
        EXPECT_EQ(kayit.say("sinifKaydiniSil"), 1);
    }
}

TEST_F(PencereYasami, MesajlarSistemeTablodakiGibiGider)
{
    auto pencere = pencereYap();
    ASSERT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
    YerelPencere p = pencere->pencere();
    // onerilen goes as lparam with every message, but only the DPI change reads it: 2020−100 by
    // 1130−50 gives the logged 1920x1080 at 100,50.
    const Dikdortgen onerilen{100, 50, 2020, 1130};

    struct Durum {
        const char* ad;
        std::uint32_t mesaj;
        std::optional<std::uint32_t> tema;
        std::vector<std::string> beklenen;
    };
    // The log must equal each case's list exactly. A font change refreshes the engine's fonts and
    // still reaches the default handling, which logs the message number in decimal.
    for (const Durum& d : std::vector<Durum>{
             {"boyut", pencere_mesaji::size, {}, {"cocuguYerlestir 1264x681"}},
             {"etkinlik", pencere_mesaji::activate, {}, {"odakla"}},
             {"dpi", pencere_mesaji::dpiChanged, {}, {"onerilenYereTasi 100,50 1920x1080"}},
             {"koyuTema", pencere_mesaji::dwmColorizationColorChanged, 0u, {"koyuBaslik"}},
             {"acikTema", pencere_mesaji::dwmColorizationColorChanged, 1u, {"acikBaslik"}},
             {"temaOkunamaz", pencere_mesaji::dwmColorizationColorChanged, {}, {}},
             {"yaziTipi", pencere_mesaji::fontChange, {}, {"yaziTipleriniYenile", "varsayilan 29"}},
             {"baska", 0x000F, {}, {"varsayilan 15"}},
         }) {
        SCOPED_TRACE(d.ad);
        kayit.satirlar.clear();
        // The theme value is what acikTemaDegeri returns; with nullopt a theme change sets no
        // title bar at all.
        sistem.temaDegeri = d.tema;
        sistem.gonder(p, d.mesaj, reinterpret_cast<std::intptr_t>(&onerilen));
        EXPECT_EQ(kayit.satirlar, d.beklenen);
    }

    // A message the engine handles answers with its result and goes no further.
    gomme.isledikleri[pencere_mesaji::close] = 7;
    kayit.satirlar.clear();
    // The engine's answer of 7 is returned as is. Because the default never runs, the close does
    // not destroy the window.
    EXPECT_EQ(sistem.gonder(p, pencere_mesaji::close), 7);
    EXPECT_TRUE(kayit.satirlar.empty());
    EXPECT_NE(pencere->pencere(), nullptr);
}

// At opening, the title bar follows the system theme and is set before the controller is made; an
// unreadable theme sets nothing.
TEST_F(PencereYasami, BaslikCubuguAcilistaSistemTemasini)
{
    struct Durum {
        std::optional<std::uint32_t> tema;
        int koyu, acik;
    };
    for (const Durum& d : {Durum{0u, 1, 0}, Durum{1u, 0, 1}, Durum{std::nullopt, 0, 0}}) {
        kayit.satirlar.clear();
        sistem.temaDegeri = d.tema;
        auto pencere = pencereYap();
        ASSERT_TRUE(pencere->OpenWindow(u"kovirta", {10, 10}, {1280, 720}));
        EXPECT_EQ(kayit.say("koyuBaslik"), d.koyu);
        EXPECT_EQ(kayit.say("acikBaslik"), d.acik);
        // Before the view exists.
        if (d.koyu + d.acik) {
            EXPECT_LT(kayit.sira(d.koyu ? "koyuBaslik" : "acikBaslik"), kayit.sira("denetleyiciYap"));
        }
    }
}

}  // namespace

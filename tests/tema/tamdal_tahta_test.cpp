// The animated Tamdal board on the virtual clock: events of a hand-filled
// view replayed as timed jobs with their scenes, sounds and the dice lock,
// and whole bot games of the real engine waiting for the board.

#include "boyayici_yardimci.h"
#include "cekirdek/sahte_tamdal.h"

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ses_kaydedici.h"
#include "cekirdek/tamdal_sahnesi.h"
#include "soru_bankasi/varlik_klasoru.h"

#include "ag/uzak_tamdal_oyunu.h"
#include "altyapi/cihaz_dili.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/ogeler/zar_kilit.h"
#include "tema/tamdal/tamdal_tahta.h"
#include "tema/tamdal/tamdal_tahta_boyayici.h"

#include <memory>
#include <optional>

namespace {

using O = TamdalOlay;

TamdalOlay olay(int tip, int kim, int hedef, int a, int b)
{
    return TamdalOlay{.a = a, .b = b, .hedef = hedef, .kim = kim, .tip = tip};
}

class TamdalTahtaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temaKur();
        ZarKilit::ben().sifirla();
        // Every Tamdal sound as a file of its own, so each shows by name.
        varlik.emplace();
        for (const char* ad : {"roket", "ucak", "araba", "at", "kartal", "aslan", "goril", "yilan", "akrep", "vah",
                               "saskin", "cukur", "hazine"})
            varlik->yaz(QStringLiteral("assets/ses/tamdal_%1.mp3").arg(QString::fromLatin1(ad)), QStringLiteral("x"));
    }
    void TearDown() override
    {
        tahta.reset();
        saat.ilerlet(1);
        ZarKilit::ben().sifirla();
        OyunMotoru::animasyonMesgul.sifirla();
    }

    void ac(TamdalGorunumu& gorunum, bool sesli = true)
    {
        tahta = std::make_unique<TamdalTahta>(gorunum, sesli);
        tahta->resize(1000, 560);
        tahta->show();
        isle(16);
    }
    void isle(int ms) { saat.ilerlet(ms); }
    // Moves the clock frame by frame until the condition holds; the time it
    // took, or -1 after the deadline.
    int bekle(const std::function<bool()>& kosul, int enFazlaMs = 60'000)
    {
        for (int gecen = 0; gecen <= enFazlaMs; gecen += 16) {
            if (kosul())
                return gecen;
            isle(16);
        }
        return -1;
    }
    bool mesgul() const { return ZarKilit::ben().mesgul(); }
    QStringList sesler() const { return ses.calinanlar(); }
    QImage resim(QSize boyut = {1000, 560}) { return ciz(tahta.get(), boyut); }

    SanalSaat saat;
    SesKaydedici ses;
    std::optional<VarlikKlasoru> varlik;
    SahteTamdal g{3};
    std::unique_ptr<TamdalTahta> tahta;
};

TEST_F(TamdalTahtaTest, ABoardOpenedMidGameShowsTheTokensAndReplaysNothing)
{
    g.basamaklar = {3, 7, 0};
    g.olayEkle(olay(O::hazine, 0, -1, 3, 20));
    g.olayEkle(olay(O::tekme, 1, 0, 4, 3));
    g.olayEkle(olay(O::kapiTekmesi, 1, -1, -1, -1));
    ac(g);
    isle(3000);
    EXPECT_FALSE(tahta->aktifIs());
    EXPECT_EQ(tahta->bekleyenIs(), 0);
    EXPECT_EQ(tahta->gorunen(), (std::vector<double>{3, 7, 0}));
    EXPECT_TRUE(tahta->kapiYazisi().isEmpty());
    EXPECT_FALSE(mesgul());
    EXPECT_TRUE(sesler().isEmpty());
    // The next event is played.
    g.basamaklar[2] = 1;
    g.olayEkle(olay(O::tirmanma, 2, -1, 0, 1));
    isle(16);
    ASSERT_TRUE(tahta->aktifIs());
    EXPECT_EQ(tahta->aktifIs()->tip, O::tirmanma);
}

// A joined device's board may be shown before the mirror's first state:
// the game it then shows is in its middle all the same.
TEST_F(TamdalTahtaTest, ABoardShownBeforeTheFirstStateReplaysNothingEither)
{
    SahteTamdal ayna(0);
    ac(ayna);
    isle(500);
    SahteTamdal durum(3);
    ayna.oyuncuListesi = durum.oyuncuListesi;
    ayna.basamaklar = {12, 20, 5};
    ayna.gectiler.assign(3, false);
    for (int i = 0; i < 9; ++i)
        ayna.olayEkle(olay(O::hazine, 0, -1, 12, 10 + i));
    isle(1000);
    EXPECT_FALSE(tahta->aktifIs());
    EXPECT_EQ(tahta->bekleyenIs(), 0);
    EXPECT_EQ(tahta->gorunen(), (std::vector<double>{12, 20, 5}));
    EXPECT_FALSE(mesgul());
    ayna.olayEkle(olay(O::hazine, 1, -1, 20, 20));
    isle(16);
    ASSERT_TRUE(tahta->aktifIs());
    EXPECT_EQ(tahta->aktifIs()->kim, 1);
}

TEST_F(TamdalTahtaTest, AClimbWalksOneCellInAFifthOfASecondWithOneTick)
{
    g.basamaklar = {3, 0, 0};
    ac(g);
    g.basamaklar[0] = 4;
    g.olayEkle(olay(O::tirmanma, 0, -1, 3, 4));
    isle(16);
    ASSERT_TRUE(tahta->aktifIs());
    EXPECT_FALSE(tahta->sahneGosteriliyor());
    isle(1);
    EXPECT_TRUE(mesgul());
    isle(150);
    EXPECT_GT(tahta->gorunen()[0], 3.5);
    EXPECT_LT(tahta->gorunen()[0], 4);
    EXPECT_TRUE(mesgul());
    const int kalan = bekle([&] { return !mesgul(); });
    EXPECT_GE(kalan, 0);
    EXPECT_LE(kalan, 100);
    EXPECT_EQ(tahta->gorunen()[0], 4);
    EXPECT_EQ(sesler(), QStringList{QStringLiteral("ses/tik.wav")});
}

// Each kind with a scene: the scene shows over the board for its time with
// its sounds, then the token moves to its end and the lock is freed.
TEST_F(TamdalTahtaTest, EachEventKindPlaysItsSceneWithItsSounds)
{
    struct Durum {
        const char* ad;
        TamdalOlay olay;
        int son;  // the subject's cell at the end
        QStringList sesler;
    };
    const auto s = [](std::initializer_list<const char*> adlar) {
        QStringList l;
        for (const char* a : adlar)
            l << QStringLiteral("ses/") + QString::fromLatin1(a);
        return l;
    };
    for (const auto& d : {
             Durum{"tekme", olay(O::tekme, 0, 1, 9, 5), 5, s({"olay_kotu.mp3"})},
             Durum{"arac", olay(O::aracla, 0, 1, 9, 17), 17, s({"tamdal_ucak.mp3"})},
             // The fall back ticks at every cell it crosses.
             Durum{"hayvan", olay(O::hayvanTuzagi, 0, 1, 9, 1), 1,
                   s({"tamdal_aslan.mp3", "tamdal_vah.mp3", "tik.wav", "tik.wav", "tik.wav", "tik.wav", "tik.wav",
                      "tik.wav", "tik.wav", "tik.wav"})},
             Durum{"cukur", olay(O::cukur, 0, -1, 9, 9), 9, s({"tamdal_cukur.mp3", "tamdal_vah.mp3"})},
             Durum{"hazine", olay(O::hazine, 0, -1, 9, 20), 9, s({"tamdal_hazine.mp3"})},
             Durum{"kura", olay(O::kura, 0, 3, 9, 12), 12, s({"tik.wav", "olay4.mp3", "tik.wav", "tik.wav", "tik.wav"})},
         }) {
        SCOPED_TRACE(d.ad);
        SahteTamdal v(3);
        figurVer(v.oyuncuListesi, saat);
        v.basamaklar = {9, 9, 0};
        ac(v);
        ses.gunluguSil();
        v.olayEkle(d.olay);
        const int konu = d.olay.tip == O::tekme ? d.olay.hedef : d.olay.kim;
        v.basamaklar[std::size_t(konu)] = d.son;
        isle(16);
        ASSERT_TRUE(tahta->sahneGosteriliyor());
        const int sure = tamdalSahneSuresi(d.olay.tip);
        isle(sure / 2);
        const QImage ortada = resim();
        kaydet(ortada, QStringLiteral("tamdal_tahta_sahnede_%1").arg(QString::fromLatin1(d.ad)));
        // The frame's caption strip over the board.
        EXPECT_GT(renkSay(ortada, QRect(230, 6, 540, 270), tema::soluk, 2), 540 * 20);
        kaydet(resim({600, 900}), QStringLiteral("tamdal_tahta_sahnede_%1_dikey").arg(QString::fromLatin1(d.ad)));
        EXPECT_TRUE(mesgul());
        isle(sure - sure / 2 - 40);
        EXPECT_TRUE(tahta->sahneGosteriliyor());
        isle(60);
        EXPECT_FALSE(tahta->sahneGosteriliyor());
        EXPECT_GE(bekle([&] { return !mesgul(); }), 0);
        EXPECT_EQ(tahta->gorunen()[std::size_t(konu)], d.son);
        EXPECT_EQ(sesler(), d.sesler);
        tahta.reset();
    }
}

TEST_F(TamdalTahtaTest, AnAnimalTrapAfterAClimbSurprisesThenThrowsTheTokenBack)
{
    g.basamaklar = {29, 0, 0};
    ac(g);
    const auto iz = TamdalTahtaBoyayici::izgara({1000, 560});
    const TamdalHucre h = tamdalKareHucre(30);
    const QRect hucre30 = iz.kare(h.sutun, h.satir).adjusted(8, 8, -8, -8).toRect();
    // The engine logs both at once and shows the trap at once.
    g.olayEkle(olay(O::tirmanma, 0, -1, 29, 30));
    g.olayEkle(olay(O::hayvanTuzagi, 0, 1, 30, 22));
    g.basamaklar[0] = 22;
    g.tuzaklar[30] = 2;
    isle(16);
    ASSERT_EQ(tahta->aktifIs()->tip, O::tirmanma);
    EXPECT_EQ(renkSay(resim(), hucre30, 0xFFFFC9C9, 3), 0);  // not before its scene
    EXPECT_GE(bekle([&] { return tahta->asama() == 2; }, 400), 0);
    EXPECT_EQ(tahta->gorunen()[0], 30);
    EXPECT_EQ(sesler().last(), QStringLiteral("ses/tamdal_saskin.mp3"));
    const int saskin = bekle([&] { return tahta->aktifIs()->tip == O::hayvanTuzagi; }, 1000);
    EXPECT_GE(saskin, 480);
    EXPECT_LE(saskin, 540);
    EXPECT_TRUE(tahta->sahneGosteriliyor());
    EXPECT_GT(renkSay(resim(), hucre30, 0xFFFFC9C9, 3), 100);
    isle(5020);
    ASSERT_FALSE(tahta->sahneGosteriliyor());
    // Eight cells back at 16 a second, then sad for 1.6 s with the lock held.
    const int dus = bekle([&] { return tahta->gorunen()[0] == 22; });
    EXPECT_GE(dus, 440);
    EXPECT_LE(dus, 560);
    isle(1500);
    EXPECT_TRUE(mesgul());
    isle(120);
    EXPECT_FALSE(mesgul());
}

TEST_F(TamdalTahtaTest, AKickedTokenIsThrownBackAndTheLockWaitsAfterItLands)
{
    g.basamaklar = {9, 9, 0};
    ac(g);
    g.olayEkle(olay(O::tekme, 0, 1, 9, 5));
    g.basamaklar[1] = 5;
    isle(16);
    isle(5020);
    EXPECT_FALSE(tahta->sahneGosteriliyor());
    isle(300);
    EXPECT_EQ(tahta->gorunen()[1], 9);  // lifted first
    const int indi = bekle([&] { return tahta->gorunen()[1] == 5; });
    EXPECT_GE(indi, 700);
    EXPECT_LE(indi, 850);
    EXPECT_FALSE(tahta->aktifIs());
    isle(1500);
    EXPECT_TRUE(mesgul());
    isle(120);
    EXPECT_FALSE(mesgul());
}

TEST_F(TamdalTahtaTest, MoreThanSevenWaitingJobsSkipTheirScenes)
{
    ac(g);
    // Nine horse rides of one cell each arrive at once.
    for (int i = 0; i < 9; ++i)
        g.olayEkle(olay(O::aracla, 0, 3, i, i + 1));
    g.basamaklar[0] = 9;
    isle(16);
    ASSERT_TRUE(tahta->aktifIs());
    EXPECT_EQ(tahta->bekleyenIs(), 8);
    EXPECT_TRUE(tahta->hizli());
    EXPECT_FALSE(tahta->sahneGosteriliyor());
    EXPECT_GE(bekle([&] { return tahta->aktifIs() && tahta->aktifIs()->a == 1; }, 1000), 0);
    EXPECT_EQ(tahta->bekleyenIs(), 7);
    EXPECT_FALSE(tahta->hizli());
    EXPECT_TRUE(tahta->sahneGosteriliyor());
    EXPECT_GE(bekle([&] { return !mesgul(); }), 0);
    EXPECT_EQ(tahta->gorunen()[0], 9);
    // Eight scenes were heard, the skipped one was not.
    EXPECT_EQ(sesler().count(QStringLiteral("ses/tamdal_at.mp3")), 8);
}

TEST_F(TamdalTahtaTest, ASeatThroughTheDoorWalksInOnlyWhenNoJobIsLeft)
{
    g.basamaklar = {5, 60, 0};
    ac(g);
    g.olayEkle(olay(O::hazine, 0, -1, 5, 20));
    g.olayEkle(olay(O::kapidanGecis, 1, -1, -1, -1));
    g.gectiler[1] = true;
    g.siralar[1] = 1;
    isle(16);
    EXPECT_EQ(sesler(), QStringList{QStringLiteral("ses/olay3.mp3")});  // the seed is the event counter
    isle(3000);
    EXPECT_EQ(tahta->gorunen()[1], 60);
    EXPECT_GE(bekle([&] { return tahta->gorunen()[1] > 61.5; }), 0);
    EXPECT_FALSE(tahta->aktifIs());
}

TEST_F(TamdalTahtaTest, ADoorKickShowsItsCaptionForTwoSeconds)
{
    ac(g);
    g.tekmeler = 3;
    g.olayEkle(olay(O::kapiTekmesi, 1, -1, -1, -1));
    isle(16);
    EXPECT_EQ(tahta->kapiYazisi(), QStringLiteral("🚪 Ece kapıya vurdu (3/7)"));
    EXPECT_EQ(sesler(), QStringList{QStringLiteral("ses/kapi_vur.wav")});
    EXPECT_FALSE(tahta->aktifIs());
    isle(1);
    EXPECT_FALSE(mesgul());
    kaydet(resim(), QStringLiteral("tamdal_tahta_kapi_tekmesi"));
    isle(2220);
    EXPECT_TRUE(tahta->kapiYazisi().isEmpty());
    g.tekmeler = 7;
    g.acik = true;
    g.olayEkle(olay(O::kapiTekmesi, 2, -1, -1, -1));
    isle(16);
    EXPECT_EQ(tahta->kapiYazisi(), QStringLiteral("🚪 Can kapıya vurdu: kapı açıldı!"));
}

TEST_F(TamdalTahtaTest, ASilentBoardPlaysNoSoundAndBehavesTheSame)
{
    ac(g, false);
    g.olayEkle(olay(O::aracla, 0, 0, 0, 10));
    g.basamaklar[0] = 10;
    isle(16);
    isle(1);
    EXPECT_TRUE(tahta->sahneGosteriliyor());
    EXPECT_TRUE(mesgul());
    EXPECT_GE(bekle([&] { return !mesgul(); }), 3600);
    EXPECT_EQ(tahta->gorunen()[0], 10);
    EXPECT_TRUE(sesler().isEmpty());
}

TEST_F(TamdalTahtaTest, ABoardClosedDuringASceneLeavesNoTimerNorLock)
{
    const std::size_t once = saat.bekleyenSayisi();
    ac(g, false);
    g.olayEkle(olay(O::hayvanTuzagi, 0, 4, 9, 7));
    isle(16);
    isle(1000);
    ASSERT_TRUE(tahta->sahneGosteriliyor());
    ASSERT_TRUE(mesgul());
    tahta.reset();
    isle(1);
    EXPECT_FALSE(mesgul());
    EXPECT_EQ(saat.bekleyenSayisi(), once);
}

// Events naming seats the board does not have are dropped; a change in the
// number of seats starts the tokens afresh on the game's cells.
TEST_F(TamdalTahtaTest, FaultyEventsAndChangingSeatsAreSurvived)
{
    ac(g);
    g.olayEkle(olay(O::tekme, 0, 7, 3, 1));
    g.olayEkle(olay(O::hazine, -1, -1, 3, 20));
    g.olayEkle(olay(O::aracla, 5, 0, 3, 90));
    g.olayEkle(olay(42, 0, 0, 0, 0));
    isle(16);
    EXPECT_FALSE(tahta->aktifIs());
    EXPECT_EQ(tahta->bekleyenIs(), 0);
    g.olayEkle(olay(O::aracla, 2, 0, 0, 90));  // a cell past the door
    isle(16);
    ASSERT_TRUE(tahta->aktifIs());
    g.basamaklar = {4, 6};
    g.gectiler.resize(2);
    g.oyuncuListesi.pop_back();
    EXPECT_GE(bekle([&] { return !tahta->aktifIs(); }), 0);
    EXPECT_GE(bekle([&] { return !mesgul(); }), 0);
    EXPECT_EQ(tahta->gorunen(), (std::vector<double>{4, 6}));
    resim();
}

// Bots play whole games on the real engine while a board watches; the engine
// hears the dice lock as the game screen lets it, so its timed-out move phase
// waits for the board and the next round starts only once the board is still.
// Pictures of the board at three moments.
TEST_F(TamdalTahtaTest, BotGamesWaitForTheBoardToTheEnd)
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    OyunMotoru::animasyonMesgul.kur([] { return ZarKilit::ben().mesgul(); });
    int bekledi = 0;
    for (int mod : {2, 1, 0}) {
        SCOPED_TRACE(mod);
        auto oyuncular = testOyunculari({true, true, true, true});
        figurVer(oyuncular, saat);
        TamdalMotoru m(AyarHaritasi{{QStringLiteral("mod"), mod}}, oyuncular);
        ac(m);
        int turlar = 0;
        bool kapali = false;
        m.dinle(&m, [&] {
            if (m.ilerlemeKapali() && mesgul())
                ++bekledi;
            // A round whose move phase timed out ends once the board is still.
            if (TamdalSahnesi::turSayac(m) != turlar) {
                turlar = TamdalSahnesi::turSayac(m);
                if (kapali) {
                    EXPECT_FALSE(mesgul()) << "round " << turlar;
                }
            }
            kapali = m.ilerlemeKapali();
        });
        const QString on = QStringLiteral("tamdal_tahta_mod%1_").arg(mod);
        ASSERT_TRUE(kosulaKadar(saat, [&] { return m.olaySayac() >= 6; }, 3'600'000));
        kaydet(resim({1280, 720}), on + QStringLiteral("basi"));
        ASSERT_TRUE(kosulaKadar(saat, [&] {
            const auto t = m.gorunenTuzak();
            return m.bitti() || (std::count_if(t.begin(), t.end(), [](int x) { return x > 0; }) >= 2 && !mesgul());
        }, 6 * 3'600'000));
        kaydet(resim({1280, 720}), on + QStringLiteral("ortasi"));
        kaydet(resim({600, 900}), on + QStringLiteral("ortasi_dikey"));
        ASSERT_TRUE(sonunaKadarOyna(saat, m, 12 * 3'600'000));
        EXPECT_GE(bekle([&] { return !mesgul(); }), 0);
        kaydet(resim({1280, 720}), on + QStringLiteral("sonu"));
        EXPECT_GT(turlar, 2);
        tahta.reset();
        m.dispose();
    }
    EXPECT_GT(bekledi, 0);
}

// A joined device's board over the mirror plays the same jobs, in the same
// order, as the host's board over the engine, from the state maps alone.
TEST_F(TamdalTahtaTest, ABoardOverTheMirrorPlaysWhatTheHostsBoardPlays)
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    auto oyuncular = testOyunculari({true, true, true});
    TamdalMotoru m(AyarHaritasi{{QStringLiteral("mod"), 2}}, oyuncular);
    UzakTamdalOyunu ayna([] { return 1; }, [](const QString&, const Json&) {});
    ayna.uygula(m.durumJson());
    m.dinle(&m, [&] { ayna.uygula(m.durumJson()); });
    TamdalTahta evSahibi(m, false);
    TamdalTahta katilan(ayna, true);
    for (TamdalTahta* t : {&evSahibi, &katilan}) {
        t->resize(800, 450);
        t->show();
    }
    using Kayit = std::tuple<int, int, int, int, int>;
    std::vector<Kayit> ev, kat;
    const auto kaydet = [](const TamdalTahta& t, std::vector<Kayit>& liste) {
        if (!t.aktifIs())
            return;
        const TamdalIs& j = *t.aktifIs();
        const Kayit k{j.tip, j.kim, j.hedef, j.a, j.b};
        if (liste.empty() || liste.back() != k)
            liste.push_back(k);
    };
    while (!m.bitti() && saat.simdi() < 6 * 3'600'000) {
        isle(16);
        kaydet(evSahibi, ev);
        kaydet(katilan, kat);
    }
    ASSERT_TRUE(m.bitti());
    EXPECT_GE(bekle([&] {
        kaydet(katilan, kat);
        return !evSahibi.aktifIs() && !katilan.aktifIs() && evSahibi.bekleyenIs() == 0 && katilan.bekleyenIs() == 0;
    }), 0);
    EXPECT_GT(ev.size(), 10u);
    EXPECT_EQ(kat, ev);
    EXPECT_EQ(katilan.gorunen(), evSahibi.gorunen());
    // Only the joined device's board was heard.
    EXPECT_FALSE(sesler().isEmpty());
}

}  // namespace

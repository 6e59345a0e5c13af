/*
 * Checks the base game engine through DenemeMotoru, a subclass that opens the protected timer,
 * wheel, bot and setting helpers and lets the cases write the common state directly. Time runs on
 * SanalSaat, so timers, wheel spins and bot delays fire only as that clock is advanced.
 * Notifications are counted through a listener added with dinle. The cases pin down the JSON of a
 * player and of the common state, setting lookup and clamping, the turn timer, wheel picks, seat
 * rotation, bot scheduling around a busy screen, dispose, whose turn it is, and the score ranking.
 */
#include "cekirdek/motor_surucusu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

// The smallest engine: opens the base's protected operations to the tests.
class DenemeMotoru final : public OyunMotoru {
public:
    using OyunMotoru::OyunMotoru;
    using OyunMotoru::ayar;
    using OyunMotoru::botIptal;
    using OyunMotoru::botPlanla;
    using OyunMotoru::botSeviyesi;
    using OyunMotoru::carkBaslat;
    using OyunMotoru::sonrakiOyuncu;
    using OyunMotoru::sureBaslat;
    using OyunMotoru::sureDurdur;

    // Returns the base's common map unchanged, so the cases see exactly what temelJson writes.
    QString oyunKodu() const override { return QStringLiteral("deneme"); }
    Json durumJson() const override { return temelJson(); }

    // Direct writers for shared state that a game would otherwise set while it plays.
    void bitir() { _ortak.bitti = true; }
    void siraYap(int kim) { _ortak.sira = kim; }
    void puanYap(std::vector<int> puan) { _ortak.puan = std::move(puan); }
    // Fills every common field with a distinct value, so the key order and value types of the map
    // can be checked.
    void ortakAlanlariDoldur()
    {
        _ortak.puan = {3, 1};
        _ortak.can = {2, 0};
        _ortak.mesaj = QStringLiteral("Sıra \"Ayşe\"de");
        _ortak.yl = {QStringLiteral("Ayşe: elma")};
        _ortak.ys = 4;
        _ortak.yk = 0;
        _ortak.es = 2;
        _ortak.ek = 1;
        _ortak.ep = 3;
    }

    // Counts how often the turn timer ran out.
    int dolma = 0;
    // Holds the remaining seconds seen at the moment the timer ran out; stays -1 until then.
    int dolarkenKalan = -1;

protected:
    // The base calls this when the turn timer reaches zero; it only records the call.
    void sureDoldu() override
    {
        ++dolma;
        dolarkenKalan = _ortak.kalan;
    }
};

// Adds a listener owned by the engine itself that counts each notification.
void bildirimleriSay(DenemeMotoru& m, int& sayac)
{
    m.dinle(&m, [&sayac] { ++sayac; });
}

}  // namespace

TEST(Oyuncu, PlayerObjectHasFixedKeysAndNeverTheClientId)
{
    Oyuncu o;
    o.ad = QStringLiteral("Ayşe");
    // An avatar code beyond 32 bits must be written whole.
    o.avatar = 2'149'908'480'099;
    o.renk = 5;
    EXPECT_TRUE(o.hazir);
    EXPECT_TRUE(o.bagli);
    EXPECT_FALSE(o.bot);
    EXPECT_FALSE(o.uzak);
    // The client id starts unset and is never written, even once it is set below.
    EXPECT_FALSE(o.istemciId);
    EXPECT_EQ(jsonYaz(o.json()),
              R"({"ad":"Ayşe","avatar":2149908480099,"renk":5,"bot":false,"hazir":true,"uzak":false,"bagli":true})");

    o.istemciId = QStringLiteral("istemci-1");
    o.bot = true;
    o.uzak = true;
    o.hazir = false;
    o.bagli = false;
    EXPECT_EQ(jsonYaz(o.json()),
              R"({"ad":"Ayşe","avatar":2149908480099,"renk":5,"bot":true,"hazir":false,"uzak":true,"bagli":false})");
}

TEST(OyunMotoru, CommonStateMapHasItsKeysInOrderWithExactTypes)
{
    SanalSaat saat;
    // Two seats, the second of them a bot.
    auto oyuncular = testOyunculari({false, true});
    DenemeMotoru m({}, oyuncular);
    m.ortakAlanlariDoldur();
    // Nine seconds with two ticks elapsed leaves kalan at 7 while sure stays 9.
    m.sureBaslat(9);
    saat.ilerlet(2000);
    oyuncular[1]->bagli = false;  // the engine holds the session's own records
    EXPECT_EQ(jsonYaz(m.durumJson()),
              R"({"oyun":"deneme","oyuncular":[)"
              R"({"ad":"Oyuncu 1","avatar":1,"renk":0,"bot":false,"hazir":true,"uzak":false,"bagli":true},)"
              R"({"ad":"Oyuncu 2","avatar":1,"renk":1,"bot":true,"hazir":true,"uzak":false,"bagli":false}],)"
              R"("puan":[3,1],"can":[2,0],"sira":0,"bitti":false,"mesaj":"Sıra \"Ayşe\"de","kalan":7,"sure":9,)"
              R"("sirali":true,"cark":false,"carkH":0,"carkMs":4500,"yl":["Ayşe: elma"],"ys":4,"yk":0,)"
              R"("es":2,"ek":1,"ep":3})");

    // An engine with no players shows the defaults, among them -1 for yk and ek and 4500 for
    // carkMs.
    DenemeMotoru bos({}, {});
    EXPECT_EQ(jsonYaz(bos.durumJson()),
              R"({"oyun":"deneme","oyuncular":[],"puan":[],"can":[],"sira":0,"bitti":false,"mesaj":"",)"
              R"("kalan":0,"sure":0,"sirali":true,"cark":false,"carkH":0,"carkMs":4500,"yl":[],"ys":0,)"
              R"("yk":-1,"es":0,"ek":-1,"ep":0})");
}

TEST(OyunMotoru, SettingsFallBackSaturateAndClamp)
{
    const qint64 cokBuyuk = 5'000'000'000;
    DenemeMotoru m(AyarHaritasi{{QStringLiteral("sure"), 45},
                                {QStringLiteral("tur"), 12},
                                {QStringLiteral("dev"), cokBuyuk},
                                {QStringLiteral("eksi"), -cokBuyuk},
                                {QStringLiteral("bot"), 7}},
                   testOyunculari({false, false}));
    // A missing key gives the fallback, and with bounds the fallback is returned as is. Stored
    // values are clamped, 12 to 9 and -5e9 to 1, and without bounds values past the int range
    // saturate to its limits.
    EXPECT_EQ(m.ayar(QStringLiteral("sure"), 20), 45);
    EXPECT_EQ(m.ayar(QStringLiteral("yok"), 20), 20);
    EXPECT_EQ(m.ayar(QStringLiteral("yok"), 3, 1, 9), 3);
    EXPECT_EQ(m.ayar(QStringLiteral("tur"), 3, 1, 9), 9);
    EXPECT_EQ(m.ayar(QStringLiteral("eksi"), 3, 1, 9), 1);
    EXPECT_EQ(m.ayar(QStringLiteral("dev"), 0), std::numeric_limits<int>::max());
    EXPECT_EQ(m.ayar(QStringLiteral("eksi"), 0), std::numeric_limits<int>::min());
    // botSeviyesi gives 2 for a stored 7, 1 when there is no key, and 0 for -1.
    EXPECT_EQ(m.botSeviyesi(), 2);
    m.ayarlar.sil(QStringLiteral("bot"));
    EXPECT_EQ(m.botSeviyesi(), 1);
    m.ayarlar.ayarla(QStringLiteral("bot"), -1);
    EXPECT_EQ(m.botSeviyesi(), 0);
}

TEST(OyunMotoru, WheelNeverRepeatsThePreviousPickUnlessItIsTheOnlySeat)
{
    SanalSaat saat;
    // One, two and three seats, thirty spins each.
    for (const int n : {1, 2, 3}) {
        DenemeMotoru m({}, testOyunculari(std::vector<bool>(static_cast<std::size_t>(n), false)));
        std::set<int> secilenler;
        int onceki = -1;
        for (int cevirme = 0; cevirme < 30; ++cevirme) {
            int devam = 0;
            m.carkBaslat([&] { ++devam; });
            EXPECT_TRUE(m.carkAktif());
            // While the wheel spins nobody has the turn.
            EXPECT_FALSE(m.benimSiram());
            // A lone seat is always picked; otherwise no spin picks the seat of the spin before
            // it.
            if (n == 1)
                EXPECT_EQ(m.carkH(), 0);
            else
                EXPECT_NE(m.carkH(), onceki) << n << " players";
            EXPECT_EQ(m.oncekiBaslayan, m.carkH());
            // The continuation fires exactly carkMs after the start, not one millisecond early.
            saat.ilerlet(OyunMotoru::carkMs - 1);
            EXPECT_EQ(devam, 0);
            saat.ilerlet(1);
            EXPECT_EQ(devam, 1);
            EXPECT_FALSE(m.carkAktif());
            // When the wheel stops, the turn passes to the picked seat.
            EXPECT_EQ(m.sira(), m.carkH());
            onceki = m.carkH();
            secilenler.insert(onceki);
        }
        // Over thirty spins every seat is picked at least once.
        EXPECT_EQ(static_cast<int>(secilenler.size()), n);
    }
}

TEST(OyunMotoru, WheelEndsOnceAndCancelsTheTurnTimerAndBot)
{
    SanalSaat saat;
    DenemeMotoru m({}, testOyunculari({true, true}));
    int bildirim = 0;
    bildirimleriSay(m, bildirim);
    int botCalisti = 0;
    // A running one-second turn timer and a pending bot plan, both of which starting the wheel
    // must cancel.
    m.sureBaslat(1);
    m.botPlanla([&] { ++botCalisti; }, 0);
    int devam = 0;
    m.carkBaslat([&] {
        ++devam;
        EXPECT_FALSE(m.carkAktif());  // the continuation sees the wheel stopped
    });
    // Starting the wheel notifies once. carkBitir ends it early with a second notice, and a
    // repeated carkBitir is silent.
    EXPECT_EQ(bildirim, 1);
    m.carkBitir();
    EXPECT_EQ(bildirim, 2);
    m.carkBitir();
    EXPECT_EQ(bildirim, 2);
    // A minute later the continuation has run just once, neither the timer nor the bot has fired,
    // and no timer is left pending.
    saat.ilerlet(60'000);
    EXPECT_EQ(devam, 1);
    EXPECT_EQ(m.dolma, 0);
    EXPECT_EQ(botCalisti, 0);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(OyunMotoru, TurnTimerRunsOutAtTheRightTick)
{
    SanalSaat saat;
    struct Durum {
        int saniye;
        qint64 dolmaMs;
    };
    // Any start of zero or less, down to int min, still runs out after one second.
    for (const Durum d : {Durum{3, 3000}, Durum{1, 1000}, Durum{0, 1000}, Durum{-5, 1000},
                          Durum{std::numeric_limits<int>::min(), 1000}}) {
        DenemeMotoru m({}, testOyunculari({false, false}));
        int bildirim = 0;
        bildirimleriSay(m, bildirim);
        m.sureBaslat(d.saniye);
        EXPECT_EQ(bildirim, 0) << "starting notifies nothing";
        // kalan and sure report the number as given, even when it is negative.
        EXPECT_EQ(m.kalan(), d.saniye);
        EXPECT_EQ(m.sure(), d.saniye);
        saat.ilerlet(d.dolmaMs - 1);
        EXPECT_EQ(m.dolma, 0) << d.saniye;
        // Each whole second before the end notifies once: a 3-second timer notifies at 1000 and
        // 2000 ms, then at 3000 ms notifies a third time and calls sureDoldu with kalan at 0.
        EXPECT_EQ(bildirim, static_cast<int>(d.dolmaMs / 1000) - 1);
        saat.ilerlet(1);
        EXPECT_EQ(m.dolma, 1) << d.saniye;
        EXPECT_EQ(m.dolarkenKalan, 0);
        EXPECT_EQ(bildirim, static_cast<int>(d.dolmaMs / 1000));
        saat.ilerlet(10'000);
        EXPECT_EQ(m.dolma, 1) << "the timer stops at 0";
    }

    DenemeMotoru m({}, testOyunculari({false, false}));
    // Stopping after three ticks freezes kalan at 7, and no later tick runs out.
    m.sureBaslat(10);
    saat.ilerlet(3000);
    m.sureDurdur();
    saat.ilerlet(20'000);
    EXPECT_EQ(m.kalan(), 7);
    EXPECT_EQ(m.sure(), 10);
    EXPECT_EQ(m.dolma, 0);
}

TEST(OyunMotoru, NextPlayerSkipsAndTriesTheCurrentSeatLast)
{
    struct Durum {
        int n;
        int sira;
        std::set<int> atlanan;
        bool sonuc;
        int yeniSira;
    };
    // Each row lists the seat count, the current seat, the skipped seats, the expected result and
    // the seat after. Candidates run from the next seat with wrap-around and the current seat
    // comes last, so when every other seat is skipped the turn stays put. When every seat is
    // skipped the result is false and the turn is unchanged.
    const Durum durumlar[] = {
        {4, 1, {}, true, 2},
        {4, 3, {}, true, 0},
        {4, 1, {2, 3}, true, 0},
        {4, 2, {0, 1, 3}, true, 2},
        {4, 2, {0, 1, 2, 3}, false, 2},
        {1, 0, {}, true, 0},
        {0, 0, {}, false, 0},
    };
    for (const auto& d : durumlar) {
        DenemeMotoru m({}, testOyunculari(std::vector<bool>(static_cast<std::size_t>(d.n), false)));
        m.siraYap(d.sira);
        std::vector<int> sorulan;
        // The predicate returns true for a seat that must be skipped.
        const bool sonuc = m.sonrakiOyuncu([&](int kim) {
            sorulan.push_back(kim);
            return d.atlanan.count(kim) > 0;
        });
        EXPECT_EQ(sonuc, d.sonuc) << d.n << "/" << d.sira;
        EXPECT_EQ(m.sira(), d.yeniSira) << d.n << "/" << d.sira;
        if (!d.sonuc && d.n > 0) {
            EXPECT_EQ(sorulan.back(), d.sira) << "the current seat is the last candidate";
        }
    }
}

TEST(OyunMotoru, BotActsAfterItsRandomDelayAndANewPlanReplacesTheOld)
{
    SanalSaat saat;
    DenemeMotoru m({}, testOyunculari({true, true}));
    std::set<qint64> gecikmeler;
    // Two hundred plans with a 600 ms base each run between 600 and 1799 ms later, and more than
    // half of the delays differ.
    for (int i = 0; i < 200; ++i) {
        const qint64 baslangic = saat.simdi();
        qint64 calisma = -1;
        m.botPlanla([&] { calisma = saat.simdi(); }, 600);
        ASSERT_TRUE(kosulaKadar(saat, [&] { return calisma >= 0; }));
        const qint64 gecikme = calisma - baslangic;
        EXPECT_GE(gecikme, 600);
        EXPECT_LE(gecikme, 1799);
        gecikmeler.insert(gecikme);
    }
    EXPECT_GT(gecikmeler.size(), 100u) << "the extra delay is random";

    // Two plans in a row with base 0: after 1200 ms, past the largest extra delay of 1199 ms
    // bounded above, only the second plan has run.
    int ilk = 0, ikinci = 0;
    m.botPlanla([&] { ++ilk; }, 0);
    m.botPlanla([&] { ++ikinci; }, 0);
    saat.ilerlet(1200);
    EXPECT_EQ(ilk, 0) << "a new plan replaces the pending one";
    EXPECT_EQ(ikinci, 1);
}

TEST(OyunMotoru, BotWaitsWhileTheScreenIsBusyAtMost8100Ms)
{
    SanalSaat saat;
    struct Durum {
        int mesgulCevap;  // how many checks answer busy
        int beklenenCagri;
        qint64 beklenenBekleme;
    };
    // Checks are 150 ms apart and the bot runs at the first idle answer, so five busy answers put
    // the sixth check and the run 750 ms after the first check. After 54 busy checks the engine
    // stops asking and runs 150 ms later, at 8100 ms.
    for (const Durum d : {Durum{0, 1, 0}, Durum{5, 6, 750}, Durum{1000, 54, 8100}}) {
        DenemeMotoru m({}, testOyunculari({true, true}));
        int cagri = 0;
        qint64 ilkKontrol = -1;
        // ekranMesgul is a static hook shared by every engine; its first call marks where the
        // waiting starts.
        OyunMotoru::ekranMesgul.kur([&] {
            if (ilkKontrol < 0)
                ilkKontrol = saat.simdi();
            return ++cagri <= d.mesgulCevap;
        });
        qint64 calisma = -1;
        m.botPlanla([&] { calisma = saat.simdi(); });
        ASSERT_TRUE(kosulaKadar(saat, [&] { return calisma >= 0; }));
        EXPECT_EQ(cagri, d.beklenenCagri) << d.mesgulCevap;
        EXPECT_EQ(calisma - ilkKontrol, d.beklenenBekleme) << d.mesgulCevap;
    }
}

TEST(OyunMotoru, PendingBotIsDroppedWhenTheGameEndsOrTheEngineIsDisposed)
{
    SanalSaat saat;
    // Every check answers busy, so the plan keeps waiting.
    OyunMotoru::ekranMesgul.kur([] { return true; });
    {
        DenemeMotoru m({}, testOyunculari({true, true}));
        bool calisti = false;
        m.botPlanla([&] { calisti = true; }, 0);
        saat.ilerlet(3000);  // waiting on the busy screen
        // Ending the game while the bot waits drops the plan.
        m.bitir();
        saat.ilerlet(20'000);
        EXPECT_FALSE(calisti);
    }
    {
        DenemeMotoru m({}, testOyunculari({true, true}));
        int bildirim = 0;
        bildirimleriSay(m, bildirim);
        bool calisti = false;
        m.botPlanla([&] {
            calisti = true;
            m.notifyListeners();
        }, 0);
        // Two ticks of the five-second timer notify before dispose.
        m.sureBaslat(5);
        saat.ilerlet(2500);
        // Dispose clears every pending timer. Afterwards a freed busy hook, a long wait and a
        // direct notifyListeners reach neither the bot nor the listener.
        m.dispose();
        EXPECT_EQ(saat.bekleyenSayisi(), 0u);
        OyunMotoru::ekranMesgul.sifirla();
        saat.ilerlet(20'000);
        m.notifyListeners();
        EXPECT_FALSE(calisti);
        EXPECT_EQ(m.dolma, 0);
        EXPECT_EQ(bildirim, 2) << "only the two ticks before dispose";
    }
}

TEST(OyunMotoru, DisposeStopsTheWheelForGood)
{
    SanalSaat saat;
    DenemeMotoru m({}, testOyunculari({false, false}));
    int devam = 0;
    // A spin cut short by dispose never runs its continuation, even when carkBitir is called
    // later.
    m.carkBaslat([&] { ++devam; });
    m.dispose();
    saat.ilerlet(10'000);
    m.carkBitir();
    EXPECT_EQ(devam, 0);
    EXPECT_EQ(saat.bekleyenSayisi(), 0u);
}

TEST(OyunMotoru, WhoseTurnFollowsTheOwnSeatOrTheBotFlag)
{
    SanalSaat saat;
    auto oyuncular = testOyunculari({false, true});
    DenemeMotoru m({}, oyuncular);
    // With yerelKoltuk left as constructed, the turn of any non-bot seat counts as mine.
    m.siraYap(0);
    EXPECT_TRUE(m.benimSiram());
    m.siraYap(1);
    EXPECT_FALSE(m.benimSiram()) << "a bot's turn";
    // Once yerelKoltuk is set, only that seat counts, whether it is a bot or not.
    m.yerelKoltuk = 1;
    EXPECT_TRUE(m.benimSiram()) << "the own seat wins over the bot flag";
    m.yerelKoltuk = 0;
    EXPECT_FALSE(m.benimSiram());
    m.siraYap(0);
    EXPECT_TRUE(m.benimSiram());
    // A spinning wheel or a finished game means it is nobody's turn.
    m.carkBaslat([] {});
    EXPECT_FALSE(m.benimSiram());
    m.carkBitir();
    m.siraYap(0);
    m.bitir();
    EXPECT_FALSE(m.benimSiram());
}

TEST(OyunMotoru, RankingIsByScoreAndStableForEqualScores)
{
    DenemeMotoru m({}, testOyunculari({false, false, false, false, false}));
    // Scores {3,5,3,5,0} rank highest first and ties keep seat order: 1 and 3 on 5, then 0 and 2
    // on 3, then 4.
    m.puanYap({3, 5, 3, 5, 0});
    EXPECT_EQ(m.siralama(), (std::vector<int>{1, 3, 0, 2, 4}));
    // An empty score list ranks to an empty list.
    EXPECT_EQ(puanSiralamasi({}), std::vector<int>{});
}

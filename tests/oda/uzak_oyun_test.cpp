// The joined device's mirrors: whole bot games taken through the state map
// into a mirror, whose view must equal the engine's, the reading rules of the
// common keys and of each game, and the bridge that makes the mirrors.
#include "ag/ag_gunlugu.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_oyun_kaydi.h"
#include "ag/uzak_parti_oyunlari.h"
#include "ag/uzak_soz_oyunu.h"
#include "ag/uzak_tahta_oyunlari.h"
#include "ag/uzak_tamdal_oyunu.h"
#include "altyapi/cihaz_dili.h"
#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "cekirdek/motor_surucusu.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/ortak_durum.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "uygulama/oturum.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <type_traits>

namespace {

// One action a mirror handed to its send hook: the action name and its JSON value, kept in the
// order they were sent so a test can check both what went out and the payload it carried.
struct Gonderilen {
    QString eylem;
    Json deger;
};

// A mirror's hooks over a seat and a list of what it sent.
struct Kancalar {
    // The seat the mirror is told it holds, read afresh on each call through koltukFn, so a test
    // can change it between two actions and the mirror sees the new seat at once; -1 stands for no
    // seat.
    int koltuk = 0;
    std::vector<Gonderilen> giden;
    // The hook captures this, so a Kancalar must outlive every mirror given its hooks; the tests
    // declare it before the mirror or keep it in a vector of unique_ptr for that reason.
    UzakOyun::KoltukFn koltukFn() { return [this] { return koltuk; }; }
    // Records each send in giden instead of transmitting it, so an empty giden after a whole game
    // proves the mirror sent nothing while it only read states.
    UzakOyun::GonderFn gonderFn()
    {
        return [this](const QString& e, const Json& v) { giden.push_back({e, v}); };
    }
};

// Compares the view members that every game shares, engine first and mirror second; it is called
// after every state, so a common key the mirror drops, misreads or reorders fails at the first
// state that carries it.
void ortakAyni(const OyunGorunumu& m, const OyunGorunumu& a)
{
    // The player counts must match before the loop indexes both lists; on a mismatch gtest returns
    // from this helper, and the remaining checks are skipped for that state only.
    ASSERT_EQ(m.oyuncular().size(), a.oyuncular().size());
    for (std::size_t i = 0; i < m.oyuncular().size(); ++i) {
        EXPECT_EQ(m.oyuncular()[i]->ad, a.oyuncular()[i]->ad);
        EXPECT_EQ(m.oyuncular()[i]->renk, a.oyuncular()[i]->renk);
        EXPECT_EQ(m.oyuncular()[i]->bot, a.oyuncular()[i]->bot);
    }
    // The remaining members are compared whole, lists and strings included, so a single cell or
    // character that differs fails the check.
    EXPECT_EQ(m.puan(), a.puan());
    EXPECT_EQ(m.can(), a.can());
    EXPECT_EQ(m.sira(), a.sira());
    EXPECT_EQ(m.bitti(), a.bitti());
    EXPECT_EQ(m.mesaj(), a.mesaj());
    EXPECT_EQ(m.kalan(), a.kalan());
    EXPECT_EQ(m.sure(), a.sure());
    EXPECT_EQ(m.siraliOyun(), a.siraliOyun());
    EXPECT_EQ(m.carkAktif(), a.carkAktif());
    EXPECT_EQ(m.carkH(), a.carkH());
    EXPECT_EQ(m.yl(), a.yl());
    EXPECT_EQ(m.ys(), a.ys());
    EXPECT_EQ(m.yk(), a.yk());
    EXPECT_EQ(m.es(), a.es());
    EXPECT_EQ(m.emoteKim(), a.emoteKim());
    EXPECT_EQ(m.ep(), a.ep());
    EXPECT_EQ(m.kalp(), a.kalp());
    EXPECT_EQ(m.oyunKodu(), a.oyunKodu());
    EXPECT_EQ(m.siralama(), a.siralama());
}

// Plays whole games of bots; after every change of the engine its state map
// goes into a fresh-hooked mirror whose view must then equal the engine's.
template <typename Motor, typename Ayna, typename... Digerleri>
int gidisDonus(int oyunSayisi, int oyuncuSayisi, const std::function<void(const Motor&, const Ayna&)>& oyunAyni,
               const std::function<std::unique_ptr<Motor>(OyuncuListesi)>& motorYap, const Digerleri&... digerleri)
{
    // Counts every state checked across all games; each caller requires more than a floor, so a
    // listener that never fires or a game that ends at once cannot pass with only a few trivial
    // checks.
    int durumlar = 0;
    for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
        // A fresh virtual clock for each game, so the bots' timers of one game cannot run on into
        // the next.
        SanalSaat saat;
        Kancalar k;
        // The mirror gets the two hooks plus any extra constructor arguments the caller passed
        // through digerleri, such as a game code "son_harf" or a SozKip, in the same order.
        Ayna ayna(k.koltukFn(), k.gonderFn(), digerleri...);
        // Every seat is a bot, so the engine plays itself to the end under the virtual clock with
        // no input from the test.
        auto motor = motorYap(testOyunculari(std::vector<bool>(static_cast<std::size_t>(oyuncuSayisi), true)));
        // The engine's own state map goes through uygula and then both comparisons run; since
        // denetle also increments durumlar, the returned count is the number of states the mirror
        // matched.
        const auto denetle = [&] {
            ayna.uygula(motor->durumJson());
            ++durumlar;
            ortakAyni(*motor, ayna);
            oyunAyni(*motor, ayna);
        };
        // Registered before the first check, so every change the engine makes from here on,
        // including those the bots make while the clock runs, is pushed through the mirror and
        // compared.
        motor->dinle(motor.get(), denetle);
        // The state before any move is checked too, so the defaults a mirror shows at the start
        // are compared as well.
        denetle();
        // Only the saying engine stops between rounds; the loop waits until a round or the game is
        // over, then starts the next round itself, and leaves when the game ends or kosulaKadar
        // gives up.
        if constexpr (std::is_same_v<Motor, SozMotoru>) {
            // Between rounds the host's bridge starts the next one.
            while (kosulaKadar(saat, [&] { return motor->bitti() || motor->turBitti(); }) && !motor->bitti())
                motor->sonrakiTur();
        }
        // Runs the virtual clock until the game ends; every change on the way has already been
        // compared through denetle.
        EXPECT_TRUE(sonunaKadarOyna(saat, *motor));
        // The mirror only read states during the game; any entry here would mean uygula or a
        // comparison made it send an action.
        EXPECT_TRUE(k.giden.empty());
        // Each engine is disposed before the next game builds a new one on a new clock.
        motor->dispose();
    }
    return durumlar;
}

// Builds an engine factory for gidisDonus: each call makes a fresh engine with empty settings, the
// given players and the extra arguments, so every game in a run starts the same way.
template <typename Motor, typename... Ekler>
std::function<std::unique_ptr<Motor>(OyuncuListesi)> yapici(Ekler... ekler)
{
    // The extra arguments are captured by copy, so each game's engine receives the same values
    // even after yapici has returned.
    return [=](OyuncuListesi oyuncular) { return std::make_unique<Motor>(AyarHaritasi{}, std::move(oyuncular), ekler...); };
}

// The floors after each run (50, 100, 20) are minimum counts of checked states over ten games;
// three seats play dots and boxes, two play xox.
TEST(UzakOyunGidisDonus, EveryChangeOfWholeGamesOfTheSmallAndLetterGames)
{
    // The dictionary must load before any engine starts; a failed load stops the test here rather
    // than failing every comparison below.
    ASSERT_TRUE(Sozluk::ben().yukle());
    EXPECT_GT((gidisDonus<XoxMotoru, UzakXoxOyunu>(10, 2, [](const XoxMotoru& m, const UzakXoxOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.hat(), a.hat());
                  EXPECT_EQ(m.tur(), a.tur());
                  EXPECT_EQ(m.toplamTur(), a.toplamTur());
                  EXPECT_EQ(m.turBitti(), a.turBitti());
              }, yapici<XoxMotoru>())), 50);
    EXPECT_GT((gidisDonus<NoktaKutuMotoru, UzakNoktaOyunu>(10, 3, [](const NoktaKutuMotoru& m, const UzakNoktaOyunu& a) {
                  EXPECT_EQ(m.n(), a.n());
                  EXPECT_EQ(m.yatay(), a.yatay());
                  EXPECT_EQ(m.dikey(), a.dikey());
                  EXPECT_EQ(m.kutu(), a.kutu());
                  EXPECT_EQ(m.son(), a.son());
              }, yapici<NoktaKutuMotoru>())), 100);
    EXPECT_GT((gidisDonus<AsmacaMotoru, UzakAsmacaOyunu>(10, 3, [](const AsmacaMotoru& m, const UzakAsmacaOyunu& a) {
                  EXPECT_EQ(m.maske(), a.maske());
                  EXPECT_EQ(m.dogru(), a.dogru());
                  EXPECT_EQ(m.yanlis(), a.yanlis());
                  EXPECT_EQ(m.hata(), a.hata());
                  EXPECT_EQ(m.maxHata(), a.maxHata());
                  EXPECT_EQ(m.tur(), a.tur());
                  EXPECT_EQ(m.toplamTur(), a.toplamTur());
                  EXPECT_EQ(m.turBitti(), a.turBitti());
                  EXPECT_EQ(m.cozum(), a.cozum());
              }, yapici<AsmacaMotoru>())), 50);
    // Both word engines below are mirrored by UzakHarfOyunu, so one comparison serves them; it is
    // captured by reference into each run's own lambda.
    const auto harfAyni = [](const HarfOyunuMotoru& m, const UzakHarfOyunu& a) {
        EXPECT_EQ(m.uzunluk(), a.uzunluk());
        EXPECT_EQ(m.merdiven(), a.merdiven());
        EXPECT_EQ(m.sonKelime(), a.sonKelime());
        EXPECT_EQ(m.serbest(), a.serbest());
    };
    EXPECT_GT((gidisDonus<HarfDegistirMotoru, UzakHarfOyunu>(10, 2,
                  [&](const HarfDegistirMotoru& m, const UzakHarfOyunu& a) { harfAyni(m, a); }, yapici<HarfDegistirMotoru>())), 20);
    // The chain mirror receives "son_harf" as its game code through digerleri, which the
    // letter-change run leaves out.
    EXPECT_GT((gidisDonus<ZincirMotoru, UzakHarfOyunu>(10, 3,
                  [&](const ZincirMotoru& m, const UzakHarfOyunu& a) { harfAyni(m, a); }, yapici<ZincirMotoru>(), QStringLiteral("son_harf"))), 20);
}

// A chain with no target ("Sınırsız") of eight strong bots with five lives
// runs to well over a thousand steps: every state, as the host writes it,
// fits the frame a device reads, and the mirror's list is the host's, with
// nothing cut.
TEST(UzakOyunGidisDonus, AnUnboundedChainOfStrongBotsReachesTheDeviceWhole)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    // Cleared first so the scan for cut notices at the end sees only lines this game produced.
    AgGunlugu::ben().temizle();
    SanalSaat saat;
    Kancalar k;
    UzakHarfOyunu ayna(k.koltukFn(), k.gonderFn(), QStringLiteral("son_harf"));
    // All eight seats are bots, so the chain runs by itself until lives run out; with no target
    // there is no step count at which it stops early.
    ZincirMotoru motor({{QStringLiteral("hedef"), 0}, {QStringLiteral("can"), 5}, {QStringLiteral("bot"), 2}},
                       testOyunculari(std::vector<bool>(8, true)));
    // The largest UTF-8 size of any frame sent, compared at the end with the byte cap a device
    // reads.
    qsizetype enUzunCerceve = 0;
    // Ladder length at the last state sent; used to skip states that added no step.
    std::size_t gonderilen = 0;
    // Each new step, and the end, goes through the wire format.
    const auto denetle = [&] {
        // A state that added no step is skipped unless the game is over, so the final state is
        // always checked; for example with 12 steps sent and a timer change firing the listener,
        // the size is still 12 and nothing goes through.
        if (motor.merdiven().size() == gonderilen && !motor.bitti())
            return;
        gonderilen = motor.merdiven().size();
        // The state is wrapped as a full "oyun_durum" message, as the host writes it, and measured
        // in UTF-8 bytes before parsing.
        const QString cerceve = mesaj(QStringLiteral("oyun_durum"), motor.durumJson());
        enUzunCerceve = std::max(enUzunCerceve, cerceve.toUtf8().size());
        // Parsed with the device's larger cap enUzunSunucuMesaji; a frame over that cap would come
        // back empty and stop the test at the assertion below.
        const auto cozulen = mesajCoz(cerceve, enUzunSunucuMesaji);
        ASSERT_TRUE(cozulen.has_value());
        ayna.uygula(*cozulen);
        // Asserted at every step, so a divergence is reported at the first step where it appears
        // and not only at the end.
        ASSERT_EQ(ayna.merdiven(), motor.merdiven());
    };
    motor.dinle(&motor, denetle);
    ASSERT_TRUE(sonunaKadarOyna(saat, motor));
    std::printf("chain of %zu steps, longest state %lld bytes\n", motor.merdiven().size(),
                static_cast<long long>(enUzunCerceve));
    // The chain must pass 400 steps, so the frame size check covers a long ladder and not a short
    // one.
    EXPECT_GT(motor.merdiven().size(), 400u);
    EXPECT_EQ(ayna.merdiven(), motor.merdiven());
    EXPECT_EQ(ayna.sonKelime(), motor.sonKelime());
    // The longest frame seen must fit the byte cap a device reads.
    EXPECT_LE(quint64(enUzunCerceve), enUzunSunucuMesajiBayti);
    // A "kısaltıldı" line would mean the mirror cut the ladder or another key while reading; none
    // may appear.
    for (const QString& satir : AgGunlugu::ben().satirlar())
        EXPECT_FALSE(satir.contains(QStringLiteral("kısaltıldı"))) << satir.toStdString();
    motor.dispose();
}

// The own jokers are the device's own: the engine without a seat of its own
// shows the turn seat's, so they are compared in the table below.
TEST(UzakOyunGidisDonus, EveryChangeOfWholeGamesOfTheFourSayingGames)
{
    // The saying list must load before any of the four modes starts.
    ASSERT_TRUE(SozListesi::ben().yukle());
    // Each mode runs its own games; the trace names the mode by its number in any failure.
    for (const SozKip kip : {SozKip::eksikHarf, SozKip::eksikKelime, SozKip::joker, SozKip::karisik}) {
        SCOPED_TRACE(static_cast<int>(kip));
        // The mode is passed twice: to the engine factory and, through digerleri, to the mirror's
        // constructor, so both play the same mode.
        EXPECT_GT((gidisDonus<SozMotoru, UzakSozOyunu>(5, 3, [](const SozMotoru& m, const UzakSozOyunu& a) {
                      EXPECT_EQ(m.kip(), a.kip());
                      EXPECT_EQ(m.yaris(), a.yaris());
                      EXPECT_EQ(m.kategoriAdi(), a.kategoriAdi());
                      EXPECT_EQ(m.tur(), a.tur());
                      EXPECT_EQ(m.toplamTur(), a.toplamTur());
                      EXPECT_EQ(m.turBitti(), a.turBitti());
                      EXPECT_EQ(m.cozuldu(), a.cozuldu());
                      EXPECT_EQ(m.turNotu(), a.turNotu());
                      EXPECT_EQ(m.cozumMetni(), a.cozumMetni());
                      EXPECT_EQ(m.kutular(), a.kutular());
                      EXPECT_EQ(m.secenekler(), a.secenekler());
                      EXPECT_EQ(m.secenekli(), a.secenekli());
                      EXPECT_EQ(m.acik(), a.acik());
                      EXPECT_EQ(m.dogru(), a.dogru());
                      EXPECT_EQ(m.yanlis(), a.yanlis());
                      EXPECT_EQ(m.jokerHak(), a.jokerHak());
                  }, yapici<SozMotoru>(kip), kip)), 20);
    }
}

// The own seat (ben) and so the turn test are the device's own: the engine
// without a seat of its own answers for whoever still has to act.
TEST(UzakOyunGidisDonus, EveryChangeOfWholeTamdalGamesInEachMode)
{
    // The device locale is fixed to Turkish for every game below, so the engine and the mirror
    // read the same locale when either builds text from it.
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    // Three modes, each passed to the engine through the "mod" setting; the mirror has no mode
    // argument and must read it from the state.
    for (const int mod : {0, 1, 2}) {
        SCOPED_TRACE(mod);
        EXPECT_GT((gidisDonus<TamdalMotoru, UzakTamdalOyunu>(3, 3, [](const TamdalMotoru& m, const UzakTamdalOyunu& a) {
                      EXPECT_EQ(m.faz(), a.faz());
                      EXPECT_EQ(m.zorluk(), a.zorluk());
                      EXPECT_EQ(m.mod(), a.mod());
                      EXPECT_EQ(m.soru(), a.soru());
                      EXPECT_EQ(m.cevaplar(), a.cevaplar());
                      EXPECT_EQ(m.verdi(), a.verdi());
                      // Earned gold is hidden until the move phase.
                      if (m.faz() == 4 || m.bitti()) {
                          EXPECT_EQ(m.puanlar(), a.puanlar());
                      }
                      EXPECT_EQ(m.secenekler(), a.secenekler());
                      EXPECT_EQ(m.dogru(), a.dogru());
                      EXPECT_EQ(m.secimler(), a.secimler());
                      EXPECT_EQ(m.altin(), a.altin());
                      EXPECT_EQ(m.basamak(), a.basamak());
                      EXPECT_EQ(m.gecti(), a.gecti());
                      EXPECT_EQ(m.bitisSirasi(), a.bitisSirasi());
                      EXPECT_EQ(m.kilitli(), a.kilitli());
                      EXPECT_EQ(m.kapiAcik(), a.kapiAcik());
                      EXPECT_EQ(m.kapiTekme(), a.kapiTekme());
                      EXPECT_EQ(m.hak(), a.hak());
                      EXPECT_EQ(m.olaylar(), a.olaylar());
                      EXPECT_EQ(m.olaySayac(), a.olaySayac());
                      EXPECT_EQ(m.kullanilan(), a.kullanilan());
                      EXPECT_EQ(m.ilerlemeKapali(), a.ilerlemeKapali());
                      EXPECT_EQ(m.gorunenTuzak(), a.gorunenTuzak());
                      EXPECT_EQ(m.hazineAcik(), a.hazineAcik());
                      EXPECT_EQ(m.hazineDegeri(), a.hazineDegeri());
                      // A value derived from many read fields, computed the same way from seat 0
                      // on both sides, so the mirror's reading of those fields must agree as a
                      // whole.
                      EXPECT_EQ(tamdalYakinRakipler(m, 0), tamdalYakinRakipler(a, 0));
                  }, std::function<std::unique_ptr<TamdalMotoru>(OyuncuListesi)>([mod](OyuncuListesi o) {
                      return std::make_unique<TamdalMotoru>(AyarHaritasi{{QStringLiteral("mod"), mod}}, std::move(o));
                  }))), 50);
    }
}

// A base state of a two-player xox game with seat 1 to move and scores 1 and 2; each key in ek
// overwrites or adds to it, so a test changes only what it names, for example ortak({{"sira", 2}})
// differs in sira alone.
Json ortak(Json ek = Json::object())
{
    Json m = {{"oyun", "xox"}, {"oyuncular", Json::array({{{"ad", "A"}}, {{"ad", "B"}}})}, {"puan", {1, 2}}, {"sira", 1},
              {"mesaj", "Sıra B"}};
    // Only top-level keys are replaced: a list or object in ek replaces the whole value, it is
    // never merged with the base one.
    for (auto it = ek.begin(); it != ek.end(); ++it)
        m[it.key()] = it.value();
    return m;
}

TEST(UzakOyunTemeli, CommonKeysFallBackToTheirDefaultsButPlayersStay)
{
    Kancalar k;
    UzakXoxOyunu a(k.koltukFn(), k.gonderFn());
    // Each common key is given an awkward value: a float seat number, a life list with a string, a
    // wrong-answer list with a number, and a string where a bool is read.
    a.uygula(ortak({{"sira", 2.0}, {"can", {3, "x", 1.9}}, {"yl", {"a", 5, "b"}}, {"sirali", "hayır"}}));
    // The float 2.0 is read as seat 2.
    EXPECT_EQ(a.sira(), 2);
    // A value that is no number keeps its seat's place as 0.
    EXPECT_EQ(a.can(), (std::vector<int>{3, 0, 1}));
    // Unlike the lives, a non-string in yl is dropped instead of kept as a placeholder, so three
    // entries become two.
    EXPECT_EQ(a.yl(), (QStringList{"a", "b"}));
    // A string for sirali still leaves siraliOyun true; only the explicit false below turns it
    // off.
    EXPECT_TRUE(a.siraliOyun());
    // A state with only sirali: every other key is missing, which shows what a missing key reads
    // as.
    a.uygula(Json{{"sirali", false}});
    EXPECT_FALSE(a.siraliOyun());
    // Everything but the players went back to its default.
    EXPECT_EQ(a.oyuncular().size(), 2u);
    EXPECT_TRUE(a.puan().empty());
    EXPECT_EQ(a.sira(), 0);
    EXPECT_EQ(a.mesaj(), "");
    // The missing yk and emoteKim both read as -1, not 0.
    EXPECT_EQ(a.yk(), -1);
    EXPECT_EQ(a.emoteKim(), -1);
    // The game keys too.
    EXPECT_EQ(a.tahta(), (XoxGorunumu::Tahta{-1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(a.tur(), 1);
    EXPECT_EQ(a.toplamTur(), 3);

    // Five player entries with a bare number last, and four scores; the fifth seat has no score.
    a.uygula(ortak({{"puan", {3, 5, 5, 1}}, {"oyuncular", Json::array({{{"ad", "A"}}, {{"ad", "B"}}, {{"ad", "C"}}, {{"ad", "D"}}, 7})}}));
    // An entry that is no player object still holds its seat, as a plain
    // "Oyuncu", so the seats after it keep their scores.
    ASSERT_EQ(a.oyuncular().size(), 5u);
    EXPECT_EQ(a.oyuncular()[4]->ad, QStringLiteral("Oyuncu"));
    // Seats ordered by score, highest first: scores 3, 5, 5, 1 and none give seats 1 and 2 (tied
    // at 5, kept in seat order), then 0, then 3, then 4, which has no score.
    EXPECT_EQ(a.siralama(), (std::vector<int>{1, 2, 0, 3, 4}));

    // Counts notifications from the mirror from here on.
    int bildirim = 0;
    a.dinle(&a, [&] { ++bildirim; });
    // A refusal shows as the status line at once, without waiting for a state.
    a.hata(QStringLiteral("Geçersiz hamle."));
    EXPECT_EQ(a.mesaj(), "Geçersiz hamle.");
    // The next state replaces the refusal with its own line.
    a.uygula(ortak());
    EXPECT_EQ(a.mesaj(), "Sıra B");
    // One notification for the refusal and one for the state.
    EXPECT_EQ(bildirim, 2);
}

TEST(UzakOyunTemeli, TheOwnSeatIsAskedAtEveryUseAndNoSeatSendsNothing)
{
    Kancalar k;
    // No seat at all: every action must be refused locally.
    k.koltuk = -1;
    UzakXoxOyunu x(k.koltukFn(), k.gonderFn());
    UzakNoktaOyunu n(k.koltukFn(), k.gonderFn());
    UzakAsmacaOyunu as(k.koltukFn(), k.gonderFn());
    UzakHarfOyunu h(k.koltukFn(), k.gonderFn());
    // Each mirror gets the same base state with seat 1 to move.
    for (UzakOyun* a : std::initializer_list<UzakOyun*>{&x, &n, &as, &h})
        a->uygula(ortak({{"sira", 1}}));
    // Runs one action on each mirror in a fixed order and returns only the letter game's answer;
    // the others are checked through what reaches giden.
    const auto hepsi = [&] {
        x.hamle(4);
        n.cizgiYap(true, 0, 1);
        as.harfSoyle(QStringLiteral("a"));
        h.pas();
        return h.gonder(QStringLiteral("kedi"));
    };
    // With no seat the letter game answers with the refusal text, and nothing reaches giden.
    EXPECT_EQ(hepsi(), std::optional<QString>(QStringLiteral("Sıra sende değil.")));
    k.koltuk = 0;
    // Seat 0 while seat 1 is to move is refused the same way.
    EXPECT_EQ(hepsi(), std::optional<QString>(QStringLiteral("Sıra sende değil.")));
    EXPECT_TRUE(k.giden.empty());

    k.koltuk = 1;
    EXPECT_FALSE(x.benimSiram() == false);
    // On its turn every action goes out and the letter game's send answers nullopt.
    EXPECT_EQ(hepsi(), std::nullopt);
    // Five sends, in the order hepsi made them: pas and gonder each send one.
    ASSERT_EQ(k.giden.size(), 5u);
    EXPECT_EQ(k.giden[0].eylem, "xox");
    EXPECT_EQ(k.giden[0].deger, 4);
    EXPECT_EQ(k.giden[1].eylem, "cizgi");
    // cizgiYap(true, 0, 1) goes out as [1, 0, 1]: the bool becomes the number 1.
    EXPECT_EQ(k.giden[1].deger, Json::array({1, 0, 1}));
    EXPECT_EQ(k.giden[2].eylem, "asmaca");
    EXPECT_EQ(k.giden[2].deger, "a");
    EXPECT_EQ(k.giden[3].eylem, "pas");
    // pas carries no value, so its JSON is null.
    EXPECT_TRUE(k.giden[3].deger.is_null());
    EXPECT_EQ(k.giden[4].eylem, "gonder");
    EXPECT_EQ(k.giden[4].deger, "kedi");

    // A round over, the wheel running or the game over stops the moves.
    k.giden.clear();
    // tb on xox and hangman, cark on dots and boxes and bitti on the letter game: each state alone
    // stops that mirror's action.
    x.uygula(ortak({{"tb", true}}));
    as.uygula(ortak({{"tb", true}}));
    n.uygula(ortak({{"cark", true}}));
    h.uygula(ortak({{"bitti", true}}));
    hepsi();
    // None of the four blocked actions sent anything.
    EXPECT_TRUE(k.giden.empty());
}

TEST(UzakOyunMirrors, BoardsArePaddedCutAndClamped)
{
    Kancalar k;
    UzakXoxOyunu x(k.koltukFn(), k.gonderFn());
    // Five cells are padded with -1 to the nine a board holds.
    x.uygula(ortak({{"t", {0, 1, 0, 1, 0}}}));
    EXPECT_EQ(x.tahta(), (XoxGorunumu::Tahta{0, 1, 0, 1, 0, -1, -1, -1, -1}));
    // Twelve cells are cut to nine; the extra three are ignored.
    x.uygula(ortak({{"t", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1}}}));
    EXPECT_EQ(x.tahta(), (XoxGorunumu::Tahta{0, 1, 0, 1, 0, 1, 0, 1, 0}));

    UzakNoktaOyunu n(k.koltukFn(), k.gonderFn());
    // Checks a grid's shape: satir rows, each of sutun cells.
    const auto sekil = [](const NoktaGorunumu::Izgara& g, std::size_t satir, std::size_t sutun) {
        EXPECT_EQ(g.size(), satir);
        for (const auto& s : g)
            EXPECT_EQ(s.size(), sutun);
    };
    // n of 9 is clamped to 7, and the grids are sized from the clamped value: yatay has n+1 rows
    // of n, dikey n rows of n+1, kutu n by n, so 8×7, 7×8 and 7×7 here.
    n.uygula(ortak({{"n", 9}, {"h", {0, 1, 2}}}));
    EXPECT_EQ(n.n(), 7);
    sekil(n.yatay(), 8, 7);
    sekil(n.dikey(), 7, 8);
    sekil(n.kutu(), 7, 7);
    // The flat list [0, 1, 2] fills row 0 from its start; the cells after it stay -1.
    EXPECT_EQ(n.yatay()[0][2], 2);
    EXPECT_EQ(n.yatay()[0][3], -1);
    // A negative n is clamped up to 2.
    n.uygula(ortak({{"n", -3}}));
    EXPECT_EQ(n.n(), 2);
    // A missing n reads as 4, and all cells of the rebuilt grids are -1.
    n.uygula(ortak());
    EXPECT_EQ(n.n(), 4);
    sekil(n.yatay(), 5, 4);
    for (const auto& s : n.yatay())
        EXPECT_EQ(s, std::vector<int>(4, -1));
}

namespace {

// Counts log lines announcing that the given key was cut; the first nine characters of each line
// are skipped so that only the text after them is compared.
int kesilmeSatiri(const char* anahtar)
{
    const QString metin = QStringLiteral("Oyun durumu kısaltıldı: ") + QString::fromUtf8(anahtar);
    int n = 0;
    for (const QString& satir : AgGunlugu::ben().satirlar())
        n += satir.mid(9) == metin ? 1 : 0;
    return n;
}

}  // namespace

// A hostile host sends a list longer than a game holds, and a status line
// too long, in every state: the mirror keeps the newest steps and says so
// once per key and game, however many states come; the next game says it
// once again.
TEST(UzakOyunMirrors, ACutIsLoggedOncePerKeyAndGame)
{
    // enFazlaAdim + 50 steps named k0, k1 and on, one more than the mirror keeps for every step
    // past the cap.
    Json merdiven = Json::array();
    for (std::size_t i = 0; i < HarfDurumu::enFazlaAdim + 50; ++i)
        merdiven.push_back(MerdivenAdimi{QStringLiteral("k%1").arg(i), int(i % 2), -1}.json());
    // The status line is one character over enUzunMesaj, so it is cut as well.
    const Json durum = ortak({{"oyun", "son_harf"},
                              {"merdiven", merdiven},
                              {"mesaj", std::string(std::size_t(OrtakDurum::enUzunMesaj) + 1, 'a')}});
    AgGunlugu::ben().temizle();
    Kancalar k;
    // The log is not cleared between the two games, so the count after game one is 1 and after
    // game two 2: one line per key per game.
    for (int oyun = 1; oyun <= 2; ++oyun) {
        UzakHarfOyunu h(k.koltukFn(), k.gonderFn(), QStringLiteral("son_harf"));
        // Sixty identical states in one game still give one notice per key.
        for (int i = 0; i < 60; ++i)
            h.uygula(durum);
        ASSERT_EQ(h.merdiven().size(), HarfDurumu::enFazlaAdim);
        // The oldest 50 steps are dropped, so k50 comes first and the last step is kept.
        EXPECT_EQ(h.merdiven().front().kelime, QStringLiteral("k50"));
        EXPECT_EQ(h.sonKelime(), QStringLiteral("k%1").arg(HarfDurumu::enFazlaAdim + 49));
        EXPECT_EQ(kesilmeSatiri("merdiven"), oyun);
        EXPECT_EQ(kesilmeSatiri("mesaj"), oyun);
    }
    // The longest list a game holds is no cut.
    AgGunlugu::ben().temizle();
    UzakHarfOyunu h(k.koltukFn(), k.gonderFn(), QStringLiteral("son_harf"));
    // Removing the first 50 leaves exactly enFazlaAdim steps, which must be kept whole with
    // nothing logged.
    merdiven.erase(merdiven.begin(), merdiven.begin() + 50);
    h.uygula(ortak({{"oyun", "son_harf"}, {"merdiven", merdiven}}));
    EXPECT_EQ(h.merdiven().size(), HarfDurumu::enFazlaAdim);
    EXPECT_TRUE(AgGunlugu::ben().satirlar().isEmpty());
}

// The longest state of a ladder or chain: as many steps as a game holds,
// each of the longest word in letters of three UTF-8 bytes, by the game,
// after a dead end, with eight seats of the longest names, every wrong answer
// and the longest status line: it fits the frame a device reads, and the
// mirror keeps it whole, with nothing logged.
TEST(UzakOyunMirrors, TheLongestListAGameHoldsFitsTheFrameWhole)
{
    // A character that takes three UTF-8 bytes, used to make every string as large in bytes as its
    // character cap allows.
    const QChar harf(0x20AC);
    OrtakDurum d;
    d.oyun = QStringLiteral("son_harf");
    // Every seat the game allows, each named with the longest name allowed; colours cycle through
    // 0 to 5.
    for (std::size_t i = 0; i < enFazlaKoltuk; ++i)
        d.oyuncular.push_back(yeniOyuncu({.ad = QString(oyuncuAdiSiniri, harf), .renk = int(i % 6)}));
    // Scores of a million for each seat, so the numbers take more digits than small ones would.
    d.puan.assign(enFazlaKoltuk, 1'000'000);
    d.can.assign(enFazlaKoltuk, 5);
    d.mesaj = QString(OrtakDurum::enUzunMesaj, harf);
    // As many wrong answers as the common state holds, each as long as allowed.
    for (std::size_t i = 0; i < OrtakDurum::enFazlaYanlis; ++i)
        d.yl << QString(OrtakDurum::enUzunYanlis, harf);
    Json durum = d.json();
    durum["uzunluk"] = 3;
    durum["serbest"] = true;
    Json merdiven = Json::array();
    // Every step is the longest word, marked as played by the game and free, to match the case the
    // comment above names.
    for (std::size_t i = 0; i < HarfDurumu::enFazlaAdim; ++i)
        merdiven.push_back(
            MerdivenAdimi{QString(HarfDurumu::enUzunKelime, harf), MerdivenAdimi::oyun, MerdivenAdimi::serbestKelime}
                .json());
    durum["merdiven"] = std::move(merdiven);
    // The state wrapped as the host would send it and measured in UTF-8 bytes.
    const QString cerceve = mesaj(QStringLiteral("oyun_durum"), durum);
    std::printf("longest state %lld bytes of %lld\n", static_cast<long long>(cerceve.toUtf8().size()),
                static_cast<long long>(enUzunSunucuMesajiBayti));
    EXPECT_LE(quint64(cerceve.toUtf8().size()), enUzunSunucuMesajiBayti);
    // Parsed with the device's cap, as a device reads it; a frame over the cap would leave this
    // empty.
    const auto cozulen = mesajCoz(cerceve, enUzunSunucuMesaji);
    ASSERT_TRUE(cozulen.has_value());
    // Cleared after building and parsing, so only what the mirror logs while reading is checked.
    AgGunlugu::ben().temizle();
    Kancalar k;
    UzakHarfOyunu h(k.koltukFn(), k.gonderFn(), QStringLiteral("son_harf"));
    h.uygula(*cozulen);
    ASSERT_EQ(h.merdiven().size(), HarfDurumu::enFazlaAdim);
    EXPECT_EQ(h.merdiven().back().kelime, QString(HarfDurumu::enUzunKelime, harf));
    // The status line at its cap is kept whole.
    EXPECT_EQ(h.mesaj(), d.mesaj);
    EXPECT_TRUE(AgGunlugu::ben().satirlar().isEmpty()) << AgGunlugu::ben().satirlar().join('\n').toStdString();
}

// The status line's cap counts UTF-16 units, as the line kept is cut in
// them: Turkish letters (two UTF-8 bytes) and emoji (two units, four bytes)
// up to the cap pass whole and unlogged, one unit more is cut and logged.
TEST(UzakOyunTemeli, TheStatusLineCapCountsUnitsNotBytes)
{
    // An emoji that is two UTF-16 units.
    const QString gulen = QStringLiteral("😀");
    const qsizetype n = OrtakDurum::enUzunMesaj;
    struct Durum {
        const char* ad;
        QString mesaj;
        QString kalan;
    };
    // Each row holds a status line and what the mirror must keep of it.
    const Durum durumlar[] = {
        {"Turkish letters at the cap", QString(n, u'ş'), QString(n, u'ş')},
        {"an emoji ending at the cap", QString(n - 2, u'ı') + gulen, QString(n - 2, u'ı') + gulen},
        {"emoji only, at the cap", gulen.repeated(n / 2), gulen.repeated(n / 2)},
        {"an emoji across the cap", QString(n - 1, u'ğ') + gulen, QString(n - 1, u'ğ')},
        {"a letter past the cap", QString(n + 1, u'ü'), QString(n, u'ü')},
    };
    Kancalar k;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        AgGunlugu::ben().temizle();
        // A fresh mirror for each row, after the log was cleared, so each row's notice count
        // starts at zero.
        UzakXoxOyunu a(k.koltukFn(), k.gonderFn());
        a.uygula(ortak({{"mesaj", d.mesaj}}));
        EXPECT_EQ(a.mesaj(), d.kalan);
        // Exactly one notice when the line was shortened, none when it passed whole.
        EXPECT_EQ(kesilmeSatiri("mesaj"), d.kalan == d.mesaj ? 0 : 1);
    }
}

TEST(UzakOyunMirrors, LetterGamesKeepLengthAndLadderWhenLeftOut)
{
    Kancalar k;
    UzakHarfOyunu h(k.koltukFn(), k.gonderFn(), QStringLiteral("son_harf"));
    // The game code comes from the constructor argument before any state.
    EXPECT_EQ(h.oyunKodu(), "son_harf");
    EXPECT_TRUE(h.kalp());
    EXPECT_EQ(h.sonKelime(), "");
    // Before any state sonKelime is empty and uzunluk is 4.
    EXPECT_EQ(h.uzunluk(), 4);
    // The ladder has a bare number between two step objects; the number is dropped, so three
    // entries give two steps and the last word is "armut".
    h.uygula(ortak({{"uzunluk", 2}, {"serbest", true}, {"merdiven", Json::array({{{"k", "elma"}, {"o", -1}, {"d", -1}}, 3, {{"k", "armut"}, {"o", 1}, {"d", -1}}})}}));
    EXPECT_EQ(h.uzunluk(), 2);
    EXPECT_TRUE(h.serbest());
    ASSERT_EQ(h.merdiven().size(), 2u);
    EXPECT_EQ(h.sonKelime(), "armut");
    // Missing uzunluk and merdiven keep their old values, while a missing serbest goes back to
    // false.
    h.uygula(ortak());
    EXPECT_EQ(h.uzunluk(), 2);
    EXPECT_FALSE(h.serbest());
    EXPECT_EQ(h.merdiven().size(), 2u);

    UzakAsmacaOyunu a(k.koltukFn(), k.gonderFn());
    // The 3 in the mask is dropped, so four entries give three strings, the empty one kept.
    a.uygula(ortak({{"m", {"a", "", 3, "a"}}, {"d", {"a"}}, {"h", 2}, {"coz", "ana"}}));
    EXPECT_EQ(a.maske(), (QStringList{"a", "", "a"}));
    EXPECT_EQ(a.hata(), 2);
    // Missing hangman keys reset: an empty mask, maxHata 7 and an empty solution.
    a.uygula(ortak());
    EXPECT_TRUE(a.maske().isEmpty());
    EXPECT_EQ(a.maxHata(), 7);
    EXPECT_EQ(a.cozum(), "");
}

TEST(UzakOyunGidisDonus, EveryChangeOfWholeGamesOfTheBoardGames)
{
    // Each run gives the floor of checked states, with the number of games set per engine.
    EXPECT_GT((gidisDonus<MangalaMotoru, UzakMangalaOyunu>(10, 2, [](const MangalaMotoru& m, const UzakMangalaOyunu& a) {
                  EXPECT_EQ(m.cukur(), a.cukur());
                  EXPECT_EQ(m.son(), a.son());
              }, yapici<MangalaMotoru>())), 50);
    EXPECT_GT((gidisDonus<ReversiMotoru, UzakReversiOyunu>(4, 2, [](const ReversiMotoru& m, const UzakReversiOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.son(), a.son());
                  EXPECT_EQ(m.gecerli(), a.gecerli());
              }, yapici<ReversiMotoru>())), 50);
    EXPECT_GT((gidisDonus<DamaMotoru, UzakDamaOyunu>(4, 2, [](const DamaMotoru& m, const UzakDamaOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.hamleler(), a.hamleler());
                  EXPECT_EQ(m.sonBas(), a.sonBas());
                  EXPECT_EQ(m.sonSon(), a.sonSon());
              }, yapici<DamaMotoru>())), 20);
    EXPECT_GT((gidisDonus<SatrancMotoru, UzakSatrancOyunu>(2, 2, [](const SatrancMotoru& m, const UzakSatrancOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.hamleler(), a.hamleler());
                  EXPECT_EQ(m.beyaz(), a.beyaz());
                  EXPECT_EQ(m.sonBas(), a.sonBas());
                  EXPECT_EQ(m.sonSon(), a.sonSon());
                  EXPECT_EQ(m.sahKare(), a.sahKare());
              }, yapici<SatrancMotoru>())), 10);
    EXPECT_GT((gidisDonus<DortMotoru, UzakDortOyunu>(6, 2, [](const DortMotoru& m, const UzakDortOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.hat(), a.hat());
                  EXPECT_EQ(m.sonHamle(), a.sonHamle());
                  EXPECT_EQ(m.tur(), a.tur());
                  EXPECT_EQ(m.toplamTur(), a.toplamTur());
                  EXPECT_EQ(m.turBitti(), a.turBitti());
              }, yapici<DortMotoru>())), 50);
    EXPECT_GT((gidisDonus<HafizaMotoru, UzakHafizaOyunu>(6, 3, [](const HafizaMotoru& m, const UzakHafizaOyunu& a) {
                  EXPECT_EQ(m.sutun(), a.sutun());
                  EXPECT_EQ(m.yuz(), a.yuz());
                  EXPECT_EQ(m.acik(), a.acik());
                  EXPECT_EQ(m.sahip(), a.sahip());
                  EXPECT_EQ(m.bekliyor(), a.bekliyor());
              }, yapici<HafizaMotoru>())), 50);
    // Five players: the odd one out gets a bye.
    EXPECT_GT((gidisDonus<MakasMotoru, UzakMakasOyunu>(6, 5, [](const MakasMotoru& m, const UzakMakasOyunu& a) {
                  EXPECT_EQ(m.faz(), a.faz());
                  EXPECT_EQ(m.tur(), a.tur());
                  EXPECT_EQ(m.hedef(), a.hedef());
                  EXPECT_EQ(m.canli(), a.canli());
                  EXPECT_EQ(m.rakip(), a.rakip());
                  EXPECT_EQ(m.skor(), a.skor());
                  EXPECT_EQ(m.sonuc(), a.sonuc());
                  EXPECT_EQ(m.macBitti(), a.macBitti());
                  EXPECT_EQ(m.secildi(), a.secildi());
                  EXPECT_EQ(m.secim(), a.secim());
              }, yapici<MakasMotoru>())), 20);
    EXPECT_GT((gidisDonus<DegirmenMotoru, UzakDegirmenOyunu>(4, 2, [](const DegirmenMotoru& m, const UzakDegirmenOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.elde(), a.elde());
                  EXPECT_EQ(m.almali(), a.almali());
                  EXPECT_EQ(m.secili(), a.secili());
                  EXPECT_EQ(m.son(), a.son());
                  EXPECT_EQ(m.hedefler(), a.hedefler());
              }, yapici<DegirmenMotoru>())), 50);
    EXPECT_GT((gidisDonus<UltimateMotoru, UzakUltimateOyunu>(6, 2, [](const UltimateMotoru& m, const UzakUltimateOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.kazananlar(), a.kazananlar());
                  EXPECT_EQ(m.hedef(), a.hedef());
                  EXPECT_EQ(m.son(), a.son());
              }, yapici<UltimateMotoru>())), 50);
    EXPECT_GT((gidisDonus<LudoMotoru, UzakLudoOyunu>(3, 3, [](const LudoMotoru& m, const UzakLudoOyunu& a) {
                  EXPECT_EQ(m.koltuklar(), a.koltuklar());
                  EXPECT_EQ(m.piyon(), a.piyon());
                  EXPECT_EQ(m.zar(), a.zar());
                  EXPECT_EQ(m.zarAtildi(), a.zarAtildi());
                  EXPECT_EQ(m.hareketli(), a.hareketli());
              }, yapici<LudoMotoru>())), 50);
    // Both race games use the same engine and mirror; the game name goes to the engine factory
    // and, through digerleri, to the mirror.
    for (const QString& tur : {QStringLiteral("kaz"), QStringLiteral("yilan_merdiven")}) {
        EXPECT_GT((gidisDonus<ZarYarisiMotoru, UzakZarYarisiOyunu>(6, 3, [](const ZarYarisiMotoru& m, const UzakZarYarisiOyunu& a) {
                      EXPECT_EQ(m.tur(), a.tur());
                      EXPECT_EQ(m.konum(), a.konum());
                      EXPECT_EQ(m.bekle(), a.bekle());
                      EXPECT_EQ(m.zar(), a.zar());
                  }, yapici<ZarYarisiMotoru>(tur), tur)), 20);
    }
}

TEST(UzakOyunMirrors, BoardGamesReadFixedBoardsAndTheirDefaults)
{
    Kancalar k;
    UzakSatrancOyunu s(k.koltukFn(), k.gonderFn());
    // Before any state the chess board is empty, every cell -1.
    EXPECT_EQ(s.tahta()[0], -1);
    // A board of 60 cells fills the first 60; cells 60 to 63 stay -1.
    s.uygula(ortak({{"t", std::vector<int>(60, 3)}}));
    EXPECT_EQ(s.tahta()[59], 3);
    for (int i = 60; i < 64; ++i)
        EXPECT_EQ(s.tahta()[static_cast<std::size_t>(i)], -1);
    // A missing sahKare reads as -1.
    EXPECT_EQ(s.sahKare(), -1);

    UzakReversiOyunu r(k.koltukFn(), k.gonderFn());
    // A 70-cell board is cut to 64, and the valid moves are read as given.
    r.uygula(ortak({{"t", std::vector<int>(70, 0)}, {"g", {19, 26}}}));
    EXPECT_EQ(r.gecerli(), (std::vector<int>{19, 26}));
    // A state without t or g empties the valid moves and the board.
    r.uygula(ortak());
    EXPECT_TRUE(r.gecerli().empty());
    EXPECT_EQ(r.tahta()[63], -1);

    UzakDegirmenOyunu d(k.koltukFn(), k.gonderFn());
    // The mill mirror starts with 9 and 9 before any state, but a state without "e" reads both as
    // 0.
    EXPECT_EQ(d.elde(), (std::array<int, 2>{9, 9}));
    d.uygula(ortak());
    EXPECT_EQ(d.elde(), (std::array<int, 2>{0, 0}));
    // A one-value list fills the first hand and the second reads 0.
    d.uygula(ortak({{"e", {4}}}));
    EXPECT_EQ(d.elde(), (std::array<int, 2>{4, 0}));

    UzakLudoOyunu l(k.koltukFn(), k.gonderFn());
    // Two seats in ks and eight pawns: four per seat in order, so the second seat gets 5 to 8.
    l.uygula(ortak({{"ks", {0, 2}}, {"p", {1, 2, 3, 4, 5, 6, 7, 8}}}));
    ASSERT_EQ(l.piyon().size(), 2u);
    EXPECT_EQ(l.piyon()[1], (LudoGorunumu::Piyonlar{5, 6, 7, 8}));
    // Ten pawns for two seats: the extra two are ignored and still two seats are kept.
    l.uygula(ortak({{"ks", {0, 2}}, {"p", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}));
    ASSERT_EQ(l.piyon().size(), 2u);
    // Six pawns: the second seat gets two, padded with -1 to four.
    l.uygula(ortak({{"ks", {0, 2}}, {"p", {1, 2, 3, 4, 5, 6}}}));
    EXPECT_EQ(l.piyon()[1], (LudoGorunumu::Piyonlar{5, 6, -1, -1}));

    UzakHafizaOyunu h(k.koltukFn(), k.gonderFn());
    // Column counts are clamped: 0 becomes 1, 40 becomes 12, 6 stays, and a non-number reads as 4.
    for (const auto& [c, beklenen] : std::vector<std::pair<Json, int>>{{0, 1}, {40, 12}, {6, 6}, {"x", 4}}) {
        h.uygula(ortak({{"c", c}}));
        EXPECT_EQ(h.sutun(), beklenen) << c.dump();
    }

    UzakMangalaOyunu m(k.koltukFn(), k.gonderFn());
    // Two pit values: pit 1 is 4 and the rest, such as pit 13, are padded with 0, not -1.
    m.uygula(ortak({{"c", {4, 4}}}));
    EXPECT_EQ(m.cukur()[1], 4);
    EXPECT_EQ(m.cukur()[13], 0);
    UzakUltimateOyunu u(k.koltukFn(), k.gonderFn());
    // One winner value: small board 0 is 1 and the rest -1; the big board's last cell, 80, is -1.
    u.uygula(ortak({{"k", {1}}}));
    EXPECT_EQ(u.kazananlar()[0], 1);
    EXPECT_EQ(u.kazananlar()[8], -1);
    EXPECT_EQ(u.tahta()[80], -1);
}

TEST(UzakOyunMirrors, BoardGameActionsPassTheTurnTestAndAlwaysAnswerFalse)
{
    Kancalar k;
    k.koltuk = 1;  // ortak() gives the turn to seat 1
    // The last send; called only after the size was checked.
    const auto son = [&]() -> const Gonderilen& { return k.giden.back(); };

    UzakMangalaOyunu mangala(k.koltukFn(), k.gonderFn());
    UzakReversiOyunu reversi(k.koltukFn(), k.gonderFn());
    UzakDamaOyunu dama(k.koltukFn(), k.gonderFn());
    UzakSatrancOyunu satranc(k.koltukFn(), k.gonderFn());
    UzakDegirmenOyunu degirmen(k.koltukFn(), k.gonderFn());
    UzakUltimateOyunu ultimate(k.koltukFn(), k.gonderFn());
    // The race mirror gets its game name, which oyunKodu and tur both report.
    UzakZarYarisiOyunu zar(k.koltukFn(), k.gonderFn(), QStringLiteral("yilan_merdiven"));
    for (UzakOyun* o : std::initializer_list<UzakOyun*>{&mangala, &reversi, &dama, &satranc, &degirmen, &ultimate, &zar})
        o->uygula(ortak());
    EXPECT_EQ(zar.oyunKodu(), "yilan_merdiven");
    EXPECT_EQ(zar.tur(), "yilan_merdiven");

    // Each row: an action, the name it must send under and the value it must carry.
    const std::vector<std::tuple<std::function<bool()>, QString, Json>> tablo{
        {[&] { return mangala.hamle(3); }, "mangala", 3},
        {[&] { return reversi.hamle(19); }, "reversi", 19},
        {[&] { return dama.hamle(40, 33); }, "dama", {40, 33}},
        {[&] { return satranc.hamle(12, 28); }, "satranc", {12, 28, "q"}},
        {[&] { return satranc.hamle(52, 60, QStringLiteral("n")); }, "satranc", {52, 60, "n"}},
        {[&] { return degirmen.dokun(7); }, "degirmen", 7},
        {[&] { return ultimate.hamle(40); }, "ultimate", 40},
        {[&] { return zar.zarAt(); }, "zar", nullptr},
    };
    // Each action returns false on seat 1's turn yet sends exactly one action; the same call from
    // seat 0 adds nothing.
    for (const auto& [eylem, ad, deger] : tablo) {
        k.koltuk = 1;
        k.giden.clear();
        EXPECT_FALSE(eylem());
        ASSERT_EQ(k.giden.size(), 1u) << ad.toStdString();
        EXPECT_EQ(son().eylem, ad);
        EXPECT_EQ(son().deger, deger) << ad.toStdString();
        // Off turn nothing goes.
        k.koltuk = 0;
        EXPECT_FALSE(eylem());
        EXPECT_EQ(k.giden.size(), 1u) << ad.toStdString();
    }
    k.koltuk = 1;
    k.giden.clear();

    // Connect four and memory wait for the round or the pair.
    UzakDortOyunu dort(k.koltukFn(), k.gonderFn());
    // A round over: the drop is not sent.
    dort.uygula(ortak({{"tb", true}}));
    EXPECT_FALSE(dort.birak(2));
    EXPECT_TRUE(k.giden.empty());
    // The next round open: the drop goes out.
    dort.uygula(ortak({{"tb", false}, {"tur", 2}}));
    EXPECT_FALSE(dort.birak(2));
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(son().eylem, "dort");
    UzakHafizaOyunu hafiza(k.koltukFn(), k.gonderFn());
    // With k set the card is not opened and nothing more is sent.
    hafiza.uygula(ortak({{"k", true}}));
    EXPECT_FALSE(hafiza.ac(4));
    EXPECT_EQ(k.giden.size(), 1u);
    // Without k the same open is sent.
    hafiza.uygula(ortak());
    EXPECT_FALSE(hafiza.ac(4));
    ASSERT_EQ(k.giden.size(), 2u);
    EXPECT_EQ(son().eylem, "hafiza");

    // Ludo: the die before the pawn, the pawn after the die.
    k.giden.clear();
    UzakLudoOyunu ludo(k.koltukFn(), k.gonderFn());
    // Before the die is cast a pawn move is refused and only the die goes out.
    ludo.uygula(ortak({{"za", false}}));
    EXPECT_FALSE(ludo.piyonOyna(1));
    EXPECT_FALSE(ludo.zarAt());
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(son().eylem, "zar");
    // After the die only the pawn move goes out, carrying the pawn number.
    ludo.uygula(ortak({{"za", true}, {"z", 6}}));
    EXPECT_FALSE(ludo.zarAt());
    EXPECT_FALSE(ludo.piyonOyna(1));
    ASSERT_EQ(k.giden.size(), 2u);
    EXPECT_EQ(son().eylem, "piyon");
    EXPECT_EQ(son().deger, 1);

    // Chess turns the board for the black player only.
    satranc.uygula(ortak({{"by", 1}}));
    k.koltuk = -1;
    EXPECT_FALSE(satranc.siyahAltta());
    k.koltuk = 1;
    EXPECT_FALSE(satranc.siyahAltta());
    k.koltuk = 0;
    EXPECT_TRUE(satranc.siyahAltta());
}

TEST(UzakOyunMirrors, RockPaperScissorsChoosesOnlyWithAnOpenMatch)
{
    Kancalar k;
    UzakMakasOyunu m(k.koltukFn(), k.gonderFn());
    // Seat 0 free, 1 chose, 2 bye, 3 knocked out, 4 decided, 5 missing from every list.
    const Json durum = ortak({{"cl", {1, 1, 1, 0, 1}}, {"rk", {1, 0, -1, -1, 0}}, {"mb", {0, 0, 0, 0, 1}}, {"sd", {0, 1}}, {"sirali", true}});
    m.uygula(durum);
    EXPECT_FALSE(m.siraliOyun());
    const std::vector<bool> beklenen{true, false, false, false, false, false};
    // Seats -1 to 5 in turn; only seat 0, free in a running match, may choose.
    for (int s = -1; s < 6; ++s) {
        k.koltuk = s;
        const bool olur = s >= 0 && beklenen[static_cast<std::size_t>(s)];
        EXPECT_EQ(m.benSecebilirim(), olur) << s;
        // benimSiram agrees with benSecebilirim for every seat.
        EXPECT_EQ(m.benimSiram(), olur) << s;
        // ben reports the seat as given, even -1 and a seat missing from every list.
        EXPECT_EQ(m.ben(), s);
        k.giden.clear();
        // sec always answers false; whether it sent is checked through giden.
        EXPECT_FALSE(m.sec(2));
        ASSERT_EQ(k.giden.size(), olur ? 1u : 0u) << s;
        if (olur) {
            EXPECT_EQ(k.giden.back().eylem, "makas");
            EXPECT_EQ(k.giden.back().deger, 2);
        }
    }
    // The reveal and the end shut every seat out.
    k.koltuk = 0;
    Json gosterim = durum;
    // f set to 1 shuts every seat out, including seat 0.
    gosterim["f"] = 1;
    m.uygula(gosterim);
    EXPECT_FALSE(m.benSecebilirim());
    Json son = durum;
    // The end of the game shuts every seat out too.
    son["bitti"] = true;
    m.uygula(son);
    EXPECT_FALSE(m.benSecebilirim());
}

TEST(UzakOyunKoprusu, MakesTheBoardGameMirrors)
{
    Oturum oturum;
    OyunAgi agi(oturum);
    // Each board game id makes its mirror through the bridge; each start replaces the one before.
    for (const char* oyun : {"mangala", "reversi", "dama", "satranc", "dort_baglanti", "hafiza", "tas_kagit_makas", "degirmen",
                             "ultimate_xox", "ludo", "kaz", "yilan_merdiven"}) {
        agi.istemciBaslat(QString::fromLatin1(oyun));
        ASSERT_NE(agi.uzakOyun(), nullptr) << oyun;
        EXPECT_EQ(agi.uzakOyun()->oyunKodu(), QString::fromLatin1(oyun));
        // None of these board mirrors reports kalp.
        EXPECT_FALSE(agi.uzakOyun()->kalp());
    }
}

// The mirrors' table: every game of the catalogue has one, for its own id;
// an id the table does not know has none.
TEST(UzakOyunKaydi, EveryGameOfTheCatalogueHasItsMirror)
{
    // Every game of the catalogue gets a mirror under its own id, with hooks that do nothing; each
    // is disposed at once.
    for (const OyunTanimi& tanim : oyun_tanimlari::oyunlar()) {
        auto ayna = uzakOyunOlustur(tanim.id, [] { return 0; }, [](const QString&, const Json&) {});
        ASSERT_NE(ayna, nullptr) << tanim.id.toStdString();
        EXPECT_EQ(ayna->oyunKodu(), tanim.id);
        ayna->dispose();
    }
    // An id outside the table gives nullptr.
    EXPECT_EQ(uzakOyunOlustur(QStringLiteral("tavla"), [] { return 0; }, [](const QString&, const Json&) {}), nullptr);
}

TEST(UzakOyunMirrors, SayingTurnTestAndJokers)
{
    Kancalar k;
    k.koltuk = 0;
    UzakSozOyunu yaris(k.koltukFn(), k.gonderFn(), SozKip::eksikHarf);
    // The race mode with seat 0: "ABCA" gives the open letters A, B, C once each in order, and
    // seat 0's joker count is 2.
    yaris.uygula(ortak({{"yaris", true}, {"jokerHak", {2, 5}}, {"acik", "ABCA"}}));
    EXPECT_EQ(yaris.acik(), (QStringList{"A", "B", "C"}));
    // In the race every seat may answer, though seat 1 is to move.
    EXPECT_TRUE(yaris.benimSiram());
    EXPECT_EQ(yaris.benimJokerHak(), 2);
    // The answer goes out as typed, with its spaces.
    yaris.cevapVer(QStringLiteral(" Damlaya damlaya "));
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "cevap");
    EXPECT_EQ(k.giden[0].deger, " Damlaya damlaya ");
    // The mirror's sonrakiTur sends nothing.
    yaris.sonrakiTur();
    EXPECT_EQ(k.giden.size(), 1u);
    // With the round over the turn closes, and the missing acik empties the open letters.
    yaris.uygula(ortak({{"yaris", true}, {"turBitti", true}}));
    EXPECT_FALSE(yaris.benimSiram());
    EXPECT_TRUE(yaris.acik().isEmpty());
    // A missing toplamTur reads as 1 here.
    EXPECT_EQ(yaris.toplamTur(), 1);

    UzakSozOyunu joker(k.koltukFn(), k.gonderFn(), SozKip::joker);
    EXPECT_TRUE(joker.kalp());
    EXPECT_EQ(joker.oyunKodu(), "joker_soz");
    k.koltuk = 1;
    // Seat 1 is to move but has no lives left, so it has no turn; its joker count is 5.
    joker.uygula(ortak({{"can", {3, 0}}, {"jokerHak", {2, 5}}}));
    EXPECT_FALSE(joker.benimSiram());
    EXPECT_EQ(joker.benimJokerHak(), 5);
    // With a life the turn opens; a joker list too short for seat 1 reads as 0.
    joker.uygula(ortak({{"can", {3, 1}}, {"jokerHak", {2}}}));
    EXPECT_TRUE(joker.benimSiram());
    EXPECT_EQ(joker.benimJokerHak(), 0);
    // A life list without seat 1 gives no turn.
    joker.uygula(ortak({{"can", {3}}}));
    EXPECT_FALSE(joker.benimSiram());
    // The puzzle is kept when left out, replaced when sent.
    joker.uygula(ortak({{"can", {3, 1}}, {"kutular", Json::array({Json::array({{{"h", "A"}, {"r", 0}, {"d", false}, {"n", 0}}, 4})})}}));
    ASSERT_EQ(joker.kutular().size(), 1u);
    EXPECT_EQ(joker.kutular()[0].size(), 1u);
    // A state without kutular keeps the puzzle already held.
    joker.uygula(ortak({{"can", {3, 1}}}));
    EXPECT_EQ(joker.kutular().size(), 1u);
    k.giden.clear();
    // Three actions on seat 1's turn, each sent once.
    joker.harfSoyle(QStringLiteral("a"));
    joker.jokerKullan();
    joker.takas(3);
    EXPECT_EQ(k.giden.size(), 3u);
}

TEST(UzakOyunMirrors, TamdalReadsFlagsEventsAndTextsByTheirOwnRules)
{
    Kancalar k;
    UzakTamdalOyunu a(k.koltukFn(), k.gonderFn());
    // Before any state the trap and treasure lists are full length, zero and false.
    EXPECT_EQ(a.gorunenTuzak(), std::vector<int>(tamdalHucreSayisi, 0));
    EXPECT_EQ(a.hazineAcik(), std::vector<bool>(tamdalHucreSayisi, false));
    EXPECT_EQ(a.dogru(), -1);
    int bildirim = 0;
    a.dinle(&a, [&] { ++bildirim; });
    // One state with awkwardly typed flags, events, texts and lists.
    a.uygula(ortak({{"ka", true},
                    {"ik", 1},
                    {"gc", {1, 0, true, 2}},
                    {"ev", {{5, 1, 2, -1, 0}, {5, 1, 2, -1, 0, 0, 9}, "x", {6, "a", 1, 1, 1, 1}}},
                    {"ca", {"evet", nullptr, 3}},
                    {"so", {"A", nullptr}},
                    {"dg", 2},
                    {"tz", {0, 3}}}));
    // The whole state gives one notification.
    EXPECT_EQ(bildirim, 1);
    EXPECT_FALSE(a.kapiAcik()) << "only the number 1 opens the door";
    // The number 1 in ik closes the progress.
    EXPECT_TRUE(a.ilerlemeKapali());
    // Only the first entry, the number 1, reads true; the bool true and the 2 read false, and
    // three flags are kept.
    EXPECT_EQ(a.gecti(), (std::vector<bool>{true, false, false}));
    // Of four event entries only the first is kept; the seven-value list, the string and the list
    // holding a string are dropped.
    ASSERT_EQ(a.olaylar().size(), 1u);
    // The entry 5, 1, 2, -1, 0 reads as no 5, tip 1, kim 2 and hedef -1, with a and b 0.
    EXPECT_EQ(a.olaylar()[0], (TamdalOlay{.a = 0, .b = 0, .hedef = -1, .kim = 2, .no = 5, .tip = 1}));
    // null and the number become empty answers, keeping their places.
    EXPECT_EQ(a.cevaplar(), (QStringList{"evet", "", ""}));
    // Unlike the answers, a null among the options is dropped.
    EXPECT_EQ(a.secenekler(), QStringList{"A"});
    EXPECT_EQ(a.dogru(), 2);
    EXPECT_EQ(a.gorunenTuzak(), (std::vector<int>{0, 3})) << "kept as it arrives";
    // Only ka is set; every other missing key resets, dogru to -1, the trap and treasure lists to
    // empty rather than to their full-length start.
    a.uygula(ortak({{"ka", 1}}));
    EXPECT_TRUE(a.kapiAcik());
    EXPECT_EQ(a.dogru(), -1);
    EXPECT_TRUE(a.gorunenTuzak().empty());
    EXPECT_TRUE(a.hazineDegeri().empty());
    EXPECT_TRUE(a.olaylar().empty());
    // A kick list over lists of different lengths stops at the shorter one.
    a.uygula(ortak({{"bs", {5, 5, 6}}, {"gc", {0}}}));
    EXPECT_EQ(tamdalYakinRakipler(a, 0), std::vector<int>{});
}

TEST(UzakOyunMirrors, TamdalSendsOnlyWhatMakesSenseNow)
{
    Kancalar k;
    UzakTamdalOyunu a(k.koltukFn(), k.gonderFn());
    // The asker is seat 1 ("sira" 1 in the common keys).
    const auto durum = [&](int mod, int faz, bool bitti = false) {
        a.uygula(ortak({{"md", mod}, {"f", faz}, {"bitti", bitti}}));
        k.giden.clear();
    };
    // Copies the sends into plain pairs to compare with a list.
    const auto gonderilen = [&] {
        std::vector<std::pair<QString, Json>> g;
        for (const auto& x : k.giden)
            g.emplace_back(x.eylem, x.deger);
        return g;
    };
    using Liste = std::vector<std::pair<QString, Json>>;

    k.koltuk = 1;
    // Mode 0, phase 0, seat 1: the asker's turn.
    durum(0, 0);
    EXPECT_TRUE(a.benimSiram());
    EXPECT_EQ(a.ben(), 1);
    // A question that goes out answers nullopt.
    EXPECT_EQ(a.soruVer(" Soru? ", "cevap "), std::nullopt);
    EXPECT_EQ(gonderilen(), (Liste{{"tsoru", Json::array({" Soru? ", "cevap "})}})) << "texts go untrimmed";
    durum(0, 0);
    // In phase 0 every other action is refused or false, and nothing is sent.
    EXPECT_EQ(a.cevapVer("x"), "Şimdi cevap veremezsin.");
    EXPECT_FALSE(a.puanVer({1, 2}));
    EXPECT_FALSE(a.secimYap(0));
    EXPECT_FALSE(a.zarAt());
    EXPECT_TRUE(gonderilen().empty());

    // In phase 3 the asker cannot ask, but scores go out as given.
    durum(0, 3);
    EXPECT_EQ(a.soruVer("S", "C"), "Şimdi soru soramazsın.");
    EXPECT_TRUE(gonderilen().empty());
    a.puanVer({0, 5, 3});
    EXPECT_EQ(gonderilen(), (Liste{{"tpuan", Json::array({0, 5, 3})}}));

    // Seat 0 is not the asker: no turn and no question.
    k.koltuk = 0;
    durum(0, 0);
    EXPECT_FALSE(a.benimSiram());
    EXPECT_EQ(a.soruVer("S", "C"), "Şimdi soru soramazsın.");
    // In phase 1 seat 0 answers, and the answer goes out untrimmed.
    durum(0, 1);
    EXPECT_EQ(a.cevapVer(" yanıt "), std::nullopt);
    EXPECT_EQ(gonderilen(), (Liste{{"tcevap", " yanıt "}}));

    // Mode 1: no turn for anybody; a choice only while answering.
    for (const int koltuk : {0, 1}) {
        k.koltuk = koltuk;
        for (const int faz : {0, 1, 3}) {
            durum(1, faz);
            EXPECT_FALSE(a.benimSiram());
        }
    }
    // In mode 1 a choice in phase 2 is refused; in phase 1 it goes out.
    durum(1, 2);
    EXPECT_FALSE(a.secimYap(2));
    durum(1, 1);
    EXPECT_TRUE(a.secimYap(2));
    EXPECT_EQ(gonderilen(), (Liste{{"tsecim", 2}}));

    // The moves need only a running game; the draw needs mode 2.
    durum(2, 4);
    EXPECT_TRUE(a.zarAt());
    EXPECT_TRUE(a.tirman());
    EXPECT_TRUE(a.arac(3));
    EXPECT_TRUE(a.tekme(1));
    EXPECT_TRUE(a.kapiyaTekme());
    EXPECT_TRUE(a.kapidanGir());
    EXPECT_EQ(gonderilen(), (Liste{{"tzar", nullptr}, {"ttirman", nullptr}, {"tarac", 3}, {"ttekme", 1},
                                   {"tkapitekme", nullptr}, {"tkapigir", nullptr}}));

    // After the game nothing goes out.
    for (const int mod : {0, 1, 2}) {
        k.koltuk = 1;
        durum(mod, mod == 1 ? 1 : 0, true);
        EXPECT_EQ(a.soruVer("S", "C"), "Şimdi soru soramazsın.");
        EXPECT_EQ(a.cevapVer("x"), "Şimdi cevap veremezsin.");
        a.puanVer({1});
        EXPECT_FALSE(a.secimYap(0));
        EXPECT_FALSE(a.zarAt());
        EXPECT_FALSE(a.tirman());
        EXPECT_FALSE(a.arac(0));
        EXPECT_FALSE(a.tekme(0));
        EXPECT_FALSE(a.kapiyaTekme());
        EXPECT_FALSE(a.kapidanGir());
        EXPECT_TRUE(gonderilen().empty());
    }
}

TEST(UzakOyunKoprusu, MakesReplacesAndDropsMirrors)
{
    Oturum oturum;
    OyunAgi agi(oturum);
    std::vector<Gonderilen> giden;
    int bildirim = 0;
    // Counts the bridge's notifications.
    agi.dinle(&agi, [&] { ++bildirim; });

    // Without a mirror private messages and refusals go nowhere.
    agi.istemciOzel(Json{{"tip", "oyun_ozel"}});
    agi.istemciHata(QStringLiteral("Hayır."));
    agi.istemciKapandi();
    EXPECT_EQ(bildirim, 0);

    // A state alone makes the mirror from its game id.
    agi.istemciDurum(ortak({{"tip", "oyun_durum"}}));
    ASSERT_NE(agi.uzakOyun(), nullptr);
    EXPECT_EQ(agi.uzakOyun()->oyunKodu(), "xox");
    EXPECT_EQ(agi.uzakOyun()->mesaj(), "Sıra B");
    EXPECT_EQ(bildirim, 1);

    // An action without a sender goes nowhere; with one, it reaches it.
    oturum.koltuk = 1;
    auto* xox = dynamic_cast<UzakXoxOyunu*>(agi.uzakOyun());
    ASSERT_NE(xox, nullptr);
    // Before eylemGonder is set this move goes nowhere; only the later move 5 reaches giden.
    xox->hamle(3);
    agi.eylemGonder = [&](const QString& e, const Json& v) { giden.push_back({e, v}); };
    xox->hamle(5);
    ASSERT_EQ(giden.size(), 1u);
    EXPECT_EQ(giden[0].deger, 5);

    // A second start replaces the mirror.
    agi.istemciBaslat(QStringLiteral("xox"));
    EXPECT_NE(agi.uzakOyun(), nullptr);
    EXPECT_EQ(agi.uzakOyun()->mesaj(), "");
    EXPECT_EQ(bildirim, 2);

    // Each id and the game code its mirror must report.
    const std::vector<std::pair<QString, QString>> kimlikler{
        {"nokta_kutu", "nokta_kutu"}, {"adam_asmaca", "adam_asmaca"}, {"harf_degistir", "harf_degistir"}, {"son_harf", "son_harf"},
        {"eksik_harf", "eksik_harf"}, {"eksik_kelime", "eksik_kelime"}, {"joker_soz", "joker_soz"}, {"karisik_sessiz", "karisik_sessiz"},
        {"tamdal", "tamdal"}, {"amiral", "amiral"}, {"ciz_tahmin", "ciz_tahmin"}};
    for (const auto& [oyun, kod] : kimlikler) {
        agi.istemciBaslat(oyun);
        ASSERT_NE(agi.uzakOyun(), nullptr) << oyun.toStdString();
        EXPECT_EQ(agi.uzakOyun()->oyunKodu(), kod);
    }
    // A refusal reaches the current mirror's status line.
    agi.istemciHata(QStringLiteral("Geçersiz."));
    EXPECT_EQ(agi.uzakOyun()->mesaj(), "Geçersiz.");
    // Closing drops the mirror; a late refusal then notifies no one.
    agi.istemciKapandi();
    EXPECT_EQ(agi.uzakOyun(), nullptr);
    const int kapaninca = bildirim;
    agi.istemciHata(QStringLiteral("Geç kalan."));
    EXPECT_EQ(bildirim, kapaninca);

    // An id without a mirror leaves the slot empty but still notifies.
    agi.istemciBaslat(QStringLiteral("bilinmeyen"));
    EXPECT_EQ(agi.uzakOyun(), nullptr);
    EXPECT_EQ(bildirim, kapaninca + 1);
}

// The announcement that follows a return keeps the mirror of the game this
// device left: the same number, finished or not; from a host that numbers no
// games, the same id not yet over. Every other announcement makes a new one.
TEST(UzakOyunKoprusu, AReturnKeepsTheMirrorOnlyOfTheGameItLeft)
{
    Oturum oturum;
    OyunAgi agi(oturum);
    // One case: the game before the return, its number (none when the mirror came from a state
    // alone), whether it was over, the announced game, its number, whether it comes as a return,
    // and whether the mirror must stay.
    struct Satir {
        const char* ad;
        QString oncekiOyun;
        std::optional<qint64> oncekiNo;
        bool bitti;
        QString oyun;
        std::optional<qint64> no;
        bool katilinca;
        bool kalir;
    };
    const QString xox = QStringLiteral("xox");
    const Satir satirlar[] = {
        {"the same number", xox, 3, false, xox, 3, true, true},
        {"the same number, over", xox, 3, true, xox, 3, true, true},
        {"the next number: a replay", xox, 3, false, xox, 4, true, false},
        {"another game", xox, 3, false, QStringLiteral("nokta_kutu"), 4, true, false},
        {"a start while joined", xox, 3, false, xox, 3, false, false},
        {"a mirror made from a state", xox, std::nullopt, false, xox, 3, true, false},
        {"no numbers: the same id", xox, std::nullopt, false, xox, std::nullopt, true, true},
        {"no numbers: the same id, over", xox, std::nullopt, true, xox, std::nullopt, true, false},
        {"no numbers: another id", xox, std::nullopt, false, QStringLiteral("nokta_kutu"), std::nullopt, true, false},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        // Each case starts with no mirror.
        agi.istemciKapandi();
        // With a number the game is started first; without one the state alone makes the mirror.
        if (s.oncekiNo)
            agi.istemciBaslat(s.oncekiOyun, s.oncekiNo);
        agi.istemciDurum(ortak({{"oyun", s.oncekiOyun.toStdString()}, {"bitti", s.bitti}}));
        // The mirror before the announcement, kept through a QPointer so it is compared with the
        // one after.
        const QPointer<UzakOyun> once = agi.uzakOyun();
        ASSERT_NE(once, nullptr);
        agi.istemciBaslat(s.oyun, s.no, s.katilinca);
        ASSERT_NE(agi.uzakOyun(), nullptr);
        EXPECT_EQ(agi.uzakOyun() == once.data(), s.kalir);
        EXPECT_EQ(agi.uzakOyun()->oyunKodu(), s.oyun);
        // A kept mirror keeps its earlier number; a new one takes the announced number.
        EXPECT_EQ(agi.uzakOyunNo(), s.kalir ? s.oncekiNo : s.no);
    }
    // A kept mirror hears of the return: the drawing asks for the host's picture at once.
    std::vector<QString> giden;
    agi.eylemGonder = [&](const QString& e, const Json&) { giden.push_back(e); };
    // A plain start, then the same game and number as a return: the kept drawing mirror sends one
    // "iste", and the first start sends nothing.
    agi.istemciBaslat(QStringLiteral("ciz_tahmin"), 7);
    agi.istemciBaslat(QStringLiteral("ciz_tahmin"), 7, true);
    EXPECT_EQ(giden, std::vector<QString>{QStringLiteral("iste")});
    agi.istemciKapandi();
    // Closing also clears the game number.
    EXPECT_EQ(agi.uzakOyunNo(), std::nullopt);
}

// ---- Battleship and draw and guess ----

TEST(UzakOyunGidisDonus, EveryChangeOfWholeBattleshipGames)
{
    // Six games of three bots.
    EXPECT_GT((gidisDonus<AmiralMotoru, UzakAmiralOyunu>(6, 3, [](const AmiralMotoru& m, const UzakAmiralOyunu& a) {
                  EXPECT_EQ(m.n(), a.n());
                  EXPECT_EQ(m.atis(), a.atis());
                  EXPECT_EQ(m.kalanGemi(), a.kalanGemi());
                  EXPECT_EQ(m.hak(), a.hak());
                  EXPECT_EQ(m.hazir(), a.hazir());
                  EXPECT_EQ(m.yerlesim(), a.yerlesim());
                  EXPECT_EQ(m.son(), a.son());
                  EXPECT_EQ(m.sonHucre(), a.sonHucre());
              }, yapici<AmiralMotoru>())), 50);
}

TEST(UzakOyunMirrors, BattleshipPadsSeasAndKeepsOnlyTheAcceptedFleet)
{
    Kancalar k;
    UzakAmiralOyunu a(k.koltukFn(), k.gonderFn());
    const Json uc = Json::array({{{"ad", "A"}}, {{"ad", "B"}}, {{"ad", "C"}}});
    // Three players; each list is shorter than the seat count.
    a.uygula(ortak({{"oyuncular", uc}, {"a", {0, 1, 2, 3}}, {"kg", {4}}, {"hak", {1}}, {"hz", {0, 0, 0}}, {"yr", true}, {"ys", 0}}));
    ASSERT_EQ(a.atis().size(), 3u);
    // Each sea is padded to 100 cells, and seat 0's four given shots are kept at their places.
    for (const auto& deniz : a.atis())
        EXPECT_EQ(deniz.size(), 100u);
    EXPECT_EQ(a.atis()[0][3], 3);
    // A missing ship count reads 5 and a missing shot count 0.
    EXPECT_EQ(a.kalanGemi(), (std::vector<int>{4, 5, 5}));
    EXPECT_EQ(a.hak(), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(a.yerlesim());
    EXPECT_EQ(a.son(), -1);
    // yerlestiren reads ys as given.
    EXPECT_EQ(a.yerlestiren(), 0);

    // The local check: nothing sent, nothing stored.
    Rastgele r(7);
    // A fleet from a seeded random source, so the test is the same each run.
    AmiralFilosu filo = amiralRastgeleFilo(r);
    AmiralFilosu dort(filo.begin(), filo.begin() + 4);
    // Four ships are refused on the device with nothing sent.
    EXPECT_EQ(a.filoGonder(dort), QStringLiteral("Beş gemi gerekir."));
    EXPECT_TRUE(k.giden.empty());

    // Sent at once, kept only once the host marks the seat placed.
    EXPECT_EQ(a.filoGonder(filo), std::nullopt);
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "filo");
    // The fleet is sent but not yet stored as the device's own.
    EXPECT_FALSE(AmiralGorunumu::benimFilom);
    // The host marks seat 0 placed, and the fleet is stored.
    a.uygula(ortak({{"oyuncular", uc}, {"hz", {1, 0, 0}}, {"yr", true}}));
    ASSERT_TRUE(AmiralGorunumu::benimFilom);
    EXPECT_EQ(*AmiralGorunumu::benimFilom, filo);
    EXPECT_EQ(a.yerlestiren(), -1);

    // A second fleet is refused by the host and never replaces the first.
    Rastgele r2(8);
    const AmiralFilosu ikinci = amiralRastgeleFilo(r2);
    EXPECT_EQ(a.filoGonder(ikinci), std::nullopt);
    // The host refuses the second fleet, and the next state keeps the first.
    a.hata(QStringLiteral("Zaten hazırsın."));
    a.uygula(ortak({{"oyuncular", uc}, {"hz", {1, 1, 0}}, {"yr", true}}));
    EXPECT_EQ(*AmiralGorunumu::benimFilom, filo);

    // A refused fleet before placing is dropped too.
    UzakAmiralOyunu b(k.koltukFn(), k.gonderFn());
    // A new mirror starts with no stored fleet.
    EXPECT_FALSE(AmiralGorunumu::benimFilom);
    b.uygula(ortak({{"hz", {0, 0}}, {"yr", true}}));
    b.filoGonder(filo);
    b.hata(QStringLiteral("Yerleştirme bitti."));
    // The host refused the fleet and placing is over, so nothing is stored.
    b.uygula(ortak({{"hz", {1, 1}}, {"yr", false}, {"sira", 0}, {"hak", {0, 2}}}));
    EXPECT_FALSE(AmiralGorunumu::benimFilom);
    EXPECT_EQ(b.yerlestiren(), -1);

    // Shots only at a sea with shots left.
    k.giden.clear();
    // Seat 0 to move with shots only at sea 1: the shots at sea 0 and at a sea that does not exist
    // send nothing.
    b.hamle(0, 5);
    b.hamle(5, 5);
    b.hamle(1, 5);
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].deger, Json::array({1, 5}));
}

TEST(UzakOyunMirrors, DrawingBatchesStayWithinTheHostsLimits)
{
    SanalSaat saat;
    Kancalar k;
    UzakCizOyunu c(k.koltukFn(), k.gonderFn());
    // Seat 0 draws round 1.
    c.uygula(ortak({{"cizen", 0}, {"tur", 1}}));
    k.giden.clear();  // the drawer's device asked for its word
    // The private message gives the drawer its word for round 1.
    c.ozel(Json{{"t", "kelime"}, {"k", "elma"}, {"tr", 1}});
    EXPECT_EQ(c.kelime(), "elma");

    // A stroke of colour 3 starting at 10, 20 and three more points, sent as one batch once
    // gondermeMs has passed: a start [0, colour, x, y] and one point entry [1, x1, y1, ...].
    c.cizBasla(3, 10, 20);
    c.cizEkle(11, 21);
    c.cizEkle(12, 22);
    c.cizEkle(13, 23);
    saat.ilerlet(UzakCizOyunu::gondermeMs);
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "cz");
    EXPECT_EQ(k.giden[0].deger, Json::parse("[[0,3,10,20],[1,11,21,12,22,13,23]]"));

    // A long fast stroke and many short ones: every batch passes the host's
    // check and fits in a frame the host reads.
    k.giden.clear();
    // Ten thousand points of one stroke, then 60 new strokes, sent over 20 intervals.
    for (int i = 0; i < 10000; ++i)
        c.cizEkle(i % 1000, (i * 7) % 1000);
    for (int i = 0; i < 60; ++i)
        c.cizBasla(1, i, i);
    saat.ilerlet(20 * UzakCizOyunu::gondermeMs);
    ASSERT_GE(k.giden.size(), 4u);
    std::size_t nokta = 0;
    int baslangic = 0;
    // Each batch stays within the host's entry count and entry length, and wrapped as "oyun_eylem"
    // it parses under the default cap.
    for (const auto& g : k.giden) {
        EXPECT_LE(g.deger.size(), static_cast<std::size_t>(CizMotoru::islemSiniri));
        EXPECT_TRUE(mesajCoz(mesaj(QStringLiteral("oyun_eylem"), Json{{"e", g.eylem}, {"v", g.deger}})));
        for (const Json& islem : g.deger) {
            EXPECT_LE(islem.size(), static_cast<std::size_t>(CizMotoru::islemBoyuSiniri));
            if (islem[0] == 1)
                nokta += islem.size() - 1;
            baslangic += islem[0] == 0;
        }
    }
    // 10,000 points of two values each make 20,000 numbers after the tags.
    EXPECT_EQ(nokta, 20000u);
    EXPECT_EQ(baslangic, 60);

    // Clear ends the stroke: the next point has nothing to join.
    k.giden.clear();
    // A stroke is started and then cleared: the batch holds the start and a [2] entry, and the
    // point after the clear is dropped.
    c.cizBasla(2, 1, 1);
    c.temizle();
    c.cizEkle(5, 5);
    saat.ilerlet(UzakCizOyunu::gondermeMs);
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].deger, Json::parse("[[0,2,1,1],[2]]"));
    EXPECT_TRUE(c.cizgiler().empty());
    // The drawer's guess is refused.
    EXPECT_FALSE(c.tahmin(QStringLiteral("elma")));
    c.dispose();
}

TEST(UzakOyunMirrors, AGuesserAsksOnlyForALastingDifferenceAndDropsOldRounds)
{
    SanalSaat saat;
    Kancalar k;
    // Seat 1 guesses; seat 0 draws round 3.
    k.koltuk = 1;
    UzakCizOyunu c(k.koltukFn(), k.gonderFn());
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 0}}));
    // One stroke arrives: a start and one point.
    c.ozel(Json{{"t", "cz"}, {"tr", 3}, {"o", Json::parse("[[0,1,5,5],[1,6,6]]")}});
    ASSERT_EQ(c.cizgiler().size(), 1u);
    // The host's count of 6 and later 4 differ from the mirror's, but no request goes out while
    // the difference keeps changing.
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 6}}));
    saat.ilerlet(2000);
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 4}}));
    EXPECT_TRUE(k.giden.empty());
    // After gecikmeMs the count 6 then 8: a new value restarts the wait.
    saat.ilerlet(UzakCizOyunu::gecikmeMs + 1);
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 6}}));
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 8}}));
    EXPECT_TRUE(k.giden.empty());
    saat.ilerlet(UzakCizOyunu::gecikmeMs + 1);
    // 8 unchanged for longer than gecikmeMs: one "iste" goes out.
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 8}}));
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "iste");
    saat.ilerlet(1000);
    // The same difference one second later sends no second request.
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 8}}));
    EXPECT_EQ(k.giden.size(), 1u);

    // A full picture for round 2 is ignored.
    c.ozel(Json{{"t", "tam"}, {"tr", 2}, {"s", Json::parse("[[1,[1,2]]]")}});
    EXPECT_EQ(c.cizgiler().size(), 1u);
    // The round 3 picture replaces the strokes; the number and the short [2] are dropped, leaving
    // one stroke of four values.
    c.ozel(Json{{"t", "tam"}, {"tr", 3}, {"s", Json::parse("[[1,[1,2,3,4]],7,[2]]")}});
    ASSERT_EQ(c.cizgiler().size(), 1u);
    EXPECT_EQ(c.cizgiler()[0].noktalar, (std::vector<int>{1, 2, 3, 4}));
    // A blank guess is refused; a padded guess goes out trimmed.
    EXPECT_FALSE(c.tahmin(QStringLiteral("  ")));
    EXPECT_TRUE(c.tahmin(QStringLiteral(" elma ")));
    EXPECT_EQ(k.giden.back().deger, "elma");
    c.dispose();
}

// A host engine and a mirror per seat wired as the room wires them, each
// way one virtual millisecond late: the drawer draws long strokes through
// its mirror, one guesser misses part of the stream, and every picture must
// end equal to the host's.
TEST(UzakOyunGidisDonus, DrawAndGuessOverWholeGamesLosesNoStroke)
{
    SanalSaat saat;
    auto motor = std::make_unique<CizMotoru>(AyarHaritasi{}, testOyunculari({false, false, false}));
    std::vector<std::unique_ptr<Kancalar>> kancalar;
    std::vector<std::unique_ptr<UzakCizOyunu>> aynalar;
    bool kacir = false;
    int tamBoyu = 0;
    int istekler = 0;
    for (int s = 0; s < 3; ++s) {
        kancalar.push_back(std::make_unique<Kancalar>());
        kancalar.back()->koltuk = s;
        // Each mirror's send hook delivers to the engine one virtual millisecond later, capturing
        // the action and value by copy.
        aynalar.push_back(std::make_unique<UzakCizOyunu>(kancalar.back()->koltukFn(), [&, s](const QString& e, const Json& v) {
            saat.birKez(1, [&, s, e, v] {
                if (e == "cz")
                    EXPECT_EQ(motor->cizimIslemleri(s, v), std::nullopt);
                else if (e == "iste") {
                    ++istekler;
                    motor->iste(s);
                } else if (e == "tahmin")
                    motor->tahminEt(s, v.get<std::string>().c_str());
            });
        }));
    }
    // Broadcasts reach every seat one millisecond later, except seat 2 while kacir is set.
    motor->herkeseOzel = [&](const Json& m) {
        saat.birKez(1, [&, m] {
            for (int s = 0; s < 3; ++s) {
                if (!(kacir && s == 2))
                    aynalar[static_cast<std::size_t>(s)]->ozel(m);
            }
        });
    };
    // Records the longest full picture sent to one seat, as its message size.
    motor->kisiyeOzel = [&](int kim, const Json& m) {
        if (m.value("t", "") == "tam")
            tamBoyu = std::max(tamBoyu, static_cast<int>(mesaj(QStringLiteral("oyun_ozel"), {{"veri", m}}).size()));
        saat.birKez(1, [&, kim, m] { aynalar[static_cast<std::size_t>(kim)]->ozel(m); });
    };
    // Each engine change sends its state to every mirror one millisecond later.
    const auto durum = [&] {
        const Json d = motor->durumJson();
        saat.birKez(1, [&, d] {
            for (auto& a : aynalar)
                a->uygula(d);
        });
    };
    motor->dinle(motor.get(), durum);
    durum();
    motor->ozelHazir();

    int turlar = 0;
    while (!motor->bitti()) {
        // Waits until a new round is open or the game is over.
        ASSERT_TRUE(kosulaKadar(saat, [&] { return motor->bitti() || (!motor->turBitti() && motor->tur() > turlar); }));
        if (motor->bitti())
            break;
        turlar = motor->tur();
        // Waits up to 5000 ms until the drawer's mirror has its word.
        ASSERT_TRUE(kosulaKadar(saat, [&] { return !aynalar[static_cast<std::size_t>(motor->cizen())]->kelime().isEmpty(); }, 5000));
        UzakCizOyunu& cizen = *aynalar[static_cast<std::size_t>(motor->cizen())];
        // Over 20,000 characters of picture in fast short-stepped strokes of
        // 600 points each, within the host's ink cap.
        kacir = true;
        for (int cizgi = 0; cizgi < 8; ++cizgi) {
            cizen.cizBasla(cizgi % 11, 100, 100 + cizgi * 90);
            // Each stroke is 600 points, y switching between two values, with 20 ms between
            // strokes.
            for (int i = 1; i <= 600; ++i)
                cizen.cizEkle(100 + i, 100 + cizgi * 90 + i % 2);
            saat.ilerlet(20);
        }
        saat.ilerlet(400);
        kacir = false;
        // Enough time for seat 2 to see it differs, ask and receive the full picture.
        saat.ilerlet(5000);
        for (const auto& a : aynalar) {
            ASSERT_EQ(a->cizgiler().size(), motor->cizgiler().size());
            for (std::size_t i = 0; i < a->cizgiler().size(); ++i) {
                EXPECT_EQ(a->cizgiler()[i].renk, motor->cizgiler()[i].renk);
                EXPECT_EQ(a->cizgiler()[i].noktalar, motor->cizgiler()[i].noktalar);
            }
            EXPECT_EQ(a->tur(), motor->tur());
            EXPECT_EQ(a->cizen(), motor->cizen());
            EXPECT_EQ(a->maske(), motor->maske());
            ortakAyni(*motor, *a);
        }
        // The guessers find the word.
        for (int s = 0; s < 3; ++s) {
            if (s != motor->cizen())
                aynalar[static_cast<std::size_t>(s)]->tahmin(cizen.kelime());
        }
        saat.ilerlet(10);
        EXPECT_TRUE(motor->turBitti() || motor->bitti());
    }
    // Every round was played.
    EXPECT_EQ(turlar, motor->toplamTur());
    // Seat 2 had to ask at least once.
    EXPECT_GT(istekler, 0);
    // A full picture was longer than enUzunMesaj.
    EXPECT_GT(tamBoyu, static_cast<int>(enUzunMesaj));
    // An 8000-point picture fails to parse under the default cap but parses under
    // enUzunSunucuMesaji.
    const QString buyuk = mesaj(QStringLiteral("oyun_ozel"), {{"veri", Json{{"t", "tam"}, {"tr", 1}, {"s", Json::array({Json::array({1, std::vector<int>(8000, 999)})})}}}});
    EXPECT_FALSE(mesajCoz(buyuk));
    EXPECT_TRUE(mesajCoz(buyuk, enUzunSunucuMesaji));
    for (auto& a : aynalar)
        a->dispose();
    motor->dispose();
}

// The drawer's link dies in the middle of a round: what it draws while away,
// and the batch it sent as the link died, never reach the host. Back in the
// same game, the drawer takes the host's picture and draws nothing before it
// has it; then the drawer, the guessers and the host, whose engine the TV
// draws, hold one picture.
TEST(UzakOyunGidisDonus, ADrawerBackFromADropHoldsTheHostsPicture)
{
    SanalSaat saat;
    auto motor = std::make_unique<CizMotoru>(AyarHaritasi{}, testOyunculari({false, false, false}));
    std::vector<std::unique_ptr<Kancalar>> kancalar;
    std::vector<std::unique_ptr<UzakCizOyunu>> aynalar;
    // A seat whose link is down: nothing goes either way.
    std::vector<bool> kopuk(3, false);
    for (int s = 0; s < 3; ++s) {
        kancalar.push_back(std::make_unique<Kancalar>());
        kancalar.back()->koltuk = s;
        aynalar.push_back(
            std::make_unique<UzakCizOyunu>(kancalar.back()->koltukFn(), [&, s](const QString& e, const Json& v) {
                if (kopuk[static_cast<std::size_t>(s)])
                    return;
                saat.birKez(1, [&, s, e, v] {
                    if (e == "cz")
                        motor->cizimIslemleri(s, v);
                    else if (e == "iste")
                        motor->iste(s);
                });
            }));
    }
    // Delivery checks the link when it lands, so a message in flight as the link drops is lost.
    const auto ulastir = [&](int s, const Json& m, bool ozel) {
        saat.birKez(1, [&, s, m, ozel] {
            if (kopuk[static_cast<std::size_t>(s)])
                return;
            if (ozel)
                aynalar[static_cast<std::size_t>(s)]->ozel(m);
            else
                aynalar[static_cast<std::size_t>(s)]->uygula(m);
        });
    };
    motor->herkeseOzel = [&](const Json& m) {
        for (int s = 0; s < 3; ++s)
            ulastir(s, m, true);
    };
    motor->kisiyeOzel = [&](int kim, const Json& m) { ulastir(kim, m, true); };
    const auto durum = [&] {
        for (int s = 0; s < 3; ++s)
            ulastir(s, motor->durumJson(), false);
    };
    motor->dinle(motor.get(), durum);
    durum();
    motor->ozelHazir();
    // Waits for the wheel to stop and the drawer to have its word.
    ASSERT_TRUE(kosulaKadar(saat, [&] {
        return !motor->carkAktif() && !aynalar[static_cast<std::size_t>(motor->cizen())]->kelime().isEmpty();
    }));
    const auto c = static_cast<std::size_t>(motor->cizen());
    UzakCizOyunu& cizen = *aynalar[c];
    // True when the mirror's strokes equal the host's, colour and points alike.
    const auto ayni = [&](const UzakCizOyunu& a) {
        if (a.cizgiler().size() != motor->cizgiler().size())
            return false;
        for (std::size_t i = 0; i < a.cizgiler().size(); ++i) {
            if (a.cizgiler()[i].renk != motor->cizgiler()[i].renk
                || a.cizgiler()[i].noktalar != motor->cizgiler()[i].noktalar)
                return false;
        }
        return true;
    };

    // Twenty points delivered while linked: the drawer and host agree.
    cizen.cizBasla(1, 100, 100);
    for (int i = 1; i <= 20; ++i)
        cizen.cizEkle(100 + i, 100);
    saat.ilerlet(400);
    ASSERT_TRUE(ayni(cizen));
    // With the link down the new points and stroke stay on the device, so the two differ.
    kopuk[c] = true;
    for (int i = 1; i <= 20; ++i)
        cizen.cizEkle(120, 100 + i);
    cizen.cizBasla(4, 500, 500);
    cizen.cizEkle(600, 600);
    saat.ilerlet(400);
    ASSERT_FALSE(ayni(cizen));

    kopuk[c] = false;
    // On return the queue is emptied: nothing drawn while away is sent.
    cizen.geriDonuldu();
    EXPECT_TRUE(cizen.kuyruk().empty());
    const auto uzaktayken = cizen.cizgiler().size();
    // Before the host's picture arrives, a start and a clear leave the strokes and the queue as
    // they were.
    cizen.cizBasla(5, 700, 700);
    cizen.temizle();
    EXPECT_EQ(cizen.cizgiler().size(), uzaktayken) << "drawn on before the host's picture came";
    EXPECT_TRUE(cizen.kuyruk().empty());
    // Ten milliseconds bring the host's picture, and the drawer agrees with the host.
    saat.ilerlet(10);
    EXPECT_TRUE(ayni(cizen));
    cizen.cizBasla(2, 300, 300);
    for (int i = 1; i <= 20; ++i)
        cizen.cizEkle(300 + i, 300 + i);
    // The host then holds two strokes, the first and this one, and every mirror agrees.
    saat.ilerlet(UzakCizOyunu::gecikmeMs + UzakCizOyunu::istemeAraligiMs);
    ASSERT_EQ(motor->cizgiler().size(), 2u);
    for (const auto& a : aynalar)
        EXPECT_TRUE(ayni(*a));
    for (auto& a : aynalar)
        a->dispose();
    motor->dispose();
}

}  // namespace

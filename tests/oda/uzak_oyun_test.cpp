// The joined device's mirrors: whole bot games taken through the state map
// into a mirror, whose view must equal the engine's, the reading rules of the
// common keys and of each game, and the bridge that makes the mirrors.
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_parti_oyunlari.h"
#include "ag/uzak_soz_oyunu.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "uygulama/oturum.h"

#include "../cekirdek/motor_surucusu.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

struct Gonderilen {
    QString eylem;
    Json deger;
};

// A mirror's hooks over a seat and a list of what it sent.
struct Kancalar {
    int koltuk = 0;
    std::vector<Gonderilen> giden;
    UzakOyun::KoltukFn koltukFn() { return [this] { return koltuk; }; }
    UzakOyun::GonderFn gonderFn()
    {
        return [this](const QString& e, const Json& v) { giden.push_back({e, v}); };
    }
};

void ortakAyni(const OyunGorunumu& m, const OyunGorunumu& a)
{
    ASSERT_EQ(m.oyuncular().size(), a.oyuncular().size());
    for (std::size_t i = 0; i < m.oyuncular().size(); ++i) {
        EXPECT_EQ(m.oyuncular()[i]->ad, a.oyuncular()[i]->ad);
        EXPECT_EQ(m.oyuncular()[i]->renk, a.oyuncular()[i]->renk);
        EXPECT_EQ(m.oyuncular()[i]->bot, a.oyuncular()[i]->bot);
    }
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
    int durumlar = 0;
    for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
        SanalSaat saat;
        Kancalar k;
        Ayna ayna(k.koltukFn(), k.gonderFn(), digerleri...);
        auto motor = motorYap(testOyunculari(std::vector<bool>(static_cast<std::size_t>(oyuncuSayisi), true)));
        const auto denetle = [&] {
            ayna.uygula(motor->durumJson());
            ++durumlar;
            ortakAyni(*motor, ayna);
            oyunAyni(*motor, ayna);
        };
        motor->dinle(motor.get(), denetle);
        denetle();
        if constexpr (std::is_same_v<Motor, SozMotoru>) {
            // Between rounds the host's bridge starts the next one.
            while (kosulaKadar(saat, [&] { return motor->bitti() || motor->turBitti(); }) && !motor->bitti())
                motor->sonrakiTur();
        }
        EXPECT_TRUE(sonunaKadarOyna(saat, *motor));
        EXPECT_TRUE(k.giden.empty());
        motor->dispose();
    }
    return durumlar;
}

template <typename Motor, typename... Ekler>
std::function<std::unique_ptr<Motor>(OyuncuListesi)> yapici(Ekler... ekler)
{
    return [=](OyuncuListesi oyuncular) { return std::make_unique<Motor>(AyarHaritasi{}, std::move(oyuncular), ekler...); };
}

TEST(UzakOyunGidisDonus, EveryChangeOfWholeGamesOfTheSmallAndLetterGames)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    EXPECT_GT((gidisDonus<XoxMotoru, UzakXoxOyunu>(maratonOyunSayisi(10), 2, [](const XoxMotoru& m, const UzakXoxOyunu& a) {
                  EXPECT_EQ(m.tahta(), a.tahta());
                  EXPECT_EQ(m.hat(), a.hat());
                  EXPECT_EQ(m.tur(), a.tur());
                  EXPECT_EQ(m.toplamTur(), a.toplamTur());
                  EXPECT_EQ(m.turBitti(), a.turBitti());
              }, yapici<XoxMotoru>())), 50);
    EXPECT_GT((gidisDonus<NoktaKutuMotoru, UzakNoktaOyunu>(maratonOyunSayisi(10), 3, [](const NoktaKutuMotoru& m, const UzakNoktaOyunu& a) {
                  EXPECT_EQ(m.n(), a.n());
                  EXPECT_EQ(m.yatay(), a.yatay());
                  EXPECT_EQ(m.dikey(), a.dikey());
                  EXPECT_EQ(m.kutu(), a.kutu());
                  EXPECT_EQ(m.son(), a.son());
              }, yapici<NoktaKutuMotoru>())), 100);
    EXPECT_GT((gidisDonus<AsmacaMotoru, UzakAsmacaOyunu>(maratonOyunSayisi(10), 3, [](const AsmacaMotoru& m, const UzakAsmacaOyunu& a) {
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
    const auto harfAyni = [](const HarfOyunuMotoru& m, const UzakHarfOyunu& a) {
        EXPECT_EQ(m.uzunluk(), a.uzunluk());
        EXPECT_EQ(m.merdiven(), a.merdiven());
        EXPECT_EQ(m.sonKelime(), a.sonKelime());
        EXPECT_EQ(m.serbest(), a.serbest());
    };
    EXPECT_GT((gidisDonus<HarfDegistirMotoru, UzakHarfOyunu>(maratonOyunSayisi(10), 2,
                  [&](const HarfDegistirMotoru& m, const UzakHarfOyunu& a) { harfAyni(m, a); }, yapici<HarfDegistirMotoru>())), 20);
    EXPECT_GT((gidisDonus<ZincirMotoru, UzakHarfOyunu>(maratonOyunSayisi(10), 3,
                  [&](const ZincirMotoru& m, const UzakHarfOyunu& a) { harfAyni(m, a); }, yapici<ZincirMotoru>(), QStringLiteral("son_harf"))), 20);
}

// The own jokers are the device's own: the engine without a seat of its own
// shows the turn seat's, so they are compared in the table below.
TEST(UzakOyunGidisDonus, EveryChangeOfWholeGamesOfTheFourSayingGames)
{
    ASSERT_TRUE(SozListesi::ben().yukle());
    for (const SozKip kip : {SozKip::eksikHarf, SozKip::eksikKelime, SozKip::joker, SozKip::karisik}) {
        SCOPED_TRACE(static_cast<int>(kip));
        EXPECT_GT((gidisDonus<SozMotoru, UzakSozOyunu>(maratonOyunSayisi(5), 3, [](const SozMotoru& m, const UzakSozOyunu& a) {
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

Json ortak(Json ek = Json::object())
{
    Json m = {{"oyun", "xox"}, {"oyuncular", Json::array({{{"ad", "A"}}, {{"ad", "B"}}})}, {"puan", {1, 2}}, {"sira", 1},
              {"mesaj", "Sıra B"}};
    for (auto it = ek.begin(); it != ek.end(); ++it)
        m[it.key()] = it.value();
    return m;
}

TEST(UzakOyunTemeli, CommonKeysFallBackToTheirDefaultsButPlayersStay)
{
    Kancalar k;
    UzakXoxOyunu a(k.koltukFn(), k.gonderFn());
    a.uygula(ortak({{"sira", 2.0}, {"can", {3, "x", 1.9}}, {"yl", {"a", 5, "b"}}, {"sirali", "hayır"}}));
    EXPECT_EQ(a.sira(), 2);
    EXPECT_EQ(a.can(), (std::vector<int>{3, 1}));
    EXPECT_EQ(a.yl(), (QStringList{"a", "b"}));
    EXPECT_TRUE(a.siraliOyun());
    a.uygula(Json{{"sirali", false}});
    EXPECT_FALSE(a.siraliOyun());
    // Everything but the players went back to its default.
    EXPECT_EQ(a.oyuncular().size(), 2u);
    EXPECT_TRUE(a.puan().empty());
    EXPECT_EQ(a.sira(), 0);
    EXPECT_EQ(a.mesaj(), "");
    EXPECT_EQ(a.yk(), -1);
    EXPECT_EQ(a.emoteKim(), -1);
    // The game keys too.
    EXPECT_EQ(a.tahta(), (XoxGorunumu::Tahta{-1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(a.tur(), 1);
    EXPECT_EQ(a.toplamTur(), 3);

    a.uygula(ortak({{"puan", {3, 5, 5, 1}}, {"oyuncular", Json::array({{{"ad", "A"}}, {{"ad", "B"}}, {{"ad", "C"}}, {{"ad", "D"}}, 7})}}));
    EXPECT_EQ(a.oyuncular().size(), 4u);
    EXPECT_EQ(a.siralama(), (std::vector<int>{1, 2, 0, 3}));

    int bildirim = 0;
    a.dinle(&a, [&] { ++bildirim; });
    a.hata(QStringLiteral("Geçersiz hamle."));
    EXPECT_EQ(a.mesaj(), "Geçersiz hamle.");
    a.uygula(ortak());
    EXPECT_EQ(a.mesaj(), "Sıra B");
    EXPECT_EQ(bildirim, 2);
}

TEST(UzakOyunTemeli, TheOwnSeatIsAskedAtEveryUseAndNoSeatSendsNothing)
{
    Kancalar k;
    k.koltuk = -1;
    UzakXoxOyunu x(k.koltukFn(), k.gonderFn());
    UzakNoktaOyunu n(k.koltukFn(), k.gonderFn());
    UzakAsmacaOyunu as(k.koltukFn(), k.gonderFn());
    UzakHarfOyunu h(k.koltukFn(), k.gonderFn());
    for (UzakOyun* a : std::initializer_list<UzakOyun*>{&x, &n, &as, &h})
        a->uygula(ortak({{"sira", 1}}));
    const auto hepsi = [&] {
        x.hamle(4);
        n.cizgiYap(true, 0, 1);
        as.harfSoyle(QStringLiteral("a"));
        h.pas();
        return h.gonder(QStringLiteral("kedi"));
    };
    EXPECT_EQ(hepsi(), std::optional<QString>(QStringLiteral("Sıra sende değil.")));
    k.koltuk = 0;
    EXPECT_EQ(hepsi(), std::optional<QString>(QStringLiteral("Sıra sende değil.")));
    EXPECT_TRUE(k.giden.empty());

    k.koltuk = 1;
    EXPECT_FALSE(x.benimSiram() == false);
    EXPECT_EQ(hepsi(), std::nullopt);
    ASSERT_EQ(k.giden.size(), 5u);
    EXPECT_EQ(k.giden[0].eylem, "xox");
    EXPECT_EQ(k.giden[0].deger, 4);
    EXPECT_EQ(k.giden[1].eylem, "cizgi");
    EXPECT_EQ(k.giden[1].deger, Json::array({1, 0, 1}));
    EXPECT_EQ(k.giden[2].eylem, "asmaca");
    EXPECT_EQ(k.giden[2].deger, "a");
    EXPECT_EQ(k.giden[3].eylem, "pas");
    EXPECT_TRUE(k.giden[3].deger.is_null());
    EXPECT_EQ(k.giden[4].eylem, "gonder");
    EXPECT_EQ(k.giden[4].deger, "kedi");

    // A round over, the wheel running or the game over stops the moves.
    k.giden.clear();
    x.uygula(ortak({{"tb", true}}));
    as.uygula(ortak({{"tb", true}}));
    n.uygula(ortak({{"cark", true}}));
    h.uygula(ortak({{"bitti", true}}));
    hepsi();
    EXPECT_TRUE(k.giden.empty());
}

TEST(UzakOyunMirrors, BoardsArePaddedCutAndClamped)
{
    Kancalar k;
    UzakXoxOyunu x(k.koltukFn(), k.gonderFn());
    x.uygula(ortak({{"t", {0, 1, 0, 1, 0}}}));
    EXPECT_EQ(x.tahta(), (XoxGorunumu::Tahta{0, 1, 0, 1, 0, -1, -1, -1, -1}));
    x.uygula(ortak({{"t", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1}}}));
    EXPECT_EQ(x.tahta(), (XoxGorunumu::Tahta{0, 1, 0, 1, 0, 1, 0, 1, 0}));

    UzakNoktaOyunu n(k.koltukFn(), k.gonderFn());
    const auto sekil = [](const NoktaGorunumu::Izgara& g, std::size_t satir, std::size_t sutun) {
        EXPECT_EQ(g.size(), satir);
        for (const auto& s : g)
            EXPECT_EQ(s.size(), sutun);
    };
    n.uygula(ortak({{"n", 9}, {"h", {0, 1, 2}}}));
    EXPECT_EQ(n.n(), 7);
    sekil(n.yatay(), 8, 7);
    sekil(n.dikey(), 7, 8);
    sekil(n.kutu(), 7, 7);
    EXPECT_EQ(n.yatay()[0][2], 2);
    EXPECT_EQ(n.yatay()[0][3], -1);
    n.uygula(ortak({{"n", -3}}));
    EXPECT_EQ(n.n(), 2);
    n.uygula(ortak());
    EXPECT_EQ(n.n(), 4);
    sekil(n.yatay(), 5, 4);
    for (const auto& s : n.yatay())
        EXPECT_EQ(s, std::vector<int>(4, -1));
}

TEST(UzakOyunMirrors, LetterGamesKeepLengthAndLadderWhenLeftOut)
{
    Kancalar k;
    UzakHarfOyunu h(k.koltukFn(), k.gonderFn(), QStringLiteral("son_harf"));
    EXPECT_EQ(h.oyunKodu(), "son_harf");
    EXPECT_TRUE(h.kalp());
    EXPECT_EQ(h.sonKelime(), "");
    EXPECT_EQ(h.uzunluk(), 4);
    h.uygula(ortak({{"uzunluk", 2}, {"serbest", true}, {"merdiven", Json::array({{{"k", "elma"}, {"o", -1}, {"d", -1}}, 3, {{"k", "armut"}, {"o", 1}, {"d", -1}}})}}));
    EXPECT_EQ(h.uzunluk(), 2);
    EXPECT_TRUE(h.serbest());
    ASSERT_EQ(h.merdiven().size(), 2u);
    EXPECT_EQ(h.sonKelime(), "armut");
    h.uygula(ortak());
    EXPECT_EQ(h.uzunluk(), 2);
    EXPECT_FALSE(h.serbest());
    EXPECT_EQ(h.merdiven().size(), 2u);

    UzakAsmacaOyunu a(k.koltukFn(), k.gonderFn());
    a.uygula(ortak({{"m", {"a", "", 3, "a"}}, {"d", {"a"}}, {"h", 2}, {"coz", "ana"}}));
    EXPECT_EQ(a.maske(), (QStringList{"a", "", "a"}));
    EXPECT_EQ(a.hata(), 2);
    a.uygula(ortak());
    EXPECT_TRUE(a.maske().isEmpty());
    EXPECT_EQ(a.maxHata(), 7);
    EXPECT_EQ(a.cozum(), "");
}

TEST(UzakOyunMirrors, SayingTurnTestAndJokers)
{
    Kancalar k;
    k.koltuk = 0;
    UzakSozOyunu yaris(k.koltukFn(), k.gonderFn(), SozKip::eksikHarf);
    yaris.uygula(ortak({{"yaris", true}, {"jokerHak", {2, 5}}, {"acik", "ABCA"}}));
    EXPECT_EQ(yaris.acik(), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(yaris.benimSiram());
    EXPECT_EQ(yaris.benimJokerHak(), 2);
    yaris.cevapVer(QStringLiteral(" Damlaya damlaya "));
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "cevap");
    EXPECT_EQ(k.giden[0].deger, " Damlaya damlaya ");
    yaris.sonrakiTur();
    EXPECT_EQ(k.giden.size(), 1u);
    yaris.uygula(ortak({{"yaris", true}, {"turBitti", true}}));
    EXPECT_FALSE(yaris.benimSiram());
    EXPECT_TRUE(yaris.acik().isEmpty());
    EXPECT_EQ(yaris.toplamTur(), 1);

    UzakSozOyunu joker(k.koltukFn(), k.gonderFn(), SozKip::joker);
    EXPECT_TRUE(joker.kalp());
    EXPECT_EQ(joker.oyunKodu(), "joker_soz");
    k.koltuk = 1;
    joker.uygula(ortak({{"can", {3, 0}}, {"jokerHak", {2, 5}}}));
    EXPECT_FALSE(joker.benimSiram());
    EXPECT_EQ(joker.benimJokerHak(), 5);
    joker.uygula(ortak({{"can", {3, 1}}, {"jokerHak", {2}}}));
    EXPECT_TRUE(joker.benimSiram());
    EXPECT_EQ(joker.benimJokerHak(), 0);
    joker.uygula(ortak({{"can", {3}}}));
    EXPECT_FALSE(joker.benimSiram());
    // The puzzle is kept when left out, replaced when sent.
    joker.uygula(ortak({{"can", {3, 1}}, {"kutular", Json::array({Json::array({{{"h", "A"}, {"r", 0}, {"d", false}, {"n", 0}}, 4})})}}));
    ASSERT_EQ(joker.kutular().size(), 1u);
    EXPECT_EQ(joker.kutular()[0].size(), 1u);
    joker.uygula(ortak({{"can", {3, 1}}}));
    EXPECT_EQ(joker.kutular().size(), 1u);
    k.giden.clear();
    joker.harfSoyle(QStringLiteral("a"));
    joker.jokerKullan();
    joker.takas(3);
    EXPECT_EQ(k.giden.size(), 3u);
}

TEST(UzakOyunKoprusu, MakesReplacesAndDropsMirrors)
{
    Oturum oturum;
    OyunAgi agi(oturum);
    std::vector<Gonderilen> giden;
    int bildirim = 0;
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

    const std::vector<std::pair<QString, QString>> kimlikler{
        {"nokta_kutu", "nokta_kutu"}, {"adam_asmaca", "adam_asmaca"}, {"harf_degistir", "harf_degistir"}, {"son_harf", "son_harf"},
        {"eksik_harf", "eksik_harf"}, {"eksik_kelime", "eksik_kelime"}, {"joker_soz", "joker_soz"}, {"karisik_sessiz", "karisik_sessiz"},
        {"amiral", "amiral"}, {"ciz_tahmin", "ciz_tahmin"}};
    for (const auto& [oyun, kod] : kimlikler) {
        agi.istemciBaslat(oyun);
        ASSERT_NE(agi.uzakOyun(), nullptr) << oyun.toStdString();
        EXPECT_EQ(agi.uzakOyun()->oyunKodu(), kod);
    }
    agi.istemciHata(QStringLiteral("Geçersiz."));
    EXPECT_EQ(agi.uzakOyun()->mesaj(), "Geçersiz.");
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

// ---- Battleship and draw and guess ----

TEST(UzakOyunGidisDonus, EveryChangeOfWholeBattleshipGames)
{
    EXPECT_GT((gidisDonus<AmiralMotoru, UzakAmiralOyunu>(maratonOyunSayisi(6), 3, [](const AmiralMotoru& m, const UzakAmiralOyunu& a) {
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
    a.uygula(ortak({{"oyuncular", uc}, {"a", {0, 1, 2, 3}}, {"kg", {4}}, {"hak", {1}}, {"hz", {0, 0, 0}}, {"yr", true}, {"ys", 0}}));
    ASSERT_EQ(a.atis().size(), 3u);
    for (const auto& deniz : a.atis())
        EXPECT_EQ(deniz.size(), 100u);
    EXPECT_EQ(a.atis()[0][3], 3);
    EXPECT_EQ(a.kalanGemi(), (std::vector<int>{4, 5, 5}));
    EXPECT_EQ(a.hak(), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(a.yerlesim());
    EXPECT_EQ(a.son(), -1);
    EXPECT_EQ(a.yerlestiren(), 0);

    // The local check: nothing sent, nothing stored.
    Rastgele r(7);
    AmiralFilosu filo = amiralRastgeleFilo(r);
    AmiralFilosu dort(filo.begin(), filo.begin() + 4);
    EXPECT_EQ(a.filoGonder(dort), QStringLiteral("Beş gemi gerekir."));
    EXPECT_TRUE(k.giden.empty());

    // Sent at once, kept only once the host marks the seat placed.
    EXPECT_EQ(a.filoGonder(filo), std::nullopt);
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "filo");
    EXPECT_FALSE(AmiralGorunumu::benimFilom);
    a.uygula(ortak({{"oyuncular", uc}, {"hz", {1, 0, 0}}, {"yr", true}}));
    ASSERT_TRUE(AmiralGorunumu::benimFilom);
    EXPECT_EQ(*AmiralGorunumu::benimFilom, filo);
    EXPECT_EQ(a.yerlestiren(), -1);

    // A second fleet is refused by the host and never replaces the first.
    Rastgele r2(8);
    const AmiralFilosu ikinci = amiralRastgeleFilo(r2);
    EXPECT_EQ(a.filoGonder(ikinci), std::nullopt);
    a.hata(QStringLiteral("Zaten hazırsın."));
    a.uygula(ortak({{"oyuncular", uc}, {"hz", {1, 1, 0}}, {"yr", true}}));
    EXPECT_EQ(*AmiralGorunumu::benimFilom, filo);

    // A refused fleet before placing is dropped too.
    UzakAmiralOyunu b(k.koltukFn(), k.gonderFn());
    EXPECT_FALSE(AmiralGorunumu::benimFilom);
    b.uygula(ortak({{"hz", {0, 0}}, {"yr", true}}));
    b.filoGonder(filo);
    b.hata(QStringLiteral("Yerleştirme bitti."));
    b.uygula(ortak({{"hz", {1, 1}}, {"yr", false}, {"sira", 0}, {"hak", {0, 2}}}));
    EXPECT_FALSE(AmiralGorunumu::benimFilom);
    EXPECT_EQ(b.yerlestiren(), -1);

    // Shots only at a sea with shots left.
    k.giden.clear();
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
    c.uygula(ortak({{"cizen", 0}, {"tur", 1}}));
    k.giden.clear();  // the drawer's device asked for its word
    c.ozel(Json{{"t", "kelime"}, {"k", "elma"}, {"tr", 1}});
    EXPECT_EQ(c.kelime(), "elma");

    c.cizBasla(3, 10, 20);
    c.cizEkle(11, 21);
    c.cizEkle(12, 22);
    c.cizEkle(13, 23);
    saat.ilerlet(UzakCizOyunu::gondermeMs);
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "cz");
    EXPECT_EQ(k.giden[0].deger, Json::parse("[[0,3,10,20],[1,11,21,12,22,13,23]]"));

    // A long fast stroke and many short ones: every batch passes the host's check.
    k.giden.clear();
    for (int i = 0; i < 1000; ++i)
        c.cizEkle(i % 1000, (i * 7) % 1000);
    for (int i = 0; i < 60; ++i)
        c.cizBasla(1, i, i);
    saat.ilerlet(10 * UzakCizOyunu::gondermeMs);
    ASSERT_GE(k.giden.size(), 2u);
    std::size_t nokta = 0;
    int baslangic = 0;
    for (const auto& g : k.giden) {
        EXPECT_LE(g.deger.size(), static_cast<std::size_t>(CizMotoru::islemSiniri));
        for (const Json& islem : g.deger) {
            EXPECT_LE(islem.size(), static_cast<std::size_t>(CizMotoru::islemBoyuSiniri));
            if (islem[0] == 1)
                nokta += islem.size() - 1;
            baslangic += islem[0] == 0;
        }
    }
    EXPECT_EQ(nokta, 2000u);
    EXPECT_EQ(baslangic, 60);

    // Clear ends the stroke: the next point has nothing to join.
    k.giden.clear();
    c.cizBasla(2, 1, 1);
    c.temizle();
    c.cizEkle(5, 5);
    saat.ilerlet(UzakCizOyunu::gondermeMs);
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].deger, Json::parse("[[0,2,1,1],[2]]"));
    EXPECT_TRUE(c.cizgiler().empty());
    EXPECT_FALSE(c.tahmin(QStringLiteral("elma")));
    c.dispose();
}

TEST(UzakOyunMirrors, AGuesserAsksOnlyForALastingDifferenceAndDropsOldRounds)
{
    SanalSaat saat;
    Kancalar k;
    k.koltuk = 1;
    UzakCizOyunu c(k.koltukFn(), k.gonderFn());
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 0}}));
    c.ozel(Json{{"t", "cz"}, {"tr", 3}, {"o", Json::parse("[[0,1,5,5],[1,6,6]]")}});
    ASSERT_EQ(c.cizgiler().size(), 1u);
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 6}}));
    saat.ilerlet(2000);
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 4}}));
    EXPECT_TRUE(k.giden.empty());
    saat.ilerlet(UzakCizOyunu::gecikmeMs + 1);
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 6}}));
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 8}}));
    EXPECT_TRUE(k.giden.empty());
    saat.ilerlet(UzakCizOyunu::gecikmeMs + 1);
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 8}}));
    ASSERT_EQ(k.giden.size(), 1u);
    EXPECT_EQ(k.giden[0].eylem, "iste");
    saat.ilerlet(1000);
    c.uygula(ortak({{"cizen", 0}, {"tur", 3}, {"cp", 8}}));
    EXPECT_EQ(k.giden.size(), 1u);

    c.ozel(Json{{"t", "tam"}, {"tr", 2}, {"s", Json::parse("[[1,[1,2]]]")}});
    EXPECT_EQ(c.cizgiler().size(), 1u);
    c.ozel(Json{{"t", "tam"}, {"tr", 3}, {"s", Json::parse("[[1,[1,2,3,4]],7,[2]]")}});
    ASSERT_EQ(c.cizgiler().size(), 1u);
    EXPECT_EQ(c.cizgiler()[0].noktalar, (std::vector<int>{1, 2, 3, 4}));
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
    motor->herkeseOzel = [&](const Json& m) {
        saat.birKez(1, [&, m] {
            for (int s = 0; s < 3; ++s) {
                if (!(kacir && s == 2))
                    aynalar[static_cast<std::size_t>(s)]->ozel(m);
            }
        });
    };
    motor->kisiyeOzel = [&](int kim, const Json& m) {
        if (m.value("t", "") == "tam")
            tamBoyu = std::max(tamBoyu, static_cast<int>(mesaj(QStringLiteral("oyun_ozel"), {{"veri", m}}).size()));
        saat.birKez(1, [&, kim, m] { aynalar[static_cast<std::size_t>(kim)]->ozel(m); });
    };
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
        ASSERT_TRUE(kosulaKadar(saat, [&] { return motor->bitti() || (!motor->turBitti() && motor->tur() > turlar); }));
        if (motor->bitti())
            break;
        turlar = motor->tur();
        ASSERT_TRUE(kosulaKadar(saat, [&] { return !aynalar[static_cast<std::size_t>(motor->cizen())]->kelime().isEmpty(); }, 5000));
        UzakCizOyunu& cizen = *aynalar[static_cast<std::size_t>(motor->cizen())];
        // Over 20,000 characters of picture in fast short-stepped strokes of
        // 600 points each, within the host's ink cap.
        kacir = true;
        for (int cizgi = 0; cizgi < 8; ++cizgi) {
            cizen.cizBasla(cizgi % 11, 100, 100 + cizgi * 90);
            for (int i = 1; i <= 600; ++i)
                cizen.cizEkle(100 + i, 100 + cizgi * 90 + i % 2);
            saat.ilerlet(20);
        }
        saat.ilerlet(400);
        kacir = false;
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
    EXPECT_EQ(turlar, motor->toplamTur());
    EXPECT_GT(istekler, 0);
    EXPECT_GT(tamBoyu, static_cast<int>(enUzunMesaj));
    const QString buyuk = mesaj(QStringLiteral("oyun_ozel"), {{"veri", Json{{"t", "tam"}, {"tr", 1}, {"s", Json::array({Json::array({1, std::vector<int>(8000, 999)})})}}}});
    EXPECT_FALSE(mesajCoz(buyuk));
    EXPECT_TRUE(mesajCoz(buyuk, enUzunSunucuMesaji));
    for (auto& a : aynalar)
        a->dispose();
    motor->dispose();
}

}  // namespace

// The engine bridge on the host: a whole game over a loopback socket, the
// action table of every game, refusals and the state debounce.
#include "oda_yardimcisi.h"

#include "ag/oda_sureleri.h"
#include "oyun_cekirdegi/ortak_durum.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include "cekirdek/motor_surucusu.h"

#include <limits>

TEST_F(OdaTesti, AWholeXoxGameWithSeatOneOverASocket)
{
    auto uzak = katil(kimlik(12));
    auto motor = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
    agi.hostBaslat(*motor);
    EXPECT_EQ(motor->yerelKoltuk, 0);
    saat.ilerlet(1);
    ASSERT_TRUE(uzak->son("oyun_baslat"));
    // The remote seat answers each state once, as a device would.
    std::size_t cevaplanan = 0;
    ASSERT_TRUE(kosulaKadar(
        saat,
        [&] {
            if (motor->bitti())
                return true;
            const auto durum = uzak->son("oyun_durum");
            const int bos = [&] {
                for (int h = 0; h < 9; ++h)
                    if (motor->tahta()[static_cast<std::size_t>(h)] < 0)
                        return h;
                return -1;
            }();
            if (bos >= 0 && !motor->carkAktif() && !motor->turBitti()) {
                if (motor->sira() == 0)
                    motor->hamle(bos);
                else if (durum && (*durum)["sira"] == 1 && uzak->tipler("oyun_durum").size() > cevaplanan
                         && (*durum)["tb"] == false) {
                    cevaplanan = uzak->tipler("oyun_durum").size();
                    uzak->gonder(Json{{"tip", "oyun_eylem"}, {"e", "xox"}, {"v", bos}});
                }
            }
            return false;
        },
        3600 * 1000));
    saat.ilerlet(oda::durumGecikmesiMs + 1);
    EXPECT_EQ((*uzak->son("oyun_durum"))["bitti"], true);
    Json son = *uzak->son("oyun_durum");
    son.erase("tip");
    EXPECT_EQ(son, *jsonOku(jsonYaz(motor->durumJson())));
    EXPECT_FALSE(uzak->son("hamle_red"));
    agi.hostKapat();
    saat.ilerlet(1);
    EXPECT_TRUE(uzak->son("oyun_kapandi"));
    motor->dispose();
}

namespace {

struct Satir {
    const char* oyun;
    std::function<std::unique_ptr<OyunMotoru>(OyuncuListesi)> olustur;
    const char* eylem;
    Json gecerli;
    std::optional<Json> bicimsiz;  // none: the row ignores its value
};

template <typename M, typename... Ek>
std::function<std::unique_ptr<OyunMotoru>(OyuncuListesi)> yap(Ek... ek)
{
    return [=](OyuncuListesi o) -> std::unique_ptr<OyunMotoru> {
        auto m = std::make_unique<M>(AyarHaritasi{}, std::move(o), ek...);
        if (m->carkAktif())
            m->carkBitir();
        return m;
    };
}

std::vector<Satir> eylemTablosu()
{
    const Json bes = Json::array({Json::array({0, 1, 2, 3, 4}), Json::array({10, 11, 12, 13}), Json::array({20, 21, 22}),
                                  Json::array({30, 31, 32}), Json::array({40, 41})});
    return {
        {"xox", yap<XoxMotoru>(), "xox", 4, 4.5},
        {"ultimate", yap<UltimateMotoru>(), "ultimate", 40, "40"},
        {"dort", yap<DortMotoru>(), "dort", 3, 1e300},
        {"reversi", yap<ReversiMotoru>(), "reversi", 19, Json::array({19})},
        {"mangala", yap<MangalaMotoru>(), "mangala", 2, nullptr},
        {"dama", yap<DamaMotoru>(), "dama", Json::array({40, 33}), Json::array({40, 33, 1})},
        {"satranc", yap<SatrancMotoru>(), "satranc", Json::array({52, 36, "x"}), Json::array({52})},
        {"degirmen", yap<DegirmenMotoru>(), "degirmen", 0, 0.5},
        {"ludo zar", yap<LudoMotoru>(), "zar", nullptr, std::nullopt},
        {"ludo piyon", yap<LudoMotoru>(), "piyon", 0, "0"},
        {"kaz", yap<ZarYarisiMotoru>(QStringLiteral("kaz")), "zar", "x", std::nullopt},
        {"hafiza", yap<HafizaMotoru>(), "hafiza", 0, true},
        {"makas", yap<MakasMotoru>(), "makas", 1, Json::object()},
        {"nokta_kutu", yap<NoktaKutuMotoru>(), "cizgi", Json::array({1, 0, 0}), Json::array({1, 0, 0.5})},
        {"asmaca", yap<AsmacaMotoru>(), "asmaca", "a", 1},
        {"harf_degistir gonder", yap<HarfDegistirMotoru>(), "gonder", "kedi", 5},
        {"harf_degistir pas", yap<HarfDegistirMotoru>(), "pas", nullptr, std::nullopt},
        {"son_harf gonder", yap<ZincirMotoru>(), "gonder", "elma", Json::array()},
        {"son_harf pas", yap<ZincirMotoru>(), "pas", nullptr, std::nullopt},
        {"amiral filo", yap<AmiralMotoru>(), "filo", bes, std::nullopt},
        {"amiral atis", yap<AmiralMotoru>(), "amiral", Json::array({1, 5}), Json::array({1})},
        {"ciz cz", yap<CizMotoru>(), "cz", Json::array({Json::array({0, 1, 2})}), std::nullopt},
        {"ciz tahmin", yap<CizMotoru>(), "tahmin", "ev", 3},
        {"ciz iste", yap<CizMotoru>(), "iste", nullptr, std::nullopt},
        {"soz cevap", yap<SozMotoru>(SozKip::eksikHarf), "cevap", "yanlis", 2},
        {"soz harf", yap<SozMotoru>(SozKip::joker), "harf", "a", 2},
        {"soz joker", yap<SozMotoru>(SozKip::joker), "joker", nullptr, std::nullopt},
        {"soz sozubil", yap<SozMotoru>(SozKip::joker), "sozubil", "bir soz", false},
        {"soz takas", yap<SozMotoru>(SozKip::karisik), "takas", 0.7, "0"},
        {"soz ipucu", yap<SozMotoru>(SozKip::karisik), "ipucu", nullptr, std::nullopt},
        {"soz kontrol", yap<SozMotoru>(SozKip::karisik), "kontrol", nullptr, std::nullopt},
        {"tamdal tsoru", yap<TamdalMotoru>(), "tsoru", Json::array({"Soru?", "cevap"}), Json::array({"Soru?"})},
        {"tamdal tcevap", yap<TamdalMotoru>(), "tcevap", "cevap", 1},
        {"tamdal tpuan", yap<TamdalMotoru>(), "tpuan", Json::array({1, 2.9}), Json::array({1, "2"})},
        {"tamdal ttirman", yap<TamdalMotoru>(), "ttirman", nullptr, std::nullopt},
        {"tamdal tsecim", yap<TamdalMotoru>(), "tsecim", 0, 0.25},
        {"tamdal tzar", yap<TamdalMotoru>(), "tzar", nullptr, std::nullopt},
        {"tamdal tarac", yap<TamdalMotoru>(), "tarac", 0, "0"},
        {"tamdal ttekme", yap<TamdalMotoru>(), "ttekme", 1, Json::array({1})},
        {"tamdal tkapitekme", yap<TamdalMotoru>(), "tkapitekme", nullptr, std::nullopt},
        {"tamdal tkapigir", yap<TamdalMotoru>(), "tkapigir", nullptr, std::nullopt},
    };
}

}  // namespace

// Each row: a value of its shape reaches the engine (accepted or refused
// with a text), a badly shaped one gets no answer and changes nothing.
TEST(OyunAgiTablosu, EveryRowTakesItsShapeAndIgnoresOthers)
{
    SanalSaat saat;
    ASSERT_TRUE(Sozluk::ben().yukle());
    ASSERT_TRUE(SozListesi::ben().yukle());
    Oturum oturum;
    OyunAgi agi(oturum);
    std::vector<QString> gidenler;
    agi.yayinlaKancasi = [](const QString&) {};
    agi.oyuncuyaGonderKancasi = [&](const OyuncuRef&, const QString& m) { gidenler.push_back(m); };
    for (const Satir& satir : eylemTablosu()) {
        SCOPED_TRACE(satir.oyun);
        auto motor = satir.olustur(testOyunculari({false, false}));
        agi.hostBaslat(*motor);
        const OyuncuRef oyuncu = motor->oyuncular()[static_cast<std::size_t>(std::max(0, motor->sira()))];
        const int koltuk = motor->sira();
        if (satir.bicimsiz) {
            const Json once = motor->durumJson();
            gidenler.clear();
            agi.eylemGeldi(oyuncu, Json{{"tip", "oyun_eylem"}, {"e", satir.eylem}, {"v", *satir.bicimsiz}});
            EXPECT_TRUE(gidenler.empty());
            EXPECT_EQ(motor->durumJson(), once);
            EXPECT_FALSE(OyunAgi::eylemUygula(*motor, koltuk, QString::fromLatin1(satir.eylem), *satir.bicimsiz).uygulandi);
        }
        EXPECT_TRUE(OyunAgi::eylemUygula(*motor, koltuk, QString::fromLatin1(satir.eylem), satir.gecerli).uygulandi);
        // An action name the engine does not list is ignored.
        EXPECT_FALSE(OyunAgi::eylemUygula(*motor, koltuk, QStringLiteral("bilinmez"), satir.gecerli).uygulandi);
        agi.hostKapat(true);
        motor->dispose();
    }
}

TEST(OyunAgiTablosu, IntegralNumbers)
{
    EXPECT_EQ(OyunAgi::tamDeger(3), 3);
    EXPECT_EQ(OyunAgi::tamDeger(3.0), 3);
    EXPECT_EQ(OyunAgi::tamDeger(-2.0), -2);
    for (const Json& degil : {Json(3.5), Json(1e300), Json(-1e300), Json("3"), Json(nullptr), Json(5000000000LL),
                              Json(std::numeric_limits<double>::infinity())})
        EXPECT_FALSE(OyunAgi::tamDeger(degil)) << degil.dump();
}

class KopruTesti : public OdaTesti {
protected:
    std::unique_ptr<Istemci> uzak;
    void SetUp() override
    {
        OdaTesti::SetUp();
        uzak = katil(kimlik(12));
    }
    void eylem(const char* e, const Json& v)
    {
        uzak->gonder(Json{{"tip", "oyun_eylem"}, {"e", e}, {"v", v}});
        saat.ilerlet(1);
    }
};

TEST_F(KopruTesti, RefusalsArriveWithTheirTextsAndBadShapesGetNoAnswer)
{
    auto motor = carkiSecen<XoxMotoru>(1, {}, oturum.oyuncular);
    agi.hostBaslat(*motor);
    eylem("xox", 4);
    ASSERT_EQ(motor->tahta()[4], 1);
    saat.ilerlet(100);
    eylem("xox", 0);
    EXPECT_EQ((*uzak->son("hamle_red"))["mesaj"], "Sıra sende değil.");
    motor->hamle(0);
    eylem("xox", 0);
    EXPECT_EQ((*uzak->son("hamle_red"))["mesaj"], "Bu kareye oynanamaz.");
    const auto redler = uzak->tipler("hamle_red").size();
    eylem("xox", "1");
    eylem("xox", 1.5);
    eylem("satranc", 1);
    EXPECT_EQ(uzak->tipler("hamle_red").size(), redler);
    EXPECT_EQ(motor->tahta()[1], -1);
    agi.hostKapat(true);
    motor->dispose();

    auto satranc = carkiSecen<SatrancMotoru>(1, {}, oturum.oyuncular);
    agi.hostBaslat(*satranc);
    eylem("satranc", Json::array({0, 63}));
    EXPECT_EQ((*uzak->son("hamle_red"))["mesaj"], "Bu hamle yapılamaz.");
    agi.hostKapat(true);
    satranc->dispose();
}

TEST_F(KopruTesti, ABurstOfEngineChangesSendsOneState)
{
    auto motor = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
    agi.hostBaslat(*motor);
    saat.ilerlet(1);
    ASSERT_EQ(uzak->tipler("oyun_durum").size(), 1u);
    // One state for a burst, the delay after its first change.
    for (int n = 0; n < 3; ++n) {
        motor->emoteYap(0, 2);
        saat.ilerlet(5);
    }
    saat.ilerlet(oda::durumGecikmesiMs - 16);
    EXPECT_EQ(uzak->tipler("oyun_durum").size(), 1u);
    saat.ilerlet(1);
    EXPECT_EQ(uzak->tipler("oyun_durum").size(), 2u);
    saat.ilerlet(10 * oda::durumGecikmesiMs);
    EXPECT_EQ(uzak->tipler("oyun_durum").size(), 2u);
    // Changes without pause never hold the state back longer than the delay.
    for (int n = 0; n < 30; ++n) {
        motor->emoteYap(0, 2);
        saat.ilerlet(10);
    }
    EXPECT_EQ(uzak->tipler("oyun_durum").size(), 2u + 10u);
    // An emote of the remote seat goes through its own seat.
    eylem("emote", 3);
    EXPECT_EQ(motor->emoteKim(), 1);
    agi.hostKapat(true);
    motor->dispose();
}

// A faulty host's common part never reaches a mirror as anything but ints,
// texts and players: wrong types keep the defaults, numbers saturate.
TEST(OrtakDurumOkuma, WrongTypesKeepDefaultsAndNumbersSaturate)
{
    const OrtakDurum d = OrtakDurum::jsondan(Json{{"oyun", 5},
                                                  {"oyuncular", Json::array({Json{{"ad", "Ayşe"}}, 7})},
                                                  {"puan", Json::array({1e300, "x", -3})},
                                                  {"sira", 1e300},
                                                  {"bitti", 1},
                                                  {"yl", Json::array({"a", 2})},
                                                  {"yk", "2"}});
    EXPECT_EQ(d.oyun, QString());
    ASSERT_EQ(d.oyuncular.size(), 2u);
    EXPECT_EQ(d.oyuncular[0]->ad, QStringLiteral("Ayşe"));
    EXPECT_EQ(d.puan, (std::vector<int>{std::numeric_limits<int>::max(), 0, -3}));
    EXPECT_EQ(d.sira, std::numeric_limits<int>::max());
    EXPECT_FALSE(d.bitti);
    EXPECT_EQ(d.yl, QStringList{QStringLiteral("a")});
    EXPECT_EQ(d.yk, -1);
    EXPECT_EQ(OrtakDurum::jsondan(Json::array()).json(), OrtakDurum{}.json());
}

// What a joined device reads back of the common part is what the engine
// wrote, at every change of whole bot games.
TEST(OrtakDurumOkuma, EnginesCommonPartReadsBackAsWritten)
{
    SanalSaat saat;
    // Each made when its turn comes, so no game runs unwatched on the shared clock.
    const std::vector<std::function<std::unique_ptr<OyunMotoru>()>> yapicilar = {
        [] { return std::make_unique<XoxMotoru>(AyarHaritasi{}, testOyunculari({true, true})); },
        [] { return std::make_unique<LudoMotoru>(AyarHaritasi{}, testOyunculari({true, true, true})); },
        [] { return std::make_unique<DortMotoru>(AyarHaritasi{}, testOyunculari({true, true})); },
    };
    for (const auto& yap : yapicilar) {
        auto motor = yap();
        SCOPED_TRACE(motor->oyunKodu().toStdString());
        int denetlenen = 0;
        motor->dinle(motor.get(), [&] {
            const Json temel = motor->temelJson();
            EXPECT_EQ(OrtakDurum::jsondan(temel).json(), temel);
            ++denetlenen;
        });
        ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
        EXPECT_GT(denetlenen, 10);
        motor->dispose();
    }
}

// A joker saying game with a remote player moves on by itself 6 s after a
// round ends; without remote players the host's screen does it.
TEST_F(KopruTesti, SayingRoundsMoveOnAfterSixSecondsOnlyWithRemotePlayers)
{
    ASSERT_TRUE(Sozluk::ben().yukle());
    ASSERT_TRUE(SozListesi::ben().yukle());
    for (const bool uzakVar : {true, false}) {
        SCOPED_TRACE(uzakVar);
        oturum.oyuncular[1]->uzak = uzakVar;
        auto motor = std::make_unique<SozMotoru>(AyarHaritasi{}, oturum.oyuncular, SozKip::joker);
        motor->carkBitir();
        agi.hostBaslat(*motor);
        ASSERT_TRUE(kosulaKadar(saat, [&] { return motor->turBitti(); }, 3600 * 1000));
        ASSERT_FALSE(motor->bitti());
        saat.ilerlet(oda::sozTuruBeklemesiMs - 1);
        EXPECT_TRUE(motor->turBitti());
        saat.ilerlet(1);
        EXPECT_EQ(motor->turBitti(), !uzakVar);
        agi.hostKapat(true);
        motor->dispose();
    }
}

// Private data of the first step reaches its seat's device before the game's announcement.
TEST_F(KopruTesti, PrivateDataGoesToItsSeatBeforeTheStart)
{
    for (int cizen = 0; cizen < 20 && !uzak->son("oyun_ozel"); ++cizen) {
        auto motor = std::make_unique<CizMotoru>(AyarHaritasi{}, oturum.oyuncular);
        agi.hostBaslat(*motor);
        saat.ilerlet(1);
        agi.hostKapat(true);
        motor->dispose();
    }
    // Whenever the remote seat draws first, its word comes before "oyun_baslat".
    std::vector<std::string> tipler;
    for (const Json& m : uzak->gelen)
        tipler.push_back(m["tip"]);
    const auto ozel = std::find(tipler.begin(), tipler.end(), "oyun_ozel");
    ASSERT_NE(ozel, tipler.end());
    EXPECT_EQ(*std::next(ozel), "oyun_baslat");
}

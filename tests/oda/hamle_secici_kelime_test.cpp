// The word, party and small games' chooser as a person at a device: whole
// games in which one seat is played only by the chooser, on the engine and
// through a mirror fed the engine's state maps.
#include "hamle_secici.h"

#include "ag/oyun_agi.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_parti_oyunlari.h"
#include "ag/uzak_soz_oyunu.h"
#include "ag/uzak_tamdal_oyunu.h"
#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include "../cekirdek/motor_surucusu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using MotorYapici = std::function<std::unique_ptr<OyunMotoru>(const AyarHaritasi&, OyuncuListesi)>;
using AynaYapici = std::function<std::unique_ptr<UzakOyun>(UzakOyun::KoltukFn, UzakOyun::GonderFn)>;

struct Oyun {
    const char* ad;
    QString id;
    // True seats a bot; seat 0 is the chooser's.
    std::vector<bool> botlar;
    AyarHaritasi ayarlar;
    MotorYapici motor;
    AynaYapici ayna;
    // Actions of the chooser the engine must take in one game.
    int enAzKabul;
};

void PrintTo(const Oyun& o, std::ostream* os)
{
    *os << o.ad;
}

template <typename Motor, typename... Ekler>
MotorYapici motorYap(Ekler... ekler)
{
    return [=](const AyarHaritasi& ayarlar, OyuncuListesi oyuncular) -> std::unique_ptr<OyunMotoru> {
        return std::make_unique<Motor>(ayarlar, std::move(oyuncular), ekler...);
    };
}

template <typename Ayna, typename... Ekler>
AynaYapici aynaYap(Ekler... ekler)
{
    return [=](UzakOyun::KoltukFn k, UzakOyun::GonderFn g) -> std::unique_ptr<UzakOyun> {
        return std::make_unique<Ayna>(std::move(k), std::move(g), ekler...);
    };
}

AyarHaritasi ayar(std::initializer_list<std::pair<const char*, int>> ciftler)
{
    AyarHaritasi a;
    for (const auto& [anahtar, deger] : ciftler)
        a.ayarla(QString::fromLatin1(anahtar), deger);
    return a;
}

const std::vector<Oyun>& oyunlar()
{
    const std::vector<bool> ikili{false, true};
    const std::vector<bool> uclu{false, true, true};
    static const std::vector<Oyun> liste{
        {"xox", "xox", ikili, {}, motorYap<XoxMotoru>(), aynaYap<UzakXoxOyunu>(), 5},
        {"nokta_kutu", "nokta_kutu", uclu, {}, motorYap<NoktaKutuMotoru>(), aynaYap<UzakNoktaOyunu>(), 6},
        {"adam_asmaca", "adam_asmaca", uclu, {}, motorYap<AsmacaMotoru>(), aynaYap<UzakAsmacaOyunu>(), 5},
        {"harf_degistir", "harf_degistir", uclu, {}, motorYap<HarfDegistirMotoru>(), aynaYap<UzakHarfOyunu>(), 4},
        {"son_harf", "son_harf", uclu, {}, motorYap<ZincirMotoru>(),
         aynaYap<UzakHarfOyunu>(QStringLiteral("son_harf")), 4},
        {"eksik_harf", "eksik_harf", uclu, {}, motorYap<SozMotoru>(SozKip::eksikHarf),
         aynaYap<UzakSozOyunu>(SozKip::eksikHarf), 4},
        {"eksik_kelime", "eksik_kelime", uclu, {}, motorYap<SozMotoru>(SozKip::eksikKelime),
         aynaYap<UzakSozOyunu>(SozKip::eksikKelime), 4},
        {"eksik_kelime_secenekli", "eksik_kelime", uclu, ayar({{"kip", 1}}), motorYap<SozMotoru>(SozKip::eksikKelime),
         aynaYap<UzakSozOyunu>(SozKip::eksikKelime), 4},
        {"joker_soz", "joker_soz", uclu, {}, motorYap<SozMotoru>(SozKip::joker), aynaYap<UzakSozOyunu>(SozKip::joker), 2},
        {"karisik_sessiz", "karisik_sessiz", uclu, {}, motorYap<SozMotoru>(SozKip::karisik),
         aynaYap<UzakSozOyunu>(SozKip::karisik), 6},
        // Draw and guess has no bots: the second person only waits.
        {"ciz_tahmin", "ciz_tahmin", {false, false}, {}, motorYap<CizMotoru>(), aynaYap<UzakCizOyunu>(), 8},
        {"amiral", "amiral", uclu, {}, motorYap<AmiralMotoru>(), aynaYap<UzakAmiralOyunu>(), 20},
        {"tamdal_yazili", "tamdal", uclu, ayar({{"mod", 0}}), motorYap<TamdalMotoru>(), aynaYap<UzakTamdalOyunu>(), 30},
        {"tamdal_coktan", "tamdal", uclu, ayar({{"mod", 1}}), motorYap<TamdalMotoru>(), aynaYap<UzakTamdalOyunu>(), 20},
        {"tamdal_kura", "tamdal", uclu, ayar({{"mod", 2}}), motorYap<TamdalMotoru>(), aynaYap<UzakTamdalOyunu>(), 8},
    };
    return liste;
}

// What an accepted action changes: the state map, and for draw and guess the
// picture, which travels apart.
std::string motorIzi(const OyunMotoru& motor)
{
    std::string iz = jsonYaz(motor.durumJson());
    if (const auto* ciz = dynamic_cast<const CizMotoru*>(&motor))
        iz += std::to_string(ciz->cizgiler().size());
    return iz;
}

// Plays to the end; the saying games in turns wait for the host's bridge to
// start their next round, which this stands in for.
bool sonunaKadar(SanalSaat& saat, OyunMotoru& motor)
{
    auto* soz = dynamic_cast<SozMotoru*>(&motor);
    const qint64 son = saat.simdi() + 4 * 3600 * 1000;
    while (kosulaKadar(saat, [&] { return motor.bitti() || (soz && soz->turBitti()); }, son - saat.simdi())) {
        if (motor.bitti())
            return true;
        soz->sonrakiTur();
    }
    return false;
}

class KelimeSecici : public ::testing::TestWithParam<Oyun> {
protected:
    static void SetUpTestSuite()
    {
        CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
        ASSERT_TRUE(Sozluk::ben().yukle());
        ASSERT_TRUE(SozListesi::ben().yukle());
    }
};

// Seat 0 is played by the chooser alone, called a moment after every change
// of the engine, never inside its notification.
TEST_P(KelimeSecici, PlaysAWholeGameOnTheEngine)
{
    const Oyun& oyun = GetParam();
    SanalSaat saat;
    Rastgele rastgele(7);
    auto motor = oyun.motor(oyun.ayarlar, testOyunculari(oyun.botlar));
    motor->yerelKoltuk = 0;
    Sayac erteleme;
    int gonderilen = 0;
    int kabul = 0;
    motor->dinle(motor.get(), [&] {
        if (erteleme.aktif())
            return;
        erteleme.birKez(0, [&] {
            const std::string once = motorIzi(*motor);
            if (hamle_secici::hamleYap(oyun.id, *motor, 0, rastgele)) {
                ++gonderilen;
                kabul += motorIzi(*motor) != once;
            }
        });
    });
    motor->carkBitir();
    EXPECT_TRUE(sonunaKadar(saat, *motor));
    EXPECT_GE(kabul, oyun.enAzKabul) << gonderilen << " sent";
    motor->dispose();
}

// The loop of a joined device: engine, state map, mirror, chooser, action,
// and the host's bridge applying it for the mirror's seat.
TEST_P(KelimeSecici, PlaysAWholeGameThroughAMirror)
{
    const Oyun& oyun = GetParam();
    SanalSaat saat;
    Rastgele rastgele(11);
    auto motor = oyun.motor(oyun.ayarlar, testOyunculari(oyun.botlar));
    Sayac durumErteleme;
    Sayac secimErteleme;
    std::vector<Sayac> eylemler(64);
    std::size_t eylemSirasi = 0;
    int gonderilen = 0;
    int kabul = 0;
    std::unique_ptr<UzakOyun> ayna;
    ayna = oyun.ayna([] { return 0; }, [&](const QString& e, const Json& v) {
        ++gonderilen;
        eylemler[eylemSirasi++ % eylemler.size()].birKez(1, [&, e, v] {
            const std::string once = motorIzi(*motor);
            const auto sonuc = OyunAgi::eylemUygula(*motor, 0, e, v);
            kabul += motorIzi(*motor) != once;
            // The host's refusal reaches the mirror, which must not send the same again.
            if (sonuc.red)
                ayna->hata(*sonuc.red);
        });
    });
    motor->kisiyeOzel = [&](int kim, const Json& veri) {
        if (kim == 0)
            ayna->ozel(veri);
    };
    motor->herkeseOzel = [&](const Json& veri) { ayna->ozel(veri); };
    motor->ozelHazir();
    motor->dinle(motor.get(), [&] {
        if (!durumErteleme.aktif())
            durumErteleme.birKez(0, [&] { ayna->uygula(motor->durumJson()); });
    });
    ayna->dinle(ayna.get(), [&] {
        if (!secimErteleme.aktif())
            secimErteleme.birKez(0, [&] { hamle_secici::hamleYap(oyun.id, *ayna, 0, rastgele); });
    });
    ayna->uygula(motor->durumJson());
    motor->carkBitir();
    EXPECT_TRUE(sonunaKadar(saat, *motor));
    EXPECT_GE(kabul, oyun.enAzKabul) << gonderilen << " sent";
    ayna->dispose();
    motor->dispose();
}

INSTANTIATE_TEST_SUITE_P(Oyunlar, KelimeSecici, ::testing::ValuesIn(oyunlar()),
                         [](const ::testing::TestParamInfo<Oyun>& i) { return std::string(i.param.ad); });

// On a mirror a refusal only changes the status line and notifies: the
// chooser must not send the same move straight back, only once the host's
// state has moved on (here by a second of the turn timer).
TEST(KelimeSeciciTekrari, ARefusedMoveGoesOutAgainOnlyAfterTheStateChanges)
{
    SanalSaat saat;
    auto motor = carkiSecen<XoxMotoru>(0, AyarHaritasi{}, testOyunculari({false, true}));
    std::vector<QString> giden;
    UzakXoxOyunu ayna([] { return 0; }, [&](const QString& e, const Json&) { giden.push_back(e); });
    ayna.uygula(motor->durumJson());
    Rastgele rastgele(3);
    EXPECT_TRUE(hamle_secici::hamleYap(QStringLiteral("xox"), ayna, 0, rastgele));
    ayna.hata(OyunAgi::siraDegilMetni);
    EXPECT_FALSE(hamle_secici::hamleYap(QStringLiteral("xox"), ayna, 0, rastgele));
    EXPECT_EQ(giden.size(), 1u);

    ASSERT_TRUE(kosulaKadar(saat, [&] { return motor->kalan() < motor->sure(); }));
    ayna.uygula(motor->durumJson());
    EXPECT_TRUE(hamle_secici::hamleYap(QStringLiteral("xox"), ayna, 0, rastgele));
    EXPECT_EQ(giden.size(), 2u);
    // The other seat's turn, or the end, sends nothing.
    motor->hamle(motor->tahta()[4] < 0 ? 4 : 0);
    ayna.uygula(motor->durumJson());
    EXPECT_FALSE(hamle_secici::hamleYap(QStringLiteral("xox"), ayna, 0, rastgele));
    EXPECT_EQ(giden.size(), 2u);
    motor->dispose();
}

// Every id of the family is answered; others are left to the board family.
TEST(KelimeSeciciKimlikleri, OnlyTheFamilysIdsAreAnswered)
{
    XoxMotoru motor({}, testOyunculari({false, true}));
    Rastgele rastgele(1);
    for (const char* id : {"xox", "nokta_kutu", "adam_asmaca", "harf_degistir", "son_harf", "eksik_harf",
                           "eksik_kelime", "joker_soz", "karisik_sessiz", "ciz_tahmin", "amiral", "tamdal"})
        EXPECT_TRUE(hamle_secici::kelimeVePartiHamlesi(QString::fromLatin1(id), motor, 0, rastgele).has_value()) << id;
    EXPECT_FALSE(hamle_secici::kelimeVePartiHamlesi(QStringLiteral("satranc"), motor, 0, rastgele).has_value());
    motor.dispose();
}

}  // namespace

// The word, party and small games' chooser as a person at a device: whole
// games in which one seat is played only by the chooser, on the engine and
// through a mirror fed the engine's state maps.
#include "hamle_secici.h"
#include "hamle_secici_kelime.h"

#include "ag/oyun_agi.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_tamdal_oyunu.h"
#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"
#include "uygulama/oturum.h"

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/tamdal_sahnesi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <list>
#include <memory>
#include <ostream>

namespace {

struct Oyun {
    const char* ad;
    QString id;
    // True seats a bot; seat 0 is the chooser's.
    std::vector<bool> botlar;
    AyarHaritasi ayarlar;
    // Games played: some are often decided before seat 0 has had many turns.
    int oyunSayisi;
    // Actions of the chooser the engine must take over those games.
    int enAzKabul;
};

void PrintTo(const Oyun& o, std::ostream* os)
{
    *os << o.ad;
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
        {"xox", "xox", ikili, {}, 1, 5},
        {"nokta_kutu", "nokta_kutu", uclu, {}, 1, 6},
        {"adam_asmaca", "adam_asmaca", uclu, {}, 1, 4},
        {"harf_degistir", "harf_degistir", uclu, {}, 4, 3},
        {"son_harf", "son_harf", uclu, {}, 1, 4},
        {"eksik_harf", "eksik_harf", uclu, {}, 1, 4},
        {"eksik_kelime", "eksik_kelime", uclu, {}, 1, 4},
        {"eksik_kelime_secenekli", "eksik_kelime", uclu, ayar({{"kip", 1}}), 1, 4},
        {"joker_soz", "joker_soz", uclu, {}, 4, 4},
        {"karisik_sessiz", "karisik_sessiz", uclu, {}, 1, 4},
        // Draw and guess has no bots: the second person only waits.
        {"ciz_tahmin", "ciz_tahmin", {false, false}, {}, 1, 8},
        {"amiral", "amiral", uclu, {}, 1, 20},
        {"tamdal_yazili", "tamdal", uclu, ayar({{"mod", 0}}), 1, 30},
        {"tamdal_coktan", "tamdal", uclu, ayar({{"mod", 1}}), 1, 20},
        {"tamdal_kura", "tamdal", uclu, ayar({{"mod", 2}}), 1, 8},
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
// of the engine, never inside its notification. Gives the actions sent, each
// of which must have changed the game.
int motordaOyna(const Oyun& oyun, Rastgele& rastgele)
{
    SanalSaat saat;
    auto motor = motorOlustur(oyun.id, oyun.ayarlar, testOyunculari(oyun.botlar));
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
    EXPECT_EQ(kabul, gonderilen);
    motor->dispose();
    return kabul;
}

// The loop of a joined device: engine, state map, the client bridge's mirror,
// chooser, action, and the host's bridge applying it for the mirror's seat;
// a refusal goes back to the mirror as the host's error. Gives the actions
// the engine took.
int aynadanOyna(const Oyun& oyun, Rastgele& rastgele)
{
    SanalSaat saat;
    auto motor = motorOlustur(oyun.id, oyun.ayarlar, testOyunculari(oyun.botlar));
    Oturum oturum;
    oturum.koltuk = 0;
    OyunAgi agi(oturum);
    std::deque<std::pair<QString, Json>> yolda;
    Sayac teslim;
    int kabul = 0;
    int red = 0;
    agi.eylemGonder = [&](const QString& eylem, const Json& deger) {
        yolda.emplace_back(eylem, deger);
        teslim.birKez(1, [&] {
            while (!yolda.empty()) {
                const auto [e, v] = yolda.front();
                yolda.pop_front();
                const std::string once = motorIzi(*motor);
                const auto sonuc = OyunAgi::eylemUygula(*motor, 0, e, v);
                ++(motorIzi(*motor) != once ? kabul : red);
                if (sonuc.red)
                    agi.istemciHata(*sonuc.red);
            }
        });
    };
    agi.istemciBaslat(oyun.id);
    UzakOyun* ayna = agi.uzakOyun();
    if (!ayna) {
        ADD_FAILURE() << "no mirror";
        return 0;
    }
    motor->kisiyeOzel = [&](int kim, const Json& veri) {
        if (kim == 0)
            agi.istemciOzel(veri);
    };
    motor->herkeseOzel = [&](const Json& veri) { agi.istemciOzel(veri); };
    motor->ozelHazir();
    Sayac durum;
    Sayac secim;
    int gonderim = 0;
    motor->dinle(motor.get(), [&] {
        if (!durum.aktif())
            durum.birKez(0, [&] { agi.istemciDurum(motor->durumJson()); });
    });
    ayna->dinle(ayna, [&] {
        if (!secim.aktif())
            secim.birKez(0, [&] { gonderim += hamle_secici::hamleYap(oyun.id, *ayna, 0, rastgele); });
    });
    agi.istemciDurum(motor->durumJson());
    motor->carkBitir();
    EXPECT_TRUE(sonunaKadar(saat, *motor));
    saat.ilerlet(1);
    EXPECT_TRUE(ayna->bitti());
    // A state may arrive between a send and its answer (a tick of the turn
    // timer), so a repeat may be refused now and then, never often.
    EXPECT_LE(red, kabul / 5 + 1) << kabul << " taken";
    EXPECT_GE(gonderim, kabul + red);
    motor->dispose();
    return kabul;
}

TEST_P(KelimeSecici, PlaysWholeGamesOnTheEngine)
{
    const Oyun& oyun = GetParam();
    Rastgele rastgele(7);
    int kabul = 0;
    for (int i = 0; i < oyun.oyunSayisi; ++i)
        kabul += motordaOyna(oyun, rastgele);
    EXPECT_GE(kabul, oyun.enAzKabul);
}

TEST_P(KelimeSecici, PlaysWholeGamesThroughAMirror)
{
    const Oyun& oyun = GetParam();
    Rastgele rastgele(11);
    int kabul = 0;
    for (int i = 0; i < oyun.oyunSayisi; ++i)
        kabul += aynadanOyna(oyun, rastgele);
    EXPECT_GE(kabul, oyun.enAzKabul);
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

// What the chooser sends for seat 0 from a new mirror of the state: a view
// sends once per state, and the mirrors are kept so that none takes the
// address of one before.
template <typename Ayna>
std::vector<std::pair<QString, Json>> aynadanGiden(std::list<Ayna>& aynalar, const QString& id, const Json& durum,
                                                   Rastgele& rastgele)
{
    auto giden = std::make_shared<std::vector<std::pair<QString, Json>>>();
    Ayna& ayna = aynalar.emplace_back([] { return 0; }, [giden](const QString& e, const Json& v) { giden->emplace_back(e, v); });
    ayna.uygula(durum);
    hamle_secici::hamleYap(id, ayna, 0, rastgele);
    return *giden;
}

// A ladder word whose every neighbour is written ends the game: the chooser
// writes one only when every word left is one. From the dictionary, the
// start word with the largest share of such neighbours beside others, and
// one with such neighbours alone.
TEST(KelimeSeciciMerdiveni, ADeadEndIsWrittenOnlyWhenEveryWordLeftIsOne)
{
    Sozluk& sozluk = Sozluk::ben();
    ASSERT_TRUE(sozluk.yukle());
    const auto cikmaz = [&](const QString& bas, const QString& kelime) {
        const QStringList devam = sozluk.komsular(kelime);
        return std::all_of(devam.begin(), devam.end(), [&](const QString& d) { return d == bas; });
    };
    QString karisik;
    double enCokPay = 0;
    QString kapali;
    for (const QString& kelime : sozluk.uzunluga(4)) {
        const QStringList komsular = sozluk.komsular(kelime);
        const auto n = std::count_if(komsular.begin(), komsular.end(), [&](const QString& k) { return cikmaz(kelime, k); });
        const double pay = komsular.isEmpty() ? 0 : double(n) / double(komsular.size());
        if (pay < 1 && pay > enCokPay) {
            enCokPay = pay;
            karisik = kelime;
        } else if (pay == 1 && kapali.isEmpty()) {
            kapali = kelime;
        }
    }
    ASSERT_FALSE(karisik.isEmpty());
    ASSERT_FALSE(kapali.isEmpty());

    SanalSaat saat;
    auto motor = carkiSecen<HarfDegistirMotoru>(0, AyarHaritasi{}, testOyunculari({false, true}));
    Rastgele rastgele(5);
    struct Durum {
        QString bas;
        bool yolAcmali;
    };
    for (const Durum& d : {Durum{karisik, true}, Durum{kapali, false}}) {
        SCOPED_TRACE(d.bas.toStdString());
        Json durum = motor->durumJson();
        durum["merdiven"] = Json::array({MerdivenAdimi{d.bas}.json()});
        std::list<UzakHarfOyunu> aynalar;
        for (int i = 0; i < 12; ++i) {
            const auto giden = aynadanGiden(aynalar, QStringLiteral("harf_degistir"), durum, rastgele);
            ASSERT_EQ(giden.size(), 1u);
            ASSERT_EQ(giden[0].first, QStringLiteral("gonder"));
            const QString kelime = jsonMetin(giden[0].second).value_or(QString());
            EXPECT_TRUE(sozluk.komsular(d.bas).contains(kelime)) << kelime.toStdString();
            EXPECT_EQ(!cikmaz(d.bas, kelime), d.yolAcmali) << kelime.toStdString();
        }
    }
    motor->dispose();
}

// The mixed-consonants player knows every saying of the list: each one,
// however its letters are written (circumflex vowels, repeated consonants),
// is found from its first arrangement and put in order without a hint.
TEST(KelimeSeciciKarisigi, EverySayingOfTheListIsPutInOrderWithoutAHint)
{
    SozListesi& liste = SozListesi::ben();
    ASSERT_TRUE(liste.yukle());
    SanalSaat saat;
    const int sozSayisi = static_cast<int>(liste.sozler().size());
    ASSERT_GT(sozSayisi, 1000);
    SozMotoru m(ayar({{"tur", sozSayisi}}), testOyunculari({false}), SozKip::karisik);
    int cozulen = 0;
    while (!m.bitti()) {
        ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif(); }));
        for (int adim = 0; !m.turBitti() && adim < 200; ++adim) {
            const auto secim = hamle_secici::kelime::karisikAdimi(m.kutular());
            ASSERT_NE(secim.tur, hamle_secici::kelime::KarisikAdimi::ipucu) << m.sozMetni().toStdString();
            if (secim.tur == hamle_secici::kelime::KarisikAdimi::kontrol)
                m.kontrolEt();
            else
                m.takas(secim.konum);
        }
        ASSERT_TRUE(m.cozuldu()) << m.sozMetni().toStdString();
        ++cozulen;
        m.sonrakiTur();
    }
    EXPECT_EQ(cozulen, sozSayisi);
    m.dispose();
}

// In Tamdal's move phase the chooser rides the dearest vehicle the gold buys
// that lands on no trap the board shows, the dearest when every one does.
TEST(KelimeSeciciTamdali, AVehicleLandsOnNoShownTrapWhileOneCan)
{
    SanalSaat saat;
    auto motor = tamdalMotoru(0, {false, false});
    ASSERT_NO_FATAL_FAILURE(hareketEvresine(saat, *motor));
    TamdalSahnesi::koy(*motor, 0, 10, 25);
    TamdalSahnesi::koy(*motor, 1, 40, 0);
    struct Durum {
        std::vector<int> tuzaklar;
        int arac;
    };
    // From cell 10 the rocket lands on 20, the plane on 18, the car on 16, the horse on 14.
    const std::vector<Durum> durumlar{{{}, 0}, {{20}, 1}, {{20, 18}, 2}, {{20, 18, 16, 14}, 0}};
    Rastgele rastgele(3);
    std::list<UzakTamdalOyunu> aynalar;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tuzaklar.size());
        Json durum = motor->durumJson();
        for (const int h : d.tuzaklar)
            durum["tz"][static_cast<std::size_t>(h)] = 2;
        const auto giden = aynadanGiden(aynalar, QStringLiteral("tamdal"), durum, rastgele);
        ASSERT_EQ(giden.size(), 1u);
        EXPECT_EQ(giden[0].first, QStringLiteral("tarac"));
        EXPECT_EQ(giden[0].second, Json(d.arac));
    }
    motor->dispose();
}

}  // namespace

// The board and dice games' chooser plays a whole game per id against bots,
// once on the host's engine and once through a joined device's mirror whose
// actions go back to the engine as the room's bridge takes them.
#include "hamle_secici.h"

#include "ag/oyun_agi.h"
#include "ag/uzak_oyun.h"
#include "altyapi/sanal_saat.h"
#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "uygulama/oturum.h"

#include "cekirdek/motor_surucusu.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

namespace {

struct TahtaOyunu {
    const char* id;
    int oyuncu;
    // Actions of the chooser's seat that a whole game takes at least.
    int enAzHamle;
};

const std::vector<TahtaOyunu>& oyunlar()
{
    static const std::vector<TahtaOyunu> tablo{
        {"mangala", 2, 5},
        {"reversi", 2, 5},
        {"dama", 2, 5},
        {"satranc", 2, 3},
        {"dort_baglanti", 2, 3},
        {"hafiza", 3, 2},
        {"tas_kagit_makas", 3, 2},
        {"degirmen", 2, 9},
        {"ultimate_xox", 2, 10},
        {"ludo", 3, 10},
        {"kaz", 3, 3},
        {"yilan_merdiven", 3, 3},
    };
    return tablo;
}

void PrintTo(const TahtaOyunu& oyun, std::ostream* os)
{
    *os << oyun.id;
}

// The chooser's seat is a person; every other seat is a bot.
OyuncuListesi masa(int oyuncu, int insan)
{
    std::vector<bool> botlar(static_cast<std::size_t>(oyuncu), true);
    botlar[static_cast<std::size_t>(insan)] = false;
    return testOyunculari(botlar);
}

class HamleSeciciTahta : public testing::TestWithParam<TahtaOyunu> {};

// On the engine every action sent is the seat's and a legal one: each changes the game.
TEST_P(HamleSeciciTahta, PlaysAWholeGameOnTheEngine)
{
    const TahtaOyunu& oyun = GetParam();
    SanalSaat saat;
    Rastgele rastgele(11);
    auto motor = motorOlustur(QString::fromLatin1(oyun.id), {}, masa(oyun.oyuncu, 0));
    motor->yerelKoltuk = 0;
    int kabul = 0;
    int red = 0;
    Sayac sonra;
    const auto sec = [&] {
        const Json once = motor->durumJson();
        // The engine takes a move from whoever sends it; the room would not.
        const bool sirasi = motor->sira() == 0 || motor->herkesEylem();
        if (hamle_secici::hamleYap(QString::fromLatin1(oyun.id), *motor, 0, rastgele))
            ++(sirasi && motor->durumJson() != once ? kabul : red);
    };
    // Never inside the notification: the action would re-enter the engine.
    motor->dinle(motor.get(), [&] { sonra.birKez(0, sec); });
    ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
    EXPECT_EQ(red, 0);
    EXPECT_GE(kabul, oyun.enAzHamle);
    EXPECT_FALSE(hamle_secici::hamleYap(QString::fromLatin1(oyun.id), *motor, 0, rastgele));
    motor->dispose();
}

// The mirror's seat 1 acts only through its view; what it sends reaches the
// engine a moment later, with the host's turn check, as over the room.
TEST_P(HamleSeciciTahta, PlaysAWholeGameThroughAMirror)
{
    const TahtaOyunu& oyun = GetParam();
    const QString id = QString::fromLatin1(oyun.id);
    constexpr int koltuk = 1;
    SanalSaat saat;
    Rastgele rastgele(12);
    auto motor = motorOlustur(id, {}, masa(oyun.oyuncu, koltuk));
    // The host's own seat, a bot here: it makes the knockout take every seat's throw.
    motor->yerelKoltuk = 0;

    Oturum oturum;
    oturum.koltuk = koltuk;
    OyunAgi agi(oturum);
    std::deque<std::pair<QString, Json>> yolda;
    Sayac teslim;
    int kabul = 0;
    int red = 0;
    const auto teslimEt = [&] {
        while (!yolda.empty()) {
            const auto [eylem, deger] = yolda.front();
            yolda.pop_front();
            const bool sirasi = koltuk == motor->sira() || motor->herkesEylem();
            ++(sirasi && OyunAgi::eylemUygula(*motor, koltuk, eylem, deger).uygulandi ? kabul : red);
        }
    };
    agi.eylemGonder = [&](const QString& eylem, const Json& deger) {
        yolda.emplace_back(eylem, deger);
        teslim.birKez(0, teslimEt);
    };
    agi.istemciBaslat(id);
    UzakOyun* ayna = agi.uzakOyun();
    ASSERT_NE(ayna, nullptr);
    int gonderim = 0;
    // The peer's loop: the chooser after every change of the mirror.
    ayna->dinle(ayna, [&] {
        if (hamle_secici::hamleYap(id, *ayna, koltuk, rastgele))
            ++gonderim;
    });
    Sayac durum;
    motor->dinle(motor.get(), [&] { durum.birKez(0, [&] { agi.istemciDurum(motor->durumJson()); }); });
    agi.istemciDurum(motor->durumJson());

    ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
    saat.ilerlet(1);
    EXPECT_TRUE(ayna->bitti());
    EXPECT_EQ(gonderim, kabul + red);
    // A state may arrive between a send and its answer (a tick of the turn
    // timer): the repeat is refused, and stays rare.
    EXPECT_LE(red, kabul / 10);
    EXPECT_GE(kabul, oyun.enAzHamle);
    motor->dispose();
}

INSTANTIATE_TEST_SUITE_P(Oyunlar, HamleSeciciTahta, testing::ValuesIn(oyunlar()),
                         [](const testing::TestParamInfo<TahtaOyunu>& bilgi) { return std::string(bilgi.param.id); });

// A view of another game under an id, or an id outside the game list: nothing
// is sent, where the game's own id moves.
TEST(HamleSeciciKimlikleri, OnlyTheViewsOwnGameActs)
{
    SanalSaat saat;
    Rastgele rastgele(1);
    auto motor = carkiSecen<MangalaMotoru>(0, {}, masa(2, 0));
    motor->yerelKoltuk = 0;
    for (const char* id : {"xox", "reversi", "tamdal", "amiral", "tas_kagit_makas", "bilinmez"})
        EXPECT_FALSE(hamle_secici::hamleYap(QString::fromLatin1(id), *motor, 0, rastgele)) << id;
    EXPECT_TRUE(hamle_secici::hamleYap(QStringLiteral("mangala"), *motor, 0, rastgele));
    motor->dispose();
}

}  // namespace

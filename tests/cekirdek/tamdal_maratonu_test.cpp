// Whole Tamdal games of bots only, hundreds per table size and mode, under the
// virtual clock, with the rules checked after every change.

#include "cekirdek/motor_surucusu.h"
#include "cekirdek/tamdal_denetcisi.h"
#include "cekirdek/tamdal_sahnesi.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/tamdal_motoru.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

namespace {

// Mode and seats.
using Masa = std::tuple<int, int>;

// Each parameter is a (mode, seat count) pair, and the instantiation below crosses modes 0 to 2
// with 2, 3, 5 and 8 seats, which gives 12 tables.
class TamdalMaratonu : public testing::TestWithParam<Masa> {};

TEST_P(TamdalMaratonu, BotGamesKeepTheRulesAndReachTheEnd)
{
    const auto [mod, koltuk] = GetParam();
    // The device language is fixed before any engine is built, so every game of every table runs
    // under the same Turkish locale.
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    const AyarHaritasi ayarlar{{QStringLiteral("mod"), mod}};
    const int oyunSayisi = maratonOyunSayisi(300);

    SanalSaat saat;
    int kapiyla = 0;
    qint64 turlar = 0;
    qint64 dakika = 0;
    for (int i = 0; i < oyunSayisi; ++i) {
        const qint64 basla = saat.simdi();
        // Every seat is true, so each seat is a bot; no seat waits on a person, and only the
        // virtual clock moves the game.
        TamdalMotoru m(ayarlar, testOyunculari(std::vector<bool>(static_cast<std::size_t>(koltuk), true)));
        TamdalDenetci denetci(m);
        // A game that never reaches its end stops the table at the first failure, so one broken
        // game does not flood the output.
        if (!denetci.sonunaKadar(saat)) {
            ADD_FAILURE() << "game " << i;
            break;
        }
        denetci.sonuDenetle();
        // HasFailure also catches rule failures that the checker raised during play, not only
        // those from sonuDenetle.
        if (HasFailure()) {
            ADD_FAILURE() << "game " << i;
            break;
        }
        // A game counts once here when at least one seat went through the door, however many did.
        kapiyla += TamdalSahnesi::gecenler(m).empty() ? 0 : 1;
        turlar += TamdalSahnesi::turSayac(m);
        // Each game's span is cut to whole minutes on its own, so 150 000 ms adds 2 and the
        // printed average can run low.
        dakika += (saat.simdi() - basla) / 60'000;
    }
    RecordProperty("oyun", oyunSayisi);
    std::printf("mode %d, %d seats: %d games, %d with a door entry, %.1f rounds and %.1f virtual minutes a game\n", mod,
                koltuk, oyunSayisi, kapiyla, static_cast<double>(turlar) / oyunSayisi,
                static_cast<double>(dakika) / oyunSayisi);
}

INSTANTIATE_TEST_SUITE_P(Masalar, TamdalMaratonu, testing::Combine(testing::Values(0, 1, 2), testing::Values(2, 3, 5, 8)),
                         [](const testing::TestParamInfo<Masa>& bilgi) {
                             // This builds names such as Mod1_5Koltuk from the mode and the seat
                             // count.
                             return "Mod" + std::to_string(std::get<0>(bilgi.param)) + "_"
                                    + std::to_string(std::get<1>(bilgi.param)) + "Koltuk";
                         });

}  // namespace

#pragma once

// Whole games between two bots of given levels under the virtual clock, for
// the two-player board engines: a checker object watches every change of
// each game, and the outcome is tallied from the final status line.

#include "cekirdek/motor_surucusu.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/ayar_haritasi.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <tuple>

// Seat 0's level and seat 1's: 0 "Kolay", 1 "Orta", 2 "Zor".
using SeviyeCifti = std::tuple<int, int>;

inline std::string seviyeCiftiAdi(const testing::TestParamInfo<SeviyeCifti>& bilgi)
{
    static const char* const adlar[] = {"Kolay", "Orta", "Zor"};
    return std::string(adlar[std::get<0>(bilgi.param)]) + "_" + adlar[std::get<1>(bilgi.param)];
}

struct MaratonSonucu {
    int oyun = 0;
    // Games still running when the virtual-time cap was reached.
    int siniraTakilan = 0;
    std::array<int, 2> kazanilan{};
    int berabere = 0;
};

// Denetci is built on the engine before play, is called with nothing by its
// own listener, and checks the finished game in sonuDenetle(); the levels
// meet through seviyeleriDagit. Stops at the first failing game.
template <typename Motor, typename Denetci>
MaratonSonucu seviyeMaratonu(SeviyeCifti cift, int oyunSayisi, qint64 oyunSiniriMs, const AyarHaritasi& ayarlar = {})
{
    const std::array<int, 2> seviye{std::get<0>(cift), std::get<1>(cift)};
    SanalSaat saat;
    MaratonSonucu sonuc;
    for (int i = 0; i < oyunSayisi; ++i) {
        Motor m(ayarlar, testOyunculari({true, true}));
        Denetci denetci(m);
        seviyeleriDagit(m, seviye);
        ++sonuc.oyun;
        if (!sonunaKadarOyna(saat, m, oyunSiniriMs)) {
            ++sonuc.siniraTakilan;
            continue;
        }
        denetci.sonuDenetle();
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "game " << i;
            break;
        }
        if (m.mesaj() == m.oyuncular()[0]->ad + QStringLiteral(" kazandı!"))
            ++sonuc.kazanilan[0];
        else if (m.mesaj() == m.oyuncular()[1]->ad + QStringLiteral(" kazandı!"))
            ++sonuc.kazanilan[1];
        else
            ++sonuc.berabere;
    }
    return sonuc;
}

// One line for the test log: what the pairing played.
inline void maratonuYaz(const MaratonSonucu& s)
{
    testing::Test::RecordProperty("oyun", s.oyun);
    std::printf("%d games: seat 0 won %d, seat 1 won %d, %d drawn, %d stopped at the time cap\n", s.oyun,
                s.kazanilan[0], s.kazanilan[1], s.berabere, s.siniraTakilan);
}

// "Zor" must beat "Kolay" more often than not, whichever seat it holds.
inline void zorKolayiYener(SeviyeCifti cift, const MaratonSonucu& s)
{
    const auto [a, b] = cift;
    if (a == 2 && b == 0) {
        EXPECT_GT(s.kazanilan[0], s.kazanilan[1]);
    } else if (a == 0 && b == 2) {
        EXPECT_GT(s.kazanilan[1], s.kazanilan[0]);
    }
}

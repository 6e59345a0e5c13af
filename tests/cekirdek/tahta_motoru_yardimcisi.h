#pragma once

// Helpers shared by the tests of the two-player board engines: whole bot
// games for every pairing of levels, refusals and the player-count check.

#include "cekirdek/motor_surucusu.h"

#include "altyapi/json.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Plays oyunSayisi whole games between two bots for each of the nine pairings
// of levels (seviyeleriDagit). Denetci listens
// from construction on and checks the rules after every change; sonunda sees
// each finished game with the levels of seats 0 and 1.
template <typename Motor, typename Denetci>
void herEslesmedeOyna(SanalSaat& saat, const AyarHaritasi& ayarlar, int oyunSayisi,
                      const std::function<void(const Motor&, const Denetci&, std::array<int, 2>)>& sonunda)
{
    for (int s0 = 0; s0 < 3; ++s0) {
        for (int s1 = 0; s1 < 3; ++s1) {
            const std::array<int, 2> seviye{s0, s1};
            for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
                Motor m(ayarlar, testOyunculari({true, true}));
                Denetci denetci(m);
                seviyeleriDagit(m, seviye);
                ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "levels " << s0 << "-" << s1;
                sonunda(m, denetci, seviye);
                ASSERT_FALSE(::testing::Test::HasFailure()) << "levels " << s0 << "-" << s1 << ", game " << oyun;
            }
        }
    }
}

// The action refuses and the state map stays the same.
inline void degismedenReddedilir(const OyunMotoru& m, const std::function<bool()>& eylem, const char* neden)
{
    const std::string once = jsonYaz(m.durumJson());
    EXPECT_FALSE(eylem()) << neden;
    EXPECT_EQ(jsonYaz(m.durumJson()), once) << neden;
}

// Every player-count check of the two-player engines, with its whole message.
template <typename Motor>
void yalnizIkiOyuncu(const char* mesaj)
{
    for (const std::size_t n : {0u, 1u, 3u}) {
        try {
            Motor m({}, testOyunculari(std::vector<bool>(n, false)));
            ADD_FAILURE() << n << " players accepted";
        } catch (const std::logic_error& hata) {
            EXPECT_STREQ(hata.what(), mesaj);
        }
    }
}

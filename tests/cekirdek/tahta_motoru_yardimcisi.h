#pragma once

// Helpers shared by the tests of the two-player board engines: a game whose
// wheel picked a given seat, whole bot games for every pairing of levels,
// and the shape of a state map.

#include "cekirdek/motor_surucusu.h"

#include "altyapi/json.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Engines are made until the wheel picks the wanted seat; the wheel is then
// stopped, so the game starts at once.
template <typename Motor>
std::unique_ptr<Motor> carkiSecen(int koltuk, const AyarHaritasi& ayarlar, const OyuncuListesi& oyuncular)
{
    for (;;) {
        auto m = std::make_unique<Motor>(ayarlar, oyuncular);
        if (m->carkH() == koltuk) {
            m->carkBitir();
            return m;
        }
    }
}

// Plays oyunSayisi whole games between two bots for each of the nine pairings
// of levels. Before each bot move the listener sets "bot" (read at every
// move) to the level of the seat to move, so two levels meet. Denetci listens
// from construction on and checks the rules after every change; sonunda sees
// each finished game with the levels of seats 0 and 1.
template <typename Motor, typename Denetci>
void herEslesmedeOyna(SanalSaat& saat, const AyarHaritasi& ayarlar, int oyunSayisi,
                      const std::function<void(const Motor&, const Denetci&, std::array<int, 2>)>& sonunda)
{
    const QString bot = QStringLiteral("bot");
    for (int s0 = 0; s0 < 3; ++s0) {
        for (int s1 = 0; s1 < 3; ++s1) {
            const std::array<int, 2> seviye{s0, s1};
            for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
                Motor m(ayarlar, testOyunculari({true, true}));
                Denetci denetci(m);
                m.dinle(&m, [&] { m.ayarlar.ayarla(bot, seviye[m.sira()]); });
                ASSERT_TRUE(sonunaKadarOyna(saat, m)) << "levels " << s0 << "-" << s1;
                sonunda(m, denetci, seviye);
                ASSERT_FALSE(::testing::Test::HasFailure()) << "levels " << s0 << "-" << s1 << ", game " << oyun;
            }
        }
    }
}

// A state map is the common map, unchanged, followed by the game's keys in
// this order.
inline void durumBicimi(const OyunMotoru& m, const std::vector<std::string>& oyunAnahtarlari)
{
    const Json durum = m.durumJson();
    const Json temel = m.temelJson();
    std::vector<std::string> anahtarlar;
    for (const auto& [anahtar, deger] : durum.items())
        anahtarlar.push_back(anahtar);
    std::vector<std::string> beklenen;
    for (const auto& [anahtar, deger] : temel.items()) {
        beklenen.push_back(anahtar);
        EXPECT_EQ(durum.at(anahtar), deger) << anahtar;
    }
    beklenen.insert(beklenen.end(), oyunAnahtarlari.begin(), oyunAnahtarlari.end());
    EXPECT_EQ(anahtarlar, beklenen);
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

#pragma once

// Helpers for the tests of the dice and grid engines: loaded dice, a wheel
// that stops at a chosen seat, and the game's own part of a state map.

#include "altyapi/json.h"
#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/oyun_motoru.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Reseeds an engine's generator so that its next die draws (sayi(6) + 1
// each) show the wanted faces.
inline void zarlariAyarla(Rastgele& rastgele, const std::vector<int>& yuzler)
{
    for (quint64 tohum = 1;; ++tohum) {
        Rastgele deneme(tohum);
        bool uyar = true;
        for (const int yuz : yuzler)
            uyar = uyar && deneme.sayi(6) + 1 == yuz;
        if (uyar) {
            rastgele.tohumla(tohum);
            return;
        }
    }
}

// Engines are made until the wheel picks the wanted seat; the wheel is then
// stopped, so the game starts at once.
template <typename Motor, typename... Argumanlar>
std::unique_ptr<Motor> carkiSecen(int koltuk, const Argumanlar&... argumanlar)
{
    for (;;) {
        auto m = std::make_unique<Motor>(argumanlar...);
        if (m->carkH() == koltuk) {
            m->carkBitir();
            return m;
        }
    }
}

// Checks that the state map starts with the common keys of temelJson()
// unchanged and returns the keys after them, in order, as compact JSON text.
inline std::string oyunAnahtarlari(const OyunMotoru& motor)
{
    const Json tum = motor.durumJson();
    const Json temel = motor.temelJson();
    Json oyun = Json::object();
    auto t = temel.begin();
    for (auto it = tum.begin(); it != tum.end(); ++it) {
        if (t != temel.end()) {
            EXPECT_EQ(it.key(), t.key());
            EXPECT_EQ(it.value(), t.value()) << it.key();
            ++t;
        } else {
            oyun[it.key()] = it.value();
        }
    }
    EXPECT_TRUE(t == temel.end()) << "every common key comes first";
    return jsonYaz(oyun);
}

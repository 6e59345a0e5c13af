#pragma once

// Whole bot games under the virtual clock for the engine benchmarks: the
// engine, its timers and the bots' choices, nothing else.

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/ayar_haritasi.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// Bot seats named "Bot 1", "Bot 2", …
inline OyuncuListesi botlar(int sayi = 2)
{
    OyuncuListesi oyuncular;
    for (int i = 0; i < sayi; ++i) {
        Oyuncu o;
        o.ad = QStringLiteral("Bot %1").arg(i + 1);
        o.bot = true;
        oyuncular.push_back(yeniOyuncu(std::move(o)));
    }
    return oyuncular;
}

// One whole game per iteration, the engine made by kur (returned by value),
// played until it ends; counts games per second.
template <typename Kur>
void botOyunlari(benchmark::State& durum, const Kur& kur)
{
    SanalSaat saat;
    std::int64_t sayi = 0;
    for (auto _ : durum) {
        auto motor = kur();
        while (!motor.bitti() && saat.sonrakiniCalistir()) {
        }
        if (!motor.bitti())
            durum.SkipWithError("the game did not end");
        benchmark::DoNotOptimize(motor.puan().data());
        ++sayi;
    }
    durum.counters["oyun/s"] = benchmark::Counter(static_cast<double>(sayi), benchmark::Counter::kIsRate);
}

// Two bots of the level range(0).
template <typename Motor>
void BotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar();
    const AyarHaritasi ayarlar{{QStringLiteral("bot"), durum.range(0)}};
    botOyunlari(durum, [&] { return Motor(ayarlar, oyuncular); });
}

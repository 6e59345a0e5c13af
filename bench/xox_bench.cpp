#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/xox_motoru.h"

#include <benchmark/benchmark.h>

// Whole XOX games (three rounds) between two bots of one level under the
// virtual clock: the engine, its timers and the bot's choices, nothing else.
static void XoxBotOyunu(benchmark::State& durum)
{
    const auto seviye = durum.range(0);
    SanalSaat saat;
    OyuncuListesi oyuncular;
    for (int i = 0; i < 2; ++i) {
        Oyuncu o;
        o.ad = QStringLiteral("Bot %1").arg(i + 1);
        o.bot = true;
        oyuncular.push_back(yeniOyuncu(std::move(o)));
    }
    std::int64_t oyunlar = 0;
    for (auto _ : durum) {
        XoxMotoru motor(AyarHaritasi{{QStringLiteral("bot"), seviye}}, oyuncular);
        while (!motor.bitti() && saat.sonrakiniCalistir()) {
        }
        if (!motor.bitti())
            durum.SkipWithError("the game did not end");
        benchmark::DoNotOptimize(motor.puan().data());
        ++oyunlar;
    }
    durum.counters["oyun/s"] = benchmark::Counter(static_cast<double>(oyunlar), benchmark::Counter::kIsRate);
}
BENCHMARK(XoxBotOyunu)->ArgName("bot")->DenseRange(0, 2);

BENCHMARK_MAIN();

#include "bot_oyunlari.h"

#include "altyapi/rastgele.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <tuple>

// Draughts, mangala and morris under the virtual clock: whole games between
// two bots of one level, and the time a "Zor" bot takes for one move (one
// step in morris: a placement, a selection, a move or a take) in the opening
// and after some moves of two "Zor" bots.

namespace {

// What a move changes, so a move is seen whatever the engine.
auto imza(const DamaMotoru& m)
{
    return m.tahta();
}
auto imza(const MangalaMotoru& m)
{
    return m.cukur();
}
auto imza(const DegirmenMotoru& m)
{
    return std::make_tuple(m.tahta(), m.secili(), m.almali());
}

// Fires timers until the next move; false when the game ended first.
template <typename Motor>
bool sonrakiHamle(SanalSaat& saat, const Motor& m)
{
    const auto once = imza(m);
    while (!m.bitti() && saat.sonrakiniCalistir()) {
        if (imza(m) != once)
            return true;
    }
    return false;
}

// range(0) moves are played first by two "Zor" bots from a fixed seed, so
// every iteration times the same position.
template <typename Motor>
void ZorHamlesi(benchmark::State& durum)
{
    const auto onceki = durum.range(0);
    SanalSaat saat;
    const auto oyuncular = botlar();
    for (auto _ : durum) {
        Rastgele::testTohumu(20'260'101);
        Motor m(AyarHaritasi{{QStringLiteral("bot"), 2}}, oyuncular);
        for (int i = 0; i < onceki; ++i) {
            if (!sonrakiHamle(saat, m)) {
                durum.SkipWithError("the game ended before the position");
                return;
            }
        }
        const auto bas = std::chrono::steady_clock::now();
        const bool oldu = sonrakiHamle(saat, m);
        const auto son = std::chrono::steady_clock::now();
        if (!oldu)
            durum.SkipWithError("no move");
        durum.SetIterationTime(std::chrono::duration<double>(son - bas).count());
    }
    Rastgele::testTohumu(std::nullopt);
}

}  // namespace

BENCHMARK(BotOyunu<DamaMotoru>)->ArgName("bot")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BotOyunu<MangalaMotoru>)->ArgName("bot")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BotOyunu<DegirmenMotoru>)->ArgName("bot")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
// Opening: the first move; middle game: after 24 draughts moves, 12 sowings,
// or 40 morris steps (the stones are placed and moving).
BENCHMARK(ZorHamlesi<DamaMotoru>)->ArgName("onceki")->Arg(0)->Arg(24)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ZorHamlesi<MangalaMotoru>)->ArgName("onceki")->Arg(0)->Arg(12)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ZorHamlesi<DegirmenMotoru>)->ArgName("onceki")->Arg(0)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

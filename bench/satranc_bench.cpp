#include "bot_oyunlari.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/satranc/perft.h"
#include "oyun_cekirdegi/satranc_motoru.h"

#include <benchmark/benchmark.h>

namespace {

const char* const konumlar[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
};

}  // namespace

// Move generation with make and undo: perft nodes per second on one core.
static void SatrancPerft(benchmark::State& durum)
{
    auto oyun = *satranc::Oyun::fenden(konumlar[durum.range(0)]);
    const int derinlik = static_cast<int>(durum.range(1));
    std::uint64_t dugum = 0;
    for (auto _ : durum)
        dugum += satranc::perft(oyun, derinlik);
    durum.counters["dugum/s"] = benchmark::Counter(static_cast<double>(dugum), benchmark::Counter::kIsRate);
}
BENCHMARK(SatrancPerft)->ArgNames({"konum", "derinlik"})->Args({0, 5})->Args({1, 4})->Unit(benchmark::kMillisecond);

// One "Zor" move as the engine plays it (the bot's search and the move),
// from the start and from a crowded middlegame.
static void SatrancZorHamle(benchmark::State& durum)
{
    SanalSaat saat;
    const auto oyuncular = botlar();
    const auto konum = *satranc::Oyun::fenden(konumlar[durum.range(0)]);
    for (auto _ : durum) {
        durum.PauseTiming();
        SatrancMotoru motor(AyarHaritasi{{QStringLiteral("bot"), 2}}, oyuncular);
        motor.konumuKur(konum);
        durum.ResumeTiming();
        while (motor.oyun().gecmis().empty() && saat.sonrakiniCalistir()) {
        }
        if (motor.oyun().gecmis().empty())
            durum.SkipWithError("the bot did not move");
    }
}
BENCHMARK(SatrancZorHamle)->ArgName("konum")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

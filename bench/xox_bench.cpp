#include "bot_oyunlari.h"

#include "oyun_cekirdegi/xox_motoru.h"

#include <benchmark/benchmark.h>

// Whole XOX games (three rounds) between two bots of one level.
static void XoxBotOyunu(benchmark::State& durum)
{
    BotOyunu<XoxMotoru>(durum);
}
BENCHMARK(XoxBotOyunu)->ArgName("bot")->DenseRange(0, 2);

BENCHMARK_MAIN();

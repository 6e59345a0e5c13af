#include "bot_oyunlari.h"

#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <benchmark/benchmark.h>

// Whole bot games of the dice and grid engines.

// Four bots of one level.
static void LudoBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(4);
    const AyarHaritasi ayarlar{{QStringLiteral("bot"), durum.range(0)}};
    botOyunlari(durum, [&] { return LudoMotoru(ayarlar, oyuncular); });
}
BENCHMARK(LudoBotOyunu)->ArgName("bot")->DenseRange(0, 2);

// Four bots; 0 the goose game, 1 snakes and ladders.
static void ZarYarisiBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(4);
    const QString tur = durum.range(0) == 0 ? QStringLiteral("kaz") : QStringLiteral("yilan_merdiven");
    botOyunlari(durum, [&] { return ZarYarisiMotoru(AyarHaritasi{}, oyuncular, tur); });
}
BENCHMARK(ZarYarisiBotOyunu)->ArgName("yilan")->DenseRange(0, 1);

// Two bots of one level on the default 4 x 4 and on the largest 7 x 7 grid.
static void NoktaKutuBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(2);
    const AyarHaritasi ayarlar{{QStringLiteral("bot"), durum.range(0)}, {QStringLiteral("izgara"), durum.range(1)}};
    botOyunlari(durum, [&] { return NoktaKutuMotoru(ayarlar, oyuncular); });
}
BENCHMARK(NoktaKutuBotOyunu)->ArgNames({"bot", "izgara"})->ArgsProduct({{0, 1, 2}, {4, 7}});

BENCHMARK_MAIN();

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// Whole bot games under the virtual clock: the engine, its timers and the
// bots' choices, nothing else.

namespace {

OyuncuListesi botlar(int sayi)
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

void oyunlar(benchmark::State& durum, const std::function<std::unique_ptr<OyunMotoru>()>& kur)
{
    SanalSaat saat;
    std::int64_t sayi = 0;
    for (auto _ : durum) {
        const auto motor = kur();
        while (!motor->bitti() && saat.sonrakiniCalistir()) {
        }
        if (!motor->bitti())
            durum.SkipWithError("the game did not end");
        benchmark::DoNotOptimize(motor->puan().data());
        ++sayi;
    }
    durum.counters["oyun/s"] = benchmark::Counter(static_cast<double>(sayi), benchmark::Counter::kIsRate);
}

}  // namespace

// Four bots of one level.
static void LudoBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(4);
    const AyarHaritasi ayarlar{{QStringLiteral("bot"), durum.range(0)}};
    oyunlar(durum, [&] { return std::make_unique<LudoMotoru>(ayarlar, oyuncular); });
}
BENCHMARK(LudoBotOyunu)->ArgName("bot")->DenseRange(0, 2);

// Four bots; 0 the goose game, 1 snakes and ladders.
static void ZarYarisiBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(4);
    const QString tur = durum.range(0) == 0 ? QStringLiteral("kaz") : QStringLiteral("yilan_merdiven");
    oyunlar(durum, [&] { return std::make_unique<ZarYarisiMotoru>(AyarHaritasi{}, oyuncular, tur); });
}
BENCHMARK(ZarYarisiBotOyunu)->ArgName("yilan")->DenseRange(0, 1);

// Two bots of one level on the default 4 x 4 and on the largest 7 x 7 grid.
static void NoktaKutuBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(2);
    const AyarHaritasi ayarlar{{QStringLiteral("bot"), durum.range(0)}, {QStringLiteral("izgara"), durum.range(1)}};
    oyunlar(durum, [&] { return std::make_unique<NoktaKutuMotoru>(ayarlar, oyuncular); });
}
BENCHMARK(NoktaKutuBotOyunu)->ArgNames({"bot", "izgara"})->ArgsProduct({{0, 1, 2}, {4, 7}});

BENCHMARK_MAIN();

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Ultimate XOX, connect four and reversi under the virtual clock: the time a
// "Zor" bot takes for one move, and whole games between two bots of a level.

namespace {

const QString bot = QStringLiteral("bot");

OyuncuListesi botlar()
{
    OyuncuListesi oyuncular;
    for (int i = 0; i < 2; ++i) {
        Oyuncu o;
        o.ad = QStringLiteral("Bot %1").arg(i + 1);
        o.bot = true;
        oyuncular.push_back(yeniOyuncu(std::move(o)));
    }
    return oyuncular;
}

// Counts the moves of a game by watching its board change.
template <typename Motor>
class HamleSayaci {
public:
    explicit HamleSayaci(Motor& m)
        : _m(m)
        , _onceki(m.tahta())
    {
        m.dinle(&m, [this] {
            if (_m.tahta() != _onceki) {
                ++hamle;
                _onceki = _m.tahta();
            }
        });
    }

    int hamle = 0;

private:
    Motor& _m;
    typename Motor::Tahta _onceki;
};

// Random ("Kolay") moves up to the wanted one, untimed; then the "Zor" bot's
// next move, timed from its bot timer firing to its disc on the board. A game
// that ends first is set up again.
template <typename Motor>
void ZorHamle(benchmark::State& durum)
{
    const int oncekiHamle = static_cast<int>(durum.range(0));
    SanalSaat saat;
    const auto oyuncular = botlar();
    for (auto _ : durum) {
        for (;;) {
            Motor m(AyarHaritasi{{bot, 0}}, oyuncular);
            HamleSayaci<Motor> sayac(m);
            m.carkBitir();
            while (sayac.hamle < oncekiHamle && !m.bitti() && saat.sonrakiniCalistir()) {
            }
            if (m.bitti())
                continue;
            m.ayarlar.ayarla(bot, 2);
            const auto bas = std::chrono::steady_clock::now();
            while (sayac.hamle == oncekiHamle && saat.sonrakiniCalistir()) {
            }
            const auto son = std::chrono::steady_clock::now();
            durum.SetIterationTime(std::chrono::duration<double>(son - bas).count());
            break;
        }
    }
}

template <typename Motor>
void BotOyunu(benchmark::State& durum)
{
    const auto seviye = durum.range(0);
    SanalSaat saat;
    const auto oyuncular = botlar();
    std::int64_t oyunlar = 0;
    for (auto _ : durum) {
        Motor m(AyarHaritasi{{bot, seviye}}, oyuncular);
        while (!m.bitti() && saat.sonrakiniCalistir()) {
        }
        if (!m.bitti())
            durum.SkipWithError("the game did not end");
        benchmark::DoNotOptimize(m.puan().data());
        ++oyunlar;
    }
    durum.counters["oyun/s"] = benchmark::Counter(static_cast<double>(oyunlar), benchmark::Counter::kIsRate);
}

}  // namespace

// The argument is the number of moves before the timed one: 0 the opening,
// then a middle-game position.
BENCHMARK(ZorHamle<UltimateMotoru>)->ArgName("onceki")->Arg(0)->Arg(30)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ZorHamle<DortMotoru>)->ArgName("onceki")->Arg(0)->Arg(12)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ZorHamle<ReversiMotoru>)->ArgName("onceki")->Arg(0)->Arg(30)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK(BotOyunu<UltimateMotoru>)->ArgName("bot")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BotOyunu<DortMotoru>)->ArgName("bot")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BotOyunu<ReversiMotoru>)->ArgName("bot")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

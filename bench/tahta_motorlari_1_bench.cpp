#include "bot_oyunlari.h"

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

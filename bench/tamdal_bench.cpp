#include "bot_oyunlari.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/tamdal_motoru.h"

#include <benchmark/benchmark.h>

// Tamdal: whole games of eight bots per mode, and one bot decision.

namespace {

void turkce()
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
}

}  // namespace

// Eight bots; mode 0 "Soru-Puan", 1 "Çoktan seçmeli", 2 "Şans (kura)".
static void TamdalBotOyunu(benchmark::State& durum)
{
    turkce();
    const auto oyuncular = botlar(8);
    const AyarHaritasi ayarlar{{QStringLiteral("mod"), durum.range(0)}};
    botOyunlari(durum, [&] { return TamdalMotoru(ayarlar, oyuncular); });
}
BENCHMARK(TamdalBotOyunu)->ArgName("mod")->DenseRange(0, 2);

// The costliest decision a bot makes: the asker of mode 0 picks a question it
// has not asked (bank or generator) and asks it, which plans the other bots'
// answers. Tamdal has one bot level, so "bot" 2 ("Zor") changes nothing.
static void TamdalZorBotKarari(benchmark::State& durum)
{
    turkce();
    SanalSaat saat;
    const auto oyuncular = botlar(8);
    const AyarHaritasi ayarlar{{QStringLiteral("mod"), 0}, {QStringLiteral("bot"), 2}};
    for (auto _ : durum) {
        durum.PauseTiming();
        auto motor = std::make_unique<TamdalMotoru>(ayarlar, oyuncular);
        durum.ResumeTiming();
        // The turn timer ticks twice before the bot's 2.5 to 3.7 s are up.
        while (motor->faz() == 0 && saat.sonrakiniCalistir()) {
        }
        if (motor->faz() != 1)
            durum.SkipWithError("the bot did not ask");
        durum.PauseTiming();
        motor.reset();
        durum.ResumeTiming();
    }
}
BENCHMARK(TamdalZorBotKarari)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

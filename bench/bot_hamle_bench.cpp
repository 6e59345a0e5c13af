// The longest moment a game's engine keeps the UI thread busy while its
// hardest bots play: every game of the list, whole games between bots at the
// top level ("bot" 2, "Zor"; a game without levels plays its own bots), as
// many seats as the game takes. Each step of the virtual clock is one timer
// of the engine firing, so a bot's move is one step, from its timer to its
// move applied and told; the figures are the steps' longest (en_uzun_ms) and
// p95 (p95_ms) over all games of the run, and the longest in the thread's CPU
// time (en_uzun_cpu_ms: on a busy machine the wall figure holds the
// preemptions), the target being 100 ms, measured on 2 cores:
//   taskset -c 6,7 build/bin/bot_hamle_bench --benchmark_filter=/<id>
// The time per iteration is one whole game, played as fast as it goes. A
// game that stops with no timer left and is not over counts in yarim_oyun.

#include "bot_oyunlari.h"
#include "qt_ana.h"
#include "yuzdelik.h"

#include "altyapi/cihaz_dili.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "soru_bankasi/banka.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/soz_gorunumu.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr double hedefMs = 100;
// A game of two "Zor" chess bots may go on long: one that has not ended in
// this much real time counts the steps it made and is left.
constexpr qint64 oyunSiniriMs = 60000;

// This thread's CPU time.
double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BotHamlesi(benchmark::State& durum, const OyunTanimi* tanim)
{
    SanalSaat saat;
    OyuncuListesi oyuncular = botlar(std::min(tanim->kisiSiniri().second, 8));
    for (int i = 0; i < tanim->minInsan; ++i)
        oyuncular[std::size_t(i)]->bot = false;
    AyarHaritasi ayarlar = tanim->varsayilanAyarlar();
    ayarlar.ayarla(QStringLiteral("bot"), 2);
    std::vector<double> adimlar;  // ms
    double enUzunCpu = 0;         // ms
    int yarim = 0;
    for (auto _ : durum) {
        auto motor = motorOlustur(tanim->id, ayarlar, oyuncular);
        QElapsedTimer oyun;
        oyun.start();
        while (!motor->bitti() && oyun.elapsed() < oyunSiniriMs) {
            QElapsedTimer adim;
            adim.start();
            const double cpu = islemciMs();
            if (!saat.sonrakiniCalistir()) {
                // A saying game waits between rounds for the host's tap on "next".
                auto* soz = dynamic_cast<SozGorunumu*>(motor.get());
                if (!soz || !soz->turBitti())
                    break;
                soz->sonrakiTur();
            }
            adimlar.push_back(static_cast<double>(adim.nsecsElapsed()) / 1e6);
            enUzunCpu = std::max(enUzunCpu, islemciMs() - cpu);
        }
        if (!motor->bitti())
            ++yarim;
        motor->dispose();
    }
    durum.counters["en_uzun_ms"] = adimlar.empty() ? 0 : *std::max_element(adimlar.begin(), adimlar.end());
    durum.counters["p95_ms"] = yuzdelik(adimlar, 0.95);
    durum.counters["en_uzun_cpu_ms"] = enUzunCpu;
    durum.counters["adim"] = static_cast<double>(adimlar.size());
    durum.counters["yarim_oyun"] = yarim;
    durum.counters["hedef_ms"] = hedefMs;
}

void kaydet()
{
    // Tamdal's questions ask for the device language.
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    if (const auto hata = kelimeVerisiniYukle().result())
        std::fprintf(stderr, "%s\n", qPrintable(*hata));
    // Ready before the first game, as on a host some time into a run.
    Banka::al(QStringLiteral("tr")).hazirla().waitForFinished();
    for (const OyunTanimi& t : oyun_tanimlari::oyunlar())
        benchmark::RegisterBenchmark(("BotHamlesi/" + t.id).toStdString().c_str(), BotHamlesi, &t)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    return qtIcindeCalistir(argc, argv, kaydet);
}

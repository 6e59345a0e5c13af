// Time of one TV frame: a paper scene with eight characters laid out at
// 1920 × 1080 and read back at 1280 × 720, and its JPEG at quality 78. The
// render must stay well under the producer's 120 ms tick.

#include "ortak/karakter.h"
#include "tema/kagit_arkaplan.h"
#include "tema/karakter_boy.h"
#include "tema/tema.h"
#include "tv/ekran_disi_cizici.h"
#include "tv/kare_uretici.h"

#include <QApplication>
#include <QHBoxLayout>

#include <benchmark/benchmark.h>

namespace {

QWidget* kagitSahnesi(int ms)
{
    auto* icerik = new QWidget;
    auto* satir = new QHBoxLayout(icerik);
    for (int i = 0; i < 8; ++i) {
        std::vector<int> d{i % 8, i % 4, i % 6, i % 5, i % 12, (i * 3) % 10, i % 8, i % 3, i % 6, i % 5, i % 5,
                           i % 6, i % 6, i % 2, i % 4, i % 6};
        satir->addWidget(new KarakterBoy(Karakter(d).kod(), ms, static_cast<KarakterPoz>(i), 320));
    }
    return new KagitArkaplan(icerik, 2.2);
}

// A new scene every frame, as the frame producer builds one per tick.
void BM_SahneCizimi1280(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    cizici.yakala(kagitSahnesi(0), 1280);  // heads decoded once, outside the timing
    int ms = 0;
    for (auto _ : durum) {
        auto kare = cizici.yakala(kagitSahnesi(ms), 1280);
        benchmark::DoNotOptimize(kare);
        ms += 120;
    }
    durum.SetLabel("1280x720");
}
BENCHMARK(BM_SahneCizimi1280)->Unit(benchmark::kMillisecond);

// The same scene object captured again (only the poses move).
void BM_AyniSahneyiYenidenCiz(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    QWidget* sahne = kagitSahnesi(0);
    cizici.yakala(sahne, 1280);
    const auto figurler = sahne->findChildren<KarakterBoy*>();
    int ms = 0;
    for (auto _ : durum) {
        ms += 120;
        for (KarakterBoy* f : figurler)
            f->ayarla(f->kod(), ms, f->poz());
        auto kare = cizici.yakala(sahne, 1280);
        benchmark::DoNotOptimize(kare);
    }
}
BENCHMARK(BM_AyniSahneyiYenidenCiz)->Unit(benchmark::kMillisecond);

void BM_JpegKodlama1280(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    const auto kare = cizici.yakala(kagitSahnesi(500), 1280);
    for (auto _ : durum) {
        QByteArray jpeg = kare_uretici::rgbaJpeg(kare->rgba, kare->g, kare->y, 78);
        benchmark::DoNotOptimize(jpeg);
    }
}
BENCHMARK(BM_JpegKodlama1280)->Unit(benchmark::kMillisecond);

// Encoding in the background task, waited for as the producer does.
void BM_ArkaPlandaJpeg1280(benchmark::State& durum)
{
    EkranDisiCizici cizici;
    const auto kare = cizici.yakala(kagitSahnesi(500), 1280);
    for (auto _ : durum) {
        auto is = kare_uretici::arkaPlandaJpeg(*kare, 78);
        is.waitForFinished();
        benchmark::DoNotOptimize(is.result());
    }
}
BENCHMARK(BM_ArkaPlandaJpeg1280)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    tema::yaziTipleriniYukle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

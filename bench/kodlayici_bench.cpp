// The desktop's live encoder (H.264 by libx264 in MPEG-TS).
//
// BM_KodlayiciKareHizi/<width>/<height>: frames per second that the encoder
// sustains on one thread, each frame a new picture (a moving block and new
// text) converted from RGBA and encoded, as the live worker does with each
// frame it takes. "kare_s" is the rate; the goal is 25 at 1280 × 720 on one
// core. Run pinned to a quiet core: taskset -c 2 ./bin/kodlayici_bench.
//
// BM_CanliYayinCpu: the host's whole process in a live run at 25 fps with a
// game running (ludo between two bots on the real clock, its TV scene drawn
// by the frame producer and sent to the encoder), the stream read by a curl
// process. "cpu_orani" is the process's CPU time per wall-clock time (1 = one
// core busy), "kare_s" the frames the stream got per second and "atlanan"
// the drawn frames that found the encoder busy. Pin it to two cores
// (taskset -c 2,3) so that the drawing and the encoder each have one.
#include "qt_ana.h"
#include "yerel_yayin.h"

#include "cekirdek/motor_surucusu.h"
#include "kodlayici/ornek_resim.h"

#include "ag/oyun_agi.h"
#include "kodlayici/masaustu_kodlayici.h"
#include "kodlayici/ts_kodlayici.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "tv/tv_kare_uretici.h"
#include "uygulama/oturum.h"
#include "yayin/yayin_servisi.h"

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

void BM_KodlayiciKareHizi(benchmark::State& durum)
{
    const int g = int(durum.range(0));
    const int y = int(durum.range(1));
    // A second of distinct pictures, made before the clock runs.
    std::vector<QByteArray> resimler;
    for (int i = 0; i < 25; ++i)
        resimler.push_back(ornekRgba(g, y, i));
    TsKodlayici kodlayici({25, 3'000'000, 500, 200}, g, y);
    qint64 no = 0;
    qint64 bayt = 0;
    for (auto _ : durum) {
        kodlayici.resimAl(resimler[no % resimler.size()], g, y);
        for (const QByteArray& parca : kodlayici.kodla(no, false, 0))
            bayt += parca.size();
        ++no;
    }
    durum.counters["kare_s"] = benchmark::Counter(double(no), benchmark::Counter::kIsRate);
    durum.SetBytesProcessed(bayt);
}

void BM_CanliYayinCpu(benchmark::State& durum)
{
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        durum.SkipWithError("curl yok");
        return;
    }
    constexpr qint64 sureMs = 10'000;
    MasaustuKodlayici kodlayici;
    KareSunucusu sunucu;
    if (!yereldeBaslat(sunucu, durum))
        return;
    YayinServisi servis(sunucu);
    Oturum oturum;
    OyunAgi agi(oturum);
    oturum.oyuncular = testOyunculari({true, true});
    auto oyun = carkiSecen<LudoMotoru>(0, {}, oturum.oyuncular);
    TvKareUretici uretici(servis, agi, oturum);
    uretici.baslat();
    agi.hostBaslat(*oyun);
    bool basladi = false;
    servis.canliBaslat([&](bool s) { basladi = s; });
    for (int i = 0; i < 100 && !servis.canli; ++i)
        olcerekCalis(20);
    if (!basladi) {
        durum.SkipWithError("canli yayin baslamadi");
        return;
    }
    auto izleyiciler = curlIzleyiciler(*sunucu.port(), QStringLiteral("/yayin.ts"), 1);
    // Past the start: the encoder open and the viewer reading.
    olcerekCalis(2000);
    for (auto _ : durum) {
        const qint64 parca = servis.uretilenParca;
        const double cpu = olcerekCalis(sureMs);
        durum.SetIterationTime(double(sureMs) / 1000.0);
        durum.counters["cpu_orani"] = cpu / double(sureMs);
        durum.counters["kare_s"] = double(servis.uretilenParca - parca) * 1000.0 / double(sureMs);
    }
    durum.counters["cizilen"] = double(uretici.cizilenKare());
    durum.counters["atlanan"] = double(servis.atlanan);
    durum.counters["hata"] = double(servis.hataSayisi);
    durum.counters["oyun_bitti"] = oyun->bitti();
    servis.canliDurdurYerel();
    agi.hostKapat(true);
    for (auto& surec : izleyiciler) {
        surec->kill();
        surec->waitForFinished();
    }
}

}  // namespace

BENCHMARK(BM_KodlayiciKareHizi)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanliYayinCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir<QApplication>(argc, argv);
}

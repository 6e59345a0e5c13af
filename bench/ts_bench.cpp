// MPEG-TS on the host's HTTP server over loopback.
//
// BM_TsIkiIzleyiciyeAkis: how fast the live fan-out hands chunks to two
// viewers that read everything; every chunk reaches both before the next is
// fed, so the rate is that of chunks delivered to both.
//
// BM_TsYayinCpu / BM_KlipCpu: the server's CPU cost per second of streaming,
// at a given rate, to viewers that are separate processes (curl), so that
// only the host's side is measured. "cpu_ms_s" is the process CPU time in
// ms per wall-clock second of streaming.
#include "qt_ana.h"
#include "yerel_yayin.h"

#include "altyapi/varliklar.h"
#include "yayin/kare_sunucusu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr qint64 parcaYuku = 150 * 188;  // one chunk of 150 TS packets

QByteArray parca(char tur, qint64 yuk)
{
    QByteArray p(1 + yuk, '\x47');
    p[0] = tur;
    return p;
}

void BM_TsIkiIzleyiciyeAkis(benchmark::State& durum)
{
    KareSunucusu sunucu;
    if (!yereldeBaslat(sunucu, durum))
        return;
    OkuyanIzleyiciler izleyiciler(*sunucu.port(), 2, "/yayin.ts");
    const std::vector<qint64>& alinan = izleyiciler.alinan;
    const bool& koptu = izleyiciler.koptu;
    while (!koptu && !(sunucu.tsIstemciSayisi() == 2 && alinan[0] > 0 && alinan[1] > 0))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 bas = alinan[0];
    const QByteArray baslangic = parca(1, parcaYuku);
    const QByteArray normal = parca(0, parcaYuku);

    qint64 verilen = 0;
    const qint64 gonderilenOnce = sunucu.tsGonderilen();
    for (auto _ : durum) {
        // A start chunk twice a second at 1.5 Mbit/s: one in 25 chunks.
        sunucu.tsParcaDagit(verilen % 25 == 0 ? baslangic : normal);
        ++verilen;
        while (!koptu && (alinan[0] < bas + verilen * parcaYuku || alinan[1] < bas + verilen * parcaYuku
                          || sunucu.tsGonderilen() < gonderilenOnce + 2 * verilen * parcaYuku))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (koptu) {
            durum.SkipWithError("connection lost");
            break;
        }
    }
    durum.SetItemsProcessed(durum.iterations());
    durum.SetBytesProcessed(durum.iterations() * 2 * parcaYuku);
    durum.counters["atlanan"] = static_cast<double>(sunucu.atlananParca());
}

void BM_TsYayinCpu(benchmark::State& durum)
{
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        durum.SkipWithError("curl yok");
        return;
    }
    const qint64 kbps = durum.range(0);
    constexpr qint64 sureMs = 3000;
    KareSunucusu sunucu;
    if (!yereldeBaslat(sunucu, durum))
        return;
    auto izleyiciler = curlIzleyiciler(*sunucu.port(), QStringLiteral("/yayin.ts"), 2);
    for (int i = 0; i < 100 && sunucu.tsIstemciSayisi() < 2; ++i)
        olcerekCalis(50);

    // Chunks as an encoder gives them: every 20 ms, the rate's share; a
    // start chunk every 500 ms.
    const qint64 parcaBayti = kbps * 1000 / 8 / 50;
    const QByteArray baslangic = parca(1, parcaBayti);
    const QByteArray normal = parca(0, parcaBayti);
    qint64 no = 0;
    QTimer zamanlayici;
    zamanlayici.setTimerType(Qt::PreciseTimer);
    QObject::connect(&zamanlayici, &QTimer::timeout, [&] { sunucu.tsParcaDagit(no++ % 25 == 0 ? baslangic : normal); });
    zamanlayici.start(20);

    for (auto _ : durum) {
        const qint64 gonderilen = sunucu.tsGonderilen();
        const double cpu = olcerekCalis(sureMs);
        durum.SetIterationTime(static_cast<double>(sureMs) / 1000.0);
        durum.counters["cpu_ms_s"] = cpu / (static_cast<double>(sureMs) / 1000.0);
        durum.counters["teslim_kbps"] =
            static_cast<double>(sunucu.tsGonderilen() - gonderilen) * 8.0 / static_cast<double>(sureMs);
    }
    zamanlayici.stop();
    durum.counters["izleyici"] = sunucu.tsIstemciSayisi();
    durum.counters["atlanan"] = static_cast<double>(sunucu.atlananParca());
    for (auto& surec : izleyiciler) {
        surec->kill();
        surec->waitForFinished();
    }
}

void BM_KlipCpu(benchmark::State& durum)
{
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        durum.SkipWithError("curl yok");
        return;
    }
    const auto klip = Varliklar::ben().oku(QStringLiteral("assets/test/test.ts"));
    if (!klip) {
        durum.SkipWithError("no test clip");
        return;
    }
    constexpr qint64 sureMs = 3000;
    KareSunucusu sunucu;
    sunucu.testKlibi = *klip;
    if (!yereldeBaslat(sunucu, durum))
        return;
    auto izleyiciler = curlIzleyiciler(*sunucu.port(), QStringLiteral("/canli.ts"), 2);
    // Past the head start: the steady pace is what is measured.
    olcerekCalis(2500);
    for (auto _ : durum) {
        const double cpu = olcerekCalis(sureMs);
        durum.SetIterationTime(static_cast<double>(sureMs) / 1000.0);
        durum.counters["cpu_ms_s"] = cpu / (static_cast<double>(sureMs) / 1000.0);
    }
    durum.counters["izleyici"] = sunucu.canliAkisSayisi();
    durum.counters["klip_kbps"] = static_cast<double>(klip->size()) / 20.0 * 8.0 / 1000.0;
    for (auto& surec : izleyiciler) {
        surec->kill();
        surec->waitForFinished();
    }
}

}  // namespace

BENCHMARK(BM_TsIkiIzleyiciyeAkis)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TsYayinCpu)->Arg(1500)->Arg(6000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlipCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir(argc, argv);
}

// The desktop's live encoder (H.264 by libx264 in MPEG-TS).
//
// BM_KodlayiciKareHizi/<width>/<height>: frames per second that the encoder
// sustains on one thread, each frame a new picture (a moving block and new
// text) converted from RGBA and encoded, as the live worker does with each
// frame it takes. "kare_s" is the rate (per second of the process's CPU
// time); the goal is 25 at 1280 × 720 on one core. Beside it, measured in the same run on the same core, the ffmpeg
// program encodes the same pictures at the same settings (libx264
// ultrafast/zerolatency on one thread, the bit rate, key frame interval and
// bilinear RGBA to YUV conversion, into MPEG-TS): "ffmpeg_kare_s" is its
// rate per second of its CPU time, "oran" kare_s / ffmpeg_kare_s, which
// carries from machine to machine where the rate alone doesn't; each is
// timed over the same 600 frames. Run pinned to a quiet core:
// taskset -c 2 ./bin/kodlayici_bench.
//
// BM_CanliYayinCpu: the host's whole process in a live run at 25 fps with a
// game running (ludo between two bots on the real clock, its TV scene drawn
// by the frame producer and sent to the encoder), the stream read by a curl
// process. "cpu_orani" is the process's CPU time per wall-clock time (1 = one
// core busy), "kare_s" the frames the stream got per second and "atlanan"
// the drawn frames that found the encoder busy. Pin it to two cores
// (taskset -c 2,3) so that the drawing and the encoder each have one.
//
// BM_CanliIzleyiciAtlamasi/<viewer>: the same live run for 60 s, its stream
// read by one viewer that keeps up: a curl process on loopback (0), or
// gmediarender playing it as a TV (1: only inside the network namespaces
// of tests/ag/dlna_ad_alani.sh, skipped elsewhere). "atlama_dk" is how often
// per minute the viewer was skipped to the next key frame, each time a
// stretch of picture lost; it should be 0. Meant to run beside a busy
// machine: bench/canli_atlama.sh runs both beside stress-ng --cpu 8.
#include "ag/oyun_agi.h"
#include "cekirdek/motor_surucusu.h"
#include "kodlayici/masaustu_kodlayici.h"
#include "kodlayici/ornek_resim.h"
#include "kodlayici/ts_kodlayici.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "qt_ana.h"
#include "tv/tv_kare_uretici.h"
#include "uygulama/oturum.h"
#include "yayin/yayin_servisi.h"
#include "yerel_yayin.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

namespace {

// The frames each encoder is timed over: 24 s of video, the pictures looped,
// so that both rates rest on the same long run.
constexpr int olculenKareler = 600;

// Frames per second of the ffmpeg program encoding the pictures (looped to
// olculenKareler frames) at the settings of TsKodlayici({25, 3'000'000, 500,
// 200}), per second of its CPU time (user and system, by its own measure):
// on a shared machine the wall time counts the waits for a core as well.
// None without ffmpeg.
std::optional<double> ffmpegKareHizi(const std::vector<QByteArray>& resimler, int g, int y)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return std::nullopt;
    QTemporaryFile dosya;
    if (!dosya.open())
        return std::nullopt;
    for (const QByteArray& r : resimler)
        dosya.write(r);
    dosya.flush();
    const int donus = olculenKareler / int(resimler.size());
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin",
                                            "-nostats",
                                            "-benchmark",
                                            "-f",
                                            "rawvideo",
                                            "-pix_fmt",
                                            "rgba",
                                            "-s",
                                            QStringLiteral("%1x%2").arg(g).arg(y),
                                            "-r",
                                            "25",
                                            "-stream_loop",
                                            QString::number(donus - 1),
                                            "-i",
                                            dosya.fileName(),
                                            "-sws_flags",
                                            "bilinear",
                                            "-pix_fmt",
                                            "yuv420p",
                                            "-c:v",
                                            "libx264",
                                            "-preset",
                                            "ultrafast",
                                            "-tune",
                                            "zerolatency",
                                            "-threads",
                                            "1",
                                            "-filter_threads",
                                            "1",
                                            "-b:v",
                                            "3000000",
                                            "-maxrate",
                                            "3000000",
                                            "-bufsize",
                                            "3000000",
                                            "-g",
                                            "12",
                                            "-bf",
                                            "0",
                                            "-forced-idr",
                                            "1",
                                            "-f",
                                            "mpegts",
                                            "-pcr_period",
                                            "200",
                                            "-y",
                                            "/dev/null"});
    if (!ffmpeg.waitForFinished(120'000) || ffmpeg.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression sure(QStringLiteral("bench: utime=([0-9.]+)s stime=([0-9.]+)s rtime=[0-9.]+s"));
    const QRegularExpressionMatch m = sure.match(QString::fromUtf8(ffmpeg.readAllStandardError()));
    const double cpu = m.hasMatch() ? m.captured(1).toDouble() + m.captured(2).toDouble() : 0;
    if (cpu <= 0)
        return std::nullopt;
    return double(donus) * double(resimler.size()) / cpu;
}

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
    const std::clock_t bas = std::clock();
    for (auto _ : durum) {
        kodlayici.resimAl(resimler[no % resimler.size()], g, y);
        for (const QByteArray& parca : kodlayici.kodla(no, false, 0))
            bayt += parca.size();
        ++no;
    }
    const double cpu = double(std::clock() - bas) / CLOCKS_PER_SEC;
    durum.counters["kare_s"] = double(no) / cpu;
    durum.SetBytesProcessed(bayt);
    if (const std::optional<double> ffmpeg = ffmpegKareHizi(resimler, g, y)) {
        durum.counters["ffmpeg_kare_s"] = *ffmpeg;
        durum.counters["oran"] = double(no) / cpu / *ffmpeg;
    }
}

// A live run with a game: ludo between two bots, its TV scene drawn by the
// frame producer and sent to the encoder.
class CanliOyun {
public:
    explicit CanliOyun(KareSunucusu& sunucu)
        : servis(sunucu)
        , agi(oturum)
    {
        oturum.oyuncular = testOyunculari({true, true});
        oyun = carkiSecen<LudoMotoru>(0, {}, oturum.oyuncular);
        uretici = std::make_unique<TvKareUretici>(servis, agi, oturum);
        uretici->baslat();
        agi.hostBaslat(*oyun);
    }
    ~CanliOyun()
    {
        servis.canliDurdurYerel();
        agi.hostKapat(true);
    }
    CanliOyun(const CanliOyun&) = delete;
    CanliOyun& operator=(const CanliOyun&) = delete;

    bool canliBaslat()
    {
        bool basladi = false;
        servis.canliBaslat([&](bool s) { basladi = s; });
        for (int i = 0; i < 100 && !servis.canli; ++i)
            olcerekCalis(20);
        return basladi;
    }

    YayinServisi servis;
    Oturum oturum;
    OyunAgi agi;
    std::unique_ptr<LudoMotoru> oyun;
    std::unique_ptr<TvKareUretici> uretici;
};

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
    CanliOyun canli(sunucu);
    YayinServisi& servis = canli.servis;
    if (!canli.canliBaslat()) {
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
    durum.counters["cizilen"] = double(canli.uretici->cizilenKare());
    durum.counters["atlanan"] = double(servis.atlanan);
    durum.counters["hata"] = double(servis.hataSayisi);
    durum.counters["oyun_bitti"] = canli.oyun->bitti();
    for (auto& surec : izleyiciler) {
        surec->kill();
        surec->waitForFinished();
    }
}

// Runs the event loop until kosul holds or sureMs have passed.
bool olanaKadar(const std::function<bool()>& kosul, qint64 sureMs)
{
    for (qint64 gecen = 0; gecen < sureMs && !kosul(); gecen += 50)
        olcerekCalis(50);
    return kosul();
}

// Hands the live run to the renderer named "Kovirta Test TV" and waits until it plays.
bool tvyeVer(YayinServisi& servis)
{
    servis.kesfet(5000);
    if (!olanaKadar([&] { return !servis.kesfediliyor; }, 15000))
        return false;
    const auto tv = std::find_if(servis.cihazlar.begin(), servis.cihazlar.end(),
                                 [](const DlnaCihazi& c) { return c.ad == u"Kovirta Test TV"; });
    if (tv == servis.cihazlar.end())
        return false;
    servis.sec(*tv);
    std::optional<bool> verildi;
    servis.canliTvyeVer([&](bool s) { verildi = s; });
    return olanaKadar([&] { return verildi.has_value(); }, 15000) && *verildi
           && olanaKadar([&] { return servis.tvDurumu == u"PLAYING"; }, 15000);
}

void BM_CanliIzleyiciAtlamasi(benchmark::State& durum)
{
    const bool tv = durum.range(0) == 1;
    if (tv && qEnvironmentVariableIsEmpty("KOVIRTA_DLNA_AD_ALANI")) {
        durum.SkipWithError("yalniz tests/ag/dlna_ad_alani.sh icinde");
        return;
    }
    if (!tv && QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        durum.SkipWithError("curl yok");
        return;
    }
    constexpr qint64 sureMs = 60'000;
    MasaustuKodlayici kodlayici;
    KareSunucusu sunucu;
    CanliOyun canli(sunucu);
    if (tv ? !canli.servis.sunucuyuBaslat() : !yereldeBaslat(sunucu, durum))
        return;
    if (!canli.canliBaslat()) {
        durum.SkipWithError("canli yayin baslamadi");
        return;
    }
    std::vector<std::unique_ptr<QProcess>> izleyiciler;
    if (tv) {
        if (!tvyeVer(canli.servis)) {
            durum.SkipWithError("TV yayini oynatmadi");
            return;
        }
    } else {
        izleyiciler = curlIzleyiciler(*sunucu.port(), QStringLiteral("/yayin.ts"), 1);
    }
    // Past the start: the viewer reading.
    olcerekCalis(2000);
    for (auto _ : durum) {
        const qint64 atlanan = sunucu.atlananParca();
        const qint64 parca = canli.servis.uretilenParca;
        olcerekCalis(sureMs);
        durum.SetIterationTime(double(sureMs) / 1000.0);
        durum.counters["atlama_dk"] = double(sunucu.atlananParca() - atlanan) * 60'000.0 / double(sureMs);
        durum.counters["kare_s"] = double(canli.servis.uretilenParca - parca) * 1000.0 / double(sureMs);
    }
    durum.counters["izleyici"] = sunucu.tsIstemciSayisi();
    durum.counters["hata"] = double(canli.servis.hataSayisi);
    for (auto& surec : izleyiciler) {
        surec->kill();
        surec->waitForFinished();
    }
}

}  // namespace

BENCHMARK(BM_KodlayiciKareHizi)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(olculenKareler)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanliYayinCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanliIzleyiciAtlamasi)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir<QApplication>(argc, argv);
}

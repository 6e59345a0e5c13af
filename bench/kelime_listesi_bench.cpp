// The word chain's page on a joined device while its list is long: one state
// of the host applied to the mirror, the page brought up to date and painted.
// The list holds adim steps of six letters from eight seats (up to the most
// a game holds); degisim:0 is the state of a turn timer's tick (the list as
// it was), degisim:1 one with a word more or one less than the state before
// (a word written, every other iteration one taken back, so the list keeps
// its length). The page is 480 × 800 on the offscreen platform; satir counts
// the rows built at the end, en_yavas_ms is the slowest iteration.
// ZincirListesiKaydirma scrolls the same page by wheel notches from the
// newest word up to the first and back down, each notch's events handled and
// the page painted: en_yavas_ms is the slowest notch, ort_ms their mean over
// centik notches, p99_ms the 99th percentile (the _islemci_ figures the UI
// thread's processor time, which a busy machine does not stretch);
// satir_en_fazla the most rows built at once, bellek_mb the resident memory
// the run added, and yeni_kelime_ms the slowest (yeni_kelime_p50_ms the
// median) of a new word arriving at every hundredth notch (the user scrolled
// up, then back at the newest).
// ZincirListesiSicrama gives the same page, at its newest word with once
// steps, a state of sonra steps, as a device that missed states while
// stalled gets: the time of the state applied, the page brought up to date
// and painted (en_yavas_ms the slowest, islemci_ms the UI thread's processor
// time of the slowest), and satir the rows built after it.
#include "ag/uzak_kucuk_oyunlar.h"
#include "bellek.h"
#include "ekranlar/gorunumler/kelime_gorunumleri.h"
#include "oyun_cekirdegi/ortak_durum.h"
#include "qt_ana.h"
#include "tema/stil/tema.h"
#include "yuzdelik.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

constexpr int koltukSayisi = 8;

QString kelime(int i)
{
    QString k = QStringLiteral("a");
    for (int b = 0; b < 4; ++b, i /= 26)
        k += QChar(u'a' + i % 26);
    return k + QStringLiteral("a");
}

Json durum(int adim, int kalan)
{
    OrtakDurum d;
    d.oyun = QStringLiteral("son_harf");
    for (int i = 0; i < koltukSayisi; ++i)
        d.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Oyuncu %1").arg(i + 1), .renk = i % 6}));
    d.puan.assign(koltukSayisi, 0);
    d.can.assign(koltukSayisi, 5);
    d.sira = 1;
    d.kalan = kalan;
    d.sure = 20;
    Json m = d.json();
    m["uzunluk"] = 1;
    m["serbest"] = false;
    Json merdiven = Json::array();
    for (int i = 0; i < adim; ++i)
        merdiven.push_back(MerdivenAdimi{kelime(i), i == 0 ? MerdivenAdimi::oyun : i % koltukSayisi, -1}.json());
    m["merdiven"] = std::move(merdiven);
    return m;
}

void isle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int satirSayisi(const QWidget& sayfa)
{
    return static_cast<int>(sayfa.findChildren<QWidget*>(QStringLiteral("merdivenSatiri")).size());
}

double msSince(const QElapsedTimer& saat)
{
    return static_cast<double>(saat.nsecsElapsed()) / 1e6;
}

// The UI thread's processor time in ms: a step's own work, whatever else the
// machine runs beside it.
double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The word chain's page of a joined device, 480 × 800, shown on the
// mirror's first state.
struct ZincirSayfasi {
    explicit ZincirSayfasi(const Json& ilkDurum)
    {
        ayna.uygula(ilkDurum);
        sayfa = std::make_unique<ZincirGorunum>(ayna, false);
        sayfa->resize(480, 800);
        sayfa->show();
        isle();
    }

    UzakHarfOyunu ayna{[] { return 0; }, [](const QString&, const Json&) {}, QStringLiteral("son_harf")};
    std::unique_ptr<ZincirGorunum> sayfa;
};

}  // namespace

static void ZincirSayfasiDurumu(benchmark::State& olcum)
{
    const int adim = static_cast<int>(olcum.range(0));
    const bool kelimeDegisir = olcum.range(1) != 0;
    const Json durumlar[2] = {durum(adim, 20), kelimeDegisir ? durum(adim + 1, 19) : durum(adim, 19)};
    ZincirSayfasi zincir(durumlar[0]);
    int i = 0;
    double enYavas = 0;
    for (auto _ : olcum) {
        QElapsedTimer saat;
        saat.start();
        zincir.ayna.uygula(durumlar[++i % 2]);
        isle();
        zincir.sayfa->repaint();
        enYavas = std::max(enYavas, msSince(saat));
    }
    olcum.counters["satir"] = satirSayisi(*zincir.sayfa);
    olcum.counters["en_yavas_ms"] = enYavas;
}
BENCHMARK(ZincirSayfasiDurumu)
    ->ArgNames({"adim", "degisim"})
    ->ArgsProduct({{400, 2500, static_cast<int64_t>(HarfDurumu::enFazlaAdim) - 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

static void ZincirListesiKaydirma(benchmark::State& olcum)
{
    const int adim = static_cast<int>(olcum.range(0));
    // A word more and back, so the list keeps its length.
    const Json durumlar[2] = {durum(adim, 20), durum(adim + 1, 19)};
    ZincirSayfasi zincir(durumlar[0]);
    ZincirGorunum& sayfa = *zincir.sayfa;
    QScrollArea* alan = sayfa.findChild<MerdivenListesi*>()->findChild<QScrollArea*>();
    QScrollBar* cubuk = alan->verticalScrollBar();
    const double bellekOnce = bellekMb("VmRSS");
    std::vector<double> sureler;
    std::vector<double> islemciSureleri;
    std::vector<double> yeniKelimeler;
    int satirEnFazla = 0;
    int yeni = 0;
    const auto centik = [&](int yon) {
        const QPointF orta = QRectF(alan->viewport()->rect()).center();
        QWheelEvent teker(orta, alan->viewport()->mapToGlobal(orta), {}, {0, 120 * yon}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QElapsedTimer saat;
        saat.start();
        const double islemci = islemciMs();
        QCoreApplication::sendEvent(alan->viewport(), &teker);
        isle();
        isle();
        sayfa.repaint();
        sureler.push_back(msSince(saat));
        islemciSureleri.push_back(islemciMs() - islemci);
        satirEnFazla = std::max(satirEnFazla, satirSayisi(sayfa));
        if (sureler.size() % 100 == 0) {
            saat.restart();
            zincir.ayna.uygula(durumlar[++yeni % 2]);
            isle();
            sayfa.repaint();
            yeniKelimeler.push_back(msSince(saat));
        }
    };
    for (auto _ : olcum) {
        // Up while a notch still moves the list (or brings older rows),
        // then down to the newest word.
        for (int ayni = 0; ayni < 3;) {
            const int once = cubuk->value();
            centik(1);
            ayni = cubuk->value() == once && once == cubuk->minimum() ? ayni + 1 : 0;
        }
        for (int ayni = 0; ayni < 3;) {
            const int once = cubuk->value();
            centik(-1);
            ayni = cubuk->value() == once && once == cubuk->maximum() ? ayni + 1 : 0;
        }
    }
    double toplam = 0;
    for (const double s : sureler)
        toplam += s;
    olcum.counters["en_yavas_ms"] = *std::max_element(sureler.begin(), sureler.end());
    olcum.counters["ort_ms"] = toplam / static_cast<double>(sureler.size());
    olcum.counters["p99_ms"] = yuzdelik(sureler, 0.99);
    olcum.counters["en_yavas_islemci_ms"] = *std::max_element(islemciSureleri.begin(), islemciSureleri.end());
    olcum.counters["p99_islemci_ms"] = yuzdelik(islemciSureleri, 0.99);
    olcum.counters["centik"] = static_cast<double>(sureler.size());
    olcum.counters["satir_en_fazla"] = satirEnFazla;
    olcum.counters["bellek_mb"] = bellekMb("VmRSS") - bellekOnce;
    olcum.counters["yeni_kelime_ms"] = *std::max_element(yeniKelimeler.begin(), yeniKelimeler.end());
    olcum.counters["yeni_kelime_p50_ms"] = yuzdelik(yeniKelimeler, 0.5);
}
BENCHMARK(ZincirListesiKaydirma)
    ->ArgName("adim")
    ->Arg(2500)
    ->Arg(static_cast<int64_t>(HarfDurumu::enFazlaAdim) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

static void ZincirListesiSicrama(benchmark::State& olcum)
{
    const Json durumlar[2] = {durum(static_cast<int>(olcum.range(0)), 20), durum(static_cast<int>(olcum.range(1)), 19)};
    ZincirSayfasi zincir(durumlar[0]);
    UzakHarfOyunu& ayna = zincir.ayna;
    ZincirGorunum& sayfa = *zincir.sayfa;
    double enYavas = 0;
    double islemci = 0;
    for (auto _ : olcum) {
        olcum.PauseTiming();
        ayna.uygula(durumlar[0]);
        isle();
        sayfa.repaint();
        olcum.ResumeTiming();
        QElapsedTimer saat;
        saat.start();
        const double islemciOnce = islemciMs();
        ayna.uygula(durumlar[1]);
        isle();
        sayfa.repaint();
        if (msSince(saat) > enYavas) {
            enYavas = msSince(saat);
            islemci = islemciMs() - islemciOnce;
        }
    }
    isle();
    olcum.counters["en_yavas_ms"] = enYavas;
    olcum.counters["islemci_ms"] = islemci;
    olcum.counters["satir"] = satirSayisi(sayfa);
}
BENCHMARK(ZincirListesiSicrama)
    ->ArgNames({"once", "sonra"})
    ->Args({100, 3000})
    ->Args({450, 1360})
    ->Args({500, static_cast<int64_t>(HarfDurumu::enFazlaAdim)})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir<QApplication>(argc, argv, [] { tema::kur(*qApp); });
}

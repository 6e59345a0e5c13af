// The word chain's page on a joined device while its list is long: one state
// of the host applied to the mirror, the page brought up to date and painted.
// The list holds adim steps of six letters from eight seats (up to the most
// a game holds); degisim:0 is the state of a turn timer's tick (the list as
// it was), degisim:1 one with a word more or one less than the state before
// (a word written, every other iteration one taken back, so the list keeps
// its length). The page is 480 × 800 on the offscreen platform; satir counts
// the rows built at the end.
#include "qt_ana.h"

#include "ag/uzak_kucuk_oyunlar.h"
#include "ekranlar/gorunumler/kelime_gorunumleri.h"
#include "oyun_cekirdegi/ortak_durum.h"
#include "tema/stil/tema.h"

#include <QApplication>

#include <benchmark/benchmark.h>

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

}  // namespace

static void ZincirSayfasiDurumu(benchmark::State& olcum)
{
    const int adim = static_cast<int>(olcum.range(0));
    const bool kelimeDegisir = olcum.range(1) != 0;
    UzakHarfOyunu ayna([] { return 0; }, [](const QString&, const Json&) {}, QStringLiteral("son_harf"));
    const Json durumlar[2] = {durum(adim, 20), kelimeDegisir ? durum(adim + 1, 19) : durum(adim, 19)};
    ayna.uygula(durumlar[0]);
    ZincirGorunum sayfa(ayna, false);
    sayfa.resize(480, 800);
    sayfa.show();
    isle();
    int i = 0;
    for (auto _ : olcum) {
        ayna.uygula(durumlar[++i % 2]);
        isle();
        sayfa.repaint();
    }
    olcum.counters["satir"] = static_cast<double>(sayfa.findChildren<QWidget*>(QStringLiteral("merdivenSatiri")).size());
}
BENCHMARK(ZincirSayfasiDurumu)
    ->ArgNames({"adim", "degisim"})
    ->ArgsProduct({{400, 2500, static_cast<int64_t>(HarfDurumu::enFazlaAdim) - 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return qtIcindeCalistir<QApplication>(argc, argv, [] { tema::kur(*qApp); });
}

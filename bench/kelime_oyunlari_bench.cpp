#include "bot_oyunlari.h"
#include "qt_ana.h"

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The word games on the real dictionary: one bot pick as a game makes it
// (which must stay far below a frame, with no walk over the whole word set),
// the start word of a game, and whole bot games.

namespace {

bool verilerYuklu()
{
    static const bool yuklu = Sozluk::ben().yukle() && SozListesi::ben().yukle();
    return yuklu;
}

// Human seats, so that nothing but the measured pick draws or moves.
OyuncuListesi insanlar()
{
    OyuncuListesi oyuncular = botlar(2);
    for (const auto& o : oyuncular)
        o->bot = false;
    return oyuncular;
}

template <typename Secim>
void secimOlc(benchmark::State& durum, Secim secim)
{
    for (auto _ : durum)
        benchmark::DoNotOptimize(secim());
}

}  // namespace

// The letter of a hangman bot as a round starts (every word of the length
// still fits the mask), by level and word length.
static void AsmacaBotHarfi(benchmark::State& durum)
{
    if (!verilerYuklu())
        return durum.SkipWithError("the word data did not load");
    SanalSaat saat;
    AsmacaMotoru m({{QStringLiteral("uzunluk"), durum.range(1)}}, insanlar());
    m.carkBitir();
    secimOlc(durum, [&] { return m.botHarfi(static_cast<int>(durum.range(0))); });
}
BENCHMARK(AsmacaBotHarfi)->ArgNames({"bot", "uzunluk"})->ArgsProduct({{0, 2}, {4, 6, 10}});

// The word of a ladder bot from the start word.
static void HarfDegistirBotKelimesi(benchmark::State& durum)
{
    if (!verilerYuklu())
        return durum.SkipWithError("the word data did not load");
    SanalSaat saat;
    HarfDegistirMotoru m({{QStringLiteral("uzunluk"), durum.range(0)}}, insanlar());
    m.carkBitir();
    secimOlc(durum, [&] { return m.botKelimesi(2); });
}
BENCHMARK(HarfDegistirBotKelimesi)->ArgName("uzunluk")->DenseRange(3, 7);

// The word of a chain bot from the start word, by chain letters.
static void ZincirBotKelimesi(benchmark::State& durum)
{
    if (!verilerYuklu())
        return durum.SkipWithError("the word data did not load");
    SanalSaat saat;
    ZincirMotoru m({{QStringLiteral("zincir"), durum.range(0)}}, insanlar());
    m.carkBitir();
    secimOlc(durum, [&] { return m.botKelimesi(2); });
}
BENCHMARK(ZincirBotKelimesi)->ArgName("zincir")->DenseRange(1, 3);

// The free word of a chain bot after a dead end: a game of three chain
// letters is led into one.
static void ZincirSerbestKelime(benchmark::State& durum)
{
    if (!verilerYuklu())
        return durum.SkipWithError("the word data did not load");
    SanalSaat saat;
    for (int deneme = 0; deneme < 100; ++deneme) {
        ZincirMotoru m({{QStringLiteral("zincir"), 3}}, insanlar());
        m.carkBitir();
        for (const QString& kelime : m.kullanilmamisAdaylar(m.sonKelime())) {
            if (m.kullanilmamisAdaylar(kelime).size() <= 1 && !m.gonder(kelime) && m.serbest())
                break;
        }
        if (!m.serbest())
            continue;
        secimOlc(durum, [&] { return m.botKelimesi(2); });
        return;
    }
    durum.SkipWithError("no dead end was reached");
}
BENCHMARK(ZincirSerbestKelime);

// A game's start: its first word (or the pool of sayings) and the wheel.
template <typename Kur>
void oyunBaslangici(benchmark::State& durum, const Kur& kur)
{
    if (!verilerYuklu())
        return durum.SkipWithError("the word data did not load");
    SanalSaat saat;
    const auto oyuncular = botlar(2);
    for (auto _ : durum) {
        auto motor = kur(oyuncular);
        benchmark::DoNotOptimize(motor.bitti());
    }
}

static void HarfDegistirBaslangici(benchmark::State& durum)
{
    oyunBaslangici(durum, [&](const OyuncuListesi& o) {
        return HarfDegistirMotoru({{QStringLiteral("uzunluk"), durum.range(0)}}, o);
    });
}
BENCHMARK(HarfDegistirBaslangici)->ArgName("uzunluk")->DenseRange(3, 7);

static void ZincirBaslangici(benchmark::State& durum)
{
    oyunBaslangici(durum, [&](const OyuncuListesi& o) {
        return ZincirMotoru({{QStringLiteral("zincir"), durum.range(0)}}, o);
    });
}
BENCHMARK(ZincirBaslangici)->ArgName("zincir")->DenseRange(1, 3);

static void SozBaslangici(benchmark::State& durum)
{
    oyunBaslangici(durum, [&](const OyuncuListesi& o) {
        return SozMotoru({}, o, static_cast<SozKip>(durum.range(0)));
    });
}
BENCHMARK(SozBaslangici)->ArgName("kip")->DenseRange(0, 3);

// Whole games of two bots of one level.
template <typename Motor>
void KelimeBotOyunu(benchmark::State& durum)
{
    if (!verilerYuklu())
        return durum.SkipWithError("the word data did not load");
    BotOyunu<Motor>(durum);
}
BENCHMARK(KelimeBotOyunu<AsmacaMotoru>)->ArgName("bot")->DenseRange(0, 2);
BENCHMARK(KelimeBotOyunu<HarfDegistirMotoru>)->ArgName("bot")->DenseRange(0, 2);
BENCHMARK(KelimeBotOyunu<ZincirMotoru>)->ArgName("bot")->DenseRange(0, 2);

int main(int argc, char** argv)
{
    // The data folder beside the program is found through the application.
    return qtIcindeCalistir(argc, argv);
}

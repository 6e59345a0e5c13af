#include "bot_oyunlari.h"

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"

#include <benchmark/benchmark.h>

// Whole games of the party engines: bots where the game has them, scripted
// players in draw and guess, whose bots take no part.

// range(0) bots in a knockout.
static void MakasBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(static_cast<int>(durum.range(0)));
    botOyunlari(durum, [&] { return MakasMotoru(AyarHaritasi{}, oyuncular); });
}
BENCHMARK(MakasBotOyunu)->ArgName("oyuncu")->Arg(2)->Arg(4)->Arg(8);

// Four bots of one level on 8 and on 12 pairs.
static void HafizaBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(4);
    const AyarHaritasi ayarlar{{QStringLiteral("bot"), durum.range(0)}, {QStringLiteral("cift"), durum.range(1)}};
    botOyunlari(durum, [&] { return HafizaMotoru(ayarlar, oyuncular); });
}
BENCHMARK(HafizaBotOyunu)->ArgNames({"bot", "cift"})->ArgsProduct({{0, 1, 2}, {8, 12}});

// range(1) bots of one level.
static void AmiralBotOyunu(benchmark::State& durum)
{
    const auto oyuncular = botlar(static_cast<int>(durum.range(1)));
    const AyarHaritasi ayarlar{{QStringLiteral("bot"), durum.range(0)}};
    botOyunlari(durum, [&] { return AmiralMotoru(ayarlar, oyuncular); });
}
BENCHMARK(AmiralBotOyunu)->ArgNames({"bot", "oyuncu"})->ArgsProduct({{0, 1, 2}, {2, 4}});

// range(0) humans, two rounds each: every round the drawer's device sends
// a 400-point stroke in messages of 40 operations, each guesser misses once
// and then guesses right, and the word goes to the drawer.
static void CizOyunu(benchmark::State& durum)
{
    OyuncuListesi oyuncular;
    for (int i = 0; i < durum.range(0); ++i) {
        Oyuncu o;
        o.ad = QStringLiteral("Oyuncu %1").arg(i + 1);
        oyuncular.push_back(yeniOyuncu(std::move(o)));
    }
    Json islemler = Json::array({Json::array({0, 3, 0, 0})});
    for (int i = 0; i < 39; ++i) {
        Json uzat = Json::array({1});
        for (int j = 0; j < 5; ++j) {
            uzat.push_back((i * 5 + j) % 1000);
            uzat.push_back((i * 7 + j) % 1000);
        }
        islemler.push_back(std::move(uzat));
    }
    SanalSaat saat;
    std::int64_t sayi = 0;
    std::int64_t mesaj = 0;
    for (auto _ : durum) {
        CizMotoru m(AyarHaritasi{}, oyuncular);
        m.herkeseOzel = [&](const Json&) { ++mesaj; };
        m.kisiyeOzel = [&](int, const Json&) { ++mesaj; };
        m.ozelHazir();
        while (!m.bitti()) {
            for (int parti = 0; parti < 10; ++parti) {
                m.cizimIslemleri(m.cizen(), islemler);
                saat.ilerlet(CizMotoru::akisMs);
            }
            const QString kelime = m.kelime();
            for (int i = 0; i < static_cast<int>(oyuncular.size()) && !m.turBitti(); ++i) {
                if (i == m.cizen())
                    continue;
                m.tahminEt(i, QStringLiteral("yanlış"));
                m.tahminEt(i, kelime);
            }
            while (!m.bitti() && m.turBitti() && saat.sonrakiniCalistir()) {
            }
        }
        benchmark::DoNotOptimize(m.puan().data());
        ++sayi;
    }
    durum.counters["oyun/s"] = benchmark::Counter(static_cast<double>(sayi), benchmark::Counter::kIsRate);
    durum.counters["mesaj/oyun"] = static_cast<double>(mesaj) / static_cast<double>(std::max<std::int64_t>(sayi, 1));
}
BENCHMARK(CizOyunu)->ArgName("insan")->Arg(3)->Arg(8);

BENCHMARK_MAIN();

// The room host's own work, on loopback ends and the virtual clock, against
// the 30 ms state debounce that bounds it.
// BM_OdaEylemi: one joined player's action, from the received frame through
// the dispatcher, the bridge's turn check and table and the engine, to the
// state message written once the debounce ran out (an emote, which every
// seat may send at any time, so the game never ends under the loop).
// BM_DurumYayini: one state message of a running game built and sent to 8
// joined connections, and decoded by each of them.
// BM_AgirCerceve: the host's CPU for one frame of a joined device that costs
// it the most to read, of the room's length cap (20000 characters): 0 one key
// with a long text; 1 one object of as many keys as fit (refused past the
// key cap); 2 and 3 objects at the key cap, as many as fit, with keys of 3
// and 16 characters. The target is at most 1 ms per frame; the device sends
// one frame every 6 ms, under the rate at which it would be closed.
// BM_KapidakiSoket: the host's CPU for one silent socket that arrives while
// the room holds as many waiting sockets as it takes, each from an address of
// its own, as an attacker who pushes at the cap keeps it: the newcomer is
// greeted and one waiting socket is closed for it. One arrives each
// millisecond of the virtual clock, so sockets that outlive the first
// message's limit are closed too.
#include "qt_ana.h"
#include "oda/yerel_kesif.h"

#include "ag/baglanti.h"
#include "ag/oda_sunucusu.h"
#include "ag/oda_sureleri.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "altyapi/kanca.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "uygulama/oturum.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct Oda {
    SanalSaat saat;
    Oturum oturum;
    OyunAgi agi{oturum};
    OdaSunucusu oda{oturum, agi};
    std::vector<std::unique_ptr<DonguBaglantisi>> istemciler;
    std::unique_ptr<XoxMotoru> motor;
    std::size_t alinan = 0;

    explicit Oda(int uzak, bool yerelOyuncu)
    {
        KancaKaydi::hepsiniSifirla();
        kesfiYerelYap();
        if (yerelOyuncu)
            oturum.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        oda.baslat();
        for (int n = 0; n < uzak; ++n) {
            auto [istemci, evUcu] = DonguBaglantisi::cift();
            // Answers the heartbeat, as a device does, so the host keeps it.
            istemci->metinGeldi = [this, ucu = istemci.get()](const QString& m) {
                const auto cozulen = mesajCoz(m);
                alinan += cozulen ? 1 : 0;
                if (cozulen && (*cozulen)["tip"] == "nabiz")
                    ucu->gonder(mesaj(QStringLiteral("nabiz_yanit"), Json{{"t", (*cozulen)["t"]}}));
            };
            oda.yeniBaglanti(std::move(evUcu));
            istemci->gonder(mesaj(QStringLiteral("katil"),
                                  Json{{"istemciId", QStringLiteral("istemci%1xxxx").arg(n)}, {"ad", "Oyuncu"}}));
            istemciler.push_back(std::move(istemci));
            saat.ilerlet(1);
        }
        saat.ilerlet(1);
        yeniOyun();
    }
    // Turn time-outs end a game nobody plays; the loops start the next one untimed.
    void yeniOyun()
    {
        if (motor) {
            agi.hostKapat(true);
            motor->dispose();
        }
        // The game seats the first two; the others watch it, as joined devices do.
        motor = std::make_unique<XoxMotoru>(AyarHaritasi{}, OyuncuListesi{oturum.oyuncular[0], oturum.oyuncular[1]});
        motor->carkBitir();
        agi.hostBaslat(*motor);
        saat.ilerlet(100);
    }
    ~Oda()
    {
        agi.hostKapat(true);
        motor->dispose();
        oda.durdur();
    }
};

void BM_OdaEylemi(benchmark::State& state)
{
    Oda oda(1, true);
    const QString eylem = mesaj(QStringLiteral("oyun_eylem"), Json{{"e", "emote"}, {"v", 2}});
    std::size_t once = oda.alinan;
    std::size_t yeniden = 0;
    for (auto _ : state) {
        if (oda.motor->bitti()) {
            state.PauseTiming();
            const std::size_t a = oda.alinan;
            oda.yeniOyun();
            yeniden += oda.alinan - a;
            state.ResumeTiming();
        }
        oda.istemciler[0]->gonder(eylem);
        oda.saat.ilerlet(oda::durumGecikmesiMs);
    }
    // One state message per action, or the loop measured less than it claims.
    state.counters["durum_mesaji"] =
        static_cast<double>(oda.alinan - once - yeniden) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["debounce_ms"] = static_cast<double>(oda::durumGecikmesiMs);
}
BENCHMARK(BM_OdaEylemi)->Unit(benchmark::kMicrosecond);

void BM_DurumYayini(benchmark::State& state)
{
    Oda oda(8, false);
    for (auto _ : state) {
        oda.oda.yayinla(mesaj(QStringLiteral("oyun_durum"), oda.motor->durumJson()));
        oda.saat.ilerlet(0);
    }
    state.counters["baglanti"] = static_cast<double>(oda.oda.baglantiSayisi());
    state.counters["debounce_ms"] = static_cast<double>(oda::durumGecikmesiMs);
}
BENCHMARK(BM_DurumYayini)->Unit(benchmark::kMicrosecond);

// A frame of the room's length cap from a joined device, of the shape n.
QString agirCerceve(int bicim)
{
    const std::string bas = R"({"tip":"oyun_eylem","e":"emote","v":)";
    const std::size_t yer = static_cast<std::size_t>(enUzunMesaj) - bas.size() - 1;
    if (bicim == 0)
        return QString::fromStdString(bas + '"' + std::string(yer - 2, 'x') + "\"}");
    const int anahtarBoyu = bicim == 3 ? 16 : 3;
    const int nesneBasina = bicim == 1 ? std::numeric_limits<int>::max() : jsonEnFazlaAnahtar;
    // Keys of one length that differ in their last characters: each
    // comparison reads them whole.
    const auto anahtar = [anahtarBoyu](int i) {
        const std::string sayi = std::to_string(i);
        return std::string(static_cast<std::size_t>(anahtarBoyu) - std::min<std::size_t>(sayi.size(), anahtarBoyu), 'a') + sayi;
    };
    std::string v = "[";
    std::string nesne;
    int n = 0;
    for (int i = 0;; ++i) {
        const std::string uye = (n ? ",\"" : "{\"") + anahtar(i) + "\":0";
        if (v.size() + nesne.size() + uye.size() + 3 > yer)
            break;
        nesne += uye;
        if (++n == nesneBasina) {
            v += (v.size() > 1 ? "," : "") + nesne + "}";
            nesne.clear();
            n = 0;
        }
    }
    if (!nesne.empty())
        v += (v.size() > 1 ? "," : "") + nesne + "}";
    return QString::fromStdString(bas + v + "]}");
}

void BM_AgirCerceve(benchmark::State& state)
{
    Oda oda(1, true);
    const QString cerceve = agirCerceve(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        oda.istemciler[0]->gonder(cerceve);
        oda.saat.ilerlet(6);
    }
    // The device must still be seated, or the loop measured a closed socket.
    state.counters["bagli"] = oda.oturum.oyuncular[1]->bagli ? 1 : 0;
    state.counters["karakter"] = static_cast<double>(cerceve.size());
}
BENCHMARK(BM_AgirCerceve)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_KapidakiSoket(benchmark::State& state)
{
    Oda oda(1, true);
    std::vector<std::unique_ptr<DonguBaglantisi>> uclar;
    int acilan = 0;
    const auto ac = [&] {
        const int n = acilan++;
        auto [uc, evUcu] = DonguBaglantisi::cift(
            QStringLiteral("127.%1.%2.%3").arg(20 + n / 62500).arg(n / 250 % 250).arg(n % 250 + 1));
        oda.oda.yeniBaglanti(std::move(evUcu));
        uclar.push_back(std::move(uc));
    };
    for (int n = 0; n < OdaSunucusu::dogrulanmamisSiniri(); ++n)
        ac();
    oda.saat.ilerlet(1);
    for (auto _ : state) {
        ac();
        oda.saat.ilerlet(1);
        if (uclar.size() > static_cast<std::size_t>(4 * OdaSunucusu::dogrulanmamisSiniri())) {
            state.PauseTiming();
            std::erase_if(uclar, [](const auto& u) { return !u->acik(); });
            state.ResumeTiming();
        }
    }
    std::erase_if(uclar, [](const auto& u) { return !u->acik(); });
    // The cap must have stayed full, or the loop measured arrivals under it.
    state.counters["bekleyen"] = static_cast<double>(uclar.size());
}
BENCHMARK(BM_KapidakiSoket)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return qtIcindeCalistir(argc, argv);
}

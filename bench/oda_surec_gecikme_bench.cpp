// What a player waits for across processes: from one joined device's action
// to the state that shows it arriving at ANOTHER joined device, each device a
// process of its own (the room test peer, acting through its mirror at once
// whenever its seat may) and the host in this one (the real HTTP server's
// "/ws", the room, the bridge and the engine), over real WebSockets on
// loopback: three processes, each woken by the kernel as a phone, the host
// and another phone are. Each iteration is a whole game of dots and boxes on
// the largest grid: seat 0 is the host's own player, who moves at once; seats
// 1 and 2 are the peers. The peers tell the machine's monotonic clock with
// each move and each state ("saat_us"), so the waits need no clock of this
// process. Counters: p50_ms and p95_ms of the waits, ornek their number,
// debounce_ms the host's state debounce within them (target p95 within 35
// ms; oda_gecikme_bench is the same wait with all three in one process).
// Past the debounce, the median wait of about 31.2 ms held: the action's way
// to the host's engine (0.2 ms), the debounce's timer firing 0.3 ms late (the
// event loop sleeps in whole milliseconds), and the state's way from the
// host's send to the other device's mirror (0.6 ms: the socket written on the
// host's next turn of its loop, the device woken, the frame and its JSON
// read and applied); the 95th percentile adds the waits of three processes
// for a busy machine's cores. Run on quiet cores:
//   taskset -c 5-7 build/bin/oda_surec_gecikme_bench
#include "qt_ana.h"
#include "test_yollari.h"
#include "yuzdelik.h"
#include "oda/yerel_kesif.h"

#include "ag/oda_sunucusu.h"
#include "ag/oda_sureleri.h"
#include "ag/oyun_agi.h"
#include "altyapi/json.h"
#include "altyapi/kanca.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t cihazSayisi = 2;

// The drawn edges of a dots-and-boxes state as a peer dumped it.
int cizilen(const Json& dokum)
{
    int sayi = 0;
    const auto ozel = dokum.find("ozel");
    if (ozel == dokum.end())
        return 0;
    for (const char* ad : {"yatay", "dikey"}) {
        const auto izgara = ozel->find(ad);
        if (izgara == ozel->end())
            continue;
        for (const Json& satir : *izgara)
            sayi += static_cast<int>(std::count_if(satir.begin(), satir.end(), [](const Json& k) { return k != -1; }));
    }
    return sayi;
}

// The first free edge, horizontal ones first; false when none is left.
bool ilkBosKenar(NoktaKutuMotoru& m)
{
    for (const bool yatay : {true, false}) {
        const auto& izgara = yatay ? m.yatay() : m.dikey();
        for (std::size_t r = 0; r < izgara.size(); ++r) {
            for (std::size_t c = 0; c < izgara[r].size(); ++c) {
                if (izgara[r][c] == -1) {
                    m.cizgiYap(yatay, static_cast<int>(r), static_cast<int>(c));
                    return true;
                }
            }
        }
    }
    return false;
}

bool bekle(const std::function<bool()>& kosul, qint64 sinirMs = 60000)
{
    QElapsedTimer sure;
    sure.start();
    // Sleeps until the next event: the peers' lines and the room's timers wake it.
    while (!kosul() && sure.elapsed() < sinirMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return kosul();
}

class SurecOlcumu {
public:
    SurecOlcumu()
    {
        KancaKaydi::hepsiniSifirla();
        kesfiYerelYap();
        _sunucu.ayarlar.adres = QHostAddress(QHostAddress::LocalHost);
        _sunucu.ayarlar.port = 0;
        odaSunucusunuBagla(_servis);
        _ev.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        _oda.baslat();
    }

    ~SurecOlcumu()
    {
        _oyunuKapat();
        for (auto& es : _esler) {
            if (!es)
                continue;
            es->closeWriteChannel();  // the end of its input: the device leaves
            if (!es->waitForFinished(5000))
                es->kill();
        }
        bool durdu = false;
        _oda.durdur([&] { durdu = true; });
        bekle([&] { return durdu; }, 5000);
    }

    // The room open and both peers joined; an empty text, else what is missing.
    QString hazirla()
    {
        if (!bekle([&] { return _oda.acik() && _sunucu.port(); }))
            return QStringLiteral("the room did not open");
        const QString adres = QStringLiteral("127.0.0.1:%1").arg(*_sunucu.port());
        for (std::size_t i = 0; i < cihazSayisi; ++i) {
            auto& es = _esler[i];
            es = std::make_unique<QProcess>();
            es->setStandardErrorFile(QProcess::nullDevice());
            QObject::connect(es.get(), &QProcess::readyReadStandardOutput, es.get(), [this, i] { _oku(i); });
            es->start(test_yollari::odaEsi(), {QStringLiteral("istemci"), QStringLiteral("--adres"), adres,
                                               QStringLiteral("--ad"), QStringLiteral("Konuk %1").arg(i + 1),
                                               QStringLiteral("--oyna")});
        }
        const bool katildi = bekle([&] {
            return _ev.oyuncular.size() == 1 + cihazSayisi
                   && std::all_of(_ev.oyuncular.begin(), _ev.oyuncular.end(), [](const OyuncuRef& o) { return o->bagli; });
        });
        return katildi ? QString() : QStringLiteral("the peers did not join");
    }

    // One whole game; false when it stalled.
    bool oyna()
    {
        _oyunuKapat();
        _bitenler = 0;
        _bekleyenler.clear();
        _cizilenler.fill(0);
        _motor = std::make_unique<NoktaKutuMotoru>(AyarHaritasi{{QStringLiteral("izgara"), 7}}, _ev.oyuncular);
        _motor->carkBitir();
        QObject::connect(_motor.get(), &DegisimBildirici::degisti, _motor.get(), [this] {
            if (!_motor->bitti() && _motor->sira() == 0)
                _evHamlesi.birKez(0, [this] {
                    if (_motor && !_motor->bitti() && _motor->sira() == 0)
                        ilkBosKenar(*_motor);
                });
        });
        _evAgi.hostBaslat(*_motor);
        return bekle([&] { return _motor->bitti() && _bitenler == int(cihazSayisi); });
    }

    std::vector<double> ornekler;  // ms

private:
    struct Bekleyen {
        std::size_t alici;
        int hedef;  // edges the receiver must see
        qint64 baslangicUs;
    };

    void _oyunuKapat()
    {
        _evHamlesi.iptal();
        if (!_motor)
            return;
        _evAgi.hostKapat(true);
        _motor->dispose();
        _motor.reset();
    }

    void _oku(std::size_t i)
    {
        QProcess& es = *_esler[i];
        while (es.canReadLine()) {
            const auto olay = jsonOku(es.readLine().toStdString());
            if (olay && olay->is_object())
                _olay(i, *olay);
        }
    }

    void _olay(std::size_t i, const Json& olay)
    {
        const std::string ad = olay.value("olay", "");
        if (ad == "bitti") {
            ++_bitenler;
        } else if (ad == "durum") {
            const int n = cizilen(olay.value("dokum", Json::object()));
            const qint64 geldi = olay.value("saat_us", qint64(0));
            _cizilenler[i] = n;
            // A drawer who took a box draws again, maybe before the other
            // device read the first edge: each action waits on its own.
            std::erase_if(_bekleyenler, [&](const Bekleyen& b) {
                if (b.alici != i || n < b.hedef)
                    return false;
                ornekler.push_back(static_cast<double>(geldi - b.baslangicUs) / 1000);
                return true;
            });
        } else if (ad == "hamle") {
            // The move of the state this device showed last.
            _bekleyenler.push_back({1 - i, _cizilenler[i] + 1, olay.value("saat_us", qint64(0))});
        }
    }

    KareSunucusu _sunucu;
    YayinServisi _servis{_sunucu};
    Oturum _ev;
    OyunAgi _evAgi{_ev};
    OdaSunucusu _oda{_ev, _evAgi};
    std::unique_ptr<NoktaKutuMotoru> _motor;
    std::array<std::unique_ptr<QProcess>, cihazSayisi> _esler;
    std::array<int, cihazSayisi> _cizilenler{};
    std::vector<Bekleyen> _bekleyenler;
    int _bitenler = 0;
    Sayac _evHamlesi;
};

void BM_OdaSurecArasiGecikme(benchmark::State& durum)
{
    SurecOlcumu olcum;
    if (const QString hata = olcum.hazirla(); !hata.isEmpty()) {
        durum.SkipWithError(qPrintable(hata));
        return;
    }
    for (auto _ : durum) {
        if (!olcum.oyna()) {
            durum.SkipWithError("the game stalled");
            return;
        }
    }
    durum.counters["p50_ms"] = yuzdelik(olcum.ornekler, 0.50);
    durum.counters["p95_ms"] = yuzdelik(olcum.ornekler, 0.95);
    durum.counters["ornek"] = static_cast<double>(olcum.ornekler.size());
    durum.counters["debounce_ms"] = static_cast<double>(oda::durumGecikmesiMs);
}
BENCHMARK(BM_OdaSurecArasiGecikme)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return qtIcindeCalistir<QCoreApplication>(argc, argv);
}

// What a player waits for: from one joined player's action to the state
// that shows it arriving at ANOTHER joined device, over real WebSockets on
// loopback. The host (the real HTTP server's "/ws", the room, the bridge
// and the engine) and two room clients with their mirrors run in one
// process on the real scheduler, so the figure holds the host's 30 ms state
// debounce, both sockets and both decodes. Each iteration is a whole game of
// dots and boxes on the largest grid: seat 0 is the host's own player, who
// moves at once; seats 1 and 2 are the clients, each drawing through its
// mirror the first free edge as soon as its turn shows.
// With the argument ekran:1 the second device also shows its game on a
// 1280 × 720 window (offscreen) as the in-game page makes it, and the waits
// for the first device's actions go on to the first paint of that window
// after the state arrived: what the other player sees (target: p95 within
// 50 ms). The host and both devices share one thread here, so the window's
// paints also hold up the host and the first device, which real devices
// don't (one window only, so that no device waits for another's paint): the
// mirror's figure of ekran:0 is the clean one, and boyama_ms (from the
// state's arrival to that paint, per wait) what the screen adds to it.
// Counters: p50_ms and p95_ms of the waits to the mirror, p50_ekran_ms and
// p95_ekran_ms to the painted screen, p50_boyama_ms and p95_boyama_ms the
// part after the mirror, ornek the number of waits to the mirror and
// ekran_ornek of those to the screen, debounce_ms the host's
// state debounce within them. The mirror's should
// stay within a millisecond or so of the debounce: with Nagle's algorithm on
// the host's sockets, a state to a device that had sent nothing since the
// last one waited for that device's delayed acknowledgement (p95 about 42 ms
// here). Run on quiet cores: taskset -c 6,7 build/bin/oda_gecikme_bench
#include "qt_ana.h"
#include "yuzdelik.h"
#include "oda/yerel_kesif.h"

#include "ag/oda_istemcisi.h"
#include "ag/oda_sunucusu.h"
#include "ag/oda_sureleri.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "altyapi/kanca.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "tema/stil/tema.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

int cizilen(const NoktaGorunumu& g)
{
    int sayi = 0;
    for (const auto* izgara : {&g.yatay(), &g.dikey()}) {
        for (const auto& satir : *izgara)
            sayi += static_cast<int>(std::count_if(satir.begin(), satir.end(), [](int k) { return k != -1; }));
    }
    return sayi;
}

// The first free edge, horizontal ones first; false when none is left.
bool ilkBosKenar(NoktaGorunumu& g)
{
    for (const bool yatay : {true, false}) {
        const auto& izgara = yatay ? g.yatay() : g.dikey();
        for (std::size_t r = 0; r < izgara.size(); ++r) {
            for (std::size_t c = 0; c < izgara[r].size(); ++c) {
                if (izgara[r][c] == -1) {
                    g.cizgiYap(yatay, static_cast<int>(r), static_cast<int>(c));
                    return true;
                }
            }
        }
    }
    return false;
}

// Lies over a device's game view and is painted after it whenever any part
// of it is: tells each paint's end.
class BoyamaIsareti : public QWidget {
public:
    BoyamaIsareti(QWidget* ebeveyn, std::function<void()> boyandi)
        : QWidget(ebeveyn)
        , _boyandi(std::move(boyandi))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { _boyandi(); }

private:
    std::function<void()> _boyandi;
};

// A joined device: its session, bridge and room client, as the program has
// them, and its window with the game view.
struct Cihaz {
    Oturum oturum;
    OyunAgi agi{oturum};
    OdaIstemcisi istemci{oturum};
    QMetaObject::Connection aynaDinleme;
    QWidget pencere;
    QWidget* gorunum = nullptr;
    BoyamaIsareti* isaret = nullptr;

    Cihaz(const QString& ad, bool ekranli)
    {
        oturum.profil.ad = ad;
        agi.istemciyeBagla(istemci);
        if (!ekranli)
            return;
        pencere.resize(1280, 720);
        new QVBoxLayout(&pencere);
        pencere.show();
    }
    UzakNoktaOyunu* ayna() const { return dynamic_cast<UzakNoktaOyunu*>(agi.uzakOyun()); }

    // The view of the current mirror, or none.
    void gorunumuKur()
    {
        if (!pencere.isVisible())
            return;
        delete gorunum;
        gorunum = nullptr;
        if (UzakNoktaOyunu* a = ayna()) {
            gorunum = OyunEkrani::oyunGorunumu(*a);
            pencere.layout()->addWidget(gorunum);
        }
        isaret->setGeometry(pencere.rect());
        isaret->show();
        isaret->raise();
    }
};

class GecikmeOlcumu {
public:
    explicit GecikmeOlcumu(bool ekranli)
    {
        KancaKaydi::hepsiniSifirla();
        kesfiYerelYap();
        sunucu.ayarlar.adres = QHostAddress(QHostAddress::LocalHost);
        sunucu.ayarlar.port = 0;
        odaSunucusunuBagla(servis);
        ev.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        oda.baslat();
        for (std::size_t i = 0; i < cihazlar.size(); ++i) {
            cihazlar[i] = std::make_unique<Cihaz>(QStringLiteral("Konuk %1").arg(i + 1), ekranli && i == 1);
            Cihaz& c = *cihazlar[i];
            c.isaret = new BoyamaIsareti(&c.pencere, [this, i] { _boyandi(i); });
            // A new mirror comes with every game. This device's watch comes
            // before its view's, so a paint after it shows the state it saw.
            QObject::connect(&c.agi, &DegisimBildirici::degisti, &c.agi, [this, i] {
                Cihaz& d = *cihazlar[i];
                QObject::disconnect(d.aynaDinleme);
                if (auto* ayna = d.ayna())
                    d.aynaDinleme = QObject::connect(ayna, &DegisimBildirici::degisti, ayna, [this, i] { _aynaDegisti(i); });
                d.gorunumuKur();
            });
        }
    }
    ~GecikmeOlcumu()
    {
        _oyunuKapat();
        for (auto& c : cihazlar)
            c->istemci.ayril(true);
        bool durdu = false;
        oda.durdur([&] { durdu = true; });
        bekle([&] { return durdu; });
    }

    bool hazirla()
    {
        if (!bekle([&] { return oda.acik() && sunucu.port(); }))
            return false;
        for (auto& c : cihazlar)
            c->istemci.baglan(QStringLiteral("127.0.0.1"), *sunucu.port());
        return bekle([&] {
            return std::all_of(cihazlar.begin(), cihazlar.end(), [](const auto& c) {
                return c->istemci.durum() == OdaIstemcisi::BaglantiDurumu::bagli && c->oturum.koltuk > 0;
            }) && ev.oyuncular.size() == 1 + cihazlar.size();
        });
    }

    // One whole game; false when it stalled or a link dropped.
    bool oyna()
    {
        _oyunuKapat();
        motor = std::make_unique<NoktaKutuMotoru>(AyarHaritasi{{QStringLiteral("izgara"), 7}}, ev.oyuncular);
        motor->carkBitir();
        QObject::connect(motor.get(), &DegisimBildirici::degisti, motor.get(), [this] {
            if (!motor->bitti() && motor->sira() == 0)
                _evHamlesi.birKez(0, [this] {
                    if (motor && !motor->bitti() && motor->sira() == 0)
                        ilkBosKenar(*motor);
                });
        });
        evAgi.hostBaslat(*motor);
        return bekle([&] {
            return motor->bitti() && std::all_of(cihazlar.begin(), cihazlar.end(), [](const auto& c) {
                return c->ayna() && c->ayna()->bitti();
            });
        });
    }

    std::vector<double> ornekler;       // ms, to the mirror
    std::vector<double> ekranOrnekleri;  // ms, to the painted screen
    std::vector<double> boyamaOrnekleri;  // ms, from the mirror to the painted screen

    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    Oturum ev;
    OyunAgi evAgi{ev};
    OdaSunucusu oda{ev, evAgi};
    std::array<std::unique_ptr<Cihaz>, 2> cihazlar;
    std::unique_ptr<NoktaKutuMotoru> motor;

private:
    struct Bekleyen {
        std::size_t alici;
        int hedef;  // edges the receiver must see
        qint64 baslangic;
    };

    static bool bekle(const std::function<bool()>& kosul)
    {
        QElapsedTimer sure;
        sure.start();
        // Sleeps until the next event: the room's heartbeats wake a stalled game.
        while (!kosul() && sure.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return kosul();
    }

    void _oyunuKapat()
    {
        _evHamlesi.iptal();
        _bekleyenler.clear();
        for (auto& b : _boyaBekleyenler)
            b.clear();
        for (auto& c : _hamleSonrasi)
            c = -1;
        if (!motor)
            return;
        evAgi.hostKapat(true);
        motor->dispose();
        motor.reset();
    }

    void _aynaDegisti(std::size_t i)
    {
        Cihaz& c = *cihazlar[i];
        UzakNoktaOyunu* ayna = c.ayna();
        if (!ayna)
            return;
        const int n = cizilen(*ayna);
        // A drawer who took a box draws again, maybe before the other device
        // read the first edge: each action waits on its own.
        std::erase_if(_bekleyenler, [&](const Bekleyen& b) {
            if (b.alici != i || n < b.hedef)
                return false;
            ornekler.push_back(static_cast<double>(_saat.nsecsElapsed() - b.baslangic) / 1e6);
            if (c.pencere.isVisible())
                _boyaBekleyenler[i].push_back({b.baslangic, _saat.nsecsElapsed()});
            return true;
        });
        // One action per state that shows the turn: the mirror may notify
        // again before the host answered.
        if (ayna->bitti() || ayna->carkAktif() || !ayna->benimSiram() || _hamleSonrasi[i] == n)
            return;
        _hamleSonrasi[i] = n;
        const qint64 simdi = _saat.nsecsElapsed();
        if (ilkBosKenar(*ayna))
            _bekleyenler.push_back({1 - i, n + 1, simdi});
    }

    // The first paint of a device's window after its mirror showed an action.
    void _boyandi(std::size_t i)
    {
        const qint64 simdi = _saat.nsecsElapsed();
        for (const auto& [baslangic, aynada] : _boyaBekleyenler[i]) {
            ekranOrnekleri.push_back(static_cast<double>(simdi - baslangic) / 1e6);
            boyamaOrnekleri.push_back(static_cast<double>(simdi - aynada) / 1e6);
        }
        _boyaBekleyenler[i].clear();
    }

    QElapsedTimer _saat = [] {
        QElapsedTimer s;
        s.start();
        return s;
    }();
    Sayac _evHamlesi;
    std::vector<Bekleyen> _bekleyenler;
    // Per device, the start of each action its mirror showed and its window
    // has not painted yet, with the moment the mirror showed it.
    std::array<std::vector<std::pair<qint64, qint64>>, 2> _boyaBekleyenler;
    std::array<int, 2> _hamleSonrasi{-1, -1};
};

void BM_OdaUctanUcaGecikme(benchmark::State& state)
{
    GecikmeOlcumu olcum(state.range(0) != 0);
    if (!olcum.hazirla()) {
        state.SkipWithError("the clients did not join");
        return;
    }
    for (auto _ : state) {
        if (!olcum.oyna()) {
            state.SkipWithError("the game stalled");
            return;
        }
    }
    state.counters["p50_ms"] = yuzdelik(olcum.ornekler, 0.50);
    state.counters["p95_ms"] = yuzdelik(olcum.ornekler, 0.95);
    if (state.range(0) != 0) {
        state.counters["p50_ekran_ms"] = yuzdelik(olcum.ekranOrnekleri, 0.50);
        state.counters["p95_ekran_ms"] = yuzdelik(olcum.ekranOrnekleri, 0.95);
        state.counters["p50_boyama_ms"] = yuzdelik(olcum.boyamaOrnekleri, 0.50);
        state.counters["p95_boyama_ms"] = yuzdelik(olcum.boyamaOrnekleri, 0.95);
        state.counters["ekran_ornek"] = static_cast<double>(olcum.ekranOrnekleri.size());
    }
    state.counters["ornek"] = static_cast<double>(olcum.ornekler.size());
    state.counters["debounce_ms"] = static_cast<double>(oda::durumGecikmesiMs);
}
BENCHMARK(BM_OdaUctanUcaGecikme)->ArgName("ekran")->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return qtIcindeCalistir<QApplication>(argc, argv, [] { tema::kur(*qApp); });
}

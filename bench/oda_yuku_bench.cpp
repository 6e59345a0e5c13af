// A full evening's load on the host: the program's window (offscreen) with
// its room page and in-game page, the room host behind the real HTTP server,
// the TV frame producer, seven joined devices as processes of their own (the
// room test peer, each playing through its mirror and acting at once
// whenever its seat may, faster than any person) and four viewers of the TV
// page's picture stream (curl reading "/tv-akis.mjpg"). The host's own seat
// is played the same way on its engine. The game is snakes and ladders with
// eight seats, ten of them, a new one as soon as one ends. The host starts
// as a new user's first run: a fresh profile.
// Counters: the host process's resident memory at its peak in the first game
// and in the tenth (VmHWM, reset at each game's start; target 100 MB in the
// tenth), the largest peak of any game, the growth of the peak per game from
// the second to the tenth (target none: the noise is about a megabyte), the
// resident memory at the end (VmRSS), and the CPU over the play (user +
// system seconds per wall second, 1 = one core busy; target one core).
// bosluk_ms is the UI thread's longest wait across the first game's start
// and its first 5 s (a 5 ms timer's longest interval: everything the room,
// the HTTP server and the TV wait for; target 50 ms), bosluk_lobi_ms the same
// over the 5 s before it, in the lobby with the viewers watching: the floor
// that the machine's other work sets. Run it on cores no build uses:
//   taskset -c 4-7 build/bin/oda_yuku_bench
#include "test_yollari.h"
#include "bellek.h"
#include "qt_ana.h"
#include "oda/hamle_secici.h"
#include "oda/yerel_kesif.h"

#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "altyapi/rastgele.h"
#include "altyapi/tercihler.h"
#include "ekranlar/kabuk/kovirta_app.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/gezgin.h"
#include "tv/tv_kare_uretici.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString oyunId = QStringLiteral("yilan_merdiven");
constexpr int konukSayisi = 7;
constexpr int izleyiciSayisi = 4;
constexpr int oyunSayisi = 10;
constexpr qint64 sinirMs = 15 * 60 * 1000;
constexpr qint64 ilkBaslatMs = 5000;
constexpr double rssHedefMb = 100;
constexpr double boslukHedefMs = 50;

// The longest interval between the ticks of a 5 ms timer on the UI thread
// while it lives: how long the event loop was held at most. Every wait over
// 50 ms is printed with its end's time since the start.
class BoslukOlcer {
public:
    BoslukOlcer()
    {
        _sayac.setTimerType(Qt::PreciseTimer);
        QObject::connect(&_sayac, &QTimer::timeout, [this] {
            const qint64 bosluk = _son.restart();
            if (bosluk > 50)
                std::fprintf(stderr, "bosluk %lld ms, %lld ms sonra\n", bosluk, _bas.elapsed());
            _enUzunMs = std::max(_enUzunMs, bosluk);
        });
        _bas.start();
        _son.start();
        _sayac.start(5);
    }
    qint64 enUzunMs() const { return std::max(_enUzunMs, _son.elapsed()); }

private:
    QTimer _sayac;
    QElapsedTimer _bas, _son;
    qint64 _enUzunMs = 0;
};

double cpuSaniye()
{
    rusage k{};
    getrusage(RUSAGE_SELF, &k);
    const auto sn = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return sn(k.ru_utime) + sn(k.ru_stime);
}

// Runs the event loop, sleeping between events (the timed processEvents
// would spin and count as the host's CPU), until kosul holds or the limit.
bool bekle(const std::function<bool()>& kosul, qint64 sinirMs = 60000)
{
    QTimer uyandirici;
    uyandirici.start(100);
    QElapsedTimer sure;
    sure.start();
    while (!kosul() && sure.elapsed() < sinirMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return kosul();
}

class Aksam {
public:
    Aksam()
    {
        Tercihler::ben().dosyaKullan(_klasor.filePath(QStringLiteral("tercihler.ini")));
        // A player who has made a character and has read this game's rules.
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        Tercihler::ben().yaz(QStringLiteral("kural_gizle_") + oyunId, true);
        kesfiYerelYap();
        KareSunucusu& sunucu = YayinServisi::ben().kareSunucusu;
        sunucu.ayarlar.adres = QHostAddress(QHostAddress::LocalHost);
        sunucu.ayarlar.port = 0;
        odaSunucusunuBagla(YayinServisi::ben());
        tvUreticisiniBagla();
        _pencere.show();
        Oturum::ben().profil.ad = QStringLiteral("Ev");
        Oturum::ben().odaAc();
        _pencere.gezgin()->itele(new OdaEkrani);
    }

    ~Aksam()
    {
        for (auto& izleyici : _izleyiciler)
            izleyici->kill();
        for (auto& konuk : _konuklar)
            konuk->closeWriteChannel();  // the end of its input: the device leaves
        for (auto& surec : _izleyiciler)
            surec->waitForFinished(5000);
        for (auto& surec : _konuklar) {
            if (!surec->waitForFinished(5000))
                surec->kill();
        }
        _pencere.gezgin()->ilkeKadarCikar();
        bekle([] { return !OdaSunucusu::ben().acik(); }, 5000);
    }

    // The room open, the devices joined and the viewers watching; an empty
    // text when all is ready, else what is missing.
    QString hazirla()
    {
        if (!bekle([] { return OdaSunucusu::ben().acik() && YayinServisi::ben().kareSunucusu.port(); }))
            return QStringLiteral("the room did not open");
        const QString adres = QStringLiteral("127.0.0.1:%1").arg(*YayinServisi::ben().kareSunucusu.port());
        // One device at a time: seven sockets from one address, not joined
        // yet, are more than the room keeps for an address, and a busy
        // host turned some away.
        for (int i = 0; i < konukSayisi; ++i) {
            auto& surec = _konuklar.emplace_back(std::make_unique<QProcess>());
            surec->setStandardOutputFile(QProcess::nullDevice());
            surec->setStandardErrorFile(QProcess::nullDevice());
            surec->start(test_yollari::odaEsi(), {QStringLiteral("istemci"), QStringLiteral("--adres"), adres,
                                                   QStringLiteral("--ad"), QStringLiteral("Konuk %1").arg(i + 1),
                                                   QStringLiteral("--oyna")});
            if (!bekle([i] {
                    const OyuncuListesi& o = Oturum::ben().oyuncular;
                    return o.size() == std::size_t(i) + 2
                           && std::all_of(o.begin(), o.end(), [](const OyuncuRef& k) { return k->bagli; });
                }))
                return QStringLiteral("the devices did not join");
        }
        for (int i = 0; i < izleyiciSayisi; ++i) {
            auto& surec = _izleyiciler.emplace_back(std::make_unique<QProcess>());
            surec->setStandardOutputFile(QProcess::nullDevice());
            surec->start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-N"), QStringLiteral("-o"),
                                                  QStringLiteral("/dev/null"),
                                                  QStringLiteral("http://%1/tv-akis.mjpg").arg(adres)});
        }
        if (!bekle([] { return YayinServisi::ben().kareSunucusu.mjpegIstemciSayisi() == izleyiciSayisi; }))
            return QStringLiteral("the TV viewers did not connect");
        return {};
    }

    // A new game on the host's in-game page, the last one's page gone first.
    bool oyunBaslat()
    {
        Gezgin* gezgin = _pencere.gezgin();
        if (_oyunSayfasi) {
            gezgin->cikar();
            // The page goes now, as the program's event loop deletes it at
            // its next turn: let go outside any event's delivery, with no
            // event loop running, it would wait for one this benchmark never
            // starts, and every finished game would stay in memory.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Oturum::ben().oyunSec(*oyun_tanimlari::oyunBul(oyunId));
        _oyunSayfasi = new OyunEkrani;
        gezgin->itele(_oyunSayfasi);
        if (!bekle([] { return OyunAgi::ben().motor() != nullptr && !OyunAgi::ben().motor()->bitti(); }))
            return false;
        OyunMotoru* motor = OyunAgi::ben().motor();
        ++oyunlar;
        // The host's own seat, played as its devices play theirs.
        motor->dinle(motor, [this, motor] {
            _evHamlesi.birKez(0, [this, motor = QPointer<OyunMotoru>(motor)] {
                if (motor && !motor->bitti())
                    hamle_secici::hamleYap(oyunId, *motor, 0, _rastgele);
            });
        });
        return true;
    }

    bool oyunBitti() const
    {
        const OyunMotoru* motor = OyunAgi::ben().motor();
        return !motor || motor->bitti();
    }

    int oyunlar = 0;

private:
    QTemporaryDir _klasor;
    KovirtaApp _pencere;
    QPointer<OyunEkrani> _oyunSayfasi;
    std::vector<std::unique_ptr<QProcess>> _konuklar;
    std::vector<std::unique_ptr<QProcess>> _izleyiciler;
    Sayac _evHamlesi;
    Rastgele _rastgele;
};

void BM_OdaYuku(benchmark::State& durum)
{
    Aksam aksam;
    if (const QString hata = aksam.hazirla(); !hata.isEmpty()) {
        durum.SkipWithError(qPrintable(hata));
        return;
    }
    for (auto _ : durum) {
        qint64 lobiBoslugu = 0;
        {
            BoslukOlcer olcer;
            QElapsedTimer lobi;
            lobi.start();
            bekle([&] { return lobi.elapsed() >= ilkBaslatMs; });
            lobiBoslugu = olcer.enUzunMs();
        }
        const qint64 kareBasi = TvKareUretici::ben().cizilenKare();
        const double cpuBasi = cpuSaniye();
        QElapsedTimer duvar;
        duvar.start();
        std::vector<double> tepeler;  // each finished game's peak
        int enAzIzleyici = izleyiciSayisi;
        qint64 bosluk = 0;
        {
            BoslukOlcer olcer;
            tepeyiSifirla();
            if (!aksam.oyunBaslat()) {
                durum.SkipWithError("the game did not start");
                return;
            }
            bekle([&] { return duvar.elapsed() >= ilkBaslatMs; });
            bosluk = olcer.enUzunMs();
        }
        bool basladi = true;
        bekle([&] {
            if (static_cast<int>(tepeler.size()) == oyunSayisi)
                return true;
            enAzIzleyici = std::min(enAzIzleyici, YayinServisi::ben().kareSunucusu.mjpegIstemciSayisi());
            if (aksam.oyunBitti()) {
                tepeler.push_back(bellekMb("VmHWM"));
                if (static_cast<int>(tepeler.size()) == oyunSayisi)
                    return true;
                tepeyiSifirla();
                basladi = aksam.oyunBaslat();
            }
            return !basladi;
        }, sinirMs);
        if (static_cast<int>(tepeler.size()) < oyunSayisi) {
            durum.SkipWithError("ten games did not finish");
            return;
        }
        const double sn = static_cast<double>(duvar.elapsed()) / 1000;
        durum.SetIterationTime(sn);
        durum.counters["bosluk_ms"] = static_cast<double>(bosluk);
        durum.counters["bosluk_lobi_ms"] = static_cast<double>(lobiBoslugu);
        durum.counters["bosluk_hedef_ms"] = boslukHedefMs;
        durum.counters["cpu_cekirdek"] = (cpuSaniye() - cpuBasi) / sn;
        durum.counters["rss_tepe_ilk_mb"] = tepeler.front();
        durum.counters["rss_tepe_onuncu_mb"] = tepeler.back();
        durum.counters["rss_tepe_en_cok_mb"] = *std::max_element(tepeler.begin(), tepeler.end());
        durum.counters["rss_artis_mb_oyun"] = (tepeler.back() - tepeler[1]) / (oyunSayisi - 2);
        durum.counters["rss_son_mb"] = bellekMb("VmRSS");
        durum.counters["tv_kare_s"] = static_cast<double>(TvKareUretici::ben().cizilenKare() - kareBasi) / sn;
        durum.counters["oyun"] = aksam.oyunlar;
        durum.counters["en_az_izleyici"] = enAzIzleyici;
        durum.counters["rss_hedef_mb"] = rssHedefMb;
        for (std::size_t i = 0; i < tepeler.size(); ++i)
            std::fprintf(stderr, "oyun %zu: tepe %.1f MB\n", i + 1, tepeler[i]);
    }
}
BENCHMARK(BM_OdaYuku)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return qtIcindeCalistir<QApplication>(argc, argv);
}

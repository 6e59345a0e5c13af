// Every game of the catalogue across three processes: a host with a password
// and two joined devices, one by address and password, one by a room link
// whose first address refuses. The devices act only through their mirrors;
// every state a device applied must show what the host's engine showed when
// it sent that state. The processes run in a network namespace of the test's
// own, where loopback carries the private addresses a room link needs.
#include "oda_esi_sureci.h"

#include "altyapi/json.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sched.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The peers run time this many times faster; slower under the sanitizers,
// which slow every process down. A connection's opening then has 250 ms
// (500 ms) and a silent device is dropped after 750 ms (1.5 s): no faster,
// or a machine whose cores are all busy drops devices that can't come back
// in time.
#ifdef KOVIRTA_SANITIZE_DERLEMESI
constexpr int olcek = 10;
#else
constexpr int olcek = 20;
#endif
const QString hostAdresi = QStringLiteral("10.201.0.1");
// On loopback too, but nothing listens there: a link's first address that refuses.
const QString reddedenAdres = QStringLiteral("10.201.0.2");

bool komut(const QString& program, const QStringList& argumanlar)
{
    QProcess p;
    p.start(program, argumanlar);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The test process and every peer it starts live in a fresh network
// namespace: nothing reaches the machine's network.
bool adAlaniKur()
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const QString ip = QStringLiteral("ip");
    return komut(ip, {"link", "set", "lo", "up"}) && komut(ip, {"addr", "add", hostAdresi + "/32", "dev", "lo"})
        && komut(ip, {"addr", "add", reddedenAdres + "/32", "dev", "lo"});
}

// A peer's log goes to a file named after it; any line it writes that is no
// event fails the test.
struct Es : OdaEsiSureci {
    Es(const QString& ad, const QStringList& argumanlar)
        : OdaEsiSureci(argumanlar, {ad, QStringLiteral("oda_esi_%1.log").arg(ad), true})
    {
    }
};

// A joined device, started again until it has joined. At this time scale its
// first connection's few hundred milliseconds can run out on a busy machine,
// as a phone's can on a slow network; a person then simply tries again.
std::unique_ptr<Es> katilan(const QString& ad, const QStringList& argumanlar)
{
    for (int deneme = 0; deneme < 3; ++deneme) {
        auto es = std::make_unique<Es>(ad, argumanlar);
        if (es->bekle("katildi", 60000) >= 0)
            return es;
    }
    return nullptr;
}

TEST(OdaCaprazSurec, EveryGameReachesItsEndOnAHostAndTwoJoinedDevices)
{
    if (!adAlaniKur())
        GTEST_SKIP() << "a network namespace could not be made (needs root and iproute2)";
    const QString sifre = QStringLiteral("gizli");
    const QString olcekMetni = QString::number(olcek);

    Es host(QStringLiteral("host"), {"sunucu", "--dinle", hostAdresi, "--sifre", sifre, "--ad", "Ev", "--olcek",
                                     olcekMetni, "--tohum", "11"});
    const int acildi = host.bekle("acildi", 60000);
    ASSERT_GE(acildi, 0) << "the host did not open its room";
    const int port = host.olaylar()[static_cast<std::size_t>(acildi)]["port"].get<int>();
    QString baglanti = *jsonMetin(host.olaylar()[static_cast<std::size_t>(acildi)]["baglanti"]);
    // The link as a device would read it, with a first address that refuses.
    baglanti.replace(QRegularExpression(QStringLiteral("h=[^&]*")),
                     QStringLiteral("h=") + reddedenAdres + QStringLiteral("%2C") + hostAdresi);

    const auto birSureci = katilan(QStringLiteral("bir"),
                                   {"istemci", "--adres", QStringLiteral("%1:%2").arg(hostAdresi).arg(port), "--sifre",
                                    sifre, "--ad", "Bir", "--olcek", olcekMetni, "--oyna", "--tohum", "12"});
    ASSERT_TRUE(birSureci) << "the device joining by address did not join";
    const auto ikiSureci = katilan(QStringLiteral("iki"), {"istemci", "--baglanti", baglanti, "--sifre", sifre, "--ad",
                                                           "Iki", "--olcek", olcekMetni, "--oyna", "--tohum", "13"});
    ASSERT_TRUE(ikiSureci) << "the device joining by link did not join";
    Es& bir = *birSureci;
    Es& iki = *ikiSureci;
    // It tried the refusing address first.
    const auto ikiBaglanti = iki.olaylar("baglanti");
    ASSERT_GE(ikiBaglanti.size(), 3u);
    EXPECT_EQ(ikiBaglanti.front()["durum"], "baglaniyor");
    EXPECT_EQ(ikiBaglanti[1]["durum"], "koptu");
    EXPECT_EQ(ikiBaglanti.back()["durum"], "bagli");

    host.yaz(QStringLiteral("bot"));
    ASSERT_GE(host.bekle([](const Json& o) { return o["olay"] == "lobi" && o["oyuncular"].size() == 4; }, 60000), 0);

    struct Ozet {
        QString oyun;
        std::size_t durumlar = 0;
        int kabulBir = 0, kabulIki = 0, hamleHost = 0;
        qint64 ms = 0;
        std::string sonuc;
    };
    std::vector<Ozet> ozetler;
    int ikiKisilik = 0;
    std::size_t beklenen = 0;
    for (std::size_t sira = 0; sira < oyun_tanimlari::oyunlar().size(); ++sira) {
        const OyunTanimi& oyun = oyun_tanimlari::oyunlar()[sira];
#ifdef KOVIRTA_SANITIZE_DERLEMESI
        // Under the sanitizers every fourth game.
        if (sira % 4 != 0)
            continue;
#endif
        ++beklenen;
        SCOPED_TRACE(oyun.id.toStdString());
        // Every seat that the game takes; a two-player game seats the host
        // and one device in turn while the other device watches.
        QString koltuklar;
        const Es* izleyen = nullptr;
        if (oyun.oyuncuSayisiUygun(4)) {
            koltuklar = QString();
        } else if (oyun.oyuncuSayisiUygun(3)) {
            koltuklar = QStringLiteral(" 0 1 2");
        } else {
            const int oynayan = 1 + ikiKisilik++ % 2;
            koltuklar = QStringLiteral(" 0 %1").arg(oynayan);
            izleyen = oynayan == 1 ? &iki : &bir;
        }
        const std::size_t h0 = host.sayi(), b0 = bir.sayi(), i0 = iki.sayi();
        QElapsedTimer kronometre;
        kronometre.start();
        host.yaz(QStringLiteral("oyun ") + oyun.id + koltuklar);
        const Json id = oyun.id;
        const auto bitti = [&](const Json& o) { return o["olay"] == "bitti" && o["oyun"] == id; };
        const auto hata = [&](const Json& o) { return o["olay"] == "hata"; };
        ASSERT_LT(host.bekle(hata, 0, h0), 0) << jsonYaz(host.olaylar()[static_cast<std::size_t>(host.bekle(hata, 0, h0))]);
        ASSERT_GE(host.bekle(bitti, 600000, h0), 0) << "the host's game did not end";
        ASSERT_GE(bir.bekle(bitti, 60000, b0), 0) << "the game did not end on the device joined by address";
        ASSERT_GE(iki.bekle(bitti, 60000, i0), 0) << "the game did not end on the device joined by link";

        // Every state a device applied is one the host sent, showing the same.
        std::map<std::string, Json> hostDurumlari;
        for (const Json& o : host.olaylar("durum", h0))
            hostDurumlari[o["ozet"].get<std::string>()] = o["dokum"];
        for (const Es* es : {&bir, &iki}) {
            const auto durumlar = es->olaylar("durum", es == &bir ? b0 : i0);
            EXPECT_GT(durumlar.size(), 1u);
            ASSERT_NO_FATAL_FAILURE(durumlarHostunkiyleAyni(hostDurumlari, durumlar));
        }
        // A device outside the game watches: it follows every state and sends nothing.
        if (izleyen) {
            EXPECT_TRUE(izleyen->olaylar("hamle", izleyen == &bir ? b0 : i0).empty());
        }
        // Accepted: sent, less the refusals the host answered.
        const auto kabul = [&](const Es& es, std::size_t den) {
            return static_cast<int>(es.olaylar("hamle", den).size()) - static_cast<int>(es.olaylar("hata", den).size());
        };
        ozetler.push_back({oyun.id, hostDurumlari.size(), kabul(bir, b0), kabul(iki, i0),
                           static_cast<int>(host.olaylar("hamle", h0).size()), kronometre.elapsed(),
                           host.olaylar("durum", h0).back()["dokum"]["mesaj"].get<std::string>()});
    }

    std::printf("%-16s %8s %8s %8s %8s %8s  %s\n", "oyun", "durum", "host", "bir", "iki", "sn", "sonuç");
    for (const Ozet& o : ozetler)
        std::printf("%-16s %8zu %8d %8d %8d %8.1f  %s\n", qPrintable(o.oyun), o.durumlar, o.hamleHost, o.kabulBir,
                    o.kabulIki, static_cast<double>(o.ms) / 1000.0, o.sonuc.c_str());
    EXPECT_EQ(ozetler.size(), beklenen);
    // The devices played: most of their games moved on their actions.
    int birToplam = 0, ikiToplam = 0;
    for (const Ozet& o : ozetler) {
        birToplam += o.kabulBir;
        ikiToplam += o.kabulIki;
    }
    EXPECT_GT(birToplam, static_cast<int>(beklenen) * 2);
    EXPECT_GT(ikiToplam, static_cast<int>(beklenen) * 2);

    bir.yaz(QStringLiteral("ayril"));
    iki.yaz(QStringLiteral("ayril"));
    EXPECT_EQ(bir.bitir(10000), "");
    EXPECT_EQ(iki.bitir(10000), "");
    host.yaz(QStringLiteral("kapat"));
    EXPECT_GE(host.bekle("kapandi", 10000), 0);
    EXPECT_EQ(host.bitir(10000), "");
}

}  // namespace

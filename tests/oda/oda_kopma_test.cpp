// A room across processes (the room test peer as host and as joined
// devices, on a scaled clock) whose links break: a joined device cut off in
// the middle of a game comes back to its seat and the game plays on to its
// end; a host that dies is given up after the rejoin window, a host that
// closes the room is left at once.
#include "ag/olay_dongusu.h"
#include "baglanti_kesme.h"
#include "oda_esi_sureci.h"
#include "ag/oda_sureleri.h"
#include "altyapi/json.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// How much faster than the wall clock the peers run: a 30 s window is 6 s
// (10 s under the sanitizers). A peer frozen by a busy machine for longer
// than a scaled room deadline is dropped as a phone would be, so the scale
// stays where such stalls are rare; every wait is a hang guard.
#ifdef KOVIRTA_SANITIZE_DERLEMESI
constexpr int olcek = 3;
#else
constexpr int olcek = 5;
#endif
constexpr int sinirMs = 120000;

using Es = OdaEsiSureci;
using namespace baglanti_kesme;

// The connection states a joined device went through, from the bas-th event on.
std::vector<std::string> durumlar(const Es& es, std::size_t bas = 0)
{
    std::vector<std::string> liste;
    for (const Json& o : es.olaylar("baglanti", bas))
        liste.push_back(o["durum"].get<std::string>());
    return liste;
}

std::unique_ptr<Es> sunucuAc(int k, quint16& port)
{
    auto ev = std::make_unique<Es>(QStringList{QStringLiteral("sunucu"), QStringLiteral("--olcek"), QString::number(k),
                                               QStringLiteral("--tohum"), QStringLiteral("11")});
    if (!bekle([&] { return ev->son("acildi").has_value() || !ev->calisiyor(); }, sinirMs) || !ev->son("acildi"))
        return nullptr;
    port = static_cast<quint16>((*ev->son("acildi"))["port"].get<int>());
    return ev;
}

// A device that has joined; none when three tries did not.
std::unique_ptr<Es> istemciAc(quint16 port, const QString& ad, int k, bool oyna, int tohum)
{
    QStringList argumanlar{QStringLiteral("istemci"), QStringLiteral("--adres"), QStringLiteral("127.0.0.1:%1").arg(port),
                           QStringLiteral("--ad"), ad, QStringLiteral("--olcek"), QString::number(k),
                           QStringLiteral("--tohum"), QString::number(tohum)};
    if (oyna)
        argumanlar << QStringLiteral("--oyna");
    return katilanEs(argumanlar);
}

std::string sonDurum(const Es& es)
{
    const auto d = durumlar(es);
    return d.empty() ? std::string() : d.back();
}

bool baglandi(const Es& es)
{
    return sonDurum(es) == "bagli";
}

std::optional<Json> lobidekiOyuncu(const Es& es, const QString& ad)
{
    const auto lobi = es.son("lobi");
    if (!lobi)
        return std::nullopt;
    for (const Json& o : (*lobi)["oyuncular"]) {
        if (o["ad"] == ad.toStdString())
            return o;
    }
    return std::nullopt;
}

class OdaKopmasi : public ::testing::TestWithParam<Kesme> {};

// Host and two joined devices play dots and boxes; one device is cut off
// right after the game started and must come back to the same seat, with
// the game going on to its end and every device ending on the host's
// last state.
TEST_P(OdaKopmasi, ADeviceCutOffMidGameRejoinsItsSeatAndTheGameEnds)
{
    if (GetParam() == Kesme::soketKes && !soketKesilebilir())
        GTEST_SKIP() << "killing a socket with ss -K needs root and iproute2";
    quint16 port = 0;
    const auto ev = sunucuAc(olcek, port);
    ASSERT_TRUE(ev);
    const auto ada = istemciAc(port, QStringLiteral("Ada"), olcek, true, 12);
    const auto bora = istemciAc(port, QStringLiteral("Bora"), olcek, true, 13);
    ASSERT_TRUE(ada && bora) << ev->dokum();
    ASSERT_TRUE(bekle([&] {
        const auto lobi = ev->son("lobi");
        return baglandi(*ada) && baglandi(*bora) && lobi && (*lobi)["oyuncular"].size() == 3u;
    }, sinirMs)) << ev->dokum() << ada->dokum();
    const int koltuk = (*ada->son("katildi"))["koltuk"].get<int>();

    ev->yaz(QStringLiteral("oyun nokta_kutu"));
    ASSERT_TRUE(bekle([&] { return !ada->olaylar("durum").empty(); }, sinirMs)) << ada->dokum();
    const std::size_t kesik = ada->sayi();
    if (GetParam() == Kesme::durdur) {
        // Frozen until the host has dropped it for its silence.
        ada->sinyal(SIGSTOP);
        EXPECT_TRUE(bekle([&] {
            const auto o = lobidekiOyuncu(*ev, QStringLiteral("Ada"));
            return o && (*o)["bagli"] == false;
        }, sinirMs)) << ev->dokum();
        ada->sinyal(SIGCONT);
    } else {
        // The kernel's socket killed, as a dropped Wi-Fi link ends it: both
        // ends get an error, nothing more.
        const auto kesildi = soketiKes(ada->pid(), port);
        ASSERT_TRUE(kesildi.has_value()) << "no connection of the device to the host";
        if (!*kesildi)
            GTEST_SKIP() << "this kernel can't destroy sockets (ss -K)";
    }
    EXPECT_TRUE(ev->son("bitti") == std::nullopt) << "the game ended before the cut";

    ASSERT_TRUE(bekle([&] {
        const auto d = durumlar(*ada, kesik);
        return d.size() >= 2u && d.back() == "bagli";
    }, sinirMs)) << ada->dokum() << ev->dokum();
    EXPECT_EQ(durumlar(*ada, kesik), (std::vector<std::string>{"yenidenBaglaniyor", "bagli"}));
    for (const Json& katildi : ada->olaylar("katildi"))
        EXPECT_EQ(katildi["koltuk"], koltuk);

    ASSERT_TRUE(bekle([&] { return ev->son("bitti") && ada->son("bitti") && bora->son("bitti"); }, sinirMs))
        << ev->dokum() << ada->dokum() << bora->dokum();
    // The last state each device applied is the host's last one, word for word.
    ASSERT_TRUE(bekle([&] {
        const Json sonOzet = (*ev->son("durum"))["ozet"];
        return (*ada->son("durum"))["ozet"] == sonOzet && (*bora->son("durum"))["ozet"] == sonOzet;
    }, sinirMs)) << ev->dokum() << ada->dokum() << bora->dokum();
    // Every state a device applied, the one it got on its return included,
    // is one the host told it sent.
    std::set<std::string> gonderilen;
    for (const Json& o : ev->olaylar("durum"))
        gonderilen.insert(o["ozet"].get<std::string>());
    for (const Es* es : {ada.get(), bora.get()}) {
        for (const Json& o : es->olaylar("durum"))
            EXPECT_TRUE(gonderilen.contains(o["ozet"].get<std::string>())) << jsonYaz(o).substr(0, 300);
    }
    const auto oyuncu = lobidekiOyuncu(*ev, QStringLiteral("Ada"));
    ASSERT_TRUE(oyuncu);
    EXPECT_EQ((*oyuncu)["koltuk"], koltuk);
    EXPECT_EQ((*oyuncu)["bagli"], true);
    EXPECT_EQ(durumlar(*bora), (std::vector<std::string>{"baglaniyor", "bagli"}));

    ev->yaz(QStringLiteral("kapat"));
    EXPECT_TRUE(bekle([&] { return !ev->calisiyor(); }, sinirMs));
}

INSTANTIATE_TEST_SUITE_P(Kesmeler, OdaKopmasi, ::testing::Values(Kesme::durdur, Kesme::soketKes),
                         [](const auto& bilgi) { return kesmeAdi(bilgi.param); });

// A host that dies leaves its devices trying to rejoin: each says the room
// is lost at the first rejoin tick past the window, never before it.
TEST(OdaKaybi, AfterAHostCrashTheDevicesGiveUpWhenTheRejoinWindowHasPassed)
{
    quint16 port = 0;
    const auto ev = sunucuAc(olcek, port);
    ASSERT_TRUE(ev);
    std::vector<std::unique_ptr<Es>> cihazlar;
    cihazlar.push_back(istemciAc(port, QStringLiteral("Ada"), olcek, false, 21));
    cihazlar.push_back(istemciAc(port, QStringLiteral("Bora"), olcek, false, 22));
    ASSERT_TRUE(cihazlar[0] && cihazlar[1]) << ev->dokum();
    ASSERT_TRUE(bekle([&] { return baglandi(*cihazlar[0]) && baglandi(*cihazlar[1]); }, sinirMs));

    ev->sinyal(SIGKILL);
    for (const auto& c : cihazlar) {
        ASSERT_TRUE(bekle([&] { return sonDurum(*c) == "koptu"; }, sinirMs)) << c->dokum();
        const auto olaylar = c->olaylar("baglanti");
        EXPECT_EQ(durumlar(*c), (std::vector<std::string>{"baglaniyor", "bagli", "yenidenBaglaniyor", "koptu"}));
        const Json& kopma = olaylar[olaylar.size() - 2];
        const Json& kayip = olaylar.back();
        EXPECT_EQ(kayip["mesaj"], "Odaya geri dönülemedi.");
        // The drop is the last message: the dead host's socket ends at once.
        const qint64 sure = kayip["ms"].get<qint64>() - kopma["ms"].get<qint64>();
        RecordProperty("kayip_ms", std::to_string(sure));
        EXPECT_GT(sure, oda::geriDonusSiniriMs);
        // At the first rejoin tick past the window: never as late as a second.
        EXPECT_LT(sure, oda::geriDonusSiniriMs + 2 * oda::yenidenAraligiMs);
    }
}

// A host that closes its room tells its devices, which leave at once:
// no rejoin is tried.
TEST(OdaKaybi, AfterAHostClosesTheRoomTheDevicesLeaveAtOnce)
{
    quint16 port = 0;
    const auto ev = sunucuAc(1, port);
    ASSERT_TRUE(ev);
    std::vector<std::unique_ptr<Es>> cihazlar;
    cihazlar.push_back(istemciAc(port, QStringLiteral("Ada"), 1, false, 31));
    cihazlar.push_back(istemciAc(port, QStringLiteral("Bora"), 1, false, 32));
    ASSERT_TRUE(cihazlar[0] && cihazlar[1]) << ev->dokum();
    ASSERT_TRUE(bekle([&] { return baglandi(*cihazlar[0]) && baglandi(*cihazlar[1]); }, sinirMs));

    ev->yaz(QStringLiteral("kapat"));
    ASSERT_TRUE(bekle([&] { return !ev->calisiyor(); }, sinirMs)) << ev->dokum();
    EXPECT_EQ(ev->cikisKodu(), 0);
    EXPECT_TRUE(ev->son("kapandi"));
    for (const auto& c : cihazlar) {
        ASSERT_TRUE(bekle([&] { return sonDurum(*c) == "koptu"; }, sinirMs)) << c->dokum();
        EXPECT_EQ(durumlar(*c), (std::vector<std::string>{"baglaniyor", "bagli", "koptu"}));
        const auto olaylar = c->olaylar("baglanti");
        // Told by the host, and no rejoin was tried (none appears in the
        // states above), however long the machine took to get here.
        EXPECT_EQ(olaylar.back()["mesaj"], "Oda sahibi odayı kapattı.");
    }
}

}  // namespace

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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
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

// A device that has joined; none when three tries did not. ekran: with the
// program's screens, acting by taps on them.
std::unique_ptr<Es> istemciAc(quint16 port, const QString& ad, int k, bool oyna, int tohum, bool ekran = false)
{
    QStringList argumanlar{QStringLiteral("istemci"), QStringLiteral("--adres"), QStringLiteral("127.0.0.1:%1").arg(port),
                           QStringLiteral("--ad"), ad, QStringLiteral("--olcek"), QString::number(k),
                           QStringLiteral("--tohum"), QString::number(tohum)};
    if (oyna)
        argumanlar << QStringLiteral("--oyna");
    if (ekran)
        argumanlar << QStringLiteral("--ekran");
    OdaEsiSecenekleri secenekler;
    secenekler.ad = ad;
    return katilanEs(argumanlar, secenekler);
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

// What the host does while a joined device is away.
enum class Degisim { ayni, yeniden, baska, kapandi };

const char* degisimAdi(Degisim d)
{
    switch (d) {
    case Degisim::ayni:
        return "KeepsTheGame";
    case Degisim::yeniden:
        return "Replays";
    case Degisim::baska:
        return "StartsAnother";
    case Degisim::kapandi:
        return "ClosesTheGame";
    }
    return "";
}

class DegisenOyunaDonus : public ::testing::TestWithParam<std::tuple<Degisim, Kesme>> {
protected:
    static Degisim degisim() { return std::get<0>(GetParam()); }
    static Kesme kesme() { return std::get<1>(GetParam()); }
    static std::string ad() { return std::string(degisimAdi(degisim())) + "_" + kesmeAdi(kesme()); }
};

// The page the device shows, asked until it satisfies uygun: its "sayfa"
// event, none by the deadline.
std::optional<Json> sayfaBekle(Es& es, const std::function<bool(const Json&)>& uygun)
{
    std::optional<Json> bulunan;
    bekle(
        [&] {
            es.yaz(QStringLiteral("sayfa"));
            const std::size_t bas = es.sayi();
            bulunan = es.olayBekle("sayfa", uygun, bas, 1000);
            return bulunan.has_value() || !es.calisiyor();
        },
        sinirMs);
    return bulunan;
}

// A device with the program's screens is held away from the room (stopped
// until the host drops it, or stopped with its socket killed, so that what
// the host does next surely falls in the gap) while the host keeps its
// game, replays it, starts another or closes it. Back at its seat the
// device's page is the live game (the lobby where none runs; there the host
// then starts one), the pictures it takes show that game, its taps reach
// the host, and it plays on to the podium.
TEST_P(DegisenOyunaDonus, TheDevicesPageAfterItsReturnIsTheLiveGameItPlaysToThePodium)
{
    if (kesme() == Kesme::soketKes && !soketKesilebilir())
        GTEST_SKIP() << "killing a socket with ss -K needs root and iproute2";
    quint16 port = 0;
    const auto ev = sunucuAc(olcek, port);
    ASSERT_TRUE(ev);
    const auto ada = istemciAc(port, QStringLiteral("Ada"), olcek, true, 41, true);
    ASSERT_TRUE(ada) << ev->dokum();
    ASSERT_TRUE(bekle(
        [&] {
            const auto lobi = ev->son("lobi");
            return baglandi(*ada) && lobi && (*lobi)["oyuncular"].size() == 2u;
        },
        sinirMs))
        << ev->dokum() << ada->dokum();
    const int koltuk = (*ada->son("katildi"))["koltuk"].get<int>();
    const auto oyunBekle = [&](std::size_t bas) { return ev->olayBekle("oyun", {}, bas, sinirMs); };

    // Turns long enough for taps on a busy machine's screens.
    ev->yaz(QStringLiteral("oyun xox sure=60"));
    const auto ilk = oyunBekle(0);
    ASSERT_TRUE(ilk) << ev->dokum();
    const auto canliSayfa = [](const Json& oyun) {
        return [oyun](const Json& o) {
            return o["sayfa"] == "oyun" && o["oyun"] == oyun["oyun"] && o["guncel"] == true
                   && o["aynaNo"] == oyun["oyunNo"];
        };
    };
    ASSERT_TRUE(ada->olayBekle("sayfa", canliSayfa(*ilk), 0, sinirMs)) << ada->dokum();
    ASSERT_TRUE(ada->olayBekle("hamle", {}, 0, sinirMs)) << "the device never moved before the cut\n" << ada->dokum();

    // Held away; the host changes its game once it has dropped the device.
    const std::size_t kesik = ada->sayi();
    const std::size_t evKesik = ev->sayi();
    ada->sinyal(SIGSTOP);
    if (kesme() == Kesme::soketKes) {
        const auto kesildi = soketiKes(ada->pid(), port);
        if (!kesildi || !*kesildi)
            ada->sinyal(SIGCONT);
        ASSERT_TRUE(kesildi.has_value()) << "no connection of the device to the host";
        if (!*kesildi)
            GTEST_SKIP() << "this kernel can't destroy sockets (ss -K)";
    }
    const bool dusuruldu = bekle(
        [&] {
            const auto o = lobidekiOyuncu(*ev, QStringLiteral("Ada"));
            return o && (*o)["bagli"] == false;
        },
        sinirMs);
    if (!dusuruldu)
        ada->sinyal(SIGCONT);
    ASSERT_TRUE(dusuruldu) << ev->dokum();
    switch (degisim()) {
    case Degisim::ayni:
        break;
    case Degisim::yeniden:
        ev->yaz(QStringLiteral("yeniden"));
        break;
    case Degisim::baska:
        ev->yaz(QStringLiteral("oyun nokta_kutu izgara=2"));
        break;
    case Degisim::kapandi:
        ev->yaz(QStringLiteral("oyun_kapat"));
        break;
    }
    const bool degisti =
        degisim() == Degisim::ayni
        || ev->olayBekle(degisim() == Degisim::kapandi ? "oyun_kapandi" : "oyun", {}, evKesik, sinirMs).has_value();
    ada->sinyal(SIGCONT);
    ASSERT_TRUE(degisti) << ev->dokum();
    EXPECT_TRUE(ev->olaylar("bitti", evKesik).empty()) << "the game ended while the device was away";

    ASSERT_TRUE(bekle(
        [&] {
            const auto d = durumlar(*ada, kesik);
            return !d.empty() && d.back() == "bagli";
        },
        sinirMs))
        << ada->dokum() << ev->dokum();
    const std::size_t donus = ada->sayi();
    for (const Json& katildi : ada->olaylar("katildi"))
        EXPECT_EQ(katildi["koltuk"], koltuk);

    if (degisim() == Degisim::kapandi) {
        // The lobby, with no game to go back to; the host starts the next.
        ASSERT_TRUE(sayfaBekle(*ada, [](const Json& o) { return o["sayfa"] == "oda" && o["ayna"].is_null(); }))
            << ada->dokum();
        ada->yaz(QStringLiteral("resim ") + test_yollari::ekranGoruntuleri() + QStringLiteral("/donus_")
                 + QString::fromStdString(ad()) + QStringLiteral("_lobi"));
        const auto lobiResmi = ada->olayBekle("resim", {}, donus, sinirMs);
        ASSERT_TRUE(lobiResmi) << ada->dokum();
        EXPECT_EQ((*lobiResmi)["sayfa"]["sayfa"], "oda");
        const std::size_t bas = ev->sayi();
        ev->yaz(QStringLiteral("oyun xox"));
        ASSERT_TRUE(oyunBekle(bas)) << ev->dokum();
    }
    const Json canli = *ev->son("oyun");
    EXPECT_EQ(canli["oyunNo"], degisim() == Degisim::ayni ? (*ilk)["oyunNo"] : Json((*ilk)["oyunNo"].get<int>() + 1));

    // The page is the live game's, and what the device taps there reaches it.
    ASSERT_TRUE(sayfaBekle(*ada, canliSayfa(canli))) << ada->dokum();
    ASSERT_TRUE(ada->olayBekle(
        "hamle", [&](const Json& o) { return o["oyun"] == canli["oyun"]; }, donus, sinirMs))
        << "the device made no move after its return\n"
        << ada->dokum();
    ASSERT_TRUE(ev->olayBekle(
        "eylem", [&](const Json& o) { return o["oyunNo"] == canli["oyunNo"]; }, evKesik, sinirMs))
        << "no action of the device reached the host's game\n"
        << ev->dokum();
    const QString resim = test_yollari::ekranGoruntuleri() + QStringLiteral("/donus_") + QString::fromStdString(ad());
    ada->yaz(QStringLiteral("resim ") + resim);
    const auto oyunResmi = ada->olayBekle("resim", {}, ada->sayi(), sinirMs);
    ASSERT_TRUE(oyunResmi) << ada->dokum();
    EXPECT_TRUE(canliSayfa(canli)((*oyunResmi)["sayfa"])) << jsonYaz(*oyunResmi);
    EXPECT_EQ((*oyunResmi)["dosyalar"].size(), 2u);

    // Played to the podium, on states the host sent.
    ASSERT_TRUE(ev->olayBekle(
        "bitti", [&](const Json& o) { return o["oyun"] == canli["oyun"]; }, evKesik, sinirMs))
        << ev->dokum();
    const auto podyum = sayfaBekle(*ada, [&](const Json& o) { return canliSayfa(canli)(o) && o["bitis"] == true; });
    ASSERT_TRUE(podyum) << ada->dokum();
    ada->yaz(QStringLiteral("resim ") + resim + QStringLiteral("_podyum"));
    const auto podyumResmi = ada->olayBekle("resim", {}, ada->sayi(), sinirMs);
    ASSERT_TRUE(podyumResmi) << ada->dokum();
    EXPECT_EQ((*podyumResmi)["sayfa"]["bitis"], true);
    std::map<std::string, Json> hostDurumlari;
    for (const Json& o : ev->olaylar("durum"))
        hostDurumlari[o["ozet"].get<std::string>()] = o["dokum"];
    ASSERT_NO_FATAL_FAILURE(durumlarHostunkiyleAyni(hostDurumlari, ada->olaylar("durum")));

    ev->yaz(QStringLiteral("kapat"));
    EXPECT_TRUE(bekle([&] { return !ev->calisiyor(); }, sinirMs));
}

INSTANTIATE_TEST_SUITE_P(Kesmeler, DegisenOyunaDonus,
                         ::testing::Combine(::testing::Values(Degisim::ayni, Degisim::yeniden, Degisim::baska,
                                                              Degisim::kapandi),
                                            ::testing::Values(Kesme::durdur, Kesme::soketKes)),
                         [](const auto& bilgi) {
                             return std::string(degisimAdi(std::get<0>(bilgi.param))) + "_"
                                    + kesmeAdi(std::get<1>(bilgi.param));
                         });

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

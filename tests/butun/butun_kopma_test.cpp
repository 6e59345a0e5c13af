// A joined device with its screens loses the room in the middle of a game,
// as a phone on Wi-Fi does: frozen until the host drops it for its silence,
// or its socket destroyed. It comes back to its seat, and its game page goes
// on with the running game: the device plays by taps to the podium, and its
// pictures after the return show the live game. This process is the host's
// device, playing by taps on its own screens; a bot takes a free seat.
#include "butun_ortami.h"
#include "oda/baglanti_kesme.h"

#include <tuple>

namespace {

using namespace baglanti_kesme;

class ButunKopma : public ButunOrtami,
                   public ::testing::WithParamInterface<std::tuple<std::string, Kesme>> {
protected:
    QString oyunId() const override { return QString::fromStdString(std::get<0>(GetParam())); }
    static Kesme kesme() { return std::get<1>(GetParam()); }

    // Whether the host holds the joined player "Bora" as connected.
    static bool boraBagli()
    {
        for (const OyuncuRef& o : Oturum::ben().oyuncular) {
            if (o->ad == QLatin1String("Bora"))
                return o->bagli;
        }
        return false;
    }
};

// The connection states the peer went through, from the bas-th event on.
std::vector<std::string> baglantiDurumlari(const Es& es, std::size_t bas)
{
    std::vector<std::string> liste;
    for (const Json& o : es.olaylar("baglanti", bas))
        liste.push_back(o["durum"].get<std::string>());
    return liste;
}

TEST_P(ButunKopma, KatilanKopupKoltugunaDonerVeOyunuSonunaKadarOynar)
{
    if (kesme() == Kesme::soketKes && !soketKesilebilir())
        GTEST_SKIP() << "killing a socket with ss -K needs root and iproute2";
    const QString id = oyunId();
    const QString kesmeAdiMetni = QString::fromLatin1(kesmeAdi(kesme()));
    const OyunTanimi& oyun = *oyun_tanimlari::oyunBul(id);
    ASSERT_NO_FATAL_FAILURE(odaKur());

    const auto es = katilan(id + QStringLiteral("_kopma_") + kesmeAdiMetni,
                            {"istemci", "--adres", QStringLiteral("127.0.0.1:%1").arg(port()), "--ad", "Bora", "--olcek",
                             QString::number(olcek), "--oyna", "--ekran", "--tohum", "5"});
    ASSERT_TRUE(es) << "the joined device did not join";
    const int koltuk = (*es->son("katildi"))["koltuk"].get<int>();
    const OyunSatiri satir = oyunSatiri(id);
    const bool botlu = satir.bot && oyun.oyuncuSayisiUygun(3);
    if (botlu)
        tikla(buton(ust<OdaEkrani>(), QStringLiteral("+ Bot")));
    ASSERT_TRUE(olanaKadarBekle([&] { return Oturum::ben().oyuncular.size() == (botlu ? 3u : 2u); }));

    oyunuSec(oyun, satir);
    gezgin().itele(new OyunEkrani);
    ASSERT_TRUE(olanaKadarBekle([&] { return ust<OyunEkrani>() && ust<OyunEkrani>()->gorunum(); }));
    QPointer<OyunEkrani> ekran = ust<OyunEkrani>();
    OyunGorunumu* g = ekran->gorunum();
    ASSERT_TRUE(es->olayBekle("oyun", [&](const Json& o) { return o["oyun"] == id.toStdString(); }));

    // The cut comes once the device has moved on its page; a frozen device
    // goes on once the host has dropped it; the picture follows its first
    // move after the return.
    Rastgele rastgele(9);
    std::optional<std::size_t> kesik;
    QElapsedTimer baglantisizSure;
    bool durduruldu = false;
    std::optional<std::size_t> donus;
    bool resim = false;
    // On a busy machine the device may drop by itself: the cut comes while
    // both ends hold the link, so that it is the cut that the device returns from.
    const auto cihazBagli = [&] {
        const auto d = baglantiDurumlari(*es, 0);
        return d.empty() || d.back() == "bagli";
    };
    QElapsedTimer sure;
    sure.start();
    while (ekran && !g->bitti() && sure.elapsed() < oyunSiniriMs) {
        dokunarak::oyna(ekran, rastgele);
        if (!kesik && !es->olaylar("hamle").empty() && !g->carkAktif() && boraBagli() && cihazBagli()) {
            const std::size_t once = es->sayi();
            if (kesme() == Kesme::durdur) {
                es->sinyal(SIGSTOP);
                durduruldu = true;
                kesik = once;
            } else if (const auto kesildi = soketiKes(es->pid(), port())) {
                if (!*kesildi)
                    GTEST_SKIP() << "this kernel can't destroy sockets (ss -K)";
                kesik = once;
            } else {
                // The device's own drop may not have reached its log yet:
                // the cut waits for its new connection.
                if (!baglantisizSure.isValid())
                    baglantisizSure.start();
                ASSERT_LT(baglantisizSure.elapsed(), 60000) << "no connection of the device to the host\n"
                                                            << es->dokum();
            }
        }
        if (durduruldu && !boraBagli()) {
            es->sinyal(SIGCONT);
            durduruldu = false;
        }
        if (kesik && !donus && !durduruldu && boraBagli()) {
            const auto d = baglantiDurumlari(*es, *kesik);
            if (!d.empty() && d.back() == "bagli")
                donus = es->sayi();
        }
        if (donus && !resim && !es->olaylar("hamle", *donus).empty()) {
            resim = true;
            es->yaz(QStringLiteral("resim ") + test_yollari::ekranGoruntuleri() + QStringLiteral("/oyun_") + id
                    + QStringLiteral("_katilan_donus_") + kesmeAdiMetni);
        }
        QTest::qWait(5);
    }
    if (durduruldu)
        es->sinyal(SIGCONT);
    ASSERT_TRUE(ekran && g->bitti()) << es->dokum();
    ASSERT_TRUE(kesik) << "the joined device never moved before the game ended\n" << es->dokum();
    ASSERT_TRUE(donus) << "the joined device did not come back\n" << es->dokum();
    // A busy machine may drop it again on the way: every drop ends in a
    // return, and it never gives the room up.
    const auto durumlar = baglantiDurumlari(*es, *kesik);
    ASSERT_GE(durumlar.size(), 2u);
    EXPECT_EQ(durumlar.size() % 2, 0u);
    for (std::size_t i = 0; i < durumlar.size(); ++i)
        EXPECT_EQ(durumlar[i], i % 2 == 0 ? "yenidenBaglaniyor" : "bagli") << i;
    for (const Json& katildi : es->olaylar("katildi"))
        EXPECT_EQ(katildi["koltuk"], koltuk);
    // It played on the page it had: a move is made only by a tap on the
    // page that shows the device's present game.
    EXPECT_TRUE(resim) << "the joined device made no move after its return\n" << es->dokum();

    ASSERT_TRUE(es->olayBekle("bitti", [&](const Json& o) { return o["oyun"] == id.toStdString(); }, *donus, 60000))
        << es->dokum();
    ASSERT_NO_FATAL_FAILURE(durumlarHostunkiyleAyni(hostDurumlari, es->olaylar("durum")));
    ASSERT_TRUE(olanaKadarBekle([&] { return gorunen<Bitis>(ekran) != nullptr; }, 60000));
    if (resim) {
        EXPECT_TRUE(es->olayBekle("resim", {}, *donus));
    }

    es->yaz(QStringLiteral("ayril"));
    EXPECT_EQ(es->bitir(10000), "");
}

// A board game, a word game and Tamdal, each cut both ways.
INSTANTIATE_TEST_SUITE_P(Kopmalar, ButunKopma,
                         ::testing::Combine(::testing::Values("reversi", "harf_degistir", "tamdal"),
                                            ::testing::Values(Kesme::durdur, Kesme::soketKes)),
                         [](const auto& bilgi) {
                             return std::get<0>(bilgi.param) + "_" + kesmeAdi(std::get<1>(bilgi.param));
                         });

}  // namespace

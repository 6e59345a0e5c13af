// The room host and its join handshake on loopback ends and the virtual clock.
#include "ag/oda_sureleri.h"
#include "cekirdek/motor_surucusu.h"
#include "oda_yardimcisi.h"
#include "oyun_cekirdegi/xox_motoru.h"

#include <algorithm>
#include <cstdio>
#include <deque>

TEST_F(OdaTesti, GreetsEveryNewSocketExactly)
{
    Istemci i(oda);
    saat.ilerlet(1);
    ASSERT_EQ(i.hamGelen.size(), 1u);
    EXPECT_EQ(i.hamGelen[0], QStringLiteral(R"({"tip":"meydan","surum":1,"sifreli":false})"));
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Bağlantı geldi: 127.0.0.2")));

    oturum.sifre = QStringLiteral("gizli");
    Istemci j(oda, QStringLiteral("127.0.0.3"));
    saat.ilerlet(1);
    EXPECT_EQ(j.hamGelen[0], QStringLiteral(R"({"tip":"meydan","surum":1,"sifreli":true})"));
}

TEST_F(OdaTesti, JoinTable)
{
    struct Durum {
        const char* ad;
        QString sifre;
        Json istek;
        const char* beklenen;  // "kabul" or the refusal reason
    };
    const std::vector<Durum> durumlar = {
        {"id of 7", {}, Json{{"istemciId", kimlik(7)}}, "gecersiz"},
        {"id of 65", {}, Json{{"istemciId", kimlik(65)}}, "gecersiz"},
        {"id of 8", {}, Json{{"istemciId", kimlik(8)}}, "kabul"},
        {"id of 64", {}, Json{{"istemciId", kimlik(64)}}, "kabul"},
        {"no id", {}, Json{{"istemciId", nullptr}}, "gecersiz"},
        {"number id", {}, Json{{"istemciId", 12345678}}, "gecersiz"},
        {"right password", "gizli", Json{{"istemciId", kimlik(10)}, {"sifre", "gizli"}}, "kabul"},
        {"wrong password, right key", "gizli", Json{{"istemciId", kimlik(10)}, {"sifre", "x"}, {"anahtar", "KEY"}}, "kabul"},
        {"neither", "gizli", Json{{"istemciId", kimlik(10)}, {"sifre", "x"}, {"anahtar", "yanlis"}}, "sifre"},
        {"no password at all", "gizli", Json{{"istemciId", kimlik(10)}}, "sifre"},
        {"open room reads neither", {}, Json{{"istemciId", kimlik(10)}, {"sifre", 5}, {"anahtar", 5}}, "kabul"},
    };
    int adres = 10;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        oturum.sifre = d.sifre;
        Json istek = d.istek;
        if (istek.contains("anahtar") && istek["anahtar"] == "KEY")
            istek["anahtar"] = oturum.anahtar;
        if (istek["istemciId"].is_null())
            istek.erase("istemciId");
        // A new address each time: refusals count per address.
        auto i = std::make_unique<Istemci>(oda, QStringLiteral("127.0.1.%1").arg(adres++));
        saat.ilerlet(1);
        i->gelen.clear();
        Json tam = katilIstegi(QString());
        tam.erase("istemciId");
        for (const auto& [k, v] : istek.items())
            tam[k] = v;
        i->gonder(tam);
        saat.ilerlet(1);
        if (std::string(d.beklenen) == "kabul") {
            ASSERT_TRUE(i->son("katil_kabul"));
            EXPECT_EQ((*i->son("katil_kabul"))["token"].get<std::string>().size(), 64u);
            oda.cikar(oturum.oyuncular.back());
        } else {
            ASSERT_TRUE(i->son("katil_red"));
            EXPECT_EQ((*i->son("katil_red"))["neden"], d.beklenen);
        }
        saat.ilerlet(400);
    }
}

TEST_F(OdaTesti, ANinthPlayerIsRefusedAlsoWhenOneSeatIsItsOwnStaleOne)
{
    std::vector<std::unique_ptr<Istemci>> istemciler;
    for (int n = 1; n < 8; ++n)
        istemciler.push_back(katil(kimlik(10, static_cast<char>('a' + n)), {}, QStringLiteral("127.0.2.%1").arg(n)));
    ASSERT_EQ(oturum.oyuncular.size(), 8u);
    auto dokuzuncu = katil(kimlik(10, 'z'), {}, QStringLiteral("127.0.3.1"));
    EXPECT_EQ((*dokuzuncu->son("katil_red"))["neden"], "dolu");

    // The seat of 'b' goes stale (dropped in the lobby); it returns without its token.
    istemciler[0]->uc.reset();
    saat.ilerlet(1);
    ASSERT_FALSE(oturum.oyuncular[1]->bagli);
    auto geri = katil(kimlik(10, 'b'), {}, QStringLiteral("127.0.3.2"));
    EXPECT_EQ((*geri->son("katil_red"))["neden"], "dolu");
    EXPECT_EQ(oturum.oyuncular.size(), 8u);
}

TEST_F(OdaTesti, RefusedSocketIsClosedAfter300MsAndHandlesNothingMore)
{
    oturum.sifre = QStringLiteral("gizli");
    Istemci i(oda);
    i.gonder(katilIstegi(kimlik(12), {{"sifre", "yanlis"}}));
    saat.ilerlet(1);
    ASSERT_TRUE(i.son("katil_red"));
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Yanlış şifre (127.0.0.2)")));
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Reddedildi (127.0.0.2): sifre")));
    // A second join on the refused socket, now right, is not looked at.
    i.gonder(katilIstegi(kimlik(12), {{"sifre", "gizli"}}));
    saat.ilerlet(297);
    EXPECT_FALSE(i.son("katil_kabul"));
    EXPECT_FALSE(i.kapandi);
    saat.ilerlet(3);
    EXPECT_TRUE(i.kapandi);
    EXPECT_EQ(oturum.oyuncular.size(), 1u);
    saat.ilerlet(oda::dogrulamaSuresiMs);
    EXPECT_FALSE(gunlukteVar(QStringLiteral("Doğrulanmadı, kapatıldı: 127.0.0.2")));
}

TEST_F(OdaTesti, SilentSocketIsClosedAtTheDeadline)
{
    // Silent after the greeting: closed at the first-message deadline. A
    // "katil" that leaves the socket neither accepted nor refused (a malformed
    // avatar) gets the join deadline.
    struct Durum {
        const char* ad;
        std::optional<Json> istek;
        qint64 sinir;
    };
    const Durum durumlar[] = {
        {"silent", std::nullopt, oda::ilkMesajSuresiMs},
        {"other messages only", Json{{"tip", "nabiz"}, {"t", 1}}, oda::ilkMesajSuresiMs},
        {"malformed join", katilIstegi(kimlik(12), {{"avatar", "x"}}), oda::dogrulamaSuresiMs},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        AgGunlugu::ben().temizle();
        Istemci i(oda);
        if (d.istek)
            i.gonder(*d.istek);
        saat.ilerlet(d.sinir - 1);
        EXPECT_FALSE(i.kapandi);
        saat.ilerlet(1);
        EXPECT_TRUE(i.kapandi);
        EXPECT_TRUE(gunlukteVar(QStringLiteral("Doğrulanmadı, kapatıldı: 127.0.0.2")));
    }
}

TEST_F(OdaTesti, SecondJoinOnAnAcceptedSocketIsLoggedAndChangesNothing)
{
    auto i = katil(kimlik(12));
    i->gonder(katilIstegi(kimlik(12, 'q')));
    saat.ilerlet(1);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Bilinmeyen mesaj: katil")));
    EXPECT_EQ(oturum.oyuncular.size(), 2u);
    EXPECT_EQ(i->tipler("katil_kabul").size(), 1u);
}

TEST_F(OdaTesti, HeartbeatDropsASilentDeviceAndTheLobbyFreesItsSeat)
{
    auto i = katil(kimlik(12));
    // Answers heartbeats while told to; then goes silent.
    bool cevapla = true;
    i->uc->metinGeldi = [&](const QString& m) {
        const Json j = *jsonOku(m.toStdString());
        i->gelen.push_back(j);
        if (cevapla && j["tip"] == "nabiz")
            i->gonder(Json{{"tip", "nabiz_yanit"}, {"t", j["t"]}});
    };
    saat.ilerlet(30000);
    EXPECT_TRUE(oturum.oyuncular[1]->bagli);
    ASSERT_EQ(oda.baglantiBilgisi().size(), 1u);
    EXPECT_EQ(oda.baglantiBilgisi()[0].gecikme, 0);
    cevapla = false;
    const qint64 sessizlik = saat.simdi();
    kosulaKadar(saat, [&] { return i->kapandi; }, 60000);
    EXPECT_GT(saat.simdi() - sessizlik, oda::sessizlikSiniriMs - oda::nabizAraligiMs);
    EXPECT_LE(saat.simdi() - sessizlik, oda::sessizlikSiniriMs + oda::nabizAraligiMs);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Nabız yok: Konuk")));
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Koptu: Konuk (30 sn bekleniyor)")));
    EXPECT_FALSE(oturum.oyuncular[1]->bagli);
    saat.ilerlet(oda::koltukBeklemeMs);
    EXPECT_EQ(oturum.oyuncular.size(), 1u);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Koltuk boşaltıldı: Konuk")));
}

TEST_F(OdaTesti, LobbyReturnWithTokenKeepsTheSeatWithoutItTheSeatIsNew)
{
    auto a = katil(kimlik(12));
    auto b = katil(kimlik(12, 'b'), {}, QStringLiteral("127.0.0.3"));
    const QString token = QString::fromStdString((*a->son("katil_kabul"))["token"].get<std::string>());
    a->uc.reset();
    saat.ilerlet(1000);
    auto geri = katil(kimlik(12), {{"token", token}});
    const Json kabul = *geri->son("katil_kabul");
    EXPECT_EQ(kabul["koltuk"], 1);
    EXPECT_EQ(kabul["donus"], true);
    EXPECT_EQ(kabul["token"], token.toStdString());
    // Past the old seat timer, which the return cancelled.
    saat.ilerlet(oda::koltukBeklemeMs);
    EXPECT_EQ(oturum.oyuncular.size(), 3u);

    geri->uc.reset();
    saat.ilerlet(1000);
    auto yeni = katil(kimlik(12));
    const Json yeniKabul = *yeni->son("katil_kabul");
    EXPECT_EQ(yeniKabul["koltuk"], 2);
    EXPECT_FALSE(yeniKabul.contains("donus"));
    EXPECT_NE(yeniKabul["token"], token.toStdString());
}

class OyunluOdaTesti : public OdaTesti {
protected:
    std::unique_ptr<XoxMotoru> motor;
    std::unique_ptr<Istemci> oyuncu;
    QString token;

    void SetUp() override
    {
        OdaTesti::SetUp();
        oturum.sifre = QStringLiteral("gizli");
        oyuncu = katil(kimlik(12), {{"sifre", "gizli"}});
        token = QString::fromStdString((*oyuncu->son("katil_kabul"))["token"].get<std::string>());
        motor = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
        agi.hostBaslat(*motor);
        saat.ilerlet(100);
    }
    void TearDown() override
    {
        agi.hostKapat(true);
        motor->dispose();
        OdaTesti::TearDown();
    }
};

TEST_F(OyunluOdaTesti, DroppedPlayerKeepsItsSeatAndReturnsIntoTheGameAtOnce)
{
    oyuncu->uc.reset();
    saat.ilerlet(oda::koltukBeklemeMs * 3);
    ASSERT_EQ(oturum.oyuncular.size(), 2u);
    EXPECT_FALSE(gunlukteVar(QStringLiteral("Koltuk boşaltıldı: Konuk")));

    auto geri = katil(kimlik(12), {{"token", token}});
    ASSERT_GE(geri->gelen.size(), 4u);
    EXPECT_EQ(geri->gelen[1]["tip"], "katil_kabul");
    EXPECT_EQ(geri->gelen[1]["donus"], true);
    EXPECT_EQ(geri->gelen[1]["koltuk"], 1);
    EXPECT_EQ(geri->gelen[2]["tip"], "oyun_baslat");
    EXPECT_EQ(geri->gelen[2]["oyun"], "xox");
    EXPECT_EQ(geri->gelen[3]["tip"], "oyun_durum");

    // Once the game is gone the next drop frees the seat.
    agi.hostKapat();
    geri->uc.reset();
    saat.ilerlet(oda::koltukBeklemeMs + 1);
    EXPECT_EQ(oturum.oyuncular.size(), 1u);
}

TEST_F(OyunluOdaTesti, AReturnOnTheClientIdAloneIsNoHijack)
{
    // Someone who learnt the client id, without token or password.
    auto saldirgan = katil(kimlik(12), {}, QStringLiteral("127.0.0.9"));
    EXPECT_FALSE(saldirgan->son("katil_kabul"));
    EXPECT_EQ((*saldirgan->son("katil_red"))["neden"], "sifre");
    EXPECT_FALSE(oyuncu->kapandi);
    EXPECT_TRUE(oturum.oyuncular[1]->bagli);
    // With the token it is the real device coming back: the old socket goes.
    auto geri = katil(kimlik(12), {{"token", token}}, QStringLiteral("127.0.0.9"));
    EXPECT_TRUE(geri->son("katil_kabul"));
    EXPECT_TRUE(oyuncu->kapandi);
    saat.ilerlet(10);
    EXPECT_FALSE(gunlukteVar(QStringLiteral("Koptu: Konuk (30 sn bekleniyor)")));
}

TEST_F(OyunluOdaTesti, APlayerWhoJoinsDuringTheGameIsToldNoSeatOfIt)
{
    auto sonra = katil(kimlik(12, 'b'), {{"sifre", "gizli"}}, QStringLiteral("127.0.0.3"));
    EXPECT_EQ((*sonra->son("katil_kabul"))["koltuk"], -1);
    EXPECT_TRUE(sonra->son("oyun_durum"));
    saat.ilerlet(100);
    EXPECT_EQ((*sonra->son("lobi"))["koltuk"], -1);
    EXPECT_EQ((*oyuncu->son("lobi"))["koltuk"], 1);
    sonra->gonder(Json{{"tip", "oyun_eylem"}, {"e", "xox"}, {"v", 4}});
    saat.ilerlet(1);
    EXPECT_EQ((*sonra->son("hamle_red"))["mesaj"], "Sıra sende değil.");
}

TEST_F(OdaTesti, AMalformedJoinForAConnectedIdChangesNothing)
{
    auto a = katil(kimlik(12));
    const OyuncuRef oyuncu = oturum.oyuncular[1];
    for (const Json& kotu : {Json{{"avatar", "x"}}, Json{{"renk", Json::array()}}, Json::object()}) {
        auto b = katil(kimlik(12), kotu, QStringLiteral("127.0.0.3"));
        EXPECT_FALSE(b->son("katil_kabul"));
        EXPECT_FALSE(a->kapandi);
        ASSERT_EQ(oturum.oyuncular.size(), 2u);
        EXPECT_EQ(oturum.oyuncular[1], oyuncu);
        EXPECT_TRUE(oyuncu->bagli);
        saat.ilerlet(400);
    }
}

TEST_F(OdaTesti, LobbyBroadcastIsDebouncedAndCarriesEachSeat)
{
    auto a = katil(kimlik(12));
    auto b = katil(kimlik(12, 'b'), {}, QStringLiteral("127.0.0.3"));
    saat.ilerlet(200);
    a->gelen.clear();
    b->gelen.clear();
    const int seq = oda.seq();
    for (int n = 0; n < 5; ++n) {
        oturum.notifyListeners();
        saat.ilerlet(12);
    }
    saat.ilerlet(oda::lobiGecikmesiMs);
    ASSERT_EQ(a->tipler("lobi").size(), 1u);
    ASSERT_EQ(b->tipler("lobi").size(), 1u);
    EXPECT_EQ(oda.seq(), seq + 1);
    EXPECT_EQ((*a->son("lobi"))["koltuk"], 1);
    EXPECT_EQ((*b->son("lobi"))["koltuk"], 2);
    EXPECT_EQ((*a->son("lobi"))["seq"], seq + 1);
    EXPECT_EQ((*a->son("lobi"))["oyuncular"].size(), 3u);

    // A device that changes something every 20 ms never holds the lobby back
    // longer than the delay after the first change.
    b->gelen.clear();
    for (int n = 0; n < 30; ++n) {
        a->gonder(Json{{"tip", "hazir"}, {"deger", n % 2 == 0}});
        saat.ilerlet(20);
    }
    EXPECT_GE(b->tipler("lobi").size(), 600u / (2 * oda::lobiGecikmesiMs));
    EXPECT_LE(b->tipler("lobi").size(), 600u / oda::lobiGecikmesiMs);
}

TEST_F(OdaTesti, LobbyEmoteComesBackToItsSenderWithItsSeat)
{
    auto a = katil(kimlik(12));
    auto b = katil(kimlik(12, 'b'), {}, QStringLiteral("127.0.0.3"));
    b->gonder(Json{{"tip", "lobi_hareket"}, {"p", 2.0}});
    b->gonder(Json{{"tip", "lobi_hareket"}, {"p", 1e300}});
    saat.ilerlet(1);
    ASSERT_EQ(b->tipler("lobi_hareket").size(), 1u);
    EXPECT_EQ(*b->son("lobi_hareket"), (Json{{"tip", "lobi_hareket"}, {"k", 2}, {"p", 2}}));
    EXPECT_EQ(*a->son("lobi_hareket"), *b->son("lobi_hareket"));
}

TEST_F(OdaTesti, RemovalAndRoomCloseSendTheirMessages)
{
    auto a = katil(kimlik(12));
    auto b = katil(kimlik(12, 'b'), {}, QStringLiteral("127.0.0.3"));
    Istemci bekleyen(oda, QStringLiteral("127.0.0.4"));
    const QString anahtar = oturum.anahtar;
    oda.cikar(oturum.oyuncular[1]);
    saat.ilerlet(1);
    EXPECT_TRUE(a->son("atildi"));
    EXPECT_TRUE(a->kapandi);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Çıkarıldı: Konuk")));
    EXPECT_NE(oturum.anahtar, anahtar);
    EXPECT_EQ(oturum.oyuncular.size(), 2u);

    oda.durdur();
    saat.ilerlet(1);
    EXPECT_TRUE(b->son("oda_kapandi"));
    EXPECT_TRUE(bekleyen.son("oda_kapandi"));
    EXPECT_TRUE(b->kapandi && bekleyen.kapandi);
    EXPECT_FALSE(oda.acik());
}

TEST_F(OdaTesti, ANewPasswordMakesANewRoomKey)
{
    const QString anahtar = oturum.anahtar;
    EXPECT_EQ(anahtar.size(), 20);
    oturum.sifre = QStringLiteral("yeni");
    oturum.notifyListeners();
    EXPECT_NE(oturum.anahtar, anahtar);
    auto eski = katil(kimlik(12), {{"anahtar", anahtar}});
    EXPECT_EQ((*eski->son("katil_red"))["neden"], "sifre");
}

TEST_F(OdaTesti, JoinAttemptsPerAddressAreCapped)
{
    oturum.sifre = QStringLiteral("gizli");
    for (int n = 0; n < oda::adresBasinaKatilim; ++n) {
        auto i = katil(kimlik(12), {{"sifre", QString::number(n)}});
        EXPECT_TRUE(i->son("katil_red"));
        saat.ilerlet(400);
    }
    // Even the right password is not tried until the window has passed.
    auto dogru = katil(kimlik(12), {{"sifre", "gizli"}});
    EXPECT_FALSE(dogru->son("katil_kabul"));
    EXPECT_TRUE(dogru->kapandi || (saat.ilerlet(1), dogru->kapandi));
    saat.ilerlet(oda::katilimPenceresiMs);
    auto sonra = katil(kimlik(12), {{"sifre", "gizli"}});
    EXPECT_TRUE(sonra->son("katil_kabul"));
}

TEST_F(OdaTesti, SocketsThatNeverJoinAreCappedAndTheOldestMakesRoom)
{
    // One address past its own cap: its oldest waiting socket goes.
    std::vector<std::unique_ptr<Istemci>> bekleyenler;
    for (int n = 0; n < oda::adresBasinaDogrulanmamis + 1; ++n)
        bekleyenler.push_back(std::make_unique<Istemci>(oda, QStringLiteral("127.0.0.7")));
    saat.ilerlet(1);
    EXPECT_TRUE(bekleyenler.front()->kapandi);
    EXPECT_EQ(bekleyenler.front()->uc->kapanisKodu(), 1013);
    for (std::size_t n = 1; n < bekleyenler.size(); ++n)
        EXPECT_FALSE(bekleyenler[n]->kapandi);
    EXPECT_TRUE(bekleyenler.back()->son("meydan"));

    // The cap in all: an address that holds the most gives up its oldest, a
    // quiet address keeps its socket and a newcomer is greeted.
    bekleyenler.clear();
    saat.ilerlet(1);
    auto sessiz = std::make_unique<Istemci>(oda, QStringLiteral("127.0.0.8"));
    const int adresler = OdaSunucusu::dogrulanmamisSiniri() / oda::adresBasinaDogrulanmamis;
    for (int n = 1; n < OdaSunucusu::dogrulanmamisSiniri(); ++n)
        bekleyenler.push_back(std::make_unique<Istemci>(oda, QStringLiteral("127.0.1.%1").arg(n % adresler)));
    saat.ilerlet(1);
    const auto kapananlar = [&] {
        return std::count_if(bekleyenler.begin(), bekleyenler.end(), [](const auto& i) { return i->kapandi; });
    };
    ASSERT_EQ(kapananlar(), 0);
    auto yeni = katil(kimlik(12), {}, QStringLiteral("127.0.0.9"));
    EXPECT_TRUE(yeni->son("katil_kabul"));
    EXPECT_FALSE(sessiz->kapandi);
    EXPECT_EQ(kapananlar(), 1);
    // 127.0.1.1 and on hold four each, 127.0.1.0 three: the oldest of one of
    // the four-holders, each of which opened its first in turn.
    EXPECT_EQ(std::count_if(bekleyenler.begin(), bekleyenler.begin() + (adresler - 1),
                            [](const auto& i) { return i->kapandi; }),
              1);
}

// Sockets that never join, one from each of n addresses, reopened as fast as
// the host closes them while the clock moves on in steps.
struct DonguKusatmasi {
    static constexpr qint64 adim = 10;
    OdaSunucusu& oda;
    SanalSaat& saat;
    std::vector<std::unique_ptr<SessizSoket>> soketler;

    DonguKusatmasi(OdaSunucusu& o, SanalSaat& s, std::size_t adresler)
        : oda(o)
        , saat(s)
        , soketler(adresler)
    {
    }
    void surdur(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += adim) {
            for (std::size_t a = 0; a < soketler.size(); ++a)
                if (!soketler[a] || soketler[a]->kapandi)
                    soketler[a] = std::make_unique<SessizSoket>(oda, QStringLiteral("127.0.2.%1").arg(a + 1));
            saat.ilerlet(adim);
        }
    }
};

// Sockets reopened from 24 addresses as fast as they are closed, and a device
// that tries to join once a second: whether its first socket stalled (silent
// until it was closed, as on weak Wi-Fi or in a suspended app) or not, it
// gets in at once.
TEST_F(OdaTesti, ADeviceWhoseFirstSocketStalledJoinsDuringChurn)
{
    constexpr qint64 adim = DonguKusatmasi::adim;
    DonguKusatmasi saldiri(oda, saat, 24);
    const auto surdur = [&](qint64 ms) { saldiri.surdur(ms); };
    // Long enough for every attacking address to have lost a socket.
    surdur(2 * oda::dogrulamaSuresiMs);

    struct Durum {
        const char* ad;
        bool takildi;
    };
    const Durum durumlar[] = {{"never stalled", false}, {"first socket stalled", true}};
    for (std::size_t n = 0; n < std::size(durumlar); ++n) {
        const Durum& d = durumlar[n];
        SCOPED_TRACE(d.ad);
        const QString adres = QStringLiteral("127.0.3.%1").arg(n + 1);
        qint64 gitti = saat.simdi();
        if (d.takildi) {
            Istemci takilan(oda, adres);
            surdur(adim);
            ASSERT_TRUE(takilan.son("meydan"));
            while (!takilan.kapandi)
                surdur(adim);
            gitti = saat.simdi();
        }
        std::unique_ptr<Istemci> cihaz;
        for (int deneme = 1; deneme <= 30; ++deneme) {
            surdur(adim);
            cihaz = katil(kimlik(12, static_cast<char>('a' + n)), {}, adres);
            if (cihaz->son("katil_kabul"))
                break;
            surdur(1000 - adim);
        }
        ASSERT_TRUE(cihaz->son("katil_kabul"));
        const qint64 sure = saat.simdi() - gitti;
        std::printf("%s: joined %lld ms after its first socket went\n", d.ad, static_cast<long long>(sure));
        EXPECT_LE(sure, 2 * adim);
    }
}

// Sockets reopened from 64 addresses as fast as the host closes them: a
// device takes its time to say hello (under the first message's limit) and
// joins.
TEST_F(OdaTesti, ASlowNewcomerOutlivesTheChurnWhenManyMarksLapseAtOnce)
{
    DonguKusatmasi saldiri(oda, saat, 64);
    saldiri.surdur(2 * oda::dogrulamaSuresiMs);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Istemci cihaz(oda, QStringLiteral("127.0.3.%1").arg(n));
        saldiri.surdur(oda::ilkMesajSuresiMs - 500);
        ASSERT_FALSE(cihaz.kapandi);
        cihaz.gonder(katilIstegi(kimlik(12, static_cast<char>('a' + n))));
        saldiri.surdur(DonguKusatmasi::adim);
        ASSERT_TRUE(cihaz.son("katil_kabul"));
        cihaz.gonder(Json{{"tip", "ayril"}});
        saldiri.surdur(DonguKusatmasi::adim);
    }
}

// Silent sockets an attacker keeps at a count, spread in turn over a number
// of addresses: every 20 ms it opens one more and closes its own oldest, so
// that while it is alone the host never closes one.
struct DonenSaldiri {
    static constexpr qint64 aralik = 20;
    OdaSunucusu& oda;
    SanalSaat& saat;
    int adresler;
    std::deque<std::unique_ptr<SessizSoket>> soketler;
    int acilan = 0;
    // Of its sockets, those the host closed.
    int kapatilan = 0;

    DonenSaldiri(OdaSunucusu& o, SanalSaat& s, int adresSayisi, int toplam)
        : oda(o)
        , saat(s)
        , adresler(adresSayisi)
    {
        while (static_cast<int>(soketler.size()) < toplam)
            ac();
    }
    void ac()
    {
        soketler.push_back(std::make_unique<SessizSoket>(oda, QStringLiteral("127.0.4.%1").arg(acilan++ % adresler + 1)));
    }
    // Runs the clock on a millisecond at a time.
    void surdur(qint64 ms)
    {
        for (qint64 t = 0; t < ms; ++t) {
            if (saat.simdi() % aralik == 0) {
                ac();
                kapatilan += soketler.front()->kapandi;
                soketler.pop_front();
            }
            saat.ilerlet(1);
        }
    }
};

// A device whose first socket stalled tries to join once a second, saying
// "katil" 30 ms after the greeting as a phone does, while an attacker cycles
// silent sockets of his own below the cap in all: from a few addresses, one
// per address, or two per address, also when that fills the cap. The device
// joins on every try: its lone socket is not the one that makes room for the
// attacker's.
TEST_F(OdaTesti, ADeviceThatOnceStalledJoinsPastAnAttackerWhoCyclesItsOwnSockets)
{
    struct Durum {
        const char* ad;
        int adresler;
        int soketler;
        bool takildi;
    };
    const Durum durumlar[] = {
        {"six addresses, never four on one", 6, 15, true},
        {"one socket per address", 30, 15, true},
        {"two sockets per address", 8, 15, true},
        {"two sockets per address, at the cap in all", OdaSunucusu::dogrulanmamisSiniri() / 2,
         OdaSunucusu::dogrulanmamisSiniri(), true},
        {"a device that never stalled", 6, 15, false},
    };
    int cihazNo = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString adres = QStringLiteral("127.0.5.%1").arg(++cihazNo);
        if (d.takildi) {
            Istemci takilan(oda, adres);
            saat.ilerlet(oda::ilkMesajSuresiMs);
            ASSERT_TRUE(takilan.kapandi);
        }
        auto saldiri = std::make_unique<DonenSaldiri>(oda, saat, d.adresler, d.soketler);
        saldiri->surdur(2000);
        if (d.soketler < OdaSunucusu::dogrulanmamisSiniri()) {
            ASSERT_EQ(saldiri->kapatilan, 0);
        }
        // Each try at another moment of the attacker's cycle.
        constexpr int denemeler = 24;
        int katildi = 0;
        for (int deneme = 1; deneme <= denemeler; ++deneme) {
            Istemci cihaz(oda, adres);
            saldiri->surdur(30);
            cihaz.gonder(katilIstegi(kimlik(12, static_cast<char>('a' + cihazNo))));
            saldiri->surdur(1);
            if (cihaz.son("katil_kabul")) {
                ++katildi;
                cihaz.gonder(Json{{"tip", "ayril"}});
            }
            saldiri->surdur(1000 - 31 + 7);
        }
        std::printf("%s: joined %d of %d tries\n", d.ad, katildi, denemeler);
        EXPECT_EQ(katildi, denemeler);
        saldiri.reset();
        saat.ilerlet(oda::dogrulamaSuresiMs);
    }
}

// An attacker at the caps of unjoined sockets who knows how the host makes
// room: each socket of its from an address that holds no other, so that it
// ties with a device's lone socket, and at most one opened a millisecond
// (a refill when a newcomer arrives aside), with silent sockets:
// - altinda: keeps one socket under the cap in all and cycles them, each
//   millisecond opening one and closing its own oldest, so that a newcomer
//   is pushed out at its next opening while the host never closes one of
//   its own while it is alone;
// - isaretli: the same, and keeps a socket of an address that left one
//   unjoined, reopened whenever it goes;
// - tazeler: the same, and when a newcomer arrives closes all of its
//   sockets, refills them from new addresses, each younger than the
//   newcomer, and opens one more;
// - capta: holds the cap in all and opens msBasina more each millisecond,
//   never closing one of its own: each opening makes the host close one.
//   With adresler set it has only that many addresses and opens from them
//   in turn, holding more than one on each where it takes more to fill the
//   cap.
struct KuralBilenSaldiri {
    enum class Bicim { altinda, isaretli, tazeler, capta };
    OdaSunucusu& oda;
    SanalSaat& saat;
    Bicim bicim;
    int msBasina;
    int adresler;  // 0: as many as it takes
    std::deque<std::unique_ptr<SessizSoket>> soketler;
    std::unique_ptr<SessizSoket> isaretli;
    int acilan = 0;

    KuralBilenSaldiri(OdaSunucusu& o, SanalSaat& s, Bicim b, int msBasinaAcilan = 1, int adresSayisi = 0)
        : oda(o)
        , saat(s)
        , bicim(b)
        , msBasina(msBasinaAcilan)
        , adresler(adresSayisi)
    {
        for (int n = 0; n < hedef(); ++n)
            ac();
    }
    int hedef() const { return OdaSunucusu::dogrulanmamisSiniri() - (bicim == Bicim::capta ? 0 : 1); }
    int canli() const
    {
        return static_cast<int>(std::count_if(soketler.begin(), soketler.end(), [](const auto& i) { return !i->kapandi; }));
    }
    void ac()
    {
        const int n = adresler > 0 ? acilan++ % adresler : acilan++;
        soketler.push_back(std::make_unique<SessizSoket>(
            oda, QStringLiteral("127.%1.%2.%3").arg(20 + n / 62500).arg(n / 250 % 250).arg(n % 250 + 1)));
    }
    // Runs the clock on a millisecond at a time.
    void surdur(qint64 ms)
    {
        for (qint64 t = 0; t < ms; ++t) {
            std::erase_if(soketler, [](const auto& i) { return i->kapandi; });
            for (int n = 0; n < msBasina; ++n)
                ac();
            if (bicim != Bicim::capta && canli() > hedef())
                soketler.pop_front();
            if (bicim == Bicim::isaretli && (!isaretli || isaretli->kapandi))
                isaretli = std::make_unique<SessizSoket>(oda, QStringLiteral("127.19.0.1"));
            saat.ilerlet(1);
        }
    }
    // A newcomer has just arrived; the millisecond the host takes to see
    // the closed sockets gone passes here.
    void yeniGeldi()
    {
        if (bicim != Bicim::tazeler)
            return;
        soketler.clear();
        saat.ilerlet(1);
        while (canli() < hedef())
            ac();
        ac();
    }
};

// Devices join as the program's client does, each saying "katil" 30 ms after
// its socket opened and, when its socket is closed before the answer, trying
// again every 3 s, while an attacker who knows the admission rule pushes at
// the caps; half of the devices had a first socket stall (silent, as on weak
// Wi-Fi or in a suspended app, its close never seen by the host) 3 s before
// their first try. Every device joins within 15 s: each push at the cap
// closes its socket with a chance of one in the cap, so 30 pushes leave a try
// about four chances in five. Printed: the tries, the joins among them and
// the attacker's openings.
TEST_F(OdaTesti, DevicesJoinPastAnAttackerWhoKnowsTheAdmissionRule)
{
    using Bicim = KuralBilenSaldiri::Bicim;
    struct Durum {
        const char* ad;
        Bicim bicim;
        bool takildi;
    };
    const Durum durumlar[] = {
        {"a. cycles its own under the cap, first socket stalled", Bicim::altinda, true},
        {"a. cycles its own under the cap", Bicim::altinda, false},
        {"b. keeps a socket of an unjoined address, first socket stalled", Bicim::isaretli, true},
        {"b. keeps a socket of an unjoined address", Bicim::isaretli, false},
        {"c. refills the cap at each newcomer, first socket stalled", Bicim::tazeler, true},
        {"c. refills the cap at each newcomer", Bicim::tazeler, false},
        {"d. holds the cap and opens one more each ms, first socket stalled", Bicim::capta, true},
        {"d. holds the cap and opens one more each ms", Bicim::capta, false},
    };
    constexpr int cihazlar = 8;
    constexpr qint64 katilBeklemesi = 30;
    constexpr qint64 sinir = 15000;
    int cihazNo = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto saldiri = std::make_unique<KuralBilenSaldiri>(oda, saat, d.bicim);
        saldiri->surdur(oda::ilkMesajSuresiMs + 1000);
        const qint64 basladi = saat.simdi();
        const int acilan = saldiri->acilan;
        int denemeler = 0;
        int katilimlar = 0;
        for (int c = 0; c < cihazlar; ++c) {
            const QString adres = QStringLiteral("127.0.6.%1").arg(++cihazNo);
            const QString id = QStringLiteral("cihaz-%1").arg(cihazNo, 4, 10, QLatin1Char('0'));
            std::unique_ptr<Istemci> takilan;
            if (d.takildi) {
                const qint64 acildi = saat.simdi();
                takilan = std::make_unique<Istemci>(oda, adres);
                saldiri->yeniGeldi();
                saldiri->surdur(acildi + oda::yenidenAraligiMs - saat.simdi());
            }
            const qint64 ilkDeneme = saat.simdi();
            bool katildi = false;
            while (!katildi && saat.simdi() - ilkDeneme + katilBeklemesi + 1 <= sinir) {
                const qint64 acildi = saat.simdi();
                ++denemeler;
                Istemci cihaz(oda, adres);
                saldiri->yeniGeldi();
                saldiri->surdur(acildi + katilBeklemesi - saat.simdi());
                if (!cihaz.kapandi)
                    cihaz.gonder(katilIstegi(id));
                saldiri->surdur(1);
                katildi = cihaz.son("katil_kabul").has_value();
                if (katildi) {
                    ++katilimlar;
                    cihaz.gonder(Json{{"tip", "ayril"}});
                    saldiri->surdur(1);
                } else {
                    saldiri->surdur(acildi + oda::yenidenAraligiMs - saat.simdi());
                }
            }
            EXPECT_TRUE(katildi) << "device " << c + 1;
        }
        const double saniye = static_cast<double>(saat.simdi() - basladi) / 1000.0;
        std::printf("%s: %d of %d devices joined, %d of %d tries; the attacker opened %.0f sockets a second\n", d.ad,
                    katilimlar, cihazlar, katilimlar, denemeler,
                    static_cast<double>(saldiri->acilan - acilan) / saniye);
        saldiri.reset();
        saat.ilerlet(oda::dogrulamaSuresiMs);
    }
}

// An attacker who holds the cap in all and pushes from addresses of its
// own at a rate (pushes a second), and a device that says "katil" 30 ms
// after its socket opened, 200 tries at each row. From fresh addresses every
// address holds one, the device's too, and each push closes the device's
// socket with a chance of one in the cap; an attacker with fewer addresses
// than the cap (a home network's 253, or two short of the cap) holds more
// than one on some of them, which are drawn instead. Printed: the tries
// that joined.
TEST_F(OdaTesti, ADeviceJoinsPastAnAttackerWhoPushesAtTheCap)
{
    const int sinir = OdaSunucusu::dogrulanmamisSiniri();
    if (sinir < oda::dogrulanmamisSiniri)
        GTEST_SKIP() << "the process may hold too few descriptors for the room's whole cap: " << sinir;
    struct Satir {
        const char* ad;
        int adresler;
        int hiz;
        int enAz;  // tries that join, of 200
    };
    const Satir satirlar[] = {
        {"fresh addresses", 0, 1000, 180},
        {"fresh addresses", 0, 2000, 180},
        {"fresh addresses", 0, 5000, 150},
        {"fresh addresses", 0, 10000, 120},
        {"a /24 network's 253 addresses", 253, 2000, 200},
        {"two addresses short of the cap", sinir - 2, 2000, 200},
    };
    constexpr int denemeler = 200;
    constexpr qint64 katilBeklemesi = 30;
    int cihazNo = 0;
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(testing::Message() << s.ad << ", " << s.hiz << " pushes a second");
        auto saldiri =
            std::make_unique<KuralBilenSaldiri>(oda, saat, KuralBilenSaldiri::Bicim::capta, s.hiz / 1000, s.adresler);
        const QString adres = QStringLiteral("127.0.7.%1").arg(++cihazNo);
        const QString id = QStringLiteral("cihaz-%1").arg(cihazNo, 4, 10, QLatin1Char('0'));
        int katildi = 0;
        for (int deneme = 0; deneme < denemeler; ++deneme) {
            Istemci cihaz(oda, adres);
            saldiri->surdur(katilBeklemesi);
            if (!cihaz.kapandi)
                cihaz.gonder(katilIstegi(id));
            saldiri->surdur(1);
            if (cihaz.son("katil_kabul")) {
                ++katildi;
                cihaz.gonder(Json{{"tip", "ayril"}});
                saldiri->surdur(1);
            }
        }
        std::printf("%s, %d pushes a second: %d of %d tries joined\n", s.ad, s.hiz, katildi, denemeler);
        EXPECT_GE(katildi, s.enAz);
        saldiri.reset();
        saat.ilerlet(oda::dogrulamaSuresiMs);
    }
}

TEST(OdaBaslatma, AStopDuringTheStartLeavesNoRoomOpenOrAnnounced)
{
    SanalSaat saat;
    kesfiYerelYap();
    Oturum oturum;
    OyunAgi agi(oturum);
    OdaSunucusu oda(oturum, agi);
    std::function<void(std::optional<quint16>)> sunucuBitti;
    bool wsKuruldu = false;
    OdaSunucusu::sunucuyuBaslatKancasi.kur([&](auto bitti) { sunucuBitti = std::move(bitti); });
    OdaSunucusu::wsKancasi.kur([&](auto yeni) { wsKuruldu = static_cast<bool>(yeni); });
    bool baslatBitti = false;
    bool durdurBitti = false;
    oda.baslat([&] { baslatBitti = true; });
    oda.durdur([&] { durdurBitti = true; });
    EXPECT_TRUE(durdurBitti);
    sunucuBitti(quint16(40000));
    EXPECT_TRUE(baslatBitti);
    EXPECT_FALSE(oda.acik());
    EXPECT_FALSE(wsKuruldu);
    EXPECT_FALSE(oda.kesif().duyuruyor());
    EXPECT_FALSE(static_cast<bool>(agi.yayinlaKancasi));
    // Hosting can start again afterwards.
    oda.baslat();
    sunucuBitti(quint16(40000));
    EXPECT_TRUE(oda.acik());
    EXPECT_TRUE(wsKuruldu);
    oda.durdur();
    EXPECT_FALSE(wsKuruldu);
}

// Text from the wire reaches the log cut to 100 units, without line breaks
// or other control characters; names too.
TEST_F(OdaTesti, WireTextInTheLogIsCutAndCleaned)
{
    auto i = katil(kimlik(12), {{"ad", "Sahte\nKoptu: Ev"}});
    i->gonder(Json{{"tip", QStringLiteral("x\r\n") + QString(300, QLatin1Char('y'))}});
    i->gonder(Json{{"tip", "ayril"}});
    saat.ilerlet(1);
    const QString bilinmeyen = QStringLiteral("Bilinmeyen mesaj: ");
    bool bulundu = false;
    for (const QString& satir : AgGunlugu::ben().satirlar()) {
        EXPECT_FALSE(satir.contains(QLatin1Char('\n')) || satir.contains(QLatin1Char('\r')));
        if (satir.mid(9).startsWith(bilinmeyen)) {
            bulundu = true;
            EXPECT_EQ(satir.mid(9 + bilinmeyen.size()), QStringLiteral("x") + QString(99, QLatin1Char('y')));
        }
    }
    EXPECT_TRUE(bulundu);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Ayrıldı: SahteKoptu: Ev")));
}

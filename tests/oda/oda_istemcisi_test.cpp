// The room client against the real host, on loopback ends and the virtual
// clock: joining, the password and key prompts, room links, drops and rejoins.
#include "oda_yardimcisi.h"

#include "ag/oda_istemcisi.h"
#include "ag/oda_qr.h"
#include "ag/oda_sureleri.h"
#include "ag/oyun_agi.h"
#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_parti_oyunlari.h"
#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"

#include "cekirdek/motor_surucusu.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

using Durum = OdaIstemcisi::BaglantiDurumu;

// Frames both ways between the client's end and the host's end, so a test
// can cut the link under both without either side closing it.
struct Role {
    std::unique_ptr<DonguBaglantisi> istemciTarafi;
    std::unique_ptr<DonguBaglantisi> odaTarafi;
};

class OdaIstemcisiTesti : public OdaTesti {
protected:
    Oturum istemciOturumu;
    OdaIstemcisi istemci{istemciOturumu};
    // What an address does: the room, a refusal, or an open line nobody answers.
    enum class Adres { oda, reddeder, sessiz, acilmaz };
    std::map<QString, Adres> adresler{{QStringLiteral("127.0.0.1"), Adres::oda}};
    QStringList denenen;
    std::vector<std::unique_ptr<Role>> roller;
    std::vector<std::unique_ptr<DonguBaglantisi>> sessizUclar;
    std::vector<OdaIstemcisi::AcmaSonucu> bekleyenler;

    void SetUp() override
    {
        OdaTesti::SetUp();
        istemciOturumu.profil.ad = QStringLiteral("Bora");
        OdaIstemcisi::acmaKancasi.kur([this](const QString& host, int, OdaIstemcisi::AcmaSonucu bitti) {
            denenen.push_back(host);
            const auto yer = adresler.find(host);
            const Adres adres = yer == adresler.end() ? Adres::reddeder : yer->second;
            if (adres == Adres::reddeder) {
                bitti(nullptr, QStringLiteral("Connection refused"));
            } else if (adres == Adres::acilmaz) {
                bekleyenler.push_back(std::move(bitti));
            } else if (adres == Adres::sessiz) {
                auto [a, b] = DonguBaglantisi::cift();
                sessizUclar.push_back(std::move(b));
                bitti(std::move(a), {});
            } else {
                bitti(roleKur(), {});
            }
        });
    }
    void TearDown() override
    {
        OdaIstemcisi::acmaKancasi.sifirla();
        OdaTesti::TearDown();
    }

    std::unique_ptr<Baglanti> roleKur()
    {
        auto [istemciUcu, roleIstemci] = DonguBaglantisi::cift(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1"));
        auto [roleOda, odaUcu] = DonguBaglantisi::cift(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1"));
        auto role = std::make_unique<Role>(Role{std::move(roleIstemci), std::move(roleOda)});
        DonguBaglantisi* a = role->istemciTarafi.get();
        DonguBaglantisi* b = role->odaTarafi.get();
        a->metinGeldi = [b](const QString& m) { b->gonder(m); };
        b->metinGeldi = [a](const QString& m) { a->gonder(m); };
        a->kapandi = [b] { b->kapat(); };
        b->kapandi = [a] { a->kapat(); };
        roller.push_back(std::move(role));
        oda.yeniBaglanti(std::move(odaUcu));
        return std::move(istemciUcu);
    }
    // The link dies under both sides, as when the network goes.
    void hattiKes() { roller.clear(); }

    void baglanVeBekle(std::optional<QString> anahtar = std::nullopt, std::optional<QString> sifre = std::nullopt)
    {
        istemci.baglan(QStringLiteral("127.0.0.1"), 33820, std::move(anahtar), std::move(sifre));
        saat.ilerlet(1);
    }
};

TEST_F(OdaIstemcisiTesti, JoinsTalksMeasuresItsOwnRoundTripAndLeaves)
{
    EXPECT_EQ(OdaIstemcisi::durumMetni(istemci.durum()), "bosta");
    EXPECT_EQ(istemci.istemciId().size(), 24);
    baglanVeBekle(std::nullopt, QStringLiteral("yazildi"));
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(istemci.mesaj(), "");
    EXPECT_EQ(istemci.koltuk(), 1);
    EXPECT_EQ(istemci.token()->size(), 64);
    EXPECT_EQ(istemciOturumu.mod, OdaModu::katilimci);
    saat.ilerlet(oda::lobiGecikmesiMs);
    ASSERT_EQ(istemciOturumu.oyuncular.size(), 2u);
    EXPECT_EQ(istemciOturumu.koltuk, 1);
    EXPECT_EQ(oturum.oyuncular[1]->ad, "Bora");
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Odaya katıldı")));

    istemci.hazir(true);
    saat.ilerlet(1);
    EXPECT_TRUE(oturum.oyuncular[1]->hazir);

    // The host's heartbeat is answered, and the delay is this device's own
    // round trip (nothing on the virtual clock), whatever the host's clock says.
    EXPECT_EQ(istemci.gecikme(), -1);
    saat.ilerlet(oda::nabizAraligiMs);
    EXPECT_EQ(istemci.gecikme(), 0);
    EXPECT_NE(oda.baglantiBilgisi()[0].gecikme, -1);
    // Quiet heartbeats keep the link: well past the watchdog's limit.
    saat.ilerlet(4 * oda::sessizlikSiniriMs);
    EXPECT_EQ(istemci.durum(), Durum::bagli);

    istemci.ayril();
    EXPECT_EQ(istemci.durum(), Durum::bosta);
    EXPECT_EQ(istemciOturumu.mod, OdaModu::yok);
    saat.ilerlet(1);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Ayrıldı: Bora")));
    EXPECT_EQ(oturum.oyuncular.size(), 1u);
    EXPECT_EQ(oda.baglantiSayisi(), 0);

    // The next room's delay is its own: none until its first heartbeat.
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(istemci.gecikme(), -1);
    saat.ilerlet(oda::nabizAraligiMs);
    EXPECT_EQ(istemci.gecikme(), 0);
}

TEST_F(OdaIstemcisiTesti, EmptyProfileNameJoinsAsOyuncu)
{
    istemciOturumu.profil.ad.clear();
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(oturum.oyuncular[1]->ad, "Oyuncu");
}

TEST_F(OdaIstemcisiTesti, PasswordPromptWrongRightAndCancel)
{
    oturum.sifre = QStringLiteral("gizli");
    baglanVeBekle();
    EXPECT_EQ(istemci.durum(), Durum::sifreGerekli);
    saat.ilerlet(1000);
    EXPECT_EQ(istemci.durum(), Durum::sifreGerekli);
    EXPECT_EQ(oda.baglantiSayisi(), 0);

    baglanVeBekle(std::nullopt, QStringLiteral("yanlis"));
    EXPECT_EQ(istemci.durum(), Durum::reddedildi);
    EXPECT_EQ(istemci.mesaj(), "Şifre yanlış.");
    // The host closes a refused connection: no rejoin follows.
    saat.ilerlet(10 * oda::yenidenAraligiMs);
    EXPECT_EQ(istemci.durum(), Durum::reddedildi);
    EXPECT_EQ(denenen.size(), 2);

    baglanVeBekle(std::nullopt, QStringLiteral("gizli"));
    EXPECT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(oturum.oyuncular.size(), 2u);

    // Cancelling the prompt leaves idle.
    istemci.ayril();
    saat.ilerlet(1);
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::sifreGerekli);
    istemci.ayril();
    EXPECT_EQ(istemci.durum(), Durum::bosta);
    saat.ilerlet(10 * oda::yenidenAraligiMs);
    EXPECT_EQ(istemci.durum(), Durum::bosta);
}

TEST_F(OdaIstemcisiTesti, RoomKeyJoinsAPasswordRoomWithoutThePassword)
{
    oturum.sifre = QStringLiteral("gizli");
    ASSERT_FALSE(oturum.anahtar.isEmpty());
    baglanVeBekle(oturum.anahtar);
    EXPECT_EQ(istemci.durum(), Durum::bagli);
}

TEST_F(OdaIstemcisiTesti, RoomLinkSkipsARefusingAddressAndStopsAtARefusal)
{
    oturum.sifre = QStringLiteral("gizli");
    const QStringList ipler{QStringLiteral("10.0.0.9"), QStringLiteral("127.0.0.1"), QStringLiteral("10.0.0.7")};
    std::optional<bool> sonuc;
    istemci.baglanQr(OdaQr(ipler, 33820, oturum.anahtar, {}), [&](bool k) { sonuc = k; });
    saat.ilerlet(1000);
    EXPECT_EQ(sonuc, true);
    EXPECT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(denenen, (QStringList{QStringLiteral("10.0.0.9"), QStringLiteral("127.0.0.1")}));
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Bağlanılamadı (10.0.0.9:33820): Connection refused")));

    // A wrong key is refused on the second address: the third is never tried.
    istemci.ayril();
    saat.ilerlet(1);
    denenen.clear();
    sonuc.reset();
    istemci.baglanQr(OdaQr(ipler, 33820, QStringLiteral("yanlis"), {}), [&](bool k) { sonuc = k; });
    saat.ilerlet(10000);
    EXPECT_EQ(sonuc, false);
    EXPECT_EQ(istemci.durum(), Durum::reddedildi);
    EXPECT_EQ(denenen.size(), 2);
}

TEST_F(OdaIstemcisiTesti, RoomLinkMovesOnFromASilentAddressButStopsWhenCancelled)
{
    adresler[QStringLiteral("10.0.0.8")] = Adres::sessiz;
    const QStringList ipler{QStringLiteral("10.0.0.8"), QStringLiteral("127.0.0.1")};
    std::optional<bool> sonuc;
    istemci.baglanQr(OdaQr(ipler, 33820, oturum.anahtar, {}), [&](bool k) { sonuc = k; });
    saat.ilerlet(oda::yanitSiniriMs - 1);
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(istemci.durum(), Durum::baglaniyor);
    saat.ilerlet(1000);
    EXPECT_EQ(sonuc, true);
    EXPECT_EQ(denenen.size(), 2);

    // The user leaves while the first address is still opening: nothing more is tried.
    istemci.ayril();
    adresler[QStringLiteral("10.0.0.8")] = Adres::acilmaz;
    denenen.clear();
    sonuc.reset();
    istemci.baglanQr(OdaQr(ipler, 33820, oturum.anahtar, {}), [&](bool k) { sonuc = k; });
    saat.ilerlet(1000);
    istemci.ayril();
    saat.ilerlet(1);
    // The abandoned attempt opens late: it is closed and changes nothing.
    auto [gec, karsi] = DonguBaglantisi::cift();
    bekleyenler.at(0)(std::move(gec), {});
    EXPECT_EQ(sonuc, false);
    saat.ilerlet(2 * oda::qrAdresSiniriMs);
    EXPECT_EQ(denenen, QStringList{QStringLiteral("10.0.0.8")});
    EXPECT_EQ(istemci.durum(), Durum::bosta);
    EXPECT_FALSE(karsi->acik());
}

TEST_F(OdaIstemcisiTesti, ConnectingStateHasADeadline)
{
    adresler[QStringLiteral("10.0.0.8")] = Adres::sessiz;
    istemci.baglan(QStringLiteral("10.0.0.8"));
    saat.ilerlet(oda::yanitSiniriMs - 1);
    EXPECT_EQ(istemci.durum(), Durum::baglaniyor);
    saat.ilerlet(1);
    EXPECT_EQ(istemci.durum(), Durum::koptu);
    EXPECT_EQ(istemci.mesaj(), OdaIstemcisi::yanitYokMetni);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Bağlanılamadı (10.0.0.8:33820): oda yanıt vermedi")));
    EXPECT_FALSE(sessizUclar.at(0)->acik());

    istemci.baglan(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(istemci.durum(), Durum::koptu);
    EXPECT_EQ(istemci.mesaj(), OdaIstemcisi::baglanilamadiMetni);
}

TEST_F(OdaIstemcisiTesti, DropThenRejoinWithTheTokenKeepsTheSeat)
{
    oturum.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Üçüncü")}));
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    saat.ilerlet(oda::lobiGecikmesiMs);
    const int koltuk = istemci.koltuk();
    const auto token = istemci.token();
    const auto oyuncu = oturum.oyuncular[static_cast<std::size_t>(koltuk)];

    adresler[QStringLiteral("127.0.0.1")] = Adres::reddeder;
    hattiKes();
    saat.ilerlet(1);
    EXPECT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Bağlantı koptu, geri dönülüyor…")));
    EXPECT_EQ(istemciOturumu.mod, OdaModu::katilimci);
    EXPECT_EQ(istemciOturumu.oyuncular.size(), 3u);
    denenen.clear();
    saat.ilerlet(10000);
    EXPECT_EQ(denenen.size(), 3);  // at 3, 6 and 9 s
    EXPECT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);

    adresler[QStringLiteral("127.0.0.1")] = Adres::oda;
    saat.ilerlet(oda::yenidenAraligiMs);
    EXPECT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(istemci.koltuk(), koltuk);
    EXPECT_EQ(istemci.token(), token);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Odaya geri dönüldü")));
    EXPECT_EQ(oturum.oyuncular[static_cast<std::size_t>(koltuk)], oyuncu);
    EXPECT_EQ(oturum.oyuncular.size(), 3u);
    saat.ilerlet(10 * oda::yenidenAraligiMs);
    EXPECT_EQ(denenen.size(), 4);
}

// A rejoin whose connection takes longer to open than the pause between
// tries (a slow network, a busy device) is still the one that gets back: the
// next try waits for it instead of abandoning it.
TEST_F(OdaIstemcisiTesti, ARejoinStillOpeningIsNotAbandonedByTheNextTry)
{
    baglanVeBekle();
    const int koltuk = istemci.koltuk();
    adresler[QStringLiteral("127.0.0.1")] = Adres::acilmaz;
    hattiKes();
    saat.ilerlet(1);
    ASSERT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
    denenen.clear();
    saat.ilerlet(oda::yenidenAraligiMs);
    ASSERT_EQ(denenen.size(), 1);
    saat.ilerlet(oda::acmaSiniriMs);
    EXPECT_EQ(denenen.size(), 1);

    bekleyenler.at(0)(roleKur(), {});
    saat.ilerlet(1);
    EXPECT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(istemci.koltuk(), koltuk);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Odaya geri dönüldü")));

    // An attempt that failed is followed by the next one.
    hattiKes();
    saat.ilerlet(1);
    denenen.clear();
    saat.ilerlet(oda::yenidenAraligiMs);
    bekleyenler.at(1)(nullptr, QStringLiteral("zaman aşımı"));
    saat.ilerlet(oda::yenidenAraligiMs);
    EXPECT_EQ(denenen.size(), 2);
    EXPECT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
}

TEST_F(OdaIstemcisiTesti, SilentHostIsNoticedByTheWatchdog)
{
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    // Frames stop both ways but neither end closes.
    for (auto& role : roller) {
        role->istemciTarafi->metinGeldi = nullptr;
        role->odaTarafi->metinGeldi = nullptr;
    }
    adresler[QStringLiteral("127.0.0.1")] = Adres::reddeder;
    saat.ilerlet(oda::sessizlikSiniriMs);
    EXPECT_EQ(istemci.durum(), Durum::bagli);
    saat.ilerlet(oda::izlemeAraligiMs);
    EXPECT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
    EXPECT_TRUE(gunlukteVar(QStringLiteral("Host nabzı yok")));
}

// A device whose own loop stood still finds the host's frame waiting when its
// watchdog falls due: the frame is read before the silence is judged.
TEST_F(OdaIstemcisiTesti, AFrameWaitingWhenTheWatchdogFallsDueKeepsTheLink)
{
    const qint64 acilis = saat.simdi();
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    saat.ilerlet(oda::lobiGecikmesiMs);
    // Nothing of the host reaches the device any more, not even its close.
    for (auto& role : roller) {
        role->odaTarafi->metinGeldi = nullptr;
        role->odaTarafi->kapandi = nullptr;
    }
    // The first tick past the silence limit; the host's frame is handed on at
    // that moment, queued before the tick.
    const qint64 sonMesaj = saat.simdi();
    qint64 tik = acilis;
    while (tik - sonMesaj <= oda::sessizlikSiniriMs)
        tik += oda::izlemeAraligiMs;
    Zamanlayici::ben().birKez(tik - saat.simdi(), [this] {
        roller.at(0)->istemciTarafi->gonder(::mesaj(QStringLiteral("nabiz"), Json{{"t", 1}}));
    });
    saat.ilerlet(tik - saat.simdi());
    EXPECT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_FALSE(gunlukteVar(QStringLiteral("Host nabzı yok")));
    // Still silent after it: dropped at the next tick.
    saat.ilerlet(oda::sessizlikSiniriMs + oda::izlemeAraligiMs);
    EXPECT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
}

TEST_F(OdaIstemcisiTesti, HostThatNeverReturnsIsGivenUpAfterThirtySeconds)
{
    baglanVeBekle();
    adresler[QStringLiteral("127.0.0.1")] = Adres::reddeder;
    hattiKes();
    saat.ilerlet(1);
    saat.ilerlet(oda::geriDonusSiniriMs + oda::yenidenAraligiMs - 2);
    EXPECT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
    EXPECT_EQ(istemciOturumu.mod, OdaModu::katilimci);
    saat.ilerlet(1);
    EXPECT_EQ(istemci.durum(), Durum::koptu);
    EXPECT_EQ(istemci.mesaj(), "Odaya geri dönülemedi.");
    EXPECT_EQ(istemciOturumu.mod, OdaModu::yok);
    const auto deneme = denenen.size();
    saat.ilerlet(10 * oda::yenidenAraligiMs);
    EXPECT_EQ(denenen.size(), deneme);
}

TEST_F(OdaIstemcisiTesti, CleanStopAndKickEndAtOnce)
{
    baglanVeBekle();
    oda.cikar(oturum.oyuncular[1]);
    saat.ilerlet(1);
    EXPECT_EQ(istemci.durum(), Durum::koptu);
    EXPECT_EQ(istemci.mesaj(), "Oda sahibi seni odadan çıkardı.");

    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    oda.durdur();
    saat.ilerlet(1);
    EXPECT_EQ(istemci.durum(), Durum::koptu);
    EXPECT_EQ(istemci.mesaj(), "Oda sahibi odayı kapattı.");
    EXPECT_EQ(istemciOturumu.mod, OdaModu::yok);
    saat.ilerlet(10 * oda::yenidenAraligiMs);
    EXPECT_EQ(istemci.durum(), Durum::koptu);
}

TEST_F(OdaIstemcisiTesti, HostValuesAreCheckedBeforeUse)
{
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    std::vector<Json> oyun;
    istemci.kopru.durum = [&](const Json& m) { oyun.push_back(m); };
    std::vector<QString> hatalar;
    istemci.kopru.hata = [&](const QString& m) { hatalar.push_back(m); };
    const auto gonder = [&](const Json& m) {
        oda.yayinla(QString::fromStdString(jsonYaz(m)));
        saat.ilerlet(1);
    };
    gonder({{"tip", "lobi_hareket"}, {"k", 1e300}, {"p", 1}});
    gonder({{"tip", "lobi_hareket"}, {"k", -5}, {"p", 1}});
    gonder({{"tip", "nabiz_yanit"}, {"t", 1e300}});
    gonder({{"tip", "nabiz_yanit"}, {"t", "x"}});
    EXPECT_EQ(istemci.gecikme(), -1);
    gonder({{"tip", "lobi"}, {"koltuk", 1e300}, {"oyuncular", Json::array()}});
    EXPECT_EQ(istemci.koltuk(), -1);
    gonder({{"tip", "hamle_red"}, {"mesaj", 5}});
    gonder({{"tip", "hamle_red"}});
    gonder({{"tip", "oyun_durum"}, {"oyun", "xox"}});
    EXPECT_EQ(hatalar, std::vector<QString>{QStringLiteral("Hamle kabul edilmedi.")});
    EXPECT_EQ(oyun.size(), 1u);
    EXPECT_EQ(istemci.durum(), Durum::bagli);
}

}  // namespace

// The joined player acts only through its mirror, choosing from what the
// mirror shows; the game ends on both sides with the same board.
TEST_F(OdaIstemcisiTesti, AWholeXoxGamePlayedThroughTheJoinedDevicesMirror)
{
    OyunAgi istemciAgi{istemciOturumu};
    istemciAgi.istemciyeBagla(istemci);
    baglanVeBekle(std::nullopt, QStringLiteral("yazildi"));
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    saat.ilerlet(oda::lobiGecikmesiMs);
    oturum.oyuncular[0]->bot = true;
    auto motor = carkiSecen<XoxMotoru>(1, {}, oturum.oyuncular);
    int hamleler = 0;
    QMetaObject::Connection aynaDinleme;
    istemciAgi.dinle(&istemciAgi, [&] {
        auto* ayna = dynamic_cast<UzakXoxOyunu*>(istemciAgi.uzakOyun());
        if (!ayna)
            return;
        aynaDinleme = ayna->dinle(ayna, [&, ayna] {
            if (!ayna->benimSiram() || ayna->turBitti())
                return;
            const auto& t = ayna->tahta();
            const auto bos = std::find(t.begin(), t.end(), -1);
            if (bos != t.end()) {
                ayna->hamle(static_cast<int>(bos - t.begin()));
                ++hamleler;
            }
        });
    });
    agi.hostBaslat(*motor);
    ASSERT_TRUE(sonunaKadarOyna(saat, *motor));
    saat.ilerlet(1000);
    auto* ayna = dynamic_cast<UzakXoxOyunu*>(istemciAgi.uzakOyun());
    ASSERT_NE(ayna, nullptr);
    EXPECT_GT(hamleler, 2);
    EXPECT_TRUE(ayna->bitti());
    EXPECT_EQ(ayna->tahta(), motor->tahta());
    EXPECT_EQ(ayna->puan(), motor->puan());
    EXPECT_EQ(ayna->mesaj(), motor->mesaj());
    EXPECT_EQ(ayna->oyuncular().size(), 2u);

    agi.hostKapat();
    saat.ilerlet(1);
    EXPECT_EQ(istemciAgi.uzakOyun(), nullptr);
    motor->dispose();
}

// A device back from a drop keeps the mirror of the game it was playing, so
// the page on it goes on with the game; a game the host starts anew (a
// replay) still makes a new mirror.
TEST_F(OdaIstemcisiTesti, ADeviceBackFromADropKeepsItsMirrorAReplayMakesANewOne)
{
    OyunAgi istemciAgi{istemciOturumu};
    istemciAgi.istemciyeBagla(istemci);
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    saat.ilerlet(oda::lobiGecikmesiMs);
    // The host's seat starts.
    auto motor = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
    agi.hostBaslat(*motor);
    saat.ilerlet(oda::durumGecikmesiMs);
    const QPointer<UzakOyun> ayna = istemciAgi.uzakOyun();
    ASSERT_NE(ayna, nullptr);
    int bildirim = 0;
    istemciAgi.dinle(&istemciAgi, [&] { ++bildirim; });

    hattiKes();
    saat.ilerlet(1);
    ASSERT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
    // The host plays on meanwhile.
    ASSERT_TRUE(motor->hamle(4));
    saat.ilerlet(oda::yenidenAraligiMs + oda::durumGecikmesiMs);
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    EXPECT_EQ(istemciAgi.uzakOyun(), ayna.data());
    EXPECT_EQ(bildirim, 0);
    EXPECT_EQ(dynamic_cast<UzakXoxOyunu&>(*ayna).tahta(), motor->tahta());

    auto yeni = carkiSecen<XoxMotoru>(1, {}, oturum.oyuncular);
    agi.hostKapat(true);
    agi.hostBaslat(*yeni);
    saat.ilerlet(oda::durumGecikmesiMs);
    EXPECT_NE(istemciAgi.uzakOyun(), ayna.data());
    EXPECT_EQ(bildirim, 1);
    agi.hostKapat();
    saat.ilerlet(1);
    EXPECT_EQ(istemciAgi.uzakOyun(), nullptr);
    motor->dispose();
    yeni->dispose();
}

// While a device is away the host keeps its game, replays it, starts another
// or closes it. Back at its seat the device holds the game that runs now,
// with the host's number for it, and nothing of the one it left: only the
// same game keeps its mirror, and a closed game's "oyun_kapandi", lost with
// the link, is made good by the acceptance's number 0.
TEST_F(OdaIstemcisiTesti, ADeviceBackFromADropHoldsTheGameThatRunsNow)
{
    enum class Degisim { ayni, yeniden, baska, kapandi };
    const std::pair<const char*, Degisim> satirlar[] = {{"keeps", Degisim::ayni},
                                                        {"replays", Degisim::yeniden},
                                                        {"starts another", Degisim::baska},
                                                        {"closes", Degisim::kapandi}};
    OyunAgi istemciAgi{istemciOturumu};
    istemciAgi.istemciyeBagla(istemci);
    baglanVeBekle();
    ASSERT_EQ(istemci.durum(), Durum::bagli);
    saat.ilerlet(oda::lobiGecikmesiMs);
    for (const auto& [ad, degisim] : satirlar) {
        SCOPED_TRACE(std::string("the host ") + ad);
        auto motor = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
        agi.hostBaslat(*motor);
        ASSERT_TRUE(motor->hamle(4));
        saat.ilerlet(oda::durumGecikmesiMs);
        const QPointer<UzakOyun> ayna = istemciAgi.uzakOyun();
        ASSERT_NE(ayna, nullptr);
        const qint64 no = agi.oyunNo();
        EXPECT_EQ(istemciAgi.uzakOyunNo(), no);
        int bildirim = 0;
        const auto dinleme = istemciAgi.dinle(&istemciAgi, [&] { ++bildirim; });

        hattiKes();
        saat.ilerlet(1);
        ASSERT_EQ(istemci.durum(), Durum::yenidenBaglaniyor);
        // What runs on the host when the device comes back.
        std::unique_ptr<OyunMotoru> simdiki;
        switch (degisim) {
        case Degisim::ayni:
            ASSERT_TRUE(motor->hamle(0));
            simdiki = std::move(motor);
            break;
        case Degisim::yeniden:
            agi.hostKapat(true);
            simdiki = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
            agi.hostBaslat(*simdiki);
            break;
        case Degisim::baska:
            agi.hostKapat();
            simdiki = carkiSecen<NoktaKutuMotoru>(0, {}, oturum.oyuncular);
            agi.hostBaslat(*simdiki);
            break;
        case Degisim::kapandi:
            agi.hostKapat();
            break;
        }
        saat.ilerlet(oda::yenidenAraligiMs + oda::durumGecikmesiMs);
        ASSERT_EQ(istemci.durum(), Durum::bagli);
        QObject::disconnect(dinleme);
        UzakOyun* simdikiAyna = istemciAgi.uzakOyun();
        if (!simdiki) {
            EXPECT_EQ(simdikiAyna, nullptr);
            EXPECT_EQ(istemciAgi.uzakOyunNo(), std::nullopt);
            EXPECT_EQ(bildirim, 1);
            motor->dispose();
            continue;
        }
        ASSERT_NE(simdikiAyna, nullptr);
        EXPECT_EQ(simdikiAyna->oyunKodu(), simdiki->oyunKodu());
        EXPECT_EQ(istemciAgi.uzakOyunNo(), agi.oyunNo());
        EXPECT_EQ(agi.oyunNo(), degisim == Degisim::ayni ? no : no + 1);
        EXPECT_EQ(simdikiAyna == ayna.data(), degisim == Degisim::ayni);
        EXPECT_EQ(bildirim, degisim == Degisim::ayni ? 0 : 1);
        if (auto* xox = dynamic_cast<XoxMotoru*>(simdiki.get())) {
            EXPECT_EQ(dynamic_cast<UzakXoxOyunu&>(*simdikiAyna).tahta(), xox->tahta());
        }
        EXPECT_EQ(simdikiAyna->puan(), simdiki->puan());
        agi.hostKapat();
        saat.ilerlet(1);
        EXPECT_EQ(istemciAgi.uzakOyun(), nullptr);
        simdiki->dispose();
        if (motor)
            motor->dispose();
    }
}

// Draw and guess in the room as it runs: the host plays seat 0 on its
// engine, two devices join, and whoever draws draws without pause through
// the round's two minutes at uneven times, near the picture's limit at the
// end or up to it. The guessers, whose copies trail the stream, ask for
// the whole picture meanwhile: by the lag check, and every two seconds or
// so besides. At the end of every round each guesser's picture is the
// host's, and no device cuts a picture the host holds.
TEST_F(OdaIstemcisiTesti, GuessersPicturesEqualTheHostsThroughRequestsWhileSomeoneDraws)
{
    struct Cihaz {
        Oturum oturum;
        OdaIstemcisi istemci{oturum};
        OyunAgi agi{oturum};
    };
    std::array<Cihaz, 2> cihazlar;
    int tamlar = 0;
    for (Cihaz& c : cihazlar) {
        c.agi.istemciyeBagla(c.istemci);
        auto ozel = c.istemci.kopru.ozel;
        c.istemci.kopru.ozel = [&tamlar, ozel](const Json& m) {
            tamlar += m.value("t", "") == "tam" ? 1 : 0;
            ozel(m);
        };
        c.istemci.baglan(QStringLiteral("127.0.0.1"), 33820);
        saat.ilerlet(1);
        ASSERT_EQ(c.istemci.durum(), Durum::bagli);
    }
    saat.ilerlet(oda::lobiGecikmesiMs);
    ASSERT_EQ(oturum.oyuncular.size(), 3u);

    Rastgele rastgele(69);
#ifdef KOVIRTA_SANITIZE_DERLEMESI
    // A fifth of the rounds: writing and reading the whole pictures' text
    // there takes thirty times as long.
    const int oyunSayisi = 1;
    const int turAyari = 2;
#else
    const int oyunSayisi = 2;
    const int turAyari = 5;
#endif
    const int oyunTuru = turAyari * 3;
    int turlar = 0;
    int farkliTur = 0;
    int enBuyukResim = 0;
    int enKucukResim = CizDurumu::noktaSiniri;
    for (int oyun = 0; oyun < oyunSayisi; ++oyun) {
        CizMotoru motor(AyarHaritasi{{QStringLiteral("tur"), turAyari},
                                     {QStringLiteral("sure"), 120},
                                     {QStringLiteral("ipucu"), 0}},
                        oturum.oyuncular);
        agi.hostBaslat(motor);
        const auto ayna = [](Cihaz& c) { return dynamic_cast<UzakCizOyunu*>(c.agi.uzakOyun()); };
        const auto koltukta = [&](int koltuk) -> CizGorunumu& {
            if (koltuk == 0)
                return motor;
            for (Cihaz& c : cihazlar) {
                if (c.oturum.koltuk == koltuk)
                    return *ayna(c);
            }
            throw std::logic_error("no such seat");
        };
        while (!motor.bitti()) {
            ASSERT_TRUE(kosulaKadar(
                saat, [&] { return !motor.turBitti() && motor.tur() > turlar % oyunTuru; }, 10'000));
            ASSERT_TRUE(kosulaKadar(saat, [&] {
                return std::all_of(cihazlar.begin(), cihazlar.end(),
                                   [&](Cihaz& c) { return ayna(c) && ayna(c)->tur() == motor.tur(); });
            }));
            CizGorunumu& cizen = koltukta(motor.cizen());
            ASSERT_TRUE(kosulaKadar(saat, [&] { return !cizen.kelime().isEmpty(); }));
            // A stroke every two seconds along a smooth curve, points every
            // 1 to 15 ms, until the round runs out.
            const qint64 bas = saat.simdi();
            qint64 sonCizgi = -1;
            while (!motor.turBitti()) {
                const qint64 gecen = saat.simdi() - bas;
                const auto nokta = [&](qint64 ms) {
                    const double t = ms / 1000.0;
                    return std::pair{int(std::lround(500 + 420 * std::sin(1.3 * t + turlar))),
                                     int(std::lround(500 + 420 * std::sin(1.7 * t)))};
                };
                if (gecen / 2000 != sonCizgi) {
                    sonCizgi = gecen / 2000;
                    const auto [x, y] = nokta(gecen);
                    cizen.cizBasla(int(sonCizgi % 11), x, y);
                }
                // Some 150 points a second, near the limit at the end; in
                // every third round 250, up to the limit.
                const int adet = turlar % 3 == 2 ? 1 + rastgele.sayi(3) : 1 + (rastgele.sayi(5) == 0 ? 1 : 0);
                for (int i = 1; i <= adet; ++i) {
                    const auto [x, y] = nokta(gecen + i);
                    cizen.cizEkle(x, y);
                }
                for (Cihaz& c : cihazlar) {
                    if (c.oturum.koltuk != motor.cizen() && rastgele.sayi(250) == 0)
                        c.istemci.oyunEylem(QStringLiteral("iste"), nullptr);
                }
                saat.ilerlet(1 + rastgele.sayi(15));
            }
            ++turlar;
            // The last strokes' message on its way.
            saat.ilerlet(50);
            int nokta = 0;
            for (const CizCizgi& c : motor.cizgiler())
                nokta += static_cast<int>(c.noktalar.size());
            enBuyukResim = std::max(enBuyukResim, nokta);
            enKucukResim = std::min(enKucukResim, nokta);
            bool farkli = false;
            for (Cihaz& c : cihazlar) {
                const UzakCizOyunu& a = *ayna(c);
                if (a.benCizenim())
                    continue;
                int aNokta = 0;
                for (const CizCizgi& ci : a.cizgiler())
                    aNokta += static_cast<int>(ci.noktalar.size());
                bool ayni = a.cizgiler().size() == motor.cizgiler().size();
                for (std::size_t i = 0; ayni && i < a.cizgiler().size(); ++i)
                    ayni = a.cizgiler()[i].renk == motor.cizgiler()[i].renk
                           && a.cizgiler()[i].noktalar == motor.cizgiler()[i].noktalar;
                if (!ayni) {
                    farkli = true;
                    std::printf("round %d: seat %d holds %zu strokes, %d coordinates; the host %zu, %d\n", turlar,
                                c.oturum.koltuk, a.cizgiler().size(), aNokta, motor.cizgiler().size(), nokta);
                }
            }
            farkliTur += farkli ? 1 : 0;
        }
        saat.ilerlet(1000);
        agi.hostKapat();
        saat.ilerlet(1);
        motor.dispose();
    }
    std::printf("rounds where a guesser's picture differed from the host's: %d of %d; whole pictures sent: %d; "
                "pictures of %d to %d coordinates\n",
                farkliTur, turlar, tamlar, enKucukResim, enBuyukResim);
    EXPECT_EQ(turlar, oyunSayisi * oyunTuru);
    EXPECT_EQ(farkliTur, 0);
    // The guessers asked, again and again, and the host's pictures reached its limit.
    EXPECT_GT(tamlar, 10 * turlar);
    EXPECT_EQ(enBuyukResim, CizDurumu::noktaSiniri);
    EXPECT_GT(enKucukResim, CizDurumu::noktaSiniri * 3 / 4);
    for (const QString& satir : AgGunlugu::ben().satirlar())
        EXPECT_FALSE(satir.contains(QStringLiteral("kısaltıldı"))) << satir.toStdString();
}

// The join screen against the room test peer as a second process, over real
// WebSockets: on loopback here, and across a pair of network namespaces from
// katil_ad_alani.sh (found by discovery, then joined). Processes share no
// virtual clock: these tests run the screen on the real scheduler and wait
// for events with a deadline.
#include "katil_yardimcisi.h"

#include "ag/soket_uyarilari.h"
#include "oda/oda_esi_sureci.h"

#include "ekranlar/lobi/oda_ekrani.h"

namespace {

constexpr int sinirMs = 15000;

using Es = OdaEsiSureci;

bool katildiMi(const Json& lobi, const char* ad)
{
    for (const Json& o : lobi["oyuncular"]) {
        if (o["ad"] == ad)
            return true;
    }
    return false;
}

class KatilEsiTest : public KatilTemeli {
protected:
    void SetUp() override
    {
        KatilTemeli::SetUp();
        // The real scheduler: the peer's clock can't be moved from here.
        Zamanlayici::kur(nullptr);
    }

    bool bekle(std::function<bool()> kosul) { return QTest::qWaitFor(std::move(kosul), sinirMs); }

    // The peer's room is opened; a typed address reaches it on its port.
    std::unique_ptr<Es> odaAc(QStringList ek = {})
    {
        auto es = std::make_unique<Es>(QStringList{QStringLiteral("sunucu"), QStringLiteral("--ad"), QStringLiteral("Ev")}
                                       + ek);
        const auto acildi = es->olayBekle("acildi");
        EXPECT_TRUE(acildi.has_value()) << es->dokum();
        const int port = acildi ? static_cast<int>(*jsonTamsayi((*acildi)["port"])) : 0;
        KatilEkrani::yazilanAdresPortu.kur([port] { return port; });
        return es;
    }
};

TEST_F(KatilEsiTest, YazilanAdresleAyriSurectekiOdayaGecer)
{
    const auto es = odaAc();
    katilAc();
    adresYaz(QStringLiteral("127.0.0.1"));
    tikla(buton(katil(), QStringLiteral("Bağlan")));
    ASSERT_TRUE(bekle([&] { return ust<OdaEkrani>() != nullptr; }));
    EXPECT_EQ(gezgin().count(), 2);
    EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::katilimci);
    EXPECT_TRUE(es->olayBekle("lobi", [](const Json& j) { return katildiMi(j, "Deniz"); }).has_value());
}

TEST_F(KatilEsiTest, SifreliOdaSorarYanlistaYenidenVazgecinceBostaKalir)
{
    const auto es = odaAc({QStringLiteral("--sifre"), QStringLiteral("gizli")});
    katilAc(QSize(600, 900));
    adresYaz(QStringLiteral("127.0.0.1"));
    tikla(buton(katil(), QStringLiteral("Bağlan")));
    ASSERT_TRUE(bekle([&] { return soru() != nullptr; }));
    EXPECT_EQ(soruBasligi(soru()), QStringLiteral("Oda şifresi"));
    EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::sifreGerekli);

    soruyuYanitla(QStringLiteral("yanlış"));
    ASSERT_TRUE(bekle([&] { return soru() != nullptr && OdaIstemcisi::ben().durum() == Durum::reddedildi; }));
    EXPECT_EQ(soruBasligi(soru()), QStringLiteral("Şifre yanlış, tekrar dene"));
    EXPECT_EQ(durumMetni(), QStringLiteral("Şifre yanlış."));

    soruyuYanitla(std::nullopt);
    EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bosta);
    EXPECT_EQ(durumMetni(), QString());
    EXPECT_EQ(ust<KatilEkrani>(), katil());

    // Asked again on a new attempt; the right password joins.
    tikla(buton(katil(), QStringLiteral("Bağlan")));
    ASSERT_TRUE(bekle([&] { return soru() != nullptr; }));
    soruyuYanitla(QStringLiteral("gizli"));
    ASSERT_TRUE(bekle([&] { return ust<OdaEkrani>() != nullptr; }));
    EXPECT_TRUE(es->olayBekle("lobi", [](const Json& j) { return katildiMi(j, "Deniz"); }).has_value());
}

// Run by katil_ad_alani.sh inside the joining side's namespace, with the peer
// advertising the room from the other side.
class KatilAdAlaniTest : public KatilEsiTest {
protected:
    void SetUp() override
    {
        yerelKesif = false;
        KatilEsiTest::SetUp();
    }
};

TEST_F(KatilAdAlaniTest, AgdaBulunanOdaListelenirVeKatilinir)
{
    const QString ip = qEnvironmentVariable("KOVIRTA_KATIL_ODA_IP");
    if (ip.isEmpty())
        GTEST_SKIP() << "Yalnız tests/ekranlar/katil_ad_alani.sh'in ağ ad alanında çalışır (gerçek keşif)";
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(boyut.width());
        katilAc(boyut);
        // The card is made again whenever the list changes: found anew each time.
        const auto kart = [&] { return katil()->findChild<QAbstractButton*>(QStringLiteral("oda:") + ip); };
        const auto etiket = [&](const char* ad) {
            return kart() ? kart()->findChild<QLabel*>(QString::fromLatin1(ad)) : nullptr;
        };
        // The UDP answer tells the seats (an mDNS advert alone would not).
        ASSERT_TRUE(bekle([&] { return etiket("kisi") != nullptr; }));
        EXPECT_EQ(etiket("odaAdi")->text(), QStringLiteral("Ev odası"));
        EXPECT_EQ(etiket("kisi")->text(), QStringLiteral("1 kişi"));
        EXPECT_NE(etiket("acik"), nullptr);
        ekranGoruntusu(QStringLiteral("katil_ad_alani_%1x%2").arg(boyut.width()).arg(boyut.height()));
        tikla(kart());
        ASSERT_TRUE(bekle([&] { return ust<OdaEkrani>() != nullptr; }));
        EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
        OdaIstemcisi::ben().ayril();
        pencere.reset();
        yeniBaslangic();
    }
}

TEST_F(KatilAdAlaniTest, BaglantidaIlkAdresReddedinceSonrakineKatilir)
{
    // The host's link with an address first where nothing listens on its port.
    const QString link = qEnvironmentVariable("KOVIRTA_KATIL_BAGLANTI");
    if (link.isEmpty())
        GTEST_SKIP() << "Yalnız tests/ekranlar/katil_ad_alani.sh'in ağ ad alanında çalışır (gerçek keşif)";
    const SoketUyarilari uyarilar;
    KatilEkrani* ekran = katilAc();
    bolumAc("qrBolumu");
    ekran->baglantiAlani()->setText(link);
    tikla(buton(ekran, QStringLiteral("Katıl")));
    EXPECT_TRUE(bekle([&] { return ust<OdaEkrani>() != nullptr; }));
    EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
    OdaIstemcisi::ben().ayril();
    pencere.reset();
    isle();
    EXPECT_TRUE(uyarilar.liste().isEmpty()) << uyarilar.metin();
}

}  // namespace

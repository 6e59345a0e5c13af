// The room page against the room test peer in a second process, over real
// WebSockets on loopback. Two processes share no virtual clock, so the page
// runs on the real scheduler here and every wait has a deadline.
#include "ag/uzak_oyun.h"
#include "altyapi/json.h"
#include "altyapi/tercihler.h"
#include "ekran_yardimcisi.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "oda/oda_esi_sureci.h"
#include "oda_ekrani_yardimcisi.h"
#include "test_yollari.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace {

using Durum = OdaIstemcisi::BaglantiDurumu;

constexpr int beklemeSiniriMs = 15000;

// Waits on the real event loop until the condition holds or the deadline passes.
bool gercekBekle(const std::function<bool()>& kosul, int ms = beklemeSiniriMs)
{
    QElapsedTimer sure;
    sure.start();
    while (!kosul() && sure.elapsed() < ms) {
        QTest::qWait(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return kosul();
}

using Es = OdaEsiSureci;

class OdaEkraniEsTest : public EkranTesti, protected OdaEkraniOrtami {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        ortamiKur();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        // The page runs on real time: the Qt scheduler in place of the test's clock.
        Zamanlayici::kur(nullptr);
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        // The room's stop ends on the real loop too.
        gercekBekle([] { return !OdaSunucusu::ben().acik(); }, 3000);
        OdaIstemcisi::ben().ayril();
        QTest::qWait(50);
    }

    void baslatGercek(QSize boyut = {1280, 720})
    {
        pencere = std::make_unique<KovirtaApp>();
        pencere->resize(boyut);
        pencere->show();
        QTest::qWait(20);
    }

    QString mesaj() const
    {
        const MesajCubugu* cubuk = MesajCubugu::bul(pencere.get());
        return cubuk ? cubuk->metin() : QString();
    }

    static QString metni(QWidget* satir, const char* ad)
    {
        auto* l = satir ? satir->findChild<QLabel*>(QString::fromUtf8(ad)) : nullptr;
        return l ? l->text() : QString();
    }

    // The seats the page shows against the players of a peer's lobby event.
    static void koltuklarAyni(OdaEkrani* oda, const Json& lobi, bool kurucu)
    {
        const Json& liste = lobi["oyuncular"];
        ASSERT_EQ(liste.size(), Oturum::ben().oyuncular.size());
        for (std::size_t i = 0; i < liste.size(); ++i) {
            SCOPED_TRACE(i);
            const Json& o = liste[i];
            QWidget* satir = oda->koltukSatiri(int(i));
            ASSERT_NE(satir, nullptr);
            EXPECT_EQ(o["koltuk"].get<int>(), int(i));
            const QString ad = QString::fromStdString(o["ad"].get<std::string>());
            EXPECT_TRUE(metni(satir, "ad").startsWith(ad)) << metni(satir, "ad").toStdString();
            EXPECT_EQ(metni(satir, "ad").contains(QStringLiteral("(bot)")), o["bot"].get<bool>());
            EXPECT_EQ(metni(satir, "rozet"), o["hazir"].get<bool>() ? QStringLiteral("hazır") : QStringLiteral("bekliyor"));
            if (kurucu) {
                EXPECT_EQ(metni(satir, "ad").contains(QStringLiteral("(sen)")), i == 0);
            }
        }
    }
};

TEST_F(OdaEkraniEsTest, KurucuEkraniVeEsIstemci)
{
    Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Ece"));
    baslatGercek();
    gercekBekle([&] { return gezgin().count() == 1 && Oturum::ben().profil.ad == QStringLiteral("Ece"); });
    tikla(buton(gezgin().widget(0), QStringLiteral("Oda kur")));
    // Held in a QPointer: should the room stop by itself, the test says so.
    const QPointer<OdaEkrani> oda = ust<OdaEkrani>();
    ASSERT_TRUE(oda);
    ASSERT_TRUE(gercekBekle([] { return OdaSunucusu::ben().acik(); }));
    QTest::qWait(20);
    ASSERT_TRUE(oda) << sayfaKendiKapandi;

    // The QR card and its code, read back by zbarimg.
    ASSERT_TRUE(oda->findChild<QWidget*>(QStringLiteral("qrKarti"))->isVisible());
    tikla(buton(oda, QStringLiteral("QR kodu göster")));
    QTest::qWait(20);
    kaydet(oda->qrResmi()->grab().toImage(), QStringLiteral("oda_qr_es"));
    EXPECT_EQ(zbarimg(test_yollari::ekranGoruntuleri() + QStringLiteral("/oda_qr_es.png")), oda->baglanti());

    tikla(buton(oda, QStringLiteral("+ Bot")));
    Es es({QStringLiteral("istemci"), QStringLiteral("--adres"), QStringLiteral("127.0.0.1:%1").arg(port()),
           QStringLiteral("--ad"), QStringLiteral("Deniz")});
    const auto katildi = es.olayBekle("katildi");
    ASSERT_TRUE(katildi);
    EXPECT_EQ((*katildi)["koltuk"].get<int>(), 2);
    ASSERT_TRUE(gercekBekle([&] { return !oda || oda->koltukSatiri(2) != nullptr; }));
    ASSERT_TRUE(oda) << sayfaKendiKapandi;
    EXPECT_EQ(metni(oda->koltukSatiri(2), "ad"), QStringLiteral("Deniz 📱"));
    // Both seat lists agree: the host's page and the peer's lobby.
    const auto lobi = es.olayBekle("lobi", [](const Json& o) { return o["oyuncular"].size() == 3; });
    ASSERT_TRUE(lobi);
    ASSERT_TRUE(oda) << sayfaKendiKapandi;
    koltuklarAyni(oda, *lobi, true);

    // Ready there, shown here.
    es.yaz(QStringLiteral("hazir 0"));
    ASSERT_TRUE(
        gercekBekle([&] { return !oda || metni(oda->koltukSatiri(2), "rozet") == QStringLiteral("bekliyor"); }));
    es.yaz(QStringLiteral("hazir 1"));
    ASSERT_TRUE(gercekBekle([&] { return !oda || metni(oda->koltukSatiri(2), "rozet") == QStringLiteral("hazır"); }));
    ASSERT_TRUE(oda) << sayfaKendiKapandi;

    // Removed from here: the peer hears it and leaves its seat.
    tikla(buton(oda->koltukSatiri(2), QStringLiteral("cikar")));
    const auto dustu = es.olayBekle("baglanti", [](const Json& o) { return o["durum"] == "koptu"; });
    ASSERT_TRUE(dustu);
    EXPECT_EQ((*dustu)["mesaj"], "Oda sahibi seni odadan çıkardı.");
    ASSERT_TRUE(gercekBekle([&] { return !oda || oda->koltukSatiri(2) == nullptr; }));
    ASSERT_TRUE(oda) << sayfaKendiKapandi;
    EXPECT_EQ(Oturum::ben().oyuncular.size(), 2u);
}

// A participant's page in this process, joined to a peer host.
class KatilimciEsTest : public OdaEkraniEsTest {
protected:
    std::unique_ptr<Es> host;

    // The room page; it closes by itself when the link drops, so it is held
    // in a QPointer.
    QPointer<OdaEkrani> katil(QSize boyut = {1280, 720})
    {
        Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Bora"));
        host = std::make_unique<Es>(
            QStringList{QStringLiteral("sunucu"), QStringLiteral("--ad"), QStringLiteral("Ece")});
        const auto acildi = host->olayBekle("acildi");
        if (!acildi)
            return nullptr;
        baslatGercek(boyut);
        gercekBekle([&] { return Oturum::ben().profil.ad == QStringLiteral("Bora"); });
        OdaIstemcisi::ben().baglan(QStringLiteral("127.0.0.1"), (*acildi)["port"].get<int>());
        if (!gercekBekle([] { return OdaIstemcisi::ben().durum() == Durum::bagli && Oturum::ben().oyuncular.size() == 2; }))
            return nullptr;
        // As the join page does once joined.
        gezgin().itele(new OdaEkrani);
        QTest::qWait(20);
        return ust<OdaEkrani>();
    }

    QLabel* baslik(OdaEkrani* oda) { return oda->findChild<QLabel*>(QStringLiteral("odaBasligi")); }
};

TEST_F(KatilimciEsTest, HazirGidipGelirOyunaGirerCikarilinca)
{
    const QPointer<OdaEkrani> oda = katil();
    ASSERT_TRUE(oda);
    EXPECT_EQ(baslik(oda)->text(), QStringLiteral("Ece odasında"));
    host->yaz(QStringLiteral("bot"));
    ASSERT_TRUE(gercekBekle([&] { return !oda || oda->koltukSatiri(2) != nullptr; }));
    const auto lobi = host->olayBekle("lobi", [](const Json& o) { return o["oyuncular"].size() == 3; });
    ASSERT_TRUE(lobi);
    ASSERT_TRUE(oda) << sayfaKendiKapandi;
    koltuklarAyni(oda, *lobi, false);
    EXPECT_EQ(metni(oda->koltukSatiri(1), "ad"), QStringLiteral("Bora (sen)"));

    // The toggle here, the host's lobby there.
    tikla(buton(oda, QStringLiteral("Hazırım ✓")));
    EXPECT_TRUE(host->olayBekle("lobi", [](const Json& o) {
        return o["oyuncular"].size() == 3 && o["oyuncular"][1]["hazir"] == false;
    }));
    ASSERT_TRUE(gercekBekle([&] { return !oda || buton(oda, QStringLiteral("Hazırım")) != nullptr; }));
    ASSERT_TRUE(oda) << sayfaKendiKapandi;
    tikla(buton(oda, QStringLiteral("Hazırım")));
    const std::size_t once = host->olaylar().size();
    EXPECT_TRUE(host->olayBekle("lobi", [](const Json& o) { return o["oyuncular"][1]["hazir"] == true; }, once));
    ASSERT_TRUE(gercekBekle([&] { return !oda || buton(oda, QStringLiteral("Hazırım ✓")) != nullptr; }));
    ASSERT_TRUE(oda) << sayfaKendiKapandi;

    // The host starts a game: the page takes the player in over the mirror.
    host->yaz(QStringLiteral("oyun nokta_kutu"));
    ASSERT_TRUE(gercekBekle([&] { return ust<OyunEkrani>() != nullptr; }));
    EXPECT_EQ(ust<OyunEkrani>()->gorunum(), OyunAgi::ben().uzakOyun());

    // Removed by the host during the game: back to the opening page.
    host->yaz(QStringLiteral("cikar 1"));
    ASSERT_TRUE(gercekBekle([&] { return gezgin().count() == 1; }));
    EXPECT_EQ(mesaj(), QStringLiteral("Oda sahibi seni odadan çıkardı."));
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
}

TEST_F(KatilimciEsTest, HostOdayiKapatinca)
{
    const QPointer<OdaEkrani> oda = katil({600, 900});
    ASSERT_TRUE(oda);
    host->yaz(QStringLiteral("kapat"));
    ASSERT_TRUE(gercekBekle([&] { return gezgin().count() == 1; }));
    EXPECT_EQ(mesaj(), QStringLiteral("Oda sahibi odayı kapattı."));
    EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bosta);
}

}  // namespace

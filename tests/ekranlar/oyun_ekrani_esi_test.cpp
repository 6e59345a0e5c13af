// The in-game page across processes on loopback: a joined device here plays
// three games and Tamdal in two modes to the end against the room test peer
// as the host, tapping through the game views; and the host's page here
// leaves a running game through its exit question while the peer takes
// part. Time runs faster on both sides by the same scale.
#include "boyama_siniri.h"
#include "ekran_yardimcisi.h"
#include "oda_ekrani_yardimcisi.h"
#include "kelime_oyuncusu.h"
#include "oyun_ekrani_yardimcisi.h"
#include "tamdal_dokunuslari.h"

#include "oda/oda_esi_sureci.h"

#include "ag/ag_gunlugu.h"
#include "ag/uzak_oyun.h"
#include "altyapi/qt_zamanlayici.h"
#include "altyapi/tercihler.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/oyun/sira_bandi.h"
#include "ekranlar/tamdal/tamdal_gorunum.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/ogeler/ust_bant.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <QPointer>

namespace {

using namespace oyun_ekrani_testi;
using Durum = OdaIstemcisi::BaglantiDurumu;
using Es = OdaEsiSureci;

bool gercekBekle(const std::function<bool()>& kosul, int ms = Es::varsayilanSinirMs)
{
    return olanaKadarBekle(kosul, ms);
}

constexpr int olcek = 5;
constexpr int oyunSiniriMs = 120000;

class OyunEkraniEsTest : public EkranTesti, protected OdaEkraniOrtami {
protected:
    OyunEkraniEsTest()
        : zamanlayici(olcek)
    {
    }

    void SetUp() override
    {
        EkranTesti::SetUp();
        ortamiKur();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        Zamanlayici::kur(&zamanlayici);
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        gercekBekle([] { return !OdaSunucusu::ben().acik(); }, 3000);
        OdaIstemcisi::ben().ayril();
        QTest::qWait(50);
        Zamanlayici::kur(nullptr);
    }

    void pencereAc(QSize boyut = {1280, 720})
    {
        pencere = std::make_unique<KovirtaApp>();
        pencere->resize(boyut);
        pencere->show();
        // On the fast clock Tamdal's board would repaint as fast as the
        // processor allows, and take a core from every other test.
        boyamaSiniri = std::make_unique<BoyamaSiniri>(pencere.get());
        QTest::qWait(20);
    }

    QImage anlik()
    {
        QTest::qWait(20);
        return pencere->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Both sizes whatever the window's own, which it gets back after.
    void ikiBoyuttaKaydet(const QString& ad)
    {
        const QSize boyut = pencere->size();
        pencere->resize(1280, 720);
        kaydet(anlik(), ad + QStringLiteral("_1280x720"));
        pencere->resize(600, 900);
        kaydet(anlik(), ad + QStringLiteral("_600x900"));
        pencere->resize(boyut);
        QTest::qWait(20);
    }

    // The peer as the host "Ece", its time on the same scale.
    QStringList hostArgumanlari() const
    {
        return {QStringLiteral("sunucu"), QStringLiteral("--ad"), QStringLiteral("Ece"), QStringLiteral("--olcek"),
                QString::number(olcek), QStringLiteral("--tohum"), QStringLiteral("7")};
    }

    // "Bora" here joins the peer's room and waits on the room page.
    void hostaKatil(Es& host, QSize boyut = {1280, 720})
    {
        Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Bora"));
        const auto acildi = host.olayBekle("acildi");
        ASSERT_TRUE(acildi);
        pencereAc(boyut);
        ASSERT_TRUE(gercekBekle([] { return Oturum::ben().profil.ad == QStringLiteral("Bora"); }));
        OdaIstemcisi::ben().baglan(QStringLiteral("127.0.0.1"), (*acildi)["port"].get<int>());
        ASSERT_TRUE(gercekBekle(
            [] { return OdaIstemcisi::ben().durum() == Durum::bagli && Oturum::ben().oyuncular.size() == 2; }));
        gezgin().itele(new OdaEkrani);
        QTest::qWait(20);
    }

    // The peer starts the game, then takes the commands given for it; the
    // page here opens over its mirror. The page closes by itself once the end
    // view's time is up, so it is held in a QPointer.
    QPointer<OyunEkrani> oyunuBekle(Es& host, const QString& id, const QStringList& ardindan = {})
    {
        host.yaz(QStringLiteral("oyun ") + id);
        for (const QString& komut : ardindan)
            host.yaz(komut);
        const auto acik = [&] {
            auto* e = ust<OyunEkrani>();
            return e && e->gorunum() && e->gorunum()->oyunKodu() == id;
        };
        return gercekBekle(acik) ? ust<OyunEkrani>() : nullptr;
    }

    // The end as a joined device sees it: the host tells of it, the podium
    // rises (its pictures), and "Çık" leaves the page alone, back in the room.
    void podyumdanCik(Es& host, const QPointer<OyunEkrani>& ekran, const QString& id, std::size_t bas)
    {
        EXPECT_TRUE(host.olayBekle("bitti", [&](const Json& o) { return o["oyun"] == id.toStdString(); }, bas));
        ASSERT_TRUE(gercekBekle([&] { return !ekran || gorunen<Bitis>(ekran) != nullptr; }));
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        EXPECT_EQ(buton(ekran, QStringLiteral("Yeniden oyna")), nullptr);
        QTest::qWait(3000 / olcek);  // the podium has risen
        ikiBoyuttaKaydet(QStringLiteral("oyun_") + id + QStringLiteral("_katilimci_podyum"));
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        tikla(buton(ekran, QStringLiteral("Çık")));
        ASSERT_TRUE(gercekBekle([&] { return ust<OdaEkrani>() != nullptr; }));
        EXPECT_EQ(gezgin().count(), 2);
    }

    // For a failure message: the peer's log and events, and this device's
    // network log.
    static std::string dokum(const Es& host)
    {
        return host.dokum() + "--- this device's network log\n"
               + AgGunlugu::ben().satirlar().mid(AgGunlugu::ben().satirlar().size() - 20).join(QLatin1Char('\n')).toStdString();
    }

    QtZamanlayici zamanlayici;
    std::unique_ptr<BoyamaSiniri> boyamaSiniri;
};

// Tamdal's games are the longest: CTest starts them before the others.
class TamdalEsTest : public OyunEkraniEsTest {};

// A joined device here, the host in the peer: XOX, dots and boxes and
// hangman, each played to the podium by taps on this page.
TEST_F(OyunEkraniEsTest, KatilimciUcOyunuSonunaKadarOynar)
{
    Es host(hostArgumanlari());
    ASSERT_NO_FATAL_FAILURE(hostaKatil(host));
    ASSERT_NE(ust<OdaEkrani>(), nullptr);
    // Hangman and dots and boxes with the rules turned off; XOX shows them.
    nasil_oynanir::kurallariGizle(QStringLiteral("nokta_kutu"), true);
    nasil_oynanir::kurallariGizle(QStringLiteral("adam_asmaca"), true);

    for (const QString& id : {QStringLiteral("xox"), QStringLiteral("nokta_kutu"), QStringLiteral("adam_asmaca")}) {
        SCOPED_TRACE(id.toStdString());
        const std::size_t bas = host.olaylar().size();
        const QPointer<OyunEkrani> ekran = oyunuBekle(host, id);
        ASSERT_TRUE(ekran);
        EXPECT_TRUE(ekran->katilimci());
        if (id == QLatin1String("xox")) {
            ASSERT_TRUE(gercekBekle([] { return kuralDiyalogu() != nullptr; }));
            tikla(kuralDiyalogu()->buton());
        }
        EXPECT_EQ(kuralDiyalogu(), nullptr);

        // Tap whenever it is this device's turn, once per state of the host.
        OyunGorunumu* g = ekran->gorunum();
        int durumlar = 0;
        QObject::connect(g->bildirici(), &DegisimBildirici::degisti, ekran, [&] { ++durumlar; });
        int hamleler = 0;
        bool araResmi = false;
        QElapsedTimer sure;
        sure.start();
        // The view lives as long as the page: the page is checked first.
        while (sure.elapsed() < oyunSiniriMs) {
            ASSERT_TRUE(ekran) << sayfaKendiKapandi;
            if (g->bitti())
                break;
            if (g->benimSiram() && !g->carkAktif()) {
                const int once = durumlar;
                ASSERT_TRUE(oyna(ekran));
                ++hamleler;
                gercekBekle([&] { return durumlar != once; }, 5000);
                if (hamleler == 3 && !araResmi) {
                    araResmi = true;
                    ikiBoyuttaKaydet(QStringLiteral("oyun_") + id + QStringLiteral("_katilimci_oyun"));
                }
            }
            QTest::qWait(5);
        }
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        ASSERT_TRUE(g->bitti()) << hamleler << " moves\n" << dokum(host);
        EXPECT_GT(hamleler, 0);
        ASSERT_NO_FATAL_FAILURE(podyumdanCik(host, ekran, id, bas));
    }
}

// A joined device here, the host in the peer: a word ladder and a saying race
// played to the podium by taps on the word and saying views of this page.
TEST_F(OyunEkraniEsTest, KatilimciKelimeVeSozOyunuOynar)
{
    Es host(hostArgumanlari());
    ASSERT_NO_FATAL_FAILURE(hostaKatil(host, {600, 900}));
    Rastgele rastgele(5);

    for (const QString& id : {QStringLiteral("harf_degistir"), QStringLiteral("eksik_harf")}) {
        SCOPED_TRACE(id.toStdString());
        nasil_oynanir::kurallariGizle(id, true);
        const std::size_t bas = host.olaylar().size();
        const QPointer<OyunEkrani> ekran = oyunuBekle(host, id);
        ASSERT_TRUE(ekran);
        OyunGorunumu* g = ekran->gorunum();
        int durumlar = 0;
        QObject::connect(g->bildirici(), &DegisimBildirici::degisti, ekran, [&] { ++durumlar; });
        // A few words, then passes until out of lives: the ladder ends.
        int hamleler = 0;
        QElapsedTimer sure;
        sure.start();
        // The view lives as long as the page: the page is checked first.
        while (sure.elapsed() < oyunSiniriMs) {
            ASSERT_TRUE(ekran) << sayfaKendiKapandi;
            if (g->bitti())
                break;
            if (g->benimSiram() && !g->carkAktif()) {
                const int once = durumlar;
                const bool pas = id == QLatin1String("harf_degistir") && hamleler >= 4;
                if (pas ? kelime_oyuncusu::bas(kelime_oyuncusu::dugme(ekran, QStringLiteral("Pas")))
                        : kelime_oyuncusu::oyna(ekran, *g, rastgele)) {
                    if (++hamleler == 2)
                        ikiBoyuttaKaydet(QStringLiteral("oyun_") + id + QStringLiteral("_katilimci_oyun"));
                    gercekBekle([&] { return durumlar != once; }, 5000);
                }
            }
            QTest::qWait(5);
        }
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        ASSERT_TRUE(g->bitti()) << hamleler << " moves\n" << dokum(host);
        EXPECT_GE(hamleler, 2);
        ASSERT_NO_FATAL_FAILURE(podyumdanCik(host, ekran, id, bas));
    }
}

// A joined device here, the host in the peer: chess, ludo and the goose game
// played to the podium through the mirror by taps on the board screens and
// the roll button. The peer plays its seat at once, so the dice race's moves
// come faster than the board shows them. The goose game's first throw is
// loaded: a first 9 runs through the geese to the goal, and the peer, when
// the wheel lets it start, would win before this device ever rolled; the
// dice after it follow the peer's seed.
TEST_F(OyunEkraniEsTest, KatilimciTahtaOyunlariniSonunaKadarOynar)
{
    Es host(hostArgumanlari());
    ASSERT_NO_FATAL_FAILURE(hostaKatil(host));

    for (const QString& id : {QStringLiteral("satranc"), QStringLiteral("ludo"), QStringLiteral("kaz")}) {
        SCOPED_TRACE(id.toStdString());
        nasil_oynanir::kurallariGizle(id, true);
        const std::size_t bas = host.olaylar().size();
        const QStringList zarlar =
            id == QLatin1String("kaz") ? QStringList{QStringLiteral("zarlar 1 2")} : QStringList{};
        const QPointer<OyunEkrani> ekran = oyunuBekle(host, id, zarlar);
        ASSERT_TRUE(ekran);
        OyunGorunumu* g = ekran->gorunum();
        int durumlar = 0;
        QObject::connect(g->bildirici(), &DegisimBildirici::degisti, ekran, [&] { ++durumlar; });
        int hamleler = 0;
        QElapsedTimer sure;
        sure.start();
        // The view lives as long as the page: the page is checked first.
        while (sure.elapsed() < 3 * oyunSiniriMs) {
            ASSERT_TRUE(ekran) << sayfaKendiKapandi;
            if (g->bitti())
                break;
            // A roll button stays off while dice move: then nothing is tapped.
            if (g->benimSiram() && !g->carkAktif() && !gorunen<SiraBandi>(ekran)) {
                const int once = durumlar;
                if (oyna(ekran)) {
                    if (++hamleler == 5)
                        ikiBoyuttaKaydet(QStringLiteral("oyun_") + id + QStringLiteral("_katilimci_oyun"));
                    gercekBekle([&] { return durumlar != once; }, 5000);
                }
            }
            QTest::qWait(5);
        }
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        ASSERT_TRUE(g->bitti()) << hamleler << " moves\n" << dokum(host);
        EXPECT_GT(hamleler, 0);
        // The taps went out as this device's actions: the game did not go
        // on by the turn clock alone.
        EXPECT_TRUE(host.olayBekle(
            "eylem", [&](const Json& o) { return o["oyun"] == id.toStdString(); }, bas))
            << "the host took no action of this device\n"
            << dokum(host);
        ASSERT_NO_FATAL_FAILURE(podyumdanCik(host, ekran, id, bas));
    }
}

// A joined device here, the host in the peer: Tamdal in the question mode
// and in the chance mode, each played to the podium through the mirror by
// taps on the screen.
TEST_F(TamdalEsTest, KatilimciTamdaliEkrandaSonunaKadarOynar)
{
#ifdef KOVIRTA_SANITIZE_DERLEMESI
    GTEST_SKIP() << "two Tamdal games across processes outlast the test's limit under the sanitizers";
#endif
    Es host(hostArgumanlari());
    ASSERT_NO_FATAL_FAILURE(hostaKatil(host));
    nasil_oynanir::kurallariGizle(QStringLiteral("tamdal"), true);

    for (const int mod : {0, 2}) {
        SCOPED_TRACE(mod);
        const std::size_t bas = host.olaylar().size();
        host.yaz(QStringLiteral("oyun tamdal mod=%1").arg(mod));
        // The page and its view are looked up again should the page have
        // gone, so a watch never holds a page that left.
        QPointer<OyunEkrani> ekran;
        int durumlar = 0;
        const auto izle = [&] {
            if (ekran && ekran->gorunum())
                return true;
            auto* e = ust<OyunEkrani>();
            if (!e || !e->gorunum() || !e->findChild<TamdalGorunum*>())
                return false;
            ekran = e;
            QObject::connect(e->gorunum()->bildirici(), &DegisimBildirici::degisti, e, [&] { ++durumlar; });
            return true;
        };
        const auto bitti = [&] { return izle() && ekran->gorunum()->bitti(); };
        ASSERT_TRUE(gercekBekle(izle));
        EXPECT_TRUE(ekran->katilimci());
        ASSERT_EQ(dynamic_cast<TamdalGorunumu&>(*ekran->gorunum()).mod(), mod);
        int dokunuslar = 0;
        Rastgele rastgele(5);
        QElapsedTimer sure;
        sure.start();
        while (!bitti() && sure.elapsed() < 4 * oyunSiniriMs) {
            // Once per state of the host: a tap waits for the host's answer.
            const int once = durumlar;
            auto* tg = ekran ? ekran->findChild<TamdalGorunum*>() : nullptr;
            if (tg && tamdal_dokunuslari::oyna(tg, rastgele)) {
                if (++dokunuslar == 6)
                    ikiBoyuttaKaydet(QStringLiteral("oyun_tamdal_katilimci_mod%1").arg(mod));
                gercekBekle([&] { return durumlar != once || bitti() || !ekran; }, 5000);
            }
            QTest::qWait(5);
        }
        ASSERT_TRUE(bitti()) << dokunuslar << " taps\n" << dokum(host);
        EXPECT_GT(dokunuslar, 0);
        EXPECT_TRUE(host.olayBekle("bitti", [](const Json& o) { return o["oyun"] == "tamdal"; }, bas));
        ASSERT_TRUE(gercekBekle([&] { return !ekran || gorunen<Bitis>(ekran) != nullptr; }));
        ASSERT_TRUE(ekran) << sayfaKendiKapandi;
        tikla(buton(ekran, QStringLiteral("Çık")));
        ASSERT_TRUE(gercekBekle([&] { return ust<OdaEkrani>() != nullptr; }));
    }
}

// The host's page here, a joined peer: "Çık" in the exit question stops the
// room, and the peer's game and room close.
TEST_F(OyunEkraniEsTest, HostCikisSorusuyleOyunuKapatir)
{
    Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Ece"));
    pencereAc();
    gercekBekle([&] { return gezgin().count() == 1 && Oturum::ben().profil.ad == QStringLiteral("Ece"); });
    tikla(buton(gezgin().widget(0), QStringLiteral("Oda kur")));
    ASSERT_NE(ust<OdaEkrani>(), nullptr);
    ASSERT_TRUE(gercekBekle([] { return OdaSunucusu::ben().acik(); }));
    Es es({QStringLiteral("istemci"), QStringLiteral("--adres"), QStringLiteral("127.0.0.1:%1").arg(port()),
           QStringLiteral("--ad"), QStringLiteral("Deniz"), QStringLiteral("--olcek"), QString::number(olcek),
           QStringLiteral("--oyna")});
    ASSERT_TRUE(es.olayBekle("katildi"));
    ASSERT_TRUE(gercekBekle([] { return Oturum::ben().oyuncular.size() == 2; }));

    // As the settings screen's start does.
    Oturum::ben().oyunSec(*oyun_tanimlari::oyunBul(QStringLiteral("nokta_kutu")));
    nasil_oynanir::kurallariGizle(QStringLiteral("nokta_kutu"), true);
    gezgin().itele(new OyunEkrani);
    ASSERT_TRUE(gercekBekle([&] { return ust<OyunEkrani>() && ust<OyunEkrani>()->gorunum(); }));
    const QPointer<OyunEkrani> ekran = ust<OyunEkrani>();
    EXPECT_TRUE(ekran->host());
    ASSERT_TRUE(es.olayBekle("oyun", [](const Json& o) { return o["oyun"] == "nokta_kutu"; }));
    // A few moves each way.
    ASSERT_TRUE(es.olayBekle("hamle"));

    ASSERT_TRUE(ekran) << sayfaKendiKapandi;
    tikla(gorunen<Ust>(ekran)->geriButonu());
    ASSERT_TRUE(gercekBekle([] { return cikisDiyalogu() != nullptr; }));
    QTest::qWait(20);
    kaydet(diyalogluResim(pencere.get(), cikisDiyalogu()), QStringLiteral("oyun_nokta_kutu_host_cikis_1280x720"));
    tikla(cikisDiyalogu()->cikButonu());
    ASSERT_TRUE(gercekBekle([&] { return gezgin().count() == 1; }));
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
    EXPECT_FALSE(OdaSunucusu::ben().acik());
    const auto koptu = es.olayBekle("baglanti", [](const Json& o) { return o["durum"] == "koptu"; });
    ASSERT_TRUE(koptu);
    EXPECT_EQ((*koptu)["mesaj"], "Oda sahibi odayı kapattı.");
}

}  // namespace

// Each game of the catalogue through the whole program: this process is the
// host's device (the program's frame offscreen, the room opened from its
// room page, a bot where the game has a seat for one), the room test peer is
// a joined device with its own screens in another process, and the room's TV
// page is read over HTTP and once in headless Chromium. Both devices play by
// taps on their screens, the bot by the engine, to the podium. Every state
// the joined device applied must show what the host's engine showed when it
// sent it, and after each move of the host the TV frame the page reads must
// change. Mid-game the three are pictured at both sizes for the gallery.
// Time runs faster on both devices by the same scale.
#include "test_yollari.h"
#include "../ag/ham_istemci.h"
#include "../ag/tarayici.h"
#include "../ekranlar/boyama_siniri.h"
#include "../ekranlar/dokunarak_oyna.h"
#include "../ekranlar/ekran_yardimcisi.h"
#include "../ekranlar/oda_ekrani_yardimcisi.h"
#include "../oda/gorunum_dokumu.h"
#include "../oda/izlenen_baglanti.h"
#include "../oda/oda_esi.h"
#include "../oda/oda_esi_sureci.h"
#include "../tv/resim_farki.h"

#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "altyapi/qt_zamanlayici.h"
#include "altyapi/tercihler.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/nasil_oynanir.h"
#include "tv/tv_kare_uretici.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

namespace {

using Es = OdaEsiSureci;
using oyun_ekrani_testi::gorunen;

// Both devices run time this many times faster; slower under the
// sanitizers, which slow every process down. A silent device is then
// dropped after 3 s (5 s): no faster, or a busy machine's screens, which
// stop the event loop while they build a game's page, drop devices that come
// back only after the game. A game's real time is mostly its taps and
// frames, not its clock.
#ifdef KOVIRTA_SANITIZE_DERLEMESI
constexpr int olcek = 3;
#else
constexpr int olcek = 5;
#endif
// A hang guard per game, not a timing check.
constexpr int oyunSiniriMs = 480000;
// Taken once the host has moved this often, or the game has changed this
// often, whichever comes first.
constexpr int galeriHamlesi = 1;
constexpr int galeriDurumu = 4;

QString galeriKlasoru()
{
    return test_yollari::ekranGoruntuleri() + QStringLiteral("/galeri");
}

// What a game needs beyond the shortest settings and a bot in its free seat.
struct OyunSatiri {
    std::vector<std::pair<QString, qint64>> ayarlar;
    bool bot = true;
    // The host's player stops after this many moves and lets its turns run out.
    int hostHamleSiniri = std::numeric_limits<int>::max();
    // The others' moves can bring back a picture the TV showed before, so
    // the TV is read again before the host's move (not done everywhere: in
    // the word races a host slowed by those reads lost every round).
    bool tvHamleOncesi = false;
};

OyunSatiri oyunSatiri(const QString& id)
{
    static const std::map<QString, OyunSatiri> satirlar = {
        // A joker saying's round goes to whoever solves it first: the host's
        // player, who starts, stops after a few letters and leaves the rest
        // to the others.
        {QStringLiteral("joker_soz"),
         {.ayarlar = {{QStringLiteral("tur"), 2}, {QStringLiteral("joker"), 2}}, .bot = true, .hostHamleSiniri = 2}},
        // Two players who know the dictionary never run out of words.
        {QStringLiteral("son_harf"), {.ayarlar = {}, .bot = true, .hostHamleSiniri = 6}},
        // Four pawns of each seat go round the board: two seats are enough.
        {QStringLiteral("ludo"), {.ayarlar = {}, .bot = false}},
        // Two drawn rounds in a row look alike on the TV, which shows who
        // has chosen, not the hands.
        {QStringLiteral("tas_kagit_makas"), {.ayarlar = {}, .bot = true, .tvHamleOncesi = true}},
    };
    const auto bulunan = satirlar.find(id);
    return bulunan == satirlar.end() ? OyunSatiri{} : bulunan->second;
}

// A joined device, started again until it has joined: at this time scale
// its first connection can run out of time on a busy machine, as a phone's
// can on a slow network, and a person then simply tries again.
std::unique_ptr<Es> katilan(const QString& id, const QStringList& argumanlar)
{
    OdaEsiSecenekleri secenekler;
    secenekler.ad = QStringLiteral("katilan");
    secenekler.gunlukDosyasi = QStringLiteral("butun_katilan_%1.log").arg(id);
    for (int deneme = 0; deneme < 3; ++deneme) {
        auto es = std::make_unique<Es>(argumanlar, secenekler);
        if (es->bekle("katildi", 60000) >= 0)
            return es;
    }
    return nullptr;
}

class ButunOyun : public EkranTesti, protected OdaEkraniOrtami, public ::testing::WithParamInterface<std::string> {
protected:
    static QString oyunId() { return QString::fromStdString(GetParam()); }

    void SetUp() override
    {
        EkranTesti::SetUp();
        ortamiKur();
        tvUreticisiniBagla();
        // Every text the room sends is also told here, with what the host's
        // engine showed then.
        odaSoketleriniIzle(YayinServisi::ben().kareSunucusu, [this](const QString& metin) { _gitti(metin); });
        Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Ece"));
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        nasil_oynanir::_gizle(oyunId(), true);
        Zamanlayici::kur(&zamanlayici);
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        olanaKadarBekle([] { return !OdaSunucusu::ben().acik(); }, 5000);
        Zamanlayici::kur(nullptr);
    }

    // A state the room sent, with the host's view of it; once per text.
    void _gitti(const QString& metin)
    {
        OyunMotoru* motor = OyunAgi::ben().motor();
        if (!motor || !metin.startsWith(QLatin1String(R"({"tip":"oyun_durum")")))
            return;
        const std::string ozet = oda_esi::ozet(metin).toStdString();
        if (!hostDurumlari.count(ozet))
            hostDurumlari[ozet] = gorunumDokumu(oyunId(), *motor);
    }

    // The room page opened with "Oda kur" from the opening page.
    void odaKur()
    {
        pencere = std::make_unique<KovirtaApp>();
        pencere->resize(1280, 720);
        pencere->show();
        boyamaSiniri = std::make_unique<BoyamaSiniri>(pencere.get());
        ASSERT_TRUE(olanaKadarBekle(
            [&] { return gezgin().count() == 1 && Oturum::ben().profil.ad == QStringLiteral("Ece"); }));
        tikla(buton(gezgin().widget(0), QStringLiteral("Oda kur")));
        ASSERT_TRUE(olanaKadarBekle([&] { return ust<OdaEkrani>() && OdaSunucusu::ben().acik() && port(); }));
    }

    // The game with the shortest settings the menu offers: each at its
    // lowest, but the turn time and those of the game's own line. Every
    // player moves at once, so the turn time only bounds a turn nobody
    // plays: at its shortest, a busy machine's host, slowed by the TV reads
    // around its moves, lost its turns to the clock and never moved. Where
    // the host's player lets its turns run out, they stay short.
    static void oyunuSec(const OyunTanimi& oyun, const OyunSatiri& satir)
    {
        Oturum::ben().oyunSec(oyun);
        const bool hostBekletir = satir.hostHamleSiniri != std::numeric_limits<int>::max();
        for (const AyarTanimi& ayar : oyun.ayarlar) {
            const bool uzun = ayar.anahtar == QLatin1String("sure") && !hostBekletir;
            Oturum::ben().ayar.ayarla(ayar.anahtar, uzun ? ayar.max : ayar.min);
        }
        for (const auto& [anahtar, deger] : satir.ayarlar)
            Oturum::ben().ayar.ayarla(anahtar, deger);
    }

    // The TV frame the page reads, with the number the server gives it.
    struct TvKaresi {
        QImage resim;
        QByteArray jpeg;
        qint64 no = -1;
    };
    // The first frame drawn after the moment: asking for frames wakes the
    // producer, as a TV page does. Only that frame is decoded.
    TvKaresi sonrakiTvKaresi()
    {
        const qint64 bas = YayinServisi::ben().kareSunucusu.kareNo();
        TvKaresi kare;
        olanaKadarBekle([&] {
            const HamYanit yanit = istek(port(), "/kare.jpg");
            if (yanit.durum != 200)
                return false;
            kare.no = yanit.baslik("x-kare-no").value_or("-1").toLongLong();
            kare.jpeg = yanit.govde;
            return kare.no >= bas + 2;
        });
        kare.resim = QImage::fromData(kare.jpeg, "JPEG");
        return kare;
    }

    // The room's TV page in a portrait window, pictured after its first
    // asks for a frame.
    std::unique_ptr<Tarayici> tvSayfasi()
    {
        return std::make_unique<Tarayici>(QStringList{"--window-size=600,900", "--hide-scrollbars",
                                                      "--virtual-time-budget=2000", "--screenshot=tv.png"},
                                          QStringLiteral("http://127.0.0.1:%1/tv").arg(port()));
    }

    static void galeriResmi(const QImage& resim, const QString& ad)
    {
        QDir().mkpath(galeriKlasoru());
        EXPECT_TRUE(resim.save(galeriKlasoru() + QLatin1Char('/') + ad + QStringLiteral(".png"))) << ad.toStdString();
    }

    QtZamanlayici zamanlayici{olcek};
    std::unique_ptr<BoyamaSiniri> boyamaSiniri;
    std::map<std::string, Json> hostDurumlari;
};

TEST_P(ButunOyun, EvKatilanVeTvPodyumaKadar)
{
    const QString id = oyunId();
    const OyunTanimi& oyun = *oyun_tanimlari::oyunBul(id);
    ASSERT_NO_FATAL_FAILURE(odaKur());

    const auto es = katilan(id, {"istemci", "--adres", QStringLiteral("127.0.0.1:%1").arg(port()), "--ad", "Bora",
                             "--olcek", QString::number(olcek), "--oyna", "--ekran", "--tohum", "3"});
    ASSERT_TRUE(es) << "the joined device did not join";
    const OyunSatiri satir = oyunSatiri(id);
    const bool botlu = satir.bot && oyun.oyuncuSayisiUygun(3);
    if (botlu)
        tikla(buton(ust<OdaEkrani>(), QStringLiteral("+ Bot")));
    const std::size_t kisi = botlu ? 3 : 2;
    ASSERT_TRUE(olanaKadarBekle([&] { return Oturum::ben().oyuncular.size() == kisi; }));

    // The TV's picture before the game: the first the host's moves are told from.
    TvKaresi onceki = sonrakiTvKaresi();
    ASSERT_FALSE(onceki.resim.isNull()) << "no TV frame";

    oyunuSec(oyun, satir);
    gezgin().itele(new OyunEkrani);
    ASSERT_TRUE(olanaKadarBekle([&] { return ust<OyunEkrani>() && ust<OyunEkrani>()->gorunum(); }));
    QPointer<OyunEkrani> ekran = ust<OyunEkrani>();
    OyunGorunumu* g = ekran->gorunum();
    int durumlar = 0;
    QObject::connect(g->bildirici(), &DegisimBildirici::degisti, ekran, [&] { ++durumlar; });
    ASSERT_TRUE(es->olayBekle("oyun", [&](const Json& o) { return o["oyun"] == id.toStdString(); }));

    Rastgele rastgele(7);
    int hamleler = 0;
    int tvDegisti = 0;
    bool galeri = false;
    std::unique_ptr<Tarayici> tarayici;
    QElapsedTimer sure;
    sure.start();
    int oncekiDurumu = durumlar;
    while (ekran && !g->bitti() && sure.elapsed() < oyunSiniriMs) {
        // The TV's picture of the state this device's move starts from,
        // where the others' moves since the last one may have brought back
        // a picture the TV showed before.
        if (satir.tvHamleOncesi && hamleler < satir.hostHamleSiniri && g->benimSiram() && durumlar != oncekiDurumu) {
            const int simdi = durumlar;
            onceki = sonrakiTvKaresi();
            oncekiDurumu = simdi;
        }
        const int once = durumlar;
        // A move of the host changes its engine as the tap lands; a tap that
        // only chose a piece or a letter on this screen is none.
        if (hamleler < satir.hostHamleSiniri && dokunarak::oyna(ekran, rastgele) && ekran) {
            if (durumlar != once) {
                ++hamleler;
                // The TV follows the move: its next frame is not the one
                // read before the move.
                const TvKaresi sonra = sonrakiTvKaresi();
                EXPECT_FALSE(sonra.resim.isNull());
                if (sonra.jpeg != onceki.jpeg && farkOrani(onceki.resim, sonra.resim) > 0)
                    ++tvDegisti;
                onceki = sonra;
                oncekiDurumu = durumlar;
            }
        }
        if (!galeri && !g->carkAktif() && !g->bitti() && (hamleler >= galeriHamlesi || durumlar >= galeriDurumu)) {
            // This window first, while the game is surely on: the waits for
            // the others let it go on.
            galeri = true;
            pencere->resize(1280, 720);
            galeriResmi(resim(), id + QStringLiteral("_ev_1280x720"));
            pencere->resize(600, 900);
            galeriResmi(resim(), id + QStringLiteral("_ev_600x900"));
            pencere->resize(1280, 720);
            es->yaz(QStringLiteral("resim ") + galeriKlasoru() + QLatin1Char('/') + id + QStringLiteral("_katilan"));
            tarayici = tvSayfasi();
            galeriResmi(sonrakiTvKaresi().resim, id + QStringLiteral("_tv_1280x720"));
        }
        QTest::qWait(5);
    }
    ASSERT_TRUE(ekran && g->bitti()) << hamleler << " moves\n" << es->dokum();
    EXPECT_GT(hamleler, 0);
    EXPECT_EQ(tvDegisti, hamleler) << "the TV frame changed after each move";

    // The joined device reached the end too, and showed what the host did.
    ASSERT_TRUE(es->olayBekle("bitti", [&](const Json& o) { return o["oyun"] == id.toStdString(); }, 0, 60000))
        << es->dokum();
    const auto katilanDurumlari = es->olaylar("durum");
    EXPECT_GT(katilanDurumlari.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(durumlarHostunkiyleAyni(hostDurumlari, katilanDurumlari));
    EXPECT_FALSE(es->olaylar("hamle").empty()) << "the joined device played\n" << es->dokum();

    // The podium on the host.
    ASSERT_TRUE(olanaKadarBekle([&] { return gorunen<Bitis>(ekran) != nullptr; }, 60000));

    // The pictures of the mid-game.
    ASSERT_TRUE(galeri);
    ASSERT_TRUE(es->olayBekle("resim"));
    ASSERT_TRUE(tarayici);
    tarayici->bitir();
    QImage sayfa(tarayici->dosya(QStringLiteral("tv.png")));
    if (sayfa.isNull()) {
        // A browser that got nowhere on a busy machine: the page once more,
        // as a person reloads it.
        tarayici = tvSayfasi();
        tarayici->bitir();
        sayfa = QImage(tarayici->dosya(QStringLiteral("tv.png")));
    }
    ASSERT_FALSE(sayfa.isNull()) << "Chromium took no picture of the TV page";
    galeriResmi(sayfa, id + QStringLiteral("_tv_600x900"));

    es->yaz(QStringLiteral("ayril"));
    EXPECT_EQ(es->bitir(10000), "");
}

std::vector<std::string> oyunlar()
{
    std::vector<std::string> idler;
    for (std::size_t i = 0; i < oyun_tanimlari::oyunlar().size(); ++i) {
#ifdef KOVIRTA_SANITIZE_DERLEMESI
        // Under the sanitizers every fourth game.
        if (i % 4 != 0)
            continue;
#endif
        idler.push_back(oyun_tanimlari::oyunlar()[i].id.toStdString());
    }
    return idler;
}

INSTANTIATE_TEST_SUITE_P(Oyunlar, ButunOyun, ::testing::ValuesIn(oyunlar()),
                         [](const ::testing::TestParamInfo<std::string>& bilgi) { return bilgi.param; });

}  // namespace

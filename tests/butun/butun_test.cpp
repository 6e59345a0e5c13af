// Each game of the catalogue through the whole program: this process is the
// host's device (the program's frame offscreen, the room opened from its
// room page, a bot where the game has a seat for one), the room test peer is
// a joined device with its own screens in another process, and the room's TV
// page is read over HTTP and once in headless Chromium. Both devices play by
// taps on their screens, the bot by the engine, to the podium. Every state
// the joined device applied must show what the host's engine showed when it
// sent it, and after each move of the host the TV draws a frame that differs
// from the picture the move started from, whenever that frame shows the
// move's state (the game may move on before it comes: a roll that moves
// nothing passes the turn by itself). Mid-game the three are pictured at
// both sizes for the gallery.
// Time runs faster on both devices by the same scale.
#include "butun_ortami.h"
#include "cekirdek/zar_ve_cizgi_yardimcilari.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "tv/resim_farki.h"

#include <algorithm>

namespace {

class ButunOyun : public ButunOrtami, public ::testing::WithParamInterface<std::string> {
protected:
    QString oyunId() const override { return QString::fromStdString(GetParam()); }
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
    // In the goose game a first 9 runs through the geese to the goal: the
    // game would end before every seat has thrown, the joined device's or
    // this device's never. While a token stands at the start, the next throw
    // is loaded (now and at each change, which comes after a bot's turn has
    // drawn its delay); the throws after follow the seed.
    if (auto* yaris = dynamic_cast<ZarYarisiMotoru*>(g); yaris && yaris->tur() == QLatin1String("kaz")) {
        const auto yukle = [yaris] {
            if (!yaris->bitti() && std::ranges::count(yaris->konum(), 0) > 0)
                zarlariAyarla(yaris->rastgele, {1, 2}, yaris->rastgele.ham());
        };
        yukle();
        QObject::connect(g->bildirici(), &DegisimBildirici::degisti, ekran, yukle);
    }
    ASSERT_TRUE(es->olayBekle("oyun", [&](const Json& o) { return o["oyun"] == id.toStdString(); }));

    Rastgele rastgele(7);
    int hamleler = 0;
    int tvDegisti = 0;
    // The host's game as the TV shows it, its clock aside.
    const auto oyunDurumu = [] {
        const OyunMotoru* motor = OyunAgi::ben().motor();
        Json durum = motor ? motor->durumJson() : Json();
        durum.erase("kalan");
        return durum;
    };
    bool galeri = false;
    std::unique_ptr<Tarayici> tarayici;
    QElapsedTimer sure;
    sure.start();
    // The game's state the frame read last shows, null when not known.
    Json tvdeki;
    // Taken as soon as the game is on, before any wait for a TV frame: a
    // short game (a knockout of three) can end during the waits of a busy
    // machine.
    const auto galeriyiAl = [&] {
        if (galeri || g->carkAktif() || g->bitti() || (hamleler < galeriHamlesi && durumlar < galeriDurumu))
            return;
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
    };
    while (ekran && !g->bitti() && sure.elapsed() < oyunSiniriMs) {
        galeriyiAl();
        // The TV's picture of the state this device's move starts from,
        // where the others' moves since the last one may have brought back
        // a picture the TV showed before.
        if (satir.tvHamleOncesi && hamleler < satir.hostHamleSiniri && g->benimSiram() && oyunDurumu() != tvdeki) {
            const Json okunan = oyunDurumu();
            onceki = sonrakiTvKaresi();
            // The game moved on while the TV was read: read it again.
            tvdeki = oyunDurumu() == okunan ? okunan : Json();
            if (tvdeki.is_null())
                continue;
        }
        const int once = durumlar;
        // A move of the host changes its engine as the tap lands; a tap that
        // only chose a piece or a letter on this screen is none.
        if (hamleler < satir.hostHamleSiniri && dokunarak::oyna(ekran, rastgele) && ekran) {
            if (durumlar != once) {
                ++hamleler;
                const Json hamleDurumu = oyunDurumu();
                galeriyiAl();
                // The TV follows the move: it draws a frame, which is not the
                // one read before the move.
                TvKaresi sonra = sonrakiTvKaresi();
                EXPECT_TRUE(sonra.yeni) << "no TV frame after move " << hamleler;
                if (satir.tvSaatiBekler)
                    olanaKadarBekle([&] {
                        if (sonra.jpeg != onceki.jpeg && farkOrani(onceki.resim, sonra.resim) > 0)
                            return true;
                        sonra = sonrakiTvKaresi();
                        return false;
                    });
                EXPECT_FALSE(sonra.resim.isNull());
                const bool degisti = sonra.jpeg != onceki.jpeg && farkOrani(onceki.resim, sonra.resim) > 0;
                tvDegisti += degisti;
                // A frame that came after the game moved on may show a later
                // state that looks like the one before the move.
                const bool gosterir = oyunDurumu() == hamleDurumu;
                EXPECT_TRUE(degisti || !gosterir)
                    << "move " << hamleler << " left the TV frame as it was; the game: " << hamleDurumu.dump();
                onceki = sonra;
                tvdeki = gosterir ? hamleDurumu : Json();
            }
        }
        galeriyiAl();
        QTest::qWait(5);
    }
    ASSERT_TRUE(ekran && g->bitti()) << hamleler << " moves\n" << es->dokum();
    EXPECT_GT(hamleler, 0);
    EXPECT_GT(tvDegisti, 0);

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

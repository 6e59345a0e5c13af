// The TV frame producer on the virtual clock, behind a real HTTP server on
// loopback watched by an MJPEG client: when it draws, what it draws from,
// and that its scene never outlives the engine it reads.

#include "ag/ham_istemci.h"
#include "ag/oda_sunucusu.h"
#include "ag/olay_dongusu.h"
#include "ag/oyun_agi.h"
#include "ag/yerel_sunucu.h"
#include "altyapi/cihaz_dili.h"
#include "cekirdek/motor_surucusu.h"
#include "cekirdek/ses_kaydedici.h"
#include "cekirdek/zar_ve_cizgi_yardimcilari.h"
#include "oda/yerel_kesif.h"
#include "ortak/karakter_hareketleri.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/ogeler/zar_kilit.h"
#include "tema/tamdal/tamdal_tahta.h"
#include "tv/tv_kare_uretici.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

int tamdalTahtalari()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<TamdalTahta*>(w) != nullptr;
    return n;
}

class TvKareUreticiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
        oturum.oyuncular = testOyunculari({false, true});
        uretici = std::make_unique<TvKareUretici>(servis, agi, oturum);
        uretici->baslat();
    }
    void TearDown() override
    {
        agi.hostKapat(true);
        uretici.reset();
        ZarKilit::ben().sifirla();
    }

    // Lets the frame under way finish: the pictures' loads run on the
    // virtual clock, the JPEG in its background task.
    void bitir()
    {
        ASSERT_TRUE(olanaKadarBekle([&] {
            saat.ilerlet(0);
            return !uretici->mesgul();
        }));
    }
    // Moves the clock tick by tick, each tick's frame finished before the next.
    void ilerle(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += TvKareUretici::tikMs) {
            saat.ilerlet(TvKareUretici::tikMs);
            bitir();
        }
    }
    // A stream client, once the server streams to it (its head came) and
    // counts that many clients: one a case before let go may still be
    // counted until the server reads its end.
    std::unique_ptr<MjpegIstemcisi> izle(int izleyiciler = 1)
    {
        auto izleyici = std::make_unique<MjpegIstemcisi>(*sunucu.port(), "/tv-akis.mjpg");
        EXPECT_TRUE(olanaKadarBekle(
            [&] { return !izleyici->baslikBlogu.isEmpty() && sunucu.mjpegIstemciSayisi() == izleyiciler; }));
        return izleyici;
    }

    SanalSaat saat;
    SesKaydedici sesler;
    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    Oturum oturum;
    OyunAgi agi{oturum};
    std::unique_ptr<TvKareUretici> uretici;
};

TEST_F(TvKareUreticiTest, NothingIsDrawnWhileNobodyWatchesThenTheLobbyReachesTheStream)
{
    ilerle(5000);
    oturum.botEkle();
    ilerle(1000);
    EXPECT_EQ(uretici->cizilenKare(), 0);

    const auto izleyici = izle();
    ilerle(TvKareUretici::tikMs);
    EXPECT_EQ(uretici->cizilenKare(), 1);
    ASSERT_TRUE(olanaKadarBekle([&] { return !izleyici->kareler.empty(); }));
    QImage kare;
    ASSERT_TRUE(kare.loadFromData(izleyici->kareler.back(), "JPEG"));
    EXPECT_EQ(kare.size(), QSize(1280, 720));
}

TEST_F(TvKareUreticiTest, AnIdleLobbyGetsAFrameEverySecondAndAHalfAndAChangeAtTheNextTick)
{
    const auto izleyici = izle();
    ilerle(TvKareUretici::tikMs);
    const qint64 ilk = uretici->cizilenKare();
    ilerle(15'600);
    // A frame on the first tick at least 1500 ms after the last: every 13 ticks.
    EXPECT_EQ(uretici->cizilenKare() - ilk, 10);

    const qint64 once = uretici->cizilenKare();
    oturum.botEkle();
    ilerle(TvKareUretici::tikMs);
    EXPECT_EQ(uretici->cizilenKare(), once + 1);
}

TEST_F(TvKareUreticiTest, AnEmoteIsDrawnAtEveryTickForItsOwnLength)
{
    const auto izleyici = izle();
    ilerle(2000);
    struct Durum {
        int koltuk;
        int poz;
        int ms;  // how long it keeps the picture moving
    };
    const KarakterHareketi& h = karakterHareketleri().front();
    for (const Durum d : {Durum{1, int(h.poz), h.ms}, Durum{0, 999, TvKareUretici::bilinmeyenHareketMs},
                          Durum{7, int(h.poz), 0}}) {
        ilerle(1600);
        const qint64 once = uretici->cizilenKare();
        oturum.hareketKoltuk = d.koltuk;
        oturum.hareketPoz = d.poz;
        ++oturum.hareketSayac;
        const int tikler = int(d.ms / TvKareUretici::tikMs);
        ilerle(tikler * TvKareUretici::tikMs);
        EXPECT_GE(uretici->cizilenKare() - once, tikler) << d.koltuk;
        // Then the idle rate again.
        ilerle(1400);
        const qint64 sonra = uretici->cizilenKare();
        ilerle(1320);
        EXPECT_LE(uretici->cizilenKare() - sonra, 1) << d.koltuk;
    }
}

TEST_F(TvKareUreticiTest, TheTamdalBoardLivesAcrossFramesHoldsTheLockAndGoesWithItsEngine)
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    auto oyun = std::make_unique<TamdalMotoru>(AyarHaritasi{{QStringLiteral("mod"), 2}},
                                               testOyunculari({true, true, true}));
    agi.hostBaslat(*oyun);
    const auto izleyici = izle();
    ilerle(TvKareUretici::tikMs);
    ASSERT_EQ(tamdalTahtalari(), 1);
    QPointer<QWidget> tahta;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<TamdalTahta*>(w))
            tahta = w;
    bool kilitli = false;
    bool oynadi = false;
    for (int i = 0; i < 250; ++i) {
        ilerle(TvKareUretici::tikMs);
        kilitli = kilitli || ZarKilit::ben().mesgul();
        oynadi = oynadi || static_cast<TamdalTahta*>(tahta.data())->hareketli();
    }
    EXPECT_TRUE(tahta) << "one board for the whole game";
    EXPECT_EQ(tamdalTahtalari(), 1);
    EXPECT_TRUE(oynadi);
    EXPECT_TRUE(kilitli) << "a timed-out move phase waits for the TV's board too";

    // The engine goes (the game page left): its scene goes with it at once,
    // and with it the board's hold on the lock.
    agi.hostKapat(true);
    oyun.reset();
    EXPECT_EQ(tamdalTahtalari(), 0);
    EXPECT_FALSE(ZarKilit::ben().mesgul());
    ilerle(1000);
    EXPECT_GT(uretici->cizilenKare(), 0);
}

// A thrown die turns over on the TV as on the phones: a frame at every tick
// while it turns, though the game's state stays as the throw left it.
TEST_F(TvKareUreticiTest, AThrownDieIsDrawnAtEveryTickWhileItTurns)
{
    auto oyun = carkiSecen<LudoMotoru>(0, {}, testOyunculari({false, true}));
    agi.hostBaslat(*oyun);
    const auto izleyici = izle();
    ilerle(2000);
    zarlariAyarla(oyun->rastgele, {6});
    const qint64 once = uretici->cizilenKare();
    ASSERT_TRUE(oyun->zarAt());
    const int tikler = int(ZarKartlariBoyayici::donusMs / TvKareUretici::tikMs);
    ilerle(tikler * TvKareUretici::tikMs);
    EXPECT_GE(uretici->cizilenKare() - once, tikler);
    agi.hostKapat(true);
    oyun->dispose();
}

TEST_F(TvKareUreticiTest, NobodyWatchingDropsTheSceneAndItsAnimatedBoard)
{
    CihazDili::yerelAyar.kur([] { return QLocale(QLocale::Turkish, QLocale::Turkey); });
    TamdalMotoru oyun(AyarHaritasi{{QStringLiteral("mod"), 2}}, testOyunculari({true, true}));
    agi.hostBaslat(oyun);
    {
        const auto izleyici = izle();
        ilerle(TvKareUretici::tikMs);
        EXPECT_EQ(tamdalTahtalari(), 1);
    }
    ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 0; }));
    // The stream's request counts as a visit of the TV page for 6 s more.
    ilerle(KareSunucusu::izleyiciPenceresiSn * 1000);
    EXPECT_EQ(tamdalTahtalari(), 0);
    EXPECT_FALSE(ZarKilit::ben().mesgul()) << "a board nobody watches holds nothing";
    agi.hostKapat(true);
    oyun.dispose();
}

// The TV page that polls "/kare.jpg" is gone by the time its frame comes
// back from the encoder: nobody gets that frame, and the TV that comes next
// gets one drawn for it at the next tick though the lobby stayed the same.
// The clock moves without the event loop, so the frame waits for its
// pictures until the page's window has closed.
TEST_F(TvKareUreticiTest, AFrameThatComesBackAfterTheLastViewerLeftIsDrawnAnewForTheNext)
{
    EXPECT_EQ(istek(*sunucu.port(), "/kare.jpg").durum, 404);
    saat.ilerlet(TvKareUretici::tikMs);
    ASSERT_TRUE(uretici->mesgul());
    saat.ilerlet(KareSunucusu::izleyiciPenceresiSn * 1000);
    ASSERT_FALSE(sunucu.webAnaEkranAktif());
    bitir();
    EXPECT_EQ(istek(*sunucu.port(), "/kare.jpg").durum, 404) << "nobody watched it";

    const qint64 cizilen = uretici->cizilenKare();
    ilerle(TvKareUretici::tikMs);
    EXPECT_EQ(uretici->cizilenKare(), cizilen + 1);
    EXPECT_EQ(istek(*sunucu.port(), "/kare.jpg").durum, 200);
}

// A room that closes takes its last picture along: a TV that opens the page
// minutes later gets no frame of it, neither from "/kare.jpg" nor first on
// the stream, whether the room closed after its last frame or while one was
// being made. The viewer's first picture is the one drawn for it.
TEST_F(TvKareUreticiTest, AClosedRoomsLastFrameReachesNoNewViewer)
{
    kesfiYerelYap();
    odaSunucusunuBagla(servis);
    for (const bool cizilirken : {false, true}) {
        SCOPED_TRACE(cizilirken ? "closed while a frame is made" : "closed after its last frame");
        OdaSunucusu oda(oturum, agi);
        oda.baslat();
        ASSERT_TRUE(saatleBekle(saat, [&] { return oda.acik(); }));
        auto oyun = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
        agi.hostBaslat(*oyun);
        auto izleyici = izle();
        // Past the watcher window of the stream's own request: once the
        // stream ends, nobody watches.
        ilerle((KareSunucusu::izleyiciPenceresiSn + 1) * 1000);
        // The server wrote the frames as it kept them; the viewer reads them later.
        ASSERT_TRUE(olanaKadarBekle([&] { return !izleyici->kareler.empty(); }));
        if (cizilirken) {
            for (int i = 0; i < 50 && !uretici->mesgul(); ++i)
                saat.ilerlet(TvKareUretici::tikMs);
            ASSERT_TRUE(uretici->mesgul());
        }
        bool kapandi = false;
        oda.durdur([&] { kapandi = true; });
        izleyici.reset();
        ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 0; }));
        bitir();
        ASSERT_TRUE(saatleBekle(saat, [&] { return kapandi; }));
        const qint64 cizilen = uretici->cizilenKare();
        ilerle(120'000);
        EXPECT_EQ(uretici->cizilenKare(), cizilen) << "nobody watched";

        EXPECT_EQ(istek(*sunucu.port(), "/kare.jpg").durum, 404);
        const auto yeni = izle();
        ilerle(TvKareUretici::tikMs);
        const QByteArray kare = istek(*sunucu.port(), "/kare.jpg").govde;
        ASSERT_FALSE(kare.isEmpty());
        ASSERT_TRUE(olanaKadarBekle([&] { return !yeni->kareler.empty() && yeni->kareler.back() == kare; }));
        EXPECT_EQ(yeni->kareler.size(), 1u) << "no frame before the one drawn for it";
        oyun->dispose();
    }
    OdaSunucusu::sunucuyuBaslatKancasi.sifirla();
    OdaSunucusu::wsKancasi.sifirla();
    OdaSunucusu::odaBilgisiKancasi.sifirla();
}

// A viewer who comes after the game changed gets the picture of the game
// there now first, never the last frame of the one before: whether nobody
// watched (the kept frame went when the last viewer did), somebody did (it
// goes with the old engine) or the change came while the viewer's first
// frame, of the old game, was being made (the page deletes the old engine
// only after the event that replays it: the frame is drawn from it and
// comes back from its encoder after the change). Nor does a frame kept
// while nobody watched reach a viewer of the same game: it is drawn anew.
TEST_F(TvKareUreticiTest, ANewViewersFirstFrameIsTheGameThereNow)
{
    struct Durum {
        const char* ad;
        bool izlenirken;
        bool oyunDegisir;
        bool cizilirken;  // the viewer came before the change, its frame under way
    };
    for (const Durum d : {Durum{"a replay while nobody watches", false, true, false},
                          Durum{"a replay while a viewer watches", true, true, false},
                          Durum{"a replay while the new viewer's first frame is made", false, true, true},
                          Durum{"the same game, moved on while nobody watched", false, false, false}}) {
        SCOPED_TRACE(d.ad);
        auto eski = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
        agi.hostBaslat(*eski);
        auto izleyici = izle();
        ASSERT_TRUE(eski->hamle(4));
        ilerle(1000);
        const QByteArray eskiKare = istek(*sunucu.port(), "/kare.jpg").govde;
        ASSERT_FALSE(eskiKare.isEmpty());
        // The server wrote it to the viewer as it kept it; the viewer reads it later.
        ASSERT_TRUE(olanaKadarBekle([&] { return !izleyici->kareler.empty(); }));
        if (!d.izlenirken) {
            izleyici.reset();
            ASSERT_TRUE(olanaKadarBekle([&] { return sunucu.mjpegIstemciSayisi() == 0; }));
            ilerle((KareSunucusu::izleyiciPenceresiSn + 1) * 1000);
            EXPECT_EQ(istek(*sunucu.port(), "/kare.jpg").durum, 404) << "nothing keeps the frame up to date";
        }
        std::unique_ptr<MjpegIstemcisi> gelen;
        if (d.cizilirken) {
            // The clock moves without the event loop: the frame waits for
            // its pictures, drawn and encoded only after the change.
            gelen = izle();
            saat.ilerlet(TvKareUretici::tikMs);
            ASSERT_TRUE(uretici->mesgul());
        }
        std::unique_ptr<XoxMotoru> yeni;
        if (d.oyunDegisir) {
            // The game page's replay: the old engine lets go, the next one starts.
            agi.hostKapat(true);
            eski->dispose();
            if (!d.cizilirken)
                eski.reset();
            yeni = carkiSecen<XoxMotoru>(0, {}, oturum.oyuncular);
            agi.hostBaslat(*yeni);
        } else {
            ASSERT_TRUE(eski->hamle(0));
        }
        if (d.cizilirken)
            bitir();
        EXPECT_EQ(istek(*sunucu.port(), "/kare.jpg").durum, 404);
        if (!gelen)
            gelen = izle(d.izlenirken ? 2 : 1);
        ilerle(TvKareUretici::tikMs);
        const QByteArray kare = istek(*sunucu.port(), "/kare.jpg").govde;
        ASSERT_FALSE(kare.isEmpty());
        EXPECT_NE(kare, eskiKare);
        ASSERT_TRUE(olanaKadarBekle([&] { return !gelen->kareler.empty() && gelen->kareler.back() == kare; }));
        EXPECT_EQ(gelen->kareler.size(), 1u) << "no frame before the one drawn for it";
        agi.hostKapat(true);
        if (eski)
            eski->dispose();
        if (yeni)
            yeni->dispose();
    }
}

TEST_F(TvKareUreticiTest, OpeningARoomStartsTheProducer)
{
    TvKareUretici baska(servis, agi, oturum);
    tvUreticisiniBagla(baska);
    EXPECT_FALSE(baska.calisiyor());
    OdaSunucusu::tvKancasi();
    EXPECT_TRUE(baska.calisiyor());
    OdaSunucusu::tvKancasi.sifirla();
}

}  // namespace

// The room's TV page in headless Chromium: the host's producer draws the
// lobby, then the running game, and the page follows each move.

#include "ag/olay_dongusu.h"
#include "ag/tarayici.h"
#include "ag/yerel_sunucu.h"
#include "cekirdek/motor_surucusu.h"
#include "oda/yerel_kesif.h"
#include "tv/resim_farki.h"

#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "tv/tv_kare_uretici.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class TvSayfasiChromium : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (chromiumYolu().isEmpty())
            GTEST_SKIP() << "chromium yok (scripts/kur.sh kurar)";
        kesfiYerelYap();
        yerelDinle(sunucu);
        odaSunucusunuBagla(servis);
        tvUreticisiniBagla(uretici);
        oturum.oyuncular = testOyunculari({false, false});
        oda = std::make_unique<OdaSunucusu>(oturum, agi);
    }
    void TearDown() override
    {
        agi.hostKapat(true);
        if (oda) {
            bool durdu = false;
            oda->durdur([&] { durdu = true; });
            bekle([&] { return durdu; });
        }
        OdaSunucusu::tvKancasi.sifirla();
        OdaSunucusu::sunucuyuBaslatKancasi.sifirla();
        OdaSunucusu::wsKancasi.sifirla();
        OdaSunucusu::odaBilgisiKancasi.sifirla();
    }

    // What the page shows once a frame has come after this moment.
    QImage sayfa()
    {
        const qint64 kare = sunucu.kareNo();
        Tarayici t({"--window-size=1280,720", "--hide-scrollbars", "--screenshot=" + QStringLiteral("ekran.png")},
                   QStringLiteral("http://127.0.0.1:%1/tv").arg(*sunucu.port()));
        // The page shows a part of the stream once the next one begins.
        EXPECT_TRUE(bekle([&] { return sunucu.kareNo() >= kare + 2; }));
        t.bitir();
        return QImage(t.dosya(QStringLiteral("ekran.png")));
    }

    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
    Oturum oturum;
    OyunAgi agi{oturum};
    TvKareUretici uretici{servis, agi, oturum};
    std::unique_ptr<OdaSunucusu> oda;
};

TEST_F(TvSayfasiChromium, ShowsTheLobbyThenTheGameAndFollowsAMove)
{
    bool acildi = false;
    oda->baslat([&] { acildi = true; });
    ASSERT_TRUE(bekle([&] { return acildi && oda->acik(); }));
    EXPECT_TRUE(uretici.calisiyor()) << "opening the room starts the producer";

    const QImage lobi = sayfa();
    ASSERT_FALSE(lobi.isNull());

    XoxMotoru oyun({}, oturum.oyuncular);
    oyun.carkBitir();
    agi.hostBaslat(oyun);
    const QImage basta = sayfa();
    EXPECT_GT(farkOrani(lobi, basta), 0.05) << "the game scene replaced the lobby";

    ASSERT_TRUE(oyun.hamle(4));
    const QImage sonra = sayfa();
    const double fark = farkOrani(basta, sonra);
    EXPECT_GT(fark, 0.002) << "the move reached the page";
    EXPECT_LT(fark, 0.2) << "the same scene, one mark more";
    agi.hostKapat(true);
    oyun.dispose();
}

}  // namespace

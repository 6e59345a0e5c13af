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

#include <cstdlib>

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
    // In a window of the picture's shape the page's buttons stand in the
    // picture's top band, left of the turn clock at the top right, and leave
    // the clock and the score column's foot alone.
    ASSERT_GT(oyun.sure(), 0);
    const auto say = [&basta](QRect alan, QRgb renk) {
        int n = 0;
        for (int y = alan.top(); y <= alan.bottom(); ++y)
            for (int x = alan.left(); x <= alan.right(); ++x) {
                const QColor c = basta.pixelColor(x, y);
                n += std::abs(c.red() - qRed(renk)) < 24 && std::abs(c.green() - qGreen(renk)) < 24
                     && std::abs(c.blue() - qBlue(renk)) < 24;
            }
        return n;
    };
    const QRgb saatYesili = 0xFFA9E0B4;
    const QRgb dugmeGrisi = 0xFF444444;
    // The clock's box of two digits (x 1118 to 1227, y 16 to 87 at this
    // size), the band left of it, and the score column's foot.
    const QRect saatKutusu(1110, 0, 170, 100);
    const QRect ustBant(760, 0, 350, 100);
    const QRect sagAlt(1000, 610, 280, 110);
    EXPECT_GT(say(saatKutusu, saatYesili), 2000) << "the clock box shows whole";
    // The clock's digits change every second and their anti-aliased edges
    // pass for grey by a few hundred pixels; a button is over 2000.
    EXPECT_LT(say(saatKutusu, dugmeGrisi), 1000) << "ink edges only, no button";
    EXPECT_LT(say(sagAlt, dugmeGrisi), 1000) << "no button over the score column";
    EXPECT_GT(say(ustBant, dugmeGrisi), 4000) << "both buttons show";

    ASSERT_TRUE(oyun.hamle(4));
    const QImage sonra = sayfa();
    const double fark = farkOrani(basta, sonra);
    EXPECT_GT(fark, 0.002) << "the move reached the page";
    EXPECT_LT(fark, 0.2) << "the same scene, one mark more";
    agi.hostKapat(true);
    oyun.dispose();
}

}  // namespace

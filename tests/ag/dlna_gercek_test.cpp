// The casting service against a real DLNA renderer from Debian (gmediarender
// on fake GStreamer sinks). Runs only inside the network namespaces that
// tests/ag/dlna_ad_alani.sh makes, where SSDP multicast can't leave; the
// script passes the renderer's GStreamer log, which shows what it fetched.
#include "ham_istemci.h"
#include "kanal_ikizi.h"
#include "ts_parcalari.h"
#include "tv_gunlugu.h"

#include "altyapi/varliklar.h"
#include "yayin/dlna_zarflari.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString tvAdi = QStringLiteral("Kovirta Test TV");

QByteArray ornekJpeg()
{
    QImage resim(640, 360, QImage::Format_RGB32);
    resim.fill(QColor(250, 244, 228));
    QPainter boya(&resim);
    boya.fillRect(100, 100, 200, 120, QColor(47, 127, 209));
    boya.end();
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", 80);
    return jpeg;
}

class DlnaGercekTv : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("KOVIRTA_DLNA_AD_ALANI"))
            GTEST_SKIP() << "Yalnız tests/ag/dlna_ad_alani.sh'in ağ ad alanında çalışır (SSDP çoklu yayını)";
        ASSERT_TRUE(servis.sunucuyuBaslat());
        ASSERT_TRUE(sunucu.testKlibi.has_value());
        ASSERT_TRUE(sunucu.ip->startsWith(u"10.")) << sunucu.ip->toStdString();
    }

    // One AVTransport request of the test's own, straight to the renderer.
    QString sor(const QString& eylem)
    {
        std::optional<DlnaYaniti> yanit;
        servis.dlnaIstemci->soapGonder(QUrl(servis.secili->avTransportAdresi), eylem, dlna::standartIstek(eylem).toUtf8(),
                                       [&](const DlnaYaniti& y) { yanit = y; });
        olanaKadarBekle([&] { return yanit.has_value(); });
        return yanit && yanit->basarili() ? QString::fromUtf8(yanit->govde) : QString();
    }
    QString durum()
    {
        static const QRegularExpression ifade(QStringLiteral("<CurrentTransportState>([^<]*)<"));
        return ifade.match(sor(QStringLiteral("GetTransportInfo"))).captured(1);
    }

    KanalIkizi ikiz;  // the native side: multicast lock and encoder
    KareSunucusu sunucu;
    YayinServisi servis{sunucu};
};

}  // namespace

TEST_F(DlnaGercekTv, KesifFotoTestKlibiVeCanliYayin)
{
    // Discovery lists the renderer with its name and its AVTransport control URL.
    servis.kesfet(5000);
    ASSERT_TRUE(olanaKadarBekle([&] { return !servis.kesfediliyor; }, 15000));
    const auto bulunan = std::find_if(servis.cihazlar.begin(), servis.cihazlar.end(),
                                      [](const DlnaCihazi& c) { return c.ad == tvAdi; });
    ASSERT_NE(bulunan, servis.cihazlar.end()) << "bulunan cihaz: " << servis.cihazlar.size();
    EXPECT_EQ(bulunan->avTransportAdresi,
              QStringLiteral("http://%1:%2/upnp/control/rendertransport1").arg(bulunan->ip).arg(bulunan->port));
    EXPECT_TRUE(servis.sonHata.isEmpty()) << servis.sonHata.toStdString();
    servis.sec(*bulunan);

    // A photo send makes it fetch "/f/<id>.jpg".
    bool bitti = false;
    servis.kareGonder(ornekJpeg(), [&] { bitti = true; });
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
    EXPECT_EQ(servis.gonderilen, 1);
    EXPECT_EQ(servis.hataSayisi, 0) << servis.sonHata.toStdString();
    const QString foto = QStringLiteral("http://%1:%2/f/%3.jpg")
                             .arg(*sunucu.ip)
                             .arg(*sunucu.port())
                             .arg(sunucu.fotolar().kimlikler().back());
    EXPECT_TRUE(olanaKadarBekle([&] { return tvGetirdi(foto, "image/jpeg"); }, 10000)) << foto.toStdString();

    // The test clip: it fetches "/canli.ts" and plays.
    std::optional<bool> sonuc;
    servis.canliTsDene(QStringLiteral("a"), [&](bool s) { sonuc = s; });
    ASSERT_TRUE(olanaKadarBekle([&] { return sonuc.has_value(); }));
    ASSERT_EQ(sonuc, true) << servis.sonHata.toStdString();
    EXPECT_TRUE(olanaKadarBekle([&] { return tvGetirdi(*sunucu.canliAdres("a"), "video/mpeg"); }, 10000));
    EXPECT_TRUE(olanaKadarBekle([&] { return durum() == u"PLAYING"; }, 10000));
    EXPECT_EQ(sunucu.canliAkisSayisi(), 1);

    // The live stream, fed by the encoder double from the clip.
    std::optional<bool> basladi;
    servis.canliBaslat([&](bool s) { basladi = s; });
    ASSERT_TRUE(olanaKadarBekle([&] { return basladi.has_value(); }));
    ASSERT_EQ(basladi, true);
    KlipKodlayici kodlayici(*sunucu.testKlibi);
    kodlayici.baslat();
    sonuc.reset();
    servis.canliTvyeVer([&](bool s) { sonuc = s; });
    ASSERT_TRUE(olanaKadarBekle([&] { return sonuc.has_value(); }, 15000));
    ASSERT_EQ(sonuc, true) << servis.sonHata.toStdString();
    const QString canli = *sunucu.yayinAdresi() + QStringLiteral("?s=1");
    EXPECT_TRUE(olanaKadarBekle([&] { return tvGetirdi(canli, "video/mpeg"); }, 10000));
    EXPECT_TRUE(olanaKadarBekle([&] { return servis.tvBaglanmaMs > 0; }, 10000));
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 1);
    // The Stop of the hand-over ended the clip's stream.
    EXPECT_TRUE(olanaKadarBekle([&] { return sunucu.canliAkisSayisi() == 0; }, 10000));

    // The position poll sees it playing and moving on, and feeds the estimate.
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvDurumu == u"PLAYING" && servis.tvKonumu >= 0; }, 10000))
        << servis.tvDurumu.toStdString();
    const double ilk = servis.tvKonumu;
    ASSERT_TRUE(olanaKadarBekle([&] { return servis.tvKonumu >= ilk + 2; }, 10000)) << servis.tvKonumu;
    EXPECT_EQ(servis.tvDurumu, QStringLiteral("PLAYING"));
    EXPECT_TRUE(servis.senkron.tahmin().has_value());
    EXPECT_GT(servis.tvyeKbps, 0);
    EXPECT_EQ(sunucu.atlananParca(), 0);

    bitti = false;
    servis.canliDurdur([&] { bitti = true; });
    ASSERT_TRUE(olanaKadarBekle([&] { return bitti; }));
    EXPECT_TRUE(olanaKadarBekle([&] { return durum() == u"STOPPED"; }, 10000));
    EXPECT_EQ(sunucu.tsIstemciSayisi(), 0);
}

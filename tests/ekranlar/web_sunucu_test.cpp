// The web-server page against the real HTTP server on loopback: its address
// and QR code, copy and share, the phone-mute switch, and the background
// request that only its "Kapat" releases.
#include "test_yollari.h"
#include "ayarlar_yardimcisi.h"

#include "ag/arka_plan.h"
#include "ag/kanal_ikizi.h"
#include "ekranlar/yayin/web_sunucu_ekrani.h"
#include "tv/tv_kare_uretici.h"

#include <QClipboard>
#include <QLabel>

namespace {

class WebSunucuTest : public AyarlarTesti {
protected:
    // A page left without "Kapat" keeps its request; the next test starts without it.
    void TearDown() override
    {
        AyarlarTesti::TearDown();
        ArkaPlan::birak(QStringLiteral("web"));
    }

    WebSunucuEkrani* ac()
    {
        baslat();
        git({"Web sunucusu"});
        return ust<WebSunucuEkrani>();
    }

    static QString metin(QWidget* kok, const char* ad)
    {
        const auto* l = kok->findChild<QLabel*>(QString::fromLatin1(ad));
        return l && l->isVisibleTo(kok) ? l->text() : QString();
    }

    static QString beklenenAdres() { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }
};

TEST_F(WebSunucuTest, AdresQrKopyalaPaylasVeSessiz)
{
    KanalIkizi ikiz;
    const bool sunucuYoktu = !YayinServisi::ben().kareSunucusu.port();
    WebSunucuEkrani* ekran = ac();
    ASSERT_NE(ekran, nullptr);
    // Until the server is up: no address, no QR, nothing to share or copy.
    if (sunucuYoktu) {
        EXPECT_EQ(metin(ekran, "durum"), QStringLiteral("Sunucu başlıyor…"));
        EXPECT_FALSE(ekran->findChild<QWidget*>(QStringLiteral("qrKarti"))->isVisibleTo(ekran));
        EXPECT_FALSE(buton(ekran, QStringLiteral("Paylaş (mesajlaşma uygulamasıyla)"))->isEnabled());
        EXPECT_FALSE(buton(ekran, QStringLiteral("Adresi kopyala"))->isEnabled());
    }
    isle();
    ASSERT_NE(port(), 0);
    EXPECT_EQ(metin(ekran, "durum"), QStringLiteral("Sunucu açık"));
    EXPECT_EQ(metin(ekran, "adres"), beklenenAdres());
    EXPECT_EQ(WebSunucuEkrani::adres(), beklenenAdres());
    // The background service runs with the page's text, and the TV frames run.
    ASSERT_FALSE(ikiz.cagrilar.isEmpty());
    EXPECT_EQ(ikiz.cagrilar.front().kanal, QStringLiteral("kovirta/arkaplan"));
    EXPECT_EQ(ikiz.cagrilar.front().yontem, QStringLiteral("baslat"));
    EXPECT_EQ(ikiz.cagrilar.front().argumanlar.toMap().value(QStringLiteral("metin")).toString(),
              QStringLiteral("Web sunucusu açık"));
    EXPECT_TRUE(TvKareUretici::ben().calisiyor());
    resimler(QStringLiteral("web_sunucusu_acik"));

    // The QR code, read back by a decoder the project did not write.
    EXPECT_FALSE(ekran->qrResmi()->isVisibleTo(ekran));
    tikla(buton(ekran, QStringLiteral("QR kodu göster")));
    yerles();
    ASSERT_TRUE(ekran->qrResmi()->isVisibleTo(ekran));
    EXPECT_EQ(ekran->qrResmi()->size(), QSize(250, 250));
    kaydet(ekran->qrResmi()->grab().toImage(), QStringLiteral("web_sunucusu_qr_kodu"));
    EXPECT_EQ(zbarimg(test_yollari::ekranGoruntuleri() + QStringLiteral("/web_sunucusu_qr_kodu.png")),
              beklenenAdres());
    resimler(QStringLiteral("web_sunucusu_qr"));
    tikla(buton(ekran, QStringLiteral("QR kodunu gizle")));
    isle();
    EXPECT_FALSE(ekran->qrResmi()->isVisibleTo(ekran));

    tikla(buton(ekran, QStringLiteral("Adresi kopyala")));
    EXPECT_EQ(QApplication::clipboard()->text(), beklenenAdres());
    EXPECT_EQ(metin(ekran, "bilgi"), QStringLiteral("Adres kopyalandı."));

    // A share that the native side takes shows nothing more.
    tikla(buton(ekran, QStringLiteral("Paylaş (mesajlaşma uygulamasıyla)")));
    isle();
    ASSERT_EQ(ikiz.yontemler().count(QStringLiteral("paylas")), 1);
    const auto& paylasim = ikiz.cagrilar.back();
    EXPECT_EQ(paylasim.kanal, QStringLiteral("kovirta/ag"));
    EXPECT_EQ(paylasim.argumanlar.toMap(),
              (QVariantMap{{QStringLiteral("metin"),
                            QStringLiteral("Kovirta'e katıl (aynı Wi-Fi'de olmalısın): ") + beklenenAdres()}}));
    EXPECT_EQ(metin(ekran, "bilgi"), QStringLiteral("Adres kopyalandı."));

    // The phone-mute switch flips the sound player's flag, and back.
    const QString kapali = QStringLiteral("Telefon sessiz (ses yalnız TV'de): KAPALI");
    const QString acik = QStringLiteral("Telefon sessiz (ses yalnız TV'de): AÇIK");
    EXPECT_EQ(buton(ekran, acik), nullptr);
    tikla(buton(ekran, kapali));
    EXPECT_TRUE(Ses::ben().telefonSessiz);
    EXPECT_EQ(buton(ekran, kapali), nullptr);
    auto* yesil = qobject_cast<KalemButon*>(buton(ekran, acik));
    ASSERT_NE(yesil, nullptr);
    EXPECT_EQ(yesil->renk(), QColor::fromRgba(sayfa::yesil));
    resimler(QStringLiteral("web_sunucusu_sessiz"));
    tikla(yesil);
    EXPECT_FALSE(Ses::ben().telefonSessiz);
    EXPECT_NE(buton(ekran, kapali), nullptr);
}

TEST_F(WebSunucuTest, PaylasimYerelTarafYoksaBilgiVerir)
{
    WebSunucuEkrani* ekran = ac();
    ASSERT_NE(ekran, nullptr);
    isle();
    ASSERT_TRUE(WebSunucuEkrani::adres());
    tikla(buton(ekran, QStringLiteral("Paylaş (mesajlaşma uygulamasıyla)")));
    ASSERT_TRUE(bekle([&] { return !metin(ekran, "bilgi").isEmpty(); }));
    EXPECT_EQ(metin(ekran, "bilgi"), QStringLiteral("Paylaşım açılamadı; adresi kopyalayabilirsin."));
    resimler(QStringLiteral("web_sunucusu_paylasim_yok"));
}

// Only Kapat ends the page's background request (the last one held, so the
// service stops); the back key and the top bar's back button leave it held.
// The server keeps running either way.
TEST_F(WebSunucuTest, YalnizKapatWebIsteginiBirakir)
{
    enum class Yol { kapat, esc, geriButonu };
    for (const Yol yol : {Yol::kapat, Yol::esc, Yol::geriButonu}) {
        SCOPED_TRACE(int(yol));
        KanalIkizi ikiz;
        pencere.reset();
        isle();
        WebSunucuEkrani* ekran = ac();
        ASSERT_NE(ekran, nullptr);
        isle();
        ASSERT_EQ(ikiz.yontemler(), QStringList{QStringLiteral("baslat")});
        switch (yol) {
        case Yol::kapat:
            tikla(buton(ekran, QStringLiteral("Kapat")));
            break;
        case Yol::esc:
            cik(Cikis::esc);
            break;
        case Yol::geriButonu:
            cik(Cikis::geriButonu);
            break;
        }
        const bool birakir = yol == Yol::kapat;
        ASSERT_TRUE(bekle([&] {
            return gezgin().count() == 1 && ikiz.yontemler().contains(QStringLiteral("durdur")) == birakir;
        }));
        isle(1000);
        EXPECT_EQ(ikiz.yontemler().contains(QStringLiteral("durdur")), birakir);
        EXPECT_TRUE(YayinServisi::ben().kareSunucusu.port().has_value());
        if (!birakir) {
            // The request is still held: releasing it now stops the service.
            ArkaPlan::birak(QStringLiteral("web"));
            ASSERT_TRUE(bekle([&] { return ikiz.yontemler().contains(QStringLiteral("durdur")); }));
        }
    }
}

}  // namespace

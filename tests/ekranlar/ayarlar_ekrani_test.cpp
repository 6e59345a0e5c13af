// The settings menu and the network test page: reached from the opening
// page, left by both ways back, and the network test following a real room
// host on loopback, the room client and the log as they change.
#include "ayarlar_yardimcisi.h"

#include "ag/oda_istemcisi.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "ekranlar/ayarlar/ag_test_ekrani.h"
#include "ekranlar/ayarlar/ayarlar_ekrani.h"
#include "ekranlar/yayin/tv_onizleme_ekrani.h"
#include "ekranlar/yayin/tv_yayin_ekrani.h"
#include "ekranlar/yayin/web_sunucu_ekrani.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTcpServer>

namespace {

using Durum = OdaIstemcisi::BaglantiDurumu;

class AyarlarEkraniTest : public AyarlarTesti {
protected:
    AgTestEkrani* agTesti()
    {
        baslat();
        git({"Ayarlar", "Ağ testi (geliştirici)"});
        isle();
        return ust<AgTestEkrani>();
    }

    static QStringList gunlukSatirlari(AgTestEkrani* ekran)
    {
        const QString metin = ekran->gunluk()->toPlainText();
        return metin.isEmpty() ? QStringList() : metin.split(QLatin1Char('\n'));
    }
};

// The page a button of the opening page or of the settings menu opens, and
// the way it is left: each is on top after its tap and gone after the back.
TEST_F(AyarlarEkraniTest, AcilisVeAyarlarButonlariSayfalariniAcarGeriCikar)
{
    struct Yol {
        std::vector<const char*> butonlar;
        std::function<bool(QWidget*)> sayfaMi;
    };
    const std::vector<Yol> yollar{
        {{"Ayarlar"}, [](QWidget* w) { return qobject_cast<AyarlarEkrani*>(w) != nullptr; }},
        {{"Web sunucusu"}, [](QWidget* w) { return qobject_cast<WebSunucuEkrani*>(w) != nullptr; }},
        {{"Ayarlar", "Ağ testi (geliştirici)"}, [](QWidget* w) { return qobject_cast<AgTestEkrani*>(w) != nullptr; }},
        {{"Ayarlar", "TV önizleme (oyunlar nasıl görünür)"},
         [](QWidget* w) { return qobject_cast<TvOnizlemeEkrani*>(w) != nullptr; }},
        {{"Ayarlar", "TV kalibrasyon (geçici)"},
         [](QWidget* w) {
             auto* yayin = qobject_cast<TvYayinEkrani*>(w);
             return yayin && yayin->gelismis;
         }},
    };
    baslat();
    for (const Yol& yol : yollar) {
        for (const Cikis cikis : cikislar) {
            for (const char* b : yol.butonlar) {
                git({b});
                isle();
            }
            ASSERT_TRUE(yol.sayfaMi(gezgin().ust())) << yol.butonlar.back();
            const int derinlik = gezgin().count();
            EXPECT_EQ(derinlik, int(yol.butonlar.size()) + 1);
            cik(cikis);
            isle();
            EXPECT_EQ(gezgin().count(), derinlik - 1) << yol.butonlar.back() << " " << ad(cikis);
            while (gezgin().count() > 1) {
                cik(cikis);
                isle();
            }
        }
    }
}

TEST_F(AyarlarEkraniTest, AyarlarMenusuUcAracVeNot)
{
    baslat();
    git({"Ayarlar"});
    auto* ayarlar = ust<AyarlarEkrani>();
    ASSERT_NE(ayarlar, nullptr);
    const char* etiketler[] = {"Ağ testi (geliştirici)", "TV önizleme (oyunlar nasıl görünür)",
                               "TV kalibrasyon (geçici)"};
    int oncekiY = -1;
    for (const char* etiket : etiketler) {
        auto* b = qobject_cast<KalemButon*>(buton(ayarlar, QString::fromUtf8(etiket)));
        ASSERT_NE(b, nullptr) << etiket;
        EXPECT_EQ(b->renk(), QColor::fromRgba(sayfa::acikMavi)) << etiket;
        const int y = b->mapTo(ayarlar, QPoint(0, 0)).y();
        EXPECT_GT(y, oncekiY) << etiket << " comes below the one before";
        oncekiY = y;
    }
    bool notVar = false;
    for (const QLabel* l : ayarlar->findChildren<QLabel*>())
        notVar |= l->text() == QStringLiteral("Kodlayıcı, gecikme ölçümü ve test araçları.");
    EXPECT_TRUE(notVar);
    resimler(QStringLiteral("ayarlar_menu"));
}

TEST_F(AyarlarEkraniTest, OdaYokkenDurumKapali)
{
    AgTestEkrani* ekran = agTesti();
    ASSERT_NE(ekran, nullptr);
    const KareSunucusu& http = YayinServisi::ben().kareSunucusu;
    // A server bound by an earlier case of this process shows its address.
    const QString adres = http.port() ? QStringLiteral("127.0.0.1:") + QString::number(*http.port())
                                      : QStringLiteral("—:—");
    EXPECT_EQ(ekran->durum(), QStringLiteral("Sunucu: kapalı · ") + adres
                                  + QStringLiteral("\nOda: şifresiz\nBağlı cihaz: 0\nİstemci: bosta"));
    // A password still stored in the session shows without a room.
    Oturum::ben().sifre = QStringLiteral("gizli");
    Oturum::ben().notifyListeners();
    EXPECT_TRUE(ekran->durum().contains(QStringLiteral("\nOda: şifreli\n")));
    Oturum::ben().sifre.clear();
    Oturum::ben().notifyListeners();
    resimler(QStringLiteral("ag_testi_bos"));
}

// A room hosted on loopback: the page follows the host's start, a device
// joining (first without a measured delay, then with one) and leaving, the
// password, the client's failed join and the log, without being touched.
TEST_F(AyarlarEkraniTest, CanliOdaCihazGelipGidinceGuncellenir)
{
    AgTestEkrani* ekran = agTesti();
    ASSERT_NE(ekran, nullptr);
    Oturum& oturum = Oturum::ben();
    oturum.profil.ad = QStringLiteral("Ece");
    oturum.odaAc();
    OdaSunucusu::ben().baslat();
    ASSERT_TRUE(bekle([&] { return ekran->durum().startsWith(QStringLiteral("Sunucu: AÇIK · 127.0.0.1:")); }))
        << ekran->durum().toStdString();
    EXPECT_TRUE(ekran->durum().startsWith(QStringLiteral("Sunucu: AÇIK · 127.0.0.1:") + QString::number(port())));
    EXPECT_TRUE(gunlukSatirlari(ekran).join(QLatin1Char('\n')).contains(QStringLiteral("Oda açıldı: port")));

    OdaIstemcisi misafir(misafirOturumu);
    misafir.baglan(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(bekle([&] { return ekran->durum().contains(QStringLiteral("\nBağlı cihaz: 1\n")); }))
        << ekran->durum().toStdString();
    // The delay shows once the first heartbeat has been answered.
    const QStringList satirlar = ekran->durum().split(QLatin1Char('\n'));
    ASSERT_GE(satirlar.size(), 4);
    if (OdaSunucusu::ben().baglantiBilgisi().at(0).gecikme < 0) {
        EXPECT_EQ(satirlar.at(3), QStringLiteral("  • Bora 127.0.0.1 "));
    }
    const QRegularExpression gecikmeli(QStringLiteral("\n  • Bora 127\\.0\\.0\\.1 \\d+ ms\n"));
    ASSERT_TRUE(bekle([&] { return gecikmeli.match(ekran->durum()).hasMatch(); })) << ekran->durum().toStdString();

    oturum.sifre = QStringLiteral("1234");
    oturum.notifyListeners();
    EXPECT_TRUE(ekran->durum().contains(QStringLiteral("\nOda: şifreli\n")));
    yerles();
    resimler(QStringLiteral("ag_testi_oda"));

    misafir.ayril();
    ASSERT_TRUE(bekle([&] { return ekran->durum().contains(QStringLiteral("\nBağlı cihaz: 0\n")); }))
        << ekran->durum().toStdString();
    EXPECT_FALSE(ekran->durum().contains(QStringLiteral("Bora")));

    // This device's client, joining a port nobody listens on.
    quint16 bosPort = 0;
    {
        QTcpServer gecici;
        ASSERT_TRUE(gecici.listen(QHostAddress::LocalHost, 0));
        bosPort = gecici.serverPort();
    }
    OdaIstemcisi::ben().baglan(QStringLiteral("127.0.0.1"), bosPort);
    EXPECT_TRUE(ekran->durum().endsWith(QStringLiteral("\nİstemci: baglaniyor"))) << ekran->durum().toStdString();
    ASSERT_TRUE(bekle([] { return OdaIstemcisi::ben().durum() == Durum::koptu; }));
    EXPECT_TRUE(ekran->durum().endsWith(QStringLiteral("\nİstemci: koptu (") + OdaIstemcisi::baglanilamadiMetni
                                        + QLatin1Char(')')))
        << ekran->durum().toStdString();
    OdaIstemcisi::ben().ayril();
    EXPECT_TRUE(ekran->durum().endsWith(QStringLiteral("\nİstemci: bosta"))) << ekran->durum().toStdString();
}

TEST_F(AyarlarEkraniTest, GunlukTemizlenirVeEnFazlaTuttugunuGosterir)
{
    AgTestEkrani* ekran = agTesti();
    ASSERT_NE(ekran, nullptr);
    EXPECT_TRUE(gunlukSatirlari(ekran).isEmpty());

    AgGunlugu& gunluk = AgGunlugu::ben();
    for (int i = 0; i < AgGunlugu::enFazlaSatir + 50; ++i)
        gunluk.yaz(QStringLiteral("satır %1").arg(i));
    yerles();
    QStringList satirlar = gunlukSatirlari(ekran);
    ASSERT_EQ(satirlar.size(), AgGunlugu::enFazlaSatir);
    EXPECT_EQ(satirlar, gunluk.satirlar());
    EXPECT_TRUE(satirlar.back().endsWith(QStringLiteral(" satır 249")));
    EXPECT_TRUE(satirlar.front().endsWith(QStringLiteral(" satır 50")));
    // The view stands at the bottom, on the newest line.
    QScrollBar* cubuk = ekran->gunluk()->verticalScrollBar();
    EXPECT_GT(cubuk->maximum(), 0);
    EXPECT_EQ(cubuk->value(), cubuk->maximum());
    resimler(QStringLiteral("ag_testi_gunluk"));

    tikla(buton(ekran, QStringLiteral("Temizle")));
    EXPECT_TRUE(gunluk.satirlar().isEmpty());
    EXPECT_TRUE(gunlukSatirlari(ekran).isEmpty());

    gunluk.yaz(QStringLiteral("yeni satır"));
    satirlar = gunlukSatirlari(ekran);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_TRUE(satirlar.front().endsWith(QStringLiteral(" yeni satır")));
}

}  // namespace

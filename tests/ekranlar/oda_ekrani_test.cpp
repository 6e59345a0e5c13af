// The room page with the real room host, its HTTP server on loopback and
// real room clients: in this process on loopback ends and the virtual clock;
// a joined device's game page from there to the end view and past the host's
// replay.
#include "test_yollari.h"
#include "boyama_siniri.h"
#include "dokunarak_oyna.h"
#include "ekran_yardimcisi.h"
#include "oda/hamle_secici.h"
#include "oda_ekrani_yardimcisi.h"

#include "ag/oda_qr.h"
#include "ag/oda_sureleri.h"
#include "ag/uzak_oyun.h"
#include "altyapi/tercihler.h"
#include "ekranlar/acilis/acilis_ekrani.h"
#include "ekranlar/kabuk/mesaj_cubugu.h"
#include "ekranlar/kabuk/oda_kapatma.h"
#include "ekranlar/oyun/bitis_gorunumu.h"
#include "ekranlar/oyun/oyun_ekrani.h"
#include "ekranlar/oyun/oyun_ogeleri.h"
#include "ekranlar/oyun/oyun_tepkileri.h"
#include "ekranlar/lobi/oyun_menu_ekrani.h"
#include "ekranlar/yayin/tv_yayin_ekrani.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/kalem_buton.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using Durum = OdaIstemcisi::BaglantiDurumu;

class OdaEkraniTest : public EkranTesti, protected OdaEkraniOrtami {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        ortamiKur();
        Tercihler::ben().yaz(QStringLiteral("karakterVar"), true);
        // The opening page loads the profile from the store.
        Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Ece"));
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        isle(1000);
    }

    // Runs the clock and the events until the condition holds; real sockets
    // need real time, so each turn also waits a little for them.
    bool bekle(const std::function<bool()>& kosul, int turlar = 2000)
    {
        for (int i = 0; i < turlar && !kosul(); ++i) {
            QTest::qWait(1);
            isle(2);
        }
        return kosul();
    }

    // "Oda kur" on the opening screen, then the room host's start.
    OdaEkrani* odaKur()
    {
        baslat(boyut);
        tikla(buton(gezgin().widget(0), QStringLiteral("Oda kur")));
        OdaEkrani* oda = ust<OdaEkrani>();
        if (!oda || !bekle([] { return OdaSunucusu::ben().acik(); }))
            return nullptr;
        isle();
        return oda;
    }

    QString mesaj() const
    {
        const MesajCubugu* cubuk = MesajCubugu::bul(pencere.get());
        return cubuk ? cubuk->metin() : QString();
    }

    // Each level of nested layouts settles on a turn of its own.
    void yerles()
    {
        for (int i = 0; i < 12; ++i)
            isle();
    }

    template <typename T = QLabel>
    static T* bul(QWidget* kok, const char* ad)
    {
        return kok->findChild<T*>(QString::fromUtf8(ad));
    }

    static QString rozet(OdaEkrani* oda, int koltuk)
    {
        QWidget* satir = oda->koltukSatiri(koltuk);
        return satir ? bul(satir, "rozet")->text() : QString();
    }
    static QString ad(OdaEkrani* oda, int koltuk)
    {
        QWidget* satir = oda->koltukSatiri(koltuk);
        return satir ? bul(satir, "ad")->text() : QString();
    }

    QSize boyut{1280, 720};
};

TEST_F(OdaEkraniTest, OdaKurHostuBaslatirQrKoduBaglantiyaCozulur)
{
    // Addresses as the platform lists them: only the private IPv4 ones go
    // into the link, at most six.
    kesif::yerelIplerKancasi.kur([] {
        return QStringList{QStringLiteral("192.168.1.20"), QStringLiteral("fe80::1"), QStringLiteral("8.8.8.8"),
                           QStringLiteral("10.0.0.7"),     QStringLiteral("10.0.0.8"), QStringLiteral("10.0.0.9"),
                           QStringLiteral("172.16.0.1"),   QStringLiteral("172.16.0.2"), QStringLiteral("172.16.0.3")};
    });
    baslat();
    auto* acilis = qobject_cast<AcilisEkrani*>(gezgin().widget(0));
    acilis->adAlani()->setText(QStringLiteral("  Ece  "));
    tikla(buton(acilis, QStringLiteral("Oda kur")));
    OdaEkrani* oda = ust<OdaEkrani>();
    ASSERT_NE(oda, nullptr);
    EXPECT_TRUE(oda->kurucu());
    EXPECT_EQ(Oturum::ben().mod, OdaModu::kurucu);
    EXPECT_EQ(Oturum::ben().profil.ad, QStringLiteral("Ece"));
    EXPECT_EQ(Tercihler::ben().oku(QStringLiteral("ad")).toString(), QStringLiteral("Ece"));

    // No QR card until the room host has made the room key.
    QWidget* qrKarti = bul<QWidget>(oda, "qrKarti");
    if (!OdaSunucusu::ben().acik()) {
        EXPECT_FALSE(qrKarti->isVisible());
    }
    ASSERT_TRUE(bekle([] { return OdaSunucusu::ben().acik(); }));
    isle();
    EXPECT_TRUE(qrKarti->isVisible());
    EXPECT_FALSE(oda->qrResmi()->isVisible());
    ASSERT_NE(port(), 0);
    EXPECT_EQ(bul(oda, "sifreSatiri")->text(), QStringLiteral("Şifresiz oda · IP: 127.0.0.1"));

    const QString link = oda->baglanti();
    const auto qr = OdaQr::coz(link);
    ASSERT_TRUE(qr) << link.toStdString();
    EXPECT_EQ(qr->ipler, (QStringList{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.7"),
                                      QStringLiteral("10.0.0.8"), QStringLiteral("10.0.0.9"),
                                      QStringLiteral("172.16.0.1"), QStringLiteral("172.16.0.2")}));
    EXPECT_EQ(qr->p, port());
    EXPECT_EQ(qr->k, Oturum::ben().anahtar);
    EXPECT_EQ(qr->k.size(), 20);
    EXPECT_EQ(qr->ad, QStringLiteral("Ece"));

    // The code itself, read back by a decoder the project did not write.
    tikla(buton(oda, QStringLiteral("QR kodu göster")));
    isle();
    ASSERT_TRUE(oda->qrResmi()->isVisible());
    EXPECT_EQ(oda->qrResmi()->size(), QSize(210, 210));
    const QString dosya = test_yollari::ekranGoruntuleri() + QStringLiteral("/oda_qr.png");
    kaydet(oda->qrResmi()->grab().toImage(), QStringLiteral("oda_qr"));
    EXPECT_EQ(zbarimg(dosya), link);

    tikla(buton(oda, QStringLiteral("QR kodunu gizle")));
    isle();
    EXPECT_FALSE(oda->qrResmi()->isVisible());
    EXPECT_NE(buton(oda, QStringLiteral("QR kodu göster")), nullptr);

    tikla(buton(oda, QStringLiteral("Bağlantıyı kopyala")));
    EXPECT_EQ(QApplication::clipboard()->text(), link);
    EXPECT_EQ(mesaj(), QStringLiteral("Bağlantı kopyalandı"));
    isle(OdaEkrani::mesajSuresiMs);
    EXPECT_EQ(mesaj(), QString());
}

TEST_F(OdaEkraniTest, OzelAdresYoksaQrYerineUyari)
{
    kesif::yerelIplerKancasi.kur([] { return QStringList{QStringLiteral("8.8.4.4"), QStringLiteral("fe80::2")}; });
    OdaEkrani* oda = odaKur();
    ASSERT_NE(oda, nullptr);
    EXPECT_TRUE(bul<QWidget>(oda, "qrKarti")->isVisible());
    EXPECT_TRUE(bul(oda, "adresYok")->isVisible());
    EXPECT_EQ(buton(oda, QStringLiteral("QR kodu göster")), nullptr);
    EXPECT_EQ(buton(oda, QStringLiteral("Bağlantıyı kopyala")), nullptr);
    EXPECT_FALSE(oda->qrResmi()->isVisible());
    yerles();
    kaydet(resim(), QStringLiteral("oda_kurucu_adressiz_1280x720"));
}

TEST_F(OdaEkraniTest, BotlarKoltuklarVeOyunSec)
{
    OdaEkrani* oda = odaKur();
    ASSERT_NE(oda, nullptr);
    Oturum& oturum = Oturum::ben();
    QAbstractButton* bot = buton(oda, QStringLiteral("+ Bot"));
    QAbstractButton* oyunSec = buton(oda, QStringLiteral("Oyun seç"));
    QAbstractButton* tv = buton(oda, QStringLiteral("TV'ye yayınla 📺"));
    ASSERT_TRUE(bot && oyunSec && tv);
    // The TV broadcast page opens over the room, and Esc leaves it for the room.
    ASSERT_TRUE(tv->isEnabled());
    tikla(tv);
    isle();
    auto* yayin = ust<TvYayinEkrani>();
    ASSERT_NE(yayin, nullptr);
    EXPECT_FALSE(yayin->gelismis);
    QTest::keyClick(pencere.get(), Qt::Key_Escape);
    isle();
    EXPECT_EQ(ust<OdaEkrani>(), oda);
    EXPECT_TRUE(OdaSunucusu::ben().acik());

    // Alone: no game yet, and the hint says why. Seat 0 has no remove button.
    EXPECT_FALSE(oyunSec->isEnabled());
    EXPECT_TRUE(bul(oda, "azOyuncu")->isVisible());
    EXPECT_EQ(ad(oda, 0), QStringLiteral("Ece (sen)"));
    EXPECT_EQ(rozet(oda, 0), QStringLiteral("hazır"));
    EXPECT_EQ(buton(oda->koltukSatiri(0), QStringLiteral("cikar")), nullptr);

    tikla(bot);
    isle();
    ASSERT_EQ(oturum.oyuncular.size(), 2u);
    EXPECT_TRUE(oyunSec->isEnabled());
    EXPECT_FALSE(bul(oda, "azOyuncu")->isVisible());
    EXPECT_EQ(ad(oda, 1), oturum.oyuncular[1]->ad + QStringLiteral(" (bot)"));
    EXPECT_EQ(buton(oda->koltukSatiri(1), QStringLiteral("cikar"))->toolTip(), QStringLiteral("Çıkar"));

    // Eight seats at most.
    while (bot->isEnabled())
        tikla(bot);
    EXPECT_EQ(oturum.oyuncular.size(), std::size_t(Oturum::enFazlaOyuncu));
    isle();
    for (int k = 1; k < Oturum::enFazlaOyuncu; ++k)
        EXPECT_TRUE(oda->koltukSatiri(k)->isVisible()) << k;

    // Removing a bot frees its seat; later seats move up.
    const QString ucuncu = oturum.oyuncular[3]->ad;
    tikla(buton(oda->koltukSatiri(2), QStringLiteral("cikar")));
    isle();
    EXPECT_EQ(oturum.oyuncular.size(), 7u);
    EXPECT_EQ(oturum.oyuncular[2]->ad, ucuncu);
    EXPECT_EQ(oda->koltukSatiri(7), nullptr);
    EXPECT_TRUE(bot->isEnabled());

    // A lobby emote of the host plays on seat 0.
    tikla(buton(oda, QStringLiteral("👏 Alkışla")));
    EXPECT_EQ(oturum.hareketKoltuk, 0);
    EXPECT_EQ(oturum.hareketPoz, 3);

    tikla(oyunSec);
    isle();
    EXPECT_NE(ust<OyunMenuEkrani>(), nullptr);
}

TEST_F(OdaEkraniTest, SifreKartiKaydederVeKaldirir)
{
    OdaEkrani* oda = odaKur();
    ASSERT_NE(oda, nullptr);
    auto* alan = bul<QLineEdit>(oda, "sifreAlani");
    auto* dugme = bul<KalemButon>(oda, "sifreButonu");
    EXPECT_EQ(alan->echoMode(), QLineEdit::Password);
    EXPECT_EQ(alan->maxLength(), 16);
    EXPECT_EQ(dugme->text(), QStringLiteral("Kaydet"));
    EXPECT_FALSE(dugme->isEnabled());

    yaz(alan, QStringLiteral(" gizli "));
    EXPECT_TRUE(dugme->isEnabled());
    tikla(dugme);
    isle();
    EXPECT_EQ(Oturum::ben().sifre, QStringLiteral("gizli"));
    EXPECT_EQ(mesaj(), QStringLiteral("Şifre kaydedildi (yeni katılanlar için)"));
    EXPECT_TRUE(bul(oda, "sifreSatiri")->text().startsWith(QStringLiteral("Şifreli oda · IP: ")));
    EXPECT_FALSE(dugme->isEnabled());  // the field says the saved password again

    // A guest now needs it.
    OdaIstemcisi misafir(misafirOturumu);
    misafir.baglan(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(bekle([&] { return misafir.durum() == Durum::sifreGerekli; }));

    alan->clear();
    EXPECT_EQ(dugme->text(), QStringLiteral("Şifreyi kaldır"));
    EXPECT_TRUE(dugme->isEnabled());
    tikla(dugme);
    isle();
    EXPECT_EQ(Oturum::ben().sifre, QString());
    EXPECT_EQ(mesaj(), QStringLiteral("Şifre kaldırıldı: oda herkese açık"));
    EXPECT_TRUE(bul(oda, "sifreSatiri")->text().startsWith(QStringLiteral("Şifresiz oda · IP: ")));
    EXPECT_EQ(dugme->text(), QStringLiteral("Kaydet"));
    EXPECT_FALSE(dugme->isEnabled());
    misafir.baglan(QStringLiteral("127.0.0.1"), port());
    EXPECT_TRUE(bekle([&] { return misafir.durum() == Durum::bagli; }));
    misafir.ayril();
}

TEST_F(OdaEkraniTest, MisafirWebSocketleKatilirHazirDegisirCikarilir)
{
    OdaEkrani* oda = odaKur();
    ASSERT_NE(oda, nullptr);
    OdaIstemcisi misafir(misafirOturumu);
    misafir.baglan(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(bekle([&] { return misafir.durum() == Durum::bagli && oda->koltukSatiri(1); }));
    EXPECT_EQ(ad(oda, 1), QStringLiteral("Bora 📱"));
    EXPECT_EQ(rozet(oda, 1), QStringLiteral("hazır"));
    // The guest's lobby agrees with the host's seats.
    ASSERT_TRUE(bekle([&] { return misafirOturumu.oyuncular.size() == 2; })) << misafirOturumu.oyuncular.size() << " " << int(misafirOturumu.mod);
    EXPECT_EQ(misafirOturumu.oyuncular[0]->ad, QStringLiteral("Ece"));
    EXPECT_EQ(misafirOturumu.koltuk, 1);

    misafir.hazir(false);
    ASSERT_TRUE(bekle([&] { return rozet(oda, 1) == QStringLiteral("bekliyor"); }));
    misafir.hazir(true);
    ASSERT_TRUE(bekle([&] { return rozet(oda, 1) == QStringLiteral("hazır"); }));

    tikla(buton(oda->koltukSatiri(1), QStringLiteral("cikar")));
    ASSERT_TRUE(bekle([&] { return misafir.durum() == Durum::koptu; }));
    EXPECT_EQ(misafir.mesaj(), QStringLiteral("Oda sahibi seni odadan çıkardı."));
    isle();
    EXPECT_EQ(Oturum::ben().oyuncular.size(), 1u);
    EXPECT_EQ(oda->koltukSatiri(1), nullptr);
}

TEST_F(OdaEkraniTest, GeriOdayiKapatirMisafirDuser)
{
    OdaEkrani* oda = odaKur();
    ASSERT_NE(oda, nullptr);
    OdaIstemcisi misafir(misafirOturumu);
    misafir.baglan(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(bekle([&] { return misafir.durum() == Durum::bagli; }));

    QTest::keyClick(pencere.get(), Qt::Key_Escape);
    isle();
    EXPECT_EQ(gezgin().count(), 1);
    ASSERT_TRUE(bekle([&] { return misafir.durum() == Durum::koptu; }));
    EXPECT_EQ(misafir.mesaj(), QStringLiteral("Oda sahibi odayı kapattı."));
    EXPECT_FALSE(OdaSunucusu::ben().acik());
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
    EXPECT_TRUE(Oturum::ben().oyuncular.empty());
}

TEST_F(OdaEkraniTest, OdaKapatmaSorusuHostuDurdururIlkSayfayaDoner)
{
    OdaEkrani* oda = odaKur();
    ASSERT_NE(oda, nullptr);
    tikla(buton(oda, QStringLiteral("+ Bot")));
    tikla(buton(oda, QStringLiteral("Oyun seç")));
    isle();
    ASSERT_EQ(gezgin().count(), 3);
    oda_kapatma::odaKapatmaSor();
    isle();
    auto* dialog = pencere->findChild<oda_kapatma::OdaKapatmaDialogu*>();
    ASSERT_NE(dialog, nullptr);
    tikla(dialog->kapatButonu());
    ASSERT_TRUE(bekle([&] { return gezgin().count() == 1; }));
    isle();
    EXPECT_FALSE(OdaSunucusu::ben().acik());
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
}

// A participant's page over a host of the test's own in this process: the
// room client joins it on loopback ends, everything on the virtual clock.
class KatilimciTest : public OdaEkraniTest {
public:
    Oturum hostOturumu;
    OyunAgi hostAgi{hostOturumu};
    OdaSunucusu host{hostOturumu, hostAgi};
    std::unique_ptr<OyunMotoru> motor;

    void SetUp() override
    {
        OdaEkraniTest::SetUp();
        Tercihler::ben().yaz(QStringLiteral("ad"), QStringLiteral("Bora"));
        hostOturumu.odaAc();
        hostOturumu.oyuncular.front()->ad = QStringLiteral("Ece");
        host.baslat();
        OdaIstemcisi::acmaKancasi.kur([this](const QString&, int, OdaIstemcisi::AcmaSonucu bitti) {
            auto [istemciUcu, odaUcu] = DonguBaglantisi::cift(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1"));
            host.yeniBaglanti(std::move(odaUcu));
            bitti(std::move(istemciUcu), {});
        });
    }

    void TearDown() override
    {
        if (motor) {
            hostAgi.hostKapat();
            motor->dispose();
        }
        OdaEkraniTest::TearDown();
        host.durdur();
        OdaIstemcisi::ben().ayril();
        isle(1000);
    }

    // Joins, shows the room page as the join page would, and waits for the lobby.
    // Joined with the lobby there before the page; canli: in the program's
    // order, the page shown as the join is accepted and the lobby after it.
    OdaEkrani* katil(bool canli = false)
    {
        baslat(boyut);
        OdaIstemcisi::ben().baglan(QStringLiteral("127.0.0.1"));
        if (canli) {
            for (int i = 0; i < 1000 && OdaIstemcisi::ben().durum() != Durum::bagli; ++i)
                isle(1);
            if (OdaIstemcisi::ben().durum() != Durum::bagli)
                return nullptr;
            gezgin().itele(new OdaEkrani);
            isle();
            isle(oda::lobiGecikmesiMs);
            return ust<OdaEkrani>();
        }
        isle(oda::lobiGecikmesiMs);
        if (OdaIstemcisi::ben().durum() != Durum::bagli)
            return nullptr;
        gezgin().itele(new OdaEkrani);
        isle();
        return ust<OdaEkrani>();
    }

    void oyunBaslat(const char* id)
    {
        hostOturumu.oyunSec(*oyun_tanimlari::oyunBul(QString::fromUtf8(id)));
        motor = motorOlustur(QString::fromUtf8(id), hostOturumu.ayar, hostOturumu.oyuncular);
        hostAgi.hostBaslat(*motor);
        isle(100);
    }

    // Joins run through a relay the test can cut under both sides, as when
    // the network goes (hattiKes).
    void kesilebilirHat()
    {
        OdaIstemcisi::acmaKancasi.kur([this](const QString&, int, OdaIstemcisi::AcmaSonucu bitti) {
            auto [istemciUcu, roleIstemci] = DonguBaglantisi::cift();
            auto [roleOda, odaUcu] = DonguBaglantisi::cift(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1"));
            DonguBaglantisi* a = roleIstemci.get();
            DonguBaglantisi* b = roleOda.get();
            a->metinGeldi = [b](const QString& m) { b->gonder(m); };
            b->metinGeldi = [a](const QString& m) { a->gonder(m); };
            _role.push_back(std::move(roleIstemci));
            _role.push_back(std::move(roleOda));
            host.yeniBaglanti(std::move(odaUcu));
            bitti(std::move(istemciUcu), {});
        });
    }
    // Cuts the line and lets the device notice: whether it is now trying to get back.
    bool hattiKes()
    {
        _role.clear();
        isle(1);
        return OdaIstemcisi::ben().durum() == Durum::yenidenBaglaniyor;
    }
    // Once the host's game is over, lets time pass until the page shows its end view.
    bool bitisGorunur(OyunEkrani* ekran)
    {
        for (int i = 0; i < 400 && !oyun_ekrani_testi::gorunen<Bitis>(ekran); ++i)
            isle(50);
        return oyun_ekrani_testi::gorunen<Bitis>(ekran) != nullptr;
    }

private:
    std::vector<std::unique_ptr<DonguBaglantisi>> _role;
};

TEST_F(KatilimciTest, LobiHazirOyunOzetiVeOyunaGiris)
{
    OdaEkrani* oda = katil();
    ASSERT_NE(oda, nullptr);
    EXPECT_FALSE(oda->kurucu());
    EXPECT_EQ(bul(oda, "odaBasligi")->text(), QStringLiteral("Ece odasında"));
    EXPECT_EQ(ad(oda, 0), QStringLiteral("Ece"));
    EXPECT_EQ(ad(oda, 1), QStringLiteral("Bora (sen)"));
    EXPECT_EQ(buton(oda->koltukSatiri(1), QStringLiteral("cikar")), nullptr);
    EXPECT_EQ(bul(oda, "gecikme")->text(), QString());
    isle(oda::nabizAraligiMs);
    EXPECT_EQ(bul(oda, "gecikme")->text(), QStringLiteral("0 ms"));
    EXPECT_EQ(buton(oda, QStringLiteral("+ Bot")), nullptr);
    EXPECT_EQ(bul<QWidget>(oda, "qrKarti"), nullptr);

    // Ready toggle: the host stores it and the lobby brings it back.
    EXPECT_EQ(buton(oda, QStringLiteral("Hazırım")), nullptr);
    tikla(buton(oda, QStringLiteral("Hazırım ✓")));
    isle(oda::lobiGecikmesiMs);
    EXPECT_FALSE(hostOturumu.oyuncular[1]->hazir);
    EXPECT_EQ(rozet(oda, 1), QStringLiteral("bekliyor"));
    ASSERT_NE(buton(oda, QStringLiteral("Hazırım")), nullptr);
    tikla(buton(oda, QStringLiteral("Hazırım")));
    isle(oda::lobiGecikmesiMs);
    EXPECT_TRUE(hostOturumu.oyuncular[1]->hazir);
    EXPECT_NE(buton(oda, QStringLiteral("Hazırım ✓")), nullptr);

    // An emote goes to the host, which plays it on this seat and relays it.
    tikla(buton(oda, QStringLiteral("👋 El salla")));
    isle(oda::lobiGecikmesiMs);
    EXPECT_EQ(hostOturumu.hareketKoltuk, 1);
    EXPECT_EQ(Oturum::ben().hareketKoltuk, 1);
    EXPECT_EQ(Oturum::ben().hareketPoz, 2);

    // The host chooses a game: its summary with every setting.
    EXPECT_TRUE(bul(oda, "oyunSeciliyor")->isVisible());
    const OyunTanimi& xox = *oyun_tanimlari::oyunBul(QStringLiteral("xox"));
    hostOturumu.oyunSec(xox);
    isle(oda::lobiGecikmesiMs);
    EXPECT_FALSE(bul(oda, "oyunSeciliyor")->isVisible());
    auto* ozet = bul<QWidget>(oda, "oyunOzeti");
    ASSERT_TRUE(ozet->isVisible());
    QStringList satirlar;
    for (QLabel* l : ozet->findChildren<QLabel*>())
        satirlar.push_back(l->text());
    ASSERT_EQ(satirlar.size(), qsizetype(xox.ayarlar.size() + 1));
    EXPECT_EQ(satirlar[0], QStringLiteral("Oyun: ") + xox.ad);
    const AyarTanimi& ilk = xox.ayarlar.front();
    EXPECT_EQ(satirlar[1], QStringLiteral("• ") + ilk.ad + QStringLiteral(": ") + ilk.goster(ilk.varsayilan));

    // The host starts it: the game page opens by itself over the mirror.
    EXPECT_EQ(buton(oda, QStringLiteral("Oyuna dön")), nullptr);
    oyunBaslat("xox");
    auto* oyun = ust<OyunEkrani>();
    ASSERT_NE(oyun, nullptr);
    EXPECT_EQ(oyun->gorunum(), OyunAgi::ben().uzakOyun());
    // Back in the lobby (the game page popped as its end view's "Çık"
    // does; back during play asks first), "Oyuna dön" takes the player in
    // again, once.
    gezgin().cikar();
    isle();
    ASSERT_EQ(ust<OdaEkrani>(), oda);
    QAbstractButton* don = buton(oda, QStringLiteral("Oyuna dön"));
    ASSERT_NE(don, nullptr);
    yerles();
    kaydet(resim(), QStringLiteral("oda_katilimci_oyuna_don_1280x720"));
    tikla(don);
    isle();
    EXPECT_NE(ust<OyunEkrani>(), nullptr);
    EXPECT_EQ(gezgin().count(), 3);
}

TEST_F(KatilimciTest, LobiGelmedenKoltukYokHazirDegil)
{
    baslat(boyut);
    OdaIstemcisi::ben().baglan(QStringLiteral("127.0.0.1"));
    isle(1);  // accepted; the lobby follows after its debounce
    ASSERT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
    gezgin().itele(new OdaEkrani);
    isle();
    auto* oda = ust<OdaEkrani>();
    ASSERT_NE(oda, nullptr);
    EXPECT_EQ(bul(oda, "odaBasligi")->text(), QStringLiteral("Odaya bağlı"));
    EXPECT_EQ(oda->koltukSatiri(0), nullptr);
    EXPECT_NE(buton(oda, QStringLiteral("Hazırım")), nullptr);
    EXPECT_EQ(buton(oda, QStringLiteral("Hazırım ✓")), nullptr);
    isle(oda::lobiGecikmesiMs);
    EXPECT_EQ(bul(oda, "odaBasligi")->text(), QStringLiteral("Ece odasında"));
    EXPECT_NE(buton(oda, QStringLiteral("Hazırım ✓")), nullptr);
}

TEST_F(KatilimciTest, AyrilOdadanCikar)
{
    OdaEkrani* oda = katil();
    ASSERT_NE(oda, nullptr);
    ASSERT_EQ(hostOturumu.oyuncular.size(), 2u);
    tikla(buton(oda, QStringLiteral("Ayrıl")));
    isle();  // the page goes, and its leave is sent
    isle(1);
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
    EXPECT_TRUE(Oturum::ben().oyuncular.empty());
    EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bosta);
    // The host frees the seat at once.
    EXPECT_EQ(hostOturumu.oyuncular.size(), 1u);
    EXPECT_EQ(mesaj(), QString());
}

TEST_F(KatilimciTest, OyunSurerkenGirenOyunaAlinir)
{
    baslat(boyut);
    OdaIstemcisi::ben().baglan(QStringLiteral("127.0.0.1"));
    isle(oda::lobiGecikmesiMs);
    oyunBaslat("xox");
    ASSERT_NE(OyunAgi::ben().uzakOyun(), nullptr);
    gezgin().itele(new OdaEkrani);
    EXPECT_NE(ust<OdaEkrani>(), nullptr);
    isle();
    EXPECT_NE(ust<OyunEkrani>(), nullptr);
    EXPECT_EQ(gezgin().count(), 3);
}

TEST_F(KatilimciTest, CikarilinceKapaninceVeReddedilinceAcilisaDoner)
{
    struct Satir {
        const char* ad;
        std::function<void(KatilimciTest&)> olay;
        QString metin;
    };
    const std::vector<Satir> satirlar{
        {"çıkarıldı", [](KatilimciTest& t) { t.host.cikar(t.hostOturumu.oyuncular[1]); },
         QStringLiteral("Oda sahibi seni odadan çıkardı.")},
        {"kapandı", [](KatilimciTest& t) { t.host.durdur(); }, QStringLiteral("Oda sahibi odayı kapattı.")},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        if (!host.acik()) {
            host.baslat();
            isle();
        }
        ASSERT_NE(katil(), nullptr);
        // Inside a game too: both pages go.
        oyunBaslat("xox");
        ASSERT_EQ(gezgin().count(), 3);
        s.olay(*this);
        isle(100);
        EXPECT_EQ(gezgin().count(), 1);
        EXPECT_EQ(mesaj(), s.metin);
        EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
        EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bosta);
        hostAgi.hostKapat();
        motor->dispose();
        motor.reset();
        pencere.reset();
        isle();
    }
}

TEST_F(KatilimciTest, YenidenBaglanirkenBaslikSoyler)
{
    kesilebilirHat();
    OdaEkrani* oda = katil();
    ASSERT_NE(oda, nullptr);
    ASSERT_TRUE(hattiKes());
    EXPECT_EQ(bul(oda, "gecikme")->text(), QStringLiteral("yeniden bağlanıyor…"));
    EXPECT_EQ(ust<OdaEkrani>(), oda);
    yerles();
    kaydet(resim(), QStringLiteral("oda_katilimci_yeniden_1280x720"));
    // The toggle waits for the link.
    EXPECT_FALSE(buton(oda, QStringLiteral("Hazırım ✓"))->isEnabled());
    isle(oda::yenidenAraligiMs);
    EXPECT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
    EXPECT_TRUE(buton(oda, QStringLiteral("Hazırım ✓"))->isEnabled());
}

// A close-room question answered after the page went changes nothing.
TEST_F(KatilimciTest, SayfaGittiktenSonraCevaplananSoruBirSeyDegistirmez)
{
    OdaEkrani* oda = katil();
    ASSERT_NE(oda, nullptr);
    oda_kapatma::odaKapatmaSor();
    isle();
    auto* dialog = pencere->findChild<oda_kapatma::OdaKapatmaDialogu*>();
    ASSERT_NE(dialog, nullptr);
    host.cikar(hostOturumu.oyuncular[1]);
    isle(100);
    ASSERT_EQ(gezgin().count(), 1);
    const QString metin = mesaj();
    EXPECT_EQ(metin, QStringLiteral("Oda sahibi seni odadan çıkardı."));
    // Meanwhile a new room is opened here; the old question must not close it.
    Oturum::ben().odaAc();
    tikla(dialog->kapatButonu());
    isle();
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::kurucu);
    EXPECT_EQ(mesaj(), metin);
    EXPECT_FALSE(oda_kapatma::soruluyor());
}

// The host replays while this device still shows the finished game's end
// view: the next game reaches the device as a new mirror, and the end view
// stays the finished game's (strip, ranking, message and last board) until
// the player leaves it, also on a device that dropped and came back there.
TEST_F(KatilimciTest, YenidenOynanincaBitisEskiOyununKalir)
{
    struct Satir {
        const char* id;
        // The link breaks on the end view and the device is back before the replay.
        bool kopar = false;
    };
    // Board games with scores, party games (battleship's end: this device,
    // Bora, wins, and his sea shows the ships he has left) and a word game
    // with hearts.
    const std::vector<Satir> satirlar{
        {"dort_baglanti"}, {"nokta_kutu"}, {"hafiza"}, {"amiral"}, {"harf_degistir"}, {"nokta_kutu", true},
    };
    kesilebilirHat();
    for (const Satir& s : satirlar) {
        const QString id = QString::fromLatin1(s.id);
        SCOPED_TRACE(id.toStdString() + (s.kopar ? " (back from a drop)" : ""));
        nasil_oynanir::kurallariGizle(id, true);
        ASSERT_NE(katil(), nullptr);
        const BoyamaSiniri siniri(pencere.get());
        oyunBaslat(s.id);
        OyunEkrani* ekran = ust<OyunEkrani>();
        ASSERT_NE(ekran, nullptr);
        UzakOyun* ayna = OyunAgi::ben().uzakOyun();
        ASSERT_EQ(ekran->gorunum(), ayna);

        // The host's player through its engine, this device's by taps on its page.
        Rastgele rastgele(3);
        for (int i = 0; i < 20000 && !motor->bitti(); ++i) {
            hamle_secici::hamleYap(id, *motor, 0, rastgele);
            dokunarak::oyna(ekran, rastgele);
            isle(50);
        }
        ASSERT_TRUE(motor->bitti());
        ASSERT_TRUE(bitisGorunur(ekran));
        if (s.kopar) {
            ASSERT_TRUE(hattiKes());
            isle(oda::yenidenAraligiMs + oda::durumGecikmesiMs);
            ASSERT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
        }
        isle(1000);
        // What the end view says, and the strip's and the last board's pictures.
        const auto yazilar = [&] {
            QStringList liste;
            for (const OyuncuRozeti* r : ekran->findChild<OyuncuSeridi*>()->rozetler())
                liste << r->ad() + QLatin1Char(' ') + r->ikinciSatir();
            for (const QLabel* l : bul<QWidget>(ekran, "siralama")->findChildren<QLabel*>())
                liste << l->text();
            liste << bul(ekran, "bitisMesaji")->text();
            return liste;
        };
        const auto resmi = [&](const char* ad) {
            QWidget* w = bul<QWidget>(ekran, ad);
            return w ? w->grab().toImage() : QImage();
        };
        const QStringList once = yazilar();
        const QImage seritOnce = resmi("oyuncuSeridi");
        const QImage tahtaOnce = resmi("sonTahta");
        const std::vector<int> puanOnce = ayna->puan();

        // The host replays as its end view's "Yeniden oyna" does, and plays on.
        hostAgi.hostKapat(true);
        std::unique_ptr<OyunMotoru> eski = std::move(motor);
        motor = motorOlustur(id, hostOturumu.ayar, hostOturumu.oyuncular);
        hostAgi.hostBaslat(*motor);
        eski->dispose();
        for (int i = 0; i < 40; ++i) {
            hamle_secici::hamleYap(id, *motor, 0, rastgele);
            isle(50);
        }
        const UzakOyun* yeni = OyunAgi::ben().uzakOyun();
        ASSERT_NE(yeni, nullptr);
        EXPECT_NE(yeni, ayna);
        EXPECT_FALSE(yeni->bitti());
        EXPECT_NE(yeni->puan(), puanOnce);

        ASSERT_EQ(ust<OyunEkrani>(), ekran);
        EXPECT_EQ(ekran->gorunum(), ayna);
        ASSERT_NE(oyun_ekrani_testi::gorunen<Bitis>(ekran), nullptr);
        EXPECT_EQ(ayna->puan(), puanOnce);
        EXPECT_EQ(yazilar(), once);
        EXPECT_EQ(resmi("oyuncuSeridi"), seritOnce);
        EXPECT_EQ(resmi("sonTahta"), tahtaOnce);
        // The end view scrolled to its last board, over the strip.
        for (const QSize b : {QSize(1280, 720), QSize(600, 900)}) {
            pencere->resize(b);
            isle();
            QScrollBar* kaydirma = oyun_ekrani_testi::gorunen<Bitis>(ekran)->findChild<QScrollArea*>()->verticalScrollBar();
            kaydirma->setValue(kaydirma->maximum());
            kaydet(resim(), QStringLiteral("katilimci_yeniden_oynanan_%1%2_%3x%4")
                                .arg(id, s.kopar ? QStringLiteral("_donen") : QString())
                                .arg(b.width())
                                .arg(b.height()));
        }

        hostAgi.hostKapat();
        motor->dispose();
        motor.reset();
        pencere.reset();
        OdaIstemcisi::ben().ayril();
        isle(1000);
        yeniBaslangic();
    }
}

// While this device is away the host keeps its game, replays it, starts
// another or closes it. Back at its seat, a game page the device could no
// longer play closes as on the host's close, and the room page opens the
// game that runs now, a new page over its own mirror; where none runs, the
// lobby stays. The same game's page plays on.
TEST_F(KatilimciTest, DonusteOynanamayanSayfaKapanirCalanOyunAcilir)
{
    enum class Degisim { ayni, yeniden, baska, kapandi };
    const std::pair<const char*, Degisim> satirlar[] = {{"keeps", Degisim::ayni},
                                                        {"replays", Degisim::yeniden},
                                                        {"starts another", Degisim::baska},
                                                        {"closes", Degisim::kapandi}};
    kesilebilirHat();
    for (const auto& [ad, degisim] : satirlar) {
        SCOPED_TRACE(std::string("the host ") + ad);
        nasil_oynanir::kurallariGizle(QStringLiteral("xox"), true);
        nasil_oynanir::kurallariGizle(QStringLiteral("nokta_kutu"), true);
        OdaEkrani* oda = katil();
        ASSERT_NE(oda, nullptr);
        oyunBaslat("xox");
        const QPointer<OyunEkrani> ilk = ust<OyunEkrani>();
        ASSERT_NE(ilk, nullptr);

        ASSERT_TRUE(hattiKes());
        QString simdiki = QStringLiteral("xox");
        if (degisim != Degisim::ayni) {
            hostAgi.hostKapat(degisim == Degisim::yeniden);
            motor->dispose();
            motor.reset();
        }
        if (degisim == Degisim::yeniden || degisim == Degisim::baska) {
            if (degisim == Degisim::baska)
                simdiki = QStringLiteral("nokta_kutu");
            hostOturumu.oyunSec(*oyun_tanimlari::oyunBul(simdiki));
            motor = motorOlustur(simdiki, hostOturumu.ayar, hostOturumu.oyuncular);
            hostAgi.hostBaslat(*motor);
        }
        isle(oda::yenidenAraligiMs + oda::durumGecikmesiMs);
        ASSERT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
        isle();
        if (degisim == Degisim::kapandi) {
            EXPECT_EQ(ust<OdaEkrani>(), oda);
            EXPECT_EQ(gezgin().count(), 2);
            EXPECT_EQ(buton(oda, QStringLiteral("Oyuna dön")), nullptr);
        } else {
            OyunEkrani* ekran = ust<OyunEkrani>();
            ASSERT_NE(ekran, nullptr);
            EXPECT_EQ(gezgin().count(), 3);
            EXPECT_EQ(ekran == ilk.data(), degisim == Degisim::ayni);
            EXPECT_EQ(ekran->gorunum(), OyunAgi::ben().uzakOyun());
            EXPECT_EQ(ekran->gorunum()->oyunKodu(), simdiki);
            EXPECT_FALSE(ekran->gorunum()->bitti());
        }
        if (motor) {
            hostAgi.hostKapat();
            motor->dispose();
            motor.reset();
        }
        pencere.reset();
        OdaIstemcisi::ben().ayril();
        isle(1000);
        yeniBaslangic();
    }
}

// An end view stays the finished game's when the host's next game starts,
// also through a drop; once it closes, by its own timer or by "Çık", the
// room page opens the game that runs.
TEST_F(KatilimciTest, BitisKapanincaSonrakiOyunAcilir)
{
    struct Satir {
        const char* ad;
        // The link breaks on the end view and the next game starts while the device is away.
        bool kopar;
        // The player leaves the end view, else its timer does.
        bool cik;
    };
    const Satir satirlar[] = {{"by its timer", false, false}, {"after a drop, by Çık", true, true}};
    kesilebilirHat();
    const QString id = QStringLiteral("xox");
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        nasil_oynanir::kurallariGizle(id, true);
        ASSERT_NE(katil(), nullptr);
        hostOturumu.oyunSec(*oyun_tanimlari::oyunBul(id));
        hostOturumu.ayar.ayarla(QStringLiteral("tur"), 1);
        motor = motorOlustur(id, hostOturumu.ayar, hostOturumu.oyuncular);
        hostAgi.hostBaslat(*motor);
        isle(100);
        const QPointer<OyunEkrani> ekran = ust<OyunEkrani>();
        ASSERT_NE(ekran, nullptr);
        const UzakOyun* biten = OyunAgi::ben().uzakOyun();
        Rastgele rastgele(5);
        for (int i = 0; i < 2000 && !motor->bitti(); ++i) {
            hamle_secici::hamleYap(id, *motor, motor->sira(), rastgele);
            isle(50);
        }
        ASSERT_TRUE(motor->bitti());
        ASSERT_TRUE(bitisGorunur(ekran));

        if (s.kopar) {
            ASSERT_TRUE(hattiKes());
        }
        // The host's replay.
        hostAgi.hostKapat(true);
        std::unique_ptr<OyunMotoru> eski = std::move(motor);
        motor = motorOlustur(id, hostOturumu.ayar, hostOturumu.oyuncular);
        hostAgi.hostBaslat(*motor);
        eski->dispose();
        isle(s.kopar ? oda::yenidenAraligiMs + oda::durumGecikmesiMs : oda::durumGecikmesiMs);
        ASSERT_EQ(OdaIstemcisi::ben().durum(), Durum::bagli);
        isle();
        const UzakOyun* sonraki = OyunAgi::ben().uzakOyun();
        ASSERT_NE(sonraki, nullptr);
        ASSERT_NE(sonraki, biten);
        ASSERT_EQ(ust<OyunEkrani>(), ekran.data());
        EXPECT_EQ(ekran->gorunum(), biten);
        EXPECT_NE(oyun_ekrani_testi::gorunen<Bitis>(ekran), nullptr);

        if (s.cik)
            tikla(buton(oyun_ekrani_testi::gorunen<Bitis>(ekran), QStringLiteral("Çık")));
        else
            isle(OyunTepkileri::cikisSuresiMs);
        isle();
        OyunEkrani* yeni = ust<OyunEkrani>();
        ASSERT_NE(yeni, nullptr);
        EXPECT_NE(yeni, ekran.data());
        EXPECT_EQ(yeni->gorunum(), sonraki);
        EXPECT_EQ(gezgin().count(), 3);

        hostAgi.hostKapat();
        motor->dispose();
        motor.reset();
        pencere.reset();
        OdaIstemcisi::ben().ayril();
        isle(1000);
        yeniBaslangic();
    }
}

// Pictures of both pages in both shapes.
TEST_F(OdaEkraniTest, EkranGoruntuleri)
{
    kesif::yerelIplerKancasi.kur([] { return QStringList{QStringLiteral("192.168.1.20")}; });
    for (const QSize s : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(s.width());
        boyut = s;
        OdaEkrani* oda = odaKur();
        ASSERT_NE(oda, nullptr);
        EXPECT_EQ(oda->genis(), s.width() > s.height());
        tikla(buton(oda, QStringLiteral("+ Bot")));
        OdaIstemcisi misafir(misafirOturumu);
        misafir.baglan(QStringLiteral("127.0.0.1"), port());
        ASSERT_TRUE(bekle([&] { return oda->koltukSatiri(2) != nullptr; }));
        misafir.hazir(false);
        ASSERT_TRUE(bekle([&] { return rozet(oda, 2) == QStringLiteral("bekliyor"); }));
        tikla(buton(oda, QStringLiteral("QR kodu göster")));
        yaz(bul<QLineEdit>(oda, "sifreAlani"), QStringLiteral("gizli"));
        yerles();
        const QImage r = resim();
        kaydet(r, QStringLiteral("oda_kurucu_%1x%2").arg(s.width()).arg(s.height()));
        // The QR code's finder corner is black on white.
        const QPoint qr = oda->qrResmi()->mapTo(pencere.get(), QPoint(0, 0));
        EXPECT_LT(renkFarki(r.pixel(qr + QPoint(3, 3)), 0xFFFFFFFF), 10);
        EXPECT_LT(renkFarki(r.pixel(qr + QPoint(13, 13)), 0xFF000000), 10);
        // The controls under the seats, with the code folded away.
        tikla(buton(oda, QStringLiteral("QR kodunu gizle")));
        yerles();
        kaydet(resim(), QStringLiteral("oda_kurucu_qrsiz_%1x%2").arg(s.width()).arg(s.height()));
        misafir.ayril();
        pencere.reset();
        isle(1000);
        yeniBaslangic();
    }
}

class KatilimciGoruntuTest : public KatilimciTest {};

TEST_F(KatilimciGoruntuTest, EkranGoruntuleri)
{
    hostOturumu.botEkle();
    hostOturumu.oyunSec(*oyun_tanimlari::oyunBul(QStringLiteral("dort_baglanti")));
    for (const QSize s : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(s.width());
        boyut = s;
        OdaEkrani* oda = katil();
        ASSERT_NE(oda, nullptr);
        isle(oda::nabizAraligiMs);
        yerles();
        kaydet(resim(), QStringLiteral("oda_katilimci_%1x%2").arg(s.width()).arg(s.height()));
        pencere.reset();
        isle(1000);
        yeniBaslangic();
    }
}

// In the program's order, the lobby arrives after the page is shown: no
// element hidden meanwhile leaves a stroke over the controls.
TEST_F(KatilimciGoruntuTest, LobiSayfadanSonraGelince)
{
    hostOturumu.botEkle();
    for (const QSize s : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(s.width());
        boyut = s;
        OdaEkrani* oda = katil(true);
        ASSERT_NE(oda, nullptr);
        isle(oda::nabizAraligiMs);
        yerles();
        const QImage r = resim();
        kaydet(r, QStringLiteral("oda_katilimci_canli_%1x%2").arg(s.width()).arg(s.height()));
        // Across the top of the "host is choosing" line, beside its centred
        // text: paper only, no stroke.
        QLabel* secim = bul(oda, "oyunSeciliyor");
        ASSERT_TRUE(secim->isVisible());
        const QRect satir(secim->mapTo(pencere.get(), QPoint()), secim->size());
        int murekkep = 0;
        for (int y = satir.top() - 8; y < satir.top() + 8; ++y) {
            for (int x = satir.left(); x < satir.left() + satir.width() / 5; ++x)
                murekkep += qGray(r.pixel(x, y)) < 90;
        }
        EXPECT_EQ(murekkep, 0);
        pencere.reset();
        isle(1000);
        yeniBaslangic();
    }
}

}  // namespace

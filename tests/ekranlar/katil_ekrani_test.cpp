// The join screen against the real room host of this process, on loopback
// ends and the virtual clock: the three ways in, the password prompts, the
// hand-over to the room screen and leaving during an attempt.
#include "katil_yardimcisi.h"

#include "oda/oda_yardimcisi.h"

#include "ag/mdns_tarama.h"
#include "ag/oda_qr.h"
#include "ag/oda_tarayici.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "tema/stil/tema.h"

#include <QClipboard>
#include <QHostAddress>

#include <cstdlib>

namespace {

struct Deneme {
    QString host;
    int port;
};

class KatilEkraniTest : public KatilTemeli {
protected:
    Oturum evOturumu;
    OyunAgi agi{evOturumu};
    OdaSunucusu oda{evOturumu, agi};
    // Addresses that lead to the room; any other is refused at once.
    QStringList odaAdresleri{QStringLiteral("127.0.0.1")};
    // While set, opening waits until the test answers.
    bool bekletilsin = false;
    std::vector<OdaIstemcisi::AcmaSonucu> bekleyenler;
    std::vector<Deneme> denemeler;

    void SetUp() override
    {
        KatilTemeli::SetUp();
        evOturumu.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        oda.baslat();
        OdaIstemcisi::acmaKancasi.kur([this](const QString& host, int port, OdaIstemcisi::AcmaSonucu bitti) {
            denemeler.push_back({host, port});
            if (bekletilsin)
                bekleyenler.push_back(std::move(bitti));
            else
                ac(host, std::move(bitti));
        });
    }

    void TearDown() override
    {
        KatilTemeli::TearDown();
        oda.durdur();
        saat.ilerlet(1000);
    }

    void ac(const QString& host, OdaIstemcisi::AcmaSonucu bitti)
    {
        if (!odaAdresleri.contains(host)) {
            bitti(nullptr, QStringLiteral("Connection refused"));
            return;
        }
        auto [istemciUcu, odaUcu] = DonguBaglantisi::cift(QStringLiteral("127.0.0.2"), host);
        oda.yeniBaglanti(std::move(odaUcu));
        bitti(std::move(istemciUcu), {});
    }

    // Every lobby change has reached the devices.
    void lobiyiBekle() { isle(100); }

    // The attempt held back is answered by the host at that address; the
    // next ones go through at once.
    void bekleyeniAc(const QString& host)
    {
        ac(host, std::move(bekleyenler[0]));
        bekleyenler.clear();
        bekletilsin = false;
        lobiyiBekle();
    }

    // The device leaves the room it joined; the next window size starts afresh.
    void ayrilVeYenidenBasla()
    {
        istemci().ayril();
        isle(1);
        lobiyiBekle();
        pencere.reset();
        yeniBaslangic();
    }
};

TEST_F(KatilEkraniTest, AcilistanGelirAdiSaklarVeYazilanAdresleOdayaGecer)
{
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(boyut.width());
        KatilEkrani* ekran = katilAc(boyut, QStringLiteral("  Deniz "));
        ASSERT_NE(ekran, nullptr);
        // The trimmed name is the profile's and is stored; the mode waits for the join.
        EXPECT_EQ(Oturum::ben().profil.ad, QStringLiteral("Deniz"));
        EXPECT_EQ(Tercihler::ben().oku(QStringLiteral("ad")).toString(), QStringLiteral("Deniz"));
        EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
        EXPECT_TRUE(ekran->tarayici().calisiyor());

        // Nothing found yet: the search line, no status box, both sections folded.
        EXPECT_TRUE(ekran->findChild<QLabel*>(QStringLiteral("aramaSatiri"))->isVisibleTo(ekran));
        EXPECT_EQ(durumMetni(), QString());
        EXPECT_FALSE(ekran->ipAlani()->isVisibleTo(ekran));
        EXPECT_FALSE(ekran->baglantiAlani()->isVisibleTo(ekran));
        ekranGoruntusu(QStringLiteral("katil_bos_%1x%2").arg(boyut.width()).arg(boyut.height()));

        // Spaces alone leave both buttons off.
        bolumAc("qrBolumu");
        bolumAc("ipBolumu");
        ekran->ipAlani()->setText(QStringLiteral("   "));
        ekran->baglantiAlani()->setText(QStringLiteral(" \t "));
        EXPECT_FALSE(buton(ekran, QStringLiteral("Bağlan"))->isEnabled());
        EXPECT_FALSE(buton(ekran, QStringLiteral("Katıl"))->isEnabled());
        EXPECT_TRUE(buton(ekran, QStringLiteral("Yapıştır"))->isEnabled());
        EXPECT_EQ(ekran->ipAlani()->placeholderText(), QStringLiteral("örn. 192.168.1.21"));
        EXPECT_EQ(ekran->baglantiAlani()->placeholderText(), QStringLiteral("kovirta://oda?..."));
        ekranGoruntusu(QStringLiteral("katil_bolumler_%1x%2").arg(boyut.width()).arg(boyut.height()));

        // A typed address, trimmed, on the room's default port. The host is
        // slow to answer: the page says so and takes no input meanwhile.
        bekletilsin = true;
        denemeler.clear();
        ekran->ipAlani()->setText(QStringLiteral(" 127.0.0.1 "));
        tikla(buton(ekran, QStringLiteral("Bağlan")));
        isle();
        ASSERT_EQ(denemeler.size(), 1u);
        EXPECT_EQ(denemeler[0].host, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(denemeler[0].port, 33820);
        EXPECT_EQ(istemci().durum(), Durum::baglaniyor);
        EXPECT_EQ(durumMetni(), QStringLiteral("Bağlanılıyor…"));
        EXPECT_EQ(durumKutusu()->renk(), QColor::fromRgba(0xFFFFF3B0));
        EXPECT_FALSE(ekran->ipAlani()->isEnabled());
        EXPECT_FALSE(ekran->baglantiAlani()->isEnabled());
        EXPECT_FALSE(buton(ekran, QStringLiteral("Bağlan"))->isEnabled());
        ekranGoruntusu(QStringLiteral("katil_baglaniyor_%1x%2").arg(boyut.width()).arg(boyut.height()));

        // The host answers: the room screen takes this page's place and keeps the connection.
        ASSERT_EQ(bekleyenler.size(), 1u);
        bekleyeniAc(QStringLiteral("127.0.0.1"));
        EXPECT_NE(ust<OdaEkrani>(), nullptr);
        EXPECT_EQ(gezgin().count(), 2);
        EXPECT_EQ(istemci().durum(), Durum::bagli);
        EXPECT_EQ(Oturum::ben().mod, OdaModu::katilimci);
        ASSERT_EQ(evOturumu.oyuncular.size(), 2u);
        EXPECT_EQ(evOturumu.oyuncular[1]->ad, QStringLiteral("Deniz"));
        EXPECT_EQ(oda.baglantiSayisi(), 1);

        ayrilVeYenidenBasla();
    }
}

TEST_F(KatilEkraniTest, BulunanOdalarListelenirVeDokunulanaKatilinir)
{
    odaAdresleri = {QStringLiteral("10.88.0.1")};
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(boyut.width());
        KatilEkrani* ekran = katilAc(boyut);
        // A host's UDP answer with its seats, and an mDNS advert that tells none.
        ekran->tarayici().datagramGeldi(kesifDuyurusu(QStringLiteral("Ali"), 3, 34001, true),
                                        QHostAddress(QStringLiteral("10.88.0.1")));
        MdnsOlayi advert;
        advert.tur = MdnsOlayi::cozuldu;
        advert.ad = QStringLiteral("Zeynep odası");
        advert.adresler = {QStringLiteral("192.168.1.40")};
        advert.port = 34567;
        advert.txt = {{QStringLiteral("v"), QStringLiteral("1")}, {QStringLiteral("s"), QStringLiteral("0")}};
        ekran->tarayici().mdnsOlayi(advert);
        isle();

        EXPECT_FALSE(ekran->findChild<QLabel*>(QStringLiteral("aramaSatiri"))->isVisibleTo(ekran));
        auto* ali = ekran->findChild<QAbstractButton*>(QStringLiteral("oda:10.88.0.1"));
        auto* zeynep = ekran->findChild<QAbstractButton*>(QStringLiteral("oda:192.168.1.40"));
        ASSERT_NE(ali, nullptr);
        ASSERT_NE(zeynep, nullptr);
        // In the scanner's order.
        EXPECT_LT(ali->mapTo(ekran, QPoint()).y(), zeynep->mapTo(ekran, QPoint()).y());
        EXPECT_EQ(ali->findChild<QLabel*>(QStringLiteral("odaAdi"))->text(), QStringLiteral("Ali odası"));
        EXPECT_EQ(ali->findChild<QLabel*>(QStringLiteral("kisi"))->text(), QStringLiteral("3 kişi"));
        EXPECT_NE(ali->findChild<QLabel*>(QStringLiteral("kilitli")), nullptr);
        EXPECT_EQ(zeynep->findChild<QLabel*>(QStringLiteral("kisi")), nullptr) << "no count announced";
        EXPECT_NE(zeynep->findChild<QLabel*>(QStringLiteral("acik")), nullptr);
        bool ipVar = false;
        for (auto* l : ali->findChildren<QLabel*>())
            ipVar = ipVar || l->text() == QStringLiteral("10.88.0.1");
        EXPECT_TRUE(ipVar);
        ekranGoruntusu(QStringLiteral("katil_oda_bulundu_%1x%2").arg(boyut.width()).arg(boyut.height()));

        // A tap joins on the announced port; taps meanwhile are ignored.
        bekletilsin = true;
        denemeler.clear();
        tikla(ali);
        tikla(zeynep);
        isle();
        ASSERT_EQ(denemeler.size(), 1u);
        EXPECT_EQ(denemeler[0].host, QStringLiteral("10.88.0.1"));
        EXPECT_EQ(denemeler[0].port, 34001);
        bekleyeniAc(QStringLiteral("10.88.0.1"));
        EXPECT_NE(ust<OdaEkrani>(), nullptr);
        EXPECT_EQ(istemci().durum(), Durum::bagli);

        ayrilVeYenidenBasla();
    }
}

TEST_F(KatilEkraniTest, SifreSorulurYanlistaYenidenVazgecinceBostaya)
{
    evOturumu.sifre = QStringLiteral("gizli");
    for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
        SCOPED_TRACE(boyut.width());
        KatilEkrani* ekran = katilAc(boyut);
        denemeler.clear();
        adresleBaglan(QStringLiteral("127.0.0.1"));
        EXPECT_EQ(istemci().durum(), Durum::sifreGerekli);
        // The prompt opens on the next turn, titled for a first ask.
        isle();
        MetinSorusu* s = soru();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(soruBasligi(s), QStringLiteral("Oda şifresi"));
        EXPECT_EQ(s->alan()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(s->alan()->placeholderText(), QStringLiteral("şifre"));
        EXPECT_EQ(s->onayButonu()->text(), QStringLiteral("Katıl"));
        yaz(s->alan(), QStringLiteral("gizl"));
        ekranGoruntusu(QStringLiteral("katil_sifre_%1x%2").arg(boyut.width()).arg(boyut.height()));

        // A wrong one: the red box says so and the prompt comes back, retitled.
        soruyuYanitla(QStringLiteral("yanlış"));
        EXPECT_EQ(istemci().durum(), Durum::reddedildi);
        EXPECT_EQ(istemci().mesaj(), QStringLiteral("Şifre yanlış."));
        isle();
        EXPECT_EQ(durumMetni(), QStringLiteral("Şifre yanlış."));
        EXPECT_EQ(durumKutusu()->renk(), QColor::fromRgba(0xFFF4B8B3));
        s = soru();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(soruBasligi(s), QStringLiteral("Şifre yanlış, tekrar dene"));
        ekranGoruntusu(QStringLiteral("katil_sifre_yanlis_%1x%2").arg(boyut.width()).arg(boyut.height()));
        // The prompt is drawn inside the window: the page shows dimmed
        // behind it, never black, and the red box beside the card, not
        // under it.
        EXPECT_EQ(s->window(), pencere.get());
        const QImage r = resim();
        const QRect kutu(durumKutusu()->mapTo(pencere.get(), QPoint()), durumKutusu()->size());
        const QRect kart(s->kart()->mapTo(pencere.get(), QPoint()), s->kart()->size());
        EXPECT_LT(kutu.center().y(), kart.top());
        // A colour under the barrier, and a pixel near it.
        const auto karartilmis = [](QRgb renk) {
            const double a = qAlpha(tema::perde) / 255.0;
            return qRgb(int(qRed(renk) * (1 - a)), int(qGreen(renk) * (1 - a)), int(qBlue(renk) * (1 - a)));
        };
        const auto yakin = [](QRgb a, QRgb b, int pay) {
            return std::abs(qRed(a) - qRed(b)) <= pay && std::abs(qGreen(a) - qGreen(b)) <= pay
                && std::abs(qBlue(a) - qBlue(b)) <= pay;
        };
        EXPECT_TRUE(yakin(r.pixel(kutu.center()), karartilmis(0xFFF4B8B3), 4));
        int kagit = 0;
        for (int x = 0; x < kart.left(); ++x)
            kagit += yakin(r.pixel(x, r.height() - 20), karartilmis(tema::kagit), 6);
        EXPECT_GT(kagit, kart.left() / 2) << "the paper dimmed beside the card";
        // Every retry went to the address of the attempt.
        for (const Deneme& d : denemeler) {
            EXPECT_EQ(d.host, QStringLiteral("127.0.0.1"));
            EXPECT_EQ(d.port, 33820);
        }

        // Cancelled: the client is idle and the box is gone.
        soruyuYanitla(std::nullopt);
        EXPECT_EQ(istemci().durum(), Durum::bosta);
        EXPECT_EQ(durumMetni(), QString());
        EXPECT_EQ(soru(), nullptr);
        EXPECT_EQ(ust<KatilEkrani>(), ekran);

        // An empty answer counts as a cancel too; the right one joins.
        adresleBaglan(QStringLiteral("127.0.0.1"));
        isle();
        soruyuYanitla(QString());
        EXPECT_EQ(istemci().durum(), Durum::bosta);
        adresleBaglan(QStringLiteral("127.0.0.1"));
        isle();
        soruyuYanitla(QStringLiteral("gizli"));
        lobiyiBekle();
        EXPECT_NE(ust<OdaEkrani>(), nullptr);
        EXPECT_EQ(istemci().durum(), Durum::bagli);

        ayrilVeYenidenBasla();
    }
}

TEST_F(KatilEkraniTest, OdaBaglantisiAdresleriniSirayiylaDener)
{
    const QString anahtar = evOturumu.anahtar;
    ASSERT_FALSE(anahtar.isEmpty());
    evOturumu.sifre = QStringLiteral("gizli");  // the link's key stands for it
    odaAdresleri = {QStringLiteral("192.168.1.7")};
    KatilEkrani* ekran = katilAc();
    bolumAc("qrBolumu");

    // Anything else is refused before any attempt.
    for (const QString& kotu : {QStringLiteral("kovirta://oda?v=1&h=127.0.0.1&p=34567&k=") + anahtar,
                                QStringLiteral("http://oda?v=1&h=10.0.0.9&p=34567&k=") + anahtar,
                                QStringLiteral("merhaba")}) {
        SCOPED_TRACE(kotu.toStdString());
        ekran->baglantiAlani()->setText(kotu);
        tikla(buton(ekran, QStringLiteral("Katıl")));
        isle();
        EXPECT_EQ(mesaj(), QStringLiteral("Geçersiz ya da güvenilmeyen QR/bağlantı."));
        EXPECT_TRUE(denemeler.empty());
        EXPECT_EQ(istemci().durum(), Durum::bosta);
    }
    // The message stays 4 s.
    isle(3999);
    EXPECT_FALSE(mesaj().isEmpty());
    isle(1);
    EXPECT_TRUE(mesaj().isEmpty());

    // "Yapıştır" takes the clipboard's text; the addresses are tried in order on the link's port.
    const OdaQr qr({QStringLiteral("10.0.0.9"), QStringLiteral("192.168.1.7")}, 34567, anahtar, QStringLiteral("Ev"));
    QGuiApplication::clipboard()->setText(QStringLiteral("  ") + qr.kodla() + QStringLiteral("\n"));
    tikla(buton(ekran, QStringLiteral("Yapıştır")));
    EXPECT_EQ(ekran->baglantiAlani()->text().trimmed(), qr.kodla());
    tikla(buton(ekran, QStringLiteral("Katıl")));
    isle(1);
    lobiyiBekle();
    ASSERT_EQ(denemeler.size(), 2u);
    EXPECT_EQ(denemeler[0].host, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(denemeler[1].host, QStringLiteral("192.168.1.7"));
    EXPECT_EQ(denemeler[0].port, 34567);
    EXPECT_EQ(denemeler[1].port, 34567);
    EXPECT_NE(ust<OdaEkrani>(), nullptr);
    EXPECT_EQ(istemci().durum(), Durum::bagli);
}

// The typed address reaches the WebSocket URL only as an IPv4 address or a
// host name: nothing typed may become its user, port or path, nor be read as
// another number than the one the player meant.
TEST_F(KatilEkraniTest, YazilanAdresYalnizIpv4YaDaAdOlabilir)
{
    KatilEkrani* ekran = katilAc();
    struct Satir {
        QString adres;
        QString mesaj;  // empty: joined
    };
    const QString harfler = QStringLiteral("Adreste yalnız a–z harfleri, rakamlar, tire (-) ve nokta (.) olabilir; “%1” olamaz.");
    const QString ipOrnek = QStringLiteral("IP adresi noktayla ayrılmış dört sayıdır (0–255), örn. 192.168.1.21.");
    const QString bos = QStringLiteral("Adreste iki nokta arası boş kalamaz; adres nokta ile başlayıp bitemez.");
    const QString tire = QStringLiteral("Adresin bir parçası tire (-) ile başlayıp bitemez.");
    const QString sayiGibi = QStringLiteral("Bu adres bir IP adresi gibi okunuyor ama geçersiz; örn. 192.168.1.21.");
    const Satir satirlar[] = {
        {QStringLiteral("10.0.0.5/../x"), harfler.arg(QLatin1Char('/'))},
        {QStringLiteral("kullanici@10.0.0.5"), harfler.arg(QLatin1Char('@'))},
        {QStringLiteral("10.0.0.5:8080"), QStringLiteral("Adrese port yazılmaz: oda hep 33820 portunda aranır.")},
        {QStringLiteral("[::1]"), harfler.arg(QLatin1Char('['))},
        {QStringLiteral("10.0.0.5 /x"), QStringLiteral("Adreste boşluk olamaz.")},
        {QStringLiteral("10.0.0.5?a=b"), harfler.arg(QLatin1Char('?'))},
        {QStringLiteral("10.0.0.5#x"), harfler.arg(QLatin1Char('#'))},
        {QStringLiteral("oda%2f.lan"), harfler.arg(QLatin1Char('%'))},
        {QStringLiteral("a\\b"), harfler.arg(QLatin1Char('\\'))},
        {QStringLiteral("çalışma.lan"), harfler.arg(QChar(u'ç'))},
        {QStringLiteral("ev_pc"), harfler.arg(QLatin1Char('_'))},
        {QStringLiteral("256.1.1.1"), ipOrnek},
        {QStringLiteral("10.0.5"), ipOrnek},
        {QStringLiteral("2130706433"), ipOrnek},
        {QStringLiteral("1.2.3.4.5"), ipOrnek},
        {QStringLiteral("10.0.0."), ipOrnek},
        {QStringLiteral("010.0.0.1"), QStringLiteral("IP adresindeki sayılar 0 ile başlamaz (010 değil 10 yaz).")},
        {QStringLiteral("0x7f000001"), sayiGibi},
        {QStringLiteral("0x7f.1"), sayiGibi},
        {QStringLiteral("a..lan"), bos},
        {QStringLiteral(".lan"), bos},
        {QStringLiteral("-oda.lan"), tire},
        {QStringLiteral("oda-.lan"), tire},
        {QString(64, QLatin1Char('a')) + QStringLiteral(".lan"),
         QStringLiteral("Adresin noktalar arasındaki bir parçası 63 karakterden uzun olamaz.")},
        {QString(63, QLatin1Char('a')) + QStringLiteral(".") + QString(63, QLatin1Char('b')) + QStringLiteral(".")
             + QString(63, QLatin1Char('c')) + QStringLiteral(".") + QString(62, QLatin1Char('d')),
         QStringLiteral("Adres çok uzun.")},
        {QStringLiteral("192.168.1.21"), {}},
        {QStringLiteral("Oda-Makinesi.local"), {}},
        {QStringLiteral("evdeki-pc"), {}},
        {QString(63, QLatin1Char('a')) + QStringLiteral(".") + QString(63, QLatin1Char('b')) + QStringLiteral(".")
             + QString(63, QLatin1Char('c')) + QStringLiteral(".") + QString(61, QLatin1Char('d')),
         {}},
    };
    bool resimCekildi = false;
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.adres.toStdString());
        MesajCubugu::gizle(ekran);
        denemeler.clear();
        adresleBaglan(s.adres);
        if (s.mesaj.isEmpty()) {
            ASSERT_EQ(denemeler.size(), 1u);
            EXPECT_EQ(denemeler[0].host, s.adres);
            EXPECT_EQ(mesaj(), QString());
            istemci().ayril();
            isle();
            continue;
        }
        EXPECT_EQ(mesaj(), s.mesaj);
        EXPECT_TRUE(denemeler.empty());
        EXPECT_EQ(istemci().durum(), Durum::bosta);
        EXPECT_EQ(ust<KatilEkrani>(), ekran);
        if (!resimCekildi && s.adres.contains(QLatin1Char(':'))) {
            ekranGoruntusu(QStringLiteral("katil_adres_hatasi_1280x720"));
            pencere->resize(600, 900);
            isle();
            ekranGoruntusu(QStringLiteral("katil_adres_hatasi_600x900"));
            pencere->resize(1280, 720);
            resimCekildi = true;
        }
    }
}

TEST_F(KatilEkraniTest, BasarisizBaglantiKirmiziKutudaDenetimlerAcilir)
{
    KatilEkrani* ekran = katilAc();
    adresleBaglan(QStringLiteral("10.0.0.77"));  // refused
    EXPECT_EQ(istemci().durum(), Durum::koptu);
    EXPECT_EQ(durumMetni(), QStringLiteral("Bağlanılamadı. IP ve aynı Wi-Fi kontrol edilsin."));
    EXPECT_EQ(durumKutusu()->renk(), QColor::fromRgba(0xFFF4B8B3));
    EXPECT_TRUE(ekran->ipAlani()->isEnabled());
    EXPECT_TRUE(buton(ekran, QStringLiteral("Bağlan"))->isEnabled());
    EXPECT_EQ(soru(), nullptr);
    ekranGoruntusu(QStringLiteral("katil_baglanilamadi_1280x720"));

    // A full room is said so and asks nothing.
    for (int i = 0; i < 7; ++i)
        evOturumu.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Bot"), .bot = true}));
    adresleBaglan(QStringLiteral("127.0.0.1"));
    isle();
    EXPECT_EQ(istemci().durum(), Durum::reddedildi);
    EXPECT_EQ(durumMetni(), QStringLiteral("Oda dolu."));
    EXPECT_EQ(soru(), nullptr);
}

TEST_F(KatilEkraniTest, GeriBasmakDenemeyiBirakir)
{
    KatilEkrani* ekran = katilAc();
    bekletilsin = true;
    adresleBaglan(QStringLiteral("127.0.0.1"));
    ASSERT_EQ(istemci().durum(), Durum::baglaniyor);
    QPointer<KatilEkrani> izlenen(ekran);
    QTest::keyClick(pencere.get(), Qt::Key_Escape);
    isle();
    EXPECT_TRUE(izlenen.isNull());
    EXPECT_EQ(gezgin().count(), 1);
    EXPECT_EQ(istemci().durum(), Durum::bosta);
    // The host's late answer joins nobody.
    ac(QStringLiteral("127.0.0.1"), std::move(bekleyenler[0]));
    lobiyiBekle();
    EXPECT_EQ(istemci().durum(), Durum::bosta);
    EXPECT_EQ(evOturumu.oyuncular.size(), 1u);
    EXPECT_EQ(Oturum::ben().mod, OdaModu::yok);
}

// Mended: the prompt's answer went on to the client whether or not the page
// that asked was still there.
TEST_F(KatilEkraniTest, SayfaGittiktenSonraYanitlananSoruBirSeyDegistirmez)
{
    evOturumu.sifre = QStringLiteral("gizli");
    katilAc();
    adresleBaglan(QStringLiteral("127.0.0.1"));
    isle();
    MetinSorusu* s = soru();
    ASSERT_NE(s, nullptr);
    const QPointer<MetinSorusu> izlenen(s);
    const std::size_t once = denemeler.size();

    // The page leaves by another way than its back button (the prompt holds the keys).
    gezgin().cikar();
    s->alan()->setText(QStringLiteral("gizli"));
    tikla(s->onayButonu());
    lobiyiBekle();
    EXPECT_EQ(denemeler.size(), once);
    EXPECT_EQ(istemci().durum(), Durum::bosta);
    EXPECT_EQ(evOturumu.oyuncular.size(), 1u);
    EXPECT_EQ(gezgin().count(), 1);

    // Left open, the prompt goes with its page.
    tikla(buton(gezgin().widget(0), QStringLiteral("Odaya katıl")));
    isle();
    adresleBaglan(QStringLiteral("127.0.0.1"));
    isle();
    const QPointer<MetinSorusu> ikinci(soru());
    ASSERT_FALSE(ikinci.isNull());
    gezgin().cikar();
    isle();
    EXPECT_TRUE(ikinci.isNull());
    EXPECT_EQ(istemci().durum(), Durum::bosta);
    EXPECT_TRUE(izlenen.isNull());
}

}  // namespace

// The TV broadcast page with the real casting service: its HTTP server on
// loopback, a scripted renderer (SahteTv) found by the real discovery, the
// native encoder stood in for by a channel double; on the virtual clock.
// The suite TvYayinGercekTv runs against a real renderer (gmediarender) in
// the network namespaces of tests/ag/dlna_ad_alani.sh, on the real clock.
#include "ekran_yardimcisi.h"

#include "ag/kanal_ikizi.h"
#include "ag/sahte_tv.h"
#include "ag/ts_parcalari.h"
#include "ag/yerel_sunucu.h"
#include "cekirdek/motor_surucusu.h"

#include "ag/oyun_agi.h"
#include "ekranlar/yayin/tv_yayin_ekrani.h"
#include "kodlayici/masaustu_kodlayici.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "tema/ogeler/cip.h"
#include "tema/ogeler/ust_bant.h"
#include "tv/tv_kare_uretici.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>

namespace {

YayinServisi& servis()
{
    return YayinServisi::ben();
}

// What every test of the page shares: the page, its buttons and texts.
class TvYayinTemeli : public EkranTesti {
protected:
    void SetUp() override
    {
        EkranTesti::SetUp();
        const YayinServisi& s = servis();
        ayar = {.genislik = s.genislik, .fps = s.fps, .bitKbps = s.bitKbps, .gopMs = s.gopMs, .pcrMs = s.pcrMs};
    }

    void TearDown() override
    {
        EkranTesti::TearDown();
        // The service outlives the page: nothing of one test reaches the next.
        YayinServisi& s = servis();
        s.kesfiDurdur();
        s.canliDurdurYerel();
        s.secili.reset();
        s.cihazlar.clear();
        s.sifirlaOlcum();
        s.senkron.sifirla();
        s.tvSenkronAyarla(-1);
        s.canliAyarDegistir(ayar);
        s.dolguMbps = 0;
    }

    TvYayinEkrani* ac(bool gelismis, QSize boyut = {1280, 720})
    {
        baslat(boyut);
        gezgin().itele(new TvYayinEkrani(gelismis));
        isle();
        return ust<TvYayinEkrani>();
    }

    TvYayinEkrani* ekran() { return ust<TvYayinEkrani>(); }

    QAbstractButton* dugme(const QString& ad) { return ekran() ? buton(ekran(), ad) : nullptr; }

    QString metin(const char* ad)
    {
        const auto* etiket = ekran() ? ekran()->findChild<QLabel*>(QString::fromLatin1(ad)) : nullptr;
        return etiket ? etiket->text() : QString();
    }

    QAbstractButton* cihazSatiri(const QString& kimlik)
    {
        auto* satir = ekran() ? ekran()->findChild<QAbstractButton*>(QStringLiteral("cihaz:") + kimlik) : nullptr;
        return satir && satir->isVisible() ? satir : nullptr;
    }

    // The chosen chip's label in an option row.
    QString seciliCip(const QString& satir)
    {
        const auto* w = ekran()->findChild<QWidget*>(satir);
        if (!w)
            return {};
        for (const Cip* cip : w->findChildren<Cip*>()) {
            if (cip->secili())
                return cip->text();
        }
        return {};
    }

    QWidget* onizleme() { return ekran()->findChild<QWidget*>(QStringLiteral("onizleme")); }

    // The page scrolled down to the label, in landscape and portrait.
    void kaydirilmisResimler(const QString& etiket, const QString& ad)
    {
        for (const QSize boyut : {QSize(1280, 720), QSize(600, 900)}) {
            pencere->resize(boyut);
            isle();
            ekran()->findChild<QScrollArea*>()->ensureWidgetVisible(
                ekran()->findChild<QLabel*>(etiket));
            kaydet(resim(), ad + QStringLiteral("_%1x%2").arg(boyut.width()).arg(boyut.height()));
        }
        pencere->resize(1280, 720);
        isle();
    }

    // Runs the virtual clock by adim on each turn, with a little real time
    // for the sockets, until the condition holds.
    bool bekle(const std::function<bool()>& kosul, qint64 adim = 20, int turlar = 3000)
    {
        for (int i = 0; i < turlar && !kosul(); ++i) {
            QTest::qWait(1);
            isle(adim);
        }
        return kosul();
    }

    KanalIkizi ikiz;  // the native side: encoder, multicast lock, background service
    YayinServisi::CanliAyar ayar;  // the encoder's settings before the test
};

class TvYayinTest : public TvYayinTemeli {
protected:
    void SetUp() override
    {
        TvYayinTemeli::SetUp();
        yerelDinle(servis().kareSunucusu);
        servis().kesifAyarlari = {QHostAddress(QHostAddress::LocalHost), tv.udpPort()};
    }

    // Starts the live broadcast with the page's button and waits until the
    // start and the hand-over to the TV are over.
    bool canliBaslat()
    {
        tikla(dugme(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)")));
        return bekle([&] { return servis().canli && !ekran()->canliBekleniyor(); });
    }

    SahteTv tv;
};

TEST_F(TvYayinTest, TemelBicimAdresiAramayiVeSecimiGosterir)
{
    ac(false);
    ASSERT_NE(ekran(), nullptr);
    EXPECT_FALSE(ekran()->gelismis);
    const std::optional<QString> adres = servis().kareSunucusu.tarayiciAdresi();
    ASSERT_TRUE(adres.has_value());
    EXPECT_EQ(metin("adres"), *adres);
    EXPECT_TRUE(adres->endsWith(u"/tv"));
    EXPECT_TRUE(TvKareUretici::ben().yayinEkraniAcik);

    // The simple form: address, search, devices, live, the delay switch.
    for (const char* yok : {"Bekleme ekranını gönder", "Canlı test başlat (saatli kare)",
                            "Senkron testi (TV ile geri sayım)", "TS dene (A)", "Yayını bitir (TV'yi durdur)"})
        EXPECT_EQ(dugme(QString::fromUtf8(yok)), nullptr) << yok;
    EXPECT_EQ(ekran()->findChild<QLabel*>(QStringLiteral("istatistik")), nullptr);
    EXPECT_NE(dugme(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)")), nullptr);
    EXPECT_TRUE(ekran()->findChild<QCheckBox*>(QStringLiteral("otomatikSenkron"))->isChecked());
    EXPECT_EQ(metin("otomatikAlt"), QStringLiteral("Açık: gecikme sürekli ölçülür"));
    EXPECT_TRUE(ekran()->findChild<QLabel*>(QStringLiteral("cihazYok"))->isVisible());

    // The search lists the renderer while it runs; the button waits for its end.
    QAbstractButton* ara = dugme(QStringLiteral("TV ara (DLNA)"));
    ASSERT_NE(ara, nullptr);
    tikla(ara);
    EXPECT_EQ(ara->text(), QStringLiteral("TV aranıyor…"));
    EXPECT_FALSE(ara->isEnabled());
    EXPECT_FALSE(ekran()->findChild<QLabel*>(QStringLiteral("cihazYok"))->isVisible());
    ASSERT_TRUE(bekle([&] { return cihazSatiri(tv.cihaz().kimlik) != nullptr; }, 2));
    EXPECT_TRUE(servis().kesfediliyor);
    EXPECT_EQ(cihazSatiri(tv.cihaz().kimlik)->text(), QStringLiteral("Sahte TV"));
    ASSERT_TRUE(bekle([] { return !servis().kesfediliyor; }, 200));
    EXPECT_EQ(ara->text(), QStringLiteral("TV ara (DLNA)"));
    EXPECT_TRUE(ara->isEnabled());

    // A tap chooses it: its row turns yellow and the stop button shows.
    tikla(cihazSatiri(tv.cihaz().kimlik));
    isle();
    ASSERT_TRUE(servis().secili.has_value());
    EXPECT_EQ(*servis().secili, tv.cihaz());
    EXPECT_EQ(cihazSatiri(tv.cihaz().kimlik)->grab().toImage().pixel(40, 20), tema::acikSari);
    resimler(QStringLiteral("tv_yayin_temel"));

    tikla(dugme(QStringLiteral("Yayını bitir (TV'yi durdur)")));
    EXPECT_FALSE(servis().secili.has_value());
    ASSERT_TRUE(bekle([&] { return dugme(QStringLiteral("Yayını bitir (TV'yi durdur)")) == nullptr; }));
    EXPECT_EQ(tv.eylemler(), QStringList{QStringLiteral("Stop")});
}

// Leaving by Esc or by the back button ends what the page started: the
// search, its frame timer (it goes with the page), its hold on the live
// stream. The broadcast itself stays with the service.
TEST_F(TvYayinTest, CikinceAramaVeKarelerBiter)
{
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "geri");
        ac(true);
        servis().sec(tv.cihaz());
        ASSERT_TRUE(canliBaslat());
        tikla(dugme(QStringLiteral("Canlı test başlat (saatli kare)")));
        tikla(dugme(QStringLiteral("TV ara (DLNA)")));
        ASSERT_TRUE(servis().kesfediliyor);
        ASSERT_TRUE(ekran()->kareZamanlayicisiCalisiyor());
        const int altSayfalar = gezgin().count() - 1;
        if (esc)
            QTest::keyClick(pencere.get(), Qt::Key_Escape);
        else
            tikla(ekran()->findChild<UstBant*>()->geriButonu());
        isle();
        EXPECT_EQ(ekran(), nullptr);
        EXPECT_EQ(gezgin().count(), altSayfalar);
        EXPECT_FALSE(servis().kesfediliyor);
        EXPECT_FALSE(TvKareUretici::ben().yayinEkraniAcik);
        EXPECT_TRUE(servis().canli);
        servis().canliDurdurYerel();
        pencere.reset();
        isle();
    }
}

// One start or stop at a time: while the encoder's start is awaited, the
// live button takes no second press, so no stop can cut in before the frame
// timer starts and the stream goes to the TV.
TEST_F(TvYayinTest, CanliBaslarkenIkinciBasisBirSeyYapmaz)
{
    // The renderer's transport state is its own text: control characters and
    // a great length must not reach the page as they are.
    const QByteArray kirli = "PLAY\x01ING\xE2\x80\xAE" + QByteArray(400, 'x');
    tv.govdeler["GetTransportInfo"] = "<s:Envelope><s:Body><CurrentTransportState>" + kirli
                                      + "</CurrentTransportState></s:Body></s:Envelope>";
    ac(true);
    servis().sec(tv.cihaz());
    ikiz.bekleyenler << QStringLiteral("ayar");
    QAbstractButton* canli = dugme(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)"));
    tikla(canli);
    EXPECT_TRUE(ekran()->canliBekleniyor());
    EXPECT_FALSE(canli->isEnabled());
    tikla(canli);
    canli->click();
    isle();
    EXPECT_EQ(ikiz.yontemler().count(QStringLiteral("ayar")), 1);
    ASSERT_EQ(ikiz.bekleyenYanitlar.size(), 1);

    ikiz.bekleyenler.clear();
    ikiz.bekleyenYanitlar.takeFirst()(KanalYaniti{});
    // Now live, but the hand-over to the TV goes on (on the clock, which
    // stands here): the stop button waits for it.
    ASSERT_TRUE(bekle([] { return servis().canli; }, 0));
    isle();
    QAbstractButton* dur = dugme(QStringLiteral("Canlı yayını durdur"));
    ASSERT_NE(dur, nullptr);
    EXPECT_FALSE(dur->isEnabled());
    tikla(dur);
    ASSERT_TRUE(bekle([&] { return !ekran()->canliBekleniyor(); }));
    EXPECT_TRUE(servis().canli);
    EXPECT_EQ(tv.eylemler(), (QStringList{QStringLiteral("Stop"), QStringLiteral("SetAVTransportURI"),
                                          QStringLiteral("Play")}));
    EXPECT_EQ(tv.sonAdres(), *servis().kareSunucusu.yayinAdresi() + QStringLiteral("?s=") + QString::number(servis().yayinNo));
    EXPECT_TRUE(ekran()->kareZamanlayicisiCalisiyor());
    EXPECT_EQ(ekran()->periyotMs(), TvYayinEkrani::canliPeriyotMs);
    EXPECT_TRUE(dur->isEnabled());

    // The page's lobby frames reach the encoder, and the statistics tell it.
    ASSERT_TRUE(bekle([] { return servis().kodlayiciyaKare >= 3; }));
    const QString istatistik = metin("istatistik");
    EXPECT_TRUE(istatistik.startsWith(QStringLiteral("Hedef: Sahte TV\n"))) << istatistik.toStdString();
    EXPECT_TRUE(istatistik.contains(QStringLiteral("Canlı: AÇIK · kodlayıcıya "))) << istatistik.toStdString();
    EXPECT_EQ(istatistik.count(u'\n'), 9) << istatistik.toStdString();

    // The transport state shows cleaned and cut, as a device name is.
    ASSERT_TRUE(bekle([&] { return metin("istatistik").contains(QStringLiteral("TV durumu: PLAY ING")); }));
    const QString durumSatiri = metin("istatistik").split(u'\n').value(6);
    const QString durum = durumSatiri.section(QStringLiteral("TV durumu: "), 1).section(QStringLiteral(" · "), 0, 0);
    EXPECT_EQ(durum, QStringLiteral("PLAY ING") + QString(100 - 8, u'x')) << durumSatiri.toStdString();
    resimler(QStringLiteral("tv_yayin_gelismis"));
    kaydirilmisResimler(QStringLiteral("istatistik"), QStringLiteral("tv_yayin_istatistik"));

    // The stop: one press, the button waits for the TV's Stop.
    tikla(dur);
    EXPECT_FALSE(servis().canli);
    EXPECT_FALSE(ekran()->kareZamanlayicisiCalisiyor());
    ASSERT_TRUE(bekle([&] { return !ekran()->canliBekleniyor(); }));
    EXPECT_EQ(tv.eylemler().count(QStringLiteral("Stop")), 2);
    EXPECT_NE(dugme(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)")), nullptr);
    EXPECT_TRUE(metin("istatistik").contains(QStringLiteral("Canlı: kapalı")));
}

// The clocked test's frames wait for the preview to be drawn with the new
// counter, but a preview that is never drawn (a covered window) must not
// stop them: the wait has a bound.
TEST_F(TvYayinTest, SaatliTestKareleriOnizlemeCizilmeseBileSurer)
{
    for (const bool cizilir : {true, false}) {
        SCOPED_TRACE(cizilir ? "çizilir" : "çizilmez");
        ac(true);
        onizleme()->setUpdatesEnabled(cizilir);
        const qint64 ilk = servis().kareSunucusu.kareNo();
        tikla(dugme(QStringLiteral("Canlı test başlat (saatli kare)")));
        EXPECT_TRUE(ekran()->testAcik());
        EXPECT_NE(dugme(QStringLiteral("Canlı testi durdur")), nullptr);
        // Photo mode without a TV: each frame goes to the browser pages.
        // A tick while a frame is on its way is dropped, so every frame
        // counted reaches the server.
        for (int kare = 1; kare <= 4; ++kare) {
            isle(ekran()->periyotMs());
            ASSERT_TRUE(bekle([&] { return servis().kareSunucusu.kareNo() >= ilk + kare; }, 2)) << kare;
        }
        ASSERT_TRUE(bekle([&] { return servis().kareSunucusu.kareNo() - ilk == ekran()->kareSayac(); }, 2));
        EXPECT_GE(ekran()->kareSayac(), 4);
        EXPECT_TRUE(metin("istatistik").contains(QStringLiteral("Tarayıcı kare no: ")
                                                 + QString::number(servis().kareSunucusu.kareNo())));

        // Stopped, the page sends nothing more.
        tikla(dugme(QStringLiteral("Canlı testi durdur")));
        EXPECT_FALSE(ekran()->kareZamanlayicisiCalisiyor());
        const qint64 son = servis().kareSunucusu.kareNo();
        isle(5000);
        EXPECT_EQ(servis().kareSunucusu.kareNo(), son);
        pencere.reset();
        isle();
    }
}

// While the host runs a game the TV frame producer feeds the TV: the page
// sends no frame of its own, by hand or by the clocked test.
TEST_F(TvYayinTest, OyunSurerkenSayfaKareGondermez)
{
    ac(true);
    const std::unique_ptr<OyunMotoru> motor =
        motorOlustur(QStringLiteral("xox"), {}, testOyunculari({false, true}));
    OyunAgi::ben().hostBaslat(*motor);
    const qint64 ilk = servis().kareSunucusu.kareNo();
    tikla(dugme(QStringLiteral("Bekleme ekranını gönder")));
    tikla(dugme(QStringLiteral("Canlı test başlat (saatli kare)")));
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(1);
        isle(100);
    }
    EXPECT_EQ(servis().kareSunucusu.kareNo(), ilk);
    EXPECT_EQ(ekran()->kareSayac(), 0);
    OyunAgi::ben().hostKapat(true);
    motor->dispose();

    // Once the game is over the test's frames go out again.
    isle(ekran()->periyotMs());
    EXPECT_TRUE(bekle([&] { return servis().kareSunucusu.kareNo() > ilk; }, 2));
}

// Live start sets the period to 500 ms whatever was chosen; the chips change
// it only for the clocked test.
TEST_F(TvYayinTest, KareAraligiVeCanliPeriyodu)
{
    ac(true);
    EXPECT_EQ(seciliCip(QStringLiteral("Kare aralığı:")), QStringLiteral("1sn"));
    tikla(ekran()->findChild<QWidget*>(QStringLiteral("Kare aralığı:"))->findChildren<Cip*>().at(2));
    EXPECT_EQ(ekran()->periyotMs(), 2000);
    EXPECT_EQ(seciliCip(QStringLiteral("Kare aralığı:")), QStringLiteral("2sn"));
    EXPECT_FALSE(ekran()->kareZamanlayicisiCalisiyor());

    ASSERT_TRUE(canliBaslat());
    EXPECT_EQ(ekran()->periyotMs(), 500);
    EXPECT_EQ(seciliCip(QStringLiteral("Kare aralığı:")), QStringLiteral("500ms"));
    EXPECT_TRUE(ekran()->kareZamanlayicisiCalisiyor());

    // Stopping the clocked test stops the page's frames; the broadcast stays.
    tikla(dugme(QStringLiteral("Canlı test başlat (saatli kare)")));
    tikla(dugme(QStringLiteral("Canlı testi durdur")));
    EXPECT_FALSE(ekran()->kareZamanlayicisiCalisiyor());
    EXPECT_TRUE(servis().canli);
}

// The delay switch and the "TV gecikmesi" chips both set the service's delay;
// every option row offers its values under their labels.
TEST_F(TvYayinTest, GecikmeAnahtariVeSecenekleri)
{
    ac(true);
    auto* anahtar = ekran()->findChild<QCheckBox*>(QStringLiteral("otomatikSenkron"));
    EXPECT_EQ(seciliCip(QStringLiteral("TV gecikmesi (sn):")), QStringLiteral("oto"));
    // Off: fixed at the delay in use (3.5 + 0.3 without an estimate), rounded up.
    QTest::mouseClick(anahtar, Qt::LeftButton, Qt::NoModifier, QPoint(10, anahtar->height() / 2));
    EXPECT_EQ(servis().tvSenkronSn, 4);
    EXPECT_FALSE(anahtar->isChecked());
    EXPECT_EQ(metin("otomatikAlt"), QStringLiteral("Kapalı: 4 sn sabit"));
    EXPECT_EQ(seciliCip(QStringLiteral("TV gecikmesi (sn):")), QStringLiteral("4"));

    const struct {
        const char* satir;
        QStringList etiketler;
        int cip;
        QString secili;
        std::function<qint64()> deger;
        qint64 beklenen;
    } durumlar[] = {
        {"TV gecikmesi (sn):", {"oto", "0", "2", "4", "6", "8", "10"}, 6, QStringLiteral("10"),
         [] { return servis().tvSenkronSn; }, 10},
        {"Çözünürlük:", {"720p", "540p", "360p"}, 2, QStringLiteral("360p"), [] { return servis().genislik; }, 640},
        {"Kare/sn:", {"10", "15", "25", "30"}, 0, QStringLiteral("10"), [] { return servis().fps; }, 10},
        {"PCR önceliği (ms):", {"0", "50", "100", "200"}, 1, QStringLiteral("50"), [] { return servis().pcrMs; }, 50},
        {"Anahtar kare (sn):", {"0.25", "0.5", "1.0"}, 0, QStringLiteral("0.25"), [] { return servis().gopMs; }, 250},
        {"Bit hızı (kb/sn):", {"1500", "3000", "6000"}, 2, QStringLiteral("6000"), [] { return servis().bitKbps; },
         6000},
        {"Dolgu (Mbps):", {"yok", "3", "6", "10"}, 3, QStringLiteral("10"), [] { return servis().dolguMbps; }, 10},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.satir);
        const QString satir = QString::fromUtf8(d.satir);
        QStringList etiketler;
        for (const Cip* cip : ekran()->findChild<QWidget*>(satir)->findChildren<Cip*>())
            etiketler << cip->text();
        EXPECT_EQ(etiketler, d.etiketler);
        tikla(ekran()->findChild<QWidget*>(satir)->findChildren<Cip*>().at(d.cip));
        isle();
        EXPECT_EQ(d.deger(), d.beklenen);
        EXPECT_EQ(seciliCip(satir), d.secili);
    }
    EXPECT_EQ(metin("otomatikAlt"), QStringLiteral("Kapalı: 10 sn sabit"));
    EXPECT_EQ(ikiz.yontemler().count(QStringLiteral("dolgu")), 1);
}

// The delay test counts down to the moment the TV should show its text.
TEST_F(TvYayinTest, SenkronTestiGeriSayar)
{
    ac(true);
    QAbstractButton* senkron = dugme(QStringLiteral("Senkron testi (TV ile geri sayım)"));
    tikla(senkron);
    EXPECT_EQ(metin("senkronDurumu"), QStringLiteral("Önce canlı yayını başlat."));
    EXPECT_FALSE(ekran()->buyukYazi().has_value());

    ASSERT_TRUE(canliBaslat());
    servis().tvSenkronAyarla(2);
    tikla(senkron);
    EXPECT_EQ(ekran()->buyukYazi(), QStringLiteral("SENKRON 1"));
    EXPECT_EQ(metin("senkronDurumu"), QStringLiteral("TV'de görünmesine 2.0 sn"));
    isle(700);
    EXPECT_EQ(metin("senkronDurumu"), QStringLiteral("TV'de görünmesine 1.3 sn"));
    // A second press while it runs does nothing.
    tikla(senkron);
    EXPECT_EQ(ekran()->buyukYazi(), QStringLiteral("SENKRON 1"));
    isle(1300);
    EXPECT_EQ(metin("senkronDurumu"), QStringLiteral("ŞİMDİ: TV'de \"SENKRON 1\" yazmalı"));
    isle(TvYayinEkrani::senkronGosterimMs);
    EXPECT_FALSE(ekran()->buyukYazi().has_value());
    EXPECT_EQ(metin("senkronDurumu"), QStringLiteral("ŞİMDİ: TV'de \"SENKRON 1\" yazmalı"));
    tikla(senkron);
    EXPECT_EQ(ekran()->buyukYazi(), QStringLiteral("SENKRON 2"));
    isle(1000);
    kaydirilmisResimler(QStringLiteral("senkronDurumu"), QStringLiteral("tv_yayin_senkron"));
}

// Against gmediarender in a network namespace: the real discovery, the live
// start to it, the statistics of its answers, the stop; with the encoder's
// double, and with the program's own encoder.
class TvYayinGercekTv : public TvYayinTemeli {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("KOVIRTA_DLNA_AD_ALANI"))
            GTEST_SKIP() << "Yalnız tests/ag/dlna_ad_alani.sh'in ağ ad alanında çalışır (SSDP çoklu yayını)";
        TvYayinTemeli::SetUp();
        // The real scheduler: the renderer keeps its own time.
        Zamanlayici::kur(nullptr);
    }

    bool bekle(const std::function<bool()>& kosul, int ms = 20000) { return QTest::qWaitFor(kosul, ms); }

    QAbstractButton* gercekTv()
    {
        for (auto* satir : ekran()->findChildren<QAbstractButton*>()) {
            if (satir->objectName().startsWith(u"cihaz:") && satir->text() == u"Kovirta Test TV" && satir->isVisible())
                return satir;
        }
        return nullptr;
    }
};

TEST_F(TvYayinGercekTv, ListelerCanliBaslatirIstatistikGosterirDurdurur)
{
    ac(true);
    ASSERT_TRUE(metin("adres").startsWith(u"http://10.")) << metin("adres").toStdString();
    tikla(dugme(QStringLiteral("TV ara (DLNA)")));
    // Listed within the search's time.
    ASSERT_TRUE(bekle([&] { return gercekTv() != nullptr || !servis().kesfediliyor; }));
    ASSERT_NE(gercekTv(), nullptr);
    tikla(gercekTv());
    ASSERT_TRUE(servis().secili.has_value());

    // Two presses in a row start one broadcast, handed to the TV once.
    QAbstractButton* canli = dugme(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)"));
    tikla(canli);
    tikla(canli);
    ASSERT_TRUE(bekle([&] { return servis().canli; }));
    KlipKodlayici kodlayici(*servis().kareSunucusu.testKlibi);
    kodlayici.baslat();
    ASSERT_TRUE(bekle([&] { return !ekran()->canliBekleniyor(); }));
    EXPECT_TRUE(servis().canli);
    EXPECT_EQ(ikiz.yontemler().count(QStringLiteral("ayar")), 1);
    EXPECT_TRUE(ekran()->kareZamanlayicisiCalisiyor());

    // The TV plays the stream, and the statistics say so.
    ASSERT_TRUE(bekle([&] { return metin("istatistik").contains(QStringLiteral("TV durumu: PLAYING")); }))
        << metin("istatistik").toStdString();
    const QString istatistik = metin("istatistik");
    EXPECT_TRUE(istatistik.startsWith(QStringLiteral("Hedef: Kovirta Test TV\n"))) << istatistik.toStdString();
    EXPECT_TRUE(istatistik.contains(QStringLiteral("TV bağlantısı 1"))) << istatistik.toStdString();
    EXPECT_FALSE(istatistik.contains(QStringLiteral("TV'nin yayına bağlanması: —"))) << istatistik.toStdString();
    EXPECT_GT(servis().kodlayiciyaKare, 0);
    kaydet(resim(), QStringLiteral("tv_yayin_gercek_tv_1280x720"));

    tikla(dugme(QStringLiteral("Canlı yayını durdur")));
    ASSERT_TRUE(bekle([&] { return !ekran()->canliBekleniyor(); }));
    kodlayici.durdur();
    EXPECT_FALSE(servis().canli);
    EXPECT_EQ(servis().kareSunucusu.tsIstemciSayisi(), 0);
    EXPECT_TRUE(metin("istatistik").contains(QStringLiteral("Canlı: kapalı")));
    EXPECT_NE(dugme(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)")), nullptr);
}

// The user's road with the program's own encoder: the page's lobby frames
// are encoded, the TV plays them, and the stop ends the encoder's run.
TEST_F(TvYayinGercekTv, KendiKodlayicisiylaLobiTvdeOynarDurdurmaKodlayiciyiBitirir)
{
    MasaustuKodlayici kodlayici;
    ac(true);
    tikla(dugme(QStringLiteral("TV ara (DLNA)")));
    ASSERT_TRUE(bekle([&] { return gercekTv() != nullptr || !servis().kesfediliyor; }));
    ASSERT_NE(gercekTv(), nullptr);
    tikla(gercekTv());

    tikla(dugme(QStringLiteral("Canlı yayın (H.264 / MPEG-TS)")));
    ASSERT_TRUE(bekle([&] { return servis().canli && !ekran()->canliBekleniyor(); }));
    ASSERT_TRUE(bekle([&] { return metin("istatistik").contains(QStringLiteral("TV durumu: PLAYING")); }))
        << metin("istatistik").toStdString();
    EXPECT_TRUE(kodlayici.calisiyor());
    EXPECT_GT(servis().kodlayiciyaKare, 0);
    EXPECT_GT(servis().uretilenParca, 0);
    EXPECT_EQ(servis().hataSayisi, 0) << servis().sonHata.toStdString();

    tikla(dugme(QStringLiteral("Canlı yayını durdur")));
    ASSERT_TRUE(bekle([&] { return !ekran()->canliBekleniyor(); }));
    EXPECT_FALSE(servis().canli);
    EXPECT_FALSE(kodlayici.calisiyor());
    EXPECT_EQ(servis().kareSunucusu.tsIstemciSayisi(), 0);
}

}  // namespace

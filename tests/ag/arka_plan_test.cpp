/*
 * Tests the keyed background-service requests: each iste sends "baslat" with the text and an
 * odaKapat flag that is true while "oda" is held, and releasing the last key sends "durdur".
 * KanalIkizi records each channel call and gives scripted or held-back answers. The log lines show
 * when the service opened, closed or answered with text.
 */
#include "ag/arka_plan.h"

#include "ag/ag_gunlugu.h"
#include "kanal_ikizi.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

// The requests live for the whole run; every case leaves none held.
class ArkaPlanTest : public ::testing::Test {
protected:
    void SetUp() override { AgGunlugu::ben().temizle(); }
    // Releases every key the cases use and drains events, so the next case starts with no request
    // held.
    void TearDown() override
    {
        for (const char* anahtar : {"oda", "katilim", "tv", "web"})
            ArkaPlan::birak(QString::fromLatin1(anahtar));
        olaylariIsle();
    }

    // The log lines without their time stamps.
    static QStringList satirlar()
    {
        // mid(9) drops the "HH:MM:SS " prefix: eight characters and a space.
        QStringList metinler;
        for (const auto& satir : AgGunlugu::ben().satirlar())
            metinler << satir.mid(9);
        return metinler;
    }

    static QVariantMap baslat(const QString& metin, bool odaKapat)
    {
        return {{QStringLiteral("metin"), metin}, {QStringLiteral("odaKapat"), odaKapat}};
    }
};

}  // namespace

// With no native side, the start error is logged once. The key is still held, so its release is
// the last one and sends "durdur", whose failure logs nothing.
TEST_F(ArkaPlanTest, YerelTarafYokkenTekSatirYazarBirakSessizdir)
{
    bool bitti = false;
    ArkaPlan::iste(QStringLiteral("oda"), QStringLiteral("Oda açık"), [&] { bitti = true; });
    EXPECT_FALSE(bitti);  // the answer never comes inside the call
    olaylariIsle();
    EXPECT_TRUE(bitti);
    EXPECT_EQ(satirlar(), QStringList{QStringLiteral("Arka plan servisi: Yerel taraf yok: baslat (kovirta/arkaplan)")});

    // The failed request is still held: its release is the last and stops the service.
    KanalIkizi ikiz;
    // A scripted answer with no value and an error text.
    ikiz.yanitlar[QStringLiteral("durdur")] = {{}, QStringLiteral("yok")};
    ArkaPlan::birak(QStringLiteral("oda"));
    olaylariIsle();
    EXPECT_EQ(ikiz.yontemler(), QStringList{QStringLiteral("durdur")});
    EXPECT_EQ(satirlar().size(), 1);  // a failed stop writes nothing
}

// odaKapat is false while only "katilim" is held and true once "oda" is, even for a later request
// with another key.
TEST_F(ArkaPlanTest, OdaKapatYalnizOdaTutulurkenDogru)
{
    KanalIkizi ikiz;
    ArkaPlan::iste(QStringLiteral("katilim"), QString::fromUtf8("Odaya bağlı"));
    olaylariIsle();
    ArkaPlan::iste(QStringLiteral("oda"), QString::fromUtf8("Oda açık"));
    olaylariIsle();
    ArkaPlan::iste(QStringLiteral("katilim"), QStringLiteral("yeni"));
    olaylariIsle();

    ASSERT_EQ(ikiz.cagrilar.size(), 3);
    for (const auto& c : ikiz.cagrilar) {
        EXPECT_EQ(c.kanal, QStringLiteral("kovirta/arkaplan"));
        EXPECT_EQ(c.yontem, QStringLiteral("baslat"));
    }
    EXPECT_EQ(ikiz.cagrilar[0].argumanlar.toMap(), baslat(QString::fromUtf8("Odaya bağlı"), false));
    EXPECT_EQ(ikiz.cagrilar[1].argumanlar.toMap(), baslat(QString::fromUtf8("Oda açık"), true));
    EXPECT_EQ(ikiz.cagrilar[2].argumanlar.toMap(), baslat(QStringLiteral("yeni"), true));
    // Only the request made while none was held opens the service.
    EXPECT_EQ(satirlar(), QStringList{QString::fromUtf8("Arka plan servisi açıldı (katilim)")});
}

// Releasing "oda" resends the most recent remaining request, "web", with odaKapat false. Releasing
// "tv" while "web" is held, or releasing an unknown key, sends nothing.
TEST_F(ArkaPlanTest, OdaBirakilincaSonIstekYenidenGonderilir)
{
    KanalIkizi ikiz;
    ArkaPlan::iste(QStringLiteral("oda"), QString::fromUtf8("Oda açık"));
    ArkaPlan::iste(QStringLiteral("tv"), QString::fromUtf8("TV'ye yayın yapılıyor"));
    ArkaPlan::iste(QStringLiteral("web"), QString::fromUtf8("Web sunucusu açık"));
    olaylariIsle();
    ikiz.cagrilar.clear();
    AgGunlugu::ben().temizle();

    ArkaPlan::birak(QStringLiteral("oda"));
    olaylariIsle();
    ASSERT_EQ(ikiz.cagrilar.size(), 1);
    EXPECT_EQ(ikiz.cagrilar[0].yontem, QStringLiteral("baslat"));
    EXPECT_EQ(ikiz.cagrilar[0].argumanlar.toMap(), baslat(QString::fromUtf8("Web sunucusu açık"), false));

    ArkaPlan::birak(QStringLiteral("tv"));
    ArkaPlan::birak(QStringLiteral("yok"));
    olaylariIsle();
    EXPECT_EQ(ikiz.cagrilar.size(), 1);

    ArkaPlan::birak(QStringLiteral("web"));
    olaylariIsle();
    EXPECT_EQ(ikiz.yontemler(), (QStringList{QStringLiteral("baslat"), QStringLiteral("durdur")}));
    EXPECT_EQ(satirlar(), QStringList{QString::fromUtf8("Arka plan servisi kapandı")});
}

// A text answer is logged after the prefix; the next answer, which is not a text, gives the open
// line.
TEST_F(ArkaPlanTest, MetinYanitGunlugeYazilir)
{
    KanalIkizi ikiz;
    ikiz.yanitlar[QStringLiteral("baslat")] = {QStringLiteral("izin yok"), {}};
    ArkaPlan::iste(QStringLiteral("web"), QString::fromUtf8("Web sunucusu açık"));
    olaylariIsle();
    ikiz.yanitlar[QStringLiteral("baslat")] = {42, {}};  // not a text: ignored
    ArkaPlan::iste(QStringLiteral("web"), QString::fromUtf8("Web sunucusu açık"));
    olaylariIsle();
    EXPECT_EQ(satirlar(), (QStringList{QStringLiteral("Arka plan servisi: izin yok"),
                                       QString::fromUtf8("Arka plan servisi açıldı (web)")}));
}

// Three calls go out before any answer: the third is the resend of "katilim" that birak("oda")
// causes. The open line names "oda", the key whose request found nothing held.
TEST_F(ArkaPlanTest, IstekSirasiCagriBeklerkenDeGuncel)
{
    // Answers held back: the set of keys changes at once, and the calls go
    // out in the order they were made.
    KanalIkizi ikiz;
    ikiz.bekleyenler << QStringLiteral("baslat");
    ArkaPlan::iste(QStringLiteral("oda"), QString::fromUtf8("Oda açık"));
    ArkaPlan::iste(QStringLiteral("katilim"), QString::fromUtf8("Odaya bağlı"));
    ArkaPlan::birak(QStringLiteral("oda"));
    ASSERT_EQ(ikiz.cagrilar.size(), 3);
    EXPECT_EQ(ikiz.cagrilar[2].argumanlar.toMap(), baslat(QString::fromUtf8("Odaya bağlı"), false));
    for (auto& yanit : ikiz.bekleyenYanitlar)
        yanit({});
    olaylariIsle();
    EXPECT_EQ(satirlar(), QStringList{QString::fromUtf8("Arka plan servisi açıldı (oda)")});
}

// Calls from the native side to "odaKapatIste" succeed with or without a hook; with the hook set,
// each call runs it once, and other methods never run it.
TEST_F(ArkaPlanTest, OdaKapatIstegiKancayiCagirir)
{
    KanalIkizi ikiz;
    ArkaPlan::iste(QStringLiteral("oda"), QString::fromUtf8("Oda açık"));  // installs the handler
    olaylariIsle();
    const QString kanal = QStringLiteral("kovirta/arkaplan");

    // Without the hook the call is only answered.
    EXPECT_TRUE(YerelKanal::yereldenCagir(kanal, QStringLiteral("odaKapatIste")).basarili());

    int cagri = 0;
    ArkaPlan::odaKapatmaIstegi.kur([&] { ++cagri; });
    for (int i = 0; i < 2; ++i) {
        const KanalYaniti yanit = YerelKanal::yereldenCagir(kanal, QStringLiteral("odaKapatIste"));
        EXPECT_TRUE(yanit.basarili());
        EXPECT_FALSE(yanit.deger.isValid());
    }
    EXPECT_EQ(cagri, 2);

    EXPECT_TRUE(YerelKanal::yereldenCagir(kanal, QStringLiteral("baska")).basarili());
    EXPECT_EQ(cagri, 2);
}

// The avatar picture cache: asynchronous loading one picture per turn, "not
// ready" before loading ends, each picture decoded once, and drawing.

#include "figur_goruntusu.h"

#include "altyapi/sanal_saat.h"
#include "altyapi/varliklar.h"
#include "ortak/karakter.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/karakter/svg_resim.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A cache of its own for each test (the program's is one for the whole run).
class TestOnbellegi : public AvatarOnbellek {
public:
    TestOnbellegi() = default;
};

// Presets in a data folder of the test's own: a2 is twice as wide as high
// (red left half, blue right half), a5 is missing and a6 is no SVG.
class AvatarOnbellekTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        _eskiKok = Varliklar::ben().kok();
        QDir(_klasor.path()).mkpath(QStringLiteral("assets/avatars"));
        for (int n = 1; n <= 16; ++n) {
            if (n == 5)
                continue;
            QByteArray metin = QByteArrayLiteral(
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 60" width="60" height="60">)"
                R"(<rect width="60" height="60" fill="#2fa85a"/></svg>)");
            if (n == 2)
                metin = QByteArrayLiteral(
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 60" width="120" height="60">)"
                    R"(<rect width="60" height="60" fill="#ff0000"/><rect x="60" width="60" height="60" fill="#0000ff"/></svg>)");
            if (n == 6)
                metin = QByteArrayLiteral("bu bir resim degil");
            QFile dosya(_klasor.filePath(QStringLiteral("assets/avatars/a%1.svg").arg(n)));
            ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
            dosya.write(metin);
        }
        Varliklar::ben().kokAyarla(_klasor.path());
    }

    void TearDown() override { Varliklar::ben().kokAyarla(_eskiKok); }

    SanalSaat _saat;
    QTemporaryDir _klasor;
    QString _eskiKok;
};

bool cizer(const AvatarOnbellek& o, qint64 kod)
{
    QImage resim = bosResim(40, 40);
    QPainter p(&resim);
    return o.ciz(p, kod, QPointF(20, 20), 20);
}

bool basCizer(const AvatarOnbellek& o, qint64 kod)
{
    QImage resim = bosResim(40, 40);
    QPainter p(&resim);
    return o.basCiz(p, kod, QRectF(0, 0, 40, 40));
}

}  // namespace

TEST_F(AvatarOnbellekTesti, HazirResimlerYuklemeBitmedenHazirDegil)
{
    TestOnbellegi o;
    EXPECT_FALSE(cizer(o, 1));
    const QFuture<void> yukleme = o.yukle();
    EXPECT_FALSE(yukleme.isFinished());
    EXPECT_FALSE(cizer(o, 1));
    _saat.sonrakiniCalistir();  // one picture per turn of the loop
    EXPECT_TRUE(cizer(o, 1));
    EXPECT_FALSE(cizer(o, 2));
    EXPECT_FALSE(yukleme.isFinished());
    // Every later call hands out the same loading, running or finished.
    const QFuture<void> ikinci = o.yukle();
    EXPECT_FALSE(ikinci.isFinished());

    _saat.bitireKadar(1000);
    EXPECT_TRUE(yukleme.isFinished());
    EXPECT_TRUE(ikinci.isFinished());
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(cizer(o, n), n != 5 && n != 6) << n;  // a missing or broken preset is skipped
    EXPECT_EQ(o.avatarlar().size(), 14);
    // The presets are read once per run: a repaired file is not read again.
    const auto bir = o.avatarlar().value(1);
    QFile onarilan(_klasor.filePath(QStringLiteral("assets/avatars/a6.svg")));
    ASSERT_TRUE(onarilan.open(QIODevice::WriteOnly));
    onarilan.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60"/>)");
    onarilan.close();
    EXPECT_TRUE(o.yukle().isFinished());
    EXPECT_EQ(_saat.bekleyenSayisi(), 0u);
    EXPECT_FALSE(cizer(o, 6));
    EXPECT_EQ(o.avatarlar().value(1).get(), bir.get());
    // Presets have no head.
    EXPECT_FALSE(basCizer(o, 1));
    EXPECT_TRUE(o.baslar().isEmpty());
}

TEST_F(AvatarOnbellekTesti, KodlarBirKezCozulur)
{
    TestOnbellegi o;
    const Karakter a({1, 0, 2, 0, 0, 3});
    const Karakter b({4, 2, 0, 1, 5, 6, 1, 2});
    const qint64 ka = a.kod();
    const qint64 kb = b.kod();

    const QFuture<void> ilk = o.kodlariYukle({ka, 3, ka, kb, 50});
    EXPECT_FALSE(ilk.isFinished());
    EXPECT_FALSE(basCizer(o, ka));
    EXPECT_FALSE(cizer(o, ka));
    // A second load of the same code while the first runs: the entries are
    // checked before each decode, so nothing is left half made.
    const QFuture<void> ikinci = o.kodlariYukle({kb});
    _saat.bitireKadar(1000);
    EXPECT_TRUE(ilk.isFinished());
    EXPECT_TRUE(ikinci.isFinished());

    EXPECT_EQ(o.baslar().size(), 4);
    for (const qint64 kod : {ka, a.saskinKod(), kb, b.saskinKod()})
        EXPECT_TRUE(o.baslar().contains(kod)) << kod;
    // Codes below 100 add their preset picture (50 shows the last one) and no head.
    EXPECT_EQ(o.avatarlar().size(), 4);
    for (const qint64 kod : {ka, kb, qint64(3), qint64(16)})
        EXPECT_TRUE(o.avatarlar().contains(kod)) << kod;
    EXPECT_TRUE(basCizer(o, ka));
    EXPECT_TRUE(cizer(o, kb));
    EXPECT_TRUE(cizer(o, 3));
    EXPECT_FALSE(basCizer(o, 3));

    // The same codes again decode nothing: finished at once, same pictures.
    const auto basA = o.baslar().value(ka);
    const auto avatarB = o.avatarlar().value(kb);
    const QFuture<void> tekrar = o.kodlariYukle({kb, ka, ka});
    EXPECT_TRUE(tekrar.isFinished());
    EXPECT_EQ(_saat.bekleyenSayisi(), 0u);
    EXPECT_EQ(o.baslar().value(ka).get(), basA.get());
    EXPECT_EQ(o.avatarlar().value(kb).get(), avatarB.get());

    // Avatar with shoulders and background, head bare: their sizes are the
    // picture's 60 × 60.
    EXPECT_EQ(o.avatarlar().value(ka)->boyut(), QSizeF(60, 60));
}

TEST_F(AvatarOnbellekTesti, CizimDaireyeKirpilirVeKareyeGerilir)
{
    TestOnbellegi o;
    o.yukle();
    _saat.bitireKadar(1000);
    QImage resim = bosResim(100, 100);
    {
        QPainter p(&resim);
        ASSERT_TRUE(o.ciz(p, 2, QPointF(50, 50), 40));
    }
    // The 2:1 picture fills the circle's square: red left, blue right.
    EXPECT_LE(renkFarki(resim.pixel(25, 50), 0xffff0000), 4);
    EXPECT_LE(renkFarki(resim.pixel(75, 50), 0xff0000ff), 4);
    // Clipped to the circle: the square's corners stay empty.
    EXPECT_EQ(qAlpha(resim.pixel(14, 14)), 0);
    EXPECT_EQ(qAlpha(resim.pixel(86, 86)), 0);
    EXPECT_EQ(qAlpha(resim.pixel(5, 50)), 0);

    // A composed avatar, and its head stretched over a rectangle without clipping.
    const qint64 kod = Karakter({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}).kod();
    o.kodlariYukle({kod});
    _saat.bitireKadar(1000);
    QImage karakter = bosResim(200, 100);
    {
        QPainter p(&karakter);
        ASSERT_TRUE(o.ciz(p, kod, QPointF(50, 50), 40));
        ASSERT_TRUE(o.basCiz(p, kod, QRectF(100, 0, 100, 100)));
    }
    EXPECT_LE(renkFarki(karakter.pixel(50, 14), 0xff2fa85a), 4);    // background green, inside the circle
    EXPECT_EQ(qAlpha(karakter.pixel(13, 13)), 0);                    // outside it
    EXPECT_LE(renkFarki(karakter.pixel(150, 53), 0xffffe8d2), 4);   // the head's face
    EXPECT_EQ(qAlpha(karakter.pixel(102, 2)), 0);                    // no background on the head
    goruntuKaydet(karakter, QStringLiteral("avatar_onbellek"));
}

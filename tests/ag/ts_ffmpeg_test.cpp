// ffprobe and ffmpeg, readers the project did not write, take the two MPEG-TS
// routes as a renderer would: they find the video and decode seconds of it
// without an error. Real time: the clip loop and the encoder double pace the
// streams themselves.
#include "dis_program.h"
#include "ham_istemci.h"
#include "yerel_sunucu.h"
#include "kanal_ikizi.h"
#include "ts_parcalari.h"

#include "altyapi/varliklar.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/yayin_servisi.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class TsFfmpegTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* program : {"ffmpeg", "ffprobe"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                GTEST_SKIP() << program << " yok (scripts/kur.sh)";
        const auto okunan = Varliklar::ben().oku(QStringLiteral("assets/test/test.ts"));
        ASSERT_TRUE(okunan.has_value());
        klip = *okunan;
        yerelDinle(sunucu);
        ASSERT_TRUE(sunucu.baslat());
    }

    QString adres(const QString& yol) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(*sunucu.port()).arg(yol); }

    // What ffprobe finds in the first second: codec, width and height of the first stream.
    Cikti akislar(const QString& yol) const
    {
        Cikti c = calistir(QStringLiteral("ffprobe"),
                           {"-v", "error", "-analyzeduration", "1000000", "-select_streams", "0", "-show_entries",
                            "stream=codec_name,width,height", "-of", "csv=p=0", adres(yol)});
        c.cikti = c.cikti.split('\n').value(0).trimmed();
        return c;
    }
    // Decodes sn seconds and throws the pictures away.
    Cikti coz(const QString& yol, int sn) const
    {
        return calistir(QStringLiteral("ffmpeg"),
                        {"-nostdin", "-v", "error", "-i", adres(yol), "-t", QString::number(sn), "-f", "null", "-"});
    }

    KareSunucusu sunucu;
    QByteArray klip;
};

}  // namespace

TEST_F(TsFfmpegTest, TestKlibiOkunurVeHatasizCozulur)
{
    sunucu.testKlibi = klip;
    for (const char* mod : {"a", "b"}) {
        SCOPED_TRACE(mod);
        const Cikti bulunan = akislar(QStringLiteral("/canli.ts?m=") + QLatin1String(mod));
        EXPECT_EQ(bulunan.kod, 0) << bulunan.hata.toStdString();
        EXPECT_EQ(bulunan.cikti, QByteArray("h264,640,360"));
        EXPECT_TRUE(bulunan.hata.isEmpty()) << bulunan.hata.toStdString();
    }
    const Cikti cozulen = coz(QStringLiteral("/canli.ts"), 4);
    EXPECT_EQ(cozulen.kod, 0);
    EXPECT_TRUE(cozulen.hata.isEmpty()) << cozulen.hata.toStdString();
}

TEST_F(TsFfmpegTest, CanliYayinOkunurVeHatasizCozulur)
{
    KanalIkizi ikiz;
    YayinServisi servis(sunucu);
    std::optional<bool> basladi;
    servis.canliBaslat([&](bool sonuc) { basladi = sonuc; });
    ASSERT_TRUE(olanaKadarBekle([&] { return basladi.has_value(); }));
    ASSERT_EQ(basladi, true);
    KlipKodlayici kodlayici(klip);
    kodlayici.baslat();

    const Cikti bulunan = akislar(QStringLiteral("/yayin.ts?s=1"));
    EXPECT_EQ(bulunan.kod, 0) << bulunan.hata.toStdString();
    EXPECT_EQ(bulunan.cikti, QByteArray("h264,640,360"));
    EXPECT_TRUE(bulunan.hata.isEmpty()) << bulunan.hata.toStdString();

    const Cikti cozulen = coz(QStringLiteral("/yayin.ts?s=1"), 3);
    EXPECT_EQ(cozulen.kod, 0);
    EXPECT_TRUE(cozulen.hata.isEmpty()) << cozulen.hata.toStdString();
    EXPECT_GT(servis.uretilenParca, 0);
    EXPECT_EQ(sunucu.atlananParca(), 0);
    servis.canliDurdurYerel();
}

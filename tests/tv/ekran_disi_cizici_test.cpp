// The off-screen renderer and the frame encoders, on real rendered frames.

#include "test_yollari.h"
#include "altyapi/sanal_saat.h"
#include "ortak/karakter.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/karakter/hareketli_karakter.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/ogeler/kare_sayaci.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/tema.h"
#include "tv/ekran_disi_cizici.h"
#include "tv/kare_uretici.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

std::vector<int> ozellikler(int i)
{
    return {i % 8, i % 4, i % 6, i % 5, i % 12, (i * 3) % 10, i % 8, i % 3,
            i % 6, i % 5, i % 5, i % 6, i % 6, i % 2, i % 4, i % 6};
}

// The paper of the TV scenes (scale 2.2) with eight characters on it, the
// i-th in pose i.
QWidget* kagitSahnesi(int ms)
{
    auto* icerik = new QWidget;
    auto* satir = new QHBoxLayout(icerik);
    for (int i = 0; i < 8; ++i)
        satir->addWidget(new KarakterBoy(Karakter(ozellikler(i)).kod(), ms, static_cast<KarakterPoz>(i), 320));
    return new KagitArkaplan(icerik, 2.2);
}

// An animated card that counts the times it is painted.
class SayanKart : public HareketliKarakter {
public:
    using HareketliKarakter::HareketliKarakter;
    int boyama = 0;

protected:
    void paintEvent(QPaintEvent* olay) override
    {
        ++boyama;
        HareketliKarakter::paintEvent(olay);
    }
};

// A scene painting one colour over part of it and nothing elsewhere.
class RenkSahnesi : public QWidget {
public:
    RenkSahnesi(QColor renk, QRectF alan)
        : _renk(renk)
        , _alan(alan)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRectF(_alan.x() * width(), _alan.y() * height(), _alan.width() * width(),
                          _alan.height() * height()),
                   _renk);
    }

private:
    QColor _renk;
    QRectF _alan;
};

QRgb piksel(const YakalananKare& kare, int x, int y)
{
    const auto* b = reinterpret_cast<const uchar*>(kare.rgba.constData()) + (qsizetype(y) * kare.g + x) * 4;
    return qRgba(b[0], b[1], b[2], b[3]);
}

QImage resimOf(const YakalananKare& kare)
{
    return QImage(reinterpret_cast<const uchar*>(kare.rgba.constData()), kare.g, kare.y, kare.g * 4,
                  QImage::Format_RGBA8888)
        .copy();
}

QStringList* toplanan = nullptr;

void topla(QtMsgType, const QMessageLogContext&, const QString& mesaj)
{
    if (toplanan)
        toplanan->append(mesaj);
}

struct MesajToplayici {
    QStringList mesajlar;
    QtMessageHandler onceki;
    MesajToplayici()
    {
        toplanan = &mesajlar;
        onceki = qInstallMessageHandler(topla);
    }
    ~MesajToplayici()
    {
        qInstallMessageHandler(onceki);
        toplanan = nullptr;
    }
};

int fark(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

TEST(EkranDisiCizici, GenislikKadarRgbaBaytVeAyniSahneAyniBaytlar)
{
    SanalSaat saat;
    tema::yaziTipleriniYukle();
    EkranDisiCizici cizici;
    struct Satir {
        int genislik, yukseklik;
    };
    for (const Satir s : {Satir{1280, 720}, Satir{1920, 1080}, Satir{960, 540}, Satir{640, 360}}) {
        const auto kare = cizici.yakala(kagitSahnesi(700), s.genislik);
        ASSERT_TRUE(kare.has_value()) << s.genislik;
        EXPECT_EQ(kare->g, s.genislik);
        EXPECT_EQ(kare->y, s.yukseklik);
        EXPECT_EQ(kare->rgba.size(), qsizetype(s.genislik) * s.yukseklik * 4);
        // Bytes in R, G, B, A order: plain paper between the squares, right of
        // the margin line (logical 80, 26 at scale 2.2).
        const double oran = s.genislik / 1920.0;
        EXPECT_LE(fark(piksel(*kare, int(80 * oran), int(26 * oran)), 0xFFFBF6E6), 2) << s.genislik;
        EXPECT_EQ(qAlpha(piksel(*kare, int(80 * oran), int(26 * oran))), 255);
        if (s.genislik == 1280)
            resimOf(*kare).save(QDir(test_yollari::ekranGoruntuleri()).filePath(QStringLiteral("tv_kagit_sahnesi.png")));
    }

    // The same scene gives the same bytes, captured again or built anew.
    QWidget* sahne = kagitSahnesi(1300);
    const auto ilk = cizici.yakala(sahne, 1280);
    const auto yine = cizici.yakala(sahne, 1280);
    const auto yeni = cizici.yakala(kagitSahnesi(1300), 1280);
    ASSERT_TRUE(ilk && yine && yeni);
    EXPECT_TRUE(ilk->rgba == yine->rgba);
    EXPECT_TRUE(ilk->rgba == yeni->rgba);
    // A different moment of the poses is a different picture.
    EXPECT_FALSE(cizici.yakala(kagitSahnesi(1700), 1280)->rgba == ilk->rgba);
}

TEST(EkranDisiCizici, TasanElKarededir)
{
    // The kicking figure (the eighth) holds its left hand out of its box:
    // design point (-3, 114), boy 320 to 208 design units.
    tema::yaziTipleriniYukle();
    EkranDisiCizici cizici;
    QWidget* sahne = kagitSahnesi(0);
    const auto kare = cizici.yakala(sahne, 1920);
    ASSERT_TRUE(kare);
    const KarakterBoy* tekme = sahne->findChildren<KarakterBoy*>().at(7);
    const QPoint el = tekme->mapTo(sahne, QPointF(-3, 114) * 320 / 208).toPoint();
    ASSERT_FALSE(QRect(tekme->mapTo(sahne, QPoint(0, 0)), tekme->size()).contains(el));
    EXPECT_LE(fark(piksel(*kare, el.x(), el.y()), 0xFF4A2A18), 8);  // skin 7
}

TEST(EkranDisiCizici, YakalamalarArasindaHicBirSeyBoyanmaz)
{
    SanalSaat saat;
    EkranDisiCizici cizici;
    auto* kart = new SayanKart(Karakter(ozellikler(3)).kod(), 150, KarakterPoz::sevin, 0);
    auto* icerik = new QWidget;
    (new QHBoxLayout(icerik))->addWidget(kart);
    const auto ilk = cizici.yakala(new KagitArkaplan(icerik, 2.2), 640);
    ASSERT_TRUE(ilk);
    EXPECT_EQ(kart->boyama, 1);

    // The card's ticker asks for a repaint every frame for a second; the
    // event loop runs, and nothing is painted.
    for (int i = 0; i < 60; ++i) {
        saat.ilerlet(KareSayaci::kareMs);
        QCoreApplication::processEvents();
    }
    EXPECT_GE(kart->simdiMs(), 900);
    EXPECT_EQ(kart->boyama, 1);

    // The next capture paints it once, as it is now.
    const auto sonraki = cizici.yakala(kart->parentWidget()->parentWidget(), 640);
    ASSERT_TRUE(sonraki);
    EXPECT_EQ(kart->boyama, 2);
    EXPECT_FALSE(sonraki->rgba == ilk->rgba);
}

TEST(EkranDisiCizici, YeniSahneEskisininYerineGecer)
{
    EkranDisiCizici cizici;
    const auto kirmizi = cizici.yakala(new RenkSahnesi(Qt::red, QRectF(0, 0, 1, 1)), 640);
    ASSERT_TRUE(kirmizi);
    EXPECT_EQ(piksel(*kirmizi, 600, 300), qRgba(255, 0, 0, 255));

    // The blue scene paints only its left half: the right half shows the
    // tree's paper background, no red left behind.
    const auto mavi = cizici.yakala(new RenkSahnesi(Qt::blue, QRectF(0, 0, 0.5, 1)), 640);
    ASSERT_TRUE(mavi);
    EXPECT_EQ(piksel(*mavi, 100, 300), qRgba(0, 0, 255, 255));
    EXPECT_LE(fark(piksel(*mavi, 600, 300), 0xFFFBF6E6), 2);
    EXPECT_EQ(qAlpha(piksel(*mavi, 600, 300)), 255);
}

TEST(EkranDisiCizici, BasarisizYakalamaBirSatirYazarVeSonrakiCalisir)
{
    EkranDisiCizici cizici;
    {
        MesajToplayici toplayici;
        EXPECT_FALSE(cizici.yakala(new RenkSahnesi(Qt::green, QRectF(0, 0, 1, 1)), 0).has_value());
        ASSERT_EQ(toplayici.mesajlar.size(), 1) << toplayici.mesajlar.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(toplayici.mesajlar[0].startsWith(QStringLiteral("EkranDisiCizici hata: ")));
    }
    const auto kare = cizici.yakala(new RenkSahnesi(Qt::green, QRectF(0, 0, 1, 1)), 1280);
    ASSERT_TRUE(kare);
    EXPECT_EQ(piksel(*kare, 10, 10), qRgba(0, 255, 0, 255));
}

TEST(KareUretici, JpegDogruBoyuttaCozulur)
{
    EkranDisiCizici cizici;
    const auto kare = cizici.yakala(new RenkSahnesi(QColor(0x2f, 0x7f, 0xd1), QRectF(0, 0, 0.5, 1)), 1280);
    ASSERT_TRUE(kare);
    QFuture<QByteArray> is = kare_uretici::arkaPlandaJpeg(*kare, 78);
    is.waitForFinished();
    const QByteArray jpeg = is.result();
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    QImage geri;
    ASSERT_TRUE(geri.loadFromData(jpeg, "JPEG"));
    EXPECT_EQ(geri.size(), QSize(1280, 720));
    EXPECT_LE(fark(geri.pixel(300, 360), 0xFF2F7FD1), 12);
    EXPECT_LE(fark(geri.pixel(1000, 360), 0xFFFBF6E6), 12);

    // Bytes that do not fill the frame give nothing.
    EXPECT_TRUE(kare_uretici::rgbaJpeg(kare->rgba.left(100), kare->g, kare->y, 78).isEmpty());
    EXPECT_TRUE(kare_uretici::rgbaJpeg(kare->rgba, 0, 0, 78).isEmpty());
}

TEST(KareUretici, EkrandakiOgedenRgbaVeJpeg)
{
    RenkSahnesi onizleme(QColor(0xe8, 0x45, 0x3c), QRectF(0, 0, 1, 1));
    onizleme.resize(1920, 1080);
    QPointer<QWidget> anahtar(&onizleme);
    {
        MesajToplayici toplayici;
        // Not on screen yet: none, and no error line.
        EXPECT_FALSE(kare_uretici::karedenRgba(anahtar, 1280).has_value());
        auto is = kare_uretici::karedenJpeg(anahtar);
        is.waitForFinished();
        EXPECT_FALSE(is.result().has_value());
        auto yok = kare_uretici::karedenJpeg(QPointer<QWidget>());
        yok.waitForFinished();
        EXPECT_FALSE(yok.result().has_value());
        EXPECT_TRUE(toplayici.mesajlar.isEmpty());
    }

    onizleme.show();
    const auto rgba = kare_uretici::karedenRgba(anahtar, 1280);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->g, 1280);
    EXPECT_EQ(rgba->y, 720);
    EXPECT_EQ(rgba->rgba.size(), 1280 * 720 * 4);
    EXPECT_EQ(piksel(*rgba, 640, 360), qRgba(0xe8, 0x45, 0x3c, 255));

    auto is = kare_uretici::karedenJpeg(anahtar);
    is.waitForFinished();
    ASSERT_TRUE(is.result().has_value());
    QImage geri;
    ASSERT_TRUE(geri.loadFromData(*is.result(), "JPEG"));
    EXPECT_EQ(geri.size(), QSize(1920, 1080));
}


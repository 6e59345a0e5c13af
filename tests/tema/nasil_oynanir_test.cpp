// The how-to-play dialog: the rule texts, the hide flag in the preferences,
// the forced mode, and what does and does not close it.

#include "tema_test_yardimci.h"

#include "altyapi/tercihler.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/nasil_oynanir.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace nasil_oynanir;

namespace {

class NasilOynanirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temaKur();
        pencere.resize(1280, 720);
        pencere.show();
        QApplication::processEvents();
    }

    // The dialog open over the window, if any.
    NasilOynanirDiyalogu* acik() const { return pencere.findChild<NasilOynanirDiyalogu*>(); }

    QWidget pencere;
};

TEST_F(NasilOynanirTest, YirmiDortOyununKurallariHarfiHarfine)
{
    // Every game of the catalogue has its sentences and nothing else has any.
    QStringList katalog;
    for (const OyunTanimi& o : oyun_tanimlari::oyunlar())
        katalog << o.id;
    QStringList kurali = kurallar().keys();
    katalog.sort();
    kurali.sort();
    EXPECT_EQ(kurali, katalog);
    EXPECT_EQ(kurali.size(), 24);

    // All 70 sentences, character for character: a digest of every id and
    // its sentences in order, each on its own line.
    QString metin;
    qsizetype cumle = 0;
    for (const QString& id : kurali) {
        metin += id + QLatin1Char('\n');
        for (const QString& c : kurallar().value(id)) {
            metin += c + QLatin1Char('\n');
            ++cumle;
        }
    }
    EXPECT_EQ(cumle, 70);
    EXPECT_EQ(QCryptographicHash::hash(metin.toUtf8(), QCryptographicHash::Sha256).toHex(),
              QByteArray("7aeb1584433cbd3e1a74fde77c18751266321a59b9dac4597d138adbe5230b82"));
    EXPECT_EQ(kurallar().value(QStringLiteral("xox")),
              (QStringList{QStringLiteral("Sırayla boş bir kareye X ya da O koyulur."),
                           QStringLiteral("Yatay, dikey ya da çapraz üç işaretini yan yana getiren turu alır.")}));
    EXPECT_EQ(kurallar().value(QStringLiteral("tamdal")).size(), 5);
}

TEST_F(NasilOynanirTest, IlkGosterimVeGizlemeden)
{
    EXPECT_EQ(gizlemeAnahtari(QStringLiteral("xox")), QStringLiteral("kural_gizle_xox"));
    QFuture<void> bitis = nasilOynanirGoster(&pencere, QStringLiteral("xox"));
    QApplication::processEvents();
    NasilOynanirDiyalogu* d = acik();
    ASSERT_TRUE(d);
    EXPECT_FALSE(bitis.isFinished());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->baslik()->text(), QStringLiteral("XOX — nasıl oynanır?"));
    ASSERT_EQ(d->cumleler().size(), 2);
    EXPECT_EQ(d->cumleler()[0]->text(), kurallar().value(QStringLiteral("xox"))[0]);
    EXPECT_EQ(d->cumleler()[1]->text(), kurallar().value(QStringLiteral("xox"))[1]);
    ASSERT_TRUE(d->gizleKutusu());
    EXPECT_FALSE(d->gizleKutusu()->isChecked());
    EXPECT_EQ(d->buton()->text(), QStringLiteral("Anladım, başlayalım"));
    EXPECT_LE(d->kart()->width(), 460);
    QImage resim(d->size(), QImage::Format_ARGB32);
    resim.fill(QColor::fromRgba(tema::kagit));
    d->render(&resim);
    kaydet(resim, QStringLiteral("nasil_oynanir_xox"));

    // Confirming without ticking stores false.
    tikla(d->buton(), QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(bitis.isFinished());
    EXPECT_TRUE(Tercihler::ben().var(QStringLiteral("kural_gizle_xox")));
    EXPECT_FALSE(kurallarGizliMi(QStringLiteral("xox")));
}

TEST_F(NasilOynanirTest, GizlenenOyunYalnizZorlaGosterilir)
{
    nasilOynanirGoster(&pencere, QStringLiteral("reversi"));
    QApplication::processEvents();
    NasilOynanirDiyalogu* d = acik();
    ASSERT_TRUE(d);
    // A tap on the row's text ticks the box; a tap on the box itself turns it back.
    QWidget* metin = d->gizleSatiri()->findChild<QLabel*>();
    tikla(metin, QPoint(5, 5));
    EXPECT_TRUE(d->gizleKutusu()->isChecked());
    EXPECT_TRUE(d->gizli());
    tikla(d->gizleKutusu(), QPoint(8, 8));
    EXPECT_FALSE(d->gizli());
    tikla(metin, QPoint(5, 5));
    EXPECT_TRUE(d->gizli());
    EXPECT_FALSE(kurallarGizliMi(QStringLiteral("reversi"))) << "stored only by the button";
    tikla(d->buton(), QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(kurallarGizliMi(QStringLiteral("reversi")));

    // Hidden now: nothing shows and the call completes at once.
    QFuture<void> bitis = nasilOynanirGoster(&pencere, QStringLiteral("reversi"));
    QApplication::processEvents();
    EXPECT_TRUE(bitis.isFinished());
    EXPECT_FALSE(acik());

    // Another game is not hidden by it.
    nasilOynanirGoster(&pencere, QStringLiteral("mangala"));
    QApplication::processEvents();
    ASSERT_TRUE(acik());
    tikla(acik()->buton(), QPoint(10, 10));
    QApplication::processEvents();

    // Forced: the rules with "Tamam", no checkbox, and the flag left alone.
    bitis = nasilOynanirGoster(&pencere, QStringLiteral("reversi"), true);
    QApplication::processEvents();
    d = acik();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->gizleSatiri(), nullptr);
    EXPECT_EQ(d->gizleKutusu(), nullptr);
    EXPECT_TRUE(d->findChildren<QCheckBox*>().isEmpty());
    EXPECT_EQ(d->buton()->text(), QStringLiteral("Tamam"));
    QImage resim(d->size(), QImage::Format_ARGB32);
    d->render(&resim);
    kaydet(resim, QStringLiteral("nasil_oynanir_zorla"));
    tikla(d->buton(), QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(bitis.isFinished());
    EXPECT_TRUE(kurallarGizliMi(QStringLiteral("reversi")));
}

TEST_F(NasilOynanirTest, DisariDokunmakEscVeKapatmaKapatmaz)
{
    QFuture<void> bitis = nasilOynanirGoster(&pencere, QStringLiteral("dama"));
    QApplication::processEvents();
    NasilOynanirDiyalogu* d = acik();
    ASSERT_TRUE(d);
    tikla(d, QPoint(5, 5));
    tikla(d, QPoint(d->width() - 5, d->height() - 5));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &esc);
    d->close();
    QApplication::processEvents();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(bitis.isFinished());
    EXPECT_FALSE(Tercihler::ben().var(QStringLiteral("kural_gizle_dama")));
    tikla(d->buton(), QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(bitis.isFinished());
    EXPECT_FALSE(acik());
}

TEST_F(NasilOynanirTest, KuralsizOyunBaslikVeBozukTercih)
{
    // No rules, or no screen to show them over: nothing, finished at once.
    EXPECT_TRUE(nasilOynanirGoster(&pencere, QStringLiteral("yok_boyle")).isFinished());
    EXPECT_TRUE(nasilOynanirGoster(nullptr, QStringLiteral("xox"), true).isFinished());
    QApplication::processEvents();
    EXPECT_FALSE(acik());
    EXPECT_EQ(oyun_tanimlari::oyunAdi(QStringLiteral("satranc")), QStringLiteral("Satranç"));
    EXPECT_EQ(oyun_tanimlari::oyunAdi(QStringLiteral("yok_boyle")), QStringLiteral("yok_boyle"));

    // A value that is no flag counts as unset.
    Tercihler::ben().yaz(gizlemeAnahtari(QStringLiteral("kaz")), QStringLiteral("evet"));
    EXPECT_FALSE(kurallarGizliMi(QStringLiteral("kaz")));
    Tercihler::ben().yaz(gizlemeAnahtari(QStringLiteral("kaz")), 1);
    EXPECT_FALSE(kurallarGizliMi(QStringLiteral("kaz")));
    Tercihler::ben().yaz(gizlemeAnahtari(QStringLiteral("kaz")), true);
    EXPECT_TRUE(kurallarGizliMi(QStringLiteral("kaz")));

    // A store that cannot be written: the dialog still closes.
    Tercihler::ben().dosyaKullan(QStringLiteral("/proc/kovirta/tercihler.ini"));
    QFuture<void> bitis = nasilOynanirGoster(&pencere, QStringLiteral("ludo"));
    QApplication::processEvents();
    ASSERT_TRUE(acik());
    tikla(acik()->gizleKutusu(), QPoint(8, 8));
    tikla(acik()->buton(), QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(bitis.isFinished());
    EXPECT_FALSE(acik());
}

TEST_F(NasilOynanirTest, UzunKurallarKayar)
{
    // Tamdal's rules do not fit a low window: the card stays inside it and
    // the sentences scroll.
    pencere.resize(640, 480);
    QApplication::processEvents();
    nasilOynanirGoster(&pencere, QStringLiteral("tamdal"));
    QApplication::processEvents();
    NasilOynanirDiyalogu* d = acik();
    ASSERT_TRUE(d);
    EXPECT_GE(d->kart()->y(), 24);
    EXPECT_LE(d->kart()->geometry().bottom(), d->height() - 24);
    EXPECT_LE(d->kart()->width(), 460);
    EXPECT_GT(d->kaydirma()->verticalScrollBar()->maximum(), 0);
    QImage resim(d->size(), QImage::Format_ARGB32);
    d->render(&resim);
    kaydet(resim, QStringLiteral("nasil_oynanir_tamdal_alcak"));

    // In a tall window the card is as high as its content.
    tikla(d->buton(), QPoint(10, 10));
    QApplication::processEvents();
    pencere.resize(1280, 1400);
    QApplication::processEvents();
    nasilOynanirGoster(&pencere, QStringLiteral("tamdal"), true);
    QApplication::processEvents();
    d = acik();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kaydirma()->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(d->kart()->y(), 24);
    tikla(d->buton(), QPoint(10, 10));
    QApplication::processEvents();
}

}  // namespace

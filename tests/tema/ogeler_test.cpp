#include "tema_test_yardimci.h"

#include "altyapi/varliklar.h"
#include "ortak/karakter.h"
#include "tema/ogeler/avatar.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/gezgin.h"
#include "tema/ogeler/kagit_arkaplan.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/ogeler/ust_bant.h"
#include "tema/stil/yazi_etiketi.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

class OgeTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

QImage kagitResmi(QSizeF boyut, qreal olcek, QSize resimBoyu)
{
    QImage resim(resimBoyu, QImage::Format_ARGB32);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    kagitCiz(p, boyut, olcek);
    return resim;
}

const QRgb kenar = karisim(tema::kenarCizgisi, tema::kagit, tema::kenarCizgisiOpakligi);

TEST_F(OgeTest, KagitKareleriVeKenarCizgisiOlcekleBuyur)
{
    // At 2.2 every line covers whole pixels: squares 2.2 wide every 52.8, the
    // margin 4.4 wide at 61.6. The probe row lies between two horizontal lines.
    const QImage buyuk = kagitResmi(QSizeF(400, 300), 2.2, QSize(400, 300));
    const int y = 26;
    for (int k = 1; k <= 7; ++k) {
        const int x = int(52.8 * k);
        EXPECT_TRUE(renkYakin(buyuk.pixel(x, y), tema::kareCizgisi)) << "çizgi " << k;
        EXPECT_TRUE(renkYakin(buyuk.pixel(x + 26, y), tema::kagit)) << "kare içi " << k;
    }
    for (int x : {60, 61, 62})
        EXPECT_TRUE(renkYakin(buyuk.pixel(x, y), kenar)) << x;
    EXPECT_TRUE(renkYakin(buyuk.pixel(57, y), tema::kagit));
    EXPECT_TRUE(renkYakin(buyuk.pixel(65, y), tema::kagit));
    // Horizontal lines on the same grid.
    EXPECT_TRUE(renkYakin(buyuk.pixel(30, 52), tema::kareCizgisi));
    EXPECT_TRUE(renkYakin(buyuk.pixel(30, 105), tema::kareCizgisi));

    // At 1 a line one pixel wide on a whole coordinate halves two pixels.
    const QImage kucuk = kagitResmi(QSizeF(200, 100), 1, QSize(200, 100));
    const QRgb yarim = karisim(tema::kareCizgisi, tema::kagit, 0.5);
    for (int x : {23, 24, 47, 48, 71, 72})
        EXPECT_TRUE(renkYakin(kucuk.pixel(x, 12), yarim, 6)) << x;
    EXPECT_TRUE(renkYakin(kucuk.pixel(12, 12), tema::kagit));
    EXPECT_TRUE(renkYakin(kucuk.pixel(36, 12), tema::kagit));
    // The margin line 2 wide at 28: pixels 27 and 28.
    EXPECT_TRUE(renkYakin(kucuk.pixel(27, 12), kenar));
    EXPECT_TRUE(renkYakin(kucuk.pixel(28, 12), kenar));
    EXPECT_TRUE(renkYakin(kucuk.pixel(26, 12), tema::kagit));
}

TEST_F(OgeTest, KagidinSonCizgisiGenislikTamKatOlduguncaCizilir)
{
    // Width exactly 48 × 2: lines at 0, 48 and 96; one pixel less and the
    // last is gone. The picture is wider than the paper to show the far edge.
    const QImage tam = kagitResmi(QSizeF(96, 40), 2, QSize(110, 40));
    EXPECT_TRUE(renkYakin(tam.pixel(96, 10), tema::kareCizgisi));
    EXPECT_TRUE(renkYakin(tam.pixel(48, 10), tema::kareCizgisi));
    EXPECT_TRUE(renkYakin(tam.pixel(0, 10), tema::kareCizgisi));
    const QImage eksik = kagitResmi(QSizeF(95, 40), 2, QSize(110, 40));
    EXPECT_EQ(qAlpha(eksik.pixel(96, 10)), 0);
}

TEST_F(OgeTest, KagitArkaplanIcerigiKenarCizgisininSaginaAlir)
{
    for (qreal olcek : {1.0, 2.2}) {
        auto* etiket = new QLabel(QStringLiteral("Merhaba kâğıt"));
        tema::uygula(etiket, tema::yazi(18 * olcek));
        KagitArkaplan kagit(etiket, olcek);
        const QImage resim = ciz(&kagit, QSize(int(360 * olcek), int(200 * olcek)));
        kaydet(resim, QStringLiteral("kagit_olcek_%1").arg(olcek));
        EXPECT_EQ(etiket->geometry().left(), qRound(36 * olcek));
        EXPECT_EQ(etiket->geometry().right(), kagit.width() - 1);
        EXPECT_TRUE(renkYakin(resim.pixel(int(28 * olcek), resim.height() - 3), kenar, 40));
    }
}

// The paper painted anew at every paint, as it was before it kept its picture.
class DuzKagit : public QWidget {
public:
    explicit DuzKagit(qreal olcek)
        : _olcek(olcek)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        kagitCiz(p, size(), _olcek);
    }

private:
    qreal _olcek;
};

// The paper put down again from its kept picture is the picture painted
// anew: at the TV's reduction, at 1, moved by whole pixels and by less than
// one, and once more after other sizes took the kept pictures' places.
TEST_F(OgeTest, KagitArkaplanSakladigiResmiAyniCizer)
{
    struct Satir {
        QSize boyut;
        qreal olcek, k;
        QPointF kayma;
    };
    const Satir satirlar[] = {
        {{1920, 1080}, 2.2, 2.0 / 3, {0, 0}},    {{1920, 1080}, 2.2, 2.0 / 3, {0, 0}},
        {{400, 300}, 1, 1, {3, 5}},              {{600, 900}, 1, 1, {0, 0}},
        {{700, 500}, 2.2, 2.0 / 3, {0.4, 2.25}}, {{700, 500}, 2.2, 2.0 / 3, {0.4, 2.25}},
        {{1920, 1080}, 2.2, 2.0 / 3, {0, 0}},    {{450, 300}, 2, 1.5, {2, 0}},
    };
    for (const Satir& s : satirlar) {
        const auto resim = [&s](QWidget& kagit) {
            kagit.resize(s.boyut);
            QImage r((QSizeF(s.boyut) * s.k).toSize() + QSize(3, 6), QImage::Format_RGB32);
            r.fill(Qt::black);
            QPainter p(&r);
            p.translate(s.kayma);
            p.scale(s.k, s.k);
            kagit.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
            return r;
        };
        KagitArkaplan kagit(nullptr, s.olcek);
        DuzKagit duz(s.olcek);
        EXPECT_TRUE(resim(kagit) == resim(duz)) << s.boyut.width() << "x" << s.boyut.height() << " " << s.k;
    }
}

TEST_F(OgeTest, CizgiKutuMurekkepCizgisiVeEgriKoseleri)
{
    auto* etiket = new QLabel(QStringLiteral("Kutu"));
    CizgiKutu kutu(etiket, QColor::fromRgba(tema::kartBeyazi), QMarginsF(12, 8, 12, 8));
    const QImage resim = ciz(&kutu, QSize(200, 100));
    kaydet(resim, QStringLiteral("cizgi_kutu"));

    // The outline: 3.5 ink inside the edge on every side, then the fill.
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(renkYakin(resim.pixel(i, 50), tema::murekkep)) << i;
        EXPECT_TRUE(renkYakin(resim.pixel(199 - i, 50), tema::murekkep)) << i;
        EXPECT_TRUE(renkYakin(resim.pixel(100, i), tema::murekkep)) << i;
        EXPECT_TRUE(renkYakin(resim.pixel(100, 99 - i), tema::murekkep)) << i;
    }
    EXPECT_TRUE(renkYakin(resim.pixel(3, 50), karisim(tema::murekkep, tema::kartBeyazi, 0.5), 8));
    EXPECT_TRUE(renkYakin(resim.pixel(4, 50), tema::kartBeyazi));
    // Uneven corners: the top-right radius 10 reaches a point the bottom-right
    // radius 16 leaves outside.
    EXPECT_EQ(qAlpha(resim.pixel(0, 0)), 0);
    EXPECT_TRUE(renkYakin(resim.pixel(196, 3), tema::murekkep, 30));
    EXPECT_EQ(qAlpha(resim.pixel(196, 96)), 0);
    // The content starts inside outline and spacing.
    EXPECT_EQ(etiket->geometry().topLeft(), QPoint(16, 12));
}

TEST_F(OgeTest, KalemButonEbeveyniKadarGenisGolgesiYerKaplamaz)
{
    // In a parent with a 10 px margin, 240 wide: the box takes the whole
    // 220 of the content and the shadow falls outside it, in the margin.
    int basilan = 0;
    struct Satir {
        bool eylemli;
        double opaklik;
        int basilan;
    };
    for (const Satir& s : {Satir{true, 1.0, 1}, Satir{false, 0.5, 0}}) {
        basilan = 0;
        QWidget ebeveyn;
        auto* y = new QVBoxLayout(&ebeveyn);
        y->setContentsMargins(10, 10, 10, 10);
        auto* buton = new KalemButon(QStringLiteral("Kura çek"),
                                     s.eylemli ? std::function<void()>([&] { ++basilan; }) : nullptr,
                                     QColor::fromRgba(tema::tohum), 18);
        y->addWidget(buton);
        const int yukseklik = buton->sizeHint().height() + 20;
        const QImage resim = ciz(&ebeveyn, QSize(240, yukseklik), Qt::white);
        kaydet(resim, s.eylemli ? QStringLiteral("kalem_buton") : QStringLiteral("kalem_buton_pasif"));
        ASSERT_EQ(buton->geometry(), QRect(10, 10, 220, yukseklik - 20));
        const QRgb murekkep = karisim(tema::murekkep, 0xFFFFFFFF, s.opaklik);
        const int orta = 10 + buton->height() / 2;
        const int alt = 10 + buton->height();
        // Fill, and the outline at both edges of the content.
        EXPECT_TRUE(renkYakin(resim.pixel(30, 20), karisim(tema::tohum, 0xFFFFFFFF, s.opaklik)));
        EXPECT_TRUE(renkYakin(resim.pixel(10, orta), murekkep));
        EXPECT_TRUE(renkYakin(resim.pixel(229, orta), murekkep));
        // The hard shadow: 3 right of the box and 4 below it, then white.
        for (int x : {230, 231, 232})
            EXPECT_TRUE(renkYakin(resim.pixel(x, orta), murekkep)) << x;
        EXPECT_TRUE(renkYakin(resim.pixel(233, orta), 0xFFFFFFFF));
        for (int yy : {alt, alt + 3})
            EXPECT_TRUE(renkYakin(resim.pixel(120, yy), murekkep)) << yy;
        EXPECT_TRUE(renkYakin(resim.pixel(120, alt + 4), 0xFFFFFFFF));
        // The shadow is offset: none left of the box.
        EXPECT_TRUE(renkYakin(resim.pixel(9, orta), 0xFFFFFFFF));
        tikla(buton, QPoint(100, 10));
        EXPECT_EQ(basilan, s.basilan);
    }

    // The shadow follows the action: taken away, it fades with the button.
    QWidget ebeveyn;
    auto* y = new QVBoxLayout(&ebeveyn);
    y->setContentsMargins(10, 10, 10, 10);
    auto* buton = new KalemButon(QStringLiteral("Başlat"), [] {}, QColor::fromRgba(tema::tohum), 18);
    y->addWidget(buton);
    const QSize boyut(240, buton->sizeHint().height() + 20);
    EXPECT_TRUE(renkYakin(ciz(&ebeveyn, boyut, Qt::white).pixel(231, boyut.height() / 2), tema::murekkep));
    buton->eylemAyarla(nullptr);
    EXPECT_TRUE(renkYakin(ciz(&ebeveyn, boyut, Qt::white).pixel(231, boyut.height() / 2),
                          karisim(tema::murekkep, 0xFFFFFFFF, 0.5)));
}

TEST_F(OgeTest, GizliButonunGolgesiGorunmez)
{
    // However the button and its ancestors come and go, its shadow layer is
    // seen exactly while the button is: the layer of a button hidden before
    // its window was first shown used to stay, a stroke over its column.
    enum Adim { butonGizle, butonGoster, araGizle, araGoster, pencereGoster };
    const std::vector<std::vector<Adim>> siralar = {
        {butonGizle, pencereGoster},
        {pencereGoster, butonGizle},
        {pencereGoster, araGizle, butonGizle, araGoster},
        {araGizle, butonGizle, pencereGoster, araGoster},
        {butonGizle, pencereGoster, araGizle, butonGoster, araGoster},
    };
    for (size_t s = 0; s < siralar.size(); ++s) {
        QWidget pencere;
        auto* dis = new QVBoxLayout(&pencere);
        auto* ara = new QWidget;
        dis->addWidget(ara);
        auto* y = new QVBoxLayout(ara);
        auto* etiket = new QLabel(QStringLiteral("Oda sahibi oyun seçiyor…"));
        y->addWidget(etiket);
        auto* buton = new KalemButon(QStringLiteral("Oyuna dön"), [] {}, QColor::fromRgba(tema::tohum), 18);
        y->addWidget(buton);
        pencere.resize(240, 200);
        for (size_t i = 0; i < siralar[s].size(); ++i) {
            switch (siralar[s][i]) {
            case butonGizle: buton->hide(); break;
            case butonGoster: buton->show(); break;
            case araGizle: ara->hide(); break;
            case araGoster: ara->show(); break;
            case pencereGoster: pencere.show(); break;
            }
            QCoreApplication::processEvents();
            for (QWidget* w : ara->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (w != buton && w != etiket) {
                    EXPECT_EQ(w->isVisible(), buton->isVisible()) << "sıra " << s << ", adım " << i;
                }
            }
        }
    }
}

TEST_F(OgeTest, BaslikYazisininSatirYuksekligiUygulanir)
{
    // Two lines of "H": their tops lie one line apart, 1.05 × 40 = 42 in the
    // title style, the font's own line spacing in the body style.
    const auto hUstleri = [](const QImage& resim) {
        QList<int> ustler;
        bool onceki = false;
        for (int y = 0; y < resim.height(); ++y) {
            bool murekkep = false;
            for (int x = 0; x < resim.width() && !murekkep; ++x)
                murekkep = qGray(resim.pixel(x, y)) < 128;
            if (murekkep && !onceki)
                ustler << y;
            onceki = murekkep;
        }
        return ustler;
    };
    struct Satir {
        tema::YaziStili stil;
        qreal satir;
    };
    const tema::YaziStili govde = tema::yazi(40);
    for (const Satir& s : {Satir{tema::baslikYazi(40), 42}, Satir{govde, QFontMetricsF(govde.font).lineSpacing()}}) {
        YaziEtiketi etiket(QStringLiteral("H\nH"), s.stil);
        QLabel duz(QStringLiteral("H\nH"));
        tema::uygula(&duz, s.stil);
        const QImage resim = ciz(&etiket, etiket.sizeHint(), Qt::white);
        const QList<int> ustler = hUstleri(resim);
        ASSERT_EQ(ustler.size(), 2) << s.satir;
        EXPECT_NEAR(ustler[1] - ustler[0], s.satir, 1.0);
        if (s.stil.satirYuksekligi > 0) {
            kaydet(resim, QStringLiteral("baslik_satirlari"));
            EXPECT_EQ(etiket.sizeHint().height(), 84);
            // Word wrap: each line takes the same height.
            etiket.setWordWrap(true);
            etiket.setText(QStringLiteral("Sıra sende Ayşe"));
            EXPECT_EQ(etiket.heightForWidth(1000), 42);
            EXPECT_EQ(etiket.heightForWidth(60) % 42, 0);
            EXPECT_GT(etiket.heightForWidth(60), 42);
        } else {
            EXPECT_EQ(etiket.sizeHint(), duz.sizeHint());
        }
    }

    // uygula sets the line height with the font, and takes it away.
    YaziEtiketi etiket(QStringLiteral("Kovirta"), tema::yazi(20));
    EXPECT_EQ(etiket.satirYuksekligi(), 0);
    tema::uygula(&etiket, tema::baslikYazi(20));
    EXPECT_DOUBLE_EQ(etiket.satirYuksekligi(), 1.05);
    EXPECT_EQ(etiket.sizeHint().height(), 21);
    tema::uygula(&etiket, tema::yazi(20));
    EXPECT_EQ(etiket.satirYuksekligi(), 0);
}

TEST_F(OgeTest, AvatarKodaGoreResimSecer)
{
    struct Satir {
        qint64 kod;
        QString yol;
    };
    const Satir tablo[] = {
        {-5, QStringLiteral("assets/avatars/a1.svg")},  {0, QStringLiteral("assets/avatars/a1.svg")},
        {1, QStringLiteral("assets/avatars/a1.svg")},   {9, QStringLiteral("assets/avatars/a9.svg")},
        {16, QStringLiteral("assets/avatars/a16.svg")}, {17, QStringLiteral("assets/avatars/a16.svg")},
        {99, QStringLiteral("assets/avatars/a16.svg")},
    };
    for (const Satir& s : tablo) {
        EXPECT_EQ(avatarYolu(s.kod), s.yol) << s.kod;
        EXPECT_EQ(avatarSvg(s.kod), Varliklar::ben().oku(s.yol)) << s.kod;
    }

    // A composed character is drawn from its code, with no asset at all.
    const qint64 kod = Karakter::rastgele().kod();
    ASSERT_GE(kod, 100);
    const QString eskiKok = Varliklar::ben().kok();
    QTemporaryDir bos;
    Varliklar::ben().kokAyarla(bos.path());
    const auto bilesik = avatarSvg(kod);
    EXPECT_FALSE(avatarSvg(5).has_value());
    Varliklar::ben().kokAyarla(eskiKok);
    ASSERT_TRUE(bilesik.has_value());
    EXPECT_EQ(*bilesik, Karakter::svgKoddan(kod)->toUtf8());

    // Every preset and a composed character, each square boyut + 8.
    QWidget sira;
    auto* yerlesim = new QHBoxLayout(&sira);
    yerlesim->setSpacing(2);
    for (qint64 k = 1; k <= 16; ++k)
        yerlesim->addWidget(new Avatar(k, 48));
    auto* karakter = new Avatar(kod, 48);
    yerlesim->addWidget(karakter);
    const QImage resim = ciz(&sira, QSize(17 * 58 + 20, 76), QColor::fromRgba(tema::kagit));
    kaydet(resim, QStringLiteral("avatarlar"));
    EXPECT_EQ(karakter->size(), QSize(56, 56));
    // The picture sits inset 4: the border band stays empty.
    const QImage tek = ciz(karakter, QSize(56, 56));
    EXPECT_EQ(qAlpha(tek.pixel(2, 28)), 0);
    EXPECT_EQ(qAlpha(tek.pixel(5, 28)), 255);
}

TEST_F(OgeTest, UstBantGeriButonuYalnizIlkSayfaninUstunde)
{
    const auto sayfa = [](const QString& metin) {
        auto* s = new QWidget;
        auto* y = new QVBoxLayout(s);
        y->addWidget(new UstBant);
        y->addWidget(new QLabel(metin));
        y->addStretch();
        return s;
    };
    const auto bant = [](QWidget* s) { return s->findChild<UstBant*>(); };

    Gezgin gezgin;
    QWidget* ilk = sayfa(QStringLiteral("ilk"));
    gezgin.itele(ilk);
    const QImage ilkResim = ciz(&gezgin, QSize(480, 160), QColor::fromRgba(tema::kagit));
    EXPECT_FALSE(bant(ilk)->geriButonu()->isVisible());
    EXPECT_EQ(bant(ilk)->height(), 52);  // 6 + 40 + 6

    QWidget* ikinci = sayfa(QStringLiteral("ikinci"));
    gezgin.itele(ikinci);
    const QImage ikinciResim = ciz(&gezgin, QSize(480, 160), QColor::fromRgba(tema::kagit));
    kaydet(ilkResim, QStringLiteral("ust_bant_ilk_sayfa"));
    kaydet(ikinciResim, QStringLiteral("ust_bant_geri_butonlu"));
    GeriButonu* geri = bant(ikinci)->geriButonu();
    ASSERT_TRUE(geri->isVisible());
    EXPECT_EQ(geri->geometry(), QRect(0, 6, 40, 40));
    // The round button: cream inside, an ink ring, nothing at its corner.
    const QPoint o = geri->mapTo(&gezgin, QPoint(0, 0));
    EXPECT_TRUE(renkYakin(ikinciResim.pixel(o + QPoint(20, 8)), tema::kartBeyazi));
    EXPECT_TRUE(renkYakin(ikinciResim.pixel(o + QPoint(20, 1)), tema::murekkep, 20));
    EXPECT_TRUE(renkYakin(ikinciResim.pixel(o + QPoint(20, 20)), tema::murekkep, 60));
    EXPECT_FALSE(renkYakin(ikinciResim.pixel(o + QPoint(1, 1)), tema::murekkep, 60));

    // A page may refuse to be left; then the back button does nothing.
    bool izin = false;
    gezgin.cikisKorumasi(ikinci, [&] { return izin; });
    tikla(geri, QPoint(20, 20));
    EXPECT_EQ(gezgin.count(), 2);
    izin = true;
    tikla(geri, QPoint(20, 20));
    EXPECT_EQ(gezgin.count(), 1);
    EXPECT_EQ(gezgin.ust(), ilk);
    EXPECT_FALSE(bant(ilk)->geriButonu()->isVisible());
}

TEST_F(OgeTest, GezginYiginIslemleri)
{
    Gezgin gezgin;
    int degisim = 0;
    QObject::connect(&gezgin, &Gezgin::yiginDegisti, [&] { ++degisim; });
    QPointer<QWidget> a = new QWidget, b = new QWidget, c = new QWidget, d = new QWidget;
    gezgin.itele(a);
    EXPECT_FALSE(gezgin.cikar());  // the first page stays
    gezgin.itele(b);
    gezgin.degistir(c);            // c takes b's place
    gezgin.itele(d);
    EXPECT_EQ(gezgin.count(), 3);
    EXPECT_EQ(gezgin.sirasi(c), 1);
    EXPECT_EQ(gezgin.ust(), d);
    EXPECT_EQ(gezgin.currentWidget(), d);
    gezgin.ilkeKadarCikar();
    EXPECT_EQ(gezgin.count(), 1);
    EXPECT_EQ(gezgin.currentWidget(), a);
    EXPECT_EQ(degisim, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a && !b && !c && !d);  // left pages are deleted
}

TEST_F(OgeTest, GezginKapanincaHaberVerirIlkSayfaGeriyiDuyar)
{
    Gezgin gezgin;
    QWidget* ilk = new QWidget;
    gezgin.itele(ilk);
    // The first page stays, but its guard hears every back press.
    int geriBasildi = 0;
    gezgin.cikisKorumasi(ilk, [&] {
        ++geriBasildi;
        return true;
    });
    gezgin.belkiCikar();
    EXPECT_EQ(geriBasildi, 1);
    EXPECT_EQ(gezgin.count(), 1);

    // A pushed page reports its leave once, by whatever operation, after the
    // stack has settled; the callback may push again.
    QStringList kapananlar;
    const auto izle = [&](const QString& ad) {
        return [&kapananlar, &gezgin, ad] { kapananlar << ad + QString::number(gezgin.count()); };
    };
    gezgin.itele(new QWidget, izle(QStringLiteral("a")));
    gezgin.belkiCikar();
    gezgin.itele(new QWidget, izle(QStringLiteral("b")));
    gezgin.degistir(new QWidget);
    gezgin.itele(new QWidget, izle(QStringLiteral("c")));
    gezgin.itele(new QWidget, [&] {
        kapananlar << QStringLiteral("d");
        gezgin.itele(new QWidget, izle(QStringLiteral("e")));
    });
    gezgin.ilkeKadarCikar();
    EXPECT_EQ(kapananlar, (QStringList{QStringLiteral("a1"), QStringLiteral("b2"), QStringLiteral("d"),
                                       QStringLiteral("c2")}));
    EXPECT_EQ(gezgin.count(), 2);
    gezgin.cikar();
    EXPECT_EQ(kapananlar.last(), QStringLiteral("e1"));
    EXPECT_EQ(geriBasildi, 1);
}

TEST_F(OgeTest, OgelerinToplamGorunumu)
{
    // One page as the navigation screens build it, for a person to look at.
    auto* icerik = new QWidget;
    auto* y = new QVBoxLayout(icerik);
    y->setContentsMargins(8, 8, 16, 16);
    y->addWidget(new UstBant);
    auto* kartIcerik = new QLabel(QStringLiteral("Oda: Ayşe'nin odası ★ → ✓ 😀"));
    tema::uygula(kartIcerik, tema::yazi(18));
    y->addWidget(new CizgiKutu(kartIcerik, QColor::fromRgba(tema::kartBeyazi), QMarginsF(12, 8, 12, 8)));
    auto* sari = new YaziEtiketi(QStringLiteral("Sıra sende"), tema::baslikYazi(26));
    y->addWidget(new CizgiKutu(sari, QColor::fromRgba(tema::soluk), QMarginsF(12, 8, 12, 8)));
    auto* ikincil = new QLabel(QStringLiteral("2 oyuncu bekleniyor"));
    tema::uygula(ikincil, tema::yazi(15, QColor::fromRgba(tema::griMurekkep)));
    y->addWidget(ikincil);
    for (QRgb renk : {0xFFA9E0B4u, 0xFFFFFFFFu, 0xFF9CC8F5u, tema::tohum})
        y->addWidget(new KalemButon(QStringLiteral("Kura çek"), [] {}, QColor::fromRgba(renk), 18));
    y->addWidget(new KalemButon(QStringLiteral("Başlat"), nullptr, QColor::fromRgba(tema::tohum), 22));
    y->addStretch();
    Gezgin gezgin;
    gezgin.itele(new QWidget);
    gezgin.itele(new KagitArkaplan(icerik, 1));
    const QImage resim = ciz(&gezgin, QSize(420, 560));
    kaydet(resim, QStringLiteral("ogeler_sayfa"));
    EXPECT_TRUE(renkYakin(resim.pixel(28, 555), kenar, 40));
}

}  // namespace

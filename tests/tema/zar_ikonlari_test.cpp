// The board-event icons and the event card.

#include "boyayici_yardimci.h"

#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/stil/tema.h"
#include "tema/yazi_kaydi.h"

#include <QLabel>

using zar_ikonlari::zarIkonCiz;

namespace {

class ZarIkonTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

// The twelve known keys; matching is case sensitive, since "KAZ" below must fall back to the
// arrow.
const QStringList anahtarlar = {QStringLiteral("kaz"),      QStringLiteral("kopru"),   QStringLiteral("han"),
                                QStringLiteral("kuyu"),     QStringLiteral("labirent"), QStringLiteral("hapis"),
                                QStringLiteral("olum"),     QStringLiteral("bitis"),   QStringLiteral("yilan"),
                                QStringLiteral("merdiven"), QStringLiteral("dama"),    QStringLiteral("ludo")};

// Paints the key's icon at the given size, 120 × 120 by default, with 0xFFFFFFFF as the white that
// bosMu later treats as empty background.
QImage ikon(const QString& anahtar, QSize boyut = QSize(120, 120))
{
    return boya(ZarIkonBoyayici{anahtar}, boyut, 0xFFFFFFFF);
}

TEST_F(ZarIkonTest, OnUcIkonunHepsiFarkliVeCizili)
{
    // A sheet of all 13 for a person to look at: the 12 keys and the arrow.
    QImage sayfa(13 * 130, 140, QImage::Format_ARGB32_Premultiplied);
    sayfa.fill(Qt::white);
    QPainter p(&sayfa);
    std::vector<QImage> resimler;
    for (const QString& a : anahtarlar + QStringList{QStringLiteral("fazla")}) {
        resimler.push_back(ikon(a));
        EXPECT_FALSE(bosMu(resimler.back(), resimler.back().rect(), 0xFFFFFFFF)) << a.toStdString();
        // Icon k goes at x = 130k + 5; the last, k = 12, starts at 1565 and ends at 1685, inside
        // the 1690-pixel sheet.
        p.drawImage(int(resimler.size() - 1) * 130 + 5, 10, resimler.back());
    }
    p.end();
    kaydet(sayfa, QStringLiteral("zar_ikonlari"));
    for (std::size_t i = 0; i < resimler.size(); ++i) {
        // Each pair is compared once, j > i, so the 13 images give 78 checks.
        for (std::size_t j = i + 1; j < resimler.size(); ++j)
            EXPECT_NE(resimler[i], resimler[j]) << i << " " << j;
    }
    // Unknown keys (and "fazla", the overshoot) draw the bent red arrow.
    EXPECT_EQ(ikon(QStringLiteral("fazla")), ikon(QStringLiteral("")));
    EXPECT_EQ(ikon(QStringLiteral("fazla")), ikon(QStringLiteral("KAZ")));
    const QImage ok = ikon(QStringLiteral("fazla"));
    // Shaft (0.7, −0.6) → (−0.5, −0.6) → (−0.5, 0.5) at scale 57 around (60, 60).
    EXPECT_TRUE(renkYakin(ok.pixel(60, 60 - 34), 0xFFC0392B, 4));
    EXPECT_TRUE(renkYakin(ok.pixel(60 - 28, 60), 0xFFC0392B, 4));
    EXPECT_TRUE(renkYakin(ok.pixel(60 - 28, 60 + 40), 0xFFC0392B, 4));  // inside the head
}

TEST_F(ZarIkonTest, IkonUzayiVeTuvalDurumu)
{
    // 200 × 100: centred at (100, 50) with scale 0.95 × 50 = 47.5. The goal's
    // pole runs at x = −0.5 from y = −0.9 to 0.9; its flag is red.
    const QImage bayrak = ikon(QStringLiteral("bitis"), QSize(200, 100));
    // The pole sits at −0.5 × 47.5 = −23.75, rounded to x = 76; 30/47.5 ≈ 0.63 lies inside its
    // −0.9..0.9 span, and five pixels to the right is paper again.
    EXPECT_TRUE(renkYakin(bayrak.pixel(100 - 24, 50 + 30), tema::murekkep, 8));
    EXPECT_TRUE(renkYakin(bayrak.pixel(100 - 24 + 5, 50 + 30), 0xFFFFFFFF, 2));
    EXPECT_TRUE(renkYakin(bayrak.pixel(100, 50 - 24), 0xFFE74C3C, 4));
    // Column 49 maps to (49 − 100)/47.5 ≈ −1.07, outside −1..1, so nothing may be drawn in the
    // left 50 columns, nor by symmetry in the right 50.
    EXPECT_TRUE(bosMu(bayrak, QRect(0, 0, 50, 100), 0xFFFFFFFF)) << "icon space −1..1 spans 95 of the 100";
    EXPECT_TRUE(bosMu(bayrak, QRect(150, 0, 50, 100), 0xFFFFFFFF));

    // The painter's state comes back as it was.
    QImage resim(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&resim);
    p.translate(7, 9);
    p.setPen(QPen(Qt::green, 3));
    p.setBrush(Qt::yellow);
    p.setOpacity(0.7);
    const QTransform once = p.worldTransform();
    // All thirteen keys draw on one painter, so state left behind by any one of them would show in
    // the checks after the loop.
    for (const QString& a : anahtarlar + QStringList{QStringLiteral("fazla")})
        zarIkonCiz(p, a, QPointF(40, 40), 30);
    EXPECT_EQ(p.worldTransform(), once);
    EXPECT_EQ(p.pen(), QPen(Qt::green, 3));
    EXPECT_EQ(p.brush(), QBrush(Qt::yellow));
    EXPECT_DOUBLE_EQ(p.opacity(), 0.7);
}

// A painter asks for a repaint only when its key differs from the old painter's.
TEST_F(ZarIkonTest, YenidenCizimKurali)
{
    const ZarIkonBoyayici kaz{QStringLiteral("kaz")};
    EXPECT_FALSE(ZarIkonBoyayici{QStringLiteral("kaz")}.yenidenCizilmeli(kaz));
    EXPECT_TRUE(ZarIkonBoyayici{QStringLiteral("han")}.yenidenCizilmeli(kaz));
}

TEST_F(ZarIkonTest, OlayKarti)
{
    QWidget sayfa;
    sayfa.resize(900, 420);
    auto* iyi = new ZarOlayKarti(QStringLiteral("merdiven"), QStringLiteral("Merdiven!"),
                                 QStringLiteral("28. kareye tırmandın."), true, 1, &sayfa);
    auto* kotu = new ZarOlayKarti(QStringLiteral("yilan"), QStringLiteral("Yılan!"), QStringLiteral("7. kareye kaydın."),
                                  false, 0.8, &sayfa);
    // The second card is placed by the first's size hint before adjustSize resizes both to their
    // own hints.
    kotu->move(iyi->sizeHint().width() + 20, 0);
    iyi->adjustSize();
    kotu->adjustSize();
    const QImage resim = ciz(&sayfa, sayfa.size(), QColor::fromRgba(tema::kagit));
    kaydet(resim, QStringLiteral("zar_olay_karti"));
    EXPECT_EQ(ciz(&sayfa, sayfa.size(), QColor::fromRgba(tema::kagit)), resim) << "again from the kept shadows";

    for (ZarOlayKarti* kart : {iyi, kotu}) {
        const bool iyiMi = kart == iyi;
        const qreal s = iyiMi ? 1 : 0.8;
        const QRgb vurgu = iyiMi ? 0xFF2E8B57 : 0xFFC0392B;
        EXPECT_EQ(kart->vurgu().rgba(), vurgu);
        // Border in the accent colour (4 × olcek, inside the box), cream inside.
        const QRect k = kart->kutu().toRect().translated(kart->pos());
        EXPECT_TRUE(renkYakin(resim.pixel(k.center().x(), k.top() + 1), vurgu, 10));
        // For the 0.8 card, int(6 × 0.8) = 4 still lies past its 3.2-pixel border, so the pixel
        // must be the cream fill.
        EXPECT_TRUE(renkYakin(resim.pixel(k.center().x(), k.top() + int(6 * s)), 0xFFFFFDF5, 2));
        // The title is written in the accent colour too, centred.
        const QLabel* baslik = kart->findChildren<QLabel*>().front();
        EXPECT_EQ(baslik->palette().color(QPalette::WindowText).rgba(), vurgu);
        EXPECT_EQ(baslik->font().pixelSize(), qRound(26 * s));
        EXPECT_NEAR(baslik->geometry().center().x(), kart->kutu().center().x(), 2);
        // A 120 × olcek icon square, 14 × olcek below the box's top edge.
        const QWidget* ikonKaresi = kart->findChildren<QWidget*>().front();
        // At olcek 0.8 the square is 96 × 96, and its 14 × 0.8 = 11.2 offset must come within one
        // pixel.
        EXPECT_EQ(ikonKaresi->size(), QSizeF(120 * s, 120 * s).toSize());
        EXPECT_NEAR(ikonKaresi->y() - kart->kutu().top(), 14 * s, 1);
        // The soft shadow falls below the box.
        EXPECT_FALSE(renkYakin(resim.pixel(k.center().x(), k.bottom() + int(6 * s)), tema::kagit, 6));
        // Twenty olcek units above the box is plain paper, so the shadow shows only on the lower
        // side.
        EXPECT_TRUE(renkYakin(resim.pixel(k.center().x(), k.top() - int(20 * s)), tema::kagit, 3));
    }
}

// A turned card writes its value in the title font at 34, in red; a card
// still face down writes nothing.
TEST_F(ZarIkonTest, KartDegeriBaslikYazisiyla)
{
    YaziKaydi acik(ZarKartlariBoyayici::boyut(2));
    {
        QPainter p(&acik);
        ZarKartlariBoyayici{.zarlar = {5, 3}}.ciz(p);
    }
    // Both cards are face up here, and each writes exactly one text, its value.
    ASSERT_EQ(acik.yazilar().size(), 2u);
    const QFont baslik = tema::baslikYazi(34).font;
    for (const auto& [metin, font] : acik.yazilar()) {
        EXPECT_EQ(font.family(), baslik.family()) << metin.toStdString();
        EXPECT_EQ(font.pixelSize(), 34);
    }
    EXPECT_EQ(acik.yazilar()[0].first, QStringLiteral("5"));
    EXPECT_EQ(acik.yazilar()[1].first, QStringLiteral("3"));
    YaziKaydi kapali(ZarKartlariBoyayici::boyut(1));
    {
        QPainter p(&kapali);
        ZarKartlariBoyayici{.zarlar = {5}, .donus = 0.2}.ciz(p);
    }
    EXPECT_TRUE(kapali.yazilar().empty());
}

}  // namespace

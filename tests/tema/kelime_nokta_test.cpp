// The hangman painter, the letter box and the dots-and-boxes painter.

#include "boyayici_yardimci.h"
#include "sahte_gorunumler.h"

#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/boyayicilar/nokta_boyayici.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"

#include <cmath>
#include <vector>

namespace {

class KelimeNoktaTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

TEST_F(KelimeNoktaTest, AsmacaParcalariHerHataSinirinda)
{
    struct Satir {
        int maxHata;
        std::vector<int> parcalar;  // after 0, 1, 2, … wrong guesses
    };
    const Satir tablo[] = {
        {6, {0, 1, 2, 3, 4, 5, 6, 6, 6}},
        {8, {0, 1, 2, 3, 3, 4, 5, 6, 6}},
        {10, {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6}},
        {3, {0, 2, 4, 6, 6}},
        {1, {0, 6, 6}},
        {0, {0, 0, 0}},
        {-4, {0, 0, 0}},
    };
    for (const Satir& s : tablo) {
        for (int hata = 0; hata < int(s.parcalar.size()); ++hata)
            EXPECT_EQ((AsmacaBoyayici{.hata = hata, .maxHata = s.maxHata}.parca()), s.parcalar[std::size_t(hata)])
                << s.maxHata << " " << hata;
    }
    EXPECT_EQ((AsmacaBoyayici{.hata = -3, .maxHata = 6}.parca()), 0);
}

TEST_F(KelimeNoktaTest, AsmacaCizimi)
{
    const QSize boyut(330, 300);  // 1.1 times as wide as high
    // Probe points on each part, in the order the parts appear.
    const QPoint parcalar[] = {
        QPoint(int(0.62 * 330 + 0.08 * 300), int(0.25 * 300)),  // head's right side
        QPoint(int(0.62 * 330), int(0.5 * 300)),                // body
        QPoint(int(0.56 * 330), int(0.465 * 300)),              // left arm
        QPoint(int(0.68 * 330), int(0.465 * 300)),              // right arm
        QPoint(int(0.57 * 330), int(0.72 * 300)),               // left leg
        QPoint(int(0.67 * 330), int(0.72 * 300)),               // right leg
    };
    for (int kac = 0; kac <= 6; ++kac) {
        const QImage resim = boya(AsmacaBoyayici{.hata = kac, .maxHata = 6}, boyut);
        if (kac == 6)
            kaydet(resim, QStringLiteral("asmaca_tam"));
        // The gallows always: base, post, beam, brace, rope.
        EXPECT_TRUE(renkYakin(resim.pixel(int(0.4 * 330), int(0.95 * 300)), tema::murekkep, 8));
        EXPECT_TRUE(renkYakin(resim.pixel(int(0.2 * 330), int(0.5 * 300)), tema::murekkep, 8));
        EXPECT_TRUE(renkYakin(resim.pixel(int(0.4 * 330), int(0.05 * 300)), tema::murekkep, 8));
        EXPECT_TRUE(renkYakin(resim.pixel(int(0.62 * 330), int(0.11 * 300)), tema::murekkep, 8));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(renkSay(resim, QRect(parcalar[i] - QPoint(1, 1), QSize(3, 3)), kirmizi, 30) > 0, i < kac)
                << kac << " parts, part " << i;
    }
    // A wider stroke at olcek 2; the repaint test ignores the scale.
    const AsmacaBoyayici bir{.hata = 2, .maxHata = 6, .olcek = 1};
    const AsmacaBoyayici iki{.hata = 2, .maxHata = 6, .olcek = 2};
    EXPECT_GT(renkSay(boya(iki, boyut), QRect(0, 0, 330, 300), tema::murekkep, 8),
              renkSay(boya(bir, boyut), QRect(0, 0, 330, 300), tema::murekkep, 8) * 17 / 10);
    EXPECT_FALSE(iki.yenidenCizilmeli(bir));
    EXPECT_TRUE((AsmacaBoyayici{.hata = 3, .maxHata = 6}.yenidenCizilmeli(bir)));
    EXPECT_TRUE((AsmacaBoyayici{.hata = 2, .maxHata = 8}.yenidenCizilmeli(bir)));
    EXPECT_TRUE((AsmacaBoyayici{.hata = 2, .maxHata = 6, .renk = Qt::blue}.yenidenCizilmeli(bir)));
}

TEST_F(KelimeNoktaTest, HarfKutusu)
{
    QWidget sayfa;
    int dokunma = 0;
    auto* dolu = new HarfKutu(QStringLiteral("i"), QColor::fromRgba(tema::kartBeyazi), [&] { ++dokunma; }, 50, &sayfa);
    auto* bos = new HarfKutu(std::nullopt, QColor::fromRgba(0xFFF0A21B), {}, 50, &sayfa);
    auto* turuncu = new HarfKutu(QStringLiteral("ı"), QColor::fromRgba(0xFFF0A21B), {}, 98, &sayfa);
    bos->move(60, 0);
    turuncu->move(120, 0);
    EXPECT_EQ(dolu->size(), QSize(50, 64));
    EXPECT_EQ(turuncu->size(), QSize(98, 125));
    const QImage resim = ciz(&sayfa, QSize(230, 130), QColor::fromRgba(tema::kagit));
    kaydet(resim, QStringLiteral("harf_kutulari"));

    // Filled box: ink outline, fill, the dotted capital İ in ink.
    EXPECT_TRUE(renkYakin(resim.pixel(1, 32), tema::murekkep, 10));
    EXPECT_TRUE(renkYakin(resim.pixel(6, 32), tema::kartBeyazi, 2));
    EXPECT_GT(renkSay(resim, QRect(10, 5, 30, 54), tema::murekkep, 40), 30);
    // Empty box: white with a grey outline and no letter, whatever its fill.
    EXPECT_TRUE(renkYakin(resim.pixel(61, 32), gri, 10));
    EXPECT_EQ(renkSay(resim, QRect(66, 6, 38, 52), 0xFFFFFFFF, 1), 38 * 52);

    // The letters are the Turkish capitals: İ has a dot above its stem, I none.
    const auto harfResmi = [](const QString& harf) {
        QImage r(100, 128, QImage::Format_ARGB32_Premultiplied);
        r.fill(Qt::white);
        QPainter p(&r);
        HarfKutu::ciz(p, QRectF(0, 0, 100, 128), harf, Qt::white, 100);
        return r;
    };
    EXPECT_EQ(harfResmi(QStringLiteral("i")), harfResmi(QStringLiteral("İ")));
    EXPECT_EQ(harfResmi(QStringLiteral("ı")), harfResmi(QStringLiteral("I")));
    EXPECT_NE(harfResmi(QStringLiteral("i")), harfResmi(QStringLiteral("I")));

    // Only a box with an action reacts, anywhere on it; others leave the tap below.
    tikla(dolu, QPoint(48, 62));
    EXPECT_EQ(dokunma, 1);
    tikla(bos, QPoint(25, 30));
    tikla(turuncu, QPoint(25, 30));
    EXPECT_EQ(dokunma, 1);
}

TEST_F(KelimeNoktaTest, NoktaGeometrisi)
{
    SahteNokta g(2);
    const NoktaBoyayici b{g};
    const QSizeF kare(310, 310);
    EXPECT_DOUBLE_EQ(b._hucre(kare), 100);
    EXPECT_EQ(b._nokta(0, 0, kare), QPointF(55, 55));
    EXPECT_EQ(b._nokta(2, 2, kare), QPointF(255, 255));
    EXPECT_DOUBLE_EQ(b._hucre(QSizeF(500, 310)), 100) << "the shorter side";
}

TEST_F(KelimeNoktaTest, KenarBul)
{
    // On a 248 square the cell is exactly 80, the dots at 44, 124 and 204 and
    // 0.45 cell exactly 36, so a tap can sit exactly on the limit.
    SahteNokta g(2);
    g.yatayKenarlar[0][1] = 0;
    const NoktaBoyayici b{g};
    const QSizeF kare(248, 248);
    ASSERT_EQ(b._hucre(kare), 80);
    struct Satir {
        QPointF yer;
        std::optional<NoktaKenari> sonuc;
    };
    const Satir tablo[] = {
        {{84, 44}, NoktaKenari{true, 0, 0}},         // on the midpoint of a free edge
        {{164, 44}, std::nullopt},                   // a drawn edge is never found
        {{84, 44 + 35.99}, NoktaKenari{true, 0, 0}},
        {{84, 44 + 36}, std::nullopt},               // exactly 0.45 cell away
        {{84 + 36, 44}, std::nullopt},
        {{44, 84}, NoktaKenari{false, 0, 0}},
        {{204, 164}, NoktaKenari{false, 1, 2}},
        {{164, 204}, NoktaKenari{true, 2, 1}},
        {{124, 124}, std::nullopt},                  // on a dot, 40 from every midpoint
        {{64, 64}, NoktaKenari{true, 0, 0}},         // equal distances: horizontal first
        {{-100, -100}, std::nullopt},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(b.kenarBul(s.yer, kare), s.sonuc) << s.yer.x() << "," << s.yer.y();

    for (auto& satir : g.yatayKenarlar)
        std::fill(satir.begin(), satir.end(), 1);
    for (auto& satir : g.dikeyKenarlar)
        std::fill(satir.begin(), satir.end(), 0);
    for (qreal x = 0; x <= 248; x += 3) {
        for (qreal y = 0; y <= 248; y += 3)
            ASSERT_EQ(b.kenarBul({x, y}, kare), std::nullopt) << x << "," << y;
    }
}

TEST_F(KelimeNoktaTest, NoktaCizimi)
{
    SahteNokta g(2);
    g.oyuncularKur({0, 1});
    g.oyuncuListesi[1]->ad = QString();
    g.yatayKenarlar[0][0] = 0;
    g.dikeyKenarlar[0][0] = 1;
    g.dikeyKenarlar[0][1] = 1;
    g.yatayKenarlar[1][0] = 1;
    g.kutular[0][0] = 1;
    g.sonKenar = {1, 1, 0};
    const QSize kare(310, 310);
    for (int olcek : {1, 2}) {
        const QImage resim = boya(NoktaBoyayici{g, qreal(olcek)}, kare);
        kaydet(resim, QStringLiteral("nokta_kutu_olcek%1").arg(olcek));
        // Dots in ink, 6 × olcek across the radius.
        EXPECT_TRUE(renkYakin(resim.pixel(255 - 5 * olcek, 255), tema::murekkep, 10));
        EXPECT_FALSE(renkYakin(resim.pixel(255 - 8 * olcek, 255), tema::murekkep, 40));
        // A free edge dashed in grey, unlike the paper's solid squares; drawn
        // ones in their seat's colour.
        int gri = 0, bos = 0;
        for (int x = 165; x < 245; ++x) {
            gri += renkYakin(resim.pixel(x, 55), 0xFF7A7366, 12);
            bos += renkYakin(resim.pixel(x, 55), tema::kagit, 12);
        }
        EXPECT_GT(gri, 20);
        EXPECT_GT(bos, 20);
        EXPECT_TRUE(renkYakin(resim.pixel(105, 55), kirmizi, 4));
        EXPECT_TRUE(renkYakin(resim.pixel(55, 105), 0xFF2F7FD1, 4));
        // The last edge's highlight, a shadow of ink, shows beside its line.
        EXPECT_TRUE(renkYakin(resim.pixel(105, 155 + 5 * olcek), karisim(tema::murekkep, tema::kagit, 0.3), 6));
        EXPECT_TRUE(renkYakin(resim.pixel(105, 55 + 5 * olcek), tema::kagit, 30) ||
                    renkYakin(resim.pixel(105, 55 + 5 * olcek), karisim(0xFF2F7FD1, tema::kagit, 0.28), 30));
        // The box of a player without a name is tinted and shows "?".
        EXPECT_TRUE(renkYakin(resim.pixel(70, 70), karisim(0xFF2F7FD1, tema::kagit, 0.28), 4));
        EXPECT_GT(renkSay(resim, QRect(80, 70, 50, 70), 0xFF2F7FD1, 30), 20);
    }
}

// The last edge's highlight must stand out from the edge itself whatever the
// colour of the seat that drew it: no hue of its own.
TEST_F(KelimeNoktaTest, SonKenarVurgusuHerRenkteGorunur)
{
    SahteNokta g(2);
    g.oyuncularKur({0, 1});
    g.yatayKenarlar[1][0] = 0;
    g.sonKenar = {1, 1, 0};
    for (int renk = 0; renk < 6; ++renk) {
        g.oyuncuListesi[0]->renk = renk;
        const QImage resim = boya(NoktaBoyayici{g}, {310, 310});
        kaydet(resim, QStringLiteral("nokta_son_kenar_renk%1").arg(renk));
        const QColor cizgi = QColor::fromRgba(resim.pixel(105, 155));
        const QColor vurgu = QColor::fromRgba(resim.pixel(105, 160));
        EXPECT_TRUE(renkYakin(cizgi.rgba(), oyuncuRengi(renk), 4)) << renk;
        EXPECT_LT(vurgu.hsvSaturationF(), 0.15) << renk;
        EXPECT_LT(qGray(vurgu.rgb()), qGray(tema::kagit) - 40) << renk;
    }
}

TEST_F(KelimeNoktaTest, BozukNoktaGorunumu)
{
    const QSize kare(310, 310);
    SahteNokta g(2);
    g.oyuncularKur({0, 1});
    // Rows missing or short, owners that are no seat, a last edge off the board.
    g.yatayKenarlar.resize(1);
    g.dikeyKenarlar[1].resize(1);
    g.kutular[0] = {9, -1};
    g.kutular[1].clear();
    g.dikeyKenarlar[0][0] = 44;
    g.sonKenar = {1, 9, 9};
    QImage resim = boya(NoktaBoyayici{g}, kare);
    EXPECT_TRUE(renkYakin(resim.pixel(55, 105), gri, 4)) << "an edge of no seat is grey";
    EXPECT_TRUE(renkYakin(resim.pixel(70, 70), karisim(gri, tema::kagit, 0.28), 4));
    EXPECT_TRUE(renkYakin(resim.pixel(105, 155), tema::kagit, 2)) << "an edge the view lacks is not drawn";
    const NoktaBoyayici b{g};
    EXPECT_EQ(b.kenarBul({105, 155}, kare), std::nullopt) << "nor offered";
    EXPECT_EQ(b.kenarBul({205, 55}, kare), (NoktaKenari{true, 0, 1}));

    // A grid size no game has draws nothing and finds nothing, at once.
    for (int n : {0, -3, 8, 1 << 30}) {
        g.boyut = n;
        EXPECT_TRUE(bosMu(boya(NoktaBoyayici{g}, kare), QRect(QPoint(), kare))) << n;
        EXPECT_EQ(b.kenarBul({105, 55}, kare), std::nullopt) << n;
    }
}

}  // namespace

// The podium's layout, the rise of its columns, the first frames of the
// fireworks and confetti, and the animated element on the virtual clock.

#include "boyayici_yardimci.h"
#include "sahte_gorunumler.h"

#include "altyapi/sanal_saat.h"
#include "tema/boyayicilar/podyum.h"

#include <cmath>
#include <set>

using namespace podyum;

namespace {

class PodyumTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

TEST_F(PodyumTest, SutunlarIkinciBirinciUcuncu)
{
    using S = std::vector<Sutun>;
    EXPECT_EQ(sutunlar({4, 2, 7, 1}), (S{{1, 2}, {0, 4}, {2, 7}}));
    EXPECT_EQ(sutunlar({4, 2}), (S{{1, 2}, {0, 4}}));
    EXPECT_EQ(sutunlar({3}), (S{{0, 3}}));
    EXPECT_EQ(sutunlar({}), S{});
}

TEST_F(PodyumTest, YerlesimYuksekligeGore)
{
    struct Satir {
        qreal yukseklik, olcek;
        qreal H, F, A;
    };
    const Satir tablo[] = {
        {420, 1, 420, 130, 236},
        {qInf(), 1, 300, 108, 138},  // unbounded: as if 300 high
        {100, 1, 100, 36, 60},       // the columns still get 60
        {1080, 2, 1080, 260, 712},
        {860, 2, 860, 260, 492},
    };
    for (const Satir& s : tablo) {
        const Yerlesim y = yerlesim(s.yukseklik, s.olcek);
        EXPECT_DOUBLE_EQ(y.yukseklik, s.H) << s.yukseklik;
        EXPECT_DOUBLE_EQ(y.figur, s.F) << s.yukseklik;
        EXPECT_DOUBLE_EQ(y.sutunAlani, s.A) << s.yukseklik;
    }
}

TEST_F(PodyumTest, SutunlarinYukselisi)
{
    // Each place rises over 800 ms after its delay: third 200–1000, second
    // 700–1500, first 1200–2000; the player shows once the rise passes 0.05.
    struct Satir {
        int ms;
        double ucuncu, ikinci, birinci;
    };
    const Satir tablo[] = {
        {0, 0, 0, 0},    {200, 0, 0, 0},     {700, -1, 0, 0},  {1000, 1, -1, 0},
        {1200, 1, -1, 0}, {1500, 1, 1, -1},  {2000, 1, 1, 1},  {99999, 1, 1, 1},
    };
    // (−1: still rising, checked below.)
    for (const Satir& s : tablo) {
        const double beklenen[3] = {s.birinci, s.ikinci, s.ucuncu};
        for (int yer = 0; yer < 3; ++yer) {
            if (beklenen[yer] >= 0) {
                EXPECT_DOUBLE_EQ(yukselis(s.ms, yer), beklenen[yer]) << s.ms << " " << yer;
            } else {
                EXPECT_GT(yukselis(s.ms, yer), 0.05) << s.ms << " " << yer;
                EXPECT_NE(yukselis(s.ms, yer), 1) << s.ms << " " << yer;
            }
        }
    }
    // Ease-out-back: it overshoots 1 before settling, and the player appears
    // within the first frames of the rise.
    double enCok = 0;
    for (int ms = 1200; ms <= 2000; ms += 8)
        enCok = std::max(enCok, yukselis(ms, 0));
    EXPECT_GT(enCok, 1.05);
    EXPECT_LT(enCok, 1.15);
    for (int yer = 0; yer < 3; ++yer) {
        const int gecikme = yerler[std::size_t(yer)].yukselisGecikmesi;
        int gorunur = gecikme;
        while (yukselis(gorunur, yer) <= 0.05)
            ++gorunur;
        EXPECT_GT(gorunur, gecikme + 5) << yer;
        EXPECT_LT(gorunur, gecikme + 40) << yer;
    }

    // Step heights: A × the place's share × the rise, never below 0.
    EXPECT_DOUBLE_EQ(basamakYuksekligi(236, 0, 1), 236 * 0.9);
    EXPECT_DOUBLE_EQ(basamakYuksekligi(236, 1, 1), 236 * 0.62);
    EXPECT_DOUBLE_EQ(basamakYuksekligi(236, 2, 1), 236 * 0.42);
    EXPECT_DOUBLE_EQ(basamakYuksekligi(236, 0, -0.2), 0);
    EXPECT_DOUBLE_EQ(basamakYuksekligi(236, 2, 1.3), 236 * 0.42 * 1.15);
}

TEST_F(PodyumTest, HavaiFiseklerinIlkKareleri)
{
    const QSizeF alan(1000, 600);
    const auto yanan = [&](int ms) {
        std::set<int> s;
        for (const Patlama& p : patlamalar(ms, alan, 1))
            s.insert(p.firlatici);
        return s;
    };
    EXPECT_TRUE(yanan(0).empty());
    EXPECT_TRUE(yanan(299).empty());
    EXPECT_EQ(yanan(300), std::set<int>{0});
    EXPECT_EQ(yanan(719), std::set<int>{0});
    EXPECT_EQ(yanan(720), (std::set<int>{0, 1}));
    EXPECT_EQ(yanan(1800), (std::set<int>{0, 1, 2, 3}));      // launcher 0 at the end of its life
    EXPECT_EQ(yanan(1801), (std::set<int>{1, 2, 3}));         // dark for the rest of its cycle
    EXPECT_EQ(yanan(2399), (std::set<int>{2, 3, 4}));
    EXPECT_EQ(yanan(2400), (std::set<int>{2, 3, 4, 5}));     // launcher 5 fires first at 2400
    EXPECT_EQ(yanan(2600), (std::set<int>{0, 2, 3, 4, 5}));  // launcher 0 again

    // The burst's number picks its place, colour and size from the hash.
    const auto ilk = patlamalar(300, alan, 1).front();
    EXPECT_EQ(ilk.numara, 0);
    EXPECT_NEAR(ilk.merkez.x(), 820.4847, 1e-3);
    EXPECT_NEAR(ilk.merkez.y(), 61.0457, 1e-3);
    EXPECT_EQ(ilk.renk, kutlamaRenkleri[0]);
    EXPECT_DOUBLE_EQ(ilk.ilerleme, 0);
    EXPECT_DOUBLE_EQ(ilk.yaricap, 0);
    const auto ikinciDongu = patlamalar(2600, alan, 1).front();
    EXPECT_EQ(ikinciDongu.numara, 7);
    const auto besinci = patlamalar(2400 + 750, alan, 2).back();
    EXPECT_EQ(besinci.numara, 155);
    EXPECT_EQ(besinci.renk, kutlamaRenkleri[1]);
    EXPECT_NEAR(besinci.merkez.x(), 158.7166, 1e-3);
    EXPECT_DOUBLE_EQ(besinci.ilerleme, 0.5);
    EXPECT_NEAR(besinci.yaricap, 97.3905 * 2 * 0.684643187, 1e-3);
    EXPECT_NEAR(h(1), 0.921690, 1e-6);
}

TEST_F(PodyumTest, KonfetininIlkKareleri)
{
    const QSizeF alan(1000, 600);
    struct Satir {
        int ms;
        std::size_t sayi;
    };
    for (const Satir& s : {Satir{0, 0}, Satir{599, 0}, Satir{600, 0}, Satir{1600, 27}, Satir{2100, 36},
                           Satir{3599, 79}, Satir{3600, 80}, Satir{60000, 80}})
        EXPECT_EQ(konfetiler(s.ms, alan, 1).size(), s.sayi) << s.ms;
    const Konfeti k = konfetiler(3600, alan, 1).front();
    EXPECT_EQ(k.numara, 0);
    EXPECT_NEAR(k.merkez.x(), 567.2910, 1e-3);
    EXPECT_NEAR(k.merkez.y(), -2.3452, 1e-3);
    EXPECT_NEAR(k.boy, 8.7209, 1e-3);
    EXPECT_NEAR(k.en, 4.9719, 1e-3);
    EXPECT_NEAR(k.aci, 1.0582, 1e-3);
    EXPECT_EQ(k.renk, kutlamaRenkleri[0]);
    // Pieces fall through and start again at the top: always within the
    // area widened by 20 above and below.
    for (int ms = 600; ms < 40000; ms += 997) {
        for (const Konfeti& p : konfetiler(ms, alan, 2)) {
            EXPECT_GE(p.merkez.y(), -20);
            EXPECT_LT(p.merkez.y(), 620);
        }
    }
}

TEST_F(PodyumTest, KutlamaResmi)
{
    const QSize alan(1000, 600);
    EXPECT_TRUE(bosMu(boya(Kutlama{299, 1}, alan), QRect(QPoint(), alan))) << "nothing before 300 ms";
    // The first burst starts with a white flash at its centre.
    const QImage ilk = boya(Kutlama{300, 1}, alan);
    EXPECT_TRUE(renkYakin(ilk.pixel(820, 61), 0xFFFFFFFF, 3));
    // Any time gives the same frame, whenever and however often it is drawn.
    for (int ms : {1234, 7777, 123456})
        EXPECT_EQ(boya(Kutlama{ms, 2}, alan), boya(Kutlama{ms, 2}, alan)) << ms;
    kaydet(boya(Kutlama{2500, 1}, alan), QStringLiteral("kutlama_2500ms"));
}

TEST_F(PodyumTest, PodyumResmiVeBozukSiralama)
{
    SahteOyun g;
    g.oyuncularKur({0, 1, 2, 3});
    g.puanlar = {5, 9, 2, 7};
    g.bittiMi = true;
    const QSize alan(640, 420);
    // At 200 ms nothing has risen and nothing celebrates yet.
    EXPECT_TRUE(bosMu(boya(Podyum{g, 200, 1}, alan), QRect(QPoint(), alan)));
    // At rest: three steps in their colours on the bottom line, second on the left.
    const QImage dinlenme = boya(Podyum{g, 5000, 1}, alan);
    kaydet(dinlenme, QStringLiteral("podyum_sahte"));
    const qreal A = 236;
    EXPECT_TRUE(renkYakin(dinlenme.pixel(106, 419 - 10), yerler[1].renk, 2));
    EXPECT_TRUE(renkYakin(dinlenme.pixel(320, 419 - 10), yerler[0].renk, 2));
    EXPECT_TRUE(renkYakin(dinlenme.pixel(533, 419 - 10), yerler[2].renk, 2));
    EXPECT_TRUE(renkYakin(dinlenme.pixel(320, int(420 - 0.9 * A) + 5), yerler[0].renk, 2));
    EXPECT_FALSE(renkYakin(dinlenme.pixel(320, int(420 - 0.9 * A) - 3), yerler[0].renk, 2));
    EXPECT_TRUE(renkYakin(dinlenme.pixel(106, int(420 - 0.62 * A) + 5), yerler[1].renk, 2));
    EXPECT_TRUE(renkYakin(dinlenme.pixel(533, int(420 - 0.42 * A) + 5), yerler[2].renk, 2));

    // Seats the view does not hold, a missing score: the columns stand, the
    // players that exist show, nothing is read out of range.
    g.siraListesi = {9, -1, 3};
    g.puanlar = {1};
    const QImage bozuk = boya(Podyum{g, 5000, 1}, alan);
    kaydet(bozuk, QStringLiteral("podyum_bozuk"));
    EXPECT_TRUE(renkYakin(bozuk.pixel(320, 419 - 10), yerler[0].renk, 2));
    EXPECT_LT(renkSay(bozuk, QRect(250, 0, 140, int(420 - 0.9 * A) - 4), tema::murekkep, 30), 10)
        << "nobody stands on the winner's step";
    EXPECT_GT(renkSay(bozuk, QRect(430, 0, 200, int(420 - 0.42 * A) - 4), tema::murekkep, 30), 50)
        << "seat 3 stands on the third step";
}

// While a place fades in, its figure's clap rays above the head fade in with
// it instead of appearing only once the rise is complete.
TEST_F(PodyumTest, BelirirkenAlkisIsinlariDaGorunur)
{
    SanalSaat saat;
    SahteOyun g;
    g.oyuncularKur({0, 1, 2});
    figurVer(g.oyuncuListesi, saat);
    g.puanlar = {9, 5, 2};
    const QSize alan(1500, 900);
    const qreal olcek = 2;
    // The topmost row of the third place's column (the right one) that the
    // podium paints over the celebration.
    const auto enUst = [&](int ms) {
        const QImage podyum = boya(Podyum{g, ms, olcek}, alan);
        const QImage kutlama = boya(Kutlama{ms, olcek}, alan);
        for (int y = 0; y < alan.height(); ++y) {
            for (int x = 1000; x < alan.width(); ++x) {
                if (!renkYakin(podyum.pixel(x, y), kutlama.pixel(x, y), 8))
                    return y;
            }
        }
        return alan.height();
    };
    // Both times show the clap at the same moment (every 550 ms), its rays
    // near their longest; the first during the fade-in, the second after.
    const int belirirken = 430, sonra = 430 + 2 * 550;
    ASSERT_GT(yukselis(belirirken, 2), 0.05);
    ASSERT_LT(yukselis(belirirken, 2), 0.95);
    ASSERT_EQ(yukselis(sonra, 2), 1);
    kaydet(boya(Podyum{g, belirirken, olcek}, alan), QStringLiteral("podyum_belirirken"));
    const qreal A = yerlesim(alan.height(), olcek).sutunAlani;
    const qreal kayma = basamakYuksekligi(A, 2, 1) - basamakYuksekligi(A, 2, yukselis(belirirken, 2));
    EXPECT_NEAR(enUst(belirirken) - kayma, enUst(sonra), 3);
}

// A draw names no winner: the first place gets no crown.
TEST_F(PodyumTest, BeraberlikteTacYok)
{
    SahteOyun g;
    g.oyuncularKur({0, 1, 2});
    const QSize alan(640, 420);
    const QImage kutlama = boya(Kutlama{5000, 1}, alan);
    // The topmost row of the middle column that the podium paints.
    const auto enUst = [&](std::vector<int> puanlar) {
        g.puanlar = std::move(puanlar);
        const QImage resim = boya(Podyum{g, 5000, 1}, alan);
        kaydet(resim, QStringLiteral("podyum_%1_%2").arg(g.puanlar[0]).arg(g.puanlar[1]));
        for (int y = 0; y < alan.height(); ++y) {
            for (int x = 230; x < 410; ++x) {
                if (!renkYakin(resim.pixel(x, y), kutlama.pixel(x, y), 8))
                    return y;
            }
        }
        return alan.height();
    };
    const int tacli = enUst({5, 3, 1});
    EXPECT_GT(enUst({4, 4, 1}), tacli + 15);
    EXPECT_EQ(enUst({5, 3, 3}), tacli) << "a tie below the first place is no draw";
}

TEST_F(PodyumTest, PodyumAnimliSaatiGosterilinceBaslar)
{
    SanalSaat saat;
    SahteOyun g;
    g.oyuncularKur({0, 1});
    g.puanlar = {3, 1};
    PodyumAnimli podyum(g, 1);
    podyum.resize(400, 300);
    saat.ilerlet(500);
    EXPECT_EQ(podyum.ms(), 0) << "not before it is shown";
    podyum.show();
    saat.ilerlet(1000);
    EXPECT_GE(podyum.ms(), 1000 - 16);
    EXPECT_LE(podyum.ms(), 1000);
    // Hidden and shown again it goes on; it never stops by itself.
    podyum.hide();
    podyum.show();
    saat.ilerlet(60000);
    EXPECT_GE(podyum.ms(), 61000 - 16);
    const QImage resim = ciz(&podyum, podyum.size(), QColor::fromRgba(tema::kagit));
    EXPECT_EQ(resim.convertToFormat(QImage::Format_ARGB32_Premultiplied), boya(Podyum{g, podyum.ms(), 1}, podyum.size()));
}

}  // namespace

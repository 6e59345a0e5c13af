// Tamdal's drawings, its board painter and its scene painters, drawn from
// hand-made views and jobs: the rules each states, probed on the picture, and
// pictures for a person to look at.

#include "boyayici_yardimci.h"
#include "cekirdek/sahte_tamdal.h"

#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/tamdal/tamdal_cizimleri.h"
#include "tema/tamdal/tamdal_sahneleri.h"
#include "tema/tamdal/tamdal_tahta_boyayici.h"

#include <QPainter>

#include <functional>

namespace {

using Cizim = std::function<void(QPainter&, QPointF, qreal, double)>;

QImage tuval(QSize boyut, const std::function<void(QPainter&)>& cizim)
{
    QImage resim(boyut, QImage::Format_ARGB32_Premultiplied);
    resim.fill(QColor::fromRgba(tema::kagit));
    QPainter p(&resim);
    cizim(p);
    return resim;
}

// A drawing centred in a 200 × 200 picture at size 160.
QImage tek(const Cizim& cizim, double t = 0)
{
    return tuval({200, 200}, [&](QPainter& p) { cizim(p, QPointF(100, 100), 160, t); });
}

int farkliPiksel(const QImage& a, const QImage& b, int pay = 24)
{
    int sayi = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!renkYakin(a.pixel(x, y), b.pixel(x, y), pay))
                ++sayi;
        }
    }
    return sayi;
}

struct AdliCizim {
    const char* ad;
    Cizim cizim;
    bool hareketli;
};

const std::vector<AdliCizim>& cizimler()
{
    static const std::vector<AdliCizim> liste = {
        {"roket", tamdalCizRoket, true},
        {"ucak", tamdalCizUcak, true},
        {"oto", tamdalCizOto, true},
        {"at", tamdalCizAt, true},
        {"kartal", tamdalCizKartal, true},
        {"aslan", tamdalCizAslan, true},
        {"goril", tamdalCizGoril, true},
        {"yilan", tamdalCizYilan, true},
        {"akrep", tamdalCizAkrep, true},
        {"sandik", [](QPainter& p, QPointF m, qreal b, double t) { tamdalCizSandik(p, m, false, b, 1, t); }, true},
        // Scenery stands on its base point, its centre above it.
        {"kaya", [](QPainter& p, QPointF m, qreal b, double) { tamdalCizKaya(p, m + QPointF(0, 0.3 * b), b, 1); }, false},
        {"cali", [](QPainter& p, QPointF m, qreal b, double) { tamdalCizCali(p, m + QPointF(0, 0.25 * b), b, true); }, false},
        {"cimen", [](QPainter& p, QPointF m, qreal b, double) { tamdalCizCimen(p, m + QPointF(0, 0.2 * b), true, b); }, false},
        {"agac", [](QPainter& p, QPointF m, qreal b, double) { tamdalCizAgac(p, m + QPointF(0, 0.5 * b), b, 0); }, false},
        {"cam", [](QPainter& p, QPointF m, qreal b, double) { tamdalCizAgac(p, m + QPointF(0, 0.5 * b), b, 1); }, false},
    };
    return liste;
}

class TamdalCizimTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
};

// Every drawing in one sheet, at rest and a moment later.
TEST_F(TamdalCizimTest, EveryDrawingIsStableAtRestAndMovesOnlyWhereItShould)
{
    const auto& liste = cizimler();
    QImage sayfa(200 * int(liste.size()), 400, QImage::Format_ARGB32_Premultiplied);
    sayfa.fill(QColor::fromRgba(tema::kagit));
    QPainter p(&sayfa);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto& c = liste[i];
        const QImage dinlenme = tek(c.cizim);
        EXPECT_EQ(tek(c.cizim), dinlenme) << c.ad;
        EXPECT_EQ(tek(c.cizim, 0.37), tek(c.cizim, 0.37)) << c.ad;
        const QImage sonra = tek(c.cizim, 0.05);
        if (c.hareketli)
            EXPECT_GT(farkliPiksel(dinlenme, sonra), 20) << c.ad;
        else
            EXPECT_EQ(sonra, dinlenme) << c.ad;
        // Something is drawn, and it stays within its design box (a few tips
        // and the rocket's flame reach a little past it).
        EXPECT_FALSE(bosMu(dinlenme, QRect(40, 40, 120, 120))) << c.ad;
        EXPECT_TRUE(bosMu(dinlenme, QRect(0, 0, 200, 4))) << c.ad;
        EXPECT_TRUE(bosMu(dinlenme, QRect(0, 196, 200, 4))) << c.ad;
        p.drawImage(QPoint(200 * int(i), 0), dinlenme);
        p.drawImage(QPoint(200 * int(i), 200), tek(c.cizim, 0.05));
    }
    p.end();
    kaydet(sayfa, QStringLiteral("tamdal_cizimler"));
}

TEST_F(TamdalCizimTest, AnIndexOutsideTheListsDrawsTheLastVehicleOrAnimal)
{
    const auto arac = [](int i) { return [i](QPainter& p, QPointF m, qreal b, double t) { tamdalCizArac(p, i, m, b, t); }; };
    const auto hayvan = [](int i) { return [i](QPainter& p, QPointF m, qreal b, double t) { tamdalCizHayvan(p, i, m, b, t); }; };
    for (int i : {3, 4, -1})
        EXPECT_EQ(tek(arac(i), 0.2), tek(tamdalCizAt, 0.2)) << i;
    for (int i : {4, 5, -1})
        EXPECT_EQ(tek(hayvan(i), 0.2), tek(tamdalCizAkrep, 0.2)) << i;
    EXPECT_EQ(tek(arac(0), 0.2), tek(tamdalCizRoket, 0.2));
    EXPECT_EQ(tek(hayvan(0), 0.2), tek(tamdalCizKartal, 0.2));
}

TEST_F(TamdalCizimTest, AMirroredCanvasTurnsAVehicleAround)
{
    for (int arac = 0; arac < 4; ++arac) {
        const QImage duz = tuval({200, 200}, [&](QPainter& p) { tamdalCizArac(p, arac, {100, 100}, 160, 0.3); });
        const QImage ayna = tuval({200, 200}, [&](QPainter& p) {
            p.translate(200, 0);
            p.scale(-1, 1);
            tamdalCizArac(p, arac, {100, 100}, 160, 0.3);
        });
        EXPECT_LT(farkliPiksel(duz.mirrored(true, false), ayna), 40) << arac;
        EXPECT_GT(farkliPiksel(duz, ayna), 200) << arac;
    }
}

TEST_F(TamdalCizimTest, AChestOpensPastAlmostHalfAndAHalfOneHasNoLidNorRays)
{
    constexpr QRgb isin = 0xFFFFF176;
    constexpr QRgb para = 0xFFFFD54F;
    const auto sandik = [](bool yari, double acilma) {
        return tuval({200, 200}, [&](QPainter& p) { tamdalCizSandik(p, {100, 110}, yari, 160, acilma, 0.4); });
    };
    const QImage kapali = sandik(false, 0.45);
    EXPECT_EQ(renkSay(kapali, kapali.rect(), para, 6), 0);
    EXPECT_EQ(renkSay(kapali, kapali.rect(), isin, 6), 0);
    EXPECT_NE(sandik(false, 0.45), sandik(false, 0));  // the lid has risen a little
    const QImage dolu = sandik(false, 1);
    const QImage yarim = sandik(true, 1);
    EXPECT_GT(renkSay(dolu, dolu.rect(), isin, 6), 100);
    EXPECT_EQ(renkSay(yarim, yarim.rect(), isin, 6), 0);
    EXPECT_GT(renkSay(yarim, yarim.rect(), para, 6), 50);
    EXPECT_LT(renkSay(yarim, yarim.rect(), para, 6), renkSay(dolu, dolu.rect(), para, 6));
    // The raised lid stands above the heap only in the full chest.
    EXPECT_TRUE(bosMu(yarim, QRect(40, 30, 120, 10)));
    EXPECT_FALSE(bosMu(dolu, QRect(40, 50, 120, 10)));
}

TEST_F(TamdalCizimTest, TheBrokenFloorShowsItsHoleBetweenThePlanks)
{
    const QRectF alan(20, 20, 160, 160);
    const QImage resim = tuval({200, 200}, [&](QPainter& p) { tamdalCizTahtaZemin(p, alan); });
    kaydet(resim, QStringLiteral("tamdal_cizim_zemin"));
    EXPECT_TRUE(renkYakin(resim.pixel(100, 100), 0xFF1A0F05, 4));
    EXPECT_GT(renkSay(resim, QRect(20, 20, 160, 160), 0xFFB07A3C, 4), 300);
    EXPECT_GT(renkSay(resim, QRect(20, 20, 160, 160), 0xFFC08848, 4), 300);
    // Nothing leaves the rectangle but its outline.
    EXPECT_TRUE(bosMu(resim, QRect(0, 0, 200, 17)));
    EXPECT_TRUE(bosMu(resim, QRect(0, 184, 200, 16)));
}

// --- the board painter ---

class TamdalTahtaBoyayiciTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
    SanalSaat saat;
};

TEST_F(TamdalTahtaBoyayiciTest, PathPositionsSnakeUpToTheDoor)
{
    struct Durum {
        int k;
        TamdalHucre hucre;
    };
    for (const auto& d : {Durum{-3, {0, 0}}, Durum{0, {0, 0}}, Durum{1, {0, 1}}, Durum{10, {0, 10}},
                          Durum{11, {1, 10}}, Durum{20, {1, 1}}, Durum{21, {2, 1}}, Durum{35, {3, 6}},
                          Durum{60, {5, 1}}, Durum{61, {5, 0}}, Durum{99, {5, 0}}}) {
        EXPECT_EQ(tamdalKareHucre(d.k), d.hucre) << d.k;
    }
    EXPECT_EQ(tamdalKapiHucre(), (TamdalHucre{5, 0}));
}

TEST_F(TamdalTahtaBoyayiciTest, TheGridIsCentredAndLimitedByTheShorterFit)
{
    struct Durum {
        QSizeF alan;
        qreal hucre;
        QPointF kose;
    };
    for (const auto& d : {Durum{{1160, 750}, 100, {30, 75}}, Durum{{3000, 300}, 40, {1280, 30}},
                          Durum{{580, 2000}, 50, {15, 850}}}) {
        const auto iz = TamdalTahtaBoyayici::izgara(d.alan);
        EXPECT_DOUBLE_EQ(iz.hucre, d.hucre) << d.alan.width();
        EXPECT_DOUBLE_EQ(iz.kose.x(), d.kose.x()) << d.alan.width();
        EXPECT_DOUBLE_EQ(iz.kose.y(), d.kose.y()) << d.alan.width();
    }
    const auto iz = TamdalTahtaBoyayici::izgara({1160, 750});
    EXPECT_EQ(iz.merkez(0), QPointF(80, 625));
    EXPECT_EQ(iz.merkez(1.5), QPointF(230, 625));
    EXPECT_EQ(iz.merkez(61.6), iz.merkez(61));
    EXPECT_EQ(iz.merkez(-4), iz.merkez(0));
}

// The board painted at other sizes and scales in turn (a device and the TV's
// copy) gives the same picture for the same inputs every time.
TEST_F(TamdalTahtaBoyayiciTest, TheSamePictureForTheSameInputsAtAnySizeInTurn)
{
    SahteTamdal g(2);
    const TamdalTahtaBoyayici b{.g = g, .konum = {4, 12}};
    const QImage kucuk = boya(b, QSize(600, 900));
    const QImage buyuk = boya(b, QSize(1280, 720));
    const auto tv = [&] {
        QImage resim(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        resim.fill(Qt::white);
        QPainter p(&resim);
        p.scale(1.5, 1.5);
        b.ciz(p, QSizeF(1280, 720));
        return resim;
    };
    const QImage iki = tv();
    for (int tur = 0; tur < 3; ++tur) {
        EXPECT_EQ(boya(b, QSize(600, 900)), kucuk);
        EXPECT_EQ(boya(b, QSize(1280, 720)), buyuk);
        EXPECT_EQ(tv(), iki);
        EXPECT_EQ(boya(b, QSize(1000, 560)), boya(b, QSize(1000, 560)));
    }
    // The scaled copy is drawn at its own resolution, not blown up: its
    // trees' outlines stay as sharp as on the device.
    const auto keskin = [](const QImage& r) {
        int sayi = 0;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x)
                sayi += renkYakin(r.pixel(x, y), tema::murekkep, 10) ? 1 : 0;
        }
        return double(sayi) / (r.width() * r.height());
    };
    EXPECT_GT(keskin(iki), 0.6 * keskin(buyuk));
}

TEST_F(TamdalTahtaBoyayiciTest, TokensOnOneSquareStandSideBySideInAZigzag)
{
    SahteTamdal g(4);
    const auto iz = TamdalTahtaBoyayici::izgara({1160, 750});
    const TamdalTahtaBoyayici b{.g = g, .konum = {5, 5, 5, 9}};
    const auto figurler = b._figurler(iz);
    ASSERT_EQ(figurler.size(), 4u);
    std::map<int, TamdalTahtaBoyayici::Figur> koltukla;
    for (const auto& f : figurler)
        koltukla.emplace(f.koltuk, f);
    const QPointF m = iz.kareMerkezi(5);
    EXPECT_EQ(koltukla.at(0).ayak, m + QPointF(-24, 34));
    EXPECT_EQ(koltukla.at(1).ayak, m + QPointF(0, 34 - 14));
    EXPECT_EQ(koltukla.at(2).ayak, m + QPointF(24, 34));
    EXPECT_EQ(koltukla.at(3).ayak, iz.kareMerkezi(9) + QPointF(0, 34));
    // Higher feet first; on a level, the later in its square first.
    EXPECT_EQ(figurler[0].koltuk, 1);
    EXPECT_EQ(figurler[1].koltuk, 2);
    EXPECT_EQ(figurler[2].koltuk, 0);
}

// A seat whose avatar is a preset picture is a disc in its colour, the index
// taken modulo 6 (never negative).
TEST_F(TamdalTahtaBoyayiciTest, APresetAvatarIsADiscInThePlayersColour)
{
    struct Durum {
        int renk;
        QRgb beklenen;
    };
    for (const auto& d : {Durum{2, oyuncuRenkleri[2]}, Durum{-1, oyuncuRenkleri[5]}, Durum{-6, oyuncuRenkleri[0]},
                          Durum{7, oyuncuRenkleri[1]}}) {
        SahteTamdal g(1);
        g.oyuncuListesi[0]->renk = d.renk;
        const TamdalTahtaBoyayici b{.g = g, .konum = {12}};
        const QImage resim = boya(b, QSize(1160, 750));
        const auto iz = TamdalTahtaBoyayici::izgara({1160, 750});
        const QPointF ayak = iz.kareMerkezi(12) + QPointF(0, 34);
        const QPoint disk = (ayak - QPointF(0, 0.5 * 115)).toPoint();
        EXPECT_TRUE(renkYakin(resim.pixel(disk), d.beklenen, 2)) << d.renk;
    }
}

TEST_F(TamdalTahtaBoyayiciTest, RevealedCellsDoorAndFinishersShowOnTheBoard)
{
    SahteTamdal g(5);
    figurVer(g.oyuncuListesi, saat);
    const QSize alan(1160, 750);
    const auto iz = TamdalTahtaBoyayici::izgara(QSizeF(alan));
    std::vector<int> tuzak(tamdalHucreSayisi, 0);
    std::vector<bool> sandik(tamdalHucreSayisi, false);
    std::vector<int> deger(tamdalHucreSayisi, 0);
    tuzak[7] = 2;             // the lion
    tuzak[14] = tamdalCukur;  // the pit
    sandik[23] = true;
    deger[23] = 10;
    sandik[24] = true;
    deger[24] = 20;
    g.tekmeler = 3;
    const auto kareIci = [&](int k) {
        const TamdalHucre h = tamdalKareHucre(k);
        return iz.kare(h.sutun, h.satir).adjusted(12, 12, -12, -12).toRect();
    };
    const auto ciz = [&](const std::vector<double>& konum) {
        return boya(TamdalTahtaBoyayici{.g = g, .konum = konum, .tuzak = tuzak, .sandikAcik = sandik, .sandikDeger = deger},
                    alan);
    };
    const QImage resim = ciz({3, 30, 40, 50, 58});
    kaydet(resim, QStringLiteral("tamdal_tahta_acilmis_hucreler"));
    EXPECT_GT(renkSay(resim, kareIci(7), 0xFFFFC9C9, 3), 200);
    EXPECT_GT(renkSay(resim, kareIci(14), 0xFF1A0F05, 3), 200);
    EXPECT_EQ(renkSay(resim, kareIci(14), 0xFFFFE19A, 3), 0);
    // The half-full chest shows no rays, the full one does.
    EXPECT_EQ(renkSay(resim, kareIci(23), 0xFFFFF176, 8), 0);
    EXPECT_GT(renkSay(resim, kareIci(24), 0xFFFFF176, 8), 5);
    // A closed door: its dark leaf; an open one: a narrow light leaf.
    const TamdalHucre kh = tamdalKapiHucre();
    const QRect kapi = iz.kare(kh.sutun, kh.satir).adjusted(0, -30, 0, 0).toRect();
    EXPECT_GT(renkSay(resim, kapi, 0xFFB4651A, 3), 1500);
    g.acik = true;
    const QImage acik = ciz({3, 30, 40, 50, 58});
    EXPECT_EQ(renkSay(acik, kapi, 0xFFB4651A, 3), 0);
    EXPECT_GT(renkSay(acik, kapi, 0xFFFFE08A, 3), 300);

    // Four through the door: the list in the top right corner grows (drawn
    // on a tall area, whose top holds only meadow), and a token that walked
    // into the door is no longer drawn.
    for (int i = 0; i < 4; ++i) {
        g.gectiler[std::size_t(i)] = true;
        g.siralar[std::size_t(i)] = 4 - i;
    }
    const QSize uzun(1160, 1500);
    const QRect dorduncu(1160 - 110, 12 + 16 * 3 - 6, 100, 12);
    const QImage bitti = ciz({61.6, 61.6, 61.6, 61.0, 58});
    kaydet(bitti, QStringLiteral("tamdal_tahta_dort_gecen"));
    EXPECT_NE(bitti.copy(kapi.adjusted(-20, -120, 60, 60)), ciz({61.6, 61.6, 61.6, 61.6, 58}).copy(kapi.adjusted(-20, -120, 60, 60)));
    const auto liste = [&] {
        return boya(TamdalTahtaBoyayici{.g = g, .konum = {61.6, 61.6, 61.6, 61.6, 58}}, uzun);
    };
    EXPECT_FALSE(bosMu(liste(), dorduncu, 0xFFCDE9B8));
    g.gectiler[3] = false;
    EXPECT_TRUE(bosMu(liste(), dorduncu, 0xFFCDE9B8));
}

// --- the scene painters ---

TamdalIs is(int tip, int hedef, int a, int b)
{
    return TamdalIs{.tip = tip, .kim = 0, .hedef = hedef, .a = a, .b = b, .ad = QStringLiteral("Ali"),
                    .hedefAd = tip == TamdalOlay::tekme ? QStringLiteral("Ece") : QString(), .avatar = 1,
                    .hedefAvatar = tip == TamdalOlay::tekme ? 2 : 0};
}

TEST(TamdalAltYazi, CaptionsFollowTheScene)
{
    struct Durum {
        TamdalIs is;
        int ms;
        const char* yazi;
    };
    using O = TamdalOlay;
    for (const auto& d : {
             Durum{is(O::tekme, 1, 9, 5), 1699, "Ali tekme atıyor…"},
             Durum{is(O::tekme, 1, 9, 5), 1700, "Ali, Ece oyuncusunu düşürdü!"},
             Durum{is(O::aracla, 1, 12, 20), 0, "Ali, Uçak ile 8 kare ilerliyor!"},
             Durum{is(O::aracla, 9, 12, 16), 0, "Ali, At ile 4 kare ilerliyor!"},
             Durum{is(O::hayvanTuzagi, 1, 30, 22), 999, "Ali ilerliyor…"},
             Durum{is(O::hayvanTuzagi, 1, 30, 22), 1000, "⚠ Aslan!"},
             Durum{is(O::hayvanTuzagi, -4, 30, 20), 2800, "Ali, Kartal tuzağına düştü! 10 kare geri."},
             Durum{is(O::cukur, -1, 14, 14), 1699, "Ali ilerliyor…"},
             Durum{is(O::cukur, -1, 14, 14), 1700, "Ali gizli çukura düştü! Bu turda ilerleyemez."},
             Durum{is(O::hazine, -1, 23, 10), 1199, "Ali bir şey buldu…"},
             Durum{is(O::hazine, -1, 23, 10), 1200, "Ali hazine sandığını buldu! +10 altın (yarım hazine)"},
             Durum{is(O::hazine, -1, 23, 19), 1200, "Ali hazine sandığını buldu! +19 altın (yarım hazine)"},
             Durum{is(O::hazine, -1, 23, 20), 1200, "Ali hazine sandığını buldu! +20 altın"},
             Durum{is(O::kura, 3, 4, 7), 1499, "Ali kura çekiyor…"},
             Durum{is(O::kura, 3, 4, 7), 1500, "Ali kura çekti: 3!"},
             Durum{is(O::tirmanma, -1, 4, 5), 0, ""},
         }) {
        EXPECT_EQ(tamdalAltYazi(d.is, d.ms), QString::fromUtf8(d.yazi)) << d.is.tip << " " << d.ms;
    }
}

class TamdalSahneTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
    SanalSaat saat;
};

QImage sahne(const TamdalIs& j, int ms, QSize boyut = {544, 220})
{
    return boya(TamdalSahneBoyayici{.is = j, .ms = ms}, boyut);
}

// Every kind at six moments in one strip, framed as the board shows it.
TEST_F(TamdalSahneTest, EachKindPlaysItsScene)
{
    const auto kodlar = figurKodlari(saat, 2);
    struct Tur {
        const char* ad;
        TamdalIs is;
    };
    using O = TamdalOlay;
    for (Tur t : {Tur{"tekme", is(O::tekme, 1, 9, 5)}, Tur{"arac", is(O::aracla, 0, 10, 20)},
                  Tur{"hayvan", is(O::hayvanTuzagi, 1, 30, 22)}, Tur{"cukur", is(O::cukur, -1, 14, 14)},
                  Tur{"hazine", is(O::hazine, -1, 23, 20)}, Tur{"kura", is(O::kura, 6, 4, 10)}}) {
        t.is.avatar = kodlar[0];
        t.is.hedefAvatar = kodlar[1];
        const int sure = tamdalSahneSuresi(t.is.tip);
        ASSERT_GT(sure, 0) << t.ad;
        QImage serit(3 * 560, 2 * 280, QImage::Format_ARGB32_Premultiplied);
        serit.fill(QColor::fromRgba(tema::kagit));
        QPainter p(&serit);
        for (int i = 0; i < 6; ++i) {
            const int ms = sure * i / 5;
            p.save();
            p.translate(8 + 560 * (i % 3), 5 + 280 * (i / 3));
            TamdalSahneCercevesi{.is = t.is, .ms = ms}.ciz(p, QSizeF(544, 270));
            p.restore();
        }
        p.end();
        kaydet(serit, QStringLiteral("tamdal_sahne_%1").arg(QString::fromLatin1(t.ad)));
        // The stage moves, and the same moment always gives the same picture.
        EXPECT_NE(sahne(t.is, sure / 4), sahne(t.is, sure / 2)) << t.ad;
        EXPECT_EQ(sahne(t.is, sure / 3), sahne(t.is, sure / 3)) << t.ad;
    }
}

TEST_F(TamdalSahneTest, TheEagleHoversWhileTheOtherAnimalsStand)
{
    // At 3000 ms the animal stands at 0.42 of the width: the eagle's lowest
    // point is well above the ground, a gorilla's feet reach down to it.
    const QSize boyut(544, 220);
    const qreal g = 0.9 * boyut.height();
    const auto enAlt = [&](const QImage& resim) {
        const QRect bolge(int(0.42 * 544) - 60, 0, 120, int(g) - 4);
        for (int y = bolge.bottom(); y >= 0; --y) {
            for (int x = bolge.left(); x <= bolge.right(); ++x) {
                if (!renkYakin(resim.pixel(x, y), 0xFFEAF4FB, 2))
                    return y;
            }
        }
        return -1;
    };
    const int kartal = enAlt(sahne(is(TamdalOlay::hayvanTuzagi, 0, 30, 20), 3000));
    const int goril = enAlt(sahne(is(TamdalOlay::hayvanTuzagi, 2, 30, 24), 3000));
    EXPECT_LT(kartal, g - 20);
    EXPECT_GT(goril, g - 16);
}

TEST_F(TamdalSahneTest, RidesClimbOrBounceByTheirVehicle)
{
    const QSize boyut(544, 220);
    // The vehicles' pictures move apart from the rider's: compare a frame
    // with the one a few ms later at the top of the stage.
    const auto ustBos = [&](int arac, int ms) {
        return bosMu(sahne(is(TamdalOlay::aracla, arac, 10, 20), ms, boyut), QRect(0, 0, 544, 40), 0xFFEAF4FB);
    };
    // Before 1800 ms the rocket is low; it then climbs and tilts up.
    EXPECT_TRUE(ustBos(0, 1700));
    EXPECT_FALSE(ustBos(0, 3000));
    EXPECT_TRUE(ustBos(2, 3000));
    // The car and the horse raise dust behind them once they leave.
    const QRect arkasi(0, int(0.9 * 220 - 0.2 * 220), 140, int(0.2 * 220) - 4);
    for (int arac : {2, 3}) {
        EXPECT_TRUE(bosMu(sahne(is(TamdalOlay::aracla, arac, 10, 20), 1250, boyut), arkasi, 0xFFEAF4FB)) << arac;
        EXPECT_FALSE(bosMu(sahne(is(TamdalOlay::aracla, arac, 10, 20), 1700, boyut), arkasi, 0xFFEAF4FB)) << arac;
    }
}

TEST_F(TamdalSahneTest, ADrawOfMoreThanFourMakesThePlayerCheer)
{
    const auto kodlar = figurKodlari(saat, 1);
    const auto kura = [&](int n, int ms) {
        TamdalIs j = is(TamdalOlay::kura, n, 4, 4 + n);
        j.avatar = kodlar[0];
        return sahne(j, ms).copy(0, 0, 272, 220);  // the player's half
    };
    EXPECT_NE(kura(7, 1800), kura(3, 1800));
    EXPECT_EQ(kura(7, 1400), kura(3, 1400));
    // A preset picture is a grey circle where the figure would stand.
    const QImage gri = sahne(is(TamdalOlay::kura, 3, 4, 7), 0);
    EXPECT_TRUE(renkYakin(gri.pixel(int(0.26 * 544), int(0.9 * 220 - 0.25 * 220)), 0xFF9E9E9E, 2));
}

}  // namespace

// The race and piece boards drawn from real engine states: bots play each
// game to a middle and an end position with the players' own figures, and
// the board is painted at olcek 1 (the device's area) and at olcek 2 in a
// 1920 × 1080 TV page, the last move half animated as well. The pictures go to
// the screenshot folder for a person to look at; probes check what matters,
// and the same inputs always give the same bytes.

#include "boyayici_yardimci.h"

#include "cekirdek/motor_surucusu.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/boyayicilar/tas_boyayicilari.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using tahta_boyayicilari::koltukRengi;

class GercekTasTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
    SanalSaat saat;
};

constexpr QSize kareAlan(560, 560);

// Bot seats with figures of their own.
OyuncuListesi figurluBotlar(SanalSaat& saat, int n)
{
    auto oyuncular = testOyunculari(std::vector<bool>(std::size_t(n), true));
    figurVer(oyuncular, saat);
    return oyuncular;
}

// The plate under a figure carries the seat's colour on both sides of its legs.
void plakaRengi(const QImage& resim, QPointF ayak, qreal yariEn, QColor renk, const std::string& ne)
{
    for (qreal yon : {-1.0, 1.0}) {
        const QPoint n = (ayak + QPointF(yon * 0.75 * yariEn, 0)).toPoint();
        EXPECT_TRUE(renkYakin(resim.pixel(n), renk.rgba(), 6)) << ne << " at " << n.x() << "," << n.y();
    }
}

// The goose game: a middle move caught at half its walk, then the end.
TEST_F(GercekTasTest, KazOyunu)
{
    const OyuncuListesi oyuncular = figurluBotlar(saat, 4);
    const QSize alan(720, 640);
    // A move of plain steps only and an even count: at anim 0.5 the figure
    // stands exactly on the middle square of its path. (A first throw of 9
    // can win at once along the geese; then the next game is watched.)
    std::unique_ptr<ZarYarisiMotoru> motor;
    std::unique_ptr<OncekiTahta<ZarYarisiMotoru>> izci;
    int koltuk = -1;
    ZarYarisiBoyayici::Yol yol;
    const auto istenen = [&] {
        if (izci->degisen().size() != 1)
            return false;
        koltuk = *izci->degisen().begin();
        const int bas = izci->once[std::size_t(koltuk)];
        yol = ZarYarisiBoyayici::yol(motor->tur(), bas, izci->simdi[std::size_t(koltuk)], motor->zar());
        return bas > 0 && ZarYarisiBoyayici::agirlik(yol) % 2 == 0
            && std::none_of(yol.begin(), yol.end(), [](const auto& a) { return a.atlama; });
    };
    for (int oyun = 0; oyun < 10 && !(motor && istenen()); ++oyun) {
        izci.reset();
        motor = std::make_unique<ZarYarisiMotoru>(AyarHaritasi{{QStringLiteral("bot"), 1}}, oyuncular,
                                                  QStringLiteral("kaz"));
        izci = std::make_unique<OncekiTahta<ZarYarisiMotoru>>(*motor, [](const ZarYarisiMotoru& x) { return x.konum(); });
        kosulaKadar(saat, [&] { return motor->bitti() || istenen(); });
    }
    ASSERT_TRUE(istenen());
    ZarYarisiMotoru& m = *motor;
    const ZarYarisiBoyayici cihaz{.gorunum = m, .onceki = izci->once, .anim = 0.5};
    const ZarYarisiBoyayici tv{.gorunum = m, .onceki = izci->once, .anim = 0.5, .olcek = 2};
    const QImage yarida = ikiOlcekte(QStringLiteral("kaz_yarida"), cihaz, tv, alan);
    const int orta = yol[std::size_t(ZarYarisiBoyayici::agirlik(yol) / 2)].kare;
    // The middle square by hand: h = 80, row r from the bottom, odd rows
    // right to left, 7 rows.
    const qreal h = 80;
    const int r = (orta - 1) / 9;
    const int c = r % 2 ? 8 - (orta - 1) % 9 : (orta - 1) % 9;
    const QPointF merkez(c * h + h / 2, (6 - r) * h + h / 2);
    const auto taslar = cihaz._taslar(QSizeF(alan));
    ASSERT_EQ(taslar.back().koltuk, koltuk) << "the moving piece is drawn last";
    EXPECT_NEAR(taslar.back().yer.x(), merkez.x(), 1e-9);
    EXPECT_NEAR(taslar.back().yer.y(), merkez.y(), 1e-9);
    EXPECT_NEAR(*taslar.back().faz, ZarYarisiBoyayici::agirlik(yol) * 0.5 * std::numbers::pi, 1e-9);
    plakaRengi(yarida, merkez + QPointF(0, 0.3 * h), 0.28 * h, koltukRengi(m, koltuk), "walking figure");
    ikiOlcekte(QStringLiteral("kaz_orta"), ZarYarisiBoyayici{.gorunum = m}, ZarYarisiBoyayici{.gorunum = m, .olcek = 2},
               alan);

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("kaz_son"), ZarYarisiBoyayici{.gorunum = m},
               ZarYarisiBoyayici{.gorunum = m, .olcek = 2}, alan);
}

TEST_F(GercekTasTest, YilanMerdiven)
{
    ZarYarisiMotoru m({{QStringLiteral("bot"), 1}}, figurluBotlar(saat, 3), QStringLiteral("yilan_merdiven"));
    OncekiTahta<ZarYarisiMotoru> izci(m, [](const ZarYarisiMotoru& x) { return x.konum(); });
    const QSize alan(600, 660);
    // A move that ends down a snake: the figure slides along its wave.
    ASSERT_TRUE(kosulaKadar(saat, [&] {
        if (izci.degisen().size() != 1)
            return false;
        const int s = *izci.degisen().begin();
        const auto y = ZarYarisiBoyayici::yol(m.tur(), izci.once[std::size_t(s)], izci.simdi[std::size_t(s)], m.zar());
        return y.size() > 2 && y.back().atlama && y.back().kare < y[y.size() - 2].kare;
    }));
    for (double anim : {0.0, 0.5, 0.9}) {
        ikiOlcekte(QStringLiteral("yilan_%1").arg(int(anim * 10)),
                   ZarYarisiBoyayici{.gorunum = m, .onceki = izci.once, .anim = anim},
                   ZarYarisiBoyayici{.gorunum = m, .onceki = izci.once, .anim = anim, .olcek = 2}, alan);
    }
    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("yilan_son"), ZarYarisiBoyayici{.gorunum = m},
               ZarYarisiBoyayici{.gorunum = m, .olcek = 2}, alan);
}

TEST_F(GercekTasTest, Ludo)
{
    LudoMotoru m({{QStringLiteral("bot"), 1}}, figurluBotlar(saat, 4));
    OncekiTahta<LudoMotoru> izci(m, [](const LudoMotoru& x) {
        std::vector<int> duz;
        for (const auto& p : x.piyon())
            duz.insert(duz.end(), p.begin(), p.end());
        return duz;
    });
    const auto sahada = [&] {
        int n = 0;
        for (const auto& p : m.piyon())
            n += int(std::count_if(p.begin(), p.end(), [](int k) { return k >= 0; }));
        return n;
    };
    // Thrown with two or more pawns to choose from, seen from that seat.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return sahada() >= 6 && m.zarAtildi() && m.hareketli().size() >= 2; }));
    m.yerelKoltuk = m.sira();
    const QImage orta = ikiOlcekte(QStringLiteral("ludo_orta"), LudoBoyayici{.gorunum = m},
                                   LudoBoyayici{.gorunum = m, .olcek = 2}, kareAlan);
    const qreal u = 40;
    const LudoBoyayici b{.gorunum = m};
    for (int k : m.hareketli()) {
        const auto hedef = b._hedef(k);
        ASSERT_TRUE(hedef);
        // The "▼" from the fallback font, in ink, on its marker.
        const QPoint m0 = (*hedef * u).toPoint();
        EXPECT_GT(renkSay(orta, QRect(m0 - QPoint(6, 6), QSize(12, 12)), tema::murekkep, 40), 10) << k;
    }
    // The grey "★" on the safe squares (absolute 8 lies in cell (0, 8)).
    EXPECT_GT(renkSay(orta, QRect(8 * 40 + 8, 8, 24, 24), 0xFF7A7366, 30), 20);
    m.yerelKoltuk.reset();

    ASSERT_TRUE(kosulaKadar(saat, [&] { return izci.degisen().size() >= 1 && !m.zarAtildi() && sahada() >= 8; }));
    ikiOlcekte(QStringLiteral("ludo_yarida"), LudoBoyayici{.onceki = izci.once, .anim = 0.5, .gorunum = m},
               LudoBoyayici{.onceki = izci.once, .anim = 0.5, .gorunum = m, .olcek = 2}, kareAlan);

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    const QImage son = ikiOlcekte(QStringLiteral("ludo_son"), LudoBoyayici{.gorunum = m},
                                  LudoBoyayici{.gorunum = m, .olcek = 2}, kareAlan);
    // The winner's finished pawns carry the green "✓".
    const int kazanan = m.siralama().front();
    const auto kose = b._kose(kazanan);
    ASSERT_TRUE(kose);
    const QPointF bitis = *LudoBoyayici::_konumP(*kose, 0, ludoHedef) * u;
    EXPECT_GT(renkSay(son, QRect(bitis.toPoint() + QPoint(-10, -60), QSize(60, 50)), 0xFF2FA85A, 30), 15);
}

TEST_F(GercekTasTest, Dama)
{
    DamaMotoru m({{QStringLiteral("bot"), 1}}, figurluBotlar(saat, 2));
    OncekiTahta<DamaMotoru> izci(m);
    // A man's plain step straight ahead: at anim 0.5 its figure stands on the
    // line between the two cells.
    ASSERT_TRUE(kosulaKadar(saat, [&] {
        return !m.carkAktif() && izci.degisim >= 10 && m.sonBas() >= 0 && std::abs(m.sonSon() - m.sonBas()) == 8
            && m.tahta()[std::size_t(m.sonSon())] < 2;
    }));
    const int bas = m.sonBas(), son = m.sonSon();
    const DamaBoyayici cihaz{.gorunum = m, .onceki = izci.once, .anim = 0.5};
    const QImage yarida = ikiOlcekte(QStringLiteral("dama_yarida"), cihaz,
                                     DamaBoyayici{.gorunum = m, .olcek = 2, .onceki = izci.once, .anim = 0.5}, kareAlan);
    const qreal c = 70;
    const QPointF yarisi((bas % 8) * c + c / 2, (bas / 8 + son / 8 + 1) * c / 2);
    plakaRengi(yarida, yarisi + QPointF(0, 0.42 * c), 0.4 * c, koltukRengi(m, m.tahta()[std::size_t(son)] % 2),
               "walking man");
    // Seen from the seat to move: its movable pieces ringed in amber.
    m.yerelKoltuk = m.sira();
    ikiOlcekte(QStringLiteral("dama_orta"), DamaBoyayici{.gorunum = m}, DamaBoyayici{.gorunum = m, .olcek = 2},
               kareAlan);
    m.yerelKoltuk.reset();

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("dama_son_nabiz"), DamaBoyayici{.gorunum = m, .bitisMs = 278},
               DamaBoyayici{.gorunum = m, .olcek = 2, .bitisMs = 278}, kareAlan);
    ikiOlcekte(QStringLiteral("dama_son"), DamaBoyayici{.gorunum = m, .bitisMs = bitisDinlenme},
               DamaBoyayici{.gorunum = m, .olcek = 2, .bitisMs = bitisDinlenme}, kareAlan);
}

TEST_F(GercekTasTest, Satranc)
{
    auto oyuncular = testOyunculari({true, true});
    SatrancMotoru m({{QStringLiteral("bot"), 0}}, oyuncular);
    OncekiTahta<SatrancMotoru> izci(m);
    // A check during play glows at 0.5 under the king.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && m.sahKare() >= 0 && !m.bitti(); }));
    const qreal c = 70;
    const auto acikMi = [](int d) { return d % 2 == (d / 8) % 2; };
    const QImage sah = ikiOlcekte(QStringLiteral("satranc_sah"), SatrancBoyayici{.gorunum = m},
                                  SatrancBoyayici{.gorunum = m, .olcek = 2}, kareAlan);
    const int k = m.sahKare();
    const QPoint parilti = QPointF((k % 8) * c + c / 2 - 0.38 * c, (k / 8) * c + c / 2).toPoint();
    EXPECT_TRUE(renkYakin(sah.pixel(parilti), karisim(0xFFE74C3C, acikMi(k) ? 0xFFF3E6C4 : 0xFFD3B07A, 0.5), 4));

    // Turned: the game's square q is drawn at 63 - q, square 0 at the bottom right.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return izci.degisim >= 16; }));
    const SatrancBoyayici ters{.gorunum = m, .siyahAltta = true};
    const QImage donuk = ikiOlcekte(QStringLiteral("satranc_ters"), ters,
                                    SatrancBoyayici{.gorunum = m, .olcek = 2, .siyahAltta = true}, kareAlan);
    const QImage duz = boya(SatrancBoyayici{.gorunum = m}, kareAlan);
    for (int q : {0, 7, 56, 63, 12, 51}) {
        const int v = m.tahta()[std::size_t(q)];
        if (v < 0)
            continue;
        const QRgb renk = koltukRengi(m, v % 2 == 0 ? m.beyaz() : 1 - m.beyaz()).rgba();
        const auto govde = [c](int d) { return QPointF((d % 8) * c + c / 2, (d / 8) * c + c / 2 + 0.2 * c).toPoint(); };
        EXPECT_TRUE(renkYakin(donuk.pixel(govde(63 - q)), renk, 4)) << q;
        EXPECT_TRUE(renkYakin(duz.pixel(govde(q)), renk, 4)) << q;
    }
    EXPECT_EQ(ters.hucreBul({1, 1}, QSizeF(kareAlan)), 63);
    ikiOlcekte(QStringLiteral("satranc_yarida"), SatrancBoyayici{.gorunum = m, .onceki = izci.once, .anim = 0.5},
               SatrancBoyayici{.gorunum = m, .olcek = 2, .onceki = izci.once, .anim = 0.5}, kareAlan);

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("satranc_son"), SatrancBoyayici{.gorunum = m, .bitisMs = bitisDinlenme},
               SatrancBoyayici{.gorunum = m, .olcek = 2, .bitisMs = bitisDinlenme}, kareAlan);
}

// A strong bot against a weak one until a mate: the glow pulses, the
// winner's king gets the halo and the mated king falls.
TEST_F(GercekTasTest, SatrancMat)
{
    std::unique_ptr<SatrancMotoru> m;
    for (int oyun = 0; oyun < 12 && !(m && m->bitti() && m->sahKare() >= 0); ++oyun) {
        m = std::make_unique<SatrancMotoru>(AyarHaritasi{{QStringLiteral("bot"), 1}}, testOyunculari({true, true}));
        seviyeleriDagit(*m, std::array{2, 0});
        ASSERT_TRUE(sonunaKadarOyna(saat, *m));
    }
    ASSERT_TRUE(m->sahKare() >= 0) << "no game of the bots ended in mate";
    const qreal c = 70;
    const int k = m->sahKare();
    const int kazanan = int(std::find(m->tahta().begin(), m->tahta().end(), m->tahta()[std::size_t(k)] ^ 1) - m->tahta().begin());
    for (int ms : {278, 1200, bitisDinlenme}) {
        const QImage resim = ikiOlcekte(
            QStringLiteral("satranc_mat_%1").arg(ms == bitisDinlenme ? QStringLiteral("dinlenme") : QString::number(ms)),
            SatrancBoyayici{.gorunum = *m, .bitisMs = ms}, SatrancBoyayici{.gorunum = *m, .olcek = 2, .bitisMs = ms},
            kareAlan);
        // The winner's halo, at the top of its pulse at 278 ms only.
        const QPoint hale = QPointF((kazanan % 8) * c + c / 2 - 0.46 * c, (kazanan / 8) * c + c / 2).toPoint();
        EXPECT_EQ(renkYakin(resim.pixel(hale), 0xFFE0A100, 40), ms == 278) << ms;
    }
}

TEST_F(GercekTasTest, Degirmen)
{
    DegirmenMotoru m({{QStringLiteral("bot"), 1}}, figurluBotlar(saat, 2));
    OncekiTahta<DegirmenMotoru> izci(m);
    // Placing: the player to move sees the free points in its colour.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && izci.degisim >= 7 && !m.almali(); }));
    m.yerelKoltuk = m.sira();
    const QImage yerlestirme = ikiOlcekte(QStringLiteral("degirmen_orta"), DegirmenBoyayici{.gorunum = m},
                                          DegirmenBoyayici{.gorunum = m, .olcek = 2}, kareAlan);
    const QRgb disk = karisim(koltukRengi(m, m.sira()).rgba(), 0xFFF3E6C4, 0.45);
    for (int n : m.hedefler()) {
        const QPointF yer = DegirmenBoyayici::birim(n) * 560;
        EXPECT_TRUE(renkYakin(yerlestirme.pixel((yer + QPointF(0.63, 0.63) * 0.032 * 560).toPoint()), disk, 4)) << n;
    }
    m.yerelKoltuk.reset();

    // A stone moved along a line, half way.
    ASSERT_TRUE(kosulaKadar(saat, [&] {
        return m.elde()[0] == 0 && m.elde()[1] == 0 && izci.degisen().size() == 2 && !m.almali();
    }));
    ikiOlcekte(QStringLiteral("degirmen_yarida"), DegirmenBoyayici{.gorunum = m, .onceki = izci.once, .anim = 0.5},
               DegirmenBoyayici{.gorunum = m, .olcek = 2, .onceki = izci.once, .anim = 0.5}, kareAlan);

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("degirmen_son_nabiz"), DegirmenBoyayici{.gorunum = m, .bitisMs = 278},
               DegirmenBoyayici{.gorunum = m, .olcek = 2, .bitisMs = 278}, kareAlan);
}

}  // namespace

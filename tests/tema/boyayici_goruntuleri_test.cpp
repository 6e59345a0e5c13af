// Every painter drawn from real engine states: bots play each game to a
// middle and an end position, and the board is painted at olcek 1 (the
// device's area) and at olcek 2 in a 1920 × 1080 TV page. The pictures go to
// the screenshot folder for a person to look at; probes check what matters,
// and the same inputs always give the same bytes.

#include "boyayici_yardimci.h"
#include "sahte_gorunumler.h"

#include "cekirdek/motor_surucusu.h"

#include "tema/bitis.h"
#include "tema/egriler.h"
#include "tema/izgara_boyayicilari.h"
#include "tema/nokta_boyayici.h"
#include "tema/podyum.h"
#include "tema/tahta_boyayicilari.h"

#include <algorithm>
#include <cmath>

namespace {

class GercekDurumTest : public ::testing::Test {
protected:
    void SetUp() override { temaKur(); }
    SanalSaat saat;
};

// Device areas as the board screens give them.
constexpr QSize kareAlan(480, 480);
constexpr QSize dortAlan(490, 420);
constexpr QSize mangalaAlan(720, 306);

template <typename Tahta>
int doluSay(const Tahta& t)
{
    return int(std::count_if(t.begin(), t.end(), [](int v) { return v >= 0; }));
}

TEST_F(GercekDurumTest, Xox)
{
    XoxMotoru m({{QStringLiteral("bot"), 0}, {QStringLiteral("tur"), 9}}, testOyunculari({true, true}));
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && doluSay(m.tahta()) >= 4; }));
    ikiOlcekte(QStringLiteral("xox_orta"), XoxBoyayici{m, 1}, XoxBoyayici{m, 2}, kareAlan);

    // A round won by a line, probed at the line's middle against the same
    // board without it.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m.hat().size() == 3; }));
    const QImage hatli = ikiOlcekte(QStringLiteral("xox_hat"), XoxBoyayici{m, 1}, XoxBoyayici{m, 2}, kareAlan);
    SahteXox kopya;
    kopya.oyuncuListesi = m.oyuncular();
    kopya.hucreler = m.tahta();
    const QImage hatsiz = boya(XoxBoyayici{kopya}, kareAlan);
    const qreal c = 160;
    const auto merkez = [c](int i) { return QPointF((i % 3) * c + c / 2, (i / 3) * c + c / 2); };
    const QPoint orta = ((merkez(m.hat().front()) + merkez(m.hat().back())) / 2).toPoint();
    EXPECT_TRUE(renkYakin(hatli.pixel(orta), karisim(tema::soluk, hatsiz.pixel(orta), 0.85), 4));

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("xox_son"), XoxBoyayici{m, 1}, XoxBoyayici{m, 2}, kareAlan);
}

TEST_F(GercekDurumTest, Ultimate)
{
    UltimateMotoru m({{QStringLiteral("bot"), 1}}, testOyunculari({true, true}));
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && doluSay(m.tahta()) >= 24; }));
    const QImage orta = ikiOlcekte(QStringLiteral("ultimate_orta"), UltimateBoyayici{m, 1}, UltimateBoyayici{m, 2},
                                   kareAlan);
    // The board the next mark must go to is lit, with its empty cells.
    if (m.hedef() >= 0) {
        const int k = m.hedef();
        const qreal b = 160, a = b / 3;
        int lit = 0;
        for (int i = 0; i < 9; ++i) {
            if (m.tahta()[std::size_t(k * 9 + i)] < 0)
                lit += renkYakin(orta.pixel(QPointF((k % 3) * b + (i % 3) * a + 6, (k / 3) * b + (i / 3) * a + 6).toPoint()),
                                 karisim(tema::soluk, tema::kagit, 0.7), 3);
        }
        EXPECT_GT(lit, 0);
    }
    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("ultimate_son"), UltimateBoyayici{m, 1}, UltimateBoyayici{m, 2}, kareAlan);
}

TEST_F(GercekDurumTest, DortBaglanti)
{
    DortMotoru m({{QStringLiteral("bot"), 0}, {QStringLiteral("tur"), 5}}, testOyunculari({true, true}));
    OncekiTahta izci(m);
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && doluSay(m.tahta()) >= 12 && m.hat().empty(); }));
    ikiOlcekte(QStringLiteral("dort_orta"), DortBoyayici{.gorunum = m}, DortBoyayici{.gorunum = m, .olcek = 2},
               dortAlan);

    // The last disc halfway down its fall: ease-in of 0.5 of the way from
    // half a cell above the frame to its hole.
    const DortBoyayici dusen{.gorunum = m, .onceki = izci.once, .anim = 0.5};
    ASSERT_EQ(dusen.dusenHucre(), m.sonHamle());
    const QImage yarida = boya(dusen, dortAlan);
    kaydet(yarida, QStringLiteral("boyayici_dort_dusen_olcek1"));
    const qreal c = dortAlan.width() / 7.0;
    const int i = m.sonHamle();
    const qreal y = -c / 2 + ((i / 7) * c + c) * egriGiris(0.5);
    const QRgb renk = tahta_boyayicilari::_oyuncuRengi(m, m.tahta()[std::size_t(i)]).rgba();
    EXPECT_TRUE(renkYakin(yarida.pixel(int((i % 7) * c + c / 2), int(std::lround(y))), renk, 4));
    EXPECT_TRUE(renkYakin(yarida.pixel(int((i % 7) * c + c / 2), int((i / 7) * c + c / 2)), 0xFFFBF7E8, 3));

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("dort_son"), DortBoyayici{.gorunum = m, .bitisMs = bitisDinlenme},
               DortBoyayici{.gorunum = m, .olcek = 2, .bitisMs = bitisDinlenme}, dortAlan);
    ikiOlcekte(QStringLiteral("dort_son_nabiz"), DortBoyayici{.gorunum = m, .bitisMs = 278},
               DortBoyayici{.gorunum = m, .olcek = 2, .bitisMs = 278}, dortAlan);
}

TEST_F(GercekDurumTest, Reversi)
{
    ReversiMotoru m({{QStringLiteral("bot"), 1}}, testOyunculari({true, true}));
    OncekiTahta izci(m);
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && doluSay(m.tahta()) >= 24; }));
    // Seen from the seat to move: its legal cells are dotted.
    m.yerelKoltuk = m.sira();
    ASSERT_TRUE(m.benimSiram());
    const QImage orta = ikiOlcekte(QStringLiteral("reversi_orta"), ReversiBoyayici{.gorunum = m},
                                   ReversiBoyayici{.gorunum = m, .olcek = 2}, kareAlan);
    const QRgb nokta = karisim(tahta_boyayicilari::_oyuncuRengi(m, m.sira()).rgba(), 0xFFDDEBD0, 0.55);
    for (int h : m.gecerli())
        EXPECT_TRUE(renkYakin(orta.pixel((h % 8) * 60 + 30, (h / 8) * 60 + 30), nokta, 4)) << h;
    ikiOlcekte(QStringLiteral("reversi_donen"), ReversiBoyayici{.cevrilen = izci.degisen(), .anim = 0.4, .gorunum = m},
               ReversiBoyayici{.cevrilen = izci.degisen(), .anim = 0.4, .gorunum = m, .olcek = 2}, kareAlan);
    m.yerelKoltuk.reset();

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("reversi_son_nabiz"), ReversiBoyayici{.bitisMs = 278, .gorunum = m},
               ReversiBoyayici{.bitisMs = 278, .gorunum = m, .olcek = 2}, kareAlan);
}

TEST_F(GercekDurumTest, Mangala)
{
    MangalaMotoru m({{QStringLiteral("bot"), 1}}, testOyunculari({true, true}));
    std::array<int, 14> once{};
    std::array<int, 14> simdi = m.cukur();
    int hamle = 0;
    m.dinle(&m, [&] {
        if (m.cukur() != simdi) {
            once = simdi;
            simdi = m.cukur();
            ++hamle;
        }
    });
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && hamle >= 9; }));
    std::set<int> degisen;
    for (int i = 0; i < 14; ++i) {
        if (once[std::size_t(i)] != simdi[std::size_t(i)])
            degisen.insert(i);
    }
    m.yerelKoltuk = m.sira();
    const QImage orta = ikiOlcekte(QStringLiteral("mangala_orta"), MangalaBoyayici{.gorunum = m},
                                   MangalaBoyayici{.gorunum = m, .olcek = 2}, mangalaAlan);
    // The mover's pits with stones are lit, the other side's are not.
    for (int k = 0; k < 6; ++k) {
        const int kendi = k + 7 * m.sira();
        const int karsi = k + 7 * (1 - m.sira());
        const auto dolgu = [&](int cukur) {
            const QPointF c = MangalaBoyayici::_merkez(cukur, QSizeF(mangalaAlan));
            return orta.pixel(int(c.x()) - 24, int(c.y()));
        };
        EXPECT_EQ(renkYakin(dolgu(kendi), tema::soluk, 2), m.cukur()[std::size_t(kendi)] > 0) << kendi;
        EXPECT_TRUE(renkYakin(dolgu(karsi), 0xFFE6CFA0, 2)) << karsi;
    }
    ikiOlcekte(QStringLiteral("mangala_sisen"), MangalaBoyayici{.degisen = degisen, .anim = 0.5, .gorunum = m},
               MangalaBoyayici{.degisen = degisen, .anim = 0.5, .gorunum = m, .olcek = 2}, mangalaAlan);
    m.yerelKoltuk.reset();
    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("mangala_son"), MangalaBoyayici{.gorunum = m},
               MangalaBoyayici{.gorunum = m, .olcek = 2}, mangalaAlan);
}

TEST_F(GercekDurumTest, NoktaKutu)
{
    auto oyuncular = testOyunculari({true, true, true});
    oyuncular[2]->ad = QStringLiteral("ılgın");  // a Turkish initial: "I"
    NoktaKutuMotoru m({{QStringLiteral("bot"), 1}, {QStringLiteral("izgara"), 5}}, oyuncular);
    const auto cizilen = [&] {
        int n = 0;
        for (const auto* izgara : {&m.yatay(), &m.dikey()}) {
            for (const auto& satir : *izgara)
                n += int(std::count_if(satir.begin(), satir.end(), [](int v) { return v >= 0; }));
        }
        return n;
    };
    ASSERT_TRUE(kosulaKadar(saat, [&] { return !m.carkAktif() && cizilen() >= 40; }));
    ikiOlcekte(QStringLiteral("nokta_orta"), NoktaBoyayici{m, 1}, NoktaBoyayici{m, 2}, kareAlan);

    // The last edge carries its orange highlight under the seat's line.
    const NoktaBoyayici b{m, 1};
    const auto& son = m.son();
    ASSERT_EQ(son.size(), 3u);
    const QPointF a = b._nokta(son[1], son[2], QSizeF(kareAlan));
    const QPointF z = son[0] == 1 ? b._nokta(son[1], son[2] + 1, QSizeF(kareAlan)) : b._nokta(son[1] + 1, son[2], QSizeF(kareAlan));
    const QPointF orta = (a + z) / 2;
    const QPointF dik = son[0] == 1 ? QPointF(0, 5.5) : QPointF(5.5, 0);  // inside the 14-wide highlight, off the 6-wide line
    const QImage resim = boya(b, kareAlan);
    EXPECT_FALSE(renkYakin(resim.pixel((orta + dik).toPoint()), tema::kagit, 10));
    EXPECT_TRUE(renkYakin(resim.pixel(orta.toPoint()),
                          tahta_boyayicilari::_oyuncuRengi(m, (son[0] == 1 ? m.yatay() : m.dikey())[std::size_t(son[1])][std::size_t(son[2])]).rgba(), 4));

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("nokta_son"), NoktaBoyayici{m, 1}, NoktaBoyayici{m, 2}, kareAlan);
    EXPECT_EQ(b.kenarBul(orta, QSizeF(kareAlan)), std::nullopt) << "every edge is drawn";

    // The podium of the finished game, in its first second and at rest.
    for (int ms : {0, 900, 1500, 2600}) {
        const Podyum cihaz{m, ms, 1};
        const QImage bir = boya(cihaz, QSize(640, 420));
        EXPECT_EQ(boya(cihaz, QSize(640, 420)), bir);
        kaydet(bir, QStringLiteral("podyum_%1ms_olcek1").arg(ms));
        QImage tv(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        tv.fill(Qt::transparent);
        {
            QPainter p(&tv);
            kagitCiz(p, QSizeF(tv.size()), 2);
            p.translate(160, 140);
            Podyum{m, ms, 2}.ciz(p, QSizeF(1600, 860));
        }
        kaydet(tv, QStringLiteral("podyum_%1ms_olcek2").arg(ms));
    }
}

}  // namespace

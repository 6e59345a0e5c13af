// Every painter drawn from real engine states: bots play each game to a
// middle and an end position, and the board is painted at olcek 1 (the
// device's area) and at olcek 2 in a 1920 × 1080 TV page. The pictures go to
// the screenshot folder for a person to look at; probes check what matters,
// and the same inputs always give the same bytes.

#include "boyayici_yardimci.h"
#include "sahte_gorunumler.h"

#include "cekirdek/motor_surucusu.h"

#include "tema/boyayicilar/bitis.h"
#include "tema/stil/egriler.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/nokta_boyayici.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/podyum.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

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
    const QRgb renk = tahta_boyayicilari::koltukRengi(m, m.tahta()[std::size_t(i)]).rgba();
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
    const QRgb nokta = karisim(tahta_boyayicilari::koltukRengi(m, m.sira()).rgba(), 0xFFDDEBD0, 0.55);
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
                          tahta_boyayicilari::koltukRengi(
                              m, (son[0] == 1 ? m.yatay() : m.dikey())[std::size_t(son[1])][std::size_t(son[2])])
                              .rgba(),
                          4));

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

// The revealed throws of every match of the round, a row of two symbols per
// pair with the seats' colours under them, as the knockout's table shows them.
struct MakasMaclari {
    const MakasGorunumu& gorunum;
    const qreal olcek = 1;

    std::vector<std::pair<int, int>> ciftler() const
    {
        std::vector<std::pair<int, int>> c;
        const auto& rakip = gorunum.rakip();
        for (int i = 0; i < int(rakip.size()); ++i) {
            if (rakip[std::size_t(i)] > i)
                c.emplace_back(i, rakip[std::size_t(i)]);
        }
        return c;
    }
    // The box of a seat's symbol: row k of the pairs, left or right.
    QRectF kutu(int k, bool sag, QSizeF boyut) const
    {
        const qreal satir = boyut.height() / std::max<std::size_t>(ciftler().size(), 2);
        const qreal kenar = 0.8 * std::min(satir, boyut.width() / 2);
        return QRectF((sag ? 0.75 : 0.25) * boyut.width() - kenar / 2, k * satir, kenar, kenar);
    }
    void ciz(QPainter& p, QSizeF boyut) const
    {
        const auto secim = gorunum.secim();
        const auto c = ciftler();
        for (int k = 0; k < int(c.size()); ++k) {
            for (const bool sag : {false, true}) {
                const int koltuk = sag ? c[std::size_t(k)].second : c[std::size_t(k)].first;
                const QRectF r = kutu(k, sag, boyut);
                p.save();
                p.translate(r.topLeft());
                // Screens clamp a revealed choice to 0..2.
                MakasSimgesiBoyayici{std::clamp(secim[std::size_t(koltuk)], 0, 2)}.ciz(p, r.size());
                p.restore();
                p.setPen(tahta_boyayicilari::cizgiKalemi(tahta_boyayicilari::koltukRengi(gorunum, koltuk), 6 * olcek));
                p.drawLine(r.bottomLeft() + QPointF(0.2 * r.width(), 0), r.bottomRight() - QPointF(0.2 * r.width(), 0));
            }
        }
    }
};

TEST_F(GercekDurumTest, Makas)
{
    MakasMotoru m({{QStringLiteral("seri"), 2}}, testOyunculari({true, true, true, true, true}));
    // A symbol shows its choice: at design point (70, 60) the rock is grey,
    // the paper white and the scissors leave the page.
    const auto dogrula = [&](const QImage& resim, const MakasMaclari& b) {
        const auto secim = m.secim();
        const auto c = b.ciftler();
        ASSERT_FALSE(c.empty());
        for (int k = 0; k < int(c.size()); ++k) {
            for (const bool sag : {false, true}) {
                const int koltuk = sag ? c[std::size_t(k)].second : c[std::size_t(k)].first;
                const QRectF r = b.kutu(k, sag, QSizeF(resim.size()));
                const QRgb renk = resim.pixel((r.topLeft() + QPointF(0.7, 0.6) * r.width()).toPoint());
                const QRgb beklenen = std::array<QRgb, 3>{0xFFB8B2A8, 0xFFFFFFFF, tema::kagit}[std::size_t(
                    std::clamp(secim[std::size_t(koltuk)], 0, 2))];
                EXPECT_TRUE(renkYakin(renk, beklenen, 2)) << "seat " << koltuk;
            }
        }
    };
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m.faz() == 1 && m.tur() == 1; }));
    const QSize alan(480, 480);
    dogrula(ikiOlcekte(QStringLiteral("makas_orta"), MakasMaclari{m}, MakasMaclari{m, 2}, alan), MakasMaclari{m});
    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ASSERT_EQ(m.faz(), 1);
    dogrula(ikiOlcekte(QStringLiteral("makas_son"), MakasMaclari{m}, MakasMaclari{m, 2}, alan), MakasMaclari{m});
}

// The battle view: one sea per seat in a row, the own fleet on the own sea
// only, the last shot ringed on the sea that took it, the seas the last shot
// changed with their rings. The TV shows the seas without ships or rings.
struct Denizler {
    const AmiralGorunumu& gorunum;
    const qreal olcek = 1;
    const bool tv = false;
    const std::map<int, std::set<int>> yeniVurulan = {};
    const double anim = 1;

    // The sea of a seat: squares side by side, a fifth of one apart, with
    // room for their frames' outer halves.
    QRectF deniz(int koltuk, QSizeF boyut) const
    {
        const int n = int(gorunum.atis().size());
        const qreal pay = 3 * olcek;
        const qreal kenar = std::min(boyut.height() - 2 * pay, (boyut.width() - 2 * pay) / (n + 0.2 * (n - 1)));
        return QRectF(pay + koltuk * 1.2 * kenar, (boyut.height() - kenar) / 2, kenar, kenar);
    }
    void ciz(QPainter& p, QSizeF boyut) const
    {
        std::set<int> filo;
        if (!tv && AmiralGorunumu::benimFilom) {
            for (const auto& gemi : *AmiralGorunumu::benimFilom)
                filo.insert(gemi.begin(), gemi.end());
        }
        for (int i = 0; i < int(gorunum.atis().size()); ++i) {
            const QRectF r = deniz(i, boyut);
            const auto yeni = yeniVurulan.find(i);
            p.save();
            p.translate(r.topLeft());
            // The engine's son() is the cell, sonHucre() the seat.
            AmiralBoyayici{.gemiler = i == gorunum.ben() ? filo : std::set<int>{},
                           .yeniVurulan = tv || yeni == yeniVurulan.end() ? std::set<int>{} : yeni->second,
                           .anim = tv ? 1 : anim,
                           .atis = gorunum.atis()[std::size_t(i)],
                           .sonAtis = gorunum.sonHucre() == i ? gorunum.son() : -1,
                           .olcek = olcek}
                .ciz(p, r.size());
            p.restore();
        }
    }
};

TEST_F(GercekDurumTest, Amiral)
{
    constexpr QRgb gemi = 0xFF9BB4C9;
    constexpr QRgb deniz = 0xFFD6E8F5;
    AmiralMotoru m({{QStringLiteral("bot"), 1}}, testOyunculari({false, true, true}));
    m.yerelKoltuk = 0;
    const AmiralFilosu filo{{0, 1, 2, 3, 4}, {20, 21, 22, 23}, {40, 41, 42}, {60, 61, 62}, {80, 81}};
    ASSERT_EQ(m.filoGonder(filo), std::nullopt);
    ASSERT_TRUE(AmiralGorunumu::benimFilom.has_value());
    // Cells that changed with each shot, per sea, as the screen keeps them.
    auto once = m.atis();
    std::map<int, std::set<int>> yeni;
    int atis = 0;
    m.dinle(&m, [&] {
        if (m.atis() == once)
            return;
        yeni.clear();
        for (std::size_t s = 0; s < m.atis().size(); ++s) {
            for (std::size_t h = 0; h < 100; ++h) {
                if (m.atis()[s][h] != once[s][h])
                    yeni[int(s)].insert(int(h));
            }
        }
        once = m.atis();
        ++atis;
    });
    ASSERT_TRUE(kosulaKadar(saat, [&] {
        return !m.carkAktif() && atis >= 40;
    }));
    const QSize alan(960, 300);
    const QImage orta = ikiOlcekte(QStringLiteral("amiral_orta"), Denizler{.gorunum = m},
                                   Denizler{.gorunum = m, .olcek = 2, .tv = true}, alan);
    ikiOlcekte(QStringLiteral("amiral_degisim"), Denizler{.gorunum = m, .yeniVurulan = yeni, .anim = 0.4},
               Denizler{.gorunum = m, .olcek = 2, .tv = true}, alan);

    const Denizler b{.gorunum = m};
    const auto merkez = [&](int koltuk, int hucre) {
        const QRectF r = b.deniz(koltuk, QSizeF(alan));
        const qreal c = r.width() / 10;
        return r.topLeft() + QPointF((hucre % 10) * c + c / 2, (hucre / 10) * c + c / 2);
    };
    // The own ships show on the own sea only: an unshot ship cell is
    // grey-blue there and water on every other sea where it is unshot too.
    int gorulen = 0;
    for (const auto& g : filo) {
        for (const int h : g) {
            if (m.atis()[0][std::size_t(h)] != 0)
                continue;
            ++gorulen;
            EXPECT_TRUE(renkYakin(orta.pixel(merkez(0, h).toPoint()), gemi, 1)) << h;
            for (int s = 1; s < 3; ++s) {
                if (m.atis()[std::size_t(s)][std::size_t(h)] == 0) {
                    EXPECT_TRUE(renkYakin(orta.pixel(merkez(s, h).toPoint()), deniz, 1)) << s << " " << h;
                }
            }
        }
    }
    EXPECT_GT(gorulen, 0);
    // The last shot's ring, on the sea that took it alone.
    const qreal c = b.deniz(0, QSizeF(alan)).width() / 10;
    for (int s = 0; s < 3; ++s) {
        const QPoint halka = (merkez(s, m.son()) - QPointF(0, 0.42 * c)).toPoint();
        EXPECT_EQ(renkYakin(orta.pixel(halka), 0xFFE8453C, 40), s == m.sonHucre()) << s;
    }
    // The TV draws no fleet.
    const QImage tv = tvSahnesi(Denizler{.gorunum = m, .olcek = 2, .tv = true}, qreal(alan.width()) / alan.height());
    EXPECT_EQ(renkSay(tv, tv.rect(), gemi, 1), 0);

    ASSERT_TRUE(sonunaKadarOyna(saat, m));
    ikiOlcekte(QStringLiteral("amiral_son"), Denizler{.gorunum = m}, Denizler{.gorunum = m, .olcek = 2, .tv = true},
               alan);
}

TEST_F(GercekDurumTest, CizTahmin)
{
    CizMotoru m({{QStringLiteral("tur"), 1}}, testOyunculari({false, false, true}));
    ASSERT_FALSE(m.bitti()) << m.mesaj().toStdString();
    const auto cizgi = [&](int renk, std::initializer_list<std::pair<int, int>> noktalar) {
        m.cizBasla(renk, noktalar.begin()->first, noktalar.begin()->second);
        for (auto n = noktalar.begin() + 1; n != noktalar.end(); ++n)
            m.cizEkle(n->first, n->second);
    };
    const auto tahminci = [&] { return 1 - m.cizen(); };
    const QSize alan(480, 480);
    const auto at = [&](const QImage& r, int x, int y) {
        return r.pixel(int(x / 1000.0 * alan.width()), int(y / 1000.0 * alan.height()));
    };

    // A house: walls, roof, a door, a window dot; painted, then guessed.
    cizgi(8, {{250, 850}, {250, 450}, {750, 450}, {750, 850}, {250, 850}});
    cizgi(1, {{200, 470}, {500, 180}, {800, 470}});
    cizgi(5, {{450, 850}, {450, 650}, {550, 650}, {550, 850}});
    cizgi(0, {{350, 550}});
    const QImage orta = ikiOlcekte(QStringLiteral("ciz_orta"), CizBoyayici{m.cizgiler(), m.sinyal()},
                                   CizBoyayici{m.cizgiler(), m.sinyal()}, alan);
    EXPECT_TRUE(renkYakin(at(orta, 250, 650), cizPaleti[8], 2));
    EXPECT_TRUE(renkYakin(at(orta, 350, 325), cizPaleti[1], 2));
    EXPECT_TRUE(renkYakin(at(orta, 500, 650), cizPaleti[5], 2));
    EXPECT_TRUE(renkYakin(at(orta, 350, 550), cizPaleti[0], 2));
    EXPECT_TRUE(renkYakin(at(orta, 500, 750), 0xFFFFFFFF, 2));
    ASSERT_TRUE(m.tahminEt(tahminci(), m.kelime()));
    ASSERT_TRUE(m.turBitti());

    // The second round: a sun partly rubbed out, then the last right guess.
    ASSERT_TRUE(kosulaKadar(saat, [&] { return m.tur() == 2 && !m.turBitti(); }));
    ASSERT_TRUE(m.cizgiler().empty());
    m.cizBasla(3, 700, 500);
    for (int k = 1; k <= 36; ++k) {
        const double a = k * std::numbers::pi / 18;
        m.cizEkle(500 + int(std::lround(200 * std::cos(a))), 500 + int(std::lround(200 * std::sin(a))));
    }
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        cizgi(2, {{500 + int(250 * std::cos(a)), 500 + int(250 * std::sin(a))},
                  {500 + int(420 * std::cos(a)), 500 + int(420 * std::sin(a))}});
    }
    cizgi(10, {{700, 250}, {700, 750}});
    ASSERT_TRUE(m.tahminEt(tahminci(), m.kelime()));
    ASSERT_TRUE(m.bitti());
    const QImage son = ikiOlcekte(QStringLiteral("ciz_son"), CizBoyayici{m.cizgiler(), m.sinyal()},
                                  CizBoyayici{m.cizgiler(), m.sinyal()}, alan);
    EXPECT_TRUE(renkYakin(at(son, 500, 300), cizPaleti[3], 2));
    EXPECT_TRUE(renkYakin(at(son, 700, 500), 0xFFFFFFFF, 2)) << "rubbed out";
    EXPECT_TRUE(renkYakin(at(son, 300, 500), cizPaleti[3], 2));
    EXPECT_TRUE(renkYakin(at(son, 165, 500), cizPaleti[2], 2));
}

}  // namespace

// Time to paint each board, the podium, the hangman, the party painters and
// Tamdal's board with each of its scenes
// into a whole frame at 1280 × 720 (olcek 1, a device) and 1920 × 1080
// (olcek 2, the TV). The TV producer paints a frame every 120 ms at most; a
// board must stay well under, and a move's animation runs at 60 frames a
// second on a device.

#include "bot_oyunlari.h"
#include "qt_ana.h"

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "tema/sahte_gorunumler.h"

#include "ortak/karakter.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/boyayicilar/nokta_boyayici.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/podyum.h"
#include "tema/boyayicilar/tas_boyayicilari.h"
#include "tema/stil/tema.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/tamdal/tamdal_sahneleri.h"
#include "tema/tamdal/tamdal_tahta_boyayici.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

namespace {

// Bots play until the game has reached the condition (a middle position).
template <typename Motor>
Motor& ortaya(SanalSaat& saat, Motor& m, const std::function<bool(const Motor&)>& kosul)
{
    m.carkBitir();
    while (!kosul(m) && !m.bitti() && saat.sonrakiniCalistir()) {
    }
    return m;
}

template <typename Tahta>
int dolu(const Tahta& t)
{
    return int(std::count_if(t.begin(), t.end(), [](int v) { return v >= 0; }));
}

// Paints the board in the largest area of its proportions that fits the
// frame, as the screens and the TV picture centre it.
template <typename Cizim>
void kareleri(benchmark::State& durum, qreal oran, const Cizim& ciz)
{
    const int g = int(durum.range(0));
    const int y = g * 9 / 16;
    const qreal olcek = g >= 1920 ? 2 : 1;
    QImage kare(g, y, QImage::Format_ARGB32_Premultiplied);
    const qreal alanY = std::min<qreal>(y, g / oran);
    const QSizeF alan(alanY * oran, alanY);
    for (auto _ : durum) {
        kare.fill(Qt::white);
        QPainter p(&kare);
        p.translate((g - alan.width()) / 2, (y - alan.height()) / 2);
        ciz(p, alan, olcek);
        p.end();
        benchmark::DoNotOptimize(kare.constBits());
    }
    durum.SetLabel(QStringLiteral("%1x%2").arg(g).arg(y).toStdString());
}

void BM_Xox(benchmark::State& durum)
{
    SanalSaat saat;
    XoxMotoru m({}, botlar());
    ortaya<XoxMotoru>(saat, m, [](const XoxMotoru& x) { return dolu(x.tahta()) >= 6; });
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) { XoxBoyayici{m, s}.ciz(p, a); });
}

void BM_Ultimate(benchmark::State& durum)
{
    SanalSaat saat;
    UltimateMotoru m({}, botlar());
    ortaya<UltimateMotoru>(saat, m, [](const UltimateMotoru& x) { return dolu(x.tahta()) >= 40; });
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) { UltimateBoyayici{m, s}.ciz(p, a); });
}

void BM_Dort(benchmark::State& durum)
{
    SanalSaat saat;
    DortMotoru m({}, botlar());
    ortaya<DortMotoru>(saat, m, [](const DortMotoru& x) { return dolu(x.tahta()) >= 20; });
    std::vector<int> once(m.tahta().begin(), m.tahta().end());
    if (m.sonHamle() >= 0)
        once[std::size_t(m.sonHamle())] = -1;
    // A frame of the falling disc and the pulse, the most the painter draws.
    kareleri(durum, 7.0 / 6, [&](QPainter& p, QSizeF a, qreal s) {
        DortBoyayici{.gorunum = m, .olcek = s, .bitisMs = 278, .onceki = once, .anim = 0.5}.ciz(p, a);
    });
}

void BM_Reversi(benchmark::State& durum)
{
    SanalSaat saat;
    ReversiMotoru m({}, botlar());
    ortaya<ReversiMotoru>(saat, m, [](const ReversiMotoru& x) { return dolu(x.tahta()) >= 40; });
    std::set<int> cevrilen;
    for (int i = 0; i < 64; i += 5)
        cevrilen.insert(i);
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) {
        ReversiBoyayici{.bitisMs = 278, .cevrilen = cevrilen, .anim = 0.5, .gorunum = m, .olcek = s}.ciz(p, a);
    });
}

void BM_Mangala(benchmark::State& durum)
{
    SanalSaat saat;
    MangalaMotoru m({}, botlar());
    ortaya<MangalaMotoru>(saat, m, [](const MangalaMotoru& x) { return x.cukur()[6] + x.cukur()[13] >= 10; });
    kareleri(durum, 8 / 3.4, [&](QPainter& p, QSizeF a, qreal s) {
        MangalaBoyayici{.degisen = {0, 1, 2, 3}, .anim = 0.5, .gorunum = m, .olcek = s}.ciz(p, a);
    });
}

void BM_NoktaKutu(benchmark::State& durum)
{
    SanalSaat saat;
    NoktaKutuMotoru m({{QStringLiteral("izgara"), 7}}, botlar(4));
    ortaya<NoktaKutuMotoru>(saat, m, [](const NoktaKutuMotoru& x) { return x.puan()[0] + x.puan()[1] + x.puan()[2] + x.puan()[3] >= 20; });
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) { NoktaBoyayici{m, s}.ciz(p, a); });
}

void BM_Asmaca(benchmark::State& durum)
{
    kareleri(durum, 1.1, [](QPainter& p, QSizeF a, qreal s) {
        AsmacaBoyayici{.hata = 5, .maxHata = 6, .olcek = s}.ciz(p, a);
    });
}

// The podium at a time when every column has risen and fireworks and all the
// confetti are in the air.
void BM_Podyum(benchmark::State& durum)
{
    SanalSaat saat;
    NoktaKutuMotoru m({{QStringLiteral("izgara"), 3}}, botlar(4));
    ortaya<NoktaKutuMotoru>(saat, m, [](const NoktaKutuMotoru&) { return false; });
    kareleri(durum, 16.0 / 9, [&](QPainter& p, QSizeF a, qreal s) { Podyum{m, 3700, s}.ciz(p, a); });
}

// The podium while the columns are still rising: the players fade in
// through a layer.
void BM_PodyumYukselirken(benchmark::State& durum)
{
    SanalSaat saat;
    NoktaKutuMotoru m({{QStringLiteral("izgara"), 3}}, botlar(4));
    ortaya<NoktaKutuMotoru>(saat, m, [](const NoktaKutuMotoru&) { return false; });
    kareleri(durum, 16.0 / 9, [&](QPainter& p, QSizeF a, qreal s) { Podyum{m, 1300, s}.ciz(p, a); });
}

void BM_ZarIkonlari(benchmark::State& durum)
{
    const QStringList anahtarlar = {"kaz", "kopru", "han", "kuyu", "labirent", "hapis", "olum",
                                    "bitis", "yilan", "merdiven", "dama", "ludo", "fazla"};
    kareleri(durum, 13, [&](QPainter& p, QSizeF a, qreal) {
        const qreal k = a.width() / 13;
        for (int i = 0; i < 13; ++i)
            zar_ikonlari::zarIkonCiz(p, anahtarlar[i], QPointF((i + 0.5) * k, a.height() / 2), 0.45 * k);
    });
}


// The players' own figures, with their heads in the avatar cache, as the
// boards with character pieces draw them.
void figurlerVer(SanalSaat& saat, const OyuncuListesi& oyuncular)
{
    std::vector<qint64> kodlar;
    for (std::size_t i = 0; i < oyuncular.size(); ++i) {
        kodlar.push_back(Karakter({int(i), 1, int(i) + 2, 1, 0, int(i) * 3, 2, 0, 1, 0, 2, int(i), int(i), 0, int(i), 1}).kod());
        oyuncular[i]->avatar = kodlar.back();
        oyuncular[i]->renk = int(i);
    }
    AvatarOnbellek::ben().kodlariYukle(kodlar);
    saat.bitireKadar(1000);
}

// A board with its last move half way through, as a screen paints it.
template <typename Motor>
struct SonHamle {
    explicit SonHamle(Motor& m, std::function<std::vector<int>(const Motor&)> oku)
        : simdi(oku(m))
    {
        m.dinle(&m, [this, &m, oku] {
            std::vector<int> yeni = oku(m);
            if (yeni != simdi) {
                once = simdi;
                simdi = std::move(yeni);
            }
        });
    }
    std::vector<int> simdi, once;
};

void BM_KazOyunu(benchmark::State& durum)
{
    SanalSaat saat;
    const auto oyuncular = botlar(4);
    figurlerVer(saat, oyuncular);
    ZarYarisiMotoru m({}, oyuncular, QStringLiteral("kaz"));
    SonHamle<ZarYarisiMotoru> son(m, [](const ZarYarisiMotoru& x) { return x.konum(); });
    ortaya<ZarYarisiMotoru>(saat, m, [](const ZarYarisiMotoru& x) { return *std::max_element(x.konum().begin(), x.konum().end()) >= 20; });
    kareleri(durum, 9.0 / 8, [&](QPainter& p, QSizeF a, qreal s) {
        ZarYarisiBoyayici{.gorunum = m, .onceki = son.once, .anim = 0.5, .olcek = s}.ciz(p, a);
    });
}

void BM_YilanMerdiven(benchmark::State& durum)
{
    SanalSaat saat;
    const auto oyuncular = botlar(4);
    figurlerVer(saat, oyuncular);
    ZarYarisiMotoru m({}, oyuncular, QStringLiteral("yilan_merdiven"));
    SonHamle<ZarYarisiMotoru> son(m, [](const ZarYarisiMotoru& x) { return x.konum(); });
    ortaya<ZarYarisiMotoru>(saat, m, [](const ZarYarisiMotoru& x) { return *std::max_element(x.konum().begin(), x.konum().end()) >= 40; });
    kareleri(durum, 10.0 / 11, [&](QPainter& p, QSizeF a, qreal s) {
        ZarYarisiBoyayici{.gorunum = m, .onceki = son.once, .anim = 0.5, .olcek = s}.ciz(p, a);
    });
}

void BM_Ludo(benchmark::State& durum)
{
    SanalSaat saat;
    const auto oyuncular = botlar(4);
    figurlerVer(saat, oyuncular);
    LudoMotoru m({}, oyuncular);
    SonHamle<LudoMotoru> son(m, [](const LudoMotoru& x) {
        std::vector<int> duz;
        for (const auto& p : x.piyon())
            duz.insert(duz.end(), p.begin(), p.end());
        return duz;
    });
    ortaya<LudoMotoru>(saat, m, [](const LudoMotoru& x) {
        int n = 0;
        for (const auto& p : x.piyon())
            n += int(std::count_if(p.begin(), p.end(), [](int k) { return k >= 0; }));
        return n >= 10;
    });
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) {
        LudoBoyayici{.onceki = son.once, .anim = 0.5, .gorunum = m, .olcek = s}.ciz(p, a);
    });
}

template <typename Motor>
std::vector<int> tahtasi(const Motor& m)
{
    return std::vector<int>(m.tahta().begin(), m.tahta().end());
}

void BM_Dama(benchmark::State& durum)
{
    SanalSaat saat;
    const auto oyuncular = botlar();
    figurlerVer(saat, oyuncular);
    DamaMotoru m({}, oyuncular);
    SonHamle<DamaMotoru> son(m, tahtasi<DamaMotoru>);
    ortaya<DamaMotoru>(saat, m, [](const DamaMotoru& x) { return dolu(x.tahta()) <= 24; });
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) {
        DamaBoyayici{.gorunum = m, .olcek = s, .bitisMs = 278, .onceki = son.once, .anim = 0.5}.ciz(p, a);
    });
}

void BM_Satranc(benchmark::State& durum)
{
    SanalSaat saat;
    SatrancMotoru m({}, botlar());
    SonHamle<SatrancMotoru> son(m, tahtasi<SatrancMotoru>);
    ortaya<SatrancMotoru>(saat, m, [](const SatrancMotoru& x) { return dolu(x.tahta()) <= 26; });
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) {
        SatrancBoyayici{.gorunum = m, .olcek = s, .onceki = son.once, .anim = 0.5}.ciz(p, a);
    });
}

void BM_Degirmen(benchmark::State& durum)
{
    SanalSaat saat;
    const auto oyuncular = botlar();
    figurlerVer(saat, oyuncular);
    DegirmenMotoru m({}, oyuncular);
    SonHamle<DegirmenMotoru> son(m, tahtasi<DegirmenMotoru>);
    ortaya<DegirmenMotoru>(saat, m, [](const DegirmenMotoru& x) { return x.elde()[0] + x.elde()[1] == 0; });
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) {
        DegirmenBoyayici{.gorunum = m, .olcek = s, .bitisMs = 278, .onceki = son.once, .anim = 0.5}.ciz(p, a);
    });
}

// Draughts king captures whose path the painter rebuilds from the two
// boards: 0 the longest there is (all 16 pieces, 54 cells walked), 1 a
// capture of all 16 whose search without memory of dead ends visits about
// 80 000 states (3 ms). The whole
// move is painted frame by frame (2 s at 60 frames a second), each frame
// timed on its own; "en_uzun_kare_ms" is the slowest frame of all, the first
// (which searches the path) included.
void BM_DamaUzunYeme(benchmark::State& durum)
{
    SanalSaat saat;
    struct Konum {
        std::vector<int> taslar;
        int dama;
        int son;
    };
    const Konum konumlar[] = {
        {{4, 6, 8, 11, 14, 23, 25, 27, 37, 40, 42, 46, 51, 55, 57, 60}, 39, 7},
        {{1, 5, 11, 14, 16, 20, 26, 29, 37, 40, 44, 46, 49, 53, 55, 60}, 38, 61},
    };
    const Konum& k = konumlar[durum.range(1)];
    DamaGorunumu::Tahta once;
    once.fill(-1);
    for (int h : k.taslar)
        once[std::size_t(h)] = 1;
    once[std::size_t(k.dama)] = 2;
    const auto hamleler = damaHamleler(once, 0);
    const auto bulunan = std::find_if(hamleler.begin(), hamleler.end(), [&](const DamaHamle& h) { return h.son == k.son; });
    if (bulunan == hamleler.end()) {
        durum.SkipWithError("the capture is not legal on that board");
        return;
    }
    const DamaHamle hamle = *bulunan;

    SahteDama g;
    g.oyuncularKur({0, 1});
    figurlerVer(saat, g.oyuncuListesi);
    g.hucreler = damaUygula(once, hamle);
    g.bas = hamle.bas;
    g.son = hamle.son;
    const std::vector<int> onceki(once.begin(), once.end());

    const int genislik = int(durum.range(0));
    const int yukseklik = genislik * 9 / 16;
    const qreal olcek = genislik >= 1920 ? 2 : 1;
    const QSizeF alan(yukseklik, yukseklik);
    QImage kare(genislik, yukseklik, QImage::Format_ARGB32_Premultiplied);
    constexpr int kareSayisi = 120;
    double enUzun = 0, toplam = 0;
    std::int64_t sayi = 0;
    for (auto _ : durum) {
        for (int f = 0; f < kareSayisi; ++f) {
            const auto bas = std::chrono::steady_clock::now();
            kare.fill(Qt::white);
            QPainter p(&kare);
            p.translate((genislik - alan.width()) / 2, 0);
            DamaBoyayici{.gorunum = g, .olcek = olcek, .onceki = onceki, .anim = f / double(kareSayisi - 1)}.ciz(p, alan);
            p.end();
            benchmark::DoNotOptimize(kare.constBits());
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
            enUzun = std::max(enUzun, ms);
            toplam += ms;
            ++sayi;
        }
    }
    durum.counters["yenen"] = double(hamle.yenenler.size());
    durum.counters["kare_ms"] = toplam / double(sayi);
    durum.counters["en_uzun_kare_ms"] = enUzun;
    durum.SetLabel(QStringLiteral("%1x%2").arg(genislik).arg(yukseklik).toStdString());
}

// The three symbols side by side, as the choice buttons show them.
void BM_Makas(benchmark::State& durum)
{
    kareleri(durum, 3, [](QPainter& p, QSizeF a, qreal) {
        for (int secim = 0; secim < 3; ++secim) {
            p.save();
            p.translate(secim * a.width() / 3, 0);
            MakasSimgesiBoyayici{secim}.ciz(p, QSizeF(a.width() / 3, a.height()));
            p.restore();
        }
    });
}

// Four seas two by two, as the TV shows a game of four, halfway through,
// each with a ring on every cell and its ships, the most a sea draws.
void BM_Amiral(benchmark::State& durum)
{
    SanalSaat saat;
    AmiralMotoru m({}, botlar(4));
    ortaya<AmiralMotoru>(saat, m, [](const AmiralMotoru& x) {
        return x.puan()[0] + x.puan()[1] + x.puan()[2] + x.puan()[3] >= 30;
    });
    std::set<int> hepsi;
    for (int i = 0; i < 100; ++i)
        hepsi.insert(i);
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal s) {
        const QSizeF deniz = a / 2.1;
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate((i % 2) * 1.1 * deniz.width(), (i / 2) * 1.1 * deniz.height());
            AmiralBoyayici{.gemiler = hepsi, .yeniVurulan = hepsi, .anim = 0.5, .atis = m.atis()[std::size_t(i)],
                           .sonAtis = 44, .olcek = s}
                .ciz(p, deniz);
            p.restore();
        }
    });
}

// A picture at the game's limit of 40000 coordinates: 100 strokes of 200
// points, each point from nokta(stroke, point).
template <typename Nokta>
void cizimKareleri(benchmark::State& durum, const Nokta& nokta)
{
    std::vector<CizCizgi> cizgiler;
    for (int k = 0; k < 100; ++k) {
        CizCizgi c{k % 11, {}};
        for (int i = 0; i < 200; ++i) {
            const QPoint q = nokta(k, i);
            c.noktalar.push_back(std::clamp(q.x(), 0, 1000));
            c.noktalar.push_back(std::clamp(q.y(), 0, 1000));
        }
        cizgiler.push_back(std::move(c));
    }
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal) { CizBoyayici{cizgiler}.ciz(p, a); });
}

// Drawn by hand: smooth curves with a point every 3 thousandths, as a
// pointer reports them.
void BM_CizElle(benchmark::State& durum)
{
    cizimKareleri(durum, [](int k, int i) {
        double x = 150 + (k * 37) % 700, y = 150 + (k * 53) % 700, yon = k;
        for (int j = 0; j < i; ++j) {
            yon += 0.06 * std::sin(0.05 * j + k);
            x += 3 * std::cos(yon);
            y += 3 * std::sin(yon);
        }
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    });
}

// Colouring in: scribbles back and forth, every point a sharp turn.
void BM_CizZikzak(benchmark::State& durum)
{
    cizimKareleri(durum, [](int k, int i) { return QPoint(100 + 4 * i, 100 + 8 * k + 40 * (i % 2)); });
}

// The fullest picture an honest host sends: the game's 40,000 coordinates
// as 100 zigzag strokes of 200 points, a step of 14 thousandths, close to the
// game's ink limit (what a drawer colouring in at length makes).
std::vector<CizCizgi> enDoluCizim()
{
    std::vector<CizCizgi> cizgiler;
    for (int k = 0; k < 100; ++k) {
        CizCizgi c{k % 11, {}};
        for (int i = 0; i < 200; ++i) {
            c.noktalar.push_back(10 + k * 9 + (i % 2) * 14);
            c.noktalar.push_back(20 + i * 4);
        }
        cizgiler.push_back(std::move(c));
    }
    return cizgiler;
}

// That picture painted whole, as the canvas painted it on every change of
// it, and as a kept picture still paints it once.
void BM_CizEnDoluButun(benchmark::State& durum)
{
    const auto cizgiler = enDoluCizim();
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal) { CizBoyayici{cizgiler}.ciz(p, a); });
}

// A frame of that picture kept between paints while its last stroke gains
// or loses a point: what each stroke point of the drawer costs every screen.
void BM_CizEnDoluKare(benchmark::State& durum)
{
    auto cizgiler = enDoluCizim();
    CizimResmi resim;
    auto& son = cizgiler.back().noktalar;
    const std::vector<int> butun = son;
    bool kisa = false;
    kareleri(durum, 1, [&](QPainter& p, QSizeF a, qreal) {
        son.resize(butun.size() - (kisa ? 2 : 0));
        std::copy(butun.begin(), butun.begin() + std::ptrdiff_t(son.size()), son.begin());
        kisa = !kisa;
        resim.ciz(p, a, cizgiler);
    });
}

}  // namespace

BENCHMARK(BM_Xox)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ultimate)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dort)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reversi)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mangala)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoktaKutu)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Asmaca)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Podyum)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PodyumYukselirken)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZarIkonlari)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Makas)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Amiral)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CizElle)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CizZikzak)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CizEnDoluButun)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CizEnDoluKare)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KazOyunu)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YilanMerdiven)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ludo)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dama)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Satranc)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Degirmen)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamaUzunYeme)->ArgsProduct({{1280, 1920}, {0, 1}})->Unit(benchmark::kMillisecond);

// Tamdal in the middle of a bot game of four with their figures: one seat
// riding the plane half way, one surprised, the others walking.
struct TamdalOrtasi {
    SanalSaat saat;
    OyuncuListesi oyuncular = botlar(4);
    std::unique_ptr<TamdalMotoru> m;

    TamdalOrtasi()
    {
        figurlerVer(saat, oyuncular);
        m = std::make_unique<TamdalMotoru>(AyarHaritasi{{QStringLiteral("mod"), 2}}, oyuncular);
        const auto ilerledi = [this] {
            const auto& b = m->basamak();
            return std::accumulate(b.begin(), b.end(), 0) >= 80;
        };
        while (!m->bitti() && !ilerledi() && saat.sonrakiniCalistir()) {
        }
    }

    void ciz(QPainter& p, QSizeF alan) const
    {
        std::vector<double> konum(m->basamak().begin(), m->basamak().end());
        konum[1] += 0.5;
        TamdalTahtaBoyayici{.g = *m,
                            .konum = konum,
                            .yurume = {1.2, 0.4, 2.2, 3.1},
                            .zaman = 1234,
                            .arac = {-1, 1, -1, -1},
                            .aracIlerleme = {0, 0.5, 0, 0},
                            .hareketli = {true, true, false, true},
                            .cukurda = m->kilitli(),
                            .tuzak = m->gorunenTuzak(),
                            .sandikAcik = m->hazineAcik(),
                            .sandikDeger = m->hazineDegeri(),
                            .saskinKoltuk = 2}
            .ciz(p, alan);
    }
};

void BM_TamdalTahta(benchmark::State& durum)
{
    const TamdalOrtasi t;
    kareleri(durum, 16.0 / 9, [&](QPainter& p, QSizeF a, qreal) { t.ciz(p, a); });
}

// The board under a scene's frame at the scene's busiest moment, by kind:
// the kick, the vehicle, the animal trap, the pit, the chest and the draw.
void BM_TamdalSahne(benchmark::State& durum)
{
    struct Sahne {
        int tip;
        int hedef;
        int ms;
    };
    static constexpr std::array<Sahne, 6> sahneler{{{TamdalOlay::tekme, 1, 1900},
                                                     {TamdalOlay::aracla, 3, 2000},
                                                     {TamdalOlay::hayvanTuzagi, 1, 2600},
                                                     {TamdalOlay::cukur, -1, 2300},
                                                     {TamdalOlay::hazine, -1, 2100},
                                                     {TamdalOlay::kura, 6, 1600}}};
    const Sahne s = sahneler[std::size_t(durum.range(1))];
    const TamdalOrtasi t;
    const TamdalIs is{.tip = s.tip, .kim = 0, .hedef = s.hedef, .a = 10, .b = 20, .ad = QStringLiteral("Bot 1"),
                      .hedefAd = QStringLiteral("Bot 2"), .avatar = t.oyuncular[0]->avatar,
                      .hedefAvatar = t.oyuncular[1]->avatar};
    kareleri(durum, 16.0 / 9, [&](QPainter& p, QSizeF a, qreal) {
        t.ciz(p, a);
        const QSizeF cerceve(std::min<qreal>(a.width() - 16, 560), std::min<qreal>(0.55 * a.height(), 270));
        p.translate((a.width() - cerceve.width()) / 2, 6);
        TamdalSahneCercevesi{.is = is, .ms = s.ms}.ciz(p, cerceve);
    });
}

BENCHMARK(BM_TamdalTahta)->Arg(1280)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TamdalSahne)->ArgsProduct({{1280}, {0, 1, 2, 3, 4, 5}})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return qtIcindeCalistir<QApplication>(argc, argv, [] { tema::yaziTipleriniYukle(); });
}

// Time to paint each board, the podium, the hangman and the party painters
// into a whole frame at 1280 × 720 (olcek 1, a device) and 1920 × 1080
// (olcek 2, the TV). The TV producer paints a frame every 120 ms at most; a
// board must stay well under.

#include "bot_oyunlari.h"

#include "oyun_cekirdegi/amiral_motoru.h"

#include "tema/izgara_boyayicilari.h"
#include "tema/kelime_ogeleri.h"
#include "tema/nokta_boyayici.h"
#include "tema/parti_boyayicilari.h"
#include "tema/podyum.h"
#include "tema/tema.h"
#include "tema/zar_ikonlari.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    tema::yaziTipleriniYukle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

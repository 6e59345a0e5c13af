// The TV areas of the party games: memory, the knockout, battleship and draw
// and guess.

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_oyun_sahnesi.h"
#include "tv/tv_tahta_gorunumu.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The knockout's table from the top of the area. In a place narrower than
// the area (beside the end view's podium) a match's sides stand one above
// the other, so that both names show whole.
QWidget* makas(const MakasGorunumu& g, int genislik)
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    // The table scales by 2.2 and stacks each match's sides only when the given width is below the
    // full area width; the stretch after it keeps the table at the top.
    d->addWidget(new MakasTablo(g, 2.2, genislik < tvAlanGenisligi));
    d->addStretch(1);
    return w;
}

// While fleets are being placed, this shows a centred list of players with their ready marks;
// after that it shows each player's sea, two to a row.
QWidget* amiral(const AmiralMotoru& g, const TvTahtaGorunumu& t)
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    const int n = int(g.oyuncular().size());
    if (g.yerlesim()) {
        d->addStretch(1);
        d->addWidget(new TekSatirYazi(QStringLiteral("Filolar yerleştiriliyor…"), tema::baslikYazi(60)));
        d->addSpacing(20);
        for (int i = 0; i < n; ++i) {
            // A player past the end of the ready list counts as not ready, so a short list never
            // reads out of range.
            const bool hazir = i < int(g.hazir().size()) && g.hazir()[std::size_t(i)];
            d->addWidget(new TekSatirYazi((hazir ? QStringLiteral("✓ ") : QStringLiteral("… ")) + koltukAdi(g, i),
                                          tema::yazi(54, QColor(hazir ? tema::murekkep : tema::griMurekkep))));
        }
        d->addStretch(1);
        return w;
    }
    // Two players get larger text than three or more, whose seas are smaller.
    const qreal yazi = n == 2 ? 38 : 30;
    // Rows are (n + 1) / 2, so 3 players give 2 rows: the second holds one sea and an empty slot.
    for (int satir = 0; satir < (n + 1) / 2; ++satir) {
        auto* y = new QHBoxLayout;
        y->setSpacing(20);
        for (int k = satir * 2; k < satir * 2 + 2; ++k) {
            auto* slot = new QWidget;
            auto* sd = new QVBoxLayout(slot);
            sd->setContentsMargins(0, 0, 0, 0);
            // A slot past the last player stays empty but keeps its stretch of 1, so a lone sea is
            // no wider than the others.
            if (k < n) {
                // Missing ship or score counts read as 0, and a player with no ships left shows
                // "elendi".
                const int gemi = k < int(g.kalanGemi().size()) ? g.kalanGemi()[std::size_t(k)] : 0;
                const int puan = k < int(g.puan().size()) ? g.puan()[std::size_t(k)] : 0;
                const QString metin =
                    koltukAdi(g, k) + QStringLiteral(" · ") + QString::number(puan) + QStringLiteral(" puan · ")
                    + (gemi > 0 ? QString::number(gemi) + QStringLiteral(" gemi") : QStringLiteral("elendi"));
                sd->addWidget(
                    new TekSatirYazi(metin, tema::yazi(yazi, QColor(k == g.sira() ? tema::kirmizi : tema::murekkep))));
                const AmiralMotoru* m = &g;
                QWidget* deniz = tahtaCizimi(
                    t,
                    [m, k](QPainter& p, QSizeF boyut) {
                        // The lambda keeps the engine pointer and the seat, and reads the shots
                        // when it paints rather than when the widget is built.
                        const auto& atis = m->atis();
                        AmiralBoyayici{.gemiler = {},
                                       .yeniVurulan = {},
                                       .anim = 1,
                                       .atis = k < int(atis.size()) ? atis[std::size_t(k)] : std::vector<int>(100, 0),
                                       .sonAtis = m->sonAtis(k),
                                       .olcek = 2}
                            .ciz(p, boyut);
                    },
                    1, k);
                // Each sea gets its own object name, deniz_0, deniz_1 and so on, by seat.
                deniz->setObjectName(QStringLiteral("deniz_%1").arg(k));
                sd->addWidget(deniz, 1);
            }
            y->addWidget(slot, 1);
        }
        d->addLayout(y, 1);
    }
    return w;
}

// Draw and guess: the canvas takes 3 parts of the area, the column beside it 2.
constexpr int cizAra = 34;

QWidget* ciz(CizMotoru& g, TvSahneParcalari* parcalar)
{
    auto* w = new QWidget;
    auto* y = new QHBoxLayout(w);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(cizAra);
    const CizMotoru* m = &g;
    auto* tuval = new OranliCizim(
        [m, parcalar](QPainter& p, QSizeF boyut) {
            // With kept scene pieces, the canvas goes through cizimCiz, which repaints only when
            // the strokes change; without them it is painted straight from the strokes every time.
            if (parcalar)
                parcalar->cizimCiz(p, boyut, m->cizgiler());
            else
                CizBoyayici{.cizgiler = m->cizgiler(), .sinyal = nullptr}.ciz(p, boyut);
        },
        1);
    // The canvas takes stretch 3 and the column (added last) takes stretch 2.
    y->addWidget(tuval, 3);
    auto* sag = new QVBoxLayout;
    sag->setSpacing(8);
    sag->addStretch(1);
    sag->addWidget(new TekSatirYazi(QStringLiteral("Tur %1/%2").arg(g.tur()).arg(g.toplamTur()),
                                    tema::yazi(36, QColor(tema::griMurekkep))));
    sag->addWidget(new TekSatirYazi(QStringLiteral("Ebe: ") + koltukAdi(g, g.cizen()), tema::yazi(48)));
    sag->addSpacing(10);
    // Once the round is over, the engine's message replaces the letter cells and wraps in the
    // column.
    if (g.turBitti()) {
        auto* e = new YaziEtiketi(g.mesaj(), tema::yazi(46, QColor::fromRgba(tema::kirmizi)));
        e->setWordWrap(true);
        sag->addWidget(e);
    } else {
        // The word itself never reaches the TV while the round runs: a cell
        // per letter, "_" while hidden, the rows wrapping in the column.
        std::vector<QWidget*> hucreler;
        for (const QString& h : g.maske()) {
            // A space becomes a blank cell 24 wide. An empty letter is still hidden and shows "_".
            // Any other letter is upper-cased by metin::trBuyuk in a cell 44 wide.
            const bool bosluk = h == QLatin1String(" ");
            auto* hucre = new TekSatirYazi(bosluk        ? QString()
                                           : h.isEmpty() ? QStringLiteral("_")
                                                         : metin::trBuyuk(h),
                                           tema::yazi(60), Qt::AlignHCenter);
            hucre->setFixedWidth(bosluk ? 24 : 44);
            hucreler.push_back(hucre);
        }
        auto* maske = new QWidget;
        maske->setObjectName(QStringLiteral("maske"));
        // The cells wrap at the column's share of the area: the width less the gap, times 2/5. An
        // area 1034 wide would give (1034 - 34) * 2 / 5 = 400.
        QLayout* satirlar = satirlara(hucreler, (tvAlanGenisligi - cizAra) * 2 / 5, 8, 0);
        satirlar->setContentsMargins(0, 0, 0, 0);
        maske->setLayout(satirlar);
        sag->addWidget(maske);
    }
    sag->addSpacing(16);
    const auto& bildi = g.bildi();
    for (int i = 0; i < int(g.oyuncular().size()); ++i) {
        // bildi lists the seats that have guessed; those players get a check mark and green text.
        const bool bildiMi = std::find(bildi.begin(), bildi.end(), i) != bildi.end();
        const int puan = i < int(g.puan().size()) ? g.puan()[std::size_t(i)] : 0;
        sag->addWidget(new TekSatirYazi(
            (bildiMi ? QStringLiteral("✓ ") : QString()) + koltukAdi(g, i)
                + (i == g.cizen() ? QStringLiteral(" ✎") : QString()) + QStringLiteral(" · ") + QString::number(puan),
            tema::yazi(40, bildiMi ? QColor(tema::koyuYesil) : QColor::fromRgba(tema::murekkep))));
    }
    sag->addStretch(1);
    y->addLayout(sag, 2);
    return w;
}

}  // namespace

TvKaydi tvKaydi_hafiza()
{
    return basligiyla(tvAlani<HafizaMotoru>([](HafizaMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(
            t,
            [&g](QPainter& p, QSizeF b) {
                // The board is painted at scale 2 from the cards HafizaBoyayici::durgun gives for
                // the engine's state at rest.
                HafizaBoyayici{.gorunum = g, .kartlar = HafizaBoyayici::durgun(g), .olcek = 2}.ciz(p, b);
            },
            0);
    }));
}

TvKaydi tvKaydi_tas_kagit_makas()
{
    // The area width goes to makas, so a place narrower than the full area stacks each match's
    // sides.
    return basligiyla(tvAlani<MakasMotoru>([](MakasMotoru& g, const TvTahtaGorunumu& t) { return makas(g, t.genislik); }));
}

TvKaydi tvKaydi_amiral()
{
    return basligiyla(tvAlani<AmiralMotoru>([](AmiralMotoru& g, const TvTahtaGorunumu& t) { return amiral(g, t); }));
}

TvKaydi tvKaydi_ciz_tahmin()
{
    // Draw and guess is the only game here that passes its own title to basligiyla.
    return basligiyla(tvAlani<CizMotoru>([](CizMotoru& g, const TvTahtaGorunumu& t) { return ciz(g, t.parcalar); }),
                      QStringLiteral("Çiz ve Tahmin Et"));
}

#include "tv/tv_tahta_gorunumu.h"

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tas_boyayicilari.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_oyun_sahnesi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <unordered_map>

namespace {


QWidget* cizim(OranliCizim::Cizim ciz, qreal oran)
{
    return new OranliCizim(std::move(ciz), oran);
}

// A board painted from the engine alone: kept between frames with the
// scene's parts, and painted anew while its end animation plays. The whole
// area is kept, since a board paints past its box (its outline, the figures
// standing on its top row).
QWidget* tahtaCizimi(const TvTahtaGorunumu& t, OranliCizim::Cizim ciz, qreal oran, int parca = 0)
{
    if (!t.parcalar || (t.bitisMs >= 0 && t.bitisMs < bitisAnimSuresi))
        return cizim(std::move(ciz), oran);
    return cizim(
        [parcalar = t.parcalar, oyun = &t.oyun, ciz = std::move(ciz), oran, parca](QPainter& p, QSizeF alan) {
            parcalar->tahtaCiz(p, alan, *oyun, parca, [&](QPainter& q) {
                const QSizeF kutu = OranliCizim::kutu(alan, oran);
                q.translate((alan.width() - kutu.width()) / 2, (alan.height() - kutu.height()) / 2);
                ciz(q, kutu);
            });
        },
        0);
}

// The card dice at 2.4 times the phone's size, turned as far as donus.
class ZarSirasi : public QWidget {
public:
    static constexpr qreal olcek = 2.4;

    ZarSirasi(std::vector<int> degerler, double donus)
        : _boyayici{.zarlar = std::move(degerler), .donus = donus}
    {
        setObjectName(QStringLiteral("zarlar"));
        // Room above for the outline of a card at its highest, below for the deck.
        setFixedSize((QSizeF(ZarKartlariBoyayici::boyut(_boyayici.zarlar.size())) * olcek).toSize() + QSize(0, 24));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.translate(0, 8);
        p.scale(olcek, olcek);
        _boyayici.ciz(p);
    }

private:
    ZarKartlariBoyayici _boyayici;
};

// The board taking the width left, then the dice, which turn over when they
// change while the scene's parts are kept.
QWidget* zarliSatir(QWidget* tahta, const std::vector<int>& zarlar, TvSahneParcalari* parcalar)
{
    const double donus = parcalar ? parcalar->zarDonusu(zarlar) : 1;
    auto* w = new QWidget;
    auto* y = new QHBoxLayout(w);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(30);
    y->addWidget(tahta, 1);
    if (!zarlar.empty())
        y->addWidget(new ZarSirasi(zarlar, donus), 0, Qt::AlignVCenter);
    return w;
}

// The knockout's table from the top of the area.
QWidget* makas(const MakasMotoru& g)
{
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(new MakasTablo(g, 2.2));
    d->addStretch(1);
    return w;
}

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
            const bool hazir = i < int(g.hazir().size()) && g.hazir()[std::size_t(i)];
            d->addWidget(new TekSatirYazi((hazir ? QStringLiteral("✓ ") : QStringLiteral("… ")) + koltukAdi(g, i),
                                      tema::yazi(54, QColor(hazir ? tema::murekkep : tema::griMurekkep))));
        }
        d->addStretch(1);
        return w;
    }
    const qreal yazi = n == 2 ? 38 : 30;
    for (int satir = 0; satir < (n + 1) / 2; ++satir) {
        auto* y = new QHBoxLayout;
        y->setSpacing(20);
        for (int k = satir * 2; k < satir * 2 + 2; ++k) {
            auto* slot = new QWidget;
            auto* sd = new QVBoxLayout(slot);
            sd->setContentsMargins(0, 0, 0, 0);
            if (k < n) {
                const int gemi = k < int(g.kalanGemi().size()) ? g.kalanGemi()[std::size_t(k)] : 0;
                const int puan = k < int(g.puan().size()) ? g.puan()[std::size_t(k)] : 0;
                const QString metin = koltukAdi(g, k) + QStringLiteral(" · ") + QString::number(puan) + QStringLiteral(" puan · ")
                                      + (gemi > 0 ? QString::number(gemi) + QStringLiteral(" gemi") : QStringLiteral("elendi"));
                sd->addWidget(new TekSatirYazi(metin, tema::yazi(yazi, QColor(k == g.sira() ? tema::kirmizi : tema::murekkep))));
                const AmiralMotoru* m = &g;
                QWidget* deniz = tahtaCizimi(
                    t,
                    [m, k](QPainter& p, QSizeF boyut) {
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
    auto* tuval = cizim(
        [m, parcalar](QPainter& p, QSizeF boyut) {
            if (parcalar)
                parcalar->cizimCiz(p, boyut, m->cizgiler());
            else
                CizBoyayici{.cizgiler = m->cizgiler(), .sinyal = nullptr}.ciz(p, boyut);
        },
        1);
    y->addWidget(tuval, 3);
    auto* sag = new QVBoxLayout;
    sag->setSpacing(8);
    sag->addStretch(1);
    sag->addWidget(new TekSatirYazi(QStringLiteral("Tur %1/%2").arg(g.tur()).arg(g.toplamTur()), tema::yazi(36, QColor(tema::griMurekkep))));
    sag->addWidget(new TekSatirYazi(QStringLiteral("Ebe: ") + koltukAdi(g, g.cizen()), tema::yazi(48)));
    sag->addSpacing(10);
    if (g.turBitti()) {
        auto* e = new YaziEtiketi(g.mesaj(), tema::yazi(46, QColor::fromRgba(tema::kirmizi)));
        e->setWordWrap(true);
        sag->addWidget(e);
    } else {
        // The word itself never reaches the TV while the round runs: a cell
        // per letter, "_" while hidden, the rows wrapping in the column.
        std::vector<QWidget*> hucreler;
        for (const QString& h : g.maske()) {
            const bool bosluk = h == QLatin1String(" ");
            auto* hucre = new TekSatirYazi(bosluk ? QString() : h.isEmpty() ? QStringLiteral("_") : metin::trBuyuk(h),
                                           tema::yazi(60), Qt::AlignHCenter);
            hucre->setFixedWidth(bosluk ? 24 : 44);
            hucreler.push_back(hucre);
        }
        auto* maske = new QWidget;
        maske->setObjectName(QStringLiteral("maske"));
        QLayout* satirlar = satirlara(hucreler, (tvAlanGenisligi - cizAra) * 2 / 5, 8, 0);
        satirlar->setContentsMargins(0, 0, 0, 0);
        maske->setLayout(satirlar);
        sag->addWidget(maske);
    }
    sag->addSpacing(16);
    const auto& bildi = g.bildi();
    for (int i = 0; i < int(g.oyuncular().size()); ++i) {
        const bool bildiMi = std::find(bildi.begin(), bildi.end(), i) != bildi.end();
        const int puan = i < int(g.puan().size()) ? g.puan()[std::size_t(i)] : 0;
        sag->addWidget(new TekSatirYazi((bildiMi ? QStringLiteral("✓ ") : QString()) + koltukAdi(g, i)
                                        + (i == g.cizen() ? QStringLiteral(" ✎") : QString()) + QStringLiteral(" · ")
                                        + QString::number(puan),
                                    tema::yazi(40, bildiMi ? QColor(0xFF2E7D32) : QColor::fromRgba(tema::murekkep))));
    }
    sag->addStretch(1);
    y->addLayout(sag, 2);
    return w;
}

// The dice races: the board with the move the producer is playing, then the dice.
QWidget* zarYarisi(ZarYarisiMotoru& g, const TvTahtaGorunumu& t)
{
    const std::optional<TvZarKare> kare = t.zarKare;
    auto* tahta = new OranliCizim(
        [&g, kare](QPainter& p, QSizeF b) {
            ZarYarisiBoyayici{.gorunum = g,
                              .onceki = kare ? std::optional(kare->onceki) : std::nullopt,
                              .konum = kare ? std::optional(kare->sonraki) : std::nullopt,
                              .zarlar = kare ? std::optional(kare->zarlar) : std::nullopt,
                              .anim = kare ? kare->ilerleme : 1,
                              .tahta = zarTahtasi(g.tur()),
                              .olcek = 2}
                .ciz(p, b);
        },
        0);
    return zarliSatir(tahta, kare && !kare->zarlar.empty() ? kare->zarlar : g.zar(), t.parcalar);
}

const std::unordered_map<QString, TvYapici>& yapicilar()
{
#define KOVIRTA_TV(id) {QStringLiteral(#id), tvKaydi_##id()},
    static const std::unordered_map<QString, TvYapici> tablo{KOVIRTA_OYUNLARI(KOVIRTA_TV)};
#undef KOVIRTA_TV
    return tablo;
}

}  // namespace

TvYapici basligiyla(TvYapici tahta, const QString& sabitBaslik)
{
    return [tahta, sabitBaslik](const TvTahtaGorunumu& t) -> QWidget* {
        QWidget* alan = tahta(t);
        if (!alan)
            return nullptr;
        auto* w = new QWidget;
        auto* d = new QVBoxLayout(w);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(6);
        d->addWidget(new TekSatirYazi(sabitBaslik.isEmpty() ? t.baslik() : sabitBaslik, tema::baslikYazi(54)));
        d->addWidget(alan, 1);
        return w;
    };
}

QString TvTahtaGorunumu::baslik() const
{
    const QString isim = koltukAdi(oyun, oyun.sira());
    return oyun.mesaj().isEmpty() ? isim + QStringLiteral(" oynuyor") : isim + QStringLiteral(" · ") + oyun.mesaj();
}

QWidget* TvTahtaGorunumu::olustur() const
{
    const auto& tablo = yapicilar();
    const auto yer = tablo.find(oyun.oyunKodu());
    QWidget* alan = yer == tablo.end() ? nullptr : yer->second(*this);
    return alan ? alan : new QWidget;
}

TvYapici tvKaydi_mangala()
{
    return basligiyla(tvAlani<MangalaMotoru>([](MangalaMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g](QPainter& p, QSizeF b) { MangalaBoyayici{.degisen = {}, .anim = 1, .gorunum = g, .olcek = 2}.ciz(p, b); },
                     40.0 / 17);
    }));
}

TvYapici tvKaydi_dama()
{
    return basligiyla(tvAlani<DamaMotoru>([](DamaMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            DamaBoyayici{.gorunum = g, .olcek = 2, .bitisMs = bitis, .secili = -1, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 1);
    }));
}

TvYapici tvKaydi_satranc()
{
    return basligiyla(tvAlani<SatrancMotoru>([](SatrancMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            SatrancBoyayici{.gorunum = g, .olcek = 2, .secili = -1, .onceki = std::nullopt, .anim = 1, .siyahAltta = false,
                            .bitisMs = bitis}
                .ciz(p, b);
        }, 1);
    }));
}

TvYapici tvKaydi_dort_baglanti()
{
    return basligiyla(tvAlani<DortMotoru>([](DortMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            DortBoyayici{.gorunum = g, .olcek = 2, .bitisMs = bitis, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 7.0 / 6);
    }));
}

TvYapici tvKaydi_hafiza()
{
    return basligiyla(tvAlani<HafizaMotoru>([](HafizaMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g](QPainter& p, QSizeF b) {
            HafizaBoyayici{.gorunum = g, .kartlar = HafizaBoyayici::durgun(g), .olcek = 2}.ciz(p, b);
        }, 0);
    }));
}

TvYapici tvKaydi_tas_kagit_makas()
{
    return basligiyla(tvAlani<MakasMotoru>([](MakasMotoru& g, const TvTahtaGorunumu&) { return makas(g); }));
}

TvYapici tvKaydi_degirmen()
{
    return basligiyla(tvAlani<DegirmenMotoru>([](DegirmenMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            DegirmenBoyayici{.gorunum = g, .olcek = 2, .bitisMs = bitis, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 1);
    }));
}

TvYapici tvKaydi_reversi()
{
    return basligiyla(tvAlani<ReversiMotoru>([](ReversiMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            ReversiBoyayici{.bitisMs = bitis, .cevrilen = {}, .anim = 1, .gorunum = g, .olcek = 2}.ciz(p, b);
        }, 1);
    }));
}

TvYapici tvKaydi_ultimate_xox()
{
    return basligiyla(tvAlani<UltimateMotoru>([](UltimateMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g](QPainter& p, QSizeF b) { UltimateBoyayici{.gorunum = g, .olcek = 2}.ciz(p, b); }, 1);
    }));
}

TvYapici tvKaydi_ludo()
{
    return basligiyla(tvAlani<LudoMotoru>([](LudoMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        auto* tahta = tahtaCizimi(t, [&g](QPainter& p, QSizeF b) {
            LudoBoyayici{.onceki = std::nullopt, .anim = 1, .gorunum = g, .olcek = 2}.ciz(p, b);
        }, 1);
        return zarliSatir(tahta, g.zarAtildi() ? std::vector<int>{g.zar()} : std::vector<int>{}, t.parcalar);
    }));
}

TvYapici tvKaydi_kaz()
{
    return basligiyla(tvAlani<ZarYarisiMotoru>(zarYarisi));
}

TvYapici tvKaydi_yilan_merdiven()
{
    return basligiyla(tvAlani<ZarYarisiMotoru>(zarYarisi));
}

TvYapici tvKaydi_amiral()
{
    return basligiyla(tvAlani<AmiralMotoru>([](AmiralMotoru& g, const TvTahtaGorunumu& t) { return amiral(g, t); }));
}

TvYapici tvKaydi_ciz_tahmin()
{
    return basligiyla(tvAlani<CizMotoru>([](CizMotoru& g, const TvTahtaGorunumu& t) { return ciz(g, t.parcalar); }),
                      QStringLiteral("Çiz ve Tahmin Et"));
}

#include "tv/tv_tahta_gorunumu.h"

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/oyuncu_renkleri.h"
#include "tema/boyayicilar/parti_boyayicilari.h"
#include "tema/boyayicilar/tas_boyayicilari.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"
#include "tema/karakter/avatar_onbellek.h"
#include "tema/stil/kagit_cizimleri.h"
#include "tema/stil/tema.h"
#include "tema/stil/yazi_etiketi.h"
#include "tv/tv_ogeleri.h"
#include "tv/tv_oyun_sahnesi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSet>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr QRgb gri = 0xFF7A7366;

const QSet<QString>& tahtaOyunlari()
{
    static const QSet<QString> oyunlar{
        QStringLiteral("mangala"),         QStringLiteral("reversi"),  QStringLiteral("dama"),
        QStringLiteral("satranc"),         QStringLiteral("dort_baglanti"), QStringLiteral("hafiza"),
        QStringLiteral("tas_kagit_makas"), QStringLiteral("degirmen"), QStringLiteral("ultimate_xox"),
        QStringLiteral("ludo"),            QStringLiteral("kaz"),      QStringLiteral("yilan_merdiven"),
        QStringLiteral("amiral"),          QStringLiteral("ciz_tahmin"),
    };
    return oyunlar;
}

QString ad(const OyunGorunumu& g, int koltuk)
{
    return koltukVar(g, koltuk) ? g.oyuncular()[std::size_t(koltuk)]->ad : QString();
}

QWidget* cizim(OranliCizim::Cizim ciz, qreal oran)
{
    return new OranliCizim(std::move(ciz), oran);
}

// A die card: the face's pips on a white card, at 2.4 times the phone's 44.
void zarCiz(QPainter& p, const QRectF& r, int deger)
{
    cizgiKutuCiz(p, r, Qt::white, Koseler{14, 14, 14, 14}, 4);
    static const std::array<std::vector<QPointF>, 7> noktalar{{
        {},
        {{0.5, 0.5}},
        {{0.28, 0.28}, {0.72, 0.72}},
        {{0.28, 0.28}, {0.5, 0.5}, {0.72, 0.72}},
        {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}},
        {{0.28, 0.28}, {0.72, 0.28}, {0.5, 0.5}, {0.28, 0.72}, {0.72, 0.72}},
        {{0.28, 0.25}, {0.72, 0.25}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.75}, {0.72, 0.75}},
    }};
    if (deger < 1 || deger > 6)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(tema::murekkep));
    for (const QPointF& n : noktalar[std::size_t(deger)])
        p.drawEllipse(QPointF(r.left() + n.x() * r.width(), r.top() + n.y() * r.height()), r.width() * 0.09,
                      r.width() * 0.09);
}

class ZarSirasi : public QWidget {
public:
    explicit ZarSirasi(std::vector<int> degerler)
        : _degerler(std::move(degerler))
    {
        const int kenar = int(44 * 2.4);
        setFixedSize(std::max<int>(1, int(_degerler.size())) * (kenar + 12), kenar + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal kenar = 44 * 2.4;
        for (std::size_t i = 0; i < _degerler.size(); ++i)
            zarCiz(p, QRectF(4 + qreal(i) * (kenar + 12), 4, kenar, kenar), _degerler[i]);
    }

private:
    std::vector<int> _degerler;
};

// The board taking the width left, then the dice.
QWidget* zarliSatir(QWidget* tahta, const std::vector<int>& zarlar)
{
    auto* w = new QWidget;
    auto* y = new QHBoxLayout(w);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(30);
    y->addWidget(tahta, 1);
    if (!zarlar.empty())
        y->addWidget(new ZarSirasi(zarlar), 0, Qt::AlignVCenter);
    return w;
}

// Memory's cards: face up with the avatar, matched in the owner's colour.
QWidget* hafiza(const HafizaGorunumu& g)
{
    const int sutun = std::max(1, g.sutun());
    const int kart = int(g.yuz().size());
    const int satir = (kart + sutun - 1) / sutun;
    return cizim(
        [&g, sutun](QPainter& p, QSizeF boyut) {
            const auto yuz = g.yuz();
            const auto& sahip = g.sahip();
            const int satirlar = (int(yuz.size()) + sutun - 1) / sutun;
            const qreal h = std::min(boyut.width() / sutun, boyut.height() / std::max(1, satirlar));
            for (int i = 0; i < int(yuz.size()); ++i) {
                const QRectF r(i % sutun * h + 6, i / sutun * h + 6, h - 12, h - 12);
                const int s = i < int(sahip.size()) ? sahip[std::size_t(i)] : -1;
                const bool acik = yuz[std::size_t(i)] >= 0;
                const QColor dolgu = s >= 0 ? QColor::fromRgba(oyuncuRengi(s % 6)) : acik ? Qt::white : QColor(0xFF9CC8F5);
                cizgiKutuCiz(p, r, dolgu, Koseler{12, 12, 12, 12}, 4);
                if (acik)
                    AvatarOnbellek::ben().ciz(p, yuz[std::size_t(i)], r.center(), r.width() * 0.38);
            }
        },
        qreal(sutun) / std::max(1, satir));
}

QWidget* amiral(const AmiralMotoru& g)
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
            d->addWidget(new TekSatirYazi((hazir ? QStringLiteral("✓ ") : QStringLiteral("… ")) + ad(g, i),
                                      tema::yazi(54, QColor(hazir ? tema::murekkep : gri))));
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
                const QString metin = ad(g, k) + QStringLiteral(" · ") + QString::number(puan) + QStringLiteral(" puan · ")
                                      + (gemi > 0 ? QString::number(gemi) + QStringLiteral(" gemi") : QStringLiteral("elendi"));
                sd->addWidget(new TekSatirYazi(metin, tema::yazi(yazi, QColor(k == g.sira() ? tema::kirmizi : tema::murekkep))));
                const AmiralMotoru* m = &g;
                sd->addWidget(cizim(
                                  [m, k](QPainter& p, QSizeF boyut) {
                                      const auto& atis = m->atis();
                                      AmiralBoyayici{.gemiler = {},
                                                     .yeniVurulan = {},
                                                     .anim = 1,
                                                     .atis = k < int(atis.size()) ? atis[std::size_t(k)]
                                                                                  : std::vector<int>(100, 0),
                                                     .sonAtis = m->son() == k ? m->sonHucre() : -1,
                                                     .olcek = 2}
                                          .ciz(p, boyut);
                                  },
                                  1),
                              1);
            }
            y->addWidget(slot, 1);
        }
        d->addLayout(y, 1);
    }
    return w;
}

QWidget* ciz(CizMotoru& g, TvSahneParcalari* parcalar)
{
    auto* w = new QWidget;
    auto* y = new QHBoxLayout(w);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(34);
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
    sag->addWidget(new TekSatirYazi(QStringLiteral("Tur %1/%2").arg(g.tur()).arg(g.toplamTur()), tema::yazi(36, QColor(gri))));
    sag->addWidget(new TekSatirYazi(QStringLiteral("Ebe: ") + ad(g, g.cizen()), tema::yazi(48)));
    sag->addSpacing(10);
    if (g.turBitti()) {
        auto* e = new YaziEtiketi(g.mesaj(), tema::yazi(46, QColor::fromRgba(tema::kirmizi)));
        e->setWordWrap(true);
        sag->addWidget(e);
    } else {
        // The word itself never reaches the TV while the round runs.
        QStringList hucreler;
        for (const QString& h : g.maske())
            hucreler << (h == QLatin1String(" ") ? QStringLiteral(" ") : h.isEmpty() ? QStringLiteral("_") : h.toUpper());
        sag->addWidget(new TekSatirYazi(hucreler.join(QLatin1Char(' ')), tema::yazi(60)));
    }
    sag->addSpacing(16);
    const auto& bildi = g.bildi();
    for (int i = 0; i < int(g.oyuncular().size()); ++i) {
        const bool bildiMi = std::find(bildi.begin(), bildi.end(), i) != bildi.end();
        const int puan = i < int(g.puan().size()) ? g.puan()[std::size_t(i)] : 0;
        sag->addWidget(new TekSatirYazi((bildiMi ? QStringLiteral("✓ ") : QString()) + ad(g, i)
                                        + (i == g.cizen() ? QStringLiteral(" ✎") : QString()) + QStringLiteral(" · ")
                                        + QString::number(puan),
                                    tema::yazi(40, bildiMi ? QColor(0xFF2E7D32) : QColor::fromRgba(tema::murekkep))));
    }
    sag->addStretch(1);
    y->addLayout(sag, 2);
    return w;
}

}  // namespace

QString TvTahtaGorunumu::baslik() const
{
    if (oyun.oyunKodu() == QLatin1String("ciz_tahmin"))
        return QStringLiteral("Çiz ve Tahmin Et");
    const QString isim = ad(oyun, oyun.sira());
    return oyun.mesaj().isEmpty() ? isim + QStringLiteral(" oynuyor") : isim + QStringLiteral(" · ") + oyun.mesaj();
}

QWidget* TvTahtaGorunumu::_tahta() const
{
    OyunMotoru* m = &oyun;
    const int bitis = bitisMs;
    if (auto* g = dynamic_cast<MangalaMotoru*>(m))
        return cizim([g](QPainter& p, QSizeF b) { MangalaBoyayici{.degisen = {}, .anim = 1, .gorunum = *g, .olcek = 2}.ciz(p, b); },
                     40.0 / 17);
    if (auto* g = dynamic_cast<DamaMotoru*>(m))
        return cizim([g, bitis](QPainter& p, QSizeF b) {
            DamaBoyayici{.gorunum = *g, .olcek = 2, .bitisMs = bitis, .secili = -1, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 1);
    if (auto* g = dynamic_cast<SatrancMotoru*>(m))
        return cizim([g, bitis](QPainter& p, QSizeF b) {
            SatrancBoyayici{.gorunum = *g, .olcek = 2, .secili = -1, .onceki = std::nullopt, .anim = 1, .siyahAltta = false,
                            .bitisMs = bitis}
                .ciz(p, b);
        }, 1);
    if (auto* g = dynamic_cast<DortMotoru*>(m))
        return cizim([g, bitis](QPainter& p, QSizeF b) {
            DortBoyayici{.gorunum = *g, .olcek = 2, .bitisMs = bitis, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 7.0 / 6);
    if (auto* g = dynamic_cast<HafizaMotoru*>(m))
        return hafiza(*g);
    if (auto* g = dynamic_cast<DegirmenMotoru*>(m))
        return cizim([g, bitis](QPainter& p, QSizeF b) {
            DegirmenBoyayici{.gorunum = *g, .olcek = 2, .bitisMs = bitis, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 1);
    if (auto* g = dynamic_cast<ReversiMotoru*>(m))
        return cizim([g, bitis](QPainter& p, QSizeF b) {
            ReversiBoyayici{.bitisMs = bitis, .cevrilen = {}, .anim = 1, .gorunum = *g, .olcek = 2}.ciz(p, b);
        }, 1);
    if (auto* g = dynamic_cast<UltimateMotoru*>(m))
        return cizim([g](QPainter& p, QSizeF b) { UltimateBoyayici{.gorunum = *g, .olcek = 2}.ciz(p, b); }, 1);
    if (auto* g = dynamic_cast<LudoMotoru*>(m)) {
        auto* tahta = cizim([g](QPainter& p, QSizeF b) {
            LudoBoyayici{.onceki = std::nullopt, .anim = 1, .gorunum = *g, .olcek = 2}.ciz(p, b);
        }, 1);
        return zarliSatir(tahta, g->zarAtildi() ? std::vector<int>{g->zar()} : std::vector<int>{});
    }
    if (auto* g = dynamic_cast<ZarYarisiMotoru*>(m)) {
        const std::optional<TvZarKare> kare = zarKare;
        auto* tahta = new OranliCizim(
            [g, kare](QPainter& p, QSizeF b) {
                ZarYarisiBoyayici{.gorunum = *g,
                                  .onceki = kare ? std::optional(kare->onceki) : std::nullopt,
                                  .konum = kare ? std::optional(kare->sonraki) : std::nullopt,
                                  .zarlar = kare ? std::optional(kare->zarlar) : std::nullopt,
                                  .anim = kare ? kare->ilerleme : 1,
                                  .tahta = zarTahtasi(g->tur()),
                                  .olcek = 2}
                    .ciz(p, b);
            },
            0);
        return zarliSatir(tahta, kare && !kare->zarlar.empty() ? kare->zarlar : g->zar());
    }
    if (auto* g = dynamic_cast<AmiralMotoru*>(m))
        return amiral(*g);
    if (auto* g = dynamic_cast<CizMotoru*>(m))
        return ciz(*g, parcalar);
    // Rock-paper-scissors' bracket keeps the title alone here.
    return new QWidget;
}

QWidget* TvTahtaGorunumu::olustur() const
{
    if (!tahtaOyunlari().contains(oyun.oyunKodu()))
        return nullptr;
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(6);
    d->addWidget(new TekSatirYazi(baslik(), tema::baslikYazi(54)));
    d->addWidget(_tahta(), 1);
    return w;
}

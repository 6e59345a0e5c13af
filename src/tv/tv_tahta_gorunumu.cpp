/*
 * Maps each game id to a TvKaydi that builds the game's TV area from the host's engine, and
 * defines the board games' entries. tvKaydiBul looks the id up in a table built once from the
 * KOVIRTA_OYUNLARI list. TvTahtaGorunumu::olustur calls the entry's alan: through tvAlani it casts
 * the engine to the game's type, and through basligiyla it puts a title line over the board.
 * Boards go through tahtaCizimi, which hands painting to the scene's kept parts when present. Ludo
 * and the dice races add a ZarSirasi beside the board, and the dice races also register
 * zarYarisiKaresi, so their moves play across frames through TvZarZaman.
 */
#include "tv/tv_tahta_gorunumu.h"

#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "tema/boyayicilar/bitis.h"
#include "tema/boyayicilar/izgara_boyayicilari.h"
#include "tema/boyayicilar/tas_boyayicilari.h"
#include "tema/boyayicilar/yaris_boyayicilari.h"
#include "tema/boyayicilar/zar_ikonlari.h"
#include "tema/stil/tema.h"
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

// The card dice at 2.4 times the phone's size, turned as far as donus.
class ZarSirasi : public QWidget {
public:
    static constexpr qreal olcek = 2.4;

    // The painter takes ownership of the values and the turn amount once; paintEvent only redraws
    // it.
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
        // Of the 24 extra pixels of height, 8 sit above the dice and 16 below.
        p.translate(0, 8);
        // The shift comes before the scale, so it stays 8 device pixels instead of 8 × 2.4.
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
    // Without kept parts the dice are drawn fully turned (1). With parts, zarDonusu decides the
    // turn from these values, which lets a change of dice animate across frames.
    const double donus = parcalar ? parcalar->zarDonusu(zarlar) : 1;
    auto* w = new QWidget;
    auto* y = new QHBoxLayout(w);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(30);
    // The board has stretch 1 and takes every pixel the dice leave. With an empty list no dice
    // widget is added at all.
    y->addWidget(tahta, 1);
    if (!zarlar.empty())
        y->addWidget(new ZarSirasi(zarlar, donus), 0, Qt::AlignVCenter);
    return w;
}

// The dice races: the board with the move the producer is playing, then the dice.
QWidget* zarYarisi(ZarYarisiMotoru& g, const TvTahtaGorunumu& t)
{
    // The frame is copied into the closure, while g is captured by reference, so the engine has to
    // outlive the board widget.
    const std::optional<TvZarKare> kare = t.zarKare;
    auto* tahta = new OranliCizim(
        [&g, kare](QPainter& p, QSizeF b) {
            // Without a frame, before/after/dice are absent and anim is 1, so the board shows the
            // engine's current state.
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
    // The dice beside the board are the frame's while it has some, otherwise the engine's current
    // roll.
    return zarliSatir(tahta, kare && !kare->zarlar.empty() ? kare->zarlar : g.zar(), t.parcalar);
}

const std::unordered_map<QString, TvKaydi>& kayitlar()
{
// Each listed id becomes a pair keyed by its own spelling, for example ludo gives {"ludo",
// tvKaydi_ludo()}. The static table is built on the first call and reused after that.
#define KOVIRTA_TV(id) {QStringLiteral(#id), tvKaydi_##id()},
    static const std::unordered_map<QString, TvKaydi> tablo{KOVIRTA_OYUNLARI(KOVIRTA_TV)};
#undef KOVIRTA_TV
    return tablo;
}

std::optional<TvZarKare> zarYarisiKaresi(TvZarZaman& zaman, const OyunMotoru& oyun, qint64 simdi)
{
    // An engine that is not a dice-race view yields no frame, so the area is drawn from the engine
    // alone.
    const auto* g = dynamic_cast<const ZarYarisiGorunumu*>(&oyun);
    return g ? zaman.guncelle(*g, simdi) : std::nullopt;
}

}  // namespace

QWidget* tahtaCizimi(const TvTahtaGorunumu& t, OranliCizim::Cizim ciz, qreal oran, int parca)
{
    // Drawn directly when no parts are kept, or while the end animation runs (bitisMs from 0 up to
    // bitisAnimSuresi). A bitisMs of -1, or one past the animation, lets the kept parts paint.
    if (!t.parcalar || (t.bitisMs >= 0 && t.bitisMs < bitisAnimSuresi))
        return cizim(std::move(ciz), oran);
    // The outer drawing gets ratio 0, so the parts receive the full area. The inner callback
    // centres the board's own oran box in it by half the leftover size: a 600×600 box in a
    // 1000×600 area is shifted (200, 0).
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

const TvKaydi* tvKaydiBul(const QString& oyunId)
{
    const auto& tablo = kayitlar();
    const auto yer = tablo.find(oyunId);
    // The pointer refers into the static table and stays valid for the rest of the program.
    return yer == tablo.end() ? nullptr : &yer->second;
}

TvYapici basligiyla(TvYapici tahta, const QString& sabitBaslik)
{
    return [tahta, sabitBaslik](const TvTahtaGorunumu& t) -> QWidget* {
        QWidget* alan = tahta(t);
        // A null from a type mismatch passes straight through, so olustur falls back to its empty
        // widget.
        if (!alan)
            return nullptr;
        auto* w = new QWidget;
        auto* d = new QVBoxLayout(w);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(6);
        // A fixed title wins over baslik(). An empty result adds no title line, and the board
        // takes the whole height.
        const QString baslik = sabitBaslik.isEmpty() ? t.baslik() : sabitBaslik;
        if (!baslik.isEmpty())
            d->addWidget(new TekSatirYazi(baslik, tema::baslikYazi(54)));
        d->addWidget(alan, 1);
        return w;
    };
}

QString TvTahtaGorunumu::baslik() const
{
    // A finished game, or one without a message, goes through siraBasligi: "name oynuyor" while
    // running, the last message or nothing once over. Otherwise the result is "name · message".
    if (oyun.bitti() || oyun.mesaj().isEmpty())
        return siraBasligi(QStringLiteral(" oynuyor"));
    return koltukAdi(oyun, oyun.sira()) + QStringLiteral(" · ") + oyun.mesaj();
}

QString TvTahtaGorunumu::siraBasligi(const QString& ek) const
{
    if (!oyun.bitti())
        return koltukAdi(oyun, oyun.sira()) + ek;
    return sonucYaninda ? QString() : oyun.mesaj();
}

QWidget* TvTahtaGorunumu::olustur() const
{
    const TvKaydi* kayit = tvKaydiBul(oyun.oyunKodu());
    QWidget* alan = kayit ? kayit->alan(*this) : nullptr;
    // Never null: an unknown id or a mismatched engine gives an empty widget.
    return alan ? alan : new QWidget;
}

TvKaydi tvKaydi_mangala()
{
    return basligiyla(tvAlani<MangalaMotoru>([](MangalaMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        // Mangala's board uses ratio 40/17, four-in-a-row's 7/6, and the other boards here 1.
        return tahtaCizimi(t, [&g](QPainter& p, QSizeF b) { MangalaBoyayici{.degisen = {}, .anim = 1, .gorunum = g, .olcek = 2}.ciz(p, b); },
                     40.0 / 17);
    }));
}

TvKaydi tvKaydi_dama()
{
    return basligiyla(tvAlani<DamaMotoru>([](DamaMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            // Every painter here is drawn settled: no selection, no previous move, anim 1, scale
            // 2. Only the end time is passed through.
            DamaBoyayici{.gorunum = g, .olcek = 2, .bitisMs = bitis, .secili = -1, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 1);
    }));
}

TvKaydi tvKaydi_satranc()
{
    return basligiyla(tvAlani<SatrancMotoru>([](SatrancMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            SatrancBoyayici{.gorunum = g, .olcek = 2, .secili = -1, .onceki = std::nullopt, .anim = 1, .siyahAltta = false,
                            .bitisMs = bitis}
                .ciz(p, b);
        }, 1);
    }));
}

TvKaydi tvKaydi_dort_baglanti()
{
    return basligiyla(tvAlani<DortMotoru>([](DortMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            DortBoyayici{.gorunum = g, .olcek = 2, .bitisMs = bitis, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 7.0 / 6);
    }));
}

TvKaydi tvKaydi_degirmen()
{
    return basligiyla(tvAlani<DegirmenMotoru>([](DegirmenMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            DegirmenBoyayici{.gorunum = g, .olcek = 2, .bitisMs = bitis, .onceki = std::nullopt, .anim = 1}.ciz(p, b);
        }, 1);
    }));
}

TvKaydi tvKaydi_reversi()
{
    return basligiyla(tvAlani<ReversiMotoru>([](ReversiMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g, bitis = t.bitisMs](QPainter& p, QSizeF b) {
            ReversiBoyayici{.bitisMs = bitis, .cevrilen = {}, .anim = 1, .gorunum = g, .olcek = 2}.ciz(p, b);
        }, 1);
    }));
}

TvKaydi tvKaydi_ultimate_xox()
{
    return basligiyla(tvAlani<UltimateMotoru>([](UltimateMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        return tahtaCizimi(t, [&g](QPainter& p, QSizeF b) { UltimateBoyayici{.gorunum = g, .olcek = 2}.ciz(p, b); }, 1);
    }));
}

TvKaydi tvKaydi_ludo()
{
    return basligiyla(tvAlani<LudoMotoru>([](LudoMotoru& g, const TvTahtaGorunumu& t) -> QWidget* {
        auto* tahta = tahtaCizimi(t, [&g](QPainter& p, QSizeF b) {
            LudoBoyayici{.onceki = std::nullopt, .anim = 1, .gorunum = g, .olcek = 2}.ciz(p, b);
        }, 1);
        // Ludo shows its single die only after a roll; before one, the board stands alone.
        return zarliSatir(tahta, g.zarAtildi() ? std::vector<int>{g.zar()} : std::vector<int>{}, t.parcalar);
    }));
}

TvKaydi tvKaydi_kaz()
{
    // Both dice races share one builder and one frame function. zarTahtasi(g.tur()) picks the
    // board inside zarYarisi.
    return {basligiyla(tvAlani<ZarYarisiMotoru>(zarYarisi)), zarYarisiKaresi};
}

TvKaydi tvKaydi_yilan_merdiven()
{
    return {basligiyla(tvAlani<ZarYarisiMotoru>(zarYarisi)), zarYarisiKaresi};
}

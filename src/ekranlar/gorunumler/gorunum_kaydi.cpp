#include "ekranlar/gorunumler/gorunum_kaydi.h"

#include "ekranlar/gorunumler/iki_kisilik_tahtalar.h"
#include "ekranlar/gorunumler/kelime_gorunumleri.h"
#include "ekranlar/gorunumler/kucuk_oyun_gorunumleri.h"
#include "ekranlar/gorunumler/soz_gorunumu.h"
#include "ekranlar/gorunumler/tas_tahtalari.h"
#include "ekranlar/gorunumler/zar_tahtalari.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/oyun/tahta_ekranlari.h"
#include "ekranlar/tamdal/tamdal_gorunum.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/harf_gorunumu.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/soz_gorunumu.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <QLabel>

#include <unordered_map>

namespace gorunum_kaydi {

namespace {

QWidget* tahtaNotu(OyunGorunumu&)
{
    auto* not_ = sayfa::etiket(QStringLiteral("Bu oyunun tahta görünümü henüz hazır değil."),
                               tema::yazi(20, QColor::fromRgba(tema::griMurekkep)), Qt::AlignCenter);
    not_->setObjectName(QStringLiteral("tahtaNotu"));
    return not_;
}

// The saying games' view, told whether this device runs the engine: only
// the engine answers an answer at once and starts the next round.
Kayit soz()
{
    return {.gorunum = [](OyunGorunumu& oyun, bool) -> QWidget* {
                return new SozGorunum(Arayuz(oyun), dynamic_cast<OyunMotoru*>(&oyun) != nullptr);
            },
            .tahta = {}};
}

const std::unordered_map<QString, Kayit>& kayitlar()
{
    static const std::unordered_map<QString, Kayit> tablo{
        {QStringLiteral("xox"), gorunum<XoxGorunum>()},
        {QStringLiteral("nokta_kutu"), gorunum<NoktaGorunum>()},
        {QStringLiteral("adam_asmaca"), gorunum<AsmacaGorunum>()},
        {QStringLiteral("harf_degistir"), gorunum<HarfDegistirGorunum>()},
        {QStringLiteral("son_harf"), gorunum<ZincirGorunum>()},
        {QStringLiteral("eksik_harf"), soz()},
        {QStringLiteral("eksik_kelime"), soz()},
        {QStringLiteral("joker_soz"), soz()},
        {QStringLiteral("karisik_sessiz"), soz()},
        {QStringLiteral("mangala"), tahtaIle<MangalaGorunum>()},
        {QStringLiteral("reversi"), tahtaIle<ReversiGorunum>()},
        {QStringLiteral("dama"), tahtaIle<DamaGorunum>()},
        {QStringLiteral("satranc"), tahtaIle<SatrancGorunum>()},
        {QStringLiteral("dort_baglanti"), tahtaIle<DortGorunum>()},
        {QStringLiteral("hafiza"), tahtaIle()},
        {QStringLiteral("tas_kagit_makas"), tahtaIle()},
        {QStringLiteral("degirmen"), tahtaIle<DegirmenGorunum>()},
        {QStringLiteral("ultimate_xox"), tahtaIle<UltimateGorunum>()},
        {QStringLiteral("ludo"), tahtaIle<LudoGorunum>()},
        {QStringLiteral("kaz"), tahtaIle<ZarYarisiGorunum>()},
        {QStringLiteral("yilan_merdiven"), tahtaIle<ZarYarisiGorunum>()},
        {QStringLiteral("amiral"), tahtaIle()},
        {QStringLiteral("ciz_tahmin"), tahtaIle()},
        // Under the end view the board alone, its scenes still playing.
        {QStringLiteral("tamdal"), Kayit{.gorunum = [](OyunGorunumu& oyun, bool bitisAnim) -> QWidget* {
             auto& g = dynamic_cast<TamdalGorunumu&>(oyun);
             return bitisAnim ? static_cast<QWidget*>(new TamdalGorunum(g)) : tamdal_ekrani::tahta(g);
         },
                                             .tahta = {}}},
    };
    return tablo;
}

}  // namespace

Kayit tahtaIle(TahtaYapici tahta)
{
    return {.gorunum = [](OyunGorunumu& oyun, bool bitisAnim) -> QWidget* { return new TahtaOyunGorunumu(oyun, bitisAnim); },
            .tahta = tahta ? std::move(tahta) : TahtaYapici(tahtaNotu)};
}

const Kayit* bul(const QString& oyunId)
{
    const auto& tablo = kayitlar();
    const auto yer = tablo.find(oyunId);
    return yer == tablo.end() ? nullptr : &yer->second;
}

}  // namespace gorunum_kaydi

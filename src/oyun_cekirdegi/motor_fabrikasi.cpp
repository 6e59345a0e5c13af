#include "oyun_cekirdegi/motor_fabrikasi.h"

#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/harf_degistir_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"
#include "oyun_cekirdegi/zincir_motoru.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace {

using Yapici = std::function<std::unique_ptr<OyunMotoru>(AyarHaritasi, OyuncuListesi)>;

template <typename Motor>
Yapici yapici()
{
    return [](AyarHaritasi a, OyuncuListesi o) { return std::make_unique<Motor>(std::move(a), std::move(o)); };
}

Yapici sozYapici(SozKip kip)
{
    return [kip](AyarHaritasi a, OyuncuListesi o) { return std::make_unique<SozMotoru>(std::move(a), std::move(o), kip); };
}

Yapici zarYapici(const QString& tur)
{
    return [tur](AyarHaritasi a, OyuncuListesi o) { return std::make_unique<ZarYarisiMotoru>(std::move(a), std::move(o), tur); };
}

const std::unordered_map<QString, Yapici>& yapicilar()
{
    static const std::unordered_map<QString, Yapici> tablo{
        {QStringLiteral("harf_degistir"), yapici<HarfDegistirMotoru>()},
        {QStringLiteral("nokta_kutu"), yapici<NoktaKutuMotoru>()},
        {QStringLiteral("xox"), yapici<XoxMotoru>()},
        {QStringLiteral("mangala"), yapici<MangalaMotoru>()},
        {QStringLiteral("reversi"), yapici<ReversiMotoru>()},
        {QStringLiteral("dama"), yapici<DamaMotoru>()},
        {QStringLiteral("dort_baglanti"), yapici<DortMotoru>()},
        {QStringLiteral("hafiza"), yapici<HafizaMotoru>()},
        {QStringLiteral("tas_kagit_makas"), yapici<MakasMotoru>()},
        {QStringLiteral("tamdal"), yapici<TamdalMotoru>()},
        {QStringLiteral("satranc"), yapici<SatrancMotoru>()},
        {QStringLiteral("degirmen"), yapici<DegirmenMotoru>()},
        {QStringLiteral("ultimate_xox"), yapici<UltimateMotoru>()},
        {QStringLiteral("ludo"), yapici<LudoMotoru>()},
        {QStringLiteral("kaz"), zarYapici(QStringLiteral("kaz"))},
        {QStringLiteral("yilan_merdiven"), zarYapici(QStringLiteral("yilan_merdiven"))},
        {QStringLiteral("amiral"), yapici<AmiralMotoru>()},
        {QStringLiteral("ciz_tahmin"), yapici<CizMotoru>()},
        {QStringLiteral("adam_asmaca"), yapici<AsmacaMotoru>()},
        {QStringLiteral("son_harf"), yapici<ZincirMotoru>()},
        {QStringLiteral("eksik_harf"), sozYapici(SozKip::eksikHarf)},
        {QStringLiteral("eksik_kelime"), sozYapici(SozKip::eksikKelime)},
        {QStringLiteral("joker_soz"), sozYapici(SozKip::joker)},
        {QStringLiteral("karisik_sessiz"), sozYapici(SozKip::karisik)},
    };
    return tablo;
}

}  // namespace

std::unique_ptr<OyunMotoru> motorOlustur(const QString& oyunId, AyarHaritasi ayarlar, OyuncuListesi oyuncular)
{
    const auto& tablo = yapicilar();
    const auto yer = tablo.find(oyunId);
    if (yer == tablo.end())
        throw std::invalid_argument(QStringLiteral("Bu oyun henüz yok: %1").arg(oyunId).toStdString());
    return yer->second(std::move(ayarlar), std::move(oyuncular));
}

std::optional<QString> kelimeVerisiniYukle()
{
    if (!Sozluk::ben().yukle())
        return QStringLiteral("Sözlük okunamadı.");
    if (!SozListesi::ben().yukle())
        return QStringLiteral("Söz listesi okunamadı.");
    Banka::al(tamdalTurkce() ? QStringLiteral("tr") : QStringLiteral("en")).hazirla();
    return std::nullopt;
}

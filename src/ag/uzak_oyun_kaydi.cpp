#include "ag/uzak_oyun_kaydi.h"

#include "ag/uzak_kucuk_oyunlar.h"
#include "ag/uzak_parti_oyunlari.h"
#include "ag/uzak_soz_oyunu.h"
#include "ag/uzak_tahta_oyunlari.h"
#include "ag/uzak_tamdal_oyunu.h"

#include <functional>
#include <unordered_map>

namespace {

using Yapici = std::function<std::unique_ptr<UzakOyun>(UzakOyun::KoltukFn, UzakOyun::GonderFn)>;

// The mirror made from the seat and the sender, then the arguments its
// constructor takes after them.
template <typename Uzak, typename... Ekler>
Yapici uzak(Ekler... ekler)
{
    return [ekler...](UzakOyun::KoltukFn koltuk, UzakOyun::GonderFn gonder) {
        return std::make_unique<Uzak>(std::move(koltuk), std::move(gonder), ekler...);
    };
}

const std::unordered_map<QString, Yapici>& yapicilar()
{
    static const std::unordered_map<QString, Yapici> tablo{
        {QStringLiteral("xox"), uzak<UzakXoxOyunu>()},
        {QStringLiteral("nokta_kutu"), uzak<UzakNoktaOyunu>()},
        {QStringLiteral("adam_asmaca"), uzak<UzakAsmacaOyunu>()},
        {QStringLiteral("harf_degistir"), uzak<UzakHarfOyunu>()},
        {QStringLiteral("son_harf"), uzak<UzakHarfOyunu>(QStringLiteral("son_harf"))},
        {QStringLiteral("eksik_harf"), uzak<UzakSozOyunu>(SozKip::eksikHarf)},
        {QStringLiteral("eksik_kelime"), uzak<UzakSozOyunu>(SozKip::eksikKelime)},
        {QStringLiteral("joker_soz"), uzak<UzakSozOyunu>(SozKip::joker)},
        {QStringLiteral("karisik_sessiz"), uzak<UzakSozOyunu>(SozKip::karisik)},
        {QStringLiteral("mangala"), uzak<UzakMangalaOyunu>()},
        {QStringLiteral("reversi"), uzak<UzakReversiOyunu>()},
        {QStringLiteral("dama"), uzak<UzakDamaOyunu>()},
        {QStringLiteral("satranc"), uzak<UzakSatrancOyunu>()},
        {QStringLiteral("dort_baglanti"), uzak<UzakDortOyunu>()},
        {QStringLiteral("hafiza"), uzak<UzakHafizaOyunu>()},
        {QStringLiteral("tas_kagit_makas"), uzak<UzakMakasOyunu>()},
        {QStringLiteral("degirmen"), uzak<UzakDegirmenOyunu>()},
        {QStringLiteral("ultimate_xox"), uzak<UzakUltimateOyunu>()},
        {QStringLiteral("ludo"), uzak<UzakLudoOyunu>()},
        {QStringLiteral("kaz"), uzak<UzakZarYarisiOyunu>(QStringLiteral("kaz"))},
        {QStringLiteral("yilan_merdiven"), uzak<UzakZarYarisiOyunu>(QStringLiteral("yilan_merdiven"))},
        {QStringLiteral("tamdal"), uzak<UzakTamdalOyunu>()},
        {QStringLiteral("amiral"), uzak<UzakAmiralOyunu>()},
        {QStringLiteral("ciz_tahmin"), uzak<UzakCizOyunu>()},
    };
    return tablo;
}

}  // namespace

std::unique_ptr<UzakOyun> uzakOyunOlustur(const QString& oyunId, UzakOyun::KoltukFn koltuk, UzakOyun::GonderFn gonder)
{
    const auto& tablo = yapicilar();
    const auto yer = tablo.find(oyunId);
    if (yer == tablo.end())
        return nullptr;
    return yer->second(std::move(koltuk), std::move(gonder));
}

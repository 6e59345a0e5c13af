#include "oyun_cekirdegi/motor_fabrikasi.h"

#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "soru_bankasi/banka.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include <stdexcept>
#include <unordered_map>

namespace {

const std::unordered_map<QString, MotorYapici>& yapicilar()
{
#define KOVIRTA_MOTOR(id) {QStringLiteral(#id), motorKaydi_##id()},
    static const std::unordered_map<QString, MotorYapici> tablo{KOVIRTA_OYUNLARI(KOVIRTA_MOTOR)};
#undef KOVIRTA_MOTOR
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

/*
 * Maps game ids to engine makers and loads the word data the word games read. The table is built
 * once from the KOVIRTA_OYUNLARI list, and the word-data load keeps one future that later calls
 * share.
 */
#include "oyun_cekirdegi/motor_fabrikasi.h"

#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>
#include <unordered_map>

namespace {

const std::unordered_map<QString, MotorYapici>& yapicilar()
{
// Each id becomes its string key, paired with the maker returned by motorKaydi_<id>(). The
// function-local static builds the table once, on first use.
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

bool kelimeVerisiGerekir(const OyunTanimi& oyun)
{
    return oyun.grup != OyunGrubu::masa;
}

QFuture<std::optional<QString>> kelimeVerisiniYukle()
{
    static std::optional<QFuture<std::optional<QString>>> yukleme;
    // As in Banka::hazirla: an error already reported is tried again even
    // before the worker has reported itself finished.
    if (yukleme && (!yukleme->isResultReadyAt(0) || !yukleme->result()))
        return *yukleme;
    // Reached when there is no load yet or the last one ended with a message. The dictionary is
    // read first, and its failure returns without reading the sayings.
    yukleme = QtConcurrent::run([]() -> std::optional<QString> {
        if (!Sozluk::ben().yukle())
            return QStringLiteral("Sözlük okunamadı.");
        if (!SozListesi::ben().yukle())
            return QStringLiteral("Söz listesi okunamadı.");
        return std::nullopt;
    });
    return *yukleme;
}

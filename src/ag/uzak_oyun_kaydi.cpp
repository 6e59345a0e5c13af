/*
 * Builds the table from each listed game id to its mirror maker once, on first use, and makes the
 * mirror for the id the host names, or null for an id not in the table.
 */
#include "ag/uzak_oyun_kaydi.h"

#include <unordered_map>

namespace {

const std::unordered_map<QString, UzakYapici>& yapicilar()
{
#define KOVIRTA_UZAK(id) {QStringLiteral(#id), uzakKaydi_##id()},
    static const std::unordered_map<QString, UzakYapici> tablo{KOVIRTA_OYUNLARI(KOVIRTA_UZAK)};
#undef KOVIRTA_UZAK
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

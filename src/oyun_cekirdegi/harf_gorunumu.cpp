/*
 * Writes a ladder or chain step as a small JSON object and reads it back. The reader keeps the
 * defaults for missing or null keys and clamps out-of-range seat and change numbers into int.
 */
#include "oyun_cekirdegi/harf_gorunumu.h"

#include <algorithm>
#include <climits>

Json MerdivenAdimi::json() const
{
    Json m = Json::object();
    m["k"] = kelime;
    m["o"] = kim;
    m["d"] = degisen;
    return m;
}

std::optional<MerdivenAdimi> MerdivenAdimi::jsondan(const Json& m)
{
    if (!m.is_object())
        return std::nullopt;
    MerdivenAdimi adim;
    if (const auto k = m.find("k"); k != m.end() && !k->is_null()) {
        const auto metin = jsonMetin(*k);
        if (!metin)
            return std::nullopt;
        adim.kelime = *metin;
    }
    // Both integer keys share one loop through a pointer to the field each fills; for example "o":
    // 5000000000 is stored as INT_MAX.
    for (const auto& [anahtar, alan] : {std::pair{"o", &adim.kim}, std::pair{"d", &adim.degisen}}) {
        const auto deger = m.find(anahtar);
        if (deger == m.end() || deger->is_null())
            continue;
        const auto sayi = jsonTamsayi(*deger);
        if (!sayi)
            return std::nullopt;
        *alan = static_cast<int>(std::clamp<qint64>(*sayi, INT_MIN, INT_MAX));
    }
    return adim;
}

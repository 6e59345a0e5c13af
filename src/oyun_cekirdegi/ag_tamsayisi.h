#pragma once

#include "altyapi/json.h"

#include <cmath>
#include <optional>

// A number that arrived over the network, taken only as a whole number inside
// [enAz, enCok]. A whole number in floating form counts (33.0 is 33); a
// fraction, NaN, an infinity and anything out of range are refused.
inline std::optional<int> agTamsayisi(const Json& deger, int enAz, int enCok)
{
    if (!deger.is_number())
        return std::nullopt;
    if (deger.is_number_float()) {
        const double d = deger.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d))
            return std::nullopt;
    }
    const auto sayi = jsonTamsayi(deger, enAz, enCok);
    if (!sayi)
        return std::nullopt;
    return static_cast<int>(*sayi);
}

#pragma once

#include "altyapi/json.h"

#include <optional>

// A number that arrived over the network, taken only as a whole number in
// integer form inside [enAz, enCok]. Floating forms are refused even when
// whole (2.0 as well as 2.5): the program's own devices send integers, and
// a float is either a foreign sender or a value that lost precision.
inline std::optional<int> agTamsayisi(const Json& deger, int enAz, int enCok)
{
    if (!deger.is_number_integer())
        return std::nullopt;
    const auto sayi = jsonTamsayi(deger);
    if (!sayi || *sayi < enAz || *sayi > enCok)
        return std::nullopt;
    return static_cast<int>(*sayi);
}

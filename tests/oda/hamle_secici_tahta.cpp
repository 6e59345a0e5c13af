#include "hamle_secici.h"

namespace hamle_secici {

std::optional<bool> tahtaHamlesi(const QString&, OyunGorunumu&, int, Rastgele&)
{
    return std::nullopt;
}

}  // namespace hamle_secici

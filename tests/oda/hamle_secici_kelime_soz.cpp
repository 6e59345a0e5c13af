#include "hamle_secici_kelime.h"

namespace hamle_secici {

bool sozHamlesi(SozGorunumu&, int, Rastgele&)
{
    return false;
}

}  // namespace hamle_secici

#include "hamle_secici_kelime.h"

namespace hamle_secici {

bool cizHamlesi(CizGorunumu&, int, Rastgele&) { return false; }
bool amiralHamlesi(AmiralGorunumu&, int, Rastgele&) { return false; }
bool tamdalHamlesi(TamdalGorunumu&, int, Rastgele&) { return false; }

}  // namespace hamle_secici

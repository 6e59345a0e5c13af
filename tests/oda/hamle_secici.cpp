#include "hamle_secici.h"

namespace hamle_secici {

bool hamleYap(const QString& oyunId, OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele)
{
    if (gorunum.bitti())
        return false;
    if (const auto sonuc = kelimeVePartiHamlesi(oyunId, gorunum, koltuk, rastgele))
        return *sonuc;
    if (const auto sonuc = tahtaHamlesi(oyunId, gorunum, koltuk, rastgele))
        return *sonuc;
    return false;
}

bool sirada(const OyunGorunumu& gorunum, int koltuk)
{
    return gorunum.benimSiram() && gorunum.sira() == koltuk;
}

}  // namespace hamle_secici

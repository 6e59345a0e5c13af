/*
 * The lock's state is the list of busy owners and the banner flag. mesgulAyarla and bandiAyarla
 * notify listeners only when mesgul() or the banner flag actually changes. sifirla clears both
 * without a notice.
 */
#include "tema/ogeler/zar_kilit.h"

#include "altyapi/zamanlayici.h"

#include <algorithm>

ZarKilit& ZarKilit::ben()
{
    // Created on first use and never deleted; every caller shares this one instance.
    static auto* tek = new ZarKilit;
    return *tek;
}

void ZarKilit::mesgulAyarla(const void* sahip, bool mesgul, bool insaEdiyor)
{
    const bool onceMesgul = this->mesgul();
    const auto yer = std::find(_mesgulSahipleri.begin(), _mesgulSahipleri.end(), sahip);
    // An owner is listed at most once: two owners busy and one freed still leaves the lock busy,
    // with no notice.
    if (mesgul && yer == _mesgulSahipleri.end())
        _mesgulSahipleri.push_back(sahip);
    else if (!mesgul && yer != _mesgulSahipleri.end())
        _mesgulSahipleri.erase(yer);
    if (this->mesgul() == onceMesgul)
        return;
    if (insaEdiyor) {
        // A zero delay runs after the event being handled, so after the frame.
        Zamanlayici::ben().birKez(0, [] { ZarKilit::ben().notifyListeners(); });
        return;
    }
    notifyListeners();
}

void ZarKilit::bandiAyarla(bool gosteriliyor)
{
    if (_bantGosteriliyor == gosteriliyor)
        return;
    _bantGosteriliyor = gosteriliyor;
    notifyListeners();
}

void ZarKilit::sifirla()
{
    _mesgulSahipleri.clear();
    _bantGosteriliyor = false;
    bantBekliyor = false;
}

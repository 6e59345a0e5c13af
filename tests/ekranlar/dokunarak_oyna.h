#pragma once

// One move of this device by taps on whatever game is on the page.
#include "kelime_oyuncusu.h"
#include "oyun_ekrani_yardimcisi.h"

#include "altyapi/rastgele.h"
#include "ekranlar/oyun/oyun_ekrani.h"

namespace dokunarak {

// False when the page offers this device nothing to tap now.
inline bool oyna(OyunEkrani* ekran, Rastgele& rastgele)
{
    OyunGorunumu* g = ekran ? ekran->gorunum() : nullptr;
    if (!g || g->bitti() || g->carkAktif())
        return false;
    if (kelime_oyuncusu::oyna(ekran, *g, rastgele))
        return true;
    return g->benimSiram() && oyun_ekrani_testi::oyna(ekran);
}

}  // namespace dokunarak

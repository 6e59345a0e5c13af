#pragma once

#include "altyapi/kanca.h"

class QWidget;

// The self-update check of the Windows build. Its own work fills the hook;
// while it is empty a check does nothing.
class Guncelleme {
public:
    Guncelleme() = delete;

    // (context, forced): a forced check always asks the update endpoint; an
    // unforced one at most once every ten minutes.
    static inline Kanca<void(QWidget* baglam, bool zorla)> denetleyici;

    static void denetleVeSor(QWidget* baglam, bool zorla = true)
    {
        if (denetleyici)
            denetleyici(baglam, zorla);
    }
};

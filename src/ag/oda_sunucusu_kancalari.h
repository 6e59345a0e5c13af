#pragma once

#include "altyapi/kanca.h"

#include <functional>

// What the screens ask of the room host: whether it runs and to stop it. The
// entry point fills the hooks from the room host; while they are empty no
// room is hosted on this device.
class OdaSunucusuKancalari {
public:
    OdaSunucusuKancalari() = delete;

    // True from a successful start of hosting until its stop.
    static inline Kanca<bool()> acik;
    // Stops hosting: every device is told, the sockets close. bitti(true)
    // once stopped (at once when nothing ran), bitti(false) when it failed.
    static inline Kanca<void(std::function<void(bool basarili)> bitti)> durdur;

    // Read through the hooks; an empty hook means no room host.
    static bool odaAcik() { return acik && acik(); }
    static void odayiDurdur(std::function<void(bool basarili)> bitti)
    {
        if (durdur)
            durdur(std::move(bitti));
        else if (bitti)
            bitti(true);
    }
};

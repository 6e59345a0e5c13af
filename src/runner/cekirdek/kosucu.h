#pragma once

#include <string>
#include <vector>

class GommeKutuphanesi;
class PencereSistemi;

// What start-up asks of the system: Win32 in the Windows program, the Linux
// layer here, a recorder in the tests.
class KosucuPlatformu {
public:
    virtual ~KosucuPlatformu() = default;

    // The parent's console, or one of its own under a debugger.
    virtual void konsoluBagla() = 0;
    // COM as a single-threaded apartment; true when it must be released.
    virtual bool comBaslat() = 0;
    virtual void comBitir() = 0;
    // The command line as UTF-8, without the program path.
    virtual std::vector<std::string> argumanlar() = 0;
    virtual PencereSistemi& pencereSistemi() = 0;
    virtual GommeKutuphanesi& gomme() = 0;
    // Until the quit message; false when the loop ended on an error instead.
    virtual bool mesajDongusu() = 0;
};

namespace kosucu {

inline constexpr int cikisTamam = 0;
inline constexpr int cikisHata = 1;

// The whole run: console, COM, the engine project with the arguments, the
// window "kovirta" at (10, 10) with 1280 x 720 logical pixels, the message
// loop. 0 after the window was closed; 1 when the window, the engine or its
// view can't be made (or the loop fails).
int calistir(KosucuPlatformu& platform);

}  // namespace kosucu

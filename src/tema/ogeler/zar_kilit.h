#pragma once

#include "altyapi/degisim_bildirici.h"

#include <vector>

// Where the screens of a running game declare that something moves: dice,
// sliding pieces, board scenes (busy owners) and the turn banner. Buttons and,
// through the engine's hooks, bots and timed phases wait while it is busy.
// Nothing here locks between threads: everything runs on the UI thread.
class ZarKilit : public DegisimBildirici {
    Q_OBJECT
public:
    static ZarKilit& ben();

    bool bantGosteriliyor() const { return _bantGosteriliyor; }
    // A turn banner is pending; the game screen writes it directly, silently.
    bool bantBekliyor = false;

    // Adds or removes the owner. Listeners hear only when the lock turns busy
    // or free; with insaEdiyor (called while a frame is built or torn down)
    // they hear after the current frame, even if it has turned back by then.
    void mesgulAyarla(const void* sahip, bool mesgul, bool insaEdiyor = false);
    void bandiAyarla(bool gosteriliyor);
    // Back to idle without telling anyone.
    void sifirla();

    bool mesgul() const { return !_mesgulSahipleri.empty(); }
    bool kapali() const { return mesgul() || _bantGosteriliyor; }

private:
    ZarKilit() = default;

    std::vector<const void*> _mesgulSahipleri;
    bool _bantGosteriliyor = false;
};

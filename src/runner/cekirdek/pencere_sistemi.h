#pragma once

#include "runner/cekirdek/pencere_kurallari.h"

#include <cstdint>
#include <optional>
#include <string_view>

class Win32Window;

// The system calls the runner window makes, one per Win32 call it stands
// for. The Windows program implements them with Win32, the Linux layer with
// a Qt top-level, the tests with a recorder.
class PencereSistemi {
public:
    virtual ~PencereSistemi() = default;

    virtual void sinifiKaydet() = 0;     // RegisterClassW, icon 101
    virtual void sinifKaydiniSil() = 0;  // UnregisterClassW
    virtual unsigned monitorDpi(Nokta konum) = 0;
    // CreateWindowExW, hidden; the new window is bound to `nesne` before any
    // message reaches it. Null when it fails.
    virtual YerelPencere pencereYap(std::u16string_view baslik, PencereYeri yer, Win32Window* nesne) = 0;
    // DestroyWindow: the bound object gets the destroy message before this returns.
    virtual void pencereyiYokEt(YerelPencere pencere) = 0;
    virtual bool goster(YerelPencere pencere) = 0;  // ShowWindow(SW_SHOWNORMAL): was it visible
    virtual Dikdortgen istemciAlani(YerelPencere pencere) = 0;
    virtual void cocukEkle(YerelPencere pencere, YerelPencere cocuk) = 0;  // SetParent
    virtual void cocuguYerlestir(YerelPencere cocuk, Dikdortgen alan) = 0;  // MoveWindow, repainting
    virtual void odakla(YerelPencere pencere) = 0;                          // SetFocus
    // WM_DPICHANGED: to the rectangle that lparam points at.
    virtual void onerilenYereTasi(YerelPencere pencere, std::intptr_t lparam) = 0;
    // "AppsUseLightTheme" of the current user; none when missing or unreadable.
    virtual std::optional<std::uint32_t> acikTemaDegeri() = 0;
    virtual void koyuBaslikAyarla(YerelPencere pencere, bool koyu) = 0;  // DWMWA_USE_IMMERSIVE_DARK_MODE
    virtual void cikisGonder() = 0;                                      // PostQuitMessage(0)
    virtual std::intptr_t varsayilan(YerelPencere pencere, std::uint32_t mesaj, std::uintptr_t wparam,
                                     std::intptr_t lparam) = 0;  // DefWindowProcW
};

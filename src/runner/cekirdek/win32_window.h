#pragma once

#include "runner/cekirdek/pencere_kurallari.h"

#include <cstdint>
#include <string_view>

class PencereSistemi;

// The runner's top-level window: registers its window class while any window
// object lives, creates a DPI-scaled overlapped window, follows the system's
// light or dark title bar, hosts one child filling its client area and posts
// the quit message when it is destroyed, if asked to. Named for the Windows
// program it was made for; its system calls go through PencereSistemi, so the
// Linux layer runs the same object over a Qt top-level.
class Win32Window {
public:
    explicit Win32Window(PencereSistemi& sistem);
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Title in UTF-16; origin and size in logical pixels, scaled by the DPI
    // of the monitor at the origin. The window is created hidden.
    bool OpenWindow(std::u16string_view title, Nokta origin, Boyut size);
    // Destroys the native window; safe to call again.
    void Teardown();
    bool ShowNormal();
    void AttachChild(YerelPencere content);
    void SetQuitWhenClosed(bool flag) { _quitWhenClosed = flag; }
    Dikdortgen ClientRect() const;
    YerelPencere pencere() const { return _pencere; }

    // The window procedure's part: WM_NCCREATE binds the native window before
    // CreateWindowExW returns, and every later message comes here.
    void pencereBaglandi(YerelPencere pencere) { _pencere = pencere; }
    virtual std::intptr_t HandleMessage(YerelPencere window, std::uint32_t message, std::uintptr_t wparam,
                                        std::intptr_t lparam);

    static int canliNesneSayisi() { return _canliNesne; }
    static bool sinifKayitli() { return _sinifKayitli; }

protected:
    // Runs once the native window exists; false makes OpenWindow fail.
    virtual bool AfterCreate() { return true; }
    // Runs once for each native window, before it goes.
    virtual void BeforeDestroy() {}

private:
    void yikimdanOnce();

    PencereSistemi& _sistem;
    bool _quitWhenClosed = false;
    YerelPencere _pencere = nullptr;
    YerelPencere _cocuk = nullptr;
    bool _yikimBekliyor = false;

    // Process-wide, touched only on the UI thread.
    static inline int _canliNesne = 0;
    static inline bool _sinifKayitli = false;
};

// Dark or light title bar from the system's app mode; left alone when the
// mode can't be read.
void ApplyTitleBarTheme(PencereSistemi& sistem, YerelPencere window);

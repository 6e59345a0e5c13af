/*
 * Drives the runner's top-level window through PencereSistemi: OpenWindow creates it hidden and
 * scaled for the monitor's DPI, HandleMessage reacts to what the system sends, and either Teardown
 * or the destroy message ends it. The window class is registered by the first OpenWindow after it
 * was unregistered, and it is unregistered only when Teardown finds no window object alive, so the
 * static count and flag are shared by every instance.
 */
#include "runner/cekirdek/win32_window.h"

#include "runner/cekirdek/pencere_sistemi.h"

#include <utility>

Win32Window::Win32Window(PencereSistemi& sistem)
    : _sistem(sistem)
{
    ++_canliNesne;
}

Win32Window::~Win32Window()
{
    --_canliNesne;
    // The count drops first so that the last object's Teardown unregisters the class.
    Teardown();
}

bool Win32Window::OpenWindow(std::u16string_view title, Nokta origin, Boyut size)
{
    // Opening again first ends any earlier window and runs its BeforeDestroy.
    Teardown();
    if (!_sinifKayitli) {
        _sistem.sinifiKaydet();
        _sinifKayitli = true;
    }
    const PencereYeri yer = kosucu::olcekle(origin, size, _sistem.monitorDpi(origin));
    YerelPencere pencere = _sistem.pencereYap(title, yer, this);
    if (!pencere)
        return false;
    _pencere = pencere;
    // Armed only after creation succeeds, so a failed open never runs BeforeDestroy.
    _yikimBekliyor = true;
    ApplyTitleBarTheme(_sistem, pencere);
    return AfterCreate();
}

void Win32Window::Teardown()
{
    yikimdanOnce();
    if (_pencere)
        _sistem.pencereyiYokEt(std::exchange(_pencere, nullptr));
    // Only now: Windows refuses to unregister a class while one of its
    // windows is still being destroyed.
    if (_canliNesne == 0 && _sinifKayitli) {
        _sistem.sinifKaydiniSil();
        _sinifKayitli = false;
    }
}

void Win32Window::yikimdanOnce()
{
    // Teardown runs it and then destroys the window, whose destroy message
    // would run it again: once per native window.
    if (!std::exchange(_yikimBekliyor, false))
        return;
    BeforeDestroy();
    // The child went with the view; a later window must not move it.
    _cocuk = nullptr;
}

bool Win32Window::ShowNormal()
{
    return _pencere && _sistem.goster(_pencere);
}

void Win32Window::AttachChild(YerelPencere content)
{
    _cocuk = content;
    _sistem.cocukEkle(_pencere, content);
    _sistem.cocuguYerlestir(content, ClientRect());
    _sistem.odakla(content);
}

Dikdortgen Win32Window::ClientRect() const
{
    return _pencere ? _sistem.istemciAlani(_pencere) : Dikdortgen{};
}

std::intptr_t Win32Window::HandleMessage(YerelPencere window, std::uint32_t message, std::uintptr_t wparam,
                                         std::intptr_t lparam)
{
    switch (kosucu::mesajEylemi(message)) {
    case kosucu::MesajEylemi::yokEdildi:
        // The native window is already gone; clearing the handle first keeps Teardown from
        // destroying it again.
        _pencere = nullptr;
        yikimdanOnce();
        if (_quitWhenClosed)
            _sistem.cikisGonder();
        return 0;
    case kosucu::MesajEylemi::dpiDegisti:
        _sistem.onerilenYereTasi(window, lparam);
        return 0;
    case kosucu::MesajEylemi::boyutDegisti:
        // Keeps the child filling the client area after every resize.
        if (_cocuk)
            _sistem.cocuguYerlestir(_cocuk, ClientRect());
        return 0;
    case kosucu::MesajEylemi::etkinlesti:
        if (_cocuk)
            _sistem.odakla(_cocuk);
        return 0;
    case kosucu::MesajEylemi::temaDegisti:
        ApplyTitleBarTheme(_sistem, window);
        return 0;
    case kosucu::MesajEylemi::varsayilan:
        break;
    }
    // Anything else gets the system's default handling, which for a close destroys the window.
    return _sistem.varsayilan(window, message, wparam, lparam);
}

void ApplyTitleBarTheme(PencereSistemi& sistem, YerelPencere window)
{
    if (const auto koyu = kosucu::koyuBaslik(sistem.acikTemaDegeri()))
        sistem.koyuBaslikAyarla(window, *koyu);
}

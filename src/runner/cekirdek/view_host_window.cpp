/*
 * Hosts the embedded engine's view in the runner window. Once the native window exists,
 * AfterCreate builds the view controller at the client size, registers the native plug-ins,
 * attaches the view as a child and shows the window after the engine's next frame. Each message is
 * offered to the controller before the base handling, and the controller is released before the
 * window goes.
 */
#include "runner/cekirdek/view_host_window.h"

#include "runner/eklentiler/kesif_eklentisi.h"
#include "runner/eklentiler/ses_eklentisi.h"

ViewHostWindow::ViewHostWindow(PencereSistemi& sistem, GommeKutuphanesi& gomme, MotorProjesi proje)
    : Win32Window(sistem)
    , _gomme(gomme)
    , _proje(std::move(proje))
{
}

ViewHostWindow::~ViewHostWindow()
{
    // The base destructor can no longer reach BeforeDestroy.
    _denetleyici.reset();
}

bool ViewHostWindow::AfterCreate()
{
    if (!Win32Window::AfterCreate())
        return false;
    const Dikdortgen r = ClientRect();
    _denetleyici = _gomme.denetleyiciYap(r.right - r.left, r.bottom - r.top, _proje);
    // A controller without an engine or a view fails just like a missing controller.
    if (!_denetleyici || !_denetleyici->motor() || !_denetleyici->gorunum())
        return false;
    GommeMotoru& motor = *_denetleyici->motor();
    RegisterNativePlugins(motor);
    AttachChild(_denetleyici->gorunum());
    // The window stays hidden until the engine has drawn a frame, and hemenCiz asks for that frame
    // at once, so the window is first shown with content.
    motor.sonrakiKare([this] { ShowNormal(); });
    _denetleyici->hemenCiz();
    return true;
}

void ViewHostWindow::BeforeDestroy()
{
    // Released while the window handle still exists.
    _denetleyici.reset();
}

std::intptr_t ViewHostWindow::HandleMessage(YerelPencere window, std::uint32_t message, std::uintptr_t wparam,
                                            std::intptr_t lparam)
{
    if (_denetleyici) {
        if (const auto sonuc = _denetleyici->mesajiSun(window, message, wparam, lparam))
            return *sonuc;
        // Reached only when the engine did not handle the message. A font change also makes the
        // engine reload its fonts, and the default handling then follows.
        if (message == pencere_mesaji::fontChange && _denetleyici->motor())
            _denetleyici->motor()->yaziTipleriniYenile();
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

// Registers the sound and discovery plug-ins, each with the registrar the engine gives for its
// name.
void RegisterNativePlugins(GommeMotoru& motor)
{
    SesEklentisiKaydet(motor.kayitci(sesEklentisiAdi));
    KesifEklentisiKaydet(motor.kayitci(kesifEklentisiAdi));
}

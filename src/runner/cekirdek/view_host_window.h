#pragma once

#include "runner/cekirdek/gomme.h"
#include "runner/cekirdek/win32_window.h"

#include <memory>

// The runner window that hosts the UI engine: once its native window exists
// it has the embedding library make the view controller from its copy of the
// project, registers the plug-ins, takes the engine's view as its child and
// shows itself when the engine has drawn its first frame.
class ViewHostWindow : public Win32Window {
public:
    ViewHostWindow(PencereSistemi& sistem, GommeKutuphanesi& gomme, MotorProjesi proje);
    ~ViewHostWindow() override;

    std::intptr_t HandleMessage(YerelPencere window, std::uint32_t message, std::uintptr_t wparam,
                                std::intptr_t lparam) override;

protected:
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    GommeKutuphanesi& _gomme;
    MotorProjesi _proje;
    std::unique_ptr<GorunumDenetleyicisi> _denetleyici;
};

// The audio playback and service-discovery plug-ins, in that order, each with
// the registrar the engine gives for its name.
void RegisterNativePlugins(GommeMotoru& motor);

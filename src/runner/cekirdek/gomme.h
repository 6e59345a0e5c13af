#pragma once

#include "runner/cekirdek/pencere_kurallari.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the runner asks of the UI engine's embedding library: a view
// controller made from the engine project, which owns the engine and its
// view. The program's is the Qt embedding; the Windows cross build links a
// stub in its place.

// The engine project. The program finds its data folder beside itself, so
// the project carries the entry point's arguments.
struct MotorProjesi {
    std::vector<std::string> argumanlar;  // UTF-8, without the program path
};

// What the engine hands a plug-in when it registers.
class EklentiKayitcisi {
public:
    virtual ~EklentiKayitcisi() = default;
    // A value of the engine's environment, read when the engine first needs
    // it; a value the user set already wins.
    virtual void ortamVarsayilani(const char* ad, const char* deger) = 0;
};

class GommeMotoru {
public:
    virtual ~GommeMotoru() = default;
    virtual void yaziTipleriniYenile() = 0;
    // Called once, when the engine has drawn its next frame.
    virtual void sonrakiKare(std::function<void()> islev) = 0;
    virtual EklentiKayitcisi& kayitci(std::string_view eklenti) = 0;
};

class GorunumDenetleyicisi {
public:
    virtual ~GorunumDenetleyicisi() = default;
    // Null when the engine or its view could not be made.
    virtual GommeMotoru* motor() = 0;
    virtual YerelPencere gorunum() = 0;
    // A message of the top-level window, offered to the engine first: a
    // result when the engine handled it.
    virtual std::optional<std::intptr_t> mesajiSun(YerelPencere pencere, std::uint32_t mesaj,
                                                   std::uintptr_t wparam, std::intptr_t lparam) = 0;
    virtual void hemenCiz() = 0;
};

class GommeKutuphanesi {
public:
    virtual ~GommeKutuphanesi() = default;
    // The engine made from the project with its view at the given size in
    // device pixels; null when nothing could be made.
    virtual std::unique_ptr<GorunumDenetleyicisi> denetleyiciYap(int genislik, int yukseklik,
                                                                 const MotorProjesi& proje) = 0;
};

// The embedding the program links: the Qt one, or the stub of the Windows
// cross build.
GommeKutuphanesi& programinGommesi();

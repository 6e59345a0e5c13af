#pragma once

#include "altyapi/kanca.h"
#include "runner/cekirdek/pencere_sistemi.h"

#include <cstdint>
#include <optional>

// The runner window's system calls over a Qt top-level widget, so the Linux
// program runs the same window object as the Windows one. The widget turns
// its close, resize, activation and theme events into the window messages
// they stand for; a close that reaches the default handling destroys it, as
// DefWindowProcW does.
class QtPencereSistemi final : public PencereSistemi {
public:
    // The app mode a registry would hold; this system has none, so it is
    // missing unless a test sets it.
    static inline Kanca<std::optional<std::uint32_t>()> acikTemaKaydi;

    void sinifiKaydet() override {}
    void sinifKaydiniSil() override {}
    // Qt scales logical pixels for each screen itself.
    unsigned monitorDpi(Nokta) override { return kosucu::temelDpi; }
    YerelPencere pencereYap(std::u16string_view baslik, PencereYeri yer, Win32Window* nesne) override;
    void pencereyiYokEt(YerelPencere pencere) override;
    bool goster(YerelPencere pencere) override;
    Dikdortgen istemciAlani(YerelPencere pencere) override;
    void cocukEkle(YerelPencere pencere, YerelPencere cocuk) override;
    void cocuguYerlestir(YerelPencere cocuk, Dikdortgen alan) override;
    void odakla(YerelPencere pencere) override;
    void onerilenYereTasi(YerelPencere pencere, std::intptr_t lparam) override;
    std::optional<std::uint32_t> acikTemaDegeri() override;
    // The window manager draws the title bar here: the choice is kept on the
    // window as its property "koyuBaslik".
    void koyuBaslikAyarla(YerelPencere pencere, bool koyu) override;
    void cikisGonder() override;
    std::intptr_t varsayilan(YerelPencere pencere, std::uint32_t mesaj, std::uintptr_t wparam,
                             std::intptr_t lparam) override;
};

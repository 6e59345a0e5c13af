/*
 * Declares the Win32 implementation of PencereSistemi. It holds no state: each method acts on the
 * window handle passed to it or on process-wide Win32 state such as the class registration, the
 * quit message and the registry.
 */
#pragma once

#include "runner/cekirdek/pencere_sistemi.h"

#include <windows.h>

// The runner window's system calls on Win32, and the window procedure of the
// class "RUNNER_WIN32_WINDOW".
class Win32Sistemi final : public PencereSistemi {
public:
    void sinifiKaydet() override;
    void sinifKaydiniSil() override;
    unsigned monitorDpi(Nokta konum) override;
    YerelPencere pencereYap(std::u16string_view baslik, PencereYeri yer, Win32Window* nesne) override;
    void pencereyiYokEt(YerelPencere pencere) override;
    bool goster(YerelPencere pencere) override;
    Dikdortgen istemciAlani(YerelPencere pencere) override;
    void cocukEkle(YerelPencere pencere, YerelPencere cocuk) override;
    void cocuguYerlestir(YerelPencere cocuk, Dikdortgen alan) override;
    void odakla(YerelPencere pencere) override;
    void onerilenYereTasi(YerelPencere pencere, std::intptr_t lparam) override;
    std::optional<std::uint32_t> acikTemaDegeri() override;
    void koyuBaslikAyarla(YerelPencere pencere, bool koyu) override;
    void cikisGonder() override;
    std::intptr_t varsayilan(YerelPencere pencere, std::uint32_t mesaj, std::uintptr_t wparam,
                             std::intptr_t lparam) override;

    // Static so that its address can go into WNDCLASSW; it finds the object through GWLP_USERDATA,
    // not through this.
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
};

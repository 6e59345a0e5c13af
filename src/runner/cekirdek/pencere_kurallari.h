#pragma once

#include <cstdint>
#include <optional>

// The runner window's rules that need no system: DPI arithmetic, what each
// window message does, the title-bar decision and the message loop.

// A native window: HWND on Windows, the Qt widget of the Linux layer.
using YerelPencere = void*;

struct Nokta {
    int x = 0;
    int y = 0;
};

struct Boyut {
    int genislik = 0;
    int yukseklik = 0;
};

// Laid out as Win32's RECT, so a RECT can be read as one.
struct Dikdortgen {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const Dikdortgen&) const = default;
};

// Where a window is created, in device pixels.
struct PencereYeri {
    int x = 0;
    int y = 0;
    int genislik = 0;
    int yukseklik = 0;
    bool operator==(const PencereYeri&) const = default;
};

// The Win32 message numbers the runner handles (checked against
// <windows.h> where it exists).
namespace pencere_mesaji {
inline constexpr std::uint32_t destroy = 0x0002;
inline constexpr std::uint32_t size = 0x0005;
inline constexpr std::uint32_t activate = 0x0006;
inline constexpr std::uint32_t close = 0x0010;
inline constexpr std::uint32_t fontChange = 0x001D;
inline constexpr std::uint32_t ncCreate = 0x0081;
inline constexpr std::uint32_t dpiChanged = 0x02E0;
inline constexpr std::uint32_t dwmColorizationColorChanged = 0x0320;
}  // namespace pencere_mesaji

namespace kosucu {

inline constexpr unsigned temelDpi = 96;

// Logical origin and size scaled by dpi / 96, each product truncated towards
// zero, as Windows wants them for CreateWindowExW.
PencereYeri olcekle(Nokta konum, Boyut boyut, unsigned dpi);

enum class MesajEylemi {
    yokEdildi,     // the handle goes, the view is released, quit when asked
    dpiDegisti,    // move to the rectangle Windows suggests
    boyutDegisti,  // the child fills the client area
    etkinlesti,    // the child takes the keyboard focus
    temaDegisti,   // the title bar follows the system's light or dark mode
    varsayilan,    // the system's default handling
};

// What the window does with a message; every message not listed gets the
// system's default handling (WM_CLOSE among them: that destroys the window).
MesajEylemi mesajEylemi(std::uint32_t mesaj);

// The title bar from the registry value "AppsUseLightTheme": none (missing or
// unreadable) leaves it untouched, 0 makes it dark, anything else light.
std::optional<bool> koyuBaslik(std::optional<std::uint32_t> acikTema);

// Runs GetMessageW's loop: `al` answers as GetMessageW does (> 0 a message,
// 0 the quit message, -1 an error) and `isle` dispatches the message taken.
// An error ends the loop too, instead of spinning on it for ever; the answer
// is true only when the quit message ended it.
template <typename Al, typename Isle>
bool mesajDongusu(Al al, Isle isle)
{
    int sonuc;
    while ((sonuc = al()) > 0)
        isle();
    return sonuc == 0;
}

}  // namespace kosucu

/*
 * Implements the window-system operations of PencereSistemi on Win32: one registered window class,
 * windows of that class, and the routing of each window's messages to the Win32Window that created
 * it. The Win32Window pointer given to pencereYap travels as the creation parameter.
 * WindowProcedure stores it in the window's user data on WM_NCCREATE and reads it back for every
 * later message until WM_NCDESTROY clears it. sinifiKaydet must run before pencereYap, because
 * CreateWindowExW finds the class by name. The static_asserts let shared code use its own message
 * numbers, rectangle type and integer widths in place of the Win32 ones.
 */
#include "runner/win32/win32_sistemi.h"

#include "runner/cekirdek/win32_window.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

#include <cstddef>
#include <string>

// Shared code compares messages against the pencere_mesaji constants, so these checks keep each
// one equal to its Win32 value at compile time.
static_assert(pencere_mesaji::destroy == WM_DESTROY);
static_assert(pencere_mesaji::size == WM_SIZE);
static_assert(pencere_mesaji::activate == WM_ACTIVATE);
static_assert(pencere_mesaji::close == WM_CLOSE);
static_assert(pencere_mesaji::fontChange == WM_FONTCHANGE);
static_assert(pencere_mesaji::ncCreate == WM_NCCREATE);
static_assert(pencere_mesaji::dpiChanged == WM_DPICHANGED);
static_assert(pencere_mesaji::dwmColorizationColorChanged == WM_DWMCOLORIZATIONCOLORCHANGED);
// Keeps Dikdortgen's size and field offsets identical to RECT's, so the two layouts stay
// interchangeable.
static_assert(sizeof(Dikdortgen) == sizeof(RECT) && offsetof(Dikdortgen, left) == offsetof(RECT, left) &&
              offsetof(Dikdortgen, top) == offsetof(RECT, top) &&
              offsetof(Dikdortgen, right) == offsetof(RECT, right) &&
              offsetof(Dikdortgen, bottom) == offsetof(RECT, bottom));
// varsayilan passes std::intptr_t and std::uintptr_t straight through as LRESULT and WPARAM, and
// equal sizes keep that conversion lossless.
static_assert(sizeof(LRESULT) == sizeof(std::intptr_t) && sizeof(WPARAM) == sizeof(std::uintptr_t));

namespace {

// Registration, creation and unregistration all name the class through this one constant, so the
// three always agree.
constexpr wchar_t sinifAdi[] = L"RUNNER_WIN32_WINDOW";
// A resource number in the executable, passed through MAKEINTRESOURCEW rather than read as a file
// name.
constexpr int ikonKaynagi = 101;
// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers lack the name.
constexpr DWORD koyuKipOzelligi = 20;

// YerelPencere carries the HWND untyped, and every method here turns it back through this one
// cast.
HWND hwnd(YerelPencere pencere)
{
    return static_cast<HWND>(pencere);
}

// Scales the title bar and frame with the DPI where the system can (Windows
// 10 1607 and later); looked up at run time so older systems still start.
void kenarOlceginiAc(HWND window)
{
    // Loading a library that is already in the process only adds a reference, and FreeLibrary
    // below drops it again.
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32)
        return;
    using Islev = BOOL(WINAPI*)(HWND);
    // GetProcAddress gives null on systems without the function, and then nothing is called; the
    // address goes through a plain function pointer type before it is cast to the real signature.
    if (FARPROC adres = GetProcAddress(user32, "EnableNonClientDpiScaling"))
        reinterpret_cast<Islev>(reinterpret_cast<void (*)()>(adres))(window);
    FreeLibrary(user32);
}

}  // namespace

LRESULT CALLBACK Win32Sistemi::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object in the
    // user data and go to DefWindowProcW at the end.
    if (message == WM_NCCREATE) {
        auto* olusturma = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* nesne = static_cast<Win32Window*>(olusturma->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(nesne));
        kenarOlceginiAc(window);
        // The object learns its HWND here, before CreateWindowExW has returned, so it already
        // knows its window while handling the creation messages that follow.
        nesne->pencereBaglandi(window);
        // DefWindowProcW still sees WM_NCCREATE and sets the title; its result is returned, and a
        // FALSE result would abort the creation.
        return DefWindowProcW(window, message, wparam, lparam);
    }
    auto* nesne = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // nesne was read before the user data is cleared, so the object still handles WM_NCDESTROY
    // itself.
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);  // the last message: unbind
    if (nesne)
        return nesne->HandleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

void Win32Sistemi::sinifiKaydet()
{
    WNDCLASSW sinif{};
    // With these styles the whole client area is repainted after each change of width or height.
    sinif.style = CS_HREDRAW | CS_VREDRAW;
    sinif.lpfnWndProc = WindowProcedure;
    sinif.hInstance = GetModuleHandleW(nullptr);
    sinif.hIcon = LoadIconW(sinif.hInstance, MAKEINTRESOURCEW(ikonKaynagi));
    sinif.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    sinif.lpszClassName = sinifAdi;
    RegisterClassW(&sinif);
}

void Win32Sistemi::sinifKaydiniSil()
{
    // UnregisterClassW fails while any window of the class still exists, so every window must be
    // destroyed first.
    UnregisterClassW(sinifAdi, GetModuleHandleW(nullptr));
}

unsigned Win32Sistemi::monitorDpi(Nokta konum)
{
    // MONITOR_DEFAULTTONEAREST maps a point that lies off every screen to the closest monitor, so
    // monitor is never null.
    HMONITOR monitor = MonitorFromPoint(POINT{konum.x, konum.y}, MONITOR_DEFAULTTONEAREST);
    UINT x = 0;
    UINT y = 0;
    // The effective DPI has equal x and y, so only x is used. A failed call or a zero value falls
    // back to kosucu::temelDpi.
    if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y) != S_OK || x == 0)
        return kosucu::temelDpi;
    return x;
}

YerelPencere Win32Sistemi::pencereYap(std::u16string_view baslik, PencereYeri yer, Win32Window* nesne)
{
    // Widens each char16_t into a wchar_t. On Windows both are 16 bits, so the UTF-16 text is
    // copied unchanged, surrogate pairs included.
    const std::wstring metin(baslik.begin(), baslik.end());
    // nesne becomes lpCreateParams, which WindowProcedure picks up on WM_NCCREATE. The call
    // returns null when creation fails.
    return CreateWindowExW(0, sinifAdi, metin.c_str(), WS_OVERLAPPEDWINDOW, yer.x, yer.y, yer.genislik,
                           yer.yukseklik, nullptr, nullptr, GetModuleHandleW(nullptr), nesne);
}

void Win32Sistemi::pencereyiYokEt(YerelPencere pencere)
{
    DestroyWindow(hwnd(pencere));
}

bool Win32Sistemi::goster(YerelPencere pencere)
{
    return ShowWindow(hwnd(pencere), SW_SHOWNORMAL) != 0;
}

Dikdortgen Win32Sistemi::istemciAlani(YerelPencere pencere)
{
    RECT alan{};
    GetClientRect(hwnd(pencere), &alan);
    return {alan.left, alan.top, alan.right, alan.bottom};
}

void Win32Sistemi::cocukEkle(YerelPencere pencere, YerelPencere cocuk)
{
    // The engine makes its view as a window of its own; SetParent wants a
    // child style on it first.
    const LONG_PTR stil = GetWindowLongPtrW(hwnd(cocuk), GWL_STYLE);
    // WS_OVERLAPPEDWINDOW includes the caption and sizing-frame bits, so clearing it also takes
    // away the child's title bar and border.
    SetWindowLongPtrW(hwnd(cocuk), GWL_STYLE, (stil & ~(WS_POPUP | WS_OVERLAPPEDWINDOW)) | WS_CHILD);
    SetParent(hwnd(cocuk), hwnd(pencere));
}

void Win32Sistemi::cocuguYerlestir(YerelPencere cocuk, Dikdortgen alan)
{
    // Dikdortgen holds edges, while MoveWindow wants a width and a height: left 0 and right 800
    // give a width of 800. TRUE repaints the child.
    MoveWindow(hwnd(cocuk), alan.left, alan.top, alan.right - alan.left, alan.bottom - alan.top, TRUE);
}

void Win32Sistemi::odakla(YerelPencere pencere)
{
    SetFocus(hwnd(pencere));
}

void Win32Sistemi::onerilenYereTasi(YerelPencere pencere, std::intptr_t lparam)
{
    // lparam must hold the address of a RECT, as the lparam of WM_DPICHANGED does; the window
    // takes that rectangle without a change in Z order or activation.
    const auto* yeni = reinterpret_cast<const RECT*>(lparam);
    SetWindowPos(hwnd(pencere), nullptr, yeni->left, yeni->top, yeni->right - yeni->left, yeni->bottom - yeni->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<std::uint32_t> Win32Sistemi::acikTemaDegeri()
{
    DWORD deger = 0;
    DWORD boyut = sizeof(deger);
    // RRF_RT_REG_DWORD rejects a value of any other type; a missing key, a missing value or a
    // wrong type all give nullopt, which leaves the theme choice to the caller.
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &deger, &boyut) != ERROR_SUCCESS)
        return std::nullopt;
    return deger;
}

void Win32Sistemi::koyuBaslikAyarla(YerelPencere pencere, bool koyu)
{
    const BOOL deger = koyu ? TRUE : FALSE;
    // The attribute is given a BOOL, the size it expects, rather than a bool.
    DwmSetWindowAttribute(hwnd(pencere), koyuKipOzelligi, &deger, sizeof(deger));
}

void Win32Sistemi::cikisGonder()
{
    // Posts WM_QUIT with exit code 0. GetMessageW returns 0 when it receives it, which ends the
    // message loop.
    PostQuitMessage(0);
}

std::intptr_t Win32Sistemi::varsayilan(YerelPencere pencere, std::uint32_t mesaj, std::uintptr_t wparam,
                                       std::intptr_t lparam)
{
    // The static_assert on widths at the top lets these values pass through unchanged.
    return DefWindowProcW(hwnd(pencere), mesaj, wparam, lparam);
}

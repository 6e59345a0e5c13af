// The embedding of the Windows cross build, where Qt for Windows is not at
// hand: a plain window stands for the engine's view, its frame counts as drawn
// at once, and the engine handles no message. The program's embedding is the
// Qt one (src/runner/qt). Like an engine's view it is shown when asked to draw
// (its host is still hidden then), and on its first paint it prints what it
// looks like on standard output, which the Wine test reads.

#include "runner/cekirdek/gomme.h"

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr wchar_t gorunumSinifi[] = L"KOVIRTA_TASLAK_GORUNUM";
bool ilkBoyamaYazildi = false;

// The first paint: whether the view itself has WS_VISIBLE, the class of the
// window it sits in, and its size beside that window's client area.
void ilkBoyamayiYaz(HWND gorunum)
{
    const HWND ust = GetParent(gorunum);
    wchar_t sinif[64] = L"-";
    RECT alan{};
    RECT ustAlan{};
    GetClientRect(gorunum, &alan);
    if (ust) {
        GetClassNameW(ust, sinif, static_cast<int>(std::size(sinif)));
        GetClientRect(ust, &ustAlan);
    }
    std::printf("ilk boyama gorunur=%d ust=%ls alan=%ldx%ld ust_alan=%ldx%ld\n",
                (GetWindowLongPtrW(gorunum, GWL_STYLE) & WS_VISIBLE) != 0 ? 1 : 0, sinif, alan.right, alan.bottom,
                ustAlan.right, ustAlan.bottom);
    std::fflush(stdout);
}

LRESULT CALLBACK gorunumIslevi(HWND pencere, UINT mesaj, WPARAM wparam, LPARAM lparam)
{
    if (mesaj != WM_PAINT)
        return DefWindowProcW(pencere, mesaj, wparam, lparam);
    PAINTSTRUCT boya;
    const HDC dc = BeginPaint(pencere, &boya);
    FillRect(dc, &boya.rcPaint, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    EndPaint(pencere, &boya);
    if (!std::exchange(ilkBoyamaYazildi, true))
        ilkBoyamayiYaz(pencere);
    return 0;
}

class TaslakKayitci final : public EklentiKayitcisi {
public:
    void ortamVarsayilani(const char* ad, const char* deger) override
    {
        if (GetEnvironmentVariableA(ad, nullptr, 0) == 0)
            SetEnvironmentVariableA(ad, deger);
    }
};

class TaslakDenetleyici final : public GorunumDenetleyicisi, public GommeMotoru {
public:
    TaslakDenetleyici(int genislik, int yukseklik)
    {
        WNDCLASSW sinif{};
        sinif.lpfnWndProc = gorunumIslevi;
        sinif.hInstance = GetModuleHandleW(nullptr);
        sinif.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        sinif.lpszClassName = gorunumSinifi;
        RegisterClassW(&sinif);  // fails harmlessly when a view was made before
        _gorunum = CreateWindowExW(0, gorunumSinifi, L"kovirta", WS_POPUP, 0, 0, genislik, yukseklik, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~TaslakDenetleyici() override
    {
        if (_gorunum)
            DestroyWindow(_gorunum);
    }
    TaslakDenetleyici(const TaslakDenetleyici&) = delete;
    TaslakDenetleyici& operator=(const TaslakDenetleyici&) = delete;

    GommeMotoru* motor() override { return this; }
    YerelPencere gorunum() override { return _gorunum; }
    std::optional<std::intptr_t> mesajiSun(YerelPencere, std::uint32_t, std::uintptr_t, std::intptr_t) override
    {
        return std::nullopt;
    }
    void hemenCiz() override
    {
        // Visible in its host, which shows once this frame is told.
        ShowWindow(_gorunum, SW_SHOWNA);
        UpdateWindow(_gorunum);
        if (auto islev = std::exchange(_sonrakiKare, nullptr))
            islev();
    }

    void yaziTipleriniYenile() override { InvalidateRect(_gorunum, nullptr, TRUE); }
    void sonrakiKare(std::function<void()> islev) override { _sonrakiKare = std::move(islev); }
    EklentiKayitcisi& kayitci(std::string_view eklenti) override { return _kayitcilar[std::string(eklenti)]; }

private:
    HWND _gorunum = nullptr;
    std::function<void()> _sonrakiKare;
    std::map<std::string, TaslakKayitci> _kayitcilar;
};

class TaslakGomme final : public GommeKutuphanesi {
public:
    std::unique_ptr<GorunumDenetleyicisi> denetleyiciYap(int genislik, int yukseklik, const MotorProjesi&) override
    {
        return std::make_unique<TaslakDenetleyici>(genislik, yukseklik);
    }
};

}  // namespace

GommeKutuphanesi& programinGommesi()
{
    static TaslakGomme gomme;
    return gomme;
}

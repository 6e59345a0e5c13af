// The embedding of the Windows cross build, where Qt for Windows is not at
// hand: a plain window stands for the engine's view, its frame counts as drawn
// at once, and the engine handles no message. The program's embedding is the
// Qt one (src/runner/qt).

#include "runner/cekirdek/gomme.h"

#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace {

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
        : _gorunum(CreateWindowExW(0, L"STATIC", L"kovirta", WS_POPUP, 0, 0, genislik, yukseklik, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr))
    {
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
        UpdateWindow(_gorunum);
        if (auto islev = std::exchange(_sonrakiKare, nullptr))
            islev();
    }

    void yaziTipleriniYenile() override { InvalidateRect(_gorunum, nullptr, TRUE); }
    void sonrakiKare(std::function<void()> islev) override { _sonrakiKare = std::move(islev); }
    EklentiKayitcisi& kayitci(std::string_view eklenti) override { return _kayitcilar[std::string(eklenti)]; }

private:
    HWND _gorunum;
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

#include "runner/cekirdek/kosucu.h"

#include "runner/cekirdek/view_host_window.h"

namespace kosucu {

namespace {

// COM is released only when it was taken, whatever way the run ends.
class ComOturumu {
public:
    explicit ComOturumu(KosucuPlatformu& platform)
        : _platform(platform)
        , _acik(platform.comBaslat())
    {
    }
    ~ComOturumu()
    {
        if (_acik)
            _platform.comBitir();
    }
    ComOturumu(const ComOturumu&) = delete;
    ComOturumu& operator=(const ComOturumu&) = delete;

private:
    KosucuPlatformu& _platform;
    bool _acik;
};

}  // namespace

int calistir(KosucuPlatformu& platform)
{
    platform.konsoluBagla();
    ComOturumu com(platform);
    MotorProjesi proje;
    proje.argumanlar = platform.argumanlar();
    // Declared after COM, so the engine goes before COM is released.
    ViewHostWindow pencere(platform.pencereSistemi(), platform.gomme(), std::move(proje));
    if (!pencere.OpenWindow(u"kovirta", {10, 10}, {1280, 720}))
        return cikisHata;
    pencere.SetQuitWhenClosed(true);
    return platform.mesajDongusu() ? cikisTamam : cikisHata;
}

}  // namespace kosucu

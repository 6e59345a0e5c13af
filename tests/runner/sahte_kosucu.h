/*
 * Tests drive runner code through these fakes and then read the one shared log to see what was
 * asked and in which order. SahteSistem maps each handle to its Win32Window and delivers every
 * message by calling HandleMessage directly, including the first size message during creation.
 * SahteGomme makes a controller that doubles as its engine and keeps the next-frame callback until
 * a test calls kareCiz. SahtePlatform owns its own system and embedding, both writing to the same
 * log, and reduces the message loop to a hook plus a fixed result.
 */
#pragma once

#include "runner/cekirdek/gomme.h"
#include "runner/cekirdek/kosucu.h"
#include "runner/cekirdek/pencere_sistemi.h"
#include "runner/cekirdek/win32_window.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A window system, an embedding and a platform that record what the runner
// asks of them in one log, in order; windows are numbered handles and the
// destroy message reaches their object before pencereyiYokEt returns, as
// with DestroyWindow.
struct Kayit {
    // The shared log holds every call, in order; say counts lines and sira finds the first one, so
    // tests compare the positions of calls.
    std::vector<std::string> satirlar;

    void yaz(std::string satir) { satirlar.push_back(std::move(satir)); }
    int say(const std::string& satir) const
    {
        return static_cast<int>(std::count(satirlar.begin(), satirlar.end(), satir));
    }
    // Index of the first line, or -1.
    int sira(const std::string& satir) const
    {
        const auto yer = std::find(satirlar.begin(), satirlar.end(), satir);
        return yer == satirlar.end() ? -1 : static_cast<int>(yer - satirlar.begin());
    }
};

struct SahteSistem final : PencereSistemi {
    explicit SahteSistem(Kayit& k)
        : kayit(k)
    {
    }

    Kayit& kayit;
    unsigned dpi = kosucu::temelDpi;
    bool pencereYapilamaz = false;
    std::optional<std::uint32_t> temaDegeri;
    Dikdortgen istemci{0, 0, 1264, 681};
    std::u16string sonBaslik;
    PencereYeri sonYer;
    std::map<YerelPencere, Win32Window*> bagli;
    std::set<YerelPencere> gorunur;
    std::uintptr_t sonrakiNo = 1;

    // A message to a live window, as the system sends it.
    std::intptr_t gonder(YerelPencere p, std::uint32_t mesaj, std::intptr_t lparam = 0)
    {
        // bagli.at throws for a handle that is not live, so a message to a destroyed window fails
        // the test instead of reaching a dead object.
        return bagli.at(p)->HandleMessage(p, mesaj, 0, lparam);
    }

    void sinifiKaydet() override { kayit.yaz("sinifiKaydet"); }
    void sinifKaydiniSil() override { kayit.yaz("sinifKaydiniSil"); }
    unsigned monitorDpi(Nokta) override { return dpi; }
    // The call is logged before the failure check, so a failed creation still shows in the log; on
    // failure nothing is bound and null is returned.
    YerelPencere pencereYap(std::u16string_view baslik, PencereYeri yer, Win32Window* nesne) override
    {
        kayit.yaz("pencereYap");
        if (pencereYapilamaz)
            return nullptr;
        // Handles are counter values cast to the handle type, starting at 1 so none is null;
        // nothing dereferences them.
        auto* p = reinterpret_cast<YerelPencere>(sonrakiNo++);
        sonBaslik = baslik;
        sonYer = yer;
        bagli[p] = nesne;
        // The object is bound to its handle before the size message, so it already knows the
        // handle when that message arrives.
        nesne->pencereBaglandi(p);
        // CreateWindowExW sends the first size before it returns.
        nesne->HandleMessage(p, pencere_mesaji::size, 0, 0);
        return p;
    }
    void pencereyiYokEt(YerelPencere p) override
    {
        kayit.yaz("pencereyiYokEt");
        Win32Window* nesne = bagli.at(p);
        // The destroy message is delivered while the handle is still in bagli; it is erased only
        // afterwards, along with its visibility.
        nesne->HandleMessage(p, pencere_mesaji::destroy, 0, 0);
        bagli.erase(p);
        gorunur.erase(p);
    }
    bool goster(YerelPencere p) override
    {
        kayit.yaz("goster");
        // The result is true only when the window was already visible, because insert reports
        // false for a handle already in the set.
        return !gorunur.insert(p).second;
    }
    Dikdortgen istemciAlani(YerelPencere) override { return istemci; }
    void cocukEkle(YerelPencere, YerelPencere) override { kayit.yaz("cocukEkle"); }
    void cocuguYerlestir(YerelPencere, Dikdortgen alan) override
    {
        // Only right and bottom are logged, so a client rectangle at the origin is logged as its
        // size, such as 1264x681.
        kayit.yaz("cocuguYerlestir " + std::to_string(alan.right) + "x" + std::to_string(alan.bottom));
    }
    void odakla(YerelPencere) override { kayit.yaz("odakla"); }
    void onerilenYereTasi(YerelPencere, std::intptr_t lparam) override
    {
        // lparam is read as a pointer to the suggested rectangle, and the logged size is
        // right−left by bottom−top.
        const auto* r = reinterpret_cast<const Dikdortgen*>(lparam);
        kayit.yaz("onerilenYereTasi " + std::to_string(r->left) + "," + std::to_string(r->top) + " " +
                  std::to_string(r->right - r->left) + "x" + std::to_string(r->bottom - r->top));
    }
    std::optional<std::uint32_t> acikTemaDegeri() override { return temaDegeri; }
    void koyuBaslikAyarla(YerelPencere, bool koyu) override { kayit.yaz(koyu ? "koyuBaslik" : "acikBaslik"); }
    void cikisGonder() override { kayit.yaz("cikisGonder"); }
    // Every message number is logged in decimal and 0 is returned; close alone goes on to destroy
    // the window through pencereyiYokEt.
    std::intptr_t varsayilan(YerelPencere p, std::uint32_t mesaj, std::uintptr_t, std::intptr_t) override
    {
        kayit.yaz("varsayilan " + std::to_string(mesaj));
        if (mesaj == pencere_mesaji::close)
            pencereyiYokEt(p);
        return 0;
    }
};

// An embedding whose view controller can be told to lack its engine or view
// or not to come at all; it answers the messages in `isledikleri` itself.
struct SahteGomme final : GommeKutuphanesi {
    // denetleyici makes denetleyiciYap return null; motor and gorunum make the controller answer
    // null for its engine or its view.
    enum class Eksik { hicbiri, denetleyici, motor, gorunum };

    explicit SahteGomme(Kayit& k)
        : kayit(k)
    {
    }

    Kayit& kayit;
    Eksik eksik = Eksik::hicbiri;
    std::map<std::uint32_t, std::intptr_t> isledikleri;
    MotorProjesi sonProje;
    Boyut sonBoyut;
    std::vector<std::string> eklentiler;
    std::map<std::string, std::string> ortam;
    // Only the latest requested frame is kept; a second sonrakiKare replaces the first callback.
    std::function<void()> bekleyenKare;
    int canli = 0;

    struct Kayitci final : EklentiKayitcisi {
        SahteGomme* gomme;
        void ortamVarsayilani(const char* ad, const char* deger) override { gomme->ortam[ad] = deger; }
    };

    // One object is both controller and engine, so motor() returns itself unless the engine is set
    // to be missing.
    struct Denetleyici final : GorunumDenetleyicisi, GommeMotoru {
        explicit Denetleyici(SahteGomme& g)
            : gomme(g)
        {
            ++gomme.canli;
            ortamKayitcisi.gomme = &g;
        }
        ~Denetleyici() override
        {
            --gomme.canli;
            gomme.kayit.yaz("denetleyiciBirakildi");
        }

        SahteGomme& gomme;
        Kayitci ortamKayitcisi;

        GommeMotoru* motor() override { return gomme.eksik == Eksik::motor ? nullptr : this; }
        YerelPencere gorunum() override
        {
            // The view is a fixed non-null handle that only ever reaches the fake system's child
            // calls, which ignore it.
            return gomme.eksik == Eksik::gorunum ? nullptr : reinterpret_cast<YerelPencere>(0x7000);
        }
        std::optional<std::intptr_t> mesajiSun(YerelPencere, std::uint32_t mesaj, std::uintptr_t,
                                               std::intptr_t) override
        {
            // Messages listed in isledikleri are answered with their stored result; any other
            // message gets nullopt, so the window goes on to handle it.
            if (const auto yer = gomme.isledikleri.find(mesaj); yer != gomme.isledikleri.end())
                return yer->second;
            return std::nullopt;
        }
        void hemenCiz() override { gomme.kayit.yaz("hemenCiz"); }
        void yaziTipleriniYenile() override { gomme.kayit.yaz("yaziTipleriniYenile"); }
        void sonrakiKare(std::function<void()> islev) override { gomme.bekleyenKare = std::move(islev); }
        // Each plug-in that asks for a registrar is logged in order, and all of them get the same
        // registrar, which writes into ortam.
        EklentiKayitcisi& kayitci(std::string_view eklenti) override
        {
            gomme.eklentiler.emplace_back(eklenti);
            return ortamKayitcisi;
        }
    };

    // The call, the size and the project are recorded even when creation then fails, so failure
    // cases can still check what was asked.
    std::unique_ptr<GorunumDenetleyicisi> denetleyiciYap(int genislik, int yukseklik,
                                                         const MotorProjesi& proje) override
    {
        kayit.yaz("denetleyiciYap");
        sonProje = proje;
        sonBoyut = {genislik, yukseklik};
        if (eksik == Eksik::denetleyici)
            return nullptr;
        return std::make_unique<Denetleyici>(*this);
    }

    // The engine draws the frame it was asked for.
    void kareCiz()
    {
        // std::exchange clears the slot before the call, so a callback that asks for another frame
        // keeps its new request, and a kareCiz with nothing pending does nothing.
        if (auto islev = std::exchange(bekleyenKare, nullptr))
            islev();
    }
};

// Start-up's side: whether COM comes up, the command line, and a message
// loop that plays out `dongude` and then answers `donguSonucu`.
struct SahtePlatform final : KosucuPlatformu {
    explicit SahtePlatform(Kayit& k)
        : kayit(k)
        , sistem(k)
        , gommesi(k)
    {
    }

    Kayit& kayit;
    SahteSistem sistem;
    SahteGomme gommesi;
    bool comAcilir = true;
    std::vector<std::string> komutSatiri;
    std::function<void()> dongude;
    bool donguSonucu = true;

    void konsoluBagla() override { kayit.yaz("konsoluBagla"); }
    // comAcilir lets a test make COM start-up fail.
    bool comBaslat() override
    {
        kayit.yaz("comBaslat");
        return comAcilir;
    }
    void comBitir() override { kayit.yaz("comBitir"); }
    std::vector<std::string> argumanlar() override { return komutSatiri; }
    PencereSistemi& pencereSistemi() override { return sistem; }
    GommeKutuphanesi& gomme() override { return gommesi; }
    // The loop is logged, then the optional dongude hook runs, which can, for example, send
    // messages, and donguSonucu is returned as the loop's result.
    bool mesajDongusu() override
    {
        kayit.yaz("mesajDongusu");
        if (dongude)
            dongude();
        return donguSonucu;
    }
};

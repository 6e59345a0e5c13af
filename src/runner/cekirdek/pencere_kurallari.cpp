/*
 * Holds the runner window's decisions that need no system: DPI scaling of the initial rectangle,
 * the action for each message number, and the title-bar colour choice.
 */
#include "runner/cekirdek/pencere_kurallari.h"

#include <utility>

namespace kosucu {

PencereYeri olcekle(Nokta konum, Boyut boyut, unsigned dpi)
{
    // At 144 dpi the scale is 1.5, so (10, 10) with 1280 x 720 becomes (15, 15) with 1920 x 1080.
    // At 120 dpi, 10 x 1.25 = 12.5 truncates to 12.
    const double olcek = static_cast<double>(dpi) / temelDpi;
    return {static_cast<int>(konum.x * olcek), static_cast<int>(konum.y * olcek),
            static_cast<int>(boyut.genislik * olcek), static_cast<int>(boyut.yukseklik * olcek)};
}

MesajEylemi mesajEylemi(std::uint32_t mesaj)
{
    // A linear lookup over five entries. close, fontChange and ncCreate are not listed, so they
    // fall to varsayilan.
    static constexpr std::pair<std::uint32_t, MesajEylemi> tablo[] = {
        {pencere_mesaji::destroy, MesajEylemi::yokEdildi},
        {pencere_mesaji::dpiChanged, MesajEylemi::dpiDegisti},
        {pencere_mesaji::size, MesajEylemi::boyutDegisti},
        {pencere_mesaji::activate, MesajEylemi::etkinlesti},
        {pencere_mesaji::dwmColorizationColorChanged, MesajEylemi::temaDegisti},
    };
    for (const auto& [no, eylem] : tablo) {
        if (no == mesaj)
            return eylem;
    }
    return MesajEylemi::varsayilan;
}

std::optional<bool> koyuBaslik(std::optional<std::uint32_t> acikTema)
{
    if (!acikTema)
        return std::nullopt;
    // An AppsUseLightTheme value of 0 means dark mode.
    return *acikTema == 0;
}

}  // namespace kosucu

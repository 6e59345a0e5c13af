/*
 * Counts the holds taken on each lifecycle report and runs that report's completion once all of
 * them are released. bildir makes a fresh record current only while degisti is emitted, then
 * restores the outer one. As a result, bekletici called by an observer counts against the report
 * that is telling it, even when reports nest.
 */
#include "ekranlar/kabuk/uygulama_yasami.h"

#include <utility>

struct UygulamaYasami::Bildirim {
    int bekleyen = 0;
    bool anlatildi = false;
    std::function<void()> hepsiBitti;

    void bittiyseBildir()
    {
        if (anlatildi && bekleyen == 0 && hepsiBitti)
            std::exchange(hepsiBitti, {})();
    }
};

UygulamaYasami& UygulamaYasami::ben()
{
    static auto* tek = new UygulamaYasami;
    return *tek;
}

void UygulamaYasami::bildir(YasamDurumu durum, std::function<void()> hepsiBitti)
{
    auto bildirim = std::make_shared<Bildirim>();
    bildirim->hepsiBitti = std::move(hepsiBitti);
    auto onceki = std::exchange(_simdiki, bildirim);
    emit degisti(durum);
    _simdiki = std::move(onceki);
    // Marked told only after emitting, so holds released during the emit cannot run hepsiBitti
    // early.
    bildirim->anlatildi = true;
    bildirim->bittiyseBildir();
}

std::function<void()> UygulamaYasami::bekletici()
{
    if (!_simdiki)
        return [] {};
    ++_simdiki->bekleyen;
    return [bildirim = _simdiki, birakildi = std::make_shared<bool>(false)] {
        // A second call of the same answer returns here, so each hold lowers the count only once.
        if (std::exchange(*birakildi, true))
            return;
        --bildirim->bekleyen;
        bildirim->bittiyseBildir();
    };
}

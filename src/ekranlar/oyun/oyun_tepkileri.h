#pragma once

#include "altyapi/zamanlayici.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class OyunGorunumu;

// What the in-game screen does on every change of the game it shows, the same
// on the host and on a joined device: the turn banner (held back while the
// dice lock is busy, and keeping the bots waiting through the engine's hook),
// the joy, sorrow and emote cards, the laugh, turn and countdown sounds, and
// the end sequence (end delay, applause, podium sound, the winner's voice,
// the automatic leave). It reads only the view; the screen owns it, calls
// sureSinyali on every notification of its view and bandiDene on every
// notification of the dice lock, and builds the banner and card layers from
// the state below when it rebuilds (the listener may rebuild itself, so the
// screen runs it before its own rebuild). A layer's element is kept while its
// counter stays the same: a new counter is a new element, which starts its
// animation afresh.
class OyunTepkileri {
public:
    struct Baglantilar {
        // The view the screen shows; none while it loads.
        std::function<OyunGorunumu*()> gorunum;
        // The screen is still on its navigator; late timers stop otherwise.
        std::function<bool()> gosteriliyor;
        // Rebuild from the state below.
        std::function<void()> yenidenKur;
        // Leave the finished game: mark the screen leaving and pop it.
        std::function<void()> cik;
    };

    static constexpr int bantGecikmesiMs = 150;
    static constexpr int bantSuresiMs = 1700;
    static constexpr int kartSuresiMs = 1900;
    static constexpr int konusmaGecikmesiMs = 900;
    static constexpr int cikisSuresiMs = 45000;

    explicit OyunTepkileri(Baglantilar baglantilar);
    OyunTepkileri(const OyunTepkileri&) = delete;
    OyunTepkileri& operator=(const OyunTepkileri&) = delete;

    // The listener of the view.
    void sureSinyali();
    // Queues a banner when the turn moved to another seat.
    void siraKontrol(const OyunGorunumu& g);
    // Shows a queued banner unless the dice lock is busy; the listener of the lock.
    void bandiDene();

    // Banners wait while this is set (a joined device's how-to-play dialog).
    bool bantEngelli = false;

    // Replay: the next game's first notification only records, no banner
    // or end is left over, the end sounds stop. The screen rebuilds after.
    void yenidenOynaSifirla();
    // The screen goes away: every timer stops and the podium sound with them.
    void durdur();

    // The banner shown: its seat (none: no banner) and its identity.
    std::optional<int> bantKoltuk() const { return _bantKoltuk; }
    int bantSayac() const { return _bantSayac; }
    // The card shown: its seat (none: no card), its emote pose (none: joy or
    // sorrow), the sorrow flag and its identity.
    std::optional<int> kartKoltuk() const { return _kartKoltuk; }
    std::optional<int> kartPoz() const { return _kartPoz; }
    bool kartUzgun() const { return _kartUzgun; }
    int kartSayac() const { return _kartSayac; }
    // The end delay runs: the game view stays up with its end animation.
    bool bitisBekliyor() const { return _bitisBekliyor; }

    // The games in which a rising score shows a joy card, as their catalogue
    // entry says.
    static bool sevincliOyun(const QString& oyunKodu);

private:
    bool _gosteriliyor() const { return !_b.gosteriliyor || _b.gosteriliyor(); }
    void _yenidenKur();

    void _puanKontrol(const OyunGorunumu& g);
    void _uzuntuGoster(const OyunGorunumu& g);
    void _emoteGoster(const OyunGorunumu& g);
    void _kartGoster(int koltuk, bool uzgun, std::optional<int> poz, int ms);

    void _bitisBaslat(const OyunGorunumu& g);
    void _podyumSayaciBaslat();
    void _kazananKonus(const OyunGorunumu& g);

    Baglantilar _b;

    int _sonEs = -1;
    int _sonYs = -1;
    std::optional<bool> _sonBitti;
    int _sonKalan = -1;
    std::optional<std::vector<int>> _oncekiPuan;

    int _sonBantSira = -1;
    bool _bantIstendi = false;
    std::optional<int> _bantKoltuk;
    int _bantSayac = 0;
    Sayac _bantGecikmesi;
    Sayac _bantZamanlayici;

    std::optional<int> _kartKoltuk;
    bool _kartUzgun = false;
    std::optional<int> _kartPoz;
    int _kartSayac = 0;
    Sayac _kartZamanlayici;

    bool _bitisBekliyor = false;
    Sayac _bitisZamanlayici;
    Sayac _podyumZamanlayici;
    Sayac _konusmaZamanlayici;
};

#pragma once

// Helpers for engine tests: seat players and run the virtual clock until a
// game reaches a state, so whole games are played by the engine's own timers
// and bots.

#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>

#include <functional>
#include <vector>

// How many whole games a marathon test plays: all of them in the shipped
// build, a tenth under the sanitizers, which catch memory faults in fewer.
constexpr int maratonOyunSayisi(int tam)
{
#ifdef KOVIRTA_SANITIZE_DERLEMESI
    return tam / 10;
#else
    return tam;
#endif
}

// One record per entry: true seats a bot. Names are "Oyuncu 1", "Oyuncu 2", …
inline OyuncuListesi testOyunculari(const std::vector<bool>& botlar)
{
    OyuncuListesi liste;
    for (const bool bot : botlar) {
        const int koltuk = static_cast<int>(liste.size());
        Oyuncu o;
        o.ad = QStringLiteral("Oyuncu %1").arg(koltuk + 1);
        o.renk = koltuk % 6;
        o.bot = bot;
        liste.push_back(yeniOyuncu(std::move(o)));
    }
    return liste;
}

// Fires the pending timers one by one until kosul holds. False when no timer
// is left or more than enFazlaMs of virtual time passed first.
inline bool kosulaKadar(SanalSaat& saat, const std::function<bool()>& kosul, qint64 enFazlaMs = 24 * 3600 * 1000)
{
    const qint64 son = saat.simdi() + enFazlaMs;
    while (!kosul()) {
        if (saat.simdi() > son || !saat.sonrakiniCalistir())
            return false;
    }
    return true;
}

// Plays until the game is over; every non-bot seat must be driven by the
// caller (from a listener) or the turn timers move for it.
inline bool sonunaKadarOyna(SanalSaat& saat, const OyunGorunumu& oyun, qint64 enFazlaMs = 24 * 3600 * 1000)
{
    return kosulaKadar(saat, [&] { return oyun.bitti(); }, enFazlaMs);
}

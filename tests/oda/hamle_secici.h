#pragma once

#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyun_listesi.h"

#include <QString>

#include <vector>

// A person at a device, for the room's cross-process runs: picks one allowed
// action for the seat from what the game view shows and sends it through the
// view. The view may be the host's engine or a joined device's mirror; the
// chooser can't tell them apart, as a screen can't.
namespace hamle_secici {

// True when an action was sent. Called after every change of the view; sends
// nothing while the seat has nothing to do, nor for an id outside the game
// list. An action the host then refuses is fine: the next change (or the
// turn timer) gives another chance.
bool hamleYap(const QString& oyunId, OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele);

// One game's chooser, as hamleYap.
using Secici = bool (*)(OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele);

// The chooser of each game of the list, in its family's file
// (hamle_secici_tahta.cpp for the board, dice and knockout games,
// hamle_secici_kelime.cpp for the others): a game without one fails to link.
#define KOVIRTA_SECICI(id) extern const Secici secici_##id;
KOVIRTA_OYUNLARI(KOVIRTA_SECICI)
#undef KOVIRTA_SECICI

// A chooser over the view as its game's interface Gorunum; nothing is sent
// through a view of another game.
template <typename Gorunum, bool (*islev)(Gorunum&, int, Rastgele&)>
bool gorunumle(OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele)
{
    auto* g = dynamic_cast<Gorunum*>(&gorunum);
    return g && islev(*g, koltuk, rastgele);
}

// The seat may act in a game played in turns: the turn is this seat's on
// this device, the seat the caller plays being the one the view answers for.
bool sirada(const OyunGorunumu& gorunum, int koltuk);

// Any item of a list that is not empty.
template <typename T>
const T& rastgeleOge(const std::vector<T>& liste, Rastgele& rastgele)
{
    return liste[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(liste.size())))];
}

}  // namespace hamle_secici

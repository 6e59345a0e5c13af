#pragma once

#include "altyapi/rastgele.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <QString>

#include <optional>
#include <vector>

// A person at a device, for the room's cross-process runs: picks one allowed
// action for the seat from what the game view shows and sends it through the
// view. The view may be the host's engine or a joined device's mirror; the
// chooser can't tell them apart, as a screen can't.
namespace hamle_secici {

// True when an action was sent. Called after every change of the view; sends
// nothing while the seat has nothing to do. An action the host then refuses
// is fine: the next change (or the turn timer) gives another chance.
bool hamleYap(const QString& oyunId, OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele);

// The two families; nullopt when the id is not one of theirs.
std::optional<bool> kelimeVePartiHamlesi(const QString& oyunId, OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele);
std::optional<bool> tahtaHamlesi(const QString& oyunId, OyunGorunumu& gorunum, int koltuk, Rastgele& rastgele);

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

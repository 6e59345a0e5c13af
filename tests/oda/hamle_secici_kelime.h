#pragma once

// The word, party and small games' choosers, one per game family file.

#include "hamle_secici.h"

#include <QString>

class AmiralGorunumu;
class CizGorunumu;
class SozGorunumu;
class TamdalGorunumu;

namespace hamle_secici {

// Remembers, per view and seat, the state at which the last action went out.
// On a mirror a refusal changes only the status line and notifies; without
// this the same refused action would go straight back to the host.
class Tekrar {
public:
    Tekrar(const OyunGorunumu& gorunum, int koltuk);
    // True, and remembered, when the common state with the game's own trace
    // differs from the one of the last action sent for this seat.
    bool yeni(const QString& oyunIzi);

private:
    const OyunGorunumu& _gorunum;
    int _koltuk;
};

// The seat may act in a game played in turns.
bool sirada(const OyunGorunumu& gorunum, int koltuk);

bool sozHamlesi(SozGorunumu& g, int koltuk, Rastgele& rastgele);
bool cizHamlesi(CizGorunumu& g, int koltuk, Rastgele& rastgele);
bool amiralHamlesi(AmiralGorunumu& g, int koltuk, Rastgele& rastgele);
bool tamdalHamlesi(TamdalGorunumu& g, int koltuk, Rastgele& rastgele);

}  // namespace hamle_secici

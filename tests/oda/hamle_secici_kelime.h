#pragma once

// The word, party and small games' choosers, one per game family file.

#include "hamle_secici.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class AmiralGorunumu;
class CizGorunumu;
class SozGorunumu;
class TamdalGorunumu;
struct Kutu;

// Apart from the board family's helpers, which share the outer namespace.
namespace hamle_secici::kelime {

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

// A text refused lately stays in the wrong-answer log as "name: text", the
// text cut to its first yanlisMetniSiniri units.
constexpr int yanlisMetniSiniri = 30;
bool denendi(const OyunGorunumu& gorunum, const QString& yazi);
// Numbers as one trace text.
QString sayilar(const std::vector<int>& liste);

// The letter the most of the words still possible would open, the first in
// order on a tie; with none counted, any letter nobody said; none when every
// letter was said.
std::optional<QString> acanHarf(const QHash<QString, int>& sayac, const QSet<QString>& soylenen, Rastgele& rastgele);

// The sayings of the list (as normalised solutions) whose words have the
// boxes' lengths and whose letters agree with uyar at every box.
QStringList uyanCozumler(const std::vector<std::vector<Kutu>>& kutular,
                         const std::function<bool(const Kutu&, const QString& harf)>& uyar);

// The next step of a "karisik_sessiz" player who knows the saying: the box
// to tap (select, swap or unselect), the check once every box is in place, or
// a hint while no saying of the list fits.
struct KarisikAdimi {
    enum { takas, kontrol, ipucu } tur;
    int konum = -1;
};
KarisikAdimi karisikAdimi(const std::vector<std::vector<Kutu>>& kutular);

bool sozHamlesi(SozGorunumu& g, int koltuk, Rastgele& rastgele);
// Reads the sayings into the patterns the saying choices match, once: a
// peer does it at its start, since it keeps the event loop (and so the
// heartbeats) waiting for a while.
void sozKaliplariniKur();
bool cizHamlesi(CizGorunumu& g, int koltuk, Rastgele& rastgele);
// The seat's wrong guesses of this round, in lower case.
QSet<QString> cizTahminleri(const CizGorunumu& g, int koltuk);
// The draw-and-guess words that fit the mask, but those already guessed.
std::vector<QString> cizAdaylari(const CizGorunumu& g, const QSet<QString>& denenen);
bool amiralHamlesi(AmiralGorunumu& g, int koltuk, Rastgele& rastgele);
// The unshot cell of a sea of side n to fire at: one beside a hit ship
// first; -1 when every cell is shot.
int atisHucresi(const std::vector<int>& deniz, int n, Rastgele& rastgele);
bool tamdalHamlesi(TamdalGorunumu& g, int koltuk, Rastgele& rastgele);

}  // namespace hamle_secici::kelime

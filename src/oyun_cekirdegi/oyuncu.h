#pragma once

#include "altyapi/json.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One seated player. The session and a running engine hold the same record
// objects, so a change made in the lobby (ready, connected, name) is seen by
// the engine at once; seats are indexes into the list.
struct Oyuncu {
    QString ad;
    qint64 avatar = 1;
    int renk = 0;
    bool bot = false;
    bool hazir = true;
    std::optional<QString> istemciId = std::nullopt;
    bool uzak = false;
    bool bagli = true;

    // The player object of the lobby and state maps; the client id never travels.
    Json json() const;
    // Reads a player object back, cleaning the name and the avatar code.
    static Oyuncu jsondan(const Json& m);
};

// The longest player name, in UTF-16 units; a room is named after its first player.
inline constexpr int oyuncuAdiSiniri = 24;

// The most seats of a room and of a game: a list of one entry per seat that
// a host sends is read no further.
inline constexpr int enFazlaKoltuk = 8;

// A player's colour index: one of the six player colours.
int oyuncuRengi(qint64 renk);

// A clean player name: text only, as it shows (gorunurMetin: no controls,
// format or invisible characters, no marks piled up), trimmed of blanks,
// "Oyuncu" when nothing shows, at most oyuncuAdiSiniri units.
QString temizAd(const Json& deger);
QString temizAd(const QString& deger);

using OyuncuRef = std::shared_ptr<Oyuncu>;
using OyuncuListesi = std::vector<OyuncuRef>;

inline OyuncuRef yeniOyuncu(Oyuncu oyuncu)
{
    return std::make_shared<Oyuncu>(std::move(oyuncu));
}

#pragma once

#include "tv/tv_zar_zaman.h"

#include <optional>

class OyunMotoru;
class QWidget;

// The board area of the TV picture for the board games: a title line (the
// player in turn and the engine's message) over the board. Null for a game
// that is no board game.
struct TvTahtaGorunumu {
    OyunMotoru& oyun;
    std::optional<TvZarKare> zarKare;
    int bitisMs = -1;

    QWidget* olustur() const;
    QString baslik() const;
};

#pragma once

#include "tv/tv_zar_zaman.h"

#include <QString>

#include <optional>

class OyunMotoru;
class QWidget;
class TvSahneParcalari;

// The board area of the TV picture for the board games: a title line over
// the board drawn by the board painters at double scale (with layouts of its
// own for battleship and draw and guess). It reads the host's engine; fleets
// and the drawer's word never show. Null for a game that is no board game.
struct TvTahtaGorunumu {
    OyunMotoru& oyun;
    std::optional<TvZarKare> zarKare;
    int bitisMs = -1;
    // Keeps the draw-and-guess picture between frames; none: painted every frame.
    TvSahneParcalari* parcalar = nullptr;

    QWidget* olustur() const;
    // "Çiz ve Tahmin Et", or the player in turn with the message or " oynuyor".
    QString baslik() const;

private:
    QWidget* _tahta() const;
};

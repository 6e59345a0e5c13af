#pragma once

#include <QString>

class QWidget;
class TamdalGorunumu;
class TvSahneParcalari;

// Tamdal on the TV: the silent animated board on the left and a status
// column a room can read from afar on the right: the phase and its seconds,
// the question, the options of the multiple-choice mode and one line per
// player still on the board.
struct TamdalTvSahne {
    TamdalGorunumu& oyun;
    // Where the board is kept from frame to frame; none: a board for this frame alone.
    TvSahneParcalari* parcalar = nullptr;

    QWidget* olustur() const;

    static QString fazSatiri(const TamdalGorunumu& g);
    // The status line of one player.
    static QString satir(const TamdalGorunumu& g, int koltuk);
};

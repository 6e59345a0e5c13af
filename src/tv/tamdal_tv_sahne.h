#pragma once

#include <QColor>
#include <QString>

#include <vector>

class QFont;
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

    // One block of the status column, wrapped to the panel's width and cut
    // after 4 lines with an ellipsis, in the theme's text face. Sizes and
    // gaps in units of the panel's size unit.
    struct Blok {
        QString metin;
        QColor renk;
        qreal boyut = 1;
        bool kalin = false;
        qreal ustBosluk = 0;
        qreal altBosluk = 0;
    };
    // The status column from the top: the phase line, the question, the
    // options in the multiple-choice mode, a line per player on the board.
    static std::vector<Blok> sutun(const TamdalGorunumu& g);
    // The lines a block shows in the font at the width: wrapped at word
    // breaks, the last of at most enCokSatir taking the rest cut with "…".
    static constexpr std::size_t enCokSatir = 4;
    static std::vector<QString> satirlar(const Blok& b, const QFont& font, qreal genislik);

    static QString fazSatiri(const TamdalGorunumu& g);
    // The status line of one player.
    static QString satir(const TamdalGorunumu& g, int koltuk);
};

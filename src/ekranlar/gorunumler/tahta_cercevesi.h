#pragma once

#include <QWidget>

class BitisSaati;
class OyunGorunumu;

// The game area of the board games: the game's board screen from the views'
// table (gorunum_kaydi) inside the end clock, which runs once the game is
// over (at once at rest without bitisAnim, as under the end view). Games
// whose board screen is not there yet show a note; a game without a board
// screen an empty box.
class TahtaOyunGorunumu : public QWidget {
    Q_OBJECT
public:
    TahtaOyunGorunumu(OyunGorunumu& oyun, bool bitisAnim, QWidget* ebeveyn = nullptr);

    BitisSaati* saat() const { return _saat; }

private:
    static QWidget* _icerik(OyunGorunumu& oyun);

    BitisSaati* _saat;
};

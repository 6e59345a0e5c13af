#pragma once

class OyunGorunumu;

// What the board screens share: the end delay, the layout functions and the
// board-screen frame.
namespace tahta_ekranlari {

// How long a finished game keeps its board on screen before the podium, in
// milliseconds, by the game the view belongs to (engine or mirror alike).
int bitisGecikmesi(const OyunGorunumu& oyun);

}  // namespace tahta_ekranlari

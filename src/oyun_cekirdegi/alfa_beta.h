#pragma once

#include <algorithm>

// One node of a minimax search with alpha-beta cuts, valued from the root
// seat's side: at the root seat's own moves the best is the largest value and
// raises alfa, at the opponent's the smallest and lowers beta. The engine
// walks the children in its own order and passes the node's current alfa and
// beta down to each.
struct AlfaBetaDugumu {
    // sinir: the start of the best, beyond every real value.
    AlfaBetaDugumu(bool enBuyuk_, int alfa_, int beta_, int sinir)
        : enBuyuk(enBuyuk_)
        , alfa(alfa_)
        , beta(beta_)
        , enIyi(enBuyuk_ ? -sinir : sinir)
    {
    }

    // Takes a child's value; true when the remaining children are cut off.
    bool ekle(int deger)
    {
        if (enBuyuk) {
            enIyi = std::max(enIyi, deger);
            alfa = std::max(alfa, enIyi);
        } else {
            enIyi = std::min(enIyi, deger);
            beta = std::min(beta, enIyi);
        }
        return alfa >= beta;
    }

    bool enBuyuk;
    int alfa;
    int beta;
    int enIyi;
};

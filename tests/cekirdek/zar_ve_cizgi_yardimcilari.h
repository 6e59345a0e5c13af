#pragma once

// Loaded dice for the tests of the dice engines.

#include "altyapi/rastgele.h"

#include <vector>

// Reseeds an engine's generator so that its next die draws (sayi(6) + 1
// each) show the wanted faces: the first seed from ilk on that draws them,
// so the draws after them follow ilk.
inline void zarlariAyarla(Rastgele& rastgele, const std::vector<int>& yuzler, quint64 ilk = 1)
{
    for (quint64 tohum = ilk;; ++tohum) {
        Rastgele deneme(tohum);
        bool uyar = true;
        for (const int yuz : yuzler)
            uyar = uyar && deneme.sayi(6) + 1 == yuz;
        if (uyar) {
            rastgele.tohumla(tohum);
            return;
        }
    }
}

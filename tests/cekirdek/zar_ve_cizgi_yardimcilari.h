#pragma once

// Loaded dice for the tests of the dice engines.

#include "altyapi/rastgele.h"

#include <vector>

// Reseeds an engine's generator so that its next die draws (sayi(6) + 1
// each) show the wanted faces.
inline void zarlariAyarla(Rastgele& rastgele, const std::vector<int>& yuzler)
{
    for (quint64 tohum = 1;; ++tohum) {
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

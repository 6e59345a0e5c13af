#pragma once

// Seated players for the TV scenes' tests and benchmark: Turkish names,
// composed characters and preset pictures in turn.

#include "ortak/karakter.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QStringList>

#include <vector>

// The features of the i-th test character.
inline std::vector<int> tvKarakteri(int i)
{
    return {i % 8, i % 4, i % 6, i % 5, i % 12, (i * 3) % 10, i % 8, i % 3,
            i % 6, i % 5, i % 5, i % 6, i % 6, i % 2, i % 4, i % 6};
}

// n players, every other one a composed character (the rest preset pictures),
// seat i coloured i % 6; none is a bot.
inline OyuncuListesi karakterliOyuncular(int n)
{
    static const QStringList adlar{"Ayşe", "Mehmet", "Zeynep", "İsmail", "Çağla", "Oğuz", "Şule", "Ümit"};
    OyuncuListesi liste;
    for (int i = 0; i < n; ++i) {
        Oyuncu o;
        o.ad = adlar[i % adlar.size()];
        o.renk = i % 6;
        o.avatar = i % 2 ? 1 + i : Karakter(tvKarakteri(i)).kod();
        liste.push_back(yeniOyuncu(std::move(o)));
    }
    return liste;
}

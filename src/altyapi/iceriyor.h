#pragma once

#include <algorithm>
#include <iterator>

// Whether a list holds a value.
template <typename Liste, typename Deger>
bool iceriyor(const Liste& liste, const Deger& deger)
{
    return std::find(std::begin(liste), std::end(liste), deger) != std::end(liste);
}

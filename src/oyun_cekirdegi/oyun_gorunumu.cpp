/*
 * Free helpers every view shares: a tie-stable score ranking and a seat check against bounds and
 * null records.
 */
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <algorithm>
#include <numeric>

std::vector<int> puanSiralamasi(const std::vector<int>& puan)
{
    std::vector<int> koltuklar(puan.size());
    std::iota(koltuklar.begin(), koltuklar.end(), 0);
    // The stable sort keeps ties in seat order, so scores {3,5,3} give 1,0,2.
    std::stable_sort(koltuklar.begin(), koltuklar.end(), [&](int a, int b) {
        return puan[a] > puan[b];
    });
    return koltuklar;
}

bool koltukVar(const OyunGorunumu& g, int koltuk)
{
    return koltuk >= 0 && koltuk < int(g.oyuncular().size()) && g.oyuncular()[std::size_t(koltuk)];
}

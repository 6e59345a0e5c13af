/*
 * Keeps a process-wide list of live hook slots: each slot joins on construction and leaves on
 * destruction, and hepsiniSifirla empties them all.
 */
#include "altyapi/kanca.h"

#include <algorithm>

std::vector<KancaKaydi*>& KancaKaydi::liste()
{
    static std::vector<KancaKaydi*> kancalar;
    return kancalar;
}

KancaKaydi::KancaKaydi()
{
    liste().push_back(this);
}

KancaKaydi::~KancaKaydi()
{
    auto& l = liste();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void KancaKaydi::hepsiniSifirla()
{
    for (auto* kanca : liste())
        kanca->sifirla();
}

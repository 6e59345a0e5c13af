/*
 * Builds the start-player wheel's schedule. Step lengths start at 70 ms and grow by 1.2 until they
 * sum to 3.6 s. Each step gets a seat, chosen so that the last step lands on the target. durum
 * maps elapsed time to a step.
 */
#include "tema/boyayicilar/cark_plani.h"

#include "altyapi/sinirla.h"

#include <cmath>

namespace {

std::vector<int> adimSureleri()
{
    std::vector<int> sureler;
    double toplam = 0;
    double d = 70.0;
    // Steps of 70, 84, 100.8 and so on are added until the running sum reaches 3600.
    while (toplam < 3600) {
        sureler.push_back(int(std::round(d)));  // halves away from zero
        toplam += d;
        d *= 1.2;
    }
    return sureler;
}

}  // namespace

CarkPlani::CarkPlani(int n, int hedef)
    : n(n)
    , sureler(adimSureleri())
{
    const int k = int(sureler.size());
    dizi.assign(std::size_t(k), 0);
    if (n <= 0)
        return;
    // With k steps, step i shows (t + i - k + 1) mod n, made non-negative. The last step shows t
    // and each earlier step is one seat back: n = 4, t = 1, k = 3 gives 3, 0, 1.
    const int t = sinirla(hedef, 0, n - 1);
    for (int i = 0; i < k; ++i)
        dizi[std::size_t(i)] = (((t + i - k + 1) % n) + n) % n;
}

CarkPlani::Durum CarkPlani::durum(long long ms) const
{
    long long son = 0;
    // The last step has no end, so any time past the sum of the earlier steps shows the last seat,
    // at rest.
    for (std::size_t i = 0; i + 1 < sureler.size(); ++i) {
        son += sureler[i];
        if (ms < son)
            return {dizi[i], false};
    }
    return {dizi.back(), true};
}

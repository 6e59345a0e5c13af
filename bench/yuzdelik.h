#pragma once

// The percentiles the benchmarks report beside their means.

#include <algorithm>
#include <vector>

// The value at the given fraction (0.5 the median, 0.95 the p95) of the
// sorted values, the nearest rank; 0 for none.
inline double yuzdelik(std::vector<double> degerler, double oran)
{
    if (degerler.empty())
        return 0;
    std::sort(degerler.begin(), degerler.end());
    const auto sira = static_cast<std::size_t>(oran * static_cast<double>(degerler.size() - 1) + 0.5);
    return degerler[std::min(sira, degerler.size() - 1)];
}

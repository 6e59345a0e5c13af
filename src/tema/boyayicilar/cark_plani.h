#pragma once

#include <vector>

// The start-player wheel's animation: the seats shown one after the other,
// each for a step that grows 1.2 times longer, ending on the target seat.
// The device's wheel and the TV picture step through the same plan.
class CarkPlani {
public:
    CarkPlani(int n, int hedef);

    struct Durum {
        int koltuk;
        bool bitti;
        bool operator==(const Durum&) const = default;
    };
    // The seat shown ms after the wheel began, and whether it has come to rest.
    Durum durum(long long ms) const;

    int n;
    std::vector<int> sureler;
    std::vector<int> dizi;
};

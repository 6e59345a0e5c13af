// perft for one position: satranc_perft "<FEN>" <depth>
// Prints the time and nodes per second, and the node count on the last line.

#include "oyun_cekirdegi/satranc/perft.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s \"<FEN>\" <depth>\n", argv[0]);
        return 2;
    }
    auto oyun = satranc::Oyun::fenden(argv[1]);
    const int derinlik = std::atoi(argv[2]);
    if (!oyun || derinlik < 0) {
        std::fprintf(stderr, "not a position or depth: %s %s\n", argv[1], argv[2]);
        return 2;
    }
    const auto bas = std::chrono::steady_clock::now();
    const std::uint64_t dugum = satranc::perft(*oyun, derinlik);
    const double saniye = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    std::printf("%.3f s, %.0f nodes/s\n", saniye, saniye > 0 ? static_cast<double>(dugum) / saniye : 0.0);
    std::printf("%llu\n", static_cast<unsigned long long>(dugum));
    return 0;
}

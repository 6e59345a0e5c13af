#pragma once

#include "oyun_cekirdegi/satranc/oyun.h"

#include <cstdint>

namespace satranc {

// The number of move sequences of the given length from the position: the
// standard count that checks a move generator against published values.
// The position is the same afterwards.
std::uint64_t perft(Oyun& oyun, int derinlik);

}  // namespace satranc

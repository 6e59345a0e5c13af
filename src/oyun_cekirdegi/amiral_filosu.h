#pragma once

#include "altyapi/json.h"
#include "altyapi/rastgele.h"

#include <QString>

#include <optional>
#include <vector>

// A battleship fleet: five ships of lengths 5, 4, 3, 3 and 2 on a 10 x 10
// sea, each ship the list of its cells (row * 10 + column).
using AmiralGemisi = std::vector<int>;
using AmiralFilosu = std::vector<AmiralGemisi>;

// The first fault of a fleet as its Turkish refusal, none for a valid one.
// Fleets arrive from the network, so anything may stand where a cell is:
// only whole numbers from 0 to 99 are cells (33.0 as well as 33).
std::optional<QString> amiralFiloHata(const Json& filo);
// A random valid fleet, ships in the order 5, 4, 3, 3, 2, cells ascending.
AmiralFilosu amiralRastgeleFilo(Rastgele& rastgele);
// The fleet as the lists of numbers it travels in.
Json amiralFiloJson(const AmiralFilosu& filo);

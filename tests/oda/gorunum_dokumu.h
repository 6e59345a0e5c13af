#pragma once

#include "altyapi/json.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

#include <QString>

// A canonical dump of what a game view shows, for comparing the host's engine
// with a joined device's mirror across processes: the common part, then the
// game's own fields. What a mirror keeps for its own device alone (this
// device's seat and turn, a drawer's secret word) is left out, so the engine
// and every mirror of one state dump alike. The game's fields are read by
// the game id through its view interface; an id outside the game list
// throws std::out_of_range.
Json gorunumDokumu(const QString& oyunId, const OyunGorunumu& gorunum);

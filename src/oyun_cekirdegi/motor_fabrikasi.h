#pragma once

#include "oyun_cekirdegi/ayar_haritasi.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>

#include <memory>

// The host's engine for a game id of the catalogue, over the seated players
// and a copy of the settings. Throws std::invalid_argument with "Bu oyun
// henüz yok: <id>" for an unknown id; an engine's own constructor may throw
// for a player count it does not take.
std::unique_ptr<OyunMotoru> motorOlustur(const QString& oyunId, AyarHaritasi ayarlar, OyuncuListesi oyuncular);

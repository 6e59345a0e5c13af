#pragma once

#include "runner/cekirdek/gomme.h"

// The audio playback plug-in: it picks the media backend that plays on this
// system before the program first touches its sounds.
inline constexpr const char* sesEklentisiAdi = "KovirtaSesEklentisi";

void SesEklentisiKaydet(EklentiKayitcisi& kayitci);

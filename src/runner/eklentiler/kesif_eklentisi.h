#pragma once

#include "runner/cekirdek/gomme.h"

// The service-discovery (mDNS) plug-in.
inline constexpr const char* kesifEklentisiAdi = "KovirtaKesifEklentisi";

void KesifEklentisiKaydet(EklentiKayitcisi& kayitci);

#pragma once

#include "yayin/kare_sunucusu.h"

#include <QHostAddress>

// Tests listen on loopback on a port the system picks: never on the network,
// and never racing each other for the program's port under `ctest -j`.
inline void yerelDinle(KareSunucusu& sunucu)
{
    sunucu.ayarlar.adres = QHostAddress(QHostAddress::LocalHost);
    sunucu.ayarlar.port = 0;
}

#pragma once

#include "ag/uzak_oyun.h"

#include <QString>

#include <memory>

// A joined device's mirror of the host's game, by the game id the host
// names: one line per game in the table of uzak_oyun_kaydi.cpp. None for an
// id without a mirror.
std::unique_ptr<UzakOyun> uzakOyunOlustur(const QString& oyunId, UzakOyun::KoltukFn koltuk, UzakOyun::GonderFn gonder);

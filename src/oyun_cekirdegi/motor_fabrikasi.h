#pragma once

#include "oyun_cekirdegi/ayar_haritasi.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_listesi.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Makes a game's engine over the seated players and the settings.
using MotorYapici = std::function<std::unique_ptr<OyunMotoru>(AyarHaritasi, OyuncuListesi)>;

// The engine made as Motor(settings, players), then the arguments its
// constructor takes after them (motorYapici<SozMotoru>(SozKip::joker)).
template <typename Motor, typename... Ekler>
MotorYapici motorYapici(Ekler... ekler)
{
    return [ekler...](AyarHaritasi a, OyuncuListesi o) -> std::unique_ptr<OyunMotoru> {
        return std::make_unique<Motor>(std::move(a), std::move(o), ekler...);
    };
}

// The engine of each game of the list, defined beside the engine.
#define KOVIRTA_MOTOR_KAYDI(id) MotorYapici motorKaydi_##id();
KOVIRTA_OYUNLARI(KOVIRTA_MOTOR_KAYDI)
#undef KOVIRTA_MOTOR_KAYDI

// The host's engine for a game id of the catalogue, over the seated players
// and a copy of the settings. Throws std::invalid_argument with "Bu oyun
// henüz yok: <id>" for an unknown id; an engine's own constructor may throw
// for a player count it does not take.
std::unique_ptr<OyunMotoru> motorOlustur(const QString& oyunId, AyarHaritasi ayarlar, OyuncuListesi oyuncular);

// Loads the word data that engines read, once per run: the dictionary, the
// sayings and the definition bank of the device language, which Tamdal's
// multiple-choice questions draw from. Loading blocks the event loop for a
// while, so it is done before an engine is made, never by an engine in the
// middle of a room's traffic. Returns the Turkish message when the
// dictionary or the sayings can't be read; a bank that can't be read is left
// out, and the questions do without it.
std::optional<QString> kelimeVerisiniYukle();

#pragma once

#include "oyun_cekirdegi/ayar_haritasi.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/oyun_listesi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QFuture>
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

// Whether the game's engine reads the word data: the word games and Tamdal
// (its banned answers); the board and party games never do.
bool kelimeVerisiGerekir(const OyunTanimi& oyun);

// Loads the word data that engines read, once per run, on a worker thread:
// the dictionary (with the banned lists) and the sayings. It takes long
// enough to hold up a hosted room's heartbeats, so the game screen waits for
// it before it makes an engine. Ends with the Turkish message when the
// dictionary or the sayings can't be read, and the next call loads again;
// callers while a load runs share it. Call it on the UI thread.
QFuture<std::optional<QString>> kelimeVerisiniYukle();

#pragma once

#include <QtGlobal>

// Every duration and limit of the room, in one place.
namespace oda {

inline constexpr qint64 dogrulamaSuresiMs = 10000;   // a new connection's time to join
inline constexpr qint64 ilkMesajSuresiMs = 3000;     // and to send its "katil" at all
inline constexpr qint64 redKapanisiMs = 300;         // a refused connection is closed after this
inline constexpr qint64 nabizAraligiMs = 5000;       // one heartbeat round
inline constexpr qint64 sessizlikSiniriMs = 15000;   // quieter than this (bound included: not) is dropped
inline constexpr qint64 koltukBeklemeMs = 30000;     // a dropped player's seat is held
inline constexpr qint64 lobiGecikmesiMs = 60;        // lobby broadcast after the first of a burst of changes
inline constexpr qint64 durumGecikmesiMs = 30;       // state broadcast after the first of a burst of engine changes
inline constexpr qint64 sozTuruBeklemesiMs = 6000;   // next round of a saying game with remote players

// The joined device's side.
inline constexpr qint64 acmaSiniriMs = 5000;         // a connection must open within this
inline constexpr qint64 yanitSiniriMs = 5000;        // then the greeting and the answer to the join
inline constexpr qint64 izlemeAraligiMs = 5000;      // watchdog tick while joined
inline constexpr qint64 yenidenAraligiMs = 3000;     // one rejoin attempt after a drop
inline constexpr qint64 geriDonusSiniriMs = 30000;   // rejoining is given up after this
inline constexpr qint64 qrAdresSiniriMs = 7000;      // one address of a room link is tried this long
inline constexpr qint64 qrYoklamaMs = 100;

// Connections that have not joined yet, in all and per peer address. At a
// cap a newcomer is still let in and one of them makes room: at the
// address's cap its own oldest, at the cap in all the oldest of an address
// drawn at random among those that hold the most. The cap in all stays well
// under the HTTP server's connections in all, so that a room full of waiting
// sockets never keeps a newcomer from reaching it.
inline constexpr int dogrulanmamisSiniri = 128;
inline constexpr int adresBasinaDogrulanmamis = 4;
// Frames one connection may send within a second, far above what a person
// or the program's client sends: past it the connection is closed, so one
// device can't take the host's time from the others.
inline constexpr int saniyedeEnFazlaMesaj = 200;
// Join requests per peer address within one window: a password can't be
// tried at line speed.
inline constexpr int adresBasinaKatilim = 6;
inline constexpr qint64 katilimPenceresiMs = 10000;

}  // namespace oda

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
// cap the oldest of the address that holds the most makes room.
inline constexpr int dogrulanmamisSiniri = 16;
inline constexpr int adresBasinaDogrulanmamis = 4;
// An address whose waiting socket went without joining (pushed out or past
// its time) pushes out none itself for this long from then, however often it
// tries: at the cap in all its newcomers are turned away, so sockets reopened
// as fast as they are closed can't push out a device before it has said
// hello, and a device whose one socket stalled gets in again.
inline constexpr qint64 katilmayanAdresBeklemesiMs = 10000;
// And for this long its waiting sockets are the first to make room: when
// the marks of many addresses lapse at once, they push out one another, not
// a device whose address has never left a socket unjoined.
inline constexpr qint64 katilmayanAdresHatirasiMs = 60000;
// Spared among them is a socket that found room after its address's wait
// and is younger than this, far more than a device takes to answer the
// greeting: a device whose socket stalled once, saying hello now, is not the
// first to go for the sockets an attacker cycles below the cap.
inline constexpr qint64 selamPayiMs = 1000;
// Frames one connection may send within a second, far above what a person
// or the program's client sends: past it the connection is closed, so one
// device can't take the host's time from the others.
inline constexpr int saniyedeEnFazlaMesaj = 200;
// Join requests per peer address within one window: a password can't be
// tried at line speed.
inline constexpr int adresBasinaKatilim = 6;
inline constexpr qint64 katilimPenceresiMs = 10000;

}  // namespace oda

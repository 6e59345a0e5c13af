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
// drawn at random among those that hold the most. A device's lone socket is
// among the drawn only while every address holds one, so the cap in all is
// above the addresses one network gives an attacker (a /22 holds 1,022
// hosts, this one and the device among them; a home /24's 254 can't even
// fill it at four each; the HTTP server listens on IPv4 only). An attacker
// with that many addresses who pushes from fresh ones closes a device's
// socket, answered 30 ms after it opened, with a chance of about
// 0.03 x pushes a second / cap: 6 % at 2,000 pushes a second, 14 % at 5,000.
// The cap stays at half the HTTP server's connections in all
// (KareSunucusu::Ayarlar), so that a room full of waiting sockets never
// keeps a newcomer from reaching it. With both caps full the host holds
// 67 MB, 45 MB more than with the room idle, and 141 MB when every peer
// holds as much as it may (bench/oda_kapisi_bench.cpp).
inline constexpr int dogrulanmamisSiniri = 1024;
inline constexpr int adresBasinaDogrulanmamis = 4;
// What a connection that has not joined may send in one message, in UTF-8
// bytes: its join request takes a few hundred. It takes the room's whole cap
// (enUzunMesajBayti) once joined. A waiting socket makes the host gather no
// more than this of a message, so a room full of them holds little.
inline constexpr quint64 katilmadanMesajBayti = 4096;
// Frames one connection may send within a second, far above what a person
// or the program's client sends: past it the connection is closed, so one
// device can't take the host's time from the others.
inline constexpr int saniyedeEnFazlaMesaj = 200;
// Join requests per peer address within one window: a password can't be
// tried at line speed.
inline constexpr int adresBasinaKatilim = 6;
inline constexpr qint64 katilimPenceresiMs = 10000;

}  // namespace oda

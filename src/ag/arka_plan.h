#pragma once

#include "altyapi/kanca.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// Keyed requests that keep the device's native background service running
// while a room, a joined room, a live cast or the web server is up. The
// service runs while at least one key is held; it may ask back for the room
// to be closed. Without a native side every call fails and is only logged.
class ArkaPlan {
public:
    ArkaPlan() = delete;

    // Holds the request anahtar with the text shown by the service. bitti runs
    // once the service has answered (or failed); nothing ever reaches the caller.
    static void iste(const QString& anahtar, const QString& metin, std::function<void()> bitti = {});
    // Releases the request; the last release stops the service.
    static void birak(const QString& anahtar, std::function<void()> bitti = {});

    // The close-room question; the entry point fills it at start-up.
    static inline Kanca<void()> odaKapatmaIstegi;

private:
    static void _dinle();
    static bool _tutuluyor(const QString& anahtar);

    // In the order the keys were first held; a replaced text keeps its place.
    static inline std::vector<std::pair<QString, QString>> _istekler;
    static inline bool _dinleniyor = false;
};

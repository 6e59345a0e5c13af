#pragma once

#include "altyapi/degisim_bildirici.h"

#include <QStringList>

// The network log: the last lines that the room network wrote, each
// "HH:mm:ss text" in local time, for the network test screen. No file, no level.
class AgGunlugu final : public DegisimBildirici {
public:
    static constexpr int enFazlaSatir = 200;

    static AgGunlugu& ben();

    void yaz(const QString& metin);
    void temizle();
    // Oldest first.
    const QStringList& satirlar() const { return _satirlar; }

private:
    AgGunlugu() = default;

    QStringList _satirlar;
};

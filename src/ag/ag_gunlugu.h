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

    // The longest piece of outside text a line carries.
    static constexpr int enUzunDisMetin = 100;

private:
    AgGunlugu() = default;

    QStringList _satirlar;
};

// Text that came from the network, fit for a log line: control, format and
// line-separator characters dropped (no forged lines, no reordered text), then
// cut to enUzunDisMetin units without splitting a surrogate pair.
QString gunlukMetni(const QString& disMetin);

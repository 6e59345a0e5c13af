#pragma once

// The process's memory as the kernel counts it, for the benchmarks that
// report it.

#include <QByteArray>
#include <QFile>

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
inline double bellekMb(const char* alan)
{
    QFile dosya(QStringLiteral("/proc/self/status"));
    if (!dosya.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray onek = QByteArray(alan) + ':';
    for (const QByteArray& satir : dosya.readAll().split('\n')) {
        if (satir.startsWith(onek))
            return satir.mid(onek.size()).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// Starts the kernel's peak of resident memory (VmHWM) again from now.
inline void tepeyiSifirla()
{
    QFile dosya(QStringLiteral("/proc/self/clear_refs"));
    if (dosya.open(QIODevice::WriteOnly))
        dosya.write("5");
}

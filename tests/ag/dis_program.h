#pragma once

// Runs a program the project did not write (ffprobe, ffmpeg, …) to its end
// while the event loop goes on, so the test's own servers keep serving.

#include "olay_dongusu.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct Cikti {
    int kod = -1;
    QByteArray cikti;
    QByteArray hata;
};

// The exit code and both outputs; code -1 when it crashed or ran past a minute.
inline Cikti calistir(const QString& program, const QStringList& argumanlar)
{
    QProcess surec;
    surec.start(program, argumanlar);
    if (!olanaKadarBekle([&] { return surec.state() == QProcess::NotRunning; }, 60000)) {
        surec.kill();
        surec.waitForFinished();
        return {};
    }
    return {surec.exitStatus() == QProcess::NormalExit ? surec.exitCode() : -1, surec.readAllStandardOutput(),
            surec.readAllStandardError()};
}

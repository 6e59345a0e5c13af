#pragma once

// Headless Chromium for the tests of the browser pages, on loopback.

#include "olay_dongusu.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline QString chromiumYolu()
{
    // The binary itself: Debian's launcher script adds seconds to every start.
    if (QFile::exists(QStringLiteral("/usr/lib/chromium/chromium")))
        return QStringLiteral("/usr/lib/chromium/chromium");
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

// One headless run, started now and awaited with bitir().
class Tarayici {
public:
    Tarayici(const QStringList& ekler, const QString& adres)
    {
        _surec.setProgram(chromiumYolu());
        _surec.setArguments(QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                        "--no-first-run", "--disable-background-networking",
                                        "--disable-component-update", "--disable-sync",
                                        "--user-data-dir=" + _profil.path()}
                            + ekler + QStringList{adres});
        _surec.setWorkingDirectory(_profil.path());
        _surec.start();
    }
    ~Tarayici()
    {
        if (_surec.state() != QProcess::NotRunning) {
            _surec.kill();
            _surec.waitForFinished();
        }
    }

    // The page's DOM (for --dump-dom); empty when the browser did not finish.
    QString bitir()
    {
        if (!olanaKadarBekle([this] { return _surec.state() == QProcess::NotRunning; }, 120000))
            return {};
        return QString::fromUtf8(_surec.readAllStandardOutput());
    }

    QString dosya(const QString& ad) const { return _profil.filePath(ad); }

private:
    QTemporaryDir _profil;
    QProcess _surec;
};

#pragma once

// Headless Chromium for the tests of the browser pages, on loopback.

#include "olay_dongusu.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <set>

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

    // Stops the browser and every process it started, as a browser that
    // hangs, until devamEttir().
    void dondur()
    {
        _donuk = true;
        sinyalGonder(SIGSTOP);
    }
    void devamEttir()
    {
        sinyalGonder(SIGCONT);
        _donuk = false;
    }
    bool donuk() const { return _donuk; }

private:
    // To the browser and its descendants, found in /proc; again until a
    // look finds none it has not signalled, so none started meanwhile runs
    // on.
    void sinyalGonder(int sinyal)
    {
        std::set<qint64> gonderilen;
        for (;;) {
            std::multimap<qint64, qint64> cocuklari;
            for (const QString& ad : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(ad));
                if (!stat.open(QIODevice::ReadOnly))
                    continue;
                // "pid (name) state ppid …": the name may hold spaces.
                const QByteArray satir = stat.readAll();
                const QList<QByteArray> alanlar = satir.mid(satir.lastIndexOf(')') + 2).split(' ');
                if (alanlar.size() > 1)
                    cocuklari.emplace(alanlar[1].toLongLong(), ad.toLongLong());
            }
            std::vector<qint64> surecler{_surec.processId()};
            for (std::size_t i = 0; i < surecler.size(); ++i) {
                const auto [ilk, son] = cocuklari.equal_range(surecler[i]);
                for (auto it = ilk; it != son; ++it)
                    surecler.push_back(it->second);
            }
            bool yeni = false;
            for (const qint64 pid : surecler)
                if (pid > 0 && gonderilen.insert(pid).second) {
                    ::kill(static_cast<pid_t>(pid), sinyal);
                    yeni = true;
                }
            if (!yeni)
                return;
        }
    }

    bool _donuk = false;
    QTemporaryDir _profil;
    QProcess _surec;
};

#pragma once

#include "altyapi/varliklar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

// Where the Turkish word data lies in a data folder.
inline const QString tr = QStringLiteral("packages/soru_bankasi/assets/tr/");

// A data folder of the test's own, put in place of the real one for the
// lifetime of the object. The swaps wait for the loads running on the pool,
// which read the folder (a Tamdal engine starts its bank's).
class VarlikKlasoru {
public:
    VarlikKlasoru() : _eski(Varliklar::ben().kok())
    {
        QThreadPool::globalInstance()->waitForDone();
        Varliklar::ben().kokAyarla(_klasor.path());
    }
    ~VarlikKlasoru()
    {
        QThreadPool::globalInstance()->waitForDone();
        Varliklar::ben().kokAyarla(_eski);
    }
    VarlikKlasoru(const VarlikKlasoru&) = delete;
    VarlikKlasoru& operator=(const VarlikKlasoru&) = delete;

    void yaz(const QString& yol, const QString& metin) const
    {
        const QString tam = _klasor.filePath(yol);
        QDir().mkpath(QFileInfo(tam).path());
        QFile dosya(tam);
        if (dosya.open(QIODevice::WriteOnly | QIODevice::Truncate))
            dosya.write(metin.toUtf8());
    }
    void sil(const QString& yol) const { QFile::remove(_klasor.filePath(yol)); }

private:
    QTemporaryDir _klasor;
    QString _eski;
};

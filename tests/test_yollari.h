#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Where a test program finds what the build put beside it. Every program of
// the build lands in the build's bin folder, so these paths follow from the
// running program and no object file holds a path of the checkout (the
// compiler cache then serves the same objects to a checkout in any folder).
namespace test_yollari {

// The build's bin folder: the test programs, the room test peer and the data.
inline QString programKlasoru()
{
    return QCoreApplication::applicationDirPath();
}

// Pictures the tests write for a person to look at, the folder made when it
// is not there yet: a test that hands it to another process to write in (the
// room test peer's "resim") can't count on an earlier test having made it.
inline QString ekranGoruntuleri()
{
    const QString klasor = QDir::cleanPath(programKlasoru() + QStringLiteral("/../ekran_goruntuleri"));
    QDir().mkpath(klasor);
    return klasor;
}

// The room test peer (`oda_esi`).
inline QString odaEsi()
{
    return programKlasoru() + QStringLiteral("/oda_esi");
}

}  // namespace test_yollari

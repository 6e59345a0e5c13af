#include "yayin/web_sayfalari.h"

#include <QFile>

namespace web_sayfalari {

namespace {

// A page compiled in from assets/web; empty only if the build left it out.
QByteArray sayfa(const QString& ad)
{
    QFile dosya(QStringLiteral(":/web/") + ad);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}

}  // namespace

QByteArray giris()
{
    return sayfa(QStringLiteral("giris.html"));
}

QByteArray tv()
{
    return sayfa(QStringLiteral("tv.html"));
}

QByteArray akisTesti()
{
    return sayfa(QStringLiteral("akis_testi.html"));
}

}  // namespace web_sayfalari

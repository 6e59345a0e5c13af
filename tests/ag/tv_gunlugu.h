#pragma once

// What the real renderer (gmediarender, run by dlna_ad_alani.sh) fetched:
// its source element logs each address it opens and the content type of each
// answer; a fetch that failed logs its status.

#include <QByteArray>
#include <QFile>
#include <QString>

inline bool tvGetirdi(const QString& url, const QByteArray& tur)
{
    QFile dosya(qEnvironmentVariable("KOVIRTA_TV_GST_GUNLUGU"));
    if (!dosya.open(QIODevice::ReadOnly))
        return false;
    const QByteArray gunluk = dosya.readAll();
    const qsizetype bas = gunluk.indexOf("start(\"" + url.toUtf8() + "\")");
    if (bas < 0)
        return false;
    const qsizetype tip = gunluk.indexOf("Content-Type: " + tur, bas);
    const qsizetype hata = gunluk.indexOf("URL: " + url.toUtf8() + ",", bas);
    return tip > bas && hata < 0;
}

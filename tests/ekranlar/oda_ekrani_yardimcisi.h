#pragma once

// What the room page's tests share: the real room host behind its HTTP
// server on loopback, discovery confined to loopback, and zbarimg.
#include "ag/kesif.h"
#include "ag/oda_istemcisi.h"
#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "ekranlar/lobi/oda_ekrani.h"
#include "oda/oda_yardimcisi.h"
#include "uygulama/oturum.h"
#include "yayin/kare_sunucusu.h"
#include "yayin/oda_baglantisi.h"
#include "yayin/yayin_servisi.h"

#include <QProcess>

struct OdaEkraniOrtami {
    // A guest device's own session, for clients made in this process.
    Oturum misafirOturumu;

    void ortamiKur()
    {
        kesfiYerelYap();
        // A private address for the room link; nothing is sent to it.
        kesif::yerelIplerKancasi.kur([] { return QStringList{QStringLiteral("192.168.1.20")}; });
        // The server binds once per process, on loopback and a free port.
        KareSunucusu& sunucu = YayinServisi::ben().kareSunucusu;
        sunucu.ayarlar.adres = QHostAddress::LocalHost;
        sunucu.ayarlar.port = 0;
        odaSunucusunuBagla(YayinServisi::ben());
        misafirOturumu.profil.ad = QStringLiteral("Bora");
        misafirOturumu.profil.avatar = 5;
        misafirOturumu.profil.renk = 1;
    }

    // The text zbarimg reads from a picture, empty when it reads nothing.
    static QString zbarimg(const QString& dosya)
    {
        QProcess p;
        p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), dosya});
        if (!p.waitForFinished(20000))
            return {};
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    static quint16 port() { return YayinServisi::ben().kareSunucusu.port().value_or(0); }
};

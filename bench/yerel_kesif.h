#pragma once

// Discovery of a room made by a benchmark stays on loopback: nothing is
// broadcast or multicast from a bench.

#include "ag/kesif.h"

#include <QHostAddress>

inline void kesfiYerelYap()
{
    kesif::agKancasi.kur([] {
        KesifAgi ag;
        ag.udpPortu = 0;
        ag.genelYayin = QStringLiteral("127.1.0.1");
        ag.mdns.baglanti = QHostAddress::LocalHost;
        ag.mdns.baglantiPortu = 0;
        ag.mdns.grup = QHostAddress::LocalHost;
        ag.mdns.grupPortu = 9;
        ag.mdns.cokluYayin = false;
        return ag;
    });
    kesif::yerelIplerKancasi.kur([] { return QStringList{QStringLiteral("127.0.0.5")}; });
}

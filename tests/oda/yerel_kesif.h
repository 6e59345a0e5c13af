#pragma once

// Discovery confined to loopback, for in-process rooms and the room test peer.
#include "ag/kesif.h"

#include <QHostAddress>
#include <QUdpSocket>

inline quint16 bosUdpPortu()
{
    QUdpSocket soket;
    soket.bind(QHostAddress::LocalHost, 0);
    return soket.localPort();
}

// Nothing is broadcast or multicast: discovery talks to free loopback ports.
inline void kesfiYerelYap()
{
    const quint16 port = bosUdpPortu();
    const quint16 mdns = bosUdpPortu();
    kesif::agKancasi.kur([port, mdns] {
        KesifAgi ag;
        ag.udpPortu = port;
        ag.genelYayin = QStringLiteral("127.1.0.1");
        ag.mdns.baglanti = QHostAddress::LocalHost;
        ag.mdns.baglantiPortu = 0;
        ag.mdns.grup = QHostAddress::LocalHost;
        ag.mdns.grupPortu = mdns;
        ag.mdns.cokluYayin = false;
        return ag;
    });
    kesif::yerelIplerKancasi.kur([] { return QStringList{QStringLiteral("127.0.0.5")}; });
}

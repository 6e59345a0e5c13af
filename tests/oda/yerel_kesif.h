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

// Nothing is broadcast or multicast: discovery's UDP port is the given one,
// the general broadcast goes to 127.1.0.1 (outside the made-up addresses'
// /24, so the sweep never reaches it), and mDNS talks to a loopback port
// where nobody listens.
inline void kesfiYerelYap(quint16 port, quint16 mdnsCukuru, QStringList ipler)
{
    kesif::agKancasi.kur([port, mdnsCukuru] {
        KesifAgi ag;
        ag.udpPortu = port;
        ag.genelYayin = QStringLiteral("127.1.0.1");
        ag.mdns.baglanti = QHostAddress::LocalHost;
        ag.mdns.baglantiPortu = 0;
        ag.mdns.grup = QHostAddress::LocalHost;
        ag.mdns.grupPortu = mdnsCukuru;
        ag.mdns.cokluYayin = false;
        return ag;
    });
    kesif::yerelIplerKancasi.kur([ipler] { return ipler; });
}

// The same on free loopback ports, the device on 127.0.0.5.
inline void kesfiYerelYap()
{
    kesfiYerelYap(bosUdpPortu(), bosUdpPortu(), {QStringLiteral("127.0.0.5")});
}

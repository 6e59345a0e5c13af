#!/usr/bin/env python3
"""python3-zeroconf on the other side of the namespace tests.

  zeroconf_esi.py tara                       prints one JSON line per resolved
                                             or removed "_kovirta._tcp" service
  zeroconf_esi.py yayinla AD IP PORT S       registers "AD._kovirta._tcp.local."
                                             with TXT v=1, s=S; prints HAZIR,
                                             withdraws on a "dur" line (DURDU)
"""
import json
import socket
import sys

from zeroconf import IPVersion, ServiceBrowser, ServiceInfo, ServiceStateChange, Zeroconf

TUR = "_kovirta._tcp.local."


def yaz(nesne):
    print(json.dumps(nesne, ensure_ascii=False), flush=True)


def tara():
    zc = Zeroconf(ip_version=IPVersion.V4Only)

    def degisti(zeroconf, service_type, name, state_change):
        if state_change is ServiceStateChange.Removed:
            yaz({"olay": "gitti", "ad": name})
            return
        bilgi = zeroconf.get_service_info(service_type, name, timeout=3000)
        if bilgi is None:
            return
        yaz({
            "olay": "cozuldu",
            "ad": name,
            "adresler": bilgi.parsed_addresses(),
            "port": bilgi.port,
            "txt": {k.decode(): (v.decode() if v is not None else None) for k, v in bilgi.properties.items()},
            "sunucu": bilgi.server,
        })

    ServiceBrowser(zc, TUR, handlers=[degisti])
    print("HAZIR", flush=True)
    try:
        for satir in sys.stdin:
            if satir.strip() == "dur":
                break
    finally:
        zc.close()


def yayinla(ad, ip, port, s):
    zc = Zeroconf(ip_version=IPVersion.V4Only)
    bilgi = ServiceInfo(
        TUR,
        f"{ad}.{TUR}",
        addresses=[socket.inet_aton(ip)],
        port=int(port),
        properties={"v": "1", "s": s},
        server="zeroconf-esi.local.",
    )
    zc.register_service(bilgi)
    print("HAZIR", flush=True)
    for satir in sys.stdin:
        if satir.strip() == "dur":
            break
    zc.unregister_service(bilgi)
    zc.close()
    print("DURDU", flush=True)


if __name__ == "__main__":
    if sys.argv[1:2] == ["tara"]:
        tara()
    elif sys.argv[1:2] == ["yayinla"] and len(sys.argv) == 6:
        yayinla(*sys.argv[2:])
    else:
        sys.exit(__doc__)

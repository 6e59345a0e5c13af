#!/usr/bin/env python3
"""Room discovery between network namespaces.

Makes pairs of namespaces joined by a veth pair on 10.88.x.0/24 and runs the
program's discovery (tests/ag/kesif_esi) and python3-zeroconf in them, so that
broadcasts, multicasts and the /24 sweep never touch the machine's own network.
nftables rules in the scanner's namespace leave one way open at a time:

  mdns     the room is listed from its mDNS advert alone, and goes at its goodbye
  udp      ... from the host's broadcast announcements alone
  tarama   ... from the answers to the sweep's unicast queries alone
  (udp and tarama drop the room once its sightings are older than the expiry)
  hemen    a host stopped while its start still waits announces nothing
  zc_bul   python3-zeroconf resolves the program's advert; socat's query is answered
  zc_yay   the program lists a service that python3-zeroconf publishes
  ayni_ad  a second host with the same room name renames its advert, and
           python3-zeroconf lists both rooms, the first under its own name
  mdnssiz  a build without mDNS (the Windows build that found no libmdnsd):
           host and scanner say why in their logs, and the room is listed
           from UDP, every way open

Needs root, iproute2 and nftables; exits 77 (skipped) where namespaces can't be
made. Usage: ad_alani_testi.py <kesif_esi> <kesif_esi built without mDNS>
"""
import json
import os
import queue
import shutil
import signal
import subprocess
import sys
import threading
import time

ATLA = 77
HIZ = "5"  # the program's timers run five times faster: expiry 2 s, tick 0.6 s
BEKLEME = 15.0
BURASI = os.path.dirname(os.path.abspath(__file__))
ONEK = "kvkesif-"  # namespaces are named ONEK<pid>-<pair><side>


def atla(neden):
    print(f"ATLANDI: {neden}", flush=True)
    sys.exit(ATLA)


def komut(*args, girdi=None):
    return subprocess.run(args, input=girdi, capture_output=True, text=True, check=True)


def zeroconf_python():
    for aday in (sys.executable, "/usr/bin/python3"):
        if aday and subprocess.run([aday, "-c", "import zeroconf"], capture_output=True).returncode == 0:
            return aday
    return None


class Surec:
    """A process inside a namespace whose output lines are read as they come."""

    def __init__(self, ad, ns, args):
        self.ad = ad
        self.gecmis = []
        self._kuyruk = queue.Queue()
        self.p = subprocess.Popen(["ip", "netns", "exec", ns, *args], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1)
        threading.Thread(target=self._oku, daemon=True).start()

    def _oku(self):
        for satir in self.p.stdout:
            self._kuyruk.put(satir.rstrip("\n"))
        self._kuyruk.put(None)

    def bekle(self, kosul, sure=BEKLEME, neden=""):
        """The first line from now on for which kosul holds."""
        son = time.monotonic() + sure
        while True:
            kalan = son - time.monotonic()
            try:
                satir = self._kuyruk.get(timeout=max(kalan, 0.01)) if kalan > 0 else None
            except queue.Empty:
                satir = None
            if satir is None:
                raise AssertionError(f"{self.ad}: beklenen gelmedi ({neden}); çıktı:\n  " + "\n  ".join(self.gecmis))
            self.gecmis.append(satir)
            if kosul(satir):
                return satir

    def sessiz_mi(self, kosul, sure):
        """True when no line for which kosul holds comes within sure seconds."""
        try:
            self.bekle(kosul, sure)
            return False
        except AssertionError:
            return True

    def yaz(self, satir):
        try:
            self.p.stdin.write(satir + "\n")
            self.p.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass

    def kapat(self):
        if self.p.poll() is None:
            self.p.kill()
        self.p.wait()


def odalar(satir):
    return json.loads(satir[len("ODALAR "):]) if satir.startswith("ODALAR ") else None


def oda_var(oda):
    return lambda satir: odalar(satir) is not None and oda in odalar(satir)


def ip_yok(ip):
    return lambda satir: odalar(satir) is not None and all(o["ip"] != ip for o in odalar(satir))


class Cift:
    """Two namespaces, h (10.88.k.1) and s (10.88.k.2), on one veth pair."""

    def __init__(self, kimlik, k):
        self.h, self.s = f"{ONEK}{os.getpid()}-{k}h", f"{ONEK}{os.getpid()}-{k}s"
        self.h_ip, self.s_ip = f"10.88.{k}.1", f"10.88.{k}.2"
        self.yayin = f"10.88.{k}.255"
        self.surecler = []
        komut("ip", "netns", "add", self.h)
        komut("ip", "netns", "add", self.s)
        a, b = f"kv{kimlik}{k}a", f"kv{kimlik}{k}b"
        komut("ip", "link", "add", a, "netns", self.h, "type", "veth", "peer", "name", b, "netns", self.s)
        for ns, arayuz, ip in ((self.h, a, self.h_ip), (self.s, b, self.s_ip)):
            komut("ip", "-n", ns, "addr", "add", f"{ip}/24", "dev", arayuz)
            komut("ip", "-n", ns, "link", "set", "lo", "up")
            komut("ip", "-n", ns, "link", "set", arayuz, "up")
            # As on a LAN: broadcasts and multicasts leave through the link.
            komut("ip", "-n", ns, "route", "add", "default", "dev", arayuz)

    def kural(self, ns, girdi=(), cikti=()):
        """Drops what the nftables expressions match, in and out of ns."""
        betik = ["table inet kv {",
                 " chain girdi { type filter hook input priority 0; " + " ".join(f"{k} drop;" for k in girdi) + " }",
                 " chain cikti { type filter hook output priority 0; " + " ".join(f"{k} drop;" for k in cikti) + " }",
                 "}"]
        komut("ip", "netns", "exec", ns, "nft", "-f", "-", girdi="\n".join(betik))

    def calistir(self, ad, ns, *args):
        surec = Surec(ad, ns, list(args))
        self.surecler.append(surec)
        return surec

    def temizle(self):
        for surec in self.surecler:
            surec.kapat()
        for ns in (self.h, self.s):
            subprocess.run(["ip", "netns", "del", ns], capture_output=True)


def artiklari_sil():
    """Namespaces of an earlier run that was killed before it could clean up."""
    liste = subprocess.run(["ip", "netns", "list"], capture_output=True, text=True).stdout.split()
    for ad in liste:
        if not ad.startswith(ONEK):
            continue
        pid = ad[len(ONEK):].split("-")[0]
        if pid.isdigit() and not os.path.exists(f"/proc/{pid}"):
            subprocess.run(["ip", "netns", "del", ad], capture_output=True)


def kurucu(cift, esi, ad, port, n, sifreli, *ek):
    return cift.calistir("kurucu", cift.h, esi, "--hiz", HIZ, "sun", ad, str(port), str(n), sifreli, *ek)


def tarayici(cift, esi):
    t = cift.calistir("tarayıcı", cift.s, esi, "--hiz", HIZ, "tara")
    t.bekle(lambda s: s == "BASLADI", neden="tarayıcı başlamadı")
    return t


def yol(cift, esi, girdi, cikti, beklenen_n, sureli):
    h = kurucu(cift, esi, "Ali", 34001, 3, "1")
    h.bekle(lambda s: s == "BASLADI")
    cift.kural(cift.s, girdi, cikti)
    t = tarayici(cift, esi)
    oda = {"ad": "Ali odası", "ip": cift.h_ip, "port": 34001, "n": beklenen_n, "sifreli": True}
    t.bekle(oda_var(oda), neden=f"oda listelenmedi: {oda}")
    h.yaz("dur")
    h.bekle(lambda s: s == "DURDU")
    durdu = time.monotonic()
    t.bekle(ip_yok(cift.h_ip), neden="kurucu durunca oda kalkmadı")
    if sureli and time.monotonic() - durdu < 1.0:
        raise AssertionError("oda, son görülmesinden 2 s (hızlı saatle) geçmeden kalktı")


def yol_mdns(cift, esi):
    udp = ("udp dport 33821", "udp sport 33821")
    yol(cift, esi, udp, udp, -1, False)


def yol_udp(cift, esi):
    mdns = ("udp dport 5353", "udp sport 5353")
    yol(cift, esi, mdns, (*mdns, "udp dport 33821"), 3, True)


def yol_tarama(cift, esi):
    mdns = ("udp dport 5353", "udp sport 5353")
    yayinlar = f"ip daddr {{ 255.255.255.255, {cift.yayin} }}"
    yol(cift, esi, (*mdns, "meta pkttype broadcast"), (*mdns, yayinlar), 3, True)


def hemen_durdur(cift, esi, zc):
    # The interface list inside the namespace: its one address, no loopback.
    ipler = komut("ip", "netns", "exec", cift.h, esi, "ipler").stdout.split()
    if ipler != [cift.h_ip]:
        raise AssertionError(f"yerel adresler: {ipler}")
    h = kurucu(cift, esi, "Ali", 34001, 3, "1", "--hemen-dur")
    h.bekle(lambda s: s == "DURDU")
    t = tarayici(cift, esi)
    z = cift.calistir("zeroconf", cift.s, zc, os.path.join(BURASI, "zeroconf_esi.py"), "tara")
    z.bekle(lambda s: s == "HAZIR")
    sorgu = subprocess.run(["ip", "netns", "exec", cift.s, "socat", "-T", "2", "-", f"UDP:{cift.h_ip}:33821"],
                           input='{"tip":"kesif_istek"}', capture_output=True, text=True)
    if "kesif" in sorgu.stdout:
        raise AssertionError(f"durmuş kurucu sorguyu yanıtladı: {sorgu.stdout}")
    if not t.sessiz_mi(lambda s: odalar(s) not in (None, []), 3.0):
        raise AssertionError("durmuş kurucunun odası listelendi: " + t.gecmis[-1])
    if not z.sessiz_mi(lambda s: '"cozuldu"' in s, 0.5):
        raise AssertionError("python3-zeroconf durmuş kurucunun duyurusunu buldu: " + z.gecmis[-1])
    if any("duyuru başladı" in s or "dinliyor" in s for s in h.gecmis):
        raise AssertionError("durdurulan başlangıç yine de duyurdu:\n  " + "\n  ".join(h.gecmis))


def zeroconf_bulur(cift, esi, zc):
    h = kurucu(cift, esi, "Çağrı", 34002, 2, "0")
    h.bekle(lambda s: s == "BASLADI")
    z = cift.calistir("zeroconf", cift.s, zc, os.path.join(BURASI, "zeroconf_esi.py"), "tara")
    satir = z.bekle(lambda s: '"cozuldu"' in s, neden="python3-zeroconf odayı çözmedi")
    bulunan = json.loads(satir)
    beklenen = {"ad": "Çağrı odası._kovirta._tcp.local.", "adresler": [cift.h_ip], "port": 34002,
                "txt": {"v": "1", "s": "0"}}
    for anahtar, deger in beklenen.items():
        if bulunan[anahtar] != deger:
            raise AssertionError(f"python3-zeroconf {anahtar}: {bulunan[anahtar]!r}, beklenen {deger!r}")

    sorgu = subprocess.run(["ip", "netns", "exec", cift.s, "socat", "-T", "3", "-", f"UDP:{cift.h_ip}:33821"],
                           input='{"tip":"kesif_istek"}', capture_output=True, text=True)
    yanit = json.loads(sorgu.stdout.strip().splitlines()[0]) if sorgu.stdout.strip() else None
    if yanit != {"tip": "kesif", "ad": "Çağrı", "port": 34002, "n": 2, "sifreli": False, "surum": 1}:
        raise AssertionError(f"socat sorgusunun yanıtı: {sorgu.stdout!r} {sorgu.stderr!r}")
    if list(yanit) != ["tip", "ad", "port", "n", "sifreli", "surum"]:
        raise AssertionError(f"anahtar sırası: {list(yanit)}")

    h.yaz("dur")
    z.bekle(lambda s: '"gitti"' in s, neden="kurucu durunca python3-zeroconf hizmeti düşürmedi")


def zeroconf_yayinlar(cift, esi, zc):
    udp = ("udp dport 33821", "udp sport 33821")
    cift.kural(cift.s, udp, udp)
    z = cift.calistir("zeroconf", cift.h, zc, os.path.join(BURASI, "zeroconf_esi.py"), "yayinla", "Zeynep odası",
                      cift.h_ip, "34567", "1")
    z.bekle(lambda s: s == "HAZIR")
    t = tarayici(cift, esi)
    oda = {"ad": "Zeynep odası", "ip": cift.h_ip, "port": 34567, "n": -1, "sifreli": True}
    t.bekle(oda_var(oda), neden=f"python3-zeroconf hizmeti listelenmedi: {oda}")
    z.yaz("dur")
    t.bekle(ip_yok(cift.h_ip), neden="hizmet geri çekilince oda kalkmadı")


def ayni_adli_iki_oda(cift, esi, zc):
    ilk = kurucu(cift, esi, "Ali", 34001, 1, "0")
    ilk.bekle(lambda s: s == "BASLADI")
    z = cift.calistir("zeroconf", cift.s, zc, os.path.join(BURASI, "zeroconf_esi.py"), "tara")
    z.bekle(lambda s: '"cozuldu"' in s and cift.h_ip in s, neden="python3-zeroconf ilk odayı çözmedi")
    # The second host, on the other side of the link, finds the name taken.
    ikinci = cift.calistir("kurucu 2", cift.s, esi, "--hiz", HIZ, "sun", "Ali", "34003", "1", "0")
    ikinci.bekle(lambda s: "mDNS adı başka bir cihazda" in s, neden="ikinci kurucu ad çakışmasını yazmadı")

    # A browser that starts now sees each room once, each under a name of its own.
    z2 = cift.calistir("zeroconf 2", cift.s, zc, os.path.join(BURASI, "zeroconf_esi.py"), "tara")
    beklenen = {"Ali odası._kovirta._tcp.local.": ([cift.h_ip], 34001),
                "Ali (2) odası._kovirta._tcp.local.": ([cift.s_ip], 34003)}
    bulunan = {}

    def cozulen(satir):
        if '"cozuldu"' in satir:
            olay = json.loads(satir)
            bulunan[olay["ad"]] = (olay["adresler"], olay["port"])
        return bulunan == beklenen
    z2.bekle(cozulen, neden="python3-zeroconf iki odayı ayrı adlarla bulmadı")
    if any('"gitti"' in s for s in z.gecmis + z2.gecmis):
        raise AssertionError("bir oda python3-zeroconf listesinden düştü:\n  " + "\n  ".join(z.gecmis + z2.gecmis))
    if any("mDNS adı" in s or "çakışma" in s for s in ilk.gecmis):
        raise AssertionError("ilk kurucu adını bıraktı:\n  " + "\n  ".join(ilk.gecmis))


def mdnssiz(cift, esi, mdnssiz_esi):
    h = kurucu(cift, mdnssiz_esi, "Ali", 34001, 3, "1")
    h.bekle(lambda s: s == "BASLADI")
    t = tarayici(cift, mdnssiz_esi)
    oda = {"ad": "Ali odası", "ip": cift.h_ip, "port": 34001, "n": 3, "sifreli": True}
    t.bekle(oda_var(oda), neden=f"oda UDP ile listelenmedi: {oda}")
    for surec, satir in ((h, "mDNS duyuru hatası: bu yapıda mDNS yok"), (t, "mDNS tarama hatası: bu yapıda mDNS yok")):
        if not any(s.startswith("GUNLUK ") and satir in s for s in surec.gecmis):
            raise AssertionError(f"{surec.ad} günlüğünde '{satir}' yok:\n  " + "\n  ".join(surec.gecmis))
    h.yaz("dur")
    h.bekle(lambda s: s == "DURDU")
    t.bekle(ip_yok(cift.h_ip), neden="kurucu durunca oda kalkmadı")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    esi = os.path.abspath(sys.argv[1])
    mdnssiz_esi = os.path.abspath(sys.argv[2])
    if os.geteuid() != 0:
        atla("ağ ad alanları için root gerekir")
    for arac in ("ip", "nft", "socat"):
        if shutil.which(arac) is None:
            atla(f"'{arac}' yok (scripts/kur.sh kurar)")
    zc = zeroconf_python()
    if zc is None:
        atla("python3-zeroconf yok (scripts/kur.sh kurar)")

    # A stop from outside (ctest's timeout) still cleans up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    artiklari_sil()
    kimlik = os.getpid() % 100000
    senaryolar = [
        ("mdns", yol_mdns, ()), ("udp", yol_udp, ()), ("tarama", yol_tarama, ()),
        ("hemen", hemen_durdur, (zc,)), ("zc_bul", zeroconf_bulur, (zc,)), ("zc_yay", zeroconf_yayinlar, (zc,)),
        ("ayni_ad", ayni_adli_iki_oda, (zc,)), ("mdnssiz", mdnssiz, (mdnssiz_esi,)),
    ]
    ciftler = []
    try:
        for k in range(len(senaryolar)):
            try:
                ciftler.append(Cift(kimlik, k))
            except subprocess.CalledProcessError as hata:
                if not ciftler:
                    atla(f"ağ ad alanı kurulamadı: {hata.stderr.strip()}")
                raise
        hatalar = []

        def kos(ad, is_, cift, ek):
            try:
                is_(cift, esi, *ek)
                print(f"TAMAM {ad}", flush=True)
            except Exception as hata:  # every scenario reports, then the run fails
                hatalar.append(f"{ad}: {hata}")

        isler = [threading.Thread(target=kos, args=(ad, is_, cift, ek))
                 for (ad, is_, ek), cift in zip(senaryolar, ciftler)]
        for is_ in isler:
            is_.start()
        for is_ in isler:
            is_.join()
        for hata in hatalar:
            print(f"HATA {hata}", flush=True)
        return 1 if hatalar else 0
    finally:
        for cift in ciftler:
            cift.temizle()


if __name__ == "__main__":
    sys.exit(main())

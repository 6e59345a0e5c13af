#!/usr/bin/python3
"""The host's memory and CPU as a user runs it: the built program on an X
server (Xvfb, as PencereXvfbTesti starts it) opens a room, seven joined
devices (the room test peer oda_esi, each a process of its own, acting at once
whenever its seat may) and four viewers of the TV page's picture stream (curl
on "/tv-akis.mjpg") join, and ten games of snakes and ladders with eight seats
are played one after another; the host's seat and its taps ("Oda kur", "Oyun
seç", the game, "Başlat", the die, "Yeniden oyna") come from the driver
program_surucusu loaded into the program (LD_PRELOAD), which reaches nothing
but Qt's widgets. The host starts as a new user's first run whose character
is made: a fresh settings folder.

It runs in a network namespace of its own with only loopback (root; the
program's discovery then announces nowhere else), under xvfb-run.

Printed at each game's end: the host process's peak resident memory in that
game (VmHWM, reset at each game's start), its CPU so far (user + system
seconds per wall second, 1 = one core busy) and where its resident memory
(VmRSS) lies (mapped files, the X server's shared memory, the heap with the
malloc arenas, the rest; from /proc/<pid>/smaps); at the end the first, the
tenth and the largest peak and the CPU over the ten games. A game takes a few
minutes: it waits for its animations, as its users do.

Usage (taskset keeps it off the cores a build uses):
  taskset -c 4-7 bench/program_yuku.py build/bin/kovirta build/bin/oda_esi \\
      build/bench/libprogram_surucusu.so [games]
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

KONUK = 7
IZLEYICI = 4
OYUN_ID = "yilan_merdiven"
SINIR = 90 * 60.0  # s for the ten games (each waits for its animations, as a user does); a hang guard
ISARET = "PROGRAM_YUKU_AD_ALANI"


def ad_alaninda_yeniden():
    """Starts this script again in a network namespace of its own, loopback
    up, under xvfb-run."""
    if os.geteuid() != 0:
        sys.exit("HATA: ağ ad alanı için root gerekir")
    betik = "ip link set lo up && exec xvfb-run -a -s '-screen 0 1920x1080x24' \"$@\""
    ortam = dict(os.environ, **{ISARET: "1"})
    os.execvpe("unshare", ["unshare", "-n", "--", "sh", "-c", betik, "sh",
                           sys.executable, os.path.abspath(__file__)] + sys.argv[1:], ortam)


def durum_mb(pid, alan):
    with open("/proc/%d/status" % pid) as f:
        for satir in f:
            if satir.startswith(alan + ":"):
                return int(satir.split()[1]) / 1024
    return 0.0


def tepeyi_sifirla(pid):
    with open("/proc/%d/clear_refs" % pid, "w") as f:
        f.write("5")


def cpu_saniye(pid):
    with open("/proc/%d/stat" % pid) as f:
        alanlar = f.read().rsplit(")", 1)[1].split()
    return (int(alanlar[11]) + int(alanlar[12])) / os.sysconf("SC_CLK_TCK")


def bellek_dokumu(pid):
    """Where the resident memory lies: mapped files (libraries, fonts, data),
    X shared memory, the heap (the main arena and the malloc arenas' anonymous
    maps) and the rest, in MB."""
    dosya = shm = yigin = diger = 0
    ad = ""
    with open("/proc/%d/smaps" % pid) as f:
        for satir in f:
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", satir):
                parcalar = satir.split(None, 5)
                ad = parcalar[5].strip() if len(parcalar) > 5 else ""
            elif satir.startswith("Rss:"):
                kb = int(satir.split()[1])
                if ad.startswith(("/SYSV", "/memfd:", "/dev/shm/")):
                    shm += kb
                elif ad.startswith("/"):
                    dosya += kb
                elif ad in ("[heap]", ""):
                    yigin += kb
                else:
                    diger += kb
    return {k: v / 1024 for k, v in (("dosya", dosya), ("x_shm", shm), ("yigin", yigin), ("diger", diger))}


def dinlenen_port(pid):
    """The TCP port the program's HTTP server listens on, or None."""
    cikti = subprocess.run(["ss", "-Hltnp"], capture_output=True, text=True).stdout
    for satir in cikti.splitlines():
        if "pid=%d," % pid in satir:
            return int(satir.split()[3].rsplit(":", 1)[1])
    return None


class OlayOkuyucu:
    """The JSON lines a room test peer has written to its file so far."""

    def __init__(self, yol):
        self._dosya = open(yol)
        self._kalan = ""
        self.lobi = []  # the seats of the latest lobby it saw

    def yeniler(self):
        self._kalan += self._dosya.read()
        *satirlar, self._kalan = self._kalan.split("\n")
        olaylar = [json.loads(s) for s in satirlar if s.strip()]
        for olay in olaylar:
            if olay.get("olay") == "lobi":
                self.lobi = olay["oyuncular"]
        return olaylar

    def bekle(self, kosul, yasiyor, sinir):
        """Reads until an event meets kosul: False when the peer ended or
        sinir seconds passed first."""
        bas = time.monotonic()
        while time.monotonic() - bas < sinir and yasiyor():
            if any(kosul(o) for o in self.yeniler() + [{}]):
                return True
            time.sleep(0.05)
        return False


def main():
    if os.environ.get(ISARET) != "1":
        ad_alaninda_yeniden()
    # Stopped from outside, the processes it started still go.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("HATA: durduruldu"))
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    program, oda_esi, surucu = (os.path.abspath(a) for a in sys.argv[1:4])
    oyun_sayisi = int(sys.argv[4]) if len(sys.argv) > 4 else 10
    klasor = tempfile.mkdtemp(prefix="program_yuku_")
    surecler = []
    try:
        ayarlar = os.path.join(klasor, "ayar", "kovirta")
        os.makedirs(ayarlar)
        with open(os.path.join(ayarlar, "kovirta.ini"), "w") as f:
            f.write("[General]\nad=Ev\nkarakterVar=true\nkural_gizle_%s=true\n" % OYUN_ID)
        ortam = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(klasor, "ayar"),
                     XDG_RUNTIME_DIR=klasor, LD_PRELOAD=surucu, PROGRAM_SURUCUSU_KLASORU=klasor, PROGRAM_SURUCUSU_OYUNU=OYUN_ID)
        host = subprocess.Popen([program], env=ortam, stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(klasor, "host.log"), "w"))
        surecler.append(host)

        bas = time.monotonic()
        port = None
        while port is None:
            if host.poll() is not None or time.monotonic() - bas > 60:
                sys.exit("HATA: oda açılmadı")
            time.sleep(0.2)
            port = dinlenen_port(host.pid)
        adres = "127.0.0.1:%d" % port

        # One device at a time, as oda_yuku_bench joins them; each writes
        # its events to a file of its own.
        ortam_es = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}
        ortam_es["QT_QPA_PLATFORM"] = "offscreen"
        okuyucular = []
        for i in range(KONUK):
            yol = os.path.join(klasor, "konuk%d.json" % (i + 1))
            es = subprocess.Popen([oda_esi, "istemci", "--adres", adres, "--ad", "Konuk %d" % (i + 1), "--oyna"],
                                  env=ortam_es, stdin=subprocess.PIPE, stdout=open(yol, "w"),
                                  stderr=subprocess.DEVNULL)
            surecler.append(es)
            okuyucular.append(OlayOkuyucu(yol))
            if not okuyucular[-1].bekle(lambda o: o.get("olay") == "katildi", lambda: es.poll() is None, 120):
                sys.exit("HATA: cihazlar katılamadı")
        for _ in range(IZLEYICI):
            surecler.append(subprocess.Popen(["curl", "-s", "-N", "-o", "/dev/null",
                                              "http://%s/tv-akis.mjpg" % adres]))
        # Every seat joined and shown to the last device, the viewers on.
        son = okuyucular[-1]
        if not son.bekle(lambda _: len(son.lobi) == KONUK + 1 and all(k["bagli"] for k in son.lobi),
                         lambda: True, 60):
            sys.exit("HATA: lobi dolmadı")
        time.sleep(2)

        tepeyi_sifirla(host.pid)
        cpu_bas = cpu_saniye(host.pid)
        duvar_bas = time.monotonic()
        open(os.path.join(klasor, "basla"), "w").close()
        tepeler = []
        while len(tepeler) < oyun_sayisi:
            if host.poll() is not None:
                sys.exit("HATA: program bitti (%s)" % host.returncode)
            if time.monotonic() - duvar_bas > SINIR:
                sys.exit("HATA: %d oyun %.0f s içinde bitmedi" % (oyun_sayisi, SINIR))
            olaylar = son.yeniler()
            if not olaylar:
                time.sleep(0.05)
            for olay in olaylar:
                if olay.get("olay") != "bitti":
                    continue
                tepeler.append(durum_mb(host.pid, "VmHWM"))
                gecen = time.monotonic() - duvar_bas
                print("oyun %d: tepe %.1f MB, %.0f s, CPU şimdiye dek %.2f çekirdek"
                      % (len(tepeler), tepeler[-1], gecen, (cpu_saniye(host.pid) - cpu_bas) / gecen), flush=True)
                dokum = bellek_dokumu(host.pid)
                print("  VmRSS %.1f MB: eşlenmiş dosyalar %.1f, X paylaşımlı bellek %.1f, yığın %.1f, diğer %.1f MB"
                      % (durum_mb(host.pid, "VmRSS"), dokum["dosya"], dokum["x_shm"], dokum["yigin"], dokum["diger"]),
                      flush=True)
                if len(tepeler) == oyun_sayisi - 1:
                    open(os.path.join(klasor, "dur"), "w").close()
                tepeyi_sifirla(host.pid)
        sure = time.monotonic() - duvar_bas
        cpu = (cpu_saniye(host.pid) - cpu_bas) / sure
        dokum = bellek_dokumu(host.pid)
        print("tepe: ilk oyun %.1f MB, onuncu %.1f MB, en çok %.1f MB; son VmRSS %.1f MB"
              % (tepeler[0], tepeler[-1], max(tepeler), durum_mb(host.pid, "VmRSS")))
        print("VmRSS'in yeri: eşlenmiş dosyalar %.1f MB, X paylaşımlı bellek %.1f MB, yığın %.1f MB, diğer %.1f MB"
              % (dokum["dosya"], dokum["x_shm"], dokum["yigin"], dokum["diger"]))
        print("CPU: %.2f çekirdek (%d oyun, %.0f s)" % (cpu, oyun_sayisi, sure))
    finally:
        for s in reversed(surecler):
            if s.poll() is None:
                s.send_signal(signal.SIGTERM)
        for s in surecler:
            try:
                s.wait(timeout=5)
            except subprocess.TimeoutExpired:
                s.kill()
                s.wait()
        shutil.rmtree(klasor, ignore_errors=True)


if __name__ == "__main__":
    main()

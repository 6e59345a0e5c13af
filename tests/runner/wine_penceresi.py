#!/usr/bin/python3
"""Runs the cross-built kovirta.exe under Wine on an X server (run it under
xvfb-run) with a Wine prefix of its own, and checks what the hosted view
reports on its first paint: the view has WS_VISIBLE, sits in the runner's
window and fills its client area. Then the runner's window must be on screen;
it is closed as a window manager does, and the program must exit with 0.
Skipped (exit 77) when Wine is missing.

Usage: wine_penceresi.py <kovirta.exe>
"""

import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ekranlar"))
from pencere_testi import kapatipBitmesiniBekle, pencereyi_bul  # noqa: E402
from Xlib import display  # noqa: E402

# s; a new prefix is set up on the first start, which takes a while on a
# loaded machine. The times are printed.
BOYAMA_SINIRI = 180.0
PENCERE_SINIRI = 30.0
CIKIS_SINIRI = 30.0
SATIR = re.compile(r"^ilk boyama gorunur=(\d) ust=(\S+) alan=(\d+)x(\d+) ust_alan=(\d+)x(\d+)$")


def main():
    program = sys.argv[1]
    if not shutil.which("wine"):
        print("ATLANDI: wine yok; scripts/kur.sh kurar (wine, wine64).")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as onek, open(os.path.join(onek, "hata.txt"), "w+") as hatalar:
        ortam = dict(os.environ, WINEPREFIX=os.path.join(onek, "wine"), WINEDEBUG="-all",
                     # No prompt to install Wine's Mono or Gecko into the new
                     # prefix, and no menu entries for the user.
                     WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                     XDG_CONFIG_HOME=os.path.join(onek, "ayarlar"), XDG_DATA_HOME=os.path.join(onek, "veri"))
        baslangic = time.monotonic()
        surec = subprocess.Popen(["wine", program, "a", "çğışİ"], env=ortam, stdout=subprocess.PIPE,
                                 stderr=hatalar, text=True, encoding="utf-8", errors="replace")

        def bitir(mesaj):
            hatalar.seek(0)
            print(hatalar.read()[-4000:], file=sys.stderr)
            sys.exit(mesaj)

        try:
            satir = ""
            while not satir:
                kalan = BOYAMA_SINIRI - (time.monotonic() - baslangic)
                if kalan <= 0 or surec.poll() is not None:
                    bitir("HATA: görünüm %.0f s içinde boyanmadı (çıkış: %s); gizli kalmış olabilir"
                          % (BOYAMA_SINIRI, surec.poll()))
                if select.select([surec.stdout], [], [], kalan)[0]:
                    satir = surec.stdout.readline().strip()
            print("%s; başlatmadan %.1f s" % (satir, time.monotonic() - baslangic))
            eslesme = SATIR.match(satir)
            if not eslesme:
                bitir("HATA: beklenmeyen satır: " + satir)
            gorunur, ust, g, y, ust_g, ust_y = eslesme.groups()
            if gorunur != "1":
                bitir("HATA: görünümde WS_VISIBLE yok")
            if ust != "RUNNER_WIN32_WINDOW":
                bitir("HATA: görünüm koşucunun penceresinde değil: " + ust)
            if (g, y) != (ust_g, ust_y) or g == "0":
                bitir("HATA: görünüm %sx%s, pencerenin istemci alanı %sx%s" % (g, y, ust_g, ust_y))

            ekran = display.Display()
            sinir = time.monotonic() + PENCERE_SINIRI
            pencere = pencereyi_bul(ekran, surec.pid)
            while pencere is None:
                if time.monotonic() > sinir:
                    bitir("HATA: \"kovirta\" penceresi ekranda görünmedi")
                time.sleep(0.1)
                pencere = pencereyi_bul(ekran, surec.pid)

            kapatipBitmesiniBekle(ekran, pencere, surec, CIKIS_SINIRI, bitir)
        finally:
            if surec.poll() is None:
                surec.kill()
                surec.wait()
            # This prefix's Wine server and its helper processes.
            subprocess.run(["wineserver", "-k"], env=ortam, timeout=30, check=False)


if __name__ == "__main__":
    main()

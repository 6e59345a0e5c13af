#!/usr/bin/python3
"""Cold start of the program to its first drawn pixel on screen, as a user
starts it: the built executable on an X server (Xvfb, a black root) with a
fresh settings folder (so it opens on its opening screen and character
editor), from the process's start (just before exec) to the moment the
screen under its window first shows anything but the root's black: its
window is found when it maps, and rows across it are read from the screen
until one pixel differs. The program's own figure (the "ilk kare <ms> ms"
line it prints when KOVIRTA_ILK_KARE is set, from its static start-up,
after the dynamic loader) is printed beside it. Target: 1 s.

Since the figure depends on the machine, a reference is timed in the same
run, its starts taken in turn with the program's: bos_pencere (built beside
the program), a bare Qt window of the same size, which fills itself white.
The ratio of the medians is what carries to another machine.

Usage: taskset -c 7 bench/ilk_kare.py build/bin/kovirta [runs]
"""

import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

from xvfb_ekrani import xvfb_baslat

SINIR = 30.0  # s; a start that shows nothing by then is a failure
SATIRLAR = 9  # rows read across the window, evenly from top to bottom


def bos_mu(ekran, kok, g):
    """Whether the window's rows on screen show only the root's black."""
    for y in g["satirlar"]:
        veri = kok.get_image(g["x"], y, g["g"], 1, X.ZPixmap, 0xFFFFFFFF).data
        if veri.strip(b"\0"):
            return False
    return True


def pencere_geometrisi(ekran, kok, kalan):
    """The first top-level window that maps, clipped to the screen."""
    bitis = time.monotonic() + kalan
    while True:
        while ekran.pending_events():
            olay = ekran.next_event()
            if olay.type == X.MapNotify:
                geo = olay.window.get_geometry()
                sw, sh = kok.get_geometry().width, kok.get_geometry().height
                x0, y0 = max(geo.x, 0), max(geo.y, 0)
                x1, y1 = min(geo.x + geo.width, sw), min(geo.y + geo.height, sh)
                if x1 > x0 and y1 > y0:
                    adim = (y1 - y0 - 1) / (SATIRLAR - 1)
                    return {"x": x0, "g": x1 - x0, "satirlar": [y0 + round(i * adim) for i in range(SATIRLAR)]}
        kalan = bitis - time.monotonic()
        if kalan <= 0 or not select.select([ekran.fileno()], [], [], kalan)[0]:
            return None


def bir_calisma(program, ekran_adi, ekran):
    kok = ekran.screen().root
    with tempfile.TemporaryDirectory() as klasor:
        ortam = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=ekran_adi, XDG_CONFIG_HOME=klasor,
                     XDG_RUNTIME_DIR=klasor, PULSE_SERVER="unix:" + os.path.join(klasor, "yok"),
                     KOVIRTA_ILK_KARE="1")
        kok.change_attributes(event_mask=X.SubstructureNotifyMask)
        ekran.sync()
        while ekran.pending_events():
            ekran.next_event()
        baslangic = time.monotonic()
        surec = subprocess.Popen([program], env=ortam, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True)
        try:
            g = pencere_geometrisi(ekran, kok, SINIR)
            if g is None:
                sys.exit("HATA: %s %.0f s içinde pencere açmadı" % (program, SINIR))
            while bos_mu(ekran, kok, g):
                if time.monotonic() - baslangic > SINIR:
                    sys.exit("HATA: %s %.0f s içinde bir şey çizmedi" % (program, SINIR))
            gecen = (time.monotonic() - baslangic) * 1000
            # The program's own figure, printed once its frame has gone out.
            satir = ""
            while not satir.startswith("ilk kare"):
                kalan = SINIR - (time.monotonic() - baslangic)
                if kalan <= 0 or not select.select([surec.stdout], [], [], kalan)[0]:
                    sys.exit("HATA: %s ilk kare satırını yazmadı" % program)
                satir = surec.stdout.readline()
                if not satir:
                    sys.exit("HATA: %s ilk kareden önce bitti (%s)" % (program, surec.wait()))
            return gecen, float(satir.split()[2])
        finally:
            kok.change_attributes(event_mask=0)
            ekran.sync()
            surec.kill()
            surec.wait()
            # The window gone, the root black again before the next start.
            time.sleep(0.3)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    sayi = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    referans = os.path.join(os.path.dirname(os.path.abspath(program)), "bos_pencere")
    if not os.access(referans, os.X_OK):
        sys.exit("HATA: %s yok (cmake --build build --target bos_pencere)" % referans)
    x, ekran_adi = xvfb_baslat("-br")
    try:
        ekran = display.Display(ekran_adi)
        # The page cache warm, as for a user's second start.
        bir_calisma(program, ekran_adi, ekran)
        bir_calisma(referans, ekran_adi, ekran)
        ekranda, iceriden, bos, bos_iceriden = [], [], [], []
        for _ in range(sayi):
            a, b = bir_calisma(program, ekran_adi, ekran)
            ekranda.append(a)
            iceriden.append(b)
            a, b = bir_calisma(referans, ekran_adi, ekran)
            bos.append(a)
            bos_iceriden.append(b)
        ekran.close()
    finally:
        x.terminate()
        x.wait()
    print("süreç başlangıcından ekrandaki ilk piksele: medyan %.0f ms (%.0f–%.0f, %d çalışma)"
          % (statistics.median(ekranda), min(ekranda), max(ekranda), sayi))
    print("programın kendi saatiyle ilk kare:           medyan %.0f ms (%.0f–%.0f)"
          % (statistics.median(iceriden), min(iceriden), max(iceriden)))
    print("boş Qt penceresi (referans), ekranda:        medyan %.0f ms (%.0f–%.0f)"
          % (statistics.median(bos), min(bos), max(bos)))
    print("boş Qt penceresi, kendi saatiyle:            medyan %.0f ms (%.0f–%.0f)"
          % (statistics.median(bos_iceriden), min(bos_iceriden), max(bos_iceriden)))
    print("oran (program / boş pencere, ekranda):       %.2f"
          % (statistics.median(ekranda) / statistics.median(bos)))


if __name__ == "__main__":
    main()

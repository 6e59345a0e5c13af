#!/usr/bin/python3
"""Cold start of the program to its first painted frame, as a user starts it:
the built executable on the offscreen platform with a fresh settings folder
(so it opens on its opening screen and character editor), from the process's
start (just before exec) to the "ilk kare <ms> ms" line it prints when
KOVIRTA_ILK_KARE is set. The program's own figure (from its static start-up,
after the dynamic loader) is printed beside it. Target: 1 s.

Since the figure depends on the machine, a reference is timed in the same
run, its starts taken in turn with the program's: bos_pencere (built beside
the program), a bare Qt window of the same size on the same platform. The
ratio of the medians is what carries to another machine.

Usage: taskset -c 7 bench/ilk_kare.py build/bin/kovirta [runs]
"""

import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

SINIR = 30.0  # s; a run that prints nothing by then is a failure


def bir_calisma(program):
    with tempfile.TemporaryDirectory() as klasor:
        ortam = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=klasor,
                     XDG_RUNTIME_DIR=klasor, KOVIRTA_ILK_KARE="1")
        baslangic = time.monotonic()
        surec = subprocess.Popen([program], env=ortam, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True)
        try:
            satir = ""
            while not satir.startswith("ilk kare"):
                kalan = SINIR - (time.monotonic() - baslangic)
                if kalan <= 0 or not select.select([surec.stdout], [], [], kalan)[0]:
                    sys.exit("HATA: ilk kare %.0f s içinde çizilmedi" % SINIR)
                satir = surec.stdout.readline()
                if not satir:
                    sys.exit("HATA: program ilk kareden önce bitti (%s)" % surec.wait())
            gecen = (time.monotonic() - baslangic) * 1000
            return gecen, float(satir.split()[2])
        finally:
            surec.kill()
            surec.wait()


def main():
    program = sys.argv[1]
    sayi = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    referans = os.path.join(os.path.dirname(os.path.abspath(program)), "bos_pencere")
    if not os.access(referans, os.X_OK):
        sys.exit("HATA: %s yok (cmake --build build --target bos_pencere)" % referans)
    # The page cache warm, as for a user's second start.
    bir_calisma(program)
    bir_calisma(referans)
    disaridan, iceriden, bos = [], [], []
    for _ in range(sayi):
        a, b = bir_calisma(program)
        disaridan.append(a)
        iceriden.append(b)
        bos.append(bir_calisma(referans)[0])
    print("süreç başlangıcından ilk kareye: medyan %.0f ms, en kötü %.0f ms (%d çalışma)"
          % (statistics.median(disaridan), max(disaridan), sayi))
    print("programın kendi saatiyle:         medyan %.0f ms, en kötü %.0f ms"
          % (statistics.median(iceriden), max(iceriden)))
    print("boş Qt penceresi (referans):      medyan %.0f ms, en kötü %.0f ms"
          % (statistics.median(bos), max(bos)))
    print("oran (program / boş pencere):     %.2f"
          % (statistics.median(disaridan) / statistics.median(bos)))


if __name__ == "__main__":
    main()

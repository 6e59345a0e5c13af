"""An X server (Xvfb) of the benchmark's own, on the first free display."""

import os
import subprocess
import sys
import time


def serbest_ekran():
    for n in range(90, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return n
    sys.exit("HATA: boş X ekranı yok")


def xvfb_baslat(*secenekler):
    """Starts Xvfb at 1920x1080 with the extra options given; returns the
    process and its display name once the server listens."""
    n = serbest_ekran()
    x = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1920x1080x24", *secenekler, "-nolisten", "tcp"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    bas = time.monotonic()
    while not os.path.exists("/tmp/.X11-unix/X%d" % n):
        if x.poll() is not None or time.monotonic() - bas > 30:
            sys.exit("HATA: Xvfb başlamadı")
        time.sleep(0.05)
    return x, ":%d" % n

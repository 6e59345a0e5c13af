#!/usr/bin/python3
"""The program's CPU while it sits on its opening screen and nobody touches
it (no room, no sound; the character card animates), beside a bare Qt window
(build/bin/bos_pencere) measured the same way: each on an X server of its
own (Xvfb), started with a settings folder whose character is made (so the
character editor stays shut), left 10 s to settle, then its user + system
clock ticks over 30 s from /proc/<pid>/stat. A screenshot of the program's
screen is saved to check that the character still looks and moves as it
should (two frames 0.4 s apart). The two are measured in turn, runs times
each (3 unless given), and the median and range of each are printed, since
one run on a shared machine says little. Target: the opening screen well
under 1 % of a core.

Usage: taskset -c 7 bench/acilis_bosta.py build/bin/kovirta build/bin/bos_pencere [screenshot.png] [runs]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from xvfb_ekrani import xvfb_baslat

YERLESME = 10.0  # s before the measurement: the first frame and the profile's load
OLCUM = 30.0  # s measured
TIK = os.sysconf("SC_CLK_TCK")


def tikler(pid):
    with open("/proc/%d/stat" % pid) as f:
        alanlar = f.read().rsplit(")", 1)[1].split()
    return int(alanlar[11]) + int(alanlar[12])


def kareyi_al(ekran, yol):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size", "1920x1080", "-i", ekran,
                    "-frames:v", "1", yol], check=True)


def olc(program, resim=None):
    """Ticks of the program over OLCUM seconds, idle on an X server of its own."""
    klasor = tempfile.mkdtemp(prefix="acilis_bosta_")
    x, ekran = xvfb_baslat()
    surec = None
    try:
        ayarlar = os.path.join(klasor, "ayar", "kovirta")
        os.makedirs(ayarlar)
        with open(os.path.join(ayarlar, "kovirta.ini"), "w") as f:
            f.write("[General]\nad=Ev\nkarakterVar=true\n")
        ortam = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=ekran, XDG_CONFIG_HOME=os.path.join(klasor, "ayar"),
                     XDG_RUNTIME_DIR=klasor, PULSE_SERVER="unix:" + os.path.join(klasor, "yok"))
        surec = subprocess.Popen([program], env=ortam, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(YERLESME)
        if surec.poll() is not None:
            sys.exit("HATA: %s bitti (%s)" % (program, surec.returncode))
        once = tikler(surec.pid)
        time.sleep(OLCUM)
        tik = tikler(surec.pid) - once
        if resim:
            kareyi_al(ekran, resim)
            time.sleep(0.4)
            kok, uzanti = os.path.splitext(resim)
            kareyi_al(ekran, kok + "_2" + uzanti)
        return tik
    finally:
        if surec and surec.poll() is None:
            surec.terminate()
            try:
                surec.wait(timeout=10)
            except subprocess.TimeoutExpired:
                surec.kill()
                surec.wait()
        x.terminate()
        x.wait()
        shutil.rmtree(klasor, ignore_errors=True)


def yuzde(tik):
    return 100.0 * tik / TIK / OLCUM


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program, bos = sys.argv[1], sys.argv[2]
    resim = sys.argv[3] if len(sys.argv) > 3 else None
    sayi = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    sonuclar = {"boş Qt penceresi": [], "açılış ekranı": []}
    for n in range(sayi):
        for ad, yol, r in (("boş Qt penceresi", bos, None), ("açılış ekranı", program, resim if n == 0 else None)):
            tik = olc(yol, r)
            sonuclar[ad].append(yuzde(tik))
            print("%s: %d tik / %.0f s = %.2f %% çekirdek" % (ad, tik, OLCUM, yuzde(tik)), flush=True)
    for ad, yuzdeler in sonuclar.items():
        print("%s: medyan %.2f %% çekirdek (%.2f–%.2f, %d çalışma)"
              % (ad, statistics.median(yuzdeler), min(yuzdeler), max(yuzdeler), sayi))


if __name__ == "__main__":
    main()

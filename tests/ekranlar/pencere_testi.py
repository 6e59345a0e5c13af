#!/usr/bin/python3
"""Starts the built program on an X server (run it under xvfb-run), waits for
its window and its first painted frame, closes the window as a window manager
does (WM_DELETE_WINDOW) and checks that the program exits with code 0.

Usage: pencere_testi.py <program>
"""

import os
import select
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

PENCERE_SINIRI = 20.0  # s; generous for loaded machines, the time is printed
CIKIS_SINIRI = 10.0


def pencereyi_bul(ekran, pid):
    """The program's mapped top-level window named "kovirta", or None."""
    pid_atomu = ekran.intern_atom("_NET_WM_PID")
    bekleyen = [ekran.screen().root]
    while bekleyen:
        pencere = bekleyen.pop()
        try:
            ozellik = pencere.get_full_property(pid_atomu, X.AnyPropertyType)
            if (ozellik and ozellik.value[0] == pid and pencere.get_wm_name() == "kovirta"
                    and pencere.get_attributes().map_state == X.IsViewable):
                return pencere
            bekleyen.extend(pencere.query_tree().children)
        except Exception:  # a window that went away meanwhile
            continue
    return None


def kapat(ekran, pencere):
    """Sends what a window manager sends when the user closes the window."""
    protokoller = ekran.intern_atom("WM_PROTOCOLS")
    sil = ekran.intern_atom("WM_DELETE_WINDOW")
    olay = protocol.event.ClientMessage(window=pencere, client_type=protokoller,
                                        data=(32, [sil, X.CurrentTime, 0, 0, 0]))
    pencere.send_event(olay, event_mask=X.NoEventMask)
    ekran.flush()


def kapatipBitmesiniBekle(ekran, pencere, surec, sinir, bitir):
    """Closes the window as a window manager does; the program must then end
    with 0 within sinir seconds, else bitir is told why."""
    kapat(ekran, pencere)
    try:
        kod = surec.wait(timeout=sinir)
    except subprocess.TimeoutExpired:
        bitir("HATA: pencere kapatılınca program %.0f s içinde bitmedi" % sinir)
    if kod != 0:
        bitir("HATA: çıkış kodu %d" % kod)
    print("kapatıldı, çıkış kodu 0")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as klasor, open(os.path.join(klasor, "hata.txt"), "w+") as hatalar:
        ortam = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=klasor, KOVIRTA_ILK_KARE="1")
        baslangic = time.monotonic()
        surec = subprocess.Popen([program], env=ortam, stdout=subprocess.PIPE, stderr=hatalar, text=True)

        def bitir(mesaj):
            surec.kill()
            surec.wait()
            hatalar.seek(0)
            print(hatalar.read(), file=sys.stderr)
            sys.exit(mesaj)

        # The program prints "ilk kare <ms> ms" once its first frame is painted.
        satir = ""
        while not satir:
            kalan = PENCERE_SINIRI - (time.monotonic() - baslangic)
            if kalan <= 0 or surec.poll() is not None:
                bitir("HATA: ilk kare %.0f s içinde çizilmedi (çıkış: %s)" % (PENCERE_SINIRI, surec.poll()))
            if select.select([surec.stdout], [], [], kalan)[0]:
                satir = surec.stdout.readline().strip()
        gecen = time.monotonic() - baslangic
        print("%s (programın saatiyle); başlatmadan ilk kareye %.0f ms" % (satir, gecen * 1000))

        ekran = display.Display()
        pencere = None
        while pencere is None:
            pencere = pencereyi_bul(ekran, surec.pid)
            if pencere is None:
                if time.monotonic() - baslangic > PENCERE_SINIRI:
                    bitir("HATA: \"kovirta\" penceresi görünmedi")
                time.sleep(0.05)
        geometri = pencere.get_geometry()
        print("pencere %dx%d" % (geometri.width, geometri.height))

        kapatipBitmesiniBekle(ekran, pencere, surec, CIKIS_SINIRI, bitir)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes a Windows icon file from square PNG images, one entry per image,
32 bits per pixel; Windows Vista and later read PNG entries of any size.

Usage: ikon_ico.py <output.ico> <image.png>...
"""

import struct
import sys


def png_boyutu(veri, ad):
    if veri[:8] != b"\x89PNG\r\n\x1a\n" or veri[12:16] != b"IHDR":
        sys.exit("HATA: %s bir PNG değil" % ad)
    genislik, yukseklik = struct.unpack(">II", veri[16:24])
    if genislik != yukseklik or not 1 <= genislik <= 256:
        sys.exit("HATA: %s kare değil ya da 256 pikselden büyük" % ad)
    return genislik


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    hedef, adlar = sys.argv[1], sys.argv[2:]
    resimler = []
    for ad in adlar:
        with open(ad, "rb") as dosya:
            veri = dosya.read()
        resimler.append((png_boyutu(veri, ad), veri))

    baslik = struct.pack("<HHH", 0, 1, len(resimler))
    konum = len(baslik) + 16 * len(resimler)
    girdiler, govde = b"", b""
    for boyut, veri in resimler:
        kenar = boyut % 256  # 0 stands for 256
        girdiler += struct.pack("<BBBBHHII", kenar, kenar, 0, 0, 1, 32, len(veri), konum + len(govde))
        govde += veri
    with open(hedef, "wb") as dosya:
        dosya.write(baslik + girdiler + govde)


if __name__ == "__main__":
    main()

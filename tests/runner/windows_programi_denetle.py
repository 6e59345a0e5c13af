#!/usr/bin/python3
"""Reads a built kovirta.exe as Windows would and checks it: a 64-bit GUI
program, User32's EnableNonClientDpiScaling not imported (it is looked up at
run time), and its resources: icon group 101 with the six sizes in 32 bits,
each image present, the manifest, and the version block.

Usage: windows_programi_denetle.py <kovirta.exe> <kovirta.exe.manifest>
"""

import struct
import sys
import xml.etree.ElementTree as ET

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
hatalar = []


def denetle(kosul, mesaj):
    if not kosul:
        hatalar.append(mesaj)


class Pe:
    def __init__(self, veri):
        self.veri = veri
        if veri[:2] != b"MZ":
            sys.exit("HATA: MZ başlığı yok")
        pe = struct.unpack_from("<I", veri, 0x3C)[0]
        if veri[pe:pe + 4] != b"PE\0\0":
            sys.exit("HATA: PE imzası yok")
        self.makine, bolum_sayisi = struct.unpack_from("<HH", veri, pe + 4)
        secimli_boyut = struct.unpack_from("<H", veri, pe + 20)[0]
        secimli = pe + 24
        self.sihir = struct.unpack_from("<H", veri, secimli)[0]
        self.alt_sistem = struct.unpack_from("<H", veri, secimli + 68)[0]
        dizinler = secimli + 112  # PE32+
        self.dizin = [struct.unpack_from("<II", veri, dizinler + 8 * i) for i in range(16)]
        self.bolumler = []
        tablo = secimli + secimli_boyut
        for i in range(bolum_sayisi):
            sanal_boyut, sanal, ham_boyut, ham = struct.unpack_from("<IIII", veri, tablo + 40 * i + 8)
            self.bolumler.append((sanal, max(sanal_boyut, ham_boyut), ham))

    def konum(self, rva):
        for sanal, boyut, ham in self.bolumler:
            if sanal <= rva < sanal + boyut:
                return rva - sanal + ham
        sys.exit("HATA: RVA %#x hiçbir bölümde değil" % rva)

    def cstr(self, rva):
        k = self.konum(rva)
        return self.veri[k:self.veri.index(b"\0", k)].decode("ascii")

    def aktarimlar(self):
        """{dll: [function names]}"""
        sonuc = {}
        rva = self.dizin[1][0]
        k = self.konum(rva)
        while True:
            ilk, _, _, ad, _ = struct.unpack_from("<IIIII", self.veri, k)
            if ad == 0:
                return sonuc
            adlar = []
            t = self.konum(ilk)
            while True:
                girdi = struct.unpack_from("<Q", self.veri, t)[0]
                if girdi == 0:
                    break
                if not girdi >> 63:
                    adlar.append(self.cstr((girdi & 0x7FFFFFFF) + 2))
                t += 8
            sonuc[self.cstr(ad).lower()] = adlar
            k += 20

    def kaynaklar(self):
        """{(type, id): bytes}, first language of each."""
        kok = self.dizin[2][0]
        taban = self.konum(kok)

        def girdiler(ofset):
            adli, kimlikli = struct.unpack_from("<HH", self.veri, taban + ofset + 12)
            for i in range(adli + kimlikli):
                kimlik, deger = struct.unpack_from("<II", self.veri, taban + ofset + 16 + 8 * i)
                yield kimlik, deger

        sonuc = {}
        for tur, d1 in girdiler(0):
            for kimlik, d2 in girdiler(d1 & 0x7FFFFFFF):
                dil, yaprak = next(girdiler(d2 & 0x7FFFFFFF))
                rva, boyut = struct.unpack_from("<II", self.veri, taban + yaprak)
                k = self.konum(rva)
                sonuc[(tur, kimlik)] = self.veri[k:k + boyut]
        return sonuc


def main():
    with open(sys.argv[1], "rb") as dosya:
        pe = Pe(dosya.read())
    with open(sys.argv[2], "rb") as dosya:
        manifest = dosya.read()

    denetle(pe.makine == 0x8664 and pe.sihir == 0x20B, "64 bit x86-64 değil")
    denetle(pe.alt_sistem == 2, "Windows GUI alt sistemi değil (%d)" % pe.alt_sistem)

    aktarimlar = pe.aktarimlar()
    hepsi = [ad for adlar in aktarimlar.values() for ad in adlar]
    for beklenen in ("CreateWindowExW", "GetMessageW", "RegGetValueW", "DwmSetWindowAttribute",
                     "GetDpiForMonitor", "CoInitializeEx", "CoUninitialize", "CommandLineToArgvW",
                     "AttachConsole", "LoadLibraryA"):
        denetle(beklenen in hepsi, "%s aktarılmamış" % beklenen)
    denetle("EnableNonClientDpiScaling" not in hepsi,
            "EnableNonClientDpiScaling doğrudan aktarılmış; çalışırken aranmalı")
    for dll in aktarimlar:
        denetle(not dll.startswith(("libstdc++", "libgcc", "libwinpthread")), "MinGW DLL'i gerekiyor: " + dll)

    kaynaklar = pe.kaynaklar()
    grup = kaynaklar.get((RT_GROUP_ICON, 101))
    denetle(grup is not None, "ikon grubu 101 yok")
    if grup:
        _, tur, sayi = struct.unpack_from("<HHH", grup, 0)
        boyutlar = []
        for i in range(sayi):
            g, y, _, _, duzlem, bit, bayt, kimlik = struct.unpack_from("<BBBBHHIH", grup, 6 + 14 * i)
            boyutlar.append(g or 256)
            denetle(g == y and bit == 32 and duzlem == 1, "ikon %d: %dx%d, %d bit" % (kimlik, g, y, bit))
            resim = kaynaklar.get((RT_ICON, kimlik))
            denetle(resim is not None and len(resim) == bayt, "ikon resmi %d eksik" % kimlik)
            if resim:
                denetle(resim[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">I", resim[16:20])[0] == (g or 256),
                        "ikon resmi %d bozuk" % kimlik)
        denetle(sorted(boyutlar) == [16, 32, 48, 64, 128, 256], "ikon boyutları: %s" % sorted(boyutlar))

    gomulu = kaynaklar.get((RT_MANIFEST, 1))
    denetle(gomulu == manifest, "manifest (kimlik 1) yok ya da farklı")
    if gomulu:
        kok = ET.fromstring(gomulu)
        metin = gomulu.decode("utf-8")
        denetle(kok.tag.endswith("assembly"), "manifest kökü assembly değil")
        for parca in ('level="asInvoker"', 'uiAccess="false"', ">PerMonitorV2<",
                      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"):
            denetle(parca in metin, "manifestte yok: " + parca)

    surum = kaynaklar.get((RT_VERSION, 1))
    denetle(surum is not None, "sürüm bloğu yok")
    if surum:
        imza = surum.find(struct.pack("<I", 0xFEEF04BD))
        denetle(imza >= 0, "VS_FIXEDFILEINFO yok")
        dosya_ms, dosya_ls, urun_ms, urun_ls = struct.unpack_from("<IIII", surum, imza + 8)
        denetle((dosya_ms, dosya_ls) == (0x00000001, 0x00000019) and (urun_ms, urun_ls) == (1, 25),
                "sayısal sürüm 0.1.0.25 değil")
        metin = surum.decode("utf-16-le", errors="replace")
        for anahtar, deger in (("FileVersion", "0.1.0+25"), ("ProductVersion", "0.1.0+25"),
                               ("FileDescription", "kovirta"), ("InternalName", "kovirta"),
                               ("ProductName", "kovirta"), ("OriginalFilename", "kovirta.exe"),
                               ("CompanyName", "com.kovirta")):
            denetle("%s\0%s\0" % (anahtar, deger) in metin.replace("\0\0", "\0"),
                    "sürüm bloğunda %s = %s yok" % (anahtar, deger))
        denetle("040904e4" in metin.lower(), "dil bloğu 040904e4 (ABD İngilizcesi, 1252) yok")
        denetle(struct.pack("<HH", 0x0409, 1252) in surum, "Translation 0x0409, 1252 yok")

    if hatalar:
        for h in hatalar:
            print("HATA:", h)
        sys.exit(1)
    print("kovirta.exe: 64 bit GUI, %d DLL, ikon grubu 101 (6 boyut), manifest, sürüm 0.1.0+25 — tamam"
          % len(aktarimlar))


if __name__ == "__main__":
    main()

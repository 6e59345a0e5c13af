#!/usr/bin/env python3
"""Checks that the game screens' folders include downward only: the pieces
below the views, the views below the in-game page. A header of a folder
above would close a circle again.

Usage: ekran_katmanlari.py <src/ekranlar>. Exit 1 with every include that
goes up."""
import re
import sys
from pathlib import Path

# The screen folders each folder may include from, besides its own.
IZINLI = {
    "parcalar": {"kabuk"},
    "gorunumler": {"kabuk", "parcalar"},
    "tamdal": {"kabuk", "parcalar", "gorunumler"},
    "oyun": {"kabuk", "parcalar", "gorunumler"},
}

INCLUDE = re.compile(r'^#include "ekranlar/([a-z_]+)/', re.MULTILINE)


def main() -> int:
    kok = Path(sys.argv[1])
    hatalar = []
    for klasor, izinli in IZINLI.items():
        for dosya in sorted((kok / klasor).glob("*.[ch]*")):
            for hedef in INCLUDE.findall(dosya.read_text(encoding="utf-8")):
                if hedef != klasor and hedef not in izinli:
                    hatalar.append(f"{dosya.relative_to(kok)} includes ekranlar/{hedef}/")
    for hata in hatalar:
        print(hata)
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())

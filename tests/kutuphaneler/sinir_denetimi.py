#!/usr/bin/env python3
"""Checks that no two of the given static libraries define members of one
class (or namespace): a member belongs with its declaration's library.

Reads each archive's strong definitions with nm, takes the scope before a
function's or variable's last name and reports every scope that more than
one library defines something in. Exit 1 with the list when there is one."""
import subprocess
import sys
from collections import defaultdict
from pathlib import Path


def kapsam(ad: str) -> str | None:
    """The scope of a demangled name ("A::b(int) const" -> "A"), or None
    for a name at the top level."""
    derinlik = 0
    son = None
    i = 0
    while i < len(ad):
        c = ad[i]
        if c in "<(":
            if c == "(" and derinlik == 0:
                break
            derinlik += 1
        elif c in ">)":
            derinlik -= 1
        elif derinlik == 0 and ad.startswith("::", i):
            son = i
            i += 1
        i += 1
    return ad[:son] if son is not None else None


def tanimlar(arsiv: str) -> set[str]:
    cikti = subprocess.run(["nm", "-C", "--defined-only", arsiv],
                           check=True, capture_output=True, text=True).stdout
    kapsamlar = set()
    for satir in cikti.splitlines():
        # "<address> <type> <name>"; member names and blank lines are skipped.
        parcalar = satir.split(" ", 2)
        # Strong definitions only: weak ones (inline functions, templates)
        # may sit in every library that uses them.
        if len(parcalar) < 3 or parcalar[1] not in ("T", "D", "B", "R"):
            continue
        k = kapsam(parcalar[2])
        if k and not k.startswith(("std::", "__", "(anonymous namespace)")) and "{lambda" not in k:
            kapsamlar.add(k)
    return kapsamlar


def main() -> int:
    sahipler = defaultdict(list)
    for arsiv in sys.argv[1:]:
        for k in tanimlar(arsiv):
            sahipler[k].append(Path(arsiv).name)
    paylasilan = {k: v for k, v in sahipler.items() if len(v) > 1}
    for k, v in sorted(paylasilan.items()):
        print(f"{k}: {', '.join(v)}")
    return 1 if paylasilan else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Truc4, the dash lesson: a row of jars to dash through first, then a chain
of two ferries over a long stake pit, a high ledge off the second ferry (the
second scroll), a spear guard to dash through, a second ferry and a last
dash through guards and jars; the third scroll in a jar on a ledge above the
usual line of sight. The dash needs a long rest between uses, so each dash
stretch lies well apart. Three checkpoints, the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, ferry  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc4.tmj")


def build():
    m = Map(264, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge

    # The start: a flat stretch for the dash card, then a row of jars to dash through.
    m.rect(-14, 0, 38, G)
    for i, x in enumerate((20, 21, 22)):
        m.point(x, G, "Jar", name="DashJar%d" % i, **({"CaiLo.tienTo": True} if i == 1 else {}))
    coins(m, line(25, 35, G + 0.6))

    # A chain of two ferries over a long stake pit: the second waits where the first arrives.
    pit(m, 38, 72)
    ferry(m, 41, 52, G + 1.5, "FerryA")
    ferry(m, 68, 57, G + 1.5, "FerryB")     # starts at its far end, so it meets the first
    coins(m, [(44, G + 3), (47, G + 3.3), (50, G + 3), (55, G + 3.8), (60, G + 3), (63, G + 3.3), (66, G + 3)])

    # Off the second ferry: up onto a high ledge (the second scroll) or down to the bank.
    m.rect(72, 0, 128, G)
    m.rect(73, G + 5.2, 80, G + 5.8)
    coins(m, arc(69, 74, G + 4.2, 2.5, 4))
    m.point(78, G + 6.6, "Scroll", layer="Pickups")
    m.point(86, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(90, G, "Checkpoint", layer="Objects")

    # A spear guard to dash through, jars behind him.
    soldier(m, "LinhGacKG", 106, patrol=(103, 109), pursuit=(98, 114), name="DashGuard")
    coins(m, line(96, 100, G + 0.6))
    m.point(116, G, "Jar", name="GuardJarA")
    m.point(117, G, "Jar", name="GuardJarB")
    pit(m, 122, 126)
    coins(m, arc(121, 127, G + 0.8, 2.2, 4))
    m.rect(126, 0, 140, G)
    m.point(130, G, "Checkpoint", layer="Objects")

    # A low step, then a second ferry over stakes.
    m.rect(134, G, 138, G + 1.2)
    pit(m, 140, 158)
    ferry(m, 154, 143, G + 1.5, "FerryC")
    coins(m, [(146, G + 3), (149, G + 3.3), (152, G + 3)])
    m.rect(158, 0, 264, G)
    m.point(162, G, "Checkpoint", layer="Objects")

    # The last dash: two guards walking one patrol, a jar between them.
    soldier(m, "LinhGacKG", 180, patrol=(177, 184), pursuit=(172, 190), name="PairGuardA")
    m.point(182, G, "Jar", name="PairJar", **{"CaiLo.tienTo": True})
    soldier(m, "LinhGacKG", 184, patrol=(180, 186), pursuit=(174, 192), name="PairGuardB")
    coins(m, line(166, 172, G + 0.6))

    # The secret: a jar on a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(200, G, 203, G + 2.6)
    m.rect(206, G + 5.6, 214, G + 6.2)
    coins(m, [(204.5, G + 4.2), (205.2, G + 4.8), (204.0, G + 4.8), (204.6, G + 5.4)])
    m.point(209.5, G + 6.2, "Jar", name="ScrollJar", **{"CaiLo.loai": "Special", "CaiLo.spec": "Scroll"})

    # The last stretch to the finish gate.
    coins(m, line(216, 230, G + 0.6))
    m.point(240, G, "Finish", layer="Objects")
    m.rect(258, 0, 264, 12)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Truc5, the disguise lesson: a charger first seen across a stake pit, whose
patrol the disguised ninja then walks through; a high road over a pit (the second
scroll), a guard to bring down, a longer patrol of two chargers to pass the
same way and a last charger to bring down with shurikens. The third scroll
is in a barrel on a ledge above the usual line of sight. Three checkpoints,
the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc5.tmj")


def build():
    m = Map(256, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge

    # The start: a flat stretch for the disguise card.
    m.rect(-14, 0, 30, G)
    coins(m, line(14, 26, G + 0.6))

    # The first charger, across a stake pit: it charges to the edge and no further.
    pit(m, 30, 33)
    coins(m, arc(29, 34, G + 0.8, 1.6, 4))
    m.rect(33, 0, 118, G)
    soldier(m, "LinhGacKK", 40, patrol=(37, 43), pursuit=(35.5, 46), name="ChargerAcrossPit")
    m.point(54, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    coins(m, line(48, 52, G + 0.6))
    m.point(60, G, "Checkpoint", layer="Objects")

    # A pit with a high road over it: the second scroll.
    m.rect(66, G, 69, G + 2.4)
    pit(m, 74, 80)
    m.rect(72, G + 4.4, 84, G + 5.0)
    coins(m, arc(67.5, 73, G + 2.8, 2.6, 4) + line(75, 79, G + 5.6))
    m.point(82, G + 5.8, "Scroll", layer="Pickups")
    coins(m, arc(73, 81, G + 0.8, 2.4, 5))
    m.rect(80, 0, 256, G)

    # A guard to bring down with shurikens, a jar behind him.
    soldier(m, "LinhGacKG", 100, patrol=(97, 103), pursuit=(92, 106), name="Guard")
    m.point(108, G, "Jar", name="GuardJar")
    m.point(114, G, "Checkpoint", layer="Objects")

    # Two chargers walking one long patrol: pass them in disguise.
    soldier(m, "LinhGacKK", 130, patrol=(126, 136), pursuit=(123, 139), name="ChargerPairA")
    soldier(m, "LinhGacKK", 134, patrol=(128, 138), pursuit=(123, 139), name="ChargerPairB")
    coins(m, line(146, 154, G + 0.6))

    # The secret: a barrel on a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(160, G, 163, G + 2.6)
    m.rect(166, G + 5.6, 171, G + 6.2)
    coins(m, [(164.5, G + 4.2), (165.2, G + 4.8), (164.0, G + 4.8), (164.6, G + 5.4)])
    m.point(169.5, G + 6.2, "Barrel", name="ScrollBarrel", **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})
    m.point(180, G, "Checkpoint", layer="Objects")

    # A last charger, brought down with shurikens before he reaches the ninja.
    soldier(m, "LinhGacKK", 200, patrol=(194, 206), pursuit=(190, 212), name="LastCharger")

    # The last stretch to the finish gate.
    coins(m, line(216, 228, G + 0.6))
    m.point(236, G, "Finish", layer="Objects")
    m.rect(250, 0, 256, 12)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

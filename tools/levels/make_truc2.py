#!/usr/bin/env python3
"""Truc2, the shuriken lesson: jars in the way to break first, then a spear
guard that cannot reach the ninja across a stake pit, then guards on open
ground, a high road over them, a guard beyond a pit and a ferry. Three
scrolls: one on the path, one on the high road, one in a jar on a ledge above
the usual line of sight. Two checkpoints, the finish gate at the end."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, ferry  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc2.tmj")


def build():
    m = Map(244, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge

    # The start: a flat stretch for the throw card, then jars to break.
    m.rect(-14, 0, 40, G)
    m.point(16, G, "Jar", name="FirstJar")
    coins(m, line(20, 24, G + 0.6))
    m.point(28, G, "Jar", name="JarSmall")
    m.point(29, G, "Jar", name="JarBig", **{"CaiLo.tienTo": True})
    coins(m, line(32, 38, G + 0.6))

    # The first guard, across a stake pit: it cannot reach the ninja, who throws from the edge.
    pit(m, 40, 44)
    m.rect(44, 0, 104, G)
    soldier(m, "LinhGacKG", 48, patrol=(46.5, 50), pursuit=(45.5, 52), name="GuardAcrossPit")
    coins(m, arc(39, 45, G + 0.8, 2.0, 4))
    m.point(64, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    coins(m, line(58, 62, G + 0.6) + line(66, 70, G + 0.6))
    m.point(74, G, "Checkpoint", layer="Objects")

    # Two guards on open ground, and a high road over them (the second scroll).
    soldier(m, "LinhGacKG", 88, patrol=(85, 91), pursuit=(80, 96), name="GuardOpenA")
    m.point(93, G, "Jar", name="JarBetween")
    soldier(m, "LinhGacKG", 98, patrol=(95, 101), pursuit=(93, 104), name="GuardOpenB")
    m.rect(78, G, 81, G + 2.4)              # a step up to the high road
    m.rect(84, G + 4.4, 104, G + 5.0)       # the high road
    coins(m, arc(79.5, 85, G + 2.8, 2.6, 4))
    coins(m, line(87, 97, G + 5.6))
    m.point(101, G + 5.8, "Scroll", layer="Pickups")
    m.point(102.5, G + 5.8, "MoneyBag", layer="Pickups")

    # A guard just beyond a pit: throw before the jump.
    pit(m, 104, 110)
    m.rect(110, 0, 150, G)
    m.point(114, G, "Checkpoint", layer="Objects")
    coins(m, arc(103, 111, G + 0.8, 2.4, 5))
    soldier(m, "LinhGacKG", 126, patrol=(122, 130), pursuit=(118, 136), name="GuardBeyond")
    m.point(134, G, "Jar", name="JarGuarded", **{"CaiLo.tienTo": True})
    coins(m, line(138, 146, G + 0.6))

    # A ferry over a long stake pit, jars on the far bank.
    pit(m, 150, 168)
    ferry(m, 153.5, 164.5, G + 1.5, "Ferry")
    coins(m, [(156, G + 3), (158, G + 3.3), (160, G + 3.3), (162, G + 3)])
    m.rect(168, 0, 244, G)
    m.point(172, G, "Jar", name="JarFarBankA")
    m.point(173, G, "Jar", name="JarFarBankB")
    m.point(177, G, "Checkpoint", layer="Objects")

    # The secret: a jar on a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(182, G, 185, G + 2.6)
    m.rect(188, G + 5.6, 193, G + 6.2)
    coins(m, [(186.5, G + 4.2), (187.2, G + 4.8), (186.0, G + 4.8), (186.6, G + 5.4)])
    m.point(191.5, G + 6.2, "Jar", name="ScrollJar", **{"CaiLo.loai": "Special", "CaiLo.spec": "Scroll"})
    m.point(189.5, G + 6.8, "DiamondLoose", layer="Pickups")

    # The last stretch to the finish gate.
    coins(m, line(198, 214, G + 0.6))
    m.point(222, G, "Finish", layer="Objects")
    m.rect(238, 0, 244, 12)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Truc11, a mix of spear guards, riflemen and bear traps: a guard behind a
bear trap, a rifleman behind low cover with jaws in front of it, a high road
over a guard with a second rifleman on it (the second scroll), a guard and a
rifleman walking together between bear traps, and a last rifleman over a
field of jaws. The third scroll lies on a ledge above the usual line of sight,
shown by a cluster of coins. Three checkpoints, the torii gate at the end."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc11.tmj")


def build():
    m = Map(335, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge

    # The start: a bear trap to hop, then a spear guard to bring down from afar.
    m.rect(-14, 0, 60, G)
    m.point(17, G, "BearTrap")
    coins(m, arc(14, 20, G + 0.8, 1.8, 4))
    coins(m, line(7, 11, G + 0.6))
    soldier(m, "LinhGacKG", 30, patrol=(27, 33), pursuit=(22, 37), name="FirstGuard")
    m.point(39, G, "Jar", name="FirstJar")
    m.point(45, G, "BearTrap")
    coins(m, arc(42, 48, G + 0.8, 1.8, 4))
    m.point(51, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(56, G, "Checkpoint", layer="Objects")

    # Over a stake pit to a rifleman behind low cover, jaws between them.
    pit(m, 60, 65)
    coins(m, arc(59, 66, G + 0.8, 2.2, 5))
    m.rect(65, 0, 142, G)
    m.rect(70, G, 71.2, G + 1.3)            # the cover: a crouching wall
    m.point(80, G, "BearTrap")
    coins(m, arc(77, 83, G + 0.8, 1.8, 4))
    soldier(m, "LinhGacSung", 92, patrol=(89, 95), pursuit=(76, 99), name="CoverRifleman")
    m.point(87, G, "Jar", name="CoverJar", **{"CaiLo.tienTo": True})

    # A high road over a guard, a second rifleman on it: the second scroll at its end.
    m.rect(102, G, 105, G + 2.4)
    m.rect(107, G + 4.4, 129, G + 5.0)
    coins(m, arc(103.5, 108, G + 2.8, 2.6, 4))
    soldier(m, "LinhGacSung", 123, patrol=(122, 127), pursuit=(108, 129), y=G + 5.0, name="RoadRifleman")
    soldier(m, "LinhGacKG", 116, patrol=(112, 120), pursuit=(107, 124), name="GuardUnderRoad")
    coins(m, line(110, 116, G + 5.6))
    m.point(127.5, G + 5.8, "Scroll", layer="Pickups")
    m.point(136, G, "Checkpoint", layer="Objects")

    # A guard and a rifleman walking together between bear traps.
    pit(m, 142, 148)
    coins(m, arc(141, 149, G + 0.8, 2.4, 5))
    m.rect(148, 0, 236, G)
    m.point(152, G, "BearTrap")
    coins(m, arc(149.5, 155, G + 0.8, 1.8, 4))
    soldier(m, "LinhGacKG", 166, patrol=(163, 169), pursuit=(156, 172), name="PairGuard")
    soldier(m, "LinhGacSung", 181, patrol=(178, 184), pursuit=(168, 188), name="PairRifleman")
    m.point(172, G, "BearTrap")
    coins(m, arc(169.5, 175, G + 0.8, 1.8, 4))
    m.point(190, G, "Barrel", name="PairBarrel")
    m.point(194, G + 0.8, "MoneyBag", layer="Pickups")
    m.point(200, G, "Checkpoint", layer="Objects")

    # A field of jaws under a rifleman's eye: hop from gap to gap.
    for x in (208, 212, 216):
        m.point(x, G, "BearTrap")
    coins(m, arc(206, 210, G + 0.8, 1.6, 3) + arc(210, 214, G + 0.8, 1.6, 3)[1:] + arc(214, 218, G + 0.8, 1.6, 3)[1:])
    soldier(m, "LinhGacSung", 233, patrol=(231, 235), pursuit=(221, 236), name="FieldRifleman")

    # The secret: a step, then a ledge above the usual line of sight with a scroll on it.
    pit(m, 236, 242)
    coins(m, arc(235, 243, G + 0.8, 2.4, 5))
    m.rect(242, 0, 335, G)
    m.rect(251, G, 255, G + 2.4)
    m.rect(258, G + 5.6, 263, G + 6.2)
    coins(m, [(256.5, G + 4.2), (257.2, G + 4.8), (256.0, G + 4.8), (256.6, G + 5.4)])
    m.point(261.5, G + 6.8, "Scroll", layer="Pickups")
    m.point(268, G, "Checkpoint", layer="Objects")

    # The last guard behind a bear trap, then the gate.
    m.point(276, G, "BearTrap")
    coins(m, arc(273, 279, G + 0.8, 1.8, 4))
    soldier(m, "LinhGacKG", 292, patrol=(289, 295), pursuit=(282, 299), name="LastGuard")
    m.point(300, G, "Jar", name="LastJar")
    coins(m, line(304, 312, G + 0.6))
    m.point(318, G, "Gate", layer="Objects")
    m.rect(329, 0, 335, 12)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for p in (("Lantern", 3), ("Bamboo", 36.5), ("Rock", 74), ("Banner", 97), ("Shrine", 120),
              ("Lantern", 131), ("Fence", 158.5), ("Bamboo", 185), ("Banner", 196.5),
              ("Bamboo", 228), ("Banner", 249.5), ("Lantern", 270.5), ("Bamboo", 296),
              ("Lantern", 314), ("Lantern", 322)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

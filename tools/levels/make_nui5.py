#!/usr/bin/env python3
"""Nui5, the silent swordsmen who see through the disguise. A shield charm, a
charger's patrol passed in disguise as before and right behind it the first silent
swordsman, who sees the disguised ninja but whose cut only strikes sparks off the
shield; a swordsman sharing a
patrol with a charger (bring the swordsman down, then pass the charger in
disguise); a high road with a swordsman on it (the second scroll); a swordsman
by a flame jet; a ledge above the usual line of sight (the third scroll); and two
swordsmen with a charger and a beam before the portal."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, flame, beam  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui5.tmj")


def build():
    m = Map(380, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)

    # The start: a shield charm on a rock, a charger's patrol passed in disguise as in the
    # bamboo grove, and right behind it the first silent swordsman: he sees through the
    # disguise, and his cut strikes sparks off the shield.
    m.rect(-14, 0, 150, G)
    coins(m, line(4, 12, G + 0.6))
    m.rect(18, G, 22, G + 1.6)
    m.point(20, G + 2.4, "ShieldCharm", layer="Pickups")
    coins(m, arc(15, 25, G + 1.2, 2.4, 5))
    soldier(m, "LinhGacKK", 37, patrol=(34, 40), pursuit=(30, 44), name="FirstCharger")
    soldier(m, "LinhDash", 54, patrol=(49, 58), pursuit=(44, 62), name="FirstSilent")
    m.point(78, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(84, G, "Checkpoint", layer="Objects")

    # A silent swordsman and a charger on one patrol: the swordsman first, then the disguise.
    soldier(m, "LinhDash", 104, patrol=(100, 110), pursuit=(95, 116), name="PairSilent")
    soldier(m, "LinhGacKK", 108, patrol=(102, 112), pursuit=(98, 116), name="PairCharger")
    m.point(120, G, "Jar", name="PairJar", **{"CaiLo.tienTo": True})

    # A chasm with a high road over it, a silent swordsman walking the road: the second scroll.
    m.rect(128, G, 131, G + 2.2)
    m.rect(133, G + 4.2, 156, G + 4.8)
    soldier(m, "LinhDash", 148, patrol=(144, 152), pursuit=(136, 155.5), y=G + 4.8, name="RoadSilent")
    coins(m, arc(129.5, 134, G + 2.6, 2.2, 3) + line(135, 140, G + 5.4))
    m.point(154.5, G + 5.6, "Scroll", layer="Pickups")
    chasm(m, 150, 156)
    coins(m, arc(149, 157, G + 0.8, 2.2, 5))
    m.rect(156, 0, 380, G)
    m.point(164, G, "Checkpoint", layer="Objects")

    # A silent swordsman walking beside a flame jet.
    flame(m, 178, name="SilentFlame")
    soldier(m, "LinhDash", 186, patrol=(181, 191), pursuit=(179, 195), name="FlameSilent")
    m.point(192, G + 0.8, "DiamondLoose", layer="Pickups")

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(204, G, 207, G + 2.6)
    m.rect(210, G + 5.8, 216, G + 6.4)
    coins(m, [(208.5, G + 4.2), (209.2, G + 4.8), (208.0, G + 4.8), (208.6, G + 5.4)])
    m.point(213, G + 7.2, "Scroll", layer="Pickups")
    m.point(215, G + 7.0, "MoneyBagBig", layer="Pickups")
    m.point(226, G, "Checkpoint", layer="Objects")

    # The test: two silent swordsmen, a charger behind them, then a beam.
    soldier(m, "LinhDash", 246, patrol=(242, 250), pursuit=(236, 256), name="LastSilentA")
    soldier(m, "LinhDash", 252, patrol=(247, 256), pursuit=(236, 260), name="LastSilentB")
    soldier(m, "LinhGacKK", 272, patrol=(268, 276), pursuit=(265, 279), name="LastCharger")
    m.point(286, G, "Jar", name="LastJar")
    beam(m, 296, name="LastBeam")

    # The last stretch to the portal.
    coins(m, line(304, 316, G + 0.6))
    m.point(334, G, "GatePortal", layer="Objects")
    m.rect(356, 0, 380, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for p in (("Lantern", 2), ("Banner", 27), ("Pine", 45), ("Shrine", 66.5), ("Rock", 88),
              ("Pine", 126), ("Rock", 146.5), ("Banner", 167), ("Pine", 202), ("Shrine", 242),
              ("Rock", 263), ("Banner", 284), ("Pine", 300.5), ("Lantern", 330), ("Lantern", 338)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Nui1, the first mountain level: lightning beams. The first beam crackles on a
rock shelf over the ninja's head, where it cannot reach it; then beams
on open ground to pass between discharges, a spear guard, a high road over a
chasm with a beam across it (the second scroll), a swordsman walking between two
beams, a hatch in a rock with the third scroll behind it, and a beam over a
chasm before the last guard and the finish gate. Snow falls all the way."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, beam  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui1.tmj")


def build():
    m = Map(320, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)

    # The start, and the first beam: it fires on a rock shelf over the ninja's head.
    m.rect(-14, 0, 128, G)
    coins(m, line(8, 22, G + 0.6))
    m.rect(34, G + 2.6, 48, G + 3.2)
    beam(m, 41, y=G + 3.2, name="FirstBeam")
    coins(m, line(35, 47, G + 0.6))
    m.point(58, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    coins(m, line(52, 56, G + 0.6))
    m.point(64, G, "Checkpoint", layer="Objects")

    # Two beams on open ground: pass each between discharges.
    beam(m, 76, name="OpenBeamA")
    coins(m, line(80, 84, G + 0.6))
    beam(m, 90, name="OpenBeamB")

    # A spear guard, a jar with money behind him.
    soldier(m, "LinhGacKG", 106, patrol=(102, 110), pursuit=(97, 114), name="Guard")
    m.point(116, G, "Jar", name="GuardJar", **{"CaiLo.tienTo": True})

    # A high road over a chasm, a beam across it: the second scroll at its end.
    m.rect(120, G, 123, G + 2.4)
    m.rect(125, G + 4.0, 142, G + 4.6)
    beam(m, 132, y=G + 4.6, name="RoadBeam")
    coins(m, arc(121.5, 126, G + 2.8, 2.4, 4) + line(126, 128, G + 5.2))
    m.point(137, G + 5.4, "MoneyBag", layer="Pickups")
    m.point(140, G + 5.4, "Scroll", layer="Pickups")
    chasm(m, 128, 134)
    coins(m, arc(127, 135, G + 0.8, 2.2, 5))
    m.rect(134, 0, 241, G)
    m.point(148, G, "Checkpoint", layer="Objects")

    # A swordsman walking between two beams: bring him down from afar, then pass both.
    beam(m, 162, name="PairBeamA")
    soldier(m, "LinhCamKiem", 171, patrol=(167, 175), pursuit=(165.5, 177), name="Swordsman")
    beam(m, 181, name="PairBeamB")
    coins(m, line(168, 174, G + 0.6))

    # A rock with a hatch in its face: two shurikens open it, the third scroll is inside.
    m.rect(192, G + 1.9, 202, G + 3.0)
    m.rect(201.4, G, 202, G + 1.9)
    hatch = m.point(192.3, G + 0.95, "Hatch", name="RockHatch")
    hatch["rotation"] = 90
    coins(m, [(194.5, G + 0.6), (195.3, G + 1.1), (196.1, G + 0.6), (195.3, G + 0.3)])
    m.point(198, G + 0.8, "Scroll", layer="Pickups")
    m.point(200, G + 0.8, "MoneyBagBig", layer="Pickups")
    coins(m, arc(190, 204, G + 3.4, 1.6, 6))
    m.point(212, G, "Checkpoint", layer="Objects")

    # The test: a beam, then a beam across a chasm, then a guard.
    beam(m, 226, name="LastBeamA")
    chasm(m, 241, 245)
    beam(m, 243, name="ChasmBeam")
    m.rect(245, 0, 320, G)
    coins(m, arc(240, 246, G + 0.8, 1.8, 4))
    soldier(m, "LinhGacKG", 266, patrol=(262, 270), pursuit=(256, 274), name="LastGuard")
    m.point(276, G, "Jar", name="LastJar")

    # The last stretch to the finish gate.
    coins(m, line(282, 294, G + 0.6))
    m.point(302, G, "Finish", layer="Objects")
    m.rect(314, 0, 320, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 3), ("Pine", 32), ("Banner", 49.5), ("Pine", 72.5), ("Shrine", 92.5),
              ("Rock", 112), ("Lantern", 137.5), ("Rock", 151), ("Pine", 187), ("Banner", 223.5),
              ("Pine", 237.5), ("Fence", 261), ("Rock", 279.5), ("Lantern", 298),
              ("Lantern", 306)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

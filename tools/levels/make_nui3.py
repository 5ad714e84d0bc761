#!/usr/bin/env python3
"""Nui3, flame jets. The first single jet burns in a dip under a jump, short of
the ninja's path; then single jets on open ground (they all burn on one beat),
a twin jet, a single and a twin on different beats, a spear guard, a high road
with a twin jet on it (the second scroll), a bear trap in front of a jet,
sinking ground over a chasm into a jet and a swordsman between twin jets before
the finish. The third scroll is on a ledge behind the start."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, flame, twin_flame  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui3.tmj")


def build():
    m = Map(350, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)

    # Behind the start, a ledge above: the third scroll rewards looking back.
    m.rect(-11, G + 3.8, -5, G + 4.4)
    m.point(-8, G + 5.2, "Scroll", layer="Pickups")
    m.point(-6, G + 5.0, "MoneyBag", layer="Pickups")

    # The start, and the first jet: it burns in a dip under a jump.
    m.rect(-14, 0, 30, G)
    coins(m, line(8, 22, G + 0.6))
    m.rect(30, -2, 36, 0)
    flame(m, 33, y=0, name="DipFlame")
    m.rect(36, 0, 120, G)
    coins(m, arc(29, 37, G + 0.8, 2.2, 5))
    m.point(46, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(52, G, "Checkpoint", layer="Objects")

    # Two single jets on open ground, burning together: pass both while they rest.
    flame(m, 64, name="PairFlameA")
    flame(m, 68, name="PairFlameB")
    coins(m, line(72, 76, G + 0.6))

    # A twin jet, then a single and a twin on different beats.
    twin_flame(m, 84, name="FirstTwin")
    coins(m, line(88, 92, G + 0.6))
    flame(m, 98, name="MixFlame")
    twin_flame(m, 104, name="MixTwin")

    # A spear guard, a jar with money behind him.
    soldier(m, "LinhGacKG", 116, patrol=(112, 119), pursuit=(108, 119.5), name="Guard")

    # A chasm, and a high road over it with a twin jet on it: the second scroll at its end.
    chasm(m, 120, 125)
    coins(m, arc(119, 126, G + 0.8, 2.0, 4))
    m.rect(122, G + 4.2, 138, G + 4.8)
    twin_flame(m, 130, y=G + 4.8, name="RoadTwin")
    coins(m, arc(118, 123, G + 3.0, 3.0, 3) + line(124, 126, G + 5.4))
    m.point(134, G + 5.6, "MoneyBag", layer="Pickups")
    m.point(137, G + 5.6, "Scroll", layer="Pickups")
    m.rect(125, 0, 200, G)
    coins(m, arc(138, 142, G + 5.4, 0.6, 3))
    m.point(146, G, "Checkpoint", layer="Objects")

    # A bear trap in front of a jet: jump both while it rests.
    m.point(158, G, "BearTrap", name="JetBearTrap")
    flame(m, 161, name="TrapFlame")
    coins(m, arc(155, 164, G + 0.8, 2.4, 5))

    # Sinking ground over a chasm, a jet burning on the far side.
    chasm(m, 200, 212)
    for i, x in enumerate((201, 203, 205, 207, 209, 211)):
        end = m.point(x, -3, "Marker", name="Sunk%d" % i, layer="Markers")
        m.point(x, G, "SinkingGround", name="Sinking%d" % i, **{"DatTut.EndPos": Ref(end)})
    coins(m, line(201, 211, G + 0.8))
    m.rect(212, 0, 350, G)
    flame(m, 218, name="FarFlame")
    m.point(226, G, "Checkpoint", layer="Objects")

    # A swordsman walking between two twin jets: bring him down, then pass both.
    twin_flame(m, 240, name="GuardTwinA")
    soldier(m, "LinhCamKiem", 250, patrol=(245, 255), pursuit=(242.5, 257.5), name="Swordsman")
    m.point(250, G + 0.8, "DiamondLoose", layer="Pickups")
    twin_flame(m, 260, name="GuardTwinB")

    # The last test: three single jets and a twin, a jar between.
    flame(m, 276, name="LastFlameA")
    flame(m, 284, name="LastFlameB")
    m.point(290, G, "Jar", name="LastJar", **{"CaiLo.tienTo": True})
    twin_flame(m, 296, name="LastTwin")
    flame(m, 304, name="LastFlameC")

    # The last stretch to the finish gate.
    coins(m, line(310, 320, G + 0.6))
    m.point(330, G, "Finish", layer="Objects")
    m.rect(344, 0, 350, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 3), ("Pine", 42), ("Rock", 61.5), ("Banner", 81), ("Pine", 112),
              ("Shrine", 139.5), ("Rock", 166.5), ("Pine", 197.5), ("Banner", 221.5),
              ("Pine", 246), ("Fence", 266), ("Rock", 286.5), ("Banner", 306.5), ("Lantern", 326),
              ("Lantern", 334)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

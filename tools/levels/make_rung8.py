#!/usr/bin/env python3
"""Rung8, the bomb throwers: the first lobs grenades, slow enough to step back
from, and its blast breaks the jar beside where the ninja stood; then he is
brought down from beyond his reach. A thrower on a ledge over the path bombs the
ninja running beneath, breaking the jars he jumped. A high road over spouts (the
second scroll). On a plateau a grenade thrower watches a wooden hatch in the
ground: let his grenade open it, bring him down, and drop into the chamber for
the third scroll. Last, a bomb thrower to strike from afar and a grenade thrower
on a ledge over a stake pit to run beneath, then an insect and the finish gate.
Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, prop  # noqa: E402
from forestkit import insect, spout, thrower  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung8.tmj")


def build():
    m = Map(350, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The first thrower lobs grenades at a ninja within his reach: step in, step
    # back, and the blast breaks the jar; then bring him down from beyond it.
    m.rect(-14, 0, 60, G)
    prop(m, "Lantern", -2)
    prop(m, "Rock", 12)
    coins(m, line(4, 22, G + 0.6))
    thrower(m, 50, "GrenadeThrower", 10, bomb="LuuDan")
    m.point(42.5, G, "Jar", name="GrenadeJar", **{"CaiLo.tienTo": True})
    coins(m, line(28, 36, G + 0.6))

    # A stake pit, the first scroll on the path.
    pit(m, 60, 64)
    coins(m, arc(59, 65, G + 0.8, 1.8, 5))
    m.rect(64, 0, 266, G)
    m.point(70, G + 0.8, "Scroll", layer="Pickups")
    prop(m, "Shrine", 75)
    m.point(82, G, "Checkpoint", layer="Objects")

    # A thrower on a ledge over the path bombs the ninja running beneath: jump the
    # jars and keep running, the bombs break them behind. A money bag up on his ledge.
    m.rect(104, G + 3.4, 118, G + 4.0)
    thrower(m, 112, "LedgeThrower", 20, y=G + 4.0)
    m.point(116, G + 4.7, "MoneyBag", layer="Pickups")
    m.point(97, G, "Jar", name="LedgeJarA")
    m.point(101, G, "Jar", name="LedgeJarB")
    coins(m, line(86, 92, G + 0.6) + arc(93, 104, G + 0.9, 2.4, 6) + line(106, 120, G + 0.6))
    prop(m, "Fence", 126)

    # The high road over three spouts: the second scroll and a money bag.
    m.rect(138, G, 141, G + 2.4)
    m.rect(144, G + 4.4, 162, G + 5.0)
    coins(m, arc(139.5, 145, G + 2.8, 2.6, 4) + line(147, 157, G + 5.6))
    m.point(160, G + 5.8, "Scroll", layer="Pickups")
    m.point(153, G + 5.7, "MoneyBag", layer="Pickups")
    for i, x in enumerate((147, 152, 157)):
        spout(m, x, "RoadSpout%d" % i, late=bool(i % 2))
    prop(m, "Mushrooms", 168)
    m.point(174, G, "Checkpoint", layer="Objects")

    # The plateau: a grenade thrower watches a wooden hatch in the ground. Stand on
    # it, step back from the grenade, bring him down, drop into the chamber.
    top = G + 2.2
    m.rect(184, G, 192.1, top)
    m.rect(193.9, G + 1.7, 200, top)
    m.rect(200, G, 226, top)
    hatch = m.point(193, top - 0.17, "Hatch", name="PlateauHatch", layer="Objects")
    hatch["rotation"] = 0
    m.point(197.5, G + 0.8, "Scroll", layer="Pickups")
    coins(m, line(194.5, 199, G + 0.6, step=1.5))
    coins(m, [(192.4, top + 0.6), (193.0, top + 1.2), (193.6, top + 0.6)])
    thrower(m, 203, "HatchThrower", 12, bomb="LuuDan", y=top)
    coins(m, line(212, 224, top + 0.6))
    prop(m, "Banner", 230)
    m.point(234, G, "Checkpoint", layer="Objects")

    # A bomb thrower to bring down from afar, then a grenade thrower on a ledge over
    # a stake pit: run beneath him, his grenades land behind.
    thrower(m, 262, "FieldThrower", 14)
    pit(m, 266, 270)
    m.rect(270, 0, 344, G)
    m.rect(274, G + 3.4, 284, G + 4.0)
    thrower(m, 280, "PitThrower", 18, bomb="LuuDan", y=G + 4.0)
    coins(m, arc(265, 271, G + 0.8, 1.8, 5))
    m.point(283, G + 4.7, "DiamondLoose", layer="Pickups")
    coins(m, line(288, 300, G + 0.6))
    prop(m, "Fence", 304)

    # An armoured insect to stomp before the gate.
    insect(m, 318, G + 0.8, "LastInsect")
    prop(m, "Lantern", 332)
    prop(m, "Lantern", 341)
    m.point(336, G, "Finish", layer="Objects")
    m.rect(344, 0, 350, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

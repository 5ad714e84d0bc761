#!/usr/bin/env python3
"""Rung9, the dragons: a jade dragon flies in low over open ground carrying a
health drop, and one shuriken makes it let go; a second flies higher, brought
down with a jumping throw; a third crosses a stake pit, to be struck only once it
is over the near side or its drop falls into the stakes. Between them spouts, a
bomb thrower on a ledge, a high road over spouts (the second scroll) and a
spearman; the third scroll is on a ledge above the usual line of sight. Three
checkpoints, the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402
from forestkit import bee, spout, sinking, thrower, dragon  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung9.tmj")


def build():
    m = Map(355, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The first dragon flies in low over open ground: one shuriken, and its health
    # drop falls where it was struck.
    m.rect(-14, 0, 50, G)
    prop(m, "Lantern", -2)
    coins(m, line(4, 20, G + 0.6))
    dragon(m, 42, G + 1.5, 12, "LowDragon")
    prop(m, "Shrine", 30)

    # A stake pit, the first scroll on the path, two spouts taking turns.
    pit(m, 50, 54)
    coins(m, arc(49, 55, G + 0.8, 1.8, 5))
    m.rect(54, 0, 214, G)
    m.point(60, G + 0.8, "Scroll", layer="Pickups")
    spout(m, 72, "PairSpoutA")
    spout(m, 78, "PairSpoutB", late=True)
    coins(m, [(75, G + 0.6)])
    prop(m, "Fence", 84)
    m.point(90, G, "Checkpoint", layer="Objects")

    # The second dragon flies higher: jump and throw; coins show the jump.
    dragon(m, 128, G + 3.0, 98, "HighDragon")
    coins(m, line(98, 104, G + 0.6) + arc(106, 110, G + 0.8, 2.2, 4))
    prop(m, "Mushrooms", 116)

    # A bomb thrower on a ledge over the path: jump his jars, keep running.
    m.rect(142, G + 3.4, 156, G + 4.0)
    thrower(m, 150, "LedgeThrower", 20, y=G + 4.0)
    m.point(154, G + 4.7, "MoneyBag", layer="Pickups")
    m.point(135, G, "Jar", name="LedgeJarA")
    m.point(139, G, "Jar", name="LedgeJarB")
    coins(m, line(124, 130, G + 0.6) + arc(131, 142, G + 0.9, 2.4, 6) + line(144, 158, G + 0.6))

    # The high road over three spouts: the second scroll and a money bag.
    m.rect(172, G, 175, G + 2.4)
    m.rect(178, G + 4.4, 196, G + 5.0)
    coins(m, arc(173.5, 179, G + 2.8, 2.6, 4) + line(181, 191, G + 5.6))
    m.point(194, G + 5.8, "Scroll", layer="Pickups")
    m.point(187, G + 5.7, "MoneyBag", layer="Pickups")
    for i, x in enumerate((181, 186, 191)):
        spout(m, x, "RoadSpout%d" % i, late=bool(i % 2))
    m.point(202, G, "Checkpoint", layer="Objects")

    # The third dragon crosses a stake pit: strike it once it is over the near side.
    dragon(m, 236, G + 2.6, 204, "PitDragon")
    pit(m, 214, 228)
    sinking(m, 221, "PitStone")
    coins(m, arc(213, 220.5, G + 1.0, 2.8, 5) + arc(221.5, 230, G + 1.0, 2.8, 5))
    m.rect(228, 0, 349, G)
    prop(m, "Rock", 234)

    # A spearman struck from beyond his sight.
    soldier(m, "LinhGai", 252, patrol=(249, 255), pursuit=(245, 259), name="Spearman")
    m.point(258, G, "Jar", name="SpearmanJar", **{"CaiLo.tienTo": True})
    prop(m, "Banner", 262)
    m.point(266, G, "Checkpoint", layer="Objects")

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(280, G, 283, G + 2.6)
    m.rect(286, G + 5.6, 292, G + 6.2)
    coins(m, [(284.5, G + 4.2), (285.2, G + 4.8), (284.0, G + 4.8), (284.6, G + 5.4)])
    m.point(290, G + 7.0, "Scroll", layer="Pickups")
    m.point(288, G + 6.9, "DiamondLoose", layer="Pickups")

    # Canopy bees over the last stretch: run for the gate.
    bee(m, 316, G + 6.0, "LastBeeA")
    bee(m, 320, G + 6.6, "LastBeeB")
    coins(m, line(306, 330, G + 0.6))
    prop(m, "Lantern", 336)
    prop(m, "Lantern", 346)
    m.point(341, G, "Finish", layer="Objects")
    m.rect(349, 0, 355, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

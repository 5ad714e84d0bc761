#!/usr/bin/env python3
"""Rung3, the archers: the first one on a ledge over the path, whose line the
ninja runs through before the arrow comes; then archers on the ground whose
line at chest height is jumped as the bow is drawn, a high road over two spouts
(the second scroll), an archer with an armoured insect coming in, and at the end
two archers, one line to jump and one above it to stay under. No shield or dash
saves the ninja from an arrow. The third scroll is on a ledge above the usual
line of sight. Three checkpoints, the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, prop  # noqa: E402
from forestkit import archer, insect, spout  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung3.tmj")


def build():
    m = Map(300, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    m.rect(-14, 0, 72, G)
    coins(m, line(6, 16, G + 0.6))

    # The first archer, on a ledge over the path: its line meets the ground ahead;
    # running through it, the ninja is under the ledge before the arrow flies.
    m.rect(45, G + 3.0, 49, G + 3.6)
    archer(m, 47.5, "LedgeArcher", y=G + 3.6, reach=15.0, sight=(14.0, -4.6))
    coins(m, line(26, 44, G + 0.6))
    m.point(56, G + 0.8, "Scroll", layer="Pickups")
    m.point(62, G, "Checkpoint", layer="Objects")

    # An archer on the ground: its chest-high line is jumped as the bow is drawn,
    # then a shuriken brings it down.
    archer(m, 92, "GroundArcher", reach=14.0)
    coins(m, arc(80, 86, G + 1.2, 2.4, 5))
    pit(m, 72, 76)
    coins(m, arc(71, 77, G + 0.8, 1.8, 5))
    m.rect(76, 0, 160, G)
    m.point(94, G + 0.9, "MoneyBag", layer="Pickups")

    # A high road over two spouts: the second scroll.
    m.rect(107, G, 110, G + 2.4)
    m.rect(113, G + 4.4, 127, G + 5.0)
    coins(m, arc(108.5, 114, G + 2.8, 2.6, 4) + line(116, 124, G + 5.6))
    m.point(126, G + 5.8, "Scroll", layer="Pickups")
    spout(m, 117, "RoadSpoutA")
    spout(m, 123, "RoadSpoutB", late=True)
    m.point(132, G, "Checkpoint", layer="Objects")

    # An archer with an armoured insect coming in: jump the line onto the insect.
    archer(m, 158, "InsectArcher", reach=14.0)
    insect(m, 150, G + 2.0, "ArcherInsect")
    pit(m, 160, 164)
    coins(m, arc(159, 165, G + 0.8, 1.8, 5))
    m.rect(164, 0, 294, G)

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(176, G, 179, G + 2.6)
    m.rect(182, G + 5.6, 188, G + 6.2)
    coins(m, [(180.5, G + 4.2), (181.2, G + 4.8), (180.0, G + 4.8), (180.6, G + 5.4)])
    m.point(186, G + 7.0, "Scroll", layer="Pickups")
    m.point(184, G + 6.9, "DiamondLoose", layer="Pickups")
    m.point(198, G, "Checkpoint", layer="Objects")

    # Two archers: the near one's line at chest height, the far one on a rock with
    # its line above a jump's height at the near one. Jump the low line, stay under
    # the high one, bring both down.
    archer(m, 224, "LowArcher", reach=14.0)
    m.rect(232, G, 235, G + 1.6)
    archer(m, 233.5, "RockArcher", y=G + 1.6, reach=16.0)
    coins(m, arc(212, 218, G + 1.2, 2.4, 5))
    m.point(238, G + 0.9, "MoneyBagBig", layer="Pickups")
    spout(m, 250, "LastSpout")
    coins(m, line(256, 272, G + 0.6))
    m.point(282, G, "Finish", layer="Objects")
    m.rect(294, 0, 300, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for name, x in (("Lantern", 3), ("Mushrooms", 21), ("Fence", 36), ("Rock", 66), ("Banner", 99),
                    ("Mushrooms", 136), ("Shrine", 143), ("Rock", 170), ("Fence", 206), ("Mushrooms", 244),
                    ("Banner", 262), ("Lantern", 278), ("Lantern", 286)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

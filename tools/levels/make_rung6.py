#!/usr/bin/env python3
"""Rung6, the hatches: a wooden hatch closing the way on, with nothing else near,
so two shurikens open it and a money bag waits behind; a stake pit and the first
scroll; a block the path climbs over with a hatch in its face and a tunnel of coins
behind; two spouts taking turns. Then sinking ground across a wide stake pit, a
high road over three spouts (the second scroll), an armoured insect, and a block
whose hatch faces back the way the ninja came, a cluster of coins before it: the
third scroll is in the chamber behind. A swordsman between two spouts, bees in the
canopy over the last stretch, the finish gate. Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402
from forestkit import bee, insect, spout, sinking, hatch  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung6.tmj")


def build():
    m = Map(330, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The start, then a wall to the canopy with a hatch at its foot: two shurikens
    # open it, and a money bag waits behind.
    m.rect(-14, 0, 46, G)
    prop(m, "Lantern", -2)
    prop(m, "Rock", 9)
    coins(m, line(4, 16, G + 0.6))
    m.rect(27.7, G + 1.9, 28.3, 16)
    hatch(m, 28, "FirstHatch")
    m.point(31, G + 0.7, "MoneyBag", layer="Pickups")
    coins(m, line(33, 41, G + 0.6))

    # A stake pit, the first scroll on the path.
    pit(m, 46, 50)
    coins(m, arc(45, 51, G + 0.8, 1.8, 5))
    m.rect(50, 0, 128, G)
    m.point(58, G + 0.8, "Scroll", layer="Pickups")
    prop(m, "Shrine", 64)

    # A block the path climbs over, a hatch in its face: behind it a tunnel of coins
    # and a diamond right through the block.
    m.rect(74, G + 1.9, 86, G + 2.4)
    m.rect(73.8, G + 1.9, 74.2, G + 2.4)
    hatch(m, 74, "TunnelHatch")
    coins(m, line(76, 84, G + 0.6))
    m.point(80, G + 1.0, "DiamondLoose", layer="Pickups")
    coins(m, line(75, 85, G + 3.0))

    # Two spouts taking turns: pass the first as it stops, wait between them.
    spout(m, 96, "PairSpoutA")
    spout(m, 102, "PairSpoutB", late=True)
    coins(m, [(99, G + 0.6)])
    prop(m, "Fence", 108)
    m.point(116, G, "Checkpoint", layer="Objects")

    # Sinking ground across a wide stake pit: one stone to hop from, keep moving.
    pit(m, 128, 144)
    sinking(m, 137, "PitStone")
    coins(m, arc(127, 136.5, G + 1.0, 2.8, 5) + arc(137.5, 146, G + 1.0, 2.8, 5))
    m.rect(144, 0, 240, G)
    prop(m, "Mushrooms", 150)

    # The high road over three spouts: the second scroll and a money bag.
    m.rect(154, G, 157, G + 2.4)
    m.rect(160, G + 4.4, 176, G + 5.0)
    coins(m, arc(155.5, 161, G + 2.8, 2.6, 4) + line(163, 173, G + 5.6))
    m.point(175, G + 5.8, "Scroll", layer="Pickups")
    m.point(169, G + 5.7, "MoneyBag", layer="Pickups")
    for i, x in enumerate((163, 168, 173)):
        spout(m, x, "RoadSpout%d" % i, late=bool(i % 2))

    # An armoured insect to stomp on the run.
    insect(m, 194, G + 0.8, "RoadInsect")
    prop(m, "Banner", 196)
    m.point(201, G, "Checkpoint", layer="Objects")

    # The secret: a block whose hatch faces back the way the ninja came; coins
    # cluster before it. Over the block, turn round: the third scroll is inside.
    m.rect(208, G, 212, G + 4.0)
    m.rect(212, G + 1.9, 216, G + 4.0)
    hatch(m, 215.83, "SecretHatch")
    m.point(213.6, G + 0.8, "Scroll", layer="Pickups")
    coins(m, [(217.4, G + 0.6), (218.2, G + 0.6), (217.8, G + 1.3), (218.6, G + 1.3)])
    coins(m, arc(204, 214, G + 4.4, 2.2, 6))
    prop(m, "Rock", 226)

    # A swordsman between two spouts, brought down from afar.
    spout(m, 232, "SwordSpoutA", late=True)
    m.rect(240, 0, 324, G)
    soldier(m, "LinhCamKiem", 252, patrol=(248, 256), pursuit=(244, 260), name="Swordsman")
    m.point(258, G, "Jar", name="SwordsmanJar")
    spout(m, 266, "SwordSpoutB")
    coins(m, line(270, 278, G + 0.6))
    prop(m, "Fence", 282)
    m.point(286, G, "Checkpoint", layer="Objects")

    # Bees in the canopy over the last stretch: run for the gate.
    bee(m, 296, G + 6.0, "LastBeeA")
    bee(m, 300, G + 6.6, "LastBeeB")
    coins(m, line(292, 306, G + 0.6))
    prop(m, "Lantern", 314)
    prop(m, "Lantern", 322.5)
    m.point(318, G, "Finish", layer="Objects")
    m.rect(324, 0, 330, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

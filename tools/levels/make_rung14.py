#!/usr/bin/env python3
"""Rung14, the densest of the mixes: a walker and a spout at the start, an archer
on a ledge over the path, two sinking stones over a wide pit under canopy bees, a
high road over a spearman and three spouts (the second scroll), an armoured
insect, a long ferry over two pillars, the dragon, a hatch closing the way, a
ledge above the usual line of sight (the third scroll), an archer, a spearman
across a stake pit, and two walkers before a bomb thrower by the torii gate.
Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, prop  # noqa: E402
from forestkit import bee, insect, spout, ferry, pillar, archer, sinking  # noqa: E402
from forestmix import hatch, spearman, bomber, walker, dragon, high_road, high_ledge  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung14.tmj")


def build():
    m = Map(410, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The start, a walker on the first flat, a stake pit and a spout past it.
    m.rect(-14, 0, 36, G)
    prop(m, "Lantern", -3)
    coins(m, line(4, 10, G + 0.6))
    walker(m, 20, 14, "FirstWalker")
    coins(m, arc(12, 22, G + 1.2, 2.4, 6))
    pit(m, 36, 40)
    coins(m, arc(35, 41, G + 0.8, 1.8, 5))
    m.rect(40, 0, 78, G)
    spout(m, 46, "FirstSpout", late=True)

    # An archer on a ledge over the path: run under the ledge before its arrow comes.
    m.rect(58, G + 3.0, 62, G + 3.6)
    archer(m, 60.5, "LedgeArcher", y=G + 3.6, reach=15.0, sight=(14.0, -4.6))
    m.point(70, G + 0.8, "Scroll", layer="Pickups")
    prop(m, "Mushrooms", 74)

    # Two sinking stones over a wide stake pit, bees in the canopy over it: keep going.
    pit(m, 78, 98)
    sinking(m, 82, "PitStoneA")
    sinking(m, 92.5, "PitStoneB")
    bee(m, 86, G + 6.4, "CanopyBeeA")
    bee(m, 90, G + 7.0, "CanopyBeeB")
    coins(m, arc(72, 81.5, G + 1.0, 2.8, 5) + arc(82.5, 92, G + 1.0, 2.8, 5) + arc(93, 102.5, G + 1.0, 2.8, 5))
    m.rect(98, 0, 172, G)
    m.point(104, G, "Checkpoint", layer="Objects")

    # The high road over a spearman and three spouts: the second scroll.
    high_road(m, 118)
    spearman(m, 132, (128, 136), (125, 139), "RoadSpearman")
    for i, x in enumerate((127, 134, 139)):
        spout(m, x, "RoadSpout%d" % i, late=bool(i % 2))
    m.point(139, G + 5.8, "Scroll", layer="Pickups")
    m.point(133, G + 5.7, "MoneyBag", layer="Pickups")

    # An armoured insect below the road's end, then a long ferry over two pillars.
    insect(m, 158, G + 0.8, "RoadInsect")
    prop(m, "Fence", 148)
    pit(m, 172, 190)
    pillar(m, 177, "TwinPillarA")
    pillar(m, 184, "TwinPillarB")
    ferry(m, 173.5, 188.5, G, "LongFerry", speed=3.33)
    coins(m, line(175, 187, G + 0.7))
    m.rect(190, 0, 326, G)
    m.point(195, G, "Checkpoint", layer="Objects")

    # The dragon over the next flat: a jumping shuriken drops its health.
    dragon(m, 199, 232, "Dragon")
    prop(m, "Rock", 203)

    # A hatch closing the way on.
    coins(m, line(220, 230, G + 0.6))
    m.rect(245.7, G + 1.9, 246.3, 16)
    hatch(m, 246, "DoorHatch")
    m.point(249, G + 0.9, "MoneyBag", layer="Pickups")

    # The secret: a ledge above the usual line of sight.
    sx, sy = high_ledge(m, 262)
    m.point(sx, sy, "Scroll", layer="Pickups")
    m.point(sx - 2, sy - 0.1, "DiamondLoose", layer="Pickups")
    prop(m, "Banner", 281)
    m.point(286, G, "Checkpoint", layer="Objects")

    # An archer on the ground: a shuriken, then jump its line and its body.
    archer(m, 312, "FieldArcher", reach=14.0)
    coins(m, arc(300, 306, G + 1.2, 2.4, 5))

    # A spearman across a stake pit: his charge stops at its edge.
    prop(m, "Shrine", 320)
    pit(m, 326, 330)
    coins(m, arc(325, 331, G + 0.8, 1.8, 5))
    m.rect(330, 0, 404, G)
    spearman(m, 338, (334, 342), (331, 346), "PitSpearman")

    # Two walkers before a bomb thrower: jump each, stop out of reach, bring him down.
    walker(m, 352, 346, "BomberWalkerA")
    walker(m, 364, 358, "BomberWalkerB")
    bomber(m, 386, "Bomber", reach=10.0, bomb="Boom")
    m.point(389, G + 0.9, "DiamondLoose", layer="Pickups")
    coins(m, line(370, 382, G + 0.6))

    # The torii gate.
    m.point(396, G, "Gate", layer="Objects")
    prop(m, "Lantern", 392)
    prop(m, "Lantern", 401)
    m.rect(404, 0, 410, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

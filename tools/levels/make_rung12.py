#!/usr/bin/env python3
"""Rung12, denser: the dragon with its health drop over the first flat, two walkers
past a stake pit, two spouts taking turns, two sinking stones over a wide pit, a
high road over a spearman and a walker (the second scroll), an armoured insect, a
long ferry over two pillars, a bee met head on, a ledge above the usual line of
sight (the third scroll), a spearman across a stake pit, a bomb thrower with a
walker before him and canopy bees before the portal torii. Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, prop  # noqa: E402
from forestkit import bee, insect, spout, ferry, pillar, sinking  # noqa: E402
from forestmix import spearman, bomber, walker, dragon, high_road, high_ledge  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung12.tmj")


def build():
    m = Map(386, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The start; the dragon flies in over the first flat: a jumping shuriken drops
    # its health.
    m.rect(-14, 0, 36, G)
    prop(m, "Lantern", -3)
    coins(m, line(4, 12, G + 0.6))
    dragon(m, 12, 44, "Dragon")
    prop(m, "Mushrooms", 26)

    # A stake pit, then two walkers on one flat: jump each.
    pit(m, 36, 40)
    coins(m, arc(35, 41, G + 0.8, 1.8, 5))
    m.rect(40, 0, 108, G)
    walker(m, 50, 57, "WalkerA")
    walker(m, 64, 71, "WalkerB")
    m.point(78, G + 0.8, "Scroll", layer="Pickups")
    prop(m, "Rock", 82)

    # Two spouts taking turns.
    spout(m, 90, "PairSpoutA")
    spout(m, 96, "PairSpoutB", late=True)
    coins(m, [(93, G + 0.6)])
    m.point(102, G, "Checkpoint", layer="Objects")

    # Two sinking stones over a wide stake pit: hop, hop, off.
    pit(m, 108, 128)
    sinking(m, 112, "PitStoneA")
    sinking(m, 122.5, "PitStoneB")
    coins(m, arc(102, 111.5, G + 1.0, 2.8, 5) + arc(112.5, 122, G + 1.0, 2.8, 5) + arc(123, 132.5, G + 1.0, 2.8, 5))
    m.rect(128, 0, 192, G)

    # The high road over a spearman and a walker: the second scroll.
    high_road(m, 138)
    spearman(m, 152, (148, 156), (145, 159), "RoadSpearman")
    walker(m, 142.5, 147, "RoadWalker")
    m.point(159, G + 5.8, "Scroll", layer="Pickups")
    m.point(153, G + 5.7, "MoneyBag", layer="Pickups")

    # An armoured insect below the road's end, then a long ferry over two pillars.
    insect(m, 178, G + 0.8, "RoadInsect")
    prop(m, "Mushrooms", 170)
    pit(m, 192, 210)
    pillar(m, 197, "TwinPillarA")
    pillar(m, 204, "TwinPillarB")
    ferry(m, 193.5, 208.5, G, "LongFerry", speed=3.5)
    coins(m, line(195, 207, G + 0.7))
    m.rect(210, 0, 286, G)
    m.point(215, G, "Checkpoint", layer="Objects")
    prop(m, "Fence", 219)

    # A bee met head on: one shuriken, and wait for it to fall.
    bee(m, 235, G + 1.0, "HeadBee")
    coins(m, line(228, 240, G + 0.6))

    # The secret: a ledge above the usual line of sight.
    sx, sy = high_ledge(m, 250)
    m.point(sx, sy, "Scroll", layer="Pickups")
    m.point(sx - 2, sy - 0.1, "DiamondLoose", layer="Pickups")
    prop(m, "Banner", 268)
    m.point(274, G, "Checkpoint", layer="Objects")

    # A spearman across a stake pit: his charge stops at its edge.
    prop(m, "Shrine", 280)
    pit(m, 286, 290)
    coins(m, arc(285, 291, G + 0.8, 1.8, 5))
    m.rect(290, 0, 380, G)
    spearman(m, 298, (294, 302), (291, 306), "PitSpearman")

    # A walker before a bomb thrower: jump it, stop out of reach, bring him down.
    walker(m, 316, 310, "BomberWalker")
    bomber(m, 336, "Bomber", reach=10, bomb="Boom")
    m.point(339, G + 0.9, "MoneyBag", layer="Pickups")
    prop(m, "Rock", 343)

    # Canopy bees over the last run, then the portal torii.
    bee(m, 352, G + 6.0, "CanopyBeeA")
    bee(m, 356, G + 6.6, "CanopyBeeB")
    coins(m, line(346, 362, G + 0.6))
    prop(m, "Lantern", 364)
    m.point(370, G, "GatePortal", layer="Objects")
    prop(m, "Lantern", 376)
    m.rect(380, 0, 386, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Rung11, the first of the forest mixes: a spiny walker on the first flat, sinking
ground over a stake pit, an archer with two spouts past it, a high road over a
walker (the second scroll), an armoured insect, a pillar crossed on a ferry, a
spearman across a stake pit, a tunnel under a block closed by a hatch (the third
scroll inside), a bomb thrower and canopy bees before the shrine gate. Three
checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, prop  # noqa: E402
from forestkit import bee, insect, spout, ferry, pillar, archer, sinking  # noqa: E402
from forestmix import hatch, spearman, bomber, walker, high_road  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung11.tmj")


def build():
    m = Map(370, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The start, then a spiny walker on the first flat: jump it.
    m.rect(-14, 0, 40, G)
    prop(m, "Lantern", -3)
    prop(m, "Mushrooms", 8)
    coins(m, line(4, 14, G + 0.6))
    walker(m, 22, 30, "FirstWalker")
    coins(m, arc(20, 30, G + 1.2, 2.4, 6))

    # Sinking ground over a stake pit: hop on and straight off.
    pit(m, 40, 52)
    sinking(m, 46, "PoolStone")
    coins(m, arc(39, 45.5, G + 1.0, 2.6, 5) + arc(46.5, 53, G + 1.0, 2.6, 5))
    m.rect(52, 0, 120, G)
    m.point(60, G + 0.8, "Scroll", layer="Pickups")
    prop(m, "Rock", 66)
    prop(m, "Shrine", 94)

    # An archer on the ground, then two spouts taking turns.
    archer(m, 86, "FieldArcher", reach=14.0)
    coins(m, arc(74, 80, G + 1.2, 2.4, 5))
    m.point(88, G + 0.9, "MoneyBag", layer="Pickups")
    spout(m, 100, "PairSpoutA")
    spout(m, 106, "PairSpoutB", late=True)
    coins(m, [(103, G + 0.6)])
    m.point(113, G, "Checkpoint", layer="Objects")
    prop(m, "Fence", 116)

    # A stake pit, then the high road over a walker: the second scroll.
    pit(m, 120, 124)
    coins(m, arc(119, 125, G + 0.8, 1.8, 5))
    m.rect(124, 0, 186, G)
    high_road(m, 132)
    walker(m, 141, 151, "RoadWalker")
    m.point(153, G + 5.8, "Scroll", layer="Pickups")
    m.point(147, G + 5.7, "MoneyBag", layer="Pickups")

    # An armoured insect to stomp on the run, then a pillar crossed on a ferry.
    insect(m, 172, G + 0.8, "RoadInsect")
    prop(m, "Mushrooms", 164)
    pit(m, 186, 200)
    pillar(m, 193, "FerryPillar")
    ferry(m, 187.5, 198.5, G, "PillarFerry")
    coins(m, line(188, 198, G + 0.7))
    m.rect(200, 0, 214, G)
    m.point(205, G, "Checkpoint", layer="Objects")

    # A spearman across a stake pit: his charge stops at its edge.
    pit(m, 214, 218)
    coins(m, arc(213, 219, G + 0.8, 1.8, 5))
    m.rect(218, 0, 330, G)
    spearman(m, 226, (222, 230), (219, 234), "PitSpearman")
    prop(m, "Banner", 240)

    # The secret: a block over the path, a hatch in its face; in the tunnel behind
    # it coins lead to the third scroll.
    m.rect(250, G + 1.9, 262, G + 2.4)
    hatch(m, 250, "TunnelHatch")
    coins(m, line(252, 260, G + 0.6))
    m.point(256, G + 0.8, "Scroll", layer="Pickups")
    coins(m, line(251, 261, G + 3.0))
    prop(m, "Fence", 267)
    m.point(272, G, "Checkpoint", layer="Objects")

    # A bomb thrower brought down from afar, then canopy bees over the run.
    bomber(m, 296, "Bomber", reach=10.0, bomb="LuuDan")
    m.point(299, G + 0.9, "DiamondLoose", layer="Pickups")
    prop(m, "Rock", 303)
    bee(m, 312, G + 6.0, "CanopyBeeA")
    bee(m, 316, G + 6.6, "CanopyBeeB")
    coins(m, line(306, 324, G + 0.6))

    # A stake pit and the shrine gate.
    pit(m, 330, 334)
    coins(m, arc(329, 335, G + 0.8, 1.8, 5))
    m.rect(334, 0, 364, G)
    coins(m, line(338, 346, G + 0.6))
    prop(m, "Mushrooms", 341)
    prop(m, "Lantern", 350)
    m.point(356, G, "Gate1", layer="Objects")
    prop(m, "Lantern", 360)
    m.rect(364, 0, 370, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Rung13, denser again: a hatch in the wall behind the start (the third scroll in
the chamber behind), a walker, an archer on a ledge over the path, two spouts
taking turns, two sinking stones over a wide pit, a high road over three spouts
and a walker (the second scroll), an armoured insect, a ferry over a pillar with a
bee past it, a hatch closing the way on, an archer on the ground, a spearman
across a stake pit, a bomb thrower behind a walker and canopy bees before the
finish gate. Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, prop  # noqa: E402
from forestkit import bee, insect, spout, ferry, pillar, archer, sinking  # noqa: E402
from forestmix import hatch, spearman, bomber, walker, high_road  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung13.tmj")


def build():
    m = Map(390, 16, viewLeft=-22.0)
    m.point(-5, G, "NinjaStart")
    m.rect(-22, 0, -20, 16)                 # the world's left edge

    # The wall behind the start: a hatch at its foot, coins before it, the third
    # scroll in the chamber behind.
    m.rect(-20, G + 1.9, -10, 16)
    hatch(m, -10.17, "StartHatch")
    m.point(-16, G + 0.8, "Scroll", layer="Pickups")
    coins(m, line(-19, -12, G + 0.6, step=1.4))
    coins(m, [(-8.6, G + 0.6), (-7.8, G + 0.6), (-8.2, G + 1.3)])

    # A walker on the first flat, then an archer on a ledge over the path: run under
    # the ledge before its arrow comes.
    m.rect(-22, 0, 60, G)
    prop(m, "Lantern", 1)
    walker(m, 20, 14, "FirstWalker")
    coins(m, arc(12, 22, G + 1.2, 2.4, 6))
    m.rect(45, G + 3.0, 49, G + 3.6)
    archer(m, 47.5, "LedgeArcher", y=G + 3.6, reach=15.0, sight=(14.0, -4.6))
    coins(m, line(30, 44, G + 0.6))
    pit(m, 60, 64)
    coins(m, arc(59, 65, G + 0.8, 1.8, 5))
    m.rect(64, 0, 98, G)
    m.point(70, G + 0.8, "Scroll", layer="Pickups")
    prop(m, "Mushrooms", 74)

    # Two spouts taking turns.
    spout(m, 80, "PairSpoutA")
    spout(m, 86, "PairSpoutB", late=True)
    coins(m, [(83, G + 0.6)])
    m.point(92, G, "Checkpoint", layer="Objects")

    # Two sinking stones over a wide stake pit.
    pit(m, 98, 118)
    sinking(m, 102, "PitStoneA")
    sinking(m, 112.5, "PitStoneB")
    coins(m, arc(92, 101.5, G + 1.0, 2.8, 5) + arc(102.5, 112, G + 1.0, 2.8, 5) + arc(113, 122.5, G + 1.0, 2.8, 5))
    m.rect(118, 0, 182, G)

    # The high road over three spouts and a walker: the second scroll.
    high_road(m, 128)
    for i, x in enumerate((137, 142, 147)):
        spout(m, x, "RoadSpout%d" % i, late=bool(i % 2))
    walker(m, 151, 145, "RoadWalker")
    m.point(149, G + 5.8, "Scroll", layer="Pickups")
    m.point(143, G + 5.7, "MoneyBag", layer="Pickups")

    # An armoured insect below the road's end, then a ferry over a pillar.
    insect(m, 168, G + 0.8, "RoadInsect")
    prop(m, "Fence", 158)
    pit(m, 182, 196)
    pillar(m, 189, "FerryPillar")
    ferry(m, 183.5, 194.5, G, "PillarFerry")
    coins(m, line(184, 194, G + 0.7))
    m.rect(196, 0, 290, G)
    m.point(201, G, "Checkpoint", layer="Objects")

    # A bee met head on, then a hatch closing the way on.
    bee(m, 216, G + 1.0, "HeadBee")
    coins(m, line(206, 214, G + 0.6))
    m.rect(229.7, G + 1.9, 230.3, 16)
    hatch(m, 230, "DoorHatch")
    m.point(233, G + 0.9, "MoneyBag", layer="Pickups")
    prop(m, "Rock", 238)

    # An archer on the ground: a shuriken, then jump its line and its body.
    archer(m, 262, "FieldArcher", reach=14.0)
    coins(m, arc(250, 256, G + 1.2, 2.4, 5))
    prop(m, "Shrine", 270)
    m.point(276, G, "Checkpoint", layer="Objects")

    # A spearman across a stake pit: his charge stops at its edge.
    pit(m, 290, 294)
    coins(m, arc(289, 295, G + 0.8, 1.8, 5))
    m.rect(294, 0, 384, G)
    spearman(m, 302, (298, 306), (295, 310), "PitSpearman")

    # A walker before a bomb thrower: jump it, stop out of reach, bring him down.
    walker(m, 322, 316, "BomberWalker")
    bomber(m, 342, "Bomber", reach=10.0, bomb="LuuDan")
    m.point(345, G + 0.9, "DiamondLoose", layer="Pickups")
    prop(m, "Rock", 349)

    # Canopy bees over the last run, then the finish gate.
    bee(m, 358, G + 6.0, "CanopyBeeA")
    bee(m, 362, G + 6.6, "CanopyBeeB")
    coins(m, line(352, 368, G + 0.6))
    prop(m, "Lantern", 370)
    m.point(376, G, "Finish", layer="Objects")
    prop(m, "Mushrooms", 381)
    m.rect(384, 0, 390, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Truc10, the cages: a first cage hung over open ground with coins arcing over
its spot (step on the spot and the cage drops with a spearman inside), two in a
row to clear with a double jump, a shield charm whose glow breaks a cluster of
them, a high road over a corridor of cages walked by a spear guard, a sniper's
line over a cage spot, and a last stretch of cages, a bear trap, a spear guard
and a rifleman beyond a low wall. Three scrolls: one on the path, one on the
high road, one with a soul on a ledge over a wall-jump shaft between two walls
hung over the path, coins up the shaft marking it. Four checkpoints; the last
stretch has none, so the paid checkpoint is offered. The finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc10.tmj")


def cage(m, x, name):
    return m.point(x, G, "Cage", name=name, layer="Objects")


def build():
    m = Map(322, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge
    m.rect(-14, 0, 40, G)
    coins(m, line(2, 12, G + 0.6))

    # The first cage over open ground: the coins arc over its spot.
    cage(m, 24, "FirstCage")
    coins(m, arc(20, 28, G + 0.8, 2.2, 5))
    pit(m, 40, 44)
    coins(m, arc(39, 45, G + 0.8, 2.0, 4))
    m.rect(44, 0, 322, G)
    m.point(50, G, "Checkpoint", layer="Objects")

    # Two cages in a row, cleared with a double jump; then a shield charm and a cluster
    # too close to hop, which its glow breaks.
    cage(m, 58, "RowCageA")
    cage(m, 68, "RowCageB")
    coins(m, arc(55, 61, G + 0.8, 2.6, 4) + arc(65, 71, G + 0.8, 2.6, 4))
    m.point(77, G + 0.9, "ShieldCharm", layer="Pickups")
    for i, x in enumerate((82, 83.5, 85)):
        cage(m, x, "ClusterCage%d" % i)
    coins(m, line(81, 86, G + 0.6))
    m.point(90, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(95, G, "Checkpoint", layer="Objects")

    # A corridor of cages walked by a spear guard; the high road above it, off a step,
    # holds the second scroll and comes down past the guard's stretch.
    m.rect(100, G, 103, G + 2.4)
    m.rect(104.5, G + 4.4, 126, G + 5.0)
    coins(m, arc(97.5, 102, G + 2.8, 2.6, 3) + line(108, 122, G + 5.6))
    m.point(124, G + 5.7, "Scroll", layer="Pickups")
    m.point(115, G + 5.8, "DiamondLoose", layer="Pickups")
    for x in (107, 113, 119):
        cage(m, x, "CorridorCage%d" % x)
    soldier(m, "LinhGacKG", 116, patrol=(109, 117.5), pursuit=(104.5, 124.5), name="CorridorGuard")
    m.point(134, G, "Checkpoint", layer="Objects")

    # A sniper on a post watching the air over a cage spot: hop it and keep going, or
    # bring him down first.
    cage(m, 146, "SniperCage")
    coins(m, arc(143.5, 148.5, G + 0.8, 2.0, 3))
    m.rect(153, G, 155, G + 1.6)
    end = m.point(139, G + 2.8, "Marker", name="PostSniper_endPoint", layer="Markers")
    m.point(154, G + 1.6, "Sniper", name="PostSniper", layer="Enemies", **{"Sniper.endPoint": Ref(end)})

    # The secret: two walls hung over the path with a wall-jump shaft between them, up
    # to a ledge above the usual line of sight with a soul and the third scroll; the
    # coins up the shaft mark the way.
    m.rect(176, G + 2.0, 177, 9.4)          # left wall, the path beneath it
    m.rect(180.5, G + 2.0, 181.5, 8.2)      # right wall, the path beneath it too
    m.rect(181.5, 8.2, 187, 8.8)            # the ledge
    coins(m, [(178.8, 4.5), (178.8, 6.0), (178.8, 7.5)])
    m.point(183, 9.6, "SoulProp", name="NookSoul", layer="Pickups")
    m.point(185, 9.5, "Scroll", layer="Pickups")
    coins(m, [(182.5, 10.6), (183.5, 10.9), (184.5, 10.6)])
    m.point(196, G, "Checkpoint", layer="Objects")

    # The last stretch: cages, a bear trap, a spear guard, a rifleman beyond a low wall.
    cage(m, 206, "LastCageA")
    m.point(210, G, "BearTrap", name="LastTrap", layer="Objects")
    coins(m, arc(203.5, 212.5, G + 0.8, 2.6, 5))
    soldier(m, "LinhGacKG", 226, patrol=(222, 230), pursuit=(219, 233), name="LastGuard")
    cage(m, 236, "LastCageB")
    m.rect(242, G, 242.8, G + 1.2)
    soldier(m, "LinhGacSung", 260, patrol=(256, 264), pursuit=(238, 267), name="LastRifleman")
    cage(m, 270, "LastCageC")
    m.point(276, G, "MoneyBagBig", layer="Pickups")
    coins(m, line(280, 288, G + 0.6))
    m.point(298, G, "Finish", layer="Objects")
    m.rect(316, 0, 322, 12)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 0), ("Bamboo", 36), ("Banner", 53), ("Bamboo", 73.5), ("Shrine", 87.5),
              ("Rock", 110), ("Bamboo", 141), ("Banner", 162.5), ("Bamboo", 184), ("Fence", 217.5),
              ("Banner", 238), ("Bamboo", 256), ("Banner", 274), ("Lantern", 294),
              ("Lantern", 302)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Rung2, the armoured insects: red insects that only a stomp kills (the first one
low, with coins over it showing the way down onto it), then timed poison spouts:
one alone, then two taking turns, then spouts under a high road (the second
scroll), two more spouts with an insect past them, and a swordsman between two
spouts before the finish. The third scroll is on a ledge above the usual line
of sight. Three checkpoints, the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier  # noqa: E402
from forestkit import insect, spout  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung2.tmj")


def build():
    m = Map(290, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The start, then the first armoured insect, low: the coins show the way down onto it.
    m.rect(-14, 0, 60, G)
    coins(m, line(6, 16, G + 0.6))
    insect(m, 32, G + 0.8, "FirstInsect")
    coins(m, arc(24, 30, G + 1.0, 2.6, 5))

    # A single spout: wait while it sprays, pass while it rests.
    coins(m, line(38, 44, G + 0.6))
    spout(m, 50, "FirstSpout")
    coins(m, line(52, 58, G + 0.6))
    pit(m, 60, 64)
    coins(m, arc(59, 65, G + 0.8, 1.8, 5))
    m.rect(64, 0, 150, G)
    m.point(70, G + 0.8, "Scroll", layer="Pickups")

    # Two spouts taking turns: pass the first as it stops, wait between them.
    spout(m, 80, "PairSpoutA")
    spout(m, 86, "PairSpoutB", late=True)
    coins(m, [(83, G + 0.6)])

    # Two insects one after the other: stomp the first, ride the bounce onto the second.
    insect(m, 100, G + 1.4, "InsectPairA")
    insect(m, 106, G + 2.6, "InsectPairB")
    m.point(114, G, "Checkpoint", layer="Objects")

    # A high road over three spouts: the second scroll and a money bag.
    m.rect(118, G, 121, G + 2.4)
    m.rect(124, G + 4.4, 140, G + 5.0)
    coins(m, arc(119.5, 125, G + 2.8, 2.6, 4) + line(127, 137, G + 5.6))
    m.point(139, G + 5.8, "Scroll", layer="Pickups")
    m.point(133, G + 5.7, "MoneyBag", layer="Pickups")
    for i, x in enumerate((127, 132, 137)):
        spout(m, x, "RoadSpout%d" % i, late=bool(i % 2))
    pit(m, 150, 154)
    coins(m, arc(149, 155, G + 0.8, 1.8, 5))
    m.rect(154, 0, 284, G)
    m.point(158, G, "Checkpoint", layer="Objects")

    # Two spouts taking turns, wider apart, and an insect past them to stomp on the run.
    spout(m, 168, "GuardedSpoutA")
    spout(m, 176, "GuardedSpoutB", late=True)
    coins(m, line(170, 174, G + 0.6))
    insect(m, 186, G + 1.4, "SpoutInsect")

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(210, G, 213, G + 2.6)
    m.rect(216, G + 5.6, 222, G + 6.2)
    coins(m, [(214.5, G + 4.2), (215.2, G + 4.8), (214.0, G + 4.8), (214.6, G + 5.4)])
    m.point(220, G + 7.0, "Scroll", layer="Pickups")
    m.point(218, G + 6.9, "DiamondLoose", layer="Pickups")
    m.point(230, G, "Checkpoint", layer="Objects")

    # A swordsman between two spouts before the finish.
    spout(m, 238, "LastSpoutA", late=True)
    soldier(m, "LinhCamKiem", 260, patrol=(256, 264), pursuit=(252, 268), name="Swordsman")
    m.point(266, G, "Jar", name="SwordsmanJar")
    spout(m, 271, "LastSpoutB")
    coins(m, line(274, 278, G + 0.6))
    m.point(282, G, "Finish", layer="Objects")
    m.rect(284, 0, 290, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Rung10, the first forest mix: spiny ground walkers shuttling across the way,
first one alone on open ground with coins arcing over it, then walkers among
what the forest has taught, closer together toward the end: a walker before a
spearman, a high road with a walker of its own (the second scroll), a bomb
thrower over a walker's run, a hatch with a walker pacing before it (the third
scroll behind), spouts with walkers between them, a swordsman and canopy bees
before the torii gate. Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402
from forestkit import bee, insect, spout, sinking, hatch, thrower, walker  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung10.tmj")


def build():
    m = Map(360, 16, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 16)                 # the world's left edge

    # The first walker alone on open ground, coins arcing over its run.
    m.rect(-14, 0, 56, G)
    prop(m, "Lantern", -2)
    coins(m, line(4, 14, G + 0.6))
    walker(m, 24, 30, "FirstWalker")
    coins(m, arc(20, 32, G + 0.8, 2.6, 6))
    prop(m, "Rock", 38)

    # A stake pit, the first scroll on the path, then an armoured insect.
    pit(m, 56, 60)
    coins(m, arc(55, 61, G + 0.8, 1.8, 5))
    m.rect(60, 0, 354, G)
    m.point(66, G + 0.8, "Scroll", layer="Pickups")
    insect(m, 80, G + 0.8, "FieldInsect")
    m.point(92, G, "Checkpoint", layer="Objects")

    # A walker before a spearman: strike the spearman from afar, then jump the walker.
    walker(m, 104, 109, "SpearWalker")
    soldier(m, "LinhGai", 117, patrol=(114, 119), pursuit=(111, 123), name="Spearman")
    prop(m, "Fence", 130)

    # The high road with a walker of its own: the second scroll at its end.
    m.rect(136, G, 139, G + 2.4)
    m.rect(142, G + 4.4, 166, G + 5.0)
    walker(m, 150, 157, "RoadWalker", y=G + 5.0)
    coins(m, arc(137.5, 143, G + 2.8, 2.6, 4) + line(144, 148, G + 5.6) + line(159, 163, G + 5.6))
    m.point(165, G + 5.8, "Scroll", layer="Pickups")
    m.point(146, G + 5.7, "MoneyBag", layer="Pickups")
    spout(m, 146, "UnderSpout")
    walker(m, 152, 158, "UnderWalker")
    prop(m, "Mushrooms", 172)
    m.point(178, G, "Checkpoint", layer="Objects")

    # A bomb thrower over a walker's run: bring him down from afar, then jump the walker.
    walker(m, 186, 192, "BombWalker")
    thrower(m, 198, "Thrower", 6)
    m.point(195.5, G, "Jar", name="ThrowerJar")

    # A block the path climbs over, a hatch in its face and a walker pacing before
    # it: open it from afar, jump the walker into the tunnel, the third scroll inside.
    m.rect(226, G + 1.9, 236, G + 4.4)
    hatch(m, 226.17, "WallHatch")
    walker(m, 215, 220, "HatchWalker")
    m.point(229.5, G + 0.8, "Scroll", layer="Pickups")
    coins(m, line(227.5, 231, G + 0.6, step=1.2))
    coins(m, [(216.6, G + 2.2), (217.4, G + 2.8), (218.2, G + 2.2)])
    prop(m, "Banner", 242)
    m.point(246, G, "Checkpoint", layer="Objects")

    # Spouts with walkers between them.
    spout(m, 254, "GauntletSpoutA")
    walker(m, 260, 266, "GauntletWalkerA")
    spout(m, 272, "GauntletSpoutB", late=True)
    walker(m, 278, 284, "GauntletWalkerB")
    coins(m, line(286, 292, G + 0.6))

    # A swordsman, canopy bees, the torii gate.
    soldier(m, "LinhCamKiem", 306, patrol=(302, 310), pursuit=(298, 314), name="Swordsman")
    bee(m, 322, G + 6.0, "LastBeeA")
    bee(m, 326, G + 6.6, "LastBeeB")
    coins(m, line(316, 334, G + 0.6))
    prop(m, "Lantern", 338)
    prop(m, "Lantern", 350)
    m.point(344, G, "Gate", name="FinishGate", layer="Objects")
    m.rect(354, 0, 360, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

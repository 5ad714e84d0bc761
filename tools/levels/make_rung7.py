#!/usr/bin/env python3
"""Rung7, the shielded spearmen: the first across a stake pit, where his charge
cannot reach, so three shurikens bring him down in safety; the second on open
ground, struck from beyond his sight. A spearman between two spouts, a high road
over another (the second scroll), then sinking ground across a stake pit that
lands the ninja in a spearman's sight: strike while his shield comes down. A last
spearman on a bridge between two pits, the finish gate. The third scroll is in a
chamber behind a hatch in the wall behind the start, coins before it. Three
checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402
from forestkit import spout, sinking, hatch  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung7.tmj")


def spearman(m, x, patrol, pursuit, name):
    return soldier(m, "LinhGai", x, patrol=patrol, pursuit=pursuit, name=name)


def build():
    m = Map(340, 16, viewLeft=-22.0)
    m.point(-5, G, "NinjaStart")
    m.rect(-22, 0, -20, 16)                 # the world's left edge

    # The wall behind the start: a hatch at its foot, coins before it, the third
    # scroll in the chamber behind.
    m.rect(-20, G + 1.9, -10, 16)
    hatch(m, -10.17, "StartHatch")
    m.point(-16, G + 0.8, "Scroll", layer="Pickups")
    coins(m, line(-19, -12, G + 0.6, step=1.4))
    coins(m, [(-8.6, G + 0.6), (-7.8, G + 0.6), (-8.2, G + 1.3)])

    # The first spearman across a stake pit: his charge stops at its edge.
    m.rect(-22, 0, 30, G)
    prop(m, "Lantern", 2)
    coins(m, line(6, 18, G + 0.6))
    pit(m, 30, 34)
    m.rect(34, 0, 128, G)
    spearman(m, 42, (38, 46), (36, 48), "PitSpearman")
    coins(m, arc(29, 35, G + 0.8, 1.8, 5))
    m.point(54, G + 0.8, "Scroll", layer="Pickups")
    prop(m, "Rock", 58)

    # The second on open ground, struck from beyond his sight; a jar at his back.
    spearman(m, 74, (70, 78), (64, 84), "FieldSpearman")
    m.point(79, G, "Jar", name="FieldJar")
    coins(m, line(62, 68, G + 0.6))
    m.point(92, G, "Checkpoint", layer="Objects")
    prop(m, "Fence", 96)

    # A spearman between two spouts.
    spout(m, 102, "SpearSpoutA", late=True)
    spearman(m, 116, (112, 120), (106, 124), "SpoutSpearman")
    spout(m, 128, "SpearSpoutB")
    m.rect(128, 0, 170, G)

    # The high road over a spearman: the second scroll and a money bag.
    m.rect(134, G, 137, G + 2.4)
    m.rect(140, G + 4.4, 158, G + 5.0)
    coins(m, arc(135.5, 141, G + 2.8, 2.6, 4) + line(143, 151, G + 5.6))
    m.point(156, G + 5.8, "Scroll", layer="Pickups")
    m.point(147, G + 5.7, "MoneyBag", layer="Pickups")
    spearman(m, 149, (144, 154), (139, 157), "RoadSpearman")
    coins(m, line(161, 167, G + 0.6))
    prop(m, "Mushrooms", 163)
    m.point(168, G, "Checkpoint", layer="Objects")

    # Sinking ground across a stake pit, landing in a spearman's sight: strike
    # while his shield comes down.
    pit(m, 172, 185)
    sinking(m, 179, "PitStone")
    coins(m, arc(171, 178.5, G + 1.0, 2.8, 5) + arc(179.5, 187, G + 1.0, 2.8, 5))
    m.rect(185, 0, 266, G)
    spearman(m, 197, (193, 201), (190, 205), "LandingSpearman")
    m.point(206, G, "Jar", name="LandingJar", **{"CaiLo.tienTo": True})
    prop(m, "Banner", 214)

    # Two spearmen one after the other, a spout between them.
    spearman(m, 228, (224, 232), (220, 236), "PairSpearmanA")
    spout(m, 240, "PairSpout", late=True)
    spearman(m, 256, (252, 259), (247, 261), "PairSpearmanB")
    m.point(258, G + 0.8, "DiamondLoose", layer="Pickups")
    m.point(262, G, "Checkpoint", layer="Objects")

    # The last spearman on a bridge between two stake pits.
    pit(m, 266, 270)
    m.rect(270, 0, 286, G)
    spearman(m, 278, (274, 282), (271, 285), "BridgeSpearman")
    coins(m, arc(265, 271, G + 0.8, 1.8, 5) + arc(285, 291, G + 0.8, 1.8, 5))
    pit(m, 286, 290)
    m.rect(290, 0, 334, G)
    coins(m, line(294, 312, G + 0.6))
    prop(m, "Shrine", 304)
    prop(m, "Lantern", 322)
    prop(m, "Lantern", 331)
    m.point(327, G, "Finish", layer="Objects")
    m.rect(334, 0, 340, 16)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

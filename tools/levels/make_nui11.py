#!/usr/bin/env python3
"""Nui11, the first of the long mountain mixes. A jet and a bear trap, a silent
swordsman; a block over a slot, a beam and a sniper on open ground; a high road
with an archer at its end (the second scroll) over a chasm; twin jets, insects,
a cage and a block that stays where it lands; a ledge above the usual line of
sight (the third scroll); sinking ground over a chasm into a beam, a swordsman
under a cloud, a charger passed in disguise, poison spouts and twin jets before
the gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, flame, twin_flame, beam, cloud, drop  # noqa: E402
from summitkit import sniper, archer, insect, spout, slot, sinking_bridge, high_road, ground  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui11.tmj")


def build():
    m = Map(440, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)
    gaps = []

    # The start: a jet, a bear trap, a silent swordsman.
    coins(m, line(4, 14, G + 0.6))
    flame(m, 24, name="FirstFlame")
    m.point(34, G, "BearTrap", name="FirstBearTrap")
    coins(m, arc(31, 37, G + 0.8, 2.2, 4))
    soldier(m, "LinhDash", 52, patrol=(48, 56), pursuit=(43, 60), name="FirstSilent")
    m.point(66, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(72, G, "Checkpoint", layer="Objects")

    # A block over a slot, a beam, and a sniper on open ground.
    gaps.append(slot(m, 86, name="SlotDrop"))
    beam(m, 100, name="FirstBeam")
    sniper(m, 121, name="FieldSniper")
    m.point(124, G + 0.8, "MoneyBag", layer="Pickups")

    # A high road over a chasm, an archer at its end: the second scroll behind him.
    high_road(m, 134, 170)
    archer(m, 157, y=G + 4.8, name="RoadArcher")
    m.point(168.5, G + 5.6, "Scroll", layer="Pickups")
    m.point(150, G + 7.0, "MoneyBag", layer="Pickups")
    chasm(m, 152, 158)
    gaps.append((152, 158))
    coins(m, arc(151, 159, G + 0.8, 2.2, 5))
    m.point(176, G, "Checkpoint", layer="Objects")

    # Twin jets, insects, a cage, a block that stays where it lands.
    twin_flame(m, 182, name="MidTwin")
    insect(m, 200, G + 1.0, name="InsectA")
    insect(m, 205, G + 1.0, name="InsectB")
    m.point(214, G, "Cage", name="MidCage")
    coins(m, arc(211, 217, G + 0.8, 2.2, 4))
    drop(m, 226, name="StoneDrop")
    coins(m, arc(223, 229, G + 1.0, 1.8, 4))

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(238, G, 241, G + 2.6)
    m.rect(244, G + 5.8, 250, G + 6.4)
    coins(m, [(242.5, G + 4.2), (243.2, G + 4.8), (242.0, G + 4.8), (242.6, G + 5.4)])
    m.point(247, G + 7.2, "Scroll", layer="Pickups")
    m.point(249, G + 7.0, "MoneyBagBig", layer="Pickups")
    m.point(262, G, "Checkpoint", layer="Objects")

    # The test: sinking ground over a chasm into a beam, a swordsman under a cloud.
    far = sinking_bridge(m, 272, 6, "Sinking")
    gaps.append((272, far))
    beam(m, 292, name="SinkBeam")
    cloud(m, 306, name="SilentCloud")
    soldier(m, "LinhDash", 312, patrol=(308, 316), pursuit=(302, 320), name="CloudSilent")
    m.point(318, G + 0.8, "DiamondLoose", layer="Pickups")
    m.point(326, G, "Checkpoint", layer="Objects")

    # A charger passed in disguise, poison spouts and twin jets.
    soldier(m, "LinhGacKK", 342, patrol=(338, 346), pursuit=(335, 349), name="LastCharger")
    spout(m, 358, name="SpoutA")
    spout(m, 362, name="SpoutB")
    twin_flame(m, 376, name="LastTwin")
    m.point(384, G, "Jar", name="LastJar")

    # The last stretch to the gate.
    coins(m, line(390, 400, G + 0.6))
    m.point(410, G, "Gate", layer="Objects")
    ground(m, -14, 440, gaps)
    m.rect(425, 0, 440, 14)                 # the world's right edge

    for name, x in (("Lantern", 8), ("Pine", 18), ("Rock", 42), ("Fence", 62), ("Shrine", 76),
                    ("Pine", 112), ("Banner", 130), ("Pine", 166), ("Rock", 192), ("Lantern", 232),
                    ("Pine", 256), ("Fence", 266), ("Rock", 298), ("Banner", 330), ("Pine", 352),
                    ("Lantern", 394), ("Pine", 404)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

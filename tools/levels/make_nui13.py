#!/usr/bin/env python3
"""Nui13, the mix climbs. A ledge behind the start (the third scroll); a silent
swordsman before twin jets and a block over a slot; a wall-jump shaft with a
sniper watching it through a window, its road over a chasm holding the first
scroll; a beam under a high road (the second scroll), a spear guard and a cage;
insects and a bee; sinking ground under a cloud; a bomb thrower guarding a money
bag, two silent swordsmen, two jets, a block that stays, a sniper, a charger
passed in disguise, a beam, twin jets and spouts before the portal."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, flame, twin_flame, beam, cloud, drop  # noqa: E402
from summitkit import sniper, bomber, insect, bee, spout, slot, sinking_bridge, high_road, ground  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui13.tmj")


def shaft(m, x, line_y, name, road_to):
    """A wall-jump shaft: in under the left wall, up between the walls and out over the
    right one onto a road. A sniper in a niche behind the right wall watches a level
    line through a window in it, across the shaft at line_y."""
    window = (line_y - 1.0, line_y + 0.6)
    m.rect(x + 4.5, G, x + 5.5, window[0])          # right wall, below the window
    m.rect(x, G + 2, x + 1, 9.4)                    # left wall, with a way in beneath it
    m.rect(x + 4.5, window[1], x + 5.5, 8.2)        # right wall, above it
    m.rect(x + 5.5, G, x + 9, window[0])            # the niche's floor
    m.rect(x + 9, G, x + 10, 7.2)                   # its back wall
    m.rect(x + 5.5, 7.2, road_to, 8.2)              # the road over the niche
    end = m.point(x - 4, line_y, "Marker", name=name + "_endPoint", layer="Markers")
    m.point(x + 7.5, window[0], "Sniper", name=name, layer="Enemies", **{"Sniper.endPoint": Ref(end)})
    coins(m, [(x + 2.8, 4.5), (x + 2.8, 6.0), (x + 2.8, 7.5)])


def build():
    m = Map(460, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)
    gaps = []

    # Behind the start, a ledge above: the third scroll rewards looking back.
    m.rect(-11, G + 3.8, -5, G + 4.4)
    m.point(-8, G + 5.2, "Scroll", layer="Pickups")
    m.point(-6, G + 5.0, "MoneyBag", layer="Pickups")

    # The start: a silent swordsman, twin jets, a block over a slot.
    coins(m, line(4, 12, G + 0.6))
    soldier(m, "LinhDash", 30, patrol=(26, 34), pursuit=(21, 38), name="FirstSilent")
    twin_flame(m, 44, name="FirstTwin")
    gaps.append(slot(m, 56, name="FirstSlot"))
    m.point(64, G + 0.8, "MoneyBag", layer="Pickups")
    m.point(70, G, "Checkpoint", layer="Objects")

    # The shaft, its sniper's line across it; its road over a chasm holds the first scroll.
    shaft(m, 80, 5.2, "ShaftSniper", 106)
    chasm(m, 90, 106)
    gaps.append((90, 106))
    m.point(98, 8.9, "Scroll", layer="Pickups")
    coins(m, line(92, 96, 8.8) + line(100, 104, 8.8))
    m.point(114, G, "Checkpoint", layer="Objects")

    # A beam under a high road (the second scroll at the road's end), a spear guard, a cage.
    high_road(m, 120, 142)
    beam(m, 132, name="GuardBeam")
    m.point(141, G + 5.6, "Scroll", layer="Pickups")
    soldier(m, "LinhGacKG", 158, patrol=(154, 162), pursuit=(148, 165), name="Guard")
    m.point(168, G, "Cage", name="GuardCage")
    coins(m, arc(165, 171, G + 0.8, 2.2, 4))

    # Insects and a bee, then sinking ground under a cloud.
    insect(m, 186, G + 1.0, name="InsectA")
    insect(m, 190, G + 1.0, name="InsectB")
    bee(m, 194, G + 1.0, name="Bee")
    far = sinking_bridge(m, 204, 6, "Sinking")
    gaps.append((204, far))
    cloud(m, 220, name="SinkCloud")
    m.point(224, G + 0.8, "DiamondLoose", layer="Pickups")
    m.point(230, G, "Checkpoint", layer="Objects")

    # A bomb thrower guarding a money bag, two silent swordsmen, two jets, a block that stays.
    bomber(m, 256, name="JarBomber")
    m.point(262, G + 0.8, "MoneyBag", layer="Pickups")
    soldier(m, "LinhDash", 290, patrol=(286, 294), pursuit=(280, 300), name="SilentA")
    soldier(m, "LinhDash", 296, patrol=(292, 300), pursuit=(280, 304), name="SilentB")
    flame(m, 312, name="PairFlameA")
    flame(m, 316, name="PairFlameB")
    drop(m, 328, name="StoneDrop")
    coins(m, arc(325, 331, G + 1.0, 1.8, 4))
    m.point(338, G, "Checkpoint", layer="Objects")

    # A sniper, a charger passed in disguise, a beam, twin jets and spouts.
    sniper(m, 360, name="FieldSniper")
    soldier(m, "LinhGacKK", 386, patrol=(382, 390), pursuit=(378, 393), name="Charger")
    beam(m, 402, name="LastBeam")
    twin_flame(m, 414, name="LastTwin")
    spout(m, 424, name="SpoutA")
    spout(m, 428, name="SpoutB")

    # The last stretch to the portal.
    coins(m, line(432, 438, G + 0.6))
    m.point(446, G, "GatePortal", layer="Objects")
    ground(m, -14, 460, gaps)
    m.rect(453, 0, 460, 14)                 # the world's right edge

    for name, x in (("Lantern", 6), ("Pine", 16), ("Fence", 38), ("Shrine", 74), ("Pine", 112),
                    ("Rock", 116), ("Banner", 146), ("Pine", 176), ("Lantern", 226), ("Pine", 236),
                    ("Fence", 246), ("Rock", 306), ("Pine", 334), ("Banner", 342), ("Rock", 368),
                    ("Pine", 408), ("Lantern", 434), ("Pine", 440)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

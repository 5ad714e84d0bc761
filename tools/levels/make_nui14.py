#!/usr/bin/env python3
"""Nui14, the hardest mountain mix. A sniper straight after the start, a bear
trap before a jet, two silent swordsmen; a block over a slot under a cloud, an
archer, a high road with a swordsman on it (the second scroll) over a cage, a
bear trap and a beam; a wall-jump shaft under a sniper's eye with its road over
a chasm, three insects, sinking ground into twin jets, a bomb thrower; a hatch in
a cliff (the third scroll); a silent swordsman before a charger passed in
disguise, a beam, spouts, a cloud and two jets; bees, a block that stays and twin
jets before the finish."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, flame, twin_flame, beam, cloud, drop  # noqa: E402
from summitkit import sniper, archer, bomber, insect, bee, spout, slot, sinking_bridge, high_road, ground  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui14.tmj")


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
    m = Map(470, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)
    gaps = []

    # The start: a sniper straight away, a bear trap before a jet, two silent swordsmen.
    coins(m, line(-2, 2, G + 0.6))
    sniper(m, 24, name="FirstSniper")
    m.point(36, G, "BearTrap", name="JetBearTrap")
    flame(m, 39, name="TrapFlame")
    coins(m, arc(33, 42, G + 0.8, 2.4, 5))
    soldier(m, "LinhDash", 58, patrol=(54, 62), pursuit=(48, 70), name="SilentA")
    soldier(m, "LinhDash", 63, patrol=(59, 67), pursuit=(48, 70), name="SilentB")
    m.point(76, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(82, G, "Checkpoint", layer="Objects")

    # A block over a slot under a cloud, an archer.
    gaps.append(slot(m, 96, name="CloudSlot"))
    cloud(m, 100, name="SlotCloud")
    archer(m, 122, name="FieldArcher")

    # A high road with a silent swordsman on it (the second scroll), a cage, a bear trap
    # and a beam under it.
    high_road(m, 132, 162)
    soldier(m, "LinhDash", 154, patrol=(150, 158), pursuit=(139, 161.5), y=G + 4.8, name="RoadSilent")
    m.point(160.5, G + 5.6, "Scroll", layer="Pickups")
    m.point(144, G, "Cage", name="UnderCage")
    m.point(150, G, "BearTrap", name="UnderBearTrap")
    beam(m, 157, name="UnderBeam")
    coins(m, arc(141, 147, G + 0.8, 2.0, 4))
    m.point(170, G, "Checkpoint", layer="Objects")

    # The shaft, its sniper's line across it, its road over a chasm; three insects.
    shaft(m, 180, 5.2, "ShaftSniper", 206)
    chasm(m, 190, 206)
    gaps.append((190, 206))
    coins(m, line(192, 204, 8.8))
    m.point(198, 8.9, "MoneyBag", layer="Pickups")
    insect(m, 232, G + 1.0, name="InsectA")
    insect(m, 236, G + 1.0, name="InsectB")
    insect(m, 240, G + 1.0, name="InsectC")

    # Sinking ground into twin jets, a bomb thrower.
    far = sinking_bridge(m, 248, 6, "Sinking")
    gaps.append((248, far))
    twin_flame(m, 266, name="SinkTwin")
    bomber(m, 288, name="Bomber")
    m.point(291, G + 0.8, "DiamondLoose", layer="Pickups")
    m.point(296, G, "Checkpoint", layer="Objects")

    # A hatch in a cliff: two shurikens open it, the third scroll waits in the cave.
    m.rect(302, G, 306, G + 2.0)
    m.rect(311, G + 1.9, 325, G + 4.2)
    m.rect(324.4, G, 325, G + 1.9)
    hatch = m.point(311.3, G + 0.95, "Hatch", name="CliffHatch")
    hatch["rotation"] = 90
    coins(m, [(313.5, G + 0.6), (314.3, G + 1.1), (315.1, G + 0.6), (314.3, G + 0.3)])
    m.point(319, G + 0.8, "Scroll", layer="Pickups")
    m.point(322, G + 0.8, "MoneyBagBig", layer="Pickups")
    coins(m, arc(299, 303, G + 1.0, 2.2, 3) + arc(306, 312, G + 3.0, 2.6, 3) + line(315, 323, G + 4.8))

    # A silent swordsman before a charger passed in disguise; a beam, spouts, a cloud and
    # two jets.
    soldier(m, "LinhDash", 344, patrol=(340, 348), pursuit=(334, 352), name="LoneSilent")
    soldier(m, "LinhGacKK", 362, patrol=(358, 366), pursuit=(354, 369), name="Charger")
    beam(m, 380, name="ChargerBeam")
    spout(m, 392, name="SpoutA")
    spout(m, 396, name="SpoutB")
    cloud(m, 406, name="LastCloud")
    flame(m, 414, name="PairFlameA")
    flame(m, 418, name="PairFlameB")
    m.point(424, G, "Checkpoint", layer="Objects")

    # Bees, a block that stays, twin jets.
    bee(m, 436, G + 1.0, name="BeeA")
    bee(m, 439, G + 1.0, name="BeeB")
    drop(m, 448, name="StoneDrop")
    coins(m, arc(445, 451, G + 1.0, 1.8, 4))
    twin_flame(m, 456, name="LastTwin")

    # The last stretch to the finish.
    coins(m, line(459, 463, G + 0.6))
    m.point(466, G, "Finish", layer="Objects")
    ground(m, -14, 470, gaps)
    m.rect(468, 0, 470, 14)                 # the world's right edge

    for name, x in (("Lantern", -4), ("Pine", 8), ("Rock", 28), ("Fence", 70), ("Shrine", 86),
                    ("Pine", 108), ("Banner", 126), ("Pine", 166), ("Rock", 216), ("Lantern", 274),
                    ("Pine", 298), ("Fence", 330), ("Rock", 372), ("Pine", 386), ("Banner", 420),
                    ("Pine", 428), ("Lantern", 461)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Nui12, a denser mix. A beam and a block over a slot close together; a silent
swordsman with a sniper behind him; a bear trap before a jet and a cage under a
cloud; a hatch in a cliff (the third scroll); a high road with a swordsman on it
over a bear trap and a cage (the second scroll), bees; a bomb thrower, a block
that stays where it lands, an archer, sinking ground into twin jets; a swordsman
and a charger on one patrol under a cloud, a beam; spouts, a sniper, a slot and
a jet before the shrine gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, flame, twin_flame, beam, cloud, drop  # noqa: E402
from summitkit import sniper, archer, bomber, bee, spout, slot, sinking_bridge, high_road, ground  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui12.tmj")


def build():
    m = Map(450, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)
    gaps = []

    # The start: a beam and a block over a slot close together.
    coins(m, line(4, 12, G + 0.6))
    beam(m, 22, name="FirstBeam")
    gaps.append(slot(m, 34, name="FirstSlot"))

    # A silent swordsman, a sniper behind him.
    soldier(m, "LinhDash", 50, patrol=(46, 54), pursuit=(41, 57), name="FirstSilent")
    sniper(m, 64, name="FirstSniper")
    m.point(70, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(76, G, "Checkpoint", layer="Objects")

    # A bear trap before a jet; a cage under a cloud.
    m.point(88, G, "BearTrap", name="JetBearTrap")
    flame(m, 91, name="TrapFlame")
    coins(m, arc(85, 94, G + 0.8, 2.4, 5))
    cloud(m, 106, name="CageCloud")
    m.point(106, G, "Cage", name="CloudCage")
    coins(m, arc(103, 109, G + 0.8, 2.2, 4))

    # A hatch in a cliff: two shurikens open it, the third scroll waits in the cave.
    m.rect(116, G, 120, G + 2.0)
    m.rect(125, G + 1.9, 139, G + 4.2)
    m.rect(138.4, G, 139, G + 1.9)
    hatch = m.point(125.3, G + 0.95, "Hatch", name="CliffHatch")
    hatch["rotation"] = 90
    coins(m, [(127.5, G + 0.6), (128.3, G + 1.1), (129.1, G + 0.6), (128.3, G + 0.3)])
    m.point(133, G + 0.8, "Scroll", layer="Pickups")
    m.point(136, G + 0.8, "MoneyBagBig", layer="Pickups")
    coins(m, arc(113, 117, G + 1.0, 2.2, 3) + arc(120, 126, G + 3.0, 2.6, 3) + line(129, 137, G + 4.8))
    m.point(150, G, "Checkpoint", layer="Objects")

    # A high road with a silent swordsman on it (the second scroll), a bear trap and a cage
    # under it; bees beyond.
    high_road(m, 160, 190)
    soldier(m, "LinhDash", 182, patrol=(178, 186), pursuit=(167, 189.5), y=G + 4.8, name="RoadSilent")
    m.point(188.5, G + 5.6, "Scroll", layer="Pickups")
    m.point(176, G, "BearTrap", name="UnderBearTrap")
    m.point(184, G, "Cage", name="UnderCage")
    coins(m, arc(173, 179, G + 0.8, 2.0, 4) + arc(181, 187, G + 0.8, 2.0, 4))
    bee(m, 206, G + 1.0, name="BeeA")
    bee(m, 209, G + 1.0, name="BeeB")
    m.point(196, G + 0.8, "MoneyBag", layer="Pickups")
    m.point(212, G, "Checkpoint", layer="Objects")

    # A bomb thrower, a block that stays, an archer, sinking ground into twin jets.
    bomber(m, 232, name="Bomber")
    drop(m, 246, name="StoneDrop")
    coins(m, arc(243, 249, G + 1.0, 1.8, 4))
    archer(m, 270, name="FieldArcher")
    far = sinking_bridge(m, 278, 5, "Sinking")
    gaps.append((278, far))
    twin_flame(m, 298, name="SinkTwin")
    m.point(304, G, "Checkpoint", layer="Objects")

    # A swordsman and a charger on one patrol under a cloud, then a beam.
    cloud(m, 318, name="PairCloud")
    soldier(m, "LinhDash", 322, patrol=(318, 328), pursuit=(313, 334), name="PairSilent")
    soldier(m, "LinhGacKK", 326, patrol=(320, 330), pursuit=(316, 334), name="PairCharger")
    m.point(338, G, "Jar", name="PairJar", **{"CaiLo.tienTo": True})
    beam(m, 350, name="PairBeam")
    m.point(358, G + 0.8, "DiamondLoose", layer="Pickups")

    # Spouts, a sniper, a slot and a jet.
    spout(m, 370, name="SpoutA")
    spout(m, 374, name="SpoutB")
    sniper(m, 398, name="LastSniper")
    gaps.append(slot(m, 414, name="LastSlot"))
    flame(m, 422, name="LastFlame")

    # The last stretch to the shrine gate.
    coins(m, line(426, 432, G + 0.6))
    m.point(438, G, "Gate1", layer="Objects")
    ground(m, -14, 450, gaps)
    m.rect(447, 0, 450, 14)                 # the world's right edge

    for name, x in (("Lantern", 8), ("Pine", 14), ("Rock", 42), ("Fence", 58), ("Shrine", 80),
                    ("Pine", 98), ("Banner", 146), ("Pine", 154), ("Rock", 200), ("Lantern", 216),
                    ("Pine", 224), ("Fence", 258), ("Rock", 308), ("Pine", 344), ("Banner", 362),
                    ("Pine", 386), ("Lantern", 428), ("Shrine", 432)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Nui15, the way to the serpent's gate: every skill once more on the mountain. A
rock to clear with a double jump and a spear guard to shoot; jars and a guard to
dash through and a beam; a wall-jump shaft up to a road over a chasm; a charger
passed in disguise, a cloud and a block over a slot; a shield charm and a field
of jaws, a cage and a silent swordsman crossed in its glow; a high road with an
archer at its end (the second scroll) over twin jets and a bear trap; a ledge
above the usual line of sight (the third scroll); sinking ground, a beam,
insects, spouts and a sniper; a checkpoint, then the boss gate: it opens as the
ninja comes, shuts behind it, and the finish lies beyond."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, flame, twin_flame, beam, cloud  # noqa: E402
from summitkit import sniper, archer, insect, spout, slot, sinking_bridge, high_road, ground  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui15.tmj")


def shaft(m, x, road_to):
    """A wall-jump shaft: in under the left wall, up between the walls and out over the
    right one onto a road."""
    m.rect(x, G + 2, x + 1, 9.4)                    # left wall, with a way in beneath it
    m.rect(x + 4.5, G, x + 5.5, 8.2)                # right wall
    m.rect(x + 5.5, G, x + 10, 7.2)                 # the rock behind it
    m.rect(x + 5.5, 7.2, road_to, 8.2)              # the road over it
    coins(m, [(x + 2.8, 4.5), (x + 2.8, 6.0), (x + 2.8, 7.5)])


def build():
    m = Map(480, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)
    gaps = []

    # Run and double jump: a rock too high for one jump; a spear guard to shoot; a jet.
    coins(m, line(4, 12, G + 0.6))
    m.rect(24, G, 34, G + 4.4)
    coins(m, arc(19, 26, G + 1.0, 4.8, 5))
    soldier(m, "LinhGacKG", 52, patrol=(48, 56), pursuit=(43, 60), name="FirstGuard")
    flame(m, 64, name="FirstFlame")
    m.point(72, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(78, G, "Checkpoint", layer="Objects")

    # Dash: jars and a spear guard close together, then a beam.
    m.point(92, G, "Jar", name="DashJarA")
    m.point(93, G, "Jar", name="DashJarB", **{"CaiLo.tienTo": True})
    soldier(m, "LinhGacKG", 98, patrol=(96, 100), pursuit=(93, 103), name="DashGuard")
    coins(m, line(86, 90, G + 0.6))
    beam(m, 114, name="DashBeam")

    # Wall jump: a shaft up to a road over a chasm.
    shaft(m, 126, 152)
    chasm(m, 136, 152)
    gaps.append((136, 152))
    coins(m, line(138, 150, 8.8))
    m.point(144, 8.9, "MoneyBag", layer="Pickups")
    m.point(160, G, "Checkpoint", layer="Objects")

    # Disguise: a charger's patrol; a cloud and a block over a slot.
    soldier(m, "LinhGacKK", 178, patrol=(174, 182), pursuit=(170, 185), name="Charger")
    cloud(m, 192, name="SlotCloud")
    gaps.append(slot(m, 204, name="CloudSlot"))

    # Shield: a charm on a rock, then jaws, a cage and a silent swordsman crossed in its glow.
    m.rect(214, G, 218, G + 1.6)
    m.point(216, G + 2.4, "ShieldCharm", layer="Pickups")
    coins(m, arc(211, 221, G + 1.2, 2.4, 5))
    for i, x in enumerate((224, 226.5, 229)):
        m.point(x, G, "BearTrap", name="FieldBearTrap%d" % i)
    m.point(232, G, "Cage", name="FieldCage")
    soldier(m, "LinhDash", 240, patrol=(237, 244), pursuit=(234, 248), name="FieldSilent")
    m.point(246, G + 0.8, "DiamondLoose", layer="Pickups")
    m.point(254, G, "Checkpoint", layer="Objects")

    # A high road with an archer at its end (the second scroll), twin jets and jaws under it.
    high_road(m, 262, 294)
    archer(m, 284, y=G + 4.8, name="RoadArcher")
    m.point(292.5, G + 5.6, "Scroll", layer="Pickups")
    twin_flame(m, 276, name="UnderTwin")
    m.point(284, G, "BearTrap", name="UnderBearTrap")
    coins(m, arc(281, 287, G + 0.8, 2.0, 4))

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(308, G, 311, G + 2.6)
    m.rect(314, G + 5.8, 320, G + 6.4)
    coins(m, [(312.5, G + 4.2), (313.2, G + 4.8), (312.0, G + 4.8), (312.6, G + 5.4)])
    m.point(317, G + 7.2, "Scroll", layer="Pickups")
    m.point(319, G + 7.0, "MoneyBagBig", layer="Pickups")

    # Sinking ground, a beam, insects, spouts and a sniper.
    far = sinking_bridge(m, 332, 6, "Sinking")
    gaps.append((332, far))
    beam(m, 354, name="LastBeam")
    insect(m, 372, G + 1.0, name="InsectA")
    insect(m, 376, G + 1.0, name="InsectB")
    spout(m, 390, name="SpoutA")
    spout(m, 394, name="SpoutB")
    sniper(m, 414, name="LastSniper")
    m.point(426, G, "Checkpoint", layer="Objects")

    # The boss gate: it opens as the ninja comes and shuts behind it; the finish beyond.
    coins(m, line(430, 438, G + 0.6))
    gate = m.point(444, G, "CongBoss", name="BossGate", layer="Objects")
    m.rect(450, G, 451, G + 6, "TriggerActive", layer="Objects",
           **{"TriggerActive.activeOBJ": ["BossGate#%d" % gate["id"]]})
    m.point(460, G, "Finish", layer="Objects")
    ground(m, -14, 480, gaps)
    m.rect(470, 0, 480, 14)                 # the world's right edge

    for name, x in (("Lantern", 8), ("Pine", 16), ("Rock", 40), ("Fence", 68), ("Shrine", 82),
                    ("Pine", 106), ("Banner", 120), ("Pine", 156), ("Rock", 166), ("Lantern", 210),
                    ("Pine", 250), ("Fence", 258), ("Rock", 300), ("Pine", 326), ("Banner", 364),
                    ("Pine", 382), ("Rock", 402), ("Lantern", 422), ("Banner", 436), ("Lantern", 454),
                    ("Shrine", 464)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

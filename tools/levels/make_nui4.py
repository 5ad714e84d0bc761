#!/usr/bin/env python3
"""Nui4, drop traps. The first block falls onto the roof of a rock shelter the
ninja walks under; then blocks over slots in the ground (stop, let it fall into
the slot, hop it), two in a row, a block that stays where it lands and must be
jumped, a spear guard, a high road with a block on it over a row of flame jets
(the second scroll), a block over a slot with a jet just behind it, a hatch in
a cliff with the third scroll behind it, and a block, a cloud and twin jets
together before the shrine gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, drop, flame, twin_flame, cloud  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui4.tmj")


def slot(m, x):
    """A slot in the ground under a drop trap at x: the block falls into it and sinks away."""
    chasm(m, x - 1.2, x + 1.2)
    coins(m, arc(x - 2.0, x + 2.2, G + 0.8, 1.6, 3))


def build():
    m = Map(365, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)

    # The start, and the first block: it falls onto the roof of a shelter.
    coins(m, line(8, 20, G + 0.6))
    m.rect(27, G + 3.0, 34, G + 3.5)
    drop(m, 31, name="ShelterDrop")
    coins(m, line(28, 34, G + 0.6))
    m.point(44, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(50, G, "Checkpoint", layer="Objects")

    # A block over a slot, then two in a row.
    grounds = [(-14, 60.8)]
    drop(m, 62, name="SlotDrop")
    slot(m, 62)
    drop(m, 76, name="PairDropA")
    slot(m, 76)
    drop(m, 83, name="PairDropB")
    slot(m, 83)
    grounds += [(63.2, 74.8), (77.2, 81.8), (84.2, 200)]

    # A block that stays where it lands: jump it.
    drop(m, 96, name="StoneDrop")
    coins(m, arc(93, 99, G + 1.0, 1.8, 4))

    # A spear guard, a jar with money behind him.
    soldier(m, "LinhGacKG", 112, patrol=(108, 116), pursuit=(103, 119), name="Guard")
    m.point(120, G, "Jar", name="GuardJar", **{"CaiLo.tienTo": True})
    m.point(126, G, "Checkpoint", layer="Objects")

    # A high road with a block on it (the second scroll), two jets on the road below.
    m.rect(132, G, 135, G + 2.2)
    m.rect(137, G + 4.2, 160, G + 4.8)
    drop(m, 148, y=G + 4.8, name="RoadDrop")
    coins(m, arc(133.5, 138, G + 2.6, 2.2, 3) + line(139, 144, G + 5.4))
    m.point(151.5, G + 7.2, "MoneyBag", layer="Pickups")
    m.point(158, G + 5.6, "Scroll", layer="Pickups")
    flame(m, 142, name="LowFlameA")
    flame(m, 152, name="LowFlameB")
    m.point(166, G, "Checkpoint", layer="Objects")

    # A block over a slot, a jet just behind it.
    drop(m, 178, name="JetDrop")
    slot(m, 178)
    flame(m, 183, name="JetFlame")
    grounds[-1] = (84.2, 176.8)

    # A hatch in a cliff: two shurikens open it, the third scroll waits in the cave.
    m.rect(191, G, 195, G + 2.0)
    m.rect(200, G + 1.9, 214, G + 4.2)
    m.rect(213.4, G, 214, G + 1.9)
    hatch = m.point(200.3, G + 0.95, "Hatch", name="CliffHatch")
    hatch["rotation"] = 90
    coins(m, [(202.5, G + 0.6), (203.3, G + 1.1), (204.1, G + 0.6), (203.3, G + 0.3)])
    m.point(208, G + 0.8, "Scroll", layer="Pickups")
    m.point(211, G + 0.8, "MoneyBagBig", layer="Pickups")
    coins(m, arc(188, 192, G + 1.0, 2.2, 3) + arc(195, 201, G + 3.0, 2.6, 3) + line(204, 212, G + 4.8))
    grounds += [(179.2, 365)]
    m.point(226, G, "Checkpoint", layer="Objects")

    # The test: a block over a slot under a cloud, then twin jets.
    drop(m, 240, name="CloudDrop")
    slot(m, 240)
    cloud(m, 244, name="DropCloud")
    twin_flame(m, 254, name="LastTwinA")
    m.point(262, G + 0.8, "DiamondLoose", layer="Pickups")
    drop(m, 272, name="LastDrop")
    slot(m, 272)
    twin_flame(m, 280, name="LastTwinB")
    grounds[-1] = (179.2, 238.8)
    grounds += [(241.2, 270.8), (273.2, 365)]

    # The last stretch to the shrine gate.
    coins(m, line(292, 304, G + 0.6))
    m.point(320, G, "Gate1", layer="Objects")
    m.rect(340, 0, 365, 14)                 # the world's right edge
    for x0, x1 in grounds:
        m.rect(x0, 0, x1, G)

    # Scenery along the long stretches, lanterns flanking the gate.
    for p in (("Lantern", 3), ("Pine", 24.5), ("Banner", 46), ("Pine", 67.5), ("Fence", 88.5),
              ("Shrine", 123), ("Rock", 162), ("Pine", 198), ("Banner", 235.5), ("Lantern", 256),
              ("Pine", 277), ("Rock", 289.5), ("Lantern", 316), ("Lantern", 324)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

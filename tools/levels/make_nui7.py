#!/usr/bin/env python3
"""Nui7, the first mountain mix, in falling snow: a bear trap and a flame jet
on the way in, a lightning beam under a sniper's line, a silent swordsman on
the first terrace, an archer at the end of the second with a storm cloud over
the approach (the first scroll past him), a spike gap with a high road (a
drop trap, then the second scroll past a sniper), twin flame jets and a
second swordsman on the valley floor, the third scroll in a barrel on a
ledge above the usual line of sight, and the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import prop  # noqa: E402
from cliffkit import (G, coins, line, arc, pit, soldier, terrace, watcher, snow, scroll,  # noqa: E402
                      checkpoint, bag, diamond, scroll_barrel)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui7.tmj")
WIDTH = 402


def build():
    m = Map(WIDTH, 20, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 20)                      # the world's left edge
    snow(m, 0)
    terrace(m, -14, 84, G)
    coins(m, line(4, 16, G + 0.6))

    # A bear trap to jump, a flame jet to pass while it rests.
    m.point(24, G, "BearTrap")
    coins(m, arc(21, 27, G + 0.8, 2.0, 4))
    m.point(40, G, "FlameJet")
    coins(m, line(30, 36, G + 0.6))

    # A lightning beam with a sniper's line falling just past it: cross the
    # beam between discharges and keep going.
    m.point(60, G, "LightningBeam")
    m.rect(66, G + 7.4, 74, G + 8)
    watcher(m, "Sniper", 72, G + 8, (-6, -7), "BeamSniper")
    coins(m, line(56, 64, G + 2.6, step=2))
    checkpoint(m, 78)

    # The first terrace, walked by a silent swordsman: bring him down before he
    # sees through anything.
    terrace(m, 84, 150, G + 1.5)
    coins(m, arc(81, 87, G + 0.8, 2.0, 4) + line(90, 100, G + 2.1))
    soldier(m, "LinhDash", 116, patrol=(110, 122), pursuit=(104, 130), y=G + 1.5, name="TerraceSwordsman")
    bag(m, 126, G + 2.1)

    # The second terrace: a storm cloud over the approach, an archer at its end.
    terrace(m, 150, 206, G + 3)
    coins(m, arc(147, 153, G + 2.3, 2.0, 4))
    m.point(162, G + 3 + 6.5, "StormCloud")
    watcher(m, "BanTen", 192, G + 3, (-1, 0), "TerraceArcher")
    scroll(m, 186, G + 3.8)                      # the first scroll, on the path
    diamond(m, 192.5, G + 5.6)
    checkpoint(m, 204, G + 3)

    # A spike gap. Low road: a double jump. High road: up onto a long shelf
    # under a drop trap, a sniper at its end, the second scroll past him.
    pit(m, 206, 214)
    coins(m, arc(205, 215, G + 3.8, 3.0, 6))
    terrace(m, 214, 262, G + 3)
    m.rect(202, G + 5.6, 208, G + 6.2)
    m.rect(210, G + 7.6, 244, G + 8.2)
    m.point(218, G + 8.2, "DropTrap")
    watcher(m, "Sniper", 242, G + 8.2, (-1, 0), "ShelfSniper")
    scroll(m, 238, G + 9.0)
    bag(m, 242.5, G + 10.4, big=True)
    coins(m, line(222, 228, G + 8.8))
    checkpoint(m, 258, G + 3)

    # Down to the valley floor: twin flame jets, then a second swordsman.
    terrace(m, 262, 268, G + 1.5)
    terrace(m, 268, 372, G)
    m.point(282, G, "FlameJetTwin")
    coins(m, line(286, 294, G + 0.6))
    soldier(m, "LinhDash", 318, patrol=(312, 324), pursuit=(304, 332), name="FloorSwordsman")
    diamond(m, 318, G + 0.6)
    checkpoint(m, 336)

    # The secret: a barrel on a ledge above the usual line of sight, a cluster
    # of coins under it; a shuriken breaks it and the third scroll falls out.
    m.rect(344, G, 347, G + 1.5)
    m.rect(349.5, G + 4.5, 355, G + 5.1)
    coins(m, [(347.0, G + 5.6), (347.7, G + 6.2), (346.4, G + 6.2), (347.1, G + 6.8)])
    scroll_barrel(m, 353.5, G + 5.1, "ScrollBarrel")
    coins(m, line(360, 370, G + 0.6))

    terrace(m, 372, WIDTH, G)
    m.point(388, G, "Gate", layer="Objects")
    m.rect(WIDTH - 2, 0, WIDTH, 20)              # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for p in (("Lantern", 2), ("Banner", 19), ("Pine", 53), ("Shrine", 75),
              ("Rock", 103.5, G + 1.5), ("Pine", 144, G + 1.5), ("Banner", 170, G + 3),
              ("Pine", 196, G + 3), ("Fence", 221, G + 3), ("Rock", 246, G + 3), ("Banner", 271.5),
              ("Pine", 296.5), ("Shrine", 340), ("Lantern", 384), ("Lantern", 392)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

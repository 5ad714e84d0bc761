#!/usr/bin/env python3
"""The movement sandbox "Dojo": flat ground, a gap, a walkable slope and a
too-steep one, a wall-jump shaft, a ceiling to bump and a moving platform."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from make_truc1 import pit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Dojo.tmj")


def build():
    m = Map(142, 12, viewLeft=-14.0)
    m.point(-8, 2, "NinjaStart")  # walks in while the level fades in
    # Start: flat ground, and a low ceiling above part of it to bump the head on.
    m.rect(-14, 0, 30, 2)
    m.rect(-14, 0, -12, 12)  # the world's edges
    m.rect(140, 0, 142, 12)
    m.rect(18, 5.6, 24, 6.6)
    # Things to try the abilities on: a checkpoint, a jar and a barrel to break,
    # a shield charm to pick up, and stakes that kill.
    m.point(10, 2, "Checkpoint", layer="Objects")
    m.point(112, 2, "Jar", layer="Objects")
    m.point(114, 2, "Barrel", layer="Objects")
    m.point(27, 3, "ShieldCharm", layer="Pickups")
    pit(m, 30, 34)
    # The gap (30 to 34), then a gentle slope up (ground) and back down.
    m.rect(34, 0, 40, 2)
    m.point(37, 2, "SpikeTrap", layer="Objects")
    m.polygon([(40, 0), (48, 0), (48, 4), (40, 2)])
    m.rect(48, 0, 52, 4)
    m.polygon([(52, 0), (56, 0), (56, 2), (52, 4)])
    # A slope too steep to stand on, against a step.
    m.rect(56, 0, 64, 2)
    m.polygon([(60, 2), (62, 2), (62, 6), (61.6, 6)])
    m.rect(62, 2, 64, 6)
    # The wall-jump shaft: two tall walls 3 units apart with ground between.
    m.rect(64, 0, 76, 2)
    m.rect(68, 4, 69, 11)
    m.rect(72, 2, 73, 9.5)
    m.rect(73, 8.5, 80, 9.5)
    # A moving platform over a long gap, then the far ground.
    m.rect(76, 0, 86, 2)
    far = m.point(96, 4, "Marker", name="PlatformEnd")
    m.point(88, 4, "MovingPlatform", name="Platform", **{"MovingPlatform.MovePosition": Ref(far)})
    pit(m, 86, 104)
    m.rect(104, 0, 142, 2)
    m.point(108, 2, "Checkpoint", layer="Objects")
    m.point(124, 2, "Finish", layer="Objects")
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

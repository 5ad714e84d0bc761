#!/usr/bin/env python3
"""The movement sandbox "Dojo": flat ground, a gap, a walkable slope and a
too-steep one, a wall-jump shaft, a ceiling to bump and a moving platform."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Dojo.tmj")


def build():
    m = Map(130, 12, world="truc", currentLevel="Dojo", nextLevel="Select")
    m.point(3, 2, "NinjaStart")
    # Start: flat ground, and a low ceiling above part of it to bump the head on.
    m.rect(-12, 0, 30, 2)
    m.rect(18, 5.6, 24, 6.6)
    # The gap (30 to 34), then a gentle slope up (ground) and back down.
    m.rect(34, 0, 40, 2)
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
    m.point(88, 4, "MovingPlatform", name="Platform", **{"MovingPlatform.MovePosition": __import__("tiled").Ref(far)})
    m.rect(104, 0, 142, 2)
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))

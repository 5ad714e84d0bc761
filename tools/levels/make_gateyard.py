#!/usr/bin/env python3
"""The gate sandbox "GateYard": four ways out of one yard, one per way a level
can end. Right along the ground: the torii gate (`Gate`). Up on the right
ledge: the shrine gate (`Gate1`). Left along the ground: the thunder portal
(`ThunderPortal`). Up on the left ledge: the torii whose portal lights up
(`GatePortal`). Three scrolls lie on the road to the torii."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "GateYard.tmj")
G = 2


def build():
    m = Map(44, 14, viewLeft=-44.0)
    m.point(-12, G, "NinjaStart")
    m.rect(-44, 0, 44, G)
    m.rect(-44, 0, -42, 14)                 # the yard's walls
    m.rect(42, 0, 44, 14)
    m.point(0, 13, "WeatherSnow", layer="Objects")

    # Right along the ground: three scrolls, then the torii. The ninja walking
    # on out of a gate meets no other gate before the wall.
    for x in (4, 12, 24):
        m.point(x, G + 0.8, "Scroll", layer="Pickups")
    m.point(36, G, "Gate", layer="Objects")
    # Up on the right: the shrine gate, on a ledge closed by a wall.
    m.rect(10, 5.5, 18, 6.2)
    m.rect(18, 5.5, 19, 9)
    m.point(15, 6.2, "Gate1", layer="Objects")
    # Left: the thunder portal on the ground, the torii with its portal up on a ledge.
    m.point(-38, G, "ThunderPortal", layer="Objects")
    m.rect(-30, 5.5, -22, 6.2)
    m.point(-27, 6.2, "GatePortal", layer="Objects")
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))

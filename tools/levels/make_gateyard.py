#!/usr/bin/env python3
"""The gate sandbox "GateYard": four ways out of one yard, one per way a level
can end. Right along the ground: the torii gate (`Gate`). Left along the
ground: the thunder portal (`ThunderPortal`). Up on the right ledge: the torii
whose portal lights up (`GatePortal`). Up on the left ledge: the shrine gate
(`Gate1`). Three scrolls lie on the road to the torii."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "GateYard.tmj")
G = 2


def build():
    m = Map(44, 14, world="nui", viewLeft=-44.0, currentLevel="GateYard", nextLevel="Select")
    m.point(-4, G, "NinjaStart")
    m.rect(-44, 0, 44, G)
    m.rect(-44, 0, -42, 14)                 # the yard's walls
    m.rect(42, 0, 44, 14)
    m.point(0, 13, "WeatherSnow", layer="Objects")

    # The ground road right: three scrolls, then the torii.
    for x in (8, 16, 22):
        m.point(x, G + 0.8, "Scroll", layer="Pickups")
    m.point(30, G, "Gate", layer="Objects")
    # The ground road left: the thunder portal.
    m.point(-30, G, "ThunderPortal", layer="Objects")

    # Ledges above, each reached by a jump and a double jump.
    m.rect(8, 5.5, 16, 6.2)
    m.point(13, 6.2, "GatePortal", layer="Objects")
    m.rect(-20, 5.5, -12, 6.2)
    m.point(-17, 6.2, "Gate1", layer="Objects")
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))

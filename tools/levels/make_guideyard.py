#!/usr/bin/env python3
"""The tutorial sandbox "GuideYard": a flat road through every help card the
game has, in the order a player meets them. Each card stops the game the
first time (`Guide*`); the last one, the jump hint, only passes by
(`HintJump`). A torii ends the road."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "GuideYard.tmj")
G = 2
CARDS = ["Run", "Jump", "WallJump", "Throw", "Dash", "Transform", "Check", "Shield"]


def build():
    m = Map(124, 12, viewLeft=-14.0)
    m.point(-6, G, "NinjaStart")
    m.rect(-14, 0, 124, G)
    m.rect(-14, 0, -12, 12)
    m.rect(122, 0, 124, 12)
    for i, card in enumerate(CARDS):
        x = 10 + 10 * i
        m.rect(x, G, x + 1, G + 8, "Guide" + card, name="Guide" + card, layer="Objects")
    m.rect(92, G, 93, G + 8, "HintJump", name="HintJump", layer="Objects")
    m.point(112, G, "Gate", layer="Objects")
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""Truc9, the snipers: a first sniper on a ledge whose line slants down across
the path (run through it: the shot comes 0.8 s late and finds no one), then
wall-jump shafts whose climb crosses a sniper's line through a window in the
right-hand wall (keep climbing: whoever still hangs on the line when the shot
comes dies), a stake pit under a sniper's line, and a spear guard on the last
flat. Three scrolls: one on the road beyond the first shaft, one on a high
road over the stake pit, one on a ledge over the top of the second shaft's left
wall. Four checkpoints and the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc9.tmj")


def sniper(m, x, y, toward, name):
    """A sniper standing at (x, y) watching the line toward the point `toward`."""
    end = m.point(toward[0], toward[1], "Marker", name=name + "_endPoint", layer="Markers")
    return m.point(x, y, "Sniper", name=name, layer="Enemies", **{"Sniper.endPoint": Ref(end)})


def shaft(m, x, line_y, name, road_to):
    """A wall-jump shaft: in under the left wall, up between the walls and out over the
    right one onto a road. A sniper in a niche behind the right wall watches a level line
    through a window in it, across the shaft at line_y."""
    window = (line_y - 1.0, line_y + 0.6)
    m.rect(x, 0, x + 5.5, G)                        # the shaft's floor
    m.rect(x, G + 2, x + 1, 9.4)                    # left wall, with a way in beneath it
    m.rect(x + 4.5, G, x + 5.5, window[0])          # right wall, below the window
    m.rect(x + 4.5, window[1], x + 5.5, 8.2)        # right wall, above it
    m.rect(x + 5.5, 0, x + 9, window[0])            # the niche's floor
    m.rect(x + 9, 0, x + 10, 7.2)                   # its back wall
    m.rect(x + 5.5, 7.2, road_to, 8.2)              # the road over the niche
    sniper(m, x + 7.5, window[0], (x - 4, line_y), name)
    coins(m, [(x + 2.8, 4.5), (x + 2.8, 6.0), (x + 2.8, 7.5)])


def build():
    m = Map(312, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge
    m.rect(-14, 0, 44, G)
    coins(m, line(2, 12, G + 0.6))

    # The first sniper, on a ledge above the path: his line slants down across it. Run
    # through; the shot comes late and finds no one.
    m.rect(30, G + 4.2, 37, G + 4.8)
    sniper(m, 34, G + 4.8, (20, 2.5), "LedgeSniper")
    coins(m, line(26, 34, G + 0.6))
    pit(m, 44, 48)
    coins(m, arc(43, 49, G + 0.8, 2.0, 4))
    m.rect(48, 0, 70, G)
    m.point(54, G, "Checkpoint", layer="Objects")

    # The first shaft, its sniper's line low across it; the road over it holds the first
    # scroll and comes down beyond a stake pit.
    shaft(m, 70, 5.2, "ShaftSniperA", 96)
    pit(m, 80, 96)
    m.point(88, 8.9, "Scroll", layer="Pickups")
    coins(m, line(82, 86, 8.8) + line(90, 94, 8.8))
    m.rect(96, 0, 112, G)
    m.point(102, G, "Checkpoint", layer="Objects")

    # A stake pit under a sniper's line: over it low, with one jump, not lingering in the
    # air; above, a high road off a step holds the second scroll.
    pit(m, 112, 120)
    m.rect(120, 0, 150, G)
    m.rect(128, G, 131, G + 2.4)
    sniper(m, 129.5, G + 2.4, (110, G + 3.4), "PitSniper")
    coins(m, arc(111, 121, G + 0.8, 2.2, 5))
    m.rect(107, G, 110, G + 2.6)
    m.rect(110.5, G + 5.0, 124, G + 5.6)
    coins(m, arc(108, 112, G + 3.2, 2.6, 3) + line(115, 121, G + 6.2))
    m.point(123, G + 6.3, "Scroll", layer="Pickups")
    m.point(119, G + 6.3, "DiamondLoose", layer="Pickups")
    coins(m, line(134, 142, G + 0.6))
    m.point(146, G, "Checkpoint", layer="Objects")

    # The second shaft, its line high where the climb is fastest; a ledge over the top of
    # its left wall holds the third scroll, a cluster of coins marking it.
    m.rect(150, 0, 160, G)
    shaft(m, 160, 6.8, "ShaftSniperB", 190)
    m.rect(154, 9.4, 161, 10.0)
    coins(m, [(156.0, 10.6), (156.8, 11.0), (157.6, 10.6)])
    m.point(158.5, 10.7, "Scroll", layer="Pickups")
    pit(m, 170, 190)
    m.rect(190, 0, 312, G)

    # The last flat: a spear guard and a sniper on a post behind him watching the flat.
    m.point(198, G, "Checkpoint", layer="Objects")
    soldier(m, "LinhGacKG", 214, patrol=(210, 218), pursuit=(206, 221), name="LastGuard")
    m.rect(236, G, 238, G + 1.6)
    sniper(m, 237, G + 1.6, (226, G + 2.6), "PostSniper")
    m.point(244, G, "MoneyBagBig", layer="Pickups")
    coins(m, line(248, 260, G + 0.6))
    m.point(280, G, "Finish", layer="Objects")
    m.rect(306, 0, 312, 12)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 0), ("Bamboo", 18), ("Rock", 36.5), ("Banner", 67), ("Lantern", 98),
              ("Shrine", 125), ("Rock", 149), ("Fence", 194), ("Bamboo", 210), ("Banner", 226),
              ("Bamboo", 241.5), ("Rock", 263), ("Lantern", 276), ("Lantern", 284)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))

#!/usr/bin/env python3
"""The soldiers' sandbox "Barracks": one flat stretch per soldier kind, each
walled off low enough to jump over and far enough from the next that only one
is awake at a time, then a stretch with three kinds together."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Barracks.tmj")

STRETCH = 40  # more than the 35 units at which a soldier wakes
KINDS = ["LinhGacKG", "LinhCamKiem", "LinhGacSung", "LinhGacKK", "LinhGai", "LinhDash", "LinhNemBom"]


def markers(m, cls, x, inner, outer):
    refs = {}
    for field, dx in (("boderInL", -inner), ("boderInR", inner), ("boderOutL", -outer), ("boderOutR", outer)):
        refs[f"{cls}.{field}"] = Ref(m.point(x + dx, 2, "Marker", name=f"{cls}_{field}", layer="Markers"))
    return refs


def soldier(m, cls, x, inner=4, outer=9, name=""):
    if cls == "LinhNemBom":
        far = m.point(x - 13, 2, "Marker", name=f"{name or cls}_outL", layer="Markers")
        return m.point(x, 2, cls, name=name or cls, layer="Enemies", **{"LinhNemBom.outL": Ref(far)})
    return m.point(x, 2, cls, name=name or cls, layer="Enemies", **markers(m, cls, x, inner, outer))


def build():
    length = 20 + STRETCH * (len(KINDS) + 1) + 20
    m = Map(length, 14, viewLeft=-10.0)
    m.point(2, 2, "NinjaStart")
    m.rect(-10, 0, length, 2)
    m.rect(-10, 0, -8, 14)  # the world's edges
    m.rect(length, 0, length + 2, 14)
    m.point(8, 2, "Checkpoint", layer="Objects")
    for i, cls in enumerate(KINDS):
        x0 = 20 + STRETCH * i
        m.rect(x0, 2, x0 + 0.6, 3.2)  # a low wall before each stretch
        m.point(x0 + 4, 2, "Checkpoint", layer="Objects")
        soldier(m, cls, x0 + 22)
        if cls == "LinhGacSung":
            m.rect(x0 + 15.4, 2, x0 + 16, 3.4)  # cover from the rifle, with room behind it inside the pursuit limit
    x0 = 20 + STRETCH * len(KINDS)
    m.rect(x0, 2, x0 + 0.6, 3.2)
    m.point(x0 + 4, 2, "Checkpoint", layer="Objects")
    # The mixed stretch: a guard and a swordsman walking one patrol, a thrower behind them.
    for cls, dx in (("LinhGacKG", 16), ("LinhCamKiem", 22)):
        soldier(m, cls, x0 + dx, inner=3, outer=10, name=cls + "_Mix")
    soldier(m, "LinhNemBom", x0 + 30, name="LinhNemBom_Mix")
    m.point(x0 + 36, 2, "Finish", layer="Objects")
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))

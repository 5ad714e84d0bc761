#!/usr/bin/env python3
"""Adds scenery props to a committed map's "Props" layer (making the layer, first
in the file, when the map has none), leaving everything else in the map as it is.

    tools/levels/add_props.py <Level> <name>@<x>[,<y>] ...
    tools/levels/add_props.py Truc3 Lantern@18 Fence@41.5 Rock@77,5 Banner@120

<name> is a prop template with or without its "Prop" (Lantern, Shrine, Fence,
Rock, Banner in every world; Bamboo, Mushrooms, Pine, Pillar in their own); <x>
is where its foot stands, <y> its height: the top of the ground under x when
left out. A prop already on the layer at the same place is not added twice.
Props are drawn behind everything the ninja meets, yet the tool prints a note
for every pickup, hazard, enemy or other object a prop overlaps and for a prop
that does not stand on ground, so a level maker can move it.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from levelkit import prop_overrides, prop_template  # noqa: E402
from tiled import PPU, object_layer, point_object  # noqa: E402

LEVELS = os.path.join(HERE, "..", "..", "assets", "levels")
SPRITES = os.path.join(HERE, "..", "..", "assets", "sprites")
LAYER = "Props"
# Layers whose objects a prop may stand in front of without a note.
QUIET_LAYERS = ("Terrain", "Markers", LAYER)


def parse(arg):
    try:
        name, at = arg.split("@")
        coords = [float(v) for v in at.split(",")]
        if len(coords) not in (1, 2):
            raise ValueError
    except ValueError:
        raise SystemExit("'%s': expected <name>@<x> or <name>@<x>,<y>" % arg)
    return name, coords[0], coords[1] if len(coords) == 2 else None


def world_points(doc, o):
    """An object's outline in world units, y up."""
    h = doc["height"]
    x0, y0 = o["x"] / PPU, h - o["y"] / PPU
    if "polygon" in o or "polyline" in o:
        return [(x0 + p["x"] / PPU, y0 - p["y"] / PPU) for p in o.get("polygon", o.get("polyline"))]
    w, hh = o.get("width", 0) / PPU, o.get("height", 0) / PPU
    return [(x0, y0), (x0 + w, y0), (x0 + w, y0 - hh), (x0, y0 - hh)]


def top_at(points, x):
    """The highest and lowest y of an outline along the vertical line at x, or None."""
    ys = []
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[i - 1], points[i]
        if min(ax, bx) - 1e-6 <= x <= max(ax, bx) + 1e-6:
            ys += [ay, by] if abs(bx - ax) < 1e-6 else [ay + (by - ay) * (x - ax) / (bx - ax)]
    return (max(ys), min(ys)) if ys else None


def ground_at(doc, x):
    """The top of the ground at x: of the terrain shapes there, the one reaching lowest."""
    best = None
    for layer in doc["layers"]:
        if layer["name"] != "Terrain":
            continue
        for o in layer["objects"]:
            span = top_at(world_points(doc, o), x)
            if span and (best is None or span[1] < best[1] or (span[1] == best[1] and span[0] > best[0])):
                best = span
    return None if best is None else round(best[0], 3)


def footprint(template):
    """The size in units of a prop's largest look (its sprites' size, from their SVG)."""
    w = h = 0.0
    stack = list(template.get("children", []))
    while stack:
        node = stack.pop()
        stack += node.get("children", [])
        for c in node.get("components", []):
            sprite = c.get("sprite")
            if not sprite or sprite == "props/glow":
                continue
            with open(os.path.join(SPRITES, sprite + ".svg")) as f:
                head = f.read(300)
            sw = float(head.split('width="')[1].split('"')[0]) / 100.0
            sh = float(head.split('height="')[1].split('"')[0]) / 100.0
            w, h = max(w, sw), max(h, sh)
    return w, h


def covered(doc, x, y, size):
    """Objects (other than terrain, markers and props) whose point is inside the prop's box."""
    w, h = size
    out = []
    for layer in doc["layers"]:
        if layer["name"] in QUIET_LAYERS:
            continue
        for o in layer["objects"]:
            pts = world_points(doc, o)
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            if max(xs) >= x - w / 2 and min(xs) <= x + w / 2 and max(ys) >= y and min(ys) <= y + h:
                out.append("%s#%d" % (o.get("type") or o.get("name") or "object", o["id"]))
    return out


def props_layer(doc):
    for layer in doc["layers"]:
        if layer["name"] == LAYER:
            return layer
    layer = object_layer(doc.get("nextlayerid", len(doc["layers"]) + 1), LAYER, [])
    doc["nextlayerid"] = layer["id"] + 1
    doc["layers"].insert(0, layer)
    return layer


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__.strip())
    level, specs = argv[1], [parse(a) for a in argv[2:]]
    path = os.path.join(LEVELS, level + ".tmj")
    if not os.path.exists(path):
        raise SystemExit("%s: no such map" % os.path.relpath(path))
    with open(path) as f:
        doc = json.load(f)
    layer = props_layer(doc)
    added = 0
    for name, x, y in specs:
        cls, template = prop_template(name)
        if y is None:
            y = ground_at(doc, x)
            if y is None:
                raise SystemExit("%s: %s@%g: no ground at x = %g; give its height (%s@%g,<y>)"
                                 % (level, name, x, x, name, x))
        if any(o["type"] == cls and abs(o["x"] - x * PPU) < 1e-3 and abs(o["y"] - (doc["height"] - y) * PPU) < 1e-3
               for o in layer["objects"]):
            print("%s at (%g, %g) is already there" % (cls, x, y))
            continue
        size = footprint(template)
        for other in covered(doc, x, y, size):
            print("note: %s at (%g, %g) overlaps %s (drawn behind it; move the prop if it muddles the read)"
                  % (cls, x, y, other))
        for edge in (x - size[0] * 0.4, x + size[0] * 0.4):
            if ground_at(doc, edge) != y:
                print("note: %s at (%g, %g) does not stand on ground at x = %g" % (cls, x, y, edge))
        o = point_object(doc["nextobjectid"], doc["height"], x, y, cls, **prop_overrides(template, x))
        doc["nextobjectid"] += 1
        layer["objects"].append(o)
        added += 1
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("%s: %d prop(s) added, %d on its %s layer" % (os.path.relpath(path), added, len(layer["objects"]), LAYER))


if __name__ == "__main__":
    main(sys.argv)

"""Writes the first draft of a Tiled (1.8) JSON map from a level layout given
in world units. Only the layout: a level's values (next level, prices, pickup
amounts, world) are set in assets/config/levels.json. Once written, the map in
assets/levels is the level's source, edited in Tiled: these scripts never
overwrite it (delete the map to draft it again).

One tile is one world unit (32 px in the editor), y points up in the layouts
here and down in the file. Objects carry their template name as their class
("type" in Tiled 1.8) and their overrides as custom properties.
"""
import json
import os
import sys

PPU = 32  # editor pixels per world unit
# Layers listed first in the file, so the editor draws them under the rest as
# the game does: the scenery props.
BACK_LAYERS = ("Props",)


def _prop(name, value):
    if isinstance(value, bool):
        return {"name": name, "type": "bool", "value": value}
    if isinstance(value, int):
        return {"name": name, "type": "int", "value": value}
    if isinstance(value, float):
        return {"name": name, "type": "float", "value": value}
    if isinstance(value, Ref):
        return {"name": name, "type": "object", "value": value.target["id"]}
    if isinstance(value, (list, tuple)) and len(value) in (2, 3) and all(isinstance(v, (int, float)) for v in value):
        keys = "xyz"[: len(value)]
        return {"name": name, "type": "class", "propertytype": "vec%d" % len(value),
                "value": {k: float(v) for k, v in zip(keys, value)}}
    if isinstance(value, (list, dict)):
        return {"name": name, "type": "string", "propertytype": "json", "value": json.dumps(value)}
    return {"name": name, "type": "string", "value": str(value)}


def object_layer(layer_id, name, objects):
    return {"id": layer_id, "name": name, "type": "objectgroup", "objects": objects, "opacity": 1,
            "visible": True, "x": 0, "y": 0, "draworder": "topdown"}


def map_object(object_id, map_height, x, y, cls, name="", **props):
    """An object at (x, y) in world units (y up), its class a template name, its properties overrides."""
    o = {"id": object_id, "name": name, "type": cls, "x": x * PPU, "y": (map_height - y) * PPU,
         "width": 0, "height": 0, "rotation": 0, "visible": True,
         "properties": [_prop(k, v) for k, v in sorted(props.items())]}
    if not o["properties"]:
        del o["properties"]
    return o


def point_object(object_id, map_height, x, y, cls, name="", **props):
    o = map_object(object_id, map_height, x, y, cls, name, **props)
    o["point"] = True
    return o


class Ref:
    """A property that points at another object of the map."""

    def __init__(self, target):
        self.target = target


class Map:
    def __init__(self, width, height, viewLeft=None, viewRight=None, viewBottom=None):
        """viewLeft / viewRight: the x range the camera may show when it is not
        the map's own width (0 to width); viewBottom: the height of the view's
        bottom edge when it is not 0."""
        self.width, self.height = width, height
        self.view = {k: v for k, v in (("viewLeft", viewLeft), ("viewRight", viewRight), ("viewBottom", viewBottom))
                     if v is not None}
        self.layers = {}
        self.next_id = 1

    def _layer(self, name):
        return self.layers.setdefault(name, [])

    def _object(self, layer, cls, name, x, y, **props):
        o = map_object(self.next_id, self.height, x, y, cls, name, **props)
        self.next_id += 1
        self._layer(layer).append(o)
        return o

    def rect(self, x0, y0, x1, y1, cls="", name="", layer="Terrain", **props):
        """An axis-aligned rectangle from (x0, y0) to (x1, y1), corners in world units."""
        o = self._object(layer, cls, name, x0, max(y0, y1), **props)
        o["width"], o["height"] = abs(x1 - x0) * PPU, abs(y1 - y0) * PPU
        return o

    def polygon(self, points, cls="", name="", layer="Terrain", **props):
        """A closed outline; points in world units."""
        ox, oy = points[0]
        o = self._object(layer, cls, name, ox, oy, **props)
        o["polygon"] = [{"x": (px - ox) * PPU, "y": -(py - oy) * PPU} for px, py in points]
        return o

    def point(self, x, y, cls, name="", layer="Objects", **props):
        o = point_object(self.next_id, self.height, x, y, cls, name, **props)
        self.next_id += 1
        self._layer(layer).append(o)
        return o

    def save(self, path):
        """Writes the map unless one is already there; returns whether it wrote."""
        if os.path.exists(path):
            print("%s exists and is the level's source now (edit it in Tiled); not overwritten"
                  % os.path.relpath(path), file=sys.stderr)
            return False
        ordered = sorted(self.layers.items(), key=lambda item: item[0] not in BACK_LAYERS)
        layers = [object_layer(i + 1, name, objects) for i, (name, objects) in enumerate(ordered)]
        doc = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
               "renderorder": "right-down", "width": self.width, "height": self.height,
               "tilewidth": PPU, "tileheight": PPU, "infinite": False,
               "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
               "layers": layers, "tilesets": [],
               "properties": [_prop(k, v) for k, v in sorted(self.view.items())]}
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        return True

"""Writes Tiled (1.8) JSON maps from level layouts given in world units.

One tile is one world unit (32 px in the editor), y points up in the layouts
here and down in the file. Objects carry their template name as their class
("type" in Tiled 1.8) and their overrides as custom properties.
"""
import json

PPU = 32  # editor pixels per world unit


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


class Ref:
    """A property that points at another object of the map."""

    def __init__(self, target):
        self.target = target


class Map:
    def __init__(self, width, height, **properties):
        self.width, self.height = width, height
        self.properties = properties
        self.layers = {}
        self.next_id = 1

    def _layer(self, name):
        return self.layers.setdefault(name, [])

    def _object(self, layer, cls, name, x, y, **props):
        o = {"id": self.next_id, "name": name, "type": cls, "x": x * PPU, "y": (self.height - y) * PPU,
             "width": 0, "height": 0, "rotation": 0, "visible": True,
             "properties": [_prop(k, v) for k, v in sorted(props.items())]}
        if not o["properties"]:
            del o["properties"]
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
        o = self._object(layer, cls, name, x, y, **props)
        o["point"] = True
        return o

    def save(self, path):
        layers = [{"id": i + 1, "name": name, "type": "objectgroup", "objects": objects, "opacity": 1,
                   "visible": True, "x": 0, "y": 0, "draworder": "topdown"}
                  for i, (name, objects) in enumerate(self.layers.items())]
        doc = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
               "renderorder": "right-down", "width": self.width, "height": self.height,
               "tilewidth": PPU, "tileheight": PPU, "infinite": False,
               "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
               "layers": layers, "tilesets": [],
               "properties": [_prop(k, v) for k, v in sorted(self.properties.items())]}
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")

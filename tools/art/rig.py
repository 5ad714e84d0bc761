"""Cut-out rigs: parts authored in world units of the neutral pose.

A Part is a sprite whose shapes are given in the figure's own world
coordinates (units, y up, feet at y = 0). The sprite's box and pivot
(its joint) come from those coordinates, so the parts line up when the
rig places every joint where it was drawn.
"""

import json

from svg import PX, Sprite, num

_rigs = []


class Part(Sprite):
    def __init__(self, name, box, joint):
        x0, y0, x1, y1 = box
        self.box = box
        self.joint = joint
        w = round((x1 - x0) * PX)
        h = round((y1 - y0) * PX)
        jx, jy = self.p(*joint)
        super().__init__(name, w, h, (round(jx / w, 4), round(1 - jy / h, 4)))

    def p(self, x, y):
        """World (units, y up) to this sprite's px (y down)."""
        return ((x - self.box[0]) * PX, (self.box[3] - y) * PX)

    def pts(self, pts):
        return [self.p(x, y) for x, y in pts]

    def d(self, v):
        """A length in world units as px."""
        return v * PX


class Rig:
    """Records parts with joints in world space; writes parent-relative JSON."""

    def __init__(self, name):
        self.name = name
        self.parts = []
        self.attachments = []
        self.kinds = {}
        self.notes = ""
        _rigs.append(self)

    def part(self, name, sprite, parent, joint, order):
        self.parts.append(dict(name=name, sprite=sprite, parent=parent,
                               joint=joint, order=order))

    def attach(self, name, sprite, parent, joint, order):
        self.attachments.append(dict(name=name, sprite=sprite, parent=parent,
                                     joint=joint, order=order))

    def _joint(self, name):
        for p in self.parts + self.attachments:
            if p["name"] == name:
                return p["joint"]
        raise KeyError(name)

    def _rel(self, p):
        if p["parent"] is None:
            return [round(p["joint"][0], 4), round(p["joint"][1], 4)]
        pj = self._joint(p["parent"])
        return [round(p["joint"][0] - pj[0], 4), round(p["joint"][1] - pj[1], 4)]

    def data(self):
        out = {"name": self.name, "parts": []}
        for p in self.parts:
            out["parts"].append({"name": p["name"], "sprite": p["sprite"],
                                 "parent": p["parent"], "position": self._rel(p),
                                 "order": p["order"]})
        if self.attachments:
            out["attachments"] = [{"name": a["name"], "sprite": a["sprite"],
                                   "parent": a["parent"], "position": self._rel(a),
                                   "order": a["order"]} for a in self.attachments]
        if self.kinds:
            out["kinds"] = self.kinds
        return out

    def dumps(self):
        """Pretty JSON with one line per part, easy to read in a diff."""
        d = self.data()
        out = ["{", f'  "name": {json.dumps(d["name"])},']
        for key in ("parts", "attachments"):
            if key in d:
                rows = [f"    {json.dumps(p)}" for p in d[key]]
                out.append(f'  "{key}": [\n' + ",\n".join(rows) + "\n  ],")
        if "kinds" in d:
            rows = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in d["kinds"].items()]
            out.append('  "kinds": {\n' + ",\n".join(rows) + "\n  },")
        out[-1] = out[-1].rstrip(",")
        out.append("}")
        text = "\n".join(out) + "\n"
        assert json.loads(text) == d
        return text


def rigs():
    return _rigs

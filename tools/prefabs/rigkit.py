"""Cut-out rigs as templates: reads assets/sprites/rigs/<name>.json, builds the
object tree of a template, and poses the rig in Python (forward kinematics)
so clips can keep feet, knees or a lying body on the ground.

Rig conventions (see tools/art/README.md): a part's `position` is its joint
relative to its parent's joint (the root's relative to the figure's feet),
y up, the figure faces +x; world = parent * translate(position) *
rotate(angle, counter-clockwise degrees) * scale.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# Contact shapes of the ninja's parts in each part's own frame (joint at the
# origin), as circles (x, y, radius); measured from tools/art/ninja.py. Used
# only to find the lowest point of a pose.
CONTACTS = {
    "lower_leg": [(-0.07, -0.295, 0.0), (0.08, -0.31, 0.0), (0.16, -0.3, 0.0), (0.0, 0.0, 0.06),
                  (0.0, -0.12, 0.055)],
    "upper_leg": [(0.0, -0.14, 0.08)],
    "lower_arm": [(0.008, -0.185, 0.06)],
    "torso": [(0.0, 0.06, 0.17), (0.0, 0.3, 0.19)],
    "head": [(-0.04, 0.25, 0.25)],
}


def _kind(part_name):
    for k in ("lower_leg", "upper_leg", "lower_arm", "torso", "head"):
        if part_name.startswith(k):
            return k
    return None


class Rig:
    def __init__(self, name):
        path = os.path.join(ASSETS, "sprites", "rigs", name + ".json")
        with open(path) as f:
            data = json.load(f)
        self.name = name
        self.parts = data["parts"]
        self.attachments = data.get("attachments", [])
        self.by_name = {p["name"]: p for p in self.parts + self.attachments}
        roots = [p for p in self.parts if p["parent"] is None]
        if len(roots) != 1:
            raise ValueError(f"rig {name}: expected one root part, found {len(roots)}")
        self.root = roots[0]["name"]

    def names(self):
        """Part names (not attachments), parents before children."""
        return [p["name"] for p in self.parts]

    def path(self, name):
        """The part's object path below the figure's root object."""
        chain = []
        while name is not None:
            chain.append(name)
            name = self.by_name[name]["parent"]
        return "/".join(reversed(chain))

    def rest(self, name):
        return tuple(self.by_name[name]["position"])

    # ------------------------------------------------------------- templates
    def tree(self, root_name, root_components, layer, order_offset=0, extras=None):
        """The template's object tree: the root with its components, then one
        object per part and attachment, nested as the rig nests them.
        `extras` maps a part name to extra child objects placed under it."""
        extras = extras or {}

        def build(part):
            obj = {"name": part["name"], "position": [part["position"][0], part["position"][1]]}
            renderer = {"class": "SpriteRenderer", "sortingLayer": layer,
                        "order": part["order"] + order_offset}
            if part["sprite"]:
                renderer["sprite"] = part["sprite"]
            obj["components"] = [renderer]
            if part in self.attachments:
                obj["active"] = False
            kids = [build(c) for c in self.parts + self.attachments if c["parent"] == part["name"]]
            kids += extras.get(part["name"], [])
            if kids:
                obj["children"] = kids
            return obj

        return {"name": root_name, "components": root_components,
                "children": [build(self.by_name[self.root])]}

    # ------------------------------------------------------------ kinematics
    def world(self, pose):
        """World matrices (a, b, c, d, e, f: x' = a x + c y + e) of every part
        for a pose {part: degrees, "x"/"y": root offset, "sx": root x scale}."""
        out = {}
        for p in self.parts:
            px, py = p["position"]
            sx = 1.0
            if p["parent"] is None:
                px += pose.get("x", 0.0)
                py += pose.get("y", 0.0)
                sx = pose.get("sx", 1.0)
            a = math.radians(pose.get(p["name"], 0.0))
            c, s = math.cos(a), math.sin(a)
            local = (c * sx, s * sx, -s, c, px, py)
            out[p["name"]] = local if p["parent"] is None else _mul(out[p["parent"]], local)
        return out

    def point(self, pose, part, local):
        m = self.world(pose)[part]
        return _apply(m, local)

    def reach(self, pose, upper, lower, end, target, bend):
        """The pose with the two-part limb upper -> lower turned so the point
        `end` (in the lower part's frame) lies on `target` (figure
        coordinates), as near as the limb reaches. bend > 0 folds the lower
        part counter-clockwise from the upper (elbows), < 0 clockwise (knees)."""
        pose = dict(pose)
        parent = self.by_name[upper]["parent"]
        pm = self.world(pose)[parent]
        base = _apply(pm, self.by_name[upper]["position"])
        parent_angle = math.degrees(math.atan2(pm[1], pm[0]))
        l1 = math.hypot(*self.by_name[lower]["position"])
        l2 = math.hypot(*end)
        offset = math.atan2(end[0], -end[1])  # the end point's angle off the lower part's axis
        dx, dy = target[0] - base[0], target[1] - base[1]
        d = min(max(math.hypot(dx, dy), abs(l1 - l2) + 1e-6), l1 + l2 - 1e-6)
        to_target = math.atan2(dx, -dy)  # world angle: 0 = straight down, + forward
        alpha = math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d))
        a1 = to_target - alpha if bend > 0 else to_target + alpha
        ex, ey = base[0] + l1 * math.sin(a1), base[1] - l1 * math.cos(a1)
        a2 = math.atan2(target[0] - ex, -(target[1] - ey)) - offset
        pose[upper] = math.degrees(a1) - parent_angle
        pose[lower] = _wrap(math.degrees(a2 - a1))
        return pose

    def lowest(self, pose, parts=None):
        """The lowest y of the contact shapes of the given parts (all by default)."""
        mats = self.world(pose)
        low = math.inf
        for name, m in mats.items():
            if parts is not None and name not in parts:
                continue
            for x, y, r in CONTACTS.get(_kind(name), []):
                low = min(low, _apply(m, (x, y))[1] - r)
        return low


def _mul(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def _apply(m, p):
    a, b, c, d, e, f = m
    return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)


def _wrap(deg):
    while deg > 180:
        deg -= 360
    while deg <= -180:
        deg += 360
    return deg

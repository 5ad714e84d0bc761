"""Small layout helpers shared by the level drafts: coin lines and arcs,
stake pits, soldiers with their patrol and pursuit markers, ferries, props."""
import json
import os

from tiled import Ref

PREFABS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "prefabs")

G = 2  # height of the ground's top in the bamboo levels


def coins(m, points):
    for x, y in points:
        m.point(x, y, "Coin", layer="Pickups")


def line(x0, x1, y, step=2):
    """Coins along a safe path."""
    out, x = [], x0
    while x <= x1 + 1e-6:
        out.append((x, y))
        x += step
    return out


def arc(x0, x1, y, rise, count):
    """Coins along a jump's arc."""
    out = []
    for i in range(count):
        t = i / (count - 1)
        out.append((x0 + (x1 - x0) * t, y + rise * 4 * t * (1 - t)))
    return out


def pit(m, x0, x1):
    """A gap's floor: a dark pit of bamboo stakes, deadly from just under the tips."""
    m.rect(x0, -2, x1, 1.0, "KillZone", layer="Objects")
    x = x0 + 1
    while x <= x1 - 0.9:
        m.point(x, 0, "SpikeRow", layer="Objects")
        x += 2


def soldier(m, cls, x, patrol, pursuit, y=G, name=""):
    """A soldier walking patrol=(left, right) and chasing within pursuit=(left, right)."""
    name = name or "%s_%d" % (cls, int(x))
    refs = {}
    for field, mx in (("boderInL", patrol[0]), ("boderInR", patrol[1]),
                      ("boderOutL", pursuit[0]), ("boderOutR", pursuit[1])):
        refs["%s.%s" % (cls, field)] = Ref(m.point(mx, y, "Marker", name="%s_%s" % (name, field), layer="Markers"))
    return m.point(x, y, cls, name=name, layer="Enemies", **refs)


def ferry(m, x0, x1, y, name, speed=3.0):
    far = m.point(x1, y, "Marker", name=name + "End", layer="Objects")
    return m.point(x0, y, "MovingPlatform", name=name, layer="Objects",
                   **{"MovingPlatform.MovePosition": Ref(far), "MovingPlatform.speed": speed})


def prop_template(name):
    """The template a prop's short name ("Lantern") or full name ("PropLantern") means, read from assets/prefabs."""
    cls = name if name.startswith("Prop") else "Prop" + name
    path = os.path.join(PREFABS, cls + ".json")
    if not os.path.exists(path):
        have = sorted(f[4:-5] for f in os.listdir(PREFABS) if f.startswith("Prop") and f.endswith(".json"))
        raise SystemExit("no prop '%s' (assets/prefabs/%s.json); props: %s" % (name, cls, ", ".join(have)))
    with open(path) as f:
        return cls, json.load(f)


def prop_overrides(template, x):
    """A moving prop's animation rate, varied by its place so neighbours do not sway or flicker in step."""
    if not any(c.get("class") == "Animator" for c in template.get("components", [])):
        return {}
    return {"Animator.speed": round(0.85 + ((int(round(x * 37)) + 11) % 31) / 100.0, 2)}


def prop(m, name, x, y=G):
    """Scenery standing at (x, y) on the "Props" layer: PropLantern, PropShrine,
    PropFence, PropRock, PropBanner in every world, PropBamboo, PropMushrooms,
    PropPine, PropPillar in their own. Each wears its level's world."""
    cls, template = prop_template(name)
    return m.point(x, y, cls, layer="Props", **prop_overrides(template, x))

"""Small layout helpers shared by the bamboo level drafts: coin lines and arcs,
stake pits, soldiers with their patrol and pursuit markers, ferries."""
from tiled import Ref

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

"""Layout helpers of the mountain's late mixes (Nui11 on): the foes and pieces
the earlier mountain levels placed one by one, each where it stands, and the
small set pieces the mixes repeat (a slot under a drop block, sinking ground
over a chasm, a step up to a high road)."""
from tiled import Ref
from levelkit import G, coins, arc, line
from mountainkit import chasm, drop


def sniper(m, x, y=G, name=""):
    """A marksman watching leftward along chest height for 14 units."""
    return m.point(x, y, "Sniper", name=name, layer="Enemies")


def archer(m, x, y=G, name=""):
    """An archer watching leftward along chest height; its arrow goes through shield and dash."""
    return m.point(x, y, "BanTen", name=name, layer="Enemies")


def bomber(m, x, y=G, name=""):
    """A bomb thrower facing left, throwing at a ninja up to 14 units in front of it."""
    return m.point(x, y, "LinhNemBom", name=name, layer="Enemies")


def insect(m, x, y, name="", cls="Enemy_FlyA"):
    return m.point(x, y, cls, name=name, layer="Enemies")


def bee(m, x, y, name=""):
    return m.point(x, y, "OngDan", name=name, layer="Enemies")


def spout(m, x, name="", late=False, y=G):
    return m.point(x, y, "PoisonSpout", name=name, layer="Objects", **{"CotPhunDocSole.PhunSau": late})


def slot(m, x, name=""):
    """A drop block over a slot in the ground: the block falls into it and sinks away.
    Returns the slot's edges, to leave out of the ground."""
    drop(m, x, name=name)
    chasm(m, x - 1.2, x + 1.2)
    coins(m, arc(x - 2.0, x + 2.2, G + 0.8, 1.6, 3))
    return x - 1.2, x + 1.2


def sinking_bridge(m, x0, count, name):
    """Sinking ground across a chasm: count pieces of two units from x0; returns the chasm's far edge."""
    x1 = x0 + 2 * count
    chasm(m, x0, x1)
    for i in range(count):
        x = x0 + 1 + 2 * i
        end = m.point(x, -3, "Marker", name="%s_sunk%d" % (name, i), layer="Markers")
        m.point(x, G, "SinkingGround", name="%s%d" % (name, i), **{"DatTut.EndPos": Ref(end)})
    coins(m, line(x0 + 1, x1 - 1, G + 0.8))
    return x1


def high_road(m, x0, x1, top=G + 4.8):
    """A step and a high road over the way: the step from x0, the road from x0 + 5 to x1."""
    m.rect(x0, G, x0 + 3, G + 2.2)
    m.rect(x0 + 5, top - 0.6, x1, top)
    coins(m, arc(x0 + 1.5, x0 + 6, G + 2.6, 2.2, 3) + line(x0 + 7, x0 + 12, top + 0.6))


def ground(m, x0, x1, gaps):
    """The ground's top from x0 to x1 at G, left open over the gaps (pairs of edges)."""
    x = x0
    for g0, g1 in sorted(gaps):
        if g0 > x:
            m.rect(x, 0, g0, G)
        x = max(x, g1)
    if x < x1:
        m.rect(x, 0, x1, G)

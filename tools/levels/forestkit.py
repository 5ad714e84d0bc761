"""Layout helpers of the forest level drafts: poison pits, bees, insects, spouts,
pillars over pits with their ferries, archers, sinking ground, hatches, bomb
throwers, ground walkers and the dragons."""
from tiled import Ref
from levelkit import G


def poison_pit(m, x0, x1, surface=0.4):
    """A gap's floor: a pool of poison, deadly from its surface down."""
    m.rect(x0, -2, x1, surface, "KillZone", layer="Objects")
    x = x0 + 1
    while x <= x1 - 0.9:
        m.point(x, surface - 0.3, "KillZonePoison", layer="Objects")
        x += 2


def bee(m, x, y, name):
    return m.point(x, y, "OngDan", name=name, layer="Enemies")


def insect(m, x, y, name, cls="Enemy_FlyingA"):
    return m.point(x, y, cls, name=name, layer="Enemies")


def spout(m, x, name, late=False, y=G, phunTime=None):
    props = {"CotPhunDocSole.PhunSau": late}
    if phunTime is not None:
        props["CotPhunDocSole.phunTime"] = phunTime
    return m.point(x, y, "PoisonSpout", name=name, layer="Objects", **props)


def ferry(m, x0, x1, y, name, speed=3.0):
    """A forest platform shuttling from x0 to x1 and back."""
    far = m.point(x1, y, "Marker", name=name + "End", layer="Markers")
    return m.point(x0, y, "MovingPlatform", name=name, layer="Objects",
                   **{"MovingPlatform.MovePosition": Ref(far), "MovingPlatform.speed": speed})


def pillar(m, x, name, y=-0.3):
    """A poison pillar standing in a pit, its mouth just under the ground's line."""
    return m.point(x, y, "PoisonPillar", name=name, layer="Objects")


def archer(m, x, name, y=G, facing=-1, reach=14.0, sight=(6.0, 1.0)):
    """An archer watching the line from its bow toward sight (dx, dy) from its feet."""
    end = m.point(x + facing * abs(sight[0]), y + sight[1], "Marker", name=name + "_endPoint", layer="Markers")
    return m.point(x, y, "BanTen", name=name, layer="Enemies",
                   **{"BanTen.endPoint": Ref(end), "BanTen.maxDistance": reach})


def sinking(m, x, name, y=G, depth=5.0):
    """A two-unit piece of sinking ground, centred on x, its top at y."""
    end = m.point(x, y - depth, "Marker", name=name + "_sunk", layer="Markers")
    return m.point(x, y, "SinkingGround", name=name, layer="Objects", **{"DatTut.EndPos": Ref(end)})


def hatch(m, x, name, y=G):
    """A wooden hatch standing upright at x, closing a passage 1.8 units tall from y up."""
    o = m.point(x, y + 0.95, "Hatch", name=name, layer="Objects")
    o["rotation"] = 90
    return o


def thrower(m, x, name, reach, bomb="Boom", y=G):
    """A bomb thrower facing left, throwing at a ninja between x - reach and its hand;
    bomb: "Boom" (rolls, then blows) or "LuuDan" (blows where it lands)."""
    far = m.point(x - reach, y, "Marker", name=name + "_outL", layer="Markers")
    return m.point(x, y, "LinhNemBom", name=name, layer="Enemies",
                   **{"LinhNemBom.outL": Ref(far), "LinhNemBom.quaBomTrai": bomb + "Trai",
                      "LinhNemBom.quaBomPhai": bomb + "Phai"})


def walker(m, x0, x1, name, y=G):
    """A spiny ground walker shuttling from x0 to x1 and back: jump it."""
    end = m.point(x1, y, "Marker", name=name + "_end", layer="Markers")
    return m.point(x0, y, "EnemyOnGround", name=name, layer="Enemies", **{"EnemyOnGround.MovePosition": Ref(end)})


def dragon(m, x, y, trigger_x, name):
    """A dragon carrying a health drop, let in from x as the ninja crosses trigger_x."""
    d = m.point(x, y, "HPFlyDrogon", name=name, layer="Enemies")
    m.rect(trigger_x, G, trigger_x + 1, G + 6, "HPFly", name=name + "Trigger", layer="Objects",
           **{"HPFly.Dragon": Ref(d)})
    return d

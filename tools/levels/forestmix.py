"""Layout helpers of the later forest mixes: hatches, spearmen, bomb throwers,
the dragon with its trigger, spiny walkers, and the two raised pieces every
level repeats (a high road off a step, a ledge above the usual line of sight)."""
from tiled import Ref
from levelkit import G, coins, line, arc, soldier


def hatch(m, x, name, y=G):
    """A wooden hatch standing upright at x, closing a passage 1.8 units tall from y up."""
    o = m.point(x, y + 0.95, "Hatch", name=name, layer="Objects")
    o["rotation"] = 90
    return o


def spearman(m, x, patrol, pursuit, name):
    return soldier(m, "LinhGai", x, patrol=patrol, pursuit=pursuit, name=name)


def bomber(m, x, name, reach=10.0, facing_left=True, bomb="Boom", y=G):
    """A bomb thrower throwing at a ninja within reach units on the side it faces."""
    far = m.point(x - reach if facing_left else x + reach, y, "Marker", name=name + "_outL", layer="Markers")
    return m.point(x, y, "LinhNemBom", name=name, layer="Enemies",
                   **{"LinhNemBom.outL": Ref(far), "LinhNemBom.nhinTrai": facing_left,
                      "LinhNemBom.quaBomTrai": bomb + "Trai", "LinhNemBom.quaBomPhai": bomb + "Phai"})


def dragon(m, trigger_x, x, name, y=G + 2.8):
    """The dragon with its health drop, let in as the ninja passes trigger_x."""
    d = m.point(x, y, "HPFlyDrogon", name=name, layer="Enemies")
    m.rect(trigger_x, G, trigger_x + 1, G + 6, "HPFly", layer="Objects", **{"HPFly.Dragon": Ref(d)})
    return d


def walker(m, x0, x1, name, y=G):
    """A spiny beetle shuttling between x0 and x1: touching it kills."""
    end = m.point(x1, y, "Marker", name=name + "_end", layer="Markers")
    return m.point(x0, y, "EnemyOnGround", name=name, layer="Enemies", **{"EnemyOnGround.MovePosition": Ref(end)})


def high_road(m, x, length=16, y=G):
    """A step at x and a road 4.4 units up from x + 6, coins over both; returns the road's far end."""
    m.rect(x, y, x + 3, y + 2.4)
    m.rect(x + 6, y + 4.4, x + 6 + length, y + 5.0)
    coins(m, arc(x + 1.5, x + 7, y + 2.8, 2.6, 4) + line(x + 9, x + 3 + length, y + 5.6))
    return x + 6 + length


def high_ledge(m, x, y=G):
    """A step at x and a ledge above the usual line of sight from x + 6, a cluster of coins under its edge."""
    m.rect(x, y, x + 3, y + 2.6)
    m.rect(x + 6, y + 5.6, x + 12, y + 6.2)
    coins(m, [(x + 4.5, y + 4.2), (x + 5.2, y + 4.8), (x + 4.0, y + 4.8), (x + 4.6, y + 5.4)])
    return x + 10, y + 7.0

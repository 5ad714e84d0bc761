"""Layout helpers for the mountain's cliff levels (Nui6 on): terraces, the
watchers (snipers and archers) standing on them with their lines, and the
timed traps, weather and pickups those levels place again and again."""
from tiled import Ref
from levelkit import coins, line, arc, pit, soldier  # noqa: F401  (re-exported for the drafts)

G = 2  # height of the valley floor's top in the mountain levels
SNOW_Y = 16  # the snow band sits above the view's top


def terrace(m, x0, x1, top, bottom=0):
    """A block of mountain from bottom up to top between x0 and x1."""
    return m.rect(x0, bottom, x1, top)


def watcher(m, cls, x, y, toward, name):
    """A sniper or an archer standing at (x, y), its line starting at chest
    height and running toward (dx, dy) from there (only the direction counts)."""
    dx, dy = toward
    end = m.point(x + dx, y + 1.0 + dy, "Marker", name=name + "_endPoint", layer="Markers")
    return m.point(x, y, cls, name=name, layer="Enemies", **{cls + ".endPoint": Ref(end)})


def snow(m, x):
    """The snow band, which keeps up with the ninja from where it is put."""
    return m.point(x, SNOW_Y, "WeatherSnow", name="Snow", layer="Objects")


def scroll(m, x, y):
    return m.point(x, y, "Scroll", layer="Pickups")


def checkpoint(m, x, y=G):
    return m.point(x, y, "Checkpoint", layer="Objects")


def bag(m, x, y, big=False):
    return m.point(x, y, "MoneyBagBig" if big else "MoneyBag", layer="Pickups")


def diamond(m, x, y):
    return m.point(x, y, "DiamondLoose", layer="Pickups")


def scroll_barrel(m, x, y, name):
    """A barrel that holds a scroll: a shuriken breaks it."""
    return m.point(x, y, "Barrel", name=name, **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})


def wall_hatch(m, x, y0, y1):
    """A thin wall from y0 to y1 with a hatch at its foot (two shurikens open it)."""
    m.rect(x - 0.3, y0 + 1.9, x + 0.3, y1)
    hatch = m.point(x, y0 + 0.95, "Hatch")
    hatch["rotation"] = 90
    return hatch

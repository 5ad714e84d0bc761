"""Layout helpers shared by the mountain level drafts: the snow band, chasms of
iron spikes, and the mountain's traps placed on the ground they stand on."""
from levelkit import G  # noqa: F401  (the ground's top, as in the bamboo levels)

SNOW_HEIGHT = 15  # the snow band sits above the view's top


def snow(m, x=0):
    """The snow band; it keeps up with the ninja on its own."""
    m.point(x, SNOW_HEIGHT, "WeatherSnow", layer="Objects")


def chasm(m, x0, x1):
    """A gap's floor: iron spikes at the bottom, deadly from just under their tips."""
    m.rect(x0, -2, x1, 1.0, "KillZone", layer="Objects")
    x = x0 + 1
    while x <= x1 - 0.9:
        m.point(x, 0.3, "KillZoneSpikes", layer="Objects")
        x += 2


def beam(m, x, y=G, name=""):
    """A lightning beam between two posts 5 units apart, centred on x."""
    return m.point(x, y, "LightningBeam", name=name, layer="Traps")


def cloud(m, x, ground=G, name=""):
    """A storm cloud whose bolt ends on the ground under it."""
    return m.point(x, ground + 6.5, "StormCloud", name=name, layer="Traps")


def flame(m, x, y=G, name=""):
    return m.point(x, y, "FlameJet", name=name, layer="Traps")


def twin_flame(m, x, y=G, name=""):
    return m.point(x, y, "FlameJetTwin", name=name, layer="Traps")


def drop(m, x, y=G, name=""):
    """A block hung over the way; it falls as the ninja comes under its rope."""
    return m.point(x, y, "DropTrap", name=name, layer="Traps")

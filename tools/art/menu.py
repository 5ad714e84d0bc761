"""Main menu: its extra icons, the level buttons' highlight and focus ring,
the big play button, and the skill trees' and the shop's marks."""

from palette import (COIN, COIN_DARK, COIN_LIGHT, DIAMOND, SCARF, SCARF_DARK, SCARF_LIGHT, UI_GOLD, UI_GOLD_LIGHT,
                     UI_INK)
from svg import INK, Sprite, circle, ol, path, poly, rrect, smooth, star_pts
from ui import filled, icon, line


def icons():
    sp = icon("gift")        # a wrapped box with a bow
    sp.add(filled(rrect(16, 44, 68, 42, 6)), filled(rrect(10, 30, 80, 18, 5)),
           path(rrect(44, 30, 12, 56, 2), fill="#ffffff", fill_opacity=0.75),
           path(smooth([(50, 30), (30, 10), (22, 24), (50, 30)], t=0.5), stroke="#231d2c", stroke_width=7,
                stroke_linejoin="round"),
           path(smooth([(50, 30), (70, 10), (78, 24), (50, 30)], t=0.5), stroke="#231d2c", stroke_width=7,
                stroke_linejoin="round"))
    sp = icon("exit")        # a door and an arrow out of it
    sp.add(line([(54, 16), (20, 16), (20, 84), (54, 84)], 9), line([(54, 16), (54, 30)], 9),
           line([(54, 70), (54, 84)], 9), line([(38, 50), (78, 50)], 10),
           filled(poly([(92, 50), (70, 30), (70, 70)])))
    sp = icon("privacy")     # a page with a seal
    sp.add(line([(24, 10), (62, 10), (78, 26), (78, 90), (24, 90), (24, 10)], 8, True),
           line([(36, 32), (60, 32)], 6), line([(36, 46), (66, 46)], 6), line([(36, 60), (50, 60)], 6),
           circle(62, 72, 12, fill="#231d2c"))
    sp = icon("shop")        # a bag with handles
    sp.add(filled(smooth([(16, 36), (84, 36), (78, 88), (22, 88)], t=0.12)),
           path("M34,40 V28 A16,16 0 0 1 66,28 V40", stroke="#231d2c", stroke_width=8, stroke_linecap="round"),
           circle(36, 50, 5, fill="#ffffff", fill_opacity=0.8), circle(64, 50, 5, fill="#ffffff", fill_opacity=0.8))
    sp = icon("skills")      # three rising steps with a star
    sp.add(filled(rrect(12, 62, 22, 26, 3)), filled(rrect(39, 46, 22, 42, 3)), filled(rrect(66, 28, 22, 60, 3)),
           line([(18, 40), (50, 18)], 7), filled(poly([(56, 12), (40, 16), (52, 30)])))


def level_marks():
    # Behind a selected level's plaque: a warm glow with a gold rim.
    sp = Sprite("ui/level_glow", 170, 180)
    sp.add(path(rrect(2, 2, 166, 176, 40), fill=sp.rad([(0, UI_GOLD_LIGHT, 0.0), (70, UI_GOLD_LIGHT, 0.25),
                                                          (100, UI_GOLD_LIGHT, 0.75)])),
           path(rrect(8, 8, 154, 164, 36), stroke=UI_GOLD_LIGHT, stroke_width=6))
    # The keyboard's and the controller's focus: a cream ring with corner ticks.
    sp = Sprite("ui/focus_ring", 180, 190)
    sp.add(path(rrect(6, 6, 168, 178, 40), stroke="#f3e6c8", stroke_width=7))
    for x0, y0, dx, dy in ((6, 40, 0, -34), (174, 40, 0, -34), (6, 150, 0, 34), (174, 150, 0, 34)):
        sp.add(path(f"M{x0},{y0} l{dx},{dy}", stroke="#ffffff", stroke_width=10, stroke_linecap="round"))


def pick_ring():
    # Round the touch control picked in the layout editor: a gold band inked on
    # both edges, read over pale dusk and the lair's dark alike. Drawn
    # nine-sliced with a border of half its size, so it is a circle round a
    # disc and a rounded bar round the arrow pad.
    sp = Sprite("ui/pick_ring", 240, 240)
    sp.add(circle(120, 120, 110, stroke=INK, stroke_width=13, stroke_opacity=0.9),
           circle(120, 120, 110, stroke=UI_GOLD_LIGHT, stroke_width=6))


def play_button():
    sp = Sprite("ui/button_play", 400, 130)
    sp.add(path(rrect(4, 8, 392, 118, 58), fill=SCARF_DARK),
           path(rrect(4, 4, 392, 112, 56), fill=sp.lin([(0, SCARF_LIGHT), (100, SCARF)]), stroke=UI_GOLD,
                stroke_width=5),
           path(smooth([(40, 30), (200, 20), (360, 30)], closed=False), stroke="#ffffff", stroke_width=4,
                stroke_linecap="round", opacity=0.35))
    sp = Sprite("ui/button_plain", 400, 130)
    sp.add(path(rrect(4, 8, 392, 118, 58), fill="#000000", fill_opacity=0.35),
           path(rrect(4, 4, 392, 112, 56), fill=UI_INK, fill_opacity=0.92, stroke=UI_GOLD, stroke_width=4),
           path(smooth([(40, 28), (200, 20), (360, 28)], closed=False), stroke="#ffffff", stroke_width=3,
                stroke_linecap="round", opacity=0.12))


def tree_marks():
    # Round a selected node: a cream ring with four ticks, like the focus ring.
    sp = Sprite("ui/node_select", 130, 130)
    sp.add(circle(65, 65, 58, fill=sp.rad([(0, UI_GOLD_LIGHT, 0.0), (70, UI_GOLD_LIGHT, 0.2), (100, UI_GOLD_LIGHT, 0.6)])),
           circle(65, 65, 54, stroke="#f3e6c8", stroke_width=6))
    for x0, y0, dx, dy in ((65, 2, 0, 12), (65, 128, 0, -12), (2, 65, 12, 0), (128, 65, -12, 0)):
        sp.add(path(f"M{x0},{y0} l{dx},{dy}", stroke="#ffffff", stroke_width=8, stroke_linecap="round"))
    # The seventh dash node's reward: a shield the dash breaks traps with.
    sp = Sprite("ui/tree_shield", 100, 110)
    body = "M50,6 L90,20 C90,62 74,90 50,104 C26,90 10,62 10,20 Z"
    sp.add(path(body, fill=sp.lin([(0, "#c8f8ff"), (100, DIAMOND)]), **ol(4)),
           path("M50,18 L78,28 C78,60 66,80 50,92 Z", fill="#ffffff", fill_opacity=0.35),
           path(poly(star_pts(50, 52, 4, 22, 7, -90)), fill=COIN_LIGHT, stroke=COIN_DARK, stroke_width=2.5,
                stroke_linejoin="round"))


def shop_marks():
    # Tags under a shop item: in use (scarf red), owned (gold check), price (coin).
    sp = Sprite("ui/tag_inuse", 160, 52)
    sp.add(path(rrect(2, 2, 156, 48, 24), fill=sp.lin([(0, SCARF_LIGHT), (100, SCARF)]), stroke=UI_GOLD_LIGHT,
                stroke_width=3))
    sp = Sprite("ui/tag_owned", 160, 52)
    sp.add(path(rrect(2, 2, 156, 48, 24), fill=UI_INK, fill_opacity=0.95, stroke=UI_GOLD_LIGHT, stroke_width=3))
    sp = Sprite("ui/tag_price", 160, 52)
    sp.add(path(rrect(2, 2, 156, 48, 24), fill="#000000", fill_opacity=0.45, stroke=COIN_DARK, stroke_width=3))
    sp = Sprite("ui/icon_owned", 100, 100)  # a gold tick
    sp.add(path("M18,54 L42,78 L84,24", stroke="#120e18", stroke_width=20, stroke_linecap="round",
                stroke_linejoin="round"),
           path("M18,54 L42,78 L84,24", stroke=COIN, stroke_width=11, stroke_linecap="round", stroke_linejoin="round"))
    # The floor a disguise stands on in its card.
    sp = Sprite("ui/item_floor", 180, 40)
    sp.add(path("M10,20 C40,4 140,4 170,20 C140,36 40,36 10,20 Z", fill=sp.rad([(0, UI_GOLD, 0.45), (100, UI_GOLD, 0.0)])))


def build():
    icons()
    level_marks()
    pick_ring()
    play_button()
    tree_marks()
    shop_marks()

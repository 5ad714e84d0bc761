"""One dash after-image: the "ninja/ghost" sprite (already drawn at the
ghost's own 55 % alpha) and the "ninja_ghost" controller.

Trigger "Show": appear at full ghost alpha and fade out over FADE seconds,
then rest in "Hidden" (alpha 0). Showing again restarts the fade. The
animator touches only the colour's alpha: the game sets the ghost's scale
(its facing) and position.
"""

from clipkit import cond, go

FADE = 0.3
LAYER = 40
ORDER = -1  # behind every part of the ninja on the same sorting layer


def template():
    return {"name": "DashGhost", "components": [
        {"class": "SpriteRenderer", "sprite": "ninja/ghost", "color": "#ffffff00",
         "sortingLayer": LAYER, "order": ORDER},
        {"class": "Animator", "controller": "ninja_ghost"}]}


def controller():
    return {
        "parameters": [{"name": "Show", "type": "trigger"}],
        "defaultState": "Hidden",
        "clips": {
            "ninja_ghost_hidden": {"loop": False, "length": 0,
                                   "curves": [{"path": "", "property": "color.a", "keys": [[0, 0]]}]},
            "ninja_ghost_show": {"loop": False, "length": FADE, "curves": [
                {"path": "", "property": "color.a",
                 "keys": [[0, 1], [FADE * 0.35, 0.7], [FADE * 0.7, 0.3], [FADE, 0]]},
            ]},
        },
        "states": [
            {"name": "Hidden", "clip": "ninja_ghost_hidden", "transitions": []},
            {"name": "Show", "clip": "ninja_ghost_show",
             "transitions": [go("Hidden", exit_time=1.0)]},
        ],
        "anyState": [go("Show", cond("Show"), to_self=True)],
    }

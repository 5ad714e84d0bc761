"""The soldiers' figures: one body rig (assets/sprites/rigs/soldier.json) in
seven kinds, each with its own controller "soldier_<kind>" and clips.

Parameters (set by the soldier behaviours): bools Follow (pursuing), Up (the
shield raised), Died; triggers Attack, Hurt, Die, Action (a shield movement),
Nem (a throw). Attack clips fire the strike's event at the frame the weapon
lands, after a wind-up a player can read; the rest of the clip is the
standstill that follows (attackingTime, 2 s by default).

Angles are joint angles (degrees counter-clockwise from the rig's pose): +
swings a hanging limb forward, a - torso leans forward; the weapon's 0 is
the way the rig holds it (spear and sword upright, rifle level).
"""

from clipkit import Clip, cond, controller, go

A = {"t": "torso", "h": "head", "uaf": "upper_arm_front", "laf": "lower_arm_front",
     "uab": "upper_arm_back", "lab": "lower_arm_back", "ulf": "upper_leg_front", "llf": "lower_leg_front",
     "ulb": "upper_leg_back", "llb": "lower_leg_back", "w": "weapon", "o": "offhand", "x": "x", "y": "y"}
ALL = [k for k in A if k not in ("x", "y")]


def P(base=None, **j):
    out = dict(base or {})
    out.update({A[k]: v for k, v in j.items()})
    return out


def full(pose):
    """Every joint keyed (0 where the pose says nothing), and the root offset."""
    out = {A[k]: 0.0 for k in ALL}
    out.update({"x": 0.0, "y": 0.0})
    out.update(pose)
    return out


def keyed(rig, name, length, seq, loop=False, interp=None, events=(), extra=None):
    c = Clip(rig, length, loop=loop, interp=interp)
    c.poses([(t, full(p)) for t, p in seq])
    for t, op in events:
        c.event(t, op)
    if extra:
        extra(c)
    return c


# How each kind holds its weapon while it walks, and leans into a pursuit.
HOLD = {
    "spear": P(uaf=12, laf=30, w=-30),
    "charger": P(uaf=55, laf=25, w=-160),          # the spear levelled, always ready to run
    "shield": P(uaf=12, laf=30, w=-30, o=0),
    "sword": P(uaf=8, laf=20),
    "dash": P(uaf=-20, laf=10, w=150),             # the blade held low behind
    "rifle": P(uaf=0, laf=0),
    "bomb": P(uaf=10, laf=60),
}
RUN_HOLD = {
    "spear": P(t=-12, uaf=60, laf=20, w=-158),
    "charger": P(t=-22, uaf=70, laf=15, w=-165),
    "shield": P(t=-20, uaf=70, laf=15, w=-165, o=70),
    "sword": P(t=-14, uaf=30, laf=50, w=-20),
    "dash": P(t=-26, uaf=-40, laf=10, w=150),
    "rifle": P(t=-10, uaf=40, laf=40, w=-70),
    "bomb": P(t=-8, uaf=10, laf=60),
}


def cycle(rig, name, length, hold, stride, lift, arm, bob):
    """A walking or running loop: legs in opposition, the free arm swinging."""
    seq = []
    for i, ph in enumerate((0.0, 0.25, 0.5, 0.75)):
        sign = 1 if i in (0, 3) else -1
        front = stride if ph == 0.0 else (-stride if ph == 0.5 else 0.0)
        back = -front
        p = P(hold, ulf=front, ulb=back,
              llf=-lift if ph == 0.75 else -6, llb=-lift if ph == 0.25 else -6,
              uab=-arm * (1 if ph == 0.0 else -1 if ph == 0.5 else 0), lab=12,
              y=bob if ph in (0.25, 0.75) else 0.0)
        seq.append((ph * length, p))
    return keyed(rig, name, length, seq, loop=True)


def idle(rig, name, hold, extra=None):
    return keyed(rig, name, 1.6, [(0.0, P(hold, y=0.0)), (0.8, P(hold, t=hold.get("torso", 0) + 2, h=-2, y=-0.012)),
                                  (1.6, P(hold, y=0.0))], loop=True, extra=extra)


def tinted(c, kind, keys):
    """Colour keys over every part, times the part's own colour in its kind."""
    for part in c.rig.names():
        if not c.rig.by_name[part]["sprite"]:
            continue
        base = rgba(TINTS.get(kind, {}).get(part, "#ffffffff"))
        c.color(part, [(t, [a * b for a, b in zip(k, base)]) for t, k in keys])


def rgba(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4, 6)]


def hurt(rig, name, hold, kind):
    def flash(c):
        tinted(c, kind, [(0.0, [1, 1, 1, 1]), (0.04, [1, 0.45, 0.4, 1]), (0.3, [1, 1, 1, 1])])
    return keyed(rig, name, 0.3, [(0.0, hold), (0.07, P(hold, t=16, h=12, x=-0.08)), (0.3, hold)], extra=flash)


def die(rig, name, hold, kind):
    def fade(c):
        tinted(c, kind, [(0.0, [1, 1, 1, 1]), (0.2, [1, 0.6, 0.55, 1]), (1.0, [0.55, 0.5, 0.5, 1])])
    return keyed(rig, name, 1.0, [
        (0.0, hold),
        (0.15, P(hold, t=14, h=18, uaf=40, uab=40, x=-0.1)),
        (0.55, P(hold, t=84, h=30, uaf=120, laf=20, uab=110, ulf=40, llf=-20, ulb=10, llb=-10, x=-0.55, y=-0.42)),
        (1.0, P(hold, t=88, h=22, uaf=150, laf=10, uab=130, ulf=30, llf=-8, ulb=16, llb=-4, x=-0.6, y=-0.48)),
    ], extra=fade)


def attack(rig, kind, name):
    """The strike with its telegraph; (clip, event time)."""
    h = HOLD[kind]
    if kind == "spear":  # the guard's thrust
        hit = 0.55
        seq = [(0.0, h), (0.4, P(t=10, h=4, uaf=-25, laf=70, w=-135, ulf=18, ulb=-14, x=-0.1)),
               (hit, P(t=-22, h=-6, uaf=85, laf=0, w=-175, ulf=34, llf=-10, ulb=-30, llb=-8, x=0.25)),
               (0.9, P(t=-14, uaf=70, laf=8, w=-170, ulf=24, ulb=-22, x=0.15)), (1.3, h), (1.9, h)]
        return keyed(rig, name, 1.9, seq, events=[(hit, "Xien")]), hit
    if kind == "sword":  # an overhead slash
        hit = 0.5
        # The blade stays up and back above the helmet through the wind-up (a
        # blade turned down there hides behind the head), held before the cut.
        raised = P(t=12, h=6, uaf=175, laf=20, w=-120, ulf=14, ulb=-16, x=-0.08)
        seq = [(0.0, h), (0.28, raised), (0.42, P(raised, uaf=180, w=-115)),
               (hit, P(t=-24, h=-8, uaf=40, laf=-10, w=-110, ulf=36, llf=-10, ulb=-28, llb=-10, x=0.22)),
               (0.85, P(t=-16, uaf=20, laf=0, w=-90, ulf=26, ulb=-20, x=0.15)), (1.3, h), (1.9, h)]
        return keyed(rig, name, 1.9, seq, events=[(hit, "Chem")]), hit
    if kind == "dash":  # a crouch, then a lunging cut
        hit = 0.34
        seq = [(0.0, h), (0.24, P(t=-10, h=-4, uaf=-60, laf=20, w=160, ulf=40, llf=-70, ulb=-10, llb=-60, y=-0.12)),
               (hit, P(t=-38, h=-12, uaf=95, laf=-5, w=-100, ulf=60, llf=-20, ulb=-50, llb=-30, x=0.5, y=-0.08)),
               (0.7, P(t=-30, uaf=80, laf=0, w=-100, ulf=50, ulb=-40, x=0.4, y=-0.06)), (1.2, h), (1.9, h)]
        return keyed(rig, name, 1.9, seq, events=[(hit, "Chem")]), hit
    if kind == "rifle":  # shoulder, aim, shoot with a flash at the muzzle
        hit = 0.75
        aim = P(t=-4, h=2, uaf=78, laf=12, w=-90, uab=60, lab=60, ulf=16, ulb=-14)

        def flash(c):
            c.active("weapon", [(0, True)])
            c.raw.append({"path": rig.path("weapon") + "/MuzzleFlash", "property": "active",
                          "keys": [[0, False], [hit, True], [hit + 0.08, False]]})
        seq = [(0.0, h), (0.35, aim), (hit, aim), (hit + 0.06, P(aim, t=6, uaf=92, w=-96, x=-0.06)),
               (1.1, aim), (1.5, h), (1.9, h)]
        return keyed(rig, name, 1.9, seq, events=[(0.1, "nap"), (hit, "Ban")], extra=flash), hit
    if kind == "bomb":  # the overhand lob
        hit = 0.42

        def hand(c):
            c.active("weapon", [(0, True), (hit, False), (0.7, True)])
        seq = [(0.0, h), (0.3, P(t=14, h=8, uaf=-130, laf=40, ulf=10, ulb=-20, x=-0.05)),
               (hit, P(t=-16, h=-6, uaf=150, laf=10, ulf=26, ulb=-18, x=0.1)), (0.7, P(t=-6, uaf=40, laf=30)), (0.9, h)]
        return keyed(rig, name, 0.9, seq, events=[(hit, "Nem")], extra=hand), hit
    return None, None


# kind: (rig skin, hold, strides)
KINDS = {
    "gai": ("shield", "shield"),
    "gackk": ("spear", "charger"),
    "gackg": ("spear", "spear"),
    "camkiem": ("sword", "sword"),
    "dash": ("dash", "dash"),
    "gacsung": ("rifle", "rifle"),
    "nembom": ("bomb", "bomb"),
}
# Colour per kind over the shared skin where two kinds share one (the two
# spearmen): the charger's armour is lacquered red.
TINTS = {"gackk": {"torso": "#ff9c8cff", "helmet": "#ff8f80ff", "upper_arm_front": "#ffb0a4ff",
                   "upper_arm_back": "#ffb0a4ff"}}


def clips_for(rig, kind):
    skin, hold_name = KINDS[kind]
    h = HOLD[hold_name]
    n = f"soldier_{kind}"
    clips = {f"{n}_walk": cycle(rig, f"{n}_walk", 0.9, h, 24, 34, 14, 0.025),
             f"{n}_run": cycle(rig, f"{n}_run", 0.5, RUN_HOLD[hold_name], 40, 70, 30, 0.05),
             f"{n}_idle": idle(rig, f"{n}_idle", h),
             f"{n}_hurt": hurt(rig, f"{n}_hurt", h, kind),
             f"{n}_die": die(rig, f"{n}_die", h, kind)}
    a, _ = attack(rig, hold_name, f"{n}_attack")
    if a:
        clips[f"{n}_attack"] = a
    if kind == "gai":
        down = P(h, o=75)
        clips[f"{n}_walk_down"] = cycle(rig, f"{n}_walk_down", 0.9, down, 24, 34, 14, 0.025)
        clips[f"{n}_lower"] = keyed(rig, f"{n}_lower", 1.0, [(0.0, h), (0.35, P(h, t=6, o=40)), (0.6, down), (1.0, down)])
        clips[f"{n}_raise"] = keyed(rig, f"{n}_raise", 1.2, [(0.0, down), (0.5, P(h, t=-6, o=30)), (0.8, P(h, t=-10, o=-6)),
                                                              (1.2, h)])
    return clips


PARAMS = [{"name": "Follow", "type": "bool"}, {"name": "Up", "type": "bool", "default": True},
          {"name": "Died", "type": "bool"}, {"name": "Attack", "type": "trigger"}, {"name": "Hurt", "type": "trigger"},
          {"name": "Die", "type": "trigger"}, {"name": "Action", "type": "trigger"}, {"name": "Nem", "type": "trigger"}]


def build(rig, kind):
    n = f"soldier_{kind}"
    clips = clips_for(rig, kind)
    follow, calm = cond("Follow"), cond("Follow", "False")
    dying = [go("Die", cond("Die"), duration=0.05)]
    hurt_t = go("Hurt", cond("Hurt"), duration=0.03, to_self=True)
    if kind == "nembom":
        states = [("Idle", f"{n}_idle", [], 1.0),
                  ("Throw", f"{n}_attack", [go("Idle", exit_time=1.0, duration=0.1)], 1.0),
                  ("Hurt", f"{n}_hurt", [go("Idle", exit_time=1.0, duration=0.05)], 1.0),
                  ("Die", f"{n}_die", [], 1.0)]
        return controller(PARAMS, states, dying + [go("Throw", cond("Nem"), duration=0.05), hurt_t], "Idle", clips)
    if kind == "gai":
        up, down = cond("Up"), cond("Up", "False")
        states = [("WalkUp", f"{n}_walk", [], 1.0),
                  ("Walk", f"{n}_walk_down", [go("Run", follow, duration=0.1)], 1.0),
                  ("Run", f"{n}_run", [go("Walk", calm, duration=0.15)], 1.0),
                  ("Lower", f"{n}_lower", [go("Run", follow, exit_time=1.0, duration=0.1),
                                             go("Walk", exit_time=1.0, duration=0.1)], 1.0),
                  ("Raise", f"{n}_raise", [go("WalkUp", exit_time=1.0, duration=0.1)], 1.0),
                  ("Hurt", f"{n}_hurt", [go("WalkUp", up, exit_time=1.0, duration=0.05),
                                           go("Walk", down, exit_time=1.0, duration=0.05)], 1.0),
                  ("Die", f"{n}_die", [], 1.0)]
        return controller(PARAMS, states, [go("Die", cond("Died"), cond("Die"), duration=0.05),
                                           go("Raise", cond("Action"), up, duration=0.05),
                                           go("Lower", cond("Action"), down, duration=0.05), hurt_t],
                          "WalkUp", clips)
    states = [("Walk", f"{n}_walk", [go("Run", follow, duration=0.1)], 1.0),
              ("Run", f"{n}_run", [go("Walk", calm, duration=0.15)], 1.0),
              ("Hurt", f"{n}_hurt", [go("Walk", exit_time=1.0, duration=0.05)], 1.0),
              ("Die", f"{n}_die", [], 1.0)]
    anys = dying + [hurt_t]
    if f"{n}_attack" in clips:
        states.insert(2, ("Attack", f"{n}_attack", [go("Walk", exit_time=1.0, duration=0.1)], 1.0))
        anys.append(go("Attack", cond("Attack"), duration=0.05))
    return controller(PARAMS, states, anys, "Walk", clips)


def figure(rig, kind, layer):
    """The figure template of a kind: the rig with the kind's sprites and its
    animator (the soldier's template adds the relay of the clip's events)."""
    skin_name, _ = KINDS[kind]
    skin = rig_kinds(rig)[skin_name]
    components = [{"class": "Animator", "controller": f"soldier_{kind}"}]
    extras = {}
    if kind == "gacsung":
        extras["weapon"] = [
            {"name": "MuzzleFlash", "position": [0.7, 0.02], "scale": [0.28, 0.2], "active": False,
             "components": [{"class": "SpriteRenderer", "sprite": "fx/flash", "color": "#ffe08aff",
                             "sortingLayer": layer, "order": 30}]},
            {"name": "GunHead", "position": [0.68, 0.02]}]
    if kind == "nembom":
        extras["lower_arm_front"] = [{"name": "Hand", "position": [0.0, -0.2]}]
    tree = rig.tree("Figure", components, layer, extras=extras)
    tints = TINTS.get(kind, {})

    def reskin(obj):
        for c in obj.get("components", []):
            if c.get("class") == "SpriteRenderer" and obj["name"] in skin:
                c["sprite"] = skin[obj["name"]]
            if c.get("class") == "SpriteRenderer" and obj["name"] in tints:
                c["color"] = tints[obj["name"]]
        for child in obj.get("children", []):
            reskin(child)
    reskin(tree)
    return tree


def rig_kinds(rig):
    import json
    import os
    from rigkit import ASSETS
    with open(os.path.join(ASSETS, "sprites", "rigs", "soldier.json")) as f:
        return json.load(f)["kinds"]

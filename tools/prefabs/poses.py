"""Shorthand for the ninja rig's poses.

Joint names: t torso, h head, s1 s2 scarf (root, tip), uaf laf front arm
(upper, lower), uab lab back arm, ulf llf front leg, ulb llb back leg;
x, y offset of the torso (units), sx its x scale.

Angles are degrees counter-clockwise, relative to the parent part. For a
limb hanging down, + swings it forward (+x, where the figure faces);
elbows bend with +, knees with -. A - torso angle leans forward; + on the
scarf lets it hang down, - lifts it (the scarf is relative to the torso).
"""

ALIASES = {
    "t": "torso", "h": "head", "s1": "scarf_1", "s2": "scarf_2",
    "uaf": "upper_arm_front", "laf": "lower_arm_front",
    "uab": "upper_arm_back", "lab": "lower_arm_back",
    "ulf": "upper_leg_front", "llf": "lower_leg_front",
    "ulb": "upper_leg_back", "llb": "lower_leg_back",
    "x": "x", "y": "y", "sx": "sx",
}

LEGS = ("upper_leg_front", "lower_leg_front", "upper_leg_back", "lower_leg_back")


def P(base=None, **joints):
    """A pose: `base` (another pose) with the given joints replaced."""
    out = dict(base or {})
    for k, v in joints.items():
        out[ALIASES[k]] = v
    return out


def mirror(pose):
    """The pose with the body mirrored under the torso (sx = -1): the same
    joint angles read the other way, so the torso's own lean and offset flip."""
    out = dict(pose)
    out["sx"] = -1.0
    if "torso" in out:
        out["torso"] = -out["torso"]
    if "x" in out:
        out["x"] = -out["x"]
    return out


# Each joint's parent, for poses given in world angles.
PARENT = {
    "head": "torso", "scarf_1": "torso", "scarf_2": "scarf_1",
    "upper_arm_front": "torso", "lower_arm_front": "upper_arm_front",
    "upper_arm_back": "torso", "lower_arm_back": "upper_arm_back",
    "upper_leg_front": "torso", "lower_leg_front": "upper_leg_front",
    "upper_leg_back": "torso", "lower_leg_back": "upper_leg_back",
}


class World(dict):
    """A pose whose angles are world angles (each part's direction on
    screen): 0 = a limb hanging straight down, + swung forward; a torso or
    head upright at 0; the scarf pointing straight back at 0, + hanging down."""


def W(base=None, **joints):
    out = World(base or {})
    for k, v in joints.items():
        out[ALIASES[k]] = v
    return out


def relative(pose):
    """The joint angles of a World pose (a plain pose passes through)."""
    if not isinstance(pose, World):
        return dict(pose)
    out = {}
    for k, v in pose.items():
        parent = PARENT.get(k)
        if parent is None:
            out[k] = v
        elif parent in pose:
            out[k] = v - pose[parent]
        else:
            raise KeyError(f"world angle of '{k}' needs its parent '{parent}' in the pose")
    return out

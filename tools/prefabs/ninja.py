"""The ninja's figure: its clips and the "ninja" animator controller.

Parameters (set by the ninja's controller every physics step):
  HorizontalSpeed  float  4 x (vx^2 + vy^2); 0 for two steps after a jump press
  VerticalSpeed    float  vy (0 on the ground while no jump is held)
  Grounded, Walled, Dashing, Fing (airborne throw), Checking   bools
  Fi (throw), Dash                                             triggers

Double jump rule: a ground or wall jump enters JumpUp, which never starts the
somersault itself. Once the rise slows (VerticalSpeed < 5.5) JumpUp hands over
to JumpApex (the top of the jump, the same tucked look); from JumpApex or
Fall, VerticalSpeed rising above 6 again can only be a fresh jump in the air,
and plays DoubleJump. DoubleJump leaves by exit time to JumpUp while still
rising (so the somersault cannot repeat on the same rise) or to Fall.

Poses are written in world angles (poses.W) unless they are plain joint
angles (poses.P); see poses.py for the conventions.
"""

import math

from clipkit import Clip, Track, cond, controller, go
from poses import LEGS, P, W, World, relative

RUN_LENGTH = 0.45     # one stride (two steps) at ~10 units/s
THROW_RELEASE = 0.07  # the game launches the shuriken with the trigger: let go quickly
SHURIKEN = "shuriken_hand"

# ------------------------------------------------------------------ poses
STAND = W(t=-4, h=-1, s1=48, s2=72, uaf=10, laf=48, uab=-12, lab=12,
          ulf=14, llf=-6, ulb=-14, llb=-20)

LAUNCH = W(t=-8, h=-3, s1=40, s2=62, uaf=118, laf=128, uab=-52, lab=-30,
           ulf=22, llf=-6, ulb=-26, llb=-52, y=0.02)

TUCK = W(t=-10, h=-5, s1=62, s2=84, uaf=88, laf=150, uab=-64, lab=-30,
         ulf=82, llf=-18, ulb=42, llb=-62, y=0.12)

APEX = W(t=-4, h=0, s1=14, s2=26, uaf=100, laf=130, uab=-80, lab=-50,
         ulf=58, llf=-8, ulb=16, llb=-52, y=0.07)

FALL = W(t=5, h=6, s1=-44, s2=-66, uaf=122, laf=140, uab=-124, lab=-150,
         ulf=36, llf=-6, ulb=-24, llb=-56)

LUNGE = W(t=-32, h=-14, s1=-10, s2=-16, uaf=-78, laf=-70, uab=-92, lab=-82,
          ulf=52, llf=22, ulb=-46, llb=-56)


def keyed(c, seq, interp=None, shift=None):
    """Clip.poses for a list of (time, pose) where poses may be World poses."""
    return c.poses([(t, relative(p)) for t, p in seq], interp=interp, shift=shift)


def grounded(clip, rig, parts=LEGS, lift=None, sink=0.004):
    """Derives the torso height that keeps the lowest point of `parts` on the
    ground (y = 0), plus an optional lift(t)."""
    def fn(pose, t):
        pose = dict(pose)
        pose["y"] = 0.0
        y = -rig.lowest(pose, parts) - sink
        return y + (lift(t) if lift else 0.0)
    clip.derive("y", fn)
    return clip


def shuriken_hidden(clip):
    return clip.active(SHURIKEN, [(0, False)])


def world_cycle(c, channels, period, start_phase=0.0, samples=24, skip=()):
    """Keys a clip from cyclic world-angle channels {alias: [(phase, angle)]}
    (phase 0..1 over `period` seconds), starting at `start_phase`: sampled,
    turned into joint angles and laid over the clip's length (wrapped in a
    looping clip of one period, repeated otherwise)."""
    tracks = {k: Track(v, "spline", True, 1.0) for k, v in channels.items()}
    length = c.length
    loop = c.loop
    reps = range(1) if loop else range(-1, int(length / period) + 2)
    keys = {}
    for rep in reps:
        for i in range(samples):
            ph = i / samples
            t = (ph - start_phase) % 1.0 * period + rep * period
            if loop:
                t %= length
            elif not (-period * 0.2 <= t <= length + period * 0.2):
                continue
            pose = relative(W(**{k: tr(ph) for k, tr in tracks.items()}))
            for part, v in pose.items():
                if part in skip:
                    continue
                keys.setdefault(part, {})[round(t, 5)] = v
    for part, ks in keys.items():
        c.key(part, sorted(ks.items()), interp="spline")
    return c


# --------------------------------------------------------------- the run
# One stride in world angles; phase 0 = front foot down, the back leg and arm
# half a stride later. (phase, thigh, shin), (phase, upper arm, forearm).
RUN_LEG = [(0.0, 38, 10), (0.1, 12, -16), (0.25, -40, -56), (0.375, -34, -126),
           (0.5, 6, -134), (0.625, 56, -70), (0.75, 80, -6), (0.875, 64, 30)]
RUN_ARM = [(0.0, -80, -40), (0.25, -12, 58), (0.5, 84, 166), (0.75, 14, 104)]
RUN_TORSO = [(0.0, -20), (0.125, -23), (0.25, -19), (0.375, -22),
             (0.5, -20), (0.625, -23), (0.75, -19), (0.875, -22)]


def run_channels(arms=True):
    ch = {}
    for side, off in (("f", 0.0), ("b", 0.5)):
        ch[f"ul{side}"] = [((p + off) % 1.0, a) for p, a, _ in RUN_LEG]
        ch[f"ll{side}"] = [((p + off) % 1.0, b) for p, _, b in RUN_LEG]
        if arms:
            ch[f"ua{side}"] = [((p + off) % 1.0, a) for p, a, _ in RUN_ARM]
            ch[f"la{side}"] = [((p + off) % 1.0, b) for p, _, b in RUN_ARM]
    ch["t"] = RUN_TORSO
    ch["h"] = [(p, -4 - (v + 21) * 0.5) for p, v in RUN_TORSO]
    return ch


def run_lift(period, start_phase=0.0):
    """Flight between the steps: up after each push-off, down into each contact."""
    def lift(t):
        p = (t / period + start_phase) % 0.5 / 0.5
        return 0.04 * math.sin(math.pi * max(0.0, p - 0.25) / 0.75) ** 2 - 0.006
    return lift


def run_scarf(c, shift=(0.05, 0.1)):
    """The scarf streaming back, rippling twice a stride, the tip a beat behind."""
    q = RUN_LENGTH / 4
    c.key("scarf_1", [(0, -4), (q, 14), (2 * q, -6), (3 * q, 16)], interp="spline", shift=shift[0])
    c.key("scarf_2", [(0, -16), (q, 20), (2 * q, -20), (3 * q, 18)], interp="spline", shift=shift[1])


# ----------------------------------------------------------------- clips
def idle(rig):
    c = Clip(rig, 1.6, loop=True)
    inhale = W(STAND, t=-5.5, h=-1.5, uaf=7, laf=46, uab=-14, lab=12, ulf=15, llf=-8, ulb=-15, llb=-22)
    keyed(c, [(0.0, STAND), (0.8, inhale)])
    c.key("scarf_1", [(0, 46), (0.8, 58)], shift=0.18)
    c.key("scarf_2", [(0, 20), (0.8, 32)], shift=0.36)
    grounded(c, rig)
    return shuriken_hidden(c)


def run(rig):
    c = Clip(rig, RUN_LENGTH, loop=True)
    world_cycle(c, run_channels(), RUN_LENGTH)
    run_scarf(c)
    grounded(c, rig, lift=run_lift(RUN_LENGTH))
    c.event(0.0, "Step")
    c.event(RUN_LENGTH / 2, "Step")
    return shuriken_hidden(c)


def jump_up(rig):
    c = Clip(rig, 0.3)
    keyed(c, [(0.0, LAUNCH), (0.3, TUCK)], shift={"scarf_1": 0.03, "scarf_2": 0.06})
    return shuriken_hidden(c)


def jump_apex(rig):
    c = Clip(rig, 0.4)
    keyed(c, [(0.0, TUCK), (0.4, APEX)], shift={"scarf_1": 0.05, "scarf_2": 0.1})
    return shuriken_hidden(c)


def fall(rig):
    c = Clip(rig, 0.6, loop=True)
    flap = W(FALL, h=4, uaf=128, laf=150, uab=-132, lab=-162, ulf=40, llf=-2, ulb=-28, llb=-62)
    keyed(c, [(0.0, FALL), (0.3, flap)])
    c.key("scarf_1", [(0, -50), (0.15, -38), (0.3, -54), (0.45, -40)], shift=0.04)
    c.key("scarf_2", [(0, -20), (0.15, -6), (0.3, -26), (0.45, -8)], shift=0.08)
    return shuriken_hidden(c)


def double_jump(rig):
    """A forward somersault: the torso turns a full circle about the tucked
    body's middle rather than about the hip."""
    c = Clip(rig, 0.35)
    tight = P(h=4, s1=30, s2=20, uaf=70, laf=95, uab=60, lab=100,
              ulf=108, llf=-138, ulb=92, llb=-134)
    keyed(c, [(0.0, TUCK), (0.06, tight), (0.25, tight), (0.35, W(FALL, s1=-10, s2=-20))],
          shift={"scarf_1": 0.03, "scarf_2": 0.06})
    c.key("torso", [(0.0, -10), (0.05, -40), (0.26, -320), (0.35, -355)], interp="spline")
    centre = 0.26

    def offset(axis):
        def fn(pose, t):
            a = math.radians(pose["torso"])
            rise = 0.12 * math.sin(math.pi * min(1.0, t / 0.35))
            if axis == "x":
                return centre * math.sin(a)
            return centre - centre * math.cos(a) + rise
        return fn
    c.derive("x", offset("x"))
    c.derive("y", offset("y"))
    return shuriken_hidden(c)


WALL_X = -0.28  # the gripped wall: the back of the ninja's collider
FIST = (0.008, -0.185)  # the fist's middle on the lower arm
BALL = (0.08, -0.31)    # the ball of the foot on the lower leg
SOLE = (0.02, -0.31)
TOE = (0.16, -0.3)


def wall_slide(rig):
    """Front hand and back foot on the wall behind (-x): the ninja faces away
    from the wall it grips, ready to jump off it. The front arm reaches back
    across the chest so the gripping hand shows."""
    c = Clip(rig, 0.5, loop=True)

    def grip(body, hand_y, foot_y):
        p = relative(body)
        p = rig.reach(p, "upper_arm_front", "lower_arm_front", FIST, (WALL_X + 0.05, hand_y), 1)
        return rig.reach(p, "upper_leg_back", "lower_leg_back", BALL, (WALL_X + 0.01, foot_y), -1)
    body = W(t=-6, h=8, s1=-66, s2=-84, uaf=0, laf=0, uab=30, lab=90, ulb=0, llb=0, ulf=24, llf=-12,
             x=0.07, y=0.04)
    keyed(c, [(0.0, grip(body, 0.8, 0.36)),
              (0.25, grip(W(body, t=-5, h=10, ulf=28, llf=-16, uab=34, lab=94), 0.79, 0.35))])
    c.key("scarf_1", [(0, -60), (0.125, -52), (0.25, -63), (0.375, -54)], shift=0.03)
    c.key("scarf_2", [(0, -20), (0.125, -6), (0.25, -24), (0.375, -8)], shift=0.07)
    return shuriken_hidden(c)


def dash(rig):
    c = Clip(rig, 0.4)
    crouch = W(LUNGE, t=-18, h=-8, uaf=-50, laf=-10, uab=-60, lab=-20, ulf=34, llf=-6, ulb=-24, llb=-50,
               s1=20, s2=30)
    keyed(c, [(0.0, crouch), (0.07, LUNGE), (0.4, W(LUNGE, t=-34, uaf=-84, uab=-98))])
    c.key("scarf_1", [(0, 30), (0.08, 12), (0.16, 20), (0.24, 10), (0.32, 19), (0.4, 12)], interp="spline")
    c.key("scarf_2", [(0, 8), (0.1, -8), (0.18, 10), (0.26, -10), (0.34, 8), (0.4, -4)], interp="spline")
    grounded(c, rig)
    for i, t in enumerate((0.0, 0.12, 0.24)):
        c.event(t, "ShowGhost", int=i)
    return shuriken_hidden(c)


# The throwing arm, overhand: elbow high and hand dropped behind the head,
# then over the top to level with the shoulder at release (where the game
# spawns the shuriken) and on down. Upper-arm angles keep turning the same
# way (-160 -> -270 is over the top); the back arm swings against it.
ARM_WINDUP = W(uaf=-160, laf=-70, uab=58, lab=96)
ARM_RELEASE = W(uaf=-268, laf=-264, uab=-42, lab=-4)
ARM_FOLLOW = W(uaf=-312, laf=-300, uab=-30, lab=14)
ARM_SETTLE = W(uaf=-345, laf=-306, uab=-14, lab=14)


def throw_body(c, seq):
    """Keys the arms of the throw over a body sequence [(t, World pose with t)]."""
    arms = [ARM_WINDUP, ARM_RELEASE, ARM_FOLLOW, ARM_SETTLE]
    out = []
    for (t, body), arm in zip(seq, arms):
        out.append((t, W(body, **{k: v for k, v in _alias(arm).items()})))
    keyed(c, out, shift={"scarf_1": 0.04, "scarf_2": 0.08})
    c.active(SHURIKEN, [(0, True), (THROW_RELEASE, False)])


def _alias(world):
    from poses import ALIASES
    back = {v: k for k, v in ALIASES.items()}
    return {back[k]: v for k, v in world.items()}


THROW_TIMES = (0.0, THROW_RELEASE, 0.15, 0.3)


def throw(rig):
    c = Clip(rig, 0.3)
    legs = dict(ulf=26, llf=4, ulb=-26, llb=-34)
    body = [W(t=10, h=4, s1=44, s2=66, **legs),
            W(t=-16, h=-6, s1=30, s2=50, **legs),
            W(t=-20, h=-9, s1=36, s2=60, ulf=30, llf=2, ulb=-28, llb=-36),
            W(STAND, t=-6, h=-2, ulf=20, llf=-2, ulb=-20)]
    throw_body(c, list(zip(THROW_TIMES, body)))
    grounded(c, rig)
    return c


def air_throw(rig):
    c = Clip(rig, 0.3)
    legs = dict(ulf=50, llf=-8, ulb=-12, llb=-64)
    body = [W(t=8, h=2, s1=-30, s2=-50, y=0.06, **legs),
            W(t=-16, h=-6, s1=-24, s2=-40, y=0.06, **dict(legs, ulf=56)),
            W(t=-12, h=-4, s1=-38, s2=-60, y=0.06, **legs),
            W(t=2, h=4, s1=-42, s2=-62, y=0.04, ulf=40, llf=-4, ulb=-20, llb=-56)]
    throw_body(c, list(zip(THROW_TIMES, body)))
    return c


def run_throw(rig):
    """The throwing arm over running legs, for a throw at speed: one whole
    stride long, so the run picks up again in step."""
    c = Clip(rig, RUN_LENGTH)
    arm_parts = ("upper_arm_front", "lower_arm_front", "upper_arm_back", "lower_arm_back")
    world_cycle(c, run_channels(arms=False), RUN_LENGTH, skip=arm_parts)
    # the arms are relative to the run's lean (about -21); at the end they
    # join the run's swing where a stride begins
    front = [(a, b) for p, a, b in RUN_ARM if p == 0.0][0]
    back = [(a, b) for p, a, b in RUN_ARM if p == 0.5][0]
    rejoin = W(uaf=front[0] - 360, laf=front[1] - 360, uab=back[0], lab=back[1])
    times = THROW_TIMES + (RUN_LENGTH,)
    arms = [relative(W(W(t=-21), **_alias(a))) for a in (ARM_WINDUP, ARM_RELEASE, ARM_FOLLOW,
                                                         W(uaf=-380, laf=-330, uab=20, lab=110), rejoin)]
    c.poses([(t, {k: v for k, v in a.items() if k != "torso"}) for t, a in zip(times, arms)])
    c.active(SHURIKEN, [(0, True), (THROW_RELEASE, False)])
    run_scarf(c)
    grounded(c, rig, lift=run_lift(RUN_LENGTH))
    c.event(0.0, "Step")
    c.event(RUN_LENGTH / 2, "Step")
    return c


def kneel_on(rig, pose, upper, lower, knee_height=0.062):
    """The leg turned so its knee and its toes (tucked under) both rest on
    the ground, the foot behind the knee."""
    knee_at = rig.by_name[lower]["position"]
    best = None
    for i in range(120):
        x = -0.05 - i * 0.005
        p = rig.reach(pose, upper, lower, TOE, (x, 0.0), -1)
        ky = rig.point(p, upper, knee_at)[1]
        if best is None or abs(ky - knee_height) < best[0]:
            best = (abs(ky - knee_height), p)
    return best[1]


def check(rig):
    """Down on the back knee, front foot planted, front hand on the ground,
    held while the check button is (about 3 s)."""
    c = Clip(rig, 3.2)

    def kneel(lean, y, hand_x):
        p = relative(W(t=lean, h=lean * 0.45, s1=56, s2=78, uaf=0, laf=0, uab=34, lab=100,
                       ulf=0, llf=0, ulb=0, llb=0, y=y))
        p = rig.reach(p, "upper_leg_front", "lower_leg_front", SOLE, (0.3, 0.0), -1)
        p = kneel_on(rig, p, "upper_leg_back", "lower_leg_back")
        return rig.reach(p, "upper_arm_front", "lower_arm_front", FIST, (hand_x, 0.06), 1)
    down, low = kneel(-46, -0.27, 0.42), kneel(-49, -0.285, 0.42)
    going = W(STAND, t=-20, h=-10, ulf=50, llf=-20, ulb=-20, llb=-50, uaf=20, laf=20, y=-0.1)
    keyed(c, [(0.0, going), (0.22, down), (1.0, low), (1.8, down), (2.6, low), (3.2, down)],
          shift={"scarf_1": 0.1, "scarf_2": 0.2})
    return shuriken_hidden(c)


# ------------------------------------------------------------ controller
PARAMETERS = [
    {"name": "HorizontalSpeed", "type": "float"},
    {"name": "VerticalSpeed", "type": "float"},
    {"name": "Grounded", "type": "bool", "default": True},
    {"name": "Walled", "type": "bool"},
    {"name": "Dashing", "type": "bool"},
    {"name": "Fing", "type": "bool"},
    {"name": "Checking", "type": "bool"},
    {"name": "Fi", "type": "trigger"},
    {"name": "Dash", "type": "trigger"},
]

RUN_AT = 1.0      # HorizontalSpeed above which a grounded ninja runs
RISE_AT = 0.5     # VerticalSpeed above which an airborne ninja rises
FALL_AT = -0.5
APEX_AT = 5.5     # the rise has slowed: the jump is near its top
DOUBLE_AT = 6.0   # a fresh upward kick from the apex or a fall: double jump
POSE_FADE = 0.08


def body_exits(exit_time=None, fade=POSE_FADE, skip=(), extra=()):
    """Transitions to whichever body state the parameters call for, in order
    of precedence (ground, wall, rising, falling); `extra` conditions are
    added to each."""
    g, ng = cond("Grounded"), cond("Grounded", "False")
    w, nw = cond("Walled"), cond("Walled", "False")
    x = list(extra)
    out = [
        ("Run", go("Run", *x, g, cond("HorizontalSpeed", "Greater", RUN_AT), duration=fade, exit_time=exit_time)),
        ("Idle", go("Idle", *x, g, duration=fade, exit_time=exit_time)),
        ("WallSlide", go("WallSlide", *x, ng, w, duration=0.06, exit_time=exit_time)),
        ("JumpUp", go("JumpUp", *x, ng, nw, cond("VerticalSpeed", "Greater", RISE_AT), duration=0.06,
                      exit_time=exit_time)),
        ("Fall", go("Fall", *x, ng, nw, cond("VerticalSpeed", "Less", FALL_AT), duration=0.1, exit_time=exit_time)),
    ]
    return [t for name, t in out if name not in skip]


def build(rig):
    clips = {
        "ninja_idle": idle(rig), "ninja_run": run(rig), "ninja_jump_up": jump_up(rig),
        "ninja_jump_apex": jump_apex(rig), "ninja_fall": fall(rig), "ninja_double_jump": double_jump(rig),
        "ninja_wall_slide": wall_slide(rig), "ninja_dash": dash(rig), "ninja_throw": throw(rig),
        "ninja_air_throw": air_throw(rig), "ninja_run_throw": run_throw(rig), "ninja_check": check(rig),
    }
    ng, nw = cond("Grounded", "False"), cond("Walled", "False")
    double = go("DoubleJump", ng, nw, cond("VerticalSpeed", "Greater", DOUBLE_AT), duration=0.04)
    after = body_exits(exit_time=1.0, fade=0.06) + [go("Fall", exit_time=1.0, duration=0.06)]
    states = [
        ("Idle", "ninja_idle", body_exits(skip=("Idle",))),
        ("Run", "ninja_run", [go("Idle", cond("Grounded"), cond("HorizontalSpeed", "Less", RUN_AT),
                                 duration=POSE_FADE)] + body_exits(skip=("Run", "Idle"))),
        ("JumpUp", "ninja_jump_up", [go("JumpApex", ng, nw, cond("VerticalSpeed", "Less", APEX_AT), duration=0.1)]
         + body_exits(skip=("JumpUp",))),
        ("JumpApex", "ninja_jump_apex", [double] + body_exits(skip=("JumpUp",))),
        ("Fall", "ninja_fall", [double] + body_exits(skip=("Fall",))),
        ("DoubleJump", "ninja_double_jump", body_exits(skip=("JumpUp", "Fall"))
         + [go("JumpUp", cond("VerticalSpeed", "Greater", RISE_AT), exit_time=1.0, duration=0.06),
            go("Fall", exit_time=1.0, duration=0.06)]),
        ("WallSlide", "ninja_wall_slide", body_exits(skip=("WallSlide",)) + [go("Fall", nw, duration=0.1)]),
        ("Dash", "ninja_dash", body_exits(extra=[cond("Dashing", "False")])
         + [go("Fall", cond("Dashing", "False"), duration=0.1)]),
        ("Throw", "ninja_throw", after),
        ("RunThrow", "ninja_run_throw", after),
        ("AirThrow", "ninja_air_throw", after),
        ("Check", "ninja_check", body_exits(fade=0.12, extra=[cond("Checking", "False")])
         + [go("Idle", cond("Checking", "False"), duration=0.12)]),
    ]
    any_state = [
        go("Dash", cond("Dash"), duration=0.04, to_self=True),
        go("Dash", cond("Dashing"), duration=0.04),
        go("Check", cond("Checking"), duration=0.12),
        go("AirThrow", cond("Fi"), cond("Fing"), duration=0.03, to_self=True),
        go("RunThrow", cond("Fi"), cond("Grounded"), cond("HorizontalSpeed", "Greater", RUN_AT),
           duration=0.03, to_self=True),
        go("Throw", cond("Fi"), duration=0.03, to_self=True),
    ]
    return controller(PARAMETERS, [(n, c, t, 1.0) for n, c, t in states], any_state, "Idle", clips)

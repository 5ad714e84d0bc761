"""Authoring animation clips and controllers for the engine's animator.

A clip is written from sparse keys per channel; the channels are sampled
through a smooth curve at 60 samples a second and thinned back to the keys a
linear curve needs within a small tolerance, so the engine's linear
interpolation plays the smooth motion.

Channels of a rig clip:
  <part name>      joint rotation, degrees counter-clockwise (0 = the rig's pose)
  "x", "y"         offset of the root part from its rest joint, units
  "sx"             x scale of the root part (-1 mirrors the whole body)
Every clip keys every part's rotation and the root's offset and scale, so a
state never inherits a stray joint from the state before it.

Interpolation of sparse keys:
  "spline"  Catmull-Rom through the keys (cyclic in a looping clip)
  "ease"    ease in and out of every key (pose to pose, holds at each key)
  "linear"  straight lines
"""

import math

SAMPLE_RATE = 60.0
TOLERANCE = {"rotation": 0.25, "position": 0.0015, "scale": 0.002, "color": 0.006}


class Track:
    def __init__(self, keys, interp, loop, length, shift=0.0):
        keys = sorted((float(t), float(v)) for t, v in keys)
        if loop and len(keys) > 1 and abs(keys[-1][0] - length) < 1e-6:
            keys = keys[:-1]  # the key at the end is the key at 0 again
        self.keys = keys
        self.interp = interp
        self.loop = loop
        self.length = length
        self.shift = shift

    def times(self):
        return [k[0] for k in self.keys]

    def __call__(self, t):
        t -= self.shift
        if self.loop:
            t %= self.length
        else:
            t = max(0.0, t)
        return self._value(t)

    def _value(self, t):
        ks = self.keys
        if len(ks) == 1:
            return ks[0][1]
        if not self.loop:
            if t <= ks[0][0]:
                return ks[0][1]
            if t >= ks[-1][0]:
                return ks[-1][1]
        n = len(ks)
        # The segment i -> i+1 holding t (wrapping in a loop).
        i = max(j for j in range(n) if ks[j][0] <= t) if t >= ks[0][0] else n - 1
        t0, v0 = ks[i]
        if i + 1 < n:
            t1, v1 = ks[i + 1]
        else:
            t1, v1 = ks[0][0] + self.length, ks[0][1]
        if t < t0:
            t += self.length
        span = t1 - t0
        u = (t - t0) / span if span > 0 else 0.0
        if self.interp == "linear":
            return v0 + (v1 - v0) * u
        if self.interp == "ease":
            u = u * u * (3 - 2 * u)
            return v0 + (v1 - v0) * u
        # Catmull-Rom with tangents scaled to uneven key spacing.
        m0 = self._tangent(i)
        m1 = self._tangent((i + 1) % n if self.loop else i + 1)
        u2, u3 = u * u, u * u * u
        h00, h10 = 2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u
        h01, h11 = -2 * u3 + 3 * u2, u3 - u2
        return h00 * v0 + h10 * span * m0 + h01 * v1 + h11 * span * m1

    def _tangent(self, i):
        ks, n = self.keys, len(self.keys)
        if self.loop:
            tp, vp = ks[i - 1] if i > 0 else (ks[-1][0] - self.length, ks[-1][1])
            tn, vn = ks[i + 1] if i + 1 < n else (ks[0][0] + self.length, ks[0][1])
            return (vn - vp) / (tn - tp)
        if i <= 0 or i >= n - 1:
            return 0.0  # ease into the first and out of the last key
        (tp, vp), (tn, vn) = ks[i - 1], ks[i + 1]
        return (vn - vp) / (tn - tp)


def thin(samples, tol):
    """Drops samples a straight line between the kept neighbours reproduces
    within tol; returns [(t, v)]."""
    if len(samples) <= 2:
        return samples
    out = [samples[0]]
    anchor = 0
    i = 2
    while i < len(samples):
        t0, v0 = samples[anchor]
        t1, v1 = samples[i]
        ok = True
        for j in range(anchor + 1, i):
            tj, vj = samples[j]
            lerp = v0 + (v1 - v0) * (tj - t0) / (t1 - t0)
            if abs(lerp - vj) > tol:
                ok = False
                break
        if not ok:
            anchor = i - 1
            out.append(samples[anchor])
        i += 1
    out.append(samples[-1])
    return out


def _round(v, places):
    r = round(v, places)
    return 0.0 if r == 0 else r


class Clip:
    def __init__(self, rig, length, loop=False, interp=None):
        self.rig = rig
        self.length = float(length)
        self.loop = loop
        self.interp = interp or ("spline" if loop else "ease")
        self.tracks = {}
        self.derived = {}
        self.events = []
        self.raw = []  # curves written as given: activation, colours of single parts
        self.mirrored = False

    # ------------------------------------------------------------ authoring
    def key(self, channel, keys, interp=None, shift=0.0):
        if channel not in self.rig.by_name and channel not in ("x", "y", "sx"):
            raise KeyError(f"no channel '{channel}'")
        self.tracks[channel] = Track(keys, interp or self.interp, self.loop, self.length, shift)
        return self

    def poses(self, seq, interp=None, shift=None):
        """Keys from a list of (time, {channel: value}); a channel missing
        from a pose is simply not keyed at that time. `shift` delays channels
        ({channel: seconds}), e.g. the scarf trailing the body."""
        shift = shift or {}
        channels = []
        for _, pose in seq:
            for c in pose:
                if c not in channels:
                    channels.append(c)
        for c in channels:
            keys = [(t, pose[c]) for t, pose in seq if c in pose]
            self.key(c, keys, interp, shift.get(c, 0.0))
        return self

    def derive(self, channel, fn):
        """A channel computed from the pose of the others at each sample:
        fn(pose_without_this_channel, t) -> value (e.g. a root height that
        keeps the lowest foot on the ground)."""
        self.derived[channel] = fn
        return self

    def mirror(self):
        """Plays the clip mirrored: the root part gets an x scale of -1 and
        its own angle and x offset flip, so a pose authored facing +x faces -x."""
        self.mirrored = True
        return self

    def event(self, t, operation, **argument):
        e = {"time": round(t, 4), "operation": operation}
        e.update(argument)
        self.events.append(e)
        return self

    def active(self, part, keys):
        self.raw.append({"path": self.rig.path(part), "property": "active",
                         "keys": [[round(t, 4), bool(v)] for t, v in keys]})
        return self

    def color(self, part, keys, interp=None, path=None):
        """Colour keys [(t, [r, g, b, a])] of one part's renderer (or of the
        object at `path`), eased between keys unless told."""
        self.raw.append(("color", path or self.rig.path(part), keys, interp or "ease"))
        return self

    def tint(self, keys, interp=None, parts=None):
        """The same colour keys on every part's renderer."""
        for p in parts or self.rig.names():
            if self.rig.by_name[p]["sprite"]:
                self.color(p, keys, interp)
        return self

    # ------------------------------------------------------------- sampling
    def pose_at(self, t, skip=()):
        pose = {}
        for c, tr in self.tracks.items():
            pose[c] = tr(t)
        for c, fn in self.derived.items():
            if c not in skip:
                pose[c] = fn({k: v for k, v in pose.items()}, t)
        return pose

    def _sample_times(self, extra):
        n = max(1, int(math.ceil(self.length * SAMPLE_RATE)))
        ts = {round(self.length * i / n, 5) for i in range(n + 1)}
        for t in extra:
            if 0 <= t <= self.length:
                ts.add(round(t, 5))
        return sorted(ts)

    def _channel_samples(self, channel):
        tr = self.tracks.get(channel)
        if channel in self.derived:
            fn = self.derived[channel]
            times = self._sample_times(k for t in self.tracks.values() for k in t.times())
            return [(t, fn(self.pose_at(t, skip=(channel,)), t)) for t in times]
        if tr is None:
            return None
        if len(tr.keys) == 1:
            return [(0.0, tr.keys[0][1])]
        if tr.interp == "linear" and tr.shift == 0:
            pts = [(t, v) for t, v in tr.keys]
            if self.loop:
                pts = pts + [(self.length, tr.keys[0][1])]
                if pts[0][0] > 0:
                    pts.insert(0, (0.0, tr(0.0)))
            return pts
        times = self._sample_times(k + tr.shift for k in tr.times())
        return [(t, tr(t)) for t in times]

    # --------------------------------------------------------------- output
    def to_json(self):
        rig = self.rig
        curves = []
        root = rig.root
        rest = rig.rest(root)
        flip = -1.0 if self.mirrored else 1.0
        for part in rig.names():
            s = self._channel_samples(part) or [(0.0, 0.0)]
            if part == root:
                s = [(t, v * flip) for t, v in s]
            curves.append(self._curve(rig.path(part), "rotation", s, "rotation", 2))
        for ch, prop, base in (("x", "position.x", rest[0]), ("y", "position.y", rest[1]), ("sx", "scale.x", 0.0)):
            s = self._channel_samples(ch) or [(0.0, 1.0 if ch == "sx" else 0.0)]
            if ch != "y":
                s = [(t, v * flip) for t, v in s]
            s = [(t, v + base) for t, v in s]
            curves.append(self._curve(rig.path(root), prop, s, "scale" if ch == "sx" else "position", 4))
        for raw in self.raw:
            if isinstance(raw, tuple):
                _, path, keys, interp = raw
                for i, ch in enumerate("rgba"):
                    if interp == "stepped":
                        vals = [[round(t, 4), _round(c[i] if i < len(c) else 1.0, 3)] for t, c in keys]
                        curve = {"path": path, "property": "color." + ch, "interpolation": "stepped", "keys": vals}
                        if len({v for _, v in vals}) == 1:
                            curve = {"path": path, "property": "color." + ch, "keys": vals[:1]}
                        curves.append(curve)
                        continue
                    tr = Track([(t, c[i] if i < len(c) else 1.0) for t, c in keys], interp, self.loop, self.length)
                    if len(tr.keys) == 1:
                        s = [(0.0, tr.keys[0][1])]
                    else:
                        s = [(t, tr(t)) for t in self._sample_times(tr.times())]
                    curves.append(self._curve(path, "color." + ch, s, "color", 3))
            else:
                curves.append(raw)
        out = {"loop": self.loop, "length": round(self.length, 4), "curves": curves}
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out

    def _curve(self, path, prop, samples, kind, places):
        samples = thin(samples, TOLERANCE[kind])
        if len({_round(v, places) for _, v in samples}) == 1:
            samples = samples[:1]
        keys = []
        for t, v in samples:
            t = round(t, 4)
            if keys and t <= keys[-1][0]:
                continue
            keys.append([t, _round(v, places)])
        return {"path": path, "property": prop, "keys": keys}


# ------------------------------------------------------------- controllers
def cond(param, op=None, value=None):
    c = {"param": param}
    if op is not None:
        c["op"] = op
    if value is not None:
        c["value"] = value
    return c


def go(to, *conditions, duration=0.0, exit_time=None, to_self=None):
    t = {"to": to}
    if conditions:
        t["conditions"] = list(conditions)
    if exit_time is not None:
        t["exitTime"] = exit_time
    if duration:
        t["duration"] = duration
    if to_self is not None:
        t["canTransitionToSelf"] = to_self
    return t


def controller(parameters, states, any_state, default, clips):
    """states: [(name, clip name, [transitions], speed)]"""
    out = {"parameters": parameters, "defaultState": default,
           "clips": {name: clip.to_json() for name, clip in clips.items()}, "states": []}
    for name, clip, transitions, speed in states:
        s = {"name": name, "clip": clip}
        if speed != 1.0:
            s["speed"] = speed
        s["transitions"] = transitions
        out["states"].append(s)
    out["anyState"] = any_state
    return out

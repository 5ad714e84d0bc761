"""Tiny SVG authoring kit for the game's sprites.

Everything is authored in SVG pixels with y pointing down; 100 px is one
world unit. Only features the in-game rasteriser draws are produced:
paths and basic shapes, strokes, opacity, group transforms, linear and
radial gradients (gradient vectors always written in percent).
"""

import math
import random

PX = 100  # SVG pixels per world unit

# Ink used for the outline of everything the player has to read.
INK = "#120e18"
OUTLINE = 3.0   # px; about 2.7 screen px at 1080p
DETAIL = 2.0    # inner lines

_registry = []


def num(v):
    """Short decimal text for a coordinate."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


def ol(width=OUTLINE, color=INK):
    """Outline stroke attributes."""
    return dict(stroke=color, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round")


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def path(d, fill="none", **kw):
    return el("path", d=d, fill=fill, **kw)


def circle(cx, cy, r, fill="none", **kw):
    return el("circle", cx=num(cx), cy=num(cy), r=num(r), fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill="none", **kw):
    return el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry),
              fill=fill, **kw)


def rect(x, y, w, h, fill="none", rx=None, **kw):
    return el("rect", x=num(x), y=num(y), width=num(w), height=num(h),
              rx=None if rx is None else num(rx), fill=fill, **kw)


def group(items, **kw):
    a = attrs(**kw)
    return f"<g {a}>" + "".join(items) + "</g>" if a else "<g>" + "".join(items) + "</g>"


# ---------------------------------------------------------------- path data

def P(pts):
    return " ".join(f"{num(x)},{num(y)}" for x, y in pts)


def poly(pts, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


def smooth(pts, closed=True, t=1.0):
    """Catmull-Rom spline through pts as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return poly(pts, closed)
    d = [f"M{num(pts[0][0])},{num(pts[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 6, p1[1] + (p2[1] - p0[1]) * t / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 6, p2[1] - (p3[1] - p1[1]) * t / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} "
                 f"{num(p2[0])},{num(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} "
            f"A{num(r)},{num(r)} 0 0 1 {num(x + w)},{num(y + r)} V{num(y + h - r)} "
            f"A{num(r)},{num(r)} 0 0 1 {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + h - r)} V{num(y + r)} "
            f"A{num(r)},{num(r)} 0 0 1 {num(x + r)},{num(y)} Z")


def ell(cx, cy, rx, ry=None):
    """Ellipse as path data, clockwise on screen (for unions in one path)."""
    ry = rx if ry is None else ry
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1 1 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1 1 {num(cx - rx)},{num(cy)} Z")


def star_pts(cx, cy, n, r1, r2, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_pts(cx, cy, rx, ry, a0, a1, steps=16):
    """Points along an ellipse arc, angles in degrees (screen space)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


def signed_area(pts):
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts))) / 2


def cw(pts):
    """Clockwise on screen (positive area with y down), for nonzero unions."""
    return pts if signed_area(pts) > 0 else list(reversed(pts))


def rot(pts, ang, cx=0.0, cy=0.0):
    a = math.radians(ang)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def move(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


# ---------------------------------------------------------------- colours

def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


# ---------------------------------------------------------------- sprites

class Sprite:
    """One SVG file. w, h in px; pivot as fractions from the bottom-left."""

    def __init__(self, name, w, h, pivot=(0.5, 0.5)):
        self.name = name
        self.w = w
        self.h = h
        self.pivot = pivot
        self.items = []
        self.defs = []
        self._gid = 0
        self.prefix = name.replace("/", "_")
        _registry.append(self)

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.items.extend(it)
            else:
                self.items.append(it)
        return self

    def _id(self):
        self._gid += 1
        return f"{self.prefix}_g{self._gid}"

    @staticmethod
    def _stops(stops):
        out = []
        n = len(stops)
        for i, s in enumerate(stops):
            if isinstance(s, str):
                s = (100.0 * i / max(1, n - 1), s, 1.0)
            elif len(s) == 2:
                s = (s[0], s[1], 1.0)
            off, col, op = s
            extra = f' stop-opacity="{num(float(op))}"' if op < 1 else ""
            out.append(f'<stop offset="{num(float(off))}%" stop-color="{col}"{extra}/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100, user=None):
        """Linear gradient. Vector in percent of the shape's box, or in
        user-space px when user=(x1, y1, x2, y2)."""
        gid = self._id()
        if user:
            ux1, uy1, ux2, uy2 = user
            head = (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                    f'x1="{num(ux1)}" y1="{num(uy1)}" x2="{num(ux2)}" y2="{num(uy2)}">')
        else:
            head = (f'<linearGradient id="{gid}" x1="{num(x1)}%" y1="{num(y1)}%" '
                    f'x2="{num(x2)}%" y2="{num(y2)}%">')
        self.defs.append(head + self._stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=50, cy=50, r=50, fx=None, fy=None, user=None):
        """Radial gradient in percent of the shape's box, or user=(cx, cy, r)."""
        gid = self._id()
        if user:
            ucx, ucy, ur = user
            head = (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                    f'cx="{num(ucx)}" cy="{num(ucy)}" r="{num(ur)}">')
        else:
            fxs = f' fx="{num(fx)}%" fy="{num(fy)}%"' if fx is not None else ""
            head = (f'<radialGradient id="{gid}" cx="{num(cx)}%" cy="{num(cy)}%" '
                    f'r="{num(r)}%"{fxs}>')
        self.defs.append(head + self._stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def svg(self):
        w, h = num(self.w), num(self.h)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.items) + "\n</svg>\n"


def sprite(name, w, h, pivot=(0.5, 0.5)):
    return Sprite(name, w, h, pivot)


def pivot_px(w, h, x, y):
    """Pivot fractions for a point given in SVG px (y down)."""
    return (round(x / w, 4), round(1 - y / h, 4))


def registry():
    return _registry


def rng(seed):
    return random.Random(seed)


def spline(pts, per=8):
    """Samples along an open Catmull-Rom spline through pts."""
    out = []
    n = len(pts)
    for i in range(n - 1):
        p0 = pts[max(0, i - 1)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(n - 1, i + 2)]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    out.append(pts[-1])
    return out


def ribbon(pts, widths, per=8):
    """Outline polygon of a band along a spline; widths is a function of
    t in [0, 1] or a (start, end) pair."""
    c = spline(pts, per)
    if isinstance(widths, tuple):
        w0, w1 = widths
        widths = lambda t: w0 + (w1 - w0) * t  # noqa: E731
    left, right = [], []
    for i, (x, y) in enumerate(c):
        a = c[max(0, i - 1)]
        b = c[min(len(c) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / L, dx / L
        w = widths(i / (len(c) - 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + list(reversed(right))


def side(pts, widths, k, per=8):
    """Points along one edge of a ribbon, pushed in by fraction k of the width."""
    c = spline(pts, per)
    if isinstance(widths, tuple):
        w0, w1 = widths
        widths = lambda t: w0 + (w1 - w0) * t  # noqa: E731
    out = []
    for i, (x, y) in enumerate(c):
        a = c[max(0, i - 1)]
        b = c[min(len(c) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / L, dx / L
        w = widths(i / (len(c) - 1)) / 2 * k
        out.append((x + nx * w, y + ny * w))
    return out


def box(x, y, w, h):
    """Rectangle as path data."""
    return f"M{num(x)},{num(y)} H{num(x + w)} V{num(y + h)} H{num(x)} Z"

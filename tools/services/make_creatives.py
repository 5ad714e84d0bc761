#!/usr/bin/env python3
"""Draws the cross-promotion icons and the house-ad creatives under services/
as PNG files (standard library only: the pixels are computed, then deflated)."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "services")


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def icon(path, top, bottom, accent, points):
    """A rounded square with a dusk gradient and a star of `points` blades."""
    size, radius = 128, 26
    top, bottom, accent = hex_rgb(top), hex_rgb(bottom), hex_rgb(accent)
    ink = hex_rgb("#1e1a24")
    def pixel(x, y):
        cx, cy = min(max(x, radius), size - 1 - radius), min(max(y, radius), size - 1 - radius)
        if math.hypot(x - cx, y - cy) > radius:
            return (0, 0, 0, 0)
        r, g, b = mix(top, bottom, y / size)
        dx, dy = x - size / 2, y - size / 2
        d, a = math.hypot(dx, dy), math.atan2(dy, dx)
        blade = 18 + 26 * abs(math.cos(a * points / 2)) ** 3
        if d < blade:
            r, g, b = ink if d > 10 else accent
        return (r, g, b, 255)
    write_png(path, size, size, pixel)


def ad_frame(path, frame, frames):
    """One frame of the house ad: a shuriken crossing a dusk sky over bamboo."""
    w, h = 320, 180
    sky_top, sky_low = hex_rgb("#f4b58a"), hex_rgb("#fbe3c4")
    bamboo = [hex_rgb(c) for c in ("#2f6b3a", "#4f9a52", "#8cc56b")]
    sx, sy = 40 + 240 * frame / (frames - 1), 70
    spin = frame * math.pi / 3
    def pixel(x, y):
        r, g, b = mix(sky_top, sky_low, y / h)
        for i, c in enumerate(bamboo):
            if (x + i * 37) % 90 < 8 + 3 * i and y > 60 + 20 * i:
                r, g, b = c
        if y > 160:
            r, g, b = hex_rgb("#5a4632")
        dx, dy = x - sx, y - sy
        d, a = math.hypot(dx, dy), math.atan2(dy, dx) + spin
        if d < 6 + 16 * abs(math.cos(a * 2)) ** 4:
            r, g, b = (0x1e, 0x1a, 0x24) if d > 4 else hex_rgb("#d7263d")
        return (r, g, b, 255)
    write_png(path, w, h, pixel)


def main():
    icon(os.path.join(ROOT, "icons", "shadow-courier.png"), "#394867", "#9bb0c8", "#bfe6ff", 4)
    icon(os.path.join(ROOT, "icons", "lantern-drift.png"), "#f4b58a", "#d7263d", "#ffb347", 6)
    icon(os.path.join(ROOT, "icons", "serpent-tiles.png"), "#1b1026", "#4a1f3d", "#b388ff", 3)
    frames = 6
    for i in range(frames):
        ad_frame(os.path.join(ROOT, "ads", f"reward_{i}.png"), i, frames)
    ad_frame(os.path.join(ROOT, "ads", "interstitial.png"), 2, frames)


if __name__ == "__main__":
    main()

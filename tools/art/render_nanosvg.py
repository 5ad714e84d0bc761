#!/usr/bin/env python3
"""Renders SVGs to PNG through SDL_image, i.e. with the game's own rasteriser.

Uses ctypes on libSDL2_image (no Python packages). Each file is rendered at
`scale` times its own size (width = svg width * scale).

Usage: python3 tools/art/render_nanosvg.py SCALE OUTDIR file.svg [file.svg ...]
       Output names mirror the input path below assets/sprites, '/' -> '__'.
Exits 2 when SDL_image cannot be loaded (the caller falls back to ImageMagick only).
"""

import ctypes
import ctypes.util
import os
import re
import sys


def load():
    names = ["libSDL2_image-2.0.so.0", ctypes.util.find_library("SDL2_image") or ""]
    for n in names:
        if not n:
            continue
        try:
            img = ctypes.CDLL(n)
            sdl = ctypes.CDLL("libSDL2-2.0.so.0")
            break
        except OSError:
            continue
    else:
        return None
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    img.IMG_SavePNG.restype = ctypes.c_int
    return sdl, img


def main():
    libs = load()
    if libs is None:
        print("SDL_image not found; skipping nanosvg renders", file=sys.stderr)
        sys.exit(2)
    sdl, img = libs
    scale = float(sys.argv[1])
    outdir = sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    bad = 0
    for fn in sys.argv[3:]:
        with open(fn, encoding="utf-8") as f:
            head = f.read(400)
        w = float(re.search(r'width="([\d.]+)"', head).group(1))
        rel = fn.split("assets/sprites/")[-1][:-4].replace("/", "__")
        rw = sdl.SDL_RWFromFile(fn.encode(), b"rb")
        surf = img.IMG_LoadSizedSVG_RW(rw, max(1, int(round(w * scale))), 0)
        if not surf:
            print("failed:", fn, file=sys.stderr)
            bad += 1
            continue
        img.IMG_SavePNG(ctypes.c_void_p(surf), os.path.join(outdir, rel + ".png").encode())
        sdl.SDL_FreeSurface(ctypes.c_void_p(surf))
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes seam-check SVGs: the right end of each world's stacked layers
next to the left end of the next copy, each clipped to its own tile.
Preview only (uses clipPath, which the game never sees).

Usage: python3 tools/art/seams.py OUTDIR
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BG = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites", "bg"))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for world in sorted(os.listdir(BG)):
        parts = ['<defs><clipPath id="L"><rect width="400" height="1200"/></clipPath>'
                 '<clipPath id="R"><rect x="400" width="400" height="1200"/></clipPath></defs>']
        for i in range(6):
            with open(os.path.join(BG, world, f"layer{i}.svg"), encoding="utf-8") as f:
                body = re.sub(r"^.*?<svg[^>]*>", "", f.read(), flags=re.S).replace("</svg>", "")
            twin = re.sub(r'\bid="([^"]+)"', r'id="\1_b"', body)
            twin = re.sub(r"url\(#([^)]+)\)", r"url(#\1_b)", twin)
            parts.append(f'<g clip-path="url(#L)"><g transform="translate(-2000,0)">{body}</g></g>'
                         f'<g clip-path="url(#R)"><g transform="translate(400,0)">{twin}</g></g>')
        with open(os.path.join(out, f"seam_{world}.svg"), "w", encoding="utf-8") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="800" height="1200" viewBox="0 0 800 1200">'
                    + "".join(parts) + "</svg>\n")


if __name__ == "__main__":
    main()

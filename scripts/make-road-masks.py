#!/usr/bin/env python3
# Writes the textures laid along the roads, Data/resources/res/textures/roads/mask_*.png. Each is a coverage mask in
# its red, green and blue (white where the mark is, black elsewhere, always opaque): the roads shader draws a mark in
# the road type's border colour, so that an absent texture (black) leaves the road plain. Columns run across the road
# (the whole ribbon, borders included), rows along it against the direction of travel: the bitmap loader hands the
# GPU the bottom row first, so the road's distance grows from the bottom row up. One image is one period of the
# pattern, mask scale times the ribbon's width long.
#   mask_oneway.png  64 x 256: an arrow in the middle of each period, pointing to the top row
#   mask_closed.png  64 x 256: a bar across the road in the middle of each period
#   mask_none.png     4 x 4:   no mark
#   scripts/make-road-masks.py
import pathlib

from pngfile import write_png

WIDTH, HEIGHT = 64, 256
SAMPLES = 4  # per side of a texel, for smooth edges

# In units of the ribbon's width across (0 to 1, 0.5 the centre line) and of the period along (0 to 1).
SHAFT = (0.30, 0.56, 0.09)  # starts, ends, half width
HEAD = (0.52, 0.72, 0.30)   # base, tip, half width at the base
BAR = (0.44, 0.56, 0.26)    # starts, ends, half width


def arrow(u, v):
    across = abs(u - 0.5)
    start, end, half = SHAFT
    if start <= v <= end and across <= half:
        return True
    base, tip, half = HEAD
    return base <= v <= tip and across <= half * (tip - v) / (tip - base)


def bar(u, v):
    start, end, half = BAR
    return start <= v <= end and abs(u - 0.5) <= half


def coverage_texel(shape):
    def texel(x, y):
        # v from the bottom row up.
        hits = sum(shape((x + (i + 0.5) / SAMPLES) / WIDTH, 1.0 - (y + (k + 0.5) / SAMPLES) / HEIGHT)
                   for i in range(SAMPLES) for k in range(SAMPLES))
        level = round(255 * hits / (SAMPLES * SAMPLES))
        return (level, level, level, 0xFF)
    return texel


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "Data/resources/res/textures/roads"
    write_png(folder / "mask_oneway.png", WIDTH, HEIGHT, coverage_texel(arrow))
    write_png(folder / "mask_closed.png", WIDTH, HEIGHT, coverage_texel(bar))
    write_png(folder / "mask_none.png", 4, 4, lambda x, y: (0, 0, 0, 0xFF))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Writes the lane-assist view's lane texture, Data/resources/res/textures/laneassist.png: 256 x 64 texels, u across
# a lane, v along it (the texture repeats in both). Columns, as the generators address them in 1/256 steps:
#   0-17 ... 86-102   asphalt; strips 16 wide from 1, 18, 35, 52, 69 and 86 carry a divider line at both edges
#                     (half a line each, so two neighbouring lanes make one): 1 long dashed, 2 double solid,
#                     3 single solid, 5 solid then dashed, 4 dashed then solid, 6 short dashed
#   109-119           the highlight of the route's lanes
#   120-124           asphalt (junctions, joins and tapers at 124), fading at 123-126 into the road border
# Colours are the skin's: asphalt the road grey, lines white, highlight blue, border the street border.
#   scripts/make-lane-texture.py
import pathlib

from pngfile import write_png

WIDTH, HEIGHT = 256, 64
ASPHALT = (0x50, 0x53, 0x59, 0xFF)
LINE = (0xFA, 0xFA, 0xFA, 0xFF)
HIGHLIGHT = (0x2A, 0x5C, 0xAA, 0xFF)
BORDER = (0xC8, 0xC8, 0xC8, 0xFF)

# Rows of a dash that are painted, of the 64 of one repeat.
SOLID = range(HEIGHT)
LONG_DASH = range(0, 40)
SHORT_DASH = range(0, 20)

# Strip start column: the pattern at its left edge, the pattern at its right edge, double line or not.
STRIPS = {
    1: (LONG_DASH, LONG_DASH, False),
    18: (SOLID, SOLID, True),
    35: (SOLID, SOLID, False),
    52: (SOLID, LONG_DASH, False),
    69: (LONG_DASH, SOLID, False),
    86: (SHORT_DASH, SHORT_DASH, False),
}


def texel(x, y):
    for start, (left, right, double) in STRIPS.items():
        if start <= x < start + 16:
            edge = x - start
            if edge in ((0, 2) if double else (0, 1)) and y in left:
                return LINE
            if 15 - edge in ((0, 2) if double else (0, 1)) and y in right:
                return LINE
            return ASPHALT
    if 109 <= x <= 119:
        return HIGHLIGHT
    if 125 <= x <= 127:
        return BORDER
    return ASPHALT


def main():
    path = pathlib.Path(__file__).resolve().parent.parent / "Data/resources/res/textures/laneassist.png"
    write_png(path, WIDTH, HEIGHT, texel)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Writes the globe's earth texture, Data/resources/res/textures/earth.png: 512 x 256 texels, one equirectangular
# map of the whole earth, north up, u east from -180 degrees. The land is a rough outline of each continent drawn
# by hand here (a few dozen points each, good for the globe from far out, not for any map), the sea darker about
# the equator, and the ice caps lie beyond 70 degrees south and 78 north.
#   scripts/make-earth-texture.py
import math
import pathlib

from pngfile import write_png

WIDTH, HEIGHT = 512, 256
SEA = (0x1E, 0x4E, 0x8C)
SEA_DEEP = (0x12, 0x34, 0x6A)
LAND = (0x6E, 0x9A, 0x4E, 0xFF)
DRY = (0xC2, 0xA8, 0x6E, 0xFF)
ICE = (0xEE, 0xF2, 0xF6, 0xFF)

# Outlines as (longitude, latitude) in degrees, by continent.
OUTLINES = {
    "north america": [(-168, 66), (-156, 71), (-128, 70), (-95, 72), (-80, 73), (-62, 60), (-56, 52), (-66, 45),
                      (-70, 42), (-76, 35), (-81, 31), (-80, 25), (-83, 29), (-90, 30), (-97, 27), (-97, 21),
                      (-88, 21), (-87, 15), (-83, 9), (-78, 8), (-80, 7), (-86, 11), (-92, 14), (-105, 19),
                      (-112, 29), (-117, 32), (-124, 40), (-124, 48), (-133, 56), (-150, 60), (-165, 60)],
    "greenland": [(-73, 78), (-60, 82), (-30, 83), (-20, 76), (-22, 70), (-42, 60), (-50, 62), (-54, 68),
                  (-60, 75)],
    "south america": [(-80, 8), (-72, 12), (-62, 10), (-52, 5), (-35, -5), (-39, -14), (-41, -22), (-48, -26),
                      (-58, -35), (-63, -41), (-66, -47), (-69, -52), (-74, -52), (-73, -42), (-71, -30),
                      (-70, -18), (-76, -14), (-81, -6), (-80, 1)],
    "europe and asia": [(-10, 36), (-9, 43), (-2, 44), (-5, 48), (2, 51), (8, 54), (10, 58), (5, 62), (14, 68),
                        (26, 71), (40, 67), (60, 70), (80, 73), (105, 78), (130, 72), (160, 70), (180, 68),
                        (180, 64), (163, 60), (156, 51), (142, 52), (141, 46), (132, 43), (128, 35), (121, 31),
                        (122, 25), (110, 20), (109, 12), (103, 9), (100, 13), (98, 8), (104, 1), (100, 6),
                        (98, 16), (92, 22), (80, 15), (77, 8), (72, 20), (67, 25), (57, 26), (56, 22),
                        (52, 16), (44, 12), (40, 20), (35, 28), (34, 31), (35, 36), (28, 36), (27, 41),
                        (22, 37), (19, 42), (13, 45), (16, 40), (12, 38), (8, 44), (3, 43), (-4, 37)],
    "africa": [(-17, 21), (-10, 30), (-6, 35), (10, 37), (11, 33), (20, 31), (32, 31), (34, 28), (38, 18),
               (43, 12), (51, 12), (48, 4), (40, -4), (39, -10), (41, -15), (35, -22), (33, -28), (27, -34),
               (19, -35), (15, -27), (12, -17), (13, -9), (9, -1), (9, 4), (-2, 5), (-8, 4), (-13, 8), (-17, 14)],
    "arabia": [(35, 28), (39, 21), (43, 13), (52, 15), (59, 22), (56, 26), (50, 29), (48, 30), (38, 32)],
    "madagascar": [(44, -25), (47, -25), (50, -15), (49, -12), (44, -16)],
    "australia": [(114, -22), (114, -34), (118, -35), (124, -33), (131, -31), (138, -35), (141, -38),
                  (147, -39), (150, -37), (153, -30), (153, -25), (146, -19), (142, -11), (136, -12),
                  (130, -12), (125, -15), (122, -18)],
    "japan": [(130, 31), (135, 34), (140, 35), (142, 40), (141, 45), (145, 44), (140, 41), (136, 37), (131, 34)],
    "britain": [(-5, 50), (1, 51), (1, 53), (-2, 56), (-3, 59), (-6, 58), (-5, 55), (-3, 54), (-4, 52)],
    "indonesia": [(95, 5), (105, -6), (115, -8), (120, -9), (125, -8), (135, -3), (150, -7), (144, -2),
                  (131, 0), (120, 1), (118, 7), (109, 2), (103, 1)],
    "new zealand": [(172, -34), (178, -38), (174, -42), (168, -47), (167, -45), (172, -41)],
}


def inside(lon, lat, outline):
    hit = False
    for (x1, y1), (x2, y2) in zip(outline, outline[1:] + outline[:1]):
        if (y1 > lat) != (y2 > lat) and lon < x1 + (lat - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def texel(x, y):
    lon = (x + 0.5) / WIDTH * 360.0 - 180.0
    lat = 90.0 - (y + 0.5) / HEIGHT * 180.0
    if lat < -70.0 or lat > 78.0:
        return ICE
    if any(inside(lon, lat, outline) for outline in OUTLINES.values()):
        # The dry belts about the tropics.
        return DRY if 15.0 <= abs(lat) <= 32.0 else LAND
    depth = 0.5 + 0.5 * math.cos(math.radians(lat) * 2.0)
    return tuple(round(s + (d - s) * depth) for s, d in zip(SEA, SEA_DEEP)) + (0xFF,)


def main():
    path = pathlib.Path(__file__).resolve().parent.parent / "Data/resources/res/textures/earth.png"
    write_png(path, WIDTH, HEIGHT, texel)


if __name__ == "__main__":
    main()

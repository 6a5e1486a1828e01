#!/usr/bin/env python3
# Writes the smart labels' default bubble, Data/resources/res/textures/default_smart_label.mftc: a nine-patch image
# of 24 x 24 pixels in an MFTC container with one uncompressed RGBA8888 DDS variant, bottom row first. Inside its
# one-pixel border (rows from the top, x across):
#   rows 1-15    the body: a white box with rounded corners and a blue outline
#   rows 16-22   the tail: a triangle below the body's left end, its tip at column 1 of the last row
# The border marks (alpha 0 on row 0 fixed columns, on column 0 fixed rows; alpha 255 on the last row and column the
# content box): columns 1-10 and 15-22 fixed, 11-14 stretch; rows 1-6 and 11-22 fixed, 7-10 stretch; content
# columns 5-18, rows 4-12. The skin hangs it by its bottom-left corner (image anchor 0, 1), next to the tail's tip.
#   scripts/make-smart-label-bubble.py
import pathlib
import struct

SIZE = 24
FILL = (0xFF, 0xFF, 0xFF, 0xF0)
OUTLINE = (0x2A, 0x5D, 0xB0, 0xFF)
CLEAR = (0, 0, 0, 0)
MARK = (0, 0, 0, 0xFF)
BODY_BOTTOM = 15
TAIL_BOTTOM = 22


def body(x, y):
    left, right, top = 1, SIZE - 2, 1
    if not (left <= x <= right and top <= y <= BODY_BOTTOM):
        return None
    # Corners cut by two pixels round.
    for cx, cy in ((left, top), (right, top), (left, BODY_BOTTOM), (right, BODY_BOTTOM)):
        if abs(x - cx) + abs(y - cy) < 2:
            return CLEAR
    edge = x in (left, right) or y in (top, BODY_BOTTOM) or abs(x - left) + abs(y - top) == 2 or \
        abs(x - right) + abs(y - top) == 2 or abs(x - left) + abs(y - BODY_BOTTOM) == 2 or \
        abs(x - right) + abs(y - BODY_BOTTOM) == 2
    if y == BODY_BOTTOM and 2 < x < 8:
        return FILL  # opens into the tail
    return OUTLINE if edge else FILL


def tail(x, y):
    if not (BODY_BOTTOM < y <= TAIL_BOTTOM):
        return None
    # From the body's columns 2-8 down to the tip at column 1.
    depth = (y - BODY_BOTTOM) / (TAIL_BOTTOM - BODY_BOTTOM)
    lo = 2 - depth
    hi = 8 - 7 * depth
    if x < round(lo) or x > round(hi):
        return CLEAR
    return OUTLINE if x in (round(lo), round(hi)) or y == TAIL_BOTTOM else FILL


def pixel(x, y):
    last = SIZE - 1
    if y == 0:
        return MARK if 11 <= x <= 14 else CLEAR
    if x == 0:
        return MARK if 7 <= y <= 10 else CLEAR
    if y == last:
        return MARK if 5 <= x <= 18 else CLEAR
    if x == last:
        return MARK if 4 <= y <= 12 else CLEAR
    for part in (body, tail):
        texel = part(x, y)
        if texel is not None:
            return texel
    return CLEAR


def dds(rows):
    header = bytearray(128)
    struct.pack_into("<4sIIIII", header, 0, b"DDS ", 124, 0x1007 | 0x8, SIZE, SIZE, SIZE * 4)
    struct.pack_into("<II", header, 76, 32, 0x40 | 0x1)
    struct.pack_into("<IIIII", header, 88, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000)
    struct.pack_into("<I", header, 108, 0x1000)
    return bytes(header) + rows


def main():
    # Bottom row first, as the engine's texture files are.
    rows = b"".join(bytes(c for x in range(SIZE) for c in pixel(x, y)) for y in reversed(range(SIZE)))
    variant = dds(rows)
    container = bytearray(b"MFTC") + struct.pack("<HH", 1, 1) + bytes([0xEF, 0xBE, 0xAD, 0xDE] * 2)
    offset = len(container) + 16
    container += b"DDS " + struct.pack("<III", offset, len(variant), struct.unpack("<I", b"8888")[0])
    container += variant
    out = pathlib.Path(__file__).resolve().parent.parent / "Data/resources/res/textures/default_smart_label.mftc"
    out.write_bytes(bytes(container))


if __name__ == "__main__":
    main()

# The PNG writer of the texture scripts: an 8-bit RGBA image, top row first, from a function of the texel's column
# and row that returns its (red, green, blue, alpha).
#   from pngfile import write_png
#   write_png(path, 256, 64, lambda x, y: (0, 0, 0, 255))
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, texel):
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in texel(x, y)) for y in range(height))
    png = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b""))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)

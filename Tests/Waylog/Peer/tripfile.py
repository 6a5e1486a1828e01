#!/usr/bin/env python3
"""An independent reader of the trip log's files, written from the format's byte table, for the tests.

  tripfile.py decode FILE    the trip file as JSON: its header, its frames with the running values (a field whose flag
                             is clear is null), its metadata parsed by json (null when empty) and the preview's
                             polyline decoded to [latitude, longitude] pairs in 1e-5 degree
  tripfile.py group FOLDER   the group's "index" and "stats" parsed by json, each trip file of the index decoded
  tripfile.py listing FILE   the host's "trips list --json" line parsed by json, each trip's preview decoded into
                             "previewPoints"
  tripfile.py nmea FILE      the $GPGGA fixes of an NMEA log in 1e-5 degree, [latitude, longitude], and the haversine
                             sum of the steps between them in metres on the mean earth radius

Exits 1 with the reason on stderr for a file that breaks the format.
"""
import json
import math
import os
import struct
import sys

HEADER = 14
RECORDING = 0xFFFFFFFF
MAX_METADATA = 16384
# Flag bits in the order their fields follow the flags byte; the position's flag covers two values.
FIELDS = [(0x01, "longitude"), (0x01, "latitude"), (0x02, "altitude"), (0x04, "accuracy"), (0x08, "heading"),
          (0x10, "speed")]


class FormatError(Exception):
    pass


def to_int32(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


def read_sleb128(data, offset):
    """One signed LEB128 value, sign-extended from bit 6 of its last byte, kept to 32 bits."""
    result = 0
    shift = 0
    while True:
        if offset >= len(data):
            raise FormatError("a value is cut short")
        byte = data[offset]
        offset += 1
        if shift < 32:
            result |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            if byte & 0x40 and shift < 32:
                result |= -1 << shift
            return to_int32(result), offset


def decode_frames(section):
    running = {name: 0 for _, name in FIELDS}
    running["time"] = 0
    frames = []
    offset = 0
    while offset < len(section):
        flags = section[offset]
        offset += 1
        if flags & 0xE0:
            raise FormatError("frame %d sets a reserved flag: 0x%02x" % (len(frames), flags))
        frame = {"flags": flags}
        for flag, name in FIELDS:
            if flags & flag:
                delta, offset = read_sleb128(section, offset)
                running[name] = to_int32(running[name] + delta)
                frame[name] = running[name]
            else:
                running[name] = 0
                frame[name] = None
        delta, offset = read_sleb128(section, offset)
        running["time"] = to_int32(running["time"] + delta)
        frame["time"] = running["time"]
        frames.append(frame)
    return frames


def decode_polyline(text):
    """Google's encoded polyline: latitude then longitude differences, zig-zag signed, 5-bit groups plus 63."""
    points = []
    values = []
    index = 0
    while index < len(text):
        shift = 0
        result = 0
        while True:
            if index >= len(text):
                raise FormatError("the preview's polyline is cut short")
            group = ord(text[index]) - 63
            index += 1
            result |= (group & 0x1F) << shift
            shift += 5
            if group < 0x20:
                break
        values.append(~(result >> 1) if result & 1 else result >> 1)
    if len(values) % 2:
        raise FormatError("the preview's polyline has a latitude without its longitude")
    latitude = longitude = 0
    for i in range(0, len(values), 2):
        latitude += values[i]
        longitude += values[i + 1]
        points.append([latitude, longitude])
    return points


def decode(path):
    with open(path, "rb") as file:
        data = file.read()
    if len(data) < HEADER:
        raise FormatError("%d bytes: shorter than the header" % len(data))
    magic, major, minor, start, frames_length = struct.unpack("<4sBBII", data[:HEADER])
    if magic != b"MvTL":
        raise FormatError("magic %r" % magic)
    if (major, minor) != (1, 0):
        raise FormatError("version %d.%d" % (major, minor))
    recording = frames_length == RECORDING
    if recording:
        frames_length = len(data) - HEADER
    if HEADER + frames_length > len(data):
        raise FormatError("%d frame bytes declared, %d there" % (frames_length, len(data) - HEADER))
    metadata_bytes = data[HEADER + frames_length:]
    if len(metadata_bytes) > MAX_METADATA:
        raise FormatError("metadata of %d bytes" % len(metadata_bytes))
    frames = decode_frames(data[HEADER:HEADER + frames_length])
    metadata = json.loads(metadata_bytes.decode("utf-8")) if metadata_bytes else None
    preview = None
    if metadata is not None and "path" in metadata.get("preview", {}):
        preview = decode_polyline(metadata["preview"]["path"])
    return {"startTime": start, "recording": recording, "framesLength": frames_length, "frames": frames,
            "metadata": metadata, "preview": preview}


def group(folder):
    with open(os.path.join(folder, "index"), encoding="utf-8") as file:
        index = json.load(file)
    with open(os.path.join(folder, "stats"), encoding="utf-8") as file:
        stats = json.load(file)
    trips = []
    for entry in index:
        name = entry["filename"]
        trips.append({"filename": name, "metadata": entry["metadata"],
                      "file": decode(os.path.join(folder, os.path.basename(name)))})
    return {"index": index, "stats": stats, "trips": trips}


def listing(path):
    with open(path, encoding="utf-8") as file:
        listed = json.load(file)
    for entry in listed.get("groups", []):
        for trip in entry["trips"]:
            preview = trip["metadata"].get("preview", {})
            trip["previewPoints"] = decode_polyline(preview["path"]) if "path" in preview else []
    return listed


def degrees(text, hemisphere, width):
    value = int(text[:width]) + float(text[width:]) / 60.0
    return -value if hemisphere in ("S", "W") else value


def haversine(a, b):
    radius = 6371008.8
    p1, p2 = math.radians(a[0] / 1e5), math.radians(b[0] / 1e5)
    dp, dl = p2 - p1, math.radians((b[1] - a[1]) / 1e5)
    h = math.sin(dp / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(dl / 2) ** 2
    return 2 * radius * math.asin(math.sqrt(h))


def nmea(path):
    fixes = []
    with open(path, encoding="ascii") as file:
        for line in file:
            fields = line.strip().split("*")[0].split(",")
            if fields[0].endswith("GGA") and len(fields) > 6 and fields[2] and fields[4] and fields[6] != "0":
                fixes.append([degrees(fields[2], fields[3], 2) * 1e5, degrees(fields[4], fields[5], 3) * 1e5])
    metres = sum(haversine(fixes[i], fixes[i + 1]) for i in range(len(fixes) - 1))
    return {"fixes": fixes, "haversine": metres}


COMMANDS = {"decode": decode, "group": group, "listing": listing, "nmea": nmea}


def main(argv):
    if len(argv) != 3 or argv[1] not in COMMANDS:
        sys.stderr.write(__doc__)
        return 2
    try:
        result = COMMANDS[argv[1]](argv[2])
    except (FormatError, ValueError, KeyError, OSError) as error:
        sys.stderr.write("%s: %s\n" % (argv[2], error))
        return 1
    json.dump(result, sys.stdout, sort_keys=True)
    sys.stdout.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

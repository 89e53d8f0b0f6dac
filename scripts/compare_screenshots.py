#!/usr/bin/env python3
"""Compares the screenshots of two runs of the same session, file by file (the PNGs of folder A
with the same names in folder B), by the reference-picture rule of the tests
(tests/shell/reference_pictures.cpp): each picture scaled down to a sixth, a pixel counting as
different when a channel moves by more than 8, and a picture as different when more than 0.1% of
its pixels do. Also prints, at full size, how many pixels differ at all and by how much at most.

    compare_screenshots.py A B     exit code 1 when a picture differs or is missing
"""
import os
import struct
import sys
import zlib

SCALE = 6
CHANNEL_TOLERANCE = 8
MOST_DIFFERING_SHARE = 0.001


def read_png(path):
    """8-bit RGB or RGBA, not interlaced (what the program writes): (width, height, rows of RGBA)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        if channels == 3:
            line = bytearray(b for j in range(width) for b in (*line[j * 3 : j * 3 + 3], 255))
        rows.append(line)
        previous = line if channels == 4 else bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        if channels == 3:
            # The filters work on the file's own bytes: keep the unfiltered RGB row for the next one.
            previous = bytearray(line[j] for j in range(len(line)) if j % 4 != 3)
    return width, height, rows


def scaled_down(width, height, rows):
    w, h = width // SCALE, height // SCALE
    out = []
    for y in range(h):
        line = []
        for x in range(w):
            for c in range(4):
                total = sum(rows[y * SCALE + dy][(x * SCALE + dx) * 4 + c] for dy in range(SCALE) for dx in range(SCALE))
                line.append((total + SCALE * SCALE // 2) // (SCALE * SCALE))
        out.append(line)
    return w, h, out


def compare(a_path, b_path):
    wa, ha, a = read_png(a_path)
    wb, hb, b = read_png(b_path)
    if (wa, ha) != (wb, hb):
        return False, f"{wa}x{ha} against {wb}x{hb}"
    differing = largest = 0
    for ra, rb in zip(a, b):
        if ra == rb:
            continue
        for x in range(wa):
            step = max(abs(ra[x * 4 + c] - rb[x * 4 + c]) for c in range(4))
            differing += step > 0
            largest = max(largest, step)
    w, h, sa = scaled_down(wa, ha, a)
    _, _, sb = scaled_down(wb, hb, b)
    over = sum(1 for ra, rb in zip(sa, sb) for i in range(0, len(ra), 4)
               if max(abs(ra[i + c] - rb[i + c]) for c in range(4)) > CHANNEL_TOLERANCE)
    holds = over <= MOST_DIFFERING_SHARE * w * h
    return holds, (f"{differing} of {wa * ha} pixels differ (largest step {largest}); scaled down, "
                   f"{over} of {w * h} by more than {CHANNEL_TOLERANCE}")


def main():
    a_dir, b_dir = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(a_dir) if n.endswith(".png"))
    failed = 0
    for name in names:
        b_path = os.path.join(b_dir, name)
        if not os.path.exists(b_path):
            print(f"{name}: missing from {b_dir}")
            failed += 1
            continue
        holds, text = compare(os.path.join(a_dir, name), b_path)
        print(f"{name}: {'same within the tolerance' if holds else 'DIFFERS'}: {text}")
        failed += not holds
    if not names:
        print(f"no screenshots in {a_dir}")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

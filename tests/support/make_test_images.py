#!/usr/bin/env python3
"""Writes the small PNG pictures that the tests load as resources.

    python3 tests/support/make_test_images.py

Uses the standard library only and writes the same bytes on every run.
"""
import os
import random
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')


def png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a); 8-bit RGBA, no interlace."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))
    with open(os.path.join(HERE, path), 'wb') as f:
        f.write(data)


def filtered(rows, width, filters):
    """Filters each row of RGBA bytes with filters[y % len(filters)]."""
    stride = width * 4
    out = bytearray()
    prior = bytes(stride)
    for y, row in enumerate(rows):
        kind = filters[y % len(filters)]
        line = bytearray(stride)
        for i in range(stride):
            a = row[i - 4] if i >= 4 else 0
            b = prior[i]
            c = prior[i - 4] if i >= 4 else 0
            if kind == 0:
                guess = 0
            elif kind == 1:
                guess = a
            elif kind == 2:
                guess = b
            elif kind == 3:
                guess = (a + b) >> 1
            else:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                guess = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            line[i] = (row[i] - guess) & 0xFF
        out.append(kind)
        out.extend(line)
        prior = row
    return bytes(out)


def png_with(path, width, height, pixel, filters, packer, piece=None, kind=6):
    """A PNG whose rows use the given filters, packed by `packer` and cut
    into image data chunks of `piece` bytes where given."""
    channels = 4 if kind == 6 else 3
    rows = [bytes(b for x in range(width) for b in pixel(x, y)[:channels]) for y in range(height)]
    if kind == 6:
        data = filtered(rows, width, filters)
    else:
        data = b''.join(b'\x00' + row for row in rows)
    packed = packer.compress(data) + packer.flush()

    def chunk(name, body):
        return struct.pack('>I', len(body)) + name + body + struct.pack('>I', zlib.crc32(name + body) & 0xFFFFFFFF)

    pieces = [packed[i:i + piece] for i in range(0, len(packed), piece)] if piece else [packed]
    header = struct.pack('>IIBBBBB', width, height, 8, kind, 0, 0, 0)
    with open(os.path.join(HERE, path), 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                + b''.join(chunk(b'IDAT', p) for p in pieces) + chunk(b'IEND', b''))


def strip_row(x, y):
    # Red carries the row, so a test can tell which strip row a pixel came from.
    return (y, 0x80, 0x20 + x, 255)


def main():
    os.makedirs(HERE, exist_ok=True)
    for height in (84, 51, 117, 2):
        png('strip_%d.png' % height, 3, height, strip_row)
    alphas = (0, 64, 128, 255)
    png('alpha_ramp.png', 4, 1, lambda x, y: (0x10, 0x20, 0x30, alphas[x]))
    noise = random.Random(5300)
    pixels = [bytes(noise.getrandbits(8) for _ in range(4)) for _ in range(96 * 96)]
    png('noise.png', 96, 96, lambda x, y: pixels[y * 96 + x])
    # Every row filter and every kind of deflate block: stored, fixed and
    # dynamic codes, the last cut into many image data chunks; and one
    # without alpha, which the program's own decoder leaves to the platform.
    grain = random.Random(5307)
    speckle = [bytes(grain.getrandbits(8) for _ in range(4)) for _ in range(41 * 29)]

    def textured(x, y):
        # Runs and gradients for the matches, noise for the literals.
        if (x // 5 + y // 3) % 3 == 0:
            return speckle[y * 41 + x]
        return (x * 6 & 0xFF, y * 9 & 0xFF, (x + y) * 4 & 0xFF, 255 if x % 7 else 0)

    every_filter = (0, 1, 2, 3, 4)
    png_with('filters_stored.png', 41, 29, textured, every_filter, zlib.compressobj(0))
    png_with('filters_fixed.png', 41, 29, textured, every_filter,
             zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_FIXED))
    png_with('filters_dynamic.png', 41, 29, textured, every_filter, zlib.compressobj(9), piece=97)
    png_with('no_alpha.png', 5, 4, textured, (0,), zlib.compressobj(9), kind=2)
    # A PNG signature followed by damaged data: the decoder must give up cleanly.
    with open(os.path.join(HERE, 'undecodable.png'), 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + b'\x00\x00\x00\x0dIHDR' + b'\xff' * 40)


if __name__ == '__main__':
    main()

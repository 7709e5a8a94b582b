#!/usr/bin/env python3
"""Checks the skin pictures in res/ against what the program expects of them.

    python3 tools/checks/check-art.py [res-directory]

Every picture must exist under its resource number, be an 8-bit RGBA PNG of
exactly the size the windows are laid out for, and be listed in the
resource script; the frame pieces of the game window must be uniform where
the painter repeats them. Every picture must also have its 2x drawing, held
to the same and to these: its resource number is its own plus the offset
that resource.h declares, with an identifier named after its own; it is
exactly twice the size; and, brought down to 1x, it matches the 1x picture
in coverage and colour throughout, so a band, a shape or a text out of
place shows. The icon must hold images of 16, 20, 24, 32, 40, 48, 64 and
256 pixels of 32 bits, the 256-pixel one stored as PNG and the others as
DIBs, none of them blank. Prints one line per problem and exits non-zero if
there is any.
"""
import glob
import os
import re
import struct
import sys
import zlib

# Resource number -> (width, height)
EXPECTED = {
    130: (116, 117), 133: (116, 117), 134: (116, 117), 136: (116, 117),
    149: (230, 130),
    151: (193, 25), 152: (193, 25), 153: (193, 25), 154: (193, 25),
    157: (148, 24),
    164: (48, 5), 165: (5, 40), 166: (5, 39), 167: (58, 24),
    168: (29, 54), 169: (29, 54), 170: (29, 54), 171: (29, 54),
    173: (985, 549),
    192: (31, 51), 193: (29, 84),
    201: (308, 27),
}
ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)

# How far a 2x picture brought down to 1x may stray from the 1x picture:
# the mean alpha, and the mean of each colour channel weighted by alpha
# (0..255), of every 16 x 16 tile of the 1x picture. Text strays most, the
# outline letters against the bitmap ones, up to some 30 in colour; state
# bands out of order, another picture's caption or colour, or a button
# plate a 1x pixel out of place go past these.
TILE = 16
TILE_ALPHA_LIMIT = 16
TILE_COLOUR_LIMIT = 36


def read_png(path):
    """Returns (width, height, rows of RGBA bytes) of an 8-bit RGBA PNG."""
    with open(path, 'rb') as f:
        return decode_png(f.read())


def decode_png(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG file')
    pos, header, idat = 8, None, b''
    while pos < len(data):
        length, = struct.unpack('>I', data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack('>I', data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError('bad CRC in %s chunk' % kind.decode('ascii', 'replace'))
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    if header is None:
        raise ValueError('no IHDR chunk')
    w, h, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError('not 8-bit non-interlaced RGBA (depth %d, colour type %d)' % (depth, colour))
    raw = zlib.decompress(idat)
    stride = w * 4
    if len(raw) != h * (stride + 1):
        raise ValueError('pixel data has the wrong length')
    rows, previous = [], bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
            elif kind != 0:
                raise ValueError('unknown filter %d' % kind)
        rows.append(bytes(line))
        previous = line
    return w, h, rows


def column(rows, x):
    return [row[x * 4:x * 4 + 4] for row in rows]


def check_uniform(problems, name, items, first, last, what):
    reference = items[first]
    for i in range(first + 1, last + 1):
        if items[i] != reference:
            problems.append('%s: %s %d differs from %s %d, so stretching shows a seam'
                            % (name, what, i, what, first))
            return


def check_frame_pieces(problems, pictures, offset=0, scale=1):
    # The title bar repeats columns 19..23 and lets the copies run over the
    # right cap's first nine columns; the side edges repeat their top tenth
    # and let the copies run over the first rows of the corner cap. At 2x
    # the same 1x columns and rows are uniform, each twice over.
    if 167 + offset in pictures:
        w, h, rows = pictures[167 + offset]
        w //= scale
        columns = [column(rows, x) for x in range(w * scale)]
        check_uniform(problems, 'title bar %d' % (167 + offset), columns,
                      w // 3 * scale, (2 * w // 3 + 9) * scale - 1, 'column')
    for number in (165, 166):
        if number + offset in pictures:
            w, h, rows = pictures[number + offset]
            h //= scale
            slice_height = h // 10
            check_uniform(problems, 'edge %d' % (number + offset), rows, 0,
                          (2 * h // 3 + slice_height) * scale - 1, 'row')


def read_header(path):
    """The resource identifiers #defined in resource.h, name -> number."""
    if not os.path.exists(path):
        return {}
    text = open(path, encoding='utf-8').read()
    return {name: int(value) for name, value in
            re.findall(r'^#define\s+(\w+)\s+(\d+)\s*$', text, re.M)}


def check_header(problems, header):
    """Returns the offset of the 2x pictures' numbers, or None."""
    offset = header.get('IDB_2X_OFFSET')
    if offset is None:
        problems.append('resource.h: no IDB_2X_OFFSET')
        return None
    for name, number in sorted(header.items()):
        if not name.startswith('IDB_') or name == 'IDB_2X_OFFSET' or name.endswith('_2X'):
            continue
        if header.get(name + '_2X') != number + offset:
            problems.append('resource.h: %s_2X is %s, expected %s + IDB_2X_OFFSET = %d'
                            % (name, header.get(name + '_2X'), name, number + offset))
    return offset


def reduced(rows, w, h):
    """A 2x picture brought down to 1x: each 2 x 2 block averaged, colour
    weighted by alpha. Returns premultiplied (r, g, b, a) rows."""
    out = []
    for y in range(h):
        top, bottom = rows[2 * y], rows[2 * y + 1]
        line = []
        for x in range(w):
            r = g = b = a = 0
            for row in (top, bottom):
                for i in (8 * x, 8 * x + 4):
                    alpha = row[i + 3]
                    r += row[i] * alpha
                    g += row[i + 1] * alpha
                    b += row[i + 2] * alpha
                    a += alpha
            line.append((r / 1020.0, g / 1020.0, b / 1020.0, a / 4.0))
        out.append(line)
    return out


def tile_means(pixels, w, h):
    """The mean premultiplied (r, g, b, a) of each TILE x TILE tile, given
    each pixel's premultiplied values by rows."""
    means = {}
    for ty in range(0, h, TILE):
        for tx in range(0, w, TILE):
            sums, count = [0.0] * 4, 0
            for y in range(ty, min(h, ty + TILE)):
                for x in range(tx, min(w, tx + TILE)):
                    for i, v in enumerate(pixels[y][x]):
                        sums[i] += v
                    count += 1
            means[(tx, ty)] = [v / count for v in sums]
    return means


def check_resemblance(problems, name, small, large):
    """The 2x picture brought down to 1x against the 1x picture, tile by
    tile: the same things must be in the same places."""
    w, h, rows = small
    own = [[(row[i] * row[i + 3] / 255.0, row[i + 1] * row[i + 3] / 255.0,
             row[i + 2] * row[i + 3] / 255.0, row[i + 3]) for i in range(0, 4 * w, 4)]
           for row in rows]
    expected = tile_means(own, w, h)
    found = tile_means(reduced(large[2], w, h), w, h)
    worst_alpha = worst_colour = (0.0, (0, 0))
    for tile, want in sorted(expected.items()):
        got = found[tile]
        worst_alpha = max(worst_alpha, (abs(got[3] - want[3]), tile))
        worst_colour = max(worst_colour, (max(abs(got[i] - want[i]) for i in range(3)), tile))
    for what, (value, (tx, ty)), limit in (('alpha', worst_alpha, TILE_ALPHA_LIMIT),
                                           ('colour', worst_colour, TILE_COLOUR_LIMIT)):
        if value > limit:
            problems.append('%s: brought down to 1x, its %s is off by %.1f over the %d-pixel '
                            'tile at %d,%d of the 1x picture (at most %d)'
                            % (name, what, value, TILE, tx, ty, limit))


def load_picture(problems, res, script, number, size, pattern):
    """Finds, decodes and checks one picture; returns (w, h, rows) or None."""
    found = glob.glob(os.path.join(res, pattern % number))
    if len(found) != 1:
        problems.append('picture %d: %d files named %s' % (number, len(found), pattern % number))
        return None
    name = os.path.basename(found[0])
    try:
        pw, ph, rows = read_png(found[0])
    except (ValueError, zlib.error, struct.error) as error:
        problems.append('%s: %s' % (name, error))
        return None
    if (pw, ph) != size:
        problems.append('%s: %dx%d, expected %dx%d' % (name, pw, ph, size[0], size[1]))
    if not re.search(r'\bPNG\s+"%s"' % re.escape(name), script):
        problems.append('%s: not listed as a PNG resource in qelmarch.rc' % name)
    return (pw, ph, rows) if (pw, ph) == size else None


def dib_alpha(image, w, h):
    """The alpha bytes of a 32-bit DIB icon image (its AND mask follows)."""
    header_size, = struct.unpack('<I', image[:4])
    pixels = image[header_size:header_size + w * h * 4]
    if len(pixels) != w * h * 4:
        raise ValueError('pixel data is cut short')
    return pixels[3::4]


def check_icon(problems, path):
    with open(path, 'rb') as f:
        data = f.read()
    reserved, kind, count = struct.unpack('<HHH', data[:6])
    if (reserved, kind) != (0, 1):
        problems.append('%s: not an icon file' % path)
        return
    sizes = []
    for i in range(count):
        w, h, _, _, _, bits, length, offset = struct.unpack('<BBBBHHII', data[6 + 16 * i:22 + 16 * i])
        w, h = w or 256, h or 256
        image = data[offset:offset + length]
        is_png = image[:8] == b'\x89PNG\r\n\x1a\n'
        try:
            if is_png:
                iw, ih, rows = decode_png(image)
                alpha = b''.join(row[3::4] for row in rows)
            else:
                _, iw, ih2, _, bits = struct.unpack('<IiiHH', image[:16])
                ih = ih2 // 2
                alpha = dib_alpha(image, iw, ih) if (iw, ih) == (w, h) and bits == 32 else b''
        except (ValueError, zlib.error, struct.error) as error:
            problems.append('%s: image %d: %s' % (path, i, error))
            continue
        if (iw, ih) != (w, h) or bits != 32:
            problems.append('%s: image %d is %dx%d at %d bits, directory says %dx%d'
                            % (path, i, iw, ih, bits, w, h))
        elif is_png != (w >= 256):
            problems.append('%s: the %d pixel image is stored as %s, expected %s'
                            % (path, w, 'PNG' if is_png else 'a DIB',
                               'PNG' if w >= 256 else 'a DIB'))
        elif not any(alpha):
            problems.append('%s: the %d pixel image is fully transparent' % (path, w))
        sizes.append(w)
    if sorted(sizes) != list(ICON_SIZES):
        problems.append('%s: holds sizes %s, expected %s' % (path, sorted(sizes), list(ICON_SIZES)))


def main(argv):
    res = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', '..', 'res')
    problems = []
    script_path = os.path.join(res, 'qelmarch.rc')
    script = open(script_path, encoding='utf-8').read() if os.path.exists(script_path) else ''
    offset = check_header(problems, read_header(os.path.join(res, 'resource.h')))
    pictures = {}
    for number, (w, h) in sorted(EXPECTED.items()):
        picture = load_picture(problems, res, script, number, (w, h), '%d_*.png')
        if picture:
            pictures[number] = picture
        if offset is None:
            continue
        large = load_picture(problems, res, script, number + offset, (2 * w, 2 * h), '%d_*@2x.png')
        if large:
            pictures[number + offset] = large
            if picture:
                check_resemblance(problems, 'picture %d' % (number + offset), picture, large)
    check_frame_pieces(problems, pictures)
    if offset is not None:
        check_frame_pieces(problems, pictures, offset, 2)
    check_icon(problems, os.path.join(res, 'qelmarch.ico'))
    for line in problems:
        print(line)
    if not problems:
        print('%d pictures at 1x and 2x and the icon are as expected' % len(pictures))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Draws the client's skin pictures and its icon into res/.

    python3 tools/art/make-art.py [output-directory [file-name ...]]

With file names after the directory only those pictures are drawn.

Every picture is drawn twice: at 1x, as the windows are laid out in pixels,
and anew at 2x for 192 DPI, with every coordinate, stroke and gradient at
twice the size, so it is as sharp there. The 2x picture of resource N is
resource N + 1000 (see res/resource.h), in the file named after its own
number with @2x before the extension.

Only the standard library is used and nothing random is involved, so every
run writes the very same bytes and the pictures can be regenerated at will.
Shapes are signed distance functions, which gives every edge a soft,
anti-aliased alpha. At 1x Latin text uses the small bitmap font below; at 2x
it is text rasterised from an outline font. Chinese text uses glyph coverage
taken at each scale's size. extract-glyphs.py rendered both once and stored
them in glyph_data.py beside this script, so drawing needs neither the fonts
nor ImageMagick.
"""
import base64
import math
import os
import struct
import sys
import zlib

# Generated beside this script by extract-glyphs.py, from the fonts.
from glyph_data import CJK_GLYPHS, LATIN_TEXTS_2X

# --------------------------------------------------------------------------
# Small numeric helpers

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def rgb(hex_text, a=1.0):
    """'#rrggbb' -> (r, g, b, a) with r, g, b in 0..255 and a in 0..1."""
    h = hex_text.lstrip('#')
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def shade(c, k):
    """Scales the colour part of c by k (lighter above 1, darker below)."""
    return (min(255.0, c[0] * k), min(255.0, c[1] * k), min(255.0, c[2] * k), c[3])


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


def hash01(ix, iy, seed=0):
    """A stable integer hash of a lattice point, mapped to 0..1."""
    n = (ix * 374761393 + iy * 668265263 + seed * 1442695041) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, seed=0):
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    fx = fx * fx * (3 - 2 * fx)
    fy = fy * fy * (3 - 2 * fy)
    a = hash01(ix, iy, seed)
    b = hash01(ix + 1, iy, seed)
    c = hash01(ix, iy + 1, seed)
    d = hash01(ix + 1, iy + 1, seed)
    top = a + (b - a) * fx
    bottom = c + (d - c) * fx
    return top + (bottom - top) * fy


def stone_noise(x, y, seed=0):
    """Two octaves of value noise, 0..1: a mottled stone texture."""
    return (value_noise(x / 38.0, y / 38.0, seed) * 0.65
            + value_noise(x / 9.0, y / 9.0, seed + 7) * 0.35)


# --------------------------------------------------------------------------
# Shapes: a signed distance (negative inside) and a bounding box

class Shape:
    def __init__(self, dist, bbox):
        self.dist = dist
        self.bbox = bbox  # x0, y0, x1, y1 in pixel coordinates

    def __or__(self, other):
        a, b = self.dist, other.dist
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _bbox_union(self.bbox, other.bbox))

    def __sub__(self, other):
        a, b = self.dist, other.dist
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.bbox)

    def __and__(self, other):
        a, b = self.dist, other.dist
        return Shape(lambda x, y: max(a(x, y), b(x, y)), self.bbox)

    def grow(self, r):
        a = self.dist
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: a(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))


def _bbox_union(p, q):
    return (min(p[0], q[0]), min(p[1], q[1]), max(p[2], q[2]), max(p[3], q[3]))


def rrect(x0, y0, x1, y1, r=0.0):
    """Rounded rectangle whose edges lie on the given pixel boundaries."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r

    def dist(px, py):
        qx = abs(px - cx) - hx
        qy = abs(py - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return Shape(dist, (x0, y0, x1, y1))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r,
                 (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def capsule(ax, ay, bx, by, r):
    """A line from a to b, r thick on each side, with round ends."""
    ex, ey = bx - ax, by - ay
    ee = ex * ex + ey * ey or 1.0

    def dist(px, py):
        wx, wy = px - ax, py - ay
        t = clamp((wx * ex + wy * ey) / ee)
        return math.hypot(wx - ex * t, wy - ey * t) - r
    return Shape(dist, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polygon(points):
    pts = [(float(x), float(y)) for x, y in points]
    n = len(pts)

    def dist(px, py):
        best = (px - pts[0][0]) ** 2 + (py - pts[0][1]) ** 2
        sign = 1.0
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = px - xi, py - yi
            t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey))
            bx, by = wx - ex * t, wy - ey * t
            dd = bx * bx + by * by
            if dd < best:
                best = dd
            c1, c2, c3 = py >= yi, py < yj, ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
            j = i
        return sign * math.sqrt(best)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


# --------------------------------------------------------------------------
# Canvas: premultiplied RGBA floats, source-over blending

# The scale the pictures are being drawn at. The drawing code works in 1x
# pixels throughout; canvases, glyphs and text follow this.
SCALE = 1


class Canvas:
    """w x h pixels at 1x, holding scale times as many each way. Shapes,
    paints, bounding boxes and depths are in 1x pixels; the edges keep one
    pixel of anti-aliasing at every scale, so a larger scale is sharper."""

    def __init__(self, w, h, scale=None):
        self.s = scale or SCALE
        w, h = w * self.s, h * self.s
        self.w, self.h = w, h
        self.r = [0.0] * (w * h)
        self.g = [0.0] * (w * h)
        self.b = [0.0] * (w * h)
        self.a = [0.0] * (w * h)

    def blend(self, x, y, c, a):
        """Paints colour c (straight) with opacity a over pixel (x, y)."""
        if a <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = y * self.w + x
        a = a * c[3]
        k = 1.0 - a
        self.r[i] = c[0] * a + self.r[i] * k
        self.g[i] = c[1] * a + self.g[i] * k
        self.b[i] = c[2] * a + self.b[i] * k
        self.a[i] = a + self.a[i] * k

    def logical(self, i):
        """The 1x coordinate a paint gets for pixel row or column i: at 1x
        the index itself, at a larger scale the 1x point under the pixel's
        centre, less the half pixel that paints add back."""
        return i if self.s == 1 else (i + 0.5) / self.s - 0.5

    def _box(self, bbox, pad):
        """The pixels a 1x bounding box covers, with pad pixels around."""
        s = self.s
        x0, y0, x1, y1 = bbox
        return (max(0, int(math.floor(x0 * s - pad))), max(0, int(math.floor(y0 * s - pad))),
                min(self.w, int(math.ceil(x1 * s + pad)) + 1),
                min(self.h, int(math.ceil(y1 * s + pad)) + 1))

    def fill(self, shape, paint, alpha=1.0, feather=1.0):
        """Fills a shape; paint is a colour or a function (x, y, depth)
        returning one, where depth is the distance inside the edge. The
        edge is feathered over feather pixels of the canvas."""
        s = self.s
        x0, y0, x1, y1 = self._box(shape.bbox, feather + 1)
        dist = shape.dist
        fixed = not callable(paint)
        for y in range(y0, y1):
            fy = (y + 0.5) / s
            ly = self.logical(y)
            for x in range(x0, x1):
                d = dist((x + 0.5) / s, fy) * s
                cover = 0.5 - d / feather
                if cover <= 0.0:
                    continue
                if cover > 1.0:
                    cover = 1.0
                self.blend(x, y, paint if fixed else paint(self.logical(x), ly, -d / s),
                           cover * alpha)

    def glow(self, shape, colour, radius, alpha):
        """A soft halo outside a shape, fading to nothing at radius."""
        s = self.s
        x0, y0, x1, y1 = self._box(shape.bbox, radius * s + 1)
        dist = shape.dist
        for y in range(y0, y1):
            fy = (y + 0.5) / s
            for x in range(x0, x1):
                d = dist((x + 0.5) / s, fy)
                if 0.0 < d < radius:
                    t = 1.0 - d / radius
                    self.blend(x, y, colour, alpha * t * t)
                elif -1.0 / s < d <= 0.0:
                    self.blend(x, y, colour, alpha * (1.0 + d * s))

    def radial(self, cx, cy, radius, colour, alpha, falloff=2.0):
        """A round light: alpha at the centre fading to 0 at radius."""
        s = self.s
        x0, y0, x1, y1 = self._box((cx - radius, cy - radius, cx + radius, cy + radius), 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = math.hypot((x + 0.5) / s - cx, (y + 0.5) / s - cy) / radius
                if d < 1.0:
                    self.blend(x, y, colour, alpha * (1.0 - d) ** falloff)

    def fill_mask(self, mask, ox, oy, paint, alpha=1.0):
        """Paints a coverage mask whose top-left pixel goes to pixel
        (ox, oy) of the canvas."""
        fixed = not callable(paint)
        for my in range(mask.h):
            row = my * mask.w
            for mx in range(mask.w):
                m = mask.data[row + mx]
                if m > 0.0:
                    x, y = ox + mx, oy + my
                    self.blend(x, y, paint if fixed else paint(self.logical(x), self.logical(y)),
                               m * alpha)

    def rgba_rows(self):
        rows = []
        for y in range(self.h):
            row = bytearray(self.w * 4)
            for x in range(self.w):
                i = y * self.w + x
                a = self.a[i]
                if a <= 0.0:
                    continue
                alpha = int(round(clamp(a) * 255))
                if alpha == 0:
                    continue
                o = x * 4
                row[o] = int(round(clamp(self.r[i] / a, 0, 255)))
                row[o + 1] = int(round(clamp(self.g[i] / a, 0, 255)))
                row[o + 2] = int(round(clamp(self.b[i] / a, 0, 255)))
                row[o + 3] = alpha
            rows.append(bytes(row))
        return rows


# --------------------------------------------------------------------------
# A 5x7 bitmap font, drawn proportionally (blank columns are trimmed)

FONT = {
    'A': '.###.|#...#|#...#|#####|#...#|#...#|#...#',
    'B': '####.|#...#|#...#|####.|#...#|#...#|####.',
    'C': '.###.|#...#|#....|#....|#....|#...#|.###.',
    'D': '####.|#...#|#...#|#...#|#...#|#...#|####.',
    'E': '#####|#....|#....|####.|#....|#....|#####',
    'F': '#####|#....|#....|####.|#....|#....|#....',
    'G': '.###.|#...#|#....|#.###|#...#|#...#|.####',
    'H': '#...#|#...#|#...#|#####|#...#|#...#|#...#',
    'I': '###|.#.|.#.|.#.|.#.|.#.|###',
    'J': '..###|...#.|...#.|...#.|...#.|#..#.|.##..',
    'K': '#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#',
    'L': '#....|#....|#....|#....|#....|#....|#####',
    'M': '#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#',
    'N': '#...#|#...#|##..#|#.#.#|#..##|#...#|#...#',
    'O': '.###.|#...#|#...#|#...#|#...#|#...#|.###.',
    'P': '####.|#...#|#...#|####.|#....|#....|#....',
    'Q': '.###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#',
    'R': '####.|#...#|#...#|####.|#.#..|#..#.|#...#',
    'S': '.####|#....|#....|.###.|....#|....#|####.',
    'T': '#####|..#..|..#..|..#..|..#..|..#..|..#..',
    'U': '#...#|#...#|#...#|#...#|#...#|#...#|.###.',
    'V': '#...#|#...#|#...#|#...#|#...#|.#.#.|..#..',
    'W': '#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#.',
    'X': '#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#',
    'Y': '#...#|#...#|.#.#.|..#..|..#..|..#..|..#..',
    'Z': '#####|....#|...#.|..#..|.#...|#....|#####',
    'a': '.....|.....|.###.|....#|.####|#...#|.####',
    'b': '#....|#....|#.##.|##..#|#...#|#...#|####.',
    'c': '.....|.....|.###.|#....|#....|#...#|.###.',
    'd': '....#|....#|.##.#|#..##|#...#|#...#|.####',
    'e': '.....|.....|.###.|#...#|#####|#....|.###.',
    'f': '..##|.#..|.#..|###.|.#..|.#..|.#..',
    'g': '.....|.....|.####|#...#|.####|....#|.###.',
    'h': '#....|#....|#.##.|##..#|#...#|#...#|#...#',
    'i': '.#.|...|##.|.#.|.#.|.#.|###',
    'j': '...#|....|..##|...#|...#|#..#|.##.',
    'k': '#...|#...|#..#|#.#.|##..|#.#.|#..#',
    'l': '##.|.#.|.#.|.#.|.#.|.#.|###',
    'm': '.....|.....|##.#.|#.#.#|#.#.#|#...#|#...#',
    'n': '.....|.....|#.##.|##..#|#...#|#...#|#...#',
    'o': '.....|.....|.###.|#...#|#...#|#...#|.###.',
    'p': '.....|.....|####.|#...#|####.|#....|#....',
    'q': '.....|.....|.##.#|#..##|.####|....#|....#',
    'r': '.....|.....|#.##.|##..#|#....|#....|#....',
    's': '.....|.....|.###.|#....|.###.|....#|####.',
    't': '.#..|.#..|###.|.#..|.#..|.#.#|..#.',
    'u': '.....|.....|#...#|#...#|#...#|#..##|.##.#',
    'v': '.....|.....|#...#|#...#|#...#|.#.#.|..#..',
    'w': '.....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.',
    'x': '.....|.....|#...#|.#.#.|..#..|.#.#.|#...#',
    'y': '.....|.....|#...#|#...#|.####|....#|.###.',
    'z': '.....|.....|#####|...#.|..#..|.#...|#####',
    '0': '.###.|#...#|#..##|#.#.#|##..#|#...#|.###.',
    '1': '.#.|##.|.#.|.#.|.#.|.#.|###',
    '2': '.###.|#...#|....#|...#.|..#..|.#...|#####',
    '3': '#####|...#.|..#..|...#.|....#|#...#|.###.',
    '4': '...#.|..##.|.#.#.|#..#.|#####|...#.|...#.',
    '5': '#####|#....|####.|....#|....#|#...#|.###.',
    '6': '..##.|.#...|#....|####.|#...#|#...#|.###.',
    '7': '#####|....#|...#.|..#..|.#...|.#...|.#...',
    '8': '.###.|#...#|#...#|.###.|#...#|#...#|.###.',
    '9': '.###.|#...#|#...#|.####|....#|...#.|.##..',
    '.': '.|.|.|.|.|.|#',
    ',': '..|..|..|..|..|.#|#.',
    ':': '.|.|#|.|.|#|.',
    '-': '....|....|....|####|....|....|....',
    '/': '....#|...#.|...#.|..#..|.#...|.#...|#....',
    '!': '#|#|#|#|#|.|#',
    "'": '#|#|.|.|.|.|.',
    '(': '..#|.#.|#..|#..|#..|.#.|..#',
    ')': '#..|.#.|..#|..#|..#|.#.|#..',
    '+': '.....|..#..|..#..|#####|..#..|..#..|.....',
    '&': '.##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#',
}
SPACE_ADVANCE = 3
GLYPH_HEIGHT = 7


class Mask:
    """A coverage map (0..1) used for text and its effects."""

    def __init__(self, w, h, data=None):
        self.w, self.h = w, h
        self.data = data if data is not None else [0.0] * (w * h)

    def at(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.data[y * self.w + x]
        return 0.0

    def padded(self, p):
        m = Mask(self.w + 2 * p, self.h + 2 * p)
        for y in range(self.h):
            for x in range(self.w):
                m.data[(y + p) * m.w + x + p] = self.data[y * self.w + x]
        return m

    def dilated(self, steps=1):
        """Grows the mask by one pixel per step (8-neighbourhood)."""
        m = self
        for _ in range(steps):
            out = Mask(m.w, m.h)
            for y in range(m.h):
                for x in range(m.w):
                    out.data[y * m.w + x] = max(m.at(x + dx, y + dy)
                                                for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            m = out
        return m

    def grown(self, radius):
        """Grows the mask by radius pixels in every direction, round."""
        reach = [(dx, dy) for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1)
                 if dx * dx + dy * dy <= radius * radius + radius]
        out = Mask(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                out.data[y * self.w + x] = max(self.at(x + dx, y + dy) for dx, dy in reach)
        return out

    def blurred(self, radius, passes=2):
        m = self
        for _ in range(passes):
            for horizontal in (True, False):
                out = Mask(m.w, m.h)
                n = 2 * radius + 1
                for y in range(m.h):
                    for x in range(m.w):
                        s = 0.0
                        for k in range(-radius, radius + 1):
                            s += m.at(x + k, y) if horizontal else m.at(x, y + k)
                        out.data[y * m.w + x] = s / n
                m = out
        return m

    def shifted_difference(self, dx, dy):
        """Where the mask is set and its neighbour at (dx, dy) is not:
        the pixel edges facing that direction."""
        out = Mask(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                out.data[y * self.w + x] = max(0.0, self.at(x, y) - self.at(x + dx, y + dy))
        return out


def glyph_rows(ch):
    rows = FONT[ch].split('|')
    assert len(rows) == GLYPH_HEIGHT, ch
    return rows


def text_width(text, scale=1):
    w = 0
    for i, ch in enumerate(text):
        w += (SPACE_ADVANCE if ch == ' ' else len(glyph_rows(ch)[0])) * scale
        if i + 1 < len(text):
            w += scale
    return w


def text_mask(text, scale=1):
    m = Mask(text_width(text, scale), GLYPH_HEIGHT * scale)
    x = 0
    for ch in text:
        if ch == ' ':
            x += (SPACE_ADVANCE + 1) * scale
            continue
        rows = glyph_rows(ch)
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit == '#':
                    for sy in range(scale):
                        for sx in range(scale):
                            m.data[(gy * scale + sy) * m.w + x + gx * scale + sx] = 1.0
        x += (len(rows[0]) + 1) * scale
    return m


def bitmap_mask(rows):
    m = Mask(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, bit in enumerate(row):
            if bit == '#':
                m.data[y * m.w + x] = 1.0
    return m


def draw_mask(canvas, x, y, body, paint, **effects):
    """Draws a coverage mask with its top-left corner at (x, y) in 1x
    pixels; see draw_mask_px for the effects."""
    draw_mask_px(canvas, int(round(x * canvas.s)), int(round(y * canvas.s)), body, paint, **effects)


def draw_mask_px(canvas, x, y, body, paint, outline=None, outline_width=1,
                 glow=None, glow_radius=3, glow_alpha=0.6, highlight=None,
                 shadow=None, shadow_offset=(1, 1)):
    """Draws a coverage mask with its top-left corner at pixel (x, y) of the
    canvas, optionally with a soft glow behind, a shadow or an outline
    around and a highlight on the strokes' upper edges. The effects' sizes
    are in 1x pixels."""
    s = canvas.s
    width, radius = outline_width * s, glow_radius * s

    def spread(m):
        return m.dilated(width) if s == 1 else m.grown(width)
    pad = width + (radius * 2 if glow else 0)
    padded = body.padded(pad)
    ox, oy = x - pad, y - pad
    if glow:
        halo = spread(padded).blurred(radius)
        canvas.fill_mask(halo, ox, oy, glow, glow_alpha)
    if shadow:
        canvas.fill_mask(padded, ox + shadow_offset[0] * s, oy + shadow_offset[1] * s, shadow)
    if outline:
        canvas.fill_mask(spread(padded), ox, oy, outline)
    canvas.fill_mask(padded, ox, oy, paint)
    if highlight:
        canvas.fill_mask(padded.shifted_difference(0, -s), ox, oy, highlight)


_unpacked_texts = {}


def outline_text(text, scale):
    """The text as drawn at 2x from an outline font: its coverage, cropped
    to its ink, and the row of its baseline."""
    key = (text, scale)
    if key not in _unpacked_texts:
        if key not in LATIN_TEXTS_2X:
            raise KeyError('no %r at scale %d drawn at 2x: add it to tools/art/extract-glyphs.py '
                           'and run it' % key)
        width, height, baseline, packed = LATIN_TEXTS_2X[key]
        coverage = zlib.decompress(base64.b64decode(packed))
        _unpacked_texts[key] = (Mask(width, height, [v / 255.0 for v in coverage]), baseline)
    return _unpacked_texts[key]


def draw_text(canvas, x, y, text, scale, paint, **effects):
    """Latin text whose box, at 1x, has its top-left corner at (x, y). At 2x
    the outline text starts at the box's left with its baseline on the box's
    bottom, where the bitmap letters stand."""
    if canvas.s == 1:
        draw_mask(canvas, x, y, text_mask(text, scale), paint, **effects)
        return
    body, baseline = outline_text(text, scale)
    draw_mask_px(canvas, x * canvas.s, (y + GLYPH_HEIGHT * scale) * canvas.s - baseline,
                 body, paint, **effects)


def draw_text_centred(canvas, cx, y, text, scale, paint, **effects):
    if canvas.s == 1:
        draw_text(canvas, int(round(cx - text_width(text, scale) / 2.0)), y, text, scale,
                  paint, **effects)
        return
    body, baseline = outline_text(text, scale)
    draw_mask_px(canvas, int(round(cx * canvas.s - body.w / 2.0)),
                 (y + GLYPH_HEIGHT * scale) * canvas.s - baseline, body, paint, **effects)


# --------------------------------------------------------------------------
# Chinese text: glyph coverage rendered once from a CJK font by
# extract-glyphs.py and kept in glyph_data.py, so drawing needs no font at all.

_unpacked_glyphs = {}


def cjk_set(set_name):
    """The name under which the set is kept at the scale being drawn."""
    return set_name if SCALE == 1 else '%s@%dx' % (set_name, SCALE)


def cjk_glyph(set_name, ch):
    """Returns (left bearing, width, advance, coverage 0..1 by rows), the
    set's name including its scale."""
    key = (set_name, ch)
    if key not in _unpacked_glyphs:
        glyphs = CJK_GLYPHS[set_name][2]
        if ch not in glyphs:
            raise KeyError('no %r in glyph set %r: add it to tools/art/extract-glyphs.py and run it'
                           % (ch, set_name))
        left, width, advance, packed = glyphs[ch]
        coverage = zlib.decompress(base64.b64decode(packed))
        _unpacked_glyphs[key] = (left, width, advance, [v / 255.0 for v in coverage])
    return _unpacked_glyphs[key]


def cjk_mask(set_name, text):
    """The text's coverage, cropped to its ink from left to right and to
    the set's band from top to bottom, at the scale being drawn."""
    set_name = cjk_set(set_name)
    height = CJK_GLYPHS[set_name][0]
    placed, pen = [], 0
    for ch in text:
        left, width, advance, coverage = cjk_glyph(set_name, ch)
        placed.append((pen + left, width, coverage))
        pen += advance
    x0 = min(x for x, _, _ in placed)
    x1 = max(x + w for x, w, _ in placed)
    m = Mask(x1 - x0, height)
    for x, width, coverage in placed:
        for gy in range(height):
            for gx in range(width):
                i = gy * m.w + x - x0 + gx
                m.data[i] = max(m.data[i], coverage[gy * width + gx])
    return m


def draw_mask_centred(canvas, cx, cy, body, paint, **effects):
    """Draws a mask centred on (cx, cy) in 1x pixels, snapped to whole
    pixels of the canvas."""
    s = canvas.s
    draw_mask_px(canvas, int(round(cx * s - body.w / 2.0)), int(round(cy * s - body.h / 2.0)),
                 body, paint, **effects)


# --------------------------------------------------------------------------
# The palette of the skin

INK = rgb('#0a080c')
GOLD_LIGHT = rgb('#f6dc92')
GOLD = rgb('#c9a04a')
GOLD_DARK = rgb('#7a5a26')
BRONZE = rgb('#3a2c28')
STONE_LIGHT = rgb('#34303c')
STONE_DARK = rgb('#17151d')
EMBER = rgb('#ff8a3c')
CRYSTAL_TOP = rgb('#d8fbff')
CRYSTAL_MID = rgb('#62c8f0')
CRYSTAL_LOW = rgb('#3b2a8f')
VIOLET = rgb('#7a5cff')
PAGE_DARK = rgb('#0d1016')
TEXT_LIGHT = rgb('#f3e4bc')
WHITE = rgb('#ffffff')


def crystal_ramp(t):
    """The crystal's colour from its lit tip (0) down to its foot (1)."""
    if t < 0.45:
        return mix(CRYSTAL_TOP, CRYSTAL_MID, t / 0.45)
    return mix(CRYSTAL_MID, CRYSTAL_LOW, (t - 0.45) / 0.55)


def gold_ramp(y, top, bottom):
    """Gold that is lit from above: bright at top, dark at bottom."""
    t = clamp((y - top) / float(max(1, bottom - top)))
    if t < 0.5:
        return mix(GOLD_LIGHT, GOLD, t * 2)
    return mix(GOLD, GOLD_DARK, (t - 0.5) * 2)


def trim_paint(top, bottom, body):
    """Paint for a plate with a dark outer line, a gold rim and a body
    (a colour or a function of x, y)."""
    def paint(x, y, depth):
        if depth < 1.0:
            return INK
        if depth < 3.0:
            return gold_ramp(y, top, bottom)
        if depth < 4.0:
            return mix(INK, GOLD_DARK, 0.3)
        return body(x, y) if callable(body) else body
    return paint


# --------------------------------------------------------------------------
# Login window pictures

def draw_crystal(c, top, bottom, width, shoulder, alpha=0.9):
    """A pointed crystal from top to bottom (x, y), lit from the right."""
    tx, ty = top
    bx, by = bottom
    ax, ay = bx - tx, by - ty
    length = math.hypot(ax, ay)
    ux, uy = ax / length, ay / length
    nx, ny = -uy, ux
    half = width / 2.0

    def at(s, w):
        return (tx + ux * s + nx * w, ty + uy * s + ny * w)
    pts = [top, at(shoulder, -half), at(length - half * 0.7, -half * 0.92), bottom,
           at(length - half * 0.7, half * 0.92), at(shoulder, half)]
    shape = polygon(pts)

    def paint(x, y, depth):
        px, py = x + 0.5 - tx, y + 0.5 - ty
        along = clamp((px * ux + py * uy) / length)
        across = px * nx + py * ny
        base = crystal_ramp(along)
        # The side turned away from the light is darker; the ridge glints.
        if across < 0:
            base = shade(base, 0.62 + 0.2 * clamp(1 + across / half))
        else:
            base = shade(base, 1.0 + 0.15 * clamp(1 - across / half))
        if abs(across) < 1.2:
            base = mix(base, WHITE, 0.55 * (1 - along))
        if depth < 1.6:
            base = mix(base, CRYSTAL_TOP, 0.8)
        return with_alpha(base, 0.78 + 0.2 * (1 - along))
    c.glow(shape, CRYSTAL_MID, 14, 0.4)
    c.fill(shape, paint, alpha)


def login_frame_shape():
    return (rrect(258, 24, 974, 546, 34)
            | circle(266, 34, 22) | circle(964, 36, 20)
            | circle(266, 536, 20) | circle(966, 534, 20)
            | rrect(824, 12, 916, 70, 16)
            | ellipse(616, 546, 150, 8))


def draw_login_background():
    c = Canvas(985, 549)

    # Magic aura behind the crystal, partly outside the frame.
    c.radial(150, 280, 160, rgb('#9a7cff'), 0.75, 1.8)
    c.radial(150, 170, 120, CRYSTAL_MID, 0.45, 1.6)

    frame = login_frame_shape()
    c.glow(frame, EMBER, 16, 0.28)

    def stone(x, y, depth):
        n = stone_noise(x, y, 3)
        body = mix(STONE_DARK, STONE_LIGHT, n * 0.9)
        body = shade(body, 1.08 - 0.35 * (y / 549.0))
        if depth < 1.5:
            return INK
        if depth < 4.5:
            return gold_ramp(y, 0, 549)
        if depth < 6.0:
            return mix(INK, BRONZE, 0.4)
        if depth < 16.0:
            # A bevel just inside the rim, catching light from the top.
            lit = (16.0 - depth) / 10.0 * (0.35 if y < 274 else 0.12)
            body = mix(body, rgb('#6a5c70'), lit)
        if 18.0 <= depth < 19.4:
            body = mix(body, GOLD_DARK, 0.55)
        return body
    c.fill(frame, stone, feather=1.5)

    # Engraved scroll lines on the top and bottom bands.
    for y0 in (48, 522):
        for x0, x1 in ((300, 396), (720, 800)):
            c.fill(capsule(x0, y0, x1, y0, 0.8), with_alpha(GOLD_DARK, 0.7))
            c.fill(circle(x0, y0, 2.4), with_alpha(GOLD, 0.9))
            c.fill(circle(x1, y0, 2.4), with_alpha(GOLD, 0.9))

    # The central panel under the login page (312..804 x 75..495).
    panel_rim = rrect(302, 65, 814, 505, 8)
    c.glow(panel_rim, INK, 8, 0.6)
    c.fill(panel_rim, trim_paint(65, 505, BRONZE))

    def page_ground(x, y, depth):
        d = math.hypot((x - 558) / 246.0, (y - 285) / 210.0)
        base = mix(rgb('#1c2636'), PAGE_DARK, clamp(d))
        return mix(base, rgb('#26324a'), 0.25 * value_noise(x / 60.0, y / 60.0, 11))
    c.fill(rrect(312, 75, 804, 495), page_ground)
    # A faint rune circle that shows until the page covers the panel.
    for radius, width in ((150, 1.2), (136, 0.8), (96, 1.0)):
        ring = circle(558, 285, radius + width) - circle(558, 285, radius - width)
        c.fill(ring, with_alpha(CRYSTAL_MID, 0.10))
    for k in range(24):
        angle = k * math.tau / 24
        ca, sa = math.cos(angle), math.sin(angle)
        length = 10 if k % 3 == 0 else 5
        c.fill(capsule(558 + ca * 138, 285 + sa * 138, 558 + ca * (138 - length),
                       285 + sa * (138 - length), 0.9), with_alpha(CRYSTAL_MID, 0.10))
    star = [(558 + math.cos(k * math.tau / 8) * 96, 285 + math.sin(k * math.tau / 8) * 96)
            for k in range(8)]
    for k in range(8):
        a, b = star[k], star[(k + 2) % 8]
        c.fill(capsule(a[0], a[1], b[0], b[1], 0.8), with_alpha(CRYSTAL_MID, 0.08))

    for cx, cy in ((306, 69), (810, 69), (306, 501), (810, 501)):
        diamond = polygon([(cx, cy - 7), (cx + 7, cy), (cx, cy + 7), (cx - 7, cy)])
        c.fill(diamond, trim_paint(cy - 7, cy + 7, rgb('#8a2a20')))

    # The side column holding the four portal buttons.
    column = rrect(812, 104, 958, 392, 16)
    c.fill(column, trim_paint(104, 392, lambda x, y: mix(rgb('#15121a'), rgb('#221c26'),
                                                            stone_noise(x, y, 5))))
    for bx, by in ((830, 120), (819, 192), (819, 264), (830, 336)):
        socket = rrect(bx - 4, by - 4, bx + 120, by + 43, 12)
        c.fill(socket, with_alpha(INK, 0.85))
        c.glow(socket, GOLD_DARK, 3, 0.5)
    for gy in (176, 248, 320):
        gem = polygon([(885, gy - 6), (891, gy), (885, gy + 6), (879, gy)])
        c.fill(capsule(840, gy, 930, gy, 0.7), with_alpha(GOLD_DARK, 0.8))
        c.glow(gem, EMBER, 6, 0.5)
        c.fill(gem, trim_paint(gy - 6, gy + 6, rgb('#b03a22')))

    # The plate behind the close and minimise buttons.
    plate = rrect(828, 20, 912, 64, 12)
    c.fill(plate, trim_paint(20, 64, rgb('#1a1519')))

    # Rock and crystals: the art on the left, in front of the frame's edge.
    rock = polygon([(22, 548), (30, 506), (62, 468), (110, 450), (168, 446),
                    (226, 462), (268, 492), (296, 548)])

    def rock_paint(x, y, depth):
        n = stone_noise(x * 1.6, y * 1.6, 9)
        base = mix(rgb('#141218'), rgb('#3a3444'), n)
        if depth < 3.0 and y < 500:
            base = mix(base, CRYSTAL_MID, 0.35 * (1 - depth / 3.0))
        return base
    c.glow(rock, VIOLET, 10, 0.3)
    c.fill(rock, rock_paint, feather=1.2)

    draw_crystal(c, (70, 214), (88, 478), 54, 38)
    draw_crystal(c, (236, 188), (212, 480), 56, 42)
    draw_crystal(c, (150, 68), (150, 482), 94, 78, 0.94)
    draw_crystal(c, (112, 356), (124, 490), 34, 24)
    draw_crystal(c, (190, 330), (178, 492), 38, 26)

    # Floating sparks around the crystal.
    for i in range(34):
        angle = hash01(i, 1, 21) * math.tau
        radius = 70 + hash01(i, 2, 21) * 120
        sx = 150 + math.cos(angle) * radius * 0.8
        sy = 290 + math.sin(angle) * radius * 1.2
        if not (6 < sx < 300 and 10 < sy < 540):
            continue
        size = 0.8 + hash01(i, 3, 21) * 1.4
        c.radial(sx, sy, size * 5, CRYSTAL_MID, 0.45)
        c.fill(circle(sx, sy, size), with_alpha(CRYSTAL_TOP, 0.9))
    return c


def draw_portal_button(label, accent):
    """A 116 x 117 strip: normal, hover and pressed bands of 39 rows."""
    c = Canvas(116, 117)
    looks = [
        # top colour, bottom colour, rim brightness, text colour, text shift
        (accent, shade(accent, 0.45), 1.0, TEXT_LIGHT, 0),
        (shade(accent, 1.55), shade(accent, 0.8), 1.25, WHITE, 0),
        (shade(accent, 0.35), shade(accent, 0.7), 0.75, rgb('#c8b48a'), 1),
    ]
    for band, (top, bottom, rim, ink, shift) in enumerate(looks):
        y0 = band * 39
        plate = rrect(2, y0 + 2, 114, y0 + 37, 9)
        if band == 1:
            c.glow(plate, GOLD_LIGHT, 2, 0.55)

        def paint(x, y, depth, y0=y0, top=top, bottom=bottom, rim=rim, shift=shift):
            t = clamp((y - y0 - 2) / 35.0)
            body = mix(top, bottom, t if not shift else 1 - t)
            if depth < 1.0:
                return INK
            if depth < 2.6:
                return shade(gold_ramp(y - y0, 2, 37), rim)
            if depth < 3.4:
                return INK
            if not shift and depth < 6.0 and y - y0 < 8:
                return mix(body, WHITE, 0.18 * (6.0 - depth) / 2.6)
            return body
        c.fill(plate, paint)
        # A faint sheen over the upper half of the plate.
        c.fill(rrect(6, y0 + 5, 110, y0 + 19, 6), with_alpha(WHITE, 0.07 if band != 2 else 0.0))
        draw_mask_centred(c, 58, y0 + 19.5 + shift, cjk_mask('button', label), ink,
                          outline=with_alpha(INK, 0.85))
    return c


def draw_login_close():
    """A 29 x 84 strip: a round gem button with a cross, bands of 28."""
    c = Canvas(29, 84)
    looks = [(rgb('#7a1e16'), GOLD_LIGHT, 0), (rgb('#c0341f'), WHITE, 0),
             (rgb('#4a120e'), rgb('#c8b48a'), 1)]
    for band, (body, ink, shift) in enumerate(looks):
        cy = band * 28 + 14
        ring = circle(14.5, cy, 12.5)
        if band == 1:
            c.glow(ring, EMBER, 2, 0.6)

        def paint(x, y, depth, cy=cy, body=body):
            if depth < 1.0:
                return INK
            if depth < 3.0:
                return gold_ramp(y, cy - 12, cy + 12)
            if depth < 3.8:
                return INK
            return mix(shade(body, 1.4), body, clamp((y - cy + 9) / 18.0))
        c.fill(ring, paint)
        s = 4.2
        for sx in (-1, 1):
            c.fill(capsule(14.5 - s, cy - s * sx + shift, 14.5 + s, cy + s * sx + shift, 1.3), ink)
    return c


def draw_login_minimise():
    """A 31 x 51 strip: a small plate with a bar, bands of 17."""
    c = Canvas(31, 51)
    looks = [(rgb('#3a2c28'), GOLD_LIGHT, 0), (rgb('#6a4a30'), WHITE, 0),
             (rgb('#1c1412'), rgb('#c8b48a'), 1)]
    for band, (body, ink, shift) in enumerate(looks):
        y0 = band * 17
        plate = rrect(1, y0 + 1, 30, y0 + 16, 5)
        c.fill(plate, trim_paint(y0 + 1, y0 + 16, body))
        c.fill(rrect(9, y0 + 10 + shift, 22, y0 + 12 + shift, 1), ink)
    return c


def draw_logo():
    """230 x 130: a crest behind a banner carrying the game's name."""
    c = Canvas(230, 130)
    crest = polygon([(115, 3), (152, 20), (176, 46), (166, 96), (115, 127),
                     (64, 96), (54, 46), (78, 20)])
    c.glow(crest, VIOLET, 10, 0.45)

    def crest_paint(x, y, depth):
        body = mix(rgb('#2c2436'), rgb('#120f18'), y / 130.0)
        body = mix(body, rgb('#4a3c5c'), 0.3 * stone_noise(x * 2, y * 2, 13))
        return trim_paint(3, 127, body)(x, y, depth)
    c.fill(crest, crest_paint)

    # The gem at the crest's head.
    gem = polygon([(115, 12), (132, 30), (115, 46), (98, 30)])
    c.glow(gem, CRYSTAL_MID, 7, 0.6)

    def gem_paint(x, y, depth):
        base = crystal_ramp(clamp((y - 12) / 34.0))
        return base if x >= 115 else shade(base, 0.7)
    c.fill(gem, gem_paint)
    c.fill(capsule(115, 14, 115, 44, 0.6), with_alpha(WHITE, 0.5))

    # The banner with swallow-tailed ends.
    for side in (-1, 1):
        tail = polygon([(115 + side * 100, 60), (115 + side * 114, 60), (115 + side * 106, 74),
                        (115 + side * 114, 90), (115 + side * 100, 90)])
        c.fill(tail, trim_paint(60, 90, rgb('#4a1410')))
    banner = rrect(8, 52, 222, 94, 5)
    c.glow(banner, INK, 4, 0.7)

    def banner_paint(x, y, depth):
        body = mix(rgb('#a0301e'), rgb('#3c0e0a'), clamp((y - 52) / 42.0))
        return trim_paint(52, 94, body)(x, y, depth)
    c.fill(banner, banner_paint)

    def letters(x, y):
        return gold_ramp(y, 60, 88)
    draw_text_centred(c, 115, 59, 'QELMARCH', 4, letters, outline=INK, outline_width=1,
                      glow=EMBER, glow_radius=3, glow_alpha=0.5,
                      highlight=with_alpha(WHITE, 0.6))
    draw_text_centred(c, 115, 103, 'ONLINE', 1, GOLD_LIGHT, outline=INK)
    return c


def draw_site_address():
    """148 x 24: the game site's address on a small dark plate."""
    c = Canvas(148, 24)
    plate = rrect(1, 2, 147, 22, 10)
    c.fill(plate, lambda x, y, depth: INK if depth < 1.0 else
           with_alpha(GOLD_DARK, 0.9) if depth < 2.0 else rgb('#140f14', 0.82))
    globe = circle(14, 12, 6)
    c.fill(globe, lambda x, y, depth: GOLD if depth < 1.3 else rgb('#1f3a56'))
    c.fill(ellipse(14, 12, 2.5, 6) - ellipse(14, 12, 1.4, 4.9), GOLD)
    c.fill(capsule(8.5, 12, 19.5, 12, 0.6), GOLD)
    draw_text(c, 25, 8, 'www.qelmarch.example', 1, TEXT_LIGHT)
    return c


def draw_health_notice():
    """308 x 27: the two lines of health advice on a transparent ground."""
    c = Canvas(308, 27)
    lines = ('抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。',
             '适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。')
    for i, line in enumerate(lines):
        draw_mask_centred(c, 154, 7 + i * 13, cjk_mask('small', line), rgb('#e8d8a8'),
                          shadow=with_alpha(INK, 0.8))
    return c


def draw_update_frame(frame):
    """193 x 25: 'UPDATING' with a spinner and a moving progress marker;
    frame is 0..3 and only the moving parts differ between frames."""
    c = Canvas(193, 25)
    pill = rrect(1, 1, 192, 24, 11)
    c.fill(pill, lambda x, y, depth: with_alpha(GOLD_DARK, 0.75) if depth < 1.2 else
           rgb('#0a0910', 0.68))

    # Spinner: eight dots, the bright head two steps further each frame.
    head = frame * 2
    for k in range(8):
        angle = k * math.tau / 8 - math.pi / 2
        behind = (head - k) % 8
        level = max(0.0, 1.0 - behind / 5.0)
        dot = circle(14 + math.cos(angle) * 6.5, 12.5 + math.sin(angle) * 6.5, 1.5 + 0.5 * level)
        c.fill(dot, mix(rgb('#3a4a60'), CRYSTAL_TOP, level))

    label = cjk_mask('notice', '正在下载更新')
    draw_mask(c, 28, 12.5 - label.h / (2.0 * c.s), label, TEXT_LIGHT,
              shadow=with_alpha(INK, 0.8))

    # Progress track with a glowing marker running left to right.
    track = rrect(128, 10, 184, 15, 2.5)
    c.fill(track, rgb('#1a2230'))
    cells = 4
    cell_w = 56.0 / cells
    for k in range(cells):
        x0 = 128 + k * cell_w
        seg = rrect(x0 + 1, 11, x0 + cell_w - 1, 14, 1.5)
        if k == frame:
            c.glow(seg, CRYSTAL_MID, 4, 0.7)
            c.fill(seg, CRYSTAL_TOP)
        elif k < frame:
            c.fill(seg, rgb('#3f8fb8'))
        else:
            c.fill(seg, rgb('#2a3444'))
    return c


# --------------------------------------------------------------------------
# Game window pictures
#
# The frame pieces are stretched by slicing: the title bar repeats columns
# 19..23 between its caps and lets the repetition run over the right cap's
# first columns, the side edges repeat their top rows and end in a corner
# cap, and the bottom edge is tiled whole. So the title bar is uniform from
# column 19 to 52, the side edges from the top to ten rows above their
# bottom, and the outline of the frame runs through every piece at the
# same offsets: a dark outer line, a dim gold line, the bronze body and a
# dark inner line against the page.

EDGE_PROFILE = [rgb('#0a080c'), rgb('#8a6c40'), rgb('#4a382e'), rgb('#2a1e1e'), rgb('#0a080c')]


def title_bar_colour(y, fy):
    """The colour of row y of the title bar; fy is the 1x point of the
    gradient, y itself at 1x."""
    if y == 0:
        return EDGE_PROFILE[0]
    if y == 1:
        return EDGE_PROFILE[1]
    if y == 2:
        return rgb('#5a4638')
    if y == 22:
        return rgb('#6a5028')
    if y == 23:
        return EDGE_PROFILE[4]
    return mix(rgb('#3c2c2a'), rgb('#1a1216'), clamp((fy - 3) / 18.0))


# The frame pieces are drawn pixel by pixel: at a larger scale each 1x row
# or column of the outline becomes as many rows or columns.

def draw_title_bar():
    c = Canvas(58, 24)
    for py in range(c.h):
        y = py // c.s
        row = title_bar_colour(y, c.logical(py))
        for px in range(c.w):
            x = px // c.s
            outer = min(x, 57 - x)  # distance from the nearest side
            colour = row
            if outer < 2 and y >= outer:
                colour = EDGE_PROFILE[outer]
            c.blend(px, py, colour, 1.0)
    return c


def draw_side_edge(height, left):
    """5 wide; the last five rows turn the corner into the bottom edge."""
    c = Canvas(5, height)
    for py in range(c.h):
        from_bottom = height - 1 - py // c.s
        for px in range(c.w):
            x = px // c.s
            outer = x if left else 4 - x
            index = min(outer, from_bottom) if from_bottom < 5 else outer
            c.blend(px, py, EDGE_PROFILE[index], 1.0)
    return c


def draw_bottom_edge():
    c = Canvas(48, 5)
    for py in range(c.h):
        for px in range(c.w):
            c.blend(px, py, EDGE_PROFILE[4 - py // c.s], 1.0)
    # A small rivet once per tile keeps long edges from looking flat.
    c.fill(circle(24, 2.5, 1.2), GOLD)
    return c


# The two glyphs of the settings button, 11 x 11 each, drawn by hand for 1x;
# at 2x the caption comes from the CJK font.
SETTINGS_CAPTION = '设置'
SETTINGS_GLYPHS = (
    ('.#...####..',
     '..#..#..#..',
     '.....#..#..',
     '##..#...###',
     '.#.........',
     '.#.######..',
     '.#..#...#..',
     '.#...#.#...',
     '.#.#..#....',
     '.##..#.#...',
     '.#.##...##.'),
    ('###########',
     '#..#...#..#',
     '###########',
     '.....#.....',
     '.#########.',
     '.#.......#.',
     '.#.#####.#.',
     '.#.#...#.#.',
     '.#.#####.#.',
     '.#.#...#.#.',
     '###########'),
)


def draw_title_button(kind):
    """A 29 x 54 strip: normal, hover and pressed bands of 18 rows."""
    c = Canvas(29, 54)
    hover_body = rgb('#a8281c') if kind == 'close' else rgb('#6a5034')
    looks = [(rgb('#000000', 0.28), rgb('#8a6c40', 0.55), rgb('#e2d4b4'), 0),
             (with_alpha(hover_body, 0.95), GOLD_LIGHT, WHITE, 0),
             (rgb('#000000', 0.6), rgb('#5a4628'), rgb('#b8a888'), 1)]
    for band, (body, rim, ink, shift) in enumerate(looks):
        y0 = band * 18
        plate = rrect(0.5, y0 + 0.5, 28.5, y0 + 17.5, 3.5)
        c.fill(plate, lambda x, y, depth, rim=rim, body=body: rim if depth < 1.0 else body)
        ox, oy = 14.5 + shift, y0 + 9 + shift
        if kind == 'close':
            for s in (-1, 1):
                c.fill(capsule(ox - 4, oy - 4 * s, ox + 4, oy + 4 * s, 1.1), ink)
        elif kind == 'minimize':
            c.fill(capsule(ox - 4.5, oy + 3, ox + 4.5, oy + 3, 1.1), ink)
        elif kind == 'hide':
            # An arrow down into a tray line: the window goes to the tray.
            c.fill(capsule(ox, oy - 5, ox, oy + 1.5, 1.0), ink)
            c.fill(polygon([(ox - 4, oy - 0.5), (ox + 4, oy - 0.5), (ox, oy + 3.5)]), ink)
            c.fill(capsule(ox - 5, oy + 5.5, ox + 5, oy + 5.5, 0.7), ink)
        elif c.s == 1:
            for i, rows in enumerate(SETTINGS_GLYPHS):
                c.fill_mask(bitmap_mask(rows), 3 + i * 12 + shift, y0 + 4 + shift, ink)
        else:
            draw_mask_centred(c, 14.5 + shift, y0 + 9.5 + shift,
                              cjk_mask('title', SETTINGS_CAPTION), ink)
    return c


# --------------------------------------------------------------------------
# The program icon

def sparkle(c, cx, cy, r, colour):
    """A four-pointed glint."""
    w = r * 0.22
    c.fill(polygon([(cx, cy - r), (cx + w, cy - w), (cx + r, cy), (cx + w, cy + w),
                    (cx, cy + r), (cx - w, cy + w), (cx - r, cy), (cx - w, cy - w)]), colour)


def draw_icon(size):
    """A "Q" crest: a gold ring whose tail cuts out at the lower right,
    around a dark disc holding the crystal. Laid out on a 48-unit grid and
    scaled; the smaller sizes drop the fine lines that would only blur."""
    c = Canvas(size, size, 1)
    k = size / 48.0
    fine = size >= 32
    ink = max(0.9, 1.1 * k) if fine else 0.0
    cx, cy = 23.5 * k, 22.5 * k

    if size >= 48:
        c.glow(circle(cx, cy, 21 * k), VIOLET, 3 * k, 0.45)

    disc = circle(cx, cy, 17 * k)

    def disc_paint(x, y, depth):
        return mix(rgb('#3a2c5a'), rgb('#0e0b16'), clamp((y - 6 * k) / (34 * k)))
    c.fill(disc, disc_paint)
    c.radial(cx, cy - 2 * k, 15 * k, VIOLET, 0.6)

    # The tail is a blade that crosses the ring on top of it, widest where
    # it cuts the ring, as the stroke of the letter.
    blade = 3.3 if fine else 4.2
    tail = polygon([(28 * k, 28 * k), ((37.5 + blade) * k, (37.5 - blade) * k),
                    (46.5 * k, 46.5 * k), ((37.5 - blade) * k, (37.5 + blade) * k)])
    ring = circle(cx, cy, 21.5 * k) - circle(cx, cy, 16.5 * k)
    ring_width = 5 * k

    def gold(depth, y, width):
        if depth < ink:
            return INK
        # Lit along the middle of the stroke, darker towards its edges.
        t = abs((depth - ink) / max(0.5, width - 2 * ink) - 0.5) * 2
        return shade(gold_ramp(y, 0, size), 1.12 - 0.3 * clamp(t))
    c.fill(ring, lambda x, y, depth: gold(depth, y, ring_width))
    c.fill(tail, lambda x, y, depth: gold(depth, y, 2 * blade * k))

    top, bottom = (23.5 * k, 7 * k), (23.5 * k, 38.5 * k)
    half = 6.5 * k
    gem = polygon([top, (cx + half, 16 * k), (cx + half * 0.8, 31 * k), bottom,
                   (cx - half * 0.8, 31 * k), (cx - half, 16 * k)])
    if fine:
        c.glow(gem, CRYSTAL_MID, 2.5 * k, 0.55)
        c.fill(gem.grow(ink * 0.8), INK)

    def gem_paint(x, y, depth):
        base = crystal_ramp(clamp((y + 0.5 - top[1]) / (bottom[1] - top[1])))
        if x + 0.5 < cx:
            return shade(base, 0.62)
        return shade(base, 1.08)
    c.fill(gem, gem_paint)
    if fine:
        c.fill(capsule(cx, top[1] + 1.5 * k, cx, bottom[1] - 2 * k, 0.35 * k),
               with_alpha(WHITE, 0.45))
        c.fill(capsule(cx - half + k, 16.5 * k, cx + half - k, 16.5 * k, 0.3 * k),
               with_alpha(CRYSTAL_TOP, 0.5))
    if size >= 128:
        sparkle(c, 33 * k, 12 * k, 2.6 * k, with_alpha(CRYSTAL_TOP, 0.9))
        sparkle(c, 14 * k, 29 * k, 1.8 * k, with_alpha(CRYSTAL_TOP, 0.8))
    return c


# --------------------------------------------------------------------------
# File formats

def up_filtered(rows):
    """Every row with the "up" filter, which suits pictures that change
    slowly from row to row."""
    raw = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        raw.append(2)
        raw.extend(bytes((row[i] - previous[i]) & 0xFF for i in range(len(row))))
        previous = row
    return bytes(raw)


def paeth(left, up, corner):
    p = left + up - corner
    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
    return left if pa <= pb and pa <= pc else up if pb <= pc else corner


def best_filtered(rows):
    """Each row with the filter whose output is closest to zero, the usual
    guess at what deflate packs best."""
    raw = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        n = len(row)
        left = bytes(4) + row[:-4]
        corner = bytes(4) + previous[:-4]
        candidates = (
            row,
            bytes((row[i] - left[i]) & 0xFF for i in range(n)),
            bytes((row[i] - previous[i]) & 0xFF for i in range(n)),
            bytes((row[i] - ((left[i] + previous[i]) >> 1)) & 0xFF for i in range(n)),
            bytes((row[i] - paeth(left[i], previous[i], corner[i])) & 0xFF for i in range(n)),
        )
        costs = [sum(v if v < 128 else 256 - v for v in c) for c in candidates]
        kind = costs.index(min(costs))
        raw.append(kind)
        raw.extend(candidates[kind])
        previous = row
    return bytes(raw)


def deflated(raw, strategy):
    packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, strategy)
    return packer.compress(raw) + packer.flush()


def png_bytes(canvas, smallest=False):
    """The canvas as an 8-bit RGBA PNG. With smallest, rows may take any
    filter and the smallest of a few ways of packing is kept: slower, and
    still lossless."""
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = canvas.rgba_rows()
    if smallest:
        packed = min((deflated(raw, strategy)
                      for raw in (up_filtered(rows), best_filtered(rows))
                      for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED)), key=len)
    else:
        packed = zlib.compress(up_filtered(rows), 9)
    header = struct.pack('>IIBBBBB', canvas.w, canvas.h, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', packed) + chunk(b'IEND', b''))


def ico_bytes(canvases):
    """An icon file: 32-bit DIB images with an AND mask each, except that
    256-pixel images are stored as PNG, as the system expects of them."""
    images = []
    for c in canvases:
        if c.w >= 256:
            images.append(png_bytes(c))
            continue
        rows = c.rgba_rows()
        pixels = bytearray()
        mask = bytearray()
        mask_stride = ((c.w + 31) // 32) * 4
        for row in reversed(rows):  # DIBs are stored bottom-up
            bits = bytearray(mask_stride)
            for x in range(c.w):
                r, g, b, a = row[x * 4:x * 4 + 4]
                pixels.extend((b, g, r, a))
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask.extend(bits)
        header = struct.pack('<IiiHHIIiiII', 40, c.w, c.h * 2, 1, 32, 0,
                             len(pixels) + len(mask), 0, 0, 0, 0)
        images.append(header + bytes(pixels) + bytes(mask))
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out.extend(struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 0, 0, 1, 32, len(data), offset))
        offset += len(data)
    for data in images:
        out.extend(data)
    return bytes(out)


# --------------------------------------------------------------------------

PICTURES = [
    ('130_recharge.png', lambda: draw_portal_button('充值中心', rgb('#8a2a1a'))),
    ('133_official_site.png', lambda: draw_portal_button('官方网站', rgb('#6a4424'))),
    ('134_service.png', lambda: draw_portal_button('客服中心', rgb('#6a4424'))),
    ('136_forum.png', lambda: draw_portal_button('玩家论坛', rgb('#6a4424'))),
    ('149_logo.png', draw_logo),
    ('151_update_1.png', lambda: draw_update_frame(0)),
    ('152_update_2.png', lambda: draw_update_frame(1)),
    ('153_update_3.png', lambda: draw_update_frame(2)),
    ('154_update_4.png', lambda: draw_update_frame(3)),
    ('157_site_address.png', draw_site_address),
    ('164_game_bottom_edge.png', draw_bottom_edge),
    ('165_game_left_edge.png', lambda: draw_side_edge(40, True)),
    ('166_game_right_edge.png', lambda: draw_side_edge(39, False)),
    ('167_game_title_bar.png', draw_title_bar),
    ('168_game_close.png', lambda: draw_title_button('close')),
    ('169_game_minimize.png', lambda: draw_title_button('minimize')),
    ('170_game_settings.png', lambda: draw_title_button('settings')),
    ('171_game_hide.png', lambda: draw_title_button('hide')),
    ('173_login_background.png', draw_login_background),
    ('192_login_minimize.png', draw_login_minimise),
    ('193_login_close.png', draw_login_close),
    ('201_health_notice.png', draw_health_notice),
]


# The resource number of a picture's 2x drawing is its own plus this.
OFFSET_2X = 1000

# The sizes the system asks for at 96 DPI and at the scales up to 200 %,
# and the large one for the shell's big views; each drawn at its size.
ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def file_name(name, scale):
    """'130_recharge.png' at 2x is '1130_recharge@2x.png'."""
    if scale == 1:
        return name
    number, rest = name.split('_', 1)
    stem, extension = os.path.splitext(rest)
    return '%d_%s@%dx%s' % (int(number) + OFFSET_2X, stem, scale, extension)


def main(argv):
    global SCALE
    out_dir = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', '..', 'res')
    only = set(argv[2:])
    for scale in (1, 2):
        SCALE = scale
        for name, draw in PICTURES:
            name = file_name(name, scale)
            if only and name not in only:
                continue
            with open(os.path.join(out_dir, name), 'wb') as f:
                # The 1x pictures keep the packing they were committed with.
                f.write(png_bytes(draw(), smallest=scale > 1))
    SCALE = 1
    if not only or 'qelmarch.ico' in only:
        with open(os.path.join(out_dir, 'qelmarch.ico'), 'wb') as f:
            f.write(ico_bytes([draw_icon(s) for s in ICON_SIZES]))


if __name__ == '__main__':
    main(sys.argv)

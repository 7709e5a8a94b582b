#!/usr/bin/env python3
"""Draws the client's skin pictures and its icon into res/.

    python3 tools/make-art.py [output-directory [file-name ...]]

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
taken at each scale's size. tools/extract-glyphs.py rendered both once and
stored them in this file, so drawing needs neither the fonts nor ImageMagick.
"""
import base64
import math
import os
import struct
import sys
import zlib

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
            raise KeyError('no %r at scale %d drawn at 2x: add it to tools/extract-glyphs.py '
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
# tools/extract-glyphs.py and kept here, so drawing needs no font at all.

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
            raise KeyError('no %r in glyph set %r: add it to tools/extract-glyphs.py and run it'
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
# BEGIN GLYPHS: written by tools/extract-glyphs.py from wqy-microhei.ttc and the
# Liberation fonts; do not edit.
# set -> (band height, baseline row, {character: (left bearing, width,
#          advance, base64 of zlib-compressed coverage rows)})
CJK_GLYPHS = {
    'button': (21, 17, {
        '中': (2, 17, 20,
               'eNpjYMAO/v+fh0vA2QMM/v/fBKbNuf/9RwUbsAhs0AUCoBkg6h9YAMlQIgVO1QDB'
               '///7QNQ/rLagCfxFMQPI65+UgCQQEmZK2LfkCyAAAOuklU4='),
        '值': (0, 20, 20,
               'eNpjYGBgYGJkwADB/5+7AymF//8T4WLH///Pzc/Pb/z/fwKQ8mAGCgn8+//9PxJw'
               'A4r1//9fjSbG8+v/f04GYQkJu///CyQkuECmzQVKsTL8hCuLYWBQ+4chxvT4P1Ts'
               'cRAQZIHEtP7//4ah9/3/7RhiXkVQsec1QNAHFmNgwFQHF/sAAp8Iq0MXi475/f9J'
               'DBAU///fqAwRQwG/cYgVg8wjBADKS+bi'),
        '充': (1, 19, 20,
               'eNpjYIAAHm0GNJDz738GjO3lDwZB////grA8pf/9Rwc//sIYCCENTSAIBarV1Mx/'
               'lQXiqIPMU/z5/381AwNQRTbUBh2gpt1AWh0oFgIWyQMad19KO7Znxx2gmC5QpAlI'
               'I1n7k5mBwQjBvb1y5f//q4HK6vPirvz/L8Dw7/8GBsZf/7dCLPj1/ysDWIjB1REi'
               'Ev3//yqoEBQwvfv/3xAmtKWTA0gu/v//OQNM6OP/HwwMk4B2WcKF/vx/qXITKDKR'
               'ASx0Z+e++///H3wFFFkGNvIL1HWJmv//F0Js0bsN9Nm/J5UMDBFC6IEOALFCv/s='),
        '坛': (1, 19, 20,
               'eNptkM0KAVEYhr+MhhIprG3N1h34WSrZKavZKBuUWNopl2DtAiyUsrLCdm7AAhnC'
               'bE35mXmdOeP4f5ZPned8vUR/CAM9IhuCp7r9qnpD8FRvHG1Wse3rm9q/CoLRZgts'
               'dKMmUBWiCGsl8GLpKt+vchJDoPCoOcqjRKULIMeKQs1P6KnALGChzIy/wguTHZAl'
               'EyaRZnEzKAEXojaQ4QtcO0HJAJpEXkCjFaYp9rwLWFIg1zeBUFzmf7BtDmd3s+rj'
               'EuPjVE6eFfVxKyktsP6ePa3QHfzzwkU='),
        '官': (1, 19, 20,
               'eNpjYIAADRcGNDDn//8AGDt6DQT8//8ewujSOvgfHdRjF5qNAOXqQKEOVCUlQCEG'
               'hhhkoWKwnUAhWaj1/xBCWFRhEUqHA1WY0Bo4mO6DofH/cdxCMEcw/IYLwY36i08j'
               'upAmkllvIEIYAABSE9u0'),
        '客': (0, 20, 20,
               'eNpjYIACFRcGdDDh//94OCd6DQT8//8VwujSYjj4Hx3U4xJjYJgFZOaDQLAsSKzj'
               '/3++EwhFPSAxBob470gau8AWnwez/81kD/vy//9NiGPW/v+/swGq6hILRIzrbkju'
               'tnf/wIqv5AkCRRhf/f6H4pK/jxoZ3oFZP7f5CYokXgCzLzK4vTiJou7+fxWgdh0U'
               'MYglQLEATQg4jSQ2qR8C7iGJYdOLIcYANA/K6oaLoQMAZ0DtJQ=='),
        '家': (1, 19, 20,
               'eNpjYIAAFRcGNDDh//94GDt6DQT8//8VwujSOvgfHdRjF1qDBLqAQh2YqhgYQlEE'
               'QkF2CqRc/gfiODAwMPX9TgOK3AbzH/3//4/L8CGQZcLAsBNIXe76DSTvgOQmAVUx'
               'PW/K+ghk/wAJ3NEAGWW48heIsxOo7un//0YgD4HtOXcSRPr///8ApOrb//8bNoKt'
               '+F+47P//BUAhy8IbIIFvZf//5zN++f9/KcNOiIIaxrn//4cxqACZRyaDVKz7++nF'
               '3///JRkYTIA2MP1aaswQAVZ5HWS0Wi4kHNkf/Pz//wAnA04AAJFI8Ns='),
        '心': (1, 20, 20,
               'eNp10TFLQmEUxvFHsVy8g7g6iDa45OIg9BUc3VyFVh0aW/wATYKj4JK4OLQEughB'
               'QbTkEAR3CKmxUAgM7rV/75v4Flc8y4Hf4RzO4Uj7InG4Q7Ep1wdRBMLjiOUXRhvR'
               '7luDrf9yM7/SANYOegUtCKUhJVXvLy1lYfRrKkoB2K3qcLYx2wOnJvWh4iwNbyb5'
               'kHKmd8goFhLozzrQVBnunLXPc/BkCy1nL2ZHiL9C3pmZ9gBHK761NW/NsnbhKdkd'
               'Sx/w/Djzv2DizhuzjRNnydGnhcCv7f3ED4IjkLE='),
        '方': (1, 19, 20,
               'eNpjYIAABX4GNPDu/wN0oSP//7ujCUn8/38Xxv73Hx1U/sUUqq0Hgkf//9fDgQlY'
               '9/P//9Hte///bwcE5ChChX4gTJoOEWFEsnYKREjt//9FELn//ydChGr+/88HM7j/'
               '/2+DCD39/18WzJD5/78GzIj6//8rRM74//8MEC3/6///GIhQ+P//AUBK79v//7eh'
               'jlnw/78RA0ML0AF/BEFh8frWDSCbj4Fh8v//H0VBKljBzjoNYr6ZxgQN2L///27j'
               'YcAKABy8lnQ='),
        '服': (0, 20, 20,
               'eNptkb9LQlEYhl/cpBJsEdpqdorAP8DWwOlCDUHQX9AYQUg0iYuTe4Nb1BAiTjbk'
               'creoCGmTolpEWuRy7+P50b1wwXc45zsPfO/3vRxplZ5xuiTVChZ7Fhw71gmCYMrC'
               'M5U8M68ZP55Va56V2o2IMOfXKboiz2TuaD3nN3F6PJFeM/ava+kDksSx8GU8foMj'
               '6TPz++VOPdiR/pg3Dh27h42Zyxbznu4MfRhKW3CbstCa1KRTOEtZxaCJaR3Bnsqe'
               'HZj5X0VpAecDY3MBT4ntjXZNxO8rW9bdRg82qZo0N2PomaxdWtIN+9JaIfuGij22'
               'tQQlzwh0'),
        '玩': (0, 20, 20,
               'eNpjYIAARhEo4GVg0PgPAQL/YeAggzCUxYYkxlBc/Pn/m+JihjAYsAEZBRRjQAfE'
               'iSmqfPn/XoXhH9yO//dhHCSxBwx/IYy1G879/7/h3/9tGzbMYLB3AJrn4MDAMP//'
               'fxGgGIodO/7/50QXu/P/PyOS2Ps9X20Zvv//wQAT4/sKsrRI/f//41Ax/qdgVzw2'
               'v/D/fzJILGYaJxNI5KINw5T///+ygMT2/f/P8PVDsygDI9DS/7EMQLG7v/5/hvoQ'
               'KFQDpD6AdC2EiiX8DwZRDu///z/PxYAFAACOLMvR'),
        '站': (1, 19, 20,
               'eNptjzFLQlEUgO/ymgyn6AlCm4vg1NYoOocgLeHsJrj4H5wkxcFJcHIIyiWQh253'
               'aNHFPZAgKGoo8cV7vK97e088gt9wOHzDdzhKHaH7+x0vC3DirQ+XB+rMzcODey5U'
               'RMK/8jzvqRUeKEtYLBsai0p5r04DLtQIcuIi3KgVnAgV0FMbtvdav4HWelxS7zw7'
               'ETN/d4Y7teTrCupSPcIAsj4fNpOxqgOvBEqqW4iYt6VyJ0Nb8Pl0DQWjVslHIv9j'
               '57qZFqoRTKspEzGta0PNthJe4rwjlOAP1VXXxw=='),
        '网': (1, 18, 20,
               'eNpjYEAHPP/RAVaR+uLiplWNxcXFzasatkNEWBjS///3VmGo+P8fIrLuz4P+//9/'
               '/xdaDxPp+f//HMiA009gIvW3gNw/2/7///v/E1REEChyhvkvkFwNFWFY9v9/CUMc'
               'UMQDJnLq//+vDJy//v8XgIqI/ANKR/cBiRVQkVX////7//EPyD6IyESgkqUg7n6g'
               'C8Aiz/7/bxU+ChQReQ/36RdGhp///wczREB1LfqvysBg9r8CGDYxuyAmW4ACSpeB'
               'IfrVje9Q90CBBsiEjwxIIgxAkx9pYAQzAwBMPPHD'),
        '论': (1, 19, 20,
               'eNpt0LFLQlEUBvAPwQdJRUqLEGiTIAgthoNrU6ujQ4iLS0P9By1Ro3KHoIaIEv+B'
               'xgbBoSVcE3FoKEQIMWlQ3/s85973oKFvue/+3j3n3XcALwaXjXBFYcaifahwkHV0'
               'RK7ism7/kpXwmCGfgFif5DyqlddAm5qJ5+h4XMKD7B8n5HQHaBljTrxnkQ9sLki/'
               'BHt+pDUJIC1GwzDfGe2RnFMbV8kvvpBNofRBlzeWcue7SvErn/lGytI+lOozvZrW'
               'R/SjLYeFvyR5L7ubCtV6Qv5dNhqFUMCB+yKu/Y5niTwL6ZXcAg5FLhJk//628xZw'
               '6aZzCkR/wZbttqeTHK1kH3xe4r+sAdBVuMs='),
    }),
    'notice': (14, 12, {
        '下': (0, 14, 14,
               'eNpjYEAGLP+RgAgDDwj8UQNTUBV/ZJDVo/Fm8SHzjj/xRuLJ5v3oZUHSZ/MmB9kU'
               'eVYGYmxA4cEAABUtHq0='),
        '在': (0, 14, 14,
               'eNpjYACCKEsGBOB85wxlSd+4cePB/1s3wECazcDA9E2ZAQSwAaULngDJzVIQteU/'
               'MoHkFxUwh2n3OXYREZEvpiIiXAwM/f8nWH758uX/1y9fGhmCvh+bwABXyW3TgcRj'
               'YEDnaQGt+uYLJMC8w3eggJkBBQAAiK82OQ=='),
        '新': (0, 14, 14,
               'eNpjYGDQYmdAAmsqGRiYzMNq113nZ9j//+OHHz9d/i5tCJMHSp2wZdibIvADqrC4'
               'X+kxB5Qn9+Hzr2/fPyT+fwIEzkCBghUMDOJfODj+cDAx7H3w7uuDqwqvGRj+AGV4'
               'zSrXavAb34bwvC4XrtibGnIAzJN84lawQvnwrF4wjz9SumIZg/B7M4hKhk3fcxk0'
               'pgMZFxjQAAAA+D4X'),
        '更': (0, 14, 14,
               'eNpjYEABJ/7DwRsGBk4eIOidCiK5gZKHb9y48fYdkLgBUvrCTUZm6hwZGcP/YN6J'
               'PXsePNqz5xCE56uiMmO+iooFhBdrYbFohYWFF5i38ciRIy8eAokjYBsn1LNeDIXb'
               'L7nz0XtBKJvTuPjS4QNfttVHWKiy8X99tNCdkUG9eO31L3/FGDgRTmZhAAATzUSB'),
        '正': (0, 14, 14,
               'eNpjYEABBf/h4AsDAzMHEIj/5waS7FAFAv9ZoCxGDUYkHsd/DgzeFyAogvPERURE'
               'OHGoxMrjEf4vzCP9n58HCNhE/iOBBlRHAwBwui+U'),
        '载': (0, 14, 14,
               'eNpjYEAHT0wYGOReaOzkYGDY8OHDv88f3oj/ZzlfCpfj/c8lz8tg8QEs9+HDfyC2'
               'YOLhycnmAYJ3JgpKTAzTPvz++uFDBcMN+/KFQF2zp3fGAKmdMYe8GBg8P2ssKxVg'
               'Z5iy7CErA0PAhQvvnlyIZkj+lwpUwSZjvHN9XyZDxX+pQD324xunXphpzB907siE'
               'CxYg2xfkMDAwc2k82s2I6mIAV61C8A=='),
    }),
    'small': (12, 10, {
        '。': (0, 3, 7,
               'eNpjYMAONBcGrFE+GLt9EpANACCPBFE='),
        '上': (0, 11, 11,
               'eNpjYEABGQ2EmO/u3Lkzj0i1ECariopK7SQgocIhuQMGtJEsBQAILBO1'),
        '不': (0, 11, 11,
               'eNpjYIADzTtA8P41kJADcXluqsBkph1kYoSwYh4dSF3IDGI5X3M9wDB9HZDteV/L'
               '4AAD44rpDE7XlRmATAbOM77MggxgJoMoE0g1mAkBSEwoAABe3hrB'),
        '享': (0, 11, 11,
               'eNpjYIADVgUg2OAMJESk5sBAIgND/wkQOJkJVLIlLwQI+luAzPAaMLBnYBC+AALv'
               '/jdBjAncONGFBSL48j6QSAGLdoTAbDn5wIgBFQAA01knqA=='),
        '伤': (0, 11, 11,
               'eNpjYGBhYGBlgIDyUqYLwmAW4w2Z6NcrgCCaIeSO6jXjQA0NDVGee3cSrRjugORj'
               'y+8wLN3wZcOGDVIcTHcY5OwOKyhcUGQAScb1MjBckAIxOa4YMzA85gEyBTbPYGAU'
               'fAvUeGdBHRPD/rOVDEgAAEfFI6U='),
        '保': (0, 11, 11,
               'eNpjYJCWYICBqQl3jhw5cnoDAwPLc5E7QAEFIDP6LgOUyf7gDsP6I69PHu1hiFsA'
               'EjsgAyQk+O6Unbj6/8OJE+kMIJUrPj73ABl2h6Fg5gG7m2EgZt1WzgMyivunApna'
               'zCBtjAoMCAAAKpMpbQ=='),
        '健': (0, 11, 11,
               'eNpj4BZigIHoFRs+8DIcATHnB0ruUd7wdusOBpbnEnWR9R2P++9ZB/4XvG7n6nLZ'
               '/7TsqveCFXcNNrzdUMegfyDU/qJFzcOaDAaGA87LD0haXLTQBzIFrhcu2fNhzx4p'
               'hgOKhzdqM2SDzD3Qo6a74tKFCxdsGBAAAH9LMF0='),
        '制': (0, 11, 11,
               'eNpjYEAAuZwZLiB6rzhD3cs3dy64JJkfkeC/xQUSbfA4IqH74gJQdA6ICVQFE2VY'
               'cfXd/RsFYOYBmRkuMQ1ITCMZIHO71Iz+qyE8DMfEodpczj5gQ7IXAAK1Kaw='),
        '受': (1, 10, 11,
               'eNpj5BSUUrOPKNRjiNu/Y+2C/upmQwaGNSIqWxkYrlgwMNT7MGzm9t/AwHABDN4+'
               'usB7hwECzggorQQL+sozMTBuTGIwvCkCEudet/K2AZBm0qu+vvLqulglhg2bC8UZ'
               'mLxmHmJjgAMAyG4mkA=='),
        '合': (0, 11, 11,
               'eNpjYEAB3EuVoSzpIxNOm4MYTCm3HBhUz/WKMShdWGsqIyOjOuGFHYtuzgEQaBFn'
               'Y2CQgABGoOKvO0DggwiQeQdszAkQ89seEPgIYt4TAYEzIsiWAgB5ch8X'),
        '安': (0, 11, 11,
               'eNpjYEABDjPAVPTdEydOXjpx4sRbhoQaBsYJXECxOwzMzAxeO0HSbAx5d+68f3sH'
               'BAQZGAI2MTBonAdr3LXWjGFRNpjJ6LTu3nN+EIvduu1+V/uDJmEGsQfb8kQZGAT6'
               '25EtBQA1zCMs'),
        '度': (0, 11, 11,
               'eNpjYEABbCsg9I4zR8BgL5CpwnCSgeEgO0h05o5PO3Z82LUQLPogIuI2B1D0gBxD'
               'BBAwAZlXTe7c3rPn8icBBp6HDAo3rPRuxzAwRCxjYIz89bOAhYFhgteaiwt9wtbd'
               'uCvPwMAFsYqJAQA80ymy'),
        '康': (0, 11, 11,
               'eNpjYACCKDUQyTDhPxTMYJjgAuTfgYi6TDtx4seJE6uBzAk+Pj7PgMiKYeq+mpqa'
               't0AUx7DSEKIAqHyfdJoOwztJyVYGxids0h3L3h++FMSgv7f42mLd2yoX+lVcco2E'
               'oq5tYmBNC2VAAAA03TOz'),
        '当': (1, 9, 11,
               'eNpjYIACKX8GhjsMDOreAjdUQYzt2QwhaUCG7h5WqyVLlnwG4jxBAzAIXwPVY7BG'
               '7AIY3ESI+KwAgx1rhHXAIBgmxcAAADuCHts='),
        '意': (0, 11, 11,
               'eNpjYEAFi0XBVOSuvzt27Hh6ZTEDm4vLxVwX1xdRLupcJTDgzMDwYQ8IPPYAKn5Z'
               'AwInQMz3G0DgHpDJberCHM3CwB3IwLAg/4JAkZp++jENvgXM829euPYk3ScJyU4A'
               'p6wqdg=='),
        '戏': (0, 11, 11,
               'eNpjYAADRm4GBpc7d74aM9wwOafLwMDGsF+K4Ry/jRuD2CGmy6b5T089OMnAMK3w'
               'QlzFiWABKwYGoedLGRi6EmvKgZr7ZzIwRK+5BTSC4dx9IQb9v05Als/8ygzlc8+V'
               '/KUkLyrw5T3yCV23TV7FlYHBVZiBYe5uBiQAAEomJcI='),
        '我': (0, 11, 11,
               'eNpjYEAAAcOQFt+szkYpBob2dd8ipJN7Qw4wAsVfMDCETmMIYjG4c+fPnTuPP9+5'
               'MwEiKn+UwRTI4njVNo/prcklJtmrT39nyTEcuufFwKIEUsCyYz1QnovhNYP6/oW3'
               '9CsYOp9dYFgQzJD61hXJXgCDdikM'),
        '护': (0, 10, 11,
               'eNpjYIADgTNAIj8IwmIR8VsnIthx+duFsJd79uy5BxKzWQOUu8MgcM4zFMwy7P8x'
               'LeD9lStXduaWnmHwnwYzpbgKzBI6zXDaGsQoeTifezEjAwoAAAhsIG0='),
        '抵': (0, 11, 11,
               'eNpjYEAAgTMM0v4ZEy6lgJkZ+6teajAwdFz+dqGphOEmVEFGs8wdBRlmIFOx/NqW'
               '13u2SEoX/djSUsKwxoSBobYLqKCEoTMKqraEIXyWlxuD0GmGjAV1K+9W+JU8nM/g'
               'sNJyTvYbUbitTAwAYR4pDg=='),
        '拒': (0, 11, 11,
               'eNpjYEACdxhiXl0BAgvlgtcF+Q1gMe2e9z0lDQgFT06cOLEJyLybVNwAFlHp+d6e'
               'BmHaFD5iiHlx4cKFAxC1MG33YEyl8ychCi5EI1kLAHYMJ+A='),
        '排': (0, 11, 11,
               'eNpjYEAAqfUMDCxnBFYAmTI7YEzZq5/mNBw5I/D6iAqSKIPMtZyCE2cE3pxgljnw'
               'UA0qKlK5A9mEmWBtoQyy22GinJenwBUgAAAxAyND'),
        '时': (1, 10, 11,
               'eNpjYEADJ0QYvh45fgDCusIgcKB3zpxXi61ALG1jg0sOQiBZ71KYLOsRJiiLod8O'
               'ppcdJHuKgbOUgZHhtDDEXMMb91iQrAEAJlYhKA=='),
        '沉': (0, 11, 11,
               'eNpj0OVhgIGcG2bfLwDBFxkGhiz9CyChAzJMLgzsHSBmqSDvoXqgyLULd4A83mQg'
               'U4EBxGSQYmA4CGFy3GVkuCYKZkYsZhB/y8RwRzeB4Zw7w7x+BoY7vp2Kxxmc9nEx'
               'MFy57sbAzMDABLEXAM9+ISE='),
        '注': (0, 11, 11,
               'eNpjYIAD9hmSDAwqcxlBbK8zLAwME1WALFY29qYLFy5duHBByvecHlBgiwZIgZEk'
               'nCnuYnbgwNtTB3oZGLJamDg4tulxsDIwHLKCKTC4z8QnILDDVECApbKCYcsRMLBi'
               'YIdbDAALMx3S'),
        '活': (0, 11, 11,
               'eNpjYECAyjAGZmXPsnV7mRmEdtqkHVl3VoeRgYGXCSilswVI8F9K07ty5fanK1fm'
               'M4hEw0QZGLgZeCXsd0tIMDFwXmOccmzDhg1vZBhSljNM8QBKHpDheuLCMOXAihUr'
               'XsmIL2FgmJKuo6NzWgbJXgCOeyKB'),
        '游': (0, 11, 11,
               'eNpjYIADQVsGBysGhgomIPNkQPAqbpPXFRXqDMIezy8cPJDj4yORMJ1jgTaDxYot'
               'x5kZCuXWnt7OwFC+HKTzANdFBoYX/AwMGe5nGK6uufD9ggvDfvM9bBcYGIBI+3hh'
               'icJOMLM0apP9lVjbk6uAmpgYYRYDAH7rJkM='),
        '版': (0, 11, 11,
               'eNpjYECAEwwXGMKaV5+OhjDvRmgygURFLnPcgSrYsSPg8akjR9tBChgYHixRD21m'
               'YDh94IDgg4j2WX4MDBc4jpocYrtxjYWB5SjDkfQpDJt3MDB4zmI4sim8e9umLsYo'
               'O4YjoTaLuLjmCiPZCwCHZykg'),
        '理': (0, 11, 11,
               'eNpjYGBgYBcBAQbtKz+upN069GHPRw4GhisMCSUSRxhOQJiNuiclzkKYlza/WfOW'
               'g+fEt9UJdVonRM6ARd32ALXtYQUxGVmkj7CwMDBwvFjmc+bC5zNn2LRfLtZlYAAa'
               'BrSJl4Hh5IUrXy5cqGZAAAB8Ty5h'),
        '生': (0, 11, 11,
               'eNpjYEACBgEMHSEQ5mw/GFP40/kzz++eOXOGh2FROAtLZxgLCwsD5xpGBrhaFR2d'
               'OYU6OjJAZvuSJVcOLVmSCZGAKgBqgGhjErgAAxVI1gIAJTweOA=='),
        '益': (0, 11, 11,
               'eNpjYEAC3ltYGRjCe8HsdnMGthu6QEbTBSC4/ODCBWEGBuZSVQbmPi8mBtaYsxuF'
               'GBhstpw155xrC9Ed7MBg8ObIlyNPLl9awMBgsIbhAkOPiw0KU+/Oxyvfr7y5f+99'
               'N5K1AONwJ90='),
        '盗': (0, 11, 11,
               'eNpjYEAAX1UGpvUsYKb9XbPgV3ceXXgvysCgoXhfJa/B6ChQmM1cjfHIFW95BubI'
               'i1ma69ukzhTziKzQYFvhzsDAVRfHoLAGArIZGAy2ylyVmRERuADIXMNwgaHHxWYB'
               'g96dj1e+X3lz/977biR7AV1CKSA='),
        '绝': (0, 11, 11,
               'eNpjYEACy3kYbFrALL3t3AxLD+75xcPAsMFsc85+BudtDAy6b/dsmPlxz4c9nxnY'
               'tK+oM19gOMJwgYFxRW0KK4Rp83pTKvvjDUDAwMggEiZ7AWyW1e3rHZKXgIzkNE4Z'
               'ILXhyvlzVw2QrAUAKFYn7Q=='),
        '脑': (0, 11, 11,
               'eNpjYAABHjEQ+eLEDwaG0Mkg5h2GO91Xbny7ciUIxFSxsLCItxBleL7jK4PWfNYT'
               'QAX3GO7YN2+c33WOgeHrnm8uPZI/te4wcF9juOPS4/E16A6D2h4gc85N9x13GMKm'
               'M9x3mRks4HmPITNm6WHdNUDwhQEJAAB2WzEa'),
        '自': (1, 8, 11,
               'eNpjYGBgZ4CAOwpAou/K9d9XgGCNAURsjZsMCNxfc2gLCHyFi98BqbryE86/eQEE'
               '4HyomQwAiv8j3w=='),
        '良': (2, 9, 11,
               'eNpjYIADlWVgasOGDb82b9jAwPBaAQReMzD8OgECvxgYXoAVAMnfF65+vXDhApi9'
               'T5VBZQ0fkKF7asZpN4YXbJZe1g8rhRg+P1kfxiDY/8pGAGI8ByMAbSckEw=='),
        '谨': (0, 11, 11,
               'eNpjYEAAm3oG80uuNtsSRBi47gl2PJs55foKIwYGcQaG7Tu239Bl0NvRwxBYsmRr'
               'SR4Dq8gRhi3xnQt8LgH1HWGo3nD66oblYOYUEHODAAPDuSqfGbtPzKgFiv4vEFLJ'
               '71aRBTLTHU6cuP3oxIlwJHsBA/8sHQ=='),
        '身': (0, 11, 11,
               'eNpjYEAGTHtloKzvR0DgI4j5KgUEnoGYLyJA4CmI+XUHCHwQF2BguAPW8eC2O9sJ'
               'ELj5/48ZWER35s2c+0Bau+bMvkhWBiBT+2iJHEPK2SsbUWwFAPq/J+s='),
        '迷': (0, 11, 11,
               'eNpjYIAD1jI2BiGGEzICkgwMjRsFbomdkJmaCxRXY8grPuFyghWkRj8n815FQTKD'
               '9ZU7RgUH/9cXZAEF7zBIX74cngmSvyN42v2Exu5CEDM8HmgYD1BB5cdORWZHTqCY'
               'whnhykufvn758sWYgRVuMQDfsSV2'),
        '适': (0, 11, 11,
               'eNpjYEAAfQYGdgXr0IIMBtbddTzHdmy5mWDNxMAWyiEhYb9PQoIXqMR2zZpdL9as'
               'SbC+spdBSMRmr4gAUPAOw4sNGzZsuwJhAkkRCPPqkSNHjh9mYIj+VqvAArZB7qJs'
               '7eVP3758+TKPgQ1uLwA/rSfD'),
        '间': (1, 9, 11,
               'eNpjsGOAgkPGgSeA4BFDgAWYf+ciVOLOHYYN509cWAFmKDBoQBjXLlxHEzm44zCY'
               'AQaM96CMI2tgFjAAAMlBI58='),
        '防': (1, 10, 11,
               'eNpjYAACNl0g8fPO22UMvI+ZGRguMGyMYWDYpQ9kidx1uvDzwoULGReyaxiYb4IU'
               'X9A5wiD09ciRcyIXGPYpGWxiYHgqcoH/gE5GAwPDG+4LqxZzXFJlYPkBNIV9RRcD'
               'j+FdICt6IjPDvvtpDAgAAN3eJ+8='),
        '骗': (0, 11, 11,
               'eNpjYAABAXUgIbJjx2sGBtN1IAF+hotKh/e+3rOfgeEewwWdOUChIwwMd7mO6Tzd'
               's2fPFQbWa5LbdeZYAAEX34kTzzrnXD56dIcBAwPfhMaZW+fN6zDgmzFvbvWEp3fv'
               'XjPgdmTYW12xYcaMBqCCPRs7PTbwWZyRBNvLBCYB3UovVg=='),
        '，': (1, 3, 8,
               'eNpjYMAOOCvchX9OZ1hrzhbMAAAaBwOp'),
    }),
    'button@2x': (39, 33, {
        '中': (4, 33, 40,
               'eNpjYEACLEdPnlwlx4AbiP4HgoDBpyC9ABmAFKAIRIv/JwC66KSgELsvWEYVoCkY'
               'FJFlAgNgR6LwqODN5q6uLhUcqVpBVVWVY0hkvaGngEFOXl4eTQgA2xgD3Q=='),
        '值': (1, 38, 40,
               'eNpjYIAAyUJJBgRgNzIyVGPABKv////TzQzj9fwHAh5MVT9A4kIEVOmDhC8yEFC1'
               'ESTs+R87+AVVxPQPxBPFoeo/VFUhiD2FkKpPILYsAVV+IOZlBgYNGAC7Hs5TgKh6'
               'BRJ0RfIMNj/G/oerkjcCg4kgAQjTUBWiiPE7QtV3LK7iRBhPSJXEf2JU3UJX9QkB'
               'vsJUlf9HV3UN4a+ZUFXy/zFUPTsMB1egqvZiqsLiLmsQbULQ9cBwb5AkqMr6/xEG'
               'VFXXxOFgJjwkcnnQVN10h4PFiLBnYJAkIoZoqepaGhzMxKMKmx8Hg+vnwsEOPKow'
               '0xeSqp+/fv36CyoWEOA3uJj48RhJ1X/cgEaqNHACFTQ/4gXyQIBPHgAeCSKY'),
        '充': (1, 38, 40,
               'eNpjYEAH4mlqDIRAx/v//98wElAk8B8EQgmZNQ+k6huGcFUdKgAbhipU7CH0nxhA'
               'TVX8xCj6jOwRwT8goaVgNveGtUxYA4H5OVgjJ4id8vf//0Ms2FSdBivSAzHVwcwz'
               'rJiKNoJlsiGc2WDOMWZ0RVv/IxwFBF1g7mZUNayXwaKnEC7uBQtMRFak9gEsdo0N'
               'ymfkM87eDxZKRkoukGA5IabtnTthy9V3/5DCygiqhu013iDlg6jiwR/we6CGPcIm'
               'eWl2vJ4/mBUGURWNJDmxItpRA55ej4DFoD5SlhHl52KLAYnoAPlCcFVgVgRKmO0D'
               'CfGgqGJI/D+ZGzVkQSniBwOqKgZhtChyBMlNQVeFDu6C5HQJqLIBe4cJQxWnEJIi'
               'RnBMljJgqDr3/2EIF0zVarBR3JiqHiNCjKEGrCifAVPVZ4SqJrCi98xYVIHYb8HZ'
               'YgskdmAlErIqKRD7OJDh/OU/cqxCVS0pSIjNqlv/FcTuYDC7A43nfLh/+dDThzUD'
               '1CDkpMuMroqNQQ/CsEAO4RxURd5AoQogvZYPLSKWv4eq+HYkBxLhl67oMVAFAACC'
               'EYU3'),
        '坛': (2, 38, 40,
               'eNpjYAABa3d3WykGQuA/EFwgQdXf/xjAFlMVpqL/jrRVpWODAZjJ9SMOYAQCIFWX'
               'gLSuCHZFDqguvUCJKjuiVOmjqjqLw/VCIAA2RkhI5D9W8A+ikhlqmTh2Vf9pp4rB'
               'FQJOg/hurjBgjqYKifufE92faKpSQdzdDLhVKfECiUfwdGxrgamKuejT/ylAlWAL'
               'WRgYcr/+/8+GpurKDhC5g4EBTE8FZj8QnYGmCgJuM3CBaQUGBhaYmRAgOxWh6ivD'
               'DBB1DyReDGKFgZVozP+KFH5lvBCj3EBSXBBtQPAJScnLAFYGhhVgJhPYhLUgpgmQ'
               '8RmuZqU6SEIKzE6AOEUZxD4EZOyBKHkSyQ2ROAfmskJdDHaMMANDBpD6WycN80jE'
               'f4SLGRj4p4B4JcAg/NeujAgSnj8g4adAFqtO9clfEHv+oEfVSbDwrIPPUIoedSzx'
               'iQmmopk1FbsyJlRVqIn162Jf0W8ghiaaYcch8j9P9gUpc4AE5gB5vzXQVIk5GquI'
               'cyMJWP0/Y8FIsDRiAJcvAD4BhnA='),
        '官': (2, 37, 40,
               'eNpjYEABTPbrXlky4Ac6/4HgCxN+RXwgRf+9CBiVDlL0AF1U4z9hoKxDhCJVKisy'
               'EccF3JEU4fStOxHWaUMUqeFVZGAJVsTeAgS4FfGApNnBNuNWhOQ8ED9NHg1gVYTm'
               'L0ayFRHlJjorStPAAhgI+A4DgBTlGmEDOvyE3fT//4aBVITFd+9pqAhLOL0f6CCg'
               'aTjdQVFk4erqyoOpSACY+7hADAAN6Ngz'),
        '客': (1, 39, 40,
               'eNpjYEADWrPvZzEQBP/+AwEfQWWPQcqqCSrTACn7z4RDHD9QZmDQIUKZKk2UmYiD'
               'gMRNIPO5gzgycEdRBvIM4zmw1nhkVQwYyrjuYbHOGKZMDarM6Ds2V5lYQpWxtwAB'
               'D8NE7I434QFJs0PD2PoDRPQOArwFC8ggRYTCObjuydBYZzoG5kYhqVqFYs1EQaCQ'
               'zWcwuxc5Vk9C5He9hircbXcewpiLEvmqYDE/BqZ6VOe3oyWSs///93CAGHKXkFQF'
               'oKcltfkiIEqp7MxfZNNWGLGjKGMSdG49/AFbsD3r1eMCK5E49/ovuuRNFN7vk1V6'
               'DOroan7XSjLIT0ITlGR4jsy9VyQLcQez+Wok4T0MDC4w9vUWayMUYD7hC1QKqJcJ'
               '6NB1vTgT7txv///Pg/m1HE/65tbnIEYZEgAr+4QGPmNXJoQWOe70UEakFwZEmTga'
               'wPRCKDafmmAoY5SXl5fDKEiBgvJQJgD3pipX'),
        '家': (2, 37, 40,
               'eNpjYEABTLbrXloy4Acq/4HgMxN+RdwgRf/dCRgVB1J0G11U4z9hoKxDhCJVKisy'
               'EccF3JEUSeIC7sRbp0aMIvYWIMCjACTNDgpQQTyK0MJebitUvBYRwcoCKEpC7sI1'
               'L4QLzvz/mQfGZvY5imJFPkRY5A6QfYcVovwlQvoIRLUySLwYIrQfzdWndZiXgxnX'
               'GRhc3kIFJ4BNioHyNqkwuH6FsoOeQBm/DKBO2gvk/C4WZFC+iBEAlSwwd/O87FRh'
               'YJA6gKFktShqIJmfg8n0HUKo4kVSwVH2Hib809gU4q5dIKIRpoI97RZCaznLJAjj'
               'IBOYEoYqQnLDHCEdeJgxZIHIbVBF/TDhiaJCuxAaWNnAVAhEESeY8zyak2M+ss+4'
               'GMLBtAZEVdj/JwWSDFJrYNLbwb7gY2B4AObKwf3nfQNuhDfDNxDFzcAg+x/JLItN'
               'f+BKJgEl/4EYbECJiP9Qd9kf/otwyE4ZoBQLIkVOhAjPO4GkBJxCGEJB7CsQZ6wD'
               'S4Qqwi0CZrGvtw6sXPgbKd0xrgKyZzMw7AQnID92BgnkEIBHbev/J8CUIPX/dhI4'
               '9JmQ1CxGRKytCEpKuAJXc50ZZykX9gyWp9jxloasvOIyQpjGAADgsSeT'),
        '心': (2, 38, 40,
               'eNpjYEAGJkwMhMGW/58NCCpa8B8IZrLhV2TwHwx+qOJVxbEZoux/FH7TQqHKJjPi'
               'VabwDaJsPyteZZxHIMquc+JVxjgbouweDmVcOjraKkC6GaIsBruqHSA5ISCjEsTY'
               'zkBAFUPt///PIGHLkWYGd8qPEzasyKoY+v+LgCjJTf//v4Wp4gNJJyGrggKw+3Sh'
               'HFcQJxeLqqUgkS1QTjeIY4ZFlRzYMF4I5zSILYJFFcNrkFAihP0dxGbCpioeJPQc'
               'zGQFMR8wYFPFA7ZSEpyKQaxpWFUx3ASJFYNYXSCWL3ZV4KQEDrJbIJYMdlXgoPwv'
               'Cgs7FuyqGN6CBGMZGBRB9G0GHKraQYKnGRiaQHQzFlXu/x/kSSqDbWJjuAMJeUxV'
               'iSC+O1iVDhOY4sGiqgzEt7wLIuscQOQ7BiyqJoP4Go3g5L0RRHZjU7UdxBdTBxL7'
               'tD6C2IbYVD0E8TnY/8+RYmDIgfgBU5UQ2MHwGO37fxyR7m3FQcmJUVA56wOIexJh'
               'tIQgmNr0HxMkYeShRCyquDAzP6YiNywZUuoaqponOMpFLmW7sJScwrzs+EBbFV4G'
               '2gAApZjaHg=='),
        '方': (2, 37, 40,
               'eNpjYEAB7PnHNBjwA6bz////f8KIXxHHfxAIJmBUMlgVMwH7wIp8CBhVCFL0GF1U'
               'QBQVgI2SRhVj+E8EsCZGkQ31FMmqwkAXiK+KDSD5cwJIkRCBIJoDUiRAQNFqkCIe'
               'Aor2ga1DB2iKLmP1WRaqohfEKPqJVVEmihpG7AGZhqKIGyQ0VQMZgESSUBRZgYRy'
               'kEX4QCKxKIr6wLGELCIMEglDUXQPJCSKLCIJEvHDTN1MyEJgN7kii8SDRDahmG0P'
               'ErJCFnkDEnFAURQOEtJHEkgF28aGoqgEJKSC4HP9Bgl0oEbBVJCYJIJ/AWwQP6qi'
               'nSAxPjh3MVhNMVqyAAcKK0py+/8CvQgAOwEWadCEJIemBpwl70DYuX8gauzhstEn'
               'lzZlxnT+A4lOBotkQJOEJ8KIfqSUYgEWEYFwzJHs8UKoOQ0VygSyr4shO0YWoQgW'
               '4YzP/qdgKxSBoJcTLsbLi5m9uIWl5HgRBSwA1738/A=='),
        '服': (1, 39, 40,
               'eNqNlEsoRGEUx888DBlvE+ORu0GWKIkmeSQl8tooFh4LRXmUsrDxKBslWVjJTlL2'
               'xI6ykGRhwYZEYoUJI4brnPPdO/cxjzv/uuf8z/l+Nfd833cHIF41BXUKeD1Bo34+'
               'UhgblvUqkWSzsuLD0uPD3BrWiRrQsE5Fq1QkalgemhYN8ynj7VLhsMROqABL7Ab9'
               'qzX2hv5Eh/WjRg3YvH9viTvLEHVDEJtTO40xsRq1kxwTy1EavaDDLlCXxhGWr9F8'
               'tQLEmDRPr6iYUR2EjVhiVYSNW2KFhM2S+yZFw3hLViJtSO2n7KLFh9DZb0XAFvHp'
               'xjUbFfuMHUfAnvDx41o5FX2M3ZItQ+lGaKPQDLBNOZexALpfMG0vhYADfjG9MGWn'
               'zrUZm6I4MURxlLFcsjtmzMUv+k4hlTH+nqbNGPSqM62Lkz8kXx+GwZ2CZQrsk3xB'
               'OFYkqElBpXGREI4lPfLKgsD44J/YdumxzGflRw/4RK/IrjmbpQznJtligfUEtYOp'
               'AHCwqasM9XIYOxfFj0gbrg7OqUkhzKa7SKfqZ1M9SPEeQH2TAWDshcKVG7x/ZPYA'
               '2jGNA8wIagQERkMf0YXL8qPLQCP5ZS8md3Z+kccOCuYLymNiJ5LP5B42iQ3Gv2wJ'
               'BaWSWtrxPsE/+k+FmQ=='),
        '玩': (1, 39, 40,
               'eNpjYKAqcHNHAAd1BoaiHjTQEgVUJfkfBTAw/McEVFcmgS7yHkPVX5g3QkE8eYK+'
               'HVbK6u5gAbf3cjLIWFpaxoOUAWlDnsv/sQJJhifI3OlEKjuIS9kjFGWpJ4HgFoh5'
               '8uR9CAUCXAzHkJVNAftoPSR2T4IoRqgvWQUEBCA+BTKYwEKHsCjDEm7XiFP2Gsj7'
               'TVjZHyDvLkFlzCDeZjzKNIuYgTwpEK8Wp7KQx///6wB5OSCeGy5lv0FEPJB3AcSQ'
               'wqIsAh6+ixgYOMEMJjRlLL67fiGiIZaBYRmI3soAV8bECWSLIkXVz2hWBgZzMNMa'
               'oWz3/z16jJxwRUfMQRZIgp34gRGh7CWQXM7wE6zmc54Q2AmaEAfYMiCUQYJn3f//'
               'H6tkoQ5NgBg8Dcw5AWJK54JIFwaVSFG4j3dDVB2GJJRtCFeLo2QdiI17WSG8Ariq'
               'b6g5zAgk1gsLKkQguKPlxHkgZ8CBxUuwoq++6BmWo4YLhc8pKifGS0IJDQB6uKAq'),
        '站': (1, 39, 40,
               'eNqdlL1LA0EQxccYA6KIiUETEzyxMBaCeqWNiBAIWvgHiMRONAiK4AcBGw9TSgoL'
               'G2sRwVKwsLJIo6Voo2lE0MYoKhhYZ/ZyHxtvLuArsm/e/gi7M8sBSDVPToNbAcMw'
               'lrpBlX4vhOhwJxoGYrUOy1K43BBrp/C9IQZ3lCYbYvOUrvhhGwaJ0jKZ3WyTJybq'
               'FXcwzZIv5s7+i0U9MZfyuR7lpnVYaLhL7v0I8b3ubkjcEiaZDyHO5Lhpq8S1dw6D'
               'TzIR2trjsH5KQmjSZDIc1kpJAk3BNViPmVIygWuJTEtSlyK/adqxlMReMVnDFa8i'
               'nqEi/ipC2BWaE3znFBzwWBHNA8AgBWkek48NYNucFIuNyKPDtUlLLGLr3MZi5Dqh'
               'ah6xYtKWHKyNnBatNZfFguT0nPmfPCb7m7nBnxfww/ABiQUqtwB6eewJ3SKVs5dV'
               'wWO5naHgsdUjHgMtf6v2U7d1UcOmDh8V4stzCnE1KA4ww6o61dFoALiZFkz3tpsK'
               'yHMyWAKX05mwfTVu9OPqJ9anIW6VVWyfwcL4nYo5ZQjLPoBfMkfZnw=='),
        '网': (3, 35, 40,
               'eNqtlMsrRFEYwL9rRkY0ZcpCQ9FQmgUajUdIisbGjlJmYeOViI3EwmNno/wJrNQQ'
               'C0lKdqS8ShZIeSyIabyVkuN837n3OueOcTe+xXd+fffXvec7jwtgHx67gHpmF80h'
               'W6XlH5XCRPGjFIjmdjhu6o1uIXvilGtkXYkiK0rGaDbAO8c7Z2QfFSxfSkrJGmPP'
               'Lipvc68XwIW8KCkLmFZSzCZyIIjDgPwhetCFaQrTGdBQISt+8wW+GObuI5qtMt0+'
               'Q0nNp+ELk6Y2fSqMN4Bxw14HVfGK8iyA401XWi0KjFE5xKlYVzKtSjKVc3HZIoRP'
               'YFU0qu+h4iYcilPaxNsr0flgYkMtypVQbjgOCyyyKAGj1RpI+RR0YlGODeUClgws'
               'V5Qaqr1gajQ341xRHnCYoCnjqWG395gDkkIby9LwOOwS+qswH/4otVTuABiZnCGc'
               'BnhRb8ArtavxfnuoGnUCNP1yj3zGkWUsi5MDV0ZVOungtyOWEg6yWqkj/mBevxwb'
               'jNULSspTlm71wKEr6Y/V0o8l7qrJsbw+0x+O/KmYPbNgImXOVFITKZWGEYayBEqa'
               'EGJ1fIUaeGi//SeTPV6vG+EbEAU4rA=='),
        '论': (1, 39, 40,
               'eNpjYAAB9woGFMAxXZIBA0he+f8/HUVk7f//U7jRVMn+BwE9JBFtsAgnqjKe/+ii'
               'b0D8E+iWKoOVzYHz54P5v3nQ1cWDxbWhvECI6f9vsaCruwISvg9hq/2Hgf2MaMpk'
               'wMKWIKbAD7iy/5vQ1S0ACs4DeYLrHViBsxKY2sKEqkzk/2UVcLi+Aks3MzDYgBnH'
               '2FDVCYNJ/rdgyR0gdhiY+UIYMzpkv4KlbkOMyIY40ADEToS7N4rB5i+Y8RoWYPkQ'
               'iTIgswCuLK0QQr/mhZueDhF5IIekbDuEusaF5IpgqJx+wH9UsG3ZskU1iOAyhYhy'
               'MaqCANhSEFG8A0QKIcwTuwPkB0DYjGBlPf//mzKgKBPZMZeBqe7/FQZkZQwpQGch'
               'K6v79/+/HwODogCqMhBAKLMBp7r/UggHYFGmcBLqp0d4lCkfhXu9Gbey83BFmyUY'
               'cCuDgQPKKFGOXdlaRbSUgU1ZjRBGAoIqS46DKdtlyYSZzKDKgKmgnAE9siSY0JS1'
               'g4h+NGX8QH84MyMrA4MpaMpMQNwEdGUnGdGUVYG4WmjK3nKju+0+iMuDquwNH9Sn'
               'dsLgckfYYQWI9xOuaTKI+xCUCZb8xwDFCL/mAKOPFZE7UYAoUtB5NEFo5m/oqgIY'
               'sAHOvu9Iaj7O02bABVh4RaVl5WQkhbgYSAQA8Nhb7g=='),
    }),
    'notice@2x': (27, 23, {
        '下': (1, 26, 28,
               'eNpjYMAJZHAAZo7/OIAK+w84+P//J4LzQwnJ3B//LXDYOBhk5vPjkvn/LASHDFBu'
               'tQhWGf9t//+/9MPqAsZCoLaJ7Fjdpn/7///TMlhdLXIEaKIEVv+wL/2/HJdPi/gH'
               'YViTLoMGAE8Xesk='),
        '在': (1, 26, 28,
               'eNpjYIACtvYIPgasIOr/LyHsMof+b0QVYFKAALv//wsUkAGvyH8cIEf4Cxh8////'
               '2xcUkAY1dML/l1wgmpOHFdU2sW//S8GMA/8LUGV6/j/lwioj+/1/EgM2mXW3/h9n'
               'xCrz6v8PXQZsMtX//5cziHmAwaX/MyAMfqBEItBbHgwBaB61YGAI+w2WsT8DBp//'
               'P4IwdBhCf/+//xkog2nPrP/XZV5glWHuEGXALgMCdJSZAY2vv/9/QlmGUJkFGLFt'
               'ApURUUAHbGj2EAUAqp/WXQ=='),
        '新': (1, 26, 28,
               'eNqNkU8og2Ecx3+zLX/2YssbraZoNSXlsFJShMtysdrBwWnFgdS4iKwdlOwgbnLg'
               'IHIgFykOkylFMc0ulNaiN7WDxcthZtvX85je9x0Ovoff9/f0eZ7f7/c8DxFTq7+D'
               '/tYQYnrNstblD10ayCgIQuUNfMyEUhoJbp49gctLY1C1SmluyeOlwQaigegrElGm'
               'LO4DjAw7LUrZOQRZtCPXSIzYNA3tSLAYwAH9JHSNFtLF0fubBDFBLoSpmFgkSUrh'
               'TZLxIkkhesfVeUHLNWmuHD64RSij3CBcOHmIqUKSR7Moio9wiNXFxACYmUkQWaxg'
               'e8QjzHLTCUC5QoKa1zHXIadTyCgf5BkP3AQHUqSQoj7tiGvJ+rSJkfo1K5EHpxrS'
               'BdnCyApO9DSJLZUYLjDPq5lu4aNtBFSygGTVV58epKwy+hTiBjzfE+yM90MuU4gt'
               'tqjOto8NUqsJOqetJML+gVg9dJJ26hnkATdLvNk9KiJtdxl518iz7ib6jz4Bv9T9'
               'KA=='),
        '更': (1, 26, 28,
               'eNpjYMAJHnzBCsoYGN78xwpqGBhkFWCg7v9pOFuBH9ncnP9HUC1i14GC1v/nYExp'
               'sIwOFlsWwGTOgMHD/58hjJcIGRZUeyYgZNhZQCDv/xEwzTIRIYPbnr17QODG/w9g'
               'es8jYuzBLfMGDL78/w1hfCfoAiYeHh5BIOZZ+X8WDxSwQ0OOte6xLpB6+D8HPfIE'
               'r/1/a8tg9v+/Pka8yj35/7ti1/+bWKJc/gLI3hRsqUHwEVDmWg4fujhvyp3//38B'
               '5b5szFaFiwpYFm3++v//73aeyNNgv3w8PrciOcCGdQqY975PEaTKov0SzK/vmK3+'
               'fznR48wKN0I2qH71pec//q9gYFBixOYibh4GAMQNFWI='),
        '正': (1, 26, 28,
               'eNpjYMAJ+BWwAmEGhor/WMEMBoaiL3Dw8/9fOHsCisEF/0/gsJI6Mm4lbjhk5vyf'
               'Q4EM3D9P0GXg4AO6zHlYsMlRwwWDS0bfxsZm8//NNiAw8f9VGzgQPfMfB4hZcwMH'
               '8GUgAwAAm7PAJQ=='),
        '载': (1, 26, 28,
               'eNp1kUFIlFEUhY8zxQz0E6bBOG3cBI1I4YhgJlpKZMRAqStdjyCZCxfqpm0KQgyC'
               'ikJBpCDoIC2eFkS0C4Kg0CCxbNFCHJpxGgUrlf9433ujMzDMt7nn/o93zn33Bwy9'
               'qt8K//T0RXjLccoEn1nhI0PNPz56RXodzQxfmOqBy3BFhkNycpv51GCfDRhkygHq'
               'v2h+M2XqFeywFU6a0YIcbPEe0HmjcAJsssOKxqThL/9ZkTzirqkvb7EIr+zQXU+v'
               'O1mW+cRUv7H0bPDqSeJzTgFVLR5Zh1LqPf8rw2VglEtAjAuAk29eB/TxA/CdA0BJ'
               'KLTEeMgi5hEmEJblaecIM8GzStlIVJNl41zVMrzrtsNPOtllH/FumsNavmVGqRXy'
               'tUxQKv0613gQ1CcjeRNUSD8vddZcP6PfVU4GpJRI/4h0r+X+qc650PQwLLKLnANq'
               'Tay38mYPuSUuj4FLCTICJPcw8+7noQ1xN+MPUPZZVAzn3G/4qj/++UTeOa/vv+Hh'
               'JBO+NsYxMBZtDuTe033QLftdXNXrOZ3AqhqgTVz2gwUnmuj2r/sozjEVExug'),
    }),
    'small@2x': (22, 19, {
        '。': (0, 7, 15,
               'eNpjYKAbUPNXBZLt//7/a2Cw+Z/BX/DfNP8DUOR7ust/D4ag/zYM8/69+DcdKGKV'
               'YsnAAADQOhK4'),
        '上': (1, 20, 22,
               'eNpjYMAN/Eu4MMQ2/Jegg9iGFRDghiQGAzlIYmoCEMBGZ/eRLsa7AQKe/98OZW0o'
               'FvmPAVYwcGAAVmxxAwDBwEww'),
        '不': (0, 21, 22,
               'eNpjYCAa5B3BAPwMnV+g4Nv/v1CWMELL9P9FGMZ4/7/Egi4m+uJ/FLoYy+7//wMY'
               'FFDVzvr/93+A/bedfEhiJf8vL/wfwDT3/yUJuFjmvxfyU4DaGSf/vy0PFSv+/0aP'
               'ASTIwDD1/31ZkBBTy/+3RgxQQcY5/28BTRDe8f+BBgNMkIF53f9zvHz3/x+TZEAI'
               'MrAf+T+XIWUCKwOyIIPIbjm4C+CCyIAWgsgAADQ7Zu0='),
        '享': (1, 20, 22,
               'eNpjYMANdFdUwtnWDhDg/+O3P5Sp/eY/BlhjbIEBVIHap6AAB7CR///+gINf/wsg'
               'YjsQ1nvAxJ6vgIMDULEfKCAHlw+OoLoOrLd2CQysfAEUy0ZSLhix5P3/G23GyEYs'
               '+b81SwnCLJoBBbf+L4CyHA5ghkEOJw8UrPgvD2WxIpkngurGjrVLXv3lRhXLvPP9'
               'ZTkDPgAANbqesw=='),
        '伤': (0, 22, 22,
               'eNpjYMAJeidwMzCELFNHEeT6egNIHv0thSIa9b+UgcHp/yxUA07+EmNgPvf/+xcY'
               'YAYK2vzfysBQ8//0BjhgAooe+r+Ewfb3HS4U/cH//y9Re/vDkoHxxwa4IN9DoKjk'
               'qTAGBrb/G+Gi8/7PAZoAMknw/zKYIPOLS9JAUYYXX758/f8b4gQrBoY0NRGQ6OI1'
               'a/b8v74GCB79twApB4sCgc//XBC14r8RsmjLfxcQtea/FrLotV/cIGrHf3kkUf//'
               'm8CSJ/4LIESFH/53Bos++cMIFxU49n8NxFf/HjPARE1v/D/Hx8AIVBX6fw9MtPnv'
               '/018DAwcn87v//w/DybqcDsKzOzfd/5QARM8NJhQ4wEAYgaMxA=='),
        '保': (0, 22, 22,
               'eNpjYMAJsgr5WHlggBsqyPT8HWfJfxj4AhV1/d/LUPJ/UQMY3ICJbv2nAhR1gXA2'
               'QEW1/u1jwBTd+H8JpqjTf4jo9y9g8AcsynkdLOoyY8aMef/vAMkJINGJ/xeAREFA'
               '4P8KqP3Mr6/JAkXB7pf+vwZMszEwFGiL/F8i8h8ZTAEpB4pygdzf/e///zMghhdU'
               'FGzYJKCyb+qwsIGKevzd+//4h4v8KKI6H9+o/18R9v8QD5Ko6etfjiCXVf2/rAQX'
               'jfv8Jxbi3ob/n0pYIaJx/7+HwnwR//WjIESUdZEBwm+qscguQ/IxdgAAjVKaqQ=='),
        '健': (0, 21, 22,
               'eNpjYMAOhM7FSAABB5A54wFM0P9/5X8giJEOCNj3KSAgQBUkOPG/jofHvP8mEf8h'
               'oAIk+OAxAwP7o10MrAICy94KKIEFjf8vYGDI+2/nkJKScvRzSsH/tbEMDJP/T2Dg'
               'erGbYcl/GPjAwPEOKFj+35xBUkNDY/17DYv/vaoM6f+Bgpd+X7gQogTVXsHAdPsb'
               'ULBwwor/oWF//vz7/+fPnzIG9mctQEFGhpD/jkBLF7yBOD1A6v+EhCMM9f8VvBMS'
               'jnxOSEhwA4qK/J+Q9pdv0zfGE1DL90AEtf4HvTvKgKQdJMjw8Nr/JtuSkpLTX4FE'
               'iRpEsPv/f90OuONDIIJG/28wYGgHqspGF5T/smrh/83OrAySKnDBKcdeiDG3ffv/'
               '/dzmZUuAoA0kOGmZEVBSOm/9zde/QRY1Y401AATxvPs='),
        '制': (1, 20, 22,
               'eNpjYMAG1IQYGk7ww7kFG3gZGE5eZ1jyXwQuBmJr/r/ac+3/1J6eHhkGzgofsNj0'
               '/zBgwiDyfwlIzPjvHhGR1f/VREREWGBiq/+bM8DNg4rN+jBnzpw7/xcDyTmcULEH'
               '/xFAACrGzgEEy/5LgyiYXribkMxj2LBnz57n/w8CyTS42IefT558/f/syYv/PQix'
               'ExC9OiSICf9ZiCEGcwNETFMn5X8Lmljw////HMFiK/8LM/g5gsRkYhJ1gQL7Dqz+'
               '9JsZxR8MJXe+fWnBGkMAATqoqQ=='),
        '受': (1, 20, 22,
               'eNpjYMAJmHildBxCMpvm776mysCgdP/x89df/0PBvxdncoBKZi9fMHNSR3VeUrCD'
               'riSLnxZYW+l0IGl7OgPEEfn63wREL/4fz8Ag+PazIJDd8n8j2HyV/+eAZNf/dKDh'
               '376oANk8PDwtrkDCMEmYh2fr/yIeHnaR/xhgicj/WzNQwAKQ2BJU1wMFhF5MSZ6C'
               'BKSBAkCZNciG6UNUcwge/5fMAwKt/w+zwMwQf/g7DEgl/HslhTBY/cb/uULd/99Y'
               'INvGt/7/z//31JCFeFMuA83/MNWaCSqgnL7++/9/G53r3vz//2Jpqh4L65qXQBU3'
               'G5RADojY9gPImcSQf31xphLcEJ6A/qNS2CIHALtUnUY='),
        '合': (0, 21, 22,
               'eNpjYIABJgZMIHH9rAK6mOTV/z8i0MRsn//vOPd/BheSEGvV75/RDFyr/991gYtZ'
               'X/5/1wxIMxb9/L9CCSyktvTf/0V8EGmDy/9/TVViEJv/5/91J7gmlpLP//+28jx+'
               'mNm2Bgk49Hy2YlBlYzjwHwnYMHCD9XDyIAFsHoOBxAUoACI45z8KgAnKs8DBTrig'
               'DMKsHfgFlTngYNd/vBYtmwMHj/GZiQkAVd6Bug=='),
        '安': (1, 20, 22,
               'eNpjYMANih/aYIh5/d8EZ/d+gYL//2AstSn/l81AAZf+a0z5rwJSruEtA9U4AS62'
               '/78tQgzC0P9/GcPW+f+zkHgT14DAj/871sCBxY3/GCCEi4eHx+DXczEgxcP78rsw'
               'kGIG6d/yPxpsju3/rTAjff9f42eAyAXCxDKf/P+2xImRIfT/WSa43Uyea37/v9fz'
               '9bshigMl2v/9/3/LCVlIvv7t/4fH//8/5g3hc9vVH/33/3MrF4Pdrv//z4cyMeje'
               'AWr6fy6fDyxvffT//24GhhMX5qVKI0wJPy2ENW4An1uMmQ=='),
        '度': (0, 21, 22,
               'eNpjYMALYrZJIvG4ecCg5H8PhMHDAhT88x8NJIAE7zU0NDS1NIBAUzOQMAAJ7gES'
               'U/4LgIza8gFq5p89Dj4+W/6H+wDBqS9Agh8seAPVTBOwoKqOzrL/ljpAcPATkODA'
               'bSZY8AsI/IEKsv7fASR9WiCgGiIo9H81pp+V/89l+PAFAU6BBH3+NzI0Xvt/FKy7'
               '49P/VSDBiv/hDAyKb34GANls6/7fEAIJ7v+vCSTtv/6uZzU5//+SNEhM8PcjsNFG'
               'T/7f//t/HjeYU/R/BoiSTzkO9OCbGjNWIIfxzn8Lh/q1D///f78wYeu///9/3d43'
               'nbX7GIPjv29Her3ZgEqkUuafefdvPgMDOwODGguyw5nZAUkSqhs='),
        '康': (1, 21, 22,
               'eNpjYMAHIq/aIjhCayDg8P/nUNYaLgaZ/x8egMGv//8hjAd8QMEWiBaF/zPg2kGC'
               '7DxAoPV/DojiYYcKLviPBOZABQMagGDC/zNAsg8q+L+hAVnwXIMJSBAdZDDI/e8H'
               'mw+1SO3/Ah4WBq3/1Zhmmv4vwLQ94H8yA38OH0j7fJApIZxAweL/bgxh/6eDfPTN'
               'CsRdABSc/V+FgWHac3GZaf//f/Sa9v+FNlDw+lcWBgb22NW/fv9fc+n//83iQDHR'
               'f3sZLbqf/H/fZvZ/huix/1d8gYKp/+tm/v9/u5SXQRloMGvvn/9Xirn3/NfSmmPD'
               'wHlu4/7/bUBF+rv/P2T1Ww8Jwb1vft3UAbP0nbDHFwCPKsEF'),
        '当': (2, 18, 22,
               'eNpjYMAErGDyzRkwxcjAIL5tDZKI4NO5jGzn/mciROr/z2NgUP/yVRomIvnhnwaQ'
               'qvu/ECay/v98kEqeJ91QEZ6dL4TAhnIhzBEDYocvEPD/L4Q+xKC7BgX8PIPu3DdE'
               'imz/ggz+A0UaqWNy1hd0k303oABiTAYCAONVe34='),
        '意': (1, 21, 22,
               'eNpjYIABRgYMIHv4MgeCJ54DAe//T4cwrIGCFv/RQA9QkImHx+7/NR4wmP2/noeH'
               'DWrE8v9eIEru50MuMD/tCxD8+P8LQv0GUQ8YzBowQBlQrUgOClAFG2Dw/88POPj9'
               'PwIq2IFwdQJc8OMDOHgDF1zmAAcd+AVRAESQTQECFCEUD1gwYiJvTw8D49pzTCBe'
               '4AMbICn06inXnTsMDDX/PRgYfDV1ft/iZGDe8T+S4c5jBgaJLBEGho1/lPv+FzLk'
               '/1/HwHDq/+FlCxas2Hf+zwdW6V/POTgn8DMwBF169+vf/7/f31xPYWAodWfACgC1'
               'Oq2Q'),
        '戏': (1, 21, 22,
               'eNpjYMAPlM4UMnCBWf1HwMATyNT4P43r/HIhIGvzFyD4+d8XyFT5P09gw//7OlCN'
               'Hf8tgKTM/2UMDFX/i4FMPiCe+18WSAr+Xwck7SRFGYLeazMw7PzFBOQK/b9Uu+T0'
               'p//lDDq/zrIy3LhlvPj4q/9A8Of2ll4bBoaW/41sv9fa/Xuyf9b7LxqsDIwgSzhu'
               '/c76X8fCCWTu/8/HwHh0OyuQ6fD/7383sCOm/jdgCP+/EMye+/8XN5iR/T+O9/53'
               'RTBb8/8nATDD4P/kpf9rIU4v/v+/DcxgfP35/3EWCPPK9ydfJcHMnf+fyEAUhvyf'
               'lvl/BpDB3Pv/fzNEjOvWd3n2py/ZGTQP/7/7+hk7Q+92NoaZ/+sZGKK0RTp//l/C'
               'WwW0Z/MHhrr/x0GOzfzy/1EkAwP3k1/xr/cxLLsvDTLE5kU+O4h2+fP/fx6DoALE'
               'aDZo0Aa+2sOBPbYAWkKT+w=='),
        '我': (1, 21, 22,
               'eNpjYMANmNQEGYweTGCQUAVz+fT88qcc+fx/CoPp/xUqb++LA8UY7/4Hgu/HJ4cx'
               'GPxfw9Dz/ygTUDR+Rl7e/zkgPer/NzIwbPifDTHQBCIo9n8vA4PUwxwUQdb/J4Ek'
               'MxCf/fLly7f/v7+AwP+/YOoBw9IjR45c+P/iCAh8+Q2mtiBrZ9jzlwPhcpjg/P+6'
               'DILLtOGCHE4TxBgq/0cwtP6fCBbjiPr/7sf//14Mvv8nSn/+Ls3AkLLk0m+gl272'
               'OLAAHXp6/f9WoLJ1//9e3fp/IcSca//+3+UC0jaufHCLGPr+/7ZGt93q3f9jaE5i'
               'zP357/F/EwbvcCYGOUYG5/8zGRj0Dv5/62X6/wTPuUeMDDs/3379v5FB4c//rfIM'
               'DDP///xfycAQe+XTr0sqDAwtbmA3L/ownw17jAEAToGjeA=='),
        '护': (0, 21, 22,
               'eNpjYMABJh2BMkKmIwT3/IEyZv93wxS0/78QwuDm4dn/h4eHndHCwsLy/UsgacHC'
               '8OY/GCzh+A8HIgw9M2Y8+TdjRiLH//s5YHAKKAgzk+P/CYh5SwgIsmEKOq0+yvH/'
               'FA8YrAALmlz////HNGTbeSY8/P//X4s40Mw7U6CAm+npn+13QRaJ/F+E8Li9OMR2'
               'jf9TUEIJLBjwvxJTsP2/J4Yg493fIggRJgaGQ78YGHz/b0VStvHivl9PGBgOo+jO'
               'ffzzQzYDg3IfAwEAAGLugEU='),
        '抵': (0, 21, 22,
               'eNpjYMABJh2BMzlsJyZCWHv+AAnt7JoJGy7++v//qzFCsOT///8/v//v9+cFcrh5'
               'ePb/4eFhL/kfJMg47784WNmb/2CwpOS/BQPD1P8yYMGeGTOe/JsxIxEs2P1fFWYl'
               '1EygYON/UzTB3StWXPy/b8WKFfowQd6S/z9//Pj1/9ePHz9cIYLeO06Atdv/z4Ro'
               'ZrK++f//ly6woOr/ZpAQ79Rn////qxeCWMT1fzFIkPHJ78134LYzPDsF1m0jiuQk'
               'hr1fWTDcydD135ChvhhVkC/ofynDnjPIgtJBPyI/H2M4toGBiYHh0C+w4MbvOf8X'
               'zfxvfbubYePFfb+eAAXz//8/b37/udznz/8DGXIf//yQDQrXyR6MDKmBTD4fjrJh'
               'xhjQTQDueaBR'),
        '拒': (0, 21, 22,
               'eNpjYMABTvQDCWYWOGAECf7fASQ+/IeDEITgqzkwYMzAxcPzfzcPD+OHE0gG3oBo'
               'UUARbJgx4/+jGTOEUQThZj5pgIIgBiy2L4EJijB8OMUDBvIwwYsLfgjBzBQBC3KF'
               'A7WsE0QWFF/+5f//eyZAM5EE2T+9nwax6O8XCABpt+SA2v5uAxQUIDkJq+MJCvIz'
               'sP3fBhJ8MQUGkhnmXz/9fwFqIK9hiHr866E5SIcAHHBhjTQAA36aIw=='),
        '排': (1, 20, 22,
               'eNpjYMAGGo5A6FOzGBhmnYOwl/yB0G+2MDBs+YBLjINnxR8eHm4LC4sPILHPQIbo'
               'lv8gYAMiQGIgOiFrxq1/M2aIhYSEfAKJfQUy5Im1AyzGwsDDwwMRAzLAYtXbWZDt'
               '4GAQOfz//0qmhoaGbyCxH0AGy8zv///5o5m35+YVDDtkmXG5Je/Lly8QO4CMmxAx'
               'lxkzZnwHif0EMtqxu3n5b3Sxis0vX6OLBb/81oGpFxMAAMhLkNU='),
        '时': (1, 20, 22,
               'eNpjYCAIKjewMjCw8YABG1Rsw38OBoae/2AwAVWsq6GhC11MhIFB5P+EuB4wuP2/'
               'vycUJrbmPxzMgYkJSIDB9v/yEnwwMQYGYSTzfgABUKzolyFCbM6UKXOAYmb/d6Db'
               'y8Cw7b8thpj9/9UYYowPfkmgizG0/AqAiS2YMWMBWExSBq73CxBg9y+yWNkNAQYG'
               'Zg0xIJ+Jk4Fh+382lDBmen/h4K83aAE/7cnP15k4IgUApxeGGA=='),
        '沉': (0, 21, 22,
               'eNpjYMAKtMwxxbgf/53EzlCwAQGSgaKGV/8fFVvy/wsUfP0/AaSWZ+szoKAIVKcG'
               'RJCBWZUBTZCRF8QECvJAAEiQcdZjd6Bg5hKZ/xCgNiGQgSHx/f+Z3EBhgf93ZsyY'
               'cee/ANgQhevnOMGCK4DkCqggg5AMA6YgBKAJcqSBSHFUwbD/IFH9/4uRBTf+1wWS'
               'Xv+nIAkK/bwLovr/F0MEBaLlGBgK//eAvPrgvzlEUAvIZ3/63xTIK/5/kxEiaP6/'
               'iiHr/zEgx/Trf38GiKDf/1jWh/9DGBgcv4LNYGCY83/Bxf+6LG13mBkYxK63Q1zi'
               '9OTvu8kgr4A9gBJFABcdgi0='),
        '注': (1, 20, 22,
               'eNpjYMAC5BMYIQzmYn+oEOPx/wdlwSy1999NoYIi6/8/NwGzbP9cYoLpbvqoBmFk'
               'WSGMlGKYvQYJJDNIg0Qf/ACB/3/BVH/rj1KYIQL/V0AYJpf+H5VHE2NgX3FLEF2M'
               'gVGcAUMMBJh4gED6/xoQxQlSN02EweI/AlwAijn8n8Qg0wAEHf+vgKgMoNjc/y7o'
               '5nF+fMuCLpbxfwG6vWyP/tuji2X9P83A4DcDBOb9vwOme678D2dgaPmPDN7IL2YG'
               'GsCDDLixRREA8Wt07w=='),
        '活': (1, 21, 22,
               'eNpjYMAGdHOYEBxh75Z9JgwMTGf+n1QAcnmNIxuW3/z///+bEiCPf9n/VyYMxf9B'
               '4N/6fH1GiJ7KZ5IMMkfmFHmc/oFkrCCUPgATZFRDSMIFZ/xuYGVgqJ8CAk//gKkp'
               'nLpn/p9TYLjzHxkIMLAtO8/FwMUDAod/gCkekKlCGGYiAyRB5skCDAyhM4Dg2R8Q'
               'WQYS9PjfxcAw4f/XLxDw/wRIcOl/e5CgBlTjB5Ag79dXzBiChf/nMKALcr74b4ch'
               'WPz/NAMDukV3/kdABPdsgIDfQEGNrSwMGNqxAgBd2Yns'),
        '游': (1, 20, 22,
               'eNpjYMACPPiARMxcZhA7qpYfRNn8uyLPwLDofyCIc+EdO1hdyr+Hygwu/5cAmXr/'
               'L5YAQTADQ/Fdvxnz/r+bMUNu5X8w2AGUFgiBsIv/r5cAAUF2UQYGZp6fa3l4eNb+'
               '1oVYu+mFOwMD0/85QCZv2M4nICDj9v5PCgPP/36wgkUnTpz481+eQe/tHkbJ/+dm'
               'zJjBAhIu/7+OkYFBn59B6//PL7//swGFQv9d5YUYav0/jmHuf5C6Fx9UQQLGRgxh'
               '/10Zlvx3B+r//mjGjFwGhik/eYv+6zCs/V3xH+7mh2cZ5vzlZtj+hRXoxje7eXg4'
               'GAz+tzBcusLAcPglyKA3II8xtPy3Vvw/n4Hh4i24GNuLF8yF/4FB8ewoXCz6fyv7'
               'w08cDOL/lsDFjv+VL/4/yWDeyf8JDBkzZv9dBxTr38JgdFNM7NPXWcwMQc9/3nUG'
               'qQZ6hQ0tigBzk5zB'),
        '版': (1, 21, 22,
               'eNpjYMAG2GO0GfjP5EN5inEz9YCUyP8KIO5hYLZL7d3y9P///yd5EIIiQP7rQ9Oi'
               'ZRgYkAW3isDNRAguYUASbJPR/T+DC00QDBJE/9+aAQHcIMHNBUCgJff/9//fX758'
               '+fuTEWImCKj/n33hKJB+cpcBIWjwv3vyXxEG8f/rwYJ1PDw8HAzu/6vd/ycw+Pwv'
               'BwqKg+3ZwZD2P4X1zXmGxf8NgYLK/3c2NHzZwdD635Gh53/Utxsgs4yAehhe7GDY'
               '8F+WQfH39/9FIMHw/+5gwVfvgE6Z+/8lF0iwGagCKKj6fxMwGA///wQKOYaTrxlA'
               'guX/SxgYV/6/8P8RMJjk/i4BC175ryKz9/9Bjor/z20Z2v77gwR39R/lefV/Jx8D'
               'Q/3f12wy85nAKhm4GYpzGUHmOadgjTYGACqaock='),
        '理': (1, 21, 22,
               'eNpjYCAWBK8BgcUM227AwBUGhrIvX/7/+vKC4caXEyeu/39w4sTrPyC1Iv97gOSN'
               'MwwMHv8LGBiWEBR8NWPG1v9HZ8y4hSz498uX7/9/fvnyGyjIyCH9v5+DBVW7zX8Q'
               'mIMqKFvT9v9IjTcOM//DAJIgGwcHh+//EiDJjhAEAbCZEAASlGeomTJlyqb/h4Hk'
               'RIjg4fP7UM1UKz/8//+dTAYuHh6egP9lQJKbgaHt//tlHoxoZuq4sILsnjIFbuaU'
               'KQIQKZ7/yEAG6gQBZMCINY4AJJ+rEw=='),
        '生': (1, 20, 22,
               'eNpjYMAOBEGEz5dkZLGTV5gYGAL+ZyAJyf1fwYAu1vjfD12M/eVHIR4enoj/+Txg'
               'wAUUK/iPCp4wMAi/fzsDBHb8PwSmZ7QzMCz9nw02Asm8kP9nWdDF+FeoMaCLwQGq'
               '2KINIHDy/wUwvYEVJPbgCwh8//8DTH9hx6WXbDGHGVAA99uMnpz/GOANKw8G4MYW'
               'PwCLEHg6'),
        '益': (1, 20, 22,
               'eNpjYGBgYGViQAemV1awQpn7VipDGLJX/q9iBLP8/99hh8oK3PgfA6JZr/33guvW'
               'CANTVf8nQfhzvsDB3//fgOQxBoaCDWigH6KWxxVCJ6ghHHP9tz2Ijvz/f78vWERx'
               'zt//m3hALCav/f//n7RjcF/3+//rJLgWh4v//0+o//+knAfJU8ylP7L4/Hh5UACX'
               'FjMDw4n/KOAOSPWJHw0Nbf9PNTQc+D+poeEdROwD0IH/pzAwNPxXYWC4Q6FY15LX'
               'v5YsWfH/5pIll/5vWLLk8+cl02/8xwBvGLAAAIlCn+s='),
        '盗': (1, 20, 22,
               'eNpjYMACGOXBFOvGSITYjK+pIMr3fwNCzP3d/4mMDAwH/3//AgHHgIKqj/5nMXj/'
               'v7lh2//HGzbs+X8CpFJpPZfgw18aDEr/JzEwNPwvhhqw9H8HA1DtAgahj8+5oWKK'
               's1kZGKb9/x+kNi0GIiJfBxb/eu/2ZxeICFvJl198QFNv/A/QeP8T5DD2zEf/H9oy'
               '8FV//l/IwKD39P8eU4Z9//8tEGBI+/L/qRdIk9T2//8X5+wzAjJlrpbyQq2LuBnA'
               'jBEAIJF9X1DARZD4iZ8zZsz5f2XGjDP/l82Y8fEOWOwDAwPP/ykgb6kwMNwhQaxr'
               'yetfS5as+H9zyZJL/zcsWfL585LpN/5jgDfYoggA3Zekow=='),
        '绝': (1, 21, 22,
               'eNpjYMAOojtEQVTUQjkkwVNfeEDUnp8CCDGd//NBlMa//39AgB8sOPe/LoMhI8Pc'
               'f00VFfX/PrODxNR+rWYw+z9J789aICftfz9Y4fYvigz7/uoe/W3AwSH8/JsCB1Bp'
               'yv+txXP/L8z/Dwc/GBiAvE//P0na7P9wLSfny4mcnPNAQSkH0dn/8xkY2N/sYGB4'
               's4CBYc0PkKG+//cxAikUQfmXL2UYxFAFhW/8q287/0eU4c1RA4P3mwwMdgMFFwDt'
               '+7M3i5fhDZLt8Ye6gkRARoNUgoEezP+MbGAzkYBi4tKX2QhBoI/yNr8CmnPBHyG4'
               'cwvr/P9/T9ZrgMzcC1X45j2DTogghHPj/8k1S5YsW3/7/1KEyY6Hnv/49+/n2ysL'
               'JbDHGgCdS59P'),
        '脑': (0, 21, 22,
               'eNpjYMAK9E2AQB/EYs5qgwm++Q8Eb8DMC38VYIJ3IyLuvmHhAYLi/6UgigMoeIaB'
               '4cyblP8IsAMmaDkFAbKAgrd9fG6DzeQF4pR6VItaP8ozMNzYBRG8oqNzBSTo/G89'
               'g+r/Uogg2EyGzjvMU/571v43WHERKPj+BFhwwX8W3hd3blxjOPIFKPjjakrKA7Ag'
               'A9BdRWBBxn8Qi0CCzG//S4MFRf6vFxA4DxGM+P8/ASyo+386zEzuB6/uXwALev6v'
               'hwqyrv2fXPjfESRY/D8OKpj5fwcj/+eNIMG5/62ggtxd/AwM3jIgwev/eBgYrrwC'
               'Cra2gMGjLwxi/68yTJn17xzDjC9Q8PcLA3tLL8OMP489ENED9hETZrQBABhlum0='),
        '自': (3, 16, 22,
               'eNpjYMAGapN5kLmif9+zQ5lCIkDQ8r9fBAL43/xHAWfevOhBAt/OvDmDbNAbTP67'
               'FUjg55k3/34ggf+E9Z9hQQJAPrp7Xs9BAj8Im/dqBhL4jmneOR4kgKkfPSQBj1aP'
               'Ug=='),
        '良': (3, 18, 22,
               'eNpjYAADRkYGVJD+JAlNxPr/IyYYm3sGGLz/vxJMczMwiPxHASIgkd08cLAbIrID'
               'YdwOiMifL3DwByLyaAYcPMKlC9NkTNsfTpkyZc3/y1PAgBtmDvOdNwJgkyy7GKEm'
               'B/+fBSTZ2/7894LZteJ/HU/x0/+3HOG2c5/7/+n/4zwOhHuYhU/9/+wDYgFFmHSS'
               'Fz8LZeCa+///4RBuoMjnz0B3vIoByrpf+///21yOe/+frC0ygAQzU+DuP2UMYjIo'
               '4SvGAQAb6pLH'),
        '谨': (1, 20, 22,
               'eNpjYMAC2BtiwHT7YhAZtkMeSGr8eivGwNHQcO9TAxDs+T+twQ6o4H8fg8B/JFDD'
               'wCD09RYTAw/P/qc8QFD335SHFag7QhBk0p73OUCw8b8Okl2bv3z59+fLly+aDAxp'
               'QEkOqPCLPRD6C9BQEQaGGUAVEHVf1jMIizSBxBb8b2lp+XIfSLzaAVRZARETERF5'
               'eRBIXEcSgwO4mL4PELy/ACLNYGJFII99uQcia2BiTxB6f0DEVBi4QB57uR9EcoPF'
               '8v+4GyLclwcW+/uERwphnhVY7J8fqt+Aznhfw9AyAQS+PgJTcUBBZQaGN8hhugJb'
               'FAEAs7qw8w=='),
        '身': (1, 20, 22,
               'eNpjYMAJ6nbaofB5eHiUvr6S4wEDTrCQyH9kcAYqdqkBDr7BxJYgzHkDE/v9BQ7g'
               'ei+3wAFevdjUoZjHXKGDrvf+if97JRq6UNz3/28Xu8F/VPDWmoGBiQcOom/+//77'
               'DFJAMAef+f9vqdwbhJhg8YP//zYaw93HwOy58sf/n/M14W5mcZ3+4v//m6WirIxA'
               'HtPn00ByNdCqOfZAhubXi1uXn/m/DMi0XejFCjFi1ulXv95tkMIROQCAh57h'),
        '迷': (1, 21, 22,
               'eNpjYMAGeOAsvR3pUBbvmY0CQEpUiIHB4f8EBgaWEGYGBrHD/6+KM5i83cEEESz8'
               '3whUw7r0/yoGliP/q8CCCh8/SYAMYJktz8Ag/eWrNFCQ++L/bCT7mp7bAQWVnqxB'
               'dgQ3L1i7DDvYdhERER6G4zeA4NH/dyDqhhHDiv///y9h2HHixImX//8/PwECegxx'
               'E2YABUH6n/4HOQkKRCCC7f+3/J/AGIYiaPvnjtv/CdX/F7AgBBWf/bUF2s5/5P9q'
               'Jpigwp3/9WAncR363wsVFHrxfyE0QITvvhSAquydzgwVZNA0Bal0///YFGyO7ZdO'
               'mIuKfr//+HtVoAo3kp/r/3+1VD0O9Nb/Px/fvHwBAjc4VN67AaXspx179OXPfwgA'
               'GiKBJd4AzO+Y0Q=='),
        '适': (1, 21, 22,
               'eNpjYMAG+BiROAIGATnsDAz857eJAHl+Oa1zt51//x8IpjIwiB74f1uGgWH2//+/'
               'n3/6PzXZThKkg2XB/40MDEKG4owMa/6rwMxhniIHZSEJgoDJDBC4+38ZiKqGCgZ/'
               'AYE//7+CqGMMQjIyMoLo2lcAHbEEXTCwpg0kqI8w0wQkLAISDPj/C2zsl5//I5AE'
               'GyA6S8gUPAN2/4zjSII+X+AgGCRo+P+WBnogx3/+9uP7Ih9FLiSx6v8/3AwugAL3'
               '98c3L1+AwHM9lQ++QCnnaUcffv79HwKOMjBIYIk3ACyYnDw='),
        '间': (2, 18, 22,
               'eNpjYMAEKWf4GBiYWWCAmYGh4f8SBoYz/2HgCAMD05n/Fgw5HVDwCyjC4DaFD2HG'
               'lyMb76Ka+uXIkS9AipsHDLgRIl8ghr5BErnRAAR3kEU2gIzYgV/kzxcg+IMs8nwD'
               'ELwk1ZwzMUBw8Q0+F0rJgIEkQgQBWH4fRBGROXX6/0JUNXd/X9fCDHcAHpSJYA=='),
        '防': (1, 20, 22,
               'eNpt0DFLA0EQBeCXRVAPYxEPzCEIEREsBQtFULBJZSdBbMQivWBjaZWApFAIEmOj'
               'jSC5ImBhYUTxBxgro8hZykEshFiInHnu7C3a5BXL7AezMyzQI0NxlC4zhUVDLuPM'
               '6XqWV9aefd9vc0YuTXqxlQDv62FQHthmXp+OsRJzdf4lFEt1nlS+XGFQNimI7XJD'
               'vzLMc7uKNhVGrq5Gefpv2OSZribZqpi4ZoYvq8zz+1Ony3FjCywCq9ySxhd6xpKs'
               'ATtcEXtlytgUj4Eax8TeKDsfnLS4jr73wAztdBPaDhlVFda4J9TPD9klkR4A0mE0'
               'IZZhEP8BoBrcN61Z3llLXvDeAaYdHLFq7ZaP8nNt/pDL1pYuR6SxeNO8zqFnfgGj'
               'T5m2'),
        '骗': (1, 20, 22,
               'eNpjYMAELAIgwAdispZOgIh5/AeBu2D2yf/GYFo2AwienWHwaGlp2fX/AJCsZWCQ'
               '52BgeLyboef/Fwj49YWB4fxrBoavq4BiUAumAMXu3mVg+z8DVez1OQaJ/+1AsQYI'
               'OAUU+3mAQfN/GcK8Ly+A+jYyWP9PQegFAtH/y3lC/sew9/yXK4ECbWWwm//P7Pnv'
               '8v/in0d3/1z4nyAGMnfi/36QGMebBI83DP8TwAZo/m/qRxWLjDL5Xzztp8v/9m+b'
               'ln1rAYr5nPjf5fg/cf5nl/9f/v/4DiQS0v//qGIO/e+97TFCr8oieQaGgv/6F86i'
               '2bH4D9/3VShifet+7Df5XwcU0xBgcK34HwIU2/L3vEbYZ3ugGJDT8+2oMMyPHMwI'
               '/wIAIHm7JA=='),
        '，': (3, 5, 16,
               'eNpjYKAaYOLh4WG0+P//vwqY0D7x7788g/P/+QwMe27zMGg+MmFgAAASSg6s'),
    }),
    'title@2x': (23, 20, {
        '置': (1, 22, 24,
               'eNpjYMAOJnxBA2dBojP+L+zpWfl/X0/PtP8Xenp63t6AiBowMDj8L2BgkPg/A8i/'
               'ARXdsWLFvv/nVqzY8P/OihUrPoFFG25AwP//HyGMbci2HvsvieCkLYGCd/9XQVn9'
               'QGNhDvr3D8a6ClbOAQJ8v6+AaQ5WiBkS/1HADpjo3QkI8AcueiEDAX7vwG/CBiRn'
               '/4CL/v2BAAi1lwsQAGHulRIEQIj+QQpzPLZZzpix8P/9GQjw59GMGZ0J/7GAF9hj'
               'GAAo7ewz'),
        '设': (1, 22, 24,
               'eNpjYGB2ZsAEzMf/B4AZ1nsgwBPMy/z/XgpER/2HgBSI6k3/F4GorP8pPDw8TTBR'
               '9d93eIBUy39fIFkDE2Xw5ACR6/8boIiCAc+HH+xw0bIKIOAEMmb93wiSrPjfBiT/'
               'gKwVYWCe9/+TCkjUC8TPMLewOAIUZZj+zgViUlj/jBm2QHoLSJRdXwAGeMCyYFGR'
               '/3BwBiHKs+DN/5ULgODe/1UIUQaGnv85QFL8038LZFG1vw9YGRjm/N/EgCzKsPh/'
               'P0P8/y/KcFEpXZDmt//7fv2PZ4CJql5+KwRkuAMdUMcAF730vwpImx4Hih6zgopu'
               '/v+/j4HZd9v//6+K7/z/v96FESSq86CEofvN//9/ZokycHYBA+YB2G3AEEz//2YC'
               'OHQYVKd8vsEOi1NbZnhI86swAAD8xJ+P'),
    }),
}
# (text, bitmap scale) -> (width, height, baseline row, base64 of
#                          zlib-compressed coverage rows), drawn at 2x
LATIN_TEXTS_2X = {
    ('QELMARCH', 4): (378, 74, 58,  # LiberationSansNarrow-Bold.ttf
        'eNrtnHl8TVcewM9LJBFZaDMvUUyRyUTsaqltUIwy1RmjGq219rE0utla1F50UHu1'
        'DMWM2isfTItSSqdj7GNLQuODEvuQNCLbu0Ny1nvOudt7Ofnn/f7Je+d37rm/+829'
        'v/s7v985DwBeIhIat2lZr2oA8Is6cTWfuDdDK5bcs6t7R4u7la9iLuVg306TkZic'
        'O/73lESJerSiOrQqHUC/7rfw67Sb2YXZt05tn9ElwvAyBMoQrKzKtLvHX9JYyf+q'
        'o+j88zVz6cf1NbkoZtB3BR2iPFSHG+JBzpEeuyychkjhL9cP/+OdBoYWukedZQ/K'
        '/aq1wfiCEapg5TiqtdyETJFJB5uVBvmdgg7dNFPy1akej8KA/bvm0gdRMvuemvNI'
        'cMDRzl6Tb5wiMcYzL0Q9+awyfIfF5uST6C5dgJPn9cGYQOFx3e5KDvg8zDvyg/Lk'
        'xhx/Rjl5rQXf4Yw5+W/oLsuBM095KIY/KvBTef8Lcd6Qn2BoS3qccvITOX20Zko+'
        'jPEH1xyS1356lnszbjPqf7W6c/IjTWxJj1FN/jtO392cfBfWhOecRgdndEGLa4tx'
        '/0uVnJL/Y6GZLf8JUUz+Uahe/6k5+eWayXNj0XZtJXvMR2b9dzkkX/G2uS1zFJPX'
        'uHA4xZz8NXaIfzsmrzWlD2njMe0/1Bn57fQYBTuGNH46KOzZP8y9wkQ4rRSTn6lT'
        'P6OZkm+IYnP01+2Y/D+pI0IvMqqLS4d369Rj5N9vMbFYjBPyHeghNsTibkED6Gfh'
        'mMviE2UnvhV1LID+TafuyWiF5CeiGBvd+28Y2hNHSUKLHgtv0BOrauSIMTSfb3DQ'
        'FZB4mmqf7YC86yQ5/mEPdtJ2gBq7tyLy5yHi8kIfnmJA/jDULdoIP2y0ZU/IqFxy'
        'tW+TNNYdik8fJtScSt6PmRXsk+9IBs5pq+sZTAXIpxWR31AgnAjBR36jnHw04vD6'
        'CPjhfhl79rTNE7gbanaWpZ/PdyvAujH2ye8kI/fkI2QqEdJODfn1J4r/LmBTVVA7'
        'Xk6+HzpRpbroU1ub9ozFypu4jfgUTyfugP7EG9smX5E8MWsFfRuQ/+o6NeS3L4JB'
        'NaPtCycWI+XkN0FVGnDdFkVkFuwJIykClL9pRG69+UB+Uk2rbpf8CPIsVRQBWUL0'
        'ZZWQ3/ca/MDM3lbB//5YKfmgB1C1DIAN6J1h156NWFsftkzBLbcjBQdURtPmnK52'
        'yX+Lv8wVAqmSy6egSpT8j8g85m0P89cjJ0vJt0Pn+TPlBH5j055RWNsGthzDLROE'
        'Zn9WNO9L7hVh19sE52AvVl1MZD3uvVAJ+ZPgavGHFZSyGlQ+P0tKfi7U5EVQwf9I'
        'm/a8gbXQp0diZ5znFpr9Oy13R99IB3PYliQRLyHyMu5xSgn5VOQ70/k32aPgeVLy'
        'qVCz/8mXU9LyiLE9iZru5UwmO1+LzQ7oU8FZlvg9LizSS1nyVESoIH8ZvM2+s57I'
        'muKWH8BCGfk4dJr3n3z7GKV/wu3ZM0SfbhuPG0ZYqxdaJr8Sf24sG2svl80oUfIZ'
        'OJwYRJTQAX2MyyMcefTv0ho++daecvp27JmJtXASuxY31PYx+R/xDV1ONtYnuPsA'
        'FeTvgMBMfRgbhzkulZHfgwLxoixHSLasPGJsz0GkzA5k58VaXqCPyeO8T7p0rMFc'
        'FqtEyd8DYLeeLjIhGueK9eQjctlJCZofXnPZsScWv09/gC04dXAe+JZ8GZwA3SEd'
        'qwXu/oUK8vcB+BB+rIN069DLFyyTkH9Fl15KYpyPVXtWY+W84gbCZ5tt8t/ycpCQ'
        'r8SHjJzEkESd5UzrUK/It9XHhNeLv38mJ4/eVx44/4qXlUeM7OlHLqC5Pjc9xzZ5'
        'QxmHMxzadOlY5XCfI4rIh0LXkQxVCVDVXUrehdZnHddNvbTDlsmXm0oqIBdgWx3j'
        'ApcX5JsIl97oBKduzigiD/bDj/CtNgzez24p+SZcQQV19ETLyCRQUqtl4pIMyv43'
        '9eMK1155Q76VlXD1Pi7HqCKPahzPM9mUk0BKHiUVtBdQS1dNXB6xROZCEJ6hIhni'
        'Y/LtuIhRIPhmuKKKfAt6VgTATZJYkpA/irJ6CBmIzIdNm+yTKezIJYO0Xj4m35p7'
        'vgTyQPk9XwZG9HuKNLWh5iUp+YrIQyeTtu/RorEg22Q+JMVvrq7sK/JNNY29vQz9'
        '/FlV5MEOWH0rWmzyJlxeGy4lPxCdYzhpGy8uj1ggs5jMAZrZTR44iG0+ko5VVnls'
        'Q3IBRW4brjM6BKTktwqywo3F2W9T2/PpWOM53DzWx+RJvLpYOpabK06WPHl0R0x5'
        'EjHeIZ/F5IOzdO6wKNBEhakUW2QO1WMmtbh9mo/JB3GzJF6IR1rNjS7btxDmJXkX'
        'fKnuffy5PlS0lpLHqdwldOs6YXnEmMzWpqxR4VizwsfZA5K3uSIdqw/3fy/p7MFj'
        '+RIupgjAnic7WEoen+P2RUpwTfUt6+RX6a1CmTfte1+Tx7lKLVw21jTcpa868oPg'
        't1oAbKMfSiH5C8ZP9m7r5AsSdFadM1427gX5NfhzM9lYW9Tm54vJo90f/QF6LEdL'
        'ydcw8am54Wb2zMCN+sVRZPl2eR+TH2UeVuJVb3ll1ZEH6ShJFsckHUXk3zN7nXU1'
        'sycqC5cpdFulZsuX2HpJnkwVDkmGqsct5lFC/nOUMYArbe4GSMnvMyO/wtQeAliX'
        'LX8NK2bIXoNbmjgiH44XtHmqmrn5uSrJw0vOD4WsNwMZ+fJ5ZuSvm67GdWfr88NQ'
        'quL2c/Ji6d4ODsiDAyb/1DJXcYcXVZJ3w4RAM7jYb5iUfKJ59NzI1J65uHkfa9bP'
        'okEoqVlk59HEANvk38df7gnfIb2x/n6ISvJo4cY4mLuIl5JfbScRI7Mn5qHEoS/n'
        'ZjNAqE8bHGiTfJxmWHYJuYTVfwNKycOVNfD8V4GMfMAtc/KHze1ZINlqQvZeFdQU'
        'WJ2AXV26yyZ58C+SsRAElvOI+a3Uku/MsPtCSr6ZfqGGIOviiTG1pxLZV/gnJmt1'
        'j/ghF2e0a7f+ubJBvi+5vCtV9F27kwLZUaCWfDjz4uwjJY8jgBSeyw0+xyu1h2x0'
        'PsUQXkiM+IA7w0RNH6DYIB9E7YdK1a2tfJXaYNpdMXlwiCZfWUr+BOqygB8TzxM3'
        'mdtDLd1l1tLWJMvcPYP0JXMPNwWzs0/qL9QF3nqF9vGzqd2aR1yqyU+h7DoPZOTJ'
        '6omX+DF7aVx5RG7PMqxJY/aafEnZMZMuswRSFnrqOiAfcJK+ufa9HFzcKzrpMl0g'
        'ayGkafAzK1FW+0ZKyLemixVS8ngl5CPBIjm3h9vwIidTlbi3gXR7jXzKkNPdUPjo'
        '6kjvUNsMHJAHTfOZl1nmgZXzl244w+5Onm87B73Nat/pEvLB2YL5P0c+GS8sEj1I'
        'x+zMAldg1eVgIMzqFLmFNe++2ikxael1ujGrmiPy1HtCJsdC1ZOnfj+i8CkZ+ZBf'
        'UJ9RIvIYWqoFMrHkDkxiIuuzptcwHDgjH2Cyr1/LeBaUAvnRXBmSJ98J96krIk88'
        'VpwFMquw7gbjuuL/Z3IJu10OyYOy+w0Hvl0blAZ5UgSdJSW/COdmhK/toEx9ecSI'
        'TFyBZOFXh1xjj+BkzwiU0GSDgX9KAKVC3oUX8naQkk+XVpN0+fU9VsislaVSXsw2'
        'uIAUN3BOHgROk/7ex/ZfgdIhj7c8Uj/8oSNfC4/yupj8MH15xJBMDQJhqq4YfUXu'
        'atzAG/KPXeJ/xS6+v8P6ug/ID4VN3wEZefybBIWS3x+L1YdHxvMLErtn6e63pzdL'
        '1qNNCgBekgeBA3j2l0aHgdIj/1vYNEFK/oAgJ8ZKmi7hZ0y+lkcTL9N5LO1PCoxP'
        'ru+0JsVK81knCqh/5ydtA5yvKfEBeXCZK1aw5CvkS5wDEfwKzrCQS6T3dOdU5pTt'
        'NrPuPmdTI+fVQD4tXP8IVlvclFV6Eot/hjRe1qU+7lK8e9Lkl0vjsXpyS1HSvP2k'
        '9SeuZxbk3kvd9deukT6+HFIrmQT8olIakPpliJ+GUiGlx3f8MJQKqQY/rOOnUTru'
        'RrvR0I9DpZyiVpMvaVQUWUZE+bEokD5s1Jp24nyG5b1xfvFGAi/y8523/FhUSE+e'
        'fJKfihLZalB18UtJivtn+c4nv5SoxF3VkR/sZ6JIYo+z5Af6kSgLcEZn0eR7+Imo'
        'k8hBG1OzCnPunt05vbN/IuVj+T8PdEQj'),
    ('ONLINE', 1): (74, 14, 14,  # LiberationSans-Regular.ttf
        'eNp9k79LAmEcxh/zgiAaDKlJ2qJ/oEEoIyKHMEqQaJDobyilpcGpIYQOnPoxt/UD'
        'DQmKwoZoqbyoJYSKHCoMCjO04L75ej88r3vfZ7nn7vPwGe7lBeCK7BVrH/lVH1ii'
        'VO1vFBTy7C0BPQN06IDNeAFvjsrp1JZC1XnNRMdCUyu+kPV0wp2j7W5GgiU11Jie'
        'UVRk4mBglk5dWguohTYGpx5fPQITBwNZGjHqEQUYnJikdYGJg4H3b8moi7TEYAj7'
        'qp9v4mBI9GD2CK1pU9/XjSQwWbGRBNzqk2maoaQ2RYziApMVnye1BIGXnw5jG6cF'
        'fSoplT6ByQkDuwwZf3xQn8KvpnHPNTlhIESX7VobUhVzig0K3/JNDrieDB30sOdY'
        '6Xe4OfW8Pd8JTP9xPV1ZqmRSm1dUDqM5xRyR9TqMtprsWJbH2dfpnWLt83qlF1YT'
        'Tsh6zDGbyYaJlv8AShRP4A=='),
    ('www.qelmarch.example', 1): (210, 19, 15,  # LiberationSans-Regular.ttf
        'eNrtVmtsVFUQni6irUukRvrCahEKPtoYaLUqqWKx4isStSFQHikJGNOkkVgwUpOS'
        'xucqRBu0tcBSK0hdQyLCVkRWSCqmtmnaWpWEkkDZhU27dKUbWvZZ7jhz7z7O3cdN'
        '0Cb+6fyYc+acM9/Md87s7AWYDDFh9o05GDEXJk1uOPoUoylGkxzd/gfr0/g86XK8'
        'omGtVRxe6PE49qYO/07TjAarf+T7h4OYrZi6y+HuLLq13j7eUcBHiw45/Rf2z5H3'
        '0y2e5QCZRvu1/k03MaO5b5332WqTwomEwUqlVraPXi8WEWLQD2GW0eE7UxliFPZv'
        'kW4HSMexj2hnl2TSsDLkwI9P2N/esK/d3QWQdsFlWFtz0btEwWxBy7ZFFR6r2VBY'
        'Njo8HaDQY6999cOrjjsA9uGBozX5kHbJtXOzGY3MqLl365s2LA8REsC+wFKAMvxE'
        'hRCDbsIuw+Li47hRiR7xX4MvAqwMNP9GqAN9WpYS+Ud8hHQjdpIKPETTu652K5hG'
        'bCTzWzxIuh4XA1T2PEnTKqwC2Is/6WS3ZaTbMI8On6KsCvBwiJEANmPw7C1620CK'
        'CiEG3YT8lDO9g0r0iH+GtB2gqXddQA9ZaNCy5MA6z3keCohR0khPJssxnBFkRFcL'
        '78nVWYllSqLTk5fiDs5nNRlJThtX2dySWbTwEi9MdAcJiWBQItVtv/4YRCFEoZtw'
        'OW9bMIuji/79dNsD9TnksBqXalosd6KFh2RilIEheSDI6H7aqcMS0htxFel17aO8'
        'Xc/5FJI9G49HOkMeD66/Qr8iAQygwev/WF4WEaLQTXgfn2jBRRxd9N8R0M/Gl8H2'
        'Luwev1nTYpmPR+RR6oRc7HtWkdQgo1w5ZnEo5gfYvX7JoxuUfHhvHpqjel2YkQjG'
        'JYD5vBqDIKCb8G4+0kAcKbro/wyWrpFmQWs7nP0BNC2WbOWab5PfqE/VP6NjJrtt'
        'VEGEEc5Hj6cSMRLBQNcx7PyF6jMWQcWIHw2+xgeVN4r4p3jrjH9SbXrvwde1LZZp'
        'PisPT3BnGPGkyl0qAaM5+J1yz+F84LKT2gHcW5UXw0gEgy24cj1ugjgIKkav8GYX'
        'psnRRf8Tx859DpCPO+XCTGwlL5xHKyfxKdIH5V6H7zPGkDk+oxSpl2YLL2FTmNEe'
        '7rXwDRaIjBRcAWyBmwri5LX5cRBUjNpoukA6E+x1EX/YOoYrqNn8PSbffmIrH3+m'
        'lWWSy1DdZnETo3QrNlfUWP1Px2cEZmxa9c6V5wIXy/VBAtlDgc+2mPErVdUpuBEw'
        'Xcd4DqXq/VUXi6BiZDG/VjnITZSjC8lAISL/eR7BPaBpKZFhRb/P+eXMCWIEmY22'
        'wOjhogRVB2kHLrtOFMO2saHM0EdPzn6H/1z1tDiMImCb8Q22a7E6FkHFKPdTu+90'
        'ReibIZLMvxOZ0f8qk/15OsVoitF/YPQPMbd8nA=='),
}
# END GLYPHS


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
        os.path.dirname(os.path.abspath(__file__)), '..', 'res')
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

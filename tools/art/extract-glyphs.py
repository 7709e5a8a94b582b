#!/usr/bin/env python3
"""Renders the glyphs and texts the skin pictures need and writes them to
glyph_data.py beside this script, which make-art.py reads, so that drawing
the pictures needs no font and no ImageMagick.

    python3 tools/art/extract-glyphs.py [cjk-font-file]

Needs ImageMagick's convert, a CJK font (by default WenQuanYi Micro Hei
from Debian's fonts-wqy-microhei) and the Liberation fonts (Debian's
fonts-liberation). Run it again after changing a text below or adding one;
it writes glyph_data.py anew.

Chinese glyphs are kept one by one as 8-bit anti-aliased coverage, cropped
to their ink horizontally and to the band shared by their whole set
vertically, so that glyphs of a set line up on one baseline. Each set is
taken at the pixel size of the pictures drawn at 1x and again at twice
that size for the pictures drawn at 2x.

The pictures drawn at 1x write Latin text with make-art.py's bitmap font;
at 2x each Latin text is rasterised whole from an outline font, so that it
keeps the font's kerning, with its capitals as tall as the bitmap letters
would be at twice their scale.
"""
import base64
import os
import subprocess
import sys
import zlib

DEFAULT_FONT = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc'
LATIN_FONT_DIR = '/usr/share/fonts/truetype/liberation'

BUTTON_TEXTS = ['官方网站', '充值中心', '玩家论坛', '客服中心']
NOTICE_TEXTS = ['正在下载更新']
SMALL_TEXTS = ['抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。',
               '适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。']

# name -> (pixel size, extra stroke width that thickens the strokes, texts).
# A set whose name ends in @2x serves the pictures drawn at twice the scale.
GLYPH_SETS = {
    'button': (20, 0.6, BUTTON_TEXTS),
    'notice': (14, 0.0, NOTICE_TEXTS),
    'small': (11, 0.0, SMALL_TEXTS),
    'button@2x': (40, 1.2, BUTTON_TEXTS),
    'notice@2x': (28, 0.0, NOTICE_TEXTS),
    'small@2x': (22, 0.0, SMALL_TEXTS),
    # The settings button's caption is hand-drawn pixels at 1x.
    'title@2x': (24, 0.0, ['设置']),
}

# (text, bitmap scale at 1x) -> Liberation font file. Wide bitmap capitals
# call for the narrow face to keep the width they had.
LATIN_TEXTS = {
    ('QELMARCH', 4): 'LiberationSansNarrow-Bold.ttf',
    ('ONLINE', 1): 'LiberationSans-Regular.ttf',
    ('www.qelmarch.example', 1): 'LiberationSans-Regular.ttf',
}
BITMAP_HEIGHT = 7  # the rows of make-art.py's bitmap letters

# Full-width punctuation keeps only a small gap after its ink: a line of
# small text has no room for the empty half of its em box.
SQUEEZED = set('，。、；：！？')

def render(font, size, stroke, ch):
    """Returns (width, height, pen x, baseline y, coverage bytes) of one
    character, or of a whole text, drawn white on black in a cell with room
    on every side."""
    w, h = size * (len(ch) + 2), size * 3
    pen_x, baseline = size, size * 2
    command = ['convert', '-size', '%dx%d' % (w, h), 'xc:black', '-font', font,
               '-density', '72', '-pointsize', str(size), '-fill', 'white']
    if stroke > 0:
        command += ['-stroke', 'white', '-strokewidth', str(stroke)]
    command += ['-annotate', '+%d+%d' % (pen_x, baseline), ch, '-depth', '8', 'gray:-']
    data = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    if len(data) != w * h:
        raise RuntimeError('convert returned %d bytes for %r, expected %d' % (len(data), ch, w * h))
    return w, h, pen_x, baseline, data


def ink_box(w, h, data):
    xs = [i % w for i, v in enumerate(data) if v]
    ys = [i // w for i, v in enumerate(data) if v]
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def extract_set(font, size, stroke, texts):
    chars = sorted(set(''.join(texts)))
    rendered = {ch: render(font, size, stroke, ch) for ch in chars}
    boxes = {ch: ink_box(r[0], r[1], r[4]) for ch, r in rendered.items()}
    top = min(b[1] for b in boxes.values() if b)
    bottom = max(b[3] for b in boxes.values() if b)
    glyphs = {}
    for ch in chars:
        w, h, pen_x, baseline, data = rendered[ch]
        x0, _, x1, _ = boxes[ch]
        cells = bytearray()
        for y in range(top, bottom):
            cells.extend(data[y * w + x0:y * w + x1])
        left = x0 - pen_x
        advance = left + (x1 - x0) + max(2, size * 2 // 5) if ch in SQUEEZED else size
        glyphs[ch] = (left, x1 - x0, advance,
                      base64.b64encode(zlib.compress(bytes(cells), 9)).decode('ascii'))
    return bottom - top, baseline - top, glyphs


def cap_height(font, size):
    w, h, _, baseline, data = render(font, size, 0, 'H')
    return baseline - ink_box(w, h, data)[1]


def extract_latin(text, scale, font):
    """The text at the pixel size that makes its capitals twice as tall as
    the bitmap letters at scale; cropped to its ink, with the row of its
    baseline."""
    if not os.path.exists(font):
        sys.exit('font not found: %s' % font)
    target = 2 * BITMAP_HEIGHT * scale
    size = int(round(target * 200.0 / cap_height(font, 200)))
    w, h, _, baseline, data = render(font, size, 0, text)
    x0, y0, x1, y1 = ink_box(w, h, data)
    cells = bytearray()
    for y in range(y0, y1):
        cells.extend(data[y * w + x0:y * w + x1])
    return (x1 - x0, y1 - y0, baseline - y0,
            base64.b64encode(zlib.compress(bytes(cells), 9)).decode('ascii'))


def packed_lines(prefix, packed):
    lines = []
    for i in range(0, len(packed), 64):
        end = ')' if i + 64 >= len(packed) else ''
        lines.append("%s'%s'%s" % (prefix, packed[i:i + 64], end))
    lines[-1] += ','
    return lines


def table_text(font):
    lines = ['# Written by tools/art/extract-glyphs.py from %s and the'
             % os.path.basename(font),
             '# Liberation fonts; do not edit: run that script again instead.',
             '# set -> (band height, baseline row, {character: (left bearing, width,',
             '#          advance, base64 of zlib-compressed coverage rows)})',
             'CJK_GLYPHS = {']
    for name, (size, stroke, texts) in GLYPH_SETS.items():
        height, baseline, glyphs = extract_set(font, size, stroke, texts)
        lines.append("    '%s': (%d, %d, {" % (name, height, baseline))
        for ch, (left, width, advance, packed) in glyphs.items():
            lines.append("        '%s': (%d, %d, %d," % (ch, left, width, advance))
            lines.extend(packed_lines('               ', packed))
        lines.append('    }),')
    lines.append('}')
    lines.append('# (text, bitmap scale) -> (width, height, baseline row, base64 of')
    lines.append('#                          zlib-compressed coverage rows), drawn at 2x')
    lines.append('LATIN_TEXTS_2X = {')
    for (text, scale), face in LATIN_TEXTS.items():
        width, height, baseline, packed = extract_latin(
            text, scale, os.path.join(LATIN_FONT_DIR, face))
        lines.append("    (%r, %d): (%d, %d, %d,  # %s" % (text, scale, width, height, baseline, face))
        lines.extend(packed_lines('        ', packed))
    lines.append('}')
    return '\n'.join(lines) + '\n'


def main(argv):
    font = argv[1] if len(argv) > 1 else DEFAULT_FONT
    if not os.path.exists(font):
        sys.exit('font not found: %s' % font)
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'glyph_data.py')
    text = table_text(font)
    with open(target, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main(sys.argv)

#!/usr/bin/env python3
"""Draws the desktop icons of the editor and of setup into packaging/icons/:
for each program an SVG and PNG files at 16, 32, 48, 64, 128 and 256 pixels,
for the hicolor icon theme.

    python3 packaging/icons/draw_icons.py [--out DIR]
    python3 packaging/icons/draw_icons.py --check DIR

--check draws them into a temporary folder and fails, naming the files,
when DIR does not hold exactly those pictures with exactly those bytes.

Both icons are a sign: a grey frame around a black panel of LED dots that
spell "OV" in amber. The setup icon shows a smaller sign on the cable of a
serial connector. Every shape is described once, in a square of 256 units,
and both the SVG and the PNG files are made from that description (the PNG
files by 4 x 4 supersampling, the same bytes on every run).
"""
import argparse
import filecmp
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                '..', '..', 'tools', 'picturegen'))
from png_file import write_png  # noqa: E402

EDITOR_ID = 'org.orvex.MessagingSoftware'
SETUP_ID = 'org.orvex.MessagingSoftware.Setup'
SIZES = (16, 32, 48, 64, 128, 256)
SUPERSAMPLING = 4

FRAME = (58, 64, 70)
PANEL = (0, 0, 0)
LIT = (255, 165, 0)
UNLIT = (48, 28, 16)
CONNECTOR = (190, 198, 206)
PIN = (58, 64, 70)

# "OV" in the sign's 5 x 7 font, a blank column between the letters.
LETTERS = [
    '.###..#...#',
    '#...#.#...#',
    '#...#.#...#',
    '#...#.#...#',
    '#...#..#.#.',
    '#...#..#.#.',
    '.###....#..',
]


def rounded(x0, y0, x1, y1, radius, colour):
    return ('rect', (x0, y0, x1, y1, radius), colour)


def dot(cx, cy, r, colour):
    return ('circle', (cx, cy, r), colour)


def sign(x0, y0, x1, y1):
    """A frame, its panel and the letters' dots, filling the given box."""
    shapes = [rounded(x0, y0, x1, y1, 18, FRAME)]
    inset = 10
    shapes.append(rounded(x0 + inset, y0 + inset, x1 - inset, y1 - inset, 8, PANEL))
    rows, columns = len(LETTERS), len(LETTERS[0])
    pitch = min((x1 - x0 - 2 * inset - 8) / columns, (y1 - y0 - 2 * inset - 8) / rows)
    left = (x0 + x1) / 2 - pitch * columns / 2
    top = (y0 + y1) / 2 - pitch * rows / 2
    for row, line in enumerate(LETTERS):
        for column, mark in enumerate(line):
            shapes.append(dot(left + pitch * (column + 0.5), top + pitch * (row + 0.5),
                              pitch * 0.4, LIT if mark == '#' else UNLIT))
    return shapes


def editor_icon():
    return sign(6, 40, 250, 216)


def setup_icon():
    shapes = sign(6, 8, 250, 150)
    shapes.append(('polygon', ((120, 150), (136, 150), (136, 172), (120, 172)), FRAME))
    shapes.append(('polygon', ((50, 168), (206, 168), (186, 246), (70, 246)), CONNECTOR))
    for i in range(5):
        shapes.append(dot(80 + 24 * i, 192, 8, PIN))
    for i in range(4):
        shapes.append(dot(92 + 24 * i, 222, 8, PIN))
    return shapes


def contains(shape, x, y):
    kind, p, _ = shape
    if kind == 'circle':
        cx, cy, r = p
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == 'rect':
        x0, y0, x1, y1, r = p
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        nx = min(max(x, x0 + r), x1 - r)
        ny = min(max(y, y0 + r), y1 - r)
        return (x - nx) ** 2 + (y - ny) ** 2 <= r * r
    inside = False  # polygon, by the crossing count
    points = p
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def bounds(shape):
    kind, p, _ = shape
    if kind == 'circle':
        return p[0] - p[2], p[1] - p[2], p[0] + p[2], p[1] + p[2]
    if kind == 'rect':
        return p[:4]
    xs, ys = [q[0] for q in p], [q[1] for q in p]
    return min(xs), min(ys), max(xs), max(ys)


def raster(shapes, size):
    """Rows of RGBA pixels: the shapes painted in order, each sample taking
    the colour of the last shape that holds it."""
    n = size * SUPERSAMPLING
    unit = 256 / n
    samples = [None] * (n * n)
    for shape in shapes:
        x0, y0, x1, y1 = bounds(shape)
        for sy in range(max(0, int(y0 / unit)), min(n, int(y1 / unit) + 1)):
            y = (sy + 0.5) * unit
            for sx in range(max(0, int(x0 / unit)), min(n, int(x1 / unit) + 1)):
                if contains(shape, (sx + 0.5) * unit, y):
                    samples[sy * n + sx] = shape[2]
    rows = []
    per_pixel = SUPERSAMPLING * SUPERSAMPLING
    for py in range(size):
        row = []
        for px in range(size):
            total, red, green, blue = 0, 0, 0, 0
            for sy in range(py * SUPERSAMPLING, (py + 1) * SUPERSAMPLING):
                for sx in range(px * SUPERSAMPLING, (px + 1) * SUPERSAMPLING):
                    colour = samples[sy * n + sx]
                    if colour is not None:
                        total += 1
                        red, green, blue = red + colour[0], green + colour[1], blue + colour[2]
            if total == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((red // total, green // total, blue // total,
                            (255 * total + per_pixel // 2) // per_pixel))
        rows.append(row)
    return rows


def svg(shapes):
    def colour(c):
        return '#%02x%02x%02x' % c

    def number(v):
        return ('%.2f' % v).rstrip('0').rstrip('.')

    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             'viewBox="0 0 256 256">']
    for kind, p, c in shapes:
        if kind == 'circle':
            lines.append('  <circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                         % (number(p[0]), number(p[1]), number(p[2]), colour(c)))
        elif kind == 'rect':
            x0, y0, x1, y1, r = p
            lines.append('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                         % (number(x0), number(y0), number(x1 - x0), number(y1 - y0), number(r),
                            colour(c)))
        else:
            lines.append('  <polygon points="%s" fill="%s"/>'
                         % (' '.join('%s,%s' % (number(x), number(y)) for x, y in p), colour(c)))
    lines.append('</svg>')
    return '\n'.join(lines) + '\n'


def draw(out):
    for name, shapes in ((EDITOR_ID, editor_icon()), (SETUP_ID, setup_icon())):
        with open(os.path.join(out, name + '.svg'), 'w') as f:
            f.write(svg(shapes))
        for size in SIZES:
            write_png(os.path.join(out, '%s-%d.png' % (name, size)), raster(shapes, size))


def check(folder):
    with tempfile.TemporaryDirectory() as fresh:
        draw(fresh)
        drawn = sorted(os.listdir(fresh))
        held = sorted(f for f in os.listdir(folder) if f.endswith(('.png', '.svg')))
        problems = ['missing: ' + f for f in drawn if f not in held]
        problems += ['not drawn by this script: ' + f for f in held if f not in drawn]
        problems += ['changed: ' + f for f in drawn if f in held and
                     not filecmp.cmp(os.path.join(fresh, f), os.path.join(folder, f),
                                     shallow=False)]
    for problem in problems:
        print('draw_icons --check %s: %s' % (folder, problem), file=sys.stderr)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--out', default=os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument('--check', metavar='DIR')
    args = parser.parse_args()
    if args.check:
        return check(args.check)
    draw(args.out)
    return 0


if __name__ == '__main__':
    sys.exit(main())

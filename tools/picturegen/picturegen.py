#!/usr/bin/env python3
"""Draws the editor's pictures into editor/resources/ as PNG files.

    python3 tools/picturegen/picturegen.py [--out DIR]
    python3 tools/picturegen/picturegen.py --check DIR

--check draws them into a temporary folder and fails, naming the files,
when DIR does not hold exactly those pictures with exactly those bytes.

Every animation picture is a strip of 482 x 50 pixels that shows an 80 x 8
matrix of LED dots, 4 pixels square at a pitch of 6 (the preview's dots at
zoom 100 %), lit dots in the sign's colours on black. Its selected form has
the same dots on the grey of the preview's selection box. The two arrows are
white left-pointing arrows on black. Files are named bitmap_<resource>.png.
The icons of the message bar and the attribute toolbar come from
bar_icons.py, the pictures on the pop-up panels' buttons (colour swatches,
font aspects) from panel_bitmaps.py, which reads the sign font files in
data/. The output is the same on every run (only the Python standard
library is used).
"""
import argparse
import filecmp
import os
import sys
import tempfile

from bar_icons import icon_files
from panel_bitmaps import panel_bitmap_files

from png_file import write_png

COLOURS = {
    'R': (255, 0, 0), 'r': (221, 0, 0), 'G': (0, 255, 0), 'g': (0, 221, 0),
    'Y': (255, 221, 0), 'O': (255, 165, 0), 'A': (255, 102, 0), 'W': (255, 255, 255),
}
BLACK = (0, 0, 0)
SELECTED_BACKGROUND = (102, 102, 102)

STRIP_WIDTH, STRIP_HEIGHT = 482, 50
MATRIX_COLUMNS, MATRIX_ROWS = 80, 8
DOT_SIZE, DOT_PITCH = 4, 6
DOT_LEFT, DOT_TOP = 1, 2

# Sign lettering, 7 rows high, '#' lit.
LETTERS = {
    'A': [".###.", "##.##", "##.##", "#####", "##.##", "##.##", "##.##"],
    'B': ["####.", "##.##", "##.##", "####.", "##.##", "##.##", "####."],
    'C': [".####", "##...", "##...", "##...", "##...", "##...", ".####"],
    'D': ["####.", "##.##", "##.##", "##.##", "##.##", "##.##", "####."],
    'E': ["#####", "##...", "##...", "####.", "##...", "##...", "#####"],
    'G': [".####", "##...", "##...", "##.##", "##.##", "##.##", ".####"],
    'H': ["##.##", "##.##", "##.##", "#####", "##.##", "##.##", "##.##"],
    'I': ["####", ".##.", ".##.", ".##.", ".##.", ".##.", "####"],
    'J': ["..###", "...##", "...##", "...##", "...##", "##.##", ".###."],
    'K': ["##.##", "##.##", "####.", "###..", "####.", "##.##", "##.##"],
    'L': ["##...", "##...", "##...", "##...", "##...", "##...", "#####"],
    'M': ["##...##", "###.###", "#######", "##.#.##", "##...##", "##...##", "##...##"],
    'N': ["##..##", "###.##", "######", "##.###", "##..##", "##..##", "##..##"],
    'O': [".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."],
    'P': ["####.", "##.##", "##.##", "####.", "##...", "##...", "##..."],
    'R': ["####.", "##.##", "##.##", "####.", "####.", "##.##", "##.##"],
    'S': [".####", "##...", "##...", ".###.", "...##", "...##", "####."],
    'T': ["######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##.."],
    'U': ["##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."],
    'W': ["##...##", "##...##", "##...##", "##.#.##", "#######", "###.###", "##...##"],
    'Y': ["##..##", "##..##", ".####.", "..##..", "..##..", "..##..", "..##.."],
    '!': ["##", "##", "##", "##", "##", "..", "##"],
    ' ': ["..", "..", "..", "..", "..", "..", ".."],
}

# Small drawings, 8 rows or fewer; a letter is a colour, '.' unlit.
ICONS = {
    'sparkle': [
        "...Y...", "...Y...", "Y.YYY.Y", ".YYWYY.", "Y.YYY.Y", "...Y...", "...Y...", ".......",
    ],
    'slot_machine': [
        "RRRRRRRRRRRRRRRRRRR..Y",
        "R.................R.YY",
        "R.YYYY.YYYY.YYYY..R.O.",
        "R....Y....Y....Y..RO..",
        "R...Y....Y....Y...RO..",
        "R...Y....Y....Y...R...",
        "R.................R...",
        "RRRRRRRRRRRRRRRRRRR...",
    ],
    'coins': [
        "........", ".YYY....", "YOOOY...", "YOOOY.YYY", ".YYY.YOOOY", "....YYOOOY", "....YYYYY.", "..........",
    ],
    'trumpet': [
        "....................YY",
        "...................YYY",
        "YY....Y...Y.......YYYY",
        "YYYYYYYYYYYYYYYYYYYYYY",
        "YY..YYYYYYYYYYYY..YYYY",
        "......O...O.......YYY.",
        "......OOOOO........YY.",
        "......................",
    ],
    'notes': [
        "...GGGG.......RRR...",
        "...G..G.......R.R...",
        "...G..G.......R.....",
        "...G..G.......R.....",
        ".GGG.GGG....RRR.....",
        "GGGGGGGG...RRRR.....",
        ".GG..GG.....RR......",
        "....................",
    ],
    'heart': [
        ".RR.RR.", "RRRRRRR", "RRRRRRR", "RRRRRRR", ".RRRRR.", "..RRR..", "...R...", ".......",
    ],
    'no_smoking': [
        "..RRRRR...",
        ".RR...RR..",
        "RR...R.RR.",
        "R.WWWRWOR.",
        "R.WWRWWOR.",
        "RR.R...RR.",
        ".RR...RR..",
        "..RRRRR...",
    ],
    'no_drinking': [
        "..RRRRR...",
        ".RR.W.RR..",
        "RRWWWR.RR.",
        "R..WRW..R.",
        "R..RWW..R.",
        "RRRWW..RR.",
        ".RR...RR..",
        "..RRRRR...",
    ],
    'fish': [
        ".......OOOOO..........",
        ".....OOOOOOOOO.......O",
        "...OOOOOOOOOOOOO....OO",
        ".OOOWOOOOOOOOOOOOO.OOO",
        "OOOOOOOOOOOOOOOOOOOOO.",
        ".OOOOOOOOOOOOOOOO..OOO",
        "...OOOOOOOOOOOO.....OO",
        ".....OOOOOOOO........O",
    ],
    'bubbles': [
        "...GG..", "..G..G.", "...GG..", ".......", "GG.....", "GG...G.", ".......", ".......",
    ],
    'waves': [
        "........", "........", "........", "........", "........", "........", ".GG...GG", "G..GGG..",
    ],
    'dog': [
        ".................AA.",
        "................AAAA",
        "AA..............AWAAA",
        ".AA............AAAAAA",
        "..AAAAAAAAAAAAAAAAA..",
        "..AAAAAAAAAAAAAAA....",
        "..AA..AA....AA..AA...",
        "..AA..AA....AA..AA...",
    ],
    'paws': [
        "........", "........", "A.A.....", ".AA.....", "....A.A.", ".....AA.", "........", "........",
    ],
    'burst_red': [
        "R...R...R", ".R..R..R.", "..R.R.R..", "RRRRYRRRR", "..R.R.R..", ".R..R..R.", "R...R...R", ".........",
    ],
    'burst_green': [
        "..G.G.G..", "G..GGG..G", ".GGGWGGG.", "G..GGG..G", "..G.G.G..", ".........", ".........", ".........",
    ],
    'burst_yellow': [
        ".........", ".Y..Y..Y.", "..Y.Y.Y..", "YYYYWYYYY", "..Y.Y.Y..", ".Y..Y..Y.", ".........", ".........",
    ],
    'rocket_trail': [
        "...", "...", "...", "...", "..O", ".O.", "O..", "...",
    ],
    'balloon_red': ["RRRR.", "RRRRR", "RRRRR", ".RRR.", "..R..", "..W..", ".W...", "..W.."],
    'balloon_green': ["GGGG.", "GGGGG", "GGGGG", ".GGG.", "..G..", "...W.", "..W..", "...W."],
    'balloon_yellow': ["YYYY.", "YYYYY", "YYYYY", ".YYY.", "..Y..", "..W..", "...W.", "..W.."],
    'balloon_orange': ["OOOO.", "OOOOO", "OOOOO", ".OOO.", "..O..", ".W...", "..W..", ".W..."],
    'car': [
        "..........RRRRRRRRR.........",
        "........RRWWW.RWWWRR........",
        "......RRRWWW..RWWWRRR.......",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRYY",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRWWWRRRRRRRRRRRWWWRRRRR.",
        ".....WWW...........WWW......",
        "............................",
    ],
    'speed_lines': [
        "........", "........", "........", "AAAAAA..", "........", "..AAAAAA", "........", "........",
    ],
    'cherry_bomb': [
        "........Y.Y..",
        ".........O...",
        "......GGG.Y..",
        "...RRRRG......",
        "..RRRRRRR.....",
        "..RRWRRRR.....",
        "..RRRRRRR.....",
        "...RRRRR......",
    ],
}


class Matrix:
    """An 80 x 8 matrix of LED dots, each unlit or one of COLOURS."""

    def __init__(self):
        self.cells = [[None] * MATRIX_COLUMNS for _ in range(MATRIX_ROWS)]

    def put(self, x, y, colour):
        if 0 <= x < MATRIX_COLUMNS and 0 <= y < MATRIX_ROWS:
            self.cells[y][x] = colour

    def icon(self, name, x, y=0):
        for r, line in enumerate(ICONS[name]):
            for c, ch in enumerate(line):
                if ch != '.':
                    self.put(x + c, y + r, COLOURS[ch])
        return x + max(len(line) for line in ICONS[name])

    def text(self, words, x, colour, y=0):
        for ch in words:
            letter = LETTERS[ch]
            for r, line in enumerate(letter):
                for c, lit in enumerate(line):
                    if lit == '#':
                        self.put(x + c, y + r, COLOURS[colour])
            x += len(letter[0]) + 1
        return x


def text_width(words):
    return sum(len(LETTERS[ch][0]) + 1 for ch in words) - 1


def icon_width(name):
    return max(len(line) for line in ICONS[name])


def row(*parts):
    """Lays out icons (a name) and texts (a pair of words and colour) from
    left to right, two columns apart, centred in the matrix."""
    widths = [icon_width(p) if isinstance(p, str) else text_width(p[0]) for p in parts]
    x = (MATRIX_COLUMNS - (sum(widths) + 2 * (len(parts) - 1))) // 2
    m = Matrix()
    for part in parts:
        if isinstance(part, str):
            x = m.icon(part, x) + 2
        else:
            x = m.text(part[0], x, part[1], y=1 if len(part) < 3 else part[2]) + 2
    return m


def fireworks():
    m = Matrix()
    for name, x, y in [('burst_red', 4, 0), ('rocket_trail', 15, 1), ('burst_green', 22, 1),
                       ('burst_yellow', 36, 0), ('rocket_trail', 47, 1), ('burst_red', 54, 1),
                       ('burst_green', 68, 0)]:
        m.icon(name, x, y)
    return m


def balloons():
    m = Matrix()
    for i, name in enumerate(['balloon_red', 'balloon_green', 'balloon_yellow', 'balloon_orange'] * 3):
        m.icon(name, 3 + i * 6 + (i // 4) * 2, 0)
    return m


# Resource numbers of the normal and selected forms, and what each shows.
ANIMATIONS = [
    ((202, 203), lambda: row('sparkle', ("WELCOME", 'Y'), 'sparkle')),
    ((204, 205), lambda: row('slot_machine', ("JACKPOT", 'O'), 'coins')),
    ((206, 209), lambda: row('trumpet', 'notes', 'notes')),
    ((207, 208), lambda: row('heart', ("THANK YOU", 'G'), 'heart')),
    ((210, 211), lambda: row('no_smoking', ("NO SMOKING", 'R'))),
    ((212, 213), lambda: row('no_drinking', ("NO DRINKS", 'R'))),
    ((214, 217), lambda: row('bubbles', 'fish', 'waves', 'bubbles', 'fish', 'waves')),
    ((215, 216), lambda: row('paws', 'dog', 'paws', 'dog')),
    ((218, 219), fireworks),
    ((220, 223), balloons),
    ((221, 222), lambda: row('speed_lines', 'car', ("TURBO", 'Y'))),
    ((224, 225), lambda: row('cherry_bomb', ("BANG!", 'R'), 'cherry_bomb')),
]

ARROWS = {
    195: ["....#......", "...##......", "..###......", ".##########", "###########",
          "###########", "###########", ".##########", "..###......", "...##......",
          "....#......"],
    196: ["...#...", "..##...", ".######", "#######", "#######", ".######", "..##...",
          "...#..."],
}


def strip_pixels(matrix, background):
    pixels = [[background] * STRIP_WIDTH for _ in range(STRIP_HEIGHT)]
    for r in range(MATRIX_ROWS):
        for c in range(MATRIX_COLUMNS):
            colour = matrix.cells[r][c]
            if colour is None:
                continue
            for y in range(DOT_TOP + r * DOT_PITCH, DOT_TOP + r * DOT_PITCH + DOT_SIZE):
                for x in range(DOT_LEFT + c * DOT_PITCH, DOT_LEFT + c * DOT_PITCH + DOT_SIZE):
                    pixels[y][x] = colour
    return pixels


def arrow_pixels(lines):
    return [[COLOURS['W'] if ch == '#' else BLACK for ch in line] for line in lines]


def write_pictures(out):
    os.makedirs(out, exist_ok=True)
    for (normal, selected), draw in ANIMATIONS:
        matrix = draw()
        write_png(os.path.join(out, f'bitmap_{normal}.png'), strip_pixels(matrix, BLACK))
        write_png(os.path.join(out, f'bitmap_{selected}.png'),
                  strip_pixels(matrix, SELECTED_BACKGROUND))
    for number, lines in ARROWS.items():
        write_png(os.path.join(out, f'bitmap_{number}.png'), arrow_pixels(lines))
    for name, pixels in icon_files():
        write_png(os.path.join(out, name), pixels)
    for name, pixels in panel_bitmap_files():
        write_png(os.path.join(out, name), pixels)


def pictures_differ(folder):
    """The names of the pictures that `folder` lacks, holds in other bytes,
    or holds without this script making them."""
    with tempfile.TemporaryDirectory() as made:
        write_pictures(made)
        expected = sorted(os.listdir(made))
        present = sorted(n for n in os.listdir(folder) if n.endswith('.png'))
        _, mismatch, errors = filecmp.cmpfiles(made, folder, expected, shallow=False)
        return mismatch + errors + [n for n in present if n not in expected]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(here, '..', '..', 'editor', 'resources'))
    parser.add_argument('--check', metavar='DIR')
    args = parser.parse_args()
    if args.check is None:
        write_pictures(args.out)
        return 0
    differ = pictures_differ(args.check)
    for name in differ:
        print(f'{args.check}/{name}: not what tools/picturegen/picturegen.py draws', file=sys.stderr)
    if differ:
        print('run python3 tools/picturegen/picturegen.py and commit the pictures', file=sys.stderr)
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())

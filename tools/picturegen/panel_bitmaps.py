"""The pictures on the buttons of the pop-up panels: the colour palette's
swatches and the font panels' aspect buttons.

Every picture is drawn at two sizes: bitmap_<n>.png for a screen at 100 %
and bitmap_<n>@2x.png, drawn anew at twice the size, for one at 200 %.
They are opaque, like the sign they stand for.

A swatch is 20 x 20 pixels: the colour inside a dark rim and a light line,
so that the dark and the light colours both stand out on any button face.
The three colours that change from dot to dot say how they change: the
rainbow in horizontal bands (each row of a character has its colour), the
mix as a chequer of LED dots in the order it deals its colours out, the
automatic cycle in vertical bands (each character takes the next colour).

A font button is 36 x 28 pixels: a capital A in LED dots on black, drawn by
the same rules as the preview draws that aspect. Its dots are 2 pixels
square at a pitch of 3, the preview at 50 %; at 2x they are round dots of 4
pixels at a pitch of 6, the preview at 100 %. The letters are read from the
sign font files that ship in data/, so the buttons show the fonts the sign
is previewed in; after a font file changes, the pictures are drawn again.
The second panel shows the 7-row font; the first, for size 5, the 5-row
font in the same dots, so its letters are smaller. The fancy row shows the
7-row letter in bold dots, 3 pixels across at a pitch of 3 (6 at 2x), so
that they touch: the fancy 7-row face is the normal one emboldened, whose
own letter would look just like the normal face in Wide and would not fit
the button in Wide double wide (13 columns of 3 pixels).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_FOLDER = os.path.join(HERE, '..', '..', 'data')
sys.path.insert(0, os.path.join(HERE, '..', 'fontgen'))
from fontgen import read_asm  # reads a font file as the editor does

BLACK = (0, 0, 0)
RED = (255, 0, 0)
RIM = (64, 64, 64)
RIM_LIGHT = (236, 236, 236)

# The colour of each colour index 0 to 11; None for the three that change
# from dot to dot.
FIXED_COLOURS = [
    (255, 0, 0), (221, 0, 0), (0, 255, 0), (0, 221, 0), (255, 221, 0), (255, 165, 0),
    (255, 102, 0), (255, 136, 0), None, None, None, (255, 255, 255),
]
# Colour 8 as a character of the 7-row font shows it, top row first.
RAINBOW_ROWS = [(221, 0, 0), (255, 0, 0), (255, 102, 0), (255, 165, 0), (255, 221, 0),
                (0, 255, 0), (0, 221, 0)]
# Colour 9: a dot in row r of a character at x takes entry (r + 3x) mod 7.
MIX = [(0, 255, 0), (0, 255, 0), (0, 221, 0), (255, 0, 0), (255, 0, 0), (255, 221, 0),
       (255, 221, 0)]
# Colour 10: one entry a character, in this order.
AUTO_CYCLE = [(255, 0, 0), (255, 102, 0), (255, 165, 0), (255, 221, 0), (0, 255, 0)]

SWATCH_SIZE = 20
# Bitmap resource of the palette button of colour index 0, 1, ... 11.
SWATCH_BITMAPS = [159, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171]

FONT_BUTTON_WIDTH, FONT_BUTTON_HEIGHT = 36, 28
DOT_PITCH = 3
DOT_SIZE, BOLD_DOT_SIZE = 2, 3
LETTER = 'A'
LETTER_COLOUR = (255, 221, 0)
# The preview shades a letter of a fixed colour other than red in red.
SHADOW_COLOUR = RED
NORMAL, WIDE, DOUBLE_WIDE, WIDE_DOUBLE_WIDE, SHADOW = range(5)
# (font file, digits a record, records a glyph) of each face shown.
SMALL_FONT = ('Char_5.asm', 6, 5)
NORMAL_FONT = ('Char_7.asm', 6, 7)
# Bitmap resource of each font button: its face, aspect and whether its
# dots are bold (the fancy face).
FONT_BITMAPS = [
    (178, SMALL_FONT, NORMAL, False), (179, SMALL_FONT, WIDE, False),
    (180, SMALL_FONT, DOUBLE_WIDE, False), (181, SMALL_FONT, WIDE_DOUBLE_WIDE, False),
    (182, NORMAL_FONT, NORMAL, False), (183, NORMAL_FONT, WIDE, False),
    (184, NORMAL_FONT, DOUBLE_WIDE, False), (185, NORMAL_FONT, WIDE_DOUBLE_WIDE, False),
    (186, NORMAL_FONT, SHADOW, False),
    (188, NORMAL_FONT, NORMAL, True), (189, NORMAL_FONT, WIDE, True),
    (191, NORMAL_FONT, DOUBLE_WIDE, True), (192, NORMAL_FONT, WIDE_DOUBLE_WIDE, True),
    (193, NORMAL_FONT, SHADOW, True),
]


class Canvas:
    """Rows of RGB pixels."""

    def __init__(self, width, height, colour):
        self.pixels = [[colour] * width for _ in range(height)]

    def fill(self, x0, y0, x1, y1, colour):
        for row in self.pixels[y0:y1]:
            row[x0:x1] = [colour] * (x1 - x0)

    def disc(self, x0, y0, size, colour):
        """A disc filling the square (x0, y0)-(x0 + size, y0 + size), its
        edge blended over what lies below by sampling each pixel 4 x 4."""
        r = size / 2
        for y in range(y0, y0 + size):
            for x in range(x0, x0 + size):
                inside = sum(1 for j in range(4) for i in range(4)
                             if (x + (i + 0.5) / 4 - x0 - r) ** 2 + (y + (j + 0.5) / 4 - y0 - r) ** 2
                             <= r * r) / 16
                below = self.pixels[y][x]
                self.pixels[y][x] = tuple(round(c * inside + b * (1 - inside))
                                          for c, b in zip(colour, below))

    def led(self, x0, y0, size, colour):
        """An LED dot of `size` pixels across: a square when it is 2 pixels,
        too few to be round, else a disc."""
        if size <= 2:
            self.fill(x0, y0, x0 + size, y0 + size, colour)
        else:
            self.disc(x0, y0, size, colour)


# The palette.

def bands(canvas, x0, y0, x1, y1, colours, across):
    """Fills the box with bands of the colours, side by side when `across`,
    else one above the other, their edges rounded to whole pixels."""
    n = len(colours)
    for i, colour in enumerate(colours):
        if across:
            canvas.fill(x0 + (x1 - x0) * i // n, y0, x0 + (x1 - x0) * (i + 1) // n, y1, colour)
        else:
            canvas.fill(x0, y0 + (y1 - y0) * i // n, x1, y0 + (y1 - y0) * (i + 1) // n, colour)


def mix_dots(canvas, x0, y0, x1, y1, scale):
    """The mix as LED dots on black, entry (r + 3c) mod 7 in row r and
    column c: the preview's mix changes from row to row and shifts from one
    character to the next."""
    canvas.fill(x0, y0, x1, y1, BLACK)
    pitch = (x1 - x0) // 5
    inset = (x1 - x0 - 5 * pitch + scale) // 2
    for r in range(5):
        for c in range(5):
            canvas.led(x0 + inset + c * pitch, y0 + inset + r * pitch, pitch - scale,
                       MIX[(r + 3 * c) % len(MIX)])


def swatch(index, scale):
    size = SWATCH_SIZE * scale
    canvas = Canvas(size, size, RIM)
    canvas.fill(scale, scale, size - scale, size - scale, RIM_LIGHT)
    x0 = y0 = 2 * scale
    x1 = y1 = size - 2 * scale
    if FIXED_COLOURS[index] is not None:
        canvas.fill(x0, y0, x1, y1, FIXED_COLOURS[index])
    elif index == 8:
        bands(canvas, x0, y0, x1, y1, RAINBOW_ROWS, across=False)
    elif index == 9:
        mix_dots(canvas, x0, y0, x1, y1, scale)
    else:
        bands(canvas, x0, y0, x1, y1, AUTO_CYCLE, across=True)
    return canvas.pixels


# The font panels.

def glyph(font):
    name, digits, rows = font
    with open(os.path.join(FONT_FOLDER, name), encoding='ascii') as f:
        return read_asm(f.read(), digits, rows)[ord(LETTER)]


def aspect_dots(rows, aspect):
    """{(column, row): colour} of the lit dots of a glyph in an aspect, in
    the order the preview draws them, a later dot covering an earlier one."""
    dots = {}
    for r, line in enumerate(rows):
        for c, cell in enumerate(line):
            if cell != '#':
                continue
            if aspect == SHADOW:
                dots.setdefault((c + 1, r), SHADOW_COLOUR)
                dots[(c, r)] = LETTER_COLOUR
                continue
            columns = {NORMAL: [c], WIDE: [c, c + 1], DOUBLE_WIDE: [2 * c, 2 * c + 1],
                       WIDE_DOUBLE_WIDE: [2 * c, 2 * c + 1, 2 * c + 2]}[aspect]
            for x in columns:
                dots[(x, r)] = LETTER_COLOUR
    return dots


def font_button(font, aspect, bold, scale):
    rows = glyph(font)
    dots = aspect_dots(rows, aspect)
    dot = BOLD_DOT_SIZE if bold else DOT_SIZE
    columns = max(c for c, _ in dots) + 1
    # The dots are centred in the button, on whole pixels of the 1x picture.
    left = (FONT_BUTTON_WIDTH - ((columns - 1) * DOT_PITCH + dot)) // 2
    top = (FONT_BUTTON_HEIGHT - ((len(rows) - 1) * DOT_PITCH + dot)) // 2
    if left < 0:
        raise ValueError(f'{font[0]}: {LETTER!r} in aspect {aspect} is wider than its button')
    canvas = Canvas(FONT_BUTTON_WIDTH * scale, FONT_BUTTON_HEIGHT * scale, BLACK)
    for (c, r), colour in dots.items():
        canvas.led((left + c * DOT_PITCH) * scale, (top + r * DOT_PITCH) * scale, dot * scale,
                   colour)
    return canvas.pixels


def panel_bitmap_files():
    """(file name, pixels) of every panel picture at both sizes."""
    for index, number in enumerate(SWATCH_BITMAPS):
        yield f'bitmap_{number}.png', swatch(index, 1)
        yield f'bitmap_{number}@2x.png', swatch(index, 2)
    for number, font, aspect, bold in FONT_BITMAPS:
        yield f'bitmap_{number}.png', font_button(font, aspect, bold, 1)
        yield f'bitmap_{number}@2x.png', font_button(font, aspect, bold, 2)

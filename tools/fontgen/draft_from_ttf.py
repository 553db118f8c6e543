#!/usr/bin/env python3
"""Drafts the glyphs of the large faces from a TrueType face.

    python3 tools/fontgen/draft_from_ttf.py     # rewrites faces/drafts/*.txt

Needs ImageMagick's `convert` and the Debian packages fonts-dejavu-core and
fonts-dejavu-extra. Every character is rendered without anti-aliasing (the
face's own hinting gives even one- and two-dot strokes), cropped to its ink
from the left, and placed on the face's baseline; a sign wider than the cell
is drawn at a smaller size. An accented capital whose
mark would rise above the cell is squashed by dropping repeated rows of its
letter. The drafts are committed; the hand corrections live in the face
files that include them (faces/Char_16.txt and so on), so that fontgen.py
needs neither ImageMagick nor the TrueType files.
"""

import os
import subprocess
import sys
import unicodedata

import charset
from fontgen import COMBINING_MARKS, squash

HERE = os.path.dirname(os.path.abspath(__file__))
TTF = "/usr/share/fonts/truetype/dejavu/"

# name: (TrueType file, pixel size, rows, columns, bottom row of the capitals)
DRAFTS = {
    "Char_10f": ("DejaVuSansCondensed-Bold.ttf", 11, 10, 8, 7),  # accents composed

    "Char_15": ("DejaVuSansCondensed-Bold.ttf", 14, 15, 16, 11),
    "Char_15f": ("DejaVuSerifCondensed-BoldItalic.ttf", 14, 15, 16, 11),
    "Char_16": ("DejaVuSansCondensed-Bold.ttf", 15, 16, 16, 12),
    "Char_16f": ("DejaVuSerifCondensed-BoldItalic.ttf", 15, 16, 16, 12),
}
# Characters a face lacks are taken from the sans face of the same weight.
FALLBACK = "DejaVuSansCondensed-Bold.ttf"
CELL = 48
BASELINE = 32      # pixel row of the baseline inside a rendering cell
MISSING = "\ue000"  # a private-use character no face draws


def render(font, size, chars, per_line=32):
    """Renders each character in its own cell; returns one bitmap per character."""
    lines = (len(chars) + per_line - 1) // per_line
    args = ["convert", "-size", f"{CELL * per_line}x{CELL * lines}", "xc:white", "-font", font,
            "-pointsize", str(size), "+antialias", "-fill", "black"]
    for i, ch in enumerate(chars):
        text = ch.replace("\\", "\\\\").replace("%", "%%")
        if text.startswith("@"):
            text = "\\" + text
        x, y = i % per_line * CELL + 8, i // per_line * CELL + BASELINE
        args += ["-annotate", f"+{x}+{y}", text]
    args += ["-compress", "none", "pbm:-"]
    words = subprocess.run(args, capture_output=True, check=True).stdout.decode().split()
    width = int(words[1])
    bits = "".join(words[3:])
    cells = []
    for i in range(len(chars)):
        x0, y0 = i % per_line * CELL, i // per_line * CELL
        cells.append(["".join("#" if bits[(y0 + y) * width + x] == "1" else "."
                              for x in range(x0, x0 + CELL)) for y in range(CELL)])
    return cells


# Faces too small for the TrueType accents: fontgen builds their accented
# letters from the base letters and the marks drawn in the face file.
COMPOSED = {"Char_10f"}


def is_accented(ch):
    parts = unicodedata.decomposition(ch).split()
    return len(parts) == 2 and parts[1] in COMBINING_MARKS


def ink_width(cell):
    xs = [x for r in cell for x, v in enumerate(r) if v == "#"]
    return max(xs) - min(xs) + 1 if xs else 0


def ink_top(cell):
    lit = [y for y, r in enumerate(cell) if "#" in r]
    return lit[0] if lit else None


def draft(name):
    ttf, size, rows, columns, base_row = DRAFTS[name]
    codes = [c for c in range(charset.FIRST_CODE, charset.LAST_CODE + 1)
             if charset.character(c) is not None and c not in charset.SHADE_CODES
             and c not in charset.BOX_CODES and c != 0x20
             and not (name in COMPOSED and is_accented(charset.character(c)))]
    chars = [charset.character(c) for c in codes]
    bases = []
    for ch in chars:
        parts = unicodedata.decomposition(ch).split()
        bases.append(chr(int(parts[0], 16)) if len(parts) == 2 and not parts[0].startswith("<") else ch)
    cells = render(TTF + ttf, size, chars + bases + [MISSING])
    missing = cells[-1]
    fallback = render(TTF + FALLBACK, size, chars)
    glyph_cells, base_cells = cells[:len(chars)], cells[len(chars):-1]

    # Cell row y of the face is pixel row y + shift of the rendering.
    shift = BASELINE - 1 - base_row
    out = [f"; drafted by draft_from_ttf.py from {ttf} at {size} pixels; do not edit,",
           f"; correct glyphs in faces/{name}.txt instead", ""]
    for code, ch, cell, base_cell, spare in zip(codes, chars, glyph_cells, base_cells, fallback):
        source = ttf
        if cell == missing:
            cell, source = spare, FALLBACK
        # A sign too wide for the cell is drawn smaller, from the same face.
        smaller = size
        while ink_width(cell) > columns and smaller > size - 4:
            smaller -= 1
            cell = render(TTF + source, smaller, [ch])[0]
        top = ink_top(cell)
        overflow = shift - top if top is not None else 0
        if overflow > 0:
            cell = squash(cell, overflow, ink_top(base_cell), BASELINE - 1)
        window = cell[shift:shift + rows]
        lost = [y for y, r in enumerate(cell) if "#" in r and not shift <= y < shift + rows]
        if lost:
            print(f"{name} {code:02x} {ch}: rows outside the cell cut", file=sys.stderr)
        xs = [x for r in window for x, v in enumerate(r) if v == "#"]
        left, right = (min(xs), max(xs)) if xs else (0, 0)
        if right - left + 1 > columns:
            print(f"{name} {code:02x} {ch}: {right - left + 1} columns wide", file=sys.stderr)
        out.append(f":{code:02x} {unicodedata.name(ch, '').lower()}")
        out += [r[left:right + 1] for r in window]
    path = os.path.join(HERE, "faces", "drafts", name + ".txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    for name in sys.argv[1:] or DRAFTS:
        draft(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())

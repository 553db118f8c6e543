#!/usr/bin/env python3
"""Builds the sign font files data/Char_*.asm from the glyph drawings in faces/.

    python3 tools/fontgen/fontgen.py            # writes data/Char_*.asm
    python3 tools/fontgen/fontgen.py --sheets DIR   # also one PNG sheet per face

Each face file (faces/<name>.txt) is plain text:

    face Char_7          ; the font file it makes
    rows 7               ; records per glyph
    columns 6            ; digits per record that the editor reads
    box 6 1              ; box-drawing cells: width, line thickness
    derive bold Char_7   ; optional: start from another face, emboldened
    include drafts/X.txt ; optional: glyphs drafted elsewhere; this file's win
    copy 61 7a 41        ; optional: codes 61..7a drawn as the glyphs from 41

    :41 A                ; a glyph: its code in hex, then a free comment
    .###.
    #...#
    ...                  ; exactly `rows` lines of '.' (unlit) and '#' (lit)

    :mark.acute          ; an accent mark, any number of rows
    ..#
    .#.
    :mark.acute.cap gap=0

Glyphs that a face does not draw are made in this order: the box-drawing and
shade characters by rule; the glyph of the same character at another code; an
accented letter from its base letter and the face's mark, the base squashed by
dropping repeated rows when the mark does not fit above it; the glyph of the
face it derives from (bold: every lit dot also lights the dot to its right;
its marks are emboldened too unless the face draws its own). Everything after ';' on a header line is a comment.
"""

import argparse
import os
import struct
import sys
import unicodedata
import zlib

import charset

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FACES = ["Char_5", "Char_7", "Char_7f", "Char_10f", "Char_15", "Char_15f", "Char_16", "Char_16f"]

COMBINING_MARKS = {
    "0301": "acute", "0300": "grave", "0302": "circumflex", "0303": "tilde",
    "0308": "diaeresis", "030A": "ring",
}


class FaceError(Exception):
    pass


class Face:
    def __init__(self, name):
        self.name = name
        self.rows = 0
        self.columns = 0
        self.box = None
        self.derive = None
        self.copies = []
        self.glyphs = {}   # code -> list of row strings
        self.named = {}    # "mark.acute", "i.dotless" -> rows
        self.mark_gap = {}  # mark name -> rows between mark and letter


def parse_face(path, face=None):
    current = None
    own = set()
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = f"{os.path.basename(path)}:{number}"
        line = raw.strip()
        if not line:
            continue
        if line.startswith(";"):
            continue
        if line.startswith(":"):
            head = line[1:].split(";")[0].split()
            key = head[0]
            current = []
            if key.startswith("mark.") or "." in key:
                face.named[key] = current
                for option in head[1:]:
                    if option.startswith("gap="):
                        face.mark_gap[key] = int(option[4:])
            else:
                code = int(key, 16)
                if code in own:
                    raise FaceError(f"{where}: glyph {key} drawn twice")
                own.add(code)
                face.glyphs[code] = current
            continue
        if set(line) <= {".", "#"} and current is not None:
            current.append(line)
            continue
        words = line.split(";")[0].split()
        if words[0] == "face":
            face = Face(words[1])
        elif words[0] == "rows":
            face.rows = int(words[1])
        elif words[0] == "columns":
            face.columns = int(words[1])
        elif words[0] == "box":
            face.box = (int(words[1]), int(words[2]))
        elif words[0] == "derive":
            face.derive = (words[1], words[2])
        elif words[0] == "include":
            # Drafted glyphs first; the glyphs of this file that follow win.
            parse_face(os.path.join(os.path.dirname(path), words[1]), face)
        elif words[0] == "copy":
            face.copies.append((int(words[1], 16), int(words[2], 16), int(words[3], 16)))
        else:
            raise FaceError(f"{where}: cannot read '{line}'")
    if face is None:
        raise FaceError(f"{path}: no face line")
    for code, rows in face.glyphs.items():
        if len(rows) != face.rows:
            raise FaceError(f"{face.name} glyph {code:02x}: {len(rows)} rows, expected {face.rows}")
    for name, rows in face.named.items():
        if not name.startswith("mark.") and len(rows) != face.rows:
            raise FaceError(f"{face.name} {name}: {len(rows)} rows, expected {face.rows}")
    return face


# Bitmaps are lists of equal-length strings of '.' and '#'.

def normalise(rows):
    width = max((len(r) for r in rows), default=0)
    return [r.ljust(width, ".") for r in rows]


def width_of(rows):
    return max((len(r) for r in rows), default=0)


def ink_columns(rows):
    cols = [c for r in rows for c, v in enumerate(r) if v == "#"]
    return (min(cols), max(cols)) if cols else None


def ink_rows(rows):
    lit = [i for i, r in enumerate(rows) if "#" in r]
    return (lit[0], lit[-1]) if lit else None


def embolden(rows):
    out = []
    for r in normalise(rows):
        r = r + "."
        out.append("".join("#" if r[i] == "#" or (i > 0 and r[i - 1] == "#") else "." for i in range(len(r))))
    return out


def squash(rows, count, top, bottom):
    """Drops `count` rows between top and bottom (inclusive), choosing rows that
    repeat a neighbour first, and lets everything above move down."""
    rows = list(rows)
    for _ in range(count):
        best = None
        for i in range(top + 1, bottom):
            same = rows[i] == rows[i - 1] or rows[i] == rows[i + 1]
            run = 1
            j = i
            while j > top and rows[j - 1] == rows[i]:
                run += 1
                j -= 1
            j = i
            while j < bottom and rows[j + 1] == rows[i]:
                run += 1
                j += 1
            diff = min(sum(a != b for a, b in zip(rows[i], rows[i - 1])),
                       sum(a != b for a, b in zip(rows[i], rows[i + 1])))
            middle = abs(i - (top + bottom) / 2)
            score = (0 if same else 1, -run if same else diff, middle)
            if best is None or score < best[0]:
                best = (score, i)
        if best is None:
            raise FaceError("nothing left to squash")
        del rows[best[1]]
        rows.insert(0, "." * len(rows[0]))
        top += 1
    return rows


def compose_above(face, base, mark, gap, capital, where):
    base = normalise(base)
    mark = normalise(mark)
    span = ink_rows(base)
    top, bottom = span
    need = len(mark) + gap
    if top < need:
        base = squash(base, need - top, top, bottom)
        top = need
    cols = ink_columns(base)
    left = cols[0] + (cols[1] - cols[0] + 1 - width_of(mark) + 1) // 2
    left = max(left, 0)
    width = max(width_of(base), left + width_of(mark))
    out = [r.ljust(width, ".") for r in base]
    for k, mrow in enumerate(mark):
        y = top - gap - len(mark) + k
        row = list(out[y])
        for x, v in enumerate(mrow):
            if v == "#":
                row[left + x] = "#"
        out[y] = "".join(row)
    return out


def decompose(ch):
    parts = unicodedata.decomposition(ch).split()
    if len(parts) != 2 or parts[1] not in COMBINING_MARKS:
        return None
    return chr(int(parts[0], 16)), COMBINING_MARKS[parts[1]]


def composed_glyph(face, code, built):
    ch = charset.character(code)
    parts = decompose(ch) if ch else None
    if parts is None:
        return None
    base_ch, mark = parts
    capital = base_ch.isupper()
    if base_ch == "i":
        base = face.named.get("i.dotless")
    else:
        base_code = charset.code_of(base_ch)
        base = built.get(base_code)
    name = f"mark.{mark}.cap" if capital and f"mark.{mark}.cap" in face.named else f"mark.{mark}"
    if base is None or name not in face.named:
        return None
    gap = face.mark_gap.get(name, 1)
    return compose_above(face, base, face.named[name], gap, capital, f"{face.name} {code:02x}")


def box_glyph(code, rows, width, t):
    grid = [["."] * width for _ in range(rows)]
    cx = (width - t) // 2
    cy = (rows - t) // 2

    def fill(x0, x1, y0, y1):
        for y in range(max(y0, 0), min(y1, rows)):
            for x in range(max(x0, 0), min(x1, width)):
                grid[y][x] = "#"

    full_v = (0, rows)
    v1, vl, vr = (cx, cx + t), (cx - t, cx), (cx + t, cx + 2 * t)
    h1, ht, hb = (cy, cy + t), (cy - t, cy), (cy + t, cy + 2 * t)

    def vert(cols, ys):
        fill(cols[0], cols[1], ys[0], ys[1])

    def horiz(ys, x0, x1):
        fill(x0, x1, ys[0], ys[1])

    if code == 0xB0 or code == 0xB1 or code == 0xB2:
        for y in range(rows):
            for x in range(width):
                light = (x + 2 * y) % 4 == 0
                lit = {0xB0: light, 0xB1: (x + y) % 2 == 0, 0xB2: not light}[code]
                grid[y][x] = "#" if lit else "."
    elif code == 0xB3:  # │
        vert(v1, full_v)
    elif code == 0xB4:  # ┤
        vert(v1, full_v); horiz(h1, 0, cx + t)
    elif code == 0xB5:  # ╡
        vert(v1, full_v); horiz(ht, 0, cx); horiz(hb, 0, cx)
    elif code == 0xB6:  # ╢
        vert(vl, full_v); vert(vr, full_v); horiz(h1, 0, cx - t)
    elif code == 0xB7:  # ╖
        horiz(h1, 0, cx + 2 * t); vert(vl, (cy, rows)); vert(vr, (cy, rows))
    elif code == 0xB8:  # ╕
        horiz(ht, 0, cx + t); horiz(hb, 0, cx); vert(v1, (cy - t, rows))
    elif code == 0xB9:  # ╣
        vert(vr, full_v); vert(vl, (0, cy)); vert(vl, (cy + t, rows))
        horiz(ht, 0, cx); horiz(hb, 0, cx)
    elif code == 0xBA:  # ║
        vert(vl, full_v); vert(vr, full_v)
    elif code == 0xBB:  # ╗
        horiz(ht, 0, cx + 2 * t); vert(vr, (cy - t, rows)); horiz(hb, 0, cx); vert(vl, (cy + t, rows))
    elif code == 0xBC:  # ╝
        horiz(hb, 0, cx + 2 * t); vert(vr, (0, cy + 2 * t)); horiz(ht, 0, cx); vert(vl, (0, cy))
    elif code == 0xBD:  # ╜
        horiz(h1, 0, cx + 2 * t); vert(vl, (0, cy + t)); vert(vr, (0, cy + t))
    elif code == 0xBE:  # ╛
        horiz(hb, 0, cx + t); vert(v1, (0, cy + 2 * t)); horiz(ht, 0, cx)
    elif code == 0xBF:  # ┐
        horiz(h1, 0, cx + t); vert(v1, (cy, rows))
    elif code == 0xC0:  # └
        vert(v1, (0, cy + t)); horiz(h1, cx, width)
    elif code == 0xC1:  # ┴
        vert(v1, (0, cy + t)); horiz(h1, 0, width)
    return ["".join(r) for r in grid]


def build_face(face, faces, cache):
    if face.name in cache:
        return cache[face.name]
    built = {}
    source = None
    if face.derive:
        kind, other = face.derive
        if kind != "bold":
            raise FaceError(f"{face.name}: unknown derivation {kind}")
        source = build_face(faces[other], faces, cache)
        for name, rows in faces[other].named.items():
            if name not in face.named:
                face.named[name] = embolden(rows)
                if name in faces[other].mark_gap:
                    face.mark_gap[name] = faces[other].mark_gap[name]
    for code in range(charset.FIRST_CODE, charset.LAST_CODE + 1):
        if code in charset.BLANK_CODES:
            continue
        if code in face.glyphs:
            built[code] = normalise(face.glyphs[code])
    for first, last, target in face.copies:
        for code in range(first, last + 1):
            if code not in built and target + code - first in built:
                built[code] = built[target + code - first]
    for code in range(charset.FIRST_CODE, charset.LAST_CODE + 1):
        if code in built or code in charset.BLANK_CODES:
            continue
        same = charset.code_of(charset.character(code))
        if face.box and (code in charset.SHADE_CODES or code in charset.BOX_CODES):
            built[code] = box_glyph(code, face.rows, face.box[0], face.box[1])
        elif same in built:
            built[code] = built[same]
        elif (glyph := composed_glyph(face, code, built)) is not None:
            built[code] = glyph
        elif source is not None and code in source:
            built[code] = embolden(source[code])
    for code, rows in built.items():
        if width_of(rows) > face.columns:
            raise FaceError(f"{face.name} glyph {code:02x} is {width_of(rows)} columns wide, "
                            f"the face has {face.columns}")
    cache[face.name] = built
    return built


# The font file: one record per glyph row, from code 32 up. Glyphs are written
# up to the last code the face draws; missing glyphs in between are blank.

def record_digits(face):
    return 8 if face.columns <= 8 else 16


def describe(code):
    ch = charset.character(code)
    if ch is None:
        return "reserved"
    if 0x21 <= code <= 0x7E:
        return ch
    return ""


# The editor reads no more than this many bytes of a font file, so the
# records are written as tightly as stays readable: one a line, no labels.
FILE_LIMIT = 80000


def write_asm(face, built, path):
    digits = record_digits(face)
    tag = "DB" if digits == 8 else "DW"
    last = max(built)
    out = [
        f"; {face.name}.asm: {face.rows}-row sign font, {face.columns} columns used",
        "; made by tools/fontgen/fontgen.py from tools/fontgen/faces; edit the faces",
        "; one record per glyph row, top row first, leftmost column first",
    ]
    for code in range(charset.FIRST_CODE, last + 1):
        rows = built.get(code, ["."] * face.rows)
        out.append(f"; {code} {describe(code)}".rstrip())
        for r in rows:
            bits = "".join("1" if v == "#" else "0" for v in r).ljust(digits, "0")
            out.append(f"{tag} {bits}B")
    text = "\n".join(out) + "\n"
    if len(text) > FILE_LIMIT:
        raise FaceError(f"{face.name}.asm would be {len(text)} bytes; the editor reads {FILE_LIMIT}")
    with open(path, "w", encoding="ascii", newline="") as f:
        f.write(text)
    return text


def read_asm(text, columns, rows):
    """The records as the editor reads them, for a check of the written file."""
    text = text.replace("\r\n", "\n")
    text = "".join(c for c in text if c not in " \t")
    records = []
    i = 0
    while i < len(text):
        if text.startswith("DB", i) and i + 10 < len(text) and text[i + 10] == "B":
            records.append(text[i + 2:i + 10])
            i += 11
        elif text.startswith("DW", i) and i + 18 < len(text) and text[i + 18] == "B":
            records.append(text[i + 2:i + 18])
            i += 19
        else:
            i += 1
    glyphs = {}
    for n in range(len(records) // rows):
        code = charset.FIRST_CODE + n
        glyphs[code] = ["".join("#" if d == "1" else "." for d in rec[:columns]) for rec in records[n * rows:(n + 1) * rows]]
    return glyphs


def check_written(face, built, text):
    back = read_asm(text, face.columns, face.rows)
    for code, rows in built.items():
        want = [r.ljust(face.columns, ".") for r in rows]
        if back.get(code) != want:
            raise FaceError(f"{face.name}: glyph {code:02x} does not read back as drawn")


# PNG sheets: 16 glyphs a line, code 0x20 at the top left; every dot of a
# cell drawn dim so that the cell's size shows, lit dots bright.

def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_sheet(face, built, path, dot=4, pitch=5):
    cell_w = face.columns + 2
    cell_h = face.rows + 2
    cols, lines = 16, 14
    width = cols * cell_w * pitch
    height = lines * cell_h * pitch
    pixels = bytearray(width * height * 3)
    for code in range(charset.FIRST_CODE, charset.LAST_CODE + 1):
        n = code - charset.FIRST_CODE
        ox = (n % cols) * cell_w * pitch + pitch
        oy = (n // cols) * cell_h * pitch + pitch
        rows = built.get(code)
        for y in range(face.rows):
            for x in range(face.columns):
                lit = rows is not None and x < len(rows[y]) and rows[y][x] == "#"
                colour = (255, 170, 0) if lit else ((40, 40, 40) if rows is not None else (60, 0, 0))
                for dy in range(dot):
                    for dx in range(dot):
                        p = ((oy + y * pitch + dy) * width + ox + x * pitch + dx) * 3
                        pixels[p:p + 3] = bytes(colour)
    write_png(path, width, height, pixels)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheets", metavar="DIR", help="also write one PNG sheet per face")
    parser.add_argument("--out", default=os.path.join(ROOT, "data"), help="folder of the font files")
    parser.add_argument("names", nargs="*", default=FACES, help="faces to build (default: all)")
    args = parser.parse_args()
    faces = {name: parse_face(os.path.join(HERE, "faces", name + ".txt"))
             for name in FACES if os.path.exists(os.path.join(HERE, "faces", name + ".txt"))}
    cache = {}
    for name in args.names:
        face = faces[name]
        built = build_face(face, faces, cache)
        text = write_asm(face, built, os.path.join(args.out, name + ".asm"))
        check_written(face, built, text)
        if args.sheets:
            os.makedirs(args.sheets, exist_ok=True)
            write_sheet(face, built, os.path.join(args.sheets, name + ".png"))
        print(f"{name}.asm: {len(built)} glyphs")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except FaceError as error:
        print(f"fontgen: {error}", file=sys.stderr)
        sys.exit(1)

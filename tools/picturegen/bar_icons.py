"""The icons of the message bar and the attribute toolbar.

Each icon is drawn once, as flat shapes on a 16 x 16 grid, and rendered at
two sizes: icon_<n>.png at 16 x 16 pixels for a screen at 100 % and
icon_<n>@2x.png at 32 x 32 for one at 200 %; 16 pixels is what the
buttons of both bars (24 and 20 pixels high) show without shrinking the
picture. Straight edges lie on whole grid units, so they fall on pixel
edges at both sizes and stay sharp; round and slanted edges are smoothed by
sampling each pixel on a 4 x 4 grid. Outside the shapes the icons are
transparent, so they sit on any button.
"""
GRID = 16
SAMPLES = 4  # per pixel and axis

INK = (38, 44, 58)
STEEL = (108, 118, 134)
PAPER = (255, 255, 255)
PAPER_EDGE = (92, 100, 116)
TEXT_LINE = (150, 158, 170)
BLUE = (34, 96, 186)
GREEN = (40, 170, 60)
GREEN_DARK = (18, 104, 36)
RED = (222, 46, 38)
RED_DARK = (140, 22, 18)
AMBER = (250, 170, 20)
AMBER_DARK = (176, 100, 0)
YELLOW = (255, 214, 40)
BOARD = (28, 28, 30)
UNLIT = (78, 78, 84)
WOOD = (178, 122, 62)
WOOD_DARK = (120, 78, 34)
HIGHLIGHT = (255, 255, 255, 150)
CLEAR = (0, 0, 0, 0)  # cuts through what lies below


# Shapes are tests of a point (x, y) on the grid.

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(*rings):
    """The inside of one or more closed rings of points, by the even-odd
    rule: a ring inside another cuts a hole."""
    edges = [(ring[i], ring[(i + 1) % len(ring)]) for ring in rings for i in range(len(ring))]

    def inside(x, y):
        crossings = 0
        for (xa, ya), (xb, yb) in edges:
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                crossings += 1
        return crossings % 2 == 1
    return inside


def stroke(xa, ya, xb, yb, width):
    """A line of that width with round ends."""
    dx, dy = xb - xa, yb - ya
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / length2))
        return (x - xa - t * dx) ** 2 + (y - ya - t * dy) ** 2 <= width * width / 4
    return inside


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def mirrored(points):
    return [(GRID - x, y) for x, y in points]


def inset(points, d):
    """The ring of points moved d units inwards, each edge kept parallel."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1]
               for i in range(n))
    if area < 0:
        d = -d

    def shifted(a, b):
        (xa, ya), (xb, yb) = a, b
        length = ((xb - xa) ** 2 + (yb - ya) ** 2) ** 0.5
        nx, ny = -(yb - ya) / length * d, (xb - xa) / length * d
        return (xa + nx, ya + ny), (xb - xa, yb - ya)

    edges = [shifted(points[i], points[(i + 1) % n]) for i in range(n)]
    ring = []
    for i in range(n):
        (p, u), (q, v) = edges[i - 1], edges[i]
        t = ((q[0] - p[0]) * v[1] - (q[1] - p[1]) * v[0]) / (u[0] * v[1] - u[1] * v[0])
        ring.append((p[0] + t * u[0], p[1] + t * u[1]))
    return ring


class Icon:
    """Shapes painted in order, each in one colour over those before."""

    def __init__(self):
        self.layers = []

    def paint(self, shape, colour):
        self.layers.append((shape, colour if len(colour) == 4 else colour + (255,)))
        return self

    def colour_at(self, x, y):
        """The colour at a point, each channel multiplied by its alpha."""
        r = g = b = a = 0.0
        for shape, (sr, sg, sb, sa) in self.layers:
            if not shape(x, y):
                continue
            if sa == 0:  # CLEAR
                r = g = b = a = 0.0
                continue
            k = sa / 255
            r, g, b, a = sr * k + r * (1 - k), sg * k + g * (1 - k), sb * k + b * (1 - k), \
                sa + a * (1 - k)
        return r, g, b, a

    def pixel(self, px, py, scale):
        points = [((px + (i + 0.5) / SAMPLES) / scale, (py + (j + 0.5) / SAMPLES) / scale)
                  for j in range(SAMPLES) for i in range(SAMPLES)]
        r, g, b, a = (sum(channel) for channel in zip(*(self.colour_at(x, y) for x, y in points)))
        if a < 0.5 * len(points):
            return (0, 0, 0, 0)
        return tuple(min(255, round(c * 255 / a)) for c in (r, g, b)) + (round(a / len(points)),)

    def render(self, scale):
        size = GRID * scale
        return [[self.pixel(px, py, scale) for px in range(size)] for py in range(size)]


# The message bar.

def light(colour, rim):
    return (Icon().paint(circle(8, 8, 6.5), rim).paint(circle(8, 8, 5.3), colour)
            .paint(circle(6.2, 6.2, 1.7), HIGHLIGHT))


PREVIOUS = [(11, 3), (11, 13), (4, 8)]
FIRST = [(13, 3), (13, 13), (6, 8)]


def first():
    return Icon().paint(rect(3, 3, 5, 13), BLUE).paint(polygon(FIRST), BLUE)


def previous():
    return Icon().paint(polygon(PREVIOUS), BLUE)


def next_():
    return Icon().paint(polygon(mirrored(PREVIOUS)), BLUE)


def last():
    return Icon().paint(rect(11, 3, 13, 13), BLUE).paint(polygon(mirrored(FIRST)), BLUE)


def sheet(icon, x0, y0, x1, y1, fold=3):
    """A sheet of paper with its top right corner folded over."""
    icon.paint(polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]), PAPER_EDGE)
    icon.paint(polygon([(x0 + 1, y0 + 1), (x1 - fold - 0.4, y0 + 1), (x1 - 1, y0 + fold + 0.4),
                        (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)]), PAPER)
    icon.paint(polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]), PAPER_EDGE)
    return icon


def new_message():
    icon = sheet(Icon(), 2, 1, 12, 15)
    for y in (6, 9):
        icon.paint(rect(4, y, 9, y + 1), TEXT_LINE)
    return (icon.paint(circle(11.5, 11.5, 4.5), GREEN_DARK).paint(circle(11.5, 11.5, 3.6), GREEN)
            .paint(rect(11, 9, 12, 14), PAPER).paint(rect(9, 11, 14, 12), PAPER))


def eye(inset):
    # Two circles through (1, 8) and (15, 8) that meet 4 units above and
    # below the middle make the outline of an eye.
    d, r = 4.125, 8.125 - inset
    return both(circle(8, 8 + d, r), circle(8, 8 - d, r))


def preview():
    return (Icon().paint(eye(0), INK).paint(eye(1.1), PAPER).paint(circle(8, 8, 3.2), BLUE)
            .paint(circle(8, 8, 1.5), INK).paint(circle(6.9, 6.9, 0.8), PAPER))


def sign_board(icon, x0, y0, x1, y1, rows):
    """A sign's board with rows of LED dots, one colour a row, two units
    apart from x0 + 1 and y0 + 1."""
    icon.paint(rect(x0, y0, x1, y1), BOARD)
    for i, colour in enumerate(rows):
        y = y0 + 1 + 2 * i
        for x in range(x0 + 1, x1 - 1, 2):
            icon.paint(rect(x, y, x + 1, y + 1), colour)
    return icon


def send_all():
    """An arrow into a sign."""
    icon = sign_board(Icon(), 7, 2, 16, 11, [RED, AMBER, GREEN, AMBER])
    icon.paint(rect(9, 11, 10, 15), STEEL).paint(rect(13, 11, 14, 15), STEEL)
    return icon.paint(rect(0, 6, 3, 9), GREEN).paint(polygon([(2, 3), (7, 7.5), (2, 12)]), GREEN)


# The attribute toolbar.

def cut():
    icon = Icon()
    icon.paint(stroke(5.4, 10.2, 11.2, 1.2, 1.7), STEEL).paint(stroke(10.6, 10.2, 4.8, 1.2, 1.7), INK)
    icon.paint(circle(8, 6.4, 0.8), PAPER)
    for cx in (4.5, 11.5):
        icon.paint(circle(cx, 12.3, 3), RED).paint(circle(cx, 12.3, 1.6), CLEAR)
    return icon


def copy():
    icon = Icon()
    for x0, y0 in ((1, 1), (5, 5)):
        icon.paint(rect(x0, y0, x0 + 10, y0 + 10), PAPER_EDGE)
        icon.paint(rect(x0 + 1, y0 + 1, x0 + 9, y0 + 9), PAPER)
    for y in (8, 10, 12):
        icon.paint(rect(7, y, 13, y + 1), TEXT_LINE)
    return icon


def paste():
    icon = Icon().paint(rect(2, 2, 14, 16), WOOD_DARK).paint(rect(3, 3, 13, 15), WOOD)
    icon.paint(rect(5, 1, 11, 4), INK).paint(rect(7, 0, 9, 2), INK)
    icon.paint(rect(5, 6, 14, 16), PAPER_EDGE).paint(rect(6, 7, 13, 15), PAPER)
    for y in (9, 11, 13):
        icon.paint(rect(7, y, 12, y + 1), TEXT_LINE)
    return icon


def header(present):
    """A sign of two parts: the header is its top line, lit when there is
    one, above the message's lines."""
    return sign_board(Icon(), 1, 2, 15, 14,
                      [GREEN if present else UNLIT, BOARD, AMBER, AMBER, AMBER])


def animation():
    icon = Icon().paint(circle(7, 9, 6.5), INK).paint(circle(7, 9, 5.3), PAPER)
    icon.paint(stroke(7, 9, 7, 5, 1.4), INK).paint(stroke(7, 9, 10, 10, 1.4), INK)
    star = [(13, 0), (14, 2), (16, 3), (14, 4), (13, 6), (12, 4), (10, 3), (12, 2)]
    return icon.paint(polygon(star), AMBER).paint(circle(13, 3, 0.7), YELLOW)


def align(lefts):
    icon = Icon()
    for y, (x0, x1) in zip((2, 5, 8, 11), lefts):
        icon.paint(rect(x0, y, x1, y + 2), INK)
    return icon


LONG, SHORT_LEFT, SHORT_CENTRE, SHORT_RIGHT = (1, 15), (1, 11), (3, 13), (5, 15)


def letter_a(x0, y0, height, colour, icon):
    """A bold capital A, `height` units tall, its left foot at (x0, y0 + height)."""
    s = height / 14
    outer = [(0, 14), (5, 0), (9, 0), (14, 14), (10.5, 14), (9.6, 11), (4.4, 11), (3.5, 14)]
    counter = [(5.3, 8), (8.7, 8), (7, 3)]

    def place(points):
        return [(x0 + x * s, y0 + y * s) for x, y in points]
    return icon.paint(polygon(place(outer), place(counter)), colour)


def text_style():
    icon = letter_a(0, 1, 14, INK, Icon())
    return letter_a(9, 8, 7, BLUE, icon)


def text_colour():
    icon = Icon()
    for (cx, cy), colour in (((5.5, 5.5), RED), ((10.5, 5.5), GREEN), ((8, 10.5), AMBER)):
        icon.paint(circle(cx, cy, 5), INK).paint(circle(cx, cy, 4), colour)
    return icon


BOLT = [(9, 0), (2, 9), (7, 9), (5, 16), (14, 6), (9, 6), (12, 0)]


def flash(on):
    icon = Icon()
    if on:
        for ray in ((0.5, 2.5, 2.5, 4.5), (0, 12.5, 2.5, 12), (15.5, 10, 13.5, 11.5), (15.5, 2, 13.5, 3.5)):
            icon.paint(stroke(*ray, 1.4), AMBER_DARK)
    icon.paint(polygon(BOLT), AMBER_DARK if on else PAPER_EDGE)
    return icon.paint(polygon(inset(BOLT, 1.1)), YELLOW if on else (206, 210, 216))


# Icon resource number and drawing.
ICONS = {
    135: lambda: light(GREEN, GREEN_DARK),
    196: lambda: light(RED, RED_DARK),
    137: first,
    138: previous,
    139: next_,
    140: last,
    194: new_message,
    145: preview,
    175: send_all,
    142: cut,
    143: copy,
    144: paste,
    146: lambda: header(False),
    195: lambda: header(True),
    150: animation,
    151: lambda: align((LONG, SHORT_LEFT, LONG, SHORT_LEFT)),
    152: lambda: align((LONG, SHORT_CENTRE, LONG, SHORT_CENTRE)),
    153: lambda: align((LONG, SHORT_RIGHT, LONG, SHORT_RIGHT)),
    174: text_style,
    156: text_colour,
    157: lambda: flash(False),
    197: lambda: flash(True),
}


def icon_files():
    """(file name, pixels) of every icon at both sizes."""
    for number, draw in ICONS.items():
        icon = draw()
        yield f'icon_{number}.png', icon.render(1)
        yield f'icon_{number}@2x.png', icon.render(2)

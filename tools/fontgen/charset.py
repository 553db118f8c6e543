"""Which character each sign code stands for.

The sign's extended characters 0x80 to 0xC1 are laid out like IBM code page
437 from 0x80; 0x20 to 0x7E and 0xC2 to 0xFF are the Windows-1252 characters
of the same codes. Codes 252 and 253 and the animation placeholder 254 have
fixed wide advances in every font and stay blank.
"""

FIRST_CODE = 32
LAST_CODE = 255
BLANK_CODES = {252, 253, 254}

# Codes 0x80..0xC1 in code page 437 order.
_CP437_EXTENDED = (
    "ÇüéâäàåçêëèïîìÄÅ"
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴"
)

# The box-drawing and shade characters, drawn by rule rather than by hand.
SHADE_CODES = range(0xB0, 0xB3)
BOX_CODES = range(0xB3, 0xC2)


def character(code):
    """The character that a sign code draws, or None for a blank code."""
    if code in BLANK_CODES or code < FIRST_CODE or code > LAST_CODE:
        return None
    if code == 0x7F:
        return "⌂"
    if 0x80 <= code <= 0xC1:
        return _CP437_EXTENDED[code - 0x80]
    return bytes([code]).decode("cp1252")


def code_of(ch):
    """The sign code that draws character ch, or None."""
    for code in range(FIRST_CODE, LAST_CODE + 1):
        if character(code) == ch:
            return code
    return None

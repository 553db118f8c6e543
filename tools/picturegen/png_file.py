"""Writes pictures as PNG files: rows of (r, g, b) or (r, g, b, a) pixels,
8 bits a channel, the same bytes on every run."""
import struct
import zlib


def write_png(path, pixels):
    """Writes rows of RGB pixels, or of RGBA pixels when the first pixel has
    four channels."""
    height, width = len(pixels), len(pixels[0])
    channels = len(pixels[0][0])
    raw = b''.join(b'\x00' + bytes(v for p in line for v in p) for line in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    colour_type = 6 if channels == 4 else 2
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))

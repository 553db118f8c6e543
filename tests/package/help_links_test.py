#!/usr/bin/env python3
"""Checks that every link and picture of a help document resolves: each
relative href or src names a file beside it, each #fragment an id or name in
the document it points into, and each picture is a PNG whose size matches
the width and height the page gives it.

    help_links_test.py HELP.html
"""
import html.parser
import os
import struct
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.anchors = set()
        self.links = []  # (tag, attribute, value, attributes)

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        for key in ('id', 'name'):
            if key in attributes and (key == 'id' or tag == 'a'):
                self.anchors.add(attributes[key])
        for key in ('href', 'src'):
            if key in attributes:
                self.links.append((tag, key, attributes[key], attributes))


def read_page(path):
    page = Page()
    with open(path, encoding='utf-8') as f:
        page.feed(f.read())
    return page


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n':
        return None
    return struct.unpack('>II', head[16:24])


def problems_of(path):
    page = read_page(path)
    folder = os.path.dirname(os.path.abspath(path))
    problems = []
    for tag, key, value, attributes in page.links:
        url = urllib.parse.urlsplit(value)
        if url.scheme in ('http', 'https', 'mailto'):
            continue  # outside the document; not checked without a network
        if url.scheme:
            problems.append('%s %s="%s": unknown scheme' % (tag, key, value))
            continue
        target = os.path.normpath(os.path.join(folder, urllib.parse.unquote(url.path))) \
            if url.path else os.path.abspath(path)
        if not os.path.isfile(target):
            problems.append('%s %s="%s": no file %s' % (tag, key, value, target))
            continue
        if url.fragment:
            anchors = page.anchors if target == os.path.abspath(path) else \
                read_page(target).anchors if target.endswith('.html') else set()
            if url.fragment not in anchors:
                problems.append('%s %s="%s": no anchor "%s"' % (tag, key, value, url.fragment))
        if tag == 'img':
            size = png_size(target)
            if size is None:
                problems.append('img src="%s": not a PNG file' % value)
            elif 'width' in attributes and 'height' in attributes and \
                    (int(attributes['width']), int(attributes['height'])) != size:
                problems.append('img src="%s": the page says %sx%s, the picture is %dx%d'
                                % (value, attributes['width'], attributes['height'], *size))
            if not attributes.get('alt'):
                problems.append('img src="%s": no alt text' % value)
    if not page.links:
        problems.append('no links or pictures at all')
    return problems


def main():
    problems = problems_of(sys.argv[1])
    for problem in problems:
        print('%s: %s' % (sys.argv[1], problem), file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""The editor on a real desktop: Xvfb with the openbox window manager, the
user's pointer and keys as real X events, and what the screen shows read
from the X server's framebuffer. Against virtualsign on a pseudo-terminal.

    desktop_test.py BIN_DIR DATA_DIR [unittest arguments]

Where no X server or window manager can start, every case is skipped with a
line that says why (exit status 0 from unittest's skips).
"""
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_desktop import NoDesktop, XDesktop  # noqa: E402

BIN = DATA = None
TITLE = 'Messaging Software'

# The message bar stands 110 pixels above the bottom of the main window's
# client area, 10 from its left; Send All is its last button.
BAR_LEFT, BAR_ABOVE_BOTTOM = 10, 110
SEND_ALL = (325, 0, 400, 20)
TIP_WHITE = (255, 255, 255)


class SignFolder:
    """A working folder with the shipped data, message 0 as given and a
    virtual sign on COM1."""

    def __init__(self, message=None, window=None):
        self.path = tempfile.mkdtemp(prefix='orvex-desktop-folder-')
        for name in os.listdir(DATA):
            if name != 'samples.json' and os.path.isfile(os.path.join(DATA, name)):
                shutil.copy(os.path.join(DATA, name), self.path)
        link = os.path.join(self.path, 'sign')
        self.sign = subprocess.Popen(
            [os.path.join(BIN, 'virtualsign'), '--signature', '2416', '--link', link],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(link):
                break
            time.sleep(0.05)
        ini = self.read_ini()
        ini = ini.replace('COM1=/dev/ttyS0', 'COM1=' + link)
        if window is not None:
            for key, value in zip(('WindowX', 'WindowY', 'WindowDX', 'WindowDY'), window):
                ini = re.sub(r'%s=[^\r\n]*' % key, '%s=%d' % (key, value), ini)
        with open(self.ini_path(), 'w', newline='') as f:
            f.write(ini)
        if message is not None:
            subprocess.run([os.path.join(BIN, 'signtool'), '--folder', self.path, 'set', '1',
                            message], check=True, capture_output=True)

    def ini_path(self):
        return os.path.join(self.path, 'Editor.ini')

    def read_ini(self):
        with open(self.ini_path(), newline='') as f:
            return f.read()

    def saved_window(self):
        ini = self.read_ini()
        return tuple(int(re.search(r'%s=(-?\d+)' % key, ini).group(1))
                     for key in ('WindowX', 'WindowY', 'WindowDX', 'WindowDY'))

    def close(self):
        self.sign.terminate()
        self.sign.wait()
        shutil.rmtree(self.path, ignore_errors=True)


class DesktopCase(unittest.TestCase):
    SCREEN = (1280, 900)

    def setUp(self):
        try:
            self.x = XDesktop(*self.SCREEN).__enter__()
        except NoDesktop as reason:
            self.skipTest('no X desktop: %s' % reason)
        self.addCleanup(self.x.__exit__, None, None, None)

    def folder(self, **kwargs):
        f = SignFolder(**kwargs)
        self.addCleanup(f.close)
        return f

    def start_editor(self, folder, env=None):
        self.editor = self.x.run([os.path.join(BIN, 'editor')], cwd=folder.path, env=env)
        return self.x.wait_for_window(TITLE)

    def send_all_centre(self, window):
        left, top, right, bottom = SEND_ALL
        bar_top = window.client_top + window.height - BAR_ABOVE_BOTTOM
        x = window.client_left + BAR_LEFT + (left + right) // 2
        return x, bar_top + (top + bottom) // 2, bar_top + bottom


class TipTest(DesktopCase):
    def test_tip_under_send_all_right_after_start_up(self):
        window = self.start_editor(self.folder())
        x, y, bottom = self.send_all_centre(window)
        self.x.point_at(x, y)
        # Send All's tip stands below it, its left edge at the middle of the
        # button's tip rectangle (which reaches 3 pixels further left).
        left = window.client_left + BAR_LEFT + SEND_ALL[0]
        right = window.client_left + BAR_LEFT + SEND_ALL[2]
        where = ((left - 3 + right) // 2, bottom)
        tips = []

        def placed(ident):
            w = self.x.window(ident)
            return w is not None and (w.client_left, w.client_top) == where

        shown = self.x._wait(
            lambda: tips.extend(filter(placed, self.x.windows_titled('editor'))) or tips, 4)
        self.assertTrue(shown, 'no tip at %s below Send All within 4 s' % (where,))
        tip = self.x.window(tips[0])
        self.x._wait(lambda: TIP_WHITE in self.x.screen().colours(
            tip.client_left, tip.client_top, tip.client_left + tip.width,
            tip.client_top + tip.height), 1)
        face = self.x.screen().colours(tip.client_left, tip.client_top,
                                       tip.client_left + tip.width, tip.client_top + tip.height)
        self.assertIn(TIP_WHITE, face)
        self.assertIn((0, 0, 0), face)


class BoxTest(DesktopCase):
    def test_every_box_of_a_send_paints_within_half_a_second_while_the_cores_are_busy(self):
        # Longer than the sign takes: the send shows "Error # 5" boxes and
        # then its notice.
        folder = self.folder(message='ABCDEFGHIJ' * 149 + 'ABC')
        window = self.start_editor(folder)
        x, y, _ = self.send_all_centre(window)
        self.x.point_at(x, y)
        load = [multiprocessing.Process(target=_spin, daemon=True)
                for _ in range(os.cpu_count() or 2)]
        for p in load:
            p.start()
        try:
            self.x.click()
            seen = self._answer_boxes(expected=3)
        finally:
            for p in load:
                p.terminate()
        self.assertEqual(['Error # 5', 'Error # 5', 'editor'], seen)

    def _answer_boxes(self, expected):
        seen = []
        for _ in range(expected):
            box = self._next_box(30)
            mapped = time.monotonic()
            # The box's face: its window colour and the dark letters of its
            # text, both within half a second of its mapping.
            painted = self.x._wait(lambda: len(self.x.screen().colours(
                box.client_left, box.client_top, box.client_left + box.width,
                box.client_top + box.height, step=2)) > 8, 0.5, step=0.02)
            self.assertTrue(painted, 'box "%s" unpainted %.1f s after it was mapped'
                            % (self.x.title(box.ident), time.monotonic() - mapped))
            seen.append(self.x.title(box.ident))
            self.x.key('Return', window=box.ident)
            self.x._wait(lambda: box.ident not in self._boxes(), 10)
        return seen

    def _boxes(self):
        # A box is as high as a line of text and its button; the tip window
        # (also "editor") is lower.
        def box(ident):
            w = self.x.window(ident)
            return w is not None and w.height > 40

        return [w for title in ('Error # 5', 'editor') for w in self.x.windows_titled(title)
                if box(w)]

    def _next_box(self, seconds):
        found = []
        if not self.x._wait(lambda: found.extend(self._boxes()) or found, seconds, step=0.02):
            raise AssertionError('no box within %d s' % seconds)
        return self.x.window(found[0])

def _spin():
    while True:
        pass


class GeometryTest(DesktopCase):
    def test_the_saved_rectangle_is_the_frame_the_desktop_reports(self):
        folder = self.folder(window=(100, 40, 760, 520))
        window = self.x.settled_window(self.start_editor(folder).ident)
        left, top, right, bottom = window.outer()
        self.x.key('alt+F4', window=window.ident)
        self.assertEqual(0, self.editor.wait(20))
        self.assertEqual((left, top, right - left, bottom - top), folder.saved_window())
        # A window that fits keeps the rectangle it was given.
        self.assertEqual((100, 40, 760, 520), folder.saved_window())


class ScaledGeometryTest(DesktopCase):
    SCREEN = (1600, 1000)

    def test_the_window_stays_inside_the_screen_at_200_percent(self):
        window = self.start_editor(self.folder(window=(100, 40, 760, 520)),
                                   env={'QT_SCALE_FACTOR': '2'})
        left, top, right, bottom = self.x.settled_window(window.ident).outer()
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(right, self.SCREEN[0])
        self.assertLessEqual(bottom, self.SCREEN[1])


if __name__ == '__main__':
    BIN, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)

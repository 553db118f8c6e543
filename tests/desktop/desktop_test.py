#!/usr/bin/env python3
"""The editor on a real desktop: Xvfb with the openbox window manager, the
user's pointer and keys as real X events, and what the screen shows read
from the X server's framebuffer. Against virtualsign on a pseudo-terminal.

    desktop_test.py BIN_DIR DATA_DIR [unittest arguments]

Where no X server or window manager can start, every case is skipped with a
line that says why (exit status 0 from unittest's skips).
"""
import collections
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
# client area, 10 from its left; Next, Preview and Send All on it.
BAR_LEFT, BAR_ABOVE_BOTTOM = 10, 110
NEXT = (160, 0, 185, 20)
PREVIEW = (260, 0, 320, 20)
SEND_ALL = (325, 0, 400, 20)
TIP_WHITE = (255, 255, 255)
# Setup's Next on its first page and Detect on its second, in their clients.
SETUP_NEXT = (442, 166)
SETUP_DETECT = (342, 58)


def face_painted(face, before, background=None):
    """Whether a window's face, as the screen shows it, is the window's own:
    mostly its background (`background`, else a light dialog colour), dark
    text on it, and more than the pointer changed from what the screen
    showed there before the window came. A window that has not painted shows
    what lies under it."""
    if not face:
        return False
    colour, count = collections.Counter(face).most_common(1)[0]
    ground = colour == background if background is not None else min(colour) >= 200
    text = any(max(p) < 100 for p in face)
    changed = sum(a != b for a, b in zip(face, before))
    return ground and 2 * count >= len(face) and text and 50 * changed >= len(face)


class SignFolder:
    """A working folder with the shipped data, the messages given (the first
    one as `message`) and a virtual sign on COM1, or the device `port`."""

    def __init__(self, message=None, window=None, messages=(), port=None):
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
        ini = ini.replace('COM1=/dev/ttyS0', 'COM1=' + (port or link))
        if window is not None:
            for key, value in zip(('WindowX', 'WindowY', 'WindowDX', 'WindowDY'), window):
                ini = re.sub(r'%s=[^\r\n]*' % key, '%s=%d' % (key, value), ini)
        with open(self.ini_path(), 'w', newline='') as f:
            f.write(ini)
        for number, text in enumerate(([message] if message is not None else []) + list(messages)):
            subprocess.run([os.path.join(BIN, 'signtool'), '--folder', self.path, 'set',
                            str(number + 1), text], check=True, capture_output=True)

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

    def bar_button_centre(self, window, button):
        """The centre of a message bar button on the screen, and the bottom
        of the bar."""
        left, top, right, bottom = button
        bar_top = window.client_top + window.height - BAR_ABOVE_BOTTOM
        x = window.client_left + BAR_LEFT + (left + right) // 2
        return x, bar_top + (top + bottom) // 2, bar_top + bottom

    @staticmethod
    def face(window, screen):
        return screen.pixels(window.client_left, window.client_top,
                             window.client_left + window.width,
                             window.client_top + window.height, step=2)

    def assert_paints_at_once(self, window, before, background=None):
        """The window, just seen mapped, shows its own face within half a
        second; `before` is the screen from before it came."""
        mapped = time.monotonic()
        painted = self.x._wait(lambda: face_painted(
            self.face(window, self.x.screen()), self.face(window, before), background),
            0.5, step=0.02)
        self.assertTrue(painted, '"%s" unpainted %.1f s after it was mapped'
                        % (self.x.title(window.ident), time.monotonic() - mapped))

    def next_window(self, seconds, what, accept):
        """The first shown window for which accept(ident, window) holds."""
        found = []

        def look():
            for ident in self.x.windows_named(''):
                w = self.x.window(ident)
                if w is not None and accept(ident, w):
                    found.append(w)
                    return True
            return False

        if not self.x._wait(look, seconds, step=0.02):
            shown = sorted({self.x.title(ident) for ident in self.x.windows_named('')} - {''})
            raise AssertionError('no %s within %d s; shown: %s' % (what, seconds, shown))
        return found[0]

    def next_box(self, seconds, titles):
        # A box is as high as a line of text and its button; the tip window
        # (also "editor") is lower.
        return self.next_window(seconds, 'box titled %s' % ' or '.join(titles),
                                lambda ident, w: w.height > 40 and self.x.title(ident) in titles)

    def tip_below_bar(self, window, what):
        _, _, bottom = self.bar_button_centre(window, SEND_ALL)
        return self.next_window(5, what, lambda ident, w: (
            w.client_top == bottom and w.height <= 40 and self.x.title(ident) == 'editor'))

    def point_at_bar_button(self, window, button):
        """Points at a message bar button and waits for its tip below the
        bar: the pointer is then on the button and the editor's loop runs,
        so the click that follows is the user's click on it. Gives the tip."""
        x, y, _ = self.bar_button_centre(window, button)
        self.x.point_at(x, y)
        return self.tip_below_bar(window, 'tip of the button at %d, %d' % (x, y))

    def answer(self, box):
        self.x.key('Return', window=box.ident)
        self.x._wait(lambda: box.ident not in self.x.windows_named(''), 10)


class TipTest(DesktopCase):
    def test_tip_under_send_all_right_after_start_up(self):
        window = self.start_editor(self.folder())
        x, y, bottom = self.bar_button_centre(window, SEND_ALL)
        before = self.x.screen()
        self.x.point_at(x, y)
        # Send All's tip stands below it, its left edge at the middle of the
        # button's tip rectangle (which reaches 3 pixels further left).
        left = window.client_left + BAR_LEFT + SEND_ALL[0]
        right = window.client_left + BAR_LEFT + SEND_ALL[2]
        where = ((left - 3 + right) // 2, bottom)
        tip = self.next_window(4, 'tip at %s below Send All' % (where,), lambda ident, w: (
            (w.client_left, w.client_top) == where and self.x.title(ident) == 'editor'))
        self.assert_paints_at_once(tip, before, TIP_WHITE)

    def test_the_tip_after_a_click_on_a_bar_button_paints_at_once(self):
        window = self.start_editor(self.folder())
        before = self.x.screen()
        tip = self.point_at_bar_button(window, NEXT)
        self.x.click()
        # The click ends the tip; it comes again as the pointer rests.
        self.assertTrue(self.x._wait(lambda: tip.ident not in self.x.windows_named(''), 5),
                        'the click on Next left its tip up')
        self.assert_paints_at_once(self.tip_below_bar(window, 'tip after the click'), before,
                                   TIP_WHITE)


class BoxTest(DesktopCase):
    def test_every_box_of_a_send_paints_within_half_a_second_while_the_cores_are_busy(self):
        # Longer than the sign takes: the send shows "Error # 5" boxes and
        # then its notice.
        folder = self.folder(message='ABCDEFGHIJ' * 149 + 'ABC')
        window = self.start_editor(folder)
        before = self.x.screen()
        self.point_at_bar_button(window, SEND_ALL)
        load = [multiprocessing.Process(target=_spin, daemon=True)
                for _ in range(os.cpu_count() or 2)]
        for p in load:
            p.start()
        seen = []
        try:
            self.x.click()
            for _ in range(3):
                box = self.next_box(30, ('Error # 5', 'editor'))
                self.assert_paints_at_once(box, before)
                seen.append(self.x.title(box.ident))
                self.answer(box)
        finally:
            for p in load:
                p.terminate()
        self.assertEqual(['Error # 5', 'Error # 5', 'editor'], seen)

    def test_the_progress_window_and_a_box_over_it_paint_at_once(self):
        # Six messages make a send of seconds on the line.
        folder = self.folder(messages=['ABCDEFGHIJ' * 50] * 6)
        window = self.start_editor(folder)
        before = self.x.screen()
        self.point_at_bar_button(window, SEND_ALL)
        self.x.click()
        self.assert_paints_at_once(self.next_box(10, ('Sending to the sign',)), before)
        # The sign goes in the middle of the send: the port's box comes over
        # the progress window.
        before = self.x.screen()
        folder.sign.terminate()
        self.assert_paints_at_once(self.next_box(10, ('Error # 4',)), before)

    def test_the_box_at_start_up_paints_at_once(self):
        folder = self.folder(port='/dev/no-such-port')
        before = self.x.screen()
        self.editor = self.x.run([os.path.join(BIN, 'editor')], cwd=folder.path)
        self.assert_paints_at_once(self.next_box(30, ('Error # 4',)), before)

    def test_the_box_of_a_bar_button_paints_at_once(self):
        window = self.start_editor(self.folder(messages=('ONE', 'TWO')))
        before = self.x.screen()
        self.point_at_bar_button(window, PREVIEW)
        self.x.click()
        # Preview asks whether the other messages go too.
        self.assert_paints_at_once(self.next_box(10, ('Info # 1',)), before)

    def test_the_box_of_a_setup_page_paints_at_once(self):
        folder = self.folder()
        self.x.run([os.path.join(BIN, 'setup')], cwd=folder.path)
        first = self.x.wait_for_window('Configuration')
        self.x.point_at(first.client_left + SETUP_NEXT[0], first.client_top + SETUP_NEXT[1])
        self.x.click()
        second = self.next_window(10, 'second page', lambda ident, w: (
            ident != first.ident and 'Configuration' in self.x.title(ident)))
        self.x.point_at(second.client_left + SETUP_DETECT[0], second.client_top + SETUP_DETECT[1])
        before = self.x.screen()
        self.x.click()
        # Detect finds the virtual sign.
        self.assert_paints_at_once(self.next_box(10, ('Setup',)), before)


def _spin():
    while True:
        pass


class MenuKeyTest(DesktopCase):
    """F10 and the menus by keyboard alone, keys typed into the window that
    has the X focus, as a user types them."""

    def open_menu(self, window, what, right_of=None):
        # A menu of the bar is a window of its own just below the bar's
        # titles, which stand at the top of the main window.
        return self.next_window(5, what, lambda ident, w: (
            self.x.title(ident) == 'editor' and w.height > 40
            and window.client_top < w.client_top < window.client_top + 60
            and (right_of is None or w.client_left > right_of.client_left)))

    def gone(self, shown):
        return self.x._wait(lambda: shown.ident not in self.x.windows_named(''), 5)

    def typed_text(self, folder):
        listing = subprocess.run([os.path.join(BIN, 'signtool'), '--folder', folder.path, 'list'],
                                 capture_output=True, text=True, check=True).stdout
        return re.search(r'^\s*1 .*length\s+\d+\s+(.*)$', listing, re.M).group(1)

    def test_typing_and_f10_reach_the_editor_after_a_box_and_after_escape_from_a_menu(self):
        folder = self.folder(message='AB')
        window = self.start_editor(folder)
        self.x.point_at(1, 1)  # no tip comes up beside the menus
        self.x.key('F10')
        file_menu = self.open_menu(window, 'File menu after F10')
        # Left goes round to the last menu, Help; Up to its last item, About.
        self.x.key('Left')
        self.open_menu(window, 'Help menu after Left', right_of=file_menu)
        self.x.key('Up')
        self.x.key('Return')
        box = self.next_box(10, ('Maintenance',))
        self.assertTrue(self.x._wait(lambda: self.x.focused() == box.ident, 5),
                        'the About box did not get the keyboard')
        self.x.key('Return')
        self.assertTrue(self.gone(box), 'Return did not answer the About box')
        # Straight after the box the keyboard is back in the text.
        self.x.type('Q')
        self.x.key('F10')
        menu = self.open_menu(window, 'menu after F10 once the About box was answered')
        self.x.key('Escape')
        self.assertTrue(self.gone(menu), 'Escape left the menu open')
        self.x.type('Z')
        self.x.key('alt+F4')
        self.assertEqual(0, self.editor.wait(20))
        self.assertEqual('QZAB', self.typed_text(folder))


class OverviewTest(DesktopCase):
    """The message overview beside the text window, on the six samples."""

    FRAME = (0, 120, 215)  # around the current message's cell
    TEXT_AT = 4 + 4 * 256 + 3  # where a message file's text begins

    def setUp(self):
        super().setUp()
        self.sign_folder = self.folder(window=(100, 40, 760, 520))
        subprocess.run([os.path.join(BIN, 'signtool'), '--folder', self.sign_folder.path,
                        'import', os.path.join(DATA, 'samples.json')],
                       check=True, capture_output=True)
        self.window = self.start_editor(self.sign_folder)

    def text_of(self, number):
        with open(os.path.join(self.sign_folder.path, 'msg%d' % number), 'rb') as f:
            return f.read()[self.TEXT_AT:self.TEXT_AT + 5]

    def current_cell(self, seconds=10):
        """The screen rectangle of the current message's marked cell."""
        w = self.window
        found = []

        def framed():
            picture = self.x.screen()
            xs, ys = [], []
            for y in range(w.client_top, w.client_top + w.height - 120, 2):
                for x in range(w.client_left + w.width // 3, w.client_left + w.width, 2):
                    if picture.pixel(x, y) == self.FRAME:
                        xs.append(x)
                        ys.append(y)
            found[:] = [(min(xs), min(ys), max(xs), max(ys))] if xs else []
            return found

        self.assertTrue(self.x._wait(framed, seconds), 'no current cell on the screen')
        return found[0]

    def wait_for(self, condition, what, seconds=10):
        self.assertTrue(self.x._wait(condition, seconds), what)

    def test_a_click_opens_and_a_drag_moves_which_ctrl_z_takes_back(self):
        left, top, right, bottom = self.current_cell()
        step = bottom - top + 8  # the cells stand 6 pixels apart (a frame pixel lies within 2)
        middle = (left + right) // 2

        def cell_middle(n):
            return top + n * step + (bottom - top) // 2

        # A click on the third cell opens message 3.
        self.x.point_at(middle, cell_middle(2))
        self.x.click()
        self.wait_for(lambda: abs(self.current_cell()[1] - (top + 2 * step)) <= 4,
                      'the third cell is not marked after the click')

        # Message 1 dragged into the gap below message 3.
        self.x.point_at(middle, cell_middle(0))
        self.x._tool(['xdotool', 'mousedown', '1'])
        for y in range(cell_middle(0), top + 3 * step - 3, 10):
            self.x.point_at(middle, y)
            time.sleep(0.02)
        self.x.point_at(middle, top + 3 * step - 3)
        self.x._tool(['xdotool', 'mouseup', '1'])
        self.wait_for(lambda: self.text_of(2) == b'OPEN ', 'message 1 is not message 3 now')
        self.assertEqual(b'FRESH', self.text_of(0))
        self.assertTrue(os.path.exists(os.path.join(self.sign_folder.path, 'msh2')))

        # Ctrl+Z while the overview has the keyboard takes the move back.
        self.x.key('ctrl+z')
        self.wait_for(lambda: self.text_of(0) == b'OPEN ', 'Ctrl+Z did not undo the move')
        self.assertTrue(os.path.exists(os.path.join(self.sign_folder.path, 'msh0')))


class GeometryTest(DesktopCase):
    def test_the_saved_rectangle_is_the_frame_the_desktop_reports(self):
        folder = self.folder(window=(100, 40, 760, 520))
        window = self.start_editor(folder)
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
        left, top, right, bottom = window.outer()
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(right, self.SCREEN[0])
        self.assertLessEqual(bottom, self.SCREEN[1])


if __name__ == '__main__':
    BIN, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)

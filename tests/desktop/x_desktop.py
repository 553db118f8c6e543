"""A real X desktop for the desktop tests: an Xvfb server whose framebuffer
lies in a file (what the screen shows, pixel for pixel), the openbox window
manager on it, the user's hand through xdotool (XTEST events, as a mouse and
a keyboard make them) and the windows' geometry through xwininfo and xprop.

    with XDesktop(1280, 900) as x:
        x.run(['build/bin/editor'], cwd=folder, env={'QT_SCALE_FACTOR': '2'})
        window = x.wait_for_window('Messaging Software')
        x.point_at(window.client_left + 10, window.client_top + 10)
        picture = x.screen()              # Screen: width, height, pixel(x, y)
"""
import os
import shutil
import struct
import subprocess
import tempfile
import time


class NoDesktop(Exception):
    """No X server or window manager can start here; the reason says why."""


class Screen:
    """One picture of the framebuffer: 24-bit pixels as (red, green, blue)."""

    def __init__(self, data):
        header_size, _, _, depth, width, height = struct.unpack('>6I', data[:24])
        (bits_per_pixel,) = struct.unpack('>I', data[44:48])
        (bytes_per_line,) = struct.unpack('>I', data[48:52])
        (colour_count,) = struct.unpack('>I', data[76:80])
        if bits_per_pixel != 32 or depth != 24:
            raise ValueError('framebuffer of %d bits per pixel, depth %d' % (bits_per_pixel, depth))
        self.width, self.height = width, height
        self._line = bytes_per_line
        self._pixels = memoryview(data)[header_size + 12 * colour_count:]

    def pixel(self, x, y):
        at = y * self._line + 4 * x
        blue, green, red = self._pixels[at], self._pixels[at + 1], self._pixels[at + 2]
        return red, green, blue

    def pixels(self, left, top, right, bottom, step=1):
        """The rectangle's pixels row by row, clipped to the screen."""
        return [self.pixel(x, y)
                for y in range(max(0, top), min(self.height, bottom), step)
                for x in range(max(0, left), min(self.width, right), step)]


class Window:
    """A top-level window: its client area and the frame the window manager
    put around it, in screen pixels."""

    def __init__(self, ident, client_left, client_top, width, height, frame):
        self.ident = ident
        self.client_left, self.client_top = client_left, client_top
        self.width, self.height = width, height
        self.frame_left, self.frame_right, self.frame_top, self.frame_bottom = frame

    def outer(self):
        """left, top, right, bottom of the frame."""
        return (self.client_left - self.frame_left, self.client_top - self.frame_top,
                self.client_left + self.width + self.frame_right,
                self.client_top + self.height + self.frame_bottom)


def _missing_tools():
    return [t for t in ('Xvfb', 'openbox', 'xdotool', 'xwininfo', 'xprop')
            if shutil.which(t) is None]


class XDesktop:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self._processes = []
        self._folder = tempfile.mkdtemp(prefix='orvex-desktop-')
        self.display = None

    def __enter__(self):
        missing = _missing_tools()
        if missing:
            raise NoDesktop('not installed: %s (scripts/install-deps.sh installs them)'
                            % ' '.join(missing))
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0',
             '%dx%dx24' % (self.width, self.height), '-fbdir', self._folder,
             '-nolisten', 'tcp', '-noreset'],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self._processes.append(server)
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip()
        if not number:
            self.__exit__(None, None, None)
            raise NoDesktop('Xvfb did not start')
        self.display = ':' + number
        self._processes.append(subprocess.Popen(
            ['openbox', '--sm-disable'], env=self.environment(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # The window manager is up once it has claimed the root window.
        if not self._wait(lambda: '_NET_SUPPORTING_WM_CHECK(WINDOW)' in self._tool(
                ['xprop', '-root', '_NET_SUPPORTING_WM_CHECK']), 10):
            self.__exit__(None, None, None)
            raise NoDesktop('openbox did not start')
        return self

    def __exit__(self, *_):
        for p in reversed(self._processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self._folder, ignore_errors=True)

    def environment(self, extra=None):
        env = dict(os.environ)
        env.pop('QT_QPA_PLATFORM', None)
        env.pop('WAYLAND_DISPLAY', None)
        env['DISPLAY'] = self.display
        # The sanitizers' leak report at the end is not the programs' own.
        env.setdefault('ASAN_OPTIONS', 'detect_leaks=0:abort_on_error=1')
        env.update(extra or {})
        return env

    def run(self, command, cwd, env=None):
        """Starts a program on this desktop; it is ended with the desktop.
        What it writes to its standard error goes to programs.log in the
        desktop's folder (a pipe nobody reads would stop it once full)."""
        with open(os.path.join(self._folder, 'programs.log'), 'ab') as log:
            p = subprocess.Popen(command, cwd=cwd, env=self.environment(env),
                                 stdout=subprocess.DEVNULL, stderr=log)
        self._processes.append(p)
        return p

    def _tool(self, command):
        done = subprocess.run(command, env=self.environment(), capture_output=True, text=True)
        return done.stdout

    @staticmethod
    def _wait(condition, seconds, step=0.05):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return True
            time.sleep(step)
        return False

    def windows_named(self, name):
        """The idents of the shown windows whose title holds `name`."""
        return [int(w) for w in self._tool(
            ['xdotool', 'search', '--onlyvisible', '--name', name]).split()]

    def title(self, ident):
        return self._tool(['xdotool', 'getwindowname', str(ident)]).strip()

    def wait_for_window(self, name, seconds=30):
        """The first shown window whose title holds `name`, once the window
        manager has framed and placed it: the program fits its window to
        the frame after it came."""
        found = []
        if not self._wait(lambda: found.extend(self.windows_named(name)) or found, seconds):
            raise AssertionError('no window "%s" within %d s' % (name, seconds))
        return self.settled_window(found[0])

    def window(self, ident):
        """The window's geometry; None once it is gone."""
        info = self._tool(['xwininfo', '-id', str(ident)])
        if 'Absolute upper-left X' not in info:
            return None
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(':')
            values[key] = value.strip()
        extents = self._tool(['xprop', '-id', str(ident), '_NET_FRAME_EXTENTS'])
        frame = (0, 0, 0, 0)
        if '=' in extents:
            frame = tuple(int(v) for v in extents.split('=')[1].split(','))
        return Window(ident, int(values['Absolute upper-left X']),
                      int(values['Absolute upper-left Y']), int(values['Width']),
                      int(values['Height']), frame)

    def settled_window(self, ident, seconds=20):
        """The window's geometry once the window manager has framed and
        placed it: its frame extents set and the same geometry for half a
        second (a loaded machine places it late)."""
        seen = []

        def steady():
            now = self.window(ident)
            seen.append(now and (now.outer(), now.width, now.height, now.frame_top))
            return (now is not None and now.frame_top > 0 and len(seen) >= 6
                    and all(w == seen[-1] for w in seen[-6:]))
        if not self._wait(steady, seconds, step=0.1):
            raise AssertionError('window %d not placed within %d s' % (ident, seconds))
        return self.window(ident)

    def screen(self):
        """What the screen shows: the framebuffer itself, not `xwd -root`.
        Qt gives its windows a colormap of their own, and xwd, seeing
        windows of several colormaps, reads all of a program's windows
        through one of them; the server leaves what another window covers
        black in such a read, so xwd shows every box and tip over the
        program's main window black, painted or not."""
        with open(os.path.join(self._folder, 'Xvfb_screen0'), 'rb') as f:
            return Screen(f.read())

    def point_at(self, x, y):
        self._tool(['xdotool', 'mousemove', str(x), str(y)])

    def click(self):
        self._tool(['xdotool', 'click', '1'])

    def key(self, name, window=None):
        """Presses a key as the keyboard does: into the window that has the
        X focus, or into `window` once it is activated."""
        if window is not None:
            self._tool(['xdotool', 'windowactivate', '--sync', str(window)])
        self._tool(['xdotool', 'key', name])

    def type(self, text):
        """Types the text into the window that has the X focus."""
        self._tool(['xdotool', 'type', text])

    def focused(self):
        """The window that has the X focus (0 for none)."""
        answer = self._tool(['xdotool', 'getwindowfocus']).strip()
        return int(answer) if answer.isdigit() else 0

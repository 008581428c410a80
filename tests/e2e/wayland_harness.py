"""Drives the real ZOLT window on a private headless Wayland compositor, through AT-SPI alone.

No X input reaches a Wayland client, so buttons are pressed by their accessible "Press"
action, prompts are filled through their edit's EditableText, and the pane is read through its
Text interface. A Wayland client does not know where it is on the screen; the window is found
in weston's screenshots by its background colour instead.
"""

import glob
import os
import re
import secrets
import subprocess
import tempfile

from atspi import accessible, find, has_state
from harness import CONVERT, AtspiProgram, Desktop, wait_until
from short_folders import check_socket_path
from window import ACTIVE_COLOUR, CAPTION, SCREEN


class WaylandDesktop(Desktop):
    """Headless weston with its desktop shell, a session bus and the accessibility bus."""

    def start(self):
        runtime = self._make_runtime()
        # Nothing of a desktop the tests were started from may leak in: with DISPLAY set the
        # program and the accessibility client would find an X server instead.
        for name in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
            os.environ.pop(name, None)
        self._start_weston(runtime)
        self._start_buses()
        os.environ.update({k: self.env[k] for k in
                           ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})

    def _start_weston(self, runtime):
        socket = "zolt-" + secrets.token_hex(4)
        check_socket_path(os.path.join(runtime, socket), "weston's socket")
        # --debug lets weston-screenshooter in; without it weston refuses to be captured.
        weston = self._spawn(["weston", "--backend=headless-backend.so", "--use-pixman",
                              f"--socket={socket}", f"--width={SCREEN[0]}",
                              f"--height={SCREEN[1]}", "--debug", "--no-config",
                              "--idle-time=0"], "weston.log")
        wait_until("weston's socket", lambda: weston.poll() is None and
                   os.path.exists(os.path.join(runtime, socket)), seconds=15)
        self.env["WAYLAND_DISPLAY"] = socket
        # The shell's panel comes from a client of its own a moment later. A window maximised
        # before it is there gets the whole height, and keeps it, partly below the screen.
        wait_until("weston's panel", lambda: b"panel for output" in self.tool(
            ["weston-debug", "scene-graph"], seconds=5), seconds=15)

    def _accessibility_bus_announced(self):
        # Without an X root window to carry it, the launcher's name on the session bus is
        # where clients ask for the bus. Asking for an address before the name is owned would
        # start a second launcher through bus activation.
        owned = self.tool(["dbus-send", "--session", "--print-reply", "--type=method_call",
                           "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"])
        if b"boolean true" not in owned:
            return False
        address = self.tool(["dbus-send", "--session", "--print-reply", "--type=method_call",
                             "--dest=org.a11y.Bus", "/org/a11y/bus",
                             "org.a11y.Bus.GetAddress"])
        return b'string "unix:' in address

    def screenshot(self, path, seconds=10):
        """The whole output as weston shows it now, saved at `path`."""
        # The screenshooter writes into its working directory under a name of its own.
        with tempfile.TemporaryDirectory(dir=self.workdir) as into:
            subprocess.run(["weston-screenshooter"], cwd=into, env=self.env, timeout=seconds,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            shot, = wait_until("the screenshot's file",
                               lambda: glob.glob(os.path.join(into, "*.png")), seconds)
            os.replace(shot, path)
        return path

    def shows(self, title):
        """Whether weston's scene holds a window of ours titled `title`."""
        graph = self.tool(["weston-debug", "scene-graph"], seconds=5).decode()
        return f"top-level window '{title}' of zolt" in graph

    def frame(self, title, seconds=5):
        """Where weston shows the window titled `title`: its whole surface, title bar
        included, and the client area Qt marks opaque, each as (left, top, right, bottom)."""
        pattern = re.compile(r"top-level window '" + re.escape(title) + r"' of zolt.*\n"
                             r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n"
                             r"\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]")

        def found():
            graph = self.tool(["weston-debug", "scene-graph"], seconds=seconds).decode()
            match = pattern.search(graph)
            return match and tuple(map(int, match.groups()))
        box = wait_until(f"the window {title!r} in weston's scene", found, seconds)
        return box[:4], box[4:]


class Screenshot:
    """A screenshot's pixels, and where the window's client area lies in it."""

    def __init__(self, path):
        size = subprocess.run([CONVERT, path, "-format", "%w %h", "info:"], check=True,
                              capture_output=True, timeout=20).stdout
        self.width, self.height = map(int, size.split())
        self.rgb = subprocess.run([CONVERT, path, "-depth", "8", "rgb:-"], check=True,
                                  capture_output=True, timeout=20).stdout

    def _first(self, colour):
        """The index of the first pixel of `colour`, or None."""
        needle, start = bytes(colour), 0
        while (found := self.rgb.find(needle, start)) >= 0:
            if found % 3 == 0:
                return found // 3
            start = found + 1
        return None

    def _last(self, colour):
        """The index of the last pixel of `colour`, or None."""
        needle, end = bytes(colour), len(self.rgb)
        while (found := self.rgb.rfind(needle, 0, end)) >= 0:
            if found % 3 == 0:
                return found // 3
            end = found + 2
        return None

    def client_area(self, size):
        """The top-left corner of the client area of `size`, found by its background colour.

        The corners of the client area are background; the first background pixel in reading
        order is its top-left, the last its bottom-right.
        """
        first, last = self._first(ACTIVE_COLOUR), self._last(ACTIVE_COLOUR)
        assert first is not None, "no window of the background colour on the screen"
        left, top = first % self.width, first // self.width
        right, bottom = last % self.width, last // self.width
        assert (right - left + 1, bottom - top + 1) == tuple(size), \
            f"background from {(left, top)} to {(right, bottom)}, but the window is {size}"
        return left, top

    def inked_columns(self, left, top, right, bottom, threshold=0.88):
        """The columns from left to right that hold a pixel darker than `threshold` grey."""
        limit = threshold * 3 * 255
        return [x for x in range(left, right) if any(
            sum(self.rgb[3 * (y * self.width + x):3 * (y * self.width + x) + 3]) < limit
            for y in range(top, bottom))]

    def ink(self, left, top, width, height):
        """The share of a screen rectangle darker than 40 % grey."""
        dark = 0
        for y in range(top, top + height):
            row = self.rgb[3 * (y * self.width + left):3 * (y * self.width + left + width)]
            dark += sum(1 for i in range(0, len(row), 3) if sum(row[i:i + 3]) < 0.4 * 3 * 255)
        return dark / (width * height)


def _press(node):
    """Runs the accessible action named "Press", which Qt gives every push button."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{node.getRoleName()} {node.name!r} offers only {names}"
    assert action.doAction(names.index("Press")), f"{node.name!r} refused the press"


def _all_text(node):
    return node.queryText().getText(0, -1)


def _mesa_driver_kept_mapped(binary):
    """LD_PRELOAD that keeps Mesa's DRI driver mapped until the sanitizer build has ended.

    Qt 6.4's Wayland platform draws a window's title bar only with its EGL integration, and
    EGL loads Mesa's driver. At exit Mesa unloads the driver again, and what the driver still
    holds in its own data becomes unreachable the moment that data is unmapped: LeakSanitizer
    then reports it as leaked, with frames it can no longer name. Preloaded, the driver stays
    mapped, its data stays a root, and the leak check at exit still covers all of our code.
    The runtime must stay first in the list, or AddressSanitizer refuses to start.
    """
    linked = subprocess.run(["ldd", binary], capture_output=True, text=True, timeout=20).stdout
    runtime = re.search(r"(\S*/libasan\.so\S*)", linked)
    # Mesa's drivers are hard links of one file, which the loader maps only once.
    drivers = sorted(glob.glob("/usr/lib/*/dri/swrast_dri.so"))
    if runtime is None or not drivers:
        return {}
    return {"LD_PRELOAD": f"{runtime.group(1)} {drivers[0]}"}


class WaylandZolt(AtspiProgram):
    """One run of the program on the compositor, with no X display at all, driven through its
    accessibility tree's actions."""

    def _platform_environment(self):
        return _mesa_driver_kept_mapped(self.binary)

    def start(self):
        self._launch()
        self.window_node = wait_until("the maximised window", self._maximised_window, 15)
        self.client_size = self._size(self.window_node)
        return self

    @staticmethod
    def _size(node):
        # Qt knows its window's size on Wayland, never its place; the extents' x and y are 0.
        box = node.queryComponent().getExtents(accessible().DESKTOP_COORDS)
        return box.width, box.height

    def _maximised_window(self):
        node = self._top_level("filler", CAPTION)
        if node is None or not has_state(node, accessible().STATE_SHOWING):
            return None
        width, height = self._size(node)
        # Maximised by the shell: nearly the whole output, less the panel and the decoration
        # Qt draws itself.
        return node if width > SCREEN[0] - 20 and height > SCREEN[1] - 100 else None

    # --- buttons and dialogs -------------------------------------------------------------

    def click(self, caption):
        _press(self.control("push button", caption))

    def _field_ready(self, edit):
        # Shown is all it gets: no Wayland window of ours gets the keyboard focus.
        return has_state(edit, accessible().STATE_SHOWING)

    def _put_text(self, dialog, text):
        """Sets the field's text through AT-SPI, in place of the suggestion."""
        edit = find(dialog.node, "text", depth=1)
        assert edit.queryEditableText().setTextContents(text), "the edit refused the text"

    def _press_ok(self, dialog):
        _press(find(dialog.node, "push button", "OK", depth=2))

    def _press_cancel(self, dialog):
        _press(find(dialog.node, "push button", "Abbrechen", depth=2))

    def _close_message(self, box):
        _press(find(box.node, "push button", "OK", depth=2))

    # --- the pane and the screen ---------------------------------------------------------

    def read_pane(self, seconds=20):
        """The pane's lines, once it shows a report."""
        text = wait_until("the report in the pane", lambda: self.pane_showing() and
                          _all_text(self.pane()), seconds)
        return text.split("\n")


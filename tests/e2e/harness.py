"""Drives the real ZOLT window from outside, as a user would, on a private X server.

Xvfb with a window manager, a session bus and the accessibility bus; clicks and keys through
xdotool, the pane read back through the clipboard, dialogs and geometry through AT-SPI.
Every wait is bounded: a dialog left open fails the step instead of hanging it.
"""

import os
import re
import secrets
import signal
import subprocess
import time

import clipboard
from atspi import accessible, extents, find, has_state
from atspi_dialogs import AtspiDialogs
import sanitizer_log
import short_folders
from openbox_frame import close_button_centre
from waiting import StepTimeout, wait_until
from window import CAPTION, PANE_NAME, ROLES, SCREEN, logical_screen

_TICKS = os.sysconf("SC_CLK_TCK")
CONVERT = "/usr/bin/convert"  # ImageMagick's, not a stand-in earlier on the PATH


def process_state(pid):
    """A process's scheduling state and the CPU seconds it has used so far."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except FileNotFoundError:
        return "X", 0.0
    return fields[0], (int(fields[11]) + int(fields[12])) / _TICKS  # utime and stime


def waits_for_events(pid, sample=0.2):
    """Whether the process sleeps and used under a third of a core over `sample` seconds.

    A demo's pause polls for events without sleeping, so a program that passes this runs no
    demo, even on a busy machine where it gets little CPU.
    """
    _, before = process_state(pid)
    time.sleep(sample)
    state, after = process_state(pid)
    return state == "S" and (after - before) / sample < 0.3


def run(args, seconds=10, stdin=None, env=None, capture=True):
    """Runs a tool to its end within `seconds` and returns what it printed."""
    # A tool that leaves a server behind (xclip) must not hold our pipes open.
    out = subprocess.PIPE if capture else subprocess.DEVNULL
    done = subprocess.run(args, input=stdin, stdout=out, stderr=out, timeout=seconds, env=env,
                          check=True)
    return done.stdout



def window_rect(desktop, window):
    """(x, y, width, height) of X window `window` on the screen, in device pixels."""
    info = desktop.tool(["xwininfo", "-id", str(window)]).decode()
    return tuple(int(re.search(name + r":\s+(-?\d+)", info).group(1)) for name in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

class Desktop:
    """Xvfb on a free display, openbox, a session bus and the accessibility bus.

    `dpi` is set as Xft.dpi, which Qt scales its windows by; `window_manager` off leaves the
    windows to the bare X server.
    """

    def __init__(self, workdir, screen=SCREEN, dpi=96, window_manager=True):
        self.workdir = os.path.abspath(workdir)
        self.processes = []
        self.env = dict(os.environ)
        self.screen, self.dpi, self.window_manager = screen, dpi, window_manager
        self.scale = dpi / 96  # device pixels per logical pixel of Qt

    def start(self):
        self._make_runtime()
        self._start_x()
        if self.dpi != 96:
            self.tool(["xrdb", "-merge"], stdin=f"Xft.dpi: {self.dpi}\n".encode())
        self._start_buses()
        if self.window_manager:
            self._spawn(["openbox", "--sm-disable"], "openbox.log")
            wait_until("the window manager", lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)"
                       in self.tool(["xprop", "-root"]))
        # The accessibility client reads these when it first connects.
        os.environ.update({k: self.env[k] for k in
                           ("DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                            "XDG_RUNTIME_DIR")})

    def _make_runtime(self):
        """The output folder for logs, and a short folder of its own for the sockets."""
        os.makedirs(self.workdir, exist_ok=True)
        self.runtime = short_folders.short_folder("desktop")
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        return self.runtime

    def _start_x(self):
        auth = os.path.join(self.workdir, "xauthority")
        for number in range(90, 190):
            if os.path.exists(f"/tmp/.X{number}-lock") or \
                    os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            open(auth, "w").close()
            run(["xauth", "-f", auth, "add", f":{number}", ".", secrets.token_hex(16)])
            # -noreset: otherwise the server resets when the probe below disconnects, and a
            # client that connects during the reset (the window manager) is refused.
            server = self._spawn(["Xvfb", f":{number}", "-screen", "0",
                                  f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp",
                                  "-noreset", "-auth", auth], f"xvfb-{number}.log")
            self.env.update(DISPLAY=f":{number}", XAUTHORITY=auth)
            try:
                wait_until(f"Xvfb on :{number}", lambda: server.poll() is None and
                           self.tool(["xdpyinfo"], check=False) is not None, seconds=10)
                return
            except StepTimeout:
                self._end(server)  # another server took the number meanwhile
        raise RuntimeError("no free X display between :90 and :189")

    def _start_buses(self):
        out = self.tool(["dbus-launch", "--sh-syntax"]).decode()
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            self.env[name] = re.search(name + r"='?([^';]+)", out).group(1)
        self.bus_pid = int(self.env["DBUS_SESSION_BUS_PID"])
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    "at-spi.log")
        wait_until("the accessibility bus", self._accessibility_bus_announced)

    def _accessibility_bus_announced(self):
        return b"AT_SPI_BUS" in self.tool(["xprop", "-root", "AT_SPI_BUS"])

    def _spawn(self, args, log, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        with open(os.path.join(self.workdir, log), "ab") as out:
            process = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(process)
        return process

    def tool(self, args, seconds=10, stdin=None, check=True, capture=True):
        """Runs an X tool on this display; None when it fails and check is off."""
        try:
            return run(args, seconds, stdin, self.env, capture)
        except subprocess.CalledProcessError:
            if check:
                raise
            return None

    def keys(self, *names):
        """Key presses by xdotool's names, to whichever window has the keyboard."""
        self.tool(["xdotool", "key", "--clearmodifiers", *names])

    def type(self, text):
        self.tool(["xdotool", "type", "--delay", "15", "--", text])

    def screenshot(self, path):
        self.tool(["import", "-window", "root", path], seconds=20)
        return path

    def _end(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(timeout=5)

    def stop(self):
        for process in reversed(self.processes):
            self._end(process)
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if getattr(self, "runtime", None):
            short_folders.remove(self.runtime)


class AtspiProgram(AtspiDialogs):
    """One run of the program on a desktop, seen through its accessibility tree: its process
    and log, the window's controls and pane, its prompts and message boxes. A harness adds how
    it finds the window as it starts, and how its user clicks, types and presses."""

    report_source = "a sanitizer report in zolt.log"
    message_title = "zolt"  # the message boxes' title: the program file's name

    def __init__(self, desktop, binary):
        self.desktop = desktop
        self.binary = binary
        self.process = None

    # --- the process -------------------------------------------------------------------

    def _launch(self):
        """Starts the program under German settings, with the sanitizers' options."""
        self.log = os.path.join(self.desktop.workdir, "zolt.log")
        self.log_start = os.path.getsize(self.log) if os.path.exists(self.log) else 0
        self.process = self.desktop._spawn(
            [self.binary], "zolt.log",
            {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LANG": "de_DE.UTF-8",
             "LC_ALL": "", "LANGUAGE": "", **sanitizer_log.environment(),
             **self._platform_environment()})

    def _platform_environment(self):
        """What this desktop adds to the program's environment."""
        return {}

    def wait_exit(self, seconds=10):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise StepTimeout(f"the program did not end within {seconds} s")

    def kill(self):
        if self.process is not None:
            self.desktop._end(self.process)

    def sanitizer_report(self):
        """The first sanitizer report this run wrote into its log, or None."""
        return sanitizer_log.first_report(self.log, self.log_start)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_idle(self, seconds=30):
        """Waits until the program waits for events, with no demo running."""
        wait_until("the program to wait for events", lambda: waits_for_events(self.process.pid),
                   seconds)

    # --- the accessibility tree ----------------------------------------------------------

    def _application(self):
        for app in accessible().Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _top_level(self, role, name=None):
        app = self._application()
        if app is None:
            return None
        for child in app:
            if child is not None and child.getRoleName() == role and \
                    (name is None or child.name == name):
                return child
        return None

    def control(self, role, name=None):
        node = find(self.window_node, role, name, depth=2)
        assert node is not None, f"no {role} {name!r} in the window"
        return node

    def pane(self):
        return self.control("text")

    def _made_pane(self):
        """The pane, or None before a command has written to it: it is made at its first use."""
        return find(self.window_node, "text", depth=2)

    def pane_showing(self):
        pane = self._made_pane()
        return pane is not None and has_state(pane, accessible().STATE_SHOWING)

    def pane_is_empty(self):
        pane = self._made_pane()
        return pane is None or pane.queryText().characterCount == 0

    def pane_untouched(self):
        """Whether the pane is hidden and empty, as Clear leaves it."""
        return not self.pane_showing() and self.pane_is_empty()

    def focused_button(self):
        """The caption of the focused button, the pane's name for the pane, else None."""
        for child in self.window_node:
            if child is not None and has_state(child, accessible().STATE_FOCUSED):
                return PANE_NAME if child.getRoleName() == ROLES["pane"] else child.name
        return None

    def message_open(self):
        return self._top_level("alert") is not None

    def dialog_open(self):
        return self._top_level("dialog") is not None or self._top_level("alert") is not None

    # --- the screen ----------------------------------------------------------------------

    def screenshot(self, path):
        return self.desktop.screenshot(path)

    def wait_for_shot(self, path, what, predicate, seconds):
        """Takes screenshots at `path` until predicate(path) holds; returns the path."""
        return wait_until(what, lambda: predicate(self.screenshot(path)) and path, seconds,
                          interval=0.1)


class Zolt(AtspiProgram):
    """One run of the program on the X desktop, driven by real clicks and keys."""

    tab_goes_round = True  # Tab from the last control comes back to the first

    def start(self):
        self._launch()
        self.window_node = wait_until("the window", self._settled_window, 15)
        self.client = extents(self.window_node)
        return self

    def _settled_window(self):
        node = self._top_level("filler", CAPTION)
        if node is None or not has_state(node, accessible().STATE_SHOWING):
            return None
        if not self.desktop.window_manager:
            return node  # nothing maximises it
        x, y, width, height = extents(node)
        # Maximised by the window manager: the full width below the title bar, in the
        # logical pixels the accessibility tree reports.
        screen_width, screen_height = logical_screen(self.desktop.screen, self.desktop.dpi)
        return node if width == screen_width and height > screen_height - 60 else None

    # --- the window's controls ----------------------------------------------------------

    def geometry(self, role, name=None):
        """A control's rectangle in client-area pixels."""
        x, y, width, height = extents(self.control(role, name))
        return x - self.client[0], y - self.client[1], width, height

    def pane_centre(self):
        """The middle of the pane, in the logical pixels of the screen."""
        x, y, width, height = extents(self.pane())
        return x + width // 2, y + height // 2

    # --- mouse and keys ------------------------------------------------------------------

    def click_logical(self, x, y, button=1):
        """A click at (x, y) of the screen in logical pixels; `button` 3 is the right one."""
        self.click_at(round(x * self.desktop.scale), round(y * self.desktop.scale), button)

    def click_at(self, x, y, button=1):
        """A click at (x, y) of the screen in its device pixels."""
        # No --sync: it waits forever when the pointer is already there.
        self.desktop.tool(["xdotool", "mousemove", str(x), str(y)])
        wait_until(f"the pointer at {(x, y)}", lambda: self._pointer() == (x, y), 3)
        self.desktop.tool(["xdotool", "click", str(button)])

    def _pointer(self):
        out = self.desktop.tool(["xdotool", "getmouselocation", "--shell"]).decode()
        found = dict(line.split("=", 1) for line in out.split())
        return int(found["X"]), int(found["Y"])

    def click(self, caption):
        """Clicks the button whose accessible name is `caption`."""
        x, y, width, height = extents(self.control("push button", caption))
        self.click_logical(x + width // 2, y + height // 2)

    def keys(self, *names):
        self.desktop.keys(*names)

    def type(self, text):
        self.desktop.type(text)

    def copied(self, copy, seconds=20, again_after=None):
        """The text that copy() puts into the clipboard; see clipboard.copied."""
        return clipboard.copied(self.desktop, copy, seconds, again_after)

    # --- dialogs, by keys ---------------------------------------------------------------

    def dialog_rect(self):
        """The open dialog's (x, y, width, height) on the screen, in logical pixels."""
        return extents(self._top_level("dialog"))

    def _field_ready(self, edit):
        return has_state(edit, accessible().STATE_FOCUSED)

    def _put_text(self, dialog, text):
        """Types `text` over the field's selected suggestion."""
        if text.isascii():
            self.type(text)
        else:
            clipboard.own(self.desktop, text)  # typed keys depend on the layout; a paste does not
            self.keys("ctrl+v")

    def _press_ok(self, dialog):
        self.keys("Return")

    def _press_cancel(self, dialog):
        self.keys("Escape")

    def _close_message(self, box):
        wait_until("the message box to have the focus",
                   lambda: has_state(box.node, accessible().STATE_ACTIVE))
        self.keys("Return")

    # --- the pane ------------------------------------------------------------------------

    def wait_for_report(self, seconds=20):
        """Waits until the pane shows text, and the screen shows it painted there."""
        wait_until("the report", lambda: self.pane_showing() and not self.pane_is_empty(),
                   seconds)
        x, y, width, height = self.geometry("text")
        probe = os.path.join(self.desktop.workdir, "pane-probe.png")
        # Inside the pane's frame, so that only its text is dark.
        wait_until("the report painted", lambda: self.ink(self.screenshot(probe), x + 4, y + 4,
                                                          width - 8, height - 8) > 0, seconds)

    def read_pane(self, seconds=20):
        """The pane's lines as a user copies them: click into it, Ctrl+A, Ctrl+C."""
        self._wait_for_pane(seconds)
        x, y = self.pane_centre()

        def copy():
            self.click_logical(x, y)
            self.keys("ctrl+a", "ctrl+c")
        return self.copied(copy, seconds).split("\n")

    def _wait_for_pane(self, seconds):
        wait_until("the pane to show", self.pane_showing, seconds)

    # --- the screen's pixels ------------------------------------------------------------

    def ink(self, path, x, y, width, height):
        """How much of a client-area rectangle of a screenshot is darker than the window."""
        scale = self.desktop.scale  # the rectangle is logical, the screenshot's pixels are not
        left, top = round((self.client[0] + x) * scale), round((self.client[1] + y) * scale)
        width, height = round(width * scale), round(height * scale)
        out = self.desktop.tool([CONVERT, path, "-crop", f"{width}x{height}+{left}+{top}",
                                 "+repage", "-colorspace", "Gray", "-threshold", "40%",
                                 "-negate", "-format", "%[fx:mean]", "info:"])
        return float(out)

    def wait_for_popup(self, path, seconds=5):
        """Waits for a window of the program's beside its main window, such as a context menu,
        until screenshot `path` shows it painted; returns its client-area rectangle."""
        main = set(self.desktop.tool(["xdotool", "search", "--name", CAPTION]).split())
        popup = wait_until("a popup window", lambda: next(iter(set(self.desktop.tool(
            ["xdotool", "search", "--onlyvisible", "--class", "zolt"]).split()) - main), None),
            seconds)
        x, y, width, height = (v / self.desktop.scale for v in
                               window_rect(self.desktop, popup.decode()))
        box = (round(x - self.client[0]), round(y - self.client[1]), round(width), round(height))
        self.wait_for_shot(path, "the popup painted", lambda shot: self.ink(shot, *box) > 0,
                           seconds)
        return box

    def close_button(self):
        """Clicks the close button in the window manager's title bar."""
        client_id = int(wait_until("the window id", lambda: self.desktop.tool(
            ["xdotool", "search", "--name", "^" + re.escape(CAPTION) + "$"]).split()[0]))
        tree = self.desktop.tool(["xwininfo", "-root", "-tree"]).decode()
        self.click_at(*close_button_centre(tree, client_id))


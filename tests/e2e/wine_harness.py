"""Drives ZOLT for Windows under Wine on a private X server, from outside only.

AT-SPI does not reach Wine programs. Buttons are clicked where the fitted layout puts them;
prompts and message boxes are known by the titles of the X windows Wine makes for them, and
read through the clipboard (the edit's text, the message box's Ctrl+C); the pane is copied to
the clipboard as a user copies it. The program is the one the MSI installed into a fresh
Wine prefix.
"""

import os
import re
import shutil
import subprocess

import short_folders
from harness import CONVERT, Desktop, Zolt, run, wait_until, window_rect
from protocol import Message, Prompt
from window import ACTIVE_COLOUR, CAPTION, fitted

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINE = {"WINEARCH": "win64", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
INSTALLED = r"C:\Program Files\ZOLT\zolt.exe"
PACKAGE = "zolt.msi"  # the package's copy in drive C:, as Wine names it C:\zolt.msi


class WineDesktop(Desktop):
    """Xvfb with openbox, and a fresh Wine prefix with the MSI installed into it."""

    def __init__(self, workdir, msi):
        super().__init__(workdir)
        # Wine's msiexec crashed opening the package when the prefix and the package lay in a
        # clone of a long path: both sit in a short folder of their own, the package copied
        # into drive C: as a user's download would be.
        self.prefix = os.path.join(short_folders.short_folder("wine"), "prefix")
        self.package = os.path.abspath(msi)

    def start(self):
        super().start()
        self.env.update(WINE, WINEPREFIX=self.prefix)
        script = os.path.join(ROOT, "tests", "windows", "wine_prefix.sh")
        # The wineserver it leaves running would hold captured pipes open.
        run(["bash", "-c", f'source "{script}" && wine_prefix_create "$0"', self.prefix],
            seconds=600, env=self.env, capture=False)
        shutil.copy(self.package, self.drive_c(PACKAGE))
        self.install()

    def wine(self, *args, seconds=180, capture=True):
        return run(["wine", *args], seconds=seconds, env=self.env, capture=capture)

    # The installer's service stays running after msiexec and would hold captured pipes open,
    # so what msiexec prints goes to a file.
    def install(self):
        failed = self._msiexec("/i")
        assert not failed, failed

    def uninstall(self):
        failed = self._msiexec("/x")
        assert not failed, failed

    def _msiexec(self, action, seconds=180):
        """Runs msiexec `action` on the package; None once it has ended well, else what it
        printed and logged."""
        output = os.path.join(self.workdir, "msiexec.txt")
        command = ["wine", "msiexec", action, "C:\\" + PACKAGE, "/qn", "/l*v", r"C:\install.log"]
        with open(output, "wb") as printed:
            try:
                ended = subprocess.run(command, stdout=printed, stderr=subprocess.STDOUT,
                                       env=self.env, timeout=seconds)
            except subprocess.TimeoutExpired:
                self.screenshot(os.path.join(self.workdir, "install-stuck.png"))
                raise AssertionError(
                    f"{' '.join(command)} did not end within {seconds} s; Wine's processes:\n"
                    f"{self._wine_processes()}\nthe end of its log:\n"
                    f"{self._install_log_end()}") from None
        with open(output, encoding="utf-8", errors="replace") as printed:
            text = printed.read()[-4000:]
        # A program that crashed under Wine may still end with 0.
        if ended.returncode == 0 and "Unhandled exception" not in text:
            return None
        return (f"{' '.join(command)} ended with {ended.returncode}; it printed:\n{text}\n"
                f"the end of its log:\n{self._install_log_end()}")

    def _wine_processes(self):
        listing = subprocess.run(["ps", "-eo", "pid,etime,stat,args"], capture_output=True,
                                 text=True, check=False).stdout.splitlines()
        return "\n".join(line for line in listing if re.search(r"wine|\.exe", line))

    def _install_log_end(self, lines=40):
        try:
            with open(self.drive_c("install.log"), "rb") as log:
                raw = log.read()
        except OSError as error:
            return f"none ({error})"
        text = raw.decode("utf-16" if raw.startswith(b"\xff\xfe") else "utf-8", "replace")
        return "\n".join(text.splitlines()[-lines:])

    def drive_c(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def registry(self, key):
        """The values of a registry key, as `reg query` prints them; None if there is none."""
        try:
            return self.wine("reg", "query", key, seconds=60).decode("utf-8", "replace")
        except subprocess.CalledProcessError:
            return None

    def stop(self):
        try:
            run(["wineserver", "--kill"], seconds=30, env=self.env)
        except Exception:
            pass  # no server was running
        short_folders.remove(os.path.dirname(self.prefix))
        super().stop()


class WineZolt(Zolt):
    """One run of the installed program under Wine."""

    locale = "de_DE.UTF-8"

    def start(self):
        self._launch()
        self.window_id = wait_until("the maximised window", self._maximised_window, 60)
        self.client = self._client_area(self.window_id)
        wait_until("the painted window", self._painted, 20, interval=0.2)
        return self

    def _painted(self):
        shot = self.screenshot(os.path.join(self.desktop.workdir, "start-probe.png"))
        return self.pixel(shot, self.client[2] - 10, self.client[3] - 10) == ACTIVE_COLOUR

    def _launch(self):
        self.log = os.path.join(self.desktop.workdir, "zolt.log")
        self.log_start = 0
        self.process = self.desktop._spawn(
            ["wine", INSTALLED], "zolt.log", {"LANG": self.locale, "LC_ALL": "", "LANGUAGE": ""})

    def sanitizer_report(self):
        return None  # the Windows build carries no sanitizers

    # --- the X windows Wine makes ----------------------------------------------------------

    def _windows_named(self, title):
        found = self.desktop.tool(["xdotool", "search", "--onlyvisible", "--name",
                                   "^" + re.escape(title) + "$"], check=False)
        return [int(w) for w in found.split()] if found else []

    def _maximised_window(self):
        for window in self._windows_named(CAPTION):
            state = self.desktop.tool(["xprop", "-id", str(window), "_NET_WM_STATE"]).decode()
            if "MAXIMIZED_VERT" in state and "MAXIMIZED_HORZ" in state:
                return window
        return None

    def _client_area(self, window):
        return window_rect(self.desktop, window)

    def active_title(self):
        return self._active_window()[1]

    def _active_window(self):
        """The active X window and its title; (None, None) while no window is active."""
        window = self.desktop.tool(["xdotool", "getactivewindow"], check=False)
        if not window:
            return None, None
        title = self.desktop.tool(["xdotool", "getwindowname", window.strip()], check=False)
        return int(window), title.decode("utf-8", "replace").rstrip("\n") if title else None

    def _viewable(self, window):
        info = self.desktop.tool(["xwininfo", "-id", str(window)], check=False)
        return info is not None and b"IsViewable" in info

    # --- mouse and the layout ----------------------------------------------------------------

    def click(self, caption):
        x, y, width, height = fitted(caption)
        self.click_at(self.client[0] + x + width // 2, self.client[1] + y + height // 2)

    def pixel(self, path, x, y):
        """The colour of a client-area pixel of a screenshot."""
        out = self.desktop.tool([CONVERT, path, "-crop", f"1x1+{self.client[0] + x}+"
                                 f"{self.client[1] + y}", "-depth", "8", "rgb:-"])
        return tuple(out[:3])

    # --- the clipboard -------------------------------------------------------------------------

    def copied(self, copy, seconds=20, again_after=None):
        """The text that copy() puts into the clipboard, with Windows' line ends made plain."""
        return super().copied(copy, seconds, again_after).replace("\r\n", "\n")

    def _copied_by_keys(self):
        # The edit or the box takes the keyboard a moment after its window is mapped.
        return self.copied(lambda: self.keys("ctrl+c"), seconds=10, again_after=1)

    # --- dialogs -----------------------------------------------------------------------------

    def _dialog(self, wanted, seconds):
        """The active window once its title is `wanted` and it is on the screen: (window,
        title)."""
        def shown():
            window, title = self._active_window()
            # Openbox names the active window until it has handled the unmapping of a closed
            # one, so a prompt just closed can still pass for the next one for a moment.
            if title is None or not wanted(title) or not self._viewable(window):
                return None
            return window, title
        return wait_until("a dialog", shown, seconds)

    def _closed(self, window, title, seconds=5):
        # By the window, not its title: Potenz and Konvert ask twice under one title.
        wait_until(f"{title!r} to close", lambda: not self._viewable(window), seconds)

    def prompt(self, seconds=10):
        """The open prompt: its title, and the suggested text its edit holds selected; its
        question cannot be read here."""
        return self._open_prompt(seconds)[1]

    def _open_prompt(self, seconds):
        window, title = self._dialog(lambda t: t not in (CAPTION, "zolt"), seconds)
        return window, Prompt(title, None, self._copied_by_keys())

    def answer(self, text, seconds=10):
        window, dialog = self._open_prompt(seconds)
        self.keys("ctrl+a")
        self.type(text)
        self.keys("Return")
        self._closed(window, dialog.title)
        return dialog

    def cancel(self, seconds=10):
        window, dialog = self._open_prompt(seconds)
        self.keys("Escape")
        self._closed(window, dialog.title)
        return dialog

    def message(self, seconds=10):
        """The open message box, read by its Ctrl+C, then closed by its OK."""
        window, title = self._dialog(lambda t: t == "zolt", seconds)
        # Qt copies a message box as its title, text and buttons between lines of dashes.
        parts = [p.strip("\n") for p in re.split(r"^-{5,}$", self._copied_by_keys(),
                                                 flags=re.M)]
        parts = [p for p in parts if p]
        self.keys("Return")
        self._closed(window, title)
        return Message(title, parts[1].split("\n") if len(parts) > 1 else [])

    def dialog_open(self):
        return self.active_title() not in (CAPTION, None)

    # --- the pane ------------------------------------------------------------------------------

    def _pane_middle(self):
        """The middle of the pane in client pixels."""
        x, y, width, height = fitted("RichEdit1")
        return x + width // 2, y + height // 2

    def pane_centre(self):
        x, y = self._pane_middle()
        return self.client[0] + x, self.client[1] + y

    def pane_showing(self):
        shot = self.screenshot(os.path.join(self.desktop.workdir, "pane-probe.png"))
        # The pane is white; hidden, the window's background shows through.
        return self.pixel(shot, *self._pane_middle()) != ACTIVE_COLOUR

    def pane_untouched(self):
        """Whether the pane is hidden; its text cannot be read while it is."""
        return not self.pane_showing()

    def wait_for_report(self, seconds=20):
        wait_until("the pane", self.pane_showing, seconds, interval=0.2)

    def _wait_for_pane(self, seconds):
        self.wait_for_report(seconds)


__all__ = ["WineDesktop", "WineZolt"]

"""What the monkey can see of the program without asking it: its windows and its CPU time.

The window manager's client list names the open dialogs and the active window, and answers
even while the program is too busy to; /proc tells whether the program is computing, which
it does without pause in every pause of a demo (the demo polls for events, it never sleeps).
"""

import re
import time

from expected import DEMO
from harness import process_state

DEMO_PROMPT = DEMO.caption
_IDS = re.compile(r"0x[0-9a-f]+")


class Observer:
    """Follows the program's dialogs, its demos and its CPU time from one look to the next."""

    def __init__(self, desktop, pid):
        self.desktop = desktop
        self.pid = pid
        self.main_window = None
        self.titles = {}  # every dialog window seen, by id
        self.open_dialogs = []
        self.active = None
        self.demos_started = 0
        self.demo_running = False
        self.state, self._cpu = self._process()
        self._at = time.monotonic()
        self.busy = 0.0  # the share of one core the program used over the last sample
        self._dialog_in_sample = False

    def _root(self):
        """The window manager's client list and its active window, in one call."""
        out = self.desktop.tool(["xprop", "-root", "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW"],
                                check=False) or b""
        found = {}
        for line in out.decode().splitlines():
            name = line.split("(", 1)[0]
            found[name] = _IDS.findall(line)
        return found.get("_NET_CLIENT_LIST", []), found.get("_NET_ACTIVE_WINDOW", [])

    def _title(self, window):
        out = self.desktop.tool(["xprop", "-id", window, "_NET_WM_NAME"], check=False) or b""
        found = re.search(r'= "(.*)"', out.decode("utf-8", "replace"))
        return found.group(1) if found else ""

    def _process(self):
        return process_state(self.pid)

    def look(self):
        """Reads the windows and the CPU time; returns self."""
        clients, active = self._root()
        self.active = active[0] if active else None
        if self.main_window is None and clients:
            self.main_window = clients[0]
        for window in clients:
            if window != self.main_window and window not in self.titles:
                self.titles[window] = self._title(window)
        now_open = [w for w in clients if w != self.main_window]
        for window in self.open_dialogs:
            # A depth prompt that closed, by an answer or not, has started a demo.
            if window not in now_open and self.titles.get(window) == DEMO_PROMPT:
                self.demos_started += 1
                self.demo_running = True
        self._dialog_in_sample |= bool(self.open_dialogs) or bool(now_open)
        self.open_dialogs = now_open

        self.state, cpu = self._process()
        at = time.monotonic()
        if at - self._at >= 0.15:
            self.busy = (cpu - self._cpu) / (at - self._at)
            if not self._dialog_in_sample and self.idle():
                self.demo_running = False
            self._cpu, self._at, self._dialog_in_sample = cpu, at, bool(now_open)
        return self

    def idle(self):
        """Waiting for events: a demo's pause polls without sleeping, so even a program that
        gets little of a busy machine's CPU shows as running then."""
        return self.state == "S" and self.busy < 0.3

    @property
    def dialogs_met(self):
        return len(self.titles)

    def dialog_active(self):
        return self.active is not None and self.active in self.open_dialogs

    def active_title(self):
        return self.titles.get(self.active) if self.dialog_active() else None

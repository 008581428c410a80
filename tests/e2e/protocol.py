"""The program as a user meets it, the one interface every harness gives its rows, whatever
front end it drives (X11, Wayland, Wine, a browser, each of them under Orca or not).

A row is a function row(zolt, out) of a running program and an output folder; table.py runs
rows. What a harness can show only on some front ends is a capability, which a row asks for
by name: zolt.needs(name) skips the row where the harness lacks it (skipping.skip), and
zolt.has(name) tells a row that only adds a check."""

import os
from dataclasses import dataclass
from typing import Optional, Protocol

from skipping import skip


@dataclass(frozen=True)
class Prompt:
    """A prompt as it showed when it opened: its caption, the lines of its question (None
    where the front end does not let a driver read them) and the text its field held."""

    title: str
    labels: Optional[list]
    text: Optional[str]


@dataclass(frozen=True)
class Message:
    """A message box: its caption and the lines of its text."""

    title: str
    labels: list


class Program(Protocol):
    """One run of the program, as every harness gives it to its rows."""

    report_source: str  # what a failed row names as the source of a sanitizer's report
    message_title: str  # the message boxes' caption

    def start(self):
        """Starts the program and waits until its window is ready."""

    def running(self) -> bool:
        """Whether the program still runs, for the table to start a fresh one if not."""

    def kill(self):
        """Ends the program, whatever it shows, so that the next row starts a fresh one."""

    def sanitizer_report(self) -> Optional[str]:
        """What went wrong inside the program since the last call, or None."""

    def wait_idle(self, seconds=30):
        """Until no command runs and no dialog is open."""

    def click(self, caption):
        """A real click on the button a user knows by `caption`."""

    def keys(self, *names):
        """Real key presses: "Return", "Escape", "Tab", "space", "ctrl+a" and the like."""

    def type(self, text):
        """Real key presses that type `text`."""

    def focused_button(self) -> Optional[str]:
        """The focused button's caption, the pane's name for the pane, else None."""

    def prompt(self, seconds=5) -> Prompt:
        """The open prompt, once its field has the keyboard focus."""

    def answer(self, text, seconds=5) -> Prompt:
        """Types `text` over the open prompt's suggestion and presses Enter."""

    def cancel(self, seconds=5) -> Prompt:
        """Closes the open prompt without an answer."""

    def message(self, seconds=10) -> Message:
        """The open message box, read, then closed by its OK."""

    def read_pane(self, seconds=20) -> list:
        """The pane's lines, once it shows a report."""

    def screenshot(self, path):
        """The screen, or the page's view, saved at `path`; returns `path`."""


# What a row may ask a harness for by name, and what having it means.
CAPABILITIES = {
    "console": "the browser's own log of the page's console, of uncaught errors and of a "
               "script its policy blocked",
    "early_scripts": "a script runs in every new document before the page's own",
    "tablet": "a mobile viewport at two device pixels to the CSS pixel, and touches",
    "phone": "a phone's mobile viewport at three device pixels to the CSS pixel, touches, "
             "and the view resized as a phone turns",
    "kept_profile": "the browser quits and starts again on the profile it had, as a user "
                    "closes it and opens it again",
    "http_cache": "the browser's HTTP cache can be emptied, and the service worker bypassed",
    "names": "a host name resolves to 127.0.0.1 for this browser alone",
    # What a front end shows a screen reader
    "focus_at_start": "the window's first button has the keyboard focus as the window opens",
    "live_region": "the window's announcements are a live region of its accessibility tree",
    "restart": "\"Ende\" leaves a button that starts ZOLT again",
    "failure_page": "a load that fails shows why, with a button that loads the page again",
    "unshared": "nothing else runs on the machine beside the row (ZOLT_UNSHARED=1), so that "
                "the seconds it gives the page are as a user's own device gives them",
}

# What the run gives every row, whatever front end it drives, and how a run says it does.
RUN_CAPABILITIES = {"unshared": "ZOLT_UNSHARED"}


def run_capabilities():
    return frozenset(name for name, variable in RUN_CAPABILITIES.items()
                     if os.environ.get(variable) == "1")


class Capable:
    """A harness's answer to its rows about its front end's `capabilities` and the run's:
    needs() skips the row without one, has() lets a row add a check."""

    capabilities = frozenset()

    def needs(self, capability):
        if not self.has(capability):
            whose = "this run" if capability in RUN_CAPABILITIES else self.name
            skip(f"{whose} has no {capability!r}: {CAPABILITIES[capability]}")

    def has(self, capability):
        assert capability in CAPABILITIES, f"no capability {capability!r}"
        return capability in self.capabilities or capability in run_capabilities()

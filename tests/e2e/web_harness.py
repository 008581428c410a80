"""Drives ZOLT's web page in a browser (web_protocol's), as a user would: real clicks and
keys; the page's state, its dialogs and its pane read from the DOM they are made of.

A "desktop" here is one browser session with the page served from 127.0.0.1; a "run" of the
program is one load of the page, which ends with "Ende" or with the next load.
"""

import json
import os

from waiting import StepTimeout, wait_until
from web_browsers import BROWSERS
from protocol import Capable, Message, Prompt
from web_protocol import PROBLEMS, BrowserError
from web_server import PageServer
from window import SCREEN

FIELD_LENGTH = 255  # what the prompt's field takes

# Counts each dialog's closings, so that a step knows its dialog closed even when the next
# prompt opens at once under the same caption.
CLOSINGS = """
if (!window.zoltClosings) {
  window.zoltClosings = {};
  for (const id of ["input-box", "message-box"]) {
    window.zoltClosings[id] = 0;
    document.getElementById(id).addEventListener("close",
        () => { window.zoltClosings[id] += 1; });
  }
}
"""


# The look for a new build that each load of the served page starts: "pending" while it is
# under way; null where there is none (a blank page, a file, a browser with no service worker).
LOOK = """
if (!/^https?:$/.test(location.protocol) || !document.documentElement.dataset.zolt ||
    !("serviceWorker" in navigator)) return null;
return document.documentElement.dataset.build || "pending";
"""
LOOK_SECONDS = 10


class WebDesktop:
    """The page's server and one browser session, at the view of the X11 desktop's screen."""

    def __init__(self, workdir, page, browser, axe_source=None, single_file=None, server=None,
                 browser_options=None, changed_build=None):
        """`server`: what serves the page in place of a PageServer of `page`, with the same
        start(), stop() and url (a web_hosts.StaticHost); `browser_options`: what the
        browser's class takes beside its work folder; `changed_build`: the page built from a
        copy with one source line changed, for the rows that deploy it over `page`."""
        self.workdir = os.path.abspath(workdir)
        self.page = os.path.abspath(page)
        self.changed_build = changed_build and os.path.abspath(changed_build)
        self.axe_source = axe_source
        self.single_file = single_file and os.path.abspath(single_file)
        self.server = server or PageServer(os.path.abspath(page))
        self.browser = BROWSERS[browser](self.workdir, **(browser_options or {}))
        self.look_stuck = False

    def start(self):
        os.makedirs(self.workdir, exist_ok=True)
        self.server.start()
        self.browser.start()
        self.set_view(*SCREEN)

    def set_view(self, width, height, tablet=False):
        """The browser's view; a tablet's only where the browser has "tablet"."""
        self.browser.set_view(width, height, tablet)
        self.view = (width, height)

    def stop(self):
        try:
            self.browser.stop()
        finally:
            self.server.stop()


def _lines(text):
    return text.replace("\r\n", "\n").replace("\r", "\n").rstrip("\n").split("\n")


class WebZolt(Capable):
    """One load of the page in the desktop's browser."""

    report_source = "the page reported problems"
    message_title = "Zolt"  # the message boxes' title: the page has no program file's name
    tab_goes_round = False  # Tab from the last control goes on to the browser's own

    def __init__(self, desktop, binary=None):
        self.desktop = desktop
        self.browser = desktop.browser
        self.problems = []

    @property
    def name(self):
        return self.browser.name

    @property
    def capabilities(self):
        return self.browser.capabilities

    # --- the run -------------------------------------------------------------------------

    def start(self, seconds=30, url=None):
        """Loads the served page, or the page at `url`, and waits until it is ready."""
        self._let_look_settle()
        self.browser.go(url or self.desktop.server.url)
        return self.wait_started(seconds)

    def reload(self, seconds=30):
        self._let_look_settle()
        self.browser.refresh()
        return self.wait_started(seconds)

    def _let_look_settle(self):
        """A load is left only once its look for a new build has settled, as a user would
        hardly leave it sooner. In WebKit, from some load on, a look was seen never to settle
        for the rest of the session: the line printed here names the first such load, and
        from then on nobody waits for a look."""
        if self.desktop.look_stuck:
            return
        try:
            wait_until("the look for a new build settled", lambda: self._look() != "pending",
                       LOOK_SECONDS, interval=0.05)
        except StepTimeout:
            self.desktop.look_stuck = True
            print(f"leaving a load whose look for a new build has not settled within "
                  f"{LOOK_SECONDS} s", flush=True)

    def _look(self):
        try:
            return self.js(LOOK)
        except BrowserError:
            return None  # an alert, or a page that is gone: there is nothing to wait for

    def wait_started(self, seconds=30):
        wait_until("the page ready", lambda: self.state() == "ready", seconds)
        self._install_probes()
        rect = self.js("const r = document.getElementById('window').getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height]")
        self.client = tuple(round(v) for v in rect)
        return self

    def _install_probes(self):
        if not self.has("early_scripts"):
            self.js(PROBLEMS)
        self.js(CLOSINGS)

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def js_async(self, script, *args, seconds=30):
        """`script` done when it calls its last argument, which it gives its result."""
        return self.browser.js_async(script, *args, seconds=seconds)

    def state(self):
        return self.js("return document.documentElement.dataset.zolt || null")

    def running(self):
        try:
            return self.state() in ("ready", "busy")
        except Exception:
            return False

    def kill(self):
        """Leaves the page, whatever it shows, so the next row loads it afresh."""
        self.browser.dismiss_alert()
        self.browser.go("about:blank")

    def sanitizer_report(self):
        """What went wrong in the page since the last call: uncaught errors, console errors,
        policy violations, failed loads; None when nothing did."""
        found = self.browser.log_errors()
        found += self.js("const p = window.zoltProblems || []; return p.splice(0, p.length)")
        self.problems += found
        return "\n".join(found) if found else None

    def wait_idle(self, seconds=30):
        """Waits until the page is back in its main loop, with no demo and no dialog."""
        wait_until("the page idle", lambda: self.state() == "ready" and not self.dialog_open(),
                   seconds)

    def wait_ended(self, seconds=10):
        wait_until("the page to end", lambda: self.state() == "ended", seconds)

    # --- the window ----------------------------------------------------------------------

    def button(self, caption):
        found = self.js("return [...document.querySelectorAll('#window button')]"
                        ".find((b) => b.textContent === arguments[0]) || null", caption)
        assert found is not None, f"no button {caption!r}"
        return found

    def click(self, caption):
        self.browser.click(self.button(caption))

    def click_id(self, element_id):
        found = self.js("return document.getElementById(arguments[0])", element_id)
        assert found is not None, f"no element {element_id!r}"
        self.browser.click(found)

    def rect(self, element_id):
        """An element's rectangle in the window's CSS pixels."""
        return tuple(self.js("""
            const w = document.getElementById('window').getBoundingClientRect();
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            return [r.left - w.left, r.top - w.top, r.width, r.height]""", element_id))

    def focused_button(self):
        """The caption of the focused button, "RichEdit1" for the pane, else None."""
        return self.js("""const e = document.activeElement;
            if (!e || !e.closest('#window')) return null;
            return e.tagName === 'BUTTON' ? e.textContent : e.id""")

    def focused(self):
        """The id of the focused element, or its text where it has no id."""
        return self.js("const e = document.activeElement;"
                       "return e ? (e.id || e.textContent) : null")

    def keys(self, *names):
        self.browser.press(*names)

    def type(self, text):
        self.browser.type(text)

    def screenshot(self, path):
        return self.browser.screenshot(path)

    def texts(self):
        """What the demo drew since the last repaint: [x, y, text] each, in drawing order."""
        return json.loads(self.js("return document.getElementById('surface').dataset.texts"
                                  " || '[]'"))

    # --- dialogs -------------------------------------------------------------------------

    def _open(self, dialog_id):
        return self.js("return document.getElementById(arguments[0]).open", dialog_id)

    def dialog_open(self):
        return self.js("return !!document.querySelector('dialog[open]')")

    def closings(self, dialog_id):
        """How often the dialog `dialog_id` has closed in this load."""
        return self.js("return window.zoltClosings[arguments[0]]", dialog_id)

    def _read_prompt(self):
        title, labels, text = self.js("""return [
            document.getElementById('input-box-title').textContent,
            document.getElementById('input-box-prompt').textContent,
            document.getElementById('input-box-field').value]""")
        return Prompt(title, _lines(labels), text)

    def prompt(self, seconds=10):
        """The open prompt, once its field has the keyboard focus."""
        wait_until("a prompt", lambda: self._open("input-box") and
                   self.focused() == "input-box-field", seconds)
        return self._read_prompt()

    def _press_and_wait_closed(self, dialog_id, key):
        before = self.closings(dialog_id)
        self.keys(key)
        wait_until(f"the {dialog_id} to close", lambda: self.closings(dialog_id) > before)

    def answer(self, text, seconds=10):
        """Types `text` over the selected default of the open prompt and presses Enter."""
        dialog = self.prompt(seconds)
        self.type(text)
        wait_until(f"{text!r} in the prompt", lambda: self.js(
            "return document.getElementById('input-box-field').value") == text[:FIELD_LENGTH])
        self._press_and_wait_closed("input-box", "Return")
        return dialog

    def cancel(self, seconds=10):
        """Presses Esc in the open prompt."""
        dialog = self.prompt(seconds)
        self._press_and_wait_closed("input-box", "Escape")
        return dialog

    def message(self, seconds=10, key="Return"):
        """The open message box, read, then closed by `key` on its focused OK."""
        wait_until("a message box", lambda: self._open("message-box") and
                   self.focused() == "message-box-ok", seconds)
        title, text = self.js("return [document.getElementById('message-box-title')"
                              ".textContent, document.getElementById('message-box-text')"
                              ".textContent]")
        self._press_and_wait_closed("message-box", key)
        return Message(title, _lines(text))

    # --- the pane ------------------------------------------------------------------------

    def pane_showing(self):
        return self.js("return !document.getElementById('RichEdit1').hidden")

    def pane_text(self):
        return self.js("return document.getElementById('RichEdit1').value")

    def pane_is_empty(self):
        return self.pane_text() == ""

    def pane_untouched(self):
        """Whether the pane is hidden and empty, as Clear leaves it."""
        return not self.pane_showing() and self.pane_text() == ""

    def wait_for_report(self, seconds=20):
        """Waits until the command is back in the main loop with its report showing."""
        wait_until("the report", lambda: self.state() == "ready" and self.pane_showing()
                   and self.pane_text() != "", seconds)

    def read_pane(self, seconds=20):
        self.wait_for_report(seconds)
        return self.pane_text().split("\n")

    def wait_for_pane(self, lines, seconds=20):
        """Waits until the showing pane holds exactly `lines`, also while a demo runs on."""
        text = "\n".join(lines)
        wait_until(f"the pane to show {lines!r}", lambda: self.pane_showing() and
                   self.pane_text() == text, seconds)

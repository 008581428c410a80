"""What Orca, Debian's screen reader, says of the web page in Firefox ESR or in Chromium, the
page driven from the keyboard as a blind user drives it: Tab to a button, Space, and each
prompt answered once Orca has said it.

Usage: /usr/bin/python3 orca_web_rows.py PAGE_FOLDER OUTPUT_DIR --browser NAME [--repeat N]
Serves the built page from 127.0.0.1 and runs the rows N times in a row in one browser on one
private desktop with Orca started first, no retry. The browser is a user's, not a driven one:
the keys go to it through the X server, and the page is read only through the accessibility
tree it gives Orca.
"""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expected import (DEMO, FAILURE_TEXTS, GUARD_TEXT, PERMUTATIONEN, POTENZ_BASE,  # noqa: E402
                      POTENZ_EXPONENT, SUMME)
from atspi import accessible, find, has_state, text_of  # noqa: E402
from protocol import Message, Prompt  # noqa: E402
from screen_reader import (READY, ScreenReaderDesktop, now_of_day, press_after,  # noqa: E402
                           seconds_from, typed_once_echoed)
from table import command_line, outcome, run_table  # noqa: E402
from waiting import wait_until  # noqa: E402
from web_browsers import CHROMIUM  # noqa: E402
from web_failures import MODULE  # noqa: E402
from web_firefox import FIREFOX, write_preferences  # noqa: E402
from web_server import PageServer  # noqa: E402
from window import CAPTION, PANE_NAME, TAB_ORDER  # noqa: E402

SAY_SECONDS = 15  # Orca falls behind on a busy machine, and catches up
LOAD_SECONDS = 60  # a browser's first start, with a fresh profile
PANE = "Ausgabe"
ENDED = "ZOLT ist beendet."
RESTART = "ZOLT neu starten"
RELOAD = "Seite neu laden"

# The languages a German user's browser asks pages for.
LANGUAGES = "de-DE, de"


class Firefox:
    name = "firefox"
    address_bar = "enter address"  # what Orca says as the address bar takes the focus

    def command(self, profile, url):
        write_preferences(profile, {"intl.accept_languages": LANGUAGES})
        return [FIREFOX, "--no-remote", "--profile", profile, url]

    # Firefox builds its accessibility tree when it is told that a screen reader runs.
    environment = {"GNOME_ACCESSIBILITY": "1", "MOZ_CRASHREPORTER_DISABLE": "1"}


class Chromium:
    name = "chromium"
    address_bar = "Address and search bar"

    def command(self, profile, url):
        arguments = [CHROMIUM, f"--user-data-dir={profile}",
                     "--force-renderer-accessibility", "--no-first-run",
                     "--no-default-browser-check", "--disable-search-engine-choice-screen",
                     "--password-store=basic", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-gpu",
                     "--disable-features=Translate", "--lang=de-DE"]
        if os.geteuid() == 0:
            # Its sandbox refuses to run as root; the test type keeps the warning bar about
            # that away, which Orca would read at every start.
            arguments += ["--no-sandbox", "--test-type"]
        return arguments + [url]

    environment = {}


BROWSERS = {browser.name: browser for browser in (Firefox, Chromium)}

# Orca reads a page through as it has loaded, from its first line: what its debug file says as
# it starts reading, as it decides not to, and as it has read the last line.
READING = ("WEB: Doing SayAll", "WEB: Not doing SayAll", "WEB: textLines complete")


def normal(text):
    """A text as compared here: Orca and the browsers collapse and trim blanks."""
    return " ".join(text.split())


class BrowserDesktop(ScreenReaderDesktop):
    """The screen reader's desktop, the page's server, and one browser on it."""

    def __init__(self, workdir, page, browser):
        super().__init__(workdir)
        self.server = PageServer(os.path.abspath(page))
        self.browser = browser
        self.browser_process = None

    def start(self):
        super().start()
        self.server.start()

    def launch(self):
        """Starts the browser with the page: returns its process."""
        profile = os.path.join(self.workdir, f"{self.browser.name}-profile")
        self.browser_process = self._spawn(
            self.browser.command(profile, self.server.url), f"{self.browser.name}.log",
            {"LANG": "de_DE.UTF-8", "LANGUAGE": "de_DE", "LC_ALL": "",
             **self.browser.environment})
        return self.browser_process

    def browser_running(self):
        return self.browser_process is not None and self.browser_process.poll() is None

    def stop(self):
        try:
            super().stop()
        finally:
            self.server.stop()


class Node:
    """What is read of one node of the page's tree."""

    def __init__(self, node):
        self.node = node
        self.role = node.getRoleName()
        self.name = node.name or ""


class PageInBrowser:
    """One load of the page, read through the browser's accessibility tree; keys and
    screenshots through the desktop's X server."""

    report_source = "the browser"
    message_title = "Zolt"

    def __init__(self, desktop):
        self.desktop = desktop
        self.process = None
        self.document = None
        self.left = False
        self.load_mark = 0
        self.entered_at = None  # the time of day of the Enter that last answered a prompt

    def keys(self, *names):
        self.desktop.keys(*names)

    def type(self, text):
        self.desktop.type(text)

    def screenshot(self, path):
        return self.desktop.screenshot(path)

    # --- the load ----------------------------------------------------------------------

    def start(self, url=None):
        """Loads the page: the browser's first start, `url` by the address bar, the restart
        button once "Ende" has ended it, else a reload by F5; returns once Orca has read the
        page through, as a blind user listens before the first key. A key pressed while Orca
        reads ends the reading, but leaves Orca's focus where it was: a Tab to "Clear" read
        just then is not said, and a field focused then takes no keys."""
        desktop = self.desktop
        orca = desktop.orca
        self.load_mark = orca.mark()
        reading = [orca.logged(line) for line in READING]
        if not desktop.browser_running():
            self.process = desktop.launch()
        else:
            self.process = desktop.browser_process
            if url is not None:
                self.open_address(url)
            elif self.restart_focused():
                self.keys("space")
            else:
                self.keys("F5")
        self.document = wait_until("the page's window", self._window_shown, LOAD_SECONDS)
        self._read_through(reading)
        return self

    def open_address(self, url):
        """Opens `url` as a user does, by the browser's address bar; returns the mark of what
        Orca says from then on."""
        orca = self.desktop.orca
        mark = orca.mark()
        self.keys("ctrl+l")
        # Typed before the bar has the focus, the letters would be Orca's keys for moving
        # through the page.
        orca.wait_for(self.desktop.browser.address_bar, mark, SAY_SECONDS)
        self.type(url)
        self.keys("Return")
        return mark

    def _read_through(self, before):
        orca = self.desktop.orca
        begun, skipped, done = before
        wait_until("Orca to read the page, or to decide not to",
                   lambda: orca.logged(READING[0]) > begun or orca.logged(READING[1]) > skipped,
                   LOAD_SECONDS)
        if orca.logged(READING[0]) > begun:
            wait_until("Orca to read the page through",
                       lambda: orca.logged(READING[2]) > done, SAY_SECONDS)

    def _window_shown(self):
        """The page's document once every button of the window is in it."""
        document = self._document()
        if document is None or has_state(document, accessible().STATE_BUSY):
            return None
        captions = {normal(node.name) for node in self._nodes(document)
                    if node.getRoleName() == "push button"}
        wanted = {normal(name) for name in TAB_ORDER if name != PANE_NAME}
        return document if wanted <= captions else None

    def _document(self):
        # Any application on this private desktop's bus: the browser may run the page in a
        # process other than the one started.
        return find(accessible().Registry.getDesktop(0), "document web", CAPTION, depth=13)

    def _nodes(self, top, depth=8):
        """Every node below `top`, depth first in document order."""
        found = []

        def walk(node, level):
            for child in node:
                if child is None:
                    continue
                found.append(child)
                if level < depth:
                    walk(child, level + 1)
        walk(top, 1)
        return found

    def running(self):
        return not self.left and self.desktop.browser_running() and self.document is not None \
            and not self.restart_focused()

    def kill(self):
        """Leaves this load; the next row loads the page afresh."""
        self.left = True

    def sanitizer_report(self):
        """None: no sanitizer watches a browser's page."""
        return None

    def wait_idle(self, seconds=30):
        wait_until("no dialog open", lambda: not self.dialog_open(), seconds)

    # --- the tree ----------------------------------------------------------------------

    def focused(self):
        """The focused node of the page, or None."""
        pyatspi = accessible()
        document = self._document()
        if document is None:
            return None
        for node in self._nodes(document):
            if has_state(node, pyatspi.STATE_FOCUSED):
                return Node(node)
        return None

    def focused_button(self):
        """The caption of the focused button, "Ausgabe" for the pane, else None."""
        node = self.focused()
        return node.name if node is not None and node.role in ("push button", "entry") \
            else None

    def restart_focused(self):
        try:
            node = self.focused()
        except Exception:
            return False
        return node is not None and node.role == "push button" and node.name == RESTART

    def _dialog(self):
        document = self._document()
        if document is None:
            return None
        for node in self._nodes(document, depth=3):
            if node.getRoleName() in ("dialog", "alert"):
                return node
        return None

    def dialog_open(self):
        return self._dialog() is not None

    def _read(self, dialog):
        """What an open dialog shows: its caption, its question's text as the tree has it
        (one label, its blanks collapsed), the field's text."""
        question = field = None
        for node in self._nodes(dialog):
            role = node.getRoleName()
            if role == "label" and question is None:
                question = normal(text_of(node))
            elif role == "entry":
                field = text_of(node)
        return Prompt(dialog.name, None if question is None else [question], field)

    def prompt(self, seconds=5):
        """The open prompt, once its field has the focus."""
        def ready():
            dialog = self._dialog()
            focused = self.focused()
            return dialog is not None and focused is not None and focused.role == "entry" \
                and self._read(dialog)
        return wait_until("a prompt", ready, seconds)

    def _closed(self, shown):
        def gone():
            dialog = self._dialog()
            return dialog is None or self._read(dialog) != shown
        wait_until("the dialog to close", gone)

    def answer(self, text, seconds=5, typed_by=None):
        """Types `text` over the prompt's selected suggestion, by `typed_by` when given, and
        presses Enter, whose time of day it keeps in entered_at."""
        shown = self.prompt(seconds)
        if typed_by is not None:
            typed_by()
        else:
            self.type(text)
        wait_until(f"{text!r} in the prompt", lambda: self.prompt(1).text == text)
        self.entered_at = now_of_day()
        self.keys("Return")
        self._closed(Prompt(shown.title, shown.labels, text))
        return shown

    def cancel(self, seconds=5):
        shown = self.prompt(seconds)
        self.keys("Escape")
        self._closed(shown)
        return shown

    def message(self, seconds=10):
        """The open message box, which is then closed with Enter on its OK."""
        def ready():
            dialog = self._dialog()
            focused = self.focused()
            return dialog is not None and focused is not None and focused.name == "OK" \
                and dialog
        box = wait_until("a message box with the focus on OK", ready, seconds)
        shown = Message(box.name, [normal(text_of(node)) for node in self._nodes(box)
                                   if node.getRoleName() == "label"])
        self.keys("Return")
        wait_until("the message box to close", lambda: self._dialog() is None)
        return shown

    def pane_showing(self):
        document = self._document()
        return any(node.getRoleName() == "entry" and node.name == PANE
                   for node in self._nodes(document, depth=3))

    def announcer(self):
        """The page's live region."""
        document = self._document()
        for node in self._nodes(document, depth=3):
            attributes = dict(a.split(":", 1) for a in node.getAttributes() if ":" in a)
            if attributes.get("live") == "polite":
                return node
        raise AssertionError("no polite live region in the page")

    def texts(self):
        """Every name and text of the page's tree."""
        found = []
        for node in self._nodes(self._document()):
            found.append(node.name or "")
            try:
                found.append(text_of(node))
            except NotImplementedError:
                pass
        return found


# --- what Orca says ------------------------------------------------------------------------


def button_said(caption):
    return f"{normal(caption)} push button"


def wait_said(zolt, text, mark, seconds=SAY_SECONDS):
    """Waits until an utterance after `mark` holds `text`, blanks collapsed; returns the index
    after it."""
    wanted = normal(text)
    return zolt.desktop.orca.wait_for_match(lambda said: wanted in normal(said), mark,
                                            seconds, f"Orca did not say {text!r}")


def expect_said_once(zolt, text, mark):
    """Waits until Orca has said `text` after `mark`, and fails if it said it more than once:
    the live region and the pane must not both reach it."""
    wait_said(zolt, text, mark)
    said = [s for s in zolt.desktop.orca.said_since(mark) if normal(text) in normal(s)]
    assert len(said) == 1, f"Orca said {text!r} {len(said)} times: {said!r}"


def said_at(zolt, text, mark):
    """The time of day Orca said `text`, the first time after `mark`."""
    spoken = zolt.desktop.orca.spoken_at()[mark:]
    return next(at for at, said in spoken if normal(text) in normal(said))


def tab_order(zolt):
    """The captions Tab visits in the window, the pane by its name once it is shown."""
    showing = zolt.pane_showing()
    return [PANE if name == PANE_NAME else name for name in TAB_ORDER
            if name != PANE_NAME or showing]


def tab_to(zolt, caption):
    """Moves the focus to the button by Tab, backwards by Shift+Tab: in a browser, Tab past
    the window's last button goes on into the browser's own bar."""
    order = [normal(name) for name in tab_order(zolt)]
    for _ in range(len(order) + 2):
        focused = zolt.focused_button()
        if focused is not None and normal(focused) == normal(caption):
            return
        back = focused is not None and normal(focused) in order and \
            order.index(normal(focused)) > order.index(normal(caption))
        zolt.keys("shift+Tab" if back else "Tab")
        wait_until("the focus to move", lambda: zolt.focused_button() != focused, 3)
    raise AssertionError(f"Tab never reached {caption!r}")


press = press_after(tab_to)


def prompt_said(zolt, mark, caption, question, suggestion):
    """Waits until the prompt is shown and Orca has said its question and its suggested value;
    returns the index after. Its caption is the_prompt_caption's."""
    shown = zolt.prompt(SAY_SECONDS)
    assert (shown.title, shown.labels) == (caption, [normal(question)]), \
        f"the page asks {shown!r}"
    for text in (question, suggestion):
        wait_said(zolt, text, mark)
    return zolt.desktop.orca.mark()


def answer_once_said(zolt, mark, caption, question, suggestion, answer):
    """Answers a prompt at a blind user's pace: once Orca has said it, types the answer, each
    key once Orca has echoed the one before, and Enter after the last echo. Returns (the mark
    after the echo, the time of day of the Enter)."""
    mark = prompt_said(zolt, mark, caption, question, suggestion)
    echoed = []
    zolt.answer(answer, typed_by=lambda: echoed.extend(
        typed_once_echoed(zolt, answer, SAY_SECONDS)))
    return max(echoed, default=mark), zolt.entered_at


def expect_focus_on(zolt, caption):
    wait_until(f"the focus on {caption!r}", lambda: normal(zolt.focused_button() or "") ==
               normal(caption), 5)


# --- the rows ------------------------------------------------------------------------------


def the_start(zolt, out):
    """A fresh load: the page's title as it has loaded, and the first button at the first
    Tab, which gives it the focus."""
    zolt.kill()
    zolt.start()
    wait_said(zolt, CAPTION, zolt.load_mark)
    mark = zolt.desktop.orca.mark()
    zolt.keys("Tab")
    expect_focus_on(zolt, "Clear")
    wait_said(zolt, button_said("Clear"), mark)


def the_first_prompt(zolt, out):
    """The prompt's caption, question and suggestion; cancelled, it reports with the
    suggestion, and the focus is back on the button."""
    mark = press(zolt, "Summe")
    prompt_said(zolt, mark, SUMME.caption, *SUMME.labels, SUMME.suggested)
    zolt.cancel()
    wait_said(zolt, "Rekursive Summe der ersten 10 Zahlen. 1 + 2 + ... + 10 = 55", mark)
    expect_focus_on(zolt, "Summe")
    expect_said_once(zolt, "1 + 2 + ... + 10 = 55", mark)


def the_prompt_caption(zolt, out):
    """Each prompt is said with its caption as a dialog, a command's second prompt too."""
    orca = zolt.desktop.orca
    caption = POTENZ_BASE.caption
    mark = press(zolt, "Potenz ")
    missing = []
    for question, suggestion in ((*POTENZ_BASE.labels, POTENZ_BASE.suggested),
                                 (*POTENZ_EXPONENT.labels, POTENZ_EXPONENT.suggested)):
        after, _ = answer_once_said(zolt, mark, caption, question, suggestion, "2")
        # Before the answer's first key: what was said of the prompt as it opened.
        if not any(normal(f"{caption} dialog") in normal(said)
                   for said in orca.spoken()[mark:after]):
            missing.append(question)
        mark = after
    wait_said(zolt, "= 4", mark)
    assert not missing, f"the caption was not said with {missing!r}"


def summe_1000(zolt, out):
    """The report's lines are said once, without the blank ones, and the focus stays on the
    button."""
    mark = press(zolt, "Summe")
    mark, entered = answer_once_said(zolt, mark, SUMME.caption, *SUMME.labels,
                                     SUMME.suggested, "1000")
    report = "Rekursive Summe der ersten 1000 Zahlen. 1 + 2 + ... + 1000 = 500500"
    wait_said(zolt, report, mark)
    expect_focus_on(zolt, "Summe")
    print(f"    the report said {seconds_from(entered, said_at(zolt, report, mark)):.2f} s "
          "after Enter", flush=True)
    expect_said_once(zolt, "500500", mark)


def tab_through_the_window(zolt, out):
    """From "Clear" on, Tab says each button by its caption in the window's order, and the
    shown pane by its name."""
    assert zolt.pane_showing(), "the pane is hidden"
    tab_to(zolt, "Clear")
    mark = zolt.desktop.orca.mark()
    for caption in tab_order(zolt)[1:]:
        zolt.keys("Tab")
        mark = wait_said(zolt, PANE if caption == PANE else button_said(caption), mark)


def potenz_fehler_abbruch(zolt, out):
    """1e300 squared: both prompts said whole, the guard's message said once as the message
    box's text, with its caption, then its OK; closed, the focus back on the button is said,
    and no report."""
    orca = zolt.desktop.orca
    mark = press(zolt, "Potenz ")
    mark, _ = answer_once_said(zolt, mark, POTENZ_BASE.caption, *POTENZ_BASE.labels,
                               POTENZ_BASE.suggested, "1e300")
    mark, _ = answer_once_said(zolt, mark, POTENZ_EXPONENT.caption, *POTENZ_EXPONENT.labels,
                               POTENZ_EXPONENT.suggested, "2")
    guard = GUARD_TEXT[0].strip()  # the blanks around it are not said
    box = wait_said(zolt, f"Zolt dialog {guard}", mark)
    closed = wait_said(zolt, button_said("OK"), box)
    box = zolt.message()
    assert box.title == zolt.message_title, f"the message box is titled {box.title!r}"
    wait_said(zolt, button_said("Potenz "), closed)
    expect_focus_on(zolt, "Potenz ")
    said = orca.said_since(mark)
    texts = [s for s in said if guard in s]
    assert len(texts) == 1, f"the message was said {len(texts)} times: {said!r}"
    reports = [s for s in said if "^" in s]
    assert not reports, f"a report was said: {reports!r}"


def permutationen_5(zolt, out):
    """A listing of more than 8 lines is said as its count."""
    mark = press(zolt, "Permutationen")
    mark, _ = answer_once_said(zolt, mark, PERMUTATIONEN.caption, *PERMUTATIONEN.labels,
                               PERMUTATIONEN.suggested, "5")
    expect_said_once(zolt, "Permutationen von 5 Elementen = 120. 120 Zeilen", mark)


def demo_3(zolt, out):
    """Each of the 8 steps is said as it is drawn, in the order drawn, each once; the numbers
    themselves stay out of the tree."""
    orca = zolt.desktop.orca
    mark = press(zolt, "Demo")
    mark, _ = answer_once_said(zolt, mark, DEMO.caption, "\n".join(DEMO.labels),
                               DEMO.suggested, "3")
    steps = [f"Aufruf Ebene {k}" for k in (3, 2, 1, 0)] + \
            [f"Rückkehr Ebene {k}" for k in (0, 1, 2, 3)]
    region = zolt.announcer()
    # The last step reaches the tree as it is drawn.
    wait_until("the last step in the live region",
               lambda: normal(text_of(region)) == steps[-1], 20, interval=0.01)
    drawn = now_of_day()
    orca.wait_for_all(steps, mark, SAY_SECONDS)
    said = [normal(s).rstrip(".") for s in orca.said_since(mark) if "Ebene" in s]
    assert said == steps, f"Orca said {said!r}"
    print(f"    the last step said {seconds_from(drawn, said_at(zolt, steps[-1], mark)):.2f} s "
          "after it was drawn", flush=True)
    numbers = [t for t in zolt.texts() if normal(t) in ("0", "1", "2", "3")]
    assert not numbers, f"the demo's numbers are in the tree: {numbers!r}"


def ende(zolt, out):
    """ "Ende" says that ZOLT has ended, and the button that starts it again has the focus."""
    mark = press(zolt, "Ende")
    wait_said(zolt, ENDED, mark)
    wait_said(zolt, button_said(RESTART), mark)
    wait_until("the focus on the restart button", zolt.restart_focused, 5)


def a_failure_page(zolt, out):
    """A page whose module the server does not have says why in the failure page's words,
    and the focus is on the button that loads it again. Its server is another origin, so no
    service worker of the page before answers for the module."""
    orca = zolt.desktop.orca
    server = PageServer(zolt.desktop.server.folder).start()
    try:
        server.fail(MODULE, 404)
        mark = len(orca.heard())
        zolt.open_address(server.url)
        # Chromium has the page read through from the focused button on, and so says the
        # text that describes it; Firefox says the page's alert as it appears.
        orca.wait_heard(RELOAD, mark, LOAD_SECONDS)
        orca.wait_heard(FAILURE_TEXTS["load"], mark)
    finally:
        server.stop()
        zolt.start(url=zolt.desktop.server.url)


TABLE = [the_start, the_first_prompt, summe_1000, tab_through_the_window,
         potenz_fehler_abbruch, permutationen_5, demo_3, the_prompt_caption, a_failure_page,
         ende]


def main():
    def more(parser):
        parser.add_argument("--browser", choices=sorted(BROWSERS), required=True)
    args = command_line("page", more)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(143))
    desktop = BrowserDesktop(os.path.join(args.output, "desktop"), args.page,
                             BROWSERS[args.browser]())
    counts = run_table(TABLE, None, args.output, args.repeat, desktop,
                       lambda desktop, binary: PageInBrowser(desktop))
    orca = getattr(desktop, "orca", None)
    if orca is not None:
        print(f"Orca said {READY!r} {orca.start_seconds:.1f} s after its start")
    return outcome(counts, f"orca in {args.browser}")


if __name__ == "__main__":
    sys.exit(main())

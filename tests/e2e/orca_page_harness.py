"""The page under Orca: Firefox ESR or Chromium started as a user's browser, on the screen
reader's desktop, the page served from 127.0.0.1. The keys go to the browser through the X
server, and the page is read only through the accessibility tree the browser gives Orca."""

import os

from atspi import accessible, find, has_state, text_of
from expected import PANE_LABEL, RESTART
from protocol import Message, Prompt
from screen_reader import SAY_SECONDS, Capable, ScreenReaderDesktop, normal
from tree import nodes_below, texts_below
from waiting import wait_until
from web_browsers import CHROMIUM
from web_firefox import FIREFOX, write_preferences
from web_server import PageServer
from window import CAPTION, PANE_NAME, TAB_ORDER

LOAD_SECONDS = 60  # a browser's first start, with a fresh profile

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


class PageInBrowser(Capable):
    """One load of the page, read through the browser's accessibility tree; keys and
    screenshots through the desktop's X server."""

    report_source = "the browser"
    message_title = "Zolt"
    tab_goes_round = False  # Tab from the last control goes on to the browser's own bar
    capabilities = frozenset({"live_region", "restart", "failure_page"})

    def __init__(self, desktop):
        self.desktop = desktop
        self.name = desktop.browser.name
        self.process = None
        self.document = None
        self.left = False

    # The keys reach the browser's window as a user's do, through the X server; the
    # screenshot is the whole screen, Orca's focus and the browser's bars with the page.

    def keys(self, *names):
        self.desktop.keys(*names)

    def screenshot(self, path):
        return self.desktop.screenshot(path)

    def type(self, text):
        self.desktop.type(text)

    # --- the load ----------------------------------------------------------------------

    def start(self, url=None):
        """Loads the page: the browser's first start, `url` by the address bar, the restart
        button once "Ende" has ended it, else a reload by F5; returns once Orca has read the
        page through, as a blind user listens before the first key. A key pressed while Orca
        reads ends the reading, but leaves Orca's focus where it was: a Tab to "Clear" read
        just then is not said, and a field focused then takes no keys."""
        orca = self.desktop.orca
        reading = [orca.logged(line) for line in READING]
        self.process = self._load(url)
        self.document = wait_until("the page's window", self._window_shown, LOAD_SECONDS)
        self._read_through(reading)
        return self

    def _load(self, url):
        """Starts the load as a user does; returns the browser's process."""
        desktop = self.desktop
        if not desktop.browser_running():
            return desktop.launch()
        if url is not None:
            self.open_address(url)
        elif self.restart_focused():
            self.keys("space")
        else:
            self.keys("F5")
        return desktop.browser_process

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
        captions = {normal(node.name) for node in nodes_below(document)
                    if node.getRoleName() == "push button"}
        wanted = {normal(name) for name in TAB_ORDER if name != PANE_NAME}
        return document if wanted <= captions else None

    def _document(self):
        # Any application on this private desktop's bus: the browser may run the page in a
        # process other than the one started.
        return find(accessible().Registry.getDesktop(0), "document web", CAPTION, depth=13)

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
        for node in nodes_below(document):
            if has_state(node, pyatspi.STATE_FOCUSED):
                return Node(node)
        return None

    def focused_button(self):
        """The caption of the focused button, "RichEdit1" for the pane, the name of a focused
        field, else None."""
        node = self.focused()
        if node is None or node.role not in ("push button", "entry"):
            return None
        return PANE_NAME if node.role == "entry" and node.name == PANE_LABEL else node.name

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
        for node in nodes_below(document, depth=3):
            if node.getRoleName() in ("dialog", "alert"):
                return node
        return None

    def dialog_open(self):
        return self._dialog() is not None

    def _dialog_focused(self, on):
        """The open dialog once on(focused node) holds, else None."""
        dialog = self._dialog()
        focused = self.focused()
        return dialog if dialog is not None and focused is not None and on(focused) else None

    def _read(self, dialog):
        """What an open dialog shows: its caption, its question's text as the tree has it
        (one label, its blanks collapsed), the field's text."""
        question = field = None
        for node in nodes_below(dialog):
            role = node.getRoleName()
            if role == "label" and question is None:
                question = normal(text_of(node))
            elif role == "entry":
                field = text_of(node)
        return Prompt(dialog.name, None if question is None else [question], field)

    def prompt(self, seconds=5):
        """The open prompt, once its field has the focus."""
        def ready():
            dialog = self._dialog_focused(lambda node: node.role == "entry")
            return dialog is not None and self._read(dialog)
        return wait_until("a prompt", ready, seconds)

    def _closed(self, shown):
        def gone():
            dialog = self._dialog()
            return dialog is None or self._read(dialog) != shown
        wait_until("the dialog to close", gone)

    def answer(self, text, seconds=5, typed_by=None):
        """Types `text` over the prompt's selected suggestion, by `typed_by` when given, and
        presses Enter."""
        shown = self.prompt(seconds)
        if typed_by is not None:
            typed_by()
        else:
            self.type(text)
        wait_until(f"{text!r} in the prompt", lambda: self.prompt(1).text == text)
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
        box = wait_until("a message box with the focus on OK",
                         lambda: self._dialog_focused(lambda node: node.name == "OK"), seconds)
        shown = Message(box.name, [normal(text_of(node)) for node in nodes_below(box)
                                   if node.getRoleName() == "label"])
        self.keys("Return")
        wait_until("the message box to close", lambda: self._dialog() is None)
        return shown

    def pane_showing(self):
        document = self._document()
        return any(node.getRoleName() == "entry" and node.name == PANE_LABEL
                   for node in nodes_below(document, depth=3))

    def announcer(self):
        """The page's live region."""
        for node in nodes_below(self._document(), depth=3):
            attributes = dict(a.split(":", 1) for a in node.getAttributes() if ":" in a)
            if attributes.get("live") == "polite":
                return node
        raise AssertionError("no polite live region in the page")

    def texts(self):
        """Every name and text of the page's tree."""
        return texts_below(self._document())

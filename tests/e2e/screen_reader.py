"""Debian's screen reader Orca on a private desktop, and what it says, read from its debug file;
the window driven under it as a blind user drives it, whatever front end shows the window.

Orca writes every utterance into its debug file as SPEECH OUTPUT: '...' before it hands the
text to the speech server, so the file is what a blind user would hear. Orca, and the
speech-dispatcher it talks to, get a home of their own: settings in memory, speech sent to a
module that makes no sound, and a debug file written line by line.

Utterances are compared with their blanks collapsed: the browsers collapse and trim them.
"""

import datetime
import os
import re
import time

from harness import Desktop, StepTimeout, Zolt
from protocol import Capable
from tree import texts_below
from waiting import wait_until
from window import PANE_NAME, TAB_ORDER

READY = "Screen reader on."
START_SECONDS = 20  # Orca needs about 3 s on an idle machine
SAY_SECONDS = 15  # Orca falls behind on a busy machine, and catches up

# Loaded by Orca as it starts: its debug file written line by line, and no end of a message
# lost to the speech client.
_CUSTOMISATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_customisation.py")
# No sound card here: the dummy module speaks nothing, and libao's null driver plays it.
_SPEECHD_CONF = """AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
"""
_UTTERANCE = re.compile(r"^([\d:.]+) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*\{[^\n]*\}$",
                        re.MULTILINE | re.DOTALL)
_CONTINUATION = re.compile(r"\n {18}")  # how Orca indents the further lines of one entry
# What Orca hands to the speech server, whatever made it speak: a page read through on its
# load reaches the speech server without an utterance of its own.
_DISPATCHED = re.compile(r"SPEECH DISPATCHER: Speaking '<speak>(.*?)</speak>'", re.DOTALL)
_SPEECH_MARK = re.compile(r"<mark [^>]*/>")


def utterances(text):
    """Every utterance of a debug file's text, in order."""
    return [said for _, said in timed_utterances(text)]


def timed_utterances(text):
    """Every utterance of a debug file's text, in order, each as (the time of day Orca wrote
    it, in seconds, the utterance)."""
    return [(_seconds_of_day(at), _CONTINUATION.sub("\n", found))
            for at, found in _UTTERANCE.findall(text)]


def _seconds_of_day(clock):
    hours, minutes, seconds = clock.split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)


def now_of_day():
    """The time of day in seconds, on the clock Orca stamps its debug file with."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def seconds_from(earlier, later):
    """How long from one time of day to another, also across midnight."""
    return (later - earlier + 43200) % 86400 - 43200


def typed_once_echoed(zolt, answer, seconds=SAY_SECONDS):
    """Types `answer` at a blind user's pace, each key once Orca has echoed the one before;
    returns the marks after each echo."""
    orca = zolt.desktop.orca
    echoed = []
    for key in answer:
        key_mark = orca.mark()
        zolt.type(key)
        echoed.append(orca.wait_for_echo(key, key_mark, seconds))
    return echoed


# --- what Orca says ------------------------------------------------------------------------


def normal(text):
    """A text as compared here: its blanks collapsed and trimmed."""
    return " ".join(text.split())


def button_said(caption):
    return f"{normal(caption)} push button."


def wait_said(zolt, text, mark, seconds=SAY_SECONDS):
    """Waits until an utterance after `mark` holds `text`; returns the index after it."""
    wanted = normal(text)
    return zolt.desktop.orca.wait_for_match(lambda said: wanted in normal(said), mark,
                                            seconds, f"Orca did not say {text!r}")


def said_once(zolt, text, mark):
    """Waits until Orca has said `text` after `mark`, and fails if it said it more than once:
    the announcement and the pane must not both reach it."""
    wait_said(zolt, text, mark)
    said = [s for s in zolt.desktop.orca.said_since(mark) if normal(text) in normal(s)]
    assert len(said) == 1, f"Orca said {text!r} {len(said)} times: {said!r}"


def said_at(zolt, text, mark):
    """The time of day Orca said `text`, the first time after `mark`, or None."""
    spoken = zolt.desktop.orca.spoken_at()[mark:]
    return next((at for at, said in spoken if normal(text) in normal(said)), None)


def echoed_at(zolt, key, mark):
    """The time of day Orca echoed `key` the first time after `mark`, or None."""
    spoken = zolt.desktop.orca.spoken_at()[mark:]
    return next((at for at, said in spoken if said == f"{key} "), None)


# --- the keyboard --------------------------------------------------------------------------


def tab_order(zolt):
    """The captions Tab visits in the window, the pane by its name once it is shown."""
    showing = zolt.pane_showing()
    return [name for name in TAB_ORDER if name != PANE_NAME or showing]


def tab_to(zolt, caption):
    """Moves the focus to the button by Tab, backwards by Shift+Tab where it is nearer: in a
    browser, Tab past the window's last button goes on into the browser's own bar."""
    order = [normal(name) for name in tab_order(zolt)]
    wanted = normal(caption)
    for _ in range(len(order) + 2):
        focused = zolt.focused_button()
        if focused is not None and normal(focused) == wanted:
            return
        back = focused is not None and normal(focused) in order and \
            order.index(normal(focused)) > order.index(wanted)
        zolt.keys("shift+Tab" if back else "Tab")
        wait_until("the focus to move", lambda: zolt.focused_button() != focused, 3)
    raise AssertionError(f"Tab never reached {caption!r}")


def press(zolt, caption):
    """The press of a button as a blind user makes it: Tab to the button, then Space; returns
    the mark of what Orca says from then on."""
    tab_to(zolt, caption)
    mark = zolt.desktop.orca.mark()
    zolt.keys("space")
    return mark


def expect_focus_on(zolt, caption):
    wait_until(f"the focus on {caption!r}",
               lambda: normal(zolt.focused_button() or "") == normal(caption), 5)


def prompt_said(zolt, mark, prompt):
    """Waits until `prompt`, an expected.Prompt, shows with its field focused, and Orca has
    said its caption as a dialog's, its question and its suggested value; returns the mark
    after."""
    question = " ".join(prompt.labels)
    shown = zolt.prompt(SAY_SECONDS)
    assert (shown.title, [normal(label) for label in shown.labels or []]) == \
        (prompt.caption, [normal(question)]), f"the program asks {shown!r}"
    wait_said(zolt, f"{prompt.caption} dialog", mark)
    asked = wait_said(zolt, question, mark)
    # With the field, after its question, not only as an echo of the text put into it while
    # the prompt opened: that echo is lost when it arrives as the previous dialog closes.
    zolt.desktop.orca.wait_for_match(
        lambda said: says_after(normal(said), normal(question), prompt.suggested), asked - 1,
        SAY_SECONDS, f"Orca did not say the suggestion {prompt.suggested!r} after the question")
    return zolt.desktop.orca.mark()


def says_after(said, question, word):
    """Whether `said` holds `word` as a word of its own, after `question` if it holds that."""
    asked_at = said.find(question)
    rest = said[asked_at + len(question):] if asked_at >= 0 else said
    return re.search(rf"(?<![\w.]){re.escape(word)}(?!\w)", rest) is not None


def answer_once_said(zolt, mark, prompt, answer):
    """Answers `prompt` at a blind user's pace: once Orca has said it, types the answer, each
    key once Orca has echoed the one before, and Enter after the last echo. Returns the mark
    after the echo."""
    mark = prompt_said(zolt, mark, prompt)
    echoed = []
    zolt.answer(answer, typed_by=lambda: echoed.extend(typed_once_echoed(zolt, answer)))
    return max(echoed, default=mark)


class Orca:
    """One Orca on `desktop`, started before the program, so it hears the program's start."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.home = os.path.join(desktop.workdir, "orca-home")
        self.debug_file = os.path.join(desktop.workdir, "orca-debug.txt")

    def _write_home(self):
        data = os.path.join(self.home, ".local", "share")
        config = os.path.join(self.home, ".config")
        with open(_CUSTOMISATION, encoding="utf-8") as customisation:
            customised = customisation.read()
        files = {os.path.join(data, "orca", "orca-customizations.py"): customised,
                 os.path.join(config, "speech-dispatcher", "speechd.conf"): _SPEECHD_CONF,
                 os.path.join(self.home, ".libao"): "default_driver=null\n"}
        for path, text in files.items():
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
        return {"HOME": self.home, "XDG_DATA_HOME": data, "XDG_CONFIG_HOME": config,
                "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                "GSETTINGS_BACKEND": "memory", "LANG": "C.UTF-8", "LANGUAGE": ""}

    def start(self):
        env = self._write_home()
        if os.path.exists(self.debug_file):
            os.remove(self.debug_file)
        self.desktop._spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                             "--communication-method", "unix_socket"], "speech-dispatcher.log",
                            env)
        began = time.monotonic()
        self.desktop._spawn(["orca", "--replace", f"--debug-file={self.debug_file}"],
                            "orca.log", env)
        self.wait_for(READY, 0, START_SECONDS)
        self.start_seconds = time.monotonic() - began
        return self

    def logged(self, text):
        """How many lines of Orca's debug file so far hold `text`: what Orca did, beside what
        it said."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as debug:
                return sum(text in line for line in debug)
        except FileNotFoundError:
            return 0

    def spoken(self):
        """Everything Orca has said so far, one entry per utterance."""
        return [said for _, said in self.spoken_at()]

    def spoken_at(self):
        """Everything Orca has said so far, each as (time of day, utterance)."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as debug:
                return timed_utterances(debug.read())
        except FileNotFoundError:
            return []

    def heard(self):
        """Everything the speech server was given so far, in order: what a listener hears."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as debug:
                text = debug.read()
        except FileNotFoundError:
            return []
        return [_SPEECH_MARK.sub("", found) for found in _DISPATCHED.findall(text)]

    def wait_heard(self, text, mark, seconds=10):
        """Waits until the speech server was given `text` after `mark`, an index into heard();
        returns the index after it."""
        return self._wait_in(self.heard, lambda heard: text in heard, mark, seconds,
                             f"Orca never spoke {text!r}")

    def mark(self):
        """A point in what was said: pass it to said_since and wait_for."""
        return len(self.spoken())

    def said_since(self, mark):
        return self.spoken()[mark:]

    def wait_for(self, text, mark, seconds=10):
        """Waits until an utterance after `mark` contains `text`; returns the index after it."""
        return self.wait_for_match(lambda said: text in said, mark, seconds,
                                   f"Orca did not say {text!r}")

    def wait_for_echo(self, key, mark, seconds=10):
        """Waits until Orca has echoed the typed `key` after `mark`, as it names a key that
        locks nothing: its name and a blank. Returns the index after the echo."""
        return self.wait_for_match(lambda said: said == f"{key} ", mark, seconds,
                                   f"Orca did not echo the key {key!r}")

    def wait_for_match(self, matches, mark, seconds, failure):
        """Waits until an utterance after `mark` matches; returns the index after it."""
        return self._wait_in(self.spoken, matches, mark, seconds, failure)

    def _wait_in(self, record, matches, mark, seconds, failure):
        """The index after the first entry of `record()` (spoken or heard) after `mark` that
        matches; else fails with `failure` and what Orca did say."""
        deadline = time.monotonic() + seconds
        while True:
            said = record()
            for index in range(mark, len(said)):
                if matches(said[index]):
                    return index + 1
            if time.monotonic() > deadline:
                raise StepTimeout(f"{failure} within {seconds} s; it said {said[mark:]!r}")
            time.sleep(0.1)

    def wait_for_all(self, texts, mark, seconds=10):
        """Waits for `texts` to be said in this order after `mark`; returns the index after."""
        for text in texts:
            mark = self.wait_for(text, mark, seconds)
        return mark


class ScreenReaderDesktop(Desktop):
    """The e2e desktop with Orca running on it before any program starts."""

    def start(self):
        super().start()
        self.orca = Orca(self).start()


class WindowUnderOrca(Capable, Zolt):
    """The real window on the screen reader's desktop, with what it shows Orca beside the
    protocol's ways to drive it."""

    name = "the desktop"
    capabilities = frozenset({"focus_at_start"})

    def texts(self):
        """Every name and text of the window's tree."""
        return texts_below(self.window_node)

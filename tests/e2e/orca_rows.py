"""What Orca, Debian's screen reader, says of ZOLT driven from the keyboard as a blind user
drives it: Tab to a button, Space, and each prompt answered once Orca has said it. One table
for every front end under Orca: the desktop's window (orca_desktop.py) and the page in a
browser (orca_web_rows.py). A row that a front end cannot run asks for a capability
(protocol.CAPABILITIES) and is skipped there, with the reason."""

import re

from atspi import text_of
from expected import (DEMO, ENDED, FAILURE_TEXTS, GUARD_TEXT, PANE_LABEL, PERMUTATIONEN,
                      PERMUTATIONEN_3_SAID, PERMUTATIONEN_5_SAID, POTENZ_BASE,
                      POTENZ_EXPONENT, RELOAD, RESTART, SUMME, demo_steps, sum_said)
from screen_reader import (READY, SAY_SECONDS, answer_once_said, button_said, echoed_at,
                           expect_focus_on, normal, now_of_day, press, prompt_said, said_at,
                           said_once, seconds_from, tab_order, tab_to, wait_said)
from table import Row, outcome, run_table
from waiting import wait_until
from web_failures import MODULE
from web_server import PageServer
from window import BUTTON_TAB_ORDER, CAPTION, PANE_NAME

WINDOW_SAID = CAPTION + "."  # as the window opens, and as the page has loaded
LOAD_SECONDS = 60  # a failure page, loaded in a browser busy with Orca


def the_start(zolt, out):
    """A fresh start: the window's title as it opens, then the first button with the focus,
    a window's from the start, a page's at the first Tab."""
    orca = zolt.desktop.orca
    zolt.kill()
    mark = orca.mark()
    zolt.start()
    mark = wait_said(zolt, WINDOW_SAID, mark)
    if not zolt.has("focus_at_start"):
        mark = orca.mark()
        zolt.keys("Tab")
    expect_focus_on(zolt, "Clear")
    wait_said(zolt, button_said("Clear"), mark)


def the_first_prompt(zolt, out):
    """The run's first prompt: its caption, its question and its suggestion; cancelled, it
    reports with the suggestion, once, and the focus is back on the button."""
    mark = press(zolt, "Summe")
    prompt_said(zolt, mark, SUMME)
    zolt.cancel()
    wait_said(zolt, sum_said(10), mark)
    expect_focus_on(zolt, "Summe")
    said_once(zolt, "1 + 2 + ... + 10 = 55", mark)


def the_prompt_caption(zolt, out):
    """Each prompt is said with its caption as a dialog before the answer's first key, a
    command's second prompt too."""
    mark = press(zolt, "Potenz ")
    for prompt in (POTENZ_BASE, POTENZ_EXPONENT):
        mark = answer_once_said(zolt, mark, prompt, "2")
    wait_said(zolt, "= 4", mark)


def summe_1000(zolt, out):
    """The report's lines are said once, without the blank ones, and the focus stays on the
    button."""
    mark = press(zolt, "Summe")
    mark = answer_once_said(zolt, mark, SUMME, "1000")
    report = sum_said(1000)
    wait_said(zolt, report, mark)
    expect_focus_on(zolt, "Summe")
    entered = echoed_at(zolt, "return", mark)
    if entered is not None:
        print(f"    the report said {seconds_from(entered, said_at(zolt, report, mark)):.2f} s "
              "after Orca echoed Enter", flush=True)
    said_once(zolt, "500500", mark)


def tab_through_the_window(zolt, out):
    """From "Clear" on, Tab says each button by its caption in the window's order, and the
    shown pane by its name."""
    assert zolt.pane_showing(), "the pane is hidden"
    tab_to(zolt, "Clear")
    mark = zolt.desktop.orca.mark()
    for caption in tab_order(zolt)[1:]:
        zolt.keys("Tab")
        mark = wait_said(zolt, PANE_LABEL if caption == PANE_NAME else button_said(caption),
                         mark)


def tab_through_the_buttons(zolt, out):
    """With the pane hidden, Tab from "Clear" says each button by its caption; in a window it
    goes round to "Clear" again."""
    press(zolt, "Clear")  # hides the pane, which otherwise takes its turn in the Tab order
    wait_until("the pane to hide", lambda: not zolt.pane_showing(), 3)
    mark = zolt.desktop.orca.mark()
    round_again = BUTTON_TAB_ORDER[:1] if zolt.tab_goes_round else []
    for caption in BUTTON_TAB_ORDER[1:] + round_again:
        zolt.keys("Tab")
        mark = wait_said(zolt, button_said(caption), mark)


def potenz_fehler_abbruch(zolt, out):
    """1e300 squared: both prompts said whole, the guard's message said once with the message
    box's caption, then its OK; closed, the focus back on the button is said, and no
    report."""
    orca = zolt.desktop.orca
    mark = press(zolt, "Potenz ")
    mark = answer_once_said(zolt, mark, POTENZ_BASE, "1e300")
    mark = answer_once_said(zolt, mark, POTENZ_EXPONENT, "2")
    guard = GUARD_TEXT[0]
    told = wait_said(zolt, guard, mark)
    expect_box_said(orca.spoken()[max(mark, told - 2):told], zolt.message_title)
    closed = wait_said(zolt, button_said("OK"), told)
    box = zolt.message()
    assert box.title == zolt.message_title, f"the message box is titled {box.title!r}"
    wait_said(zolt, button_said("Potenz "), closed)
    expect_focus_on(zolt, "Potenz ")
    said = orca.said_since(mark)
    texts = [s for s in said if normal(guard) in normal(s)]
    assert len(texts) == 1, f"the message was said {len(texts)} times: {said!r}"
    reports = [s for s in said if "^" in s or s.startswith("notification")]
    assert not reports, f"a report was said: {reports!r}"


def expect_box_said(said, title):
    """The message box's caption and its role, said with its text or just before it: Orca
    says a window's "alert zolt." before the text, a page's "Zolt dialog" with it."""
    words = " ".join(said)
    assert re.search(rf"\b{re.escape(title)}\b", words) and \
        re.search(r"\b(dialog|alert)\b", words), f"the box was said as {said!r}"


def permutationen_said_once(elements, said):
    """A row: Permutationen of `elements`, its listing said as `said`, once."""
    def row(zolt, out):
        mark = press(zolt, "Permutationen")
        mark = answer_once_said(zolt, mark, PERMUTATIONEN, str(elements))
        said_once(zolt, said, mark)
    return Row(f"permutationen_{elements}", row)


# A listing of up to 8 lines is said whole, the heading and the arrangements in the order
# listed; a longer one as its count.
permutationen_3 = permutationen_said_once(3, PERMUTATIONEN_3_SAID)
permutationen_5 = permutationen_said_once(5, PERMUTATIONEN_5_SAID)


def demo_3(zolt, out):
    """Each of the 8 steps is said as it is drawn, in the order drawn, each once; the numbers
    themselves stay out of the tree."""
    orca = zolt.desktop.orca
    mark = press(zolt, "Demo")
    mark = answer_once_said(zolt, mark, DEMO, "3")
    steps = demo_steps(3)
    drawn = last_step_drawn(zolt, steps[-1]) if zolt.has("live_region") else None
    orca.wait_for_all(steps, mark, SAY_SECONDS)
    said = [step_said(s) for s in orca.said_since(mark) if "Ebene" in s]
    assert said == steps, f"Orca said {said!r}"
    if drawn is not None:
        print(f"    the last step said {seconds_from(drawn, said_at(zolt, steps[-1], mark)):.2f}"
              " s after it was drawn", flush=True)
    numbers = [t for t in zolt.texts() if normal(t) in ("0", "1", "2", "3")]
    assert not numbers, f"the demo's numbers are in the tree: {numbers!r}"


def step_said(said):
    """A demo step as Orca said it: a window's as a notification, a page's as it is."""
    return normal(said).removeprefix("notification ").rstrip(".")


def last_step_drawn(zolt, step):
    """The time of day the last step reached the live region: as it is drawn."""
    region = zolt.announcer()
    wait_until("the last step in the live region",
               lambda: normal(text_of(region)) == step, 20, interval=0.01)
    return now_of_day()


def ende(zolt, out):
    """ "Ende" says that ZOLT has ended, and the button that starts it again has the focus."""
    zolt.needs("restart")
    mark = press(zolt, "Ende")
    wait_said(zolt, ENDED, mark)
    wait_said(zolt, button_said(RESTART), mark)
    wait_until("the focus on the restart button", zolt.restart_focused, 5)


def a_failure_page(zolt, out):
    """A page whose module the server does not have says why in the failure page's words,
    and the focus is on the button that loads it again. Its server is another origin, so no
    service worker of the page before answers for the module."""
    zolt.needs("failure_page")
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
         potenz_fehler_abbruch, permutationen_3, permutationen_5, demo_3, the_prompt_caption,
         tab_through_the_buttons, a_failure_page, ende]


def drive(desktop, program, args, name):
    """Runs the table on `desktop`, each program made by `program`; prints how long Orca took
    to start and the counts, and returns the exit code."""
    counts = run_table(TABLE, getattr(args, "binary", None), args.output, args.repeat, desktop,
                       program)
    orca = getattr(desktop, "orca", None)  # none when the desktop failed to start
    if orca is not None:
        print(f"Orca said {READY!r} {orca.start_seconds:.1f} s after its start")
    return outcome(counts, name)

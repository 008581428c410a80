"""What Orca, Debian's screen reader, says of the real window, driven from the keyboard as a
blind user drives it: Tab to a button, Space, and each prompt answered once Orca has said it.

Usage: /usr/bin/python3 orca_rows.py BINARY OUTPUT_DIR [--repeat N]
Runs the rows N times in a row on one private desktop with Orca started first, no retry.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expected import DEMO, GUARD_TEXT, POTENZ_BASE, POTENZ_EXPONENT, SUMME  # noqa: E402
from harness import wait_until  # noqa: E402
from screen_reader import (READY, ScreenReaderDesktop, press_after,  # noqa: E402
                           typed_once_echoed)
from table import command_line, outcome, run_table  # noqa: E402
from window import BUTTON_TAB_ORDER, CAPTION  # noqa: E402

WINDOW_SAID = CAPTION + "."
SAY_SECONDS = 15  # Orca falls behind on a busy machine, and catches up


def button_said(caption):
    return f"{caption} push button."


def tab_to(zolt, caption):
    """Moves the focus to the button by Tab."""
    for _ in range(len(BUTTON_TAB_ORDER) + 2):
        focused = zolt.focused_button()
        if focused == caption:
            return
        zolt.keys("Tab")
        wait_until("the focus to move", lambda: zolt.focused_button() != focused, 3)
    raise AssertionError(f"Tab never reached {caption!r}")


press = press_after(tab_to)


def answer_once_said(zolt, mark, caption, question, answer):
    """Answers a prompt at a blind user's pace: once the program shows it (as AT-SPI reads
    it) and Orca has said its caption, types the answer, waits for Orca to echo each key,
    and only then presses Enter. Returns the mark after the echo."""
    orca = zolt.desktop.orca
    dialog = zolt.prompt(SAY_SECONDS)
    assert (dialog.title, dialog.labels) == (caption, [question]), \
        f"the program asks {dialog.title!r} {dialog.labels!r}"
    mark = orca.wait_for(f"{caption} dialog.", mark, SAY_SECONDS)
    echoed = []
    zolt.answer(answer, typed_by=lambda: echoed.extend(
        typed_once_echoed(zolt, answer, SAY_SECONDS)))
    return max(echoed, default=mark)


# --- the rows ------------------------------------------------------------------------------


def the_start(zolt, out):
    """A fresh program: the window's title, then the focused first button."""
    zolt.kill()
    mark = zolt.desktop.orca.mark()
    zolt.start()
    zolt.desktop.orca.wait_for_all([WINDOW_SAID, button_said("Clear")], mark, SAY_SECONDS)


def the_first_prompt(zolt, out):
    """The run's first prompt: its caption, its question and its suggested value."""
    mark = press(zolt, "Summe")
    orca = zolt.desktop.orca
    orca.wait_for(f"{SUMME.caption} dialog.", mark, SAY_SECONDS)
    orca.wait_for(*SUMME.labels, mark, SAY_SECONDS)
    orca.wait_for(SUMME.suggested, mark, SAY_SECONDS)
    zolt.cancel()
    orca.wait_for("1 + 2 + ... + 10 = 55", mark, SAY_SECONDS)


def summe_1000(zolt, out):
    """The report's result line is said, and the focus stays on the button."""
    mark = press(zolt, "Summe")
    mark = answer_once_said(zolt, mark, SUMME.caption, *SUMME.labels, "1000")
    zolt.desktop.orca.wait_for("1 + 2 + ... + 1000 = 500500", mark, SAY_SECONDS)
    assert zolt.focused_button() == "Summe", f"the focus moved to {zolt.focused_button()!r}"


def potenz_fehler_abbruch(zolt, out):
    """1e300 squared: the guard's message is said, and no report."""
    orca = zolt.desktop.orca
    mark = press(zolt, "Potenz ")
    mark = answer_once_said(zolt, mark, POTENZ_BASE.caption, *POTENZ_BASE.labels, "1e300")
    mark = answer_once_said(zolt, mark, POTENZ_EXPONENT.caption, *POTENZ_EXPONENT.labels, "2")
    orca.wait_for(*GUARD_TEXT, mark, SAY_SECONDS)
    zolt.message()
    orca.wait_for(button_said("Potenz "), mark, SAY_SECONDS)
    reports = [said for said in orca.said_since(mark) if said.startswith("notification")]
    assert not reports, f"a report was said: {reports!r}"


def demo_3(zolt, out):
    """Each of the 8 numbers is said as it is drawn, in the order drawn, each once."""
    orca = zolt.desktop.orca
    mark = press(zolt, "Demo")
    mark = answer_once_said(zolt, mark, DEMO.caption, "\n".join(DEMO.labels), "3")
    steps = [f"Aufruf Ebene {k}" for k in (3, 2, 1, 0)] + \
            [f"Rückkehr Ebene {k}" for k in (0, 1, 2, 3)]
    orca.wait_for_all(steps, mark, SAY_SECONDS)
    said = [s for s in orca.said_since(mark) if "Ebene" in s]
    assert said == [f"notification {step}." for step in steps], f"Orca said {said!r}"


def permutationen_3(zolt, out):
    """The heading and the six arrangements, in the order listed."""
    mark = press(zolt, "Permutationen")
    mark = answer_once_said(zolt, mark, "Rekursive Permutationen", "Elemente-Anzahl von 1 bis 8",
                            "3")
    zolt.desktop.orca.wait_for(
        "Permutationen von 3 Elementen = 6. abc. bac. cba. bca. acb. cab", mark, SAY_SECONDS)


def tab_through_the_buttons(zolt, out):
    """Tab from "Clear" round to "Clear" again: each button is said by its caption."""
    orca = zolt.desktop.orca
    press(zolt, "Clear")  # hides the pane, which otherwise takes its turn in the Tab order
    wait_until("the pane to hide", lambda: not zolt.pane_showing(), 3)
    mark = orca.mark()
    for caption in BUTTON_TAB_ORDER[1:] + BUTTON_TAB_ORDER[:1]:
        zolt.keys("Tab")
        mark = orca.wait_for(button_said(caption), mark, SAY_SECONDS)


TABLE = [the_start, the_first_prompt, summe_1000, potenz_fehler_abbruch, demo_3,
         permutationen_3, tab_through_the_buttons]


def main():
    args = command_line()
    desktop = ScreenReaderDesktop(os.path.join(args.output, "desktop"))
    counts = run_table(TABLE, args.binary, args.output, args.repeat, desktop)
    orca = getattr(desktop, "orca", None)  # none when the desktop failed to start
    if orca is not None:
        print(f"Orca said {READY!r} {orca.start_seconds:.1f} s after its start")
    return outcome(counts, "orca")


if __name__ == "__main__":
    sys.exit(main())

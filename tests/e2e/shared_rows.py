"""Rows that every desktop with an X server runs alike, the program's own and Wine's alike:
the X11 table and the Wine table both list them."""

import os

from steps import (ALL_PROMPTS, expect_pane, expect_prompt, hanoi_report, run_command,
                   sum_report)
from title_bars import expect_prompts_whole


def summe_1000(zolt, out):
    dialog, = run_command(zolt, "Summe", "1000")
    expect_prompt(dialog, "Rekursive Summen-Bildung", ["Zahlen von 1 bis 1000"], "10")
    zolt.wait_for_report()
    zolt.screenshot(os.path.join(out, "summe.png"))  # before copying selects the text
    expect_pane(zolt, sum_report(1000, 500500))


def overflow_the_power(zolt):
    """Asks for a power beyond the doubles, with the pane cleared first."""
    zolt.click("Clear")
    run_command(zolt, "Potenz ", "1e300", "2")


def expect_guard_message(zolt, box, title="zolt"):
    """The guard's message box under the program's `title`, and no report after it."""
    assert box.labels == [" Fehler-Abbruch "], f"message {box.labels!r}"
    assert box.title == title, f"message box titled {box.title!r}"
    zolt.wait_idle()  # a pane that came up would be shown by then
    assert zolt.pane_untouched(), "the pane changed"


def fehler_abbruch(zolt, out):
    """A power beyond the doubles: the guard's message, and the pane stays hidden and empty."""
    overflow_the_power(zolt)
    expect_guard_message(zolt, zolt.message())


def permutationen_8(zolt, out):
    run_command(zolt, "Permutationen", "8")
    zolt.wait_for_report(seconds=60)
    zolt.screenshot(os.path.join(out, "permutationen-8.png"))
    lines = zolt.read_pane(seconds=60)
    assert len(lines) == 40323, f"{len(lines)} lines"
    assert lines[:4] == [" ", " Permutationen von 8 Elementen = 40320", " ", "\tabcdefgh"]
    assert lines[-1] == "\thabcdefg", f"last line {lines[-1]!r}"
    assert len(set(lines[3:])) == 40320, "some arrangements repeat"


def hanoi_3(zolt, out):
    dialog, = run_command(zolt, "Hanoi-Türme", "3")
    expect_prompt(dialog, "Rekursive Türme von Hanoi", ["Elemente-Anzahl von 1 bis 8"], "4")
    expect_pane(zolt, hanoi_report(3, [(1, "L", "R"), (2, "L", "M"), (1, "R", "M"),
                                       (3, "L", "R"), (1, "M", "L"), (2, "M", "R"),
                                       (1, "L", "R")]))


def every_prompt_title_whole(zolt, out):
    """All 13 prompts: each as wide as its caption needs, the title bar showing all of it."""
    expect_prompts_whole(zolt, out, ALL_PROMPTS)


def context_menu_in_german(zolt, out):
    """The pane's context menu is Qt's, in German: its K is "Kopieren" (English has none)."""
    run_command(zolt, "Summe", None)
    zolt.wait_for_report()
    expect_pane(zolt, sum_report(10, 55))  # leaves the pane focused, all its text selected

    def copy_by_the_menu():
        zolt._click_logical(*zolt.pane_centre(), button=3)
        # The menu is a window of its own, beside the main window; the accessibility tree
        # leaves popups out.
        zolt.wait_for_popup(os.path.join(out, "context-menu.png"))
        zolt.keys("k")
    copied = zolt.copied(copy_by_the_menu, seconds=5)
    assert "1 + 2 + ... + 10 = 55" in copied, f"copied {copied!r}"


def ende(zolt, out):
    zolt.click("Ende")
    code = zolt.wait_exit()
    assert code == 0, f"exit code {code}"

"""Rows that every front end runs alike: the X11 table, the Wine table and the page's table
list them."""

import os

from expected import (GGT_FIRST, GGT_SECOND, GUARD_TEXT, HANOI, KONVERT_BASE,
                      KONVERT_NUMBER, PERMUTATIONEN, POTENZ_BASE, POTENZ_EXPONENT, PRODUKT,
                      REKONVERT_BASE, SUMME, rekonvert_digits)
from steps import (ALL_PROMPTS, conversion_report, expect_pane, expect_prompt, hanoi_report,
                   power_report, report, run_command, sum_report, value_report)
from title_bars import expect_prompts_whole
from waiting import wait_until
from window import BUTTON_TAB_ORDER, TAB_ORDER


# Permutationen 8: the number of lines, the first ones and the last.
PERMUTATIONS_8 = (40323, [" ", " Permutationen von 8 Elementen = 40320", " ", "\tabcdefgh"],
                  "\thabcdefg")


def summe_1000(zolt, out):
    dialog, = run_command(zolt, "Summe", "1000")
    expect_prompt(dialog, *SUMME)
    zolt.wait_for_report()
    zolt.screenshot(os.path.join(out, "summe.png"))  # before copying selects the text
    expect_pane(zolt, sum_report(1000, 500500))


def summe_fallback(zolt, out):
    run_command(zolt, "Summe", "abc")
    expect_pane(zolt, sum_report(10, 55))


def summe_cancelled(zolt, out):
    run_command(zolt, "Summe", None)
    expect_pane(zolt, sum_report(10, 55))


def produkt(zolt, out):
    def product_report(n, total):
        return report(f"  Rekursives Produkt der ersten {n} Zahlen", " ",
                      f"  1 * 2 * ... * {n} = {total}")
    dialog, = run_command(zolt, "Produkt", "5")
    expect_prompt(dialog, *PRODUKT)
    expect_pane(zolt, product_report(5, 120))
    run_command(zolt, "Produkt", "11")
    expect_pane(zolt, product_report(10, 3628800))
    run_command(zolt, "Produkt", None)
    expect_pane(zolt, product_report(10, 3628800))


def potenz(zolt, out):
    base, exponent = run_command(zolt, "Potenz ", "2.5", "2")
    expect_prompt(base, *POTENZ_BASE)
    expect_prompt(exponent, *POTENZ_EXPONENT)
    expect_pane(zolt, power_report("  2,5^2 = 6,25"))
    run_command(zolt, "Potenz ", "abc", "11")
    expect_pane(zolt, power_report("  2^3 = 8"))
    run_command(zolt, "Potenz ", None, None)
    expect_pane(zolt, power_report("  2^3 = 8"))


def ggt(zolt, out):
    def gcd_report(a, b, result):
        return report("  Rekursive GGT-Bildung ", " ", f"  GGT({a},{b}) = {result}")
    first, second = run_command(zolt, "GGT", "$24", "x10")
    expect_prompt(first, *GGT_FIRST)
    expect_prompt(second, *GGT_SECOND)
    expect_pane(zolt, gcd_report(36, 16, 4))
    run_command(zolt, "GGT", "1.0", "18 ")
    expect_pane(zolt, gcd_report(12, 18, 6))
    run_command(zolt, "GGT", None, None)
    expect_pane(zolt, gcd_report(12, 18, 6))


def permutationen_3(zolt, out):
    dialog, = run_command(zolt, "Permutationen", "3")
    expect_prompt(dialog, *PERMUTATIONEN)
    expect_pane(zolt, [" ", " Permutationen von 3 Elementen = 6", " ",
                       "\tabc", "\tbac", "\tcba", "\tbca", "\tacb", "\tcab"])


def konvert(zolt, out):
    base, number = run_command(zolt, "Konvert", "16", "$FF")
    expect_prompt(base, *KONVERT_BASE)
    expect_prompt(number, *KONVERT_NUMBER)
    expect_pane(zolt, conversion_report(16, 255, "0FF"))
    run_command(zolt, "Konvert", "36", "-5")
    expect_pane(zolt, conversion_report(2, 10, "01010"))
    run_command(zolt, "Konvert", None, None)
    expect_pane(zolt, conversion_report(2, 7, "0111"))


def rekonvert(zolt, out):
    base, digits = run_command(zolt, "Rekonvert", "16", " ff ")
    expect_prompt(base, *REKONVERT_BASE)
    expect_prompt(digits, *rekonvert_digits(16))
    expect_pane(zolt, value_report(16, "FF", 255))
    run_command(zolt, "Rekonvert", "2", "grün")
    expect_pane(zolt, value_report(2, "GRüN", 0))
    run_command(zolt, "Rekonvert", None, None)
    expect_pane(zolt, value_report(2, "0111", 7))


def overflow_the_power(zolt):
    """Asks for a power beyond the doubles, with the pane cleared first."""
    zolt.click("Clear")
    run_command(zolt, "Potenz ", "1e300", "2")


def expect_guard_message(zolt, box, title="zolt"):
    """The guard's message box under the program's `title`, and no report after it."""
    assert box.labels == GUARD_TEXT, f"message {box.labels!r}"
    assert box.title == title, f"message box titled {box.title!r}"
    zolt.wait_idle()  # a pane that came up would be shown by then
    assert zolt.pane_untouched(), "the pane changed"


def fehler_abbruch(zolt, out):
    """A power beyond the doubles: the guard's message, and the pane stays hidden and empty."""
    overflow_the_power(zolt)
    expect_guard_message(zolt, zolt.message())


def unhandled_failure(zolt, out):
    """A base beyond the doubles: the failure box under the program's title, naming the
    failure, no exponent prompt, and the program goes on."""
    run_command(zolt, "Potenz ", "1e400")
    box = zolt.message()
    assert box.title == zolt.message_title, f"failure box titled {box.title!r}"
    assert any("Gleitkommaüberlauf" in label for label in box.labels), f"says {box.labels!r}"
    zolt.wait_idle()  # a prompt that followed would be open by then
    assert not zolt.dialog_open(), "a prompt followed the failure"
    run_command(zolt, "Summe", "3")
    expect_pane(zolt, sum_report(3, 6))


def tab_order(zolt, out):
    """Tab walks the buttons in their tab order, the hidden pane skipped; shown, the pane
    takes its turn, and a command leaves the focus on its button. A window's Tab goes round
    to its first button; a page's goes on to the browser."""
    round_again = BUTTON_TAB_ORDER[:1] if zolt.tab_goes_round else []

    def walk(order):
        for expected in order:
            wait_until(f"the focus on {expected!r}", lambda: zolt.focused_button() == expected,
                       10)
            zolt.keys("Tab")

    zolt.click("Clear")
    walk(BUTTON_TAB_ORDER + round_again)
    run_command(zolt, "Summe", "1")
    zolt.wait_for_report()
    walk(TAB_ORDER[TAB_ORDER.index("Summe"):] + round_again)


def clear(zolt, out):
    """Clear hides the pane and empties it."""
    run_command(zolt, "Summe", "4")
    zolt.wait_for_report()
    zolt.click("Clear")
    wait_until("the pane to hide", lambda: not zolt.pane_showing(), 10)
    assert zolt.pane_is_empty(), "Clear left text in the pane"


def permutationen_8(zolt, out):
    run_command(zolt, "Permutationen", "8")
    zolt.wait_for_report(seconds=60)
    zolt.screenshot(os.path.join(out, "permutationen-8.png"))
    lines = zolt.read_pane(seconds=60)
    count, first, last = PERMUTATIONS_8
    assert len(lines) == count, f"{len(lines)} lines"
    assert lines[:len(first)] == first, f"begins {lines[:len(first)]!r}"
    assert lines[-1] == last, f"last line {lines[-1]!r}"
    assert len(set(lines[3:])) == count - 3, "some arrangements repeat"


def hanoi_3(zolt, out):
    dialog, = run_command(zolt, "Hanoi-Türme", "3")
    expect_prompt(dialog, *HANOI)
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
        zolt.click_logical(*zolt.pane_centre(), button=3)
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

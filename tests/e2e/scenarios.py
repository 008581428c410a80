"""The end-to-end table: every button of the real window, driven as a user would.

Usage: /usr/bin/python3 scenarios.py BINARY OUTPUT_DIR [--repeat N] [--first K]
Runs the table (or its first K rows) N times in a row on one private desktop, with no retry,
saves screenshots in OUTPUT_DIR and ends with "N passed, N failed".
"""

import argparse
import os
import signal
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SCREEN, Desktop, StepTimeout, Zolt, _extents, wait_until  # noqa: E402

SCENARIO_SECONDS = 90


def report(*lines):
    return [" ", *lines, " "]


def sum_report(n, total):
    return report(f"  Rekursive Summe der ersten {n} Zahlen", " ", f"  1 + 2 + ... + {n} = {total}")


def expect_pane(zolt, expected):
    lines = zolt.read_pane()
    assert lines == expected, f"pane shows {lines!r}, expected {expected!r}"


def expect_prompt(dialog, caption, labels=None, default=None):
    assert dialog.title == caption, f"prompt titled {dialog.title!r}, expected {caption!r}"
    if labels is not None:
        assert dialog.labels == labels, f"prompt says {dialog.labels!r}, expected {labels!r}"
    if default is not None:
        assert dialog.text == default, f"prompt holds {dialog.text!r}, expected {default!r}"


def run_command(zolt, caption, *answers):
    """Clicks a button and answers its prompts in turn; None cancels one."""
    zolt.click(caption)
    return [zolt.cancel() if answer is None else zolt.answer(answer) for answer in answers]


# --- the scenarios -------------------------------------------------------------------------


# Every control's rectangle in the design, in client-area pixels of a 1024-pixel-wide screen.
DESIGN = {
    ("frame", None): (24, 16, 137, 489), ("text", None): (176, 13, 473, 492),
    ("push button", "Clear"): (34, 34, 116, 24), ("push button", "Demo"): (34, 94, 116, 25),
    ("push button", "Summe"): (34, 138, 116, 29),
    ("push button", "Produkt"): (34, 170, 116, 29),
    ("push button", "Potenz "): (34, 202, 116, 29),
    ("push button", "GGT"): (34, 237, 116, 26),
    ("push button", "Permutationen"): (34, 283, 116, 28),
    ("push button", "Hanoi-Türme"): (34, 315, 116, 28),
    ("push button", "Konvert"): (34, 368, 116, 27),
    ("push button", "Rekonvert"): (34, 400, 116, 27),
    ("push button", "Ende"): (34, 460, 116, 27),
}


def fitted(role, name):
    """A control's rectangle at 1280x1024: the design scaled by 1.25, edges rounded half up."""
    def scaled(v):
        return (v * SCREEN[0] * 2 + 1024) // 2048  # v * 1280 / 1024, halves upwards

    left, top, width, height = DESIGN[(role, name)]
    return (scaled(left), scaled(top), scaled(left + width) - scaled(left),
            scaled(top + height) - scaled(top))


def layout_fits_the_screen(zolt, out):
    """At 1280x1024 every control is the design scaled by 1.25, edges rounded half up."""
    zolt.click("Summe")
    zolt.answer("1")  # the pane reports its rectangle only while it is shown
    for role, name in DESIGN:
        expected = fitted(role, name)
        actual = zolt.geometry(role, name)
        assert actual == expected, f"{role} {name!r} at {actual}, expected {expected}"


def tab_order(zolt, out):
    """Tab walks the buttons in their tab order; the hidden pane is skipped."""
    zolt.click("Clear")
    order = ["Clear", "Demo", "Summe", "Produkt", "Potenz ", "GGT", "Hanoi-Türme", "Ende",
             "Konvert", "Rekonvert", "Permutationen", "Clear"]
    for expected in order:
        wait_until(f"the focus on {expected!r}", lambda: zolt.focused_button() == expected, 3)
        zolt.keys("Tab")


def summe_typed(zolt, out):
    dialog, = run_command(zolt, "Summe", "1000")
    expect_prompt(dialog, "Rekursive Summen-Bildung", ["Zahlen von 1 bis 1000"], "10")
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
    expect_prompt(dialog, "Rekursive Produkt-Bildung", ["Zahlen von 1 bis 10"], "10")
    expect_pane(zolt, product_report(5, 120))
    run_command(zolt, "Produkt", "11")
    expect_pane(zolt, product_report(10, 3628800))
    run_command(zolt, "Produkt", None)
    expect_pane(zolt, product_report(10, 3628800))


def potenz(zolt, out):
    def power_report(line):
        return report("  Rekursive Potenzbildung ", " ", line)
    base, exponent = run_command(zolt, "Potenz ", "2.5", "2")
    expect_prompt(base, "Rekursive Potenzbildung", ["Reelle Grundzahl (1 ..10)"], "2")
    expect_prompt(exponent, "Rekursive Potenzbildung", ["Ganze Hochzahl (1 .. 10)"], "3")
    expect_pane(zolt, power_report("  2,5^2 = 6,25"))
    run_command(zolt, "Potenz ", "abc", "11")
    expect_pane(zolt, power_report("  2^3 = 8"))
    run_command(zolt, "Potenz ", None, None)
    expect_pane(zolt, power_report("  2^3 = 8"))


def ggt(zolt, out):
    def gcd_report(a, b, result):
        return report("  Rekursive GGT-Bildung ", " ", f"  GGT({a},{b}) = {result}")
    first, second = run_command(zolt, "GGT", "$24", "x10")
    expect_prompt(first, "Rekursive GGT-Bildung", ["Erste ganze Zahl"], "12")
    expect_prompt(second, "Rekursive GGT-Bildung", ["Zweite ganze Zahl"], "18")
    expect_pane(zolt, gcd_report(36, 16, 4))
    run_command(zolt, "GGT", "1.0", "18 ")
    expect_pane(zolt, gcd_report(12, 18, 6))
    run_command(zolt, "GGT", None, None)
    expect_pane(zolt, gcd_report(12, 18, 6))


def fehler_abbruch(zolt, out):
    """A power beyond the doubles: the guard's message, and the pane stays hidden and empty."""
    zolt.click("Clear")
    run_command(zolt, "Potenz ", "1e300", "2")
    box = zolt.message()
    assert box.labels == [" Fehler-Abbruch "], f"message {box.labels!r}"
    assert box.title == "zolt", f"message box titled {box.title!r}"
    assert not zolt.pane_showing() and zolt.pane_is_empty(), "the pane changed"


def unhandled_failure(zolt, out):
    """A base beyond the doubles: the failure box, no exponent prompt, and the program goes on."""
    run_command(zolt, "Potenz ", "1e400")
    box = zolt.message()
    assert box.title == "zolt", f"failure box titled {box.title!r}"
    assert any("Gleitkommaüberlauf" in label for label in box.labels), f"says {box.labels!r}"
    zolt.wait_idle()  # a prompt that followed would be open by then
    assert not zolt.dialog_open(), "a prompt followed the failure"
    run_command(zolt, "Summe", "3")
    expect_pane(zolt, sum_report(3, 6))


def permutationen_3(zolt, out):
    dialog, = run_command(zolt, "Permutationen", "3")
    expect_prompt(dialog, "Rekursive Permutationen", ["Elemente-Anzahl von 1 bis 8"], "4")
    expect_pane(zolt, [" ", " Permutationen von 3 Elementen = 6", " ",
                       "\tabc", "\tbac", "\tcba", "\tbca", "\tacb", "\tcab"])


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
    pegs = {"L": "Links ", "M": "Mitte ", "R": "Rechts"}
    moves = [(1, "L", "R"), (2, "L", "M"), (1, "R", "M"), (3, "L", "R"), (1, "M", "L"),
             (2, "M", "R"), (1, "L", "R")]
    move_lines = [f" [{i:3}]   {disc}.Scheibe:   {pegs[a]}  -->  {pegs[b]}"
                  for i, (disc, a, b) in enumerate(moves, 1)]
    expect_pane(zolt, [" ", " Türme von Hanoi ", " ", " Anzahl der Turmscheiben: 3", " ",
                       *move_lines, " ", " Anzahl der Umlegungen: 7", " "])


def konvert(zolt, out):
    def conversion_report(base, z, digits):
        return report(f"  Systembasis = {base}", f"  Gegebene Dezimalzahl = {z}",
                      f"  Konvertierte Zahl = {digits}")
    base, number = run_command(zolt, "Konvert", "16", "$FF")
    expect_prompt(base, "Rekursive Zahlen-Konvertierung", ["Systembasis (2 bis 35)"], "2")
    expect_prompt(number, "Rekursive Zahlen-Konvertierung", ["Ganze Dezimalzahl (0 bis ...)"],
                  "7")
    expect_pane(zolt, conversion_report(16, 255, "0FF"))
    run_command(zolt, "Konvert", "36", "-5")
    expect_pane(zolt, conversion_report(2, 10, "01010"))
    run_command(zolt, "Konvert", None, None)
    expect_pane(zolt, conversion_report(2, 7, "0111"))


def rekonvert(zolt, out):
    def value_report(base, digits, value):
        return report(f"  Systembasis = {base}", f"  Gegebene Zahl = {digits}",
                      f"  Dezimalzahl = {value}")
    base, digits = run_command(zolt, "Rekonvert", "16", " ff ")
    expect_prompt(base, "Zahlen-Rekonvertierung", ["Systembasis (2 bis 35)"], "2")
    expect_prompt(digits, "Systembasis = 16", ["Zahl (0 bis ...)"], "0111")
    expect_pane(zolt, value_report(16, "FF", 255))
    run_command(zolt, "Rekonvert", "2", "grün")
    expect_pane(zolt, value_report(2, "GRüN", 0))
    run_command(zolt, "Rekonvert", None, None)
    expect_pane(zolt, value_report(2, "0111", 7))


def clear(zolt, out):
    run_command(zolt, "Summe", "4")
    assert zolt.pane_showing()
    zolt.click("Clear")
    wait_until("the pane to hide", lambda: not zolt.pane_showing(), 3)
    assert zolt.pane_is_empty(), "Clear left text in the pane"


def demo_seconds(depth):
    """How long a demo of `depth` lasts: two pauses of 400 ms for every level."""
    return 0.8 * (depth + 1)


def demo_bound(depth):
    """How long a row waits for a demo of `depth` to reach a state, on the busiest machine."""
    return demo_seconds(depth) + 15


def demo_figure(zolt, out):
    """Depth 4: the numbers appear one by one in a "<" from the origin; Clear erases them."""
    origin = (zolt.client[2] // 3, zolt.client[3] // 2)
    depth = 4
    dialog, = run_command(zolt, "Demo", str(depth))
    expect_prompt(dialog, "Rekursions-Tiefe (0..20)",
                  ["Demo für rekursiven Stackaufbau\nund rekursiven Stackabbau ........"], "10")
    # Two numbers on the way in: the first on the way out is still more than 2.8 s off.
    during = zolt.wait_for_shot(
        os.path.join(out, "demo.png"), "the way in's first two numbers",
        lambda shot: all(level_drawn(zolt, shot, origin, k, -1) for k in (depth, depth - 1)),
        demo_bound(depth))
    assert not level_drawn(zolt, during, origin, depth, +1), "the way out came too early"
    expect_whole_figure_then_cleared(zolt, origin, depth, os.path.join(out, "demo-finished.png"),
                                     os.path.join(out, "demo-cleared.png"))


def level_drawn(zolt, shot, origin, k, way):
    """Whether screenshot `shot` shows level k's number of a demo drawn from `origin`, on the
    way in (-1) or on the way out (+1)."""
    return zolt.ink(shot, origin[0] + 24 * k, origin[1] + way * 8 * k, 9, 15) > 0.05


def levels_missing(zolt, shot, origin, depth):
    """The (level, way) of every number of a demo of `depth` that `shot` does not show."""
    return [(k, way) for k in range(depth + 1) for way in (-1, 1)
            if not level_drawn(zolt, shot, origin, k, way)]


def expect_whole_figure(zolt, origin, depth, shot):
    """Waits for every level's number both ways, as the demo draws its last one."""
    try:
        zolt.wait_for_shot(shot, "the whole figure",
                           lambda path: not levels_missing(zolt, path, origin, depth),
                           demo_bound(depth))
    except StepTimeout:
        missing = levels_missing(zolt, shot, origin, depth)
        raise AssertionError(f"no number at {missing} around the tip {origin}") from None


def expect_whole_figure_then_cleared(zolt, origin, depth, finished_shot, cleared_shot):
    """Every level's number both ways in the finished figure, and none once Clear is clicked."""
    expect_whole_figure(zolt, origin, depth, finished_shot)
    zolt.click("Clear")
    try:
        zolt.wait_for_shot(cleared_shot, "the figure erased", lambda path: not any(
            level_drawn(zolt, path, origin, k, way)
            for k in range(depth + 1) for way in (-1, 1)), 10)
    except StepTimeout:
        raise AssertionError("Clear left numbers on the window") from None


def demo_with_summe(zolt, out):
    """Depth 2, and a "Summe" answered during a pause: it reports while the demo waits."""
    origin = (zolt.client[2] // 3, zolt.client[3] // 2)
    depth = 2
    run_command(zolt, "Demo", str(depth))
    zolt.click("Summe")
    dialog = zolt.prompt()
    # The demo stands still while a prompt opened in its pause is open, so its way back has
    # not begun: no number of it where the prompt leaves the figure in sight.
    paused = zolt.screenshot(os.path.join(out, "demo-summe-prompt.png"))
    left = _extents(dialog.node)[0] - zolt.client[0]
    in_sight = [k for k in range(depth + 1) if origin[0] + 24 * k + 9 < left]
    assert in_sight, f"the prompt hides the whole figure from x = {left}"
    assert not any(level_drawn(zolt, paused, origin, k, +1) for k in in_sight), \
        "the Summe ran only after the demo"
    zolt.answer("7")
    expect_prompt(dialog, "Rekursive Summen-Bildung")
    expect_pane(zolt, sum_report(7, 28))
    zolt.wait_idle(demo_bound(depth))
    run_command(zolt, "Summe", "2")  # the window takes commands again after the demo
    expect_pane(zolt, sum_report(2, 3))


def ende(zolt, out):
    zolt.click("Ende")
    code = zolt.wait_exit()
    assert code == 0, f"exit code {code}"


def close_button(zolt, out):
    zolt.close_button()
    code = zolt.wait_exit()
    assert code == 0, f"exit code {code}"


TABLE = [
    layout_fits_the_screen, tab_order, summe_typed, summe_fallback, summe_cancelled, produkt,
    potenz, ggt, fehler_abbruch, unhandled_failure, permutationen_3, permutationen_8, hanoi_3,
    konvert, rekonvert, clear, demo_figure, demo_with_summe, ende, close_button,
]


class _Watchdog:
    """Fails what it guards with StepTimeout once `seconds` are over, whatever it waits on."""

    def __init__(self, seconds, what="the scenario"):
        self.seconds = seconds
        self.what = what

    def __enter__(self):
        def expire(signum, frame):
            raise StepTimeout(f"{self.what} took more than {self.seconds} s")
        signal.signal(signal.SIGALRM, expire)
        signal.alarm(self.seconds)

    def __exit__(self, *exc):
        signal.alarm(0)


def run_table(table, binary, output, repeat, desktop, program=Zolt):
    """Runs `table` `repeat` times on `desktop`, the binary driven by a `program`; a failed
    row's program is ended, the next row starts a fresh one. Returns (passed, failed)."""
    passed = failed = 0
    zolt = None
    try:
        desktop.start()
        for round_number in range(1, repeat + 1):
            for scenario in table:
                began = time.monotonic()
                try:
                    with _Watchdog(SCENARIO_SECONDS):
                        if zolt is None or not zolt.running():
                            zolt = program(desktop, binary).start()
                        scenario(zolt, output)
                    sanitized = zolt.sanitizer_report()
                    assert sanitized is None, f"a sanitizer report in zolt.log:\n{sanitized}"
                    passed += 1
                    status = "ok"
                except Exception as error:
                    failed += 1
                    status = f"FAILED: {error}"
                    traceback.print_exc()
                    if zolt is not None:
                        try:
                            zolt.screenshot(os.path.join(output,
                                                         f"failed-{scenario.__name__}.png"))
                        except Exception:
                            traceback.print_exc()
                        zolt.kill()  # a dialog may be left open; the next row starts afresh
                print(f"[{round_number}] {scenario.__name__:24} {time.monotonic() - began:5.1f} s"
                      f"  {status}", flush=True)
    finally:
        if zolt is not None:
            zolt.kill()
        desktop.stop()
    return passed, failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("--repeat", type=int, default=1)
    parser.add_argument("--first", type=int, default=len(TABLE), metavar="K")
    args = parser.parse_args()
    os.makedirs(args.output, exist_ok=True)
    passed, failed = run_table(TABLE[:args.first], args.binary, args.output, args.repeat,
                               Desktop(os.path.join(args.output, "desktop")))
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())

"""The end-to-end table: every button of the real window, driven as a user would.

Usage: /usr/bin/python3 scenarios.py BINARY OUTPUT_DIR [--repeat N] [--first K]
Runs the table (or its first K rows) N times in a row on one private desktop, with no retry,
saves screenshots in OUTPUT_DIR and ends with "N passed, N failed".
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expected import SUMME  # noqa: E402
from demo_figure import (expect_whole_figure_then_cleared, level_drawn,  # noqa: E402
                         origin_of)
from harness import Desktop  # noqa: E402
from shared_rows import (clear, ende, fehler_abbruch, ggt, hanoi_3, konvert,  # noqa: E402
                         permutationen_3, permutationen_8, potenz, produkt, rekonvert,
                         summe_1000, summe_cancelled, summe_fallback, tab_order,
                         unhandled_failure)
from steps import expect_pane, expect_prompt, run_command, run_demo, sum_report  # noqa: E402
from table import command_line, outcome, run_table  # noqa: E402
from window import (CONTROLS, SCREEN, accessible, demo_bound,  # noqa: E402
                    demo_number, fitted_rect)


# --- the rows ------------------------------------------------------------------------------


def layout_fits_the_screen(zolt, out):
    """At 1280x1024 every control is the design scaled by 1.25, edges rounded half up."""
    zolt.click("Summe")
    zolt.answer("1")  # the pane reports its rectangle only while it is shown
    for control in CONTROLS:
        expected = fitted_rect(control.rect, SCREEN)
        actual = zolt.geometry(*accessible(control))
        assert actual == expected, f"{control.name} at {actual}, expected {expected}"


def demo_figure(zolt, out):
    """Depth 4: the numbers appear one by one in a "<" from the origin; Clear erases them."""
    origin = origin_of(zolt)
    depth = 4
    run_demo(zolt, depth)
    # Two numbers on the way in: the first on the way out is still more than 2.8 s off.
    during = zolt.wait_for_shot(
        os.path.join(out, "demo.png"), "the way in's first two numbers",
        lambda shot: all(level_drawn(zolt, shot, origin, k, -1) for k in (depth, depth - 1)),
        demo_bound(depth))
    assert not level_drawn(zolt, during, origin, depth, +1), "the way out came too early"
    expect_whole_figure_then_cleared(zolt, origin, depth, os.path.join(out, "demo-finished.png"),
                                     os.path.join(out, "demo-cleared.png"))


def demo_with_summe(zolt, out):
    """Depth 2, and a "Summe" answered during a pause: it reports while the demo waits."""
    origin = origin_of(zolt)
    depth = 2
    run_command(zolt, "Demo", str(depth))
    zolt.click("Summe")
    dialog = zolt.prompt()
    # The demo stands still while a prompt opened in its pause is open, so its way back has
    # not begun: no number of it where the prompt leaves the figure in sight.
    paused = zolt.screenshot(os.path.join(out, "demo-summe-prompt.png"))
    left = zolt.dialog_rect()[0] - zolt.client[0]

    def right_edge(k):
        x, _, width, _ = demo_number(origin, k, +1)
        return x + width
    in_sight = [k for k in range(depth + 1) if right_edge(k) < left]
    assert in_sight, f"the prompt hides the whole figure from x = {left}"
    assert not any(level_drawn(zolt, paused, origin, k, +1) for k in in_sight), \
        "the Summe ran only after the demo"
    zolt.answer("7")
    expect_prompt(dialog, SUMME.caption)
    expect_pane(zolt, sum_report(7, 28))
    zolt.wait_idle(demo_bound(depth))
    run_command(zolt, "Summe", "2")  # the window takes commands again after the demo
    expect_pane(zolt, sum_report(2, 3))


def close_button(zolt, out):
    zolt.close_button()
    code = zolt.wait_exit()
    assert code == 0, f"exit code {code}"


TABLE = [
    layout_fits_the_screen, tab_order, summe_1000, summe_fallback, summe_cancelled, produkt,
    potenz, ggt, fehler_abbruch, unhandled_failure, permutationen_3, permutationen_8, hanoi_3,
    konvert, rekonvert, clear, demo_figure, demo_with_summe, ende, close_button,
]


def main():
    args = command_line(more=lambda parser: parser.add_argument(
        "--first", type=int, default=len(TABLE), metavar="K"))
    return outcome(run_table(TABLE[:args.first], args.binary, args.output, args.repeat,
                             Desktop(os.path.join(args.output, "desktop"))))


if __name__ == "__main__":
    sys.exit(main())

"""The end-to-end rows on Wayland: headless weston, the program driven through AT-SPI.

Usage: /usr/bin/python3 wayland_scenarios.py BINARY OUTPUT_DIR [--repeat N]
Runs the rows N times in a row on one private compositor, with no retry, saves screenshots in
OUTPUT_DIR and ends with "N passed, N failed".
"""

import functools
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expected import SUMME  # noqa: E402
from harness import CONVERT, StepTimeout, wait_until  # noqa: E402
from shared_rows import ende, expect_guard_message, overflow_the_power  # noqa: E402
from steps import (ALL_PROMPTS, each_prompt, expect_pane, expect_prompt,  # noqa: E402
                   run_command, run_demo, sum_report)
from table import command_line, outcome, run_table  # noqa: E402
from wayland_harness import Screenshot, WaylandDesktop, WaylandZolt  # noqa: E402
from window import demo_bound, demo_number, demo_origin  # noqa: E402

# Qt's own title bar: the caption in the application's font at 14 pixels, cut off where its
# minimise button's ink begins, 67 pixels before the window's right edge.
TITLE_PIXELS = 14
BUTTONS_FROM_RIGHT = 67


@functools.lru_cache(maxsize=None)
def natural_title_width(caption):
    """The caption's ink width at the title's size in the font fontconfig gives for sans."""
    font = subprocess.run(["fc-match", "-f", "%{file}", "sans"], check=True,
                          capture_output=True, timeout=10).stdout.decode()
    return int(subprocess.run([CONVERT, "-font", font, "-pointsize", str(TITLE_PIXELS),
                               "-density", "72", f"label:{caption}", "-trim", "-format", "%w",
                               "info:"], check=True, capture_output=True, timeout=20).stdout)


def title_shown(zolt, title, path):
    """The width of the ink Qt's title bar above the window `title` shows now."""
    (left, top, right, _), (_, client_top, _, _) = zolt.desktop.frame(title)
    shot = Screenshot(zolt.screenshot(path))
    inked = shot.inked_columns(left + 3, top + 2, right - BUTTONS_FROM_RIGHT - 1,
                               client_top - 2)
    return inked[-1] - inked[0] + 1 if inked else 0


def expect_title_whole(zolt, title, path, seconds=3):
    """The title bar shows all of the caption's ink, once the window is painted."""
    natural = natural_title_width(title)
    shown = []
    # ImageMagick sets the same text up to 3 % wider than Qt; a glyph is 3 pixels or more.
    try:
        wait_until(f"{title!r} whole", lambda: shown.append(title_shown(zolt, title, path)) or
                   shown[-1] >= 0.96 * natural - 1, seconds, interval=0.1)
    except StepTimeout:
        raise AssertionError(f"{title!r}: the title bar shows {shown[-1:]} px of its {natural}"
                             ) from None


def summe(zolt, out):
    dialog, = run_command(zolt, "Summe", "1000")
    expect_prompt(dialog, *SUMME)
    expect_pane(zolt, sum_report(1000, 500500))
    # Under load weston still shows the closed prompt for a frame or two.
    wait_until("weston to drop the prompt", lambda: not zolt.desktop.shows(dialog.title))
    zolt.screenshot(os.path.join(out, "summe.png"))


def fehler_abbruch(zolt, out):
    """A power beyond the doubles: the guard's message, and the pane stays hidden and empty."""
    overflow_the_power(zolt)
    wait_until("a message box", zolt.message_open)
    expect_title_whole(zolt, "zolt", os.path.join(out, "fehler-abbruch.png"))
    expect_guard_message(zolt, zolt.message())


def demo(zolt, out):
    """Depth 3: the way in rises to the tip first; at the end the whole "<" is there.

    The tip is a third of the client width and half its height across, from the client area
    the window really has on the screen.
    """
    depth = 3
    run_demo(zolt, depth)
    def ink_of(path):
        shot = Screenshot(path)
        left, top = shot.client_area(zolt.client_size)
        x, y = demo_origin(zolt.client_size)
        return lambda k, way: shot.ink(*demo_number((left + x, top + y), k, way))

    def shot_when(name, what, ready):
        path = os.path.join(out, name)
        zolt.wait_for_shot(path, what, lambda taken: ready(ink_of(taken)), demo_bound(depth))
        return ink_of(path)

    # A digit fills a fifth of its box only when it stands within a few pixels of its place:
    # 8 pixels off in any direction is too far.
    drawn, blank = 0.2, 0.02
    # Two numbers on the way in: the first on the way out is still more than 2 s off.
    during = shot_when("demo.png", "the way in's first two numbers",
                       lambda ink: ink(depth, -1) > drawn and ink(depth - 1, -1) > drawn)
    assert during(depth, +1) < blank, "the way out came too early"
    try:
        after = shot_when("demo-finished.png", "the whole figure", lambda ink: all(
            ink(k, way) > drawn for k in range(depth + 1) for way in (-1, 1)))
    except StepTimeout:
        after = ink_of(os.path.join(out, "demo-finished.png"))
    for k in range(depth + 1):
        assert after(k, -1) > drawn and after(k, +1) > drawn, \
            f"{k} is not drawn both ways: ink {after(k, -1):.2f} and {after(k, +1):.2f}"
    assert after(depth + 1, -1) < blank and after(depth + 1, +1) < blank, \
        "ink beyond the figure"


def every_prompt_title_whole(zolt, out):
    """All 13 prompts: Qt's own title bar shows each caption whole."""
    each_prompt(zolt, ALL_PROMPTS, lambda dialog, number: expect_title_whole(
        zolt, dialog.title, os.path.join(out, f"prompt-{number:02}.png")))


TABLE = [summe, fehler_abbruch, demo, every_prompt_title_whole, ende]


def main():
    args = command_line()
    return outcome(run_table(TABLE, args.binary, args.output, args.repeat,
                             WaylandDesktop(os.path.join(args.output, "desktop")), WaylandZolt))


if __name__ == "__main__":
    sys.exit(main())

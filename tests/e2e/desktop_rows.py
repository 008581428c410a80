"""End-to-end rows for the desktops a user may have besides openbox at 96 dpi.

Usage: /usr/bin/python3 desktop_rows.py BINARY OUTPUT_DIR DESKTOP [--repeat N]
DESKTOP is one of the keys of DESKTOPS: each runs its own rows on one private X server of
its own, N times in a row, with no retry. The accessibility client connects to one bus per
process, so every desktop runs in a process of its own.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demo_figure import expect_whole_figure, origin_of  # noqa: E402
from atspi import extents  # noqa: E402
from harness import CONVERT, Desktop, run, wait_until  # noqa: E402
from shared_rows import context_menu_in_german, every_prompt_title_whole  # noqa: E402
from steps import run_command  # noqa: E402
from table import command_line, outcome, run_table  # noqa: E402
from window import (BUTTONS, CLIENT_SIZE, DEMO_MAX_DEPTH, DEMO_STEP,  # noqa: E402
                    SCALED_DESKTOPS, fit, fitted, logical_screen)


def screen_of(zolt):
    """The desktop's screen in the logical pixels the fit takes."""
    return logical_screen(zolt.desktop.screen, zolt.desktop.dpi)


# --- the rows ----------------------------------------------------------------------------


def layout_on_the_logical_screen(zolt, out):
    """Under scaling the fit takes the screen in Qt's logical pixels: Clear and Ende."""
    for caption in ("Clear", "Ende"):
        expected = fitted(caption, screen_of(zolt))
        actual = zolt.geometry("push button", caption)
        assert actual == expected, f"{caption} at {actual}, expected {expected}"


def captions_fit_their_buttons(zolt, out):
    """Each caption's ink stays clear of its button's edges, by the screenshot's pixels."""
    zolt.click("Clear")
    wait_until("the pane to hide", lambda: not zolt.pane_showing(), 3)
    zolt.wait_idle()  # and the window repainted
    shot = zolt.screenshot(os.path.join(out, f"buttons-{zolt.desktop.dpi}dpi.png"))
    scale = zolt.desktop.scale
    for caption in BUTTONS:
        x, y, width, height = (round(v * scale) for v in extents(zolt.control("push button",
                                                                               caption)))
        inset = round(3 * scale)
        box = (x + inset, y + inset, width - 2 * inset, height - 2 * inset)
        measured = run([CONVERT, shot, "-crop", f"{box[2]}x{box[3]}+{box[0]}+{box[1]}",
                        "+repage", "-colorspace", "Gray", "-threshold", "40%", "-negate",
                        "-format", "%@ %[fx:mean]", "info:"])
        bbox, mean = measured.decode().split()
        ink_w, _, ink_x = re.match(r"(\d+)x(\d+)\+(\d+)\+\d+", bbox).groups()
        ink_w, ink_x = int(ink_w), int(ink_x)
        assert float(mean) > 0, f"no caption on {caption!r}"
        assert ink_x >= 2 and ink_x + ink_w <= box[2] - 2, \
            f"{caption!r} reaches its button's edge: {ink_w} px of ink at {ink_x} in {box[2]}"


def demo_inside_the_window(zolt, out):
    """Depth 2 where the client area puts it, and depth 20's outermost numbers inside it."""
    width, height = zolt.client[2:]
    origin = origin_of(zolt)
    expect_demo_drawn(zolt, out, origin, 2, f"demo-{zolt.desktop.dpi}dpi.png")
    # The fitted font, at Qt's logical 96 pixels per inch.
    font = fit(screen_of(zolt)).font_pixels
    across, down = (step * DEMO_MAX_DEPTH for step in DEMO_STEP)
    assert origin[0] + across + 1.2 * font <= width, "depth 20 runs out on the right"
    assert origin[1] - down >= 0 and origin[1] + down + 1.2 * font <= height, \
        "depth 20 runs out at the top or bottom"


def demo_depth_20_in_the_real_client_area(zolt, out):
    """Nothing maximises the window: the figure's tip is a third across and half down the
    client area the window really has."""
    size = tuple(zolt.client[2:])
    assert size == CLIENT_SIZE, f"the window has {size[0]}x{size[1]}"
    time.sleep(2.0)  # past the program's wait for a maximise, so that wait fixes the origin
    expect_demo_drawn(zolt, out, origin_of(zolt), DEMO_MAX_DEPTH, "demo-20-no-wm.png")


def expect_demo_drawn(zolt, out, origin, depth, name):
    run_command(zolt, "Demo", str(depth))
    expect_whole_figure(zolt, origin, depth, os.path.join(out, name))


# --- the desktops ------------------------------------------------------------------------


def scaled_desktop(share):
    screen, dpi = SCALED_DESKTOPS[share]
    return dict(screen=screen, dpi=dpi)


DESKTOPS = {
    "openbox": (dict(), [every_prompt_title_whole, context_menu_in_german]),
    "no-wm": (dict(window_manager=False), [demo_depth_20_in_the_real_client_area]),
    "125": (scaled_desktop("125"),
            [layout_on_the_logical_screen, captions_fit_their_buttons, every_prompt_title_whole,
             demo_inside_the_window]),
    "200": (scaled_desktop("200"),
            [layout_on_the_logical_screen, captions_fit_their_buttons, every_prompt_title_whole,
             demo_inside_the_window]),
}


def main():
    args = command_line(more=lambda parser: parser.add_argument("desktop",
                                                                choices=sorted(DESKTOPS)))
    output = os.path.join(args.output, args.desktop)
    os.makedirs(output, exist_ok=True)
    options, table = DESKTOPS[args.desktop]
    return outcome(run_table(table, args.binary, output, args.repeat,
                             Desktop(os.path.join(output, "desktop"), **options)),
                   args.desktop)


if __name__ == "__main__":
    sys.exit(main())

"""End-to-end rows for the desktops a user may have besides openbox at 96 dpi.

Usage: /usr/bin/python3 desktop_rows.py BINARY OUTPUT_DIR DESKTOP [--repeat N]
DESKTOP is one of the keys of DESKTOPS: each runs its own rows on one private X server of
its own, N times in a row, with no retry. The accessibility client connects to one bus per
process, so every desktop runs in a process of its own.
"""

import argparse
import functools
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import CONVERT, Desktop, _extents, run, wait_until  # noqa: E402
from scenarios import demo_bound, expect_whole_figure, run_command, run_table  # noqa: E402

TITLE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"  # openbox: sans, bold
TITLE_POINTS = 8

# Every prompt of the program, reached button by button: the answers given, None cancels.
# The demo gets depth 0, the shortest run.
ALL_PROMPTS = [("Demo", ["0"]), ("Summe", [None]), ("Produkt", [None]),
               ("Potenz ", [None, None]), ("GGT", [None, None]), ("Permutationen", [None]),
               ("Hanoi-Türme", [None]), ("Konvert", [None, None]), ("Rekonvert", [None, None])]


def design_scaled(value, screen):
    """`value` scaled to a logical screen as the window's fit does, halves upwards."""
    width, height = screen
    m, d = (width, 1024) if height / width >= 0.75 else (height, 768)
    return (2 * value * m + d) // (2 * d)


def logical_screen(zolt):
    return tuple(round(v / zolt.desktop.scale) for v in zolt.desktop.screen)


# --- what a title bar shows ----------------------------------------------------------------


@functools.lru_cache(maxsize=None)
def natural_title_width(caption, dpi):
    """The caption's width in device pixels, in openbox's title font at `dpi`."""
    out = run_tool([CONVERT, "-font", TITLE_FONT, "-pointsize", str(TITLE_POINTS), "-density",
                    str(dpi), f"label:{caption}", "-format", "%w", "info:"])
    return int(out)


def run_tool(args):
    return run(args).decode()


def window_id(zolt, caption):
    # X may carry the name in another encoding than UTF-8: match up to the first umlaut.
    ascii_part = re.match(r"[\x00-\x7f]*", caption).group(0)
    pattern = "^" + re.escape(ascii_part) + ("$" if ascii_part == caption else "")
    found = zolt.desktop.tool(["xdotool", "search", "--onlyvisible", "--name", pattern],
                              check=False)
    return int(found.split()[-1]) if found else None


def frame_of(zolt, client_id):
    """The window manager's frame around a client window: its id, its top-left corner and
    the tree below it."""
    info = zolt.desktop.tool(["xwininfo", "-children", "-id", str(client_id)]).decode()
    frame = int(re.search(r"Parent window id: (0x[0-9a-f]+)", info).group(1), 16)
    place = zolt.desktop.tool(["xwininfo", "-id", str(frame)]).decode()
    corner = tuple(int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", place).group(1))
                   for axis in "XY")
    return frame, corner, zolt.desktop.tool(["xwininfo", "-tree", "-id", str(frame)]).decode()


def windows_in(tree):
    """(id, x, y, width, height) of every window the tree lists, x and y absolute."""
    pattern = re.compile(r"^\s*(0x[0-9a-f]+) .*?\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+"
                         r"\+?(-?\d+)\+?(-?\d+)\s*$")
    windows = []
    for line in tree.splitlines():
        match = pattern.match(line)
        if match:
            wid, width, height, x, y = match.groups()
            windows.append((int(wid, 16), int(x), int(y), int(width), int(height)))
    return windows


def title_label(tree, client):
    """The window openbox writes the title into: the widest window above the client that is
    neither the title bar itself nor a square button."""
    _, cx, cy, cwidth, _ = client
    candidates = [w for w in windows_in(tree) if w[2] < cy and w[3] != w[4] and
                  w[3] < cwidth - 10 and w[4] > 8 and cx <= w[1]]
    assert candidates, "no title label above the client"
    return max(candidates, key=lambda w: w[3])


def ink_width(path, box, threshold):
    """The width of the span of pixels lighter than `threshold` in `box` of an image."""
    x, y, width, height = box
    out = run_tool([CONVERT, path, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                    "-colorspace", "Gray", "-threshold", threshold, "-format", "%@", "info:"])
    return int(out.split("x")[0])


def expect_title_whole(zolt, dialog, out, number):
    """The prompt is wide enough by the rule, and openbox shows its caption unshortened."""
    caption, dpi, scale = dialog.title, zolt.desktop.dpi, zolt.desktop.scale
    client_id = wait_until(f"the window of {caption!r}", lambda: window_id(zolt, caption))
    frame, corner, tree = frame_of(zolt, client_id)
    client = next(w for w in windows_in(tree) if w[0] == client_id)
    floor = (7 * len(caption) + 130) * scale
    assert client[3] >= floor, f"{caption!r} is {client[3]} px wide, less than {floor}"
    label = title_label(tree, client)
    # Openbox's renderer and ImageMagick's set the same text up to about 5 % apart.
    natural = natural_title_width(caption, dpi)
    assert label[3] >= 1.1 * natural, \
        f"{caption!r}: {natural} px of title in a {label[3]} px label"
    shot = os.path.join(out, f"prompt-{dpi}dpi-{number:02}.png")
    zolt.desktop.tool(["import", "-window", str(frame), shot], seconds=20)
    box = (label[1] - corner[0], label[2] - corner[1], label[3], label[4])
    shown = ink_width(shot, box, "75%")
    assert 0.94 * natural <= shown < label[3], \
        f"{caption!r}: the title bar shows {shown} px of its {natural} px"
    screen = zolt.desktop.screen
    centre_x = client[1] + client[3] / 2
    assert abs(centre_x - screen[0] / 2) <= 2 * scale, f"{caption!r} is off centre: {client}"


def each_prompt(zolt, prompts, check):
    """Opens every prompt of `prompts` in turn and calls check(dialog, number) on each, then
    answers it (None cancels it)."""
    number = 0
    for caption, answers in prompts:
        zolt.click(caption)
        for answer in answers:
            dialog = zolt.prompt()
            number += 1
            check(dialog, number)
            zolt.cancel() if answer is None else zolt.answer(answer)
        if caption == "Demo":
            zolt.wait_idle(demo_bound(0))


def expect_prompts_whole(zolt, out, prompts):
    each_prompt(zolt, prompts,
                lambda dialog, number: expect_title_whole(zolt, dialog, out, number))


# --- the rows ----------------------------------------------------------------------------


def every_prompt_title_whole(zolt, out):
    """All 13 prompts: each as wide as its caption needs, the title bar showing all of it."""
    expect_prompts_whole(zolt, out, ALL_PROMPTS)


def qt_texts_in_german(zolt, out):
    """The pane's context menu is Qt's, in German: its K is "Kopieren" (English has none)."""
    run_command(zolt, "Summe", None)
    zolt.wait_for_report()
    x, y, width, height = _extents(zolt.pane())
    zolt._own_clipboard("zolt-e2e-sentinel")
    zolt._click_logical(x + width // 2, y + height // 2)
    zolt.keys("ctrl+a")
    zolt.desktop.tool(["xdotool", "click", "3"])
    # The menu is a window of its own, beside the main window; the accessibility tree
    # leaves popups out.
    zolt.wait_for_popup(os.path.join(out, "context-menu.png"))
    zolt.keys("k")
    copied = wait_until("the text copied by the menu", lambda: (
        lambda text: text if text and text != b"zolt-e2e-sentinel" else None)(
        zolt._clipboard()), 5)
    assert b"1 + 2 + ... + 10 = 55" in copied, f"copied {copied!r}"


def layout_on_the_logical_screen(zolt, out):
    """Under scaling the fit takes the screen in Qt's logical pixels: Clear and Ende."""
    screen = logical_screen(zolt)
    for caption, (left, top, width, height) in (("Clear", (34, 34, 116, 24)),
                                                ("Ende", (34, 460, 116, 27))):
        l, t = design_scaled(left, screen), design_scaled(top, screen)
        expected = (l, t, design_scaled(left + width, screen) - l,
                    design_scaled(top + height, screen) - t)
        actual = zolt.geometry("push button", caption)
        assert actual == expected, f"{caption} at {actual}, expected {expected}"


CAPTIONS = ["Clear", "Demo", "Summe", "Produkt", "Potenz ", "GGT", "Permutationen",
            "Hanoi-Türme", "Konvert", "Rekonvert", "Ende"]


def captions_fit_their_buttons(zolt, out):
    """Each caption's ink stays clear of its button's edges, by the screenshot's pixels."""
    zolt.click("Clear")
    wait_until("the pane to hide", lambda: not zolt.pane_showing(), 3)
    zolt.wait_idle()  # and the window repainted
    shot = zolt.screenshot(os.path.join(out, f"buttons-{zolt.desktop.dpi}dpi.png"))
    scale = zolt.desktop.scale
    for caption in CAPTIONS:
        x, y, width, height = (round(v * scale) for v in _extents(zolt.control("push button",
                                                                               caption)))
        inset = round(3 * scale)
        box = (x + inset, y + inset, width - 2 * inset, height - 2 * inset)
        measured = run_tool([CONVERT, shot, "-crop", f"{box[2]}x{box[3]}+{box[0]}+{box[1]}",
                             "+repage", "-colorspace", "Gray", "-threshold", "40%", "-negate",
                             "-format", "%@ %[fx:mean]", "info:"])
        bbox, mean = measured.split()
        ink_w, _, ink_x = re.match(r"(\d+)x(\d+)\+(\d+)\+\d+", bbox).groups()
        ink_w, ink_x = int(ink_w), int(ink_x)
        assert float(mean) > 0, f"no caption on {caption!r}"
        assert ink_x >= 2 and ink_x + ink_w <= box[2] - 2, \
            f"{caption!r} reaches its button's edge: {ink_w} px of ink at {ink_x} in {box[2]}"


def demo_inside_the_window(zolt, out):
    """Depth 2 where the client area puts it, and depth 20's outermost numbers inside it."""
    width, height = zolt.client[2], zolt.client[3]
    origin = (width // 3, height // 2)
    expect_demo_drawn(zolt, out, origin, 2, f"demo-{zolt.desktop.dpi}dpi.png")
    # The fitted font: the design's 10 points scaled, at Qt's logical 96 pixels per inch.
    points = design_scaled(10, logical_screen(zolt))
    font = (2 * points * 96 + 72) // 144
    assert origin[0] + 24 * 20 + 1.2 * font <= width, "depth 20 runs out on the right"
    assert origin[1] - 8 * 20 >= 0 and origin[1] + 8 * 20 + 1.2 * font <= height, \
        "depth 20 runs out at the top or bottom"


def demo_depth_20_in_the_real_client_area(zolt, out):
    """Nothing maximises the window: the figure's tip is a third across and half down the
    client area the window really has."""
    width, height = zolt.client[2], zolt.client[3]
    assert (width, height) == (839, 655), f"the window has {width}x{height}"
    time.sleep(2.0)  # past the program's wait for a maximise, so that wait fixes the origin
    expect_demo_drawn(zolt, out, (width // 3, height // 2), 20, "demo-20-no-wm.png")


def expect_demo_drawn(zolt, out, origin, depth, name):
    run_command(zolt, "Demo", str(depth))
    expect_whole_figure(zolt, origin, depth, os.path.join(out, name))


# --- the desktops ------------------------------------------------------------------------

DESKTOPS = {
    "openbox": (dict(), [every_prompt_title_whole, qt_texts_in_german]),
    "no-wm": (dict(window_manager=False), [demo_depth_20_in_the_real_client_area]),
    "125": (dict(screen=(1920, 1080), dpi=120),
            [layout_on_the_logical_screen, captions_fit_their_buttons, every_prompt_title_whole,
             demo_inside_the_window]),
    "200": (dict(screen=(2560, 1440), dpi=192),
            [layout_on_the_logical_screen, captions_fit_their_buttons, every_prompt_title_whole,
             demo_inside_the_window]),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("desktop", choices=sorted(DESKTOPS))
    parser.add_argument("--repeat", type=int, default=1)
    args = parser.parse_args()
    output = os.path.join(args.output, args.desktop)
    os.makedirs(output, exist_ok=True)
    options, table = DESKTOPS[args.desktop]
    passed, failed = run_table(table, args.binary, output, args.repeat,
                               Desktop(os.path.join(output, "desktop"), **options))
    print(f"{args.desktop}: {passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())

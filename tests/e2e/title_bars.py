"""Openbox's title bars over the program's prompts: wide enough for the caption, and showing
all of it, measured against the caption set in openbox's own title font."""

import functools
import os
import re

from harness import CONVERT, run, wait_until
from openbox_frame import frame_of, title_label, windows_in
from steps import each_prompt

TITLE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"  # openbox: sans, bold
TITLE_POINTS = 8


@functools.lru_cache(maxsize=None)
def natural_title_width(caption, dpi):
    """The caption's width in device pixels, in openbox's title font at `dpi`."""
    out = run([CONVERT, "-font", TITLE_FONT, "-pointsize", str(TITLE_POINTS), "-density",
               str(dpi), f"label:{caption}", "-format", "%w", "info:"])
    return int(out)


def window_id(zolt, caption):
    # X may carry the name in another encoding than UTF-8: match up to the first umlaut.
    ascii_part = re.match(r"[\x00-\x7f]*", caption).group(0)
    pattern = "^" + re.escape(ascii_part) + ("$" if ascii_part == caption else "")
    found = zolt.desktop.tool(["xdotool", "search", "--onlyvisible", "--name", pattern],
                              check=False)
    return int(found.split()[-1]) if found else None


def ink_width(path, box, threshold):
    """The width of the span of pixels lighter than `threshold` in `box` of an image."""
    x, y, width, height = box
    out = run([CONVERT, path, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-colorspace",
               "Gray", "-threshold", threshold, "-format", "%@", "info:"]).decode()
    return int(out.split("x")[0])


def expect_title_whole(zolt, dialog, out, number):
    """The prompt is wide enough by the rule, and openbox shows its caption unshortened."""
    caption, dpi, scale = dialog.title, zolt.desktop.dpi, zolt.desktop.scale
    client_id = wait_until(f"the window of {caption!r}", lambda: window_id(zolt, caption))
    frame, corner, tree = frame_of(zolt.desktop, client_id)
    _, _, client_x, _, client_width, _ = client = \
        next(w for w in windows_in(tree) if w[1] == client_id)
    floor = (7 * len(caption) + 130) * scale
    assert client_width >= floor, f"{caption!r} is {client_width} px wide, less than {floor}"
    _, _, label_x, label_y, label_width, label_height = title_label(tree, client)
    # Openbox's renderer and ImageMagick's set the same text up to about 5 % apart.
    natural = natural_title_width(caption, dpi)
    assert label_width >= 1.1 * natural, \
        f"{caption!r}: {natural} px of title in a {label_width} px label"
    shot = os.path.join(out, f"prompt-{dpi}dpi-{number:02}.png")
    zolt.desktop.tool(["import", "-window", str(frame), shot], seconds=20)
    box = (label_x - corner[0], label_y - corner[1], label_width, label_height)
    shown = ink_width(shot, box, "75%")
    assert 0.94 * natural <= shown < label_width, \
        f"{caption!r}: the title bar shows {shown} px of its {natural} px"
    centre_x = client_x + client_width / 2
    assert abs(centre_x - zolt.desktop.screen[0] / 2) <= 2 * scale, \
        f"{caption!r} is off centre: {client[2:]}"


def expect_prompts_whole(zolt, out, prompts):
    each_prompt(zolt, prompts,
                lambda dialog, number: expect_title_whole(zolt, dialog, out, number))

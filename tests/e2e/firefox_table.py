"""What Firefox's rows (tests/web/firefox.mjs) expect of the page, written as JSON from the
tables the other drivers use, so that the JavaScript driver keeps no copy of its own.

Usage: /usr/bin/python3 firefox_table.py OUTPUT_JSON
"""

import json
import sys

from shared_rows import GUARD_TEXT, PERMUTATIONS_8, SUMME_PROMPT
from steps import sum_report
from web_harness import WebZolt
from web_window import figure
from window import BUTTONS, CAPTION, CONTROLS, PANE_NAME, SCREEN, demo_origin

DEMO_DEPTH = 2


def table():
    caption, _, suggested = SUMME_PROMPT
    count, first, last = PERMUTATIONS_8
    return {
        "view": list(SCREEN),
        "caption": CAPTION,
        "buttons": BUTTONS,
        "pane": PANE_NAME,
        # Each command's button, by the caption a user knows it by.
        "button": {c.command: c.caption for c in CONTROLS if c.kind == "button"},
        "summe_prompt": {"title": caption, "text": suggested},
        "sum_1000": sum_report(1000, 500500),
        "sum_5": sum_report(5, 15),
        "guard": [WebZolt.message_title, "\n".join(GUARD_TEXT)],
        # The window fills the view, so the demo's figure is the one of a client the view's
        # size.
        "demo": {"depth": DEMO_DEPTH, "figure": figure(demo_origin(SCREEN), DEMO_DEPTH)},
        "permutations_8": {"count": count, "first": first, "last": last},
    }


if __name__ == "__main__":
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump(table(), out, ensure_ascii=False, indent=1)

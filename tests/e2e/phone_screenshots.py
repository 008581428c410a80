"""The README's pictures of the page on a phone: Chromium's emulation of a 390 x 844 view,
one device pixel to the CSS pixel, after "Summe" 1000, during "Demo" 20, and with a prompt
open.

Usage: /usr/bin/python3 phone_screenshots.py PAGE_FOLDER OUTPUT_DIR
"""

import os
import sys
import tempfile

from web_harness import WebDesktop, WebZolt
from web_phone import SHOT_VIEW, expect_arranged, figure_inside, phone_view, tap_button

# Far enough into the way out that the "<" shows both its arms.
DEMO_NUMBERS = 30


def main():
    page, output = sys.argv[1:3]
    os.makedirs(output, exist_ok=True)
    desktop = WebDesktop(tempfile.mkdtemp(prefix="zolt-shots-"), page, "chromium")
    desktop.start()
    try:
        zolt = WebZolt(desktop)
        phone_view(zolt, SHOT_VIEW, scale=1)
        zolt.start()
        buttons = expect_arranged(zolt, "390x844", SHOT_VIEW)
        tap_button(zolt, buttons, "Summe")
        zolt.answer("1000")
        zolt.wait_for_report()
        zolt.screenshot(os.path.join(output, "screenshot-phone-summe.png"))
        tap_button(zolt, buttons, "Demo")
        zolt.answer("20")
        figure_inside(zolt, "390x844", SHOT_VIEW, DEMO_NUMBERS)
        zolt.screenshot(os.path.join(output, "screenshot-phone-demo.png"))
        zolt.wait_idle(30)
        tap_button(zolt, buttons, "Summe")
        zolt.prompt()
        zolt.screenshot(os.path.join(output, "screenshot-phone-prompt.png"))
        zolt.cancel()
    finally:
        desktop.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The Orca rows (orca_rows.py) on the web page in Firefox ESR or in Chromium, the page driven
from the keyboard as a blind user drives it.

Usage: /usr/bin/python3 orca_web_rows.py PAGE_FOLDER OUTPUT_DIR --browser NAME [--repeat N]
Serves the built page from 127.0.0.1 and runs the rows N times in a row in one browser on one
private desktop with Orca started first, no retry. The browser is a user's, not a driven one
(orca_page_harness.py).
"""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_page_harness import BROWSERS, BrowserDesktop, PageInBrowser  # noqa: E402
from orca_rows import drive  # noqa: E402
from table import command_line  # noqa: E402


def main():
    args = command_line("page", lambda parser: parser.add_argument(
        "--browser", choices=sorted(BROWSERS), required=True))
    # The stage's timeout ends the driver with SIGTERM: the browser, the server and the X
    # server are ended on the way out.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(143))
    desktop = BrowserDesktop(os.path.join(args.output, "desktop"), args.page,
                             BROWSERS[args.browser]())
    return drive(desktop, lambda desktop, binary: PageInBrowser(desktop), args,
                 f"orca in {args.browser}")


if __name__ == "__main__":
    sys.exit(main())

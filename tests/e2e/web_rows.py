"""The end-to-end rows for ZOLT's web page, in Chromium, WebKitGTK or Firefox ESR.

Usage: /usr/bin/python3 web_rows.py PAGE_FOLDER OUTPUT_DIR --browser NAME --axe AXE_JS
       --single-file HTML --changed-build PAGE_FOLDER [--repeat N]
Serves the built page from 127.0.0.1 and runs the rows N times in a row in one browser
session, with no retry; a row that fails leaves the page, and the next row loads it afresh.
An uncaught error, a console error, a failed load or a policy violation fails the row it
happened in. Ends with "N passed, N failed, N skipped".
"""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shared_rows import (clear, ggt, hanoi_3, konvert, permutationen_3,  # noqa: E402
                         permutationen_8, potenz, produkt, rekonvert, summe_1000,
                         summe_cancelled, summe_fallback, tab_order, unhandled_failure)
from table import command_line, outcome, run_table  # noqa: E402
from web_browsers import BROWSERS  # noqa: E402
from web_checks import (axe_finds_nothing, english_separator, fits_every_view,  # noqa: E402
                        offline_after_cache_emptied, offline_from_another_builds_cache,
                        policy_holds, safe_from_markup,
                        single_file, works_offline)
from web_harness import WebDesktop, WebZolt  # noqa: E402
from web_failures import FAILURE_ROWS  # noqa: E402
from web_monkey import monkey  # noqa: E402
from web_phone import PHONE_ROWS  # noqa: E402
from web_tablet import fits_every_tablet, prompt_focused_in_tap  # noqa: E402
from web_updates import (update_arrives, update_arrives_on_short_visits,  # noqa: E402
                         update_arrives_over_some_cached)
from web_window import (demo_figure, demo_with_summe, ende, ende_during_demo,  # noqa: E402
                        dialog_keeps_the_keys, fehler_abbruch, prompts_whole)

TABLE = [fits_every_view, tab_order, summe_1000, summe_fallback, summe_cancelled, produkt,
         potenz, english_separator, ggt, fehler_abbruch, unhandled_failure, permutationen_3,
         permutationen_8, hanoi_3, konvert, rekonvert, clear, demo_figure, demo_with_summe,
         prompts_whole, dialog_keeps_the_keys, safe_from_markup, policy_holds,
         axe_finds_nothing, monkey, works_offline, offline_after_cache_emptied,
         offline_from_another_builds_cache, update_arrives,
         update_arrives_over_some_cached, update_arrives_on_short_visits, single_file,
         fits_every_tablet, prompt_focused_in_tap, *PHONE_ROWS, *FAILURE_ROWS, ende_during_demo,
         ende]


def main():
    def more(parser):
        parser.add_argument("--browser", choices=sorted(BROWSERS), required=True)
        parser.add_argument("--axe", required=True, help="axe-core's axe.min.js")
        parser.add_argument("--single-file", required=True, help="the page as one file")
        parser.add_argument("--changed-build", required=True,
                            help="the page built from a copy with one line changed")
    args = command_line("page", more)
    # The stage's timeout ends the driver with SIGTERM: the browser, its driver, the server
    # and the X server are ended on the way out.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(143))
    desktop = WebDesktop(os.path.join(args.output, "session"), args.page, args.browser,
                         os.path.abspath(args.axe), args.single_file,
                         changed_build=args.changed_build)
    return outcome(run_table(TABLE, None, args.output, args.repeat, desktop,
                             lambda desktop, binary: WebZolt(desktop)), args.browser)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""How smoothly the page's pane scrolls Permutationen 8's 40,320 lines, on a phone's view and on
the desktop's, in headless Chromium: the pane is scrolled from its first line to its last in
steps of half its height, one step a frame, and the gaps between the frames are timed.

Usage: bench/web_pane_scroll.py build-web/page [--rounds N]
Prints, for each view, the median and the longest gap between two frames, and the longest
over all rounds. Takes the test stages' lock while it runs."""

import argparse
import fcntl
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from web_harness import WebDesktop, WebZolt  # noqa: E402

VIEWS = {"phone 390 x 844": ("phone", (390, 844)), "desktop 1024 x 768": ("desktop", (1024, 768))}

# Steps of half the pane's height, one a frame, from the top to the end; the frames' times.
SCROLL = """
const done = arguments[arguments.length - 1];
const pane = document.getElementById('RichEdit1');
pane.scrollTop = 0;
const times = [];
const step = (now) => {
  times.push(now);
  if (pane.scrollTop + pane.clientHeight >= pane.scrollHeight) { done(times); return; }
  pane.scrollTop += pane.clientHeight / 2;
  requestAnimationFrame(step);
};
requestAnimationFrame(step);"""


def gaps_on(zolt, kind, view):
    if kind == "phone":
        zolt.browser.set_phone_view(*view)
    else:
        zolt.desktop.set_view(*view)
    zolt.start()
    zolt.click("Permutationen")
    zolt.answer("8")
    assert len(zolt.read_pane(seconds=60)) > 40320
    times = zolt.js_async(SCROLL, seconds=300)
    return [later - earlier for earlier, later in zip(times, times[1:])]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    with open("/tmp/zolt-stage.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        desktop = WebDesktop(tempfile.mkdtemp(prefix="zolt-scroll-"), args.page, "chromium")
        desktop.start()
        try:
            zolt = WebZolt(desktop)
            print(f"{'view':20} {'frames':>7} {'median gap':>11} {'longest gap':>12}")
            for name, (kind, view) in VIEWS.items():
                every = [gaps_on(zolt, kind, view) for _ in range(args.rounds)]
                gaps = [gap for round_gaps in every for gap in round_gaps]
                print(f"{name:20} {len(gaps) // args.rounds:7d} "
                      f"{statistics.median(gaps):9.1f} ms {max(gaps):10.1f} ms")
        finally:
            desktop.stop()


if __name__ == "__main__":
    sys.exit(main())

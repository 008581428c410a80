"""The end-to-end rows on Wayland: headless weston, the program driven through AT-SPI.

Usage: /usr/bin/python3 wayland_scenarios.py BINARY OUTPUT_DIR [--repeat N]
Runs the rows N times in a row on one private compositor, with no retry, saves screenshots in
OUTPUT_DIR and ends with "N passed, N failed".
"""

import argparse
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenarios import (SCENARIO_SECONDS, _Watchdog, expect_pane, expect_prompt,  # noqa: E402
                       run_command, sum_report)
from wayland_harness import Screenshot, WaylandDesktop, WaylandZolt  # noqa: E402


def summe(zolt, out):
    dialog, = run_command(zolt, "Summe", "1000")
    expect_prompt(dialog, "Rekursive Summen-Bildung", ["Zahlen von 1 bis 1000"], "10")
    expect_pane(zolt, sum_report(1000, 500500))
    time.sleep(0.3)  # under load weston still shows the closed prompt for a frame or two
    zolt.screenshot(os.path.join(out, "summe.png"))


def fehler_abbruch(zolt, out):
    """A power beyond the doubles: the guard's message, and the pane stays hidden and empty."""
    zolt.click("Clear")
    run_command(zolt, "Potenz ", "1e300", "2")
    box = zolt.message()
    assert box.labels == [" Fehler-Abbruch "], f"message {box.labels!r}"
    assert box.title == "zolt", f"message box titled {box.title!r}"
    assert not zolt.pane_showing() and zolt.pane_is_empty(), "the pane changed"


def demo(zolt, out):
    """Depth 3: the way in rises to the tip first; at the end the whole "<" is there.

    The tip is a third of the client width and half its height across, from the client area
    the window really has on the screen.
    """
    depth = 3
    dialog, = run_command(zolt, "Demo", str(depth))
    started = time.monotonic()
    expect_prompt(dialog, "Rekursions-Tiefe (0..20)",
                  ["Demo für rekursiven Stackaufbau\nund rekursiven Stackabbau ........"], "10")
    width, height = zolt.client_size

    def ink_of(path):
        shot = Screenshot(path)
        left, top = shot.client_area(zolt.client_size)
        tip = (left + width // 3, top + height // 2)
        return lambda k, way: shot.ink(tip[0] + 24 * k, tip[1] + way * 8 * k, 9, 15)

    # A digit fills a fifth of its box only when it stands within a few pixels of its place:
    # 8 pixels off in any direction is too far.
    drawn, blank = 0.2, 0.02
    # The numbers come 400 ms apart: after a second the way in has begun, the way out not.
    time.sleep(max(0.0, started + 1.0 - time.monotonic()))
    during = ink_of(zolt.screenshot(os.path.join(out, "demo.png")))
    assert during(depth, -1) > drawn, f"{depth} is not drawn on the way in"
    assert during(depth, +1) < blank, "the way out came too early"
    time.sleep(max(0.0, started + 0.8 * (depth + 1) + 1.0 - time.monotonic()))
    after = ink_of(zolt.screenshot(os.path.join(out, "demo-finished.png")))
    for k in range(depth + 1):
        assert after(k, -1) > drawn and after(k, +1) > drawn, \
            f"{k} is not drawn both ways: ink {after(k, -1):.2f} and {after(k, +1):.2f}"
    assert after(depth + 1, -1) < blank and after(depth + 1, +1) < blank, \
        "ink beyond the figure"


def ende(zolt, out):
    zolt.click("Ende")
    code = zolt.wait_exit()
    assert code == 0, f"exit code {code}"


TABLE = [summe, fehler_abbruch, demo, ende]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("--repeat", type=int, default=1)
    args = parser.parse_args()
    os.makedirs(args.output, exist_ok=True)

    desktop = WaylandDesktop(os.path.join(args.output, "desktop"))
    passed = failed = 0
    zolt = None
    try:
        desktop.start()
        for round_number in range(1, args.repeat + 1):
            for scenario in TABLE:
                began = time.monotonic()
                try:
                    with _Watchdog(SCENARIO_SECONDS):
                        if zolt is None or not zolt.running():
                            zolt = WaylandZolt(desktop, args.binary).start()
                        scenario(zolt, args.output)
                    passed += 1
                    status = "ok"
                except Exception as error:
                    failed += 1
                    status = f"FAILED: {error}"
                    traceback.print_exc()
                    try:
                        desktop.screenshot(os.path.join(args.output,
                                                        f"failed-{scenario.__name__}.png"))
                    except Exception:
                        traceback.print_exc()
                    if zolt is not None:
                        zolt.kill()  # a dialog may be left open; the next row starts afresh
                print(f"[{round_number}] {scenario.__name__:24} {time.monotonic() - began:5.1f} s"
                      f"  {status}", flush=True)
    finally:
        if zolt is not None:
            zolt.kill()
        desktop.stop()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())

"""A restless user at the real window: random clicks, keys and answers, many of them inside
the demo's pauses, in prompts opened from those pauses and in message boxes. Afterwards every
dialog is closed, every demo let finish, "Summe" must still give its exact report, and "Ende"
must end the program with exit code 0. A crash, a bounded wait that runs out, a sanitizer
report in the program's log or a wrong report fails the run.

Usage: /usr/bin/python3 monkey.py BINARY OUTPUT_DIR [--seed S] [--steps N]
Prints one line per run: its seed, steps, dialogs met, steps taken while a demo was running,
and the result. A seed replays the same actions and pauses; the program's own timing can
still make a replay take another path. OUTPUT_DIR keeps each run's steps in
monkey-SEED.log and, when it failed, a screenshot of its last state.
"""

import argparse
import math
import os
import random
import secrets
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import clipboard  # noqa: E402
from atspi import extents  # noqa: E402
from harness import Desktop, StepTimeout, Zolt  # noqa: E402
from observer import DEMO_PROMPT, Observer  # noqa: E402
from table import Watchdog  # noqa: E402
from window import BUTTONS, DEMO_MAX_DEPTH, demo_seconds  # noqa: E402

COMMANDS = [caption for caption in BUTTONS if caption != "Ende"]
KEYS = ["Return", "Escape", "Tab", "space"]
ANSWERS = ["8", "20", "0", "-1", "1e400", "$FF", "abc", "", "4711" * 75, "ä€"]
KINDS = {"click": 35, "key": 35, "type": 30}  # out of 100
SUM_OF_FIVE = [" ", "  Rekursive Summe der ersten 5 Zahlen", " ", "  1 + 2 + ... + 5 = 15", " "]

# Bounds: every demo started may run nested in another, each as long as the deepest.
DEMO_SECONDS = math.ceil(demo_seconds(DEMO_MAX_DEPTH))
SETTLE_BASE_SECONDS = 60


class MonkeyFailure(AssertionError):
    pass


class Monkey:
    def __init__(self, zolt, seed, trace):
        self.zolt = zolt
        self.trace = trace  # one line per step, to follow a failed run
        self.random = random.Random(seed)
        self.seen = Observer(zolt.desktop, zolt.process.pid)
        self.demo_steps = 0
        # The layout stays as it is once maximised, so the buttons are found only once.
        self.centres = {}
        for caption in COMMANDS:
            x, y, width, height = extents(zolt.control("push button", caption))
            self.centres[caption] = (x + width // 2, y + height // 2)

    # --- one step ------------------------------------------------------------------------

    def step(self):
        self.seen.look()
        if self.seen.demo_running:
            self.demo_steps += 1
        kind = self.random.choices(list(KINDS), weights=list(KINDS.values()))[0]
        what = None
        if kind == "key":
            what = self.random.choice(KEYS)
            if what in ("Return", "space") and not self._safe_to_press():
                kind = "click"  # the focus may be on "Ende"; do something else instead
            else:
                self.zolt.keys(what)
        if kind == "click":
            what = self.random.choice(COMMANDS)
            self.zolt.click_at(*self.centres[what])
        elif kind == "type":
            what = self.random.choice(ANSWERS)
            self._type(what)
        pause = self.random.uniform(0.0, 0.25)
        print(f"{time.monotonic():.2f} {kind} {what[:20]!r} dialogs={self.seen.open_dialogs} "
              f"active={self.seen.active_title()!r} busy={self.seen.busy:.2f} "
              f"demo={self.seen.demo_running}", file=self.trace, flush=True)
        time.sleep(pause)
        self._expect_running()

    def _safe_to_press(self):
        """Whether Return or Space cannot press "Ende": a dialog has the keyboard, or a
        button other than "Ende" has the focus in the window, twice in a row."""
        if self.seen.dialog_active():
            return True
        try:
            first = self.zolt.focused_button()
            time.sleep(0.05)
            second = self.zolt.focused_button()
        except Exception:  # the program is too busy to answer; assume the worst
            return False
        return first is not None and first == second and first != "Ende"

    def _type(self, text):
        if not text:
            self.zolt.keys("ctrl+a", "BackSpace")  # the empty answer: the field emptied
        elif text.isascii():
            self.zolt.desktop.tool(["xdotool", "type", "--delay", "0", "--", text], seconds=20)
        else:
            # xdotool types a character missing from the keyboard map by remapping a key for
            # it, and in quick succession the program reads some of them with the wrong map
            # ("ä€ä€ä€" arrived as "€€"); a paste delivers the text as it is.
            clipboard.own(self.zolt.desktop, text)
            self.zolt.keys("ctrl+v")

    def _expect_running(self):
        if not self.zolt.running():
            raise MonkeyFailure(f"the program ended by itself, code {self.zolt.process.poll()}")

    # --- the end of a run ----------------------------------------------------------------

    def settle(self):
        """Closes every dialog and lets every demo finish, within a bound that grows with the
        demos started; a depth prompt met now is answered 0, the shortest demo."""
        seconds = SETTLE_BASE_SECONDS + DEMO_SECONDS * (self.seen.demos_started + 1)
        deadline = time.monotonic() + seconds
        quiet_since = None
        while True:
            self._expect_running()
            self.seen.look()
            if self.seen.open_dialogs:
                quiet_since = None
                if self.seen.active_title() == DEMO_PROMPT:
                    self.zolt.keys("ctrl+a")
                    self._type("0")
                    self.zolt.keys("Return")
                elif self.seen.dialog_active():
                    self.zolt.keys("Escape")
                else:  # the newest dialog is modal; give it the keyboard
                    self.zolt.desktop.tool(["xdotool", "windowactivate",
                                            self.seen.open_dialogs[-1]], check=False)
            elif self.seen.idle() and not self.seen.demo_running:
                quiet_since = quiet_since or time.monotonic()
                if time.monotonic() - quiet_since > 1.0:
                    return
            else:
                quiet_since = None
            if time.monotonic() > deadline:
                raise StepTimeout(f"dialogs or demos still going after {seconds} s")
            time.sleep(0.2)

    def still_answers(self):
        self.zolt.click("Summe")
        self.zolt.answer("5", seconds=20)
        lines = self.zolt.read_pane(seconds=30)
        if lines != SUM_OF_FIVE:
            raise MonkeyFailure(f"Summe with 5 shows {lines!r}")

    def ends_cleanly(self):
        self.zolt.click("Ende")
        code = self.zolt.wait_exit(60)  # the leak check runs at exit
        if code != 0:
            raise MonkeyFailure(f"exit code {code} after Ende")


def run(binary, output, seed, steps):
    desktop = Desktop(os.path.join(output, f"desktop-{seed}"))
    zolt = monkey = None
    result = "ok"
    trace = open(os.path.join(output, f"monkey-{seed}.log"), "w", encoding="utf-8")
    try:
        # Below the stage's own timeout, which would leave the desktop behind.
        with Watchdog(120 + steps + DEMO_SECONDS * steps // 20, "the run"):
            desktop.start()
            zolt = Zolt(desktop, binary).start()
            monkey = Monkey(zolt, seed, trace)
            for _ in range(steps):
                monkey.step()
            monkey.settle()
            monkey.still_answers()
            monkey.ends_cleanly()
    except Exception as error:  # noqa: BLE001 -- every failure ends the run the same way
        traceback.print_exc()
        result = f"FAILED: {type(error).__name__}: {error}"
    if zolt is not None:
        report = zolt.sanitizer_report()
        if report is not None:
            result = "FAILED: a sanitizer report in zolt.log"
            print(report, file=sys.stderr)
        if result != "ok":
            try:
                zolt.screenshot(os.path.join(output, f"monkey-{seed}-failed.png"))
            except Exception:  # noqa: BLE001
                traceback.print_exc()
        zolt.kill()
    desktop.stop()
    trace.close()
    seen = monkey.seen if monkey is not None else None
    print(f"monkey seed={seed} steps={steps} dialogs={seen.dialogs_met if seen else 0} "
          f"demo-steps={monkey.demo_steps if monkey else 0} result={result}", flush=True)
    return result == "ok"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--steps", type=int, default=600)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else secrets.randbelow(10**9)
    os.makedirs(args.output, exist_ok=True)
    print(f"monkey seed={seed} steps={args.steps}: replay with --seed {seed} "
          f"--steps {args.steps}", flush=True)
    return 0 if run(args.binary, args.output, seed, args.steps) else 1


if __name__ == "__main__":
    sys.exit(main())

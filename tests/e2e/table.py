"""Runs a table of rows against the program on one private desktop, with no retry.

Each row is a function of the running program and the output folder, named and bounded by
a Row: a table lists Rows, or plain functions, which are rows under their own names with the
default bound. A row that fails has its program ended, and the next row starts a fresh one. A
row that cannot run on this front end calls skip() with the reason; it is counted apart,
never as passed. ZOLT_ROWS, names by commas, runs only those rows, for a developer trying one.
"""

import argparse
import os
import signal
import time
import traceback
from dataclasses import dataclass
from typing import Callable

from harness import Zolt
from skipping import Skipped
from waiting import StepTimeout

ROW_SECONDS = 90


@dataclass(frozen=True)
class Row:
    """A row of a table: the name it is chosen and reported by, run(zolt, out), which acts and
    asserts, and the seconds its run may take before it fails."""

    name: str
    run: Callable
    seconds: int = ROW_SECONDS


def row_with(seconds):
    """Makes the function it decorates a Row under the function's own name, bounded by
    `seconds` for a row that needs longer than most."""
    return lambda run: Row(run.__name__, run, seconds)


def as_row(entry):
    """A table's entry as a Row: a plain function is a row under its own name, with the
    default bound."""
    return entry if isinstance(entry, Row) else Row(entry.__name__, entry)


@dataclass
class Counts:
    passed: int = 0
    failed: int = 0
    skipped: int = 0

    def __add__(self, other):
        return Counts(self.passed + other.passed, self.failed + other.failed,
                      self.skipped + other.skipped)

    def count(self, status):
        if status == "ok":
            self.passed += 1
        elif status.startswith("skipped"):
            self.skipped += 1
        else:
            self.failed += 1


class Watchdog:
    """Fails what it guards with StepTimeout once `seconds` are over, whatever it waits on."""

    def __init__(self, seconds, what="the scenario"):
        self.seconds = seconds
        self.what = what

    def __enter__(self):
        def expire(signum, frame):
            raise StepTimeout(f"{self.what} took more than {self.seconds} s")
        signal.signal(signal.SIGALRM, expire)
        signal.alarm(self.seconds)

    def __exit__(self, *exc):
        signal.alarm(0)


def named_rows():
    """The names ZOLT_ROWS gives, by commas; none when it is not set."""
    return {name for name in os.environ.get("ZOLT_ROWS", "").split(",") if name}


def chosen(table):
    """The rows of `table` that ZOLT_ROWS names, or all of them when it names none."""
    rows = [as_row(entry) for entry in table]
    names = named_rows()
    unknown = names - {row.name for row in rows}
    if names and unknown == names:
        raise SystemExit(f"ZOLT_ROWS names no row of this table: {sorted(unknown)}")
    return [row for row in rows if not names or row.name in names]


def run_table(table, binary, output, repeat, desktop, program=Zolt):
    """Runs `table`, its Rows and plain functions, `repeat` times on `desktop`, the binary
    driven by a `program`. Returns the Counts."""
    counts = Counts()
    zolt = None
    try:
        desktop.start()
        for round_number in range(1, repeat + 1):
            for row in chosen(table):
                began = time.monotonic()
                zolt, status = _run_row(row, zolt, lambda: program(desktop, binary), output)
                counts.count(status)
                print(f"[{round_number}] {row.name:24} {time.monotonic() - began:5.1f} s"
                      f"  {status}", flush=True)
    finally:
        if zolt is not None:
            zolt.kill()
        desktop.stop()
    return counts


def _run_row(row, zolt, new_program, output):
    """Runs one Row on `zolt`, or on a program new_program() makes and starts when that one
    has ended. Returns the program and "ok" or what failed."""
    try:
        with Watchdog(row.seconds):
            if zolt is None or not zolt.running():
                # Held before it starts: a start that fails is ended with the row, not left
                # running beside the next row's program.
                zolt = new_program()
                zolt.start()
            row.run(zolt, output)
        sanitized = zolt.sanitizer_report()
        assert sanitized is None, f"{zolt.report_source}:\n{sanitized}"
        return zolt, "ok"
    except Skipped as reason:
        return zolt, f"skipped: {reason}"
    except Exception as error:
        traceback.print_exc()
        if zolt is not None:
            _leave_failed(zolt, os.path.join(output, f"failed-{row.name}.png"))
        return zolt, f"FAILED: {error}"


def _leave_failed(zolt, shot):
    try:
        zolt.screenshot(shot)
    except Exception:
        traceback.print_exc()
    zolt.kill()  # a dialog may be left open; the next row starts afresh


def command_line(program="binary", more=lambda parser: None):
    """The arguments of a table's script: what it runs, its output folder (made here),
    --repeat, and what more(parser) adds."""
    parser = argparse.ArgumentParser()
    parser.add_argument(program)
    parser.add_argument("output")
    parser.add_argument("--repeat", type=int, default=1)
    more(parser)
    args = parser.parse_args()
    os.makedirs(args.output, exist_ok=True)
    return args


def outcome(counts, name=None):
    """Prints a table's counts; the exit code: 0 when some rows ran and none failed."""
    print(f"{name}: " if name else "",
          f"{counts.passed} passed, {counts.failed} failed, {counts.skipped} skipped", sep="")
    return 0 if counts.failed == 0 and counts.passed > 0 else 1

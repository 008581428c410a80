"""Bounded waits for a state: a step that never sees its state fails, naming what it waited for."""

import time


class StepTimeout(AssertionError):
    pass


def wait_until(what, predicate, seconds=5.0, interval=0.05):
    """Returns the first truthy result of predicate(), or fails naming `what`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = predicate()
        except Exception:  # the tree changes while it is read; try again
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise StepTimeout(f"timed out after {seconds} s waiting for {what}")
        time.sleep(interval)

"""A restless user at the page: random clicks, keys and answers, many of them in the demo's
pauses, in prompts opened from those pauses and in message boxes. Afterwards every dialog is
closed, every demo let finish, and "Summe" 5 must still give its exact report; an uncaught
error fails the row as in every other row. The seed is printed and kept in the steps' log,
so a failed run can be followed and replayed."""

import os
import random
import secrets
import time

from steps import expect_pane, run_command, sum_report
from table import row_with
from waiting import wait_until
from web_protocol import ClickBlocked
from window import BUTTONS

COMMANDS = [caption for caption in BUTTONS if caption != "Ende"]
KEYS = ["Return", "Escape", "Tab", "space"]
ANSWERS = ["0", "1", "2", "8", "-1", "1e400", "1e300", "$FF", "abc", "", "4711" * 75, "ä€",
           "<b>x</b>"]
KINDS = {"click": 40, "key": 35, "type": 25}  # out of 100
STEPS = 60
SETTLE_SECONDS = 90  # every demo started, nested one in another, let run out


def _safe_to_press(zolt):
    """Return and space press the focused button: never "Ende", which ends the run."""
    return zolt.js("const e = document.activeElement; return !e || e.textContent !== 'Ende'")


def _step(zolt, chance, log):
    kind = chance.choices(list(KINDS), weights=list(KINDS.values()))[0]
    if kind == "key":
        what = chance.choice(KEYS)
        if what in ("Return", "space") and not _safe_to_press(zolt):
            kind, what = "key", "Tab"
        zolt.keys(what)
    elif kind == "click":
        what = chance.choice(COMMANDS)
        try:
            zolt.click(what)
        except ClickBlocked as blocked:  # a modal dialog lies over the window
            what += f" (blocked: {type(blocked).__name__})"
    else:
        what = chance.choice(ANSWERS)
        zolt.type(what)
    log.write(f"{time.monotonic():.2f} {kind} {what[:30]!r} state={zolt.state()} "
              f"dialog={zolt.dialog_open()}\n")
    return zolt.state() == "busy" and not zolt.dialog_open()


def settle(zolt):
    """Closes whatever dialog is open until the page is idle, by a click on its "OK" or
    "Abbrechen": the monkey's keys may have taken the focus off the dialog's field. Every
    closing lets the command behind it go on."""
    def closed_all():
        for dialog, button in (("message-box", "message-box-ok"),
                               ("input-box", "input-box-cancel")):
            if zolt.js("return document.getElementById(arguments[0]).open", dialog):
                before = zolt.closings(dialog)
                zolt.click_id(button)
                wait_until(f"the {dialog} to close", lambda: zolt.closings(dialog) > before)
        return zolt.state() == "ready" and not zolt.dialog_open()
    wait_until("every dialog closed and every demo finished", closed_all, SETTLE_SECONDS,
               interval=0.1)


@row_with(seconds=180)
def monkey(zolt, out):
    seed = int(os.environ.get("ZOLT_MONKEY_SEED") or secrets.randbits(32))
    chance = random.Random(seed)
    in_demo = 0
    with open(os.path.join(out, f"monkey-{seed}.log"), "w") as log:
        print(f"monkey seed {seed}", flush=True)
        for _ in range(STEPS):
            in_demo += _step(zolt, chance, log)
            time.sleep(chance.uniform(0.0, 0.2))  # the user's own pace, not a wait
        settle(zolt)
        log.write(f"{in_demo} of {STEPS} steps inside a demo's pause\n")
    run_command(zolt, "Summe", "5")
    expect_pane(zolt, sum_report(5, 15))

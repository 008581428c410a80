"""The X clipboard of a private desktop, as a user's copy fills it.

A copy is read against a sentinel owned just before it, so that text copied earlier never
passes for what the copy put there.
"""

import secrets

from waiting import wait_until


def own(desktop, text):
    """Puts `text` into the clipboard, as a paste will take it."""
    # xclip stays in the background serving the text until someone else owns it.
    desktop.tool(["xclip", "-selection", "clipboard", "-i"], stdin=text.encode(),
                 capture=False)


def held(desktop):
    """The clipboard's bytes; None while nobody owns it or the owner does not answer."""
    return desktop.tool(["xclip", "-o", "-selection", "clipboard"], seconds=20, check=False)


def copied(desktop, copy, seconds=20, again_after=None):
    """The text that copy() puts into the clipboard.

    With `again_after`, copy() is done again each time that many seconds pass with nothing
    copied: for a copy that changes nothing in the program, sent before the window it copies
    from has the keyboard.
    """
    sentinel = ("zolt-e2e-" + secrets.token_hex(4)).encode()
    own(desktop, sentinel.decode())
    wait_until("the sentinel in the clipboard", lambda: held(desktop) == sentinel)

    def fresh():
        got = held(desktop)
        return got if got is not None and got != sentinel else None

    def copy_then_fresh(bound):
        copy()
        return wait_until("the copied text", fresh, bound)
    if again_after is None:
        text = copy_then_fresh(seconds)
    else:  # a copy that timed out is an exception, which wait_until takes for "not yet"
        text = wait_until("the copied text", lambda: copy_then_fresh(again_after), seconds)
    return text.decode("utf-8")

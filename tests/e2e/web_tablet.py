"""Rows for the page on a tablet, in Chromium's emulation of one (a mobile viewport, two
device pixels to the CSS pixel, touch): the window fits the device's own view, nothing is
cut off and nothing scrolls, a tap hits each button, and a prompt's field has the focus while
the tap that opened it is still being handled, as a tablet's keyboard needs."""

import os
import re

from table import row_with
from waiting import wait_until
from window import CONTROLS, SCREEN, fit

TABLETS = {"ipad-upright": (820, 1180), "ipad-mini-upright": (768, 1024),
           "ipad-landscape": (1180, 820), "ipad-mini-landscape": (1024, 768),
           "android-upright": (800, 1280)}
SHOT = "ipad-upright"

# Which element each tap's click reached; the click goes no further, so no command runs.
RECORD_TAPS = """
window.zoltTaps = [];
window.zoltTapRecorder = (event) => {
  window.zoltTaps.push(event.target.textContent);
  event.stopImmediatePropagation();
  event.preventDefault();
};
addEventListener('click', window.zoltTapRecorder, true);"""
STOP_RECORDING = "removeEventListener('click', window.zoltTapRecorder, true);"

# Whether the prompt's field is focused while the click that opened it is handled, in the
# same task, and with the user's activation still in force where the browser tells it.
WATCH_FOCUS = """
window.zoltFocus = [];
let inClick = false;
addEventListener('click', () => { inClick = true; setTimeout(() => { inClick = false; }); }, true);
const focus = HTMLInputElement.prototype.focus;
HTMLInputElement.prototype.focus = function (...args) {
  const activation = navigator.userActivation ? navigator.userActivation.isActive : null;
  window.zoltFocus.push([inClick, activation]);
  return focus.apply(this, args);
};"""


def expect_tablet_fit(zolt, out, name, view):
    zolt.desktop.set_view(*view, tablet=True)
    zolt.start()
    inner = tuple(zolt.js("return [innerWidth, innerHeight]"))
    assert inner == view, f"at {name}: the page reads a view of {inner}"
    scrolled = zolt.js("const e = document.documentElement;"
                       "return [e.scrollWidth, e.scrollHeight, visualViewport.scale]")
    assert scrolled == [*view, 1], f"at {name}: the page is {scrolled} (width, height, zoom)"
    expected = fit(view)
    buttons = [(c, want) for c, want in zip(CONTROLS, expected.controls) if c.kind == "button"]
    wrong = [(c.name, zolt.rect(c.name), want) for c, want in buttons
             if tuple(round(v, 3) for v in zolt.rect(c.name)) != want]
    assert not wrong, f"at {name}: (control, is, should be) {wrong}"
    outside = [c.name for c, (left, top, width, height) in buttons
               if left < 0 or top < 0 or left + width > view[0] or top + height > view[1]]
    assert not outside, f"at {name}: {outside} cut off"
    taps = zolt.js("""return [...document.querySelectorAll('button')]
        .map((b) => getComputedStyle(b).touchAction)""")
    assert set(taps) == {"manipulation"}, f"at {name}: buttons take taps as {set(taps)}"
    if name == SHOT:
        zolt.screenshot(os.path.join(out, "web-tablet-upright.png"))
    zolt.js(RECORD_TAPS)
    try:
        for c, (left, top, width, height) in buttons:
            zolt.browser.tap(left + width / 2, top + height / 2)
        wait_until("every tap's click", lambda: len(zolt.js("return zoltTaps")) >= len(buttons),
                   10)
        assert zolt.js("return zoltTaps") == [c.caption for c, _ in buttons], \
            f"at {name}: the taps reached {zolt.js('return zoltTaps')}"
    finally:
        zolt.js(STOP_RECORDING)


@row_with(seconds=120)
def fits_every_tablet(zolt, out):
    """Upright and across, iPads and an Android tablet: the fit is the one for the device's
    own view, the page neither scrolls nor zooms out, a tap hits each button and no button
    zooms for a double tap, while the page leaves pinch-zoom to the user."""
    zolt.needs("tablet")
    viewport = zolt.js("return document.querySelector('meta[name=viewport]').content")
    assert not re.search(r"user-scalable\s*=\s*(no|0)|maximum-scale", viewport), \
        f"the page forbids zooming: {viewport}"
    try:
        for name, view in TABLETS.items():
            expect_tablet_fit(zolt, out, name, view)
    finally:
        zolt.desktop.set_view(*SCREEN)
    zolt.start()


def prompt_focused_in_tap(zolt, out):
    """The prompt's field gets the focus within the click that opened the prompt, so a
    tablet shows its keyboard for it."""
    zolt.start()
    zolt.js(WATCH_FOCUS)
    zolt.click("Summe")
    zolt.prompt()
    focused = zolt.js("return zoltFocus")
    if focused:
        print(f"prompt_focused_in_tap: {zolt.browser.name} focused the field inside "
              f"the click's task: {focused[0][0]}, the user's activation in force: "
              f"{'not told' if focused[0][1] is None else focused[0][1]}", flush=True)
    assert focused and focused[0][0], f"the field was focused after the click's task: {focused}"
    assert focused[0][1] in (True, None), f"the user's activation was over: {focused}"
    zolt.cancel()
    zolt.wait_for_report()
    zolt.start()

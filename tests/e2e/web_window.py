"""Rows of the desktop tables, as the page shows the same behaviour: the demo read from what
its surface records and shows, the focus from the document, "Ende" as the page's end."""

import os

from demo_figure import origin_of
from expected import SUMME
from shared_rows import expect_guard_message, overflow_the_power
from steps import (ALL_PROMPTS, each_prompt, expect_pane, expect_prompt, run_command, run_demo,
                   sum_report)
from waiting import wait_until
from window import demo_bound, demo_number



# --- the demo's figure ---------------------------------------------------------------------


def figure(origin, depth):
    """Every [x, y, text] a demo of `depth` draws, in its order: in to the tip, then out."""
    way_in = [(k, -1) for k in range(depth, -1, -1)]
    way_out = [(k, +1) for k in range(depth + 1)]
    return [[*demo_number(origin, k, way)[:2], str(k)] for k, way in way_in + way_out]


def drawn_at(zolt, x, y, text):
    """Whether the surface holds `text` drawn at (x, y) with its ink laid out there, a pane in
    front of it or not."""
    return zolt.js("""
        const [x, y, text] = arguments;
        return [...document.getElementById('surface').children].some((ink) =>
            ink.offsetLeft === x && ink.offsetTop === y && ink.textContent === text &&
            ink.offsetWidth > 0 && ink.offsetHeight > 0);""", x, y, text)


def expect_drawn(zolt, texts):
    blank = [(x, y, text) for x, y, text in texts if not drawn_at(zolt, x, y, text)]
    assert not blank, f"recorded but not shown: {blank}"


def expect_figure_then_cleared(zolt, origin, depth, shot):
    expected = figure(origin, depth)
    wait_until("the whole figure", lambda: zolt.texts() == expected, demo_bound(depth))
    zolt.wait_idle(demo_bound(depth))
    expect_drawn(zolt, expected)
    zolt.screenshot(shot)
    zolt.click("Clear")
    wait_until("the figure erased", lambda: zolt.texts() == [], 10)
    left = [(x, y) for x, y, text in expected if drawn_at(zolt, x, y, text)]
    assert not left, f"Clear left numbers at {left}"


def demo_figure(zolt, out):
    """Depth 4: the numbers one by one in a "<" from the origin; Clear erases them."""
    origin = origin_of(zolt)
    depth = 4
    run_demo(zolt, depth)
    expected = figure(origin, depth)
    during = wait_until("the way in's first two numbers",
                        lambda: (lambda t: t if len(t) >= 2 else None)(zolt.texts()),
                        demo_bound(depth))
    assert during == expected[:len(during)], f"drew {during}, expected {expected}"
    assert len(during) <= depth + 1, "the way out came too early"
    assert zolt.state() == "busy", f"the page is {zolt.state()!r} during the demo"
    expect_figure_then_cleared(zolt, origin, depth, os.path.join(out, "web-demo.png"))


def demo_with_summe(zolt, out):
    """Depth 2, and a "Summe" answered in a pause: it reports while the demo waits, and the
    demo then draws on to its end."""
    origin = origin_of(zolt)
    depth = 2
    run_command(zolt, "Demo", str(depth))
    wait_until("the demo's first number", lambda: zolt.texts(), demo_bound(depth))
    zolt.click("Summe")
    dialog = zolt.prompt()
    # The demo stands still while a prompt opened in its pause is open.
    paused = zolt.texts()
    assert len(paused) <= depth + 1, f"the way out began behind the prompt: {paused}"
    zolt.answer("7")
    expect_prompt(dialog, *SUMME)
    zolt.wait_for_pane(sum_report(7, 28))
    expect_figure_then_cleared(zolt, origin, depth, os.path.join(out, "web-demo-summe.png"))
    run_command(zolt, "Summe", "2")  # the window takes commands again after the demo
    expect_pane(zolt, sum_report(2, 3))


# --- the window ----------------------------------------------------------------------------


def fehler_abbruch(zolt, out):
    """A power beyond the doubles: the guard's message, and the pane stays hidden and empty."""
    overflow_the_power(zolt)
    expect_guard_message(zolt, zolt.message(key="Escape"), zolt.message_title)


def dialog_keeps_the_keys(zolt, out):
    """An open prompt keeps the keys as a modal dialog does: a click on its caption leaves
    the focus in it, Tab goes round inside it, a focus moved out comes back, and nothing
    reaches the window until it is answered, when the focus is back on its button."""
    def expect_focus(expected):
        wait_until(f"the focus on {expected!r}", lambda: zolt.focused() == expected, 10)

    zolt.click("Clear")
    zolt.click("Summe")
    zolt.prompt()
    zolt.click_id("input-box-title")
    expect_focus("input-box-field")
    for expected in ("input-box-ok", "input-box-cancel", "input-box-field"):
        zolt.keys("Tab")
        expect_focus(expected)
    zolt.js("arguments[0].focus()", zolt.button("Clear"))
    expect_focus("input-box-field")
    assert zolt.pane_untouched(), "the window ran something behind the prompt"
    zolt.answer("2")
    expect_pane(zolt, sum_report(2, 3))
    wait_until("the focus back on 'Summe'", lambda: zolt.focused_button() == "Summe", 10)


def prompts_whole(zolt, out):
    """All 13 prompts: the caption and the question whole, inside the view, the suggested
    text all selected in the focused field."""
    def check(dialog, number):
        clipped, inside, selected = zolt.js("""
            const cut = (id) => { const e = document.getElementById(id);
                                  return e.scrollWidth > e.clientWidth; };
            const r = document.getElementById('input-box').getBoundingClientRect();
            const f = document.getElementById('input-box-field');
            return [['input-box-title', 'input-box-prompt'].filter(cut),
                    r.left >= 0 && r.top >= 0 && r.right <= innerWidth &&
                    r.bottom <= innerHeight,
                    f.selectionStart === 0 && f.selectionEnd === f.value.length]""")
        assert not clipped, f"prompt {number} {dialog.title!r}: {clipped} cut off"
        assert inside, f"prompt {number} {dialog.title!r} reaches out of the view"
        assert selected, f"prompt {number} {dialog.title!r}: the suggestion not all selected"
        if number == 2:
            zolt.screenshot(os.path.join(out, "web-prompt.png"))
    each_prompt(zolt, ALL_PROMPTS, check)


# --- the end -------------------------------------------------------------------------------


def expect_ended(zolt, out):
    zolt.wait_ended()
    shown = zolt.js("return [document.getElementById('ended').hidden,"
                    " document.getElementById('window').hidden,"
                    " document.getElementById('restart').textContent]")
    assert shown == [False, True, "ZOLT neu starten"], f"ended shows {shown}"
    zolt.screenshot(os.path.join(out, "web-ended.png"))


def ende(zolt, out):
    """"Ende" ends the page's program, and "ZOLT neu starten" loads it again."""
    zolt.click("Ende")
    expect_ended(zolt, out)
    zolt.click_id("restart")
    zolt.wait_started()
    run_command(zolt, "Summe", "2")
    expect_pane(zolt, sum_report(2, 3))


def ende_during_demo(zolt, out):
    """"Ende" in a pause of the demo ends the page once the demo has drawn its last number."""
    origin = origin_of(zolt)
    depth = 1
    run_command(zolt, "Demo", str(depth))
    wait_until("the demo's first number", lambda: zolt.texts(), demo_bound(depth))
    zolt.click("Ende")
    assert zolt.state() == "busy", f"the page is {zolt.state()!r} right after Ende"
    zolt.wait_ended(demo_bound(depth))
    drawn = zolt.texts()
    assert drawn == figure(origin, depth), f"the page ended with the demo at {drawn}"
    expect_ended(zolt, out)

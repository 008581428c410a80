"""Rows for the page on a phone, in Chromium's emulation of one (a mobile viewport, three
device pixels to the CSS pixel, touch), upright and turned: the phone's arrangement of the
window, every button tapped, the demo's figure inside the view, the prompts above the
on-screen keyboard, and turns that neither stop a demo nor close a prompt. One row lays the
page out in WebKitGTK's window at a phone's size too."""

import os

from shared_rows import PERMUTATIONS_8
from steps import conversion_report, hanoi_report, power_report, sum_report, value_report
from table import row_with
from waiting import StepTimeout, wait_until
from web_checks import axe_violations
from web_tablet import WATCH_FOCUS
from window import CONTROLS, SCREEN, TAB_ORDER, demo_bound, fit

PHONES = {"360x800": (360, 800), "390x844": (390, 844), "412x915": (412, 915),
          "430x932": (430, 932), "turned-844x390": (844, 390), "turned-915x412": (915, 412)}
SHOT_VIEW = (390, 844)
# The buttons as the column of the design stands them, top to bottom.
COLUMN_ORDER = ["Clear", "Demo", "Summe", "Produkt", "Potenz ", "GGT", "Permutationen",
                "Hanoi-Türme", "Konvert", "Rekonvert", "Ende"]
TARGET = 44  # CSS px each way of a button
SPACING = 8  # CSS px between two buttons
FONT = 16  # CSS px of captions, the pane's text and the prompts' fields
FIGURE_FONT = 12  # CSS px of the demo's numbers
DEPTH = 20
# Room the on-screen keyboard takes of an upright phone's view.
KEYBOARD = 340

# Every button's box and caption, the pane's and the bevel's box, and the fonts, in CSS px
# of the view.
LAYOUT = """
const box = (e) => { const r = e.getBoundingClientRect();
                     return [r.left, r.top, r.width, r.height]; };
const pane = document.getElementById('RichEdit1');
const wasHidden = pane.hidden;
pane.hidden = false;
const layout = {
  buttons: [...document.querySelectorAll('#window button')].map((b) =>
      [b.textContent, box(b), getComputedStyle(b).fontSize, b.scrollWidth <= b.clientWidth]),
  pane: box(pane), paneFont: getComputedStyle(pane).fontSize,
  bevel: box(document.querySelector('.bevel')),
  page: [document.documentElement.scrollWidth, document.documentElement.clientWidth,
         document.body.scrollWidth, scrollX],
  inner: [innerWidth, innerHeight], zoom: visualViewport.scale,
  focusable: [...document.querySelectorAll('#window button, #window textarea')].map((e) =>
      e.tagName === 'BUTTON' ? e.textContent : e.id),
};
pane.hidden = wasHidden;
return layout;"""

# Each number of the demo as the page shows it: its text, its box and its font.
FIGURE = """
return [...document.getElementById('surface').children].map((ink) => {
  const r = ink.getBoundingClientRect();
  return [ink.textContent, r.left, r.top, r.right, r.bottom, getComputedStyle(ink).fontSize];
});"""

# The open dialog's box, its field's font and the visual viewport it is to keep inside.
DIALOG = """
const dialog = document.querySelector('dialog[open]');
if (!dialog) return null;
const r = dialog.getBoundingClientRect();
const field = dialog.querySelector('input');
return {box: [r.left, r.top, r.right, r.bottom],
        field: field ? getComputedStyle(field).fontSize : null,
        buttons: [...dialog.querySelectorAll('button')].map((b) => b.getBoundingClientRect())
            .map((b) => [b.width, b.height]),
        visible: [visualViewport.offsetTop, visualViewport.height, visualViewport.width],
        inner: [innerWidth, innerHeight]};"""


def phone_view(zolt, view, scale=3):
    """Chromium's emulation of a phone whose view is `view` in CSS px: a resize of the page,
    as a turn of the phone is."""
    zolt.browser.set_phone_view(*view, scale)
    zolt.desktop.view = view


def desktop_again(zolt):
    zolt.desktop.set_view(*SCREEN)


def px(value):
    assert value.endswith("px"), value
    return float(value[:-2])


def apart(a, b):
    """How far apart two boxes (left, top, width, height) are; negative where they overlap."""
    across = max(b[0] - (a[0] + a[2]), a[0] - (b[0] + b[2]))
    down = max(b[1] - (a[1] + a[3]), a[1] - (b[1] + b[3]))
    return max(across, down)


def layout_of(zolt, name, view):
    """The page's layout at `view`, once the program has laid it out for it."""
    seen = []

    def laid_out():
        seen[:] = [zolt.js(LAYOUT)]
        return seen[0] if tuple(seen[0]["inner"]) == tuple(view) and abs(
            seen[0]["pane"][2] - (view[0] - 2 * SPACING)) < 0.5 else None
    try:
        return wait_until(f"the window laid out for {name}", laid_out, 10)
    except StepTimeout:
        raise AssertionError(f"at {name}: the window is not laid out for the view: the view "
                             f"{seen[0]['inner']}, the pane {seen[0]['pane']}") from None


def expect_arranged(zolt, name, view):
    """The phone's arrangement at `view`: returns the buttons' boxes by caption."""
    layout = layout_of(zolt, name, view)
    width, height = view
    buttons = {caption: box for caption, box, _, _ in layout["buttons"]}
    small = {c: box[2:] for c, box in buttons.items() if box[2] < TARGET or box[3] < TARGET}
    assert not small, f"at {name}: buttons smaller than {TARGET} px: {small}"
    close = [(a, b, apart(buttons[a], buttons[b])) for a in buttons for b in buttons
             if a < b and apart(buttons[a], buttons[b]) < SPACING]
    assert not close, f"at {name}: buttons closer than {SPACING} px: {close}"
    outside = [c for c, (left, top, w, h) in buttons.items()
               if left < 0 or top < 0 or left + w > width or top + h > height]
    assert not outside, f"at {name}: {outside} outside the view"
    fonts = {c: font for c, _, font, _ in layout["buttons"] if px(font) < FONT}
    assert not fonts, f"at {name}: captions below {FONT} px: {fonts}"
    cut = [c for c, _, _, whole in layout["buttons"] if not whole]
    assert not cut, f"at {name}: captions cut off: {cut}"
    assert px(layout["paneFont"]) >= FONT, f"at {name}: the pane's font is {layout['paneFont']}"
    read = [c for c, box in sorted(buttons.items(), key=lambda item: (item[1][1], item[1][0]))]
    assert read == COLUMN_ORDER, f"at {name}: the buttons read {read}"
    columns = len({round(box[0]) for box in buttons.values()})
    assert columns in (2, 3), f"at {name}: {columns} columns"
    pane = layout["pane"]
    below = max(box[1] + box[3] for box in buttons.values())
    assert pane[1] >= below + SPACING, f"at {name}: the pane {pane} is not beneath the buttons"
    assert pane[0] + pane[2] <= width and pane[1] + pane[3] <= height, \
        f"at {name}: the pane {pane} reaches outside the view"
    scroll_width, client_width, body_width, scrolled = layout["page"]
    assert scroll_width <= width and body_width <= width and client_width == width and \
        scrolled == 0, f"at {name}: the page scrolls sideways: {layout['page']}"
    assert layout["zoom"] == 1, f"at {name}: the page is zoomed to {layout['zoom']}"
    assert layout["focusable"] == [c for c in TAB_ORDER], \
        f"at {name}: the tab order is {layout['focusable']}"
    return buttons


def tap_button(zolt, buttons, caption):
    left, top, width, height = buttons[caption]
    zolt.browser.tap(left + width / 2, top + height / 2)


# What each button's prompts are answered with, and the pane's report then.
ANSWERS = [
    ("Summe", ["1000"], sum_report(1000, 500500)),
    ("Produkt", ["5"], [" ", "  Rekursives Produkt der ersten 5 Zahlen", " ",
                        "  1 * 2 * ... * 5 = 120", " "]),
    ("Potenz ", ["2", "10"], power_report("  2^10 = 1024")),
    ("GGT", ["12", "18"], [" ", "  Rekursive GGT-Bildung ", " ", "  GGT(12,18) = 6", " "]),
    ("Permutationen", ["2"], [" ", " Permutationen von 2 Elementen = 2", " ", "\tab", "\tba"]),
    ("Hanoi-Türme", ["1"], hanoi_report(1, [(1, "L", "R")])),
    ("Konvert", ["2", "5"], conversion_report(2, 5, "0101")),
    ("Rekonvert", ["2", "101"], value_report(2, "101", 5)),
]


def tap_every_button(zolt, name, view):
    """Each button by touch: its prompts answered and its report read from the pane; Clear
    empties the pane, Demo draws a demo of depth 1, Ende ends the page."""
    buttons = expect_arranged(zolt, name, view)
    for caption, answers, expected in ANSWERS:
        tap_button(zolt, buttons, caption)
        for answer in answers:
            zolt.answer(answer)
        lines = zolt.read_pane()
        assert lines == expected, f"at {name}: {caption} reported {lines}"
    tap_button(zolt, buttons, "Clear")
    wait_until("Clear to hide the pane", lambda: zolt.pane_untouched(), 10)
    tap_button(zolt, buttons, "Demo")
    zolt.answer("1")
    wait_until("the demo's four numbers", lambda: len(zolt.texts()) == 4, demo_bound(1))
    zolt.wait_idle(demo_bound(1))
    tap_button(zolt, buttons, "Ende")
    zolt.wait_ended()
    restart = zolt.js("const r = document.getElementById('restart').getBoundingClientRect();"
                      "return [r.width, r.height, document.activeElement.id]")
    assert restart[1] >= TARGET, f"at {name}: the restart button is {restart[:2]}"


@row_with(seconds=150)
def phone_every_button(zolt, out):
    """In each phone's view, upright and turned: the buttons are at least 44 x 44 px, 8 px
    apart, in the column's order from Clear to Ende, in 16 px; the pane lies beneath them;
    nothing scrolls sideways; the tab order is the design's; and a tap on each button runs
    its command, its prompts answered, its report in the pane."""
    zolt.needs("phone")
    try:
        for name, view in PHONES.items():
            phone_view(zolt, view)
            zolt.start()
            tap_every_button(zolt, name, view)
    finally:
        desktop_again(zolt)
    zolt.start()


def figure_inside(zolt, name, view, count):
    """The demo's `count` numbers as the page shows them, once every one lies inside the view
    and beneath the buttons, in the figure's font."""
    width, height = view

    def placed():
        figure = zolt.js(FIGURE)
        below = max(box[1] + box[3] for box in expect_buttons(zolt).values())
        inside = all(0 <= left and right <= width and below <= top and bottom <= height
                     for _, left, top, right, bottom, _ in figure)
        return figure if len(figure) >= count and inside else None
    try:
        figure = wait_until(f"{count} numbers inside {name}", placed, demo_bound(DEPTH))
    except Exception:
        raise AssertionError(f"at {name}: the figure is {zolt.js(FIGURE)}") from None
    small = [text for text, *_, font in figure if px(font) < FIGURE_FONT]
    assert not small, f"at {name}: numbers below {FIGURE_FONT} px: {small}"
    return figure


def expect_buttons(zolt):
    return {caption: box for caption, box, _, _ in zolt.js(LAYOUT)["buttons"]}


def expect_whole_figure(zolt, name, view):
    """Demo 20's 42 numbers, each inside the view, in the shape of a "<": the way in rises
    to the tip, the way out falls away from it, every level a step across."""
    figure = figure_inside(zolt, name, view, 2 * DEPTH + 2)
    texts = [text for text, *_ in figure]
    assert texts == [str(k) for k in range(DEPTH, -1, -1)] + [str(k) for k in range(DEPTH + 1)],\
        f"at {name}: drawn {texts}"
    way_in, way_out = figure[:DEPTH + 1][::-1], figure[DEPTH + 1:]
    for way, rising in ((way_in, True), (way_out, False)):
        lefts = [left for _, left, *_ in way]
        tops = [top for _, _, top, *_ in way]
        assert lefts == sorted(lefts) and len(set(lefts)) == len(lefts), \
            f"at {name}: levels not a step across each: {lefts}"
        assert tops == sorted(tops, reverse=rising), f"at {name}: not a '<': {tops}"
    assert way_in[0][1:3] == way_out[0][1:3], f"at {name}: the tip drawn twice apart"


def started_upright(zolt):
    """The page started on the upright phone of the screenshots, its arrangement checked;
    returns the buttons' boxes."""
    phone_view(zolt, SHOT_VIEW)
    zolt.start()
    return expect_arranged(zolt, "390x844", SHOT_VIEW)


@row_with(seconds=90)
def phone_demo_turned(zolt, out):
    """Demo 20 on a phone, turned to every other phone's view while it draws: it draws on to
    its end, every number it has drawn always inside the view; then its whole figure in each
    view, and a Clear erases it."""
    zolt.needs("phone")
    try:
        buttons = started_upright(zolt)
        tap_button(zolt, buttons, "Demo")
        zolt.answer(str(DEPTH))
        figure_inside(zolt, "390x844", SHOT_VIEW, 8)
        zolt.screenshot(os.path.join(out, "phone-demo.png"))
        drawn = len(zolt.texts())
        for name, view in PHONES.items():
            phone_view(zolt, view)
            expect_arranged(zolt, name, view)
            drawn = len(figure_inside(zolt, name, view, drawn))
            # The demo may well have ended by now; it must not have ended short of its figure.
            assert drawn == 2 * DEPTH + 2 or zolt.state() == "busy", \
                f"the demo stopped at the turn to {name} after {drawn} numbers"
        zolt.wait_idle(demo_bound(DEPTH))
        for name, view in PHONES.items():
            phone_view(zolt, view)
            expect_arranged(zolt, name, view)
            expect_whole_figure(zolt, name, view)
        tap_button(zolt, expect_buttons(zolt), "Clear")
        wait_until("the figure erased", lambda: zolt.js(FIGURE) == [], 10)
    finally:
        desktop_again(zolt)
    zolt.start()


def dialog_inside(dialog):
    left, top, right, bottom = dialog["box"]
    visible_top, visible_height, visible_width = dialog["visible"]
    return (left >= 4 and right <= visible_width - 4 and right - left >= visible_width - 24 and
            visible_top <= top and bottom <= visible_top + visible_height)


def expect_dialog_in_view(zolt, when):
    """The open dialog, once it spans the visible view less margins and lies inside it."""
    seen = []

    def inside():
        seen[:] = [zolt.js(DIALOG)]
        return seen[0] if seen[0] and dialog_inside(seen[0]) else None
    try:
        dialog = wait_until(f"the dialog inside the visible view {when}", inside, 10)
    except StepTimeout:
        raise AssertionError(f"{when}: the dialog is {seen[0]}") from None
    if dialog["field"] is not None:
        assert px(dialog["field"]) >= FONT, f"{when}: the field's font is {dialog['field']}"
    small = [b for b in dialog["buttons"] if b[0] < TARGET or b[1] < TARGET]
    assert not small, f"{when}: the dialog's buttons are {small}"
    return dialog


@row_with(seconds=60)
def phone_prompt_turned(zolt, out):
    """A prompt on a phone: opened by a tap with its field focused inside it, spanning the
    view less margins in 16 px; it keeps above the on-screen keyboard as the visible view
    shrinks, stays open through a turn of the phone with the window laid out anew behind it,
    and its answer is reported. The message box too spans the view."""
    zolt.needs("phone")
    width, height = SHOT_VIEW
    try:
        buttons = started_upright(zolt)
        zolt.js(WATCH_FOCUS)
        tap_button(zolt, buttons, "Summe")
        zolt.prompt()
        focused = zolt.js("return zoltFocus")
        assert focused and focused[0][0], f"the field was focused after the tap: {focused}"
        expect_dialog_in_view(zolt, "as it opened")
        zolt.screenshot(os.path.join(out, "phone-prompt.png"))
        # The keyboard: the visible view shrinks by its room and the dialog moves above it.
        phone_view(zolt, (width, height - KEYBOARD))
        wait_until("the visible view without the keyboard's room",
                   lambda: zolt.js("return visualViewport.height") == height - KEYBOARD, 10)
        expect_dialog_in_view(zolt, "above the keyboard")
        for view in ((844, 390), SHOT_VIEW):
            phone_view(zolt, view)
            expect_arranged(zolt, f"{view} behind the prompt", view)
            expect_dialog_in_view(zolt, f"turned to {view}")
            assert zolt.focused() == "input-box-field", "the turn took the focus from the field"
        zolt.answer("7")
        assert zolt.read_pane() == sum_report(7, 28), zolt.read_pane()
        buttons = expect_arranged(zolt, "390x844", SHOT_VIEW)
        tap_button(zolt, buttons, "Clear")
        tap_button(zolt, buttons, "Potenz ")
        zolt.answer("1e300")
        zolt.answer("2")
        expect_dialog_in_view(zolt, "a message box")
        phone_view(zolt, (844, 390))
        expect_dialog_in_view(zolt, "a message box turned")
        zolt.message()
    finally:
        desktop_again(zolt)
    zolt.start()


def axe_on_phone(zolt, when):
    """axe-core's rules as the other rows run them, then its WCAG 2.2 A and AA rules with the
    target size, which it leaves out by default."""
    found = axe_violations(zolt)  # loads axe-core too
    assert not found, f"{when}: {found}"
    found, applied = zolt.js_async("""
        const done = arguments[arguments.length - 1];
        axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a',
            'wcag21aa', 'wcag22aa']}, rules: {'target-size': {enabled: true}}}).then((r) =>
            done([r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' '))),
                  [...r.passes, ...r.incomplete].some((v) => v.id === 'target-size')]),
            (e) => done([['axe: ' + e], false]));""")
    assert not found, f"{when}: {found}"
    assert applied, f"{when}: axe-core's target-size rule found no target"


@row_with(seconds=90)
def phone_axe(zolt, out):
    """No rule of axe-core is broken on a phone, upright or turned: at the start, after a
    report, and in a prompt."""
    zolt.needs("phone")
    try:
        for name, view in (("390x844", SHOT_VIEW), ("turned-844x390", (844, 390))):
            phone_view(zolt, view)
            zolt.start()
            buttons = expect_arranged(zolt, name, view)
            axe_on_phone(zolt, f"at {name}, at the start")
            tap_button(zolt, buttons, "Summe")
            zolt.answer("1000")
            zolt.wait_for_report()
            if view == SHOT_VIEW:
                zolt.screenshot(os.path.join(out, "phone-summe.png"))
            axe_on_phone(zolt, f"at {name}, after a report")
            tap_button(zolt, buttons, "Produkt")
            zolt.prompt()
            axe_on_phone(zolt, f"at {name}, in a prompt")
            zolt.cancel()
            zolt.wait_for_report()
    finally:
        desktop_again(zolt)
    zolt.start()


# The pane's own scrolling: how far down it is, how far it can go, and whether it got there.
SCROLL_TO_END = """
const pane = document.getElementById('RichEdit1');
pane.scrollTop = pane.scrollHeight;
return [pane.scrollTop, pane.scrollHeight - pane.clientHeight, getComputedStyle(pane).overflowY,
        document.documentElement.scrollHeight <= innerHeight + 1];"""


def expect_long_listing_scrolls(zolt):
    """Permutationen 8's 40,320 lines in the pane, which scrolls them by itself to the last
    one while the page around it stays where it is."""
    zolt.click("Permutationen")
    zolt.answer("8")
    lines = zolt.read_pane(seconds=60)
    count, first, last = PERMUTATIONS_8
    assert len(lines) == count and lines[-1] == last, f"{len(lines)} lines, the last {lines[-1]}"
    top, end, overflow, page_still = zolt.js(SCROLL_TO_END)
    assert overflow == "auto" and end > 0 and abs(top - end) <= 1, \
        f"the pane scrolled to {top} of {end} ({overflow})"
    assert page_still, "the page scrolls beside the pane"


# MiniBrowser's own bar keeps its window at least 447 px wide: WebKit's upright view is the
# narrowest it has, and its turned one an iPhone's.
WEBKIT_VIEWS = {"450x844": (450, 844), "turned-844x390": (844, 390)}


@row_with(seconds=60)
def phone_window_size(zolt, out):
    """A browser window of a phone's size, in every engine: the phone's arrangement, a
    command run by its button, and the arrangement again for the window turned."""
    chromium = zolt.has("phone")
    views = {"390x844": SHOT_VIEW, "turned-844x390": (844, 390)} if chromium else WEBKIT_VIEWS
    try:
        for number, (name, view) in enumerate(views.items()):
            if chromium:
                phone_view(zolt, view)
            else:
                zolt.desktop.set_view(*view)
            if number == 0:
                zolt.start()
                expect_arranged(zolt, name, view)
                zolt.click("Summe")
                zolt.answer("1000")
            expect_arranged(zolt, name, view)
            assert zolt.read_pane() == sum_report(1000, 500500), zolt.read_pane()
        expect_long_listing_scrolls(zolt)
    finally:
        desktop_again(zolt)
    zolt.start()


def phone_to_tablet(zolt, out):
    """A split screen that widens a phone's view to a tablet's, and narrows it back: the
    designed window, fitted to the first tablet's view it is shown in and kept through the next
    turn, then the phone's arrangement again, the report still in the pane."""
    zolt.needs("phone")
    try:
        buttons = started_upright(zolt)
        tap_button(zolt, buttons, "Summe")
        zolt.answer("1000")
        zolt.wait_for_report()
        tablet = (820, 1180)
        for view in (tablet, (1180, 820)):
            phone_view(zolt, view, scale=2)
            wanted = [(c.name, rect) for c, rect in zip(CONTROLS, fit(tablet).controls)
                      if c.kind == "button"]
            wait_until(f"the design fitted to {tablet} at {view}", lambda: all(
                tuple(round(v, 3) for v in zolt.rect(name)) == rect for name, rect in wanted), 10)
        phone_view(zolt, SHOT_VIEW)
        expect_arranged(zolt, "390x844 again", SHOT_VIEW)
        assert zolt.read_pane() == sum_report(1000, 500500), zolt.read_pane()
    finally:
        desktop_again(zolt)
    zolt.start()


PHONE_ROWS = [phone_window_size, phone_to_tablet, phone_every_button, phone_demo_turned, phone_prompt_turned,
              phone_axe]

"""The main window as designed, and as it fits a screen: what every driver expects of it.

The caption, sizes, colours and font; each control with its name, kind, caption, rectangle,
tab position and command; the fit's rule; and where and for how long the demo draws. The program keeps the same table in C++; design_check.py
holds the two against each other.
"""

from collections import namedtuple

CAPTION = "ZOLT, Rekursive Algorithmen"
CLIENT_SIZE = (839, 655)
OUTER_SIZE = (847, 682)  # a frame of 4 pixels on each side and a caption of 19
# The design's sky blue lasts only until the first activation, which sets the grey blue
# that users see, and that the drivers find the window by.
DESIGN_COLOUR = (166, 202, 240)
ACTIVE_COLOUR = (140, 160, 180)

Font = namedtuple("Font", "family bold pixels")
FONT = Font("Arial", True, 13)

# `tab` 0 takes no focus; `command` is what a click does, "" for none.
Control = namedtuple("Control", "name kind caption rect tab command")
# In the design's order. "Potenz " keeps the design's blank: screen readers say it and the
# rows find the button by it.
CONTROLS = (
    Control("RichEdit1", "pane", "", (176, 13, 473, 492), 8, ""),
    Control("Bevel1", "bevel", "", (24, 16, 137, 489), 0, ""),
    Control("Button1", "button", "Clear", (34, 34, 116, 24), 1, "clear"),
    Control("Button2", "button", "Demo", (34, 94, 116, 25), 2, "demo"),
    Control("Button3", "button", "Summe", (34, 138, 116, 29), 3, "sum"),
    Control("Button4", "button", "Produkt", (34, 170, 116, 29), 4, "product"),
    Control("Button5", "button", "Potenz ", (34, 202, 116, 29), 5, "power"),
    Control("Button6", "button", "GGT", (34, 237, 116, 26), 6, "gcd"),
    Control("Button7", "button", "Permutationen", (34, 283, 116, 28), 12, "permutations"),
    Control("Button8", "button", "Hanoi-Türme", (34, 315, 116, 28), 7, "hanoi"),
    Control("Button9", "button", "Ende", (34, 460, 116, 27), 9, "end"),
    Control("Button10", "button", "Konvert", (34, 368, 116, 27), 10, "to_base"),
    Control("Button11", "button", "Rekonvert", (34, 400, 116, 27), 11, "from_base"),
)

# How the accessibility tree shows each kind; only the buttons carry a name there.
ROLES = {"pane": "text", "bevel": "frame", "button": "push button"}

BUTTONS = [c.caption for c in CONTROLS if c.kind == "button"]
PANE_NAME = next(c.name for c in CONTROLS if c.kind == "pane")
# The design's order, not the column's; the pane takes its turn only while it is shown.
TAB_ORDER = [c.caption or c.name for c in sorted(CONTROLS, key=lambda c: c.tab) if c.tab]
BUTTON_TAB_ORDER = [name for name in TAB_ORDER if name in BUTTONS]

# The screen of the X11, Wayland and Wine desktops, and the scaled X11 desktops by their
# share of 96 dpi: each as its screen in device pixels and its dpi.
SCREEN = (1280, 1024)
SCALED_DESKTOPS = {"125": ((1920, 1080), 120), "200": ((2560, 1440), 192)}


def control(caption):
    """The control a user knows by `caption`; the pane and the bevel by their names."""
    return next(c for c in CONTROLS if (c.caption or c.name) == caption)


def accessible(c):
    """(role, name) by which the accessibility tree shows control `c`."""
    return ROLES[c.kind], c.caption or None


def logical_screen(screen, dpi):
    """A screen of device pixels in the logical pixels Qt lays out in at `dpi`."""
    return tuple(round(v * 96 / dpi) for v in screen)


# --- the fit -------------------------------------------------------------------------------

Fit = namedtuple("Fit", "controls font_points font_pixels")


def _ratio(screen):
    """The fit's scale as a fraction: by the width on screens of ratio 4:3 or taller."""
    width, height = screen
    return (width, 1024) if height / width >= 0.75 else (height, 768)


def _mul_div(value, m, d):
    """value * m / d rounded to the nearest whole number, halves upwards, for any sign."""
    return (2 * value * m + d) // (2 * d)


def scaled(value, screen):
    """`value` scaled to `screen` as the fit scales it."""
    return _mul_div(value, *_ratio(screen))


def fitted_rect(rect, screen):
    """A design rectangle on `screen`: each edge scaled, so neighbours stay neighbours."""
    left, top, width, height = rect
    l, t = scaled(left, screen), scaled(top, screen)
    return l, t, scaled(left + width, screen) - l, scaled(top + height, screen) - t


def fit(screen, ppi=96):
    """Every control's rectangle in the order of CONTROLS, and the font, on `screen`."""
    points = scaled(_mul_div(FONT.pixels, 72, ppi), screen)
    return Fit([fitted_rect(c.rect, screen) for c in CONTROLS], points,
               _mul_div(points, ppi, 72))


def fitted(caption, screen=SCREEN):
    """The rectangle of the control known by `caption` on `screen`, in client pixels."""
    return fitted_rect(control(caption).rect, screen)


# --- the demo ------------------------------------------------------------------------------

DEMO_STEP = (24, 8)  # how far each level's number stands from the last, across and up or down
DIGIT = (9, 15)  # the box one digit of the window's font fills, at the design's size
DEMO_MAX_DEPTH = 20


def demo_origin(client_size):
    """The figure's tip: a third across and half down the client area, truncated."""
    width, height = client_size
    return width // 3, height // 2


def demo_number(origin, k, way):
    """The box of level k's number, on the way in (-1) or on the way out (+1)."""
    return (origin[0] + DEMO_STEP[0] * k, origin[1] + way * DEMO_STEP[1] * k, *DIGIT)


def demo_seconds(depth):
    """How long a demo of `depth` lasts: two pauses of 400 ms for every level."""
    return 0.8 * (depth + 1)


def demo_bound(depth):
    """How long a row waits for a demo of `depth` to reach a state, on the busiest machine."""
    return demo_seconds(depth) + 15

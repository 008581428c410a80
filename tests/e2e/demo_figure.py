"""The demo's "<" of numbers as screenshots show it: which level's number is drawn where."""

from waiting import StepTimeout
from window import demo_bound, demo_number, demo_origin


def origin_of(zolt):
    """The figure's tip in the client area the window has on the desktop."""
    return demo_origin(zolt.client[2:])


def level_drawn(zolt, shot, origin, k, way):
    """Whether screenshot `shot` shows level k's number of a demo drawn from `origin`, on the
    way in (-1) or on the way out (+1)."""
    return zolt.ink(shot, *demo_number(origin, k, way)) > 0.05


def levels_missing(zolt, shot, origin, depth):
    """The (level, way) of every number of a demo of `depth` that `shot` does not show."""
    return [(k, way) for k in range(depth + 1) for way in (-1, 1)
            if not level_drawn(zolt, shot, origin, k, way)]


def expect_whole_figure(zolt, origin, depth, shot):
    """Waits for every level's number both ways, as the demo draws its last one."""
    try:
        zolt.wait_for_shot(shot, "the whole figure",
                           lambda path: not levels_missing(zolt, path, origin, depth),
                           demo_bound(depth))
    except StepTimeout:
        missing = levels_missing(zolt, shot, origin, depth)
        raise AssertionError(f"no number at {missing} around the tip {origin}") from None


def expect_whole_figure_then_cleared(zolt, origin, depth, finished_shot, cleared_shot):
    """Every level's number both ways in the finished figure, and none once Clear is clicked."""
    expect_whole_figure(zolt, origin, depth, finished_shot)
    zolt.click("Clear")
    try:
        zolt.wait_for_shot(cleared_shot, "the figure erased", lambda path: not any(
            level_drawn(zolt, path, origin, k, way)
            for k in range(depth + 1) for way in (-1, 1)), 10)
    except StepTimeout:
        raise AssertionError("Clear left numbers on the window") from None

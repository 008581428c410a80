"""The frame openbox draws around a window, read from the X window tree.

Openbox draws its frame as X windows: the frame holds the client and the title bar, and the
title bar holds the window the title is written into and one small window per button, the
close button rightmost.
"""

import re

_WINDOW = re.compile(r"^(\s*)(0x[0-9a-f]+) .*?\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+"
                     r"\+?(-?\d+)\+?(-?\d+)\s*$")


def windows_in(tree):
    """(indent, id, x, y, width, height) of every window `xwininfo -tree` lists, x and y
    absolute, the indent telling which window holds which."""
    windows = []
    for line in tree.splitlines():
        match = _WINDOW.match(line)
        if match:
            indent, wid, width, height, x, y = match.groups()
            windows.append((len(indent), int(wid, 16), int(x), int(y), int(width), int(height)))
    return windows


def frame_of(desktop, client_id):
    """The frame around a client window: its id, its top-left corner and the tree below it."""
    info = desktop.tool(["xwininfo", "-children", "-id", str(client_id)]).decode()
    frame = int(re.search(r"Parent window id: (0x[0-9a-f]+)", info).group(1), 16)
    place = desktop.tool(["xwininfo", "-id", str(frame)]).decode()
    corner = tuple(int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", place).group(1))
                   for axis in "XY")
    return frame, corner, desktop.tool(["xwininfo", "-tree", "-id", str(frame)]).decode()


def title_label(tree, client):
    """The window the title is written into: the widest window above the client that is
    neither the title bar itself nor a square button."""
    _, _, cx, cy, cwidth, _ = client
    candidates = [w for w in windows_in(tree) if w[3] < cy and w[4] != w[5] and
                  w[4] < cwidth - 10 and w[5] > 8 and cx <= w[2]]
    assert candidates, "no title label above the client"
    return max(candidates, key=lambda w: w[4])


def close_button_centre(tree, client_id):
    """The centre of the rightmost small square in the title bar of the client's frame."""
    nodes = windows_in(tree)
    index = next(i for i, node in enumerate(nodes) if node[1] == client_id)
    frame = next(nodes[i] for i in range(index, -1, -1) if nodes[i][0] < nodes[index][0])
    client_top = nodes[index][3]
    buttons = []
    for node in nodes[nodes.index(frame) + 1:]:
        if node[0] <= frame[0]:
            break
        _, _, x, y, width, height = node
        if 8 <= width <= 32 and width == height and y < client_top:
            buttons.append((x + width // 2, y + height // 2))
    assert buttons, "no title-bar buttons around the window"
    return max(buttons)

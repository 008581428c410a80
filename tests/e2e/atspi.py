"""The accessibility tree as the desktop harnesses and the screen reader's rows read it, through
pyatspi on the desktop's own bus."""


def accessible():
    import pyatspi  # connects on import, so only once the buses are known
    return pyatspi


def extents(node):
    pyatspi = accessible()
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def has_state(node, state):
    return node.getState().contains(state)


def find(node, role, name=None, depth=4):
    """The first descendant with `role` (and `name`), breadth first, at most `depth` deep."""
    level = [node]
    for _ in range(depth):
        below = []
        for parent in level:
            for child in parent:
                if child is None:
                    continue
                if child.getRoleName() == role and (name is None or child.name == name):
                    return child
                below.append(child)
        level = below
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)

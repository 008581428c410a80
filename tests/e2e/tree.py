"""The nodes of an accessibility tree below one node, as the screen reader's harnesses walk it."""


def nodes_below(top, depth=8):
    """Every node below `top`, depth first in document order, at most `depth` deep."""
    found = []

    def walk(node, level):
        for child in node:
            if child is None:
                continue
            found.append(child)
            if level < depth:
                walk(child, level + 1)
    walk(top, 1)
    return found


def texts_below(top):
    """Every name and text of the nodes below `top`."""
    found = []
    for node in nodes_below(top):
        found.append(node.name or "")
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        found.append(text.getText(0, text.characterCount))
    return found

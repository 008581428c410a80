"""The page's style inside its markup, in place of the link to zolt.css, and the hash by which
a Content-Security-Policy admits exactly that style; and the same for any other part the
markup carries inside it. The served page and the single file both carry their style so."""
import base64
import hashlib
import sys

STYLE_LINK = '<link rel="stylesheet" href="zolt.css">'


def digest(text):
    hashed = base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()
    return f"'sha256-{hashed}'"


def part_of(source, name):
    """The text of an element made from the file `name`, which its hash is taken of."""
    return "\n" + (source / name).read_text(encoding="utf-8")


def inlined(html, element, tag, text):
    """`html` with its `element` replaced by a `tag` element that holds `text`."""
    if element not in html:
        sys.exit(f"inline_style.py: index.html has no {element} to put {tag} in place of")
    if f"</{tag}" in text:
        sys.exit(f"inline_style.py: the {tag} would end its element early")
    return html.replace(element, f"<{tag}>{text}</{tag}>", 1)


def style_of(source):
    return part_of(source, "zolt.css")


def with_style_inline(html, style):
    return inlined(html, STYLE_LINK, "style", style)

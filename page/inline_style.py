"""The page's style inside its markup, in place of the link to zolt.css, and the hash by which
a Content-Security-Policy admits exactly that style. The served page and the single file
both carry their style so."""
import base64
import hashlib
import sys

STYLE_LINK = '<link rel="stylesheet" href="zolt.css">'


def digest(text):
    hashed = base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()
    return f"'sha256-{hashed}'"


def style_of(source):
    """The text of the style element, which its hash is taken of."""
    return "\n" + (source / "zolt.css").read_text(encoding="utf-8")


def with_style_inline(html, style):
    if STYLE_LINK not in html:
        sys.exit("inline_style.py: index.html does not link zolt.css the way this expects")
    if "</style" in style:
        sys.exit("inline_style.py: the style would end its element early")
    return html.replace(STYLE_LINK, f"<style>{style}</style>", 1)

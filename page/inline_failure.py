"""The failure page's script inside the markup, in place of its script element, and the same
guard in front of the page's modules: a browser that lacks what the page needs gets the
failure page's word, and none of the modules runs. The served page and the single file
both carry them so."""
import sys

FAILURE_SCRIPT = '<script src="failure_page.js"></script>'


def failure_script_of(source):
    """The text of the script element, which its hash is taken of."""
    return "\n" + (source / "failure_page.js").read_text(encoding="utf-8")


def with_failure_inline(html, script):
    if FAILURE_SCRIPT not in html:
        sys.exit("inline_failure.py: index.html does not load failure_page.js as expected")
    if "</script" in script:
        sys.exit("inline_failure.py: the script would end its element early")
    return html.replace(FAILURE_SCRIPT, f"<script>{script}</script>", 1)


def guarded(source, modules):
    """`modules` run only where the browser has all the page needs."""
    features = (source / "browser_features.js").read_text(encoding="utf-8")
    return (features + "if (missingFeatures().length > 0) {\n"
            '  const detail = "es fehlt " + missingFeatures().join(", ");\n'
            '  if (window.zoltFailure) window.zoltFailure.show("browser", detail);\n'
            "} else {\n" + modules + "}\n")

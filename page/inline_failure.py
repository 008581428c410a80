"""The failure page's script inside the markup, in place of its script element, and the same
guard in front of the page's modules: a browser that lacks what the page needs gets the
failure page's word, and none of the modules runs. The served page and the single file
both carry them so."""
from inline_style import inlined, part_of

FAILURE_SCRIPT = '<script src="failure_page.js"></script>'


def failure_script_of(source):
    return part_of(source, "failure_page.js")


def with_failure_inline(html, script):
    return inlined(html, FAILURE_SCRIPT, "script", script)


def guarded(source, modules):
    """`modules` run only where the browser has all the page needs."""
    features = (source / "browser_features.js").read_text(encoding="utf-8")
    return (features + "if (missingFeatures().length > 0) {\n"
            '  const detail = "es fehlt " + missingFeatures().join(", ");\n'
            '  if (window.zoltFailure) window.zoltFailure.show("browser", detail);\n'
            "} else {\n" + modules + "}\n")

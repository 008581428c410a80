#!/usr/bin/env python3
"""Writes the served page's index.html and page.js. The markup carries its style, so the browser
knows the window's font while it still waits for the script: laid out then, the hidden text in
the window's font has the browser find that font before the window's first frame, not in it;
Chromium painted the window 10 to 17 ms sooner so. page.js holds the page's
Content-Security-Policy (content_policy.js, which admits that style by its hash), then the
page's modules and the program's loader, in one classic script, which the page runs from the
end of its body as soon as it has loaded (async). A browser asks for one script then, not
twelve. Not a module: with page.js as a module, Chromium painted the window about 10 ms later.
zolt.wasm comes from the page's preload of it (program_module.js).

usage: bundle_page.py PAGE_SOURCE_DIR ZOLT_JS OUTPUT_DIR"""
import sys
from pathlib import Path

from inline_modules import modules_in_order
from inline_style import digest, style_of, with_style_inline

STYLE_DIGEST = "@STYLE_DIGEST@"


def main():
    source, loader_path, output = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    style = style_of(source)
    html = with_style_inline((source / "index.html").read_text(encoding="utf-8"), style)
    policy = (source / "content_policy.js").read_text(encoding="utf-8")
    if STYLE_DIGEST not in policy:
        sys.exit(f"bundle_page.py: content_policy.js has no {STYLE_DIGEST} for the style")
    policy = policy.replace(STYLE_DIGEST, digest(style))
    program = loader_path.read_text(encoding="utf-8")
    # Strict, as a module is, and with nothing left in the page's global scope.
    script = ('"use strict";\n' + policy
              + "(() => {\n" + modules_in_order(source, program) + "})();\n")
    (output / "index.html").write_text(html, encoding="utf-8")
    (output / "page.js").write_text(script, encoding="utf-8")


if __name__ == "__main__":
    main()

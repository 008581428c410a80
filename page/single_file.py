#!/usr/bin/env python3
"""Writes the page as one HTML file that opens from a folder by double-click, with no server:
the style, the failure page, the page's modules and the program (built with the module inlined, -sSINGLE_FILE)
inside it, under a Content-Security-Policy that admits exactly these inline parts by their
hashes and no other origin; the program reads its module from its own data: URL. No service
worker: a file needs none to work offline.

usage: single_file.py PAGE_SOURCE_DIR ZOLT_SINGLE_JS OUTPUT_HTML TERSER"""
import re
import sys
from pathlib import Path

from inline_failure import failure_script_of, guarded, with_failure_inline
from inline_modules import modules_in_order
from inline_style import digest, style_of, with_style_inline
from minify import minified


def main():
    source, program_path, output, terser = (Path(argument) for argument in sys.argv[1:5])
    html = (source / "index.html").read_text(encoding="utf-8")
    style = style_of(source)
    script = "\n" + minified(guarded(source, modules_in_order(
        source, program_path.read_text(encoding="utf-8"))), terser)
    failure = failure_script_of(source)
    policy = (f"default-src 'none'; script-src 'wasm-unsafe-eval' {digest(script)} "
              f"{digest(failure)}; "
              f"style-src {digest(style)}; connect-src data:; object-src 'none'; base-uri 'none'")
    charset = '<meta charset="utf-8">\n'
    if charset not in html:
        sys.exit("single_file.py: index.html has no charset to put the policy after")
    # First in the head: the policy admits the inlined parts below it by their hashes.
    html = html.replace(charset, charset + f'<meta http-equiv="Content-Security-Policy" '
                        f'content="{policy}">\n', 1)
    html = re.sub(r'<link rel="(manifest|icon|apple-touch-icon|modulepreload|preload)"[^>]*>\n',
                  "", html)
    html = re.sub(r"<!-- [^>]* -->\n", "", html)
    if "</script" in script:
        sys.exit("single_file.py: the script would end its element early")
    html = with_style_inline(html, style)
    html = with_failure_inline(html, failure)
    page_script = '<script async src="page.js" fetchpriority="high"></script>'
    if page_script not in html:
        sys.exit("single_file.py: index.html does not load page.js the way this expects")
    html = html.replace(page_script, f'<script type="module">{script}</script>')
    output.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()

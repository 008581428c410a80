#!/usr/bin/env python3
"""Writes the served page's index.html, page.<hash>.js and zolt.<hash>.wasm. The markup
carries its style, so the browser knows the window's font while it still waits for the
script: laid out then, the hidden text in the window's font has the browser find that font
before the window's first frame, not in it. It also carries the failure page's script. The
script holds the page's Content-Security-Policy (content_policy.js, which admits that style
and that script by their hashes), then the page's modules and the program's loader, in one
classic script, which the page runs from the end of its body as soon as it has loaded
(async). A browser asks for one script then, not twelve. Not a module: as a module,
Chromium painted the window later. zolt.wasm comes from the page's preload of it
(program_module.js).

The script goes out minified (minify.py). The script's and the module's names carry a hash
of their content, so a file of one build is never taken for the other build's, from whatever
cache; the markup names them.

usage: bundle_page.py PAGE_SOURCE_DIR ZOLT_JS ZOLT_WASM OUTPUT_DIR TERSER"""
import hashlib
import re
import sys
from pathlib import Path

from inline_failure import failure_script_of, guarded, with_failure_inline
from inline_modules import modules_in_order
from inline_style import digest, style_of, with_style_inline
from minify import minified

STYLE_DIGEST = "@STYLE_DIGEST@"
FAILURE_DIGEST = "@FAILURE_DIGEST@"
SCRIPT_REFERENCE = 'src="page.js"'
MODULE_REFERENCE = 'href="zolt.wasm"'
# What an earlier build left in the folder.
HASHED = re.compile(r"^(page|zolt)(\.[0-9a-f]+)?\.(js|wasm)$")


def hashed_name(stem, extension, content):
    return f"{stem}.{hashlib.sha256(content).hexdigest()[:16]}.{extension}"


def named(html, reference, name):
    if reference not in html:
        sys.exit(f"bundle_page.py: index.html has no {reference} to name {name} in")
    attribute = reference.split("=")[0]
    return html.replace(reference, f'{attribute}="{name}"', 1)


def page_script(source, loader):
    policy = (source / "content_policy.js").read_text(encoding="utf-8")
    for placeholder, part in ((STYLE_DIGEST, style_of(source)),
                              (FAILURE_DIGEST, failure_script_of(source))):
        if placeholder not in policy:
            sys.exit(f"bundle_page.py: content_policy.js has no {placeholder}")
        policy = policy.replace(placeholder, digest(part))
    # Strict, as a module is, and with nothing left in the page's global scope but the
    # guard's look at the browser.
    modules = "(() => {\n" + modules_in_order(source, loader) + "})();\n"
    return '"use strict";\n' + policy + guarded(source, modules)


def main():
    source, loader_path, module_path, output, terser = (Path(argument)
                                                        for argument in sys.argv[1:6])
    script = minified(page_script(source, loader_path.read_text(encoding="utf-8")),
                      terser).encode("utf-8")
    module = module_path.read_bytes()
    script_name = hashed_name("page", "js", script)
    module_name = hashed_name("zolt", "wasm", module)
    html = (source / "index.html").read_text(encoding="utf-8")
    html = with_style_inline(html, style_of(source))
    html = with_failure_inline(html, failure_script_of(source))
    html = named(named(html, SCRIPT_REFERENCE, script_name), MODULE_REFERENCE, module_name)
    for old in output.iterdir():
        if HASHED.match(old.name):
            old.unlink()
    (output / script_name).write_bytes(script)
    (output / module_name).write_bytes(module)
    (output / "index.html").write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()

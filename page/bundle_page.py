#!/usr/bin/env python3
"""Writes the served page's page.js: the page's Content-Security-Policy (content_policy.js),
then the page's modules and the program's loader, in one classic script, which the page runs
from the end of its body as soon as it has loaded (async). A browser asks for one script then,
not twelve. Not a module: with page.js as a module, Chromium painted the window about 10 ms
later. zolt.wasm comes from the page's preload of it (program_module.js).

usage: bundle_page.py PAGE_SOURCE_DIR ZOLT_JS OUTPUT_JS"""
import sys
from pathlib import Path

from inline_modules import modules_in_order


def main():
    source, loader_path, output = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    program = loader_path.read_text(encoding="utf-8")
    policy = (source / "content_policy.js").read_text(encoding="utf-8")
    # Strict, as a module is, and with nothing left in the page's global scope.
    script = ('"use strict";\n' + policy
              + "(() => {\n" + modules_in_order(source, program) + "})();\n")
    output.write_text(script, encoding="utf-8")


if __name__ == "__main__":
    main()

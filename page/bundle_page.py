#!/usr/bin/env python3
"""Writes the served page's page.js: the page's modules and the program's loader in one
module. A browser asks for one script then, not eleven, and a page that declares its
Content-Security-Policy in a meta element gets no help from the preload scanner, which asks
for each of them only as the parser reaches it. The loader still finds zolt.wasm beside this
file, through import.meta.url.

usage: bundle_page.py PAGE_SOURCE_DIR ZOLT_JS OUTPUT_JS"""
import sys
from pathlib import Path

from inline_modules import modules_in_order

LOADER_EXPORT = "export default createZolt;"


def main():
    source, loader_path, output = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    loader = loader_path.read_text(encoding="utf-8")
    if loader.count(LOADER_EXPORT) != 1:
        sys.exit(f"bundle_page.py: {loader_path} holds '{LOADER_EXPORT}' other than once")
    program = loader.replace(LOADER_EXPORT, "")
    output.write_text(modules_in_order(source, program), encoding="utf-8")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes NAME.br and NAME.gz beside every file of the page's folder that compression makes
smaller (the markup, the script, the module, the worker, the manifest; not the icons, which
are compressed already), for a server that sends a file's precompressed form in place of the
file (nginx's gzip_static and brotli_static, Apache's rewrite to it): compressed once, at
the strongest settings, in place of at every request or not at all. Fixed settings, and gzip
with neither the file's name nor a time, so two builds of one commit give the same files.

usage: precompress.py PAGE_DIR STAMP"""
import gzip
import subprocess
import sys
from pathlib import Path

COMPRESSED = (".br", ".gz")
KINDS = (".html", ".js", ".wasm", ".webmanifest")


def brotli(data):
    return subprocess.run(["brotli", "--quality=11", "--lgwin=24", "--stdout", "-"],
                          input=data, capture_output=True, check=True, timeout=300).stdout


def main():
    folder, stamp = Path(sys.argv[1]), Path(sys.argv[2])
    for old in folder.iterdir():
        if old.suffix in COMPRESSED:
            old.unlink()
    for path in sorted(folder.iterdir()):
        if path.suffix not in KINDS:
            continue
        data = path.read_bytes()
        for suffix, packed in ((".gz", gzip.compress(data, 9, mtime=0)), (".br", brotli(data))):
            if len(packed) < len(data):
                path.with_name(path.name + suffix).write_bytes(packed)
    stamp.write_text("")


if __name__ == "__main__":
    main()

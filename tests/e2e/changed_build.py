"""Build B of the page, for the rows that deploy a new build over an old one: the program's
source as the work tree holds it, copied, with one line changed (the window's caption, which
the running program puts in the page's title), and built as the page's own build builds it.

Usage: /usr/bin/python3 changed_build.py SOURCE BUILD_DIR
Writes the page's folder to BUILD_DIR/page.
"""

import os
import shutil
import subprocess
import sys

from window import CAPTION

CHANGED_CAPTION = CAPTION + " (neue Version)"
CAPTION_SOURCE = os.path.join("shell", "window_design.h")


def copy_tracked(source, copy):
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z"], check=True,
                            capture_output=True).stdout.decode().split("\0")
    for name in filter(None, listed):
        target = os.path.join(copy, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if os.path.isfile(os.path.join(source, name)):
            shutil.copy2(os.path.join(source, name), target)


def change_caption(copy):
    path = os.path.join(copy, CAPTION_SOURCE)
    with open(path, encoding="utf-8") as header:
        text = header.read()
    line = f'kWindowCaption = "{CAPTION}";'
    if text.count(line) != 1:
        sys.exit(f"changed_build.py: {CAPTION_SOURCE} has no one line {line}")
    with open(path, "w", encoding="utf-8") as header:
        header.write(text.replace(line, f'kWindowCaption = "{CHANGED_CAPTION}";'))


def main():
    source, build = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    copy = os.path.join(build, "source")
    shutil.rmtree(copy, ignore_errors=True)
    copy_tracked(source, copy)
    change_caption(copy)
    binary = os.path.join(build, "build")
    subprocess.run(["cmake", "-S", copy, "-B", binary, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS_RELEASE=-O2",
                    f"-DCMAKE_TOOLCHAIN_FILE={copy}/cmake/wasm32-emscripten.cmake",
                    "-DZOLT_WITH_QT=OFF", "-DBUILD_TESTING=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", binary, "-j", os.environ.get("ZOLT_JOBS", "4"),
                    "--target", "zolt_page"], check=True, stdout=subprocess.DEVNULL)
    page = os.path.join(build, "page")
    shutil.rmtree(page, ignore_errors=True)
    shutil.copytree(os.path.join(binary, "page"), page)


if __name__ == "__main__":
    main()

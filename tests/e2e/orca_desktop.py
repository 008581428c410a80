"""The Orca rows (orca_rows.py) on the real window: Orca started first on its own Xvfb, then
the program, driven from the keyboard as a blind user drives it.

Usage: /usr/bin/python3 orca_desktop.py BINARY OUTPUT_DIR [--repeat N]
Runs the rows N times in a row on one private desktop, no retry.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_rows import drive  # noqa: E402
from screen_reader import ScreenReaderDesktop, WindowUnderOrca  # noqa: E402
from table import command_line  # noqa: E402


def main():
    args = command_line()
    desktop = ScreenReaderDesktop(os.path.join(args.output, "desktop"))
    return drive(desktop, WindowUnderOrca, args, "orca")


if __name__ == "__main__":
    sys.exit(main())

"""The end-to-end rows for ZOLT on Windows, under Wine, against what the MSI installed.

Usage: /usr/bin/python3 wine_rows.py MSI OUTPUT_DIR [--repeat N]
A fresh Wine prefix on a private X server with openbox; the MSI installed silently; the rows
N times in a row, with no retry, each round ending with the program's "Ende" and the MSI's
silent removal (and a new install for the round after). Ends with "N passed, N failed".
"""

import os
import pwd
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demo_figure import expect_whole_figure_then_cleared, origin_of  # noqa: E402
from expected import rekonvert_digits  # noqa: E402
from shared_rows import (context_menu_in_german, ende, every_prompt_title_whole,  # noqa: E402
                         fehler_abbruch, hanoi_3, permutationen_8, summe_1000)
from steps import (conversion_report, expect_pane, expect_prompt,  # noqa: E402
                   power_report, run_command, run_demo, value_report)
from table import command_line, outcome, run_table  # noqa: E402
from waiting import wait_until  # noqa: E402
from window import ACTIVE_COLOUR, BUTTONS, SCREEN, fitted  # noqa: E402
from wine_harness import WineDesktop, WineZolt  # noqa: E402

PROGRAM_FOLDER = ("Program Files", "ZOLT")
SHORTCUT_NAME = "ZOLT, Rekursive Algorithmen.lnk"
# The MSI installs per machine (ALLUSERS=1); Wine's installer still puts the shortcut into the
# installing user's Start menu, where Windows would use the one for all users.
START_MENUS = [("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"),
               ("users", pwd.getpwuid(os.getuid()).pw_name, "AppData", "Roaming", "Microsoft",
                "Windows", "Start Menu", "Programs")]
UNINSTALL_KEYS = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
SHIPPED = ["zolt.exe", "qt.conf", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
           "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
           os.path.join("platforms", "qwindows.dll"),
           os.path.join("styles", "qwindowsvistastyle.dll"),
           os.path.join("translations", "qtbase_de.qm"), "LICENSE.txt"]


def shortcuts(desktop):
    return [path for menu in START_MENUS
            if os.path.isfile(path := desktop.drive_c(*menu, SHORTCUT_NAME))]


def uninstall_entry(desktop):
    """The "Apps & features" entry the MSI wrote, as `reg query` prints it; None if none."""
    keys = desktop.registry(UNINSTALL_KEYS) or ""
    for key in keys.splitlines():
        if key.startswith("HKEY") and key != keys.splitlines()[0]:
            values = desktop.registry(key)
            if values and "ZOLT, Rekursive Algorithmen" in values:
                return values
    return None


# --- the rows ----------------------------------------------------------------------------


def installed_by_the_msi(zolt, out):
    """Program Files\\ZOLT holds the program and what it needs; a Start-menu shortcut; an
    entry under "Apps & features"."""
    desktop = zolt.desktop
    for name in SHIPPED:
        assert os.path.isfile(desktop.drive_c(*PROGRAM_FOLDER, name)), f"{name} not installed"
    assert shortcuts(desktop), "no shortcut in the Start menu"
    # Under Wine the entry was once not there yet, in three runs of the stage, when asked
    # right after the round before had installed again; the files and the shortcut were.
    entry = wait_until("an entry under Apps & features", lambda: uninstall_entry(desktop), 30,
                       interval=0.5)
    # Windows takes the entry's icon from the MSI's ARPPRODUCTICON, which Wine's installer
    # does not copy into the registry; the stage checks the MSI's tables for it instead.
    for value in ("DisplayVersion    REG_SZ    ", "Publisher    REG_SZ    ZOLT-Entwickler"):
        assert value in entry, f"the entry has no {value.split()[0]}:\n{entry}"


def maximised_and_fitted(zolt, out):
    """Maximised on the 1280x1024 screen, every button where the fit puts it."""
    _, top, width, height = zolt.client
    assert width == SCREEN[0] and height > SCREEN[1] - 60, f"client area {zolt.client}"
    shot = zolt.screenshot(os.path.join(out, "wine-window.png"))
    for name in BUTTONS:
        x, y, w, h = fitted(name)
        middle = y + h // 2
        assert zolt.pixel(shot, x - 3, middle) == ACTIVE_COLOUR, f"{name!r} reaches left of {x}"
        assert zolt.pixel(shot, x + w + 2, middle) == ACTIVE_COLOUR, \
            f"{name!r} reaches past {x + w}"
        assert zolt.pixel(shot, x + 4, middle) != ACTIVE_COLOUR, f"{name!r} is not at {x}"
        assert zolt.pixel(shot, x + w - 5, middle) != ACTIVE_COLOUR, \
            f"{name!r} ends before {x + w}"


def decimal_separator_follows_the_locale(zolt, out):
    """A decimal comma under German settings, a point under English ones."""
    run_command(zolt, "Potenz ", "2.5", "2")
    expect_pane(zolt, power_report("  2,5^2 = 6,25"))
    zolt.click("Ende")
    assert zolt.wait_exit() == 0
    english = type("EnglishZolt", (WineZolt,), {"locale": "en_US.UTF-8"})(zolt.desktop,
                                                                          zolt.binary)
    try:
        english.start()
        run_command(english, "Potenz ", "2.5", "2")
        expect_pane(english, power_report("  2.5^2 = 6.25"))
        english.click("Ende")
        assert english.wait_exit() == 0
    finally:
        english.kill()


def konvert_255_in_base_16(zolt, out):
    run_command(zolt, "Konvert", "16", "255")
    expect_pane(zolt, conversion_report(16, 255, "0FF"))


def rekonvert_bad_digit(zolt, out):
    base, digits = run_command(zolt, "Rekonvert", "16", "1-2")
    expect_prompt(digits, *rekonvert_digits(16))
    expect_pane(zolt, value_report(16, "1-2", 0))


def demo_3(zolt, out):
    """The numbers of depth 3 in a "<" from the origin, one third across and halfway down
    the client area; Clear erases them."""
    zolt.click("Clear")
    origin = origin_of(zolt)
    depth = 3
    run_demo(zolt, depth)
    expect_whole_figure_then_cleared(zolt, origin, depth, os.path.join(out, "wine-demo.png"),
                                     os.path.join(out, "wine-demo-cleared.png"))


def ende_then_msi_removal(zolt, out):
    """"Ende" ends with 0; msiexec /x /qn leaves no file, shortcut or entry behind; the MSI
    then installs again for the next round."""
    ende(zolt, out)
    desktop = zolt.desktop
    desktop.uninstall()
    folder = desktop.drive_c(*PROGRAM_FOLDER)
    left = [os.path.join(d, f) for d, _, files in os.walk(folder) for f in files]
    assert not left, f"left after the removal: {left}"
    assert not os.path.exists(folder), "Program Files\\ZOLT is still there"
    assert not shortcuts(desktop), "the shortcut is still there"
    assert uninstall_entry(desktop) is None, "the Apps & features entry is still there"
    desktop.install()


TABLE = [installed_by_the_msi, maximised_and_fitted, summe_1000, fehler_abbruch,
         decimal_separator_follows_the_locale, konvert_255_in_base_16, rekonvert_bad_digit,
         permutationen_8, hanoi_3, demo_3, every_prompt_title_whole, context_menu_in_german,
         ende_then_msi_removal]


def main():
    args = command_line("msi")
    return outcome(run_table(TABLE, None, args.output, args.repeat,
                             WineDesktop(os.path.join(args.output, "desktop"), args.msi),
                             WineZolt))


if __name__ == "__main__":
    sys.exit(main())

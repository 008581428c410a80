"""The end-to-end rows for ZOLT on Windows, under Wine, against what the MSI installed.

Usage: /usr/bin/python3 wine_rows.py MSI OUTPUT_DIR [--repeat N]
A fresh Wine prefix on a private X server with openbox; the MSI installed silently; the rows
N times in a row, with no retry, each round ending with the program's "Ende" and the MSI's
silent removal (and a new install for the round after). Ends with "N passed, N failed".
"""

import argparse
import os
import pwd
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_rows import ALL_PROMPTS, expect_prompts_whole  # noqa: E402
from harness import SCREEN  # noqa: E402
from scenarios import (DESIGN, expect_pane, expect_prompt,  # noqa: E402
                       expect_whole_figure_then_cleared, fitted, report, run_command,
                       run_table, sum_report)
from wine_harness import BACKGROUND, WineDesktop, WineZolt  # noqa: E402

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
    entry = uninstall_entry(desktop)
    assert entry is not None, "no entry under Apps & features"
    # Windows takes the entry's icon from the MSI's ARPPRODUCTICON, which Wine's installer
    # does not copy into the registry; the stage checks the MSI's tables for it instead.
    for value in ("DisplayVersion    REG_SZ    ", "Publisher    REG_SZ    ZOLT-Entwickler"):
        assert value in entry, f"the entry has no {value.split()[0]}:\n{entry}"


def maximised_and_fitted(zolt, out):
    """Maximised on the 1280x1024 screen, every button where the fit puts it."""
    _, top, width, height = zolt.client
    assert width == SCREEN[0] and height > SCREEN[1] - 60, f"client area {zolt.client}"
    shot = zolt.screenshot(os.path.join(out, "wine-window.png"))
    for (role, name) in DESIGN:
        if role != "push button":
            continue
        x, y, w, h = fitted(role, name)
        middle = y + h // 2
        assert zolt.pixel(shot, x - 3, middle) == BACKGROUND, f"{name!r} reaches left of {x}"
        assert zolt.pixel(shot, x + w + 2, middle) == BACKGROUND, f"{name!r} reaches past {x + w}"
        assert zolt.pixel(shot, x + 4, middle) != BACKGROUND, f"{name!r} is not at {x}"
        assert zolt.pixel(shot, x + w - 5, middle) != BACKGROUND, f"{name!r} ends before {x + w}"


def summe_1000(zolt, out):
    dialog, = run_command(zolt, "Summe", "1000")
    expect_prompt(dialog, "Rekursive Summen-Bildung", default="10")
    expect_pane(zolt, sum_report(1000, 500500))


def fehler_abbruch(zolt, out):
    zolt.click("Clear")
    run_command(zolt, "Potenz ", "1e300", "2")
    box = zolt.message()
    assert box.title == "zolt", f"message box titled {box.title!r}"
    assert box.labels == [" Fehler-Abbruch "], f"message {box.labels!r}"
    zolt.wait_idle()  # a pane that came up would be shown by then
    assert not zolt.pane_showing(), "the pane came up"


def power_report(line):
    return report("  Rekursive Potenzbildung ", " ", line)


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
    expect_pane(zolt, report("  Systembasis = 16", "  Gegebene Dezimalzahl = 255",
                             "  Konvertierte Zahl = 0FF"))


def rekonvert_bad_digit(zolt, out):
    base, digits = run_command(zolt, "Rekonvert", "16", "1-2")
    expect_prompt(digits, "Systembasis = 16", default="0111")
    expect_pane(zolt, report("  Systembasis = 16", "  Gegebene Zahl = 1-2",
                             "  Dezimalzahl = 0"))


def permutationen_8(zolt, out):
    run_command(zolt, "Permutationen", "8")
    lines = zolt.read_pane(seconds=60)
    assert len(lines) == 40323, f"{len(lines)} lines"
    assert lines[:4] == [" ", " Permutationen von 8 Elementen = 40320", " ", "\tabcdefgh"]
    assert lines[-1] == "\thabcdefg", f"last line {lines[-1]!r}"
    assert len(set(lines[3:])) == 40320, "some arrangements repeat"


def hanoi_3(zolt, out):
    pegs = {"L": "Links ", "M": "Mitte ", "R": "Rechts"}
    moves = [(1, "L", "R"), (2, "L", "M"), (1, "R", "M"), (3, "L", "R"), (1, "M", "L"),
             (2, "M", "R"), (1, "L", "R")]
    dialog, = run_command(zolt, "Hanoi-Türme", "3")
    expect_prompt(dialog, "Rekursive Türme von Hanoi", default="4")
    expect_pane(zolt, [" ", " Türme von Hanoi ", " ", " Anzahl der Turmscheiben: 3", " ",
                       *[f" [{i:3}]   {disc}.Scheibe:   {pegs[a]}  -->  {pegs[b]}"
                         for i, (disc, a, b) in enumerate(moves, 1)],
                       " ", " Anzahl der Umlegungen: 7", " "])


def demo_3(zolt, out):
    """The numbers of depth 3 in a "<" from the origin, one third across and halfway down
    the client area; Clear erases them."""
    zolt.click("Clear")
    origin = (zolt.client[2] // 3, zolt.client[3] // 2)
    depth = 3
    dialog, = run_command(zolt, "Demo", str(depth))
    expect_prompt(dialog, "Rekursions-Tiefe (0..20)", default="10")
    expect_whole_figure_then_cleared(zolt, origin, depth, os.path.join(out, "wine-demo.png"),
                                     os.path.join(out, "wine-demo-cleared.png"))


def every_prompt_title_whole(zolt, out):
    expect_prompts_whole(zolt, out, ALL_PROMPTS)


def context_menu_in_german(zolt, out):
    """Qt's context menu of the pane is German: its K is "Kopieren" (English has none)."""
    run_command(zolt, "Summe", None)
    zolt.read_pane()  # leaves the pane focused with all its text selected
    x, y, width, height = fitted("text", None)
    zolt.desktop.tool(["xdotool", "mousemove", str(zolt.client[0] + x + width // 2),
                       str(zolt.client[1] + y + height // 2), "click", "3"])
    zolt.wait_for_popup(os.path.join(out, "wine-context-menu.png"))
    copied = zolt.copied(keys="k")
    assert "1 + 2 + ... + 10 = 55" in copied, f"copied {copied!r}"


def ende_then_msi_removal(zolt, out):
    """"Ende" ends with 0; msiexec /x /qn leaves no file, shortcut or entry behind; the MSI
    then installs again for the next round."""
    zolt.click("Ende")
    assert zolt.wait_exit() == 0, "Ende did not exit with 0"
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
    parser = argparse.ArgumentParser()
    parser.add_argument("msi")
    parser.add_argument("output")
    parser.add_argument("--repeat", type=int, default=1)
    args = parser.parse_args()
    os.makedirs(args.output, exist_ok=True)
    passed, failed = run_table(TABLE, None, args.output, args.repeat,
                               WineDesktop(os.path.join(args.output, "desktop"), args.msi),
                               WineZolt)
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())

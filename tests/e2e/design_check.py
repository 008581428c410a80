"""Holds the drivers' copy of the window (window.py) against the program's own table, and
the prompts every row expects (expected.PROMPTS_OF) and the demo's step (window.DEMO_STEP)
against what the program does.

Usage: /usr/bin/python3 design_check.py PROGRAM
PROGRAM is zolt_window_design: with no argument it prints the design as one JSON object,
with --fit WIDTH HEIGHT PPI the fit to that screen, with --prompts each button's prompts
(caption, question, suggestion), with --demo-step the demo's step. The design is compared, the fit for every screen
the drivers run at and a few common others, the prompts and the step. Exits 0 when all is equal, else 1
with every difference, one a line.
"""

import json
import subprocess
import sys

import expected
import window

# (width, height, ppi): the drivers' screens in the logical pixels Qt fits to, the scaled
# desktops' screens as their device pixels and dpi, and common screens of both shapes.
SCREENS = sorted({(*window.SCREEN, 96), (1024, 768, 96), (1920, 1080, 96), (800, 600, 96),
                  *((*window.logical_screen(screen, dpi), 96)
                    for screen, dpi in window.SCALED_DESKTOPS.values()),
                  *((*screen, dpi) for screen, dpi in window.SCALED_DESKTOPS.values())})


def drivers_design():
    """The design as window.py holds it, in the program's JSON shape."""
    return {"caption": window.CAPTION, "client_size": list(window.CLIENT_SIZE),
            "outer_size": list(window.OUTER_SIZE),
            "design_colour": list(window.DESIGN_COLOUR),
            "active_colour": list(window.ACTIVE_COLOUR), "font": window.FONT._asdict(),
            "controls": [dict(c._asdict(), rect=list(c.rect)) for c in window.CONTROLS]}


def drivers_fit(width, height, ppi):
    fit = window.fit((width, height), ppi)
    return {"controls": [list(rect) for rect in fit.controls],
            "font_points": fit.font_points, "font_pixels": fit.font_pixels}


def drivers_prompts():
    return {button: [prompt._asdict() for prompt in prompts]
            for button, prompts in expected.PROMPTS_OF.items()}


def program_prompts(said):
    """The program's prompts with each question as its lines, as a user reads them."""
    def lines(text):
        return text.replace("\r\n", "\n").replace("\r", "\n").rstrip("\n").split("\n")
    return {button: [{"caption": p["caption"], "labels": lines(p["prompt"]),
                      "suggested": p["suggested"]} for p in prompts]
            for button, prompts in said.items()}


def named(fit):
    """A fit with each rectangle named for the control in its place, to say which differs."""
    names = [c.name for c in window.CONTROLS]
    names += [f"control {n + 1}" for n in range(len(names), len(fit.get("controls", [])))]
    return dict(fit, controls=[{"name": name, "rect": rect}
                               for name, rect in zip(names, fit.get("controls", []))])


def program_says(program, *args):
    """The JSON object the program prints for `args`."""
    command = [program, *map(str, args)]
    done = subprocess.run(command, capture_output=True, timeout=30)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} ended with {done.returncode}: "
                           f"{done.stderr.decode(errors='replace').strip()}")
    return json.loads(done.stdout.decode("utf-8"))


class _Nothing:
    def __repr__(self):
        return "nothing"


_NOTHING = _Nothing()  # what one side says of a key only the other side has


def differences(where, program, drivers):
    """One line for every place where the program's value and the drivers' differ."""
    if isinstance(program, dict) and isinstance(drivers, dict):
        for key in sorted(program.keys() | drivers.keys(), key=str):
            yield from differences(f"{where}.{key}", program.get(key, _NOTHING),
                                   drivers.get(key, _NOTHING))
    elif _composite(program) and _composite(drivers):
        if len(program) != len(drivers):
            yield f"{where}: {len(program)} entries in the program, {len(drivers)} in the drivers"
        for index, (said, held) in enumerate(zip(program, drivers)):
            yield from differences(f"{where}[{_label(index, held)}]", said, held)
    elif type(program) is not type(drivers) or program != drivers:
        yield f"{where}: the program says {program!r}, the drivers {drivers!r}"


def _composite(value):
    """Whether a value is compared part by part: a list of anything but plain numbers."""
    return isinstance(value, list) and not all(type(v) is int for v in value)


def _label(index, entry):
    """A list entry's index, and the control's name where the entry is one."""
    return f"{index} {entry['name']}" if isinstance(entry, dict) and "name" in entry else index


def all_differences(program):
    found = list(differences("design", program_says(program), drivers_design()))
    found += differences("prompts", program_prompts(program_says(program, "--prompts")),
                         drivers_prompts())
    found += differences("demo step", program_says(program, "--demo-step"),
                         list(window.DEMO_STEP))
    for width, height, ppi in SCREENS:
        found += differences(f"fit {width}x{height} at {ppi} ppi",
                             named(program_says(program, "--fit", width, height, ppi)),
                             named(drivers_fit(width, height, ppi)))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        found = all_differences(sys.argv[1])
    except (OSError, RuntimeError, ValueError, subprocess.TimeoutExpired) as error:
        found = [f"no answer to hold window.py against: {error}"]
    for line in found:
        print(line)
    screens = ", ".join(f"{w}x{h}@{ppi}" for w, h, ppi in SCREENS)
    verdict = f"{len(found)} difference(s)" if found else "equal"
    print(f"the design, its fit to {screens}, the prompts and the demo's step: {verdict}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

"""What a row does at the window and what it expects to see, on every desktop: commands run
by their buttons, prompts answered, and the reports the pane then shows."""

from expected import DEMO, PROMPTS_OF
from window import demo_bound

# Every prompt of the program, reached button by button: the answers given, None cancels.
# The demo gets depth 0, the shortest run.
ALL_PROMPTS = [(button, ["0"] if button == "Demo" else [None] * len(prompts))
               for button, prompts in PROMPTS_OF.items()]


def run_command(zolt, caption, *answers):
    """Clicks a button and answers its prompts in turn; None cancels one."""
    zolt.click(caption)
    return [zolt.cancel() if answer is None else zolt.answer(answer) for answer in answers]


def run_demo(zolt, depth):
    """Runs the demo of `depth` by its button, its prompt the demo's."""
    dialog, = run_command(zolt, "Demo", str(depth))
    expect_prompt(dialog, *DEMO)


def each_prompt(zolt, prompts, check):
    """Opens every prompt of `prompts` in turn and calls check(dialog, number) on each, then
    answers it (None cancels it)."""
    number = 0
    for caption, answers in prompts:
        zolt.click(caption)
        for answer in answers:
            dialog = zolt.prompt()
            number += 1
            check(dialog, number)
            zolt.cancel() if answer is None else zolt.answer(answer)
        if caption == "Demo":
            zolt.wait_idle(demo_bound(0))


def expect_pane(zolt, expected):
    lines = zolt.read_pane()
    assert lines == expected, f"pane shows {lines!r}, expected {expected!r}"


def expect_prompt(dialog, caption, labels=None, default=None):
    """The prompt's title, and its question and suggested text where given; an
    expected.Prompt may stand for all three. The question is compared by its lines, however
    a driver splits it into labels. A driver that cannot read a prompt's question (Wine's,
    through the clipboard) leaves its labels None."""
    assert dialog.title == caption, f"prompt titled {dialog.title!r}, expected {caption!r}"
    if labels is not None and dialog.labels is not None:
        assert "\n".join(dialog.labels) == "\n".join(labels), \
            f"prompt says {dialog.labels!r}, expected {labels!r}"
    if default is not None:
        assert dialog.text == default, f"prompt holds {dialog.text!r}, expected {default!r}"


# --- the reports ---------------------------------------------------------------------------


def report(*lines):
    return [" ", *lines, " "]


def sum_report(n, total):
    return report(f"  Rekursive Summe der ersten {n} Zahlen", " ", f"  1 + 2 + ... + {n} = {total}")


def power_report(line):
    return report("  Rekursive Potenzbildung ", " ", line)


def conversion_report(base, z, digits):
    return report(f"  Systembasis = {base}", f"  Gegebene Dezimalzahl = {z}",
                  f"  Konvertierte Zahl = {digits}")


def value_report(base, digits, value):
    return report(f"  Systembasis = {base}", f"  Gegebene Zahl = {digits}",
                  f"  Dezimalzahl = {value}")


def hanoi_report(discs, moves):
    """The listing of `moves`, each (disc, from, to) with the pegs as L, M and R."""
    pegs = {"L": "Links ", "M": "Mitte ", "R": "Rechts"}
    move_lines = [f" [{i:3}]   {disc}.Scheibe:   {pegs[a]}  -->  {pegs[b]}"
                  for i, (disc, a, b) in enumerate(moves, 1)]
    return [" ", " Türme von Hanoi ", " ", f" Anzahl der Turmscheiben: {discs}", " ",
            *move_lines, " ", f" Anzahl der Umlegungen: {len(moves)}", " "]

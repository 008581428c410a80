"""What the program must show a user, written once for every driver and row: its prompts, its
messages and the failure page's texts. Written from what the program is to say, never read
from it, so that a wrong text fails a row; design_check.py holds the program's prompts
against these."""

from collections import namedtuple

# A prompt as a user sees it: its caption, the lines of its question, what it suggests.
Prompt = namedtuple("Prompt", "caption labels suggested")

DEMO = Prompt("Rekursions-Tiefe (0..20)",
              ["Demo für rekursiven Stackaufbau", "und rekursiven Stackabbau ........"], "10")
SUMME = Prompt("Rekursive Summen-Bildung", ["Zahlen von 1 bis 1000"], "10")
PRODUKT = Prompt("Rekursive Produkt-Bildung", ["Zahlen von 1 bis 10"], "10")
POTENZ_BASE = Prompt("Rekursive Potenzbildung", ["Reelle Grundzahl (1 ..10)"], "2")
POTENZ_EXPONENT = Prompt("Rekursive Potenzbildung", ["Ganze Hochzahl (1 .. 10)"], "3")
GGT_FIRST = Prompt("Rekursive GGT-Bildung", ["Erste ganze Zahl"], "12")
GGT_SECOND = Prompt("Rekursive GGT-Bildung", ["Zweite ganze Zahl"], "18")
PERMUTATIONEN = Prompt("Rekursive Permutationen", ["Elemente-Anzahl von 1 bis 8"], "4")
HANOI = Prompt("Rekursive Türme von Hanoi", ["Elemente-Anzahl von 1 bis 8"], "4")
KONVERT_BASE = Prompt("Rekursive Zahlen-Konvertierung", ["Systembasis (2 bis 35)"], "2")
KONVERT_NUMBER = Prompt("Rekursive Zahlen-Konvertierung", ["Ganze Dezimalzahl (0 bis ...)"],
                        "7")
REKONVERT_BASE = Prompt("Zahlen-Rekonvertierung", ["Systembasis (2 bis 35)"], "2")


def rekonvert_digits(base):
    """The second prompt of "Rekonvert", captioned with the base just chosen."""
    return Prompt(f"Systembasis = {base}", ["Zahl (0 bis ...)"], "0111")


# Each button's prompts in turn, as a click shows them when every one is cancelled (the
# demo's answered with depth 0).
PROMPTS_OF = {"Demo": [DEMO], "Summe": [SUMME], "Produkt": [PRODUKT],
              "Potenz ": [POTENZ_BASE, POTENZ_EXPONENT], "GGT": [GGT_FIRST, GGT_SECOND],
              "Permutationen": [PERMUTATIONEN], "Hanoi-Türme": [HANOI],
              "Konvert": [KONVERT_BASE, KONVERT_NUMBER],
              "Rekonvert": [REKONVERT_BASE, rekonvert_digits(2)]}

# The guard's message box, line by line: one blank before the words and one after.
GUARD_TEXT = [" Fehler-Abbruch "]

# What the page shows in its window's place when it cannot run, by the kind of fault, and
# what begins the line for the server's administrator.
FAILURE_TEXTS = {
    "load": "ZOLT konnte nicht vollständig geladen werden.",
    "damaged": "Eine Datei von ZOLT ist auf dem Server beschädigt oder unvollständig.",
    "offline": "Die Verbindung zum Server ist abgebrochen, während ZOLT geladen wurde.",
    "browser": "Dieser Browser kann ZOLT nicht ausführen. Bitte nimm einen aktuellen Browser.",
    "program": "In ZOLT ist ein Fehler aufgetreten, und ZOLT wurde angehalten.",
}
ADMINISTRATOR = "Für die Verwaltung: "

# The pane's accessible name, by which a screen reader says it.
PANE_LABEL = "Ausgabe"

# What a screen reader hears of a report: its heading and its lines without the blank ones,
# a listing of more than 8 lines as its count.


def sum_said(n):
    return f"Rekursive Summe der ersten {n} Zahlen. 1 + 2 + ... + {n} = {n * (n + 1) // 2}"


PERMUTATIONEN_3_SAID = "Permutationen von 3 Elementen = 6. abc. bac. cba. bca. acb. cab"
PERMUTATIONEN_5_SAID = "Permutationen von 5 Elementen = 120. 120 Zeilen"


def demo_steps(depth):
    """What the demo announces at each number it draws, in the order drawn."""
    return [f"Aufruf Ebene {k}" for k in range(depth, -1, -1)] + \
        [f"Rückkehr Ebene {k}" for k in range(depth + 1)]


# What the page says once "Ende" has ended ZOLT, and its button that starts ZOLT again; the
# failure page's button that loads the page again.
ENDED = "ZOLT ist beendet."
RESTART = "ZOLT neu starten"
RELOAD = "Seite neu laden"

"""The sanitizers' side of a run: their options for the program, their reports in its log.

Usage: /usr/bin/python3 sanitizer_log.py LOG -- prints the log's first report and fails if
there is one.

The options come from tests/sanitizers/options.env, the file the test stages read too, so a
table or monkey started by hand runs the sanitizer build exactly as CI does.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OPTIONS_FILE = os.path.join(ROOT, "tests", "sanitizers", "options.env")

# The first line of every report: ASan and LSan write "==PID==ERROR: ...Sanitizer", UBSan
# "file:line:col: runtime error: ...".
_REPORT = re.compile(r"^==\d+==ERROR: \w+Sanitizer|^.*: runtime error: |^SUMMARY: \w+Sanitizer",
                     re.MULTILINE)


def environment():
    """The sanitizer options, unless the caller's environment already sets them."""
    options = {}
    with open(OPTIONS_FILE, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line and not line.startswith("#"):
                name, value = line.split("=", 1)
                options[name] = value.replace("${ZOLT_ROOT}", ROOT)
    return {name: os.environ.get(name, value) for name, value in options.items()}


def first_report(log_path, offset=0):
    """The first sanitizer report in the log from `offset` on, with what follows it; or None."""
    try:
        with open(log_path, "rb") as log:
            log.seek(offset)
            text = log.read().decode("utf-8", "replace")
    except FileNotFoundError:
        return None
    found = _REPORT.search(text)
    if found is None:
        return None
    start = text.rfind("\n", 0, found.start()) + 1
    return text[start:start + 4000]


if __name__ == "__main__":
    found = first_report(sys.argv[1])
    if found is not None:
        print(f"a sanitizer report in {sys.argv[1]}:\n{found}", file=sys.stderr)
    sys.exit(0 if found is None else 1)

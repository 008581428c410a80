"""Rows for a page that cannot run: each way the server, the connection, the browser or the
running program can fail it shows the failure page in the window's place, with the student's
text, the button that loads the page again and the line for the server's administrator, and
the error in the console as well; the button, once the fault is gone, loads a page that runs.
Every load goes to an origin of its own, so no service worker of an earlier row answers it."""

import os
import re

from expected import ADMINISTRATOR, FAILURE_TEXTS
from steps import expect_pane, run_command, sum_report
from table import Row
from waiting import wait_until
from web_server import CUT, DROP, PageServer

MODULE = r"/zolt\.[0-9a-f]+\.wasm$"
SCRIPT = r"/page\.[0-9a-f]+\.js$"
WITHOUT = {"WebAssembly": "delete window.WebAssembly;",
           "<dialog>": "delete window.HTMLDialogElement;"}


def shown_failure(zolt):
    """What the failure page says and which element has the focus, once it is shown."""
    wait_until("the failure page", lambda: zolt.state() == "failed", 30)
    return zolt.js("""
        const text = (id) => document.getElementById(id).textContent;
        const shown = (id) => !document.getElementById(id).hidden;
        return {text: text('failed-text'), detail: text('failed-detail'),
                focused: document.activeElement.id, window: shown('window'),
                dialogs: document.querySelectorAll('dialog[open]').length}""")


def expect_failure(zolt, out, name, kind, detail):
    shown = shown_failure(zolt)
    zolt.screenshot(os.path.join(out, f"failure-{name}.png"))
    expected = FAILURE_TEXTS[kind]
    assert shown["text"] == expected, f"says {shown['text']!r}, not {expected!r}"
    assert shown["detail"].startswith(ADMINISTRATOR) and re.search(detail, shown["detail"]), \
        f"tells the administrator {shown['detail']!r}, not {detail!r}"
    assert shown["focused"] == "failed-reload", f"the focus is on {shown['focused']!r}"
    assert not shown["window"] and not shown["dialogs"], "the window or a dialog still shows"
    said = (zolt.sanitizer_report() or "").splitlines()
    if zolt.has("console"):
        assert any(shown["detail"][len(ADMINISTRATOR):] in line for line in said), \
            f"the console has not the error: {said}"


def reload_runs(zolt):
    """The failure page's button loads the page again, and it runs."""
    zolt.click_id("failed-reload")
    zolt.wait_started()
    zolt.sanitizer_report()  # what the failed load left in the browser's log


def served_failure(name, fault_path, fault, kind, detail):
    """The Row fails_`name`: the server fails one file so, the page says it; healed, the
    button helps."""
    def row(zolt, out):
        server = PageServer(zolt.desktop.server.folder).start()
        try:
            server.fail(fault_path, fault)
            zolt.browser.go(server.url)
            expect_failure(zolt, out, name, kind, detail)
            server.heal()
            reload_runs(zolt)
        finally:
            zolt.kill()
            server.stop()
        zolt.start()
    return Row(f"fails_{name}", row)


def without_feature(feature):
    """The Row without_FEATURE: a browser without `feature` gets the failure page, naming it;
    `feature` is taken away by a script that runs before the page's own."""
    lacking = re.sub(r"\W", "", feature).lower()

    def row(zolt, out):
        zolt.needs("early_scripts")
        server = PageServer(zolt.desktop.server.folder).start()
        added = zolt.browser.add_early_script(WITHOUT[feature])
        try:
            zolt.browser.go(server.url)
            expect_failure(zolt, out, f"without-{lacking}", "browser",
                           re.escape(f"es fehlt {feature}"))
        finally:
            zolt.browser.remove_early_script(added)
        try:
            reload_runs(zolt)
        finally:
            zolt.kill()
            server.stop()
        zolt.start()
    return Row(f"without_{lacking}", row)


# The pane's text can no longer be set, as a broken browser or an extension could leave it.
BREAK_PANE = """
Object.defineProperty(document.getElementById('RichEdit1'), 'value', {
  configurable: true, get: () => '', set: () => { throw new RangeError('zolt-test-fault'); }});"""


def fault_in_program(zolt, out):
    """An error inside the running program, once the window runs, stops it with its word."""
    zolt.start()
    zolt.js(BREAK_PANE)
    zolt.click("Summe")
    expect_failure(zolt, out, "program", "program", "RangeError: zolt-test-fault")
    reload_runs(zolt)


def runs_without_wasm_type(zolt, out):
    """A server that names no type for .wasm, as many do, still serves a page that runs: the
    page reads its module as plain bytes."""
    server = PageServer(zolt.desktop.server.folder,
                        types={".wasm": "application/octet-stream"}).start()
    try:
        zolt.start(url=server.url)
        run_command(zolt, "Summe", "5")
        expect_pane(zolt, sum_report(5, 15))
    finally:
        zolt.kill()
        server.stop()
    zolt.start()


FAILURE_ROWS = [
    runs_without_wasm_type,
    served_failure("module_missing", MODULE, 404, "load", r"zolt\.[0-9a-f]+\.wasm: HTTP 404"),
    served_failure("module_refused", MODULE, 403, "load", r"zolt\.[0-9a-f]+\.wasm: HTTP 403"),
    served_failure("module_cut_short", MODULE, CUT, "damaged", r"wasm: \d+ Bytes, "),
    served_failure("connection_lost", MODULE, DROP, "offline", r"wasm: keine Verbindung"),
    served_failure("script_missing", SCRIPT, 404, "load", r"page\.[0-9a-f]+\.js: "),
    without_feature("WebAssembly"),
    without_feature("<dialog>"),
    fault_in_program,
]

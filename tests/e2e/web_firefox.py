"""Firefox ESR, headless, driven through its own WebDriver BiDi endpoint: a fresh profile with
German settings, real pointer and key events, scripts in the page's own realm. It implements
web_protocol's browser."""

import base64
import json
import os
import re
import subprocess

from bidi import BidiError, Connection, local_value, python_value
from waiting import StepTimeout, wait_until
from web_protocol import PROBLEMS, BrowserError, ClickBlocked, chord

FIREFOX = "/usr/bin/firefox-esr"
LANGUAGE = "de-DE"
START_SECONDS = 60  # a first start makes the profile; a loaded machine takes its time
LISTENING = re.compile(r"WebDriver BiDi listening on (ws://\S+)")

# A fresh profile that opens the page and nothing else: no first-run pages, no questions,
# nothing the browser would fetch on its own.
PREFERENCES = {
    "intl.accept_languages": LANGUAGE,
    "browser.shell.checkDefaultBrowser": False, "browser.startup.page": 0,
    "browser.startup.homepage_override.mstone": "ignore", "browser.aboutwelcome.enabled": False,
    "startup.homepage_welcome_url": "", "startup.homepage_welcome_url.additional": "",
    "datareporting.policy.dataSubmissionEnabled": False, "datareporting.policy.firstRunURL": "",
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False, "browser.translations.enable": False,
    "app.update.disabledForTesting": True, "app.normandy.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False, "extensions.update.enabled": False,
    "browser.tabs.warnOnClose": False, "dom.disable_open_during_load": False,
    "browser.sessionstore.resume_from_crash": False, "network.dns.disableIPv6": True,
}


def write_preferences(profile, preferences):
    """The profile's user.js: PREFERENCES, with `preferences` over them."""
    os.makedirs(profile, exist_ok=True)
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in {**PREFERENCES, **preferences}.items():
            written = str(value).lower() if isinstance(value, bool) else json.dumps(value)
            prefs.write(f"user_pref({json.dumps(name)}, {written});\n")


class Firefox:
    name = "firefox"
    # Firefox hears the page's console, runs scripts before the page's own, resolves names by
    # a preference and starts again on the profile it had; its BiDi emulates no mobile
    # viewport and no touch, and has no command for the HTTP cache.
    capabilities = frozenset({"console", "early_scripts", "names", "kept_profile"})
    policy_logged_as = "Content-Security-Policy"

    def __init__(self, workdir, resolve=None, authorities=()):
        """`resolve`: {name: address}, names Firefox resolves to 127.0.0.1 (the only address
        rows resolve to); `authorities`: CA certificates (PEM files) its profile trusts for
        servers."""
        self.workdir = workdir
        self.resolve = resolve or {}
        self.authorities = list(authorities)
        # A folder for the browser's profile in place of the workdir's own, kept from one
        # start to the next as the workdir's is.
        self.profile = None
        self.process = None
        self.bidi = None
        self.context = None
        self.errors = []
        self.prompts = {}  # context: the message of its open alert

    # --- the session ---------------------------------------------------------------------

    def start(self):
        profile = self._profile()
        log_path = os.path.join(self.workdir, "firefox.log")
        with open(log_path, "wb") as log:
            self.process = subprocess.Popen(
                [FIREFOX, "--headless", "--no-remote", "--profile", profile,
                 "--remote-debugging-port", "0", "about:blank"],
                stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                env=dict(os.environ, LANG="de_DE.UTF-8", MOZ_CRASHREPORTER_DISABLE="1"))
        url = wait_until("Firefox's BiDi endpoint", lambda: self._endpoint(log_path),
                         START_SECONDS, interval=0.1)
        self.bidi = Connection(url + "/session")
        self.bidi.on("log.entryAdded", self._logged)
        self.bidi.on("browsingContext.userPromptOpened", self._prompt_opened)
        self.bidi.on("browsingContext.userPromptClosed",
                     lambda event: self.prompts.pop(event["context"], None))
        self.bidi.command("session.new", {"capabilities": {"alwaysMatch": {
            "unhandledPromptBehavior": {"default": "ignore"}}}})
        self.bidi.command("session.subscribe", {"events": [
            "log.entryAdded", "browsingContext.userPromptOpened",
            "browsingContext.userPromptClosed"]})
        self.bidi.command("script.addPreloadScript", {"functionDeclaration":
                                                      f"() => {{{PROBLEMS}}}"})
        tree = self.bidi.command("browsingContext.getTree", {"maxDepth": 0})
        self.context = tree["contexts"][0]["context"]
        return self

    def _profile(self):
        profile = self.profile or os.path.join(self.workdir, "profile")
        write_preferences(profile, {"network.dns.localDomains": ",".join(self.resolve)}
                          if self.resolve else {})
        if self.authorities:
            database = f"sql:{profile}"
            if not os.path.exists(os.path.join(profile, "cert9.db")):
                subprocess.run(["certutil", "-N", "-d", database, "--empty-password"],
                               check=True, capture_output=True, timeout=30)
            for number, authority in enumerate(self.authorities):
                subprocess.run(["certutil", "-A", "-d", database, "-n", f"ZOLT CA {number}",
                                "-t", "C,,", "-i", authority],
                               check=True, capture_output=True, timeout=30)
        return profile

    @staticmethod
    def _endpoint(log_path):
        with open(log_path, encoding="utf-8", errors="replace") as log:
            found = LISTENING.search(log.read())
        return found and found[1]

    def _logged(self, entry):
        if entry.get("level") == "error":
            self.errors.append(f"{entry.get('type')}: {entry.get('text')}")

    def _prompt_opened(self, event):
        self.prompts[event["context"]] = event.get("message", "")

    def stop(self):
        if self.bidi is not None:
            try:
                self.bidi.command("browser.close", seconds=10)
            except (BidiError, StepTimeout, OSError):
                pass
            self.bidi.close()
            self.bidi = None
        if self.process is not None:
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process = None

    def _sync(self):
        """Has every event the browser sent before now been heard."""
        self.bidi.command("session.status")

    # --- the view and loads --------------------------------------------------------------

    def set_view(self, width, height, tablet=False):
        assert not tablet, "Firefox emulates no tablet"
        self.bidi.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height}})
        wait_until(f"a view of {width}x{height}", lambda: self.js(
            "return [innerWidth, innerHeight]") == [width, height], 10, interval=0.05)

    def go(self, url):
        self._command_page("browsingContext.navigate",
                           {"context": self.context, "url": url, "wait": "complete"})

    def refresh(self):
        self._command_page("browsingContext.reload", {"context": self.context,
                                                      "wait": "complete"})

    def _command_page(self, method, params, seconds=60):
        try:
            return self.bidi.command(method, params, seconds)
        except BidiError as error:
            raise BrowserError(str(error)) from None

    # --- scripts -------------------------------------------------------------------------

    def js(self, body, *args):
        return self._call(f"function() {{{body}\n}}", args)

    def js_async(self, body, *args, seconds=30):
        return self._call("function(...args) { return new Promise((done) => {"
                          f"(function() {{{body}\n}}).apply(this, [...args, done]); }}); }}",
                          args, seconds)

    def _call(self, function, args, seconds=30):
        if self.context in self.prompts:
            raise BrowserError(f"an alert is open: {self.prompts[self.context]!r}")
        result = self._command_page("script.callFunction", {
            "functionDeclaration": function, "awaitPromise": True,
            "target": {"context": self.context},
            "arguments": [local_value(arg) for arg in args]}, seconds)
        if result["type"] == "exception":
            raise BrowserError(result["exceptionDetails"].get("text", "the script threw"))
        return python_value(result["result"])

    # --- input ---------------------------------------------------------------------------

    def click(self, element):
        """A click at the element's centre, as WebDriver's own click aims it, refused where
        another element would take it."""
        hit, x, y = self.js("""const e = arguments[0];
            e.scrollIntoView({block: 'nearest', inline: 'nearest'});
            const r = e.getClientRects()[0];
            if (!r) return [false, 0, 0];
            const x = Math.floor(r.left + r.width / 2), y = Math.floor(r.top + r.height / 2);
            const top = document.elementFromPoint(x, y);
            return [!!top && (top === e || e.contains(top)), x, y];""", element)
        if not hit:
            raise ClickBlocked("another element would take the click")
        self._actions([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                        "actions": [{"type": "pointerMove", "x": x, "y": y},
                                    {"type": "pointerDown", "button": 0},
                                    {"type": "pointerUp", "button": 0}]}])

    def press(self, *names):
        actions = []
        for name in names:
            keys = chord(name)
            actions += [{"type": "keyDown", "value": key} for key in keys]
            actions += [{"type": "keyUp", "value": key} for key in reversed(keys)]
        self._keys(actions)

    def type(self, text):
        self._keys([{"type": kind, "value": character} for character in text
                    for kind in ("keyDown", "keyUp")])

    def _keys(self, actions):
        self._actions([{"type": "key", "id": "keyboard", "actions": actions}])

    def _actions(self, sources):
        self._command_page("input.performActions", {"context": self.context,
                                                     "actions": sources})

    def tap(self, x, y):
        raise BrowserError("Firefox's BiDi emulates no touch")

    # --- the rest ------------------------------------------------------------------------

    def screenshot(self, path):
        shot = self._command_page("browsingContext.captureScreenshot",
                                  {"context": self.context})
        with open(path, "wb") as png:
            png.write(base64.b64decode(shot["data"]))
        return path

    def alert_text(self):
        self._sync()
        return self.prompts.get(self.context)

    def dismiss_alert(self):
        if self.alert_text() is not None:
            self._command_page("browsingContext.handleUserPrompt",
                               {"context": self.context, "accept": False})
            self.prompts.pop(self.context, None)

    def tab(self):
        return self.context

    def new_tab(self):
        self.context = self.bidi.command("browsingContext.create", {"type": "tab"})["context"]
        return self.context

    def to_tab(self, tab):
        self.bidi.command("browsingContext.activate", {"context": tab})
        self.context = tab

    def close_tab(self):
        self.bidi.command("browsingContext.close", {"context": self.context})

    def log_errors(self):
        self._sync()
        found, self.errors = self.errors, []
        return found

    def add_early_script(self, source):
        return self.bidi.command("script.addPreloadScript",
                                 {"functionDeclaration": f"() => {{{source}\n}}"})["script"]

    def remove_early_script(self, added):
        self.bidi.command("script.removePreloadScript", {"script": added})


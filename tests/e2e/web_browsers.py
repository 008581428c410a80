"""The browsers the page is driven in through WebDriver: headless Chromium, and WebKitGTK's
MiniBrowser on a private X server. Both with German settings, as the desktop rows have them.
"""

import os

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService

from harness import Desktop
from waiting import StepTimeout, wait_until

CHROMIUM = "/usr/lib/chromium/chromium"  # the program itself, not Debian's launcher script
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKITDRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
LANGUAGE = "de-DE"
# Room for the largest view a row asks for, with MiniBrowser's own bar above it.
WEBKIT_SCREEN = (2000, 1400)

# What the page reports as going wrong, kept from before its first script runs where the
# browser allows that, and from the moment it is installed otherwise.
PROBLEMS = """
if (!window.zoltProblems) {
  window.zoltProblems = [];
  const note = (kind, text) => window.zoltProblems.push(kind + ": " + text);
  addEventListener("error", (e) => note("error", e.message ||
      (e.target && e.target.outerHTML) || "an error event"), true);
  addEventListener("unhandledrejection", (e) => note("rejection", String(e.reason)));
  document.addEventListener("securitypolicyviolation",
      (e) => note("policy", e.violatedDirective + " blocked " + e.blockedURI), true);
  const error = console.error.bind(console);
  console.error = (...args) => { note("console", args.join(" ")); error(...args); };
}
"""


class Chromium:
    """Headless Chromium through chromedriver; the view is set exactly by its DevTools."""

    name = "chromium"
    early_probes = True

    def __init__(self, workdir, home=None, resolve=None):
        """`home`: the HOME of chromedriver and Chromium, whose NSS database
        ($HOME/.pki/nssdb) says which certificate authorities Chromium trusts beside the
        system's. `resolve`: {name: address}, names Chromium resolves by itself."""
        self.workdir = workdir
        self.home = home
        self.resolve = resolve or {}
        self.driver = None
        # A folder for the browser's profile, kept from one start to the next; None: a
        # profile of chromedriver's own for each start.
        self.profile = None

    def start(self):
        options = webdriver.ChromeOptions()
        if self.profile:
            options.add_argument(f"--user-data-dir={self.profile}")
        if self.resolve:
            options.add_argument("--host-resolver-rules=" + ", ".join(
                f"MAP {name} {address}" for name, address in self.resolve.items()))
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", f"--lang={LANGUAGE}",
                         "--no-first-run", "--window-size=1280,1024"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": LANGUAGE})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=ChromeService(
            CHROMEDRIVER, log_path=os.path.join(self.workdir, "chromedriver.log"),
            env=dict(os.environ, HOME=self.home) if self.home else None),
            options=options)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": PROBLEMS})
        return self.driver

    def set_view(self, width, height, tablet=False):
        """A desktop's view, or a tablet's as the browser's developer tools emulate one: a
        mobile viewport at two device pixels to the CSS pixel, taking touches."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2 if tablet else 1,
            "mobile": tablet})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": tablet, "maxTouchPoints": 5 if tablet else 1})

    def log_errors(self):
        """What the browser logged as severe since the last call: failed loads, policy
        violations and uncaught errors, also those before the page's first script."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def stop(self):
        if self.driver is not None:
            self.driver.quit()
            self.driver = None


class WebKit:
    """MiniBrowser through WebKitWebDriver on Xvfb; the view is set by sizing its window."""

    name = "webkit"
    early_probes = False

    def __init__(self, workdir, certificates=()):
        """`certificates`: (host, certificate file) pairs, each a server's certificate that
        WebKit accepts from that host (WebKitWebDriver's own capability; WebKit has no way
        to be given a certificate authority or a name's address)."""
        self.workdir = workdir
        self.certificates = list(certificates)
        self.driver = None
        self.bar = None
        self.desktop = Desktop(os.path.join(workdir, "desktop"), screen=WEBKIT_SCREEN,
                               window_manager=False)

    def start(self):
        self.desktop.start()  # puts its DISPLAY into this process's environment
        # WebKit takes the page's languages from the locale of the browser's process.
        os.environ.update(LANG="de_DE.UTF-8", LANGUAGE="de_DE", LC_ALL="")
        options = _WebKitOptions(self.certificates)
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.driver = webdriver.WebKitGTK(
            executable_path=WEBKITDRIVER, options=options,
            service_log_path=os.path.join(self.workdir, "webkitdriver.log"))
        return self.driver

    def set_view(self, width, height):
        if self.bar is None:
            self.bar = self._bar()
        self.driver.set_window_rect(width=width + self.bar[0], height=height + self.bar[1])
        seen = []

        def view():
            seen.append(tuple(self.driver.execute_script("return [innerWidth, innerHeight]")))
            return seen[-1] == (width, height)
        try:
            wait_until(f"a view of {width}x{height}", view, 30, interval=0.1)
        except StepTimeout as timeout:
            raise StepTimeout(f"{timeout}; the view is {seen[-1:]}") from None

    def _bar(self):
        """What MiniBrowser's own bar takes of its window, the same at every size. A loaded
        machine shows the page a new window size late, so it is read once the page's own
        figure for its window agrees with WebDriver's, two frames after that."""
        rect = self.driver.get_window_rect()
        window = (rect["width"], rect["height"])
        self.driver.set_script_timeout(30)

        def settled():
            outer_w, outer_h, inner_w, inner_h = self.driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                requestAnimationFrame(() => requestAnimationFrame(() =>
                    done([outerWidth, outerHeight, innerWidth, innerHeight])));""")
            return (outer_w, outer_h) == window and (outer_w - inner_w, outer_h - inner_h)
        return wait_until("the page's figure of its window", settled, 30, interval=0.1)

    def log_errors(self):
        return []  # WebKitWebDriver keeps no browser log; the page's own probes report

    def stop(self):
        try:
            if self.driver is not None:
                self.driver.quit()
                self.driver = None
        finally:
            self.desktop.stop()


class _WebKitOptions(webdriver.WebKitGTKOptions):
    """Selenium's options for WebKitGTK, with the certificates WebKitWebDriver takes in its
    browser options, which Selenium's own options cannot name."""

    def __init__(self, certificates):
        super().__init__()
        self.certificates = certificates

    def to_capabilities(self):
        caps = super().to_capabilities()
        if self.certificates:
            caps[self.KEY]["certificates"] = [{"host": host, "certificateFile": path}
                                              for host, path in self.certificates]
        return caps


BROWSERS = {browser.name: browser for browser in (Chromium, WebKit)}

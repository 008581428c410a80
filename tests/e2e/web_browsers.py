"""The browsers the page is driven in: headless Chromium and WebKitGTK's MiniBrowser on a
private X server through WebDriver, and Firefox ESR through WebDriver BiDi (web_firefox.py).
All with German settings, as the desktop rows have them; each is web_protocol's browser.
"""

import base64
import os

from selenium import webdriver
from selenium.common.exceptions import (ElementClickInterceptedException,
                                        NoAlertPresentException, WebDriverException)
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains

from harness import Desktop
from waiting import StepTimeout, wait_until
from web_firefox import Firefox
from web_protocol import PROBLEMS, BrowserError, ClickBlocked, chord

CHROMIUM = "/usr/lib/chromium/chromium"  # the program itself, not Debian's launcher script
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKITDRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
LANGUAGE = "de-DE"
# Room for the largest view a row asks for, with MiniBrowser's own bar above it.
WEBKIT_SCREEN = (2000, 1400)

class _WebDriver:
    """What Selenium's WebDriver does alike in Chromium and WebKit."""

    capabilities = frozenset()
    policy_logged_as = None
    driver = None

    def go(self, url):
        self._guarded(self.driver.get, url)

    def refresh(self):
        self._guarded(self.driver.refresh)

    def js(self, body, *args):
        return self._guarded(self.driver.execute_script, body, *args)

    def js_async(self, body, *args, seconds=30):
        self.driver.set_script_timeout(seconds)
        return self._guarded(self.driver.execute_async_script, body, *args)

    @staticmethod
    def _guarded(call, *args):
        try:
            return call(*args)
        except ElementClickInterceptedException as error:
            raise ClickBlocked(error.msg) from None
        except WebDriverException as error:
            raise BrowserError(error.msg) from None

    def click(self, element):
        self._guarded(element.click)

    def press(self, *names):
        chain = ActionChains(self.driver)
        for name in names:
            keys = chord(name)
            for key in keys:
                chain.key_down(key)
            for key in reversed(keys):
                chain.key_up(key)
        chain.perform()

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def screenshot(self, path):
        with open(path, "wb") as png:
            png.write(base64.b64decode(self.driver.get_screenshot_as_base64()))
        return path

    def alert_text(self):
        try:
            return self.driver.switch_to.alert.text
        except NoAlertPresentException:
            return None

    def dismiss_alert(self):
        try:
            self.driver.switch_to.alert.dismiss()
        except NoAlertPresentException:
            pass

    def tab(self):
        return self.driver.current_window_handle

    def new_tab(self):
        self.driver.switch_to.new_window("tab")
        return self.tab()

    def to_tab(self, tab):
        self.driver.switch_to.window(tab)

    def close_tab(self):
        self.driver.close()


class Chromium(_WebDriver):
    """Headless Chromium through chromedriver; the view is set exactly by its DevTools."""

    name = "chromium"
    capabilities = frozenset({"console", "early_scripts", "tablet", "phone", "http_cache",
                              "names", "kept_profile"})
    policy_logged_as = "Content Security Policy"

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
        self.add_early_script(PROBLEMS)
        return self

    def set_view(self, width, height, tablet=False):
        """A desktop's view, or a tablet's as the browser's developer tools emulate one: a
        mobile viewport at two device pixels to the CSS pixel, taking touches."""
        self._emulate(width, height, 2 if tablet else 1, tablet)

    def set_phone_view(self, width, height, scale=3):
        """A phone's view as the developer tools emulate one; a new size is a turn."""
        self._emulate(width, height, scale, True)

    def _emulate(self, width, height, scale, mobile):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": mobile, "maxTouchPoints": 5 if mobile else 1})

    def log_errors(self):
        """What the browser logged as severe since the last call: failed loads, policy
        violations and uncaught errors, also those before the page's first script."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def add_early_script(self, source):
        return self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": source})

    def remove_early_script(self, added):
        self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", added)

    def tap(self, x, y):
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})

    def empty_http_cache(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.clearBrowserCache", {})

    def bypass_worker(self, on):
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": on})

    def stop(self):
        if self.driver is not None:
            self.driver.quit()
            self.driver = None


class WebKit(_WebDriver):
    """MiniBrowser through WebKitWebDriver on Xvfb; the view is set by sizing its window."""

    name = "webkit"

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
        # Over one connection: WebKitWebDriver keeps its end of a connection open after the
        # client has closed it. With a connection for each command, Selenium's default here,
        # it gathers a socket per command until it can open no more files and stops answering.
        self.driver = webdriver.WebKitGTK(
            executable_path=WEBKITDRIVER, options=options, keep_alive=True,
            service_log_path=os.path.join(self.workdir, "webkitdriver.log"))
        return self

    def set_view(self, width, height, tablet=False):
        assert not tablet, "WebKit emulates no tablet"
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


BROWSERS = {browser.name: browser for browser in (Chromium, WebKit, Firefox)}

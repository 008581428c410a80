"""What every browser the page is driven in gives its harness and its rows, whatever speaks to
it (WebDriver through Selenium for Chromium and WebKit, WebDriver BiDi for Firefox):

  start() / stop()               the browser, with German settings
  set_view(width, height, tablet=False)
  go(url) / refresh()            a load, waited for as a user waits for it
  js(body, *args)                a function body run in the page (`arguments`, `return`)
  js_async(body, *args, seconds) the same, done when it calls arguments[arguments.length - 1]
  click(element)                 a real pointer click on an element js() returned; ClickBlocked
                                 when something else lies over it
  press(*keys) / type(text)      real key events: keys by KEYS' names, "ctrl+a" as a chord
  screenshot(path)
  alert_text() / dismiss_alert() the page's alert(), None when there is none
  tab() / new_tab() / to_tab(tab) / close_tab()
  log_errors()                   what the browser itself logged as errors since the last call
  add_early_script(source) / remove_early_script(added)
  tap(x, y)                      a touch
  empty_http_cache() / bypass_worker(on)

and `name` and `capabilities`, the names of protocol.CAPABILITIES it has. A method a
browser lacks the capability for is not called: the row that needs it is skipped."""


class BrowserError(Exception):
    """The browser could not do what it was asked: a script threw, an alert is in the way, the
    page is gone."""


class ClickBlocked(BrowserError):
    """A click would have hit another element than the one aimed at: a modal dialog's backdrop,
    say."""


# WebDriver's key values, shared by both protocols.
KEYS = {"Return": "\ue007", "Escape": "\ue00c", "Tab": "\ue004", "space": " ",
        "BackSpace": "\ue003", "F5": "\ue035", "ctrl": "\ue009", "shift": "\ue008"}


def chord(name):
    """The key values pressed together for `name`: "ctrl+a" is ctrl held while a is pressed."""
    return [KEYS.get(part, part) for part in name.split("+")] if len(name) > 1 else [name]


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

"""Rows only a web page has: the fit to the browser's view, the page offline and after a new
build, the page as one file, answers made of markup, the page's policy against scripts put
into it, and axe-core's accessibility rules."""

import os
import pathlib
import secrets
import shutil
import subprocess
import tempfile

from steps import expect_pane, power_report, run_command, sum_report, value_report
from table import row_with
from waiting import StepTimeout, wait_until
from window import CONTROLS, SCREEN, fit, fitted

# The desktop screens the fit was drawn for, and an iPad held both ways.
VIEWS = {"1024x768": (1024, 768), "1280x1024": (1280, 1024), "1920x1080": (1920, 1080),
         "1366x768": (1366, 768), "800x600": (800, 600), "ipad-landscape": (1180, 820),
         "ipad-portrait": (820, 1180)}
SHOTS = {"1280x1024": "web-window.png", "ipad-portrait": "web-ipad-portrait.png"}
MARKUP = "<img src=x onerror=alert(1)>"
# Where the page's build writes its service worker from.
PAGE_SOURCE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "page")


# --- the fit -------------------------------------------------------------------------------


def expect_fitted(zolt, name, view):
    zolt.desktop.set_view(*view)
    zolt.start()
    inner = tuple(zolt.js("return [innerWidth, innerHeight]"))
    assert inner == view, f"a view of {inner}, asked for {view}"
    run_command(zolt, "Summe", "1")  # the pane has a rectangle only while it is shown
    zolt.wait_for_report()
    expected = fit(view)
    wrong = [(c.name, zolt.rect(c.name), want) for c, want in zip(CONTROLS, expected.controls)
             if tuple(round(v, 3) for v in zolt.rect(c.name)) != want]
    assert not wrong, f"at {name}: (control, is, should be) {wrong}"
    font = zolt.js("return getComputedStyle(document.getElementById('Button1')).fontSize")
    assert font == f"{expected.font_pixels}px", f"at {name}: a font of {font}"
    surface = zolt.rect("surface")[2:]
    assert surface == tuple(zolt.client[2:]), f"at {name}: the surface is {surface}"
    if name in SHOTS:
        zolt.screenshot(os.path.join(zolt.out, SHOTS[name]))


@row_with(seconds=150)
def fits_every_view(zolt, out):
    """In each view every control is the design scaled as FitToScreen scales it, the font
    too; the fit is made once, so a later resize moves nothing."""
    zolt.out = out
    try:
        for name, view in VIEWS.items():
            expect_fitted(zolt, name, view)
        zolt.desktop.set_view(*SCREEN)
        zolt.start()
        zolt.desktop.set_view(1024, 768)
        button = tuple(round(v, 3) for v in zolt.rect("Button1"))
        assert button == fitted("Clear"), f"Clear moved to {button} when the view shrank"
    finally:
        zolt.desktop.set_view(*SCREEN)
    zolt.start()


# --- offline, and a new build --------------------------------------------------------------


# A worker's install fetches and checks every file of its build. A machine busy with a large
# build beside the browsers kept WebKit from a new worker for over 30 s: room for that.
INSTALL_SECONDS = 90


# The caches, once the page's registration has an active worker that has activated:
# `ready` resolves as soon as one is activating, and until it has activated the browser holds
# every request of the page for it. What the worker is doing instead, when the bound is over.
ACTIVATED_CACHES = """
const [seconds, done] = [arguments[0], arguments[arguments.length - 1]];
navigator.serviceWorker.ready.then(async (registration) => {
    const worker = registration.active;
    const activated = new Promise((resolve) => {
        const settled = () => worker.state !== 'activating' && resolve(true);
        worker.addEventListener('statechange', settled);
        settled();
    });
    const over = new Promise((resolve) => setTimeout(resolve, seconds * 1000, false));
    done(await Promise.race([activated, over]) ? await caches.keys()
         : `the worker still ${worker.state} after ${seconds} s`);
}).catch((e) => done('no service worker: ' + e));"""


def wait_worker(zolt, seconds=30):
    """Waits until the page's service worker has activated; returns the caches it left."""
    return zolt.js_async(ACTIVATED_CACHES, seconds, seconds=seconds + 5)


# A script's `workersOf(registration)`: the states of the registration's workers, as a
# failing row's message tells them.
WORKERS_OF = """
const named = (w) => w ? w.state : 'none';
const workersOf = (r) => r ? `installing ${named(r.installing)}, waiting ${named(r.waiting)}, ` +
    `active ${named(r.active)}` : 'no registration';
"""


def worker_state(zolt):
    """What the browser holds of the page's registration, and which cache the server's worker
    now names: for the message of a row that waited in vain."""
    return zolt.js_async(WORKERS_OF + """
        const done = arguments[arguments.length - 1];
        const asked = (r) => r.update().then(() => `found ${named(r.installing)}`,
                                              (e) => `failed: ${e}`);
        // A worker that never finishes activating holds the fetch: 5 s are room for its answer.
        const script = Promise.race([fetch('sw.js', {cache: 'no-store'}).then((r) => r.text()),
            new Promise((resolve) => setTimeout(resolve, 5000, 'no answer within 5 s'))]);
        Promise.all([navigator.serviceWorker.getRegistration(), script])
            .then(async ([r, script]) => done(r ? `${workersOf(r)}, the page ` +
                `${navigator.serviceWorker.controller ? '' : 'not '}controlled; the ` +
                `server's worker: ${script.match(/zolt-[0-9a-f]+|no answer.*/)}; asked for ` +
                `an update now, the browser ${await asked(r)}` : 'no registration'),
                  (e) => done(String(e)));""")


def looked_for_build(zolt, seconds=30):
    """Waits until this load of the page has finished looking for a new build, found one or
    not, so the server changes under no look the page still has under way. (The browser may
    answer the look with one of its own already under way, so even offline it can find one.)"""
    wait_until("the page's look for a new build settled",
               lambda: zolt.js("return document.documentElement.dataset.build || null"), seconds)


def runs_offline(zolt, server, restart):
    """Once its worker has cached it, the page loads and runs from the worker with `server`
    stopped; restart() brings a server back, however the row went. Returns the caches."""
    cached = wait_worker(zolt)
    assert isinstance(cached, list) and cached, f"nothing cached: {cached}"
    looked_for_build(zolt)
    server.stop()
    try:
        zolt.reload()
        looked_for_build(zolt)
        assert zolt.js("return !!navigator.serviceWorker.controller"), \
            "the page loaded with the server gone, but not from its service worker"
        run_command(zolt, "Summe", "5")
        expect_pane(zolt, sum_report(5, 15))
    finally:
        restart()
    return cached


@row_with(seconds=180)
def works_offline(zolt, out):
    """Loaded once, the page runs from its cache with the server gone; a new build served
    next replaces the old cache."""
    server = zolt.desktop.server
    page = server.folder
    zolt.start()
    marker = f"build {secrets.token_hex(8)}"
    build = new_build(page, marker)
    cached = runs_offline(zolt, server, lambda: server.start(build))
    try:
        # The visit has the browser look for a new worker. Until that one is active the old one
        # serves every request of the page, and a visit each half second would keep it busy
        # enough to put off the new one's activation, so the row only watches from here.
        zolt.reload()
        looked_for_build(zolt)

        wait_for_caches(
            "the old cache replaced", lambda: wait_worker(zolt),
            lambda caches: isinstance(caches, list) and caches and not set(caches) & set(cached),
            lambda seen: f"the caches {cached} are now {seen}; {worker_state(zolt)}",
            interval=0.5)
        zolt.reload()
        looked_for_build(zolt)
        markup = zolt.js_async("""
            const done = arguments[arguments.length - 1];
            fetch('index.html').then((r) => r.text()).then(done, (e) => done(String(e)));""")
        assert marker in markup, "the page still shows the old build's markup"
        run_command(zolt, "Summe", "5")
        expect_pane(zolt, sum_report(5, 15))
    finally:
        server.stop()
        server.start(page)
        shutil.rmtree(build)


# How many files each of the origin's caches holds: [[name, count], ...].
CACHED_FILES = """
const done = arguments[arguments.length - 1];
caches.keys().then((names) => Promise.all(names.map(async (name) =>
    [name, (await (await caches.open(name)).keys()).length]))).then(done, (e) => done(String(e)));"""
EMPTY_CACHES = """
const done = arguments[arguments.length - 1];
caches.keys().then((names) => Promise.all(names.map((name) => caches.delete(name))))
    .then(() => done(true), (e) => done(String(e)));"""


# Whether the browser's registration has settled: no worker installing or waiting, the active
# one activated, and its cache alone, the older ones deleted. The look a load makes may find
# another build and install it behind the page's back.
SETTLED = """
const done = arguments[arguments.length - 1];
Promise.all([navigator.serviceWorker.getRegistration(), caches.keys()])
    .then(([r, names]) => done(!!r && !r.installing && !r.waiting && !!r.active &&
                               r.active.state === 'activated' && names.length === 1),
          (e) => done(false));"""


# The cache the build the server serves now names in its worker.
SERVER_BUILD = """
const done = arguments[arguments.length - 1];
fetch('sw.js', {cache: 'no-store'}).then((r) => r.text())
    .then((script) => done(script.match(/zolt-[0-9a-f]+/)[0]), (e) => done(String(e)));"""


def cached_files(zolt):
    return zolt.js_async(CACHED_FILES)


def wait_for_caches(what, read, wanted, failure, interval=0.2):
    """Reads the caches with read() until wanted() holds for them; once INSTALL_SECONDS are
    over, fails with failure(the caches last read), which says what the browser holds."""
    seen = []

    def reached():
        seen.append(read())
        return wanted(seen[-1])
    try:
        wait_until(what, reached, INSTALL_SECONDS, interval)
    except StepTimeout:
        raise AssertionError(failure(seen[-1:])) from None


def settled_cache(zolt):
    """Waits until the browser has settled on one build, installed, active and alone in the
    caches; returns its cache as cached_files() gives it."""
    try:
        wait_until("one build installed, active and alone in the caches",
                   lambda: zolt.js_async(SETTLED), INSTALL_SECONDS, interval=0.5)
    except StepTimeout:
        raise AssertionError(f"the caches are {cached_files(zolt)}; "
                             f"{worker_state(zolt)}") from None
    return cached_files(zolt)


# Two settlings' waits and the refill's, then the load offline.
@row_with(seconds=INSTALL_SECONDS * 3 + 30)
def offline_after_cache_emptied(zolt, out):
    """The browser empties the page's cache, as one short of room may: the next load, online,
    fills it again, and the page works offline after that."""
    server = zolt.desktop.server
    zolt.start()
    wait_worker(zolt)
    looked_for_build(zolt)
    # The row before may leave the browser on another build than the server's, and a look
    # install the server's. Chromium was seen to keep that one waiting for minutes beside the
    # old one once the old one's cache had been emptied and filled again, and a reload offline
    # then never ended: the row starts from the server's build alone where the browser takes
    # it over. Once a load's look has ended, a build it found is installing or waiting, so a
    # settled browser on another build found none; one more look gives it the chance (Firefox
    # stays on the build it has).
    server_build = zolt.js_async(SERVER_BUILD)
    whole = settled_cache(zolt)
    if whole[0][0] != server_build:
        zolt.reload()
        looked_for_build(zolt)
        whole = settled_cache(zolt)
    assert zolt.js_async(EMPTY_CACHES) is True, "the caches stayed"
    zolt.reload()
    looked_for_build(zolt)
    # Every cache left whole, of either build, is the cache filled again.
    builds = {whole[0][0], server_build}
    count = whole[0][1]
    # The load's worker fetches and checks the build's files again, as an install does.
    wait_for_caches(
        "the cache filled again", lambda: cached_files(zolt),
        lambda caches: (isinstance(caches, list) and bool(caches) and
                        all(name in builds and files == count for name, files in caches)),
        lambda seen: (f"the caches are {seen}, not those of {sorted(builds)} with {count} "
                      f"files each; {worker_state(zolt)}"))
    runs_offline(zolt, server, server.start)


def single_file(zolt, out):
    """The page as one file, opened from a folder with no server, runs "Summe"."""
    zolt.start(url=pathlib.Path(zolt.desktop.single_file).as_uri())
    run_command(zolt, "Summe", "1000")
    expect_pane(zolt, sum_report(1000, 500500))


# --- the browser's language --------------------------------------------------------------

# The browser's languages as a user's change of them in its settings leaves them: the page
# hears of it only through the event.
SET_LANGUAGES = """
    if (arguments[0]) {
      Object.defineProperty(navigator, 'languages', {configurable: true, get: () => arguments[0]});
    } else {
      delete navigator.languages;
    }
    dispatchEvent(new Event('languagechange'));"""


def english_separator(zolt, out):
    """Reals are written with the separator of the browser's language, read again when the
    user changes it: a point under English, the comma again under German."""
    try:
        zolt.js(SET_LANGUAGES, ["en-US", "en"])
        run_command(zolt, "Potenz ", "2.5", "2")
        expect_pane(zolt, power_report("  2.5^2 = 6.25"))
    finally:
        zolt.js(SET_LANGUAGES, None)
    run_command(zolt, "Potenz ", "2.5", "2")
    expect_pane(zolt, power_report("  2,5^2 = 6,25"))


# --- markup in an answer -------------------------------------------------------------------


def safe_from_markup(zolt, out):
    """An answer of markup is reported as its text, upper-cased: no element made from it and
    nothing of it run."""
    run_command(zolt, "Rekonvert", "16", MARKUP)
    expect_pane(zolt, value_report(16, MARKUP.upper(), 0))
    made = zolt.js("return document.querySelectorAll('img, [onerror]').length")
    assert made == 0, f"{made} elements made from the answer"
    text = zolt.browser.alert_text()
    assert text is None, f"the answer ran: an alert says {text!r}"


# Run in the page once it is ready: a script put into it, which its policy must stop.
INJECTED = """
const script = document.createElement("script");
script.textContent = "window.zoltInjectedRan = true;";
document.body.append(script);
return window.zoltInjectedRan === true;"""


def policy_holds(zolt, out):
    """The page's Content-Security-Policy is in force once the page runs: a script put into
    it does not run, and the browser reports it blocked, and nothing else."""
    zolt.start()
    assert not zolt.js(INJECTED), "a script put into the page ran"
    reported = []
    # A browser with a console logs the refusal too, and its log may come after the page's
    # own report.
    logged = zolt.browser.policy_logged_as

    def seen(line):
        return line.startswith("policy: script-src") or bool(logged and logged in line)

    def both_reported():
        reported.extend((zolt.sanitizer_report() or "").splitlines())
        kinds = {line.startswith("policy: ") for line in reported if seen(line)}
        return kinds == ({True, False} if logged else {True})
    wait_until("the blocked script reported", both_reported, 10, interval=0.05)
    unexpected = [line for line in reported if not seen(line)]
    assert not unexpected, f"the page reported more: {unexpected}"


# --- axe-core ------------------------------------------------------------------------------


def axe_violations(zolt):
    """What axe-core's rules find in the page as it is now: "rule: element, ..." each."""
    if not zolt.js("return !!window.axe"):
        with open(zolt.desktop.axe_source, encoding="utf-8") as source:
            zolt.js(source.read())
    return zolt.js_async("""
        const done = arguments[arguments.length - 1];
        axe.run(document).then((r) => done(r.violations.map((v) => v.id + ': ' +
            v.nodes.map((n) => n.target.join(' ')).join(', '))), (e) => done(['axe: ' + e]));""",
                         seconds=60)


def expect_no_violation(zolt, when):
    found = axe_violations(zolt)
    assert not found, f"{when}: {found}"


@row_with(seconds=120)
def axe_finds_nothing(zolt, out):
    """No rule of axe-core is broken at the start, in a prompt, after a report, or in a
    message box."""
    zolt.start()
    expect_no_violation(zolt, "at the start")
    zolt.click("Summe")
    zolt.prompt()
    expect_no_violation(zolt, "in a prompt")
    zolt.answer("10")
    zolt.wait_for_report()
    expect_no_violation(zolt, "after a report")
    zolt.click("Clear")
    run_command(zolt, "Potenz ", "1e300", "2")
    wait_until("a message box", lambda: zolt.js(
        "return document.getElementById('message-box').open"), 10)
    expect_no_violation(zolt, "in a message box")
    zolt.message()


# Every file of the page's cache moved into a cache of another build's name, the page's own
# deleted: what a load finds when a newer build's worker has deleted the cache of the one
# still answering it. Gives the caches left.
OWN_CACHE_MOVED = """
const done = arguments[arguments.length - 1];
(async () => {
    const [own] = await caches.keys();
    const [from, to] = [await caches.open(own), await caches.open('zolt-another-build')];
    for (const request of await from.keys()) await to.put(request, await from.match(request));
    await caches.delete(own);
    return caches.keys();
})().then(done, (e) => done(String(e)));"""
OTHER_CACHE_DELETED = """
const done = arguments[arguments.length - 1];
caches.delete('zolt-another-build').then(done, (e) => done(String(e)));"""


@row_with(seconds=INSTALL_SECONDS * 2 + 30)
def offline_from_another_builds_cache(zolt, out):
    """With its worker's own cache gone and another build's whole, the page loads and runs
    offline from that one; online again, its own cache is filled again."""
    server = zolt.desktop.server
    zolt.start()
    whole = settled_cache(zolt)
    assert zolt.js_async(OWN_CACHE_MOVED) == ["zolt-another-build"], "the cache stayed"
    runs_offline(zolt, server, server.start)
    zolt.reload()
    looked_for_build(zolt)
    assert zolt.js_async(OTHER_CACHE_DELETED) is True, "the other build's cache stayed"
    wait_for_caches("the page's own cache filled again", lambda: cached_files(zolt),
                    lambda caches: caches == whole,
                    lambda seen: f"the caches are {seen}, not {whole}")


def new_build(page, marker):
    """A copy of the built page whose file set differs by `marker` in its markup, with the
    service worker written anew for it by the build's own step."""
    build = tempfile.mkdtemp(prefix="zolt-page-")
    shutil.copytree(page, build, dirs_exist_ok=True)
    with open(os.path.join(build, "index.html"), "a", encoding="utf-8") as markup:
        markup.write(f"<!-- {marker} -->\n")
    subprocess.run(["cmake", f"-DTEMPLATE={os.path.join(PAGE_SOURCE, 'sw.js.in')}",
                    f"-DPAGE_DIR={build}", "-P",
                    os.path.join(PAGE_SOURCE, "service_worker.cmake")],
                   check=True, capture_output=True, timeout=60)
    return build

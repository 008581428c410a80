"""Rows for a school's update: build A served by an untuned host, as nginx and Apache serve
by default (the files' times, no Cache-Control), every file dated weeks back as a zip of an
older commit carries it; one browser profile from visit to visit. A is opened, B deployed
over it, and the next load, or at worst the one after, runs B whole: B's markup, B's module,
B's cache and no cache of A left. A tab left open on A keeps working on A. And on short visits,
each closed 2 s after its window was ready, as a lesson's students close the browser: after
each deployment, the second of them runs the new build (in Chromium, whose session can be
ended and started again on one profile).

A host is anything with `url`, `deploy(folder)` and `stop()`, made for each row on an origin
of its own: PageServer in its untuned way here, the real servers of web_host_rows.py too."""

import os
import re
import shutil
import tempfile
import time

from changed_build import CHANGED_CAPTION
from steps import expect_pane, run_command, sum_report
from table import Row
from waiting import StepTimeout, wait_until
from web_checks import WORKERS_OF, looked_for_build, wait_worker, worker_state
from web_server import PageServer
from window import CAPTION, SCREEN

DAY = 24 * 3600
# How long a short visit stays once its window is ready, and how many visits one row makes:
# a deployment before every second visit, the builds taking turns.
SHORT_VISIT_SECONDS = 2
SHORT_VISITS = 10
# How long a row may take: an update's loads, and the short visits with a browser's start each.
UPDATE_ROW_SECONDS = 120
SHORT_VISITS_ROW_SECONDS = 240


class Build:
    """A build's folder, dated `days` back, and what tells its files from another build's."""

    def __init__(self, folder, days, caption):
        self.folder = tempfile.mkdtemp(prefix="zolt-build-")
        shutil.copytree(folder, self.folder, dirs_exist_ok=True)
        then = time.time() - days * DAY
        for name in os.listdir(self.folder):
            os.utime(os.path.join(self.folder, name), (then, then))
        names = os.listdir(self.folder)
        self.script = next(name for name in names if re.fullmatch(r"page\.\w+\.js", name))
        self.module = next(name for name in names if re.fullmatch(r"zolt\.\w+\.wasm", name))
        with open(os.path.join(self.folder, "sw.js"), encoding="utf-8") as worker:
            self.cache = re.search(r'"(zolt-[0-9a-f]+)"', worker.read())[1]
        self.caption = caption

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class UntunedHost:
    """PageServer as an untuned web host, on an origin of its own."""

    def __init__(self, folder):
        self.server = PageServer(folder, untuned=True).start()

    @property
    def url(self):
        return self.server.url

    def deploy(self, folder):
        self.server.stop()
        self.server.start(folder)

    def stop(self):
        self.server.stop()


# What this load runs: the title its module set, the script and the module it loaded, and
# the caches its origin holds.
RUNNING = WORKERS_OF + """
const done = arguments[arguments.length - 1];
const loaded = performance.getEntriesByType('resource').map((e) => e.name.replace(/^.*\\//, ''));
const workers = navigator.serviceWorker ?
  navigator.serviceWorker.getRegistration().then(workersOf) : Promise.resolve('no workers');
Promise.all([self.caches ? caches.keys() : Promise.resolve([]), workers]).then(
  ([names, workers]) => done({
    title: document.title,
    script: document.querySelector('script[src]').getAttribute('src'),
    modules: loaded.filter((name) => /\\.wasm$/.test(name)),
    caches: names,
    look: document.documentElement.dataset.build || 'under way',
    workers}), (e) => done({error: String(e)}));"""


def running(zolt):
    return zolt.js_async(RUNNING)


def expect_running(zolt, build, what):
    seen = running(zolt)
    assert seen.get("title") == build.caption, f"{what}: the title is {seen}"
    assert seen["script"] == build.script, f"{what}: the markup loads {seen['script']}"
    assert set(seen["modules"]) <= {build.module}, f"{what}: modules {seen['modules']}"
    return seen


def keep_only_some_in_http_cache(zolt, build):
    """The HTTP cache holds A's markup and script, not its module, as a tablet short of
    room may have dropped it: the cache emptied, then refilled past the worker."""
    zolt.browser.empty_http_cache()
    zolt.browser.bypass_worker(True)
    try:
        fetched = zolt.js_async("""
            const done = arguments[arguments.length - 1];
            Promise.all([...arguments].slice(0, -1).map((name) => fetch(name).then((r) => r.status)))
              .then(done, (e) => done(String(e)));""", "index.html", build.script)
        assert fetched == [200, 200], f"refilling the HTTP cache: {fetched}"
    finally:
        zolt.browser.bypass_worker(False)


# Whether the worker of the build with the cache named arguments[0] has taken over: active,
# and with the caches of every other build deleted.
TAKEN_OVER = """
const done = arguments[arguments.length - 1];
Promise.all([navigator.serviceWorker.getRegistration(), caches.keys()]).then(([r, names]) =>
    done(!!r && !!r.active && r.active.state === 'activated' && names.length === 1 &&
         names[0] === arguments[0]), (e) => done(String(e)));"""


def workers(zolt):
    """What the browser holds of the origin's worker, for a row's message."""
    if not zolt.js("return !!navigator.serviceWorker"):
        return "no service worker on this origin"
    return worker_state(zolt)


def next_loads_run(zolt, build, url):
    """The next visit to `url` (a load as a link or a bookmark starts it, which unlike a reload
    does not have the browser ask again for the markup it keeps) runs `build`, or, once what
    that visit started has settled (its look for
    a new build, and where there is a worker, the new build's worker taking over), the one
    after it. Returns which load did."""
    zolt.start(url=url)
    looked_for_build(zolt)
    if running(zolt).get("title") == build.caption:
        return 1
    if zolt.js("return !!navigator.serviceWorker"):
        try:
            wait_until("the new build's worker to take over", lambda: zolt.js_async(
                       TAKEN_OVER, build.cache) is True, 60, interval=0.2)
        except StepTimeout:
            raise AssertionError(f"the new build's worker has not taken over: {running(zolt)}; "
                                 f"{workers(zolt)}") from None
    zolt.start(url=url)
    looked_for_build(zolt)
    assert running(zolt).get("title") == build.caption, \
        f"two loads after the deployment still run {running(zolt)}; {workers(zolt)}"
    return 2


def update_row(name, host_of, only_some_cached=False):
    """The Row `name`: A opened (and, in a tab of its own, left open), B deployed, the next
    loads."""
    def row(zolt, out):
        if only_some_cached:
            zolt.needs("http_cache")
        old = Build(zolt.desktop.page, 30, CAPTION)
        new = Build(zolt.desktop.changed_build, 20, CHANGED_CAPTION)
        host = host_of(old.folder)
        first_tab = zolt.browser.tab()
        old_tab = None
        try:
            zolt.start(url=host.url)
            # Plain HTTP other than from localhost has no worker and no cache of the page's.
            worker = zolt.js("return !!navigator.serviceWorker")
            if worker:
                assert wait_worker(zolt) == [old.cache], "A's worker did not install"
            looked_for_build(zolt)
            expect_running(zolt, old, "A")
            if only_some_cached:
                keep_only_some_in_http_cache(zolt, old)
            old_tab = zolt.browser.new_tab()
            zolt.start(url=host.url)
            # A look under way as the server changes may take its install down with it.
            looked_for_build(zolt)
            zolt.browser.to_tab(first_tab)
            host.deploy(new.folder)
            loads = next_loads_run(zolt, new, host.url)
            expect_running(zolt, new, f"load {loads} after the deployment")
            left = [new.cache] if worker else []
            wait_until("only B's cache left", lambda: running(zolt)["caches"] == left, 30)
            run_command(zolt, "Summe", "5")
            expect_pane(zolt, sum_report(5, 15))
            zolt.browser.to_tab(old_tab)
            run_command(zolt, "Summe", "3")
            expect_pane(zolt, sum_report(3, 6))
            expect_running(zolt, old, "the tab left open on A")
            print(f"{name}: load {loads} after the deployment ran B", flush=True)
        finally:
            if old_tab is not None:
                zolt.browser.to_tab(old_tab)
                zolt.browser.close_tab()
                zolt.browser.to_tab(first_tab)
            host.stop()
            old.remove()
            new.remove()
        zolt.start()
    return Row(name, row, UPDATE_ROW_SECONDS)


def end_visit(zolt):
    """Ends a visit as a user does who closes the browser: it quits, its profile kept for
    the next visit."""
    browser = zolt.browser
    browser.stop()
    browser.start()
    zolt.desktop.set_view(*SCREEN)


def short_visit(zolt, url):
    """One visit to `url`, left SHORT_VISIT_SECONDS after its window was ready, without waiting
    for anything the page still has under way. Returns the caption the visit ran with, and
    what it left: whether its look for a new build had settled, its workers and caches."""
    zolt.browser.go(url)
    zolt.wait_started()
    # The visit's own length, which is what the row is about, not a wait for a state.
    time.sleep(SHORT_VISIT_SECONDS)
    seen = running(zolt)
    end_visit(zolt)
    left = {key: seen.get(key) for key in ("look", "workers", "caches")}
    return seen.get("title"), left


def short_visits_row(name, host_of):
    """The Row `name`: SHORT_VISITS short visits in one profile, A and B deployed in turns
    before every second one, each deployment's files dated later than the one's before, as the
    zips of later commits are; the second visit after each deployment must run the deployed
    build."""
    def row(zolt, out):
        # A tab closed and another opened in WebKit's session loaded the page past the
        # origin's worker, and the session keeps no profile when it ends.
        zolt.needs("kept_profile")
        # A visit's seconds are a user's; on a machine the other browsers' rows keep busy, the
        # page gets a fraction of them.
        zolt.needs("unshared")
        builds = ((zolt.desktop.page, CAPTION), (zolt.desktop.changed_build, CHANGED_CAPTION))
        deployments = [Build(builds[turn % 2][0], 30 - 5 * turn, builds[turn % 2][1])
                       for turn in range(SHORT_VISITS // 2)]
        browser = zolt.browser
        profile = tempfile.mkdtemp(prefix="zolt-profile-")
        host = host_of(deployments[0].folder)
        seen, left = [], []
        try:
            browser.profile = profile
            end_visit(zolt)  # the browser started again, now with the kept profile
            for visit in range(SHORT_VISITS):
                deployed = deployments[visit // 2]
                if visit % 2 == 0 and visit > 0:
                    host.deploy(deployed.folder)
                caption, what_it_left = short_visit(zolt, host.url)
                seen.append(caption)
                left.append(what_it_left)
                assert visit % 2 == 0 or seen[-1] == deployed.caption, \
                    f"visit {visit + 1}, the second after {deployed.caption!r} was deployed, " \
                    f"ran {seen[-1]!r}; the visits ran {seen}; the one before left " \
                    f"{left[-2]}"
            first_loads = sum(seen[visit] == deployments[visit // 2].caption
                              for visit in range(2, SHORT_VISITS, 2))
            print(f"{name}: of {SHORT_VISITS} visits of {SHORT_VISIT_SECONDS} s, the "
                  f"second after each deployment ran the new build; the first after it "
                  f"{first_loads} of {SHORT_VISITS // 2 - 1} times", flush=True)
        finally:
            host.stop()
            for build in deployments:
                build.remove()
            browser.profile = None
            end_visit(zolt)
            shutil.rmtree(profile, ignore_errors=True)
        zolt.start()
    return Row(name, row, SHORT_VISITS_ROW_SECONDS)


update_arrives = update_row("update_arrives", UntunedHost)
update_arrives_over_some_cached = update_row("update_arrives_over_some_cached", UntunedHost,
                                             only_some_cached=True)
update_arrives_on_short_visits = short_visits_row("update_arrives_on_short_visits", UntunedHost)

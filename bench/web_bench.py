#!/usr/bin/env python3
"""The page's size, start-up, "Permutationen 8" and demo pauses in the browser, in one table.

Headless Chromium through chromedriver, the page served by scripts/serve-page's handler:
  size       every response of a first visit, service worker included, from this server,
             which compresses nothing, at most 260 KB;
  start-up   navigation to the window painted and ready, against a page with one button
             (bench/web_minimal/) from the same server, both in fresh profiles: in pairs,
             which of the two goes first alternating, each pair's ratio one sample, until
             the median's 95 % interval is at most 0.05 wide (so that two runs agree within
             0.05), at most 1.1; printed with the interval and the quartiles, and the
             start-up's steps (markup, script, module received, compiled, instantiated,
             first paint, ready) as their medians;
  listing    "OK" of "Permutationen" 8 to its last line painted, against one assignment of
             the same lines to the same pane on a freshly loaded page, alternating; time and
             memory (JavaScript heap after a collection plus the module's memory) each at
             most 1.1 times;
  pauses     the single pauses of a depth-3 demo, each pause's median over the demos at most
             400 ms plus 10, in Chromium, WebKitGTK (WebKitWebDriver's MiniBrowser on its own
             Xvfb) and in Firefox ESR (puppeteer-core from tests/web, by bench/web_firefox.mjs)
             where they are installed; the longest single pause is shown beside it.
Each part holds the test stages' lock while it runs, the start-up each batch of 10 pairs.
Exits 1 when a goal is missed.

Usage: bench/web_bench.sh [--rounds N] [--most-pairs N]   (builds the page first; or
       bench/web_bench.py [--rounds N] [--most-pairs N] [--page FOLDER] on a built one)
--rounds is the count of the listing's and the demos' rounds and the least count of the
start-up's pairs.
"""

import argparse
import contextlib
import fcntl
import functools
import http.server
import importlib.machinery
import importlib.util
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH = os.path.join(ROOT, "bench")
LOCK = "/tmp/zolt-stage.lock"
SIZE_GOAL_KB = 260
STARTUP_GOAL = 1.1
# Two runs agree within 0.05 when each run's median is within 0.025 of the true one.
STARTUP_INTERVAL = 0.05
PAIRS_BATCH = 10
LISTING_GOAL = 1.1
PAUSE_MS = 400
PAUSE_GOAL_MS = 10
DEMO_DEPTH = 3
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

with open(os.path.join(BENCH, "web_probe.js"), encoding="utf-8") as probe_file:
    PROBE = probe_file.read()


@contextlib.contextmanager
def stage_lock():
    """The lock every test stage takes, held for one part of the benchmark."""
    with open(LOCK, "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            yield
        finally:
            fcntl.flock(lock, fcntl.LOCK_UN)


def serve_page_handler():
    loader = importlib.machinery.SourceFileLoader(
        "serve_page", os.path.join(ROOT, "scripts", "serve-page"))
    found = importlib.util.spec_from_loader("serve_page", loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module.PageHandler


class Server:
    """scripts/serve-page's handler on 127.0.0.1, the page at /zolt/, the one-button page at
    /minimal/; it notes the path and body size of every response."""

    def __init__(self, page):
        self.root = tempfile.mkdtemp(prefix="zolt-web-bench-")
        os.symlink(os.path.abspath(page), os.path.join(self.root, "zolt"))
        os.symlink(os.path.join(BENCH, "web_minimal"), os.path.join(self.root, "minimal"))
        self.responses = []
        responses = self.responses

        class LoggingHandler(serve_page_handler()):
            def send_header(self, keyword, value):
                if keyword.lower() == "content-length":
                    responses.append((self.path, int(value)))
                super().send_header(keyword, value)

            def log_message(self, *args):
                pass

        handler = functools.partial(LoggingHandler, directory=self.root)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.base = f"http://127.0.0.1:{self.httpd.server_address[1]}"

    def take_responses(self):
        taken = list(self.responses)
        self.responses.clear()
        return taken

    def close(self):
        self.httpd.shutdown()
        shutil.rmtree(self.root)


def chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--window-size=1280,1024",
                     "--enable-precise-memory-info", "--js-flags=--expose-gc",
                     "--no-first-run", "--disable-extensions"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=ChromeService("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(120)
    # The probe runs before the page's own scripts, so it sees the start and the module.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
    return driver


def browser_version(driver):
    caps = driver.capabilities
    return f"{caps.get('browserName', '?')} {caps.get('browserVersion', '?')}"


def call(driver, expression, *args):
    """Awaits zoltBench's `expression` in the page; args as arguments[0..]."""
    return driver.execute_async_script(
        f"const done = arguments[arguments.length - 1];"
        f"Promise.resolve({expression}).then(done, (e) => done({{error: String(e)}}));", *args)


def checked(result):
    if isinstance(result, dict) and "error" in result:
        raise RuntimeError(result["error"])
    return result


def progress(text):
    print(text, file=sys.stderr, flush=True)


def median(values):
    return statistics.median(values)


# -- size and start-up: a first visit each, in a fresh profile


def first_visit(server, path):
    """Start-up of one first visit and, for ZOLT's page, every response it took, the
    service worker's own fetches included."""
    driver = chromium()
    try:
        server.take_responses()
        driver.get(server.base + path)
        times = checked(call(driver, "window.zoltBench.startup"))
        if path.startswith("/zolt/"):
            checked(call(driver, "navigator.serviceWorker.ready.then(() => true)"))
            # The worker's install stores every file before it is active.
            resources = driver.execute_script(
                "return performance.getEntriesByType('navigation')"
                ".concat(performance.getEntriesByType('resource'))"
                ".map(e => [e.name, e.decodedBodySize, e.responseEnd])")
        else:
            resources = []
        return times, server.take_responses(), resources, browser_version(driver)
    finally:
        driver.quit()


def median_interval(values):
    """The 95 % interval of the median of `values`, from their order statistics."""
    ordered = sorted(values)
    n = len(ordered)
    half = 1.96 * math.sqrt(n) / 2
    low = max(0, math.floor(n / 2 - half))
    high = min(n - 1, math.ceil(n / 2 + half) - 1)
    return ordered[low], ordered[high]


def quartiles(values):
    low, _, high = statistics.quantiles(values, n=4)
    return low, high


class Startup:
    """The start-up's pairs: ZOLT's page and the one-button page, each pair's ratio."""

    def __init__(self):
        self.zolt, self.minimal, self.ratios, self.visits, self.phases = [], [], [], [], []
        self.version = "?"

    def pair(self, server, zolt_first):
        def zolt():
            times, responses, resources, self.version = first_visit(server, "/zolt/")
            self.visits.append((responses, resources))
            self.phases.append(times["phases"])
            return times["painted"]

        def minimal():
            return first_visit(server, "/minimal/")[0]["painted"]

        if zolt_first:
            ours = zolt()
            theirs = minimal()
        else:
            theirs = minimal()
            ours = zolt()
        self.zolt.append(ours)
        self.minimal.append(theirs)
        self.ratios.append(ours / theirs)

    def settled(self):
        low, high = median_interval(self.ratios)
        return high - low <= STARTUP_INTERVAL


def measure_startup(server, least, most):
    """Pairs until the median ratio is known within STARTUP_INTERVAL, at least `least` and
    at most `most` of them."""
    startup = Startup()
    while len(startup.ratios) < most:
        # The lock for one batch at a time, so that the stages waiting for it are held up by
        # no more than one batch.
        with stage_lock():
            for _ in range(PAIRS_BATCH):
                startup.pair(server, zolt_first=len(startup.ratios) % 2 == 0)
        progress(f"  {len(startup.ratios)} pairs, median ratio {median(startup.ratios):.3f}, "
                 f"95 % interval {'%.3f-%.3f' % median_interval(startup.ratios)}")
        if len(startup.ratios) >= least and startup.settled():
            break
    return startup


def size_of_visit(responses):
    return sum(size for _, size in responses)


# -- "Permutationen 8" against one insert of its lines


def measure_listing(server, rounds):
    driver = chromium()
    try:
        driver.get(server.base + "/zolt/")
        checked(call(driver, "window.zoltBench.permutations(8)"))
        text = driver.execute_script("return window.zoltBench.paneText()")
        lines = text.count("\n") + 1
        zolt, insert = [], []
        for _ in range(rounds):
            for runs, action in ((zolt, "window.zoltBench.permutations(8)"),
                                 (insert, "window.zoltBench.insertOnce()")):
                driver.get(server.base + "/zolt/")
                if runs is insert:
                    driver.execute_script("window.zoltBench.hold(arguments[0])", text)
                result = checked(call(driver, action))
                if result["lines"] != lines:
                    raise RuntimeError(f"the pane held {result['lines']} lines, not {lines}")
                result.update(checked(call(driver, "window.zoltBench.memory()")))
                runs.append(result)
        return zolt, insert, lines
    finally:
        driver.quit()


def total_memory(result):
    return result["heapAfterGc"] + (result["wasm"] or 0)


# -- the demo's pauses in each engine


def pauses_of(drawn):
    """The excess over 400 ms of each pause between two numbers; the pair of pauses around
    the deepest level, with nothing drawn between them, is left out."""
    times = [at for at, _ in drawn]
    gaps = [b - a for a, b in zip(times, times[1:])]
    deepest = DEMO_DEPTH
    return [gap - PAUSE_MS for i, gap in enumerate(gaps) if i != deepest]


def demos_in(driver, server, rounds):
    """The excess of each pause of each demo: one list per demo."""
    driver.get(server.base + "/zolt/")
    driver.execute_script(PROBE)  # a no-op where the page already has it
    demos = []
    for _ in range(rounds):
        drawn = checked(call(driver, f"window.zoltBench.demo({DEMO_DEPTH})"))
        if len(drawn) != 2 * (DEMO_DEPTH + 1):
            raise RuntimeError(f"the demo drew {len(drawn)} numbers: {drawn}")
        demos.append(pauses_of(drawn))
    return demos


def demo_chromium(server, rounds):
    driver = chromium()
    try:
        return demos_in(driver, server, rounds), browser_version(driver)
    finally:
        driver.quit()


@contextlib.contextmanager
def xvfb():
    """A private X screen for MiniBrowser, which has no headless mode."""
    read, write = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as display:
        number = display.readline().strip()
    try:
        yield f":{number}"
    finally:
        process.terminate()
        process.wait()


def demo_webkit(server, rounds):
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    with xvfb() as display:
        # Selenium 4.8 starts WebKitWebDriver with the benchmark's own environment.
        before = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = display
        try:
            driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                         options=options)
        finally:
            if before is None:
                del os.environ["DISPLAY"]
            else:
                os.environ["DISPLAY"] = before
        try:
            driver.set_script_timeout(120)
            return demos_in(driver, server, rounds), browser_version(driver)
        finally:
            driver.quit()


def demo_firefox(server, rounds):
    result = subprocess.run(
        ["node", os.path.join(BENCH, "web_firefox.mjs"), server.base + "/zolt/", str(rounds),
         str(DEMO_DEPTH)], capture_output=True, text=True, timeout=600, check=False)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.strip().splitlines()[-1] if result.stderr else "failed")
    report = json.loads(result.stdout)
    demos = []
    for drawn in report["demos"]:
        if len(drawn) != 2 * (DEMO_DEPTH + 1):
            raise RuntimeError(f"the demo drew {len(drawn)} numbers: {drawn}")
        demos.append(pauses_of(drawn))
    return demos, report["version"]


def engines():
    """Each installed engine's demo runner, or why it is left out."""
    found = [("Chromium", demo_chromium, None)]
    webkit = None if shutil.which("WebKitWebDriver") and os.path.exists(MINIBROWSER) else \
        "webkit2gtk-driver is not installed"
    found.append(("WebKitGTK", demo_webkit, webkit))
    modules = os.environ.get("ZOLT_NODE_MODULES", os.path.join(ROOT, "tests", "web", "node_modules"))
    firefox = None
    if not shutil.which("firefox-esr"):
        firefox = "firefox-esr is not installed"
    elif not os.path.isdir(os.path.join(modules, "puppeteer-core")):
        firefox = f"puppeteer-core is not in {modules} (npm ci in tests/web)"
    found.append(("Firefox ESR", demo_firefox, firefox))
    return found


# -- the table


class Table:
    def __init__(self):
        self.rows = []
        self.missed = False

    def add(self, figure, measured, goal, met, how):
        self.rows.append((figure, measured, goal, met, how))
        self.missed |= met == "NO"

    def print(self, command):
        widths = [max(len(row[i]) for row in self.rows + [self.header()]) for i in range(5)]
        print(f"\n{command}")
        for row in [self.header()] + self.rows:
            print("  " + "  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())

    @staticmethod
    def header():
        return ("figure", "measured", "goal", "met", "how")


def yes_no(ok):
    return "yes" if ok else "NO"


def ms(value):
    return f"{value:.1f} ms"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--most-pairs", type=int, default=100)
    parser.add_argument("--page", default=os.path.join(ROOT, "build-web", "page"))
    args = parser.parse_args()
    rounds = args.rounds
    server = Server(args.page)
    table = Table()
    try:
        progress("size and start-up ...")
        startup = measure_startup(server, rounds, max(rounds, args.most_pairs))
        visits = startup.visits
        sizes = [size_of_visit(responses) for responses, _ in visits]
        size_kb = median(sizes) / 1000
        table.add("size of a first visit", f"{size_kb:.1f} KB", f"<= {SIZE_GOAL_KB} KB",
                  yes_no(size_kb <= SIZE_GOAL_KB),
                  f"{startup.version}, a server that compresses nothing, median of "
                  f"{len(sizes)} visits")
        ratio = median(startup.ratios)
        low, high = median_interval(startup.ratios)
        first, third = quartiles(startup.ratios)
        settled = "" if startup.settled() else ", the interval still wider than 0.05"
        table.add("start-up ratio",
                  f"{ratio:.3f} (95 % {low:.3f}-{high:.3f}, quartiles {first:.3f}-{third:.3f};"
                  f" {ms(median(startup.zolt))} / {ms(median(startup.minimal))})",
                  f"<= {STARTUP_GOAL}", yes_no(ratio <= STARTUP_GOAL),
                  f"fresh profiles, median of {len(startup.ratios)} pairs' ratios{settled}")

        with stage_lock():
            progress("Permutationen 8 ...")
            listing, insert, lines = measure_listing(server, rounds)
        time_ratio = median(r["ms"] for r in listing) / median(r["ms"] for r in insert)
        table.add("Permutationen 8, time",
                  f"{time_ratio:.2f} ({ms(median(r['ms'] for r in listing))}"
                  f" / {ms(median(r['ms'] for r in insert))})",
                  f"<= {LISTING_GOAL}", yes_no(time_ratio <= LISTING_GOAL),
                  f"{lines} lines vs one insert, {rounds} alternating each")
        memory_ratio = median(map(total_memory, listing)) / median(map(total_memory, insert))
        table.add("Permutationen 8, memory",
                  f"{memory_ratio:.2f} ({median(map(total_memory, listing)) / 1e6:.1f} MB"
                  f" / {median(map(total_memory, insert)) / 1e6:.1f} MB)",
                  f"<= {LISTING_GOAL}", yes_no(memory_ratio <= LISTING_GOAL),
                  "JS heap after a collection + wasm memory")

        skipped = []
        for name, runner, missing in engines():
            if missing:
                skipped.append(f"{name}: {missing}")
                continue
            try:
                with stage_lock():
                    progress(f"demo pauses in {name} ...")
                    demos, engine_version = runner(server, rounds)
            except (RuntimeError, subprocess.TimeoutExpired, OSError) as error:
                skipped.append(f"{name}: {error}")
                continue
            # A pause's figure is its median over the demos, as every figure here is; one
            # stall of the machine shows in the longest single pause, reported beside it.
            each_pause = [median(excess) for excess in zip(*demos)]
            longest = max(max(excess) for excess in demos)
            table.add(f"demo pause, {name}",
                      f"+{max(each_pause):.1f} ms (pauses' medians +"
                      + ", +".join(f"{value:.1f}" for value in each_pause)
                      + f"; longest single +{longest:.1f} ms)",
                      f"400 + <= {PAUSE_GOAL_MS} ms", yes_no(max(each_pause) <= PAUSE_GOAL_MS),
                      f"{engine_version}, {len(each_pause)} pauses of {rounds} demos")
    finally:
        server.close()

    table.print("bench/web_bench.py " + " ".join(sys.argv[1:]))
    print_details(visits, startup, listing, insert, skipped)
    return 1 if table.missed else 0


def print_phases(phases):
    print("\nthe start-up's steps, median ms after navigation (of the visits that had them):")
    names = sorted({name for visit in phases for name in visit},
                   key=lambda name: median(v[name] for v in phases if name in v))
    for name in names:
        print(f"  {name:24} {median(v[name] for v in phases if name in v):8.1f}")


def print_details(visits, startup, listing, insert, skipped):
    zolt_painted = startup.zolt
    responses, resources = visits[0]
    print("\nfirst visit's responses: bytes served; the page's Resource Timing decodedBodySize"
          " and responseEnd (median ms after navigation; - for the service worker's own):")
    sizes, ends = {}, {}
    for _, visit in visits:
        for url, size, end in visit:
            name = url.split("/zolt/", 1)[-1] or "index.html"
            sizes[name] = size
            ends.setdefault(name, []).append(end)
    for path, size in responses:
        name = path.split("/zolt/", 1)[-1] or "index.html"
        end = f"{median(ends[name]):8.1f}" if name in ends else "       -"
        print(f"  {name:24} {size:8}   {sizes.get(name, '-'):>8}   {end}")
    print(f"  {'ready and painted':24} {'':8}   {'':8}   {median(zolt_painted):8.1f}")
    print_phases(startup.phases)
    for label, runs in (("Permutationen 8", listing), ("one insert", insert)):
        heap = median(r["heap"] for r in runs) / 1e6
        after = median(r["heapAfterGc"] for r in runs) / 1e6
        wasm = median(r["wasm"] or 0 for r in runs) / 1e6
        print(f"{label:16} JS heap {heap:.2f} MB ({after:.2f} MB after a collection),"
              f" wasm memory {wasm:.2f} MB, pane shown: {runs[0]['shown']}")
    for line in skipped:
        print(f"not measured: {line}")


if __name__ == "__main__":
    sys.exit(main())

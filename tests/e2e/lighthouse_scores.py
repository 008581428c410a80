"""Lighthouse's four scores for the page served from 127.0.0.1, in its mobile settings (a
phone's view, touch, a slowed processor and network) and in its desktop ones, in Debian's
Chromium. Fails unless accessibility, best practices and SEO are 100 and performance at
least 95 in both; on a failure it names the audits that cost points.

Usage: /usr/bin/python3 lighthouse_scores.py PAGE_FOLDER LIGHTHOUSE OUTPUT_DIR
LIGHTHOUSE is the lighthouse program of the npm package; each report is kept as JSON there.
"""

import json
import os
import subprocess
import sys

from web_server import PageServer

CHROMIUM = "/usr/bin/chromium"
# Headless, and without the sandbox, which Chromium cannot set up as root.
CHROMIUM_FLAGS = "--headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage"
SETTINGS = {"mobile": [], "desktop": ["--preset=desktop"]}
LEAST = {"performance": 95, "accessibility": 100, "best-practices": 100, "seo": 100}
NAMES = {"performance": "performance", "accessibility": "accessibility",
         "best-practices": "best practices", "seo": "SEO"}
# What one run may take on a loaded machine: it loads the page a few times, throttled.
RUN_SECONDS = 180


def scores(report):
    return {category: round(100 * report["categories"][category]["score"]) for category in LEAST}


def costly_audits(report):
    return [f"{audit['id']} ({audit.get('displayValue') or audit['score']})"
            for audit in report["audits"].values()
            if audit.get("score") is not None and audit["score"] < 1 and
            audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings")]


def run(lighthouse, url, setting, output):
    path = os.path.join(output, f"lighthouse-{setting}.json")
    subprocess.run([lighthouse, url, "--quiet", f"--chrome-flags={CHROMIUM_FLAGS}",
                    "--output=json", f"--output-path={path}", *SETTINGS[setting]],
                   check=True, timeout=RUN_SECONDS, env=dict(os.environ, CHROME_PATH=CHROMIUM))
    with open(path, encoding="utf-8") as report:
        return json.load(report)


def main():
    page, lighthouse, output = sys.argv[1:4]
    os.makedirs(output, exist_ok=True)
    server = PageServer(os.path.abspath(page)).start()
    failed = False
    try:
        for setting in SETTINGS:
            report = run(lighthouse, server.url, setting, output)
            got = scores(report)
            print(f"lighthouse {setting}: " +
                  ", ".join(f"{NAMES[c]} {score}" for c, score in got.items()), flush=True)
            low = [NAMES[c] for c, score in got.items() if score < LEAST[c]]
            if low:
                failed = True
                print(f"lighthouse {setting}: too low: {', '.join(low)}; the audits that cost "
                      f"points: {', '.join(costly_audits(report))}", flush=True)
    finally:
        server.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
